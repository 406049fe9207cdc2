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
[ $failures -eq 0 ] && echo "the examples draw every sample as the command does"
exit $((failures > 0))
