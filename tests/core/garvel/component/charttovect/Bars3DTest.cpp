// Clustered bars in a 3D chart: the solids' places and sizes in the scene, the scene's depth, and what a second
// layout, odd data and odd settings do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>

#include "Fixture.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/component/charttovect/series/ClusteredBarSeries.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

constexpr auto ClusteredColumn3D = static_cast<ZVGraphSubtypetag>(0x22);

class Bars3DTest : public ChartTest {
protected:
  /// A 3D column chart of one series on a 400 by 200 plot, four categories, gap 50, no depth settings.
  Chart& chart(const std::vector<double>& values, double min, double max, unsigned int form = 1) {
    Chart& c = drawn(values, min, max, form);
    c.plot.setSize(400, 200);
    for (const auto& a : c.axes) a->setLength(a->isVertical() ? 200 : 400);
    return c;
  }

  /// The same chart as the component laid it out and drew it, after `before` sent its first messages.
  Chart& drawn(const std::vector<double>& values, double min, double max, unsigned int form = 1,
               const std::function<void()>& before = {}) {
    // A fresh component each time, so that one test can build several charts.
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    component->graphSubtype(ClusteredColumn3D);
    component->graphForm(static_cast<ZVGraphFormtag>(form));
    SOBARINFOtag bars;
    bars.gapPercent = 50;
    component->barInfo(bars);
    slots(X1, 4);
    valueAxis(Y1, min, max);
    if (before) before();
    series(values, Y1, X1);
    recorder.clear();
    component->endChart();
    return *component->chart();
  }

  /// Builds the series alone into an empty box of the plot's size; the solids, in the order made.
  std::vector<zvt::Box3D> build(Chart& c) {
    zvt::Scene3D& scene = c.plot.scene();
    const int before = scene.root().objectCount();
    scene.box = {0, 0, 0, 400, 200, 0};
    c.seriesList.drawableSeries().front()->build3D(c.plot);
    std::vector<zvt::Box3D> boxes;
    for (int i = before; i < scene.root().objectCount(); ++i) boxes.push_back(scene.root().objectAt(i).boundingBox());
    return boxes;
  }
};

/// The smallest box round every point that the recorded lines name.
GDIRECTtag extentOf(const std::vector<std::string>& lines) {
  GDIRECTtag box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                 std::numeric_limits<int>::min()};
  const std::regex point(R"(\((-?\d+),(-?\d+)\))");
  for (const std::string& line : lines) {
    for (auto it = std::sregex_iterator(line.begin(), line.end(), point); it != std::sregex_iterator(); ++it) {
      const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]);
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

// The scene carries the axes' labels, so it is fitted into the room that the plot area kept for them round the
// plot, inside the plot area's frame, which a 3D chart draws round the whole scene with its fill.
TEST_F(Bars3DTest, TheSceneIsDrawnInThePagesOwnCoordinatesOnAMirroredPage) {
  // The road mirrors the page, once: the projection does not mirror the solids itself.
  drawn({4, 8, 2, 6}, 0, 8);
  const std::vector<std::string> plain = linesStartingWith("polygon");
  ASSERT_FALSE(plain.empty());
  info.left = info.up = true;
  info.xDirection = info.yDirection = -1;
  drawn({4, 8, 2, 6}, 0, 8);
  EXPECT_EQ(linesStartingWith("polygon"), plain);
}

