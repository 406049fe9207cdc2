/*
 * Builds the figures of the action button presets and compares their flattened passes with worked
 * points, point counts and fills. The first pass fills the face and holds the icon's sub-paths as
 * well; overlay passes then shade the icon, and unfilled, stroked passes draw its outline and
 * finally the frame. Other tests look for fixed points among arc samples and check what remains of
 * a figure in tiny or empty boxes. Points are compared exactly, so rounding and the direction of a
 * path matter as much as the form.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::BuiltPass;
using testing::figureOf;
using testing::Points;

constexpr unsigned int backPrevious = 928, forwardNext = 929, beginning = 930, end = 931, home = 932, information = 933,
                       returnButton = 934, movie = 935, document = 936, sound = 937, help = 938, blank = 939;

// Reduces a pass to the number of points in each sub-path, the repeated closing point included. A
// rectangle counts as 5 and a triangle as 4.
std::vector<std::size_t> countsOf(const BuiltPass& pass) {
  std::vector<std::size_t> counts;
  counts.reserve(pass.subPaths.size());
  for (const Points& subPath : pass.subPaths) counts.push_back(subPath.size());
  return counts;
}

TEST(ActionButtons, DrawFaceOverlaysOutlineAndFrameInThatOrder) {
  const struct {
    unsigned int type;
    // The expected fills in drawing order; their number is also the expected number of passes.
    std::vector<PathFillMode> fills;
  } cases[] = {
      {backPrevious, {PathFillMode::Norm, PathFillMode::Darken, PathFillMode::None, PathFillMode::None}},
      {home,
       {PathFillMode::Norm, PathFillMode::DarkenLess, PathFillMode::Darken, PathFillMode::None, PathFillMode::None}},
      {information,
       {PathFillMode::Norm, PathFillMode::Darken, PathFillMode::Lighten, PathFillMode::None, PathFillMode::None}},
      {document,
       {PathFillMode::Norm, PathFillMode::DarkenLess, PathFillMode::Darken, PathFillMode::None, PathFillMode::None}},
      {blank, {PathFillMode::Norm, PathFillMode::None}},
  };
  for (const auto& c : cases) {
    const Figure figure = figureOf(c.type, 1000, 700);
    const auto passes = build(figure);
    // Ends the test on a mismatch, because the loop below indexes both lists by the same position.
    ASSERT_EQ(passes.size(), c.fills.size()) << c.type;
    for (std::size_t i = 0; i < passes.size(); ++i) {
      EXPECT_EQ(passes[i].fill, c.fills[i]) << c.type << " pass " << i;
      // Fill and stroke exclude each other here: a pass is stroked exactly when it has no fill.
      EXPECT_EQ(passes[i].stroke, c.fills[i] == PathFillMode::None) << c.type << " pass " << i;
    }
    // The frame comes last, and the text may use the whole face.
    EXPECT_EQ(passes.back().subPaths, (std::vector<Points>{{{0, 0}, {1000, 0}, {1000, 700}, {0, 700}, {0, 0}}}));
    EXPECT_EQ(figure.textRect(1000, 700), (GDIRECTtag{0, 0, 1000, 700})) << c.type;
  }
}

// Worked examples: one sub-path of one pass, exactly.
struct SubPathCase {
  unsigned int type;
  int width;
  int height;
  // Pass 0 is the face, and its sub-path 0 is the face rectangle, so the icon starts at sub-path 1
  // there. In the later passes the icon starts at sub-path 0.
  std::size_t pass;
  std::size_t subPath;
  // Closed sub-paths repeat their first point at the end. Open ones do not: the three lines beside
  // the sound icon have two points each.
  Points points;
};

class ActionButtonSubPath : public ::testing::TestWithParam<SubPathCase> {};

TEST_P(ActionButtonSubPath, MatchesTheWorkedExample) {
  const SubPathCase& c = GetParam();
  const auto passes = build(figureOf(c.type, c.width, c.height));
  // Both bounds are asserted before indexing, so a missing pass or sub-path ends this case instead
  // of reading past the end.
  ASSERT_LT(c.pass, passes.size());
  ASSERT_LT(c.subPath, passes[c.pass].subPaths.size());
  EXPECT_EQ(passes[c.pass].subPaths[c.subPath], c.points);
}

// The icon reaches 3/8 of the smaller side from the centre. For 1000 x 600 that is 225, giving
// columns 275 and 725 and rows 75 and 525. In 601 x 1001 the reach is 225.375, so the right edge
// is 300.5 + 225.375 = 525.875, rounded to 526. The bar of the beginning icon is an eighth of the
// icon's 450 wide, which puts its inner edge at 331, and the arrow's tip lies a quarter in, at
// 388. The forward arrow's overlay and outline run in opposite directions, so the order of points
// is part of the check.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ActionButtonSubPath,
    ::testing::Values(
        SubPathCase{forwardNext, 1000, 600, 1, 0, {{725, 300}, {275, 75}, {275, 525}, {725, 300}}},
        SubPathCase{forwardNext, 1000, 600, 2, 0, {{725, 300}, {275, 525}, {275, 75}, {725, 300}}},
        SubPathCase{backPrevious, 1000, 600, 1, 0, {{275, 300}, {725, 75}, {725, 525}, {275, 300}}},
        // An odd height puts the centre row at the integer half.
        SubPathCase{forwardNext, 601, 1001, 1, 0, {{526, 500}, {75, 275}, {75, 726}, {526, 500}}},
        SubPathCase{forwardNext, 8, 8, 1, 0, {{7, 4}, {1, 1}, {1, 7}, {7, 4}}},
        SubPathCase{beginning, 1000, 600, 1, 0, {{388, 300}, {725, 75}, {725, 525}, {388, 300}}},
        SubPathCase{beginning, 1000, 600, 1, 1, {{331, 75}, {275, 75}, {275, 525}, {331, 525}, {331, 75}}},
        SubPathCase{beginning, 1000, 600, 2, 1, {{331, 75}, {331, 525}, {275, 525}, {275, 75}, {331, 75}}},
        SubPathCase{end, 1000, 600, 2, 0, {{613, 300}, {275, 525}, {275, 75}, {613, 300}}},
        SubPathCase{end, 1000, 600, 1, 1, {{669, 75}, {725, 75}, {725, 525}, {669, 525}, {669, 75}}},
        // The bar's columns coincide in a tiny box, so its repeated corners are skipped.
        SubPathCase{beginning, 2, 2, 1, 1, {{0, 0}, {0, 2}, {0, 0}}},
        SubPathCase{home,
                    1000,
                    700,
                    0,
                    1,
                    {{500, 88},
                     {238, 350},
                     {303, 350},
                     {303, 613},
                     {697, 613},
                     {697, 350},
                     {763, 350},
                     {664, 252},
                     {664, 120},
                     {598, 120},
                     {598, 186},
                     {500, 88}}},
        SubPathCase{information,
                    1000,
                    700,
                    1,
                    2,
                    {{402, 252},
                     {402, 284},
                     {451, 284},
                     {451, 514},
                     {402, 514},
                     {402, 547},
                     {598, 547},
                     {598, 514},
                     {549, 514},
                     {549, 252},
                     {402, 252}}},
        SubPathCase{document, 1000, 700, 3, 0, {{303, 88}, {566, 88}, {697, 219}, {697, 613}, {303, 613}, {303, 88}}},
        SubPathCase{document, 1000, 700, 2, 0, {{566, 88}, {566, 219}, {697, 219}, {566, 88}}},
        SubPathCase{document, 1000, 700, 3, 1, {{697, 219}, {566, 219}, {566, 88}}},
        SubPathCase{sound,
                    1000,
                    700,
                    1,
                    0,
                    {{238, 252}, {238, 448}, {402, 448}, {566, 613}, {566, 88}, {402, 252}, {238, 252}}},
        SubPathCase{sound, 1000, 700, 2, 1, {{631, 252}, {763, 153}}},
        SubPathCase{sound, 1000, 700, 2, 2, {{631, 350}, {763, 350}}},
        SubPathCase{sound, 1000, 700, 2, 3, {{631, 448}, {763, 547}}},
        SubPathCase{sound, 701, 333, 2, 2, {{413, 166}, {475, 166}}},
        SubPathCase{
            movie, 1000, 600, 1, 0, {{275, 185}, {275, 274}, {305, 274}, {315, 264}, {323, 264}, {323, 400}, {629, 400},
                                     {629, 353}, {678, 353}, {704, 379}, {725, 379}, {725, 213}, {704, 213}, {686, 231},
                                     {629, 231}, {629, 213}, {612, 194}, {315, 194}, {305, 185}, {275, 185}}},
        SubPathCase{movie,
                    8,
                    8,
                    1,
                    0,
                    {{1, 2}, {1, 4}, {2, 4}, {2, 5}, {6, 5}, {7, 5}, {7, 3}, {6, 3}, {5, 3}, {2, 3}, {1, 2}}}));

// Coinciding neighbours are skipped, which lowers the counts in small boxes: the movie icon has 20
// points in 1000 x 600 but 11 in 8 x 8. The first count is the face rectangle; the beginning icon
// then adds its triangle and bar twice, as 4, 5, 4, 5.
TEST(ActionButtons, FacePassHoldsTheIconAgainForEachOverlay) {
  const struct {
    unsigned int type;
    int width;
    int height;
    std::vector<std::size_t> counts;
  } cases[] = {
      {forwardNext, 1000, 600, {5, 4, 4}}, {beginning, 1000, 600, {5, 4, 5, 4, 5}},
      {beginning, 2, 2, {5, 4, 3, 4, 3}},  {home, 1000, 700, {5, 12, 5, 9, 4, 5}},
      {document, 1000, 700, {5, 6, 7, 4}}, {document, 3, 2, {5, 6, 6, 3}},
      {sound, 1000, 700, {5, 7, 7}},       {movie, 1000, 600, {5, 20, 20}},
      {movie, 8, 8, {5, 11, 11}},
  };
  for (const auto& c : cases) {
    const auto passes = build(figureOf(c.type, c.width, c.height));
    EXPECT_EQ(countsOf(passes.front()), c.counts) << c.type << " in " << c.width << " x " << c.height;
  }
}

// Three corners that must follow one another without a sample between them, hence a search for the
// whole run and not for single points. They hold for a box of 1000 x 700.
constexpr GDIPOINTtag helpStem[] = {{538, 481}, {463, 481}, {463, 406}};

TEST(ActionButtons, ArcsStartFromTheirPointsAndChainFromTheLastSample) {
  // The return arrow's explicit points survive among its arcs' samples, in order.
  const auto arrow = build(figureOf(returnButton, 1000, 700))[1].subPaths.at(0);
  // In 1000 x 700 the icon reaches 262.5 from the centre (500, 350). Its edges therefore round to
  // columns 238 and 763 and rows 88 and 613.
  const Points explicitPoints = {{763, 219}, {631, 88},  {500, 219}, {566, 219}, {566, 416}, {434, 481},
                                 {369, 219}, {238, 219}, {238, 416}, {500, 613}, {697, 219}, {763, 219}};
  auto at = arrow.begin();
  for (const GDIPOINTtag& point : explicitPoints) {
    // Searching on from the last hit checks the order as well, with arc samples allowed in
    // between. It also means that the final (763, 219) has to be found after (697, 219) and cannot
    // match the identical first point.
    at = std::find(at, arrow.end(), point);
    ASSERT_NE(at, arrow.end()) << point;
  }
  // A quarter circle of radius 66 about (500, 416) ends at the bottom of the inner bend.
  EXPECT_NE(std::find(arrow.begin(), arrow.end(), GDIPOINTtag{500, 482}), arrow.end());

  // The question mark opens at its hook's left end and reaches its stem through three explicit corners; the dot
  // is a circle from its top.
  const auto sign = build(figureOf(help, 1000, 700))[1].subPaths;
  // Asserted because the dot is read from the second sub-path below.
  ASSERT_EQ(sign.size(), 2u);
  EXPECT_EQ(sign[0].front(), (GDIPOINTtag{350, 238}));
  const auto stem = std::search(sign[0].begin(), sign[0].end(), std::begin(helpStem), std::end(helpStem));
  EXPECT_NE(stem, sign[0].end());
  EXPECT_EQ(sign[1].front(), (GDIPOINTtag{500, 500}));
  // Swapping the sides leaves the smaller one at 700, so the icon keeps its size and moves with
  // the centre from (500, 350) to (350, 500). The start (350, 238) becomes (200, 388).
  EXPECT_EQ(build(figureOf(help, 700, 1000))[1].subPaths.at(0).front(), (GDIPOINTtag{200, 388}));
}

TEST(ActionButtons, InformationCirclesStartAtTheirTops) {
  const auto passes = build(figureOf(information, 1000, 700));
  const Points& disc = passes[1].subPaths.at(0);
  EXPECT_EQ(disc.front(), (GDIPOINTtag{500, 88}));
  EXPECT_EQ(disc.back(), disc.front());
  // The disc's lowest sample is its radius of 263 below the centre.
  int lowest = 0;
  // Rows grow downward, so the lowest sample is the one with the largest y.
  for (const GDIPOINTtag& point : disc) lowest = std::max(lowest, point.y);
  // The radius 262.5 is rounded to 263 and counted from the rounded top of 88, which gives 614.
  // That is one row below the 613 where the other icons end in this box.
  EXPECT_EQ(lowest, 88 + 2 * 263);
  // The dot is never closed: the stem that follows begins a sub-path of its own.
  EXPECT_EQ(passes[1].subPaths.at(1).front(), (GDIPOINTtag{500, 104}));
  EXPECT_EQ(passes[1].subPaths.at(2).front(), (GDIPOINTtag{402, 252}));
  // Higher than wide: the same icon, moved.
  EXPECT_EQ(build(figureOf(information, 700, 1000))[1].subPaths.at(0).front(), (GDIPOINTtag{350, 238}));
}

TEST(ActionButtons, DegenerateBoxesDropWhatCollapses) {
  // Width 0: the icon shrinks to a point and is dropped; the face keeps its degenerate rectangle.
  const auto thin = build(figureOf(forwardNext, 0, 600));
  // Of the four corners two coincide with the one before and are skipped. What is left runs down
  // the edge and back, and since it still has a length it is kept.
  EXPECT_EQ(thin[0].subPaths, (std::vector<Points>{{{0, 0}, {0, 600}, {0, 0}}}));
  // The pass itself stays in the list with no sub-paths, so the positions of later passes do not
  // shift.
  EXPECT_TRUE(thin[1].subPaths.empty());
  EXPECT_TRUE(thin[2].subPaths.empty());
  // Nothing at all: only the open lines that end a pass keep their single point.
  const auto none = build(figureOf(home, 0, 0));
  EXPECT_TRUE(none[0].subPaths.empty());
  EXPECT_EQ(none[3].subPaths, (std::vector<Points>{{{0, 0}}}));
  EXPECT_TRUE(build(figureOf(blank, 0, 0))[0].subPaths.empty());
}

TEST(ActionButtons, TakeNoAdjustValues) {
  auto shape = createShape(home, nullptr);
  // Neither an index of -1 nor a value for a preset without adjust values may throw or alter the
  // figure.
  shape->setAdjustValue(-1, 5);
  shape->setAdjustValue(0, 90000);
  EXPECT_EQ(build(shape->figure(1000, 700))[0].subPaths, build(figureOf(home, 1000, 700))[0].subPaths);
}

}  // namespace
}  // namespace smartarttovect
