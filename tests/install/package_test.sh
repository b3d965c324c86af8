#!/usr/bin/env bash
# The Debian package: packed by CPack from this build, installed with dpkg into a throwaway root, used
# from the installed paths (the terminal mode, the version, the desktop launcher), then removed
# without leaving a file behind.
#   package_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*"
    exit 1
}

if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    fail "cpack failed"
fi
deb=$(echo "$work"/out/*.deb)
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6core6 libqt6widgets6 libqt6dbus6; do
    grep -q "\b$library\b" <<<"$depends" || fail "the computed dependencies lack $library"
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless --log=/dev/null)
# The throwaway root has none of the dependencies; dpkg's complaints about them are expected.
"${dpkg[@]}" --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --install failed"; }
echo "Installed files:"
"${dpkg[@]}" --listfiles corvala | while read -r path; do
    [ -d "$root$path" ] || echo "  $path"
done

result=$("$root/usr/bin/corvala" --eval "2 + 3 pow 2")
[ "$result" = "25" ] || fail "installed corvala --eval \"2 + 3 pow 2\" printed \"$result\""
[ "$("$root/usr/bin/corvala" --version)" = "corvala $version" ] || fail "installed corvala --version is wrong"

# The menu's launcher, run as the desktop would run it: the window keeps its files in the data folder.
launcher=$(echo "$root"/usr/share/applications/*.desktop)
command=$(sed -n 's/^Exec=//p' "$launcher")
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
(cd "$home" && env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS PATH="$root/usr/bin:$PATH" HOME="$home" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    $command --quit-when-shown) || fail "the launcher's command \"$command\" failed"
[ -d "$work/data/corvala/_Settings" ] || fail "the launcher's window did not start in the data folder"
[ -z "$(ls "$home")" ] || fail "the launcher's window left files in the home folder: $(ls "$home")"
grep -qx "Exec=/usr/bin/corvala --in-data-folder -Embedding" "$root/usr/share/dbus-1/services/Calculator.Application.service" ||
    fail "the activation file does not start the installed program in the data folder"

"${dpkg[@]}" --remove corvala >/dev/null
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || fail "removing the package left: $left"
echo "installed, used and removed cleanly"
