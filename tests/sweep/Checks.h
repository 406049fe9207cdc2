// The sweep's checks of one document at one run length, on every image flag and both roads:
//
// - draw:   both roads draw the variant: a document that no road draws is a fault like any other, named in the
//           exception list with its reason if it is known;
// - turn:   flags 0x80, 0x100 and 0x200 give the flag-0 picture turned, on each road;
// - mirror: on flags 0x4, 0x8 and 0xC the text-free document gives the flag-0 text-free picture mirrored, on each
//           road: the document with its texts made empty, or, where the engine makes up text of its own (a chart's
//           axis numbers), which the document cannot empty, the document drawn in inkless fonts;
// - text:   on those flags, each block of text ink stands upright: see TextInk.h;
// - roads:  the PNG and the SVG drawn by librsvg agree on every flag;
// - window: where asked, a window that shows the page at its own size centres the PNG's picture in its margin and
//           draws nothing else, on every flag: see WindowCheck.h.
#pragma once

#include <filesystem>
#include <optional>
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

/// Draws the document's variants into `work` and runs every check on them, the window check only when `window`;
/// `inklessFonts` is the font configuration that InklessFonts.h writes.
Sweep sweepDocument(const std::filesystem::path& document, const std::optional<int>& runLength,
                    const std::filesystem::path& work, bool window, const std::filesystem::path& inklessFonts);

}  // namespace sweep
