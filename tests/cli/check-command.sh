#!/usr/bin/env bash
# Holds the garvel command to its contract: exit status 2 and the usage for wrong usage; status 1, one line that says
# what and where, and an untouched output file for every failure.    usage: check-command.sh GARVEL SAMPLES
set -uo pipefail
garvel=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS PATTERN ARGS...: runs the command, and checks its status and that its first line of stderr matches.
expect() {
  local status=$1 pattern=$2
  shift 2
  "$garvel" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [[ $got == "$status" ]] || fail "garvel $*: status $got, not $status"
  head -n 1 "$work/err" | grep -Eq -- "$pattern" || fail "garvel $*: said '$(head -n 1 "$work/err")'"
}

# Wrong usage.
expect 2 'subcommand is required'
expect 2 'output is required' render "$samples/hello.json"
expect 2 'the page is a number from 1 to 65536' render "$samples/hello.json" -o "$work/a.svg" --page 0
expect 2 'the page is a number from 1 to 65536' render "$samples/hello.json" -o "$work/a.svg" --page abc
grep -q 'Usage:' "$work/err" || fail "wrong usage gives no usage text"
expect 2 'only a \.png output takes' render "$samples/hello.json" -o "$work/a.svg" --width 100
expect 2 'only a \.png output shows the engine' render "$samples/hello.json" -o "$work/a.svg" --show-log
expect 2 'excludes' render "$samples/hello.json" -o "$work/a.png" --width 100 --window 10x10
for size in 10by10 10x0 0x10 16385x10 10x16385 x10; do
  expect 2 'WIDTHxHEIGHT' render "$samples/hello.json" -o "$work/a.png" --window $size
  grep -q 'Usage:' "$work/err" || fail "a bad window $size gives no usage text"
done

# Failures leave an existing output as it was.
echo kept >"$work/kept.svg"
expect 1 '^garvel: .*missing\.json: cannot be read: No such file or directory$' render "$work/missing.json" -o "$work/kept.svg"
expect 1 '^garvel: .*kept\.svg/in\.json: cannot be read: Not a directory$' render "$work/kept.svg/in.json" -o "$work/kept.svg"
mkdir "$work/folder.json"
expect 1 '^garvel: .*folder\.json: cannot be read: it is a folder$' render "$work/folder.json" -o "$work/kept.svg"
expect 1 'nowhere/out\.svg: cannot write the output: No such file or directory$' render "$samples/hello.json" \
  -o "$work/nowhere/out.svg"
echo kept >"$work/locked.svg"
chmod a-w "$work/locked.svg"
expect 1 'locked\.svg: cannot write the output: Permission denied$' render "$samples/hello.json" -o "$work/locked.svg"
[[ $(cat "$work/locked.svg") == kept ]] || fail "a read-only output was replaced"
echo '{"sections": [{"type": 6, "rect": [0, 0, 10, 10], "dpi": [96, 96], "items": [["Rectangel", [0, 0, 1, 1]]]}]}' \
  >"$work/typo.json"
expect 1 'typo\.json: sections\[0\]\.items\[0\]: unknown item "Rectangel"' render "$work/typo.json" -o "$work/kept.svg"
echo '{"sections": [' >"$work/broken.json"
expect 1 'broken\.json' render "$work/broken.json" -o "$work/kept.svg"
echo '{"sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [96, 96], "items": [["Raw", {"id": 773, "hex": "01"}]]}]}' \
  >"$work/short.json"
# The engine's message begins with the change item (run-item) that it stopped at.
expect 1 'short\.json: sections\[0\]: the engine failed with code 15: During processing of change item 0000-0002: Record too short' \
  render "$work/short.json" -o "$work/kept.svg"
for output in kept.txt kept.jpg kept; do
  expect 2 "$output: the output must be an \\.svg or a \\.png file" render "$samples/hello.json" -o "$work/$output"
  grep -q 'Usage:' "$work/err" || fail "an output $output gives no usage text"
done
"$garvel" render "$samples/hello.json" -o "$work/upper.PNG" && [[ $(head -c 4 "$work/upper.PNG" | tail -c 3) == PNG ]] ||
  fail "an output ending in .PNG is not a PNG file"
