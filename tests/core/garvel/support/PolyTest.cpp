/*
 * Checks polygons made of sub-polygons, and Symbol, which adds ids and a rectangle to one. Points
 * are appended to an open sub-polygon, endPoly closes it, and the next point opens another; the
 * point list and the list of counts must agree throughout. Arcs, rounded rectangles and splines
 * are turned into such points, with expected integers that depend on truncation and on the limits
 * of int. Copies are made through clone() and cast back to their own type.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "garvel/support/Poly.h"
#include "garvel/support/Symbol.h"
#include "zvt/geometry/Math.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {
namespace {

using Points = std::vector<GDIPOINTtag>;

Points pointsOf(const IntPoly& poly) { return {poly.pointSpan().begin(), poly.pointSpan().end()}; }
std::vector<int> countsOf(const IntPoly& poly) { return {poly.countSpan().begin(), poly.countSpan().end()}; }

// Adds the points without ending the sub-polygon, so that a test can decide how it ends.
void add(IntPoly& poly, const Points& points, bool skipDuplicate = true) {
  for (const auto& [x, y] : points) poly.addPoint(x, y, skipDuplicate);
}

TEST(Poly, SkipsDuplicatesOnlyInsideASubPolygon) {
  IntPoly poly;
  add(poly, {{5, 5}, {5, 5}});
  EXPECT_EQ(pointsOf(poly), (Points{{5, 5}}));

  // With skipping off, the repeated point is stored, which makes the first sub-polygon two points
  // long.
  poly.addPoint(5, 5, false);
  poly.endPoly(false);
  poly.addPoint(5, 5, true);  // opens the next sub-polygon, so it is kept
  EXPECT_EQ(poly.pointCount(), 3);
  EXPECT_EQ(countsOf(poly), (std::vector<int>{2, 1}));
}

TEST(Poly, EndsSubPolygons) {
  // Closing repeats the first point unless the last one already equals it. A sub-polygon of a
  // single point is dropped whether or not it is closed.
  const struct {
    Points points;
    bool close;
    Points expected;
  } cases[] = {
      {{{0, 0}, {4, 0}, {4, 4}}, true, {{0, 0}, {4, 0}, {4, 4}, {0, 0}}},
      {{{0, 0}, {4, 0}, {0, 0}}, true, {{0, 0}, {4, 0}, {0, 0}}},
      {{{0, 0}, {4, 0}}, false, {{0, 0}, {4, 0}}},
      {{{7, 7}}, true, {}},
      {{{7, 7}}, false, {}},
  };
  for (const auto& [points, close, expected] : cases) {
    IntPoly poly;
    // An earlier sub-polygon shows that closing goes back to the first point of the open one, not
    // of the whole list, and that dropping a point does not reach into its neighbour.
    add(poly, {{-1, -1}, {-2, -2}});
    poly.endPoly(false);
    add(poly, points);
    poly.endPoly(close);
    poly.endPoly(close);  // nothing open: changes nothing

    Points all{{-1, -1}, {-2, -2}};
    all.insert(all.end(), expected.begin(), expected.end());
    EXPECT_EQ(pointsOf(poly), all) << points.size() << close;
    EXPECT_EQ(poly.polyCount(), expected.empty() ? 1 : 2);
  }
}

TEST(Poly, GrowsByDoubling) {
  IntPoly poly;
  // The 257th point no longer fits 256 places. Capacity doubles to 512, as it also does for 300
  // points added at once.
  for (int i = 0; i < 257; ++i) poly.addPoint(i, 0, false);
  EXPECT_EQ(poly.pointCapacity(), 512);

  IntPoly bulk;
  // A count of zero or less gives a null pointer and opens no sub-polygon, so the result must be
  // checked before it is written through.
  EXPECT_EQ(bulk.addPoints(0), nullptr);
  EXPECT_EQ(bulk.addPoints(-1), nullptr);
  EXPECT_EQ(bulk.pointCount(), 0);
  EXPECT_EQ(bulk.polyCount(), 0);
  ASSERT_NE(bulk.addPoints(300), nullptr);
  EXPECT_EQ(bulk.pointCapacity(), 512);
  EXPECT_EQ(countsOf(bulk), (std::vector<int>{300}));

  IntPoly many;
  for (int i = 0; i < 32; ++i) {
    add(many, {{i, 0}, {i, 1}});
    many.endPoly(false);
    EXPECT_EQ(many.countCapacity(), i < 31 ? 32 : 64) << i;  // the 32nd end grows it
  }
}

TEST(Poly, ResetsClonesAndBounds) {
  IntPoly poly;
  GDIRECTtag box{1, 1, 1, 1};
  // An empty polygon overwrites the box with zeros and does not leave the caller's old values in
  // it.
  poly.getBoundingRect(box);
  EXPECT_EQ(box, (GDIRECTtag{}));
  add(poly, {{3, -4}});
  poly.getBoundingRect(box);
  EXPECT_EQ(box, (GDIRECTtag{3, -4, 3, -4}));

  add(poly, {{-2, 8}, {9, 0}});
  poly.getBoundingRect(box);
  EXPECT_EQ(box, (GDIRECTtag{-2, -4, 9, 8}));

  const auto clone = poly.clone();
  auto& copy = dynamic_cast<IntPoly&>(*clone);
  // A clone gets just the room its points need, so its next point grows it from 3 to 6.
  EXPECT_EQ(copy.pointCapacity(), 3);
  EXPECT_EQ(pointsOf(copy), pointsOf(poly));
  // The original's sub-polygon was still open, and the copy takes that over: a further point joins
  // it and opens no new one.
  EXPECT_FALSE(copy.newPolyPending());
  copy.addPoint(0, 0, false);
  EXPECT_EQ(copy.pointCapacity(), 6);

  poly.reset();
  poly.addPoint(1, 2, true);
  EXPECT_EQ(pointsOf(poly), (Points{{1, 2}}));
  EXPECT_EQ(countsOf(poly), (std::vector<int>{1}));
  EXPECT_EQ(poly.pointCapacity(), 256);
}

TEST(Poly, FlattensArcsBySweepAndPerimeter) {
  // The sweep gives a number of segments, limited by a third of the whole ellipse's perimeter plus
  // one, even for a partial arc. A quarter turn at radius 10 would have 90 segments by sweep, but
  // 62.8 / 3 + 1 allows 21, hence 22 points. Half a degree rounds down to no segment, and then no
  // point is added.
  const struct {
    float sweep;
    int radius, steps, points;
  } cases[] = {
      {Math::TwoPi, 100, 360, 211},  // the perimeter limits: 628 / 3 + 1 = 210 segments
      {Math::TwoPi, 100, 8, 9},
      {Math::HalfPi, 10, 360, 22},
      {Math::HalfPi, 100, 360, 91},
      {Math::degreesToRadians(0.5f), 100, 360, 0},
      {-Math::degreesToRadians(0.5f), 100, 360, 2},  // floor gives -1
      {1e9f, 1'000'000'000, 360, 721},               // beyond two turns the arc only retraces the ellipse
  };
  for (const auto& [sweep, radius, steps, points] : cases) {
    IntPoly poly;
    poly.addArc(VArc({0, 0}, 0.0f, sweep, radius, radius, 0.0f), steps);
    EXPECT_EQ(poly.pointCount(), points) << sweep << " " << radius << " " << steps;
  }
}

TEST(Poly, RunsAnArcInItsDirection) {
  IntPoly poly;
  poly.addPoint(100, 100, true);
  // The angle falls from 90 to -90 degrees around the centre (100, 50), in five segments of 36
  // degrees. At 54 degrees the point is (158.8, 90.5), which is truncated to (158, 90).
  poly.addArc(VArc(0, 0, 200, 100, Math::HalfPi, 3 * Math::HalfPi, 0.0f, true), 8);
  // Its first point is stored although it repeats the last one. In single precision the sweep lies a hair beyond
  // -π, so at 8 steps a turn it gets five segments, not four.
  EXPECT_EQ(pointsOf(poly), (Points{{100, 100}, {100, 100}, {158, 90}, {195, 65}, {195, 35}, {158, 10}, {100, 0}}));

  // An ellipse turned a quarter: its long axis stands upright.
  IntPoly turned;
  // The start angle counts from the picture's x axis, not from the ellipse's own. Otherwise, a
  // start at 90 degrees would fall on the short axis, at (-10, 0).
  turned.addArc(VArc({0, 0}, Math::HalfPi, Math::Pi, 20, 10, Math::HalfPi), 4);
  EXPECT_EQ(pointsOf(turned), (Points{{0, 20}, {-10, 0}, {0, -20}}));
}

TEST(Poly, AddsTheCentreOrTheEndsOfDegenerateArcs) {
  IntPoly poly;
  poly.addPoint(5, 5, true);
  // With no radius there is only a centre to add, and it is skipped when it repeats the last
  // point. The three points further down lie on a line, so only the ends are used: (6, 6) is
  // already there, and (7, 7) is not stored.
  poly.addArc(VArc({5, 5}, 0.0f, 1.0f, 0, 0, 0.0f), 360);
  poly.addArc(VArc({6, 6}, 0.0f, 1.0f, 0, 0, 0.0f), 360);
  poly.addArc(VArc(GDIPOINTtag{6, 6}, GDIPOINTtag{7, 7}, GDIPOINTtag{8, 8}, 0.0f), 360);
  EXPECT_EQ(pointsOf(poly), (Points{{5, 5}, {6, 6}, {8, 8}}));

  DoublePoly exact;
  exact.addArc(VArc({0, 0}, 0.0f, Math::HalfPi, 3, 3, 0.0f), 4);
  ASSERT_EQ(exact.pointCount(), 2);
  EXPECT_EQ(exact.points()[0].x, 3.0);
  EXPECT_NEAR(exact.points()[1].y, 3.0, 1e-6);
  // Half a turn's half in single precision is not exact, so the cosine leaves a tiny rest, which a
  // polygon of doubles keeps.
  EXPECT_NE(exact.points()[1].x, 0.0);  // not truncated
}

TEST(Poly, AddsRoundRectanglesAsTheirOwnSubPolygon) {
  IntPoly square;
  square.addPoint(99, 99, true);  // an open sub-polygon of one point is dropped first
  // The corners are given in reverse order and still yield an outline from (0, 0). Without radii
  // the corners are single points, and the first is repeated to close the outline.
  square.addRoundRect(10, 10, 0, 0, 0, 0, false, false, 360);
  EXPECT_EQ(pointsOf(square), (Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  EXPECT_EQ(countsOf(square), (std::vector<int>{5}));

  IntPoly round;
  round.addRoundRect(0, 0, 100, 60, 10, 10, false, false, 360);
  const Points points = pointsOf(round);
  // The outline starts and ends on the left side, just below the top left corner's arc, so the
  // corner is rounded and the outline closed.
  EXPECT_EQ(points.front(), (GDIPOINTtag{0, 10}));
  EXPECT_EQ(points.back(), (GDIPOINTtag{0, 10}));
  GDIRECTtag box;
  round.getBoundingRect(box);
  EXPECT_EQ(box, (GDIRECTtag{0, 0, 100, 60}));
  // The rectangle has ended its own sub-polygon, so a point added now cannot attach itself to the
  // outline.
  EXPECT_TRUE(round.newPolyPending());

  // A rectangle as large as the integers, with corners as large as half of it, keeps its outline inside them.
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  IntPoly wide;
  // Neither the width nor the height of this rectangle fits an int, so working them out in int
  // would overflow.
  wide.addRoundRect(kMin, kMin, kMax, kMax, kMax, kMax, false, false, 360);
  wide.getBoundingRect(box);
  EXPECT_EQ(box, (GDIRECTtag{kMin, kMin, kMax, kMax}));
  EXPECT_EQ(countsOf(wide).size(), 1u);
}

TEST(Poly, TurnsSplinesIntoBezierChains) {
  // Each inner point gets two control points, a sixth of the way from its previous to its next
  // neighbour on either side. For (10, 10) between (0, 0) and (20, 0), 20 / 6 gives 3, hence x = 7
  // and 13. So n points become 3n - 2, and a lone point or an empty polygon is left as it is.
  const struct {
    Points in, out;
  } cases[] = {
      {{{0, 0}, {10, 10}, {20, 0}}, {{0, 0}, {3, 6}, {7, 10}, {10, 10}, {13, 10}, {17, 6}, {20, 0}}},
      {{{0, 0}, {9, 9}}, {{0, 0}, {0, 0}, {9, 9}, {9, 9}}},
      {{{4, 4}}, {{4, 4}}},
      {{}, {}},
      {{{0, 0}, {6, 12}, {12, 0}, {18, -12}},
       {{0, 0}, {2, 8}, {4, 12}, {6, 12}, {8, 12}, {10, 4}, {12, 0}, {14, -4}, {16, -8}, {18, -12}}},
  };
  for (const auto& [in, out] : cases) {
    IntPoly poly;
    add(poly, in, false);
    poly.splineToBezier();
    EXPECT_EQ(pointsOf(poly), out) << in.size();
    EXPECT_EQ(poly.pointCount(), in.empty() ? 0 : std::max<int>(1, 3 * static_cast<int>(in.size()) - 2));
  }
}

TEST(Poly, StopsSplineControlPointsAtTheEdgeOfTheIntegers) {
  IntPoly poly;
  add(poly, {{1800, 0}, {-2147481848, 0}, {2147483647, 0}}, false);
  poly.splineToBezier();
  const Points points = pointsOf(poly);
  // The spline points now stand at 0, 3 and 6, so places 2 and 4 are the controls around the
  // middle one. The assertion stops the test before it would read past a shorter list.
  ASSERT_EQ(points.size(), 7u);
  // The middle point's tangent is (2147483647 - 1800) / 6; the control before it lies below the integers.
  EXPECT_EQ(points[2].x, -2147483647 - 1);
  EXPECT_EQ(points[4].x, -2147481848 + 357913641);
}

TEST(Symbol, KeepsItsOutlineIdsPenAndBrushThroughCopies) {
  Symbol symbol;
  symbol.addPoint(1, 1, true);
  const Pen pen;  // only their addresses are compared
  const Brush brush;
  // Beginning a symbol discards the point added earlier and clears the end id, so an object can be
  // used again without traces of its last outline.
  symbol.begin(7, {0, 0, 10, 10}, &pen, &brush);
  EXPECT_EQ(symbol.pointCount(), 0);
  EXPECT_EQ(symbol.endId(), Symbol::NoId);
  symbol.addPoint(2, 3, true);
  symbol.addPoint(4, 5, true);
  symbol.end(9);

  const auto clone = symbol.clone();
  // The cast throws if the clone is not a Symbol, so a copy reduced to a plain polygon fails the
  // test.
  const auto& copy = dynamic_cast<const Symbol&>(*clone);
  EXPECT_EQ(pointsOf(copy), (Points{{2, 3}, {4, 5}}));
  EXPECT_EQ(copy.rect(), (GDIRECTtag{0, 0, 10, 10}));
  EXPECT_EQ(copy.beginId(), 7u);
  EXPECT_EQ(copy.endId(), 9u);
  // The copy holds the same addresses: pen and brush are shared with the original, not duplicated,
  // and must outlive both.
  EXPECT_EQ(copy.pen(), &pen);
  EXPECT_EQ(copy.brush(), &brush);

  // A plain polygon's copy has no pen or brush.
  IntPoly plain;
  plain.setPen(&pen);
  EXPECT_EQ(dynamic_cast<const IntPoly&>(*plain.clone()).pen(), nullptr);
}

}  // namespace
}  // namespace zvt
