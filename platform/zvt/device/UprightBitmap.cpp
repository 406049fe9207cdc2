#include "zvt/device/UprightBitmap.h"

#include <algorithm>
#include <cmath>

#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

struct Vector {
  double x, y;
};

Vector between(const GDIPOINTtag& from, const GDIPOINTtag& to) {
  return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
}

double cross(const Vector& a, const Vector& b) { return a.x * b.y - a.y * b.x; }

/// A quarter turn, with or without a mirror: the bitmap's rows run up or down the page and its columns across.
std::optional<UprightBitmap> transposed(const BitmapPixels& bitmap, const GDIPOINTtag& topLeft,
                                        const GDIPOINTtag& topRight, const GDIPOINTtag& bottomLeft) {
  UprightBitmap upright;
  // The new rows are the old columns: they run along the old rows' direction, down or up the page.
  upright.target = {topLeft.x, topLeft.y, bottomLeft.x, topRight.y};
  upright.bitmap.width = bitmap.height;
  upright.bitmap.height = bitmap.width;
  upright.bitmap.pixels.resize(bitmap.pixels.size());
  for (std::uint32_t y = 0; y < bitmap.height; ++y)
    for (std::uint32_t x = 0; x < bitmap.width; ++x)
      upright.bitmap.pixels[std::size_t{x} * bitmap.height + y] = bitmap.pixels[std::size_t{y} * bitmap.width + x];
  upright.fillsTarget = true;
  return upright;
}

/// The side of the resampled bitmap along one side of the bounding box, of `units` units at `scale` pixels a unit.
std::uint32_t side(std::int64_t units, double scale) {
  const double pixels = std::round(static_cast<double>(units) * scale);
  return static_cast<std::uint32_t>(std::clamp(pixels, 1.0, static_cast<double>(kMaxBitmapSide)));
}

std::uint32_t nearestIndex(double at, std::uint32_t count) {
  return static_cast<std::uint32_t>(std::clamp(std::floor(at * count), 0.0, count - 1.0));
}

}  // namespace

std::optional<UprightBitmap> uprightBitmap(const BitmapPixels& bitmap, const GDIPOINTtag& topLeft,
                                           const GDIPOINTtag& topRight, const GDIPOINTtag& bottomLeft,
                                           std::uint64_t mostPixels) {
  const Vector across = between(topLeft, topRight), down = between(topLeft, bottomLeft);
  const double area = cross(across, down);
  if (area == 0 || bitmap.width == 0 || bitmap.height == 0) return std::nullopt;
  if (across.y == 0 && down.x == 0)
    return UprightBitmap{{topLeft.x, topLeft.y, topRight.x, bottomLeft.y}, bitmap, true};
  if (across.x == 0 && down.y == 0) return transposed(bitmap, topLeft, topRight, bottomLeft);

  const GDIPOINTtag bottomRight{saturate(std::int64_t{topRight.x} + bottomLeft.x - topLeft.x),
                                saturate(std::int64_t{topRight.y} + bottomLeft.y - topLeft.y)};
  const auto [left, right] = std::minmax({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
  const auto [top, bottom] = std::minmax({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
  const std::int64_t width = std::max<std::int64_t>(std::int64_t{right} - left, 1);
  const std::int64_t height = std::max<std::int64_t>(std::int64_t{bottom} - top, 1);
  // As fine as the page's units, unless that takes more pixels than allowed.
  const double scale =
      std::min(1.0, std::sqrt(static_cast<double>(mostPixels) / (static_cast<double>(width) * height)));

  UprightBitmap upright;
  upright.target = {left, top, right, bottom};
  BitmapPixels& out = upright.bitmap;
  out.width = side(width, scale);
  out.height = side(height, scale);
  out.pixels.resize(std::size_t{out.width} * out.height);
  const double stepX = static_cast<double>(width) / out.width, stepY = static_cast<double>(height) / out.height;
  for (std::uint32_t j = 0; j < out.height; ++j) {
    for (std::uint32_t i = 0; i < out.width; ++i) {
      // The centre of the new pixel, and where it lies along the parallelogram's two sides, as shares of them.
      const Vector centre{left + (i + 0.5) * stepX - topLeft.x, top + (j + 0.5) * stepY - topLeft.y};
      const double alongRows = cross(centre, down) / area, alongColumns = cross(across, centre) / area;
      const std::uint32_t x = nearestIndex(alongRows, bitmap.width), y = nearestIndex(alongColumns, bitmap.height);
      out.pixels[std::size_t{j} * out.width + i] = bitmap.pixels[std::size_t{y} * bitmap.width + x];
    }
  }
  return upright;
}

}  // namespace zvt
