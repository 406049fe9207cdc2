// Stacked bars and pies in a 3D chart: the solids' places and sizes in the scene, the order of a stack's and a pie's
// members, and what odd data and settings do to every 3D kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Fixture.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/component/charttovect/series/PieSeries.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

constexpr double Null = std::numeric_limits<double>::quiet_NaN();
constexpr auto Stacked3D = static_cast<ZVGraphSubtypetag>(0x42);
constexpr auto HundredPercent3D = static_cast<ZVGraphSubtypetag>(0x82);
constexpr auto Pie3D = static_cast<ZVGraphSubtypetag>(0x12);
constexpr auto PieGrid3D = static_cast<ZVGraphSubtypetag>(0x2002);
constexpr ZVAxisTypetag Z1 = axisType(AxisType::Z1);

ZVSeriesTypetag role(std::uint32_t type) { return static_cast<ZVSeriesTypetag>(type); }

class Series3DTest : public ChartTest {
protected:
  /// Opens a 3D chart of the type, subtype and form in a fresh component.
  void open(GraphType type, ZVGraphSubtypetag subtype, unsigned int form) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(type));
    component->graphSubtype(subtype);
    component->graphForm(static_cast<ZVGraphFormtag>(form));
  }

  /// A stacked 3D column chart of the series on a 400 by 200 plot, four categories, gap 50, value axis min to max.
  Chart& stacked(const std::vector<std::vector<double>>& members, double min, double max, unsigned int form = 1,
                 ZVGraphSubtypetag subtype = Stacked3D, bool logarithmic = false) {
    open(GraphType::Column, subtype, form);
    SOBARINFOtag bars;
    bars.gapPercent = 50;
    component->barInfo(bars);
    slots(X1, 4);
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    if (logarithmic) component->axisFlags(AxisFlags::Log);
    component->axisMin(min);
    component->axisMax(max);
    component->endAxis();
    for (const auto& values : members) series(values, Y1, X1);
    component->endChart();
    Chart& c = *component->chart();
    c.plot.setSize(400, 200);
    for (const auto& a : c.axes) a->setLength(a->isVertical() ? 200 : 400);
    return c;
  }

  /// Builds the series alone into an empty box of the plot's size; the groups it made, in order.
  std::vector<zvt::ComplexObject3D*> build(Chart& c) {
    zvt::Scene3D& scene = c.plot.scene();
    const int before = scene.root().objectCount();
    scene.box = {0, 0, 0, 400, 200, 0};
    c.seriesList.drawableSeries().front()->build3D(c.plot);
    std::vector<zvt::ComplexObject3D*> groups;
    for (int i = before; i < scene.root().objectCount(); ++i) groups.push_back(scene.root().objectAt(i).asGroup());
    return groups;
  }

  static std::vector<zvt::Box3D> children(const zvt::ComplexObject3D& group) {
    std::vector<zvt::Box3D> boxes;
    boxes.reserve(static_cast<std::size_t>(group.objectCount()));
    for (int i = 0; i < group.objectCount(); ++i) boxes.push_back(group.objectAt(i).boundingBox());
    return boxes;
  }
};

// Values 2, −1 and 3 on −4 to 4: 25 units a value from the base at 100. Three members and gap 50 give a gap of
// three bar widths: bars 25 wide and deep in a slot of 100, starting 37.5 in.
TEST_F(Series3DTest, AStackPutsNegativeSegmentsFirstAndGrowsEachSideFromTheBase) {
  Chart& c = stacked({{2, 1}, {-1, 1}, {3, 1}}, -4, 4);
  const auto groups = build(c);
  ASSERT_EQ(groups.size(), 2u);
  const auto first = children(*groups[0]);
  ASSERT_EQ(first.size(), 3u);
  // The stack's total, 5, lies past the axis's end, where the last segment is cut.
  const struct { float y0, y1; } expected[] = {{75, 100}, {100, 150}, {150, 200}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(first[k].y0, expected[k].y0) << k;
    EXPECT_FLOAT_EQ(first[k].y1, expected[k].y1) << k;
    EXPECT_FLOAT_EQ(first[k].x0, 37.5) << k;
    EXPECT_FLOAT_EQ(first[k].x1, 62.5) << k;
    EXPECT_FLOAT_EQ(first[k].z0, 37.5) << k;
    EXPECT_FLOAT_EQ(first[k].z1, 62.5) << k;
  }
  EXPECT_FLOAT_EQ(children(*groups[1])[0].x0, 137.5);
  EXPECT_FLOAT_EQ(c.plot.scene().box.z1, 100);
}

