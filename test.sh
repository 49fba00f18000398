#!/usr/bin/env bash
# Installs what is missing, checks the style, and runs every test: in the release build, then under the sanitizers.
# `./test.sh release` leaves out the second half.
set -euo pipefail
cd "$(dirname "$0")"

tools/scripts/install-packages.sh
tools/scripts/check-style.sh

presets=(release)
[[ ${1:-} == release ]] || presets+=(sanitize)
for preset in "${presets[@]}"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error
done
