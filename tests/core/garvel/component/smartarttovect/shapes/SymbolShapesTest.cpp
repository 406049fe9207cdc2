/*
 * Compares the outlines and text rectangles of symbol and connector shapes with worked
 * coordinates. figureOf() makes a figure from a type number, a size and optional adjustments;
 * build() turns it into passes whose sub-paths hold the points, while textRect() is asked on the
 * figure itself. Where build() gets 0 as its second argument, a curve comes out as three points:
 * its start, its middle and its end.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

// Copies the head of a long outline so that its first corners can be compared. Nothing checks
// count, so it must not exceed points.size().
Points firstPoints(const Points& points, std::size_t count) { return {points.data(), points.data() + count}; }

TEST(SymbolShapes, GearsPlaceTheirTeethOnTheRim) {
  const Points gear6 = build(figureOf(995, 1000, 1000))[0].subPaths[0];
  EXPECT_EQ(firstPoints(gear6, 4), (Points{{748, 253}, {896, 209}, {950, 303}, {838, 408}}));
  EXPECT_EQ(gear6.front(), gear6.back());
  EXPECT_EQ(figureOf(995, 1000, 1000).textRect(1000, 1000), (GDIRECTtag{252, 253, 748, 747}));
  // The first outline point is also the right top corner of the text rectangle, whose margins are
  // equal on opposite sides: 1200 - 962 = 238 and 600 - 152 = 448.
  EXPECT_EQ(build(figureOf(995, 1200, 600))[0].subPaths[0].front(), (GDIPOINTtag{962, 152}));
  EXPECT_EQ(figureOf(995, 1200, 600).textRect(1200, 600), (GDIRECTtag{238, 152, 962, 448}));
  const Points gear9 = build(figureOf(996, 1000, 1000))[0].subPaths[0];
  EXPECT_EQ(firstPoints(gear9, 4), (Points{{710, 159}, {788, 94}, {850, 146}, {799, 234}}));
  EXPECT_EQ(figureOf(996, 1000, 1000).textRect(1000, 1000), (GDIRECTtag{201, 234, 799, 748}));
}

TEST(SymbolShapes, HeartIsTwoCurves) {
  const auto passes = build(figureOf(951, 48, 48), 0);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].subPaths[0], (Points{{24, 12}, {46, 6}, {24, 48}, {24, 48}, {2, 6}, {24, 12}}));
  EXPECT_EQ(figureOf(951, 48, 48).textRect(48, 48), (GDIRECTtag{8, 12, 40, 32}));
  // The top lies at a quarter of the height: 48 / 4 = 12, and for height 7 the 1.75 is cut to 1,
  // not rounded to 2.
  EXPECT_EQ(figureOf(951, 48, 7).textRect(48, 7).top, 1);
}

TEST(SymbolShapes, TextRectanglesOfTheFixedPictures) {
  EXPECT_EQ(figureOf(864, 21600, 21600).textRect(21600, 21600), (GDIRECTtag{8757, 7437, 13917, 14277}));
  EXPECT_EQ(figureOf(864, 1000, 1000).textRect(1000, 1000), (GDIRECTtag{405, 344, 644, 661}));
  EXPECT_EQ(figureOf(955, 1000, 1000).textRect(1000, 1000), (GDIRECTtag{323, 323, 677, 677}));
  // Adjustments beyond the usable range are held at its ends. 0 leaves a margin of 235, where a
  // disc filling the square would leave 500 - 500 * 0.707 = 147, and 100000 still leaves a
  // rectangle 44 wide.
  EXPECT_EQ(figureOf(955, 1000, 1000, {0}).textRect(1000, 1000), (GDIRECTtag{235, 235, 765, 765}));
  EXPECT_EQ(figureOf(955, 1000, 1000, {100000}).textRect(1000, 1000), (GDIRECTtag{478, 478, 522, 522}));
  EXPECT_EQ(figureOf(955, 200, 100).textRect(200, 100), (GDIRECTtag{65, 32, 135, 68}));
}

TEST(SymbolShapes, SunHasEightRaysAndADisc) {
  const auto passes = build(figureOf(955, 1000, 1000));
  ASSERT_EQ(passes[0].subPaths.size(), 9u);
  EXPECT_EQ(passes[0].subPaths[0].front(), (GDIPOINTtag{1000, 500}));
  EXPECT_EQ(passes[0].subPaths[8].front(), (GDIPOINTtag{250, 500}));
}

TEST(SymbolShapes, SmileyWritesFaceEyesMouthAndOutline) {
  const auto passes = build(figureOf(952, 1000, 1000), 0);
  ASSERT_EQ(passes.size(), 5u);
  EXPECT_EQ(passes[0].fill, PathFillMode::Norm);
  EXPECT_EQ(passes[1].fill, PathFillMode::DarkenLess);
  EXPECT_EQ(passes[1].subPaths.size(), 2u);
  EXPECT_TRUE(passes[2].stroke && passes[3].stroke && passes[4].stroke);
  // At three Bezier steps the mouth is its ends and the curve's middle.
  EXPECT_EQ(passes[3].subPaths[0].size(), 3u);
}

TEST(SymbolShapes, NoSmokingLeavesOutHolesThatAreNotFinite) {
  EXPECT_EQ(build(figureOf(911, 1000, 1000))[0].subPaths.size(), 3u);
  // At the widest bar in a square the inner radii vanish and the holes' guides are not numbers.
  const auto disc = build(figureOf(911, 1000, 1000, {50000}));
  ASSERT_EQ(disc.size(), 2u);
  EXPECT_EQ(disc[0].subPaths.size(), 1u);
}

TEST(ConnectorShapes, DrawOneOpenOutline) {
  struct Case {
    unsigned int type;
    int width;
    int height;
    std::vector<float> adjust;
    Points points;
  };
  // A point equal to the one before it is dropped, so adjustment 0 or width 0 takes corners away
  // from 876. A point on a straight run stays, as (0, 50) does in 943 of width 0. Adjustments are
  // 100000ths of a side: 25000 of 200 is 50.
  const Case cases[] = {
      {876, 200, 100, {}, {{0, 0}, {100, 0}, {100, 100}, {200, 100}}},
      {876, 200, 100, {0}, {{0, 0}, {0, 100}, {200, 100}}},
      {876, 0, 100, {}, {{0, 0}, {0, 100}}},
      {943, 200, 100, {}, {{0, 0}, {100, 0}, {100, 50}, {200, 50}, {200, 100}}},
      {943, 0, 100, {}, {{0, 0}, {0, 50}, {0, 100}}},
      {942, 200, 100, {}, {{0, 0}, {200, 0}, {200, 100}}},
      {944, 200, 100, {25000, 50000, 75000}, {{0, 0}, {50, 0}, {50, 50}, {150, 50}, {150, 100}, {200, 100}}},
      {877, 1, 0, {}, {{0, 0}, {1, 0}}},
  };
  for (const Case& c : cases) {
    const auto passes = build(figureOf(c.type, c.width, c.height, c.adjust), 0);
    ASSERT_EQ(passes.size(), 1u) << c.type;
    EXPECT_EQ(passes[0].fill, PathFillMode::None);
    EXPECT_TRUE(passes[0].stroke);
    EXPECT_EQ(passes[0].subPaths[0], c.points) << c.type;
  }
  // Both curves write the point where they meet, so (100, 50) stands twice.
  EXPECT_EQ(build(figureOf(878, 200, 100), 0)[0].subPaths[0],
            (Points{{0, 0}, {68, 15}, {100, 50}, {100, 50}, {131, 84}, {200, 100}}));
  EXPECT_EQ(figureOf(876, 200, 100, {150000}).textRect(200, 100), (GDIRECTtag{0, 0, 200, 100}));
}

}  // namespace
}  // namespace smartarttovect
