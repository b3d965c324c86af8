#!/usr/bin/env bash
# Installs what is missing, builds Corvala and packs it as a Debian package in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default
(cd build/default && cpack -G DEB -B "$PWD/../package" >/dev/null)
ls -1 build/package/*.deb
