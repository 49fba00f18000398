#!/usr/bin/env bash
# Starts the real game as a player would, on a virtual display. usage: window.sh PATH_OF_VETORA
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1" >&2
    cat "$scratch/log" >&2
    exit 1
}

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

# Only a click that really reaches the button in the top right corner ends the game.
start
xdotool windowsize --sync "$window" 1024 720
for _ in $(seq 120); do
    is_running || break
    xdotool mousemove --window "$window" 960 64 click 1 2>/dev/null || true
    sleep 0.5
done
if is_running; then fail "the quit button did not end the game"; fi
expect_clean_exit "the quit button"

ALSOFT_DRIVERS=nonexistent start
refuses "$scratch/data" "$game" --data-dir "$scratch/data"
kill -TERM "$pid"
expect_clean_exit "SIGTERM, with no sound device"
