#include <gtest/gtest.h>

#include <algorithm>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

constexpr unsigned int alternateProcess = 960, collate = 961, connector = 962, decision = 963, delay = 964,
                       document = 966, extract = 967, magneticDisk = 970, magneticTape = 972, multidocument = 976,
                       orShape = 980, predefinedProcess = 981, process = 983, sort = 986, summingJunction = 987,
                       terminator = 988;
constexpr unsigned int callout1 = 887, accentBorderCallout2 = 894, callout3 = 895, wedgeEllipse = 899, wedgeRect = 900,
                       wedgeRoundRect = 901;

struct TextCase {
  unsigned int type;
  int width;
  int height;
  std::vector<float> adjust;
  GDIRECTtag text;
};

TEST(FlowchartsAndCallouts, PlaceTheirText) {
  const TextCase cases[] = {
      {decision, 10, 7, {}, {2, 1, 8, 5}},
      {connector, 100, 100, {}, {15, 15, 85, 85}},
      {summingJunction, 100, 100, {}, {15, 15, 85, 85}},
      {alternateProcess, 60, 30, {}, {1, 1, 59, 29}},
      {terminator, 21600, 21600, {}, {1018, 3163, 20582, 18437}},
      // h / 2 by integer division: rounding 3.5 would give 4.
      {extract, 10, 7, {}, {2, 3, 8, 7}},
      {process, 0, 0, {}, {0, 0, 0, 0}},
      {callout3, 1000, 600, {}, {0, 0, 1000, 600}},
      {wedgeRect, 1000, 600, {}, {0, 0, 1000, 600}},
      {wedgeRoundRect, 1000, 600, {}, {29, 29, 971, 571}},
      {wedgeEllipse, 1000, 600, {}, {146, 88, 854, 512}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(figureOf(c.type, c.width, c.height, c.adjust).textRect(c.width, c.height), c.text) << c.type;
  }
}

struct SubPathCase {
  unsigned int type;
  int width;
  int height;
  std::vector<float> adjust;
  std::size_t pass;
  std::size_t subPath;
  Points points;
};

class ShapeSubPath : public ::testing::TestWithParam<SubPathCase> {};

TEST_P(ShapeSubPath, MatchesTheWorkedExample) {
  const SubPathCase& c = GetParam();
  const auto passes = build(figureOf(c.type, c.width, c.height, c.adjust));
  ASSERT_LT(c.pass, passes.size());
  ASSERT_LT(c.subPath, passes[c.pass].subPaths.size());
  EXPECT_EQ(passes[c.pass].subPaths[c.subPath], c.points);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ShapeSubPath,
    ::testing::Values(
        // Path spaces stay unscaled here: the points are the preset's own, times 1000 for the small spaces.
        SubPathCase{decision, 10, 7, {}, 0, 0, {{0, 1000}, {1000, 0}, {2000, 1000}, {1000, 2000}, {0, 1000}}},
        SubPathCase{predefinedProcess, 10, 7, {}, 1, 1, {{7000, 0}, {7000, 8000}}},
        SubPathCase{
            collate, 10, 7, {}, 0, 0, {{0, 0}, {2000, 0}, {1000, 1000}, {2000, 2000}, {0, 2000}, {1000, 1000}, {0, 0}}},
        SubPathCase{sort, 10, 7, {}, 1, 0, {{0, 1000}, {2000, 1000}}},
        SubPathCase{summingJunction, 1000, 1000, {}, 1, 0, {{146, 146}, {854, 854}}},
        SubPathCase{summingJunction, 1000, 1000, {}, 1, 1, {{854, 146}, {146, 854}}},
        SubPathCase{summingJunction, 1001, 777, {}, 1, 0, {{147, 114}, {854, 663}}},
        SubPathCase{orShape, 1001, 601, {}, 1, 0, {{500, 0}, {500, 601}}},
        SubPathCase{orShape, 1001, 601, {}, 1, 1, {{0, 300}, {1001, 300}}},
        // The line callouts' leaders leave the box: -83.33 rounds to -82.
        SubPathCase{callout1, 1000, 600, {}, 1, 0, {{-82, 113}, {-382, 675}}},
        SubPathCase{accentBorderCallout2, 1000, 600, {}, 2, 0, {{-82, 0}, {-82, 600}}},
        SubPathCase{accentBorderCallout2, 1000, 600, {}, 3, 0, {{-82, 113}, {-166, 113}, {-466, 675}}},
        SubPathCase{callout3, 1000, 600, {}, 1, 0, {{-82, 113}, {-166, 113}, {-166, 600}, {-82, 678}}},
        // The wedge on the bottom edge; its top point falls onto the edge and is skipped.
        SubPathCase{wedgeRect,
                    1000,
                    600,
                    {},
                    0,
                    0,
                    {{0, 0},
                     {167, 0},
                     {417, 0},
                     {1000, 0},
                     {1000, 350},
                     {1000, 500},
                     {1000, 600},
                     {417, 600},
                     {292, 675},
                     {167, 600},
                     {0, 600},
                     {0, 500},
                     {0, 350},
                     {0, 0}}},
        // A tip inside the box moves onto the right edge: the outline is the rectangle.
        SubPathCase{wedgeRect,
                    1000,
                    600,
                    {10000, 10000},
                    0,
                    0,
                    {{0, 0},
                     {583, 0},
                     {833, 0},
                     {1000, 0},
                     {1000, 350},
                     {1000, 360},
                     {1000, 500},
                     {1000, 600},
                     {833, 600},
                     {583, 600},
                     {0, 600},
                     {0, 500},
                     {0, 350},
                     {0, 0}}}));

TEST(FlowchartsAndCallouts, CurvesAreSampledAtTheQualitysSteps) {
  // 16 Bezier steps at the top quality: four corners and the close around 16 samples, the first repeating.
  EXPECT_EQ(build(figureOf(document, 100, 100))[0].subPaths.at(0).size(), 20u);
  EXPECT_EQ(build(figureOf(document, 100, 100), 0)[0].subPaths.at(0).size(), 7u);
  const auto pages = build(figureOf(multidocument, 100, 100));
  ASSERT_EQ(pages[0].subPaths.size(), 3u);
  EXPECT_EQ(pages[0].subPaths[0].size() + pages[0].subPaths[1].size() + pages[0].subPaths[2].size(), 3u * 16 + 15);
  EXPECT_EQ(pages[1].subPaths.back().size(), 16u + 4);
}

TEST(FlowchartsAndCallouts, ArcsStartWhereThePresetSays) {
  // The alternate process rounds its corner radius apart from its edges: in 51 x 100, s is 9 and x2 is 43.
  const auto rounded = build(figureOf(alternateProcess, 51, 100))[0].subPaths.at(0);
  for (const GDIPOINTtag start : {GDIPOINTtag{0, 9}, {43, 0}, {51, 92}, {9, 100}}) {
    EXPECT_NE(std::find(rounded.begin(), rounded.end(), start), rounded.end()) << start;
  }
  // The delay's half ellipse on the integer halves.
  const auto delayed = build(figureOf(delay, 1001, 777))[0].subPaths.at(0);
  EXPECT_EQ(delayed.front(), (GDIPOINTtag{0, 0}));
  EXPECT_EQ(delayed[1], (GDIPOINTtag{500, 0}));
  EXPECT_EQ(delayed[delayed.size() - 3], (GDIPOINTtag{500, 776}));
  EXPECT_EQ(delayed[delayed.size() - 2], (GDIPOINTtag{0, 777}));
  // The tape's tail runs to the bottom-right corner at the guide ib.
  const auto tape = build(figureOf(magneticTape, 1000, 600))[0].subPaths.at(0);
  EXPECT_EQ(tape.front(), (GDIPOINTtag{500, 600}));
  EXPECT_EQ(tape[tape.size() - 3], (GDIPOINTtag{1000, 512}));
  EXPECT_EQ(tape[tape.size() - 2], (GDIPOINTtag{1000, 600}));
  // The magnetic disk's rim is an open arc from the right end of the top ellipse.
  const auto disk = build(figureOf(magneticDisk, 100, 100));
  ASSERT_EQ(disk.size(), 3u);
  EXPECT_EQ(disk[1].subPaths.at(0).front(), (GDIPOINTtag{6000, 1000}));
  EXPECT_EQ(disk[1].subPaths.at(0).back(), (GDIPOINTtag{0, 1000}));
}

TEST(FlowchartsAndCallouts, CalloutsDrawUnclipped) {
  for (const unsigned int type : {callout1, accentBorderCallout2, wedgeRect, wedgeRoundRect, wedgeEllipse}) {
    EXPECT_TRUE(figureOf(type, 1000, 600).isUnclipped()) << type;
  }
  EXPECT_FALSE(figureOf(process, 1000, 600).isUnclipped());
  // Pass counts: a line callout draws its fill, its outline, its bar and its leader as the variant asks.
  EXPECT_EQ(build(figureOf(callout1, 1000, 600)).size(), 2u);
  EXPECT_EQ(build(figureOf(accentBorderCallout2, 1000, 600)).size(), 4u);
  // Coinciding leader points leave one point, still written.
  const auto collapsed = build(figureOf(callout1, 1000, 600, {50000, 50000, 50000, 50000}));
  EXPECT_EQ(collapsed[1].subPaths, (std::vector<Points>{{{500, 300}}}));
}

TEST(FlowchartsAndCallouts, EllipseCalloutGoesTheLongWayRound) {
  const auto passes = build(figureOf(wedgeEllipse, 1000, 600));
  const Points& outline = passes[0].subPaths.at(0);
  EXPECT_EQ(outline.front(), (GDIPOINTtag{292, 675}));  // the tip
  // The arc reaches the ellipse's top, left and right ends, far from the wedge below.
  const auto [left, right] =
      std::minmax_element(outline.begin(), outline.end(), [](auto a, auto b) { return a.x < b.x; });
  const auto top = std::min_element(outline.begin(), outline.end(), [](auto a, auto b) { return a.y < b.y; });
  EXPECT_LE(left->x, 1);
  EXPECT_GE(right->x, 999);
  EXPECT_LE(top->y, 1);
}

}  // namespace
}  // namespace smartarttovect

