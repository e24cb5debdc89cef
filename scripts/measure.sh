#!/usr/bin/env bash
# Measures the game as a player runs it, in a window on a virtual X server:
# the share of one core and the peak resident memory (10 s each) on the main
# menu, in Puzzle level 1, Arcade level 1, Challenge level 5, Puzzle level 1
# paused (its pause button pressed with xdotool, when installed) and in each
# side game; all of it twice, once with the renderer the game chooses itself
# ("default") and once with SDL's software renderer forced ("software").
# Then the time from start to the first frame (dummy video and audio).
# Prints one "name: value" line per figure.
#
#   bash scripts/measure.sh [path/to/kesh]      (default: build-rel/kesh)
#
# MEASURE_SECONDS, MEASURE_SCREEN change the run; MEASURE_RENDERERS
# ("default software") and MEASURE_SCENES (the names below) pick a part.
set -euo pipefail
cd "$(dirname "$0")/.."
kesh="${1:-build-rel/kesh}"
seconds="${MEASURE_SECONDS:-10}"
if [[ ! -x "$kesh" ]]; then
  echo "measure: no program at $kesh (build it: cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel)" >&2
  exit 1
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "measure: Xvfb is not installed" >&2
  exit 1
fi

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
finish() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

display=""
for n in $(seq 140 199); do
  if [[ ! -e "/tmp/.X$n-lock" ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "measure: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 ${MEASURE_SCREEN:-900x1300}x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# Presses the pause button of a level (design point 610, 112 from the
# bottom left of the 640 x 1136 screen) in the game's window, through the
# letterbox the window draws it in.
press_pause() {
  local wid
  wid="$(DISPLAY="$display" xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1)" || return 1
  [[ -n "$wid" ]] || return 1
  local WIDTH HEIGHT
  eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=')"
  local at
  at="$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 640 < h / 1136 ? w / 640 : h / 1136
    printf "%d %d", (w - 640 * s) / 2 + 610 * s, (h - 1136 * s) / 2 + (1136 - 112) * s }')"
  # shellcheck disable=SC2086
  DISPLAY="$display" xdotool mousemove --window "$wid" $at click 1
}

# Runs the game with the given options on a renderer ("default": the
# game's own choice; "software": SDL_RENDER_DRIVER=software), waits settle
# seconds, then measures for $seconds; prints "<share of a core> <peak MB>".
# With "pause" first, presses the level's pause button after settling and
# waits 2 s more. Each run starts from fresh settings and records.
measure_run() {
  local pause=""
  if [[ "$1" == "pause" ]]; then pause=1; shift; fi
  local renderer="$1" settle="$2"
  shift 2
  local driver=()
  [[ "$renderer" == "software" ]] && driver=(SDL_RENDER_DRIVER=software)
  rm -rf "$work/data"
  env -u SDL_RENDER_DRIVER "${driver[@]}" DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    "$kesh" --data-dir "$work/data" "$@" >"$work/log" 2>&1 &
  game_pid=$!
  sleep "$settle"
  kill -0 "$game_pid" 2>/dev/null || { echo "measure: the game stopped early:" >&2; tail -5 "$work/log" >&2; exit 1; }
  if [[ -n "$pause" ]]; then
    press_pause "$game_pid" || { echo "measure: cannot press the pause button" >&2; exit 1; }
    sleep 2
  fi
  local t0 t1
  t0="$(cpu_ticks "$game_pid")"
  sleep "$seconds"
  t1="$(cpu_ticks "$game_pid")"
  local peak
  peak="$(peak_kb "$game_pid")"
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  awk -v d="$((t1 - t0))" -v hz="$ticks" -v s="$seconds" -v p="$peak" 'BEGIN {printf "%.3f %.1f\n", d / hz / s, p / 1024}'
}

# name, settle seconds, options
scenes=(
  "menu 4"
  "puzzle_level_1 7 --open-level 1"
  "arcade_level_1 7 --open-mode arcade --open-level 1"
  "challenge_level_5 7 --open-mode challenge --open-level 5"
  "puzzle_level_1_paused 7 --open-level 1"
  "blocks 4 --side-game blocks"
  "chess 4 --side-game chess"
  "runner 4 --side-game runner"
  "bubbles 4 --side-game bubbles"
  "cards 4 --side-game cards"
)
wanted_scenes=" ${MEASURE_SCENES:-menu puzzle_level_1 arcade_level_1 challenge_level_5 puzzle_level_1_paused blocks chess runner bubbles cards} "
has_xdotool=""
if command -v xdotool >/dev/null 2>&1; then
  has_xdotool=1
else
  echo "measure: xdotool is not installed (apt-get install xdotool); no paused figures" >&2
fi
for renderer in ${MEASURE_RENDERERS:-default software}; do
  shown=""
  for entry in "${scenes[@]}"; do
    read -r -a words <<<"$entry"
    name="${words[0]}"
    [[ "$wanted_scenes" == *" $name "* ]] || continue
    pause=()
    if [[ "$name" == *_paused ]]; then
      [[ -n "$has_xdotool" ]] || continue
      pause=(pause)
    fi
    read -r share peak < <(measure_run "${pause[@]}" "$renderer" "${words[@]:1}")
    if [[ -z "$shown" ]]; then
      shown="$(grep -m1 '^Host: drawing with' "$work/log" 2>/dev/null | sed 's/^Host: drawing with //')" || true
      echo "renderer_${renderer}: ${shown:-unknown}"
    fi
    echo "${name}_${renderer}_cpu_share: $share"
    echo "${name}_${renderer}_peak_mb: $peak"
  done
done

first_frames=()
for _ in 1 2 3; do
  ms="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$kesh" --frames 1 --data-dir "$work/data" 2>&1 |
    sed -n 's/^Host: first frame shown \([0-9]*\) ms after start$/\1/p')"
  first_frames+=("${ms:-0}")
done
first_sorted="$(printf '%s\n' "${first_frames[@]}" | sort -n | tr '\n' ' ')"

echo "first_frame_ms_min: $(echo "$first_sorted" | awk '{print $1}')"
echo "first_frame_ms_median: $(echo "$first_sorted" | awk '{print $2}')"
