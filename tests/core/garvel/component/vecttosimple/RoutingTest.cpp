/*
 * Checks which way a call takes through the adapter: handed on as it came, turned into point lists
 * under a transform, collected while a symbol or path is open, or refused with an exception.
 * Stacks announced through the `TransformChanged` calls stay in force for later drawing, so a
 * result depends on earlier announcements as well as on the transform passed with the call. Null
 * withdraws them, and the end of a section drops an announced group as well. `transcript` grows
 * from call to call and is cleared where a test wants to see just what follows.
 */
#include <gmock/gmock.h>

#include "Fixture.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VArc.h"
#include "zvt/style/RectBorderStyle.h"

using ::testing::ElementsAre;

namespace vecttosimple::test {
namespace {

using RoutingTest = AdapterTest;

// An identity stack has to count as no transform at all. Otherwise the rectangles, arcs and
// ellipses would arrive as point lists and lose their own kind of call.
TEST_F(RoutingTest, ForwardsCallsAsTheyAreWithoutTransformOrWithTheIdentity) {
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {5, 8}};
  const zvt::VArc arc({50, 50}, 0.0f, zvt::Math::HalfPi, 20, 10, 0.0f);
  for (const zvt::TransformStack* t : {static_cast<const zvt::TransformStack*>(nullptr), &identity}) {
    // Both passes are compared with the same full list, so the text of the first must be gone
    // before the second.
    transcript.clear();
    adapter.line(1, 2, 3, 4, &pen, t);
    // The corners are given right to left on purpose: without a transform they are passed on
    // unsorted.
    adapter.rect(10, 0, 0, 10, &pen, &brush, t);
    adapter.roundrect(0, 0, 10, 10, 2, 3, nullptr, &brush, t);
    adapter.arc(arc, &pen, t);
    adapter.pie(arc, &pen, &brush, t);
    adapter.chord(arc, nullptr, nullptr, t);
    adapter.circle(5, 5, 4, &pen, &brush, t);
    adapter.ellipse(5, 5, 4, 2, &pen, nullptr, t);
    // This form takes the centre and the end points of the two axes: (15,5) and (5,7) around (5,5)
    // give the radii 10 and 2.
    adapter.ellipse(5, 5, 15, 5, 5, 7, &pen, nullptr, t);
    adapter.polyline(triangle, 3, &pen, t);
    adapter.drawMarker(3, 4, 2, 0xFF, t);
    adapter.setPixel(3, 4, 0xFF, t);
    adapter.floodFill(3, 4, 0xFF, t);
    EXPECT_THAT(
        lines(),
        ElementsAre("line (1,2) (3,4) pen(0,0,#000000)", "rect [10,0,0,10] pen(0,0,#000000) brush(0,#4472C4)",
                    "roundrect [0,0,10,10] r=2,3 nopen brush(0,#4472C4)",
                    "arc arc((50,50) 20,10 from=0 sweep=90) pen(0,0,#000000)",
                    "pie arc((50,50) 20,10 from=0 sweep=90) pen(0,0,#000000) brush(0,#4472C4)",
                    "chord arc((50,50) 20,10 from=0 sweep=90) nopen nobrush",
                    "circle (5,5) r=4 pen(0,0,#000000) brush(0,#4472C4)",
                    "ellipse (5,5) r=4,2 pen(0,0,#000000) nobrush", "ellipse (5,5) r=10,2 pen(0,0,#000000) nobrush",
                    "polyline (0,0) (10,0) (5,8) pen(0,0,#000000)", "drawMarker (3,4) type=2 #FF0000",
                    "setPixel (3,4) #FF0000", "floodFill (3,4) #FF0000"));
  }
}

// For the point (10,0), the object stack adds 5 to y, the group adds 10 and the mirror makes x =
// 100 - 10, which gives (90,15). A call with `current` gives the same point, because that stack
// already includes its parents and must not be applied twice. The component's own stack comes on
// top of the announced ones, hence y = 20.
TEST_F(RoutingTest, DrawsEveryCallInItsGroupsAndOnThePageOnceAndKeepsSymbolsInTheirOwnCoordinates) {
  // A page 100 wide mirrored in x and a group that moves down by 10, as the chunker announces them; its object stack
  // hangs below the group's, and that below the flip stack.
  zvt::TransformStack flip;
  SOTRANSFORMtag mirror{};
  mirror.flags = 0x14;
  mirror.xDisplacement = 100;
  mirror.xFactor = -65535;
  flip.pushTransforms(std::span(&mirror, 1));
  zvt::TransformStack group;
  group.setParent(&flip);
  group.pushTranslationTransform(0, 10);
  zvt::TransformStack current;
  current.setParent(&group);
  current.pushTranslationTransform(0, 5);
  zvt::TransformStack own;  // a component's own stack, which knows nothing of the page or the groups
  own.pushTranslationTransform(0, 5);
  // The announcements run from the outermost stack to the innermost, the same order in which the
  // parents are linked above.
  adapter.flipTransformChanged(&flip, &current);
  adapter.generalTransformChanged(&group, &current);
  adapter.objectTransformChanged(&current, &current);
  const GDIPOINTtag from{10, 0}, to{20, 0};
  const zvt::TransformStack* const transforms[] = {nullptr, &own, &current};
  for (const zvt::TransformStack* t : transforms) adapter.line(from.x, from.y, to.x, to.y, &pen, t);
  // Inside the symbol the line keeps (10,0) and (20,0), although the three stacks are still
  // announced.
  adapter.beginSymbol(7, 0, 0, 20, 20, &pen, nullptr, nullptr);
  adapter.line(from.x, from.y, to.x, to.y, &pen, nullptr);
  adapter.endSymbol(7, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("line (90,15) (80,15) pen(0,0,#000000)", "line (90,20) (80,20) pen(0,0,#000000)",
                                   "line (90,15) (80,15) pen(0,0,#000000)", "symbol 7/7 [0,0,20,20]",
                                   "polyPolygon {2} (10,0) (20,0) pen(0,0,#000000) nobrush"));
  // The groups close and the page is plain again: the identity comes as null, and the chunker's stacks stay its own.
  adapter.objectTransformChanged(nullptr, nullptr);
  adapter.generalTransformChanged(nullptr, nullptr);
  adapter.flipTransformChanged(nullptr, nullptr);
  transcript.clear();
  // `current` still has these two as its parents. Once they are emptied, just its own shift of 5
  // is left, so the last line comes out at y = 5.
  flip.reset();
  group.reset();
  adapter.line(from.x, from.y, to.x, to.y, &pen, nullptr);
  adapter.line(from.x, from.y, to.x, to.y, &pen, &current);
  EXPECT_THAT(lines(), ElementsAre("line (10,0) (20,0) pen(0,0,#000000)", "line (10,5) (20,5) pen(0,0,#000000)"));
}

TEST_F(RoutingTest, ForgetsTheGroupsOfASectionWithIt) {
  // A section that ends in a group, whose closing the chunker had no drawing to announce before.
  const zvt::TransformStack moved = shift(0, 10);
  adapter.generalTransformChanged(&moved, nullptr);
  adapter.end_vector_section();
  // Ending the section has itself written to the transcript, so that text is removed before the
  // line is drawn.
  transcript.clear();
  adapter.line(10, 0, 20, 0, &pen, nullptr);
  EXPECT_THAT(lines(), ElementsAre("line (10,0) (20,0) pen(0,0,#000000)"));
}

// The comparisons are between pointers: with no transform or the identity, neither the points nor
// the brush may be copied on the way.
TEST_F(RoutingTest, ForwardsTheCallersOwnPointsAndBrush) {
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {5, 8}};
  const unsigned int counts[] = {3};
  adapter.polyline(triangle, 3, &pen, &identity);
  EXPECT_EQ(sink.lastPoints, triangle);
  adapter.polygon(triangle, 3, &pen, &brush, nullptr);
  EXPECT_EQ(sink.lastPoints, triangle);
  EXPECT_EQ(sink.lastBrush, &brush);
  adapter.polyPolygon(triangle, counts, 1, &pen, &brush, &identity);
  EXPECT_EQ(sink.lastPoints, triangle);
}

