#!/usr/bin/env bash
# Installs what is missing, builds Corvala and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default

corvala=build/default/cli/corvala
# Where no display answers, corvala itself starts its interactive session at a terminal.
if [ -x build/default/shell/corvala-window ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec "$corvala" "$@"
fi
if [ -t 0 ]; then
    echo "No window can be shown here, so this is the interactive session of the same calculator."
    exec "$corvala" -i
fi
echo "No window can be shown here, so this is the command-line mode of the same calculator."
echo
echo "\$ $corvala --eval \"2 + 3 pow 2\""
"$corvala" --eval "2 + 3 pow 2"
echo "\$ $corvala --log --eval \"(3 + 4\""
"$corvala" --log --eval "(3 + 4" || true
echo
"$corvala" --help
