#!/usr/bin/env bash
# The example hosts draw every sample exactly as the command does: the same PNG and the same SVG, byte for byte, and
# fail as it fails; a page drawn into a rectangle of its own picture's size is that picture too.
#     usage: check-examples.sh DRAW_PNG EXPORT_SVG DRAW_INTO_RECT GARVEL SAMPLES
set -uo pipefail
draw_png=$1 export_svg=$2 draw_into_rect=$3 garvel=$4 samples=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for document in "$samples"/*.json; do
  name=$(basename "$document" .json)
  "$garvel" render "$document" -o "$work/$name.png" 2>/dev/null
  wanted=$?
  "$draw_png" "$document" "$work/$name-example.png" 2>/dev/null
  [ $? -eq $wanted ] || fail "$name: draw-png and the command end differently"
  if [ $wanted -eq 0 ] && ! cmp -s "$work/$name.png" "$work/$name-example.png"; then
    fail "$name: draw-png draws another PNG than the command"
  fi
  "$garvel" render "$document" -o "$work/$name.svg" 2>/dev/null || fail "$name: the command exports no SVG"
  "$export_svg" "$document" "$work/$name-example.svg" 2>/dev/null || fail "$name: export-svg fails"
  cmp -s "$work/$name.svg" "$work/$name-example.svg" || fail "$name: export-svg writes another SVG than the command"
done
# pixel-size PNG: the width and height of a PNG file, as "WxH".
pixel-size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

# A page drawn into a rectangle of its picture's size is the command's picture, where the page is whole pixels at
# 96 dpi (the command's picture cuts a fraction of a pixel that a rectangle holds whole); in a rectangle of other
# proportions it is drawn whole, into a picture of the rectangle's size.
for name in hello column-chart chart-pie-legend chart-titles diagram-text-shrinks embedded-drawing; do
  "$garvel" render "$samples/$name.json" -o "$work/$name.png" 2>/dev/null || fail "$name: the command draws no PNG"
  size=$(pixel-size "$work/$name.png")
  "$draw_into_rect" "$samples/$name.json" "$size" "$work/$name-rect.png" 2>/dev/null || fail "$name: draw-into-rect fails"
  cmp -s "$work/$name.png" "$work/$name-rect.png" || fail "$name: draw-into-rect draws another $size picture"
  "$draw_into_rect" "$samples/$name.json" 900x300 "$work/$name-wide.png" 2>/dev/null &&
    [ "$(pixel-size "$work/$name-wide.png")" = 900x300 ] || fail "$name: draw-into-rect draws no 900x300 picture"
done

# A host built on the host layers warns in the document's words as the command does, of a picture as of an export.
sed -e 's/"AxisClass", 1\]/"AxisClass", 1], ["AxisPosition", 1]/' "$samples/chart-pie-legend.json" >"$work/warns.json"
"$garvel" render "$work/warns.json" -o "$work/warns.svg" 2>"$work/command.err"
"$export_svg" "$work/warns.json" "$work/warns-example.svg" 2>"$work/example.err"
grep -q '^warning: sections\[0\][^ ]*: a pie chart places no Axis.*(engine: Axis position must be SOC_POSITION_NONE for pie charts)$' \
  "$work/example.err" || fail "export-svg does not warn in the document's words: $(head -n 1 "$work/example.err")"
cmp -s "$work/command.err" "$work/example.err" || fail "export-svg warns otherwise than the command"
"$garvel" render "$work/warns.json" -o "$work/warns.png" 2>"$work/command.err"
"$draw_png" "$work/warns.json" "$work/warns-example.png" 2>"$work/example.err"
grep -q '(engine: Axis position must be SOC_POSITION_NONE for pie charts)$' "$work/example.err" &&
  cmp -s "$work/command.err" "$work/example.err" || fail "draw-png warns otherwise than the command: $(head -n 1 "$work/example.err")"
[ $failures -eq 0 ] && echo "the examples draw every sample as the command does"
exit $((failures > 0))