TEST_F(RoutingTest, PassesSectionsGroupsAndClippingOn) {
  // An empty symbol still produces two receiver calls, the symbol itself and a polyPolygon without
  // points.
  const zvt::Symbol symbol;
  adapter.start_vector_section({0, 0, 100, 50}, 96, 72, true, false, 3, brush);
  adapter.beginGroup(1, 2, 3, 4, true);
  adapter.beginGroup(1, 2, 3, 4, false);
  adapter.endGroup();
  adapter.setClipping(0);
  adapter.clearClipRegion();
  adapter.symbol(symbol, nullptr);
  adapter.end_vector_section();
  EXPECT_THAT(lines(),
              ElementsAre("start_vector_section [0,0,100,50] 96x72 xIsLeft=true yIsUp=false flags=3 "
                          "brush(0,#4472C4)",
                          "beginGroup hidden", "beginGroup", "endGroup", "setClipping 0", "clearClipRegion",
                          "symbol 0/4294967295 [0,0,0,0]", "polyPolygon {} () nopen nobrush", "end_vector_section"));
}

// The shape and text brackets open no collecting context, so the depth stays 0. `endPolygon` has
// no matching begin here and must not take the depth below zero.
TEST_F(RoutingTest, DrawsNothingOfAnnouncementsAndBrackets) {
  const zvt::TransformStack moved = shift(5, 5);
  adapter.objectTransformChanged(&moved, &moved);
  adapter.generalTransformChanged(&moved, &moved);
  adapter.flipTransformChanged(&moved, &moved);
  adapter.startShape(7);
  adapter.endShape();
  adapter.startText();
  adapter.endText();
  adapter.endPolygon();
  EXPECT_EQ(sink.calls, 0);
  EXPECT_EQ(adapter.depth(), 0);
}

