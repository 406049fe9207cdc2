// The variants of one document that the sweep draws: the same document with other image flags on its pages, in runs
// of another length, and with every text made empty.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sweep {

/// The image flags that make a page's orientation: mirrors in y (0x4), in x (0x8) and both, and the page turned by
/// 90 degrees counter-clockwise (0x80), by 180 (0x100) and by 90 clockwise (0x200). The page mirrors first and turns
/// after.
namespace ImageFlag {
inline constexpr int kNone = 0;
inline constexpr int kMirrorY = 0x4;
inline constexpr int kMirrorX = 0x8;
inline constexpr int kMirrorBoth = kMirrorY | kMirrorX;
inline constexpr int kTurnQuarter = 0x80;
inline constexpr int kTurnHalf = 0x100;
inline constexpr int kTurnThreeQuarters = 0x200;
inline constexpr int kMirrors = kMirrorBoth;
inline constexpr int kTurns = kTurnQuarter | kTurnHalf | kTurnThreeQuarters;
}  // namespace ImageFlag

/// The sixteen orientations of a page, each mirror setting with each turn, that the whole sweep draws.
inline constexpr int kOrientations[] = {0x000, 0x004, 0x008, 0x00C, 0x080, 0x084, 0x088, 0x08C,
                                        0x100, 0x104, 0x108, 0x10C, 0x200, 0x204, 0x208, 0x20C};
/// The part of them that the tests draw: each mirror and each turn alone, and a mirror in y under a quarter turn,
/// both mirrors under a half turn (which cancel) and a mirror in x under three quarters.
inline constexpr int kSampledOrientations[] = {0x000, 0x004, 0x008, 0x00C, 0x080, 0x100, 0x200, 0x084, 0x10C, 0x208};

/// The page's turn in quarters, counter-clockwise.
constexpr int quarterTurns(int imageFlags) {
  if ((imageFlags & ImageFlag::kTurnQuarter) != 0) return 1;
  if ((imageFlags & ImageFlag::kTurnHalf) != 0) return 2;
  return (imageFlags & ImageFlag::kTurnThreeQuarters) != 0 ? 3 : 0;
}

/// The run length that cuts a document into as many runs as it has items.
inline constexpr int kRunsOfOne = 1;

/// What becomes of the page's text: kept; every text of the document, in its pages, sheets and embedded documents,
/// made empty; or kept but drawn in inkless fonts (see InklessFonts.h), which takes away the text that the engine
/// makes up too, the layout unchanged.
enum class Text { Kept, Emptied, Inkless };

struct Variant {
  int imageFlags = ImageFlag::kNone;
  /// Items per run; none keeps the document's own.
  std::optional<int> runLength;
  Text text = Text::Kept;

  /// A short name for files and the report: "flags-0x4-runs-1-text-free", "flags-0-inkless".
  std::string name() const;
};

/// Writes the document at `source` as that variant to `target`; throws when the source is no document.
void writeVariant(const std::filesystem::path& source, const Variant& variant, const std::filesystem::path& target);

/// "0x4" for 4, "0" for 0.
std::string flagsName(int imageFlags);

}  // namespace sweep
