// How many of a page's units make an inch, along each axis, and how large a length of the page is on a device.
//
// A vector header gives the page's resolutions as it was made; either may be missing. The engine, the export road
// and the host's pictures all take the page's size from here, so that a page is the same size on every road:
//
//     pixels = units x dpi / resolution      (in 64 bits, truncating; x by the horizontal, y by the vertical)
//
// and the drawing is scaled onto those pixels by pageScales.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "zvt/base/Saturate.h"

namespace zvt {

/// Whatever its size, a drawing without a resolution is seen as a page of about this many inches.
inline constexpr int kDefaultPageInches = 10;
/// The least resolution that the engine picks by itself for such a drawing.
inline constexpr int kLeastAutomaticDpi = 96;

struct PageResolution {
  int horizontal = 1;
  int vertical = 1;
  /// Neither was given: the engine chose both from the page's size.
  bool automatic = false;
};

/// The resolutions that a page of `width` by `height` units (neither negative) is drawn at: one given resolution
/// stands for both; with neither, the page counts as about ten inches on its shorter side. Resolutions below 1 make
/// no page and count as 1.
constexpr PageResolution pageResolution(int horizontal, int vertical, std::int64_t width, std::int64_t height) {
  PageResolution resolution{horizontal != 0 ? horizontal : vertical, vertical != 0 ? vertical : horizontal, false};
  if (resolution.horizontal == 0) {
    const int chosen = saturate(
        std::max<std::int64_t>(kLeastAutomaticDpi, std::min(width / kDefaultPageInches, height / kDefaultPageInches)));
    resolution = {chosen, chosen, true};
  }
  resolution.horizontal = std::max(resolution.horizontal, 1);
  resolution.vertical = std::max(resolution.vertical, 1);
  return resolution;
}

/// The device pixels that `units` of a page at `unitsPerInch` take at `dpi` pixels per inch, truncated.
constexpr std::int64_t devicePixels(std::int64_t units, std::int64_t dpi, std::int64_t unitsPerInch) {
  return units * dpi / std::max<std::int64_t>(unitsPerInch, 1);
}

/// The scales from a page of `w` by `h` units to its `W` by `H` pixels, x and y. One scale for both axes, the
/// smaller, so that a page whose sides were cut to whole pixels apart keeps its shape; but a page whose units differ
/// in size along the axes keeps its shape only when y scales by its own resolution, so y's scale is x's times the
/// horizontal over the vertical resolution, which is the same scale when they are equal.
inline std::pair<float, float> pageScales(int W, int H, std::int64_t w, std::int64_t h, unsigned hdpi, unsigned vdpi) {
  const float xOverY = static_cast<float>(std::max(hdpi, 1u)) / static_cast<float>(std::max(vdpi, 1u));
  const float scale = std::min(static_cast<float>(W) / static_cast<float>(std::max<std::int64_t>(w, 1)),
                               static_cast<float>(H) / static_cast<float>(std::max<std::int64_t>(h, 1)) / xOverY);
  return {scale, scale * xOverY};
}

}  // namespace zvt