TEST_F(RoutingTest, TransformsPointListsIntoPolygons) {
  const zvt::TransformStack quarter = turn(900);
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {10, 20}};
  // The counts add up to the three points of the triangle: a polygon of two points and one of a
  // single point.
  const unsigned int counts[] = {2, 1};
  adapter.line(0, 0, 10, 20, &pen, &quarter);
  adapter.polyline(triangle, 3, &pen, &quarter);
  // The turned points have to live in another array, since the caller's is constant and is used
  // again below.
  EXPECT_NE(sink.lastPoints, triangle);
  adapter.polygon(triangle, 3, nullptr, &brush, &quarter);
  EXPECT_EQ(sink.lastBrush, &brush);  // a solid brush has no direction to turn
  adapter.polyPolygon(triangle, counts, 2, &pen, nullptr, &quarter);
  // The corners are given in reverse, yet the polygon starts at (0,0). Under a transform the
  // rectangle is put in order before its corners are turned, unlike in the untransformed case.
  adapter.rect(10, 20, 0, 0, &pen, &brush, &quarter);
  EXPECT_THAT(lines(),
              ElementsAre("line (0,0) (20,-10) pen(0,0,#000000)", "polyline (0,0) (0,-10) (20,-10) pen(0,0,#000000)",
                          "polygon (0,0) (0,-10) (20,-10) nopen brush(0,#4472C4)",
                          "polyPolygon {2,1} (0,0) (0,-10) (20,-10) pen(0,0,#000000) nobrush",
                          "polygon (0,0) (0,-10) (20,-10) (20,0) pen(0,0,#000000) brush(0,#4472C4)"));
}

