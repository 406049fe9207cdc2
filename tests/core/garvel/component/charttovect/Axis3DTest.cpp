// Axes in a 3D chart: the edge of the scene's box each one takes by the view's rotation, its direction, and how its
// tick marks and title are drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <regex>

#include "Fixture.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"
#include "zvt/style/RectBorderStyle.h"

namespace charttovect::test {
namespace {

constexpr auto ClusteredColumn3D = static_cast<ZVGraphSubtypetag>(0x22);
// Only the X-Y-Z layout keeps a Z axis.
constexpr auto XYZColumns = static_cast<ZVGraphSubtypetag>(0x10002);
// Lines and areas in 3D stand in rows along the series axis.
constexpr auto Lines3D = static_cast<ZVGraphSubtypetag>(0x12);
constexpr ZVAxisTypetag Z1 = axisType(AxisType::Z1);
constexpr unsigned int Walls = 0x07;  // back wall, left wall and floor

/// A kind of labelled 3D chart, below.
struct LabelledKind;

class Axis3DTest : public ChartTest {
protected:
  /// A 3D column chart with X1, Y1 and Z1 axes, laid out at the rotation; the axes' groups in axis order.
  std::vector<zvt::ComplexObject3D*> axisGroups(int rotation, bool reversedX = false) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    component->graphSubtype(XYZColumns);
    component->threeDInfo(0, 0, 0, rotation, 0, 0, Walls, {}, {}, {}, {}, {}, {});
    axis(X1, AxisClass::Category, {u"a", u"b"});
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->endAxis();
    axis(Z1, AxisClass::Series, {u"s"});
    series({4, 8}, Y1, X1);
    component->endChart();
    Chart& c = *component->chart();
    c.axisByType(X1)->reversed = reversedX;
    // Marks outside the Y axis, so that its labels stand off it.
    TickStyle& marks = c.axisByType(Y1)->majorStyle;
    marks.tickType = static_cast<ZVChartTicktag>(TickType::Outside);
    marks.tickLength = 12;
    c.plot.layout();
    box = c.plot.scene().box;
    return groupsOf(c);
  }

  struct View {
    int perspective, elevation, rotation;
  };

  /// A 3D column chart in the view, drawn: an X axis with the labels and a title, and a value of 4 for each label.
  void titledChart(const View& v, const std::vector<std::u16string>& labels,
                   AxisPosition position = AxisPosition::Bottom) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    component->graphSubtype(ClusteredColumn3D);
    component->threeDInfo(0, v.perspective, v.elevation, v.rotation, 0, 0, Walls, {}, {}, {}, {}, {}, {});
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
    component->axisPosition(static_cast<ZVAxisPositiontag>(position));
    for (const auto& label : labels) text(label);
    component->endAxis();
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->endAxis();
    constexpr auto XTitle = static_cast<ZVChartTitleTypetag>(2);
    component->title(7, XTitle, {0, 0, 0, 0}, false, false, zvt::RectBorderStyle(), ZVHorizAligntag::Centre,
                     ZVVertAligntag::Middle, style);
    series(std::vector<double>(labels.size(), 4), Y1, X1);
    component->endChart();
  }

  /// A new 3D chart of the type and subtype in a section of the size, by default 600 by 400, seen in the view,
  /// begun and not yet ended.
  void begin3D(const View& v, GraphType type, ZVGraphSubtypetag subtype, int depthGap, unsigned int walls,
               const GDIRECTtag& section = {0, 0, 600, 400}) {
    recorder.clear();
    info.bounds = section;
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(type));
    component->graphSubtype(subtype);
    component->threeDInfo(0, v.perspective, v.elevation, v.rotation, 0, depthGap, walls, {}, {}, {}, {}, {}, {});
  }

  void expectEndLabels(const LabelledKind& kind, const GDIRECTtag& size, const View& v);

  static std::string named(const View& v) {
    return std::to_string(v.perspective) + " " + std::to_string(v.elevation) + " " + std::to_string(v.rotation);
  }

  static bool apart(const GDIRECTtag& a, const GDIRECTtag& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  }

  /// The groups in the walls group: one per axis that is built, in axis order.
  static std::vector<zvt::ComplexObject3D*> groupsOf(Chart& c) {
    zvt::ComplexObject3D& walls = *c.plot.wallsGroup();
    std::vector<zvt::ComplexObject3D*> groups;
    for (int i = 0; i < walls.objectCount(); ++i) {
      if (zvt::ComplexObject3D* g = walls.objectAt(i).asGroup()) groups.push_back(g);
    }
    return groups;
  }

  /// The outlines of the solids and walls drawn in the picture.
  std::vector<std::vector<GDIPOINTtag>> drawnOutlines() const {
    const std::regex polygon(R"re(^polygon((?: \(-?\d+,-?\d+\))+))re");
    const std::regex point(R"re(\((-?\d+),(-?\d+)\))re");
    std::vector<std::vector<GDIPOINTtag>> outlines;
    for (const std::string& drawn : recorder.lines()) {
      std::smatch m;
      if (!std::regex_search(drawn, m, polygon)) continue;
      const std::string points = m[1];
      auto& outline = outlines.emplace_back();
      for (std::sregex_iterator i(points.begin(), points.end(), point), end; i != end; ++i)
        outline.push_back({std::stoi((*i)[1]), std::stoi((*i)[2])});
    }
    return outlines;
  }

  static const zvt::Line3D& line(const zvt::ComplexObject3D& group) {
    return dynamic_cast<const zvt::Line3D&>(group.objectAt(0));
  }

  zvt::Box3D box;
};

