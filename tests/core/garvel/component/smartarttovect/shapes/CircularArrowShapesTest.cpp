/*
 * Checks the circular arrows, whose bands follow ellipses and end in triangular heads. Each test
 * builds an outline in a 2000 by 1500 box and looks for the head's corners among the flattened arc
 * points. The two-headed arrow is also read through its named outline, which gives unrounded
 * radii, angles and tips.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"
#include "garvel/component/smartarttovect/shapes/CircularArrowShapes.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

// True when run occurs in points as consecutive entries in the same order, so an extra arc point
// between two head corners makes it false.
bool runs(const Points& points, const Points& run) {
  return std::search(points.begin(), points.end(), run.begin(), run.end()) != points.end();
}

TEST(CircularArrowShapes, CircularArrowJoinsItsBandToTheHead) {
  const Points outline = build(figureOf(919, 2000, 1500))[0].subPaths[0];
  EXPECT_NEAR(outline.front().x, 94, 1);
  EXPECT_NEAR(outline.front().y, 750, 1);
  EXPECT_TRUE(runs(outline, {{1915, 499}, {1813, 750}, {1540, 499}, {1607, 499}}));
  // The text is the rectangle inscribed at 45° in the outer ellipse: 1000 - 906.25 * 0.7071 gives
  // 359.
  EXPECT_EQ(figureOf(919, 2000, 1500).textRect(2000, 1500), (GDIRECTtag{359, 286, 1641, 1214}));
  EXPECT_EQ(figureOf(919, 100, 100).textRect(100, 100), (GDIRECTtag{19, 19, 81, 81}));
  EXPECT_EQ(figureOf(919, 200, 100).textRect(200, 100), (GDIRECTtag{34, 19, 166, 81}));
}

TEST(CircularArrowShapes, LeftCircularArrowIgnoresTheSignOfTheHeadLength) {
  const Points outline = build(figureOf(997, 2000, 1500))[0].subPaths[0];
  EXPECT_EQ((Points{outline.begin(), outline.begin() + 2}), (Points{{94, 750}, {281, 750}}));
  EXPECT_TRUE(runs(outline, {{1540, 1001}, {1813, 750}, {1915, 1001}, {1837, 1001}}));
  // A positive 1142319 must build the same outline as the default.
  EXPECT_EQ(build(figureOf(997, 2000, 1500, {12500, 1142319}))[0].subPaths,
            build(figureOf(997, 2000, 1500))[0].subPaths);
  EXPECT_EQ(figureOf(997, 2000, 1500).textRect(2000, 1500), (GDIRECTtag{359, 286, 1641, 1214}));
}

TEST(CircularArrowShapes, LeftRightCircularArrowNamesItsOutlineForConnectors) {
  const Points outline = build(figureOf(998, 2000, 1500))[0].subPaths[0];
  EXPECT_EQ((Points{outline.begin(), outline.begin() + 3}), (Points{{188, 750}, {85, 499}, {163, 499}}));
  EXPECT_TRUE(runs(outline, {{1915, 499}, {1813, 750}, {1540, 499}, {1607, 499}}));
  EXPECT_EQ(outline[outline.size() - 2], (GDIPOINTtag{460, 499}));

  LeftRightCircularArrowShape arrow(0, nullptr);
  testing::placeBox(arrow, 2000, 1500);
  const auto named = arrow.outline();
  EXPECT_FLOAT_EQ(named.outerRadiusX, 906.25);
  EXPECT_FLOAT_EQ(named.innerRadiusY, 468.75);
  // Angles are in 60000ths of a degree: 11800899 is about 196.7°, the direction from the centre to
  // (163, 499). The negative sweep takes the inner arc back the other way.
  EXPECT_NEAR(named.outerStartAngle, 11800899, 1);
  EXPECT_NEAR(named.innerSweep, -8105129, 1);
  EXPECT_NEAR(named.endTip.x, 1812.5, 0.01);
}

}  // namespace
}  // namespace smartarttovect
