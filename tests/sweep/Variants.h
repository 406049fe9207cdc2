// The variants of one document that the sweep draws: the same document with other image flags on its pages, in runs
// of another length, and with every text made empty.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sweep {

/// The image flags that the sweep gives every page: mirrors in y (0x4), in x (0x8) and both, and the page turned by
/// 90 degrees counter-clockwise (0x80), by 180 (0x100) and by 90 clockwise (0x200).
namespace ImageFlag {
inline constexpr int kNone = 0;
inline constexpr int kMirrorY = 0x4;
inline constexpr int kMirrorX = 0x8;
inline constexpr int kMirrorBoth = kMirrorY | kMirrorX;
inline constexpr int kTurnQuarter = 0x80;
inline constexpr int kTurnHalf = 0x100;
inline constexpr int kTurnThreeQuarters = 0x200;
}  // namespace ImageFlag

inline constexpr int kSweptFlags[] = {
    ImageFlag::kNone,        ImageFlag::kMirrorY,  ImageFlag::kMirrorX,          ImageFlag::kMirrorBoth,
    ImageFlag::kTurnQuarter, ImageFlag::kTurnHalf, ImageFlag::kTurnThreeQuarters};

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
