#!/usr/bin/env bash
# What a newcomer sees when the game cannot start: one line naming the cause,
# first on the error stream, and exit status 1.
set -uo pipefail
kesh="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failures=0

# expect NAME STATUS PATTERN COMMAND...: the first stderr line matches PATTERN.
expect() {
  local name="$1" status="$2" pattern="$3"
  shift 3
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local first
  first="$(head -n 1 "$work/err")"
  if [ "$got" -ne "$status" ] || ! grep -qE -- "$pattern" <<<"$first"; then
    echo "FAIL $name: status $got (want $status), first error line: $first"
    failures=$((failures + 1))
  else
    echo "ok   $name: $first"
  fi
}

mkdir -p "$work/empty" "$work/half/images"
touch "$work/half/images/splash.plist"
touch "$work/afile"
expect "missing folder" 1 "^kesh: the assets folder $work/nowhere does not exist$" \
  "$kesh" --headless --frames 1 --assets "$work/nowhere" --data-dir "$work/data"
expect "empty folder" 1 "^kesh: the assets folder $work/empty holds no content pack \(images/splash.plist is missing\)$" \
  "$kesh" --headless --frames 1 --assets "$work/empty" --data-dir "$work/data"
expect "half a pack" 1 "^kesh: the assets folder $work/half holds no content pack \(images/menu.plist is missing\)$" \
  "$kesh" --headless --frames 1 --assets "$work/half" --data-dir "$work/data"
expect "a file" 1 "^kesh: the assets folder $work/afile is not a folder$" \
  "$kesh" --headless --frames 1 --assets "$work/afile" --data-dir "$work/data"

# The default pack is the folder beside the program.
cp "$kesh" "$work/kesh"
expect "no pack beside the program" 1 "^kesh: the assets folder $work/assets does not exist$" \
  "$work/kesh" --headless --frames 1 --data-dir "$work/data"

# No display at all: our line comes before anything SDL says.
expect "no display" 1 "^kesh: no display available; run with --headless$" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$kesh" --frames 1 --data-dir "$work/data"

exit $((failures > 0))
