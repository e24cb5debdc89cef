#!/usr/bin/env bash
# Runs fuzz targets over their seeds plus a fixed number of mutations:
#   smoke.sh <build dir> <content pack dir> [runs]
#     builds every target with clang into the build dir, makes the seeds and
#     runs each target; exits 77 (skipped) when clang cannot link libFuzzer.
#   smoke.sh --prebuilt <build dir> <runs> <target>
#     runs one target of a build whose targets and seeds are already made
#     (the test build makes both).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_target() {  # run_target <build dir> <runs> <target>: 0 when it found nothing
  local build=$1 runs=$2 name=$3 seeds=$1/fuzz/seeds/$3
  local corpus
  corpus=$(mktemp -d "$work/$name.XXXX")
  # A copy of the seeds as the corpus, so new inputs do not land in them.
  cp -r "$seeds"/. "$corpus"/
  if "$build/fuzz/fuzz_$name" -runs="$runs" -seed=1 -max_total_time=60 -rss_limit_mb=2048 \
      -artifact_prefix="$work/$name-" "$corpus" > "$work/$name.log" 2>&1; then
    echo "$name: $(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/$name.log" | tail -1), $(ls "$seeds" | wc -l) seeds"
  else
    echo "$name: FAILED"
    tail -40 "$work/$name.log"
    return 1
  fi
}

if [ "${1:-}" = --prebuilt ]; then
  run_target "$2" "$3" "$4"
  exit
fi

build=$1 assets=$2 runs=${3:-2000}
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
  > "$work/probe.cpp"
if ! command -v clang++ > /dev/null || ! clang++ -fsanitize=fuzzer,address "$work/probe.cpp" -o "$work/probe" 2> /dev/null; then
  echo "skipped: clang++ with libFuzzer is not available (install clang and its compiler-rt)"
  exit 77
fi
bash "$here/build.sh" "$build"
bash "$here/seeds.sh" "$assets" "$build/fuzz/fuzz_seed_text" "$build/fuzz/seeds"
failed=0
for target in "$build"/fuzz/seeds/*; do
  run_target "$build" "$runs" "$(basename "$target")" || failed=1
done
exit $failed
