#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, and runs them all with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESH_SANITIZE=ON -DKESH_WERROR=ON
cmake --build build-test --parallel
cd build-test
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