TEST_F(Bars3DTest, TheSceneFillsThePlotAreaInsideItsFrame) {
  zvt::RectBorderStyle frame;
  frame.setBrush(zvt::Brush(0x00FF00, 0));
  frame.setLine(0x0000FF, 20);
  Chart& c = drawn({4, 8, 2, 6}, 0, 8, 1, [&] { component->plotBorder(frame); });
  const GDIRECTtag area = c.plotArea.box(), inside = c.plotArea.clientBox(), plot = c.plotArea.plotBox();
  ASSERT_LT(inside.right - inside.left, area.right - area.left);
  const auto fills = linesStartingWith("rect");
  ASSERT_EQ(fills.size(), 2u);  // the chart's own background, then the plot frame's fill
  const std::string areaBox = "[" + std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                              std::to_string(area.right) + "," + std::to_string(area.bottom) + "]";
  EXPECT_TRUE(fills[1].starts_with("rect " + areaBox)) << fills[1];
  EXPECT_NE(fills[1].find("brush(0,#00FF00)"), std::string::npos) << fills[1];

  std::vector<std::string> figures = linesStartingWith("polygon");
  for (const std::string& line : linesStartingWith("displayTextAtPoint")) figures.push_back(line);
  const GDIRECTtag drawn = extentOf(figures);
  EXPECT_GE(drawn.left, inside.left);
  EXPECT_GE(drawn.top, inside.top);
  EXPECT_LE(drawn.right, inside.right);
  EXPECT_LE(drawn.bottom, inside.bottom);
  // The plot alone is smaller than the plot area: the figures reach into the room beside and below it.
  EXPECT_LT(drawn.left, plot.left);
  EXPECT_GT(drawn.bottom, plot.bottom);
}

TEST_F(Bars3DTest, TextTipsFollowTheGlobalSwitch) {
  for (const bool tips : {false, true}) {
    zvt::GlobalSettings::displayTextTips = tips;
    drawn({4, 8}, 0, 8);
    zvt::GlobalSettings::displayTextTips = false;
    // The labels of the axes are the scene's texts, each with its tip.
    EXPECT_EQ(linesStartingWith("setTooltipHotspot").size() > 0, tips);
  }
}

// Clustered and stacked alike: a series without a brush of its own fills its solids with its default brush.
TEST_F(Bars3DTest, ASeriesWithoutABrushFillsWithItsDefaultOne) {
  for (const auto subtype : {ClusteredColumn3D, static_cast<ZVGraphSubtypetag>(0x42)}) {
    Chart& c = drawn({4, 8}, 0, 8, 1, [&] { component->graphSubtype(subtype); });
    const zvt::FigureSet3D& set = *c.plot.figureSet();
    ASSERT_FALSE(set.faces.empty()) << static_cast<int>(subtype);
    for (const zvt::ProjectedFace& face : set.faces) EXPECT_FALSE(face.brush.isNull()) << static_cast<int>(subtype);
  }
}

TEST_F(Bars3DTest, ABoxStandsInItsSlotAndSetsTheDepth) {
  Chart& c = chart({4, 8}, 0, 8);
  const auto boxes = build(c);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FLOAT_EQ(boxes[0].x0, 25);
  EXPECT_FLOAT_EQ(boxes[0].x1, 75);
  EXPECT_FLOAT_EQ(boxes[0].y0, 0);
  EXPECT_FLOAT_EQ(boxes[0].y1, 100);
  EXPECT_FLOAT_EQ(boxes[0].z0, 0);
  EXPECT_FLOAT_EQ(boxes[0].z1, 50);
  EXPECT_FLOAT_EQ(boxes[1].x0, 125);
  EXPECT_FLOAT_EQ(boxes[1].y1, 200);
  EXPECT_FLOAT_EQ(c.plot.scene().box.z1, 50);
}

TEST_F(Bars3DTest, SlicesOfOneConeStandOnTheirBase) {
  // Values 4 and 8 on −8 to 8: both bases lie at the axis's middle; the apex of the shared cone is the largest value.
  Chart& c = chart({4, 8}, -8, 8, 41);
  const auto boxes = build(c);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FLOAT_EQ(boxes[0].y0, 100);
  EXPECT_FLOAT_EQ(boxes[0].y1, 150);
  EXPECT_FLOAT_EQ(boxes[1].y0, 100);
  EXPECT_FLOAT_EQ(boxes[1].y1, 200);
  // The first slice ends halfway to the apex, so its top is half as wide as its base.
  EXPECT_NEAR(boxes[0].x1 - boxes[0].x0, 50, 0.01);
  EXPECT_NEAR(boxes[1].x1 - boxes[1].x0, 50, 0.01);
}

