/*
 * Pins the outlines and text rectangles of bent, U-turn and swoosh arrows to worked integer
 * coordinates. Each test passes a type number, a box size and sometimes adjust values to figureOf,
 * flattens the figure with build and looks at the first sub-path of the first pass. Without adjust
 * values the shape's defaults apply.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

TEST(BentArrowShapes, BentUpArrowOutlines) {
  // A quarter of the short side is 75. The shaft spans 325 - 37.5 to 325 + 37.5, and both halves
  // round up, to 288 and 363.
  EXPECT_EQ(
      build(figureOf(842, 400, 300))[0].subPaths[0],
      (Points{
          {0, 225}, {288, 225}, {288, 75}, {250, 75}, {325, 0}, {400, 75}, {363, 75}, {363, 300}, {0, 300}, {0, 225}}));
  EXPECT_EQ(figureOf(842, 400, 300).textRect(400, 300), (GDIRECTtag{0, 225, 363, 300}));
  // 60000 acts as 50000 here: the shaft grows to the head's full width of 150, and corners that
  // then coincide appear once.
  EXPECT_EQ(build(figureOf(842, 400, 300, {60000}))[0].subPaths[0],
            (Points{{0, 150}, {250, 150}, {250, 75}, {325, 0}, {400, 75}, {400, 300}, {0, 300}, {0, 150}}));
}

TEST(BentArrowShapes, BentArrowTurnsWithRoundedCorners) {
  const Points outline = build(figureOf(954, 400, 300))[0].subPaths[0];
  EXPECT_EQ((Points{outline.begin(), outline.begin() + 2}), (Points{{0, 300}, {0, 169}}));
  for (GDIPOINTtag point : {GDIPOINTtag{325, 38}, GDIPOINTtag{325, 0}, GDIPOINTtag{400, 75}, GDIPOINTtag{325, 150},
                            GDIPOINTtag{325, 113}, GDIPOINTtag{131, 113}, GDIPOINTtag{75, 300}}) {
    EXPECT_NE(std::find(outline.begin(), outline.end(), point), outline.end()) << point;
  }
  EXPECT_EQ(figureOf(954, 400, 300).textRect(400, 300), (GDIRECTtag{0, 0, 400, 300}));
}

TEST(BentArrowShapes, UturnArrowCornersSquareOffBelowTheShaft) {
  // A bend of 10 is smaller than the shaft's 25, so no radius is left on the inside and its
  // corners are sharp.
  const Points outline = build(figureOf(920, 200, 100, {25000, 25000, 25000, 10000}))[0].subPaths[0];
  const Points inner{{163, 50}, {163, 25}, {25, 25}, {25, 100}};
  EXPECT_NE(std::search(outline.begin(), outline.end(), inner.begin(), inner.end()), outline.end());
  const Points rounded = build(figureOf(920, 200, 100))[0].subPaths[0];
  EXPECT_EQ((Points{rounded.begin(), rounded.begin() + 2}), (Points{{0, 100}, {0, 44}}));
}

TEST(BentArrowShapes, SwooshIsTwoQuadraticCurves) {
  // Quality 0 leaves one point inside each curve: (62, 44) going out and (71, 57) coming back.
  EXPECT_EQ(
      build(figureOf(1004, 200, 100), 0)[0].subPaths[0],
      (Points{
          {0, 100}, {62, 44}, {183, 13}, {182, 0}, {200, 20}, {188, 50}, {186, 38}, {186, 38}, {71, 57}, {0, 100}}));
}

}  // namespace
}  // namespace smartarttovect
