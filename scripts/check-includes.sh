#!/usr/bin/env bash
# Fails when a file includes a header of a folder above its own: engine <- results <- platform <- input
# <- cli and shell. Nothing outside shell/, the window tests and the window benchmark includes a Qt header.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [engine]="engine"
    [results]="engine results"
    [platform]="engine results platform"
    [input]="engine results platform input"
    [cli]="engine results platform input cli"
    [shell]="engine results platform input shell"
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
done < <(grep -rHE '^#include <Q' engine results platform input cli benchmarks tests --include='*.h' --include='*.cpp' |
         grep -v -e '^tests/shell/' -e '^benchmarks/window_benchmark.cpp:' || true)
exit $status
