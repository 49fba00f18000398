#!/usr/bin/env bash
# Installs the game into a fresh prefix and starts the installed copy as a player would, from a folder that holds
# nothing of the build, on a virtual display. usage: window.sh BUILD_FOLDER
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
game=$scratch/prefix/bin/vetora
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"

# refuses MESSAGE COMMAND...
refuses() {
    if timeout 60 "${@:2}" >"$scratch/log" 2>&1; then fail "${*:2} was not refused"; fi
    grep -q "$1" "$scratch/log" || fail "${*:2} did not say \"$1\""
}

start() {
    "$game" --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vetora$') || fail "no window appeared"
}

is_running() { kill -0 "$pid" 2>/dev/null; }

expect_clean_exit() {
    wait "$pid" || fail "$1: exit code $?"
    if grep -q '^error' "$scratch/log"; then fail "$1: an error was logged"; fi
}

refuses "usage: vetora" "$game" --no-such-option
refuses "no display" env -u DISPLAY "$game" --data-dir "$scratch/data"
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data-dir "$scratch/data"

# A real round: the play button, the first patient's button once it has come in, a tap on the patient that opens its
# chart, the back key twice, home, and the back key on the start menu to quit. Only clicks that really reach the buttons
# and the patient get that far.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true; }
key() { xdotool key --window "$window" "$1" 2>/dev/null || true; }
start
xdotool windowsize --sync "$window" 1024 720
sleep 8
for _ in $(seq 20); do
    click 512 545
    sleep 0.5
done
sleep 40
# The patient's button is the second: the wheel's free spin comes first in a new game.
click 72 368
sleep 5
click 540 420
sleep 2
key Escape
sleep 2
key Escape
sleep 4
for _ in $(seq 10); do
    click 72 648
    sleep 0.5
done
sleep 3
for _ in $(seq 60); do
    is_running || break
    key Escape
    sleep 1
done
if is_running; then fail "the back key on the start menu did not end the game"; fi
expect_clean_exit "the back key"
grep -q "Startplaying" "$scratch/data/analytics.jsonl" || fail "the play button did not start a game"
grep -q '"Lobby_tap","details":{"object":"animal"}' "$scratch/data/analytics.jsonl" ||
    fail "a tap on the first patient did not open its chart"
grep -q "Stopplaying" "$scratch/data/analytics.jsonl" || fail "the home button did not end the game"

ALSOFT_DRIVERS=nonexistent start
refuses "$scratch/data" "$game" --data-dir "$scratch/data"
kill -TERM "$pid"
expect_clean_exit "SIGTERM, with no sound device"
