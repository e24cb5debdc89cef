#!/usr/bin/env bash
# Opens the game in a real window on a virtual X server for a few seconds and
# checks that its screenshot is not blank. Skipped (exit 77) without Xvfb.
set -euo pipefail
kesh="$1"
checker="$2"
out="$3"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window smoke test: xvfb-run is not installed; skipped"
  exit 77
fi
rm -f "$out"
# The X and sound libraries keep some allocations until exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 900x1300x24" "$kesh" --frames 180 --screenshot "$out" --data-dir "$(dirname "$out")/smoke-data"
"$checker" "$out"