echo kept >"$work/kept.png"
# Every road says the same of an engine's failure, down to the item when the section comes in runs of one.
echo '{"runLength": 1, "sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [96, 96], "items": [
  ["Rectangle", [0, 0, 10, 10]], ["Raw", {"id": 773, "hex": "01"}]]}]}' >"$work/short-runs.json"
for output in kept.svg kept.png "kept.png --window 9x9"; do
  # shellcheck disable=SC2086 # the window's option is two words
  expect 1 'short-runs\.json: sections\[0\]\.items\[1\]: the engine failed with code 15: During processing of change item 0003-0000: Record too short' \
    render "$work/short-runs.json" -o "$work/"$output
done
expect 1 'short\.json: sections\[0\]: the engine failed with code 15: During processing of change item 0000-0002: Record too short' \
  render "$work/short.json" -o "$work/kept.png"
# A failure inside a group names the child, and a lone end of a group says so.
echo '{"runLength": 1, "sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [96, 96], "items": [
  ["Group", {"rect": [0, 0, 10, 10]}, ["Line", {}], ["Raw", {"id": 773, "hex": "01"}]]]}]}' >"$work/nested.json"
echo '{"sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [96, 96], "items": [["Raw", {"id": 783, "hex": ""}]]}]}' \
  >"$work/lone-end.json"
for output in kept.svg kept.png; do
  expect 1 'nested\.json: sections\[0\]\.items\[0\]\[3\]: the engine failed with code 15: During processing of change item [0-9A-F-]+: Record too short' \
    render "$work/nested.json" -o "$work/$output"
  expect 1 'lone-end\.json: sections\[0\]: the engine failed with code 137: During processing of change item 0000-0002: An EndGroup without its Group$' \
    render "$work/lone-end.json" -o "$work/$output"
done
# A failure whose engine message speaks of the engine's insides says first, on every road, what in the document is
# wrong: a diagram without its layout, a chart type that is none, a grid before its axis, a symbol inside a symbol.
while IFS='|' read -r items words; do
  echo "{\"sections\": [{\"type\": 6, \"rect\": [0, 0, 1440, 1440], \"dpi\": [1440, 1440], \"items\": [$items]}]}" \
    >"$work/inside.json"
  for output in kept.svg kept.png "kept.png --window 9x9"; do
    # shellcheck disable=SC2086 # the window's option is two words
    expect 1 "^garvel: inside\\.json: sections\\[0\\]: the engine failed with code [0-9]+: During processing of change item [0-9A-F-]+: $words\$" \
      render "$work/inside.json" -o "$work/"$output
  done
