#!/usr/bin/env bash
# Installs what is missing, builds Corvala optimised with the profiles of a training run
# (scripts/build-profiled.sh) and packs it as a Debian package in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/build-profiled.sh default
(cd build/default-profiled && cpack -G DEB -B "$PWD/../package" >/dev/null)
ls -1 build/package/*.deb
