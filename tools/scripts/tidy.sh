#!/usr/bin/env bash
# Runs clang-tidy on the given files, or on all. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/../.."

[[ $# -gt 0 ]] || set -- src tools tests
find "$@" -name '*.cpp' | xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