done <<'EOF'
["Diagram", {"id": 1, "rect": [0, 0, 1000, 1000]}, ["Node", {"id": 1, "kind": 4}]]|a Diagram needs a Layout item, which says how its nodes are drawn \(engine: ZVSmartArtToZVVect::endDiagram: Layout doesn't exist\)
["Chart", ["GraphType", 99], ["GraphSubtype", 33], ["GraphForm", 1]]|the Chart's GraphType 99 is no chart type \(engine: Invalid graph type: 0x63\)
["Chart", ["GraphType", 2], ["GraphSubtype", 33], ["GraphForm", 1], ["Grid", {"axis": 2, "flags": 1}]]|a Grid names an axis type that no Axis before it in the Chart has; a Grid goes inside its Axis or after it \(engine: Axis doesn't exist\)
["Symbol", {"rect": [0, 0, 10, 10]}, ["Symbol", {"rect": [0, 0, 10, 10]}, ["Rectangle", [0, 0, 5, 5]]]]|a Symbol stands inside another Symbol, which a symbol cannot hold \(engine: ChunkerState::beginSymbol\(\): Already in a symbol\)
EOF
[[ $(cat "$work/kept.png") == kept ]] || fail "a failure changed the existing picture"
[[ $(cat "$work/kept.svg") == kept ]] || fail "a failure changed the existing output"
[[ $(wc -l <"$work/err") == 1 ]] || fail "a failure said more than one line"
! compgen -G "$work/kept.*.*" >/dev/null || fail "a failure left a partial output: $(ls "$work")"

# The output is written through a file of its own making, never through one that is there: a link or a file where
# a partial output would go is left alone, and the output keeps the mode of the file it replaces.
mkdir "$work/own"
echo notes >"$work/own/notes.txt"
ln -s notes.txt "$work/own/out.png.partial"
echo draft >"$work/own/draft.svg.partial"
echo old >"$work/own/draft.svg"
chmod 640 "$work/own/draft.svg"
"$garvel" render "$samples/hello.json" -o "$work/own/out.png" || fail "a link beside the output stopped the command"
"$garvel" render "$samples/hello.json" -o "$work/own/draft.svg" || fail "a file beside the output stopped the command"
[[ $(cat "$work/own/notes.txt") == notes ]] || fail "the output was written through a link to another file"
[[ -f "$work/own/out.png" && ! -L "$work/own/out.png" ]] || fail "the output is not a file of its own"
[[ $(cat "$work/own/draft.svg.partial") == draft ]] || fail "a file beside the output was destroyed"
[[ $(stat -c %a "$work/own/draft.svg") == 640 ]] || fail "the output lost the mode of the file it replaced"
[[ $(find "$work/own" | wc -l) == 6 ]] || fail "the command left files behind: $(ls -A "$work/own")"

# Only the permission bits pass to the new output: set-user and set-group bits of the file it replaces do not.
echo old >"$work/own/setid.svg"
chmod 6750 "$work/own/setid.svg"
"$garvel" render "$samples/hello.json" -o "$work/own/setid.svg" || fail "a set-id output stopped the command"
[[ $(stat -c %a "$work/own/setid.svg") == 750 ]] || fail "the output took set-id bits: $(stat -c %a "$work/own/setid.svg")"

# Every name that the folder can hold is taken, up to its longest (255 bytes here), and nothing is left beside it.
mkdir "$work/long"
for length in 5 248 249 255; do
  name=$(printf 'n%.0s' $(seq 1 $((length - 4)))).svg
  "$garvel" render "$samples/hello.json" -o "$work/long/$name" 2>"$work/err" ||
    fail "an output name of $length bytes failed: $(cat "$work/err")"
  [[ -s "$work/long/$name" ]] || fail "no output of a name of $length bytes"
done
[[ $(find "$work/long" -type f | wc -l) == 4 ]] || fail "long names left files behind: $(ls -A "$work/long")"

# A number beyond a double's range is told as any other load error, with the file and the place.
printf '{"sections": [{"type": 6,\n "rect": [0, 0, 1e400, 10], "items": []}]}' >"$work/huge.json"
expect 1 '^garvel: .*huge\.json: invalid JSON: number overflow parsing .1e400. at line 2, column [0-9]+$' \
  render "$work/huge.json" -o "$work/kept.svg"

# A picture's failure is told in the engine's words for its own page, though an earlier section fails too.
echo '{"sections": [
  {"type": 6, "flags": 9, "rect": [0, 0, 100, 100], "dpi": [96, 96], "items": [["Raw", {"id": 773, "hex": "01"}]]},
  {"type": 6, "rect": [0, 0, 100, 100], "dpi": [96, 96], "items": [
    ["Rectangle", [0, 0, 10, 10]], ["Raw", {"id": 773, "hex": "01"}]]}]}' >"$work/second.json"
for output in kept.png "kept.png --window 9x9"; do
  # shellcheck disable=SC2086 # the window's option is two words
  expect 1 'second\.json: sections\[1\]: the engine failed with code 15: During processing of change item 0001-0003: Record too short' \
    render "$work/second.json" -o "$work/"$output
done

# A failure is one line also when the engine warned before it.
echo '{"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "items": [
  ["Frame", {"rect": [600, 300, 2400, 2100], "object": 1, "width": 2000, "height": 2000}],
  ["Raw", {"id": 773, "hex": "01"}]]}],
  "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
    ["Raw", {"id": 773, "hex": "01"}]]}]}}}' >"$work/warned.json"
for output in kept.svg kept.png "kept.png --window 9x9"; do
  # shellcheck disable=SC2086 # the window's option is two words
  expect 1 '^garvel: warned\.json: sections\[0\][^:]*: the engine failed with code 15' render "$work/warned.json" -o "$work/"$output
  [[ $(wc -l <"$work/err") == 1 ]] || fail "warned.json $output: a failure said more than one line"
