#!/usr/bin/env bash
# Checks the formatting, and that each layer includes only what lies below it.
set -euo pipefail
cd "$(dirname "$0")/../.."

find src tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror

game='platform|core|ui|world|minigames|progression|store|app'
status=0
refuse() {
    local rule=$1 pattern=$2
    shift 2
    if grep --recursive --line-number --extended-regexp "#include $pattern" "$@"; then
        echo "error: $rule" >&2
        status=1
    fi
}
refuse "the engine includes neither the device nor the game" "\"(device|$game)/" src/engine
refuse "the device does not include the game" "\"($game)/" src/device
refuse "the game includes no SDL, GL, AL or curl header" "<(SDL|GL|EGL|AL/|curl)" \
    src --exclude-dir=engine --exclude-dir=device
exit $status
