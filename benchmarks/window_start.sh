#!/usr/bin/env bash
# Start-up of a window as a user sees it: milliseconds from exec to the MapNotify of its frame on the
# root window, under a virtual display with a window manager, each run with a fresh home. Measured with a
# session bus and without one; a run without a bus must not leave a bus daemon of its own behind (the
# daemons found are counted and ended). Several programs are timed side by side: each round starts every
# program once, so that they share the machine's load alike.
#
#   benchmarks/window_start.sh [-n RUNS] [PROGRAM...]
#
# A PROGRAM is a command line split at blanks (for example "galculator" to compare with another
# calculator); the default is the calculator window of the bench build. Needs Xvfb, openbox, xev, xprop
# and xwininfo; prints the median and every run of each program and case.
set -euo pipefail

runs=5
if [ "${1:-}" = -n ]; then
    runs=$2
    shift 2
fi
[ $# -gt 0 ] || set -- build/bench/shell/corvala-window
programs=()
for program in "$@"; do
    read -ra words <<<"$program"
    if [[ ${words[0]} == */* ]]; then
        words[0]=$(realpath "${words[0]}")
    fi
    programs+=("${words[*]}")
done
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

# One start of PROGRAM under ENV...: prints the milliseconds from exec to the first MapNotify, then ends
# the window.
time_start() {
    local program=$1 home pid xev_pid line mapped="" start command
    shift
    read -ra command <<<"$program"
    home=$(fresh_home)
    stdbuf -oL xev -root -event substructure >"$scratch/events" &
    xev_pid=$!
    exec 3<"$scratch/events"
    sleep 0.3
    (
        cd "$home/work"
        printf '%s\n' "$EPOCHREALTIME" >"$home/exec-time"
        exec env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$@" "${command[@]}"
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

median() {
    printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

# Every program RUNS times under ENV..., round by round; one line per program.
report() {
    local label=$1 round i
    shift
    local -a times launched
    for ((i = 0; i < ${#programs[@]}; i++)); do
        times[i]=""
        launched[i]=0
    done
    for ((round = 0; round < runs; round++)); do
        for ((i = 0; i < ${#programs[@]}; i++)); do
            times[i]+=" $(time_start "${programs[i]}" "$@")"
            if end_autolaunched_buses; then
                launched[i]=$((launched[i] + 1))
            fi
        done
    done
    for ((i = 0; i < ${#programs[@]}; i++)); do
        # shellcheck disable=SC2086 # the runs are blank-separated numbers
        printf '%-22s %-28s median %4d ms   runs:%s   bus daemons launched: %d\n' "$label" \
            "$(basename "${programs[i]%% *}")" "$(median ${times[i]})" "${times[i]}" "${launched[i]}"
    done
}

report "with a session bus" env DBUS_SESSION_BUS_ADDRESS="$bus"
report "without a session bus" env -u DBUS_SESSION_BUS_ADDRESS
