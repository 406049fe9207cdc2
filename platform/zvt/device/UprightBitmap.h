// A bitmap laid over a parallelogram of the page, for a device that draws a bitmap only upright between two corners:
// its pixels laid out again upright. A quarter turn only moves the pixels, so they fill their target exactly; any
// other turn or slant resamples them over the parallelogram's bounding box, and the device must cut that to the
// parallelogram, outside which the pixels repeat the bitmap's edges.
//
// The parallelogram is given by where the bitmap's top-left, top-right and bottom-left corners go; pixel (x, y) of a
// bitmap of W by H pixels covers the part of it between (x / W, y / H) and ((x + 1) / W, (y + 1) / H) along those two
// sides. Resampling takes the pixel under each new pixel's centre, so that enlarged pixels stay sharp.
#pragma once

#include <cstdint>
#include <optional>

#include "abi/Gdi.h"
#include "zvt/device/BitmapPixels.h"

namespace zvt {

/// The most pixels a resampled bitmap is given: enough for a whole page at a screen's resolution, and a few
/// megabytes at most, however large the page's units make the bounding box.
inline constexpr std::uint64_t kUprightBitmapPixels = std::uint64_t{1} << 21;

struct UprightBitmap {
  /// Where the pixels go: pixel (0, 0) at (left, top), and the last one at (right, bottom), which may lie to the left
  /// or above and so mirror them.
  GDIRECTtag target;
  BitmapPixels bitmap;
  /// Whether the pixels cover the parallelogram and nothing else.
  bool fillsTarget = false;
};

/// The bitmap laid out again over the parallelogram; none when the parallelogram encloses nothing.
std::optional<UprightBitmap> uprightBitmap(const BitmapPixels& bitmap, const GDIPOINTtag& topLeft,
                                           const GDIPOINTtag& topRight, const GDIPOINTtag& bottomLeft,
                                           std::uint64_t mostPixels = kUprightBitmapPixels);

}  // namespace zvt