namespace smartarttovect {
namespace {

constexpr unsigned int cloudCallout = 902;

TEST(CloudCallout, FillsCloudAndBubblesTogetherThenOutlinesEach) {
  const Figure figure = figureOf(cloudCallout, 1000, 600);
  EXPECT_TRUE(figure.isNonZeroFill());
  EXPECT_TRUE(figure.isUnclipped());
  const auto passes = build(figure);
  ASSERT_EQ(passes.size(), 6u);
  EXPECT_EQ(passes[0].subPaths.size(), 4u);
  for (std::size_t i = 1; i < passes.size(); ++i) EXPECT_TRUE(passes[i].stroke);
  EXPECT_EQ(passes[5].subPaths.size(), 11u);  // the curls, each open
  // Bubble 1 is centred on the tail point, (hc - 0.20833 w, vc + 0.625 h), with radius ss / 36.
  const Points& tail = passes[2].subPaths.at(0);
  EXPECT_EQ(tail.front(), (GDIPOINTtag{308, 675}));
  EXPECT_EQ(figure.textRect(1000, 600), (GDIRECTtag{138, 91, 791, 482}));
}

TEST(CloudCallout, TailOnTheEllipseDrawsOnlyTheFirstBubble) {
  const auto passes = build(figureOf(cloudCallout, 1000, 600, {50000, 0}));
  EXPECT_EQ(passes[0].subPaths.size(), 2u);  // the cloud and bubble 1
  EXPECT_EQ(passes[2].subPaths.size(), 1u);
  EXPECT_TRUE(passes[3].subPaths.empty());
  EXPECT_TRUE(passes[4].subPaths.empty());
}

}  // namespace
}  // namespace smartarttovect
