// Lines, areas, stacked slabs and contour surfaces in a 3D chart: where their faces stand in the scene, in which
// order the series are built, how odd data is left out, the band colours of a surface, and that degenerate charts
// draw or fail with a code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "Fixture.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/component/charttovect/series/ContourSeries.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

constexpr double Null = std::numeric_limits<double>::quiet_NaN();
constexpr ZVAxisTypetag Z1 = axisType(AxisType::Z1);
constexpr unsigned int LineForm = 0x3000A;
constexpr unsigned int AreaForm = 0x4000B;
constexpr unsigned int WireForm = 0x28;
constexpr unsigned int Lines3D = 0x12;
constexpr unsigned int Stacked3D = 0x42;
constexpr unsigned int HundredPercent3D = 0x82;

/// Every figure below an object, in tree order.
void collectFigures(zvt::Object3D& object, std::vector<zvt::Figure3D*>& out) {
  if (zvt::ComplexObject3D* group = object.asGroup()) {
    for (int i = 0; i < group->objectCount(); ++i) collectFigures(group->objectAt(i), out);
  } else if (zvt::Figure3D* figure = object.asFigure()) {
    out.push_back(figure);
  }
}

struct ChartSpec {
  GraphType type = GraphType::Line;
  unsigned int subtype = Lines3D;
  unsigned int form = LineForm;
  std::vector<std::vector<double>> rows;
  bool zAxis = true;
  double min = Null, max = Null, interval = Null, minorInterval = Null;
  bool logarithmic = false;
  bool axes = true;
  bool reversedCategories = false;
  /// Perspective, elevation and rotation; none sends no 3D view.
  std::optional<std::array<int, 3>> view;
};

class Surfaces3DTest : public ChartTest {
protected:
  /// Sends a chart of the rows on four categories, all but its end.
  void send(const ChartSpec& spec) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(spec.type));
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(spec.subtype));
    component->graphForm(static_cast<ZVGraphFormtag>(spec.form));
    if (spec.view) {
      const auto [perspective, elevation, rotation] = *spec.view;
      component->threeDInfo(0, perspective, elevation, rotation, 0, 100, 0x3F, {}, {}, {}, {}, {}, {});
    }
    if (spec.axes) {
      component->beginAxis(X1);
      component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
      // Four slots, however many values the rows have: a category axis counts the values, not its labels.
      component->axisMax(3);
      if (spec.reversedCategories) component->axisFlags(AxisFlags::Reversed | AxisFlags::MaxGiven);
      for (const auto* label : {u"a", u"b", u"c", u"d"}) text(label);
      component->endAxis();
      component->beginAxis(Y1);
      component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
      if (spec.logarithmic) component->axisFlags(AxisFlags::Log);
      if (!std::isnan(spec.min)) component->axisMin(spec.min);
      if (!std::isnan(spec.max)) component->axisMax(spec.max);
      if (!std::isnan(spec.interval)) component->axisMajorInterval(spec.interval);
      if (!std::isnan(spec.minorInterval)) component->axisMinorInterval(spec.minorInterval);
      component->endAxis();
    }
    if (spec.zAxis) axis(Z1, AxisClass::Series);
    for (const auto& row : spec.rows) series(row, Y1, X1);
  }

  /// A 3D chart of the rows on four categories, laid out on a 400 by 200 plot whose series axis is 210 long.
  Chart& chart(const ChartSpec& spec) {
    send(spec);
    component->endChart();
    Chart& c = *component->chart();
    c.plot.setSize(400, 200);
    for (const auto& a : c.axes) a->setLength(isZType(a->type()) ? 210 : a->isVertical() ? 200 : 400);
    return c;
  }

  /// Builds the first drawable series alone into an empty scene box of the plot's size.
  std::vector<zvt::Object3D*> build(Chart& c, float depth = 210) {
    zvt::Scene3D& scene = c.plot.scene();
    const int before = scene.root().objectCount();
    scene.box = {0, 0, 0, 400, 200, depth};
    c.seriesList.drawableSeries().front()->build3D(c.plot);
    std::vector<zvt::Object3D*> made;
    for (int i = before; i < scene.root().objectCount(); ++i) made.push_back(&scene.root().objectAt(i));
    return made;
  }

  static std::size_t faceCount(zvt::Object3D& object) {
    std::vector<zvt::Figure3D*> figures;
    collectFigures(object, figures);
    std::size_t n = 0;
    for (const zvt::Figure3D* f : figures) n += f->faces().size();
    return n;
  }
};

