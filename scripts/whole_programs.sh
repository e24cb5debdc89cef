#!/usr/bin/env bash
# Runs every GoogleTest program under DIR once as a whole, tests shuffled
# with the given seed, several programs at a time; prints the failures of
# each program that fails, with the command that replays its order, and
# exits 1 if any did. The soak program runs too; the long clear-rate tables
# are no test program and stay out.
set -uo pipefail
dir="$1"
seed="$2"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
run_one() {
  local prog="$1" seed="$2" logs="$3" name
  name="$(basename "$prog")"
  if "$prog" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1; then
    echo "whole program $name (seed $seed): passed"
  else
    echo "whole program $name (seed $seed): FAILED"
    grep -E "^\\[  FAILED  \\]|Failure$" "$logs/$name.log" | head -40
    echo "  replay: $prog --gtest_shuffle --gtest_random_seed=$seed"
    touch "$logs/$name.failed"
  fi
}
export -f run_one
find "$dir" -maxdepth 1 -type f -name '*_tests' -perm -u+x | sort |
  xargs -P "$(nproc)" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$seed" "$logs"
if ls "$logs"/*.failed >/dev/null 2>&1; then exit 1; fi
