// A bitmap section of the chunk stream, as both hosts draw it: its inline bitmap records, and where each stands in
// the area that holds the whole section; and the area that a cropped embedded graphic takes.
//
// An inline bitmap record holds its destination (left, top, right, bottom) in the section's units, the bitmap header,
// the sizes of the pixel block and of the palette, the pixels, and the palette on the next word boundary. The section
// gives its size in its bitmap information item or its vector header; a section that never gives it is as large as
// each bitmap's destination.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "abi/Chunk.h"
#include "abi/Gdi.h"
#include "abi/Records.h"
#include "zvt/geometry/Matrix.h"

namespace host {

struct InlineBitmap {
  GDIRECTtag destination;
  tagSOBITMAPHEADER header;
  std::span<const std::uint8_t> pixels;
  std::vector<ColorRef> palette;
};

/// The parts of an inline bitmap record, or nothing when its sizes run past its bytes.
std::optional<InlineBitmap> readInlineBitmap(std::span<const std::uint8_t> record);

/// A section's size in its own units; 0 where it gave none.
struct SectionExtent {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

/// The size that a bitmap information item or a vector header gives the section, or nothing for other items.
std::optional<SectionExtent> extentOf(HCHUNKER chunker, const CHCHANGEITEMtag& item);

/// An area in 64-bit units.
struct Area {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

/// The area that a whole embedded graphic takes so that what its crops leave of it fills `frame`. The crops are
/// whole percentages of the graphic's size (left, top, right, bottom); nothing when they leave nothing.
std::optional<Area> uncroppedArea(const Area& frame, const GDIRECTtag& cropPercent);

/// Whether an embedded graphic is clipped to its frame: when it is cropped, or its embedding flags say so.
bool clipsToFrame(const GDIRECTtag& cropPercent, std::uint32_t embeddingFlags);

/// A bitmap section drawn over `whole` on a page that mirrors or turns: the area that its bitmaps are placed in as
/// the page lies before it turns, and the map that takes that area onto `whole` with the page's mirror and turn.
struct OnPage {
  Area unturned;
  zvt::Matrix toPage;
};
/// `whole` and no map for a page of image flags `pageFlags` that neither mirrors nor turns.
OnPage bitmapsOnPage(const Area& whole, std::uint32_t pageFlags);

/// Where a bitmap's destination lands in `target` (x, y, width, height), which holds the whole section; nothing when
/// it has no size there.
std::optional<Area> placeBitmap(const GDIRECTtag& destination, SectionExtent extent, const Area& target);

}  // namespace host