TEST_F(Series3DTest, ConeSegmentsAreSlicesOfOneConeUpToTheStacksTotal) {
  // Values 1 and 3 on 0 to 8: the cone rises 100 from the base; the first slice ends a quarter of the way up. Two
  // members make bars a third of the slot wide.
  Chart& c = stacked({{1}, {3}}, 0, 8, 3);
  const auto slices = children(*build(c)[0]);
  ASSERT_EQ(slices.size(), 2u);
  EXPECT_FLOAT_EQ(slices[0].y0, 0);
  EXPECT_FLOAT_EQ(slices[0].y1, 25);
  EXPECT_NEAR(slices[0].x1 - slices[0].x0, 100.0f / 3, 0.01);
  EXPECT_FLOAT_EQ(slices[1].y0, 25);
  EXPECT_FLOAT_EQ(slices[1].y1, 100);
  EXPECT_NEAR(slices[1].x1 - slices[1].x0, 25, 0.01);
}

TEST_F(Series3DTest, HundredPercentAndLogarithmicStacks) {
  // 1 and 3 as shares on 0 to 1: a quarter, then the rest of the axis.
  const auto hundred = children(*build(stacked({{1}, {3}}, 0, 1, 1, HundredPercent3D))[0]);
  ASSERT_EQ(hundred.size(), 2u);
  EXPECT_FLOAT_EQ(hundred[0].y1, 50);
  EXPECT_FLOAT_EQ(hundred[1].y0, 50);
  EXPECT_FLOAT_EQ(hundred[1].y1, 200);
  // On a logarithmic axis from 1 to 100 the stack starts at 1; a negative value has no place and builds nothing.
  const auto log = children(*build(stacked({{9}, {-5}, {91}}, 1, 100, 1, Stacked3D, true))[0]);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_FLOAT_EQ(log[0].y0, 0);
  EXPECT_FLOAT_EQ(log[1].y0, log[0].y1);
  EXPECT_NEAR(log[1].y1, 200, 0.5);
}

// Form 0 is no test: the chart turns it into the default form of its type.
TEST_F(Series3DTest, FormsWithoutAStackedSolidStillMakeGroupsAndTheDepth) {
  for (const unsigned int form : {5u, 6u, 41u, 42u, 0x27u}) {
    Chart& c = stacked({{2, 3}, {1, 1}}, 0, 8, form);
    const auto groups = build(c);
    ASSERT_EQ(groups.size(), 2u) << form;
    for (const auto* group : groups) EXPECT_EQ(group->objectCount(), 0) << form;
    EXPECT_FLOAT_EQ(c.plot.scene().box.z1, 100) << form;
  }
  for (const unsigned int form : {2u, 4u, 7u}) {
    EXPECT_EQ(build(stacked({{2, 3}, {1, 1}}, 0, 8, form))[0]->objectCount(), 2) << form;
  }
}

TEST_F(Series3DTest, AStackWithoutACategoryAxisFailsWithCode18) {
  Chart& c = stacked({{1}}, 0, 8);
  c.seriesList.drawableSeries().front()->setCatAxis(nullptr);
  try {
    build(c);
    FAIL() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::Unsupported);
    EXPECT_STREQ(e.what(), "Data series has no cat axis");
  }
}

TEST_F(Series3DTest, OverlapsAndGapsBeyondTheirRangeKeepTheStackFinite) {
  Chart& c = stacked({{2, 3}, {1, 1}}, 0, 8);
  for (const auto& [gap, overlap] : {std::pair(100u, 1000), std::pair(0xFFFFFFFFu, -1000), std::pair(99u, 101)}) {
    c.barInfo.gapPercent = gap;
    c.barInfo.overlapPercent = overlap;
    for (const auto* group : build(c)) {
      for (const zvt::Box3D& b : children(*group)) {
        for (const float v : {b.x0, b.x1, b.y0, b.y1, b.z0, b.z1}) EXPECT_TRUE(std::isfinite(v)) << gap;
      }
    }
  }
}

