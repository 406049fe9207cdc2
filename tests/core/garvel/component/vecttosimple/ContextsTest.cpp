/*
 * Drives the adapter through its three kinds of context, paths, clip paths and symbols, and
 * compares the calls that reach the sink. A path is collected between beginPath() and endPath(),
 * then stays stored until it is replaced or reset, and drawPath() and clipToPath() read it from
 * there. A clip path goes to the sink at its own end and is not stored; a symbol gathers the
 * shapes drawn inside it and goes out at endSymbol(). Contexts nest, and an end call has to match
 * the innermost one.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "Fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace vecttosimple::test {
namespace {

class ContextsTest : public AdapterTest {
protected:
  /// Collects a path of one polyline and ends it.
  void path(std::initializer_list<GDIPOINTtag> points) {
    // Nothing closes the sub-path here, so the stored path is open unless the last point repeats
    // the first.
    adapter.beginPath(nullptr);
    adapter.polyline(points.begin(), static_cast<unsigned int>(points.size()), &pen, nullptr);
    adapter.endPath();
  }

  /// Whether the call fails with code 18 and the message, leaving the number of open contexts as it was.
  ::testing::AssertionResult refused(const std::function<void()>& call, const std::string& message) {
    // Taken before the call, since a refused call must leave the nesting untouched. Exceptions of
    // other types are not caught and fail the test by themselves.
    const int depth = adapter.depth();
    try {
      call();
    } catch (const zvt::Exception& e) {
      if (e.code() != Result::Unsupported || e.what() != message) {
        return ::testing::AssertionFailure() << "failed with " << static_cast<int>(e.code()) << " " << e.what();
      }
      if (adapter.depth() != depth) return ::testing::AssertionFailure() << "changed the depth";
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "did not fail";
  }
};

TEST_F(ContextsTest, DrawsAnOpenPathAsAFillWithoutPenThenItsOutline) {
  path({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_THAT(lines(), IsEmpty());
  // A polygon with a pen would also stroke the edge from (10,10) back to (0,0), which this open
  // path does not have. The fill therefore goes out without a pen, and the outline follows as a
  // polyline on top of it.
  adapter.drawPath(0, 0, &pen, &brush, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polygon (0,0) (10,0) (10,10) nopen brush(0,#4472C4)",
                                   "polyline (0,0) (10,0) (10,10) pen(0,0,#000000)"));
}

// A path's points were moved as they were collected; a hatch's tiles move with the transform in force when the path
// is drawn, and then with the path's own move, as a shape's own brush moves with its shape.
TEST_F(ContextsTest, MovesTheTilesOfAPathsHatchWithItsTransformAndMove) {
  zvt::Brush hatch;
  hatch.setHatchedBrush(0x000000, zvt::HatchStyle::Horizontal);
  const zvt::TransformStack quarter = turn(900);
  path({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  adapter.drawPath(0, 0, nullptr, &hatch, &quarter);
  // The sink keeps just the brush's address from its latest call, so the brush is read right after
  // the drawing that passed it.
  ASSERT_NE(sink.lastBrush, nullptr);
  const zvt::Matrix turned = sink.lastBrush->playtagPlacement();
  EXPECT_NEAR(turned.a, 0, 1e-6);
  // The absolute value leaves the direction of the turn open; the check is that the axes change
  // places.
  EXPECT_NEAR(std::abs(turned.b), 1, 1e-6) << "the tiles turn a quarter";
  adapter.drawPath(5, 7, nullptr, &hatch, nullptr);
  ASSERT_NE(sink.lastBrush, nullptr);
  // An exact move by (5, 7) also shows that the quarter turn of the drawing before has not stuck
  // to the hatch.
  EXPECT_EQ(sink.lastBrush->playtagPlacement(), zvt::Matrix::translation(5, 7)) << "and move with the path";
}

TEST_F(ContextsTest, DrawsClosedPathsWithPenAndBrushInOneCall) {
  adapter.beginPath(nullptr);
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {10, 10}};
  adapter.polyline(triangle, 3, &pen, nullptr);
  // Adds the start point again, so the triangle counts as closed with four points, and its fill
  // and outline fit into one call.
  adapter.closeSubpath();
  adapter.endPath();
  adapter.drawPath(0, 0, &pen, &brush, nullptr);
  adapter.drawPath(0, 0, nullptr, &brush, nullptr);
  // With neither pen nor brush nothing reaches the sink.
  adapter.drawPath(0, 0, nullptr, nullptr, nullptr);

  adapter.beginPath(nullptr);
  adapter.polygon(triangle, 3, &pen, &brush, nullptr);
  adapter.closeSubpath();
  // The rectangle brings its own closing corner, five points in all, so the counts are {4,5}
  // without another closeSubpath().
  adapter.rect(20, 0, 30, 10, &pen, &brush, nullptr);
  adapter.endPath();
  adapter.drawPath(0, 0, &pen, &brush, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polygon (0,0) (10,0) (10,10) (0,0) pen(0,0,#000000) brush(0,#4472C4)",
                                   "polygon (0,0) (10,0) (10,10) (0,0) nopen brush(0,#4472C4)",
                                   "polyPolygon {4,5} (0,0) (10,0) (10,10) (0,0) (20,0) (30,0) (30,10) (20,10) "
                                   "(20,0) pen(0,0,#000000) brush(0,#4472C4)"));
}

TEST_F(ContextsTest, StrokesEachSubpathOfAPartlyOpenPath) {
  adapter.beginPath(nullptr);
  adapter.line(0, 0, 10, 0, &pen, nullptr);
  adapter.line(10, 0, 10, 10, &pen, nullptr);  // continues the sub-path: its start is not repeated
  adapter.finishSubpath();
  // Starts the second sub-path. The next line leads back to (20,0), so this sub-path ends where it
  // began, yet it is stroked as a polyline: without its repeated start it has just two corners.
  adapter.line(20, 0, 30, 0, &pen, nullptr);
  adapter.line(30, 0, 20, 0, &pen, nullptr);
  adapter.endPath();
  // One open sub-path is enough to split the drawing: a single fill of all sub-paths without a pen
  // comes first, then an outline for each.
  adapter.drawPath(0, 0, &pen, &brush, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyPolygon {3,3} (0,0) (10,0) (10,10) (20,0) (30,0) (20,0) nopen "
                                   "brush(0,#4472C4)",
                                   "polyline (0,0) (10,0) (10,10) pen(0,0,#000000)",
                                   "polyline (20,0) (30,0) (20,0) pen(0,0,#000000)"));
}

TEST_F(ContextsTest, ShapesSubpathsWhenTheyEnd) {
  adapter.beginPath(nullptr);
  adapter.line(5, 5, 5, 5, &pen, nullptr);  // a single point: dropped when the sub-path ends
  adapter.finishSubpath();
  const GDIPOINTtag loop[] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
  adapter.polyline(loop, 4, &pen, nullptr);
  adapter.closeSubpath();  // already back at its start: nothing added
  adapter.line(7, 7, 7, 7, &pen, nullptr);
  adapter.closeSubpath();
  adapter.endPolygon();
  adapter.endPath();
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  // Neither single point left a trace. Drawn with a pen alone, the closed loop goes out with three
  // points, because a polygon returns to its start by itself and the repeated (0,0) is taken off.
  EXPECT_THAT(lines(), ElementsAre("polygon (0,0) (10,0) (10,10) pen(0,0,#000000) nobrush"));
}

TEST_F(ContextsTest, StrokesACollectedRectangleOnAllFourSides) {
  // The clip path between the end of the path and its drawing must not change the stored path.
  adapter.beginPath(nullptr);
  adapter.rect(0, 0, 10, 20, &pen, nullptr, nullptr);
  adapter.endPath();
  adapter.beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter.rect(50, 50, 60, 60, nullptr, nullptr, nullptr);
  adapter.endClipPath();
  // Drops the lines that the clip path has just written, so that what remains comes from drawing
  // the stored path.
  transcript.clear();
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polygon (0,0) (10,0) (10,20) (0,20) pen(0,0,#000000) nobrush"));
}

TEST_F(ContextsTest, CollectsARectangleAsAClosedFigureUnderATransformToo) {
  const zvt::TransformStack moved = shift(100, 0);
  adapter.beginPath(nullptr);
  adapter.line(0, 0, 5, 0, &pen, nullptr);
  // The corners are given from right bottom to left top and come out in order. The rectangle
  // begins a sub-path of its own although the line before it was not finished. Its points are
  // moved while they are collected: 0 and 10 become 100 and 110, and drawPath() needs no
  // transform.
  adapter.rect(10, 10, 0, 0, &pen, nullptr, &moved);
  adapter.endPath();
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (0,0) (5,0) pen(0,0,#000000)",
                                   "polygon (100,0) (110,0) (110,10) (100,10) pen(0,0,#000000) nobrush"));
}

TEST_F(ContextsTest, MovesADrawnPathWithoutChangingTheStoredOne) {
  path({{0, 0}, {10, 0}, {10, 10}});
  // The move is added to the points on their way out, so (10,10) arrives as (20,15). The second
  // drawing would be displaced too if the stored points had been changed.
  adapter.drawPath(10, 5, &pen, nullptr, nullptr);
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (10,5) (20,5) (20,15) pen(0,0,#000000)",
                                   "polyline (0,0) (10,0) (10,10) pen(0,0,#000000)"));
}

TEST_F(ContextsTest, DrawsTheStoredPathIntoAnotherPath) {
  path({{0, 0}, {10, 0}, {10, 10}});
  adapter.beginPath(nullptr);
  // While a path is open, drawing the stored one adds its points to the open one. The stored path
  // is replaced at endPath(), so the second call still copies the first triangle and not what has
  // been collected so far.
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  adapter.drawPath(20, 0, &pen, nullptr, nullptr);
  adapter.endPath();
  EXPECT_THAT(lines(), IsEmpty());
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  // Collected polylines continue the open sub-path, so both copies make one figure.
  EXPECT_THAT(lines(), ElementsAre("polyline (0,0) (10,0) (10,10) (20,0) (30,0) (30,10) pen(0,0,#000000)"));
}

TEST_F(ContextsTest, ClipsToTheStoredPathWithoutClearingTheClip) {
  path({{0, 0}, {10, 0}});
  // Two points enclose no area, so a path of that size counts as none: a warning is logged and the
  // clip stays as it was.
  adapter.clipToPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Winding, nullptr);
  EXPECT_THAT(warnings(), ElementsAre("No path is defined at call to VectToSimpleAdapter::clipToPath"));
  path({{0, 0}, {10, 0}, {10, 10}});
  adapter.clipToPath(ZVClipModetag::Union, ZVPolyFillModetag::Winding, nullptr);
  EXPECT_THAT(lines(), ElementsAre("addClipRegion (0,0) (10,0) (10,10) mode=2 fill=2"));
  adapter.quality().setQuality(0);  // 8 steps a turn keeps the outline short
  adapter.beginPath(nullptr);
  // Eight steps a turn are 45 degrees each, so the diagonal points lie at 10 * 0.707, written as
  // 7. The outline consists of two halves of five points, which is why (-10,0) stands twice and
  // the count is 10.
  adapter.ellipse(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter.rect(0, 0, 5, 5, nullptr, nullptr, nullptr);
  adapter.endPath();
  transcript.clear();
  adapter.clipToPath(ZVClipModetag::Xor, ZVPolyFillModetag::Alternate, nullptr);
  EXPECT_THAT(lines(), ElementsAre("addClipRegion {10,5} (10,0) (7,7) (0,10) (-7,7) (-10,0) (-10,0) (-7,-7) (0,-10) "
                                   "(7,-7) (10,0) (0,0) (5,0) (5,5) (0,5) (0,0) mode=3 fill=1"));
}

TEST_F(ContextsTest, AppliesAClipPathAtItsEnd) {
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {10, 10}};
  // The third argument says whether the present clip is kept. With false, clearClipRegion goes out
  // before the region itself; the later clip paths pass true and send no such call.
  adapter.beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Winding, false, nullptr);
  adapter.polygon(triangle, 3, nullptr, nullptr, nullptr);
  // polygon() collects just the points it is given, so the fourth point comes from this call.
  adapter.closeClipSubpath();
  adapter.endClipPath();
  adapter.beginClipPath(ZVClipModetag::Difference, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter.polygon(triangle, 2, nullptr, nullptr, nullptr);
  // Separates the two pieces, which otherwise might run on into one. Neither is closed or dropped,
  // although they have two points each, hence the counts {2,2}.
  adapter.finishClipSubpath();
  adapter.polygon(triangle + 1, 2, nullptr, nullptr, nullptr);
  adapter.endClipPath();
  adapter.beginClipPath(ZVClipModetag::Copy, ZVPolyFillModetag::Alternate, true, nullptr);
  // An empty clip path is still handed on, with no polygons, because a mode such as Copy changes
  // the clip even then.
  adapter.endClipPath();
  EXPECT_THAT(lines(), ElementsAre("clearClipRegion", "addClipRegion (0,0) (10,0) (10,10) (0,0) mode=1 fill=2",
                                   "addClipRegion {2,2} (0,0) (10,0) (10,0) (10,10) mode=4 fill=1",
                                   "addClipRegion {} () mode=5 fill=1"));
  // A clip path is not a path to draw.
  transcript.clear();
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(ContextsTest, ReplacesTheClipWithAUnionThatDoesNotKeepIt) {
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {10, 10}};
  for (const bool keep : {false, true}) {
    adapter.beginClipPath(ZVClipModetag::Union, ZVPolyFillModetag::Winding, keep, nullptr);
    adapter.polygon(triangle, 3, nullptr, nullptr, nullptr);
    adapter.endClipPath();
  }
  // After the clip was cleared the union goes out as mode=5, the number that Copy has, and the
  // triangle alone becomes the clip. When the clip is kept, the union stays a union, mode=2.
  EXPECT_THAT(lines(), ElementsAre("clearClipRegion", "addClipRegion (0,0) (10,0) (10,10) mode=5 fill=2",
                                   "addClipRegion (0,0) (10,0) (10,10) mode=2 fill=2"));
}

TEST_F(ContextsTest, HandsOnASymbolWithItsRectangleIdsAndLastStyle) {
  const zvt::Pen red{0x0000FF, 0};
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {10, 10}};
  adapter.beginSymbol(7, 0, 0, 20, 20, &pen, nullptr, nullptr);
  adapter.polygon(triangle, 3, &pen, nullptr, nullptr);
  // Begins at (10,10), where the polygon ended, so (0,10) becomes the fourth point of the same
  // shape.
  adapter.line(10, 10, 0, 10, &pen, nullptr);  // continues the shape before it
  adapter.beginPath(nullptr);                  // a path inside has an outline of its own
  adapter.line(100, 100, 200, 200, &pen, nullptr);
  adapter.endPath();
  // Begins at (0,0) and not at (0,10), where the shape before it ended, and so is counted
  // separately. The counts {4,2,5} add up to the eleven points that follow them.
  adapter.polyline(triangle, 2, &red, nullptr);  // a shape of its own
  adapter.rect(1, 1, 2, 2, &red, &brush, nullptr);
  // Pen and brush are the last ones used in the symbol itself: red replaces the black pen given at
  // the beginning, and the brush arrives with the rectangle. The id given here stands after the
  // slash, the one from beginSymbol() before it.
  adapter.endSymbol(9, nullptr, nullptr);
  EXPECT_EQ(adapter.depth(), 0);
  EXPECT_THAT(lines(), ElementsAre("symbol 7/9 [0,0,20,20]",
                                   "polyPolygon {4,2,5} (0,0) (10,0) (10,10) (0,10) (0,0) (10,0) (1,1) (2,1) (2,2) "
                                   "(1,2) (1,1) pen(0,0,#FF0000) brush(0,#4472C4)"));
  transcript.clear();
  // The path collected inside the symbol is stored like any other and can be drawn after the
  // symbol has ended.
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (100,100) (200,200) pen(0,0,#000000)"));
}

TEST_F(ContextsTest, RefusesCallsOutsideTheirContext) {
  // Outside a context endPath() is forgiven with a warning, and closeSubpath() and finishSubpath()
  // pass silently. The calls after them throw instead.
  adapter.endPath();
  EXPECT_THAT(warnings(), ElementsAre("endPath: Not currently in a path"));
  adapter.closeSubpath();
  adapter.finishSubpath();
  EXPECT_TRUE(refused([&] { adapter.setPathPen(&pen); }, "VectToSimpleAdapter::setPathPen: Not currently in a path"));
  EXPECT_TRUE(
      refused([&] { adapter.finishClipSubpath(); }, "VectToSimpleAdapter::finishClipSubpath: Not currently in a path"));
  EXPECT_TRUE(
      refused([&] { adapter.closeClipSubpath(); }, "VectToSimpleAdapter::closeClipSubpath: Not currently in a path"));
  EXPECT_TRUE(refused([&] { adapter.endClipPath(); }, "VectToSimpleAdapter::endClipPath: Not currently in a path"));
  EXPECT_TRUE(refused([&] { adapter.endSymbol(1, nullptr, nullptr); },
                      "VectToSimpleAdapter::endSymbol: Not currently in a symbol"));

  adapter.beginSymbol(1, 0, 0, 1, 1, nullptr, nullptr, nullptr);
  adapter.beginPath(nullptr);
  adapter.line(0, 0, 1, 1, &pen, nullptr);
  // The path is the innermost context here, so the symbol around it cannot be ended yet. The
  // refused call leaves both open, which lets the matching calls below still succeed.
  EXPECT_TRUE(refused([&] { adapter.endSymbol(1, nullptr, nullptr); }, "Invalid poly context type for endSymbol"));
  adapter.endPath();
  EXPECT_TRUE(refused([&] { adapter.endPath(); }, "Invalid poly context type for endPath"));
  EXPECT_TRUE(refused([&] { adapter.endClipPath(); }, "Invalid poly context type for endPath"));
  // The line belonged to the path, so the symbol goes out with no polygons, and the line's pen
  // does not become the symbol's.
  adapter.endSymbol(1, nullptr, nullptr);
  EXPECT_EQ(adapter.depth(), 0);
  EXPECT_THAT(lines(), ElementsAre("symbol 1/1 [0,0,1,1]", "polyPolygon {} () nopen nobrush"));
}

TEST_F(ContextsTest, ResetForgetsContextsAndTheStoredPath) {
  path({{0, 0}, {10, 0}, {10, 10}});
  adapter.beginPath(nullptr);
  adapter.reset();
  EXPECT_EQ(adapter.depth(), 0);
  // Drawing without a stored path is silent, while clipping to it logs a warning.
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  adapter.clipToPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, nullptr);
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_THAT(warnings(), ElementsAre("No path is defined at call to VectToSimpleAdapter::clipToPath"));
}

}  // namespace
}  // namespace vecttosimple::test
