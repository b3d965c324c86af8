# Sourced by the window's whole-run benchmarks: a virtual display of its own with a window manager,
# and the clean-up of every process the benchmark started.

started=()
scratch=$(mktemp -d)
stop_started() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_started EXIT

# Xvfb on a display number nobody uses, with openbox ready to activate windows.
start_virtual_desktop() {
    local display=$((50 + RANDOM % 400))
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((50 + RANDOM % 400))
    done
    export DISPLAY=:$display
    # -noreset: without it each xprop below that leaves as the last client resets the server, and an
    # openbox connecting during the reset gives up.
    Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    started+=($!)
    for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    started+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break; sleep 0.1; done
}

# A session bus of its own; prints its address.
start_session_bus() {
    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$scratch/bus.pid")
    started+=("$(cat "$scratch/bus.pid")")
    echo "$address"
}

# A fresh home, runtime folder and working folder with saved settings (no first-start message box).
fresh_home() {
    local home
    home=$(mktemp -d "$scratch/home.XXXXXX")
    mkdir -p "$home/runtime" "$home/work/_Settings"
    chmod 700 "$home/runtime"
    printf 'Language = English\r\nPrecision = 3\r\nStartPosition = 100,100\r\nStartSize = 918,579\r\n' \
        >"$home/work/_Settings/Settings.txt"
    echo "$home"
}
