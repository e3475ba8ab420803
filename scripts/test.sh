#!/usr/bin/env bash
# Runs the whole test suite of a build folder (default: build) headless.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
