#!/usr/bin/env bash
# Fills one seed folder per fuzz target from a content pack, the hand-made
# seeds beside this script and the hostile inputs the tests keep:
#   seeds.sh <assets dir> <seed text tool> <out dir>
set -euo pipefail
assets=$1 seedtext=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
hostile=$here/../tests/fixtures/hostile
rm -rf "$out"
mkdir -p "$out"

pick() {  # pick <target> <files...>: copy each file into the target's folder
  local target=$1; shift
  mkdir -p "$out/$target"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$out/$target/$(echo "${f#"$assets"/}" | tr / _)"; done
  return 0
}
unpack() {  # unpack <target> <type> <suffix> [archive] <files...>: what is inside each packed file
  local target=$1 type=$2 suffix=$3 how=""; shift 3
  if [ "${1:-}" = archive ]; then how=archive; shift; fi
  mkdir -p "$out/$target"
  for f in "$@"; do
    local seed="$out/$target/$(basename "$f").$suffix"
    "$seedtext" "$f" "$type" $how > "$seed" 2>/dev/null || rm -f "$seed"
  done
}

levels=$(ls "$assets"/level/puzzle/{1,2,31,51,100,600}.dqv "$assets"/level/arcade/{1,50}.dqv \
            "$assets"/level/challenge/{1,2,150,300}.dqv 2>/dev/null || true)
unpack level_data 2 zip archive $levels
unpack level_json 2 json $levels
unpack path_file 1 json "$assets"/paths/*.mhw
unpack path_colour 3 json "$assets"/level/pc.dqv
cards=$assets/sidegames/cards
pick property_list "$assets"/images/*.plist "$assets"/effects/*.plist "$assets"/fonts/*.plist "$cards"/images/*.plist
pick sprite_sheet "$assets"/images/*.plist "$cards"/images/*.plist
# The smallest few pictures of each format: large seeds slow every run.
for suffix in png webp jpg; do
  mapfile -t small < <(find "$assets" -name "*.$suffix" -printf '%s %p\n' | sort -n | head -4 | cut -d' ' -f2-)
  pick picture "${small[@]}"
done
# The pack's faces, each once (the bubble grid's Arial is a copy).
pick ttf_font "$assets"/fonts/*.ttf
pick card_strings "$cards"/strings.xml
pick bitmap_font "$assets"/fonts/*.fnt
pick particles "$assets"/effects/*.plist
# The tower-defence kit's value lists are not in the pack: its test files.
mkdir -p "$out/tdef_values"
cp "$here"/../tests/fixtures/towerdefence/*.json "$out/tdef_values"/
for target in tile_map settings_store level_records arcade_table; do mkdir -p "$out/$target"; done

# Hand-made seeds for readers the pack has no files for, and every input
# that once broke a reader.
for dir in "$here"/seeds/* "$hostile"/*; do
  [ -d "$dir" ] || continue
  target=$(basename "$dir")
  [ -d "$out/$target" ] || continue
  cp "$dir"/* "$out/$target"/ 2>/dev/null || true
done
for target in "$out"/*; do
  if [ -z "$(ls -A "$target")" ]; then echo "seeds: no seeds for $(basename "$target")" >&2; exit 1; fi
done
