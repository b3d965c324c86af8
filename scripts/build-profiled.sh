#!/usr/bin/env bash
# Builds a preset (bench unless another is named) optimised with profiles, in build/<preset>-profiled.
# A first build of the terminal program counts what it does on a training run; the preset's build is
# then optimised for that. The training run computes 10,000 random arithmetic formulas, from another
# seed than the comparison with bc uses, with and without the log, and the formulas of the recorded
# transcripts with their functions and errors, twenty times over: so the functions weigh about as much
# as the arithmetic, and the optimisation across objects does not favour the one over the other. Run
# it again after changing the sources: counts of other sources do not fit. The profiled build starts
# afresh every time, as no build tool or compiler cache sees the counts its objects were made with.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-bench}
training=$PWD/build/$preset-training
counts=$PWD/build/$preset-counts
profiled=$PWD/build/$preset-profiled

rm -rf "$counts" "$profiled"
cmake --preset "$preset" -B "$training" -DCORVALA_PROFILE_GENERATE="$counts" -DCORVALA_BUILD_TESTS=OFF \
    -DCORVALA_BUILD_BENCHMARKS=OFF -DCORVALA_BUILD_MANUALS=OFF >/dev/null
cmake --build "$training" --target corvala

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v seed=7 -v count=10000 -f benchmarks/arithmetic_corpus.awk >"$work/arithmetic.txt"
for ((round = 0; round < 20; ++round)); do
    cut -d' ' -f2- tests/cli/recorded/formula_transcripts.txt
done >"$work/functions.txt"
# Exit status 1 only says that some formula could not be computed, which the transcripts hold on purpose.
train() { "$training/cli/corvala" --eval - "$@" >/dev/null 2>&1 || (($? == 1)); }
train <"$work/arithmetic.txt"
train --log <"$work/arithmetic.txt"
train --log <"$work/functions.txt"

cmake --preset "$preset" -B "$profiled" -DCORVALA_PROFILE_USE="$counts" >/dev/null
CCACHE_DISABLE=1 cmake --build "$profiled"
