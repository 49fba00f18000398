#!/usr/bin/env bash
# Installs the game into a fresh prefix and starts the installed copy, from another folder, in a real window.
# usage: install.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1" >&2
    [[ -f $scratch/log ]] && cat "$scratch/log" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" || fail "cmake --install"
for file in bin/vetora share/applications/vetora.desktop share/icons/hicolor/256x256/apps/vetora.png; do
    [[ -e $scratch/prefix/$file ]] || fail "nothing installed at $file"
done
grep -q '^Exec=vetora$' "$scratch/prefix/share/applications/vetora.desktop" || fail "the desktop entry starts no vetora"
grep -q '^Icon=vetora$' "$scratch/prefix/share/applications/vetora.desktop" || fail "the desktop entry names no icon"

# Started through its link from a folder that holds nothing of the build, it must find its content and come up.
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
"$scratch/prefix/bin/vetora" --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vetora$' >/dev/null || fail "no window appeared"
sleep 5
kill -0 "$pid" 2>/dev/null || fail "the installed game ended by itself"
kill -TERM "$pid"
wait "$pid" || fail "exit code $?"
if grep -q '^error' "$scratch/log"; then fail "an error was logged"; fi
