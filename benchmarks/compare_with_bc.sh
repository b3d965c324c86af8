#!/usr/bin/env bash
# Whole-process comparison of the terminal mode with bc: 10,000 formulas through one process, and one
# process for a single formula. Needs a built `corvala` (pass its path), bc and hyperfine.
set -euo pipefail
corvala=$(realpath "${1:-build/bench/cli/corvala}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for i in $(seq 1 10000); do
    echo "$((i % 97)) + $((i % 13)) * $((i % 7 + 1)) - $((i % 5))"
done >"$work/formulas.txt"
printf '1+1\nquit\n' >"$work/one.bc"

hyperfine --warmup 2 --runs 10 \
    -n "corvala --eval - (10,000 formulas)" "$corvala --eval - < $work/formulas.txt > /dev/null" \
    -n "bc -l (10,000 formulas)" "bc -l < $work/formulas.txt > /dev/null"
hyperfine -N --warmup 10 --runs 100 \
    -n "corvala --eval 1+1" "$corvala --eval 1+1" \
    -n "bc -l (1+1)" "bc -l $work/one.bc"