done

# The last page of a document of as many sections as it may have.
yes '{"type": 6, "rect": [0, 0, 96, 96], "dpi": [96, 96]}' | head -n 65536 | paste -sd, |
  sed 's/^/{"sections": [/; s/$/]}/' >"$work/many.json"
for output in many.svg many.png; do
  "$garvel" render "$work/many.json" -o "$work/$output" --page 65536 2>"$work/err" ||
    fail "--page 65536 $output: $(head -n 1 "$work/err")"
done

# A page that the document does not have.
expect 1 'hello\.json: there is no page 2$' render "$samples/hello.json" -o "$work/kept.svg" --page 2
[[ $(cat "$work/kept.svg") == kept ]] || fail "a missing page changed the existing output"
echo kept >"$work/kept.png"
expect 1 'hello\.json: there is no page 2$' render "$samples/hello.json" -o "$work/kept.png" --page 2
expect 1 'hello\.json: there is no page 2$' render "$samples/hello.json" -o "$work/kept.png" --page 2 --window 9x9
[[ $(cat "$work/kept.png") == kept ]] || fail "a missing page changed the existing picture"

# Speaker notes are no page, on any road; nor is any other section that is skipped or unshown, which an export leaves
# out too.
for output in kept.svg kept.png "kept.png --window 9x9"; do
  # shellcheck disable=SC2086 # the window's option is two words
  expect 1 'cells\.json: there is no page 2$' render "$samples/cells.json" -o "$work/"$output --page 2
done
page='{"type": 6, "rect": [0, 0, 1440, 1440], "dpi": [1440, 1440], "items": [["Rectangle", [10, 10, 900, 900]]]}'
for flags in 1 8 9; do
  echo "{\"sections\": [$page, {\"type\": 6, \"flags\": $flags, \"rect\": [0, 0, 1440, 1440], \"dpi\": [1440, 1440],
    \"items\": [[\"Ellipse\", [0, 0, 1440, 1440]]]}]}" >"$work/flags.json"
  for output in kept.svg kept.png "kept.png --window 9x9"; do
    # shellcheck disable=SC2086 # the window's option is two words
    expect 1 'flags\.json: there is no page 2$' render "$work/flags.json" -o "$work/"$output --page 2
  done
  "$garvel" render "$work/flags.json" -o "$work/flags.svg" && ! grep -q '<ellipse' "$work/flags.svg" ||
    fail "flags $flags: the export shows a section that is no page"
done

# A page of the host's own kind is drawn on no road, and every road says so before it draws.
for type in 0 3 4 11 13; do
  echo "{\"sections\": [$page, {\"type\": $type, \"rect\": [0, 0, 100, 100], \"items\": [[\"Text\", \"hi\"]]}]}" >"$work/own.json"
  for output in kept.svg kept.png "kept.png --window 9x9"; do
    # shellcheck disable=SC2086 # the window's option is two words
    expect 1 "own\\.json: sections\\[1\\]: not a vector drawing$" render "$work/own.json" -o "$work/"$output --page 2
  done
done
[[ $(cat "$work/kept.svg") == kept && $(cat "$work/kept.png") == kept ]] || fail "a page not drawn changed an output"
# An export of the whole document goes on past a section of a type that no walk knows, and names it.
for type in 3 13; do
  echo "{\"sections\": [$page, {\"type\": $type, \"items\": []}, $page]}" >"$work/unknown.json"
  expect 0 "^warning: sections\\[1\\]: left out: no road draws a section of type $type$" render "$work/unknown.json" \
    -o "$work/unknown.svg"
  [[ $(grep -c '<svg x=' "$work/unknown.svg") == 2 ]] || fail "type $type: the export lost a page after it"
done

# Documents with nothing to draw fail with one answer on every road.
while read -r json pattern; do
  echo "$json" >"$work/nothing.json"
  for output in kept.svg kept.png "kept.png --window 9x9"; do
    # shellcheck disable=SC2086 # the window's option is two words
    expect 1 "nothing\\.json: $pattern\$" render "$work/nothing.json" -o "$work/"$output
  done
