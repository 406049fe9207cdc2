// Bitmaps of the chunk stream on the Cairo layer, read through the class library's one reader of bitmap records
// (zvt/device/BitmapPixels.h). Nothing is drawn when the sizes disagree with the data or an index reaches past the
// palette.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "abi/Records.h"
#include "host/screen/CairoLayer.h"
#include "zvt/device/BitmapPixels.h"
#include "zvt/geometry/Matrix.h"

namespace host {

namespace {

std::uint32_t premultiplied(ColorRef color) {
  return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}

/// The bitmap's pixels as a Cairo image, or null when Cairo cannot make an image this large.
cairo_surface_t* imageOf(const zvt::BitmapPixels& bitmap) {
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(bitmap.width), static_cast<int>(bitmap.height));
  unsigned char* data = cairo_image_surface_get_data(image);
  if (!data) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  const int imageStride = cairo_image_surface_get_stride(image);
  for (std::uint32_t y = 0; y < bitmap.height; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * imageStride);
    for (std::uint32_t x = 0; x < bitmap.width; ++x)
      out[x] = premultiplied(bitmap.pixels[std::size_t{y} * bitmap.width + x]);
  }
  cairo_surface_mark_dirty(image);
  return image;
}

}  // namespace

void CairoLayer::bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                        const unsigned char* bits, unsigned int size, const unsigned int* palette,
                        unsigned int paletteCount) {
  bitmapOnPage(left, top, right, bottom, header, bits, size, palette, paletteCount, zvt::Matrix{});
}

void CairoLayer::bitmapOnPage(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                              const unsigned char* bits, unsigned int size, const unsigned int* palette,
                              unsigned int paletteCount, const zvt::Matrix& onPage) {
  const std::optional<zvt::BitmapPixels> layout = zvt::bitmapPixels(header, bits, size, palette, paletteCount);
  if (!layout) return;
  const DevicePoint from = toDevice(left, top), to = toDevice(right, bottom);
  const double width = to.x - from.x, height = to.y - from.y;
  if (!std::isfinite(width) || !std::isfinite(height) || width == 0 || height == 0) return;
  // The pixels' map onto the device: a mirrored target mirrors the picture, and the page moves it after.
  const zvt::Matrix placed = onPage * zvt::Matrix{width / layout->width, 0, 0, height / layout->height, from.x, from.y};
  // Only the part of the target on the device is painted, so that no coordinate reaches Cairo unguarded.
  const ZVTDPOINTtag corners[] = {placed.apply(0, 0), placed.apply(layout->width, 0),
                                  placed.apply(layout->width, layout->height), placed.apply(0, layout->height)};
  const auto [leftmost, rightmost] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [topmost, bottommost] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const double visibleLeft = std::max(leftmost, 0.0);
  const double visibleTop = std::max(topmost, 0.0);
  const double visibleRight = std::min(rightmost, static_cast<double>(device_.width()));
  const double visibleBottom = std::min(bottommost, static_cast<double>(device_.height()));
  if (visibleLeft >= visibleRight || visibleTop >= visibleBottom) return;

  cairo_surface_t* image = imageOf(*layout);
  if (!image) return;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
  cairo_surface_destroy(image);
  // The pattern matrix maps the device onto the bitmap's pixels.
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, placed.a, placed.b, placed.c, placed.d, placed.tx, placed.ty);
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
