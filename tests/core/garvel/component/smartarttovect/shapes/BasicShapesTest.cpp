/*
 * Builds the figures of basic presets and compares their outlines and text rectangles with worked
 * numbers for given boxes. Polygons share one parameterized test, which expects a filled pass
 * followed by a stroked pass with the same points. Separate tests cover the frame's hole, rounded
 * corners, arcs flattened at the coarsest quality, and open lines. The last test places a shape's
 * own box away from the origin and reads the text rectangle from there, where the others pass a
 * plain width and height.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ShapeTesting.h"

namespace smartarttovect {
namespace {

using testing::build;
using testing::figureOf;
using testing::Points;

// A polygon preset: its outline (the close repeats the first point) and its text rectangle, for one box.
struct Outline {
  unsigned int type;
  int width;
  int height;
  // Empty means the preset's defaults. Values out of range are limited before use: preset 819 with
  // -20000 has its apex at column 0, and preset 821 with 300000 slides its upper left corner no
  // further than the width of 200.
  std::vector<float> adjust;
  // A point equal to the one before it is left out, so the number of corners can shrink. Preset
  // 824 has 6 corners by default, but with 60000 in 240 x 240 its upper and its lower pairs meet
  // in the middle and 4 remain.
  Points points;
  // Left, top, right and bottom. It can depend on the proportions of the box: preset 830 puts its
  // text in the lower arm for 300 x 200, but in the left arm for 200 x 200.
  GDIRECTtag text;
};

class BasicOutline : public ::testing::TestWithParam<Outline> {};

TEST_P(BasicOutline, FillsThenOutlinesTheWorkedExample) {
  const Outline& c = GetParam();
  const Figure figure = figureOf(c.type, c.width, c.height, c.adjust);
  const auto passes = build(figure);
  // Asserted first because both passes are indexed below.
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].fill, PathFillMode::Norm);
  EXPECT_FALSE(passes[0].stroke);
  EXPECT_EQ(passes[1].fill, PathFillMode::None);
  EXPECT_TRUE(passes[1].stroke);
  ASSERT_EQ(passes[0].subPaths.size(), 1u);
  EXPECT_EQ(passes[0].subPaths[0], c.points);
  // Together with the check above this pins the stroke to the worked points, so fill and outline
  // cannot drift apart.
  EXPECT_EQ(passes[1].subPaths, passes[0].subPaths);
  EXPECT_EQ(figure.textRect(c.width, c.height), c.text);
}

// Many lengths derive from the smaller side, so preset 821 slants by 25, a quarter of 100, both in
// 200 x 100 and in 100 x 200. Odd sizes show two kinds of rounding: at width 101 the triangle's
// apex goes from 50.5 to 51, while the diamond of preset 822 takes the integer half, 50. Preset
// 829 keeps its cut edges parallel to the box's diagonal: in 1200 x 600 an arm of 200 moves the
// upper cut in by 400, to column 800.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BasicOutline,
    ::testing::Values(
        // Triangle: the apex from a rounded guide, the text top from an integer half.
        Outline{819, 100, 80, {}, {{0, 80}, {50, 0}, {100, 80}, {0, 80}}, {25, 40, 75, 80}},
        Outline{819, 101, 81, {}, {{0, 81}, {51, 0}, {101, 81}, {0, 81}}, {25, 40, 76, 81}},
        Outline{819, 100, 80, {-20000}, {{0, 80}, {0, 0}, {100, 80}, {0, 80}}, {0, 40, 50, 80}},
        Outline{863, 100, 50, {}, {{0, 50}, {0, 0}, {100, 50}, {0, 50}}, {8, 29, 58, 46}},
        Outline{822, 101, 51, {}, {{0, 25}, {50, 0}, {101, 25}, {50, 51}, {0, 25}}, {25, 12, 76, 38}},
        Outline{821, 200, 100, {}, {{0, 100}, {25, 0}, {200, 0}, {175, 100}, {0, 100}}, {27, 14, 173, 86}},
        Outline{821, 100, 200, {}, {{0, 200}, {25, 0}, {100, 0}, {75, 200}, {0, 200}}, {19, 38, 81, 163}},
        Outline{821, 200, 100, {0}, {{0, 100}, {0, 0}, {200, 0}, {200, 100}, {0, 100}}, {17, 8, 183, 92}},
        // The third point repeats the second and is skipped.
        Outline{821, 200, 100, {300000}, {{0, 100}, {200, 0}, {0, 100}}, {100, 50, 100, 50}},
        Outline{820, 200, 100, {}, {{0, 100}, {25, 0}, {175, 0}, {200, 100}, {0, 100}}, {17, 8, 183, 100}},
        Outline{820, 100, 100, {80000}, {{0, 100}, {50, 0}, {100, 100}, {0, 100}}, {33, 33, 67, 100}},
        Outline{1001, 200, 100, {10000, 50000}, {{0, 100}, {10, 0}, {150, 0}, {200, 100}, {0, 100}}, {7, 17, 167, 100}},
        Outline{823, 200, 200, {}, {{0, 76}, {100, 0}, {200, 76}, {162, 200}, {38, 200}, {0, 76}}, {38, 47, 162, 200}},
        Outline{823, 201, 200, {}, {{0, 76}, {100, 0}, {201, 76}, {163, 200}, {38, 200}, {0, 76}}, {38, 47, 163, 200}},
        Outline{823,
                200,
                200,
                {100000, 100000},
                {{5, 69}, {100, 0}, {195, 69}, {159, 181}, {41, 181}, {5, 69}},
                {41, 43, 159, 181}},
        Outline{824,
                240,
                240,
                {},
                {{0, 120}, {60, 0}, {180, 0}, {240, 120}, {180, 240}, {60, 240}, {0, 120}},
                {40, 40, 200, 200}},
        Outline{824,
                240,
                120,
                {},
                {{0, 60}, {30, 0}, {210, 0}, {240, 60}, {210, 120}, {30, 120}, {0, 60}},
                {30, 15, 210, 105}},
        Outline{824, 240, 240, {60000}, {{0, 120}, {120, 0}, {240, 120}, {120, 240}, {0, 120}}, {70, 70, 170, 170}},
        Outline{824,
                240,
                240,
                {-1},
                {{0, 120}, {0, 0}, {240, 0}, {240, 120}, {240, 240}, {0, 240}, {0, 120}},
                {20, 20, 220, 220}},
        Outline{825,
                200,
                200,
                {},
                {{0, 129}, {20, 40}, {100, 0}, {180, 40}, {200, 129}, {145, 200}, {55, 200}, {0, 129}},
                {20, 40, 180, 160}},
        Outline{826,
                200,
                100,
                {},
                {{0, 29}, {29, 0}, {171, 0}, {200, 29}, {200, 71}, {171, 100}, {29, 100}, {0, 71}, {0, 29}},
                {15, 15, 185, 85}},
        Outline{826,
                200,
                100,
                {80000},
                {{0, 50}, {50, 0}, {150, 0}, {200, 50}, {150, 100}, {50, 100}, {0, 50}},
                {25, 25, 175, 75}},
        Outline{827,
                200,
                200,
                {},
                {{0, 100},
                 {19, 38},
                 {69, 0},
                 {131, 0},
                 {181, 38},
                 {200, 100},
                 {181, 162},
                 {131, 200},
                 {69, 200},
                 {19, 162},
                 {0, 100}},
                {19, 38, 181, 162}},
        Outline{828,
                216,
                216,
                {},
                {{0, 79},
                 {29, 29},
                 {79, 0},
                 {137, 0},
                 {187, 29},
                 {216, 79},
                 {216, 137},
                 {187, 187},
                 {137, 216},
                 {79, 216},
                 {29, 187},
                 {0, 137},
                 {0, 79}},
                {29, 29, 187, 187}},
        Outline{777, 120, 45, {5000}, {{0, 0}, {120, 0}, {120, 45}, {0, 45}, {0, 0}}, {0, 0, 120, 45}},
        Outline{914, 100, 100, {}, {{0, 0}, {83, 0}, {100, 17}, {100, 100}, {0, 100}, {0, 0}}, {0, 8, 92, 100}},
        Outline{912,
                200,
                100,
                {},
                {{17, 0}, {183, 0}, {200, 17}, {200, 100}, {0, 100}, {0, 17}, {17, 0}},
                {8, 8, 192, 100}},
        Outline{912,
                200,
                100,
                {10000, 30000},
                {{10, 0}, {190, 0}, {200, 10}, {200, 70}, {170, 100}, {30, 100}, {0, 70}, {0, 10}, {10, 0}},
                {15, 5, 185, 85}},
        Outline{
            913, 200, 100, {}, {{0, 0}, {183, 0}, {200, 17}, {200, 100}, {17, 100}, {0, 83}, {0, 0}}, {8, 8, 192, 92}},
        Outline{829,
                1000,
                1000,
                {},
                {{0, 0}, {1000, 0}, {667, 333}, {333, 333}, {333, 667}, {0, 1000}, {0, 0}},
                {0, 0, 1000, 1000}},
        Outline{829,
                1200,
                600,
                {},
                {{0, 0}, {1200, 0}, {800, 200}, {200, 200}, {200, 500}, {0, 600}, {0, 0}},
                {0, 0, 1200, 600}},
        Outline{829, 1000, 1000, {33333, 100000}, {{0, 0}, {1000, 0}, {0, 1000}, {0, 0}}, {0, 0, 1000, 1000}},
        Outline{830,
                300,
                200,
                {},
                {{0, 0}, {100, 0}, {100, 100}, {300, 100}, {300, 200}, {0, 200}, {0, 0}},
                {0, 100, 300, 200}},
        Outline{830,
                200,
                200,
                {},
                {{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {0, 200}, {0, 0}},
                {0, 0, 100, 200}},
        Outline{831, 400, 200, {}, {{0, 100}, {200, 0}, {400, 0}, {0, 200}, {0, 100}}, {0, 0, 300, 150}},
        Outline{831, 400, 200, {120000}, {{0, 200}, {400, 0}, {0, 200}}, {0, 0, 400, 200}},
        Outline{832,
                300,
                200,
                {},
                {{0, 50},
                 {50, 50},
                 {50, 0},
                 {250, 0},
                 {250, 50},
                 {300, 50},
                 {300, 150},
                 {250, 150},
                 {250, 200},
                 {50, 200},
                 {50, 150},
                 {0, 150},
                 {0, 50}},
                {0, 50, 300, 150}}));

TEST(BasicShapes, FrameWritesItsHoleAsASecondSubPath) {
  const auto passes = build(figureOf(909, 1000, 600));
  ASSERT_EQ(passes.size(), 2u);
  // The border is 75, an eighth of the smaller side 600. The outer rectangle runs clockwise and
  // the hole counterclockwise, so the two windings cancel inside the hole and it stays empty under
  // either common fill rule.
  EXPECT_EQ(passes[0].subPaths, (std::vector<Points>{{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}},
                                                     {{75, 75}, {75, 525}, {925, 525}, {925, 75}, {75, 75}}}));
  EXPECT_EQ(figureOf(909, 1000, 600).textRect(1000, 600), (GDIRECTtag{75, 75, 925, 525}));
  // A hole of no size collapses to one point and is dropped.
  EXPECT_EQ(build(figureOf(909, 400, 400, {60000}))[0].subPaths.size(), 1u);
}

TEST(BasicShapes, RoundedCornersFollowTheArcRules) {
  // A corner of radius 0 adds only its centre, skipped where it repeats the point before it.
  const auto square = build(figureOf(784, 100, 80, {-1}));
  EXPECT_EQ(square[0].subPaths[0], (Points{{0, 0}, {100, 0}, {100, 80}, {0, 80}, {0, 0}}));
  // The text must clear the corner curves. An arc's middle lies about 0.293 of the radius inside
  // the box, so the radius of 13.3 gives an inset of 4.
  EXPECT_EQ(figureOf(784, 100, 80).textRect(100, 80), (GDIRECTtag{4, 4, 96, 76}));
  // The radius is limited to half of the smaller side, here 30, and 30 times 0.293 rounds to 9.
  EXPECT_EQ(figureOf(784, 100, 60, {60000}).textRect(100, 60), (GDIRECTtag{9, 9, 91, 51}));
  const auto rounded = build(figureOf(784, 100, 80));
  const Points& outline = rounded[0].subPaths[0];
  EXPECT_EQ(outline.front(), (GDIPOINTtag{0, 13}));
  // These are the ends of the top, right and bottom edges, where the next corner begins. With a
  // radius of 13.3 the top edge ends at 86.7, so at 87, and the right one at 66.7, so at 67.
  for (GDIPOINTtag corner : {GDIPOINTtag{87, 0}, GDIPOINTtag{100, 67}, GDIPOINTtag{13, 80}}) {
    EXPECT_NE(std::find(outline.begin(), outline.end(), corner), outline.end()) << corner;
  }
  // The radii are 20 at the top and 40 at the bottom, with insets of 6 and 12. Left and right take
  // the larger inset, since the text has to clear both corners on its side.
  EXPECT_EQ(figureOf(916, 200, 100, {20000, 40000}).textRect(200, 100), (GDIRECTtag{12, 6, 188, 88}));
  EXPECT_EQ(figureOf(917, 200, 100, {10000, 30000}).textRect(200, 100), (GDIRECTtag{9, 9, 191, 91}));
  EXPECT_EQ(figureOf(918, 200, 100).textRect(200, 100), (GDIRECTtag{0, 0, 195, 100}));
  // This preset mixes a rounded corner on the left with a cut one on the right. The curve costs 5,
  // and the cut costs half its length of 16.7, which puts the right edge at 92.
  EXPECT_EQ(figureOf(915, 100, 100).textRect(100, 100), (GDIRECTtag{5, 5, 92, 100}));
}

TEST(BasicShapes, ArcsFlattenFromGuideAndConstantAngles) {
  // The arc's default quarter comes from guides, one float short of a quarter: one segment at 8 steps, while the
  // ellipse's constant quarters get two each.
  const auto arc = build(figureOf(800, 200, 100), 0);
  ASSERT_EQ(arc.size(), 2u);
  EXPECT_EQ(arc[0].fill, PathFillMode::Norm);
  EXPECT_EQ(arc[1].fill, PathFillMode::None);
  // A single segment leaves just the start and the end of the arc.
  EXPECT_EQ(arc[1].subPaths[0].size(), 2u);
  EXPECT_EQ(arc[1].subPaths[0].back(), (GDIPOINTtag{200, 50}));
  // The default arc fills the upper right quarter of the box, and its text rectangle is that
  // quarter.
  EXPECT_EQ(figureOf(800, 200, 100).textRect(200, 100), (GDIRECTtag{100, 0, 200, 50}));
  // The ellipse: four constant quarters of two segments, each repeating the point where the last one ended.
  const auto ellipse = build(figureOf(771, 200, 100), 0);
  // Two segments need three points, and four quarters make 12. The shared points between quarters
  // are counted twice.
  EXPECT_EQ(ellipse[0].subPaths[0].size(), 12u);
  // A pie of equal angles sweeps a full turn and closes through the centre.
  const auto pie = build(figureOf(948, 200, 100, {0, 0}), 0);
  // Angle 0 points to the right, so the outline starts at the middle of the right edge.
  EXPECT_EQ(pie[0].subPaths[0].front(), (GDIPOINTtag{200, 50}));
  // The last point closes the outline, so the one before it must be the centre.
  EXPECT_EQ(pie[0].subPaths[0][pie[0].subPaths[0].size() - 2], (GDIPOINTtag{100, 50}));
  // The pie wedge runs from the bottom-left corner to the top-right one.
  const auto wedge = build(figureOf(1006, 200, 100));
  EXPECT_EQ(wedge[0].subPaths[0].front(), (GDIPOINTtag{0, 100}));
  // The curve has radii of 200 and 100 about the lower right corner. The text's upper left corner
  // lies on it at 45 degrees: 0.293 of the radii gives 59 and 29.
  EXPECT_EQ(figureOf(1006, 200, 100).textRect(200, 100), (GDIRECTtag{59, 29, 200, 100}));
}

TEST(BasicShapes, LinesStayOpenAndAnEmptyBoxLeavesOnePoint) {
  const auto line = build(figureOf(773, 30, 20));
  EXPECT_EQ(line[0].subPaths[0], (Points{{0, 0}, {30, 20}}));
  // Preset 1000 runs along the other diagonal, from the lower left to the upper right.
  EXPECT_EQ(build(figureOf(1000, 30, 20))[1].subPaths[0], (Points{{0, 20}, {30, 0}}));
  // Both ends coincide and the second is skipped. An open line keeps its remaining point, whereas
  // a closed outline that collapses to a point is dropped.
  EXPECT_EQ(build(figureOf(773, 0, 0))[1].subPaths[0], (Points{{0, 0}}));
}

TEST(BasicShapes, LinesAndChartMarksTakeTheirTextFromTheEdgesOfTheirOwnBox) {
  for (unsigned int type : {773u, 1000u, 990u, 991u, 992u}) {
    auto shape = createShape(type, nullptr);
    // The tuples hold pointers to the spans of the shape's box, so the copies made by the loop
    // still write to the shape itself.
    for (auto [span, from, to] :
         {std::tuple{&shape->box().horizontal(), 30, 130}, std::tuple{&shape->box().vertical(), 40, 90}}) {
      // The four values of a span depend on one another: 30 and 130 imply a length of 100 and a
      // center of 80. They are written together while the flag is set, and it is cleared when they
      // agree.
      span->setUpdating(true);
      span->start().setValue(from);
      span->end().setValue(to);
      span->length().setValue(to - from);
      span->center().setValue((from + to) / 2);
      span->setUpdating(false);
    }
    // Called without a size, textRect() uses the shape's own box, offset included. A rectangle
    // measured from the origin would start at (0, 0) and fail here.
    EXPECT_EQ(shape->textRect(), (GDIRECTtag{30, 40, 130, 90})) << type;
  }
}

}  // namespace
}  // namespace smartarttovect