done <<'EOF'
{"sections":[]} no page is a vector drawing
{"sections":[{"type":6,"flags":1,"rect":[0,0,100,100]}]} no page is a vector drawing
{"sections":[{"type":6,"rect":[0,0,0,100],"dpi":[1440,1440]}]} sections\[0\]: the page has no size
EOF

# Sections of the host's own kinds are left out of an export, as they are of a picture.
text='{"type": 0, "items": [["Text", "hello"]]}'
page='{"type": 6, "rect": [0, 0, 1440, 1440], "dpi": [1440, 1440], "items": [["Rectangle", [10, 10, 900, 900]]]}'
echo "{\"sections\": [$text, $page, {\"type\": 2, \"items\": []}, $page]}" >"$work/host-sections.json"
for output in host-sections.svg host-sections.png; do
  "$garvel" render "$work/host-sections.json" -o "$work/$output" 2>"$work/err" ||
    fail "$output: $(head -n 1 "$work/err")"
done
# An export of a document that opens with a word-processing section holds every page: an SVG of one page alone is
# refused in one line, while a picture of that page is drawn.
for type in 0 11 12; do
  echo "{\"sections\": [{\"type\": $type, \"items\": [[\"Text\", \"hello\"]]}, $page, $page]}" >"$work/opens.json"
  expect 1 "^garvel: opens\\.json: page 2: an export of a document that opens with a section of type $type holds every page; it cannot hold one alone$" \
    render "$work/opens.json" -o "$work/kept.svg" --page 2
  for output in opens.png "opens.png --window 90x90"; do
    # shellcheck disable=SC2086 # the window's option is two words
    "$garvel" render "$work/opens.json" -o "$work/"$output --page 2 2>"$work/err" || fail "type $type $output --page 2: $(head -n 1 "$work/err")"
  done
done
[[ $(cat "$work/kept.svg") == kept ]] || fail "a page that an export cannot hold alone changed the existing output"

# pixel-size FILE: the width and height of a PNG or SVG file, as "WxH".
pixel-size() {
  if [[ $1 == *.png ]]; then
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
  else
    grep -o -m1 '<svg [^>]*width="[0-9]*" height="[0-9]*"' "$1" | sed -E 's/.*width="([0-9]*)" height="([0-9]*)"/\1x\2/'
  fi
}

