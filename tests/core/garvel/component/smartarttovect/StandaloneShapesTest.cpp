/*
 * Draws single shapes straight through StandaloneShapes, without a component, and compares the
 * recorded polygons and polylines with exact text. The fixture keeps one StandaloneShapes object
 * for all draws of a test. Several tests therefore draw the same type twice with different adjust
 * values, fills or transforms, to prove that nothing from the first draw shows in the second.
 * Others cover pages with unequal resolutions and the types that are refused.
 */
#include <gtest/gtest.h>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/StandaloneShapes.h"
#include "garvel/support/QualitySettings.h"
#include "support/Recorder.h"
#include "zvt/base/Exception.h"
#include "zvt/style/Style.h"

namespace smartarttovect {
namespace {

using Lines = std::vector<std::string>;

class StandaloneShapesTest : public ::testing::Test {
protected:
  // The recorder prints this brush as #4472C4: colours are given with red in the lowest byte, so
  // 0xC47244 has red 44, green 72 and blue C4.
  StandaloneShapesTest() {
    style.editPen().setPen(0x000000, 0, 20, 0);
    style.editBrush().setSolidBrush(0xC47244);
  }

  void draw(unsigned int type, GDIRECTtag rect, std::initializer_list<int> adjust = {},
            const zvt::TransformStack* transform = nullptr, const SquareUnits& units = {}) {
    SOSHAPEINFOtag info;
    info.left = rect.left;
    info.top = rect.top;
    info.right = rect.right;
    info.bottom = rect.bottom;
    // Fills the adjust values from the front, and entries not listed stay as the new info has
    // them. The list must not be longer than info.adjust.
    int i = 0;
    for (int value : adjust) info.adjust[i++] = {1, 0, value};
    shapes.draw(type, info, style, transform, false, false, units, recorder.vect, recorder.text);
  }

