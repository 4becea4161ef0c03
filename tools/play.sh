#!/usr/bin/env bash
# Builds the game (Release, in build/) and runs it; arguments go to `game` (see game --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target game
exec ./build/game "$@"
