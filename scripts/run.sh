#!/usr/bin/env bash
# Builds Kesh and runs it. Extra arguments go to the game, e.g. --frames 600.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESH_TESTS=OFF -DKESH_BENCH=OFF
cmake --build build --parallel
exec ./build/kesh "$@"