TEST_F(Surfaces3DTest, RibbonsStandInTheirSliceInRotationOrder) {
  // Three series on an axis of 210: a spacing d of 70, a slice 30 deep round each series' place.
  const struct {
    int rotation;
    bool firstFirst;
  } cases[] = {{0, false}, {900, false}, {901, true}, {1800, true}, {2699, true}, {2700, false}, {-1800, true}};
  for (const auto& [rotation, firstFirst] : cases) {
    Chart& c = chart({.rows = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}}});
    c.plot.set3DInfo(0, 0, 0, rotation, 0, 0, 0, {}, {}, {}, {}, {}, {});
    const auto ribbons = build(c);
    ASSERT_EQ(ribbons.size(), 3u) << rotation;
    const Axis* z = c.axisByType(Z1);
    for (std::size_t step = 0; step < 3; ++step) {
      const int k = firstFirst ? static_cast<int>(step) : 2 - static_cast<int>(step);
      const zvt::Box3D box = ribbons[step]->boundingBox();
      const float zk = static_cast<float>(z->valueCoordinate(k));
      EXPECT_FLOAT_EQ(static_cast<float>(z->valueCoordinate(k + 1.0)) - zk, 70) << rotation;
      EXPECT_FLOAT_EQ(box.z0, zk - 15) << rotation << " series " << k;
      EXPECT_FLOAT_EQ(box.z1, zk + 15) << rotation << " series " << k;
      // Two faces for each of the three segments, one seen from above and one from below.
      EXPECT_EQ(ribbons[step]->asGroup()->objectCount(), 6) << rotation;
    }
  }
}

TEST_F(Surfaces3DTest, RibbonSegmentsAtANullPointAreMissing) {
  const struct {
    std::vector<double> values;
    std::size_t faces;
  } cases[] = {{{1, Null, 3, 4}, 2}, {{1}, 0}, {{}, 0}, {{Null, Null}, 0}};
  for (const auto& [values, faces] : cases) {
    // A second, longer series keeps the value count at four: the short one repeats its last point, which gives
    // segments without length and so without faces.
    Chart& c = chart({.rows = {values, {1, 1, 1, 1}}});
    const auto ribbons = build(c);
    ASSERT_EQ(ribbons.size(), 2u);
    // The last series is built first.
    EXPECT_EQ(faceCount(*ribbons[1]), faces) << values.size();
    EXPECT_EQ(faceCount(*ribbons[0]), 6u);
  }
}

