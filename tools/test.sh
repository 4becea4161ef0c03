#!/usr/bin/env bash
# Builds everything (in build/) and runs every test, play scripts of content/ included.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
