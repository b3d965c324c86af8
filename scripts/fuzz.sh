#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs each one
# on its seed corpus for a bounded time. Fails on a crash, a sanitizer report, a leak, a violated
# property, or an input that takes a second or more: libFuzzer keeps every input that took a second
# under its instrumentation, and each of those is timed again by the target's uninstrumented replay
# (built with the "ci" preset), which must stay below the second.
#
#   scripts/fuzz.sh                   60 s per target (the test command runs this)
#   scripts/fuzz.sh 3600              a longer campaign: one hour per target
#   scripts/fuzz.sh 600 formula       only the named targets (formula, actions, settings, export)
#
# Inputs that reach new code are kept in build/fuzz/corpus/TARGET and start the next run; findings
# (crash-*, leak-*, timeout-*, slow-unit-*) are written to build/fuzz/findings/TARGET and replay with
# build/fuzz/fuzz/TARGET_fuzzer FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(formula actions settings export)

scripts/install-dependencies.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzzer}"
cmake --preset ci >/dev/null
cmake --build --preset ci --target "${targets[@]/%/_fuzzer_replay}"

# Most inputs are far smaller; these allow what each reader can meet (the input field holds 30,000
# characters, the settings reader skips lines beyond 4,096). An action script stays a few hundred
# actions long: every typed character evaluates the whole field again, and the bound holds per action.
declare -A max_len=([formula]=30000 [actions]=2048 [settings]=16384 [export]=8192)

# The exports are flushed to disk after every write; a RAM disk keeps that from dominating the run.
scratch=$(mktemp -d /dev/shm/corvala-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

failed=()
summary=()
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/logs/$target.log
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    dictionary=()
    [ -f "fuzz/$target.dict" ] && dictionary=(-dict="fuzz/$target.dict")
    echo "=== fuzz $target for $seconds s"
    status=0
    # -timeout stops an input that hangs; -report_slow_units keeps every input of a second or more (in
    # the instrumented build, which is many times slower) as slow-unit-*, checked below.
    "build/fuzz/fuzz/${target}_fuzzer" "$corpus" "fuzz/corpus/$target" "${dictionary[@]}" \
        -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=60 -report_slow_units=1 \
        -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
    slow=0
    for unit in "$findings"/slow-unit-*; do
        [ -e "$unit" ] || continue
        milliseconds=$("build/ci/fuzz/${target}_fuzzer_replay" "$unit" | sed -n 's/.*: \([0-9]*\) ms$/\1/p')
        if [ "${milliseconds:-1000}" -ge 1000 ]; then
            slow=$((slow + 1))
            echo "slow input: $unit (${milliseconds:-?} ms without instrumentation)"
        else
            rm "$unit"
        fi
    done
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    final=$(grep -E '^#[0-9]+.* cov: ' "$log" | tail -1 || true)
    coverage=$(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/edges \1, features \2, corpus \3/p' <<<"$final")
    summary+=("$target: ${runs:-?} inputs, ${speed:-?}/s, ${coverage:-no final statistics}")
    if [ "$status" -ne 0 ] || [ "$slow" -ne 0 ]; then
        failed+=("$target")
        grep -E 'ERROR|SUMMARY|property violated|Slowest unit|ALARM' "$log" | head -20 || true
        echo "fuzz $target failed (exit status $status, $slow slow inputs): see $log and $findings"
    fi
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found problems in: ${failed[*]}"
    exit 1
fi
