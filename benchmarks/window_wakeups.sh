#!/usr/bin/env bash
# How often the idle calculator window wakes up: the voluntary and involuntary context switches of all
# its threads over a sampling period, per second, under a virtual display with a window manager and a
# session bus, as on a desktop. Three states: focused and idle (after the caret stopped blinking),
# unfocused and idle (another window has the focus), and the cursor resting over a button.
#
#   benchmarks/window_wakeups.sh [WINDOW_PROGRAM [SECONDS]]
#
# Needs Xvfb, openbox, xdotool, xprop and xmessage; prints one line per state.
set -euo pipefail

program=$(realpath "${1:-build/bench/shell/corvala-window}")
seconds=${2:-10}
source "$(dirname "$0")/virtual_desktop.sh"

start_virtual_desktop
DBUS_SESSION_BUS_ADDRESS=$(start_session_bus)
export DBUS_SESSION_BUS_ADDRESS
home=$(fresh_home)
export HOME=$home XDG_RUNTIME_DIR=$home/runtime

(cd "$HOME/work" && exec "$program") >/dev/null 2>&1 &
pid=$!
started+=("$pid")
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
xmessage -geometry +1500+900 "another window" >/dev/null 2>&1 &
started+=($!)
other=$(xdotool search --sync --onlyvisible --name '^xmessage$' | head -n 1)

# Context switches per thread: "TID COUNT" lines.
switches() {
    for status in /proc/"$pid"/task/*/status; do
        awk -v tid="$(basename "$(dirname "$status")")" \
            '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print tid, sum }' "$status" 2>/dev/null || true
    done
}
# A thread that ends during the period takes its count along; one that starts counts from zero.
measure() {
    switches >"$scratch/before"
    sleep "$seconds"
    switches >"$scratch/after"
    awk -v label="$1" -v seconds="$seconds" '
        NR == FNR { before[$1] = $2; next }
        { total += $2 - ($1 in before ? before[$1] : 0); seen[$1] = 1 }
        END {
            for (tid in before) if (!(tid in seen)) ended++
            printf "%-24s %6.1f wake-ups/s%s\n", label, total / seconds, ended ? " (" ended " threads ended)" : ""
        }' "$scratch/before" "$scratch/after"
}

# Longer than the caret blinks after the last input.
settle=12
xdotool mousemove 1910 10 windowactivate --sync "$window"
sleep "$settle"
measure "focused, idle"
xdotool windowactivate "$other" 2>/dev/null
for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ] && break; sleep 0.1; done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ] || echo "the other window did not get the focus" >&2
sleep "$settle"
measure "unfocused, idle"
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
xdotool mousemove $((X + 30)) $((Y + 130))
sleep 2
measure "cursor resting inside"
