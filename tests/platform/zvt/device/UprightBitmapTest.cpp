#include <gtest/gtest.h>

#include <cmath>

#include "zvt/device/UprightBitmap.h"

namespace zvt {
namespace {

/// Three by two pixels of six colours.
BitmapPixels sixColours() { return {3, 2, {1, 2, 3, 4, 5, 6}}; }

/// The colour that the upright bitmap shows at a point of the page.
ColorRef shownAt(const UprightBitmap& upright, double x, double y) {
  const GDIRECTtag& to = upright.target;
  const auto index = [](double at, double from, double until, std::uint32_t count) {
    return static_cast<std::size_t>(std::floor((at - from) / (until - from) * count));
  };
  const std::size_t i = index(x, to.left, to.right, upright.bitmap.width);
  const std::size_t j = index(y, to.top, to.bottom, upright.bitmap.height);
  return upright.bitmap.pixels.at(j * upright.bitmap.width + i);
}

// Wherever the parallelogram puts a pixel of the bitmap, the upright bitmap shows that pixel's colour; a quarter turn
// or a mirror fills its target with the pixels moved, any other turn or slant the bounding box, to be cut.
TEST(UprightBitmap, ShowsEachPixelWhereTheParallelogramPutsIt) {
  const struct {
    const char* name;
    GDIPOINTtag topLeft, topRight, bottomLeft;
    bool fills;
  } cases[] = {
      {"upright", {0, 0}, {300, 0}, {0, 200}, true},
      {"mirrored", {300, 0}, {0, 0}, {300, 200}, true},
      {"quarter turn", {0, 0}, {0, -300}, {200, 0}, true},
      {"half turn", {0, 0}, {-300, 0}, {0, -200}, true},
      {"three quarters", {0, 0}, {0, 300}, {-200, 0}, true},
      {"quarter turn mirrored", {0, 0}, {0, 300}, {200, 0}, true},
      {"30 degrees", {0, 0}, {260, -150}, {100, 173}, false},
      {"slanted", {0, 0}, {300, 0}, {120, 200}, false},
  };
  const BitmapPixels bitmap = sixColours();
  for (const auto& [name, topLeft, topRight, bottomLeft, fills] : cases) {
    const auto upright = uprightBitmap(bitmap, topLeft, topRight, bottomLeft);
    ASSERT_TRUE(upright) << name;
    EXPECT_EQ(upright->fillsTarget, fills) << name;
    if (fills) {
      EXPECT_EQ(upright->bitmap.pixels.size(), bitmap.pixels.size()) << name;
    }
    for (std::uint32_t y = 0; y < bitmap.height; ++y) {
      for (std::uint32_t x = 0; x < bitmap.width; ++x) {
        const double u = (x + 0.5) / bitmap.width, v = (y + 0.5) / bitmap.height;
        const double px = topLeft.x + u * (topRight.x - topLeft.x) + v * (bottomLeft.x - topLeft.x);
        const double py = topLeft.y + u * (topRight.y - topLeft.y) + v * (bottomLeft.y - topLeft.y);
        EXPECT_EQ(shownAt(*upright, px, py), bitmap.pixels[y * bitmap.width + x]) << name << " at " << x << "," << y;
      }
    }
  }
}

TEST(UprightBitmap, KeepsToItsPixelsAndRefusesAFlatParallelogram) {
  const BitmapPixels bitmap = sixColours();
  EXPECT_FALSE(uprightBitmap(bitmap, {0, 0}, {300, 100}, {600, 200}));
  const auto large = uprightBitmap(bitmap, {0, 0}, {2000000, -1000000}, {1000000, 2000000}, 10000);
  ASSERT_TRUE(large);
  EXPECT_LE(large->bitmap.pixels.size(), 10000u);
  EXPECT_EQ(large->bitmap.width, large->bitmap.height);
}

TEST(BitmapPixels, ReadsBackTheRecordItWrites) {
  const BitmapPixels bitmap{2, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0x123456}};
  const BitmapRecord record = bitmapRecord(bitmap);
  const auto read =
      bitmapPixels(record.header, record.bits.data(), static_cast<unsigned int>(record.bits.size()), nullptr, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 2u);
  EXPECT_EQ(read->pixels, bitmap.pixels);
}

}  // namespace
}  // namespace zvt
