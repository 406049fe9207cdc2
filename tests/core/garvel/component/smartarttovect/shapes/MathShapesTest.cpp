/*
 * Checks shapes 847 to 852 by building their figures into integer points and comparing them with
 * fixed results. Text rectangles come straight from the figure, while outlines pass through the
 * point builder at its default quality and are read from the first pass. Nothing is drawn, so pen,
 * brush and box placement play no part.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

/// The outline of the fill pass without its closing point.
Points outline(unsigned int type, int width, int height, const std::vector<float>& adjust = {}) {
  // Both indexes are unchecked, so the figure must yield at least one sub-path. The 0 by 0 box
  // below yields none and therefore calls build directly.
  Points points = build(figureOf(type, width, height, adjust))[0].subPaths[0];
  points.pop_back();
  return points;
}

TEST(MathShapes, TextRectanglesOfTheWorkedExamples) {
  struct Case {
    unsigned int type;
    int width;
    int height;
    std::vector<float> adjust;
    GDIRECTtag text;
  };
  // Edges are rounded once, at the end: the left inset of 13 at width 100 becomes 27, not 26, at
  // width 200. An adjust value of 0 still leaves 850 a text one unit high, 50 to 51.
  const Case cases[] = {
      {847, 100, 100, {}, {13, 38, 87, 62}},       {848, 100, 100, {}, {13, 38, 87, 62}},
      {850, 100, 100, {}, {13, 38, 87, 62}},       {851, 100, 100, {}, {13, 21, 87, 79}},
      {852, 100, 100, {}, {13, 21, 87, 79}},       {849, 100, 100, {}, {16, 16, 84, 84}},
      {847, 200, 100, {}, {27, 38, 173, 62}},      {851, 200, 100, {}, {27, 21, 173, 79}},
      {849, 200, 100, {}, {43, 13, 157, 87}},      {847, 100, 100, {90000}, {13, 13, 87, 87}},
      {848, 100, 100, {100000}, {13, 0, 87, 100}}, {850, 100, 100, {0}, {13, 50, 87, 51}},
      {850, 1000, 1000, {}, {133, 382, 867, 618}}, {851, 1000, 1000, {}, {133, 206, 867, 794}},
  };
  // The message names only the type. Several types occur more than once, so tell their cases apart
  // by the printed rectangles.
  for (const Case& c : cases) {
    EXPECT_EQ(figureOf(c.type, c.width, c.height, c.adjust).textRect(c.width, c.height), c.text) << c.type;
  }
}

TEST(MathShapes, OutlinesOfTheWorkedExamples) {
  // The four corners are those of the text rectangle expected for 848 in the same box.
  EXPECT_EQ(outline(848, 100, 100), (Points{{13, 38}, {87, 38}, {87, 62}, {13, 62}}));
  EXPECT_EQ(outline(847, 100, 100), (Points{{13, 38},
                                            {38, 38},
                                            {38, 13},
                                            {62, 13},
                                            {62, 38},
                                            {87, 38},
                                            {87, 62},
                                            {62, 62},
                                            {62, 87},
                                            {38, 87},
                                            {38, 62},
                                            {13, 62}}));
  EXPECT_EQ(outline(849, 100, 100), (Points{{16, 32},
                                            {32, 16},
                                            {50, 33},
                                            {68, 16},
                                            {84, 32},
                                            {67, 50},
                                            {84, 68},
                                            {68, 84},
                                            {50, 67},
                                            {32, 84},
                                            {16, 68},
                                            {33, 50}}));
  // In a width of 101 the side points mirror about 50.5, as 21 + 80 and 28 + 73 show, but the two
  // middle notches sit at 50, the integer half. Rounding 50.5 would put them at 51.
  EXPECT_EQ(outline(849, 101, 60), (Points{{21, 20},
                                           {28, 8},
                                           {50, 22},
                                           {73, 8},
                                           {80, 20},
                                           {64, 30},
                                           {80, 40},
                                           {73, 52},
                                           {50, 38},
                                           {28, 52},
                                           {21, 40},
                                           {37, 30}}));
  // The twenty points are symmetric under a half turn about (500, 500): point i + 10 is 1000 minus
  // point i on both axes, as with (557, 0) and (443, 1000).
  EXPECT_EQ(outline(852, 1000, 1000),
            (Points{{133, 206}, {482, 206}, {557, 0},   {778, 80},  {732, 206}, {867, 206},  {867, 441},
                    {647, 441}, {604, 559}, {867, 559}, {867, 794}, {518, 794}, {443, 1000}, {222, 920},
                    {268, 794}, {133, 794}, {133, 559}, {353, 559}, {396, 441}, {133, 441}}));
  // A flat minus bar keeps three points; an empty box leaves nothing at all.
  EXPECT_EQ(outline(848, 100, 100, {0}), (Points{{13, 50}, {87, 50}}));
  EXPECT_TRUE(build(figureOf(847, 0, 0))[0].subPaths.empty());
}

TEST(MathShapes, DivideDotsStartOnTheIntegerCentre) {
  // The odd width separates the two ways to halve: 1001 / 2 is 500 as an integer, while 500.5
  // would round to 501.
  const auto divide = build(figureOf(850, 1001, 1000));
  ASSERT_EQ(divide[0].subPaths.size(), 3u);
  EXPECT_EQ(divide[0].subPaths[0].front().x, 500);
  // The bar comes after the dots, as sub-path 2, and its corners match the text rectangle of this
  // box.
  EXPECT_EQ(build(figureOf(850, 1000, 1000))[0].subPaths[2],
            (Points{{133, 382}, {867, 382}, {867, 618}, {133, 618}, {133, 382}}));
  // Sub-path 1 is the lower bar, 559 to 794; the text rectangle spans both bars, from 206 to 794.
  const auto equal = build(figureOf(851, 1000, 1000));
  EXPECT_EQ(equal[0].subPaths[1], (Points{{133, 559}, {867, 559}, {867, 794}, {133, 794}, {133, 559}}));
}

}  // namespace
}  // namespace smartarttovect
