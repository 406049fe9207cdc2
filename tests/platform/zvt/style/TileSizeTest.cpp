// The tile of an image-tile brush, worked by hand for square, wide and tall graphics under each flag: both roads lay
// their tiles out by this one rule, so a fault in it shows on both alike and only these values can catch it.
#include <gtest/gtest.h>

#include <cstdint>

#include "zvt/style/TileSize.h"

namespace zvt {

bool operator==(const TileSize& a, const TileSize& b) { return a.width == b.width && a.height == b.height; }
void PrintTo(const TileSize& size, std::ostream* out) { *out << size.width << " by " << size.height; }

namespace {

constexpr std::uint32_t kWidthFromImage = kTileWidthFromImage;
constexpr std::uint32_t kHeightFromImage = kTileHeightFromImage;
constexpr std::uint32_t kBothFromImage = kTileWidthFromImage | kTileHeightFromImage;
constexpr std::uint32_t kFitHeight = kTileFitShapeHeight;
constexpr std::uint32_t kFitWidth = kTileFitShapeWidth;
constexpr std::uint32_t kFitBoth = kTileFitShapeHeight | kTileFitShapeWidth;

struct Graphic {
  std::uint32_t width, height;  // pixels of the page drawn at its own size
  float xScale, yScale;         // pixels to a unit of the page
};

// At two pixels to a unit each way: 30 by 30, 60 by 30 and 30 by 60 units.
constexpr Graphic kSquare{60, 60, 2, 2};
constexpr Graphic kWide{120, 60, 2, 2};
constexpr Graphic kTall{60, 120, 2, 2};

TEST(TileSize, TakesTheSidesThatItsFlagsAskFromTheGraphic) {
  struct Case {
    const char* what;
    std::uint32_t flags;
    Graphic graphic;
    TileSize expected;
  };
  // Every case starts from a tile of 40 by 20 units.
  const Case cases[] = {
      {"no flag keeps the tile's own size", 0, kWide, {40, 20}},
      {"both sides, square", kBothFromImage, kSquare, {30, 30}},
      {"both sides, wide", kBothFromImage, kWide, {60, 30}},
      {"both sides, tall", kBothFromImage, kTall, {30, 60}},
      // The width from the tile's height by the graphic's aspect: height x width / height.
      {"width, square", kWidthFromImage, kSquare, {20, 20}},
      {"width, wide", kWidthFromImage, kWide, {40, 20}},
      {"width, tall", kWidthFromImage, kTall, {10, 20}},
      // The height from the tile's width: width x height / width.
      {"height, square", kHeightFromImage, kSquare, {40, 40}},
      {"height, wide", kHeightFromImage, kWide, {40, 20}},
      {"height, tall", kHeightFromImage, kTall, {40, 80}},
      // Each axis by its own scale: 120 / 2 and 60 / 0.5.
      {"both sides, unequal scales", kBothFromImage, {120, 60, 2, 0.5f}, {60, 120}},
      {"height, unequal scales", kHeightFromImage, {120, 60, 2, 0.5f}, {40, 80}},
      // 100 / 3 is 33.3 units, cut to 33, and 50 / 3 cut to 16; then 40 x 16 / 33 is 19.4, cut to 19.
      {"a side that is not whole is cut", kBothFromImage, {100, 100, 3, 3}, {33, 33}},
      {"height, sides not whole", kHeightFromImage, {100, 50, 3, 3}, {40, 19}},
      // A graphic without a side to divide by gives the tile no size there.
      {"width from a graphic without height", kWidthFromImage, {60, 0, 2, 2}, {0, 20}},
      {"height from a graphic without width", kHeightFromImage, {0, 60, 2, 2}, {40, 0}},
      {"fitting flags alone take nothing from the graphic", kFitBoth, kWide, {40, 20}},
  };
  for (const Case& c : cases) {
    const SOIMAGETILEtag tile{c.flags, 40, 20};
    const Graphic& g = c.graphic;
    EXPECT_EQ(tileFromGraphic(tile, g.width, g.height, g.xScale, g.yScale), c.expected) << c.what;
  }
}

TEST(TileSize, StretchesTheTileOverTheShapeAsItsFlagsAsk) {
  struct Case {
    const char* what;
    std::uint32_t flags;
    TileSize tile;
    TileSize expected;
  };
  // Every case fills a shape of 200 by 100 units.
  const Case cases[] = {
      {"no flag keeps the tile", 0, {40, 30}, {40, 30}},
      {"taking sides from the graphic is no fit", kBothFromImage, {40, 30}, {40, 30}},
      // The shape's height, the width kept in proportion: 100 x 40 / 30, cut.
      {"fits the height", kFitHeight, {40, 30}, {133, 100}},
      // The shape's width: 200 x 30 / 40.
      {"fits the width", kFitWidth, {40, 30}, {200, 150}},
      {"fits both", kFitBoth, {40, 30}, {200, 100}},
      {"fits both whatever the tile's size", kFitBoth, {0, 0}, {200, 100}},
      // A tile without a side has no proportion to keep, and takes the whole shape.
      {"fits the height of a tile without width", kFitHeight, {0, 30}, {200, 100}},
      {"fits the width of a tile without height", kFitWidth, {40, 0}, {200, 100}},
  };
  for (const Case& c : cases) {
    const SOIMAGETILEtag tile{c.flags, 0, 0};
    EXPECT_EQ(fitTile(c.tile, tile, 200, 100), c.expected) << c.what;
    EXPECT_EQ(fitsBoth(tile), (c.flags & kFitBoth) == kFitBoth) << c.what;
  }
}

}  // namespace
}  // namespace zvt
