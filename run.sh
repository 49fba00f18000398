#!/usr/bin/env bash
# Installs what is missing, builds, bakes and starts the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/scripts/install-packages.sh"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target vetora check-content
)
exec "$root/build/release/vetora" "$@"
