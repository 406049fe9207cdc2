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
expect 2 'the page is a number from 1 to 65535' render "$samples/hello.json" -o "$work/a.svg" --page 0
expect 2 'the page is a number from 1 to 65535' render "$samples/hello.json" -o "$work/a.svg" --page abc
grep -q 'Usage:' "$work/err" || fail "wrong usage gives no usage text"
expect 2 'only a \.png output takes' render "$samples/hello.json" -o "$work/a.svg" --width 100
expect 2 'excludes' render "$samples/hello.json" -o "$work/a.png" --width 100 --window 10x10
expect 2 'WIDTHxHEIGHT' render "$samples/hello.json" -o "$work/a.png" --window 10by10
grep -q 'Usage:' "$work/err" || fail "a bad window gives no usage text"

# Failures leave an existing output as it was.
echo kept >"$work/kept.svg"
expect 1 '^garvel: .*missing\.json: cannot be read$' render "$work/missing.json" -o "$work/kept.svg"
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
expect 1 'kept\.txt: the output must be an \.svg or a \.png file' render "$samples/hello.json" -o "$work/kept.txt"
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

# A page that the document does not have.
expect 1 'hello\.json: there is no page 2$' render "$samples/hello.json" -o "$work/kept.svg" --page 2
[[ $(cat "$work/kept.svg") == kept ]] || fail "a missing page changed the existing output"
echo kept >"$work/kept.png"
expect 1 'hello\.json: there is no page 2$' render "$samples/hello.json" -o "$work/kept.png" --page 2
expect 1 'hello\.json: there is no page 2$' render "$samples/hello.json" -o "$work/kept.png" --page 2 --window 9x9
[[ $(cat "$work/kept.png") == kept ]] || fail "a missing page changed the existing picture"

# Speaker notes are no page, on either road.
for output in kept.svg kept.png; do
  expect 1 'cells\.json: there is no page 2$' render "$samples/cells.json" -o "$work/$output" --page 2
done

# Sections of the host's own kinds are left out of an export, as they are of a picture.
text='{"type": 0, "items": [["Text", "hello"]]}'
page='{"type": 6, "rect": [0, 0, 1440, 1440], "dpi": [1440, 1440], "items": [["Rectangle", [10, 10, 900, 900]]]}'
echo "{\"sections\": [$text, $page, {\"type\": 2, \"items\": []}, $page]}" >"$work/host-sections.json"
for output in host-sections.svg host-sections.png; do
  "$garvel" render "$work/host-sections.json" -o "$work/$output" 2>"$work/err" ||
    fail "$output: $(head -n 1 "$work/err")"
done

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
