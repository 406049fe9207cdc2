// Encodes images as PNG onto a stream: the small indexed bitmaps of pattern brushes and the host's true-colour
// bitmaps, which SVG shows as images.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "abi/Gdi.h"
#include "zvt/base/Stream.h"

namespace zvt {

/// The two colours of a pattern: index 0 the foreground, index 1 the background.
using PngPalette = std::array<ColorRef, 2>;

class PNGWriter {
public:
  /// Writes `height` rows of palette indices, each `bytesPerRow` after the previous, at 1, 2, 4 or 8 bits a pixel.
  /// `masked` makes the foreground half transparent and the background fully so. False, with nothing written, when
  /// the rows do not hold the image or the depth is not one of those.
  static bool writeIndexed(OutputStream& out, std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth,
                           std::uint32_t bytesPerRow, std::span<const std::uint8_t> rows, const PngPalette& palette,
                           bool masked);
  /// Writes an opaque true-colour image of `width` × `height` pixels, 0x00BBGGRR each, rows from the top. False,
  /// with nothing written, when the pixels do not fill the image or it is empty or too large.
  static bool writeRgb(OutputStream& out, std::uint32_t width, std::uint32_t height, std::span<const ColorRef> pixels);
};

}  // namespace zvt
