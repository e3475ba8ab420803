#!/usr/bin/env bash
# Sets up, builds, makes the data folder and starts the level editor in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target ZARVdecode data
cd build/data
exec ../editor/ZARVdecode "$@"
