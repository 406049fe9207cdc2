#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

struct Star {
  unsigned int type;
  int points;
};
constexpr Star stars[] = {{853, 4},  {854, 5},  {855, 6},  {856, 7},  {857, 8},
                          {858, 10}, {859, 12}, {860, 16}, {861, 24}, {862, 32}};

TEST(Stars, AlternateTipsAndInnerPointsInOneClosedOutline) {
  for (const Star& star : stars) {
    const auto passes = build(figureOf(star.type, 1000, 600));
    ASSERT_EQ(passes.size(), 2u) << star.type;
    ASSERT_EQ(passes[0].subPaths.size(), 1u) << star.type;
    const Points& outline = passes[0].subPaths[0];
    EXPECT_EQ(outline.size(), 2u * star.points + 1) << star.type;
    EXPECT_EQ(outline.front(), outline.back()) << star.type;
    EXPECT_EQ(passes[1].subPaths, passes[0].subPaths) << star.type;
  }
}

TEST(Stars, TakeTheirAxisTipsFromTheBoxsIntegerHalves) {
  for (const Star& star : stars) {
    const Points outline = build(figureOf(star.type, 101, 101))[0].subPaths.at(0);
    EXPECT_NE(std::find(outline.begin(), outline.end(), GDIPOINTtag{50, 0}), outline.end()) << star.type;
  }
  // Star12: the tip at a quarter of the box is the integer quarter, the one at three quarters a rounded guide.
  const Points star12 = build(figureOf(859, 1002, 600))[0].subPaths.at(0);
  EXPECT_EQ(star12[4], (GDIPOINTtag{250, 40}));
  EXPECT_EQ(star12[8], (GDIPOINTtag{752, 40}));
  // Star6 in a box 10 high: the first tip at the integer quarter, the lower ones at the rounded 7.5.
  const Points star6 = build(figureOf(855, 100, 10))[0].subPaths.at(0);
  EXPECT_EQ(star6.front().y, 2);
  EXPECT_EQ(star6[6].y, 8);
  EXPECT_EQ(star6[10].y, 8);
}

TEST(Stars, WorkedExample) {
  // Star8 in 1000 x 600 with its default adj of 37500.
  const Points expected = {{0, 300},   {154, 214}, {146, 88},   {356, 92},  {500, 0},   {644, 92},
                           {854, 88},  {846, 214}, {1000, 300}, {846, 386}, {854, 512}, {644, 508},
                           {500, 600}, {356, 508}, {146, 512},  {154, 386}, {0, 300}};
  EXPECT_EQ(build(figureOf(857, 1000, 600))[0].subPaths.at(0), expected);
  EXPECT_EQ(figureOf(857, 1000, 600).textRect(1000, 600), (GDIRECTtag{154, 92, 846, 508}));
}

TEST(Stars, DegenerateAdjustValuesAndBoxes) {
  // adj below 0: every inner point at the centre.
  const Points spikes = build(figureOf(857, 1000, 600, {-5}))[0].subPaths.at(0);
  EXPECT_EQ(spikes[1], (GDIPOINTtag{500, 300}));
  EXPECT_EQ(figureOf(857, 1000, 600, {-5}).textRect(1000, 600), (GDIRECTtag{500, 300, 500, 300}));
  // Nothing left of a box of no size.
  for (const Star& star : stars) EXPECT_TRUE(build(figureOf(star.type, 0, 0))[0].subPaths.empty()) << star.type;
}

TEST(Seals, AreFixedBurstsInTheirOwnPathSpace) {
  const auto seal1 = build(figureOf(868, 1000, 600));
  EXPECT_EQ(seal1[0].subPaths.at(0).size(), 25u);
  EXPECT_EQ(seal1[0].subPaths[0].front(), (GDIPOINTtag{10800, 5800}));
  EXPECT_EQ(build(figureOf(869, 0, 0))[1].subPaths.at(0).size(), 29u);  // collapsed only when mapped
  EXPECT_EQ(figureOf(868, 21600, 21600).textRect(21600, 21600), (GDIRECTtag{4627, 6320, 16702, 13937}));
  EXPECT_EQ(figureOf(869, 21600, 21600).textRect(21600, 21600), (GDIRECTtag{5372, 6382, 14640, 15935}));
}

}  // namespace
}  // namespace smartarttovect