TEST_F(Axis3DTest, EachAxisTakesTheEdgeThatTheRotationTurnsTowardsTheViewer) {
  // Components: x0 or x1, z0 or z1 of the line's start; the direction's x and z.
  const struct {
    int rotation;
    bool xFar;           // the X axis runs along z1
    bool yRight, yFar;   // the Y axis stands at x1, and at z1
    float yDirX, yDirZ;  // the Y axis's direction
    bool zRight;         // the Z axis runs along x1
  } cases[] = {
      {0, false, false, false, -1, 0, true},
      {900, false, false, false, -std::cos(1.5707963f), -std::sin(1.5707963f), true},  // 900 counts as below π/2
      {1000, true, true, false, -std::cos(1.7453293f), -std::sin(1.7453293f), true},
      {2000, true, true, true, -std::cos(3.4906585f), -std::sin(3.4906585f), false},
      {3000, false, true, false, std::cos(5.2359877f), std::sin(5.2359877f), false},
  };
  for (const auto& c : cases) {
    const auto groups = axisGroups(c.rotation);
    ASSERT_EQ(groups.size(), 3u) << c.rotation;
    const zvt::Line3D& x = line(*groups[0]);
    EXPECT_FLOAT_EQ(x.from.x, box.x0) << c.rotation;
    EXPECT_FLOAT_EQ(x.to.x, box.x1) << c.rotation;
    EXPECT_FLOAT_EQ(x.from.z, c.xFar ? box.z1 : box.z0) << c.rotation;
    const zvt::Line3D& y = line(*groups[1]);
    EXPECT_FLOAT_EQ(y.from.x, c.yRight ? box.x1 : box.x0) << c.rotation;
    EXPECT_FLOAT_EQ(y.from.z, c.yFar ? box.z1 : box.z0) << c.rotation;
    EXPECT_FLOAT_EQ(y.to.y, box.y1) << c.rotation;
    const zvt::Line3D& z = line(*groups[2]);
    EXPECT_FLOAT_EQ(z.from.x, c.zRight ? box.x1 : box.x0) << c.rotation;
    EXPECT_FLOAT_EQ(z.to.z, box.z1) << c.rotation;
    // The Y axis's labels stand off along its direction.
    const auto& yGroup = *groups[1];
    const zvt::Label3D* label = nullptr;
    for (int i = 0; i < yGroup.objectCount() && label == nullptr; ++i) {
      label = dynamic_cast<const zvt::Label3D*>(&yGroup.objectAt(i));
    }
    ASSERT_NE(label, nullptr) << c.rotation;
    const float dx = label->at.x - y.from.x, dz = label->at.z - y.from.z;
    const float distance = std::hypot(dx, dz);
    ASSERT_GT(distance, 0) << c.rotation;
    EXPECT_NEAR(dx / distance, c.yDirX, 1e-4) << c.rotation;
    EXPECT_NEAR(dz / distance, c.yDirZ, 1e-4) << c.rotation;
  }
}

// Each axis's grid runs over the walls of the box from the edge the axis takes, at every rotation: at a quarter or a
// half turn exactly, where single precision puts the turn just below itself, too.
TEST_F(Axis3DTest, GridLinesStayOnTheBoxAtEveryRotation) {
  constexpr ColorRef Grid = 0x00FF00;
  for (const int rotation : {0, 899, 900, 901, 1799, 1800, 1801, 2699, 2700, 2701, 3599}) {
    axisGroups(rotation);
    Chart& c = *component->chart();
    for (const auto& a : c.axes) a->majorStyle.gridPen.set(zvt::Pen(Grid, 0));
    c.plot.layout();
    const zvt::Box3D& b = c.plot.scene().box;
    const auto inside = [&](const zvt::Point3D& p) {
      constexpr float Slack = 0.01f;
      return p.x >= b.x0 - Slack && p.x <= b.x1 + Slack && p.y >= b.y0 - Slack && p.y <= b.y1 + Slack &&
             p.z >= b.z0 - Slack && p.z <= b.z1 + Slack;
    };
    int grids = 0;
    for (const zvt::ComplexObject3D* group : groupsOf(c)) {
      for (int i = 0; i < group->objectCount(); ++i) {
        const auto* l = dynamic_cast<const zvt::Line3D*>(&group->objectAt(i));
        if (l == nullptr || l->style->pen().color() != Grid) continue;
        ++grids;
        EXPECT_TRUE(inside(l->from) && inside(l->to))
            << rotation << ": " << l->from.x << "," << l->from.y << "," << l->from.z << " to " << l->to.x << ","
            << l->to.y << "," << l->to.z;
      }
    }
    EXPECT_GT(grids, 0) << rotation;
  }
}

TEST_F(Axis3DTest, AReversedAxisRunsBackwardsAndAnAxisWithoutPositionBuildsNothing) {
  const auto reversed = axisGroups(0, true);
  ASSERT_EQ(reversed.size(), 3u);
  EXPECT_FLOAT_EQ(line(*reversed[0]).from.x, box.x1);
  EXPECT_FLOAT_EQ(line(*reversed[0]).to.x, box.x0);

  component = std::make_unique<ZVChartToZVVect>(record, context);
  component->bind(&info, &recorder.vect, &recorder.text);
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->graphSubtype(ClusteredColumn3D);
  component->threeDInfo(0, 0, 0, 0, 0, 0, Walls, {}, {}, {}, {}, {}, {});
  axis(X1, AxisClass::Category, {u"a"});
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::None));
  component->endAxis();
  series({4}, Y1, X1);
  component->endChart();
  EXPECT_EQ(groupsOf(*component->chart()).size(), 1u);
}

TEST_F(Axis3DTest, TickMarksWithoutAPenUseTheDefaultStyleNotTheLines) {
  axisGroups(0);
  Chart& c = *component->chart();
  Axis& y = *c.axisByType(Y1);
  y.axisStyle.setPen(zvt::Pen(0x0000FF, 0));
  y.majorStyle.tickType = static_cast<ZVChartTicktag>(TickType::Outside);
  y.majorStyle.tickPen = {};
  c.plot.layout();
  const auto groups = groupsOf(c);
  ASSERT_EQ(groups.size(), 3u);
  const zvt::Style3D* fallback = &c.plot.scene().factory().defaultStyle();
  const zvt::ComplexObject3D& axis = *groups[1];
  EXPECT_NE(line(axis).style, fallback);
  int marks = 0;
  for (int i = 1; i < axis.objectCount(); ++i) {
    if (const auto* mark = dynamic_cast<const zvt::Line3D*>(&axis.objectAt(i))) marks += mark->style == fallback;
  }
  EXPECT_GT(marks, 0);
}

