/*
 * Checks the curved arrows, made of a body with a head and a back face shaded as if turned away.
 * The first test fixes the order of the three passes and some corners of the body. The second
 * stretches the head far beyond the box and checks that the passes survive with bounded
 * coordinates.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

// Finds the point anywhere in the list, regardless of order.
bool contains(const Points& points, GDIPOINTtag point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

TEST(CurvedArrowShapes, BandHeadAndShadedBackFace) {
  const auto right = build(figureOf(905, 200, 100));
  ASSERT_EQ(right.size(), 3u);
  EXPECT_EQ(right[0].fill, PathFillMode::Norm);
  EXPECT_EQ(right[0].subPaths.size(), 2u);
  EXPECT_EQ(right[1].fill, PathFillMode::DarkenLess);
  // The shade covers just the back face, the second sub-path already filled in pass 0, so it has
  // to come after that fill.
  EXPECT_EQ(right[1].subPaths, std::vector<Points>{right[0].subPaths[1]});
  EXPECT_TRUE(right[2].stroke);
  EXPECT_NE(right[2].subPaths[0].front(), right[2].subPaths[0].back());
  const Points& body = right[0].subPaths[0];
  EXPECT_NEAR(body.front().y, 31, 1);
  for (GDIPOINTtag head : {GDIPOINTtag{175, 50}, GDIPOINTtag{200, 75}, GDIPOINTtag{175, 100}, GDIPOINTtag{175, 87}}) {
    EXPECT_TRUE(contains(body, head)) << head;
  }
  const Points left = build(figureOf(906, 200, 100))[0].subPaths[0];
  EXPECT_EQ(left.front(), (GDIPOINTtag{0, 75}));
  EXPECT_EQ(left[1].x, 25);
  EXPECT_EQ(figureOf(907, 200, 100).textRect(200, 100), (GDIRECTtag{0, 0, 200, 100}));
}

TEST(CurvedArrowShapes, KeepTheirBodyWhereARootWouldBeNegative) {
  // A head longer than the box: the root under it is taken as 0, and every point stays finite.
  for (unsigned int type : {905u, 906u, 907u, 908u}) {
    // 1000000 asks for a head of 1000 units in a box 200 wide.
    const auto passes = build(figureOf(type, 200, 100, {25000, 50000, 1000000}));
    ASSERT_EQ(passes.size(), 3u) << type;
    EXPECT_EQ(passes[0].subPaths.size(), 2u) << type;
    for (const Points& points : passes[0].subPaths) {
      for (GDIPOINTtag p : points) {
        // The bound is far above the 1000-unit head; it catches runaway coordinates, not small
        // shifts.
        EXPECT_LT(std::abs(p.x), 100000) << type;
        EXPECT_LT(std::abs(p.y), 100000) << type;
      }
    }
  }
}

}  // namespace
}  // namespace smartarttovect