TEST_F(Bars3DTest, FormsBuildTheirSolidOrNothingWithAWarning) {
  const struct {
    unsigned int form;
    std::size_t solids;
  } cases[] = {{2, 2}, {3, 2}, {4, 2}, {7, 2}, {42, 2}, {5, 0}, {0x27, 0}, {0x4000B, 0}};
  for (const auto& [form, solids] : cases) {
    const std::size_t warned = context.warnings().size();
    Chart& c = chart({4, -2}, -8, 8, form);
    const auto boxes = build(c);
    EXPECT_EQ(boxes.size(), solids) << form;
    // A form without a solid leaves the chart empty, and says so.
    const std::vector<std::string> warnings = context.warnings();
    const auto noSolid = std::count_if(warnings.begin() + static_cast<std::ptrdiff_t>(warned), warnings.end(),
                                       [](const std::string& w) { return w.find("no 3D bars") != std::string::npos; });
    EXPECT_EQ(noSolid > 0, solids == 0) << form;
    for (const zvt::Box3D& b : boxes) {
      EXPECT_FALSE(b.isEmpty()) << form;
      EXPECT_NEAR(b.x1 - b.x0, 50, 0.5) << form;
    }
  }
}

// A fixed range of 20 to 45 on a plot 200 high: 8 units a value. A bar beyond the range is cut at the box's top and
// one wholly below it builds nothing, whatever the solid.
TEST_F(Bars3DTest, SolidsAreCutAtAFixedAxisRange) {
  for (const unsigned int form : {1, 2, 3, 4, 7, 41}) {
    Chart& c = chart({30, 300, 40, -200}, 20, 45, form);
    const auto boxes = build(c);
    ASSERT_EQ(boxes.size(), 3u) << form;
    const float tops[] = {80, 200, 160};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      EXPECT_FLOAT_EQ(boxes[k].y0, 0) << form << " " << k;
      EXPECT_FLOAT_EQ(boxes[k].y1, tops[k]) << form << " " << k;
      EXPECT_NEAR(boxes[k].x1 - boxes[k].x0, 50, 0.01) << form << " " << k;
    }
  }
}

TEST_F(Bars3DTest, NullsMissingPointsAndTheBaseValueBuildNothing) {
  Chart& c = chart({std::numeric_limits<double>::quiet_NaN(), 0, 3}, 0, 8);
  const auto boxes = build(c);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FLOAT_EQ(boxes[0].x0, 225);
}

