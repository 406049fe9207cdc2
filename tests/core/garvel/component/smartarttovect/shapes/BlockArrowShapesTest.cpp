/*
 * Checks straight, multi-headed, process and callout arrows against worked coordinates. A table of
 * rows drives one parameterised test, which builds each figure and compares its outline, its
 * second pass and its text rectangle. Separate tests cover what the table does not: text edges
 * that come out as 0/0, the extra bars of the striped arrow, centre lines of odd-sized boxes, and
 * the named outline that connectors read. Lengths mostly derive from the shorter side of the box,
 * so a row's width and height matter as a pair.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"
#include "garvel/component/smartarttovect/shapes/BlockArrowShapes.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

// One table row: the input of figureOf and the geometry expected from it. Rows are
// brace-initialised by position, so the order of the fields must not change without the table.
struct Arrow {
  unsigned int type;
  int width;
  int height;
  // Shares in 100000ths, in the shape's own order; 60000 of a height of 80 is 48. Empty selects
  // the defaults.
  std::vector<float> adjust;
  Points points;  // without the closing point
  // Left, top, right, bottom, rounded to whole units as the points are.
  GDIRECTtag text;
};

class BlockArrow : public ::testing::TestWithParam<Arrow> {};

// Builds the figure once and takes both the passes and the text rectangle from it, so they
// describe the same adjust values.
TEST_P(BlockArrow, MatchesTheWorkedExample) {
  const Arrow& c = GetParam();
  const Figure figure = figureOf(c.type, c.width, c.height, c.adjust);
  const auto passes = build(figure);
  // Stops the test here on a wrong count, because passes[1] is read below.
  ASSERT_EQ(passes.size(), 2u);
  Points outline = passes[0].subPaths.at(0);
  // The outline must end where it starts. That is checked before the last point is removed, since
  // the rows list the corners without it.
  EXPECT_EQ(outline.front(), outline.back());
  outline.pop_back();
  EXPECT_EQ(outline, c.points);
  // The second pass repeats the whole outline, unlike the single brackets, whose second pass is an
  // open curve.
  EXPECT_EQ(passes[1].subPaths, passes[0].subPaths);
  EXPECT_EQ(figure.textRect(c.width, c.height), c.text);
}

// Several rows push a value past its limit. Type 836 with a head of 150000 is held to the height
// of 100, so the shaft has no length and seven corners shrink to five. Type 885 with 80000, 30000,
// 60000, 90000 gets heads 60 long, which leaves 200 - 2 * 60 = 80 for the box, from 60 to 140.
// Type 846 spans its text from notch to head start, 50 to 250; in the 100 by 300 box both lie at
// 50, so the text takes the full width.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BlockArrow,
    ::testing::Values(
        Arrow{836,
              200,
              100,
              {},
              {{0, 50}, {50, 50}, {50, 0}, {150, 0}, {150, 50}, {200, 50}, {100, 100}},
              {50, 0, 150, 75}},
        Arrow{836, 200, 100, {50000, 150000}, {{0, 0}, {50, 0}, {150, 0}, {200, 0}, {100, 100}}, {50, 0, 150, 50}},
        Arrow{837,
              200,
              100,
              {},
              {{0, 50}, {50, 0}, {50, 25}, {150, 25}, {150, 0}, {200, 50}, {150, 100}, {150, 75}, {50, 75}, {50, 100}},
              {25, 25, 175, 75}},
        Arrow{834,
              100,
              101,
              {},
              {{0, 50}, {50, 0}, {50, 25}, {100, 25}, {100, 76}, {50, 76}, {50, 101}},
              {25, 25, 100, 76}},
        Arrow{833,
              120,
              80,
              {60000, 30000},
              {{0, 16}, {96, 16}, {96, 0}, {120, 40}, {96, 80}, {96, 64}, {0, 64}},
              {0, 16, 106, 64}},
        Arrow{839,
              1000,
              600,
              {},
              {{0, 300},   {135, 165}, {135, 233}, {433, 233}, {433, 135},  {365, 135}, {500, 0},   {635, 135},
               {568, 135}, {568, 233}, {865, 233}, {865, 165}, {1000, 300}, {865, 435}, {865, 368}, {568, 368},
               {568, 465}, {635, 465}, {500, 600}, {365, 465}, {433, 465},  {433, 368}, {135, 368}, {135, 435}},
              {68, 233, 933, 368}},
        Arrow{841,
              2000,
              1500,
              {},
              {{0, 1125},
               {375, 750},
               {375, 938},
               {1438, 938},
               {1438, 375},
               {1250, 375},
               {1625, 0},
               {2000, 375},
               {1813, 375},
               {1813, 1313},
               {375, 1313},
               {375, 1500}},
              {188, 938, 1625, 1313}},
        Arrow{840,
              2000,
              1500,
              {},
              {{0, 1125},
               {375, 750},
               {375, 938},
               {813, 938},
               {813, 375},
               {625, 375},
               {1000, 0},
               {1375, 375},
               {1188, 375},
               {1188, 938},
               {1625, 938},
               {1625, 750},
               {2000, 1125},
               {1625, 1500},
               {1625, 1313},
               {375, 1313},
               {375, 1500}},
              {188, 938, 1813, 1313}},
        // The process arrows.
        Arrow{846, 300, 100, {}, {{0, 0}, {250, 0}, {300, 50}, {250, 100}, {0, 100}, {50, 50}}, {50, 0, 250, 100}},
        Arrow{846, 100, 300, {}, {{0, 0}, {50, 0}, {100, 150}, {50, 300}, {0, 300}, {50, 150}}, {0, 0, 100, 300}},
        Arrow{846, 300, 100, {400000}, {{0, 0}, {300, 50}, {0, 100}, {300, 50}}, {0, 0, 300, 100}},
        Arrow{845, 200, 100, {}, {{0, 0}, {150, 0}, {200, 50}, {150, 100}, {0, 100}}, {0, 0, 175, 100}},
        Arrow{845, 200, 100, {300000}, {{0, 0}, {200, 50}, {0, 100}}, {0, 0, 100, 100}},
        Arrow{844,
              200,
              100,
              {},
              {{0, 25}, {150, 25}, {150, 0}, {200, 50}, {150, 100}, {150, 75}, {0, 75}, {25, 50}},
              {25, 25, 175, 75}},
        Arrow{
            844, 200, 100, {150000}, {{0, 0}, {150, 0}, {200, 50}, {150, 100}, {0, 100}, {50, 50}}, {50, 0, 150, 100}},
        // The arrow callouts.
        Arrow{882,
              100,
              100,
              {},
              {{0, 0},
               {100, 0},
               {100, 65},
               {63, 65},
               {63, 75},
               {75, 75},
               {50, 100},
               {25, 75},
               {38, 75},
               {38, 65},
               {0, 65}},
              {0, 0, 100, 65}},
        Arrow{885,
              200,
              100,
              {},
              {{0, 50},
               {25, 25},
               {25, 38},
               {52, 38},
               {52, 0},
               {148, 0},
               {148, 38},
               {175, 38},
               {175, 25},
               {200, 50},
               {175, 75},
               {175, 63},
               {148, 63},
               {148, 100},
               {52, 100},
               {52, 63},
               {25, 63},
               {25, 75}},
              {52, 0, 148, 100}},
        Arrow{885,
              200,
              100,
              {80000, 30000, 60000, 90000},
              {{0, 50}, {60, 20}, {60, 0}, {140, 0}, {140, 20}, {200, 50}, {140, 80}, {140, 100}, {60, 100}, {60, 80}},
              {60, 0, 140, 100}},
        Arrow{883,
              200,
              100,
              {},
              {{0, 50},
               {25, 25},
               {25, 38},
               {70, 38},
               {70, 0},
               {200, 0},
               {200, 100},
               {70, 100},
               {70, 63},
               {25, 63},
               {25, 75}},
              {70, 0, 200, 100}},
        Arrow{1005,
              100,
              200,
              {},
              {{0, 52},
               {38, 52},
               {38, 25},
               {25, 25},
               {50, 0},
               {75, 25},
               {63, 25},
               {63, 52},
               {100, 52},
               {100, 148},
               {63, 148},
               {63, 175},
               {75, 175},
               {50, 200},
               {25, 175},
               {38, 175},
               {38, 148},
               {0, 148}},
              {0, 52, 100, 148}}));

// The text runs into a head until the head's slope meets the shaft's edge. For 833 at 300 by 100
// the head is 50 long and the shaft half as high as the head, so the text ends at 300 - 25 = 275.
TEST(BlockArrowShapes, TextRectanglesOfTheDefaults) {
  EXPECT_EQ(figureOf(835, 200, 100).textRect(200, 100), (GDIRECTtag{50, 25, 150, 100}));
  EXPECT_EQ(figureOf(833, 300, 100).textRect(300, 100), (GDIRECTtag{0, 25, 275, 75}));
  EXPECT_EQ(figureOf(838, 100, 300).textRect(100, 300), (GDIRECTtag{25, 25, 75, 275}));
  EXPECT_EQ(figureOf(839, 400, 300).textRect(400, 300), (GDIRECTtag{34, 116, 366, 184}));
}

TEST(BlockArrowShapes, TextEdgesThatAreNotFiniteFallBackToTheBox) {
  // Heads of no width make the quad arrow's text inset 0/0: the rectangle spans the box across.
  EXPECT_EQ(figureOf(839, 1000, 1000, {22500, 0}).textRect(1000, 1000), (GDIRECTtag{0, 500, 1000, 500}));
  // The left edge is 5/32 of the short side, 15.6, rounded to 16. The short side is 100 in both
  // boxes, so turning the box leaves that edge alone.
  EXPECT_EQ(figureOf(843, 320, 100).textRect(320, 100), (GDIRECTtag{16, 25, 295, 75}));
  EXPECT_EQ(figureOf(843, 100, 300).textRect(100, 300), (GDIRECTtag{16, 75, 75, 225}));
  EXPECT_EQ(figureOf(882, 100, 300).textRect(100, 300), (GDIRECTtag{0, 0, 100, 195}));
  EXPECT_EQ(figureOf(886, 1001, 601).textRect(1001, 601), (GDIRECTtag{260, 156, 741, 445}));
}

// The two bars are closed sub-paths of their own in front of the arrow's. Their edges lie at 1, 2
// and 4 thirty-seconds of the height: 3.125, 6.25 and 12.5, which round to 3, 6 and 13.
TEST(BlockArrowShapes, StripedArrowDrawsItsBarsWithTheArrow) {
  const auto striped = build(figureOf(843, 200, 100));
  ASSERT_EQ(striped[0].subPaths.size(), 3u);
  EXPECT_EQ(striped[0].subPaths[0], (Points{{0, 25}, {3, 25}, {3, 75}, {0, 75}, {0, 25}}));
  EXPECT_EQ(striped[0].subPaths[1], (Points{{6, 25}, {13, 25}, {13, 75}, {6, 75}, {6, 25}}));
  // The count includes the closing point, so the four-way callout has 32 corners.
  EXPECT_EQ(build(figureOf(886, 1001, 601))[0].subPaths[0].size(), 33u);
}

// Tips use the box size halved as an integer, not a rounded half: a width of 101 gives 50, where
// rounding 50.5 would give 51. Shaft edges do round halves up, so the two calculations must stay
// apart.
TEST(BlockArrowShapes, TipsLieOnTheIntegerCentreLines) {
  EXPECT_EQ(build(figureOf(836, 101, 60))[0].subPaths[0][6], (GDIPOINTtag{50, 60}));
  const Points quad = build(figureOf(839, 1001, 601))[0].subPaths[0];
  EXPECT_EQ(quad[0], (GDIPOINTtag{0, 300}));
  EXPECT_EQ(quad[6], (GDIPOINTtag{500, 0}));
  EXPECT_EQ(build(figureOf(840, 2001, 1500))[0].subPaths[0][6], (GDIPOINTtag{1000, 0}));
}

// Connectors read these edges as floats by name instead of picking points out of a path. At 200 by
// 100 they agree with the table row for 837: heads end at 50 and 200 - 50, and the shaft runs from
// 25 to 75.
TEST(BlockArrowShapes, TheLeftRightArrowNamesItsOutlineForConnectors) {
  LeftRightArrowShape arrow(0, nullptr);
  // The shape is made directly here, so its box has to be placed before the outline is asked for;
  // the edges depend on that size.
  testing::placeBox(arrow, 200, 100);
  const LeftRightArrowShape::Outline outline = arrow.outline();
  EXPECT_FLOAT_EQ(outline.leftHeadEnd, 50);
  EXPECT_FLOAT_EQ(outline.rightHeadStart, 150);
  EXPECT_FLOAT_EQ(outline.shaftTop, 25);
  EXPECT_FLOAT_EQ(outline.shaftBottom, 75);
}

}  // namespace
}  // namespace smartarttovect