// The X-Y-Z layout: a round column stands half its width into its row, and is as deep as the depth percent says.
// On a fixed range of 0 to 4, 50 units a value: a stack's segments beyond the range are cut at the box's top and
// below it, and those wholly outside build nothing.
TEST_F(Series3DTest, StackedSegmentsAreCutAtAFixedAxisRange) {
  for (const unsigned int form : {1, 2, 3}) {
    const auto segments = children(*build(stacked({{2, -3}, {3, -1}, {1, 9}}, 0, 4, form))[0]);
    ASSERT_EQ(segments.size(), 2u) << form;
    EXPECT_FLOAT_EQ(segments[0].y0, 0) << form;
    EXPECT_FLOAT_EQ(segments[0].y1, 100) << form;
    EXPECT_FLOAT_EQ(segments[1].y0, 100) << form;
    EXPECT_FLOAT_EQ(segments[1].y1, 200) << form;
  }
}

TEST_F(Series3DTest, XYZSolidsStandCentredInTheirRow) {
  // One series and gap 50 on a series axis 100 deep: each solid 50 wide from 25 in, and centred in the row's depth
  // (z 50), a box and a pyramid as deep as the row, a round solid half as deep as it is wide (depth 50 percent).
  const struct {
    unsigned int form;
    float z0, z1;
  } cases[] = {{1, 0, 100}, {2, 37.5f, 62.5f}, {3, 37.5f, 62.5f}, {4, 0, 100}, {7, 37.5f, 62.5f}};
  for (const auto& c : cases) {
    open(GraphType::Column, static_cast<ZVGraphSubtypetag>(0x10002), c.form);
    SOBARINFOtag bars;
    bars.gapPercent = 50;
    bars.depthPercent = 50;
    component->barInfo(bars);
    slots(X1, 4);
    valueAxis(Y1, 0, 8);
    axis(Z1, AxisClass::Series, {u"s"});
    series({4, 80}, Y1, X1);
    component->endChart();
    Chart& c3 = *component->chart();
    c3.plot.setSize(400, 200);
    for (const auto& a : c3.axes) a->setLength(isZType(a->type()) ? 100 : a->isVertical() ? 200 : 400);
    zvt::Scene3D& scene = c3.plot.scene();
    const int before = scene.root().objectCount();
    scene.box = {0, 0, 0, 400, 200, 100};
    c3.seriesList.drawableSeries().front()->build3D(c3.plot);
    ASSERT_EQ(scene.root().objectCount() - before, 2) << c.form;
    const zvt::Box3D first = scene.root().objectAt(before).boundingBox();
    EXPECT_NEAR(first.x0, 25, 0.01) << c.form;
    EXPECT_NEAR(first.x1, 75, 0.01) << c.form;
    EXPECT_NEAR(first.z0, c.z0, 0.01) << c.form;
    EXPECT_NEAR(first.z1, c.z1, 0.01) << c.form;
    EXPECT_FLOAT_EQ(first.y1, 100) << c.form;
    // The second value, 8, ends at the top of the range; put beyond it, it is cut there.
    EXPECT_FLOAT_EQ(scene.root().objectAt(before + 1).boundingBox().y1, 200) << c.form;
  }
}

// A 3D chart says what it leaves undrawn: bars on three axes, which stand only as columns, and the data labels of
// bars, ribbons and areas, which have none in 3D; a 3D pie draws its labels and says nothing.
TEST_F(Series3DTest, WhatA3DChartLeavesUndrawnIsWarnedOf) {
  const struct {
    const char* name;
    GraphType type;
    unsigned int subtype, form;
    ZVSeriesTypetag seriesType;
    bool labels;
    const char* warning;  ///< null: neither warning
  } cases[] = {
      {"x-y-z bars", GraphType::Bar, 0x10002, 1, role(1), false, "drawn as columns only"},
      {"labelled columns", GraphType::Column, 0x22, 1, role(2), true, "Data labels are not drawn"},
      {"labelled ribbons", GraphType::Line, 0x12, GraphForm::LinesAndMarkers, role(4), true,
       "Data labels are not drawn"},
      {"labelled pie", GraphType::Pie, 0x12, 0, role(256), true, nullptr},
  };
  for (const auto& c : cases) {
    const std::size_t before = context.warnings().size();
    open(c.type, static_cast<ZVGraphSubtypetag>(c.subtype), c.form);
    axis(X1, AxisClass::Category, {u"a", u"b"});
    valueAxis(Y1, 0, 8);
    if (c.type != GraphType::Pie) axis(Z1, AxisClass::Series, {u"s"});
    DataSeries& s = series({4, 8}, Y1, X1);
    s.seriesType.set(c.seriesType);
    if (c.labels) s.seriesFlags.set(1);
    component->endChart();
    const std::vector<std::string> warnings = context.warnings();
    const auto says = [&](const char* text) {
      return std::any_of(warnings.begin() + static_cast<std::ptrdiff_t>(before), warnings.end(),
                         [&](const std::string& w) { return w.find(text) != std::string::npos; });
    };
    if (c.warning != nullptr) {
      EXPECT_TRUE(says(c.warning)) << c.name;
    } else {
      EXPECT_FALSE(says("Data labels are not drawn")) << c.name;
    }
  }
}