TEST_F(Bars3DTest, AFullGapAndHugeDepthsStayFinite) {
  Chart& c = chart({4, 8}, 0, 8);
  c.barInfo.gapPercent = 100;
  c.barInfo.depthPercent = 0xFFFFFFFF;
  for (const zvt::Box3D& b : build(c)) {
    for (const float v : {b.x0, b.x1, b.y0, b.y1, b.z0, b.z1}) EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_TRUE(std::isfinite(c.plot.scene().box.z1));
}

TEST_F(Bars3DTest, WithoutACategoryAxisTheBuildFails) {
  Chart& c = chart({4}, 0, 8);
  c.seriesList.drawableSeries().front()->setCatAxis(nullptr);
  try {
    build(c);
    FAIL() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_STREQ(e.what(), "Clustered bar series has no category axis");
  }
}

TEST_F(Bars3DTest, ASecondLayoutReplacesTheSolidsAndKeepsTheWalls) {
  Chart& c = chart({4, 8, 2}, 0, 8);
  component->chart()->plot.set3DInfo(0, 0, 0, 0, 0, 0, 0x40, {}, {}, {}, {}, {}, {});
  c.plot.layout();
  zvt::ComplexObject3D& root = c.plot.scene().root();
  const int objects = root.objectCount();
  zvt::ComplexObject3D* walls = c.plot.wallsGroup();
  ASSERT_NE(walls, nullptr);
  const int wallChildren = walls->objectCount();
  ASSERT_NE(c.plot.figureSet(), nullptr);
  const std::size_t faces = c.plot.figureSet()->faces.size();
  EXPECT_GT(faces, 0u);
  c.plot.layout();
  EXPECT_EQ(root.objectCount(), objects);
  EXPECT_EQ(c.plot.wallsGroup(), walls);
  EXPECT_EQ(walls->objectCount(), wallChildren);
  EXPECT_EQ(c.plot.scene().lightsources().size(), 1u);
  EXPECT_EQ(c.plot.figureSet()->faces.size(), faces);
}

TEST_F(Bars3DTest, AnyViewLaysOutAndDraws) {
  constexpr int Big = std::numeric_limits<int>::max();
  constexpr int Small = std::numeric_limits<int>::min();
  const struct {
    int perspective, elevation, rotation;
    unsigned int flags;
  } views[] = {{0, 0, 0, 0x40},
               {0, 0, 0, 0x3F},
               {0, 150, 200, 0x3F},
               {30, 300, 1000, 0x3F},
               {0, 0, 1800, 0x100},
               {0, 450, 2000, 0x400},
               {100, -900, 2700, 0x3F},
               {Big, Big, Big, 0x3F},
               {Small, Small, Small, 0x7FF},
               {1, 0, 0, 0}};
  Chart& c = chart({4, -8, std::numeric_limits<double>::quiet_NaN(), 1e300}, -8, 8);
  // Drawn with the plot's top-left at the origin, the scene fills the plot area round it.
  const GDIRECTtag plot = c.plotArea.plotBox(), area = c.plotArea.clientBox();
  const GDIRECTtag room{area.left - plot.left, area.top - plot.top, area.right - plot.left, area.bottom - plot.top};
  for (const auto& v : views) {
    c.plot.set3DInfo(0, v.perspective, v.elevation, v.rotation, 0, 0, v.flags, {}, {}, {}, {}, {}, {});
    recorder.clear();
    c.plot.layout();
    c.plot.render(0, 0, recorder.vect, recorder.text);
    // The bars of 4 and −8 show at least a face each; the null and the value beyond the axis show none.
    EXPECT_GE(c.plot.figureSet()->faces.size(), 2u) << v.perspective << " " << v.elevation << " " << v.rotation;
    std::vector<std::string> figures = linesStartingWith("polygon");
    for (const std::string& line : linesStartingWith("line")) figures.push_back(line);
    ASSERT_FALSE(figures.empty()) << v.perspective << " " << v.elevation << " " << v.rotation;
    const GDIRECTtag drawn = extentOf(figures);
    EXPECT_GE(drawn.left, room.left - 1) << v.perspective << " " << v.elevation << " " << v.rotation;
    EXPECT_GE(drawn.top, room.top - 1) << v.perspective << " " << v.elevation << " " << v.rotation;
    EXPECT_LE(drawn.right, room.right + 1) << v.perspective << " " << v.elevation << " " << v.rotation;
    EXPECT_LE(drawn.bottom, room.bottom + 1) << v.perspective << " " << v.elevation << " " << v.rotation;
  }
}

TEST_F(Bars3DTest, DegenerateDataDrawsOrFailsWithACode) {
  constexpr double Null = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<double> values;
    bool logarithmic;
  } cases[] = {{"no points", {}, false},
               {"one point", {3}, false},
               {"all nulls", {Null, Null}, false},
               {"all zeros", {0, 0, 0}, false},
               {"negative on log", {-1, -10}, true},
               {"log", {1, 100}, true}};
  for (const auto& c : cases) {
    for (const unsigned int form : {1u, 2u, 3u, 4u, 7u, 41u, 42u}) {
      component = std::make_unique<ZVChartToZVVect>(record, context);
      component->bind(&info, &recorder.vect, &recorder.text);
      begin();
      component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
      component->graphSubtype(ClusteredColumn3D);
      component->graphForm(static_cast<ZVGraphFormtag>(form));
      component->threeDInfo(0, 0, 150, 200, 0, 100, 0x3F, {}, {}, {}, {}, {}, {});
      axis(X1, AxisClass::Category, {u"a", u"b"});
      component->beginAxis(Y1);
      component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
      if (c.logarithmic) component->axisFlags(AxisFlags::Log);
      component->endAxis();
      series(c.values, Y1, X1);
      recorder.clear();
      try {
        component->endChart();
        EXPECT_FALSE(recorder.lines().empty()) << c.name << " " << form;  // walls at least
      } catch (const zvt::Exception& e) {
        EXPECT_NE(e.code(), Result::Ok) << c.name << " " << form;
      }
    }
  }
}

}  // namespace
}  // namespace charttovect::test
