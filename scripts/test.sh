#!/usr/bin/env bash
# Installs what is missing, builds Corvala with warnings as errors and runs every test, then the same
# suites once more under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a
# minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/check-includes.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
for preset in ci asan; do
    echo "=== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel 2
done
echo "=== fuzz"
scripts/fuzz.sh 60