# A page is as large along each axis as its own resolution makes it, on every road; the drawing fills it.
for dpi in "1440, 720" "720, 1440"; do
  echo "{\"sections\": [{\"type\": 6, \"rect\": [0, 0, 2880, 2880], \"dpi\": [$dpi], \"items\": [
    [\"Ellipse\", [0, 0, 2880, 2880]]]}]}" >"$work/dpi.json"
  want=$(awk -v d="$dpi" 'BEGIN { split(d, r, ", "); printf "%dx%d", 2880 * 96 / r[1], 2880 * 96 / r[2] }')
  for output in dpi.svg dpi.png; do
    "$garvel" render "$work/dpi.json" -o "$work/$output" 2>"$work/err" || fail "$output: $(head -n 1 "$work/err")"
    [[ $(pixel-size "$work/$output") == "$want" ]] || fail "dpi [$dpi]: $output is $(pixel-size "$work/$output"), not $want"
  done
  grep -q "transform=\"matrix($(awk -v d="$dpi" 'BEGIN { split(d, r, ", "); printf "%.7f 0 0 %.7f", 96 / r[1], 96 / r[2] }')" \
    "$work/dpi.svg" || fail "dpi [$dpi]: the SVG's drawing does not fill its page"
  "$garvel" render "$work/dpi.json" -o "$work/dpi.png" --width 100 &&
    [[ $(pixel-size "$work/dpi.png") == "100x$((100 * ${want#*x} / ${want%x*}))" ]] ||
    fail "dpi [$dpi]: --width 100 gives $(pixel-size "$work/dpi.png")"
done

# What is not a whole pixel is cut on every road; only a picture is reduced to fit 4096 pixels, and it says so.
echo '{"sections": [{"type": 6, "rect": [0, 0, 11800, 1440], "dpi": [1440, 1440], "items": []}]}' >"$work/cut.json"
echo '{"sections": [{"type": 6, "rect": [0, 0, 144000, 14400], "dpi": [1440, 1440], "items": []}]}' >"$work/large.json"
for output in cut.svg cut.png large.svg large.png; do
  "$garvel" render "$work/${output%.*}.json" -o "$work/$output" 2>"$work/err" || fail "$output: $(head -n 1 "$work/err")"
done
[[ $(pixel-size "$work/cut.svg") == 786x96 && $(pixel-size "$work/cut.png") == 786x96 ]] ||
  fail "786.67 pixels are $(pixel-size "$work/cut.svg") and $(pixel-size "$work/cut.png")"
[[ $(pixel-size "$work/large.svg") == 9600x960 && $(pixel-size "$work/large.png") == 4096x409 ]] ||
  fail "a large page is $(pixel-size "$work/large.svg") and $(pixel-size "$work/large.png")"
expect 0 '^warning: sections\[0\]: the page is larger than 4096 pixels at 96 dpi; its picture is reduced to fit$' \
  render "$work/large.json" -o "$work/large.png"

# A picture that would be larger than a picture may be says how large, and the limit.
echo '{"sections": [{"type": 6, "rect": [0, 0, 1440, 144000], "dpi": [1440, 1440], "items": []}]}' >"$work/tall.json"
expect 1 '^garvel: tall\.json: sections\[0\]: the picture would be 200 by 20000 pixels, more than the 16384 a side that a picture may have$' \
  render "$work/tall.json" -o "$work/kept.png" --width 200

# Turned on its side, the page's sides exchange their resolutions with their lengths.
echo '{"sections": [{"type": 6, "rect": [0, 0, 2880, 1440], "dpi": [1440, 360], "imageFlags": 128, "items": []}]}' \
  >"$work/turned.json"
for output in turned.svg turned.png; do
  "$garvel" render "$work/turned.json" -o "$work/$output" 2>"$work/err" || fail "$output: $(head -n 1 "$work/err")"
  [[ $(pixel-size "$work/$output") == 384x192 ]] || fail "turned: $output is $(pixel-size "$work/$output"), not 384x192"
done

# An embedded graphic that fails is no failure of its page, but every road says which one failed, by the object that
# its frame names, and why.
echo '{"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "items": [
  ["Frame", {"rect": [600, 300, 2400, 2100], "object": 7, "width": 2000, "height": 2000}]]}],
  "embedded": {"7": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
    ["Rectangle", [100, 100, 500, 500]], ["Raw", {"id": 773, "hex": "01"}]]}]}}}' >"$work/failed-graphic.json"
for output in failed-graphic.svg failed-graphic.png "failed-graphic.png --window 90x90"; do
  # shellcheck disable=SC2086 # the window's option is two words
  expect 0 '^warning: sections\[0\]\.items\[0\]: object 7 of a Frame failed to draw with code 15, and a grey box stands in its place \(engine: Embedded graphic [0-9]+ failed with code 15: During processing of change item 0000-[0-9]+: Record too short' \
    render "$work/failed-graphic.json" -o "$work/"$output
  [[ $(wc -l <"$work/err") == 1 ]] || fail "failed-graphic $output: did not warn exactly once"
done

# What the engine logs of a page that it draws, every road tells, after the place that it had read last and in the
# document's words where the engine's own speak of its insides: a chart with no room for its plot, 3D bars of a graph
# form that names none, a pie chart's axis with a position, and a category axis with a logarithmic scale.
while IFS='|' read -r sample edit warning; do
  sed -e "$edit" "$samples/$sample" >"$work/logged.json"
  for output in logged.svg logged.png "logged.png --window 90x90"; do
    # shellcheck disable=SC2086 # the window's option is two words
    expect 0 "^warning: sections\\[0\\][^ ]*: $warning\$" render "$work/logged.json" -o "$work/"$output
    [[ $(wc -l <"$work/err") == 1 ]] || fail "$sample $output: did not warn exactly once"
  done