TEST_F(Surfaces3DTest, AnAreaThatCrossesItsBaseBecomesTwoBlocks) {
  // On −8 to 8 over 200 pixels a value v stands at 100 + 12.5 v; the line crosses the base halfway between the
  // second and third categories.
  Chart& c = chart({.form = AreaForm, .rows = {{4, 4, -4, -4}}, .min = -8, .max = 8});
  const auto blocks = build(c);
  ASSERT_EQ(blocks.size(), 2u);
  const DataSeries& s = *c.seriesList.dataSeries().front();
  const int x0 = c.plot.getXCoord(s, 0), x1 = c.plot.getXCoord(s, 1), x2 = c.plot.getXCoord(s, 2);
  const int x3 = c.plot.getXCoord(s, 3);
  const int halfway = x1 + (x2 - x1) / 2;
  const auto crossing = static_cast<float>(halfway);
  const zvt::Box3D above = blocks[0]->boundingBox();
  const zvt::Box3D below = blocks[1]->boundingBox();
  EXPECT_FLOAT_EQ(above.x0, static_cast<float>(x0));
  EXPECT_FLOAT_EQ(above.x1, crossing);
  EXPECT_FLOAT_EQ(above.y0, 100);
  EXPECT_FLOAT_EQ(above.y1, 150);
  EXPECT_FLOAT_EQ(below.x0, crossing);
  EXPECT_FLOAT_EQ(below.x1, static_cast<float>(x3));
  EXPECT_FLOAT_EQ(below.y0, 50);
  EXPECT_FLOAT_EQ(below.y1, 100);
  // Each is a closed prism, two caps and a side for each outline edge, every face facing out: the first outline in
  // its own order, the second turned round.
  for (zvt::Object3D* block : blocks) {
    const zvt::Figure3D& prism = *block->asFigure();
    ASSERT_GE(prism.faces().size(), 5u);
    const zvt::Box3D box = prism.boundingBox();
    const zvt::Point3D centre((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, (box.z0 + box.z1) / 2);
    for (const zvt::Face3D& face : prism.faces()) {
      const zvt::Plane3D plane = zvt::Plane3D::of(face.polygon.points);
      EXPECT_LT(plane.distance(centre), 0);
    }
  }
}

TEST_F(Surfaces3DTest, AnAreaTouchingItsBaseOrOfOnePointStaysOneBlock) {
  Chart& touching = chart({.form = AreaForm, .rows = {{4, 0, 4, 4}}, .min = -8, .max = 8});
  EXPECT_EQ(build(touching).size(), 1u);
  // One point: the outline base, point, base has no area, and the block keeps no face.
  Chart& single = chart({.form = AreaForm, .rows = {{4}}, .min = -8, .max = 8});
  const auto blocks = build(single);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_TRUE(blocks[0]->asFigure()->faces().empty());
}

TEST_F(Surfaces3DTest, AnAreaDropsToItsBaseAtANullPointAndRisesAgain) {
  // The null point's value stands on the base; the point after it rises from there, not from the plot's edge.
  Chart& c = chart({.form = AreaForm, .rows = {{4, Null, 4, 4}}, .min = -8, .max = 8});
  const auto blocks = build(c);
  ASSERT_EQ(blocks.size(), 1u);
  const DataSeries& s = *c.seriesList.dataSeries().front();
  const zvt::Box3D box = blocks[0]->boundingBox();
  EXPECT_FLOAT_EQ(box.x0, static_cast<float>(c.plot.getXCoord(s, 0)));
  EXPECT_FLOAT_EQ(box.x1, static_cast<float>(c.plot.getXCoord(s, 3)));
  EXPECT_FLOAT_EQ(box.y0, 100);
  EXPECT_FLOAT_EQ(box.y1, 150);
}

TEST_F(Surfaces3DTest, WithoutAZAxisLinesAndContoursBuildNothing) {
  for (const auto& [type, subtype] : {std::pair{GraphType::Line, 2u}, std::pair{GraphType::Contour, 2u}}) {
    Chart& c = chart({.type = type, .subtype = subtype, .rows = {{1, 2}, {2, 1}}, .zAxis = false});
    ASSERT_EQ(c.axisByTypeWithFallback(Z1), nullptr);
    EXPECT_TRUE(build(c).empty());
  }
}

TEST_F(Surfaces3DTest, SlabsShareOneSliceAndDeepenAShallowBox) {
  // Four categories on 400 pixels: an interval w of 100, so 200/7 stays free at the front and the back.
  Chart& c = chart({.subtype = Stacked3D, .rows = {{1, 2, 3, 4}}, .zAxis = false, .min = 0, .max = 8});
  build(c, 0);
  EXPECT_FLOAT_EQ(c.plot.scene().box.z1, 100);
  Chart& deep = chart({.subtype = Stacked3D, .rows = {{1, 2, 3, 4}}, .zAxis = false, .min = 0, .max = 8});
  const auto made = build(deep, 300);
  EXPECT_FLOAT_EQ(deep.plot.scene().box.z1, 300);
  // Six side groups, bottom first and front last.
  ASSERT_EQ(made.size(), 6u);
  const zvt::Box3D back = made[4]->boundingBox();
  const zvt::Box3D front = made[5]->boundingBox();
  EXPECT_FLOAT_EQ(front.z0, 200.0f / 7);
  EXPECT_FLOAT_EQ(front.z1, 200.0f / 7);
  EXPECT_FLOAT_EQ(back.z0, 300 - 200.0f / 7);
  // The slab begins at the first category, between the first two ticks, and ends at the last.
  EXPECT_FLOAT_EQ(front.x0, 50);
  EXPECT_FLOAT_EQ(front.x1, 350);
}

// One member of 0, 3, 3 and −1 on −4 to 4, categories at x = 50, 150, 250 and 350 and the base at y = 100: its rising
// first piece starts on the base, and its last piece crosses the base. Every face has the slab's inside behind it
// and the outside in front of it, also when the category axis runs backwards.
TEST_F(Surfaces3DTest, EverySlabFaceFacesOutwards) {
  const std::vector<double> values = {0, 3, 3, -1};
  for (const bool reversed : {false, true}) {
    Chart& c = chart(
        {.subtype = Stacked3D, .rows = {values}, .zAxis = false, .min = -4, .max = 4, .reversedCategories = reversed});
    const auto sides = build(c, 300);
    ASSERT_EQ(sides.size(), 6u);
    const float front = 200.0f / 7, back = 300 - 200.0f / 7;
    const auto inside = [&](const zvt::Point3D& p) {
      if (!(p.z > front && p.z < back) || !(p.x > 50 && p.x < 350)) return false;
      const float at = (reversed ? 350 - p.x : p.x - 50) / 100;
      const auto j = static_cast<std::size_t>(at);
      const float top = 25 * static_cast<float>(values[j] + (values[j + 1] - values[j]) * (at - j) + 4);
      return p.y > std::min(100.0f, top) && p.y < std::max(100.0f, top);
    };
    std::vector<zvt::Figure3D*> figures;
    for (zvt::Object3D* side : sides) collectFigures(*side, figures);
    ASSERT_FALSE(figures.empty());
    for (const zvt::Figure3D* figure : figures) {
      const zvt::Polygon3D& face = figure->faces().front().polygon;
      zvt::Point3D middle;
      for (const zvt::Point3D& p : face.points) middle += p;
      middle = middle * (1.0f / static_cast<float>(face.points.size()));
      const zvt::Point3D step = zvt::normalized(zvt::polygonNormal(face.points)) * 0.5f;
      // The caps between two pieces have the inside on either side.
      if (std::fabs(step.x) == 0.5f && (middle.x == 150 || middle.x == 250)) continue;
      EXPECT_TRUE(inside(middle - step)) << reversed << " face at " << middle.x << "," << middle.y << "," << middle.z;
      EXPECT_FALSE(inside(middle + step)) << reversed << " face at " << middle.x << "," << middle.y << "," << middle.z;
    }
  }
}

TEST_F(Surfaces3DTest, HundredPercentSlabsScaleToTheAxisMaximum) {
  const struct {
    unsigned int subtype;
    std::vector<float> tops;
  } cases[] = {{HundredPercent3D, {200.0f / 6, 100, 200}}, {Stacked3D, {25, 75, 150}}};
  // Categories stand between ticks, at 50 and 150: each member has one segment between them.
  for (const auto& [subtype, tops] : cases) {
    // One category with 1, 2 and 3, a second whose members sum to 0.
    const double max = subtype == HundredPercent3D ? 100 : 8;
    Chart& c = chart({.subtype = subtype, .rows = {{1, 1}, {2, -2}, {3, 1}}, .zAxis = false, .min = 0, .max = max});
    const auto sides = build(c);
    ASSERT_EQ(sides.size(), 6u);
    // The top group holds each member's top faces in member order, one per segment that moves along x and two
    // where the member's line crosses the one below (the second member of the plain stack, from 3 to −1 over 1).
    std::vector<zvt::Figure3D*> topFaces;
    collectFigures(*sides[1], topFaces);
    std::erase_if(topFaces, [](const zvt::Figure3D* face) { return face->boundingBox().x0 != 50; });
    ASSERT_EQ(topFaces.size(), 3u) << subtype;
    for (std::size_t k = 0; k < 3; ++k) {
      const zvt::Box3D first = topFaces[k]->boundingBox();
      EXPECT_NEAR(first.y1, tops[k], 1) << subtype << " member " << k;
      if (subtype == HundredPercent3D) {
        EXPECT_FLOAT_EQ(first.y0, 0) << "a category summing to 0 stands at 0";
      }
    }
  }
}

TEST_F(Surfaces3DTest, EqualMembersMakeOnlyTheirBottomAndTop) {
  Chart& c = chart({.subtype = Stacked3D, .rows = {{2, 3, 2, 3}, {0, 0, 0, 0}}, .zAxis = false, .min = 0, .max = 8});
  const auto sides = build(c);
  ASSERT_EQ(sides.size(), 6u);
  // Member 1 adds nothing: its three segments give only bottom and top faces. Member 0 has caps at both ends and
  // back and front faces on every segment.
  const int perMember[] = {3 + 3, 3 + 3, 3, 3, 3, 3};
  for (int side = 0; side < 6; ++side) EXPECT_EQ(sides[side]->asGroup()->objectCount(), perMember[side]) << side;
}

TEST_F(Surfaces3DTest, AStackOnALogAxisStandsOnTheAxisStart) {
  Chart& c = chart(
      {.subtype = Stacked3D, .rows = {{10, 100, 0, 10}}, .zAxis = false, .min = 0, .max = 3, .logarithmic = true});
  const auto sides = build(c);
  ASSERT_EQ(sides.size(), 6u);
  for (zvt::Object3D* side : sides) {
    const zvt::Box3D box = side->boundingBox();
    if (box.isEmpty()) continue;
    EXPECT_GE(box.y0, 0);
    EXPECT_LE(box.y1, 200);
  }
}

ChartSpec contourSpec(std::vector<std::vector<double>> rows, unsigned int form = 0) {
  return {.type = GraphType::Contour, .form = form, .rows = std::move(rows), .min = 0, .max = 20, .interval = 10};
}

TEST_F(Surfaces3DTest, ContourBandsTakeTheColoursFromTheLowestBandUp) {
  // Ticks 0, 10 and 20 over 200 pixels: bands 0 to 100 and 100 to 200 above the floor.
  Chart& c = chart(contourSpec({{2, 8, 14, 18}, {4, 6, 12, 16}}));
  const auto made = build(c);
  ASSERT_EQ(made.size(), 1u);
  std::vector<zvt::Figure3D*> figures;
  collectFigures(*made[0], figures);
  int lower = 0, upper = 0;
  for (const zvt::Figure3D* f : figures) {
    const zvt::Box3D box = f->boundingBox();
    const ColorRef color = f->style().brush().color();
    if (box.y1 <= 100) {
      EXPECT_EQ(color, 0xA57142u);
      ++lower;
    } else if (box.y0 >= 100) {
      EXPECT_EQ(color, 0x4245ADu);
      ++upper;
    }
    EXPECT_TRUE(box.y1 <= 100.01f || box.y0 >= 99.99f) << "no piece crosses a cut";
  }
  EXPECT_GT(lower, 0);
  EXPECT_GT(upper, 0);
}

TEST_F(Surfaces3DTest, AMinorLastTickClosesTheTopBand) {
  // Major ticks 0, 10 and 20, minor ones up to 25: the band from 20 to 25 takes the third colour where the band
  // above the last major tick would otherwise keep the default style. On 0 to 25 a unit is 8 pixels.
  ChartSpec spec = contourSpec({{22, 24, 22}, {24, 22, 24}});
  spec.max = 25;
  spec.minorInterval = 2.5;
  Chart& c = chart(spec);
  bool minorLast = false;
  for (const AxisTick& tick : c.axisByType(Y1)->ticks()) minorLast = !tick.major && tick.value == 25;
  ASSERT_TRUE(minorLast);
  const auto made = build(c);
  std::vector<zvt::Figure3D*> figures;
  collectFigures(*made[0], figures);
  ASSERT_FALSE(figures.empty());
  for (const zvt::Figure3D* f : figures) {
    EXPECT_GE(f->boundingBox().y0, 160 - 0.01f);
    EXPECT_EQ(f->style().brush().color(), 0x4AA68Cu);
  }
}

TEST_F(Surfaces3DTest, ContourCellsSplitAlongTheFlatterDiagonal) {
  // Heights 0, 1 (row 0) and 2, 1 (row 1): |D − A| = 1 is not above |E − B| = 1, so the cell splits along B–E, and
  // both triangles hold E at the origin. Heights 0, 1 and 3, 1 split along A–D: one triangle holds E. Ticks only at
  // 0 and 20 cut nothing.
  const struct {
    std::vector<double> far;
    bool alongBE;
  } cases[] = {{{2, 1}, true}, {{3, 1}, false}};
  for (const auto& [far, alongBE] : cases) {
    ChartSpec spec = contourSpec({{0, 1}, far});
    spec.interval = 20;
    Chart& c = chart(spec);
    const auto made = build(c);
    std::vector<zvt::Figure3D*> triangles;
    collectFigures(*made[0], triangles);
    ASSERT_EQ(triangles.size(), 2u);
    int holdingE = 0;
    for (const zvt::Figure3D* t : triangles) {
      ASSERT_EQ(t->faces().size(), 1u);
      const auto& points = t->faces()[0].polygon.points;
      holdingE += std::find(points.begin(), points.end(), zvt::Point3D(0, 0, 0)) != points.end() ? 1 : 0;
      EXPECT_TRUE(t->faces()[0].twoSided);
    }
    EXPECT_EQ(holdingE, alongBE ? 2 : 1) << far[0];
  }
}

TEST_F(Surfaces3DTest, ContourTrianglesTouchingMissingPointsAreLeftOut) {
  const struct {
    std::vector<std::vector<double>> rows;
    std::size_t triangles;
  } cases[] = {{{{1, 2, 3}, {1, 2, 3}}, 4},
               {{{1, Null, 3}, {1, 2, 3}}, 2},
               {{{1, 2}, {1, 2, 3}}, 3},
               {{{1, 2, 3}}, 0},
               {{{Null, Null}, {Null, Null}}, 0}};
  for (const auto& [rows, triangles] : cases) {
    ChartSpec spec = contourSpec(rows);
    spec.interval = 20;
    Chart& c = chart(spec);
    const auto made = build(c);
    ASSERT_EQ(made.size(), 1u);
    std::vector<zvt::Figure3D*> figures;
    collectFigures(*made[0], figures);
    EXPECT_EQ(figures.size(), triangles) << rows.size() << " rows of " << rows[0].size();
    for (const zvt::Figure3D* f : figures) {
      const zvt::Box3D box = f->boundingBox();
      EXPECT_GE(box.y0, 0);
      EXPECT_LE(box.y1, 200);
    }
  }
}

TEST_F(Surfaces3DTest, WireContoursHaveBandPensAndNoFill) {
  Chart& c = chart(contourSpec({{2, 8, 14, 18}, {4, 6, 12, 16}}, WireForm));
  const auto made = build(c);
  std::vector<zvt::Figure3D*> figures;
  collectFigures(*made[0], figures);
  ASSERT_FALSE(figures.empty());
  for (const zvt::Figure3D* f : figures) {
    const zvt::Box3D box = f->boundingBox();
    if (box.y0 < 0.01f || box.y1 > 199.99f) continue;  // the default bands below and above the ticks
    EXPECT_TRUE(f->style().hasPen());
    EXPECT_FALSE(f->style().hasBrush());
    EXPECT_EQ(f->style().pen().color(), box.y1 <= 100.01f ? 0xA57142u : 0x4245ADu);
  }
}

TEST_F(Surfaces3DTest, TheColourSeriesIsNoMemberOfTheSurface) {
  Chart& c = chart(contourSpec({{1, 2}, {2, 1}}));
  const auto& drawables = c.seriesList.drawableSeries();
  ASSERT_EQ(drawables.size(), 1u);
  const auto& contour = dynamic_cast<const ContourSeries&>(*drawables.front());
  ASSERT_NE(contour.colourSeries(), nullptr);
  EXPECT_EQ(contour.colourSeries()->data.count(), 8);
  EXPECT_EQ(contour.members().size(), 2u);
  EXPECT_EQ(contour.contours().size(), 2u);
}

TEST_F(Surfaces3DTest, OnlyGroupsAndFiguresTakeElevationStyles) {
  Chart& c = chart(contourSpec({{1, 2}, {2, 1}}));
  auto& contour = dynamic_cast<ContourSeries&>(*c.seriesList.drawableSeries().front());
  zvt::Factory3D& factory = c.plot.scene().factory();
  zvt::Group3D& group = factory.createGroup();
  group.addObject(factory.createLine({0, 0, 0}, {1, 1, 1}, factory.defaultStyle()));
  const ElevationStyle bands[] = {{0, 0, &factory.defaultStyle()}, {0, 0, &factory.defaultStyle()}};
  try {
    contour.applyElevationStyles(group, bands, 2);
    FAIL() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::Unsupported);
    EXPECT_STREQ(e.what(), "Unexpected object type in ContourSeries::applyElevationStyle");
  }
}

