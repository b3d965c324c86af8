#!/usr/bin/env bash
# Pictures of the calculator window at 100 %, 50 % (five times "size-") and 200 % (ten times "size+"),
# taken on a virtual 1920 x 1080 screen: scripts/screenshot.sh [OUTPUT_FOLDER] (default build/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."

window=${CORVALA_WINDOW:-build/default/shell/corvala-window}
out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"
window=$(realpath "$window")

# A working folder of its own, with settings, so no earlier run and no missing-file box shows.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/_Settings"
printf 'Language = %s\r\nPrecision = 3\r\nStartPosition = 0,0\r\nStartSize = 918,579\r\n' "${CORVALA_LANGUAGE:-English}" \
    >"$work/_Settings/Settings.txt"

shoot() {
    local name=$1
    shift
    local clicks=()
    for id in "$@"; do
        clicks+=(--click "$id")
    done
    (cd "$work" && xvfb-run -a -s '-screen 0 1920x1080x24' "$window" "${clicks[@]}" --screenshot "$out/$name.png")
    echo "$out/$name.png"
}

shoot window-100
shoot window-050 1093 1093 1093 1093 1093
shoot window-200 1094 1094 1094 1094 1094 1094 1094 1094 1094 1094