done <<'EOF'
column-3d.json|s/"rect": \[0, 0, 8640, 5760\], "dpi": \[1440, 1440\]/"rect": [0, 0, 100, 100], "dpi": [600, 600]/|the Chart leaves no room on its page or in its frame for its plot area; the chart is not drawn \(engine: Chart\.layout\(\): No room left for the plot area; the chart is not drawn\)
column-3d.json|s/"GraphForm", 1\]/"GraphForm", 262155]/|the Chart's GraphForm 262155 names no shape of 3D bars; the bars are not drawn \(engine: Graph form 0x4000B names no 3D bars; the bars are not drawn\)
chart-pie-legend.json|s/"AxisClass", 1\]/"AxisClass", 1], ["AxisPosition", 1]/|a pie chart places no Axis, though its AxisPosition gives it a place; the axis has none \(engine: Axis position must be SOC_POSITION_NONE for pie charts\)
column-chart.json|s/"AxisClass", 1\]/"AxisClass", 1], ["AxisFlags", 1]/|the AxisFlags of a category or series Axis ask for a logarithmic scale, which only a value axis has; the flag is ignored \(engine: Category and series axes may not have SOC_AXISTYPE_LOG set\)
EOF

# A frame names an object of its own document's embedded ones; one that names another's says so on every road.
echo '{"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "items": [
  ["Frame", {"rect": [600, 300, 2400, 2100], "object": 1, "width": 2000, "height": 2000}]]}],
  "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
      ["Frame", {"rect": [100, 100, 1900, 1900], "object": 2, "width": 2000, "height": 2000}]]}]},
    "2": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": []}]}}}' \
  >"$work/foreign-object.json"
# A frame that gives its missing object no size of its own warns once, of what is missing, at any depth.
sed -e 's/"object": 2, "width": 2000, "height": 2000/"object": 2/' "$work/foreign-object.json" >"$work/sizeless-object.json"
echo '{"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "items": [
  ["Frame", {"rect": [600, 300, 2400, 2100], "object": 3}]]}]}' >"$work/sizeless-top.json"
for document in foreign-object sizeless-object; do
  for output in $document.svg $document.png "$document.png --window 90x90"; do
    # shellcheck disable=SC2086 # the window's option is two words
    expect 0 '^warning: embedded\.1\.sections\[0\]\.items\[0\]: the frame names object 2, which its document does not embed$' \
      render "$work/$document.json" -o "$work/"$output
    [[ $(wc -l <"$work/err") == 1 ]] || fail "$document $output: did not warn exactly once"
  done
done
for output in sizeless-top.svg sizeless-top.png "sizeless-top.png --window 90x90"; do
  # shellcheck disable=SC2086 # the window's option is two words
  expect 0 '^warning: sections\[0\]\.items\[0\]: the frame names object 3, which its document does not embed$' \
    render "$work/sizeless-top.json" -o "$work/"$output
  [[ $(wc -l <"$work/err") == 1 ]] || fail "sizeless-top $output: did not warn exactly once"
done

# A text among a drawing's items or a group's, outside any frame, is drawn nowhere, and every road says so; a text in
# a frame and one of speaker notes are not.
echo '{"sections": [{"type": 6, "rect": [0, 0, 1440, 1440], "dpi": [1440, 1440], "items": [
  ["Text", "lonely"], ["Group", {"rect": [0, 0, 100, 100]}, "inner"],
  ["TextFrame", {"rect": [100, 100, 1300, 1300]}, "framed"]]},
  {"type": 7, "flags": 8, "rect": [0, 0, 1, 1], "items": [["Text", "a note"]]}]}' >"$work/loose.json"
# Draws $work/NAME.json on every road and fails unless each warns the lines given, and nothing else.
warns-exactly() {
  local name=$1 output
  shift
  for output in $name.svg $name.png "$name.png --window 90x90"; do
    # shellcheck disable=SC2086 # the window's option is two words
    "$garvel" render "$work/$name.json" -o "$work/"$output 2>"$work/err" || fail "$name $output: $(head -n 1 "$work/err")"
    diff <(printf '%s\n' "$@") "$work/err" >/dev/null || fail "$name $output: warned '$(cat "$work/err")'"
  done
}
warns-exactly loose \
  "warning: sections[0].items[0]: a Text stands among drawing items, outside any TextFrame, and is drawn nowhere" \
  "warning: sections[0].items[1][2]: a Text stands among drawing items, outside any TextFrame, and is drawn nowhere"