class Pie3DTest : public Series3DTest {
protected:
  Chart& pie(const std::vector<std::vector<double>>& valueSeries, ZVGraphSubtypetag subtype = Pie3D) {
    open(GraphType::Pie, subtype, 0);
    component->plotLocation(0, 0);
    component->plotSize(200, 100);
    for (const auto& points : valueSeries) values(points);
    return *component->chart();
  }
  DataSeries& values(const std::vector<double>& points, std::uint32_t type = 256) {
    DataSeries& s = series(points, Y1, X1);
    s.seriesType.set(role(type));
    return s;
  }
  Chart& finish() {
    component->endChart();
    Chart& c = *component->chart();
    c.plot.setSize(200, 100);
    return c;
  }
  const PieSeries& pies() {
    return dynamic_cast<const PieSeries&>(*component->chart()->seriesList.drawableSeries().front());
  }
};

TEST_F(Pie3DTest, SectorsRunFromTheBackAndAreAddedBackToFront) {
  pie({{1, 1, 2}});
  Chart& c = finish();
  const auto groups = build(c);
  ASSERT_EQ(groups.size(), 1u);
  // Radius 50 about (200, 0, 50) in a box 400 wide; a sector is an eighth of the radius thick.
  EXPECT_EQ(pies().radius(), 50);
  EXPECT_FLOAT_EQ(c.plot.scene().box.z1, 100);
  const auto sectors = children(*groups[0]);
  ASSERT_EQ(sectors.size(), 3u);
  // The first quarter, from the back (+z) to the right, comes first, then the left half, and the quarter at the
  // front right last.
  EXPECT_NEAR(sectors[0].x0, 200, 0.01);
  EXPECT_NEAR(sectors[0].z0, 50, 0.01);
  EXPECT_NEAR(sectors[0].z1, 100, 0.01);
  EXPECT_NEAR(sectors[1].x0, 150, 0.01);
  EXPECT_NEAR(sectors[1].z1 - sectors[1].z0, 100, 0.01);
  EXPECT_NEAR(sectors[2].x0, 200, 0.01);
  EXPECT_NEAR(sectors[2].z0, 0, 0.01);
  EXPECT_NEAR(sectors[2].z1, 50, 0.01);
  for (const zvt::Box3D& s : sectors) EXPECT_FLOAT_EQ(s.y1 - s.y0, 6.25f);
}

TEST_F(Pie3DTest, AnExplodedSliceMovesOutWhileAllShrink) {
  pie({{1, 1, 2}});
  values({20, 0, 0}, 257);
  Chart& c = finish();
  const auto sectors = children(*build(c)[0]);
  ASSERT_EQ(sectors.size(), 3u);
  // Radius 50 shrinks by 20% to 40; the first slice moves 10 out along its mid angle π/4.
  const float pull = 10 * std::cos(0.78539816f);
  EXPECT_NEAR(sectors[0].x0, 200 + pull, 0.01);
  EXPECT_NEAR(sectors[0].z1, 50 + pull + 40, 0.01);
  EXPECT_NEAR(sectors[2].x1 - sectors[2].x0, 40, 0.01);
}

TEST_F(Pie3DTest, OnlySlicesWithAShareAndARadiusBuild) {
  pie({{0, 3, 0}});
  EXPECT_EQ(children(*build(finish())[0]).size(), 1u);  // the one share is a full turn
  pie({{2, 2}});
  values({150, 0}, 257);  // an explosion beyond the radius leaves no pie
  EXPECT_EQ(children(*build(finish())[0]).size(), 0u);
  pie({{0, 0}});
  EXPECT_EQ(children(*build(finish())[0]).size(), 0u);
}

