#!/usr/bin/env bash
# Whole-process comparison of the terminal mode with bc: 10,000 formulas through one process, with and
# without the printed log, on every core and on one (--jobs 1, as bc computes), and one process for a
# single formula; then the speed ratio from runs in turn, and the peak memory of the batch run.
# Needs a built `corvala` (pass its path), bc and hyperfine. The corpus is the same in every run: random
# expressions of 1-3 digit numbers with + - * and brackets nested two deep, from a fixed seed.
set -euo pipefail
corvala=$(realpath "${1:-build/bench/cli/corvala}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v seed=13 -v count=10000 -f "$(dirname "$0")/arithmetic_corpus.awk" >"$work/formulas.txt"
printf '1+1\nquit\n' >"$work/one.bc"

hyperfine --warmup 2 --runs 10 --export-csv "$work/batch.csv" \
    -n "corvala --eval - (10000 formulas)" "$corvala --eval - < $work/formulas.txt > /dev/null" \
    -n "corvala --eval - --log (10000 formulas)" "$corvala --eval - --log < $work/formulas.txt > /dev/null" \
    -n "bc -l (10000 formulas)" "bc -l < $work/formulas.txt > /dev/null" \
    -n "corvala --eval - --jobs 1 (10000 formulas)" "$corvala --eval - --jobs 1 < $work/formulas.txt > /dev/null"
hyperfine -N --warmup 10 --runs 100 \
    -n "corvala --eval 1+1" "$corvala --eval 1+1" \
    -n "bc -l (1+1)" "bc -l $work/one.bc"

# The means in the order of the commands: without the log, with it, bc, on one core.
awk -F, -v cores="$(nproc)" 'NR > 1 { mean[NR - 1] = $2 } END {
    printf "formulas/s: corvala %.0f on %d cores, with --log %.0f, on one core %.0f; bc -l %.0f\n",
        10000 / mean[1], cores, 10000 / mean[2], 10000 / mean[4], 10000 / mean[3]
    printf "corvala / bc -l speed ratio: %.2f, on one core %.2f; --log takes %.2fx the time without it\n",
        mean[3] / mean[1], mean[3] / mean[4], mean[2] / mean[1]
}' "$work/batch.csv"
# The means above come from one command's runs after the other's, so a machine whose speed drifts
# (a shared virtual machine) moves the ratio. Runs in turn, corvala then bc, put the drift on both
# alike: the median of the pairs' ratios.
pairs=21
ratios=()
for ((pair = 0; pair < pairs; ++pair)); do
    # Microseconds from the shell's own clock, which starts no process.
    start=${EPOCHREALTIME/./}
    "$corvala" --eval - <"$work/formulas.txt" >/dev/null
    middle=${EPOCHREALTIME/./}
    bc -l <"$work/formulas.txt" >/dev/null
    end=${EPOCHREALTIME/./}
    ratios+=("$(((end - middle) * 1000 / (middle - start)))")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | sed -n "$(((pairs + 1) / 2))p")
printf "corvala / bc -l speed ratio, median of %d runs in turn: %d.%03d\n" "$pairs" $((median / 1000)) $((median % 1000))
/usr/bin/time -f "corvala --eval - peak RSS: %M KiB" "$corvala" --eval - <"$work/formulas.txt" >/dev/null
/usr/bin/time -f "corvala --eval - --jobs 1 peak RSS: %M KiB" "$corvala" --eval - --jobs 1 <"$work/formulas.txt" >/dev/null
