// The sweep's checks of one document at one run length, on every image flag and both roads:
//
// - draw:   both roads draw the variant, or both fail with the same status and engine code;
// - turn:   flags 0x80, 0x100 and 0x200 give the flag-0 picture turned, on each road;
// - mirror: on flags 0x4, 0x8 and 0xC the text-free document gives the flag-0 text-free picture mirrored, on each
//           road; not held where the engine makes up text of its own (axis numbers), which the document cannot empty;
// - text:   on those flags, each block of text ink stands upright: see TextInk.h;
// - roads:  the PNG and the SVG drawn by librsvg agree on every flag;
// - window: where asked, a window that shows the page at its own size centres the PNG's picture in its margin and
//           draws nothing else, on every flag.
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
  /// Checks left out, and why: "mirror: the engine makes up text of its own".
  std::vector<std::string> notHeld;
};

/// Draws the document's variants into `work` and runs every check on them, the window check only when `window`.
Sweep sweepDocument(const std::filesystem::path& document, const std::optional<int>& runLength,
                    const std::filesystem::path& work, bool window);

}  // namespace sweep