TEST_F(RoutingTest, FramesAGradientInTheShapesBoxAndTurnsTheFrameWithIt) {
  zvt::Brush gradient;
  SOGRADIENTtag linear;
  linear.angle = 0;
  gradient.setGradientBrush(linear, {{0, 0x0000FF}, {100, 0xFF0000}});
  const zvt::TransformStack quarter = turn(900);
  const GDIPOINTtag square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  adapter.polygon(square, 4, nullptr, &gradient, &quarter);
  // An assertion that ends the test, because the checks below dereference the pointer. They do so
  // after `polygon` has returned, so the brush it points to has to outlive the call.
  ASSERT_NE(sink.lastBrush, nullptr);
  EXPECT_NE(sink.lastBrush, &gradient);
  // The gradient keeps its angle in the square and takes the square's frame, turned: a corner of its unit square
  // lands where the turn takes the square's corner.
  ASSERT_NE(sink.lastBrush->gradientFrame(), nullptr);
  EXPECT_EQ(sink.lastBrush->gradient().angle, 0);
  GDIPOINTtag corner;
  quarter.transformPoint(GDIPOINTtag{10, 0}, corner);
  // The frame maps the unit square onto the shape's box, so (1,0) stands for the square's corner
  // (10,0), which the turn takes to (0,-10).
  const ZVTDPOINTtag framed = sink.lastBrush->gradientFrame()->apply(1, 0);
  EXPECT_NEAR(framed.x, corner.x, 0.01);
  EXPECT_NEAR(framed.y, corner.y, 0.01);
  // The frame belongs to the brush the receiver gets; the caller's brush must stay unchanged, as
  // it can be used for other shapes.
  EXPECT_EQ(gradient.gradientFrame(), nullptr);
}

// A quarter of a turn is two steps, so three points: (100,0), (70,70) and (0,100), each then moved
// by 100. The 70 is 70.7 with its fraction cut off. The pie adds the centre and its start, the
// chord just its start. The circle comes as two halves, which is why (0,0) appears twice in the
// middle.
TEST_F(RoutingTest, FlattensCurvedShapesUnderATransform) {
  const zvt::TransformStack moved = shift(100, 0);
  adapter.quality().setQuality(0);  // 8 steps a turn keeps the lines short
  const zvt::VArc quarter({0, 0}, 0.0f, zvt::Math::HalfPi, 100, 100, 0.0f);
  adapter.arc(quarter, &pen, &moved);
  adapter.pie(quarter, &pen, &brush, &moved);
  adapter.chord(quarter, &pen, &brush, &moved);
  adapter.circle(0, 0, 100, nullptr, &brush, &moved);
  adapter.roundrect(0, 0, 10, 10, 0, 0, &pen, nullptr, &moved);
  EXPECT_THAT(lines(),
              ElementsAre("polyline (200,0) (170,70) (100,100) pen(0,0,#000000)",
                          "polygon (200,0) (170,70) (100,100) (100,0) (200,0) pen(0,0,#000000) brush(0,#4472C4)",
                          "polygon (200,0) (170,70) (100,100) (200,0) pen(0,0,#000000) brush(0,#4472C4)",
                          "polygon (200,0) (170,70) (100,100) (30,70) (0,0) (0,0) (30,-70) (100,-100) (170,-70) "
                          "(200,0) nopen brush(0,#4472C4)",
                          "polygon (100,0) (110,0) (110,10) (100,10) (100,0) pen(0,0,#000000) nobrush"));
}

TEST_F(RoutingTest, RefusesABorderRectangleInsideAContext) {
  const zvt::RectBorderStyle border;
  adapter.beginPath(nullptr);
  adapter.line(0, 0, 5, 5, &pen, nullptr);
  // Written out instead of using EXPECT_THROW, so that the error's code and text can be checked as
  // well.
  try {
    adapter.rect(0, 0, 10, 10, border, nullptr);
    FAIL() << "drew a border rectangle in a path";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
    EXPECT_STREQ(e.what(), "Can't draw a border rect in a shape, path or polygon");
  }
  // The refused call must leave the path open and keep the line collected before it, which is then
  // drawn as usual.
  EXPECT_EQ(adapter.depth(), 1);
  adapter.endPath();
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (0,0) (5,5) pen(0,0,#000000)"));
}

TEST_F(RoutingTest, FailsWithoutAReceiver) {
  // Built with a log alone. Construction succeeds, and the absence of a receiver shows up at the
  // first drawing call.
  VectToSimpleAdapter unbound(log);
  try {
    unbound.line(0, 0, 1, 1, &pen, nullptr);
    FAIL() << "drew without a receiver";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::BadState);
  }
}

}  // namespace
}  // namespace vecttosimple::test
