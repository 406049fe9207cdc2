/*
 * Compares the SVG path data that drawing calls write, mostly as exact strings, and checks the
 * outline of integer points kept beside it, from which figures are counted and bounds are taken. A
 * transform is handed to the path before drawing, and the expected data is then in mapped
 * coordinates. Clip paths are built from a finished path and may be wound once or joined with
 * another path; sample points tested against their outlines show which areas they fill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "garvel/component/vecttosvg/RegionLoops.h"
#include "garvel/component/vecttosvg/SVGPath.h"

namespace vecttosvg {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

std::vector<GDIPOINTtag> outlinePoints(const SVGPath& path) {
  const auto span = path.outline().pointSpan();
  return {span.begin(), span.end()};
}

// A positive angle turns counterclockwise on a page whose y runs down: an eighth turn about the
// origin takes (10, 0) to (7, -7).
zvt::TransformStack rotation(float radians, GDIPOINTtag centre = {0, 0}) {
  zvt::TransformStack stack;
  stack.pushRotationTransform(centre, radians);
  return stack;
}

TEST(SVGPath, WritesAnAbsoluteMoveThenRelativeLinesAndKeepsOneOutlinePointPerPlace) {
  SVGPath path;
  const GDIPOINTtag points[] = {{10, 10}, {20, 10}, {20, 10}, {20, 30}};
  path.polyline(points, 4);
  // The repeated point still writes its l0 0, but adds nothing to the outline, which holds three
  // points for the four given.
  EXPECT_EQ(path.path().data(), "M10 10l10 0l0 0l0 20");
  EXPECT_EQ(path.outline().pointCount(), 3);
  EXPECT_TRUE(path.objectBoundingRect() == (GDIRECTtag{10, 10, 20, 30}));
}

TEST(SVGPath, WritesAnExactEllipseAsTwoArcsAndSamplesItIntoTheOutline) {
  SVGPath path;
  path.ellipse(100, 50, 20, 10);
  path.lineTo(0, 0);
  EXPECT_EQ(path.path().data(), "M120 50A20 10 0 0 0 80 50A20 10 0 0 0 120 50ZL0 0")
      << "the line after an ellipse is absolute";
  const GDIRECTtag& box = path.objectBoundingRect();
  // The left edge comes from the line to (0, 0), the right edge from the ellipse at 100 + 20.
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 120);
  // The lowest point is 50 + 10 = 60; samples may miss it by a unit, while the start point alone
  // would give 50.
  EXPECT_NEAR(box.bottom, 60, 1) << "the lower half is in the outline, not only the start point";
}

TEST(SVGPath, WritesRoundedRectanglesPiesAndChordsAsClosedFiguresOfTheirOwn) {
  // Runs from (110, 0) to (100, 10), so a positive sweep is clockwise on the page and writes the
  // SVG sweep flag as 1.
  const zvt::VArc quarter(GDIPOINTtag{100, 0}, 0.0f, pi / 2, 10, 10, 0.0f);
  const struct {
    const char* name;
    void (*add)(SVGPath&, const zvt::VArc&);
    const char* data;
  } cases[] = {
      {"roundrect", [](SVGPath& p, const zvt::VArc&) { p.roundrect(0, 0, 40, 20, 4, 2); },
       "M5 5M0 2A4 2 0 0 1 4 0L36 0A4 2 0 0 1 40 2L40 18A4 2 0 0 1 36 20L4 20A4 2 0 0 1 0 18ZM5 5"},
      {"pie", [](SVGPath& p, const zvt::VArc& a) { p.pie(a); }, "M5 5M110 0A10 10 0 0 1 100 10l0 -10ZM5 5"},
      {"chord", [](SVGPath& p, const zvt::VArc& a) { p.chord(a); }, "M5 5M110 0A10 10 0 0 1 100 10ZM5 5"},
  };
  for (const auto& c : cases) {
    SVGPath path;
    // The point before and the point after show that the figure joins neither: moveOrLineTo()
    // writes a move again once the figure is closed. The leading point has no line and is not
    // counted as a figure in the outline.
    path.moveOrLineTo(5, 5);
    c.add(path, quarter);
    path.moveOrLineTo(5, 5);
    EXPECT_EQ(path.path().data(), c.data) << c.name;
    EXPECT_EQ(path.outline().polyCount(), 2) << c.name << ": the figure, and the point after it";
  }
}

TEST(SVGPath, WritesAnEllipseThatATransformMovesAsTwoArcsOfItsImage) {
  const struct {
    zvt::Matrix matrix;
    const char* data;
    GDIRECTtag bounds;
  } cases[] = {
      // The mirror turns it round.
      {zvt::Matrix::scaling(-1, 1), "M-120 50A20 10 0 0 1 -80 50A20 10 0 0 1 -120 50Z", {-120, 40, -80, 60}},
      {zvt::Matrix{0, 1, -1, 0, 0, 0}, "M-50 120A20 10 90 0 0 -50 80A20 10 90 0 0 -50 120Z", {-60, 80, -40, 120}},
      {zvt::Matrix::scaling(2, 3), "M240 150A40 30 0 0 0 160 150A40 30 0 0 0 240 150Z", {160, 120, 240, 180}},
  };
  for (const auto& [matrix, data, bounds] : cases) {
    zvt::TransformStack stack;
    stack.pushMatrix(matrix);
    SVGPath path;
    path.objectTransformChanged(&stack);
    path.ellipse(100, 50, 20, 10);
    EXPECT_EQ(path.path().data(), data);
    const GDIRECTtag& box = path.objectBoundingRect();
    EXPECT_TRUE(std::abs(box.left - bounds.left) <= 1 && std::abs(box.top - bounds.top) <= 1 &&
                std::abs(box.right - bounds.right) <= 1 && std::abs(box.bottom - bounds.bottom) <= 1)
        << data << ": the outline follows the whole image";
  }
}

TEST(SVGPath, WritesArcFlagsFromTheSweepAndAWholeTurnAsTwoHalves) {
  const struct {
    float start, sweep;
    const char* data;
  } cases[] = {
      {0.0f, pi, "M110 0A10 10 0 1 1 90 0"},
      {0.0f, -1.0f, "M110 0A10 10 0 0 0 105 -8"},
      {0.0f, 2 * pi, "M110 0A10 10 0 0 1 90 0A10 10 0 0 1 110 0"},
  };
  for (const auto& [start, sweep, data] : cases) {
    SVGPath path;
    path.arc(zvt::VArc(GDIPOINTtag{100, 0}, start, sweep, 10, 10, 0.0f));
    EXPECT_EQ(path.path().data(), data) << sweep;
  }
}

TEST(SVGPath, ClosesEachRingOfAPolyPolygonAndSkipsEmptyOnes) {
  const GDIPOINTtag points[] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {30, 30}};
  // The empty ring takes no points, so the third ring starts at points[3], which is (20, 20).
  const unsigned counts[] = {3, 0, 3};
  SVGPath exact;
  exact.polyPolygon(points, counts, 3);
  EXPECT_EQ(exact.path().data(), "M0 0l10 0l0 10ZM20 20l10 0l0 10Z");
  EXPECT_EQ(exact.outline().polyCount(), 2);

  SVGPath turned;
  const zvt::TransformStack quarter = rotation(pi / 2);
  turned.objectTransformChanged(&quarter);
  turned.polyPolygon(points, counts, 3);
  EXPECT_EQ(turned.outline().polyCount(), 2) << "flattened rings stay apart";
  EXPECT_EQ(std::count(turned.path().data().begin(), turned.path().data().end(), 'Z'), 2);
}

TEST(SVGPath, StartsEveryClosedFigureWithAMoveAndClosesIt) {
  const GDIPOINTtag open[] = {{0, 0}, {50, 50}};
  const auto draw = [&](SVGPath& path) {
    path.polyline(open, 2);
    path.rect(100, 100, 1300, 1300);
    path.rect(400, 400, 1000, 1000);
    path.ellipse(700, 700, 100, 50);
    // Takes the centre and the end of each half axis: (800, 700) and (700, 750) give radii of 100
    // and 50, the same ellipse as the line before.
    path.ellipse(700, 700, 800, 700, 700, 750);
  };
  SVGPath exact;
  draw(exact);
  EXPECT_EQ(exact.path().data(),
            "M0 0l50 50"
            "M100 100l1200 0l0 1200l-1200 0l0 -1200Z"
            "M400 400l600 0l0 600l-600 0l0 -600Z"
            "M800 700A100 50 0 0 0 600 700A100 50 0 0 0 800 700Z"
            "M800 700A100 50 0 0 0 600 700A100 50 0 0 0 800 700Z");
  EXPECT_EQ(exact.outline().polyCount(), 5);

  SVGPath turned;
  const zvt::TransformStack eighth = rotation(pi / 4);
  turned.objectTransformChanged(&eighth);
  draw(turned);
  const std::string& data = turned.path().data();
  EXPECT_EQ(std::count(data.begin(), data.end(), 'M'), 5) << data;
  // One less than the moves, because the polyline stays open.
  EXPECT_EQ(std::count(data.begin(), data.end(), 'Z'), 4) << data;
  EXPECT_EQ(turned.outline().polyCount(), 5);
}

TEST(SVGPath, MapsAllFourCornersOfARectangleUnderATurn) {
  SVGPath path;
  const zvt::TransformStack eighth = rotation(pi / 4);
  path.objectTransformChanged(&eighth);
  path.rect(0, 0, 10, 10);
  const auto outline = outlinePoints(path);
  // Four corners and the first one again, which closes the outline.
  ASSERT_EQ(outline.size(), 5u);
  // A diamond standing on its corner: each corner mapped, not two of them.
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {7, -7}, {14, 0}, {7, 7}, {0, 0}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(outline[i].x, expected[i].first) << i;
    EXPECT_EQ(outline[i].y, expected[i].second) << i;
  }
}

TEST(SVGPath, TurnsTheFlattenedFormOnWithAPathTransformAlone) {
  SVGPath path;
  zvt::TransformStack shift;
  // Given to beginPath() with no object transform set, so the shift of 100 must come from the path
  // transform.
  shift.pushTranslationTransform(100, 0);
  path.beginPath(&shift);
  path.line(0, 0, 10, 0);
  EXPECT_EQ(path.path().data(), "M100 0l10 0");
}

TEST(SVGPath, DrawsWholeBezierSegmentsOnlyAndStartsAbsoluteAfterLeftovers) {
  const GDIPOINTtag points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}};
  SVGPath cubic;
  cubic.cubicBezierShape(points, 5);
  cubic.lineTo(1, 1);
  // The start and three points make one segment; the fifth point is left over and dropped. The
  // next line is then absolute, whereas without a leftover it is relative: from (0, 10) to (1, 1)
  // is l1 -9.
  EXPECT_EQ(cubic.path().data(), "M0 0C10 0 10 10 0 10L1 1");

  SVGPath whole;
  whole.cubicBezierShape(points, 4);
  whole.lineTo(1, 1);
  EXPECT_EQ(whole.path().data(), "M0 0C10 0 10 10 0 10l1 -9");
  EXPECT_GT(whole.outline().pointCount(), 4) << "the curve is sampled into the outline";
  // The curve has x = 30t(1 - t), at most 7.5, while the control points reach 10: the bounds
  // follow the curve and not its controls.
  EXPECT_EQ(whole.objectBoundingRect().right, 7);

  SVGPath quad;
  quad.quadBezierLine(points[0], points + 1, 1);
  // A quadratic segment needs two points after the start, so one draws nothing, and three draw one
  // segment with one left over.
  EXPECT_TRUE(quad.path().isEmpty());
  quad.quadBezierLine(points[0], points + 1, 3);
  EXPECT_EQ(quad.path().data(), "M0 0Q10 0 10 10");

  SVGPath turned;
  const zvt::TransformStack quarter = rotation(pi / 2);
  turned.objectTransformChanged(&quarter);
  turned.quadBezierShape(points, 1);
  turned.cubicBezierShape(points, 2);
  EXPECT_TRUE(turned.path().isEmpty()) << "too few points draw nothing and read nothing beyond them";
}

TEST(SVGPath, KeepsClosedOutlinesClosedAndDropsSinglePoints) {
  SVGPath path;
  path.moveOrLineTo(5, 5);
  // A subpath of a single point leaves no figure behind, so (5, 5) is in neither the count nor the
  // outline.
  path.finishSubpath();
  path.moveOrLineTo(0, 0);
  path.lineTo(10, 0);
  path.lineTo(10, 10);
  path.closeSubpath();
  EXPECT_EQ(path.outline().polyCount(), 1);
  const auto outline = outlinePoints(path);
  // Three corners and the first one again, added by closing.
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_EQ(outline.back().x, 0);
  EXPECT_TRUE(path.objectBoundingRect() == (GDIRECTtag{0, 0, 10, 10}));
  EXPECT_TRUE(SVGPath().objectBoundingRect() == (GDIRECTtag{0, 0, 0, 0}));
}

TEST(SVGClipPath, MovesACopiedPathByItsTransform) {
  SVGPath ended;
  ended.rect(0, 0, 10, 20);
  zvt::TransformStack shift;
  shift.pushTranslationTransform(100, 50);
  // The transform is applied to the copied data as well as to its outline; with a null transform,
  // as below, the data is copied as it stands.
  SVGClipPath clip(ended, ZVClipModetag::Intersect, ZVPolyFillModetag::Winding, true, &shift);
  EXPECT_TRUE(clip.objectBoundingRect() == (GDIRECTtag{100, 50, 110, 70}));
  EXPECT_EQ(clip.path().data(), "M100 50l10 0l0 20l-10 0l0 -20Z");
  EXPECT_EQ(ended.path().data(), "M0 0l10 0l0 20l-10 0l0 -20Z") << "the source stays";
  EXPECT_EQ(clip.fillMode(), ZVPolyFillModetag::Winding);
  EXPECT_TRUE(clip.keep());

  SVGClipPath same(ended, ZVClipModetag::Union, ZVPolyFillModetag::Alternate, false, nullptr);
  EXPECT_EQ(same.path().data(), ended.path().data());
}

/// Whether even-odd fills the point: an odd number of the outline's figures enclose it.
bool filledEvenOdd(const SVGPath& path, const GDIPOINTtag& point) {
  // The figures' points lie back to back, so the pointer moves on by each figure's count to reach
  // the next.
  const GDIPOINTtag* points = path.outline().points();
  int around = 0;
  for (const int count : path.outline().countSpan()) {
    if (encloses(std::vector<GDIPOINTtag>(points, points + count), point)) ++around;
    points += count;
  }
  return around % 2 != 0;
}

// A star drawn in one stroke winds twice around its middle: nonzero fills it, even-odd leaves it out. Wound once
// around its region, the star means the same to either rule, and an exclusive-or keeps the middle out of the clip.
TEST(SVGClipPath, WindsANonzeroRegionOnceSoThatEvenOddFillsItAlike) {
  const GDIPOINTtag star[] = {{1450, 100}, {2220, 2500}, {170, 1020}, {2730, 1020}, {680, 2500}};
  const GDIPOINTtag middle{1450, 1500}, arm{1450, 600}, outside{300, 300};
  SVGPath drawn;
  drawn.polygon(star, 5);
  drawn.closeSubpath();
  EXPECT_FALSE(filledEvenOdd(drawn, middle)) << "as drawn";

  SVGClipPath clip(drawn, ZVClipModetag::Xor, ZVPolyFillModetag::Winding, true, nullptr);
  clip.windOnce();
  EXPECT_TRUE(filledEvenOdd(clip, middle));
  EXPECT_TRUE(filledEvenOdd(clip, arm));
  EXPECT_FALSE(filledEvenOdd(clip, outside));

  SVGPath square;
  square.rect(0, 0, 2880, 2880);
  SVGClipPath joined(drawn, ZVClipModetag::Xor, ZVPolyFillModetag::Winding, true, nullptr);
  // Both paths now count together under even-odd. A point in the star lies inside the star and the
  // square, two figures, and is left out; a point in the square alone lies inside one and is
  // filled.
  joined.joinEvenOdd(square);
  EXPECT_EQ(joined.fillMode(), ZVPolyFillModetag::Alternate);
  EXPECT_FALSE(filledEvenOdd(joined, middle)) << "in the star, and so out of the exclusive-or";
  EXPECT_FALSE(filledEvenOdd(joined, arm));
  EXPECT_TRUE(filledEvenOdd(joined, outside));
}

}  // namespace
}  // namespace vecttosvg