TEST_F(Pie3DTest, WithoutValuesOrWithShortRoleSeriesTheBuildFails) {
  // The chart's own layout builds the scene as it ends, so the failure may come from either.
  const auto code = [&]() {
    try {
      build(finish());
    } catch (const zvt::Exception& e) {
      return e.code();
    }
    return Result::Ok;
  };
  pie({{1, 2, 3}});
  values({10}, 257);
  EXPECT_EQ(code(), Result::OutOfRange);
  pie({{1, 2, 3}});
  values({1, 2}, 258);
  EXPECT_EQ(code(), Result::OutOfRange);
  pie({});
  values({1, 2}, 257);
  EXPECT_EQ(code(), Result::BadArgument);
}

TEST_F(Pie3DTest, AGridStandsRowsBehindOneAnotherAndOtherSubtypesBuildOnePie) {
  pie({{1}, {1}, {1}, {1}}, PieGrid3D);
  const auto grid = build(finish());
  ASSERT_EQ(grid.size(), 4u);
  const auto centre = [](const zvt::ComplexObject3D* g) {
    const zvt::Box3D b = g->boundingBox();
    return std::pair((b.x0 + b.x1) / 2, (b.z0 + b.z1) / 2);
  };
  EXPECT_FLOAT_EQ(centre(grid[0]).second, centre(grid[1]).second);
  EXPECT_GT(centre(grid[2]).second, centre(grid[0]).second);
  EXPECT_FLOAT_EQ(centre(grid[0]).first, centre(grid[2]).first);
  EXPECT_GT(centre(grid[1]).first, centre(grid[0]).first);

  pie({{1}, {1}});
  EXPECT_EQ(build(finish()).size(), 1u);
}

// A label hangs from its slice's rim by its side towards the pie, straight out of the rim's picture: seen from
// above or level, the back's above the top face and the front's below the bottom one; seen from below, where the
// back lies low in the picture, the other way round. So each stands clear of the pie's faces and wall, however flat
// the pie looks.
TEST_F(Pie3DTest, LabelsStandClearOfThePieInEveryElevation) {
  const struct {
    int elevation;
    ZVAlignPointtag back, front;
  } cases[] = {
      {250, ZVAlignPointtag::BottomLeft, ZVAlignPointtag::TopRight},
      {100, ZVAlignPointtag::BottomCentre, ZVAlignPointtag::TopCentre},
      {0, ZVAlignPointtag::BottomCentre, ZVAlignPointtag::TopCentre},
      {-200, ZVAlignPointtag::TopCentre, ZVAlignPointtag::BottomCentre},
  };
  for (const auto& c : cases) {
    pie({{1, 3}});
    component->threeDInfo(0, 0, c.elevation, 0, 0, 0, 0, {}, {}, {}, {}, {}, {});
    component->chart()->seriesList.dataSeries().front()->seriesFlags.set(2);
    Chart& chart = finish();
    chart.plot.layout();
    zvt::Scene3D& scene = chart.plot.scene();
    std::vector<const zvt::Label3D*> labels;
    for (int i = 0; i < scene.root().objectCount(); ++i) {
      if (const auto* label = dynamic_cast<const zvt::Label3D*>(&scene.root().objectAt(i))) labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 2u) << c.elevation;
    // The quarter's mid angle points to the back right, the rest's to the front left.
    EXPECT_EQ(labels[0]->align, c.back) << c.elevation;
    EXPECT_EQ(labels[1]->align, c.front) << c.elevation;
    // A label below the pie in the picture hangs from the bottom face's rim, one above it from the top face's.
    const float bottom = scene.box.y0, top = bottom + 50 * 0.125f;
    const auto isBelow = [](ZVAlignPointtag align) { return (static_cast<unsigned>(align) >> 16) == 1; };
    for (const zvt::Label3D* label : labels) {
      EXPECT_FLOAT_EQ(label->at.y, isBelow(label->align) ? bottom : top) << c.elevation;
      EXPECT_EQ(label->yOffset > 0, isBelow(label->align)) << c.elevation;
    }
  }
}