# A graphic that the engine's display draws as the picture of an image tile warns once on every road, as a page does.
sed -e 's/"AxisClass", 1\]/"AxisClass", 1], ["AxisPosition", 1]/' "$samples/chart-pie-legend.json" >"$work/pie.json"
echo "{\"sections\": [{\"type\": 6, \"rect\": [0, 0, 7200, 3600], \"dpi\": [1440, 1440], \"items\": [
  [\"SelectBrushEx\", {\"style\": \"imagetile\", \"color\": \"#FFFFFF\",
    \"extra\": [0, 600, 600, 0, 0, 0, 0, 0, 800, 800$(printf ', 0%.0s' {1..42}), 1]}],
  [\"Rectangle\", [300, 300, 3300, 3300]]]}], \"embedded\": {\"1\": $(cat "$work/pie.json")}}" >"$work/tile.json"
warns-exactly tile \
  "warning: sections[0]: a pie chart places no Axis, though its AxisPosition gives it a place; the axis has none (engine: Axis position must be SOC_POSITION_NONE for pie charts)"

# What a frame's text says that the host does not do, every road tells once, however often the frame is laid out: a
# list's kind and value, as its paragraphs open with a bullet, and a number among the text, which is not drawn.
echo '{"sections": [{"type": 6, "rect": [0, 0, 2880, 1440], "dpi": [1440, 1440], "items": [
  ["TextFrame", {"rect": [100, 100, 2780, 1340]}, ["ListItem", {"level": 0, "kind": 3, "value": 5}],
   ["Paragraph", {"begins": 1}], "first", ["Paragraph", {}], ["Break"], ["Paragraph", {"begins": 1}], "second", 2.5]]}]}' \
  >"$work/undone.json"
warns-exactly undone \
  "warning: sections[0].items[0][2]: the host numbers no list: the paragraphs of this ListItem's list (kind 3, value 5) open with a bullet" \
  "warning: sections[0].items[0][9]: a Number in a TextFrame is not drawn: a frame draws text alone"

# Every sample draws, as well-formed SVG, and the same document gives the same bytes.
for sample in "$samples"/*.json; do
  name=$(basename "$sample" .json)
  "$garvel" render "$sample" -o "$work/$name.svg" 2>"$work/err" || fail "$name: $(head -n 1 "$work/err")"
  "$garvel" render "$sample" -o "$work/$name.again.svg" 2>/dev/null
  cmp -s "$work/$name.svg" "$work/$name.again.svg" || fail "$name: two renderings differ"
  if command -v xmllint >/dev/null; then xmllint --noout "$work/$name.svg" || fail "$name: not well-formed"; fi
  # And as pictures, into a rectangle and in a window.
  "$garvel" render "$sample" -o "$work/$name.png" 2>"$work/err" || fail "$name.png: $(head -n 1 "$work/err")"
  "$garvel" render "$sample" -o "$work/$name.window.png" --window 320x240 2>"$work/err" ||
    fail "$name.window.png: $(head -n 1 "$work/err")"
  for picture in "$work/$name.png" "$work/$name.window.png"; do
    [[ $(head -c 4 "$picture" | tail -c 3) == PNG ]] || fail "$picture is not a PNG file"
  done
done
"$garvel" render "$samples/hello.json" -o "$work/wide.png" --width 1000 || fail "hello.json --width 1000 failed"
"$garvel" render "$samples/hello.json" -o "$work/page.svg" --page 1 || fail "hello.json --page 1 failed"

# Text is real, selectable text.
grep -q '<text[^>]*>Hello, &lt;world&gt; &amp; all</text>' "$work/hello.svg" || fail "hello.svg has no text element"

# Embedded graphics: a drawing walks again inside each of its frames, a bitmap becomes an image.
[[ $(grep -c '<ellipse' "$work/embedded-drawing.svg") == 2 ]] || fail "embedded-drawing.svg lacks its two drawings"
grep -q '<image href="data:image/png;base64,' "$work/embedded-bitmap.svg" || fail "embedded-bitmap.svg has no image"

# Hostile names, texts and link targets stay text: no script, no script link.
if [[ -e "$work/hostile.svg" ]] && grep -Eqi '<script|javascript:' "$work/hostile.svg"; then
  fail "hostile.svg carries a script"
fi

exit $((failures > 0))
