#!/usr/bin/env bash
# The launcher and the metainfo pass the desktop's own validators, warnings included.
#   desktop_files_test.sh LAUNCHER.desktop METAINFO.xml
set -euo pipefail
desktop-file-validate "$1"
echo "desktop-file-validate $(basename "$1"): no problems"
appstreamcli validate --no-net "$2"
