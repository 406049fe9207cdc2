/*
 * Turns a bitmap record into one colour per pixel, and builds such a record from colours. Reading
 * checks the header against the data before the first row is touched, so the loops need no bounds
 * checks of their own except on palette indices. Writing picks the 32-bit layout, which needs no
 * palette and no row padding.
 */
#include "zvt/device/BitmapPixels.h"

namespace zvt {

std::optional<BitmapPixels> bitmapPixels(const tagSOBITMAPHEADER& header, const unsigned char* bits, unsigned int size,
                                         const unsigned int* palette, unsigned int paletteCount) {
  const std::uint32_t depth = header.bitsPerPixel;
  if (!bits || header.width <= 0 || header.height <= 0 || header.width > kMaxBitmapSide ||
      header.height > kMaxBitmapSide)
    return std::nullopt;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return std::nullopt;
  const auto width = static_cast<std::uint32_t>(header.width), height = static_cast<std::uint32_t>(header.height);
  // Rounded up to whole bytes: 3 pixels of 1 bit take 1 byte.
  const std::uint64_t rowBytes = (std::uint64_t{width} * depth + 7) / 8;
  const std::uint64_t stride = header.bytesPerLine;
  // The last row may come without its padding: 5 pixels of 24 bits, 2 rows and a stride of 16 need
  // 16 + 15 = 31 bytes.
  if (stride < rowBytes || stride * (height - 1) + rowBytes > size) return std::nullopt;

  BitmapPixels result{width, height, {}};
  result.pixels.reserve(std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char* row = bits + stride * y;
    for (std::uint32_t x = 0; x < width; ++x) {
      if (depth <= 8) {
        const std::uint64_t bit = std::uint64_t{x} * depth;
        // The leftmost pixel sits in the highest bits: at depth 4, x = 0 shifts by 4 and x = 1 by
        // 0.
        const unsigned shift = 8 - depth - static_cast<unsigned>(bit % 8);
        const unsigned index = row[bit / 8] >> shift & ((1u << depth) - 1);
        // One bad index refuses the whole bitmap, pixels already read included.
        if (!palette || index >= paletteCount) return std::nullopt;
        result.pixels.push_back(palette[index]);
      } else {
        const unsigned char* pixel = row + std::size_t{x} * (depth / 8);
        result.pixels.push_back(ColorRef{pixel[0]} | ColorRef{pixel[1]} << 8 | ColorRef{pixel[2]} << 16);
      }
    }
  }
  return result;
}

BitmapRecord bitmapRecord(const BitmapPixels& bitmap) {
  constexpr std::uint32_t kDepth = 32;
  constexpr std::size_t kPixelBytes = kDepth / 8;
  BitmapRecord record;
  record.header.width = static_cast<std::int32_t>(bitmap.width);
  record.header.height = static_cast<std::int32_t>(bitmap.height);
  record.header.bitsPerPixel = kDepth;
  record.header.bytesPerLine = bitmap.width * kPixelBytes;
  record.bits.reserve(bitmap.pixels.size() * kPixelBytes);
  for (const ColorRef color : bitmap.pixels) {
    // Red, green and blue, lowest byte first, and a byte that is not read.
    for (const unsigned shift : {0u, 8u, 16u}) record.bits.push_back(static_cast<unsigned char>(color >> shift));
    record.bits.push_back(0);
  }
  return record;
}

}  // namespace zvt
