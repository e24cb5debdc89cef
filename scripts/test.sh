#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, and runs them all with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESH_SANITIZE=ON -DKESH_WERROR=ON
cmake --build build-test --parallel
cd build-test
# The whole-pack clear-rate table (label "long") belongs to the soak:
# KESH_SOAK=1 runs it too.
long=(-LE long)
[ "${KESH_SOAK:-0}" = 1 ] && long=()
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "${long[@]}" "$@"
# CTest gives every test its own process; run each program once as a whole
# too, in a shuffled (fixed) order, so a test that leans on what another left
# behind in the process fails here.
bash ../scripts/whole_programs.sh tests "${KESH_SHUFFLE_SEED:-20261229}"