TEST_F(Surfaces3DTest, DegenerateChartsDrawOrFailWithACode) {
  const struct {
    const char* name;
    std::vector<std::vector<double>> rows;
    bool logarithmic;
    bool axes = true;
  } data[] = {{"no points", {{}}, false},
              {"one point", {{3}}, false},
              {"all nulls", {{Null, Null}, {Null, Null}}, false},
              {"all zeros", {{0, 0, 0}, {0, 0, 0}}, false},
              {"negative on log", {{-1, -10}, {-5, 2}}, true},
              {"huge", {{1e300, -1e300}, {Null, 1e300}}, false},
              {"missing axes", {{1, 2}, {2, 1}}, false, false}};
  const struct {
    const char* name;
    GraphType type;
    unsigned int subtype, form;
    bool zAxis;
  } kinds[] = {{"ribbons", GraphType::Line, Lines3D, LineForm, true},
               {"blocks", GraphType::Line, Lines3D, AreaForm, true},
               {"ribbons without Z", GraphType::Line, 2, LineForm, false},
               {"slabs", GraphType::Line, Stacked3D, AreaForm, false},
               {"percent slabs", GraphType::Line, HundredPercent3D, LineForm, false},
               {"contour", GraphType::Contour, Lines3D, 0, true},
               {"wire contour", GraphType::Contour, Lines3D, WireForm, true},
               {"contour without Z", GraphType::Contour, 2, 0, false},
               {"contour subtype 0", GraphType::Contour, 0, 0, false}};
  const std::array<int, 3> views[] = {
      {0, 0, 0}, {30, 250, 400}, {0, -900, 1800}, {std::numeric_limits<int>::max(), 0, -1}};
  for (const auto& d : data) {
    for (const auto& k : kinds) {
      for (const auto& v : views) {
        send({.type = k.type,
              .subtype = k.subtype,
              .form = k.form,
              .rows = d.rows,
              .zAxis = k.zAxis,
              .logarithmic = d.logarithmic,
              .axes = d.axes,
              .view = v});
        recorder.clear();
        try {
          component->endChart();
          // The walls at least, or the axes of a chart that is not 3D.
          EXPECT_FALSE(recorder.lines().empty()) << d.name << ", " << k.name;
        } catch (const zvt::Exception& e) {
          EXPECT_NE(e.code(), Result::Ok) << d.name << ", " << k.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace charttovect::test
