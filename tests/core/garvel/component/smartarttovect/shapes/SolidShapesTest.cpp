/*
 * Checks shapes with shaded faces, holes or inner lines by building their figures into points
 * without drawing them. Passes and sub-paths are addressed by position, so their order is part of
 * what is fixed here: the plain fill comes first and the lines laid over it come later.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

TEST(SolidShapes, TextRectanglesOfTheWorkedExamples) {
  struct Case {
    unsigned int type;
    int width;
    int height;
    std::vector<float> adjust;
    GDIRECTtag text;
  };
  // Halves round up on every edge: the inset 12.5 of 866 gives 13 on the left, and 187.5 gives 188
  // on the right. Limits on adjust values can depend on the box: for 950, 90000 puts the text top
  // at 90 in 100 by 200, but in 200 by 100 it is cut back and the top is 50.
  const Case cases[] = {
      {866, 200, 100, {}, {13, 13, 188, 88}},      {866, 100, 100, {60000}, {50, 50, 50, 50}},
      {865, 100, 100, {}, {0, 25, 75, 100}},       {865, 200, 100, {}, {0, 25, 175, 100}},
      {950, 100, 200, {}, {0, 25, 100, 188}},      {950, 200, 100, {90000}, {0, 50, 200, 75}},
      {950, 100, 200, {90000}, {0, 90, 100, 155}}, {950, 0, 50, {}, {0, 0, 0, 50}},
      {867, 120, 60, {}, {0, 0, 120, 50}},         {867, 100, 100, {}, {0, 0, 100, 83}},
      {910, 200, 100, {}, {29, 15, 171, 85}},      {921, 216, 108, {}, {30, 16, 171, 87}},
      {994, 200, 100, {}, {0, 0, 200, 100}},       {990, 50, 40, {}, {0, 0, 50, 40}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(figureOf(c.type, c.width, c.height, c.adjust).textRect(c.width, c.height), c.text) << c.type;
  }
}

TEST(SolidShapes, ShadedFacesLieOnThePlainFill) {
  const auto bevel = build(figureOf(866, 200, 100));
  ASSERT_EQ(bevel.size(), 6u);
  EXPECT_EQ(bevel[0].fill, PathFillMode::Norm);
  // The plain fill holds the inner rectangle and then the four faces.
  EXPECT_EQ(bevel[0].subPaths.size(), 5u);
  EXPECT_EQ(bevel[0].subPaths[0], (Points{{13, 13}, {188, 13}, {188, 88}, {13, 88}, {13, 13}}));
  const PathFillMode faces[] = {PathFillMode::LightenLess, PathFillMode::DarkenLess, PathFillMode::Lighten,
                                PathFillMode::Darken};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bevel[1 + i].fill, faces[i]);
    // Each shade repeats a face that the plain fill already covers, because the shades are
    // overlays that tint the colour beneath.
    EXPECT_EQ(bevel[1 + i].subPaths[0], bevel[0].subPaths[1 + i]);
  }
  EXPECT_EQ(bevel[5].subPaths.size(), 6u);

  const auto cube = build(figureOf(865, 100, 100));
  // The first sub-path is the front face, shifted back by 25 and joined into one silhouette of six
  // corners.
  EXPECT_EQ(cube[0].subPaths[0], (Points{{0, 25}, {25, 0}, {100, 0}, {100, 75}, {75, 100}, {0, 100}, {0, 25}}));

  const auto fold = build(figureOf(867, 120, 60));
  ASSERT_EQ(fold.size(), 4u);
  // The fold takes 10 units off the corner, from 120 to 110 and from 60 to 50, and its inner point
  // lies 2 further in on each axis, at (112, 52).
  EXPECT_EQ(fold[1].subPaths[0], (Points{{110, 60}, {112, 52}, {120, 50}, {110, 60}}));
  EXPECT_EQ(fold[2].fill, PathFillMode::DarkenLess);
}

TEST(SolidShapes, DonutHoleRunsTheOtherWayAndVanishesAtItsWidest) {
  const auto ring = build(figureOf(910, 200, 100));
  ASSERT_EQ(ring[0].subPaths.size(), 2u);
  EXPECT_EQ(ring[0].subPaths[0].front(), (GDIPOINTtag{0, 50}));
  // The ring is 25 thick here, so the hole starts 25 to the right of the outer ellipse's left end.
  EXPECT_EQ(ring[0].subPaths[1].front(), (GDIPOINTtag{25, 50}));
  // The value is capped where the ring's thickness reaches the radius of 50; the hole then has no
  // size and leaves no sub-path.
  EXPECT_EQ(build(figureOf(910, 100, 100, {60000}))[0].subPaths.size(), 1u);
}

TEST(SolidShapes, FunnelMouthIsAHoleInItsBody) {
  const auto funnel = build(figureOf(994, 200, 100));
  ASSERT_EQ(funnel[0].subPaths.size(), 2u);
  EXPECT_EQ(funnel[0].subPaths[0].front(), (GDIPOINTtag{1, 28}));
  // The point is searched for because its index depends on how many samples the arcs before it
  // produce.
  EXPECT_NE(std::find(funnel[0].subPaths[0].begin(), funnel[0].subPaths[0].end(), GDIPOINTtag{125, 95}),
            funnel[0].subPaths[0].end());
  EXPECT_EQ(funnel[0].subPaths[1].front(), (GDIPOINTtag{5, 25}));
}

TEST(SolidShapes, CloudOutlinesThenCurls) {
  const auto cloud = build(figureOf(921, 43200, 43200));
  ASSERT_EQ(cloud.size(), 3u);
  EXPECT_EQ(cloud[0].subPaths.size(), 1u);
  // The outline starts with its first arc's first sample, within a unit of the start point.
  EXPECT_NEAR(cloud[0].subPaths[0].front().x, 3900, 1);
  EXPECT_NEAR(cloud[0].subPaths[0].front().y, 14370, 1);
  EXPECT_EQ(cloud[2].subPaths.size(), 11u);
  EXPECT_NEAR(cloud[2].subPaths[0].front().x, 4693, 1);
}

TEST(SolidShapes, ChartMarksStrokeTheirLinesOverTheSquare) {
  const auto plus = build(figureOf(990, 100, 100));
  ASSERT_EQ(plus.size(), 2u);
  EXPECT_EQ(plus[0].fill, PathFillMode::Norm);
  // The lines run to 10000 in a box of 100 because path spaces stay unscaled in these builds.
  EXPECT_EQ(plus[1].subPaths, (std::vector<Points>{{{5000, 0}, {5000, 10000}}, {{0, 5000}, {10000, 5000}}}));
  EXPECT_EQ(build(figureOf(991, 100, 100))[1].subPaths.size(), 3u);
  EXPECT_EQ(build(figureOf(992, 100, 100))[1].subPaths.size(), 2u);
}

}  // namespace
}  // namespace smartarttovect
