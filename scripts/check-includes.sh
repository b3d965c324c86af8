#!/usr/bin/env bash
# Fails when a file includes a header of a folder above its own: engine <- results <- controls <- platform
# <- input <- cli, window_logic <- shell. Nothing outside shell/, the window tests and the window benchmarks
# includes a Qt header.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [engine]="engine"
    [results]="engine results"
    [controls]="engine results controls"
    [platform]="engine results controls platform"
    [input]="engine results controls platform input"
    [cli]="engine results controls platform input cli"
    [window_logic]="engine results controls platform input window_logic"
    [shell]="engine results controls platform input window_logic shell"
)

status=0
for folder in "${!allowed[@]}"; do
    while IFS= read -r hit; do
        file=${hit%%:*}
        target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"${hit#*:}")
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "include points up: $hit" >&2
            status=1
        fi
    done < <(grep -rHE '^#include "[^/"]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done
while IFS= read -r hit; do
    echo "Qt outside the window: $hit" >&2
    status=1
done < <(grep -rHE '^#include <Q' engine results controls platform input cli window_logic benchmarks tests --include='*.h' --include='*.cpp' |
         grep -v -e '^tests/shell/' -e '^benchmarks/window_' || true)
exit $status
