/*
 * Flattens Bezier curves, arcs, ellipses and rounded rectangles and checks the resulting points,
 * their number and the figures they form in a path or symbol. The value set on `adapter.quality()`
 * governs how finely curves are cut, and several tests lower it to keep the expected lists short.
 * At the highest quality, the resolution in `info.dpi` matters too, since a large curve then gets
 * more points. Paths need the order `beginPath`, shapes, `endPath`, `drawPath`, and the pen and
 * brush of `drawPath` are the ones that reach the receiver.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Fixture.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VArc.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace vecttosimple::test {
namespace {

using ShapesTest = AdapterTest;

/// The number of points in a transcript line: one per "(".
long pointsIn(const std::string& line) { return std::count(line.begin(), line.end(), '('); }

// Sixteen points are fifteen equal steps of the curve parameter. The first step gives x = 1.91 and
// y = 28, printed as (1,28), so fractions are cut off and not rounded. At quality 10 three points
// remain, and the middle one, (75, 112.5), becomes (75,112).
TEST_F(ShapesTest, SamplesACubicSegmentByTheQuality) {
  info.dpi = 14400;  // the arch is a hundredth of an inch: the quality's steps keep it smooth
  const GDIPOINTtag arch[] = {{0, 0}, {0, 150}, {150, 150}, {150, 0}};
  adapter.cubicBezierLine(arch, 4, &pen, nullptr);
  ASSERT_THAT(lines(), ::testing::SizeIs(1));
  EXPECT_EQ(pointsIn(lines()[0]) - 1, 16);  // the pen's colour is in brackets too
  EXPECT_THAT(lines()[0], ::testing::StartsWith("polyline (0,0) (1,28) (7,52) (15,72) (26,88) (38,100) "));
  EXPECT_THAT(lines()[0], ::testing::EndsWith(" (150,0) pen(0,0,#000000)"));
  transcript.clear();
  adapter.quality().setQuality(10);
  adapter.cubicBezierShape(arch, 4, nullptr, &brush, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polygon (0,0) (75,112) (150,0) nopen brush(0,#4472C4)"));
}

// At the highest quality a large curve gets the steps that keep every chord within a fraction of a pixel of it.
TEST_F(ShapesTest, FlattensALargeCurveFinely) {
  info.dpi = 1440;
  const double tolerance = zvt::QualitySettings::curveTolerance(info.dpi);
  const GDIPOINTtag arch[] = {{0, 0}, {0, 150000}, {150000, 150000}, {150000, 0}};
  // The exact cubic in floating point, with `field` choosing x or y. It stays free of the integer
  // cut, so the comparison below measures the step count and not the loss of fractions.
  const auto curve = [&](double t, auto field) {
    const double u = 1 - t;
    return u * u * u * (arch[0].*field) + 3 * u * u * t * (arch[1].*field) + 3 * u * t * t * (arch[2].*field) +
           t * t * t * (arch[3].*field);
  };
  adapter.cubicBezierLine(arch, 4, &pen, nullptr);
  ASSERT_THAT(lines(), ::testing::SizeIs(1));
  const long count = pointsIn(lines()[0]) - 1;
  EXPECT_GT(count, 16);
  // The chord of each step against the curve at its middle.
  const double last = static_cast<double>(count - 1);
  double worst = 0;
  for (long k = 0; k + 1 < count; ++k) {
    const double t0 = k / last, t1 = (k + 1) / last, tm = (t0 + t1) / 2;
    const double mx = (curve(t0, &GDIPOINTtag::x) + curve(t1, &GDIPOINTtag::x)) / 2;
    const double my = (curve(t0, &GDIPOINTtag::y) + curve(t1, &GDIPOINTtag::y)) / 2;
    worst = std::max(worst, std::hypot(mx - curve(tm, &GDIPOINTtag::x), my - curve(tm, &GDIPOINTtag::y)));
  }
  EXPECT_LE(worst, tolerance);
  transcript.clear();
  adapter.quality().setQuality(90);  // below the highest quality, the quality's steps
  adapter.cubicBezierLine(arch, 4, &pen, nullptr);
  // The same large curve now gets fewer points than the 16 of the small arch, so its size no
  // longer adds any.
  EXPECT_LT(pointsIn(lines()[0]) - 1, 16);
}

// A cubic segment needs three points beyond its start and a quadratic one two; leftover points are
// ignored. Seven cubic points give (7 - 1) / 3 = 2 segments and 2 * 3 = 6 output points, while six
// give one segment and 3 points.
TEST_F(ShapesTest, CountsBezierSegmentsFromTheirPoints) {
  const GDIPOINTtag points[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}};
  adapter.quality().setQuality(0);  // 3 steps: every segment gives 3 points
  struct Case {
    unsigned int count;
    bool cubic;
    long expected;
  };
  for (const Case& c : {Case{4, true, 3}, Case{5, true, 3}, Case{6, true, 3}, Case{7, true, 6}, Case{3, false, 3},
                        Case{4, false, 3}, Case{5, false, 6}, Case{2, false, 0}}) {
    transcript.clear();
    if (c.cubic) {
      adapter.cubicBezierLine(points, c.count, &pen, nullptr);
    } else {
      adapter.quadBezierLine(points, c.count, &pen, nullptr);
    }
    // The quadratic case with two points has no segment, yet it still draws one empty polyline; a
    // cubic line that is too short draws nothing.
    ASSERT_THAT(lines(), ::testing::SizeIs(1));
    // One bracket belongs to the pen. An empty list is printed as "()", which adds a bracket
    // without a point, so that case takes off one more.
    EXPECT_EQ(pointsIn(lines()[0]) - 1 - (c.expected == 0 ? 1 : 0), c.expected) << c.count << " " << c.cubic;
  }
  transcript.clear();
  adapter.quality().setQuality(100);
  adapter.quadBezierShape(points, 3, &pen, nullptr, nullptr);
  EXPECT_EQ(pointsIn(lines()[0]) - 1, 16);
}

TEST_F(ShapesTest, DrawsAStraightCubicSegmentAsItsEnds) {
  // The second segment starts where the first ended, so its start is not repeated.
  const GDIPOINTtag straight[] = {{0, 0}, {0, 0}, {10, 5}, {10, 5}, {10, 5}, {20, 0}, {20, 0}};
  // The control points coincide with the ends, so both segments are straight and add no points in
  // between, whatever the quality.
  adapter.cubicBezierLine(straight, 7, &pen, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (0,0) (10,5) (20,0) pen(0,0,#000000)"));
}

// The two equal points must not be merged into one, or the pen would have no segment left to draw.
TEST_F(ShapesTest, KeepsACurveOfOnePointAsASegmentOfNoLength) {
  const GDIPOINTtag dot[] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
  adapter.cubicBezierLine(dot, 4, &pen, nullptr);
  adapter.cubicBezierShape(dot, 4, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(),
              ElementsAre("polyline (7,7) (7,7) pen(0,0,#000000)", "polygon (7,7) (7,7) pen(0,0,#000000) nobrush"));
}

TEST_F(ShapesTest, WarnsOfACubicLineWithoutASegment) {
  const GDIPOINTtag points[] = {{0, 0}, {1, 1}, {2, 2}};
  adapter.cubicBezierLine(points, 3, &pen, nullptr);
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_THAT(warnings(), ElementsAre("Cubic bezier must have at least 4 points"));
  // The shape form differs from the line form: with too few points it still passes an empty
  // polygon on.
  adapter.cubicBezierShape(points, 3, &pen, &brush, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polygon () pen(0,0,#000000) brush(0,#4472C4)"));
}

TEST_F(ShapesTest, TransformsAFlattenedCurveWhereItLies) {
  const GDIPOINTtag arch[] = {{0, 0}, {0, 150}, {150, 150}, {150, 0}};
  const zvt::TransformStack moved = shift(1000, 0);
  adapter.quality().setQuality(10);
  // The curve is flattened in its own coordinates first and then moved, so y keeps the 112 of the
  // untransformed arch and x gains 1000.
  adapter.cubicBezierLine(arch, 4, &pen, &moved);
  EXPECT_THAT(lines(), ElementsAre("polyline (1000,0) (1075,112) (1150,0) pen(0,0,#000000)"));
}

TEST_F(ShapesTest, KeepsAnEllipseByAxisPointsUnlessItIsTurned) {
  adapter.quality().setQuality(0);
  // The axis ends (60,50) and (50,55) lie straight to the right of and below the centre (50,50),
  // so the call stays an ellipse with the radii 10 and 5.
  adapter.ellipse(50, 50, 60, 50, 50, 55, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("ellipse (50,50) r=10,5 pen(0,0,#000000) nobrush"));
  transcript.clear();
  // Turned a quarter: its long axis runs along y. The outline is flattened upright, then turned.
  adapter.ellipse(50, 50, 50, 60, 45, 50, &pen, nullptr, nullptr);
  // The outline starts at the end of the long axis, (50,60). The next point lies 7 along that axis
  // and 3 along the short one, from 10 and 5 times 0.707 with the fractions cut off, which gives
  // (47,57).
  EXPECT_THAT(lines(), ElementsAre("polygon (50,60) (47,57) (45,50) (47,43) (50,40) (50,40) (53,43) (55,50) (53,57) "
                                   "(50,60) pen(0,0,#000000) nobrush"));
  transcript.clear();
  // Turned first, then moved by the caller's transform.
  const zvt::TransformStack moved = shift(100, 0);
  adapter.ellipse(50, 50, 50, 60, 45, 50, &pen, nullptr, &moved);
  EXPECT_THAT(lines(), ElementsAre("polygon (150,60) (147,57) (145,50) (147,43) (150,40) (150,40) (153,43) (155,50) "
                                   "(153,57) (150,60) pen(0,0,#000000) nobrush"));
}

// An upright ellipse is handed on without looking at the header. The turned one has to be
// flattened, and without a header that fails before anything is drawn.
TEST_F(ShapesTest, AsksForTheHeaderOnlyForATurnedEllipse) {
  info.headerRead = false;
  adapter.ellipse(0, 0, 10, 0, 0, 5, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("ellipse (0,0) r=10,5 pen(0,0,#000000) nobrush"));
  try {
    adapter.ellipse(0, 0, 0, 10, 5, 0, &pen, nullptr, nullptr);
    FAIL() << "drew without the header";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::BadState);
  }
  EXPECT_THAT(lines(), ::testing::SizeIs(1));
}

TEST_F(ShapesTest, CollectsCurvedShapesIntoAPath) {
  adapter.quality().setQuality(0);
  // At quality 0 the arc gives (100,0), (70,70) and (0,100). The pie, the chord and the circle
  // leave out the repeated start here, as the path's closed figures are drawn as polygons.
  const zvt::VArc quarter({0, 0}, 0.0f, zvt::Math::HalfPi, 100, 100, 0.0f);
  const GDIPOINTtag start[] = {{-50, 0}, {-50, -50}};
  adapter.beginPath(nullptr);
  adapter.polyline(start, 2, &pen, nullptr);
  adapter.arc(quarter, &pen, nullptr);              // continues the open sub-path
  adapter.pie(quarter, &pen, &brush, nullptr);      // a figure of its own, through the centre back to its start
  adapter.chord(quarter, &pen, &brush, nullptr);    // back to its start
  adapter.circle(0, 0, 10, &pen, &brush, nullptr);  // a figure of its own
  adapter.polygon(start, 2, &pen, &brush, nullptr);
  // The single point is added to the two before it, and the three come out as an open polyline,
  // not as a polygon.
  adapter.polygon(start, 1, &pen, &brush, nullptr);  // continues the figure before it
  adapter.endPath();
  // The brushes given to the shapes above do not show up: the path is drawn with this pen and no
  // brush.
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (-50,0) (-50,-50) (100,0) (70,70) (0,100) pen(0,0,#000000)",
                                   "polygon (100,0) (70,70) (0,100) (0,0) pen(0,0,#000000) nobrush",
                                   "polygon (100,0) (70,70) (0,100) pen(0,0,#000000) nobrush",
                                   "polygon (10,0) (7,7) (0,10) (-7,7) (-10,0) (-10,0) (-7,-7) (0,-10) (7,-7) "
                                   "pen(0,0,#000000) nobrush",
                                   "polyline (-50,0) (-50,-50) (-50,0) pen(0,0,#000000)"));
}

TEST_F(ShapesTest, CollectsTransformedCurvedShapesAsFiguresOfTheirOwn) {
  adapter.quality().setQuality(0);
  const zvt::TransformStack moved = shift(0, 100);
  const zvt::VArc quarter({0, 0}, 0.0f, zvt::Math::HalfPi, 100, 100, 0.0f);
  const GDIPOINTtag start[] = {{-50, 0}, {-50, -50}};
  adapter.beginPath(nullptr);
  adapter.polyline(start, 2, &pen, nullptr);
  // The moved pie ends the open figure before it, and the polyline after it starts a new one, so
  // the same two points are drawn as two separate polylines.
  adapter.pie(quarter, &pen, &brush, &moved);
  adapter.polyline(start, 2, &pen, nullptr);
  adapter.endPath();
  adapter.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(lines(), ElementsAre("polyline (-50,0) (-50,-50) pen(0,0,#000000)",
                                   "polygon (100,100) (70,170) (0,200) (0,100) pen(0,0,#000000) nobrush",
                                   "polyline (-50,0) (-50,-50) pen(0,0,#000000)"));
}

TEST_F(ShapesTest, CollectsRoundedRectanglesAsClosedFigures) {
  const zvt::TransformStack moved = shift(0, 100);
  adapter.beginSymbol(1, 0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter.roundrect(0, 0, 10, 10, 0, 0, &pen, &brush, nullptr);
  adapter.roundrect(0, 0, 10, 10, 0, 0, &pen, &brush, &moved);
  // The receiver's symbol line carries this 2 beside the 1 of `beginSymbol`, so it cannot be sent
  // before the symbol ends. Both rectangles then follow in a single polyPolygon.
  adapter.endSymbol(2, nullptr, nullptr);
  // With radii of zero, four corners and the repeated start remain, hence five points each.
  // Symbols keep that closing point, and the second rectangle is the first moved down by 100.
  EXPECT_THAT(lines(), ElementsAre("symbol 1/2 [0,0,10,10]",
                                   "polyPolygon {5,5} (0,0) (10,0) (10,10) (0,10) (0,0) (0,100) (10,100) (10,110) "
                                   "(0,110) (0,100) pen(0,0,#000000) brush(0,#4472C4)"));
}

}  // namespace
}  // namespace vecttosimple::test
