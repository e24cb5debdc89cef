#!/usr/bin/env bash
# Configures and builds the fuzz targets with clang into a build folder of
# their own: build.sh <build dir> [targets...] (default: all of them).
set -euo pipefail
build=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESH_FUZZ=ON -DKESH_TESTS=OFF -DKESH_BENCH=OFF > "$build/fuzz-configure.log" 2>&1 ||
    { cat "$build/fuzz-configure.log" >&2; exit 1; }
fi
cmake --build "$build" --parallel "${KESH_FUZZ_JOBS:-6}" --target "${@:-fuzz_all}" > "$build/fuzz-build.log" 2>&1 ||
  { tail -40 "$build/fuzz-build.log" >&2; exit 1; }
