// Bitmaps of the chunk stream on the Cairo layer. Pixels arrive as rows, first row at the top, each row
// `bytesPerLine` long: 1, 4 and 8 bits index the palette (most significant bits first); 24 and 32 bits hold a
// 0x00BBGGRR colour, lowest byte (red) first. Nothing is drawn when the sizes disagree with the data or an index
// reaches past the palette.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "abi/Records.h"
#include "host/screen/CairoLayer.h"

namespace host {

namespace {

/// Cairo's largest image, in pixels along either side.
constexpr std::int32_t kMaxSide = 32767;

struct Layout {
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t depth;
  std::uint64_t stride;
};

std::optional<Layout> checkLayout(const tagSOBITMAPHEADER& header, const unsigned char* bits, unsigned int size) {
  const std::uint32_t depth = header.bitsPerPixel;
  if (!bits || header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide)
    return std::nullopt;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return std::nullopt;
  const auto width = static_cast<std::uint32_t>(header.width), height = static_cast<std::uint32_t>(header.height);
  const std::uint64_t rowBytes = (std::uint64_t{width} * depth + 7) / 8;
  const std::uint64_t stride = header.bytesPerLine;
  if (stride < rowBytes || stride * (height - 1) + rowBytes > size) return std::nullopt;
  return Layout{width, height, depth, stride};
}

std::uint32_t premultiplied(ColorRef color) {
  return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}

/// The bitmap as a Cairo image, or null when its data disagrees with its header.
cairo_surface_t* decode(const Layout& layout, const unsigned char* bits, const unsigned int* palette,
                        unsigned int paletteCount) {
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(layout.width), static_cast<int>(layout.height));
  unsigned char* data = cairo_image_surface_get_data(image);
  if (!data) {  // Cairo could not make an image this large
    cairo_surface_destroy(image);
    return nullptr;
  }
  const int imageStride = cairo_image_surface_get_stride(image);
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    const unsigned char* row = bits + layout.stride * y;
    auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * imageStride);
    for (std::uint32_t x = 0; x < layout.width; ++x) {
      ColorRef color = 0;
      if (layout.depth <= 8) {
        const std::uint64_t bit = std::uint64_t{x} * layout.depth;
        const unsigned shift = 8 - layout.depth - static_cast<unsigned>(bit % 8);
        const unsigned index = row[bit / 8] >> shift & ((1u << layout.depth) - 1);
        if (!palette || index >= paletteCount) {
          cairo_surface_destroy(image);
          return nullptr;
        }
        color = palette[index];
      } else {
        const unsigned char* pixel = row + std::size_t{x} * (layout.depth / 8);
        color = ColorRef{pixel[0]} | ColorRef{pixel[1]} << 8 | ColorRef{pixel[2]} << 16;
      }
      out[x] = premultiplied(color);
    }
  }
  cairo_surface_mark_dirty(image);
  return image;
}

}  // namespace

void CairoLayer::bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                        const unsigned char* bits, unsigned int size, const unsigned int* palette,
                        unsigned int paletteCount) {
  const std::optional<Layout> layout = checkLayout(header, bits, size);
  if (!layout) return;
  const DevicePoint from = toDevice(left, top), to = toDevice(right, bottom);
  const double width = to.x - from.x, height = to.y - from.y;
  if (!std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0) return;
  // Only the part of the target on the device is painted, so that no coordinate reaches Cairo unguarded.
  const double visibleLeft = std::max(std::min(from.x, to.x), 0.0);
  const double visibleTop = std::max(std::min(from.y, to.y), 0.0);
  const double visibleRight = std::min(std::max(from.x, to.x), static_cast<double>(device_.width()));
  const double visibleBottom = std::min(std::max(from.y, to.y), static_cast<double>(device_.height()));
  if (visibleLeft >= visibleRight || visibleTop >= visibleBottom) return;

  cairo_surface_t* image = decode(*layout, bits, palette, paletteCount);
  if (!image) return;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_surface_destroy(image);
  // The pattern matrix maps the device onto the bitmap's pixels; a mirrored target mirrors the picture.
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, width / layout->width, 0, 0, height / layout->height, from.x, from.y);
  if (cairo_matrix_invert(&matrix) == CAIRO_STATUS_SUCCESS) {
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // Enlarged pixels stay sharp squares, as a device stretches them; reduced ones are averaged.
    const bool enlarged = std::abs(width) >= layout->width && std::abs(height) >= layout->height;
    cairo_pattern_set_filter(pattern, enlarged ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_t* cairo = device_.cairo();
    cairo_save(cairo);
    device_.applyClip();
    cairo_set_source(cairo, pattern);
    cairo_rectangle(cairo, visibleLeft, visibleTop, visibleRight - visibleLeft, visibleBottom - visibleTop);
    cairo_fill(cairo);
    cairo_restore(cairo);
    device_.recover();
  }
  cairo_pattern_destroy(pattern);
}

}  // namespace host
