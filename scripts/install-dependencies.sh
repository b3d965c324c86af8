#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Corvala need, only those that are missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev bc clang-format-14
    # The interactive session's line editor, linked into the terminal program (it brings the
    # terminal and BSD libraries it needs), and the whole-run timer and peak-memory meter of the terminal
    # benchmarks.
    libedit-dev hyperfine time
    # The window: Qt 6 Widgets, the fonts it asks for, and a virtual display for pictures of it;
    # the X protocol's headers, for the notice that a window manager destroyed the window.
    qt6-base-dev libxcb1-dev fonts-noto-core xvfb xauth
    # The window's tests under a real window manager, driven and read as a user's desktop shows it.
    openbox xdotool x11-utils
    # Files and folders open through the desktop's opener, xdg-open.
    xdg-utils
    # The automation server's tests run the bus daemon privately (dbus-run-session).
    dbus-daemon
    # A start without a session bus must not autolaunch one: the test needs the launcher that would
    # (dbus-launch) and reads the display's root window (x11-utils); the whole-run window benchmarks
    # also need a window manager and xdotool.
    dbus-x11 x11-utils openbox xdotool
    # Qt's own German texts; the icon's sizes drawn from its SVG source at build time.
    qt6-translations-l10n qt6-svg-dev
    # The Debian package (dependencies computed from the programs), and what checks the installed
    # files: desktop and metainfo validators, groff for the manual pages, poppler for the manuals.
    dpkg-dev file desktop-file-utils appstream groff-base poppler-utils
    # The fuzz targets: clang with libFuzzer and the sanitizer runtimes, and llvm-symbolizer for reports.
    clang-14 libclang-rt-14-dev llvm-14)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
