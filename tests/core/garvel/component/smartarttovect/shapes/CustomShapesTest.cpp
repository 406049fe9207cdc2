/*
 * Checks the shapes numbered 922 to 927: bevelled diamond and octagon, two arrow figures,
 * doorplate and moon. Adjust values pass through setAdjustValue, which limits them, and the
 * remaining tests compare the built passes with worked coordinates. The bevelled shapes depend on
 * pass order, since each face is a plain fill followed by a shade. Curved shapes also depend on
 * the quality given to build, which sets how many points a curve gets.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

TEST(CustomShapes, LimitAdjustValuesAsTheyAreStored) {
  // One limit to check: value is what the caller sets, stored is the value that must give the same
  // geometry. Equal numbers mean the value lies within its limits and is kept.
  struct Case {
    unsigned int type;
    int index;
    float value;
    float stored;
  };
  // A 7-wide box turns a share into a truncated unit count, which shows the stored value through the geometry;
  // the arrows show it through a 100000-wide box instead.
  for (const Case& c : {Case{922, 0, 60000, 50000},
                        {927, 0, 60000, 60000},
                        {927, 0, 90000, 87500},
                        {922, 0, -5, 0},
                        {924, 2, 150000, 100000}}) {
    // The limited value is not read back. A second shape is given the expected value directly, and
    // the two outlines must match.
    auto shape = createShape(c.type, nullptr);
    shape->setAdjustValue(c.index, c.value);
    auto reference = createShape(c.type, nullptr);
    reference->setAdjustValue(c.index, c.stored);
    // In a box of 100000 by 100000 one unit of an adjust value is one unit of length, so small
    // differences in the stored value are not lost to rounding.
    EXPECT_EQ(build(shape->figure(100000, 100000))[0].subPaths, build(reference->figure(100000, 100000))[0].subPaths)
        << c.type << " " << c.value;
  }
}

TEST(CustomShapes, TakeTheWholeBoxForTheirText) {
  for (unsigned int type = 922; type <= 927; ++type) {
    auto shape = createShape(type, nullptr);
    // A value set on purpose shows that the text rectangle does not follow the geometry.
    shape->setAdjustValue(0, 30000);
    EXPECT_EQ(shape->figure(300, 200).textRect(300, 200), (GDIRECTtag{0, 0, 300, 200})) << type;
  }
}

TEST(CustomShapes, BevelledOctagonShadesEightFaces) {
  const auto passes = build(figureOf(923, 1000, 600));
  // One front pass plus two for each of the eight faces: 1 + 8 * 2 = 17.
  ASSERT_EQ(passes.size(), 17u);
  EXPECT_EQ(passes[0].fill, PathFillMode::Norm);
  EXPECT_TRUE(passes[0].stroke);
  EXPECT_EQ(
      passes[0].subPaths[0],
      (Points{{832, 75}, {925, 207}, {925, 393}, {832, 525}, {168, 525}, {75, 393}, {75, 207}, {168, 75}, {832, 75}}));
  // Shades by face index, going from light to dark and back; face 5 alone is fully darkened.
  const PathFillMode overlays[] = {PathFillMode::Lighten,     PathFillMode::Lighten,    PathFillMode::Lighten,
                                   PathFillMode::LightenLess, PathFillMode::DarkenLess, PathFillMode::Darken,
                                   PathFillMode::DarkenLess,  PathFillMode::LightenLess};
  // Face n uses passes 1 + 2n and 2 + 2n: first the plain fill without a line, then the shade with
  // one. Face 5 is passes 11 and 12. Swapping a pair would let the plain fill cover the shade and
  // its line.
  for (int face = 0; face < 8; ++face) {
    EXPECT_EQ(passes[1 + 2 * face].fill, PathFillMode::Norm);
    EXPECT_FALSE(passes[1 + 2 * face].stroke);
    EXPECT_EQ(passes[2 + 2 * face].fill, overlays[face]);
    EXPECT_TRUE(passes[2 + 2 * face].stroke);
  }
  // The left face joins the outer octagon's left edge to the inner one's.
  EXPECT_EQ(passes[1].subPaths[0], (Points{{0, 424}, {0, 176}, {75, 207}, {75, 393}, {0, 424}}));
  // On an odd square the faces and the front measure the inner top-right corner differently.
  EXPECT_EQ(build(figureOf(923, 601, 601))[7].subPaths[0][3], (GDIPOINTtag{394, 75}));
  // The two corners differ by one unit, 394 against 393, so the front and the faces cannot share
  // one rounded value.
  EXPECT_EQ(build(figureOf(923, 601, 601))[0].subPaths[0][0], (GDIPOINTtag{393, 75}));
}

// The bevel is an eighth of the short side, 75 of 600, and one front plus four pairs of face
// passes makes nine.
TEST(CustomShapes, BevelledDiamondShadesFourFaces) {
  const auto passes = build(figureOf(922, 1000, 600));
  ASSERT_EQ(passes.size(), 9u);
  EXPECT_EQ(passes[0].subPaths[0], (Points{{500, 75}, {925, 300}, {500, 525}, {75, 300}, {500, 75}}));
  // The upper left face lies between the outer edge, (0, 300) to (500, 0), and the front's edge,
  // (75, 300) to (500, 75).
  EXPECT_EQ(passes[2].subPaths[0], (Points{{0, 300}, {75, 300}, {500, 75}, {500, 0}, {0, 300}}));
  // Odd sizes show both roundings: the middle is 601 / 2 = 300 by integer division, while the
  // right corner, 601 - 75.125 = 525.875, rounds to 526.
  EXPECT_EQ(build(figureOf(922, 601, 1001))[0].subPaths[0],
            (Points{{300, 75}, {526, 500}, {300, 926}, {75, 500}, {300, 75}}));
  // At the deepest bevel of a square the front face is one point, dropped.
  EXPECT_TRUE(build(figureOf(922, 600, 600, {50000}))[0].subPaths.empty());
}

TEST(CustomShapes, ArrowsAndCalloutFollowTheirGuides) {
  // The values are shares of the short side, 2000: heads are 220 deep, and their corners and the
  // shafts lie 500 and 620 in from the box edges.
  EXPECT_EQ(build(figureOf(924, 3000, 2000, {11000, 25000, 31000}))[0].subPaths[0], (Points{{620, 220},
                                                                                            {500, 220},
                                                                                            {1500, 0},
                                                                                            {2500, 220},
                                                                                            {2380, 220},
                                                                                            {2380, 620},
                                                                                            {2780, 620},
                                                                                            {2780, 500},
                                                                                            {3000, 1000},
                                                                                            {2780, 1500},
                                                                                            {2780, 1380},
                                                                                            {2380, 1380},
                                                                                            {2380, 1780},
                                                                                            {2500, 1780},
                                                                                            {1500, 2000},
                                                                                            {500, 1780},
                                                                                            {620, 1780},
                                                                                            {620, 220}}));
  // At the defaults the heads are 750 deep, half the height, so the shafts vanish and neighbouring
  // points that coincide are merged.
  EXPECT_EQ(build(figureOf(924, 3000, 1500))[0].subPaths[0],
            (Points{{750, 750}, {1500, 0}, {2250, 750}, {3000, 750}, {2250, 750}, {1500, 1500}, {750, 750}}));
  // The four values give 160 for the head depth, 600 for the space beside the box, 400 for the
  // shaft inset and 300 for the head inset. The box therefore ends at 3000 - 600 = 2400.
  EXPECT_EQ(build(figureOf(925, 3000, 2000, {8000, 30000, 20000, 15000}))[0].subPaths[0],
            (Points{{400, 400},   {400, 1600}, {2400, 1600}, {2600, 1600}, {2600, 1400}, {2840, 1400}, {2840, 1700},
                    {3000, 1000}, {2840, 300}, {2840, 600},  {2600, 600},  {2600, 400},  {2400, 400},  {2400, 160},
                    {2700, 160},  {1500, 0},   {300, 160},   {600, 160},   {600, 400},   {400, 400}}));
  // With all values at zero the outline is the box itself, and the tips stay as extra points in
  // the middle of the top and right edges.
  EXPECT_EQ(build(figureOf(925, 3000, 1500, {0, 0, 0, 0}))[0].subPaths[0],
            (Points{{0, 0}, {0, 1500}, {3000, 1500}, {3000, 750}, {3000, 0}, {1500, 0}, {0, 0}}));
  const auto single = build(figureOf(925, 3000, 1500));
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].fill, PathFillMode::Norm);
  EXPECT_TRUE(single[0].stroke);
}

// The corners curve inward with a radius of a sixth of the short side, 250 of 1500. The step count
// includes both ends of a curve: five steps give (0, 250), three points between and (250, 0).
TEST(CustomShapes, DoorplateCornersAreCurvesAtTheBezierStepCount) {
  // Quality 37 gives five Bezier steps, 31 gives four.
  EXPECT_EQ(build(figureOf(926, 3000, 1500), 37)[0].subPaths[0],
            (Points{{0, 250},     {91, 228},   {171, 171},  {228, 91},    {250, 0},     {2750, 0},    {2771, 91},
                    {2828, 171},  {2908, 228}, {3000, 250}, {3000, 1250}, {2908, 1271}, {2828, 1328}, {2771, 1408},
                    {2750, 1500}, {250, 1500}, {228, 1408}, {171, 1328},  {91, 1271},   {0, 1250},    {0, 250}}));
  // A radius of one unit leaves no room for points between the ends, so each corner becomes a
  // straight cut.
  EXPECT_EQ(build(figureOf(926, 10, 6), 37)[0].subPaths[0],
            (Points{{0, 1}, {1, 0}, {9, 0}, {10, 1}, {10, 5}, {9, 6}, {1, 6}, {0, 5}, {0, 1}}));
  const Points square = build(figureOf(926, 1000, 1000, {50000}), 31)[0].subPaths[0];
  // Four corners of four points each. With a radius of 500 each curve ends where the next begins,
  // and both copies of that point are kept; the last curve ends on the start, so no closing point
  // is added.
  EXPECT_EQ(square.size(), 16u);
  EXPECT_EQ((Points{square.begin(), square.begin() + 4}), (Points{{0, 500}, {240, 425}, {425, 240}, {500, 0}}));
}

// Outer and inner curve share their ends, and the path starts and closes at the bottom left
// corner. Only places the curves must pass are checked, not each flattened point.
TEST(CustomShapes, WaxingMoonIsTwoHalfEllipses) {
  const auto passes = build(figureOf(927, 200, 100));
  ASSERT_EQ(passes.size(), 1u);
  const Points& outline = passes[0].subPaths[0];
  // The outer half reaches the right edge; at the default the inner one crosses mid-height half-way across.
  const auto reaches = [&](int x, int y) {
    return std::any_of(outline.begin(), outline.end(),
                       [&](GDIPOINTtag p) { return std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1; });
  };
  EXPECT_TRUE(reaches(200, 50));
  EXPECT_TRUE(reaches(100, 50));
  EXPECT_EQ(outline.front(), (GDIPOINTtag{0, 100}));
  EXPECT_EQ(outline.front(), outline.back());
}

}  // namespace
}  // namespace smartarttovect
