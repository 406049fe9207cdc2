#!/usr/bin/env bash
# The two example hosts draw every sample exactly as the command does: the same PNG and the same SVG, byte for byte,
# and fail as it fails.    usage: check-examples.sh DRAW_PNG EXPORT_SVG GARVEL SAMPLES
set -uo pipefail
draw_png=$1 export_svg=$2 garvel=$3 samples=$4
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
# A host built on the export road warns in the document's words as the command does.
sed -e 's/"AxisClass", 1\]/"AxisClass", 1], ["AxisPosition", 1]/' "$samples/chart-pie-legend.json" >"$work/warns.json"
"$garvel" render "$work/warns.json" -o "$work/warns.svg" 2>"$work/command.err"
"$export_svg" "$work/warns.json" "$work/warns-example.svg" 2>"$work/example.err"
grep -q '^warning: sections\[0\][^ ]*: a pie chart places no Axis.*(engine: Axis position must be SOC_POSITION_NONE for pie charts)$' \
  "$work/example.err" || fail "export-svg does not warn in the document's words: $(head -n 1 "$work/example.err")"
cmp -s "$work/command.err" "$work/example.err" || fail "export-svg warns otherwise than the command"
[ $failures -eq 0 ] && echo "the examples draw every sample as the command does"
exit $((failures > 0))
