#!/usr/bin/env bash
# Runs every fuzz target over its seeds plus a fixed number of mutations:
#   smoke.sh <build dir> <content pack dir> [runs]
# Exits 77 (skipped) when clang cannot link libFuzzer here.
set -euo pipefail
build=$1 assets=$2 runs=${3:-2000}
here=$(cd "$(dirname "$0")" && pwd)
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
  > "$probe/probe.cpp"
if ! command -v clang++ > /dev/null || ! clang++ -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" 2> /dev/null; then
  echo "skipped: clang++ with libFuzzer is not available (install clang and its compiler-rt)"
  exit 77
fi
bash "$here/build.sh" "$build"
bash "$here/seeds.sh" "$assets" "$build/fuzz/fuzz_seed_text" "$build/fuzz/seeds"
failed=0
for target in "$build"/fuzz/seeds/*; do
  name=$(basename "$target")
  work=$(mktemp -d "$probe/$name.XXXX")
  # A copy of the seeds as the corpus, so new inputs do not land in them.
  cp -r "$target"/. "$work"/
  if "$build/fuzz/fuzz_$name" -runs="$runs" -seed=1 -max_total_time=60 -rss_limit_mb=2048 \
      -artifact_prefix="$probe/$name-" "$work" > "$probe/$name.log" 2>&1; then
    echo "$name: $(grep -o 'cov: [0-9]* ft: [0-9]*' "$probe/$name.log" | tail -1), $(ls "$target" | wc -l) seeds"
  else
    echo "$name: FAILED"
    tail -40 "$probe/$name.log"
    failed=1
  fi
done
exit $failed
