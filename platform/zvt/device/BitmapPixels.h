// The pixels of a bitmap record of the chunk stream. They arrive as rows, first row at the top, each row
// `bytesPerLine` long: 1, 4 and 8 bits index the palette (most significant bits first); 24 and 32 bits hold a
// 0x00BBGGRR colour, lowest byte (red) first. Every device that shows bitmaps reads them through this one reader, so
// that a record it refuses is refused alike everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "abi/Gdi.h"
#include "abi/Records.h"

namespace zvt {

/// The largest bitmap side in pixels that a device is asked to show.
inline constexpr std::int32_t kMaxBitmapSide = 32767;

struct BitmapPixels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<ColorRef> pixels;  ///< row by row from the top, 0x00BBGGRR
};

/// The bitmap's colours, or none when its header disagrees with its data (a depth it cannot have, sides of no pixels
/// or past the largest, rows longer than the data) or an index reaches past the palette.
std::optional<BitmapPixels> bitmapPixels(const tagSOBITMAPHEADER& header, const unsigned char* bits, unsigned int size,
                                         const unsigned int* palette, unsigned int paletteCount);

/// A bitmap record of 32-bit pixels, which bitmapPixels reads back as the same colours.
struct BitmapRecord {
  tagSOBITMAPHEADER header;
  std::vector<unsigned char> bits;
};

BitmapRecord bitmapRecord(const BitmapPixels& bitmap);

}  // namespace zvt
