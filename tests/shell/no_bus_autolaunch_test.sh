#!/usr/bin/env bash
# An ordinary start on an X display without a session bus must not launch a bus daemon of its own: the
# bus library's autolaunch (dbus-launch) would leave one behind, announced on the display's root window.
#
#   no_bus_autolaunch_test.sh WINDOW_PROGRAM
set -euo pipefail

program=$(realpath "$1")
if ! command -v dbus-launch >/dev/null || ! command -v xvfb-run >/dev/null || ! command -v xprop >/dev/null; then
    echo "needs dbus-launch, xvfb-run and xprop" >&2
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" "$scratch/work/_Settings"
chmod 700 "$scratch/runtime"
printf 'Language = English\r\nPrecision = 3\r\n' >"$scratch/work/_Settings/Settings.txt"

# Starts the window until its first picture, then reports what the root window announces about buses.
cat >"$scratch/run.sh" <<'SCRIPT'
"$1" --quit-when-shown >/dev/null 2>&1
status=$?
for window in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
    pid=$(xprop -id "$window" _DBUS_SESSION_BUS_PID 2>/dev/null | awk '/ = / { print $3 }')
    if [ -n "$pid" ]; then
        echo "a bus daemon was launched: $pid"
        kill "$pid"
    fi
done
exit $status
SCRIPT
cd "$scratch/work"
output=$(env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" \
    xvfb-run -a bash "$scratch/run.sh" "$program")
if [ -n "$output" ]; then
    echo "$output" >&2
    exit 1
fi
echo "no bus daemon launched"
