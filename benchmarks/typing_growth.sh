#!/usr/bin/env bash
# Whole runs of long sessions in the terminal's script mode, with their time and peak memory: typing a
# sum one key at a time ("123+123+...", every "+" evaluates the whole formula and logs each step), and
# pressing the keypad's 5 and + in turn (every + shows a partial result). Pass the built `corvala`, then
# the sizes: characters typed and keypad presses.
set -euo pipefail
corvala=$(realpath "${1:-build/bench/cli/corvala}")
typed=${2:-30000}
presses=${3:-40000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$typed" 'BEGIN { line = "type "; while (length(line) < n + 5) line = line "123+"; print substr(line, 1, n + 5) }' \
    >"$work/typing.script"
awk -v n="$presses" 'BEGIN { for (i = 0; i < n; ++i) print (i % 2 == 0 ? "button 1005" : "button 1030") }' \
    >"$work/keypad.script"

/usr/bin/time -f "typing $typed characters: %e s elapsed, %U s user, peak RSS %M KiB" "$corvala" --script "$work/typing.script" >/dev/null
/usr/bin/time -f "$presses keypad presses: %e s elapsed, %U s user, peak RSS %M KiB" "$corvala" --script "$work/keypad.script" >/dev/null
