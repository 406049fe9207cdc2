/*
 * Checks brackets, braces, plaques and corner tabs: where their text goes, and how filling differs
 * from outlining. Text rectangles are compared through a table of figureOf calls. The other tests
 * build the passes and show that the fill uses closed shapes while bracket and brace outlines stay
 * open, and that tabs are outlined one pass at a time.
 */
#include <gtest/gtest.h>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

TEST(BracketShapes, TextRectanglesOfTheWorkedExamples) {
  struct Case {
    unsigned int type;
    int width;
    int height;
    std::vector<float> adjust;
    GDIRECTtag text;
  };
  // A rounded corner insets the text by 1 - cos 45°, about 0.29289 of its radius. For 873 the
  // value 900000 is held to half the height, a radius of 500, so the text starts at 146 and ends
  // at 854. Tabs measure 5% of the box's diagonal: 300 by 400 has a diagonal of 500, giving 25.
  const Case cases[] = {
      {875, 200, 100, {}, {5, 5, 195, 95}},
      {875, 200, 100, {60000}, {15, 15, 185, 85}},
      {872, 200, 100, {}, {11, 11, 189, 98}},
      {872, 100, 200, {30000}, {32, 32, 68, 193}},
      {873, 100, 1000, {}, {29, 2, 100, 998}},
      {874, 100, 1000, {}, {0, 2, 71, 998}},
      {873, 100, 1000, {900000}, {29, 146, 100, 854}},
      {870, 100, 1000, {}, {65, 2, 100, 998}},
      {871, 100, 1000, {}, {0, 2, 35, 998}},
      {874, 50, 200, {}, {0, 1, 35, 199}},
      {871, 50, 200, {}, {0, 1, 18, 199}},
      {949, 200, 100, {}, {12, 12, 188, 88}},
      {949, 1000, 600, {}, {71, 71, 929, 529}},
      {993, 300, 400, {}, {25, 25, 275, 375}},
      {1003, 1000, 600, {}, {58, 58, 942, 542}},
      // A flat box turns the tabs' text rectangle inside out; its reader repairs it.
      {1002, 1000, 10, {}, {50, 50, 950, -39}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(figureOf(c.type, c.width, c.height, c.adjust).textRect(c.width, c.height), c.text) << c.type;
  }
}

TEST(BracketShapes, SingleBracketsFillTheClosedCurveAndOutlineItOpen) {
  const auto bracket = build(figureOf(874, 100, 1000));
  ASSERT_EQ(bracket.size(), 2u);
  const Points& filled = bracket[0].subPaths[0];
  const Points& outlined = bracket[1].subPaths[0];
  EXPECT_EQ(filled.front(), filled.back());
  EXPECT_NE(outlined.front(), outlined.back());
  // The lower curve starts one radius above the bottom: 1000 - 8.33 rounds to 992.
  EXPECT_NE(std::find(outlined.begin(), outlined.end(), GDIPOINTtag{100, 992}), outlined.end());
  const Points brace = build(figureOf(870, 100, 1000))[1].subPaths[0];
  EXPECT_NE(std::find(brace.begin(), brace.end(), GDIPOINTtag{50, 508}), brace.end());
}

// One closed shape is filled, but each brace is stroked alone, so no line joins the two. The left
// brace turns toward its point at 50 - 8.33 and 50 + 8.33, hence 42 and 58.
TEST(BracketShapes, PairsOutlineTwoOpenCurves) {
  const auto pair = build(figureOf(872, 200, 100));
  EXPECT_EQ(pair[0].subPaths.size(), 1u);
  ASSERT_EQ(pair[1].subPaths.size(), 2u);
  const Points& left = pair[1].subPaths[0];
  EXPECT_NE(std::find(left.begin(), left.end(), GDIPOINTtag{8, 58}), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), GDIPOINTtag{8, 42}), left.end());
  EXPECT_EQ(build(figureOf(875, 200, 100))[1].subPaths.size(), 2u);
}

TEST(BracketShapes, TabsAreFilledTogetherThenOutlinedOneByOne) {
  const auto tabs = build(figureOf(993, 300, 400));
  ASSERT_EQ(tabs.size(), 5u);
  EXPECT_EQ(tabs[0].subPaths.size(), 4u);
  EXPECT_EQ(tabs[0].subPaths[0], (Points{{0, 0}, {25, 0}, {0, 25}, {0, 0}}));
  // Passes 1 to 4 follow the order of the fill's sub-paths, one tab each.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs[1 + i].subPaths, std::vector<Points>{tabs[0].subPaths[i]});
  EXPECT_EQ(build(figureOf(1003, 300, 400))[0].subPaths[3],
            (Points{{275, 375}, {300, 375}, {300, 400}, {275, 400}, {275, 375}}));
}

}  // namespace
}  // namespace smartarttovect
