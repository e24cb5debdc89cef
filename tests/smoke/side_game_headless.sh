#!/usr/bin/env bash
# Opens the falling-blocks game from the command line with no window for 30
# frames and checks its screenshot: drawn, at the game's own 380 x 480 area.
set -euo pipefail
kesh="$1"
checker="$2"
out="$3"
assets="$4"
rm -f "$out"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
data="$(dirname "$out")/side-game-data"
"$kesh" --headless --side-game blocks --frames 30 --screenshot "$out" --assets "$assets" --data-dir "$data" | tee "$out.log"
grep -q "^kesh: 30 frames" "$out.log"
"$checker" "$out" | tee "$out.check"
grep -q "380x480" "$out.check"
