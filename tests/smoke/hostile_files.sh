#!/usr/bin/env bash
# Each hostile input of tests/fixtures/hostile/ put into a copy of the
# content pack where the program reads it, and the program started on it
# headless: it must end within the time limit, within the memory limit, and
# say in one line which file it could not use.
#   hostile_files.sh <kesh> <hostile_pack> <assets> <fixtures> <seconds> <megabytes>
set -euo pipefail
kesh=$1 pack=$2 assets=$3 fixtures=$4 seconds=$5 megabytes=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
copy=$work/assets
cp -r "$assets" "$copy"
# Level 3's task and path files, by the name its pack gives.
path3=$("$pack" --path-id "$copy" 2>/dev/null || true)
if [ -z "$path3" ]; then
  echo "FAILED: level 3's path file is not named in $copy"
  exit 1
fi

failed=0
# <fixture> <file in the pack> <how: raw, or the data file type> <what the line names> <arguments...>
check() {
  local fixture=$1 target=$2 how=$3 named=$4; shift 4
  cp "$copy/$target" "$work/kept" 2>/dev/null || rm -f "$work/kept"
  if [ "$how" = raw ]; then
    cp "$fixtures/$fixture" "$copy/$target"
  else
    "$pack" "$copy" "$target" "$fixtures/$fixture" "$how"
  fi
  local log=$work/log started ended took peak
  started=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/peak" timeout "$((seconds * 4))" \
    "$kesh" --headless "$@" --frames 200 --screenshot "$work/shot.png" --assets "$copy" --data-dir "$work/data" \
    > "$log" 2>&1 || true
  ended=$(date +%s%N)
  took=$(( (ended - started) / 1000000 ))
  peak=$(( $(tail -1 "$work/peak") / 1024 ))
  local lines
  lines=$(grep -c -F "$named" "$log" || true)
  if [ "$took" -gt "$((seconds * 1000))" ] || [ "$peak" -gt "$megabytes" ] || [ "$lines" -lt 1 ] ||
     ! grep -q "^kesh: 200 frames" "$log"; then
    echo "$fixture as $target: FAILED ($took ms, $peak MB, $lines lines naming $named)"
    grep -v "^\[\|^kesh" "$log" | head -5
    failed=1
  else
    echo "$fixture as $target: $took ms, $peak MB, $(grep -F "$named" "$log" | head -1)"
  fi
  if [ -f "$work/kept" ]; then cp "$work/kept" "$copy/$target"; else rm -f "$copy/$target"; fi
}

blocks=(--side-game blocks)
level=(--open-level 3)
for f in chunk-past-the-end.png sixty-thousand-square.png bad-checksum.png vector-drawing.png layered-drawing.png; do
  check "picture/$f" sidegames/blocks/bg.png raw bg.png "${blocks[@]}"
done
check picture/text-past-the-end.png fonts/default.png raw fonts/default.png "${level[@]}"
check picture/sixteen-thousand-square.webp images/game_common.webp raw images/game_common.webp "${level[@]}"
check picture/over-the-area.webp images/game_common.webp raw images/game_common.webp "${level[@]}"
check picture/sixty-thousand-square.jpg sidegames/cards/bg_table.jpg raw bg_table.jpg --side-game cards
check picture/segment-past-the-end.jpg sidegames/cards/bg_table.jpg raw bg_table.jpg --side-game cards
check ttf_font/cut-short.ttf "fonts/Marker Felt.ttf" raw "Marker Felt.ttf" "${blocks[@]}"
check level_json/many-textures.json level/puzzle/3.dqv 2 level/puzzle/3.dqv "${level[@]}"
check level_json/many-shooters.json level/puzzle/3.dqv 2 level/puzzle/3.dqv "${level[@]}"
check path_file/many-long-tracks.json "paths/$path3.mhw" 1 "paths/$path3.mhw" "${level[@]}"
exit $failed