// An X axis beside the plot turns its title upright; its labels hang by their top centre, so the title hangs by the
// side that faces them.
TEST_F(Axis3DTest, AnUprightTitleHangsByItsSideTowardsTheLabels) {
  titledChart({0, 0, 0}, {u"a"}, AxisPosition::Left);
  const auto groups = groupsOf(*component->chart());
  ASSERT_FALSE(groups.empty());
  std::vector<const zvt::Label3D*> labels;
  for (int i = 0; i < groups[0]->objectCount(); ++i) {
    if (const auto* label = dynamic_cast<const zvt::Label3D*>(&groups[0]->objectAt(i))) labels.push_back(label);
  }
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->align, ZVAlignPointtag::TopCentre);
  EXPECT_EQ(labels[1]->align, ZVAlignPointtag::MiddleRight);
  EXPECT_FLOAT_EQ(labels[1]->text->rotationAngle, 4.712389f);
}

// A series axis's labels hang to the right of their points, so its upright title stands beside them, centred on
// the axis's middle, and not below them, where it would hang under the chart and shrink the scene.
TEST_F(Axis3DTest, AnUprightSeriesTitleStandsBesideItsLabels) {
  component = std::make_unique<ZVChartToZVVect>(record, context);
  component->bind(&info, &recorder.vect, &recorder.text);
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->graphSubtype(XYZColumns);
  component->threeDInfo(0, 0, 200, 300, 0, 0, Walls, {}, {}, {}, {}, {}, {});
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  axis(Z1, AxisClass::Series, {u"North", u"South", u"West"});
  constexpr auto ZTitle = static_cast<ZVChartTitleTypetag>(6);
  component->title(7, ZTitle, {0, 0, 0, 0}, false, false, zvt::RectBorderStyle(), ZVHorizAligntag::Centre,
                   ZVVertAligntag::Middle, style);
  series({4, 8}, Y1, X1);
  component->endChart();
  const auto groups = groupsOf(*component->chart());
  ASSERT_EQ(groups.size(), 3u);
  const zvt::Label3D* title = nullptr;
  ZVAlignPointtag labels{};
  for (int i = 0; i < groups[2]->objectCount(); ++i) {
    const auto* label = dynamic_cast<const zvt::Label3D*>(&groups[2]->objectAt(i));
    if (label == nullptr) continue;
    if (label->text->rotationAngle == 0) labels = label->align;
    if (label->text->rotationAngle != 0) title = label;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(labels, ZVAlignPointtag::TopLeft);
  // Turned down, the title's top is its left side in the picture, which stands beside the labels' right ends.
  EXPECT_FLOAT_EQ(title->text->rotationAngle, 4.712389f);
  EXPECT_EQ(title->align, ZVAlignPointtag::TopCentre);
  EXPECT_GT(title->xOffset, 0);
}

// A long upright series title in a small chart: wrapped to half the chart's height and slid up or down to stay in
// it, it stands within the chart beside the series names, both of whose ends stay, and the scene keeps most of the
// size it has without the title.
TEST_F(Axis3DTest, ALongUprightSeriesTitleKeepsTheNamesAndTheScene) {
  const struct {
    const char* name;
    GraphType type;
    ZVGraphSubtypetag subtype;
    std::uint32_t form;
  } kinds[] = {
      {"ribbons", GraphType::Line, Lines3D, GraphForm::LinesAndMarkers},
      {"areas", GraphType::Line, Lines3D, GraphForm::Area},
      {"columns", GraphType::Column, XYZColumns, 1},
  };
  constexpr GDIRECTtag Section{0, 0, 450, 300};
  // The chart, with the title or without; the drawn extent of its walls and solids.
  const auto draw = [&](const auto& kind, bool titled) {
    recorder.text.setFrameText(7, u"Sales region of the company");
    begin3D({0, 150, 200}, kind.type, kind.subtype, 0, Walls, Section);
    component->graphForm(static_cast<ZVGraphFormtag>(kind.form));
    axis(X1, AxisClass::Category, {u"Jan", u"Feb", u"Mar", u"Apr"});
    axis(Y1, AxisClass::Value);
    axis(Z1, AxisClass::Series, {u"North", u"South", u"West"});
    constexpr auto ZTitle = static_cast<ZVChartTitleTypetag>(6);
    if (titled) {
      component->title(7, ZTitle, {0, 0, 0, 0}, false, false, zvt::RectBorderStyle(), ZVHorizAligntag::Centre,
                       ZVVertAligntag::Middle, style);
    }
    series({20, 45, 30, 60}, Y1, X1);
    series({50, 25, 55, 20}, Y1, X1);
    series({35, 60, 15, 40}, Y1, X1);
    component->endChart();
    GDIRECTtag extent{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::min()};
    for (const auto& outline : drawnOutlines()) {
      for (const GDIPOINTtag& p : outline) {
        extent = {std::min(extent.left, p.x), std::min(extent.top, p.y), std::max(extent.right, p.x),
                  std::max(extent.bottom, p.y)};
      }
    }
    return extent;
  };
  for (const auto& kind : kinds) {
    const GDIRECTtag alone = draw(kind, false);
    const GDIRECTtag scene = draw(kind, true);
    const Chart& c = *component->chart();
    const zvt::FigureSet3D& figures = *c.plot.figureSet();
    const std::vector<GDIRECTtag> boxes = figures.labelBoxesIn(c.plotArea.clientBox());
    std::vector<std::string> names;
    std::optional<GDIRECTtag> title;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const zvt::TextObject& text = *figures.labels[i].text;
      if (text.showsChangeItem()) title = boxes[i];
      names.emplace_back(text.chars.begin(), text.chars.end());
    }
    ASSERT_TRUE(title.has_value()) << kind.name;
    EXPECT_GE(title->top, Section.top) << kind.name;
    EXPECT_LE(title->bottom, Section.bottom) << kind.name;
    EXPECT_LE(title->right, Section.right) << kind.name;
    for (const char* end : {"North", "West"}) {
      EXPECT_TRUE(std::find(names.begin(), names.end(), end) != names.end()) << kind.name << " " << end;
    }
    // The title takes a column beside the names, and the picture, one scale for both directions, gives up as much
    // of its height: at most 30 in a hundred.
    EXPECT_GE((scene.right - scene.left) * 10, (alone.right - alone.left) * 7) << kind.name;
    EXPECT_GE((scene.bottom - scene.top) * 10, (alone.bottom - alone.top) * 7) << kind.name;
  }
}

