#!/usr/bin/env bash
# Installs what is missing, checks the style, and runs every test: in the release build, then under the sanitizers,
# then the fuzz targets.
# `./test.sh release` leaves out the sanitizers and the fuzz targets.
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

# The fuzz targets as libFuzzer builds them, each run once over its kept inputs; fuzzing at length is in docs/tools.md.
if [[ ${1:-} != release ]]; then
    cmake --preset fuzz
    cmake --build --preset fuzz
    for inputs in tests/fuzz/inputs/*/; do
        name=$(basename "$inputs")
        "build/fuzz/fuzz-$name" -runs=0 "$inputs"
    done
fi
