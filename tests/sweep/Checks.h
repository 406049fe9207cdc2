// The sweep's checks of one document at one run length, on each orientation it is given and both roads:
//
// - draw:   both roads draw the variant: a document that no road draws is a fault like any other, named in the
//           exception list with its reason if it is known;
// - turn:   a page turned by 0x80, 0x100 or 0x200 is the page with its mirrors alone (none, 0x4, 0x8 or 0xC) turned,
//           texts and all, on each road; with the mirror and text checks this holds every orientation to the flag-0
//           picture under the composed transform;
// - mirror: on flags 0x4, 0x8 and 0xC the text-free document gives the flag-0 text-free picture mirrored, on each
//           road: the document with its texts made empty, or, where the engine makes up text of its own (a chart's
//           axis numbers), which the document cannot empty, the document drawn in inkless fonts;
// - text:   on those flags, each block of text ink stands upright over its mirrored box: see TextInk.h;
// - place:  on every orientation, each text's ink lies within the room it was given at flag 0, moved as the page is:
//           the screen's record of its texts on the PNG road and, on those flags, the text ink on either road: see
//           TextPlaces.h;
// - glyphs: on a turned page, the screen's record of each text's glyphs faces as on the page with its mirrors alone,
//           turned: no glyph shows as its mirror image, which moves too few pixels for the turn check to see;
// - roads:  the PNG and the SVG drawn by librsvg agree on every orientation;
// - window: where asked, a window that shows the page at its own size centres the PNG's picture in its margin and
//           draws nothing else, on every orientation: see WindowCheck.h.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Exceptions.h"

namespace sweep {

/// The share of differing pixels that a picture may have against the same road's flag-0 picture changed as its flags
/// say: one renderer, so only antialiasing along edges and glyphs placed on other pixels differ.
inline constexpr double kChangedShare = 0.01;

struct Outcome {
  CaseKey key;
  bool passed = false;
  /// The share of pixels that differ, for the checks that compare pictures.
  double share = 0;
  /// What failed, in words, and the pictures to open.
  std::string detail;
};

struct Sweep {
  std::vector<Outcome> outcomes;
};

/// Draws the document's variants on those orientations (image flags, which hold the mirrors alone of each turned
/// one) into `work` and runs every check on them, the window check only when `window`; `inklessFonts` is the font
/// configuration that InklessFonts.h writes.
Sweep sweepDocument(const std::filesystem::path& document, const std::optional<int>& runLength,
                    std::span<const int> orientations, const std::filesystem::path& work, bool window,
                    const std::filesystem::path& inklessFonts);

}  // namespace sweep