  // Must be declared before shapes, which is constructed from it; members are initialised in the
  // order of declaration.
  zvt::QualitySettings quality{100};
  StandaloneShapes shapes{quality};
  zvt::BasicStyle style;
  zvt::test::Recorder recorder;
};

TEST_F(StandaloneShapesTest, LaysTheShapeOutAtTheOriginAndDrawsItAtTheRectangle) {
  // The filled area comes first, without a pen, and the outline second, without a brush. Both
  // repeat the first point to close the figure.
  draw(777, {100, 50, 300, 150});
  EXPECT_EQ(recorder.lines(), (Lines{"polygon (100,50) (300,50) (300,150) (100,150) (100,50) nopen brush(0,#4472C4)",
                                     "polyline (100,50) (300,50) (300,150) (100,150) (100,50) pen(0,20,#000000)"}));
}

TEST_F(StandaloneShapesTest, ReusesOneShapePerTypeWithFreshAdjustValues) {
  draw(821, {0, 0, 200, 100}, {0});
  recorder.clear();
  // Without an adjust value the slant is a quarter of the shorter side, 100 / 4 = 25, which puts
  // the corners at 25 and 175. The 0 of the first draw must not linger.
  draw(821, {0, 0, 200, 100});
  EXPECT_EQ(recorder.lines().front(), "polygon (0,100) (25,0) (200,0) (175,100) (0,100) nopen brush(0,#4472C4)");
}

TEST_F(StandaloneShapesTest, KeepsItsProportionsOnAPageWhoseResolutionsDiffer) {
  // One parallelogram, 4 by 2 inches at 100 units per inch, on a square page and at half the resolution across or
  // down: its slant is a quarter of its shorter side on paper, so each page draws the square page's figure.
  struct Case {
    unsigned int across, down;
    GDIRECTtag rect;
    std::string polygon;
  };
  // On paper the slant is 2 / 4 = 0.5 inch. That is 50 units at 100 across, giving 100 to 150, and
  // 25 units at 50 across, giving 50 to 75. Measuring the shorter side in raw units would give 25
  // in the second case and 50 in the third.
  const Case cases[] = {
      {100, 100, {100, 100, 500, 300}, "polygon (100,300) (150,100) (500,100) (450,300) (100,300)"},
      {100, 50, {100, 50, 500, 150}, "polygon (100,150) (150,50) (500,50) (450,150) (100,150)"},
      {50, 100, {50, 100, 250, 300}, "polygon (50,300) (75,100) (250,100) (225,300) (50,300)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.across) + " x " + std::to_string(c.down));
    recorder.clear();
    draw(821, c.rect, {}, nullptr, SquareUnits(c.across, c.down));
    const std::string first = recorder.lines().front();
    // Only the points are compared, as the brush is the same in all cases.
    EXPECT_EQ(first.substr(0, first.find(" nopen")), c.polygon);
  }
}

TEST_F(StandaloneShapesTest, RefusesTypesWithoutAStandaloneShape) {
  for (unsigned int type : {771u, 773u, 784u, 800u, 818u, 989u, 1007u}) {
    try {
      draw(type, {0, 0, 10, 10});
      // Reached only when draw returns normally. It records a failure and lets the loop go on to
      // the next type.
      ADD_FAILURE() << type;
    } catch (const zvt::Exception& e) {
      EXPECT_EQ(e.code(), Result::BadArgument);
      EXPECT_STREQ(e.what(), "ZVSmartArtToZVVect::shape: Unrecognized shape type");
    }
  }
  // A refusal must come before any output, so none of these types may leave even a partial shape
  // behind.
  EXPECT_TRUE(recorder.lines().empty());
}

TEST_F(StandaloneShapesTest, MakesOverlaysAnewFromEachUsesFill) {
  // The bevelled diamond's lower-right face is darkened: translucent black at least as transparent as the fill.
  auto darkenOf = [&](const Lines& lines) {
    for (const std::string& line : lines) {
      if (line.find("brush(0,#000000") != std::string::npos) return line.substr(line.find("brush("));
    }
    return std::string();
  };
  style.editBrush().setSolidBrush(0xC47244, 230);
  draw(922, {0, 0, 100, 100});
  EXPECT_EQ(darkenOf(recorder.lines()), "brush(0,#000000@230)");
  recorder.clear();
  // The second number is transparency, and 0 is opaque. The overlay is 230 for a fill of 230 and
  // 153 for an opaque one, so an overlay kept from the first draw would still show 230.
  style.editBrush().setSolidBrush(0xC47244, 0);
  draw(922, {0, 0, 100, 100});
  EXPECT_EQ(darkenOf(recorder.lines()), "brush(0,#000000@153)");
}

TEST_F(StandaloneShapesTest, CubeShadesItsFacesWithFreshOverlays) {
  // A cube of a translucent fill first: its overlays must not carry over to the next, opaque one.
  style.editBrush().setSolidBrush(0xC47244, 230);
  draw(865, {0, 0, 100, 100});
  recorder.clear();
  style.editBrush().setSolidBrush(0xC47244, 0);
  draw(865, {0, 0, 100, 100});
  const Lines& lines = recorder.lines();
  // Asserted because the lines are indexed below.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "polygon (0,25) (25,0) (100,0) (100,75) (75,100) (0,100) (0,25) nopen brush(0,#4472C4)");
  // The depth is a quarter of 100, so the front face runs from (0,25) to (75,100) and keeps the
  // plain fill. The right side gets a black overlay and the top a white one, both at 205. The
  // fills come before the outlines, so the overlays do not cover them.
  EXPECT_EQ(lines[1], "polygon (75,25) (100,0) (100,75) (75,100) (75,25) nopen brush(0,#000000@205)");
  EXPECT_EQ(lines[2], "polygon (0,25) (25,0) (100,0) (75,25) (0,25) nopen brush(0,#FFFFFF@205)");
  EXPECT_EQ(lines[3], "polyline (0,25) (25,0) (100,0) (100,75) (75,100) (0,100) (0,25) pen(0,20,#000000)");
  EXPECT_EQ(lines[4], "polyline (0,25) (75,25) (100,0) pen(0,20,#000000)");
  EXPECT_EQ(lines[5], "polyline (75,25) (75,100) pen(0,20,#000000)");
}

TEST_F(StandaloneShapesTest, FollowsTheSendersTransform) {
  zvt::TransformStack moved;
  moved.pushTranslationTransform(1000, 0);
  draw(777, {0, 0, 10, 10}, {}, &moved);
  EXPECT_EQ(recorder.lines().front(), "polygon (1000,0) (1010,0) (1010,10) (1000,10) (1000,0) nopen brush(0,#4472C4)");
  recorder.clear();
  // The same type without a transform must land at the origin again, which shows that the shift of
  // 1000 was not kept in the reused shape.
  draw(777, {0, 0, 10, 10});
  EXPECT_EQ(recorder.lines().front(), "polygon (0,0) (10,0) (10,10) (0,10) (0,0) nopen brush(0,#4472C4)");
}

}  // namespace
}  // namespace smartarttovect