// The rows of a grid stand close behind one another, so each pie keeps its labels in its own cell: nearer its own
// centre than halfway to the next row, and neither raised nor sunk towards the pies before and behind it.
TEST_F(Pie3DTest, AGridKeepsEachPiesLabelsInItsOwnCell) {
  pie({{1, 3}, {1, 3}, {1, 3}, {1, 3}}, PieGrid3D);
  for (const auto& s : component->chart()->seriesList.dataSeries()) s->seriesFlags.set(2);
  Chart& c = finish();
  c.plot.setSize(800, 400);
  zvt::Scene3D& scene = c.plot.scene();
  const auto groups = build(c);
  std::vector<const zvt::ComplexObject3D*> pies;
  std::vector<const zvt::Label3D*> labels;
  for (const auto* g : groups) {
    if (g != nullptr) pies.push_back(g);
  }
  for (int i = 0; i < scene.root().objectCount(); ++i) {
    if (const auto* label = dynamic_cast<const zvt::Label3D*>(&scene.root().objectAt(i))) labels.push_back(label);
  }
  ASSERT_EQ(pies.size(), 4u);
  // The chart's own layout built the scene once already; these are the labels of the build above.
  ASSERT_GE(labels.size(), 8u);
  labels.erase(labels.begin(), labels.end() - 8);
  const auto centreOf = [](const zvt::ComplexObject3D* pie) {
    const zvt::Box3D b = pie->boundingBox();
    return std::pair((b.x0 + b.x1) / 2, (b.z0 + b.z1) / 2);
  };
  const float rowPitch = centreOf(pies[2]).second - centreOf(pies[0]).second;
  ASSERT_GT(rowPitch, 0);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const auto [x, z] = centreOf(pies[k / 2]);
    EXPECT_LT(std::hypot(labels[k]->at.x - x, labels[k]->at.z - z), rowPitch / 2) << k;
    EXPECT_EQ(labels[k]->yOffset, 0) << k;
  }
}

// Every 3D kind, with degenerate data and odd views, draws or fails with a code, never crashes.
TEST_F(Series3DTest, DegenerateDataDrawsOrFailsWithACode) {
  const struct {
    const char* name;
    std::vector<double> values;
    bool logarithmic;
  } cases[] = {{"no points", {}, false},
               {"one point", {3}, false},
               {"all nulls", {Null, Null}, false},
               {"all zeros", {0, 0, 0}, false},
               {"negative on log", {-1, -10}, true},
               {"log", {1, 100}, true},
               {"huge", {1e300, -1e300}, false}};
  const struct {
    const char* name;
    GraphType type;
    unsigned int subtype;
    bool zAxis;
  } kinds[] = {{"clustered", GraphType::Column, 0x22, false},
               {"stacked", GraphType::Column, 0x42, false},
               {"100%", GraphType::Column, 0x82, false},
               {"x-y-z", GraphType::Column, 0x10002, true},
               {"x-y-z without z", GraphType::Column, 0x10002, false},
               {"pie", GraphType::Pie, 0x12, false},
               {"pie grid", GraphType::Pie, 0x2002, false}};
  constexpr int Big = std::numeric_limits<int>::max();
  const struct {
    int perspective, elevation, rotation, depthGap;
    unsigned int depthPercent;
  } views[] = {{0, 150, 200, 100, 0}, {30, -900, 2700, Big, 0xFFFFFFFF}, {Big, 0, 0, -Big, 1}};
  for (const auto& k : kinds) {
    for (const auto& c : cases) {
      for (const unsigned int form : {1u, 2u, 3u, 4u, 7u, 41u, 42u}) {
        for (const auto& v : views) {
          const std::string what = std::string(k.name) + " " + c.name + " " + std::to_string(form);
          open(k.type, static_cast<ZVGraphSubtypetag>(k.subtype), form);
          component->threeDInfo(0, v.perspective, v.elevation, v.rotation, 0, v.depthGap, 0x3F, {}, {}, {}, {}, {}, {});
          SOBARINFOtag bars;
          bars.depthPercent = v.depthPercent;
          component->barInfo(bars);
          axis(X1, AxisClass::Category, {u"a", u"b"});
          component->beginAxis(Y1);
          component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
          if (c.logarithmic) component->axisFlags(AxisFlags::Log);
          component->endAxis();
          if (k.zAxis) axis(Z1, AxisClass::Series, {u"s", u"t"});
          DataSeries& s = series(c.values, Y1, X1);
          series(c.values, Y1, X1);
          if (k.type == GraphType::Pie) s.seriesType.set(role(256));
          recorder.clear();
          try {
            component->endChart();
          } catch (const zvt::Exception& e) {
            EXPECT_NE(e.code(), Result::Ok) << what;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace charttovect::test
