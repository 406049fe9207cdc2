/*
 * Builds the figures of the ribbon, scroll and wave presets and checks their text rectangles, the
 * make-up of their passes and their sampled curves. Ribbons and scrolls have three passes: one
 * fills the outline together with the folds, one shades the folds and one strokes the lines. A
 * step count of 0 passed to build() keeps the curves short enough to list their points in full.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

constexpr unsigned int ellipseRibbon = 903, ellipseRibbon2 = 904, wave = 940, doubleWave = 941, horizontalScroll = 956,
                       verticalScroll = 957, ribbon = 958, ribbon2 = 959, leftRightRibbon = 999;

TEST(Banners, PlaceTheirText) {
  const struct {
    unsigned int type;
    int width;
    int height;
    // Empty means the preset's defaults. Values beyond the range are limited: for ribbon, 40000
    // and 80000 give a text top at 200, a third of the height 600, and a text width of 750, three
    // quarters of 1000.
    std::vector<float> adjust;
    GDIRECTtag text;
  } cases[] = {
      {ribbon, 1000, 600, {}, {250, 100, 750, 600}},
      {ribbon, 1000, 600, {40000, 80000}, {125, 200, 875, 600}},
      {ribbon2, 1000, 600, {}, {250, 0, 750, 500}},
      {leftRightRibbon, 1000, 600, {}, {300, 100, 700, 500}},
      {leftRightRibbon, 1000, 600, {90000, 200000, 50000}, {469, 0, 531, 600}},
      {ellipseRibbon, 1000, 600, {}, {250, 150, 750, 581}},
      {ellipseRibbon2, 1000, 600, {}, {250, 19, 750, 450}},
      {horizontalScroll, 400, 100, {}, {13, 13, 394, 88}},
      {verticalScroll, 100, 400, {}, {13, 13, 88, 394}},
      {wave, 1000, 600, {}, {0, 150, 1000, 450}},
      {doubleWave, 1000, 600, {}, {0, 75, 1000, 525}},
  };
  // The ribbon pairs mirror each other from top to bottom, so in a height of 600 the curved
  // ribbon's rows 150 to 581 turn into 19 to 450.
  for (const auto& c : cases) {
    EXPECT_EQ(figureOf(c.type, c.width, c.height, c.adjust).textRect(c.width, c.height), c.text) << c.type;
  }
}

TEST(Banners, FillOutlineAndFoldsTogetherThenShadeTheFolds) {
  for (const unsigned int type :
       {ribbon, ribbon2, leftRightRibbon, ellipseRibbon, ellipseRibbon2, horizontalScroll, verticalScroll}) {
    const Figure figure = figureOf(type, 1000, 600);
    ASSERT_EQ(figure.passes().size(), 3u) << type;
    EXPECT_EQ(figure.passes()[0].groups.size(), 2u) << type;
    EXPECT_EQ(figure.passes()[1].fill, PathFillMode::DarkenLess) << type;
    EXPECT_TRUE(figure.passes()[2].stroke) << type;
  }
}

TEST(Banners, CurvedRibbonWorkedExample) {
  // Three Bezier steps, as at quality 0.
  const auto passes = build(figureOf(ellipseRibbon, 1000, 600), 0);
  // A curve adds its start, middle and end. Where a line has just reached the start, that point
  // appears twice in a row, as (250, 131) does, so repeated points are expected here.
  const Points outline = {{0, 0},     {187, 45},  {375, 70},  {250, 131}, {250, 131}, {500, 150},  {750, 131},
                          {625, 70},  {625, 70},  {812, 45},  {1000, 0},  {875, 258}, {1000, 450}, {1000, 450},
                          {875, 483}, {750, 506}, {750, 581}, {750, 581}, {500, 600}, {250, 581},  {250, 506},
                          {250, 506}, {125, 483}, {0, 450},   {125, 258}, {0, 0}};
  ASSERT_EQ(passes[0].subPaths.size(), 2u);
  EXPECT_EQ(passes[0].subPaths[0], outline);
  const Points folds = {{375, 145}, {375, 70},  {250, 131}, {250, 131}, {500, 150}, {750, 131},
                        {625, 70},  {625, 145}, {625, 145}, {500, 150}, {375, 145}};
  EXPECT_EQ(passes[1].subPaths.at(0), folds);
  ASSERT_EQ(passes[2].subPaths.size(), 5u);
  EXPECT_EQ(passes[2].subPaths[1], (Points{{250, 506}, {250, 131}}));
  // The arched ribbon's top control point rounds toward zero, so the curve's middle sample lies on the edge.
  const auto arched = build(figureOf(ellipseRibbon2, 1000, 600), 0);
  EXPECT_EQ(arched[0].subPaths.at(0)[18], (GDIPOINTtag{500, 0}));
  EXPECT_EQ(arched[2].subPaths.at(0).size(), 27u);
}

TEST(Banners, WavesSampleTheirCurves) {
  // With the default quality a curve gives 16 samples. Two curves and 2 further points make 34,
  // and the double wave's four curves make 66.
  EXPECT_EQ(build(figureOf(wave, 1000, 600))[0].subPaths.at(0).size(), 2u * 16 + 2);
  EXPECT_EQ(build(figureOf(doubleWave, 1000, 600))[0].subPaths.at(0).size(), 4u * 16 + 2);
  EXPECT_EQ(build(figureOf(wave, 1000, 600))[0].subPaths[0].front(), (GDIPOINTtag{0, 75}));
}

TEST(Banners, ScrollWithoutCurlsIsItsSheet) {
  const auto passes = build(figureOf(horizontalScroll, 400, 100, {0}));
  EXPECT_EQ(passes[0].subPaths.at(0), (Points{{400, 0}, {0, 0}, {0, 100}, {400, 100}, {400, 0}}));
  // With an adjust value of 0 there is no curl to shade, so the fold pass is empty. The stroke
  // pass still has the sheet's left edge as a line of its own.
  EXPECT_TRUE(passes[1].subPaths.empty());
  ASSERT_EQ(passes[2].subPaths.size(), 2u);
  EXPECT_EQ(passes[2].subPaths[1], (Points{{0, 0}, {0, 100}}));
}

}  // namespace
}  // namespace smartarttovect
