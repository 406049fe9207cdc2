#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "zvt/style/HatchTile.h"

namespace zvt {
namespace {

/// A page of 1440 units to the inch at its own 96 pixels to the inch.
constexpr float kTwips = 96.0f / 1440;

Brush hatched(int style, std::uint8_t alpha = Brush::kOpaque, std::optional<std::uint8_t> background = std::nullopt) {
  Brush brush;
  if (background)
    brush.setHatchedBrush(0x000000, 0xFFFFFF, HatchStyle{static_cast<std::uint32_t>(style)}, alpha, *background);
  else
    brush.setHatchedBrush(0x000000, HatchStyle{static_cast<std::uint32_t>(style)}, alpha);
  return brush;
}

TEST(HatchTileTest, SizesTheTileAndItsBandsFromThePagesOwnPixels) {
  const struct {
    const char* what;
    int style;
    float xScale, yScale;
    int width, height, acrossBand, downBand;
  } cases[] = {
      // 8 pixels of 1440 units to the inch are 120 units, though 8 / (96 / 1440) is a little under 120 in floats.
      {"horizontal on twips", 1, kTwips, kTwips, 120, 120, 15, 0},
      {"vertical on twips", 2, kTwips, kTwips, 120, 120, 0, 15},
      {"cross on a page of 1440 by 720", 5, kTwips, kTwips * 2, 120, 60, 7, 15},
      {"a unit of the page per pixel", 6, 1, 1, 8, 8, 1, 1},
      // Two pixels to the unit: the tile is 4 units and its lines never thinner than one.
      {"coarse units", 5, 2, 2, 4, 4, 1, 1},
  };
  for (const auto& [what, style, xScale, yScale, width, height, acrossBand, downBand] : cases) {
    SCOPED_TRACE(what);
    const std::optional<HatchTile> tile = hatchTile(hatched(style), xScale, yScale);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width, width);
    EXPECT_EQ(tile->height, height);
    EXPECT_EQ(tile->acrossBand, acrossBand);
    EXPECT_EQ(tile->downBand, downBand);
  }
}

TEST(HatchTileTest, GivesNoTileWhereThePageCannotShowOne) {
  for (const float scale : {100.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_FALSE(hatchTile(hatched(1), scale, 1)) << scale;
  for (const float scale : {1e-30f, 0.0f}) {
    const std::optional<HatchTile> vast = hatchTile(hatched(1), scale, scale);
    ASSERT_TRUE(vast) << "a vanishing scale gives the largest tile";
    EXPECT_EQ(vast->width, HatchTile::kLargestSide);
  }
}

// The lines run along the tile's top edge (1, 0) or its left edge (0, 1); the diagonal styles turn them clockwise
// about the tile's centre, which stays where it is: forward '\' runs down to the right, backward '/' up to the right.
TEST(HatchTileTest, TurnsTheDiagonalStylesClockwiseAboutTheCentre) {
  const double half = std::numbers::sqrt2 / 2;
  const struct {
    int style;
    bool turned, solid, across, down;
    double x, y;  ///< where the tile's turn takes the direction of its line, (1, 0) or (0, 1)
  } cases[] = {
      {1, false, false, true, false, 1, 0},      {2, false, false, false, true, 0, 1},
      {3, true, false, true, false, half, half}, {4, true, false, false, true, -half, half},
      {5, false, false, true, true, 1, 0},       {6, true, false, true, true, half, half},
      {0, false, true, false, false, 1, 0},      {7, false, true, false, false, 1, 0},
  };
  for (const auto& [style, turned, solid, across, down, x, y] : cases) {
    SCOPED_TRACE(style);
    const std::optional<HatchTile> tile = hatchTile(hatched(style), 1, 1);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->turned, turned);
    EXPECT_EQ(tile->solid, solid);
    EXPECT_EQ(tile->acrossBand > 0, across);
    EXPECT_EQ(tile->downBand > 0, down);
    const Matrix turn = tile->turn();
    const bool alongDown = down && !across;
    EXPECT_NEAR(alongDown ? turn.c : turn.a, x, 1e-9);
    EXPECT_NEAR(alongDown ? turn.d : turn.b, y, 1e-9);
    EXPECT_NEAR(turn.a * 4 + turn.c * 4 + turn.tx, 4, 1e-9) << "the centre stays";
    EXPECT_NEAR(turn.b * 4 + turn.d * 4 + turn.ty, 4, 1e-9) << "the centre stays";
  }
}

// Each colour shows with its own alpha: the brush's for the lines, the background's for the gaps.
TEST(HatchTileTest, GivesTheLinesTheBrushsAlphaAndTheBackgroundItsOwn) {
  const struct {
    int style;
    std::uint8_t alpha;
    std::optional<std::uint8_t> background;
    double line, gaps;
  } cases[] = {
      {1, 0, std::nullopt, 1, 0},    {1, 128, 0, 127.0 / 255, 1}, {1, 255, 0, 0, 1},
      {1, 255, 128, 0, 127.0 / 255}, {1, 0, 255, 1, 0},           {0, 128, 0, 127.0 / 255, 0},
  };
  for (const auto& [style, alpha, background, line, gaps] : cases) {
    SCOPED_TRACE(testing::Message() << "alpha " << int{alpha} << " background " << int{background.value_or(255)});
    const std::optional<HatchTile> tile = hatchTile(hatched(style, alpha, background), kTwips, kTwips);
    ASSERT_TRUE(tile);
    EXPECT_DOUBLE_EQ(tile->lineOpacity, line);
    EXPECT_DOUBLE_EQ(tile->backgroundOpacity, gaps) << "a solid tile is all foreground";
  }
}

}  // namespace
}  // namespace zvt