// The plot area gives a series axis the depth of as many category widths as it has series: four categories on 400
// make 100 a category, and two series 200 deep. Without a category or date axis it cannot.
TEST_F(Axis3DTest, ASeriesAxisIsAsDeepAsItsSeriesTakeCategoryWidths) {
  const auto open = [&](AxisClass categoryClass) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    component->graphSubtype(XYZColumns);
    component->threeDInfo(0, 0, 0, 0, 0, 0, Walls, {}, {}, {}, {}, {}, {});
    axis(X1, categoryClass, {u"a", u"b", u"c", u"d"});
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->endAxis();
    axis(Z1, AxisClass::Series, {u"s", u"t"});
    series({4, 8, 2, 6}, Y1, X1);
    series({1, 3, 5, 7}, Y1, X1);
  };
  open(AxisClass::Category);
  component->endChart();
  Chart& c = *component->chart();
  c.plotArea.layout({0, 0, 400, 300});
  EXPECT_EQ(c.axisByType(Z1)->length(), 200);
  c.plot.layout();
  EXPECT_FLOAT_EQ(c.plot.scene().box.z1, 200.0f);

  open(AxisClass::Value);
  try {
    component->endChart();
    FAIL() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_STREQ(e.what(), "Category axis was not found");
  }
}

// Seen from the front, level or from above, in any projection, the X axis's title stands below its labels on the
// page, however the view foreshortens the depth that the labels point along: a straight front view leaves none.
TEST_F(Axis3DTest, AnXTitleStandsBelowItsLabelsSeenFromTheFront) {
  const View views[] = {{0, 0, 0}, {0, 30, 0}, {0, 150, 0}, {30, 250, 0}, {0, 600, 0}};
  for (const auto& v : views) {
    recorder.clear();
    titledChart(v, {u"Q1", u"Q2"});
    // Labels are 20 by 20 in the recorder's measure and the title's frame 0 by 20; each is drawn at its top-left.
    std::map<std::string, std::string> texts;
    std::vector<GDIPOINTtag> labels;
    std::optional<GDIPOINTtag> title;
    const std::regex created(R"re(createTextAtPoint "([^"]*)" .* (#\d+))re");
    const std::regex shown(R"re(display(TextAtPoint|TextFrame) (#\d+) at \((-?\d+),(-?\d+)\))re");
    for (const std::string& line : recorder.lines()) {
      std::smatch m;
      if (std::regex_search(line, m, created)) texts[m[2]] = m[1];
      if (!std::regex_search(line, m, shown)) continue;
      const GDIPOINTtag at{std::stoi(m[3]), std::stoi(m[4])};
      if (m[1] == "TextFrame") title = at;
      if (m[1] == "TextAtPoint" && texts[m[2]].starts_with("Q")) labels.push_back(at);
    }
    ASSERT_TRUE(title.has_value());
    ASSERT_EQ(labels.size(), 2u);
    for (const GDIPOINTtag& label : labels) {
      EXPECT_GE(title->y, label.y + 20) << v.elevation << " " << v.rotation << ": title at " << title->x << ","
                                        << title->y << ", label at " << label.x << "," << label.y;
    }
  }
}

// Seen from below the floor, the floor's near edge runs across the bottoms of the columns in the picture: the X
// axis keeps its place below the plot and takes the floor's far edge, the lowest in the picture, with its labels
// hanging below every solid and its grid running straight up the wall there. The stronger the perspective, the
// lower the eye must be for it; a parallel view is below the floor at any elevation under level.
TEST_F(Axis3DTest, SeenFromBelowTheXAxisTakesTheFloorsFarEdge) {
  const struct {
    View view;
    bool below;
  } cases[] = {
      {{0, -1, 0}, true},      {{0, 0, 0}, false},       {{10, -1, 0}, false},   {{10, -2, 0}, true},
      {{100, -40, 0}, false},  {{100, -41, 0}, true},    {{0, -200, 300}, true}, {{30, -250, 2000}, true},
      {{0, -150, 1200}, true}, {{30, 200, 2000}, false},
  };
  const std::regex created(R"re(createTextAtPoint "([^"]*)" .* (#\d+))re");
  const std::regex shown(R"re(displayTextAtPoint (#\d+) at \((-?\d+),(-?\d+)\))re");
  for (const auto& c : cases) {
    const View& v = c.view;
    recorder.clear();
    titledChart(v, {u"Q1", u"Q2", u"Q3"});
    Chart& chart = *component->chart();
    Axis& x = *chart.axisByType(X1);
    ASSERT_EQ(x.axisPosition(), static_cast<ZVAxisPositiontag>(AxisPosition::Bottom)) << v.elevation;
    const zvt::Line3D& edge = line(*groupsOf(chart)[0]);
    const zvt::Box3D& b = chart.plot.scene().box;
    const bool nearIsFront = v.rotation < 900 || v.rotation >= 2700;
    EXPECT_FLOAT_EQ(edge.from.z, (nearIsFront != c.below) ? b.z0 : b.z1)
        << v.perspective << " " << v.elevation << " " << v.rotation;
    if (!c.below || std::abs(v.elevation) < 100) continue;
    // The outlines of the solids and walls in the picture, and the drawn category labels, 20 by 20 from their
    // top-left corners.
    const std::vector<std::vector<GDIPOINTtag>> outlines = drawnOutlines();
    std::vector<GDIPOINTtag> labels;
    std::map<std::string, std::string> texts;
    for (const std::string& drawn : recorder.lines()) {
      std::smatch m;
      if (std::regex_search(drawn, m, created)) texts[m[2]] = m[1];
      if (std::regex_search(drawn, m, shown) && texts[m[1]].starts_with("Q"))
        labels.push_back({std::stoi(m[2]), std::stoi(m[3])});
    }
    ASSERT_EQ(labels.size(), 3u) << v.elevation;
    // The lowest point of an outline over the columns from x0 to x1: its edges, cut to those columns.
    const auto lowestOver = [](const std::vector<GDIPOINTtag>& outline, int x0, int x1) {
      double lowest = -std::numeric_limits<double>::infinity();
      for (std::size_t k = 0; k < outline.size(); ++k) {
        const GDIPOINTtag& a = outline[k];
        const GDIPOINTtag& b = outline[(k + 1) % outline.size()];
        const int from = std::max(x0, std::min(a.x, b.x)), to = std::min(x1, std::max(a.x, b.x));
        if (from > to) continue;
        for (const int x : {from, to}) {
          const double t = a.x == b.x ? 0 : double(x - a.x) / (b.x - a.x);
          lowest = std::max(lowest, a.x == b.x ? std::max(a.y, b.y) : a.y + t * (b.y - a.y));
        }
      }
      return lowest;
    };
    for (const GDIPOINTtag& label : labels) {
      for (const auto& outline : outlines) {
        EXPECT_GE(label.y, lowestOver(outline, label.x, label.x + 20))
            << v.perspective << " " << v.elevation << " " << v.rotation << ": label at " << label.x << "," << label.y;
      }
    }
  }
}

// Seen from below the floor, the floor's near side edge runs across the bottoms of the solids in the picture: the
// series axis takes the far side edge, as the X axis takes the far edge, and its labels and title stand clear of
// every face drawn.
TEST_F(Axis3DTest, SeenFromBelowTheSeriesLabelsAndTitleStandClearOfTheSolids) {
  const View views[] = {{20, -200, 350}, {0, -200, 350}, {20, -300, 1200}, {20, -200, 2000}, {0, -250, 3000}};
  const std::regex created(R"re(createTextAtPoint "([^"]*)" .* (#\d+))re");
  const std::regex shown(R"re(display(TextAtPoint|TextFrame) (#\d+) at \((-?\d+),(-?\d+)\))re");
  using zvt::test::kAdvance, zvt::test::kLineHeight;
  for (const auto& v : views) {
    recorder.clear();
    recorder.text.setFrameText(7, u"Year");
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    component->graphSubtype(XYZColumns);
    component->threeDInfo(0, v.perspective, v.elevation, v.rotation, 0, 50, Walls, {}, {}, {}, {}, {}, {});
    axis(X1, AxisClass::Category, {u"a", u"b", u"c"});
    axis(Y1, AxisClass::Value);
    axis(Z1, AxisClass::Series, {u"S24", u"S25", u"S26"});
    constexpr auto ZTitle = static_cast<ZVChartTitleTypetag>(6);
    component->title(7, ZTitle, {0, 0, 0, 0}, false, false, zvt::RectBorderStyle(), ZVHorizAligntag::Centre,
                     ZVVertAligntag::Middle, style);
    series({30, 50, 40}, Y1, X1);
    series({40, 20, 10}, Y1, X1);
    series({20, 30, 50}, Y1, X1);
    component->endChart();
    const std::string at =
        std::to_string(v.perspective) + " " + std::to_string(v.elevation) + " " + std::to_string(v.rotation);

    // The faces drawn, and the series labels and the title as boxes from their top-left corners.
    const std::vector<std::vector<GDIPOINTtag>> faces = drawnOutlines();
    std::vector<GDIRECTtag> texts;
    std::map<std::string, std::string> made;
    int labels = 0;
    for (const std::string& drawn : recorder.lines()) {
      std::smatch m;
      if (std::regex_search(drawn, m, created)) made[m[2]] = m[1];
      if (!std::regex_search(drawn, m, shown)) continue;
      const GDIPOINTtag p{std::stoi(m[3]), std::stoi(m[4])};
      const std::string& shownText = m[1] == "TextFrame" ? std::string("Year") : made[m[2]];
      if (m[1] == "TextAtPoint" && !shownText.starts_with("S")) continue;
      labels += m[1] == "TextAtPoint";
      texts.push_back({p.x, p.y, p.x + kAdvance * static_cast<int>(shownText.size()), p.y + kLineHeight});
    }
    ASSERT_EQ(labels, 3) << at;
    ASSERT_EQ(texts.size(), 4u) << at;
    ASSERT_FALSE(faces.empty()) << at;

    // A box and a convex face overlap unless a side of the box or an edge of the face parts them.
    const auto apart = [](const GDIRECTtag& r, const std::vector<GDIPOINTtag>& face) {
      const std::vector<GDIPOINTtag> corners{
          {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      const auto parts = [&](double nx, double ny) {
        double a0 = std::numeric_limits<double>::infinity(), a1 = -a0, b0 = a0, b1 = -a0;
        for (const GDIPOINTtag& c : corners)
          a0 = std::min(a0, nx * c.x + ny * c.y), a1 = std::max(a1, nx * c.x + ny * c.y);
        for (const GDIPOINTtag& c : face)
          b0 = std::min(b0, nx * c.x + ny * c.y), b1 = std::max(b1, nx * c.x + ny * c.y);
        return a1 <= b0 || b1 <= a0;
      };
      if (parts(1, 0) || parts(0, 1)) return true;
      for (std::size_t k = 0; k < face.size(); ++k) {
        const GDIPOINTtag& a = face[k];
        const GDIPOINTtag& b = face[(k + 1) % face.size()];
        if ((a.x != b.x || a.y != b.y) && parts(-(b.y - a.y), b.x - a.x)) return true;
      }
      return false;
    };
    for (const GDIRECTtag& text : texts) {
      for (const auto& face : faces) {
        std::string outline;
        for (const GDIPOINTtag& c : face) outline += " " + std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_TRUE(apart(text, face)) << at << ": text at " << text.left << "," << text.top << " to " << text.right
                                       << "," << text.bottom << ", face" << outline;
      }
    }
  }
}

// Wherever the X axis runs in the picture, its title stands clear of every one of its labels: turned so far that
// the axis runs down the page, the labels lie one below the other, and a title stepped only below the labels'
// height lands among them; seen from below, the axis slopes and the title beside its middle would touch the labels.
TEST_F(Axis3DTest, AnXTitleStandsClearOfAllItsLabels) {
  const View views[] = {{15, 200, 2500}, {15, 200, 1100}, {15, 200, 300}, {0, -200, 300}, {30, 250, 1200}};
  const std::regex created(R"re(createTextAtPoint "([^"]*)" .* (#\d+))re");
  const std::regex shown(R"re(display(TextAtPoint|TextFrame) (#\d+) at \((-?\d+),(-?\d+)\))re");
  for (const auto& v : views) {
    recorder.clear();
    recorder.text.setFrameText(7, u"Region");
    // A small chart, where the labels stand close.
    info.bounds = {0, 0, 500, 300};
    titledChart(v, {u"Jan", u"Feb", u"Mar", u"Apr", u"May"});
    // In the recorder's measure a character is kAdvance wide and a line kLineHeight high; each text is drawn at its
    // top-left.
    using zvt::test::kAdvance, zvt::test::kLineHeight;
    constexpr int TitleWidth = 6 * kAdvance;
    std::map<std::string, std::string> texts;
    std::vector<GDIRECTtag> labels;
    std::optional<GDIPOINTtag> title;
    for (const std::string& drawn : recorder.lines()) {
      std::smatch m;
      if (std::regex_search(drawn, m, created)) texts[m[2]] = m[1];
      if (!std::regex_search(drawn, m, shown)) continue;
      const GDIPOINTtag at{std::stoi(m[3]), std::stoi(m[4])};
      if (m[1] == "TextFrame") title = at;
      const std::string& shownText = texts[m[2]];
      if (m[1] == "TextAtPoint" && std::isupper(shownText[0]) != 0) {
        labels.push_back({at.x, at.y, at.x + kAdvance * static_cast<int>(shownText.size()), at.y + kLineHeight});
      }
    }
    ASSERT_TRUE(title.has_value());
    ASSERT_EQ(labels.size(), 5u);
    for (const GDIRECTtag& label : labels) {
      const bool apart = title->x + TitleWidth < label.left || title->x > label.right ||
                         title->y + kLineHeight < label.top || title->y > label.bottom;
      EXPECT_TRUE(apart) << v.perspective << " " << v.elevation << " " << v.rotation << ": title at " << title->x << ","
                         << title->y << ", label at " << label.left << "," << label.top;
    }
  }
}

TEST_F(Axis3DTest, EqualViewsDrawTheSameChart) {
  // A rotation is a turn of the viewer, so any angle draws as the one of a single turn that equals it; past
  // straight above or below, the chart would turn upside down, so it draws as seen from straight above or below.
  const struct {
    View given, equal;
  } cases[] = {
      {{30, 200, -1200}, {30, 200, 2400}}, {{30, 200, 4000}, {30, 200, 400}},   {{30, 200, -300}, {30, 200, 3300}},
      {{0, 200, -7200}, {0, 200, 0}},      {{30, 200, 3600}, {30, 200, 0}},     {{0, 1200, 300}, {0, 900, 300}},
      {{30, 1800, 300}, {30, 900, 300}},   {{30, -1200, 300}, {30, -900, 300}}, {{0, -3000, 300}, {0, -900, 300}},
  };
  // What the chart draws, without the handles, which count on from chart to chart.
  const auto drawing = [&](const View& v) {
    component.reset();
    recorder.clear();
    titledChart(v, {u"Q1", u"Q2", u"Q3", u"Q4"});
    std::vector<std::string> lines;
    for (const std::string& line : recorder.lines())
      lines.push_back(std::regex_replace(line, std::regex("#\\d+"), "#"));
    return lines;
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawing(c.given), drawing(c.equal))
        << c.given.perspective << " " << c.given.elevation << " " << c.given.rotation << " against "
        << c.equal.elevation << " " << c.equal.rotation;
  }
}

// Seen from nearly or straight above or below, the value axis points at the viewer and its labels come close in the
// picture, down to one point: they are thinned as a crowded flat axis's are, and left out where none stand apart.
// Seen from the side, where they stand apart, all of them show.
TEST_F(Axis3DTest, ValueLabelsThatFallOnOneAnotherInThePictureAreThinned) {
  const struct {
    View view;
    bool all;  ///< every value label shows
  } cases[] = {
      {{0, 200, 300}, true},   {{30, 150, 2000}, true},  {{0, 750, 0}, false},
      {{0, 800, 300}, false},  {{15, 850, 2000}, false}, {{0, 900, 0}, false},
      {{30, 900, 300}, false}, {{0, -800, 300}, false},  {{20, -900, 2000}, false},
  };
  const std::regex created(R"re(createTextAtPoint "([^"]*)" .* (#\d+))re");
  const std::regex shown(R"re(displayTextAtPoint (#\d+) at \((-?\d+),(-?\d+)\))re");
  using zvt::test::kAdvance, zvt::test::kLineHeight;
  for (const auto& c : cases) {
    begin3D(c.view, GraphType::Column, ClusteredColumn3D, 0, Walls);
    axis(X1, AxisClass::Category, {u"Qa", u"Qb", u"Qc", u"Qd"});
    valueAxis(Y1, 0, 70);
    series({30, 50, 40, 60}, Y1, X1);
    series({40, 20, 10, 35}, Y1, X1);
    component->endChart();
    const std::string at = named(c.view);

    std::map<std::string, std::string> texts;
    std::vector<GDIRECTtag> values;
    int categories = 0;
    for (const std::string& drawn : recorder.lines()) {
      std::smatch m;
      if (std::regex_search(drawn, m, created)) texts[m[2]] = m[1];
      if (!std::regex_search(drawn, m, shown)) continue;
      const std::string& text = texts[m[1]];
      const GDIPOINTtag p{std::stoi(m[2]), std::stoi(m[3])};
      if (text.starts_with("Q")) ++categories;
      if (std::isdigit(text[0]) != 0)
        values.push_back({p.x, p.y, p.x + kAdvance * static_cast<int>(text.size()), p.y + kLineHeight});
    }
    EXPECT_EQ(categories, 4) << at;
    if (c.all) {
      EXPECT_EQ(values.size(), 8u) << at;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (std::size_t j = i + 1; j < values.size(); ++j) {
        const GDIRECTtag& a = values[i];
        const GDIRECTtag& b = values[j];
        EXPECT_TRUE(apart(a, b)) << at << ": labels at " << a.left << "," << a.top << " and " << b.left << "," << b.top;
      }
    }
  }
}

// Where two axes meet at a corner of the box, the first label of one and the lowest of the other would hang over
// the same spot: a 3D area chart puts its first category on the corner. The label of the axis built later is left
// out, as a spoke's label is that would cover one drawn on another spoke.
TEST_F(Axis3DTest, LabelsOfTwoAxesDoNotCoverOneAnotherWhereTheAxesMeet) {
  const View views[] = {{0, 250, -300}, {0, 450, 300}, {15, 200, 300}, {0, -200, 300}, {30, 250, 2000}};
  for (const auto& v : views) {
    begin3D(v, GraphType::Line, static_cast<ZVGraphSubtypetag>(0x12), 150, Walls);
    component->graphForm(static_cast<ZVGraphFormtag>(GraphForm::Area));
    // The recorder's lines are 20 high, whatever the font: a font of that size keeps the gaps in proportion.
    zvt::BasicStyle type(true);
    type.editFont().setSize(zvt::test::kLineHeight);
    const auto sized = [&](ZVAxisTypetag axisType, AxisClass axisClass, const std::vector<std::u16string>& labels) {
      component->beginAxis(axisType);
      component->axisClass(static_cast<ZVAxisClasstag>(axisClass));
      component->axisTextStyle(type);
      if (axisClass == AxisClass::Value) component->axisMin(-30), component->axisMax(40);
      for (const auto& label : labels) text(label);
      component->endAxis();
    };
    sized(X1, AxisClass::Category, {u"Jan", u"Feb", u"Mar", u"Apr", u"May"});
    sized(Y1, AxisClass::Value, {});
    sized(Z1, AxisClass::Series, {u"Profit", u"Cost"});
    series({20, 35, 10, -15, -25}, Y1, X1);
    series({30, 15, 40, 25, 10}, Y1, X1);
    component->endChart();
    const std::string at = named(v);

    // Where the picture, fitted as the plot draws it, puts each label's box.
    const Chart& c = *component->chart();
    const zvt::FigureSet3D& figures = *c.plot.figureSet();
    const std::vector<GDIRECTtag> boxes = figures.labelBoxesIn(c.plotArea.clientBox());
    ASSERT_EQ(boxes.size(), figures.labels.size()) << at;
    ASSERT_GE(boxes.size(), 9u) << at;
    const auto name = [&](std::size_t i) {
      std::string text;
      for (const auto ch : figures.labels[i].text->chars) text += static_cast<char>(ch);
      return text;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const GDIRECTtag& a = boxes[i];
        const GDIRECTtag& b = boxes[j];
        EXPECT_TRUE(apart(a, b)) << at << ": " << name(i) << " at " << a.left << "," << a.top << " and " << name(j)
                                 << " at " << b.left << "," << b.top;
      }
    }
  }
}

// A surface's bands run between the value axis's major ticks and its legend names them: however the view or the
// chart's size crowds the value labels, the interval stays, so the bands keep their colours and the legend its
// entries, and labels that crowd are left out instead.
TEST_F(Axis3DTest, ASurfaceKeepsItsBandsAndLegendInEveryView) {
  const struct {
    View view;
    GDIRECTtag section;
  } cases[] = {{{0, 250, 400}, {0, 0, 600, 400}},
               {{0, 600, 400}, {0, 0, 600, 400}},
               {{0, 750, 400}, {0, 0, 600, 400}},
               {{0, 250, 400}, {0, 0, 300, 200}}};
  std::optional<double> interval;
  std::optional<std::size_t> entries;
  for (const auto& [v, section] : cases) {
    begin3D(v, GraphType::Contour, Lines3D, 0, Walls, section);
    axis(X1, AxisClass::Category, {u"0", u"10", u"20", u"30", u"40"});
    axis(Y1, AxisClass::Value);
    axis(Z1, AxisClass::Series, {u"R0", u"R1", u"R2"});
    component->beginLegend();
    component->endLegend();
    series({29, 37, 40, 38, 31}, Y1, X1);
    series({33, 43, 48, 45, 36}, Y1, X1);
    series({35, 45, 50, 47, 38}, Y1, X1);
    component->endChart();
    const Chart& c = *component->chart();
    const std::string at = named(v) + " " + std::to_string(section.right);
    const double now = c.axisByType(Y1)->majorInterval;
    const std::size_t listed = c.legend->entries().size();
    if (!interval) interval = now, entries = listed;
    EXPECT_EQ(now, *interval) << at;
    EXPECT_EQ(listed, *entries) << at;
    // The scale keeps labels of its own.
    std::size_t shown = 0;
    for (const auto& label : c.axisByType(Y1)->labelObjects()) shown += label->visible;
    EXPECT_GE(shown, 1u) << at;
  }
  EXPECT_GT(*entries, 2u);
}

/// The kinds of 3D chart whose labels the view tests below hold: four long category names, with a value axis and,
/// for X-Y-Z columns, three series; and ribbons over fifty short category names with two series.
struct LabelledKind {
  const char* name;
  GraphType type;
  ZVGraphSubtypetag subtype;
  std::uint32_t form;
  std::vector<std::u16string> categories;
  std::vector<std::u16string> series;
};

const std::vector<LabelledKind>& labelledKinds() {
  static const std::vector<LabelledKind> kinds = [] {
    const std::vector<std::u16string> regions{u"North America", u"South America", u"Western Europe", u"Eastern Europe"};
    std::vector<std::u16string> days;
    for (int d = 1; d <= 50; ++d) {
      const std::string name = "D" + std::to_string(d);
      days.emplace_back(name.begin(), name.end());
    }
    return std::vector<LabelledKind>{
        {"columns", GraphType::Column, ClusteredColumn3D, 1, regions, {}},
        {"x-y-z columns", GraphType::Column, XYZColumns, 1, regions, {u"North", u"South", u"West"}},
        {"ribbons", GraphType::Line, Lines3D, GraphForm::LinesAndMarkers, days, {u"North", u"South"}},
    };
  }();
  return kinds;
}

/// Draws the kind of chart in a section of the size, seen in the view, and expects of every axis that it keeps
/// labels: a category or series axis at least its first and its last, even where the two would fall on one another,
/// and so never a name for a number where the axes meet; a value axis at least one, even where it points
/// straight at the viewer. Neighbours side by side keep a gap of a fifth of a line, so that they do not read as one.
void Axis3DTest::expectEndLabels(const LabelledKind& kind, const GDIRECTtag& size, const View& v) {
  begin3D(v, kind.type, kind.subtype, 0, Walls, size);
  component->graphForm(static_cast<ZVGraphFormtag>(kind.form));
  axis(X1, AxisClass::Category, kind.categories);
  axis(Y1, AxisClass::Value);
  if (!kind.series.empty()) axis(Z1, AxisClass::Series, kind.series);
  const std::size_t rows = std::max<std::size_t>(kind.series.size(), 1);
  for (std::size_t k = 0; k < rows; ++k) {
    std::vector<double> values;
    for (std::size_t i = 0; i < kind.categories.size(); ++i)
      values.push_back(static_cast<double>(10 + (i * 7 + k * 13) % 60));
    series(values, Y1, X1);
  }
  component->endChart();
  const std::string at = std::string(kind.name) + " " + std::to_string(size.right) + " " + named(v);
  const Chart& drawn = *component->chart();
  const zvt::FigureSet3D& figures = *drawn.plot.figureSet();
  const std::vector<GDIRECTtag> boxes = figures.labelBoxesIn(drawn.plotArea.clientBox());
  std::map<const zvt::TextObject*, GDIRECTtag> boxOf;
  for (std::size_t i = 0; i < boxes.size(); ++i) boxOf[figures.labels[i].text] = boxes[i];
  for (const auto& a : drawn.axes) {
    const std::size_t count = a->labels().size();
    if (count == 0) continue;
    std::vector<std::size_t> shown;
    for (const Axis::SceneLabel& label : a->labels3D()) shown.push_back(label.label);
    const std::string which = at + " axis " + std::to_string(static_cast<int>(a->type()));
    for (std::size_t k = 1; k < a->labels3D().size(); ++k) {
      const GDIRECTtag& p = boxOf[a->labels3D()[k - 1].text];
      const GDIRECTtag& q = boxOf[a->labels3D()[k].text];
      const int line = std::min(p.bottom - p.top, q.bottom - q.top);
      const bool sideBySide = std::min(p.bottom, q.bottom) - std::max(p.top, q.top) > line / 10;
      const int gap = std::max(p.left, q.left) - std::min(p.right, q.right);
      EXPECT_TRUE(!sideBySide || gap >= line / 5) << which << ": labels " << k - 1 << " and " << k;
    }
    const bool values = static_cast<AxisClass>(a->axisClass()) == AxisClass::Value;
    EXPECT_FALSE(shown.empty()) << which;
    if (shown.empty() || values) continue;
    EXPECT_EQ(shown.front(), 0u) << which;
    EXPECT_EQ(shown.back(), count - 1) << which;
  }
}

// In every view, rotations 0 to 350 and elevations -90 to 90 by 10 degrees, on a large chart and two small ones,
// every axis keeps its end labels. Seen from straight above or below, a value axis points at the viewer and its
// labels all fall on the floor's corner, under the names there: one of them still shows beside the names.
TEST_F(Axis3DTest, EveryAxisKeepsItsEndLabelsInEveryView) {
  const GDIRECTtag sizes[] = {{0, 0, 600, 400}, {0, 0, 400, 266}, {0, 0, 300, 200}};
  for (const LabelledKind& kind : labelledKinds()) {
    for (const GDIRECTtag& size : sizes) {
      for (int elevation = -900; elevation <= 900; elevation += 100) {
        for (int rotation = 0; rotation < 3600; rotation += 100) expectEndLabels(kind, size, {0, elevation, rotation});
      }
    }
  }
}

// On a chart of 300 by 200 the flat layout wraps the long category names to fit their share of the axis, or turns
// them upright; standing so at the floor's corner, they covered every label of the scale in these views. Laid out
// on one line at full size, they leave room for it.
TEST_F(Axis3DTest, NamesFittedToAFlatAxisLeaveRoomForTheScale) {
  const struct {
    std::size_t kind;
    View view;
  } cases[] = {
      {0, {0, -600, 800}}, {0, {0, -500, 2800}}, {0, {0, -700, 2900}}, {1, {0, 700, 800}}, {1, {0, -700, 1100}},
  };
  for (const auto& c : cases) expectEndLabels(labelledKinds()[c.kind], {0, 0, 300, 200}, c.view);
}

// Where the X-Y-Z columns' floor corner holds the first category name and the last series name, in views from
// below and from the side on a chart of 300 by 200, one of the two names gave way: both tell where their axis ends,
// and one moves beside the other instead.
TEST_F(Axis3DTest, TwoNamesAtOneCornerBothStay) {
  const View views[] = {{0, -700, 300}, {0, -800, 1400}, {0, -600, 2300}, {0, -900, 3200}, {0, -200, 1000}};
  for (const View& v : views) expectEndLabels(labelledKinds()[1], {0, 0, 300, 200}, v);
}

// Seen from below on a chart of 300 by 200, the value axis of the columns is a stub at the floor's corner, where
// the long names cover every number it has: one number moves beside them, so that the scale still reads.
TEST_F(Axis3DTest, AScaleCoveredByNamesKeepsOneNumber) {
  const View views[] = {{0, -700, 800}, {0, -800, 700}, {0, -700, 2600}, {0, -800, 2900}};
  for (const View& v : views) expectEndLabels(labelledKinds()[0], {0, 0, 300, 200}, v);
}

// Two series of ribbons over fifty categories have a depth of a few pixels, where their two names fall on one
// another: the second stands beside the first, so that the ribbons can be told apart without a legend.
TEST_F(Axis3DTest, TwoSeriesNamesInAShallowDepthBothStay) {
  const View views[] = {{0, 150, 200}, {0, 200, 300}, {0, 400, 600}, {0, -200, 1200}};
  for (const GDIRECTtag& size : {GDIRECTtag{0, 0, 600, 400}, GDIRECTtag{0, 0, 300, 200}}) {
    for (const View& v : views) expectEndLabels(labelledKinds()[2], size, v);
  }
}

}  // namespace
}  // namespace charttovect::test
