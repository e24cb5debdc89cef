#!/usr/bin/env bash
# Runs one fuzz target for a number of seconds on its growing corpus:
#   fuzz/run.sh <target> <seconds> [libFuzzer options...]
# e.g. fuzz/run.sh settings_store 60. Builds with clang into build-fuzz/
# (the content pack for the seeds too); inputs that break a reader land in
# build-fuzz/fuzz/found/.
set -euo pipefail
target=$1 seconds=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
build=${KESH_FUZZ_BUILD:-$here/../build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)
bash "$here/build.sh" "$build" "fuzz_$target" fuzz_seed_text kesh_data_files kesh_assets_art
bash "$here/seeds.sh" "$build/assets" "$build/fuzz/fuzz_seed_text" "$build/fuzz/seeds"
corpus=$build/fuzz/corpus/$target
mkdir -p "$corpus" "$build/fuzz/found"
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build/fuzz/found/$target-" "$@" "$corpus" "$build/fuzz/seeds/$target"
