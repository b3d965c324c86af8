#!/usr/bin/env bash
# Start-up of the calculator window as a user sees it: milliseconds from exec to the MapNotify of its
# frame on the root window, under a virtual display with a window manager, each run with a fresh home.
# Measured with a session bus and without one; a run without a bus must not leave a bus daemon of its
# own behind (one found is named and ended).
#
#   benchmarks/window_start.sh [WINDOW_PROGRAM [RUNS]]
#
# Needs Xvfb, openbox, xev, xprop and xwininfo; prints the median and every run of each case.
set -euo pipefail

program=$(realpath "${1:-build/bench/shell/corvala-window}")
runs=${2:-5}
source "$(dirname "$0")/virtual_desktop.sh"

start_virtual_desktop
bus=$(start_session_bus)
mkfifo "$scratch/events"

# The bus daemons that an autolaunch left on this display: dbus-launch keeps a window on it that names
# the daemon, and stays itself.
end_autolaunched_buses() {
    local window pid found=0
    for window in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        pid=$(xprop -id "$window" _DBUS_SESSION_BUS_PID 2>/dev/null | awk '/ = / { print $3 }')
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            found=1
        fi
    done
    for pid in $(pgrep -x dbus-launch || true); do
        if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
            kill "$pid" 2>/dev/null || true
            found=1
        fi
    done
    return $((1 - found))
}

# One start: prints the milliseconds from exec to the first MapNotify, then ends the window.
time_start() {
    local home pid xev_pid line mapped="" start
    home=$(fresh_home)
    stdbuf -oL xev -root -event substructure >"$scratch/events" &
    xev_pid=$!
    exec 3<"$scratch/events"
    sleep 0.3
    (
        cd "$home/work"
        printf '%s\n' "$EPOCHREALTIME" >"$home/exec-time"
        exec env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$@" "$program"
    ) >/dev/null 2>&1 &
    pid=$!
    while read -r -t 20 line <&3; do
        if [[ $line == MapNotify* ]]; then
            mapped=$EPOCHREALTIME
            break
        fi
    done
    kill "$pid" "$xev_pid" 2>/dev/null || true
    wait "$pid" "$xev_pid" 2>/dev/null || true
    exec 3<&-
    start=$(cat "$home/exec-time")
    [ -n "$mapped" ] || { echo "no window within 20 s" >&2; return 1; }
    echo "($mapped - $start) * 1000" | bc -l | xargs printf '%.0f\n'
}

report() {
    local label=$1 times
    shift
    times=()
    local launched=0
    for _ in $(seq "$runs"); do
        times+=("$(time_start "$@")")
        if end_autolaunched_buses; then
            launched=$((launched + 1))
        fi
    done
    printf '%-22s median %4d ms   runs: %s   bus daemons launched: %d\n' "$label" \
        "$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")" "${times[*]}" "$launched"
}

report "with a session bus" env DBUS_SESSION_BUS_ADDRESS="$bus"
report "without a session bus" env -u DBUS_SESSION_BUS_ADDRESS
