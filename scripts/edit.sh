#!/usr/bin/env bash
# Sets up, builds, makes the data folder and starts the level editor in it. A level file given
# is opened at start: a name that exists from the folder the command was given in is taken from
# there, any other from the data folder (for example FELDS/FELD.03).
set -euo pipefail
caller=$(pwd)
files=()
for name in "$@"; do
  if [[ "$name" != /* && -e "$caller/$name" ]]; then files+=("$caller/$name"); else files+=("$name"); fi
done
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target ZARVdecode data
cd build/data
exec ../editor/ZARVdecode "${files[@]}"
