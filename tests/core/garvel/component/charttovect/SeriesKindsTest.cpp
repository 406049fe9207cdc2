// Lines, areas, stacked bars, radar, scatter and bubbles: the places they draw at, and their survival of empty,
// null, zero and unplaceable data and of missing axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Fixture.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/component/charttovect/series/BubbleSeries.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/component/charttovect/series/StackedBarSeries.h"
#include "garvel/component/charttovect/series/StackedLineSeries.h"
#include "zvt/base/Exception.h"
#include "zvt/style/Font.h"
#include "zvt/style/Style.h"

namespace charttovect::test {
namespace {

TEST(StackWidths, FollowTheGapAndOverlap) {
  const struct {
    int members, gap, overlap, slot, bar, gapWidth;
  } cases[] = {
      {3, 50, 100, 100, 50, 50},  // a full overlap: |W| (1 - g) whatever the member count
      {1, 50, 100, 100, 50, 50},
      {2, 50, 0, 100, 33, 66},
  };
  for (const auto& c : cases) {
    const StackWidths w = stackWidths(c.members, c.gap, c.overlap, c.slot);
    EXPECT_EQ(w.bar, c.bar) << c.members << " " << c.gap << " " << c.overlap;
    EXPECT_EQ(w.gap, c.gapWidth) << c.members << " " << c.gap << " " << c.overlap;
  }
  // The gap counts as 99 percent at most and the overlap as 100.
  const StackWidths clamped = stackWidths(2, 250, 300, 100);
  const StackWidths limit = stackWidths(2, 99, 100, 100);
  EXPECT_EQ(clamped.bar, limit.bar);
  EXPECT_EQ(clamped.gap, limit.gap);
}

TEST(BubbleRadius, ByWidthAndByArea) {
  // A plot of 100 by 60 has a base radius of 7.
  EXPECT_EQ(bubbleRadius(1.0, 7, false), 7);
  EXPECT_EQ(bubbleRadius(0.25, 7, false), 1);
  EXPECT_EQ(bubbleRadius(1.0, 7, true), 7);
  EXPECT_EQ(bubbleRadius(0.25, 7, true), 3);
  EXPECT_EQ(bubbleRadius(-0.5, 7, true), 0);
  EXPECT_EQ(bubbleRadius(std::nan(""), 7, false), 0);
}

TEST(StackedLevels, AddSignedValuesAndSkipMissingPoints) {
  DataSeries a(0), b(1), c(2);
  for (const auto& [series, values] : {std::pair{&a, std::vector<double>{5, 1}}, std::pair{&b, std::vector<double>{-2}},
                                       std::pair{&c, std::vector<double>{4, 3}}}) {
    for (std::size_t i = 0; i < values.size(); ++i) series->data.pointAt(static_cast<int>(i)).setNumber(values[i]);
  }
  const auto levels = stackedLevels({&a, &b, &c}, 2);
  const std::vector<std::vector<double>> expected = {{5, 1}, {3, 1}, {7, 4}};
  EXPECT_EQ(levels, expected) << "the second member, without a point at 1, runs along the level below it";
}

class SeriesKinds : public ChartTest {
protected:
  void valueAxis(double min, double max, bool log = false) {
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    if (log) component->axisFlags(AxisFlags::Log);
    component->axisMin(min);
    component->axisMax(max);
    component->endAxis();
  }
  void givenPlot() {
    component->plotLocation(100, 100);
    component->plotSize(400, 200);
  }
  /// A 100% stacked column chart over the given categories, its value axis plain.
  void hundredPercentColumns(const std::vector<std::u16string>& categories) {
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x81));
    axis(X1, AxisClass::Category, categories);
    axis(Y1, AxisClass::Value);
  }
};

// A line 2, 4, null, 6 with markers and labels on an axis from 0 to 8: one polyline from (50, 150) to (150, 100)
// of the plot, three markers and three labels.
TEST_F(SeriesKinds, LineBreaksAtANullPoint) {
  const auto draw = [&](unsigned int item, unsigned int labelFlags) {
    recorder.clear();
    begin(item);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
    axis(X1, AxisClass::Category, {u"A", u"B", u"C", u"D"});
    valueAxis(0, 8);
    component->beginSeries(0);
    component->seriesPlotAxis(Y1);
    component->seriesCatAxis(X1);
    component->seriesMarker(3, 10, nullptr, nullptr);
    component->seriesFlags(labelFlags);
    component->beginSeriesData();
    number(2);
    number(4);
    component->nullDatum();
    number(6);
    component->endSeriesData();
    component->endSeries();
    givenPlot();
    component->endChart();
    return linesStartingWith("displayTextAtPoint").size() + linesStartingWith("displayTextFrame").size();
  };
  const std::size_t unlabelled = draw(1, 0);
  const std::size_t labelled = draw(2, 1);
  EXPECT_EQ(labelled - unlabelled, 3u) << "a label at each point with a value";
  const auto lines = linesStartingWith("polyline");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("(150,250) (250,200) pen"), std::string::npos) << lines[0];
  EXPECT_EQ(linesStartingWith("polygon").size(), 3u) << "a diamond at each point with a value";
}

// The sums and ranges that the axes and the stacking read: values 3, -2, 5 at index 0 stack from -2 to 8, as
// shares from -0.2 to 0.8; at index 1 the third member has no point.
TEST_F(SeriesKinds, DrawableSumsAndRanges) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x41));
  axis(X1, AxisClass::Category);
  axis(Y1, AxisClass::Value);
  series({3, 4}, Y1, X1);
  series({-2, -1}, Y1, X1);
  series({5}, Y1, X1);
  givenPlot();
  component->endChart();
  ASSERT_FALSE(component->chart()->seriesList.drawableSeries().empty());
  DrawableSeries& stack = *component->chart()->seriesList.drawableSeries().front();
  ASSERT_TRUE(stack.stacked());
  EXPECT_EQ(stack.minValue(), -2);
  EXPECT_EQ(stack.maxValue(), 8);
  EXPECT_DOUBLE_EQ(stack.minValuePercent(), -0.2);
  EXPECT_DOUBLE_EQ(stack.maxValuePercent(), 0.8);
  EXPECT_EQ(stack.pointSum(0), 6);
  EXPECT_EQ(stack.pointSum(1), 3);
  double positive = 0, negative = 0;
  stack.pointSum(0, &positive, &negative);
  EXPECT_EQ(positive, 8);
  EXPECT_EQ(negative, -2);
  stack.seriesSumBefore(2, 0, &positive, &negative);
  EXPECT_EQ(positive, 3);
  EXPECT_EQ(negative, -2);
  stack.seriesSumAfter(0, 0, &positive, nullptr);
  EXPECT_EQ(positive, 5);
  EXPECT_THROW(stack.pointSum(2), zvt::Exception);
  EXPECT_EQ(stack.seriesByType(stack.members()[0]->type(), 2), stack.members()[2]);
  EXPECT_EQ(stack.seriesByType(stack.members()[0]->type(), 3), nullptr);

  // A category is no member.
  DataSeries category(9);
  category.seriesType.set(static_cast<ZVSeriesTypetag>(0x20001));
  try {
    stack.addSeries(category);
    ADD_FAILURE() << "a category joined";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(static_cast<int>(e.code()), 18);
    EXPECT_STREQ(e.what(), "Unexpected series type");
  }
  EXPECT_EQ(stack.members().size(), 3u);
}

// Two column series with gap 50 and overlap 0: the first one's 4 at category 0 spans x 25 to 50 and y 100 to 200
// of the plot, the second one's 2 at category 1 spans x 150 to 175 and y 150 to 200.
TEST_F(SeriesKinds, ClusteredColumnsStandSideBySide) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  SOBARINFOtag bars{};
  bars.gapPercent = 50;
  component->barInfo(bars);
  axis(X1, AxisClass::Category, {u"A", u"B", u"C", u"D"});
  valueAxis(0, 8);
  series({4, 1, 1, 1}, Y1, X1);
  series({1, 2, 1, 1}, Y1, X1);
  givenPlot();
  component->endChart();
  const auto rects = linesStartingWith("rect");
  for (const char* bar : {"rect [125,200,150,300]", "rect [250,250,275,300]"}) {
    const bool found =
        std::any_of(rects.begin(), rects.end(), [&](const std::string& r) { return r.rfind(bar, 0) == 0; });
    EXPECT_TRUE(found) << bar << " in " << ::testing::PrintToString(rects);
  }
}

// The labels of a 100% chart show the values themselves, not the values read as shares.
TEST_F(SeriesKinds, HundredPercentLabelsShowTheValues) {
  hundredPercentColumns({u"A"});
  for (double v : {1.0, 3.0}) series({v}, Y1, X1).seriesFlags.set(0x1);
  givenPlot();
  component->endChart();
  const auto made = linesStartingWith("createTextAtPoint");
  for (const char* label : {"createTextAtPoint \"1\"", "createTextAtPoint \"3\""}) {
    const bool found =
        std::any_of(made.begin(), made.end(), [&](const std::string& m) { return m.rfind(label, 0) == 0; });
    EXPECT_TRUE(found) << label << " in " << ::testing::PrintToString(made);
  }
  for (const auto& m : made) EXPECT_EQ(m.find("300%"), std::string::npos) << m;
}

// A percentage label says the share that its segment's length shows: of the category's 100% stack, not of the
// series.
TEST_F(SeriesKinds, HundredPercentLabelsGiveTheShareOfTheStack) {
  hundredPercentColumns({u"A", u"B"});
  std::vector<DataSeries*> stack;
  for (const auto& values : {std::vector<double>{20, 10}, {60, 10}, {-20, 80}}) {
    stack.push_back(&series(values, Y1, X1));
    stack.back()->seriesFlags.set(0x2);
  }
  givenPlot();
  component->endChart();
  Chart& chart = *component->chart();
  const auto label = [&](std::size_t s, int i) {
    return zvt::toUtf8(reinterpret_cast<const char16_t*>(stack[s]->labelAt(i, chart)));
  };
  EXPECT_EQ(label(0, 0), "20%");
  EXPECT_EQ(label(1, 0), "60%");
  EXPECT_EQ(label(2, 0), "20%");
  EXPECT_EQ(label(2, 1), "80%");
}

// A 100% chart fills its plot on a value axis that the document leaves plain: the axis reads 0 to 100%, and the
// tallest stack reaches the plot's top edge.
TEST_F(SeriesKinds, HundredPercentStacksFillTheirPlotOnAPlainAxis) {
  hundredPercentColumns({u"A"});
  for (double v : {1.0, 3.0, 2.0}) series({v}, Y1, X1);
  givenPlot();
  component->endChart();
  const Axis& values = *component->chart()->axisByType(Y1);
  EXPECT_TRUE(values.percentMode());
  EXPECT_DOUBLE_EQ(values.effectiveMin(), 0);
  EXPECT_DOUBLE_EQ(values.effectiveMax(), 1);
  const auto rects = linesStartingWith("rect");
  // A rectangle reads [left,top,right,bottom]; the plot's top edge is at 100.
  const bool reachesTop = std::any_of(rects.begin(), rects.end(),
                                      [](const std::string& r) { return r.find(",100,") != std::string::npos; });
  EXPECT_TRUE(reachesTop) << ::testing::PrintToString(rects);
}

// Stacked columns 4, -2, 2 at category 0 with overlap 100 on an axis from -8 to 8.
TEST_F(SeriesKinds, StackedColumnsPileOnBothSides) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x41));
  SOBARINFOtag bars{};
  bars.gapPercent = 50;
  bars.overlapPercent = 100;
  component->barInfo(bars);
  axis(X1, AxisClass::Category, {u"A", u"B", u"C", u"D"});
  valueAxis(-8, 8);
  for (double v : {4.0, -2.0, 2.0}) series({v, 0, 0, 0}, Y1, X1);
  givenPlot();
  component->endChart();

  for (const char* fill : {"rect [125,150,175,200]", "rect [125,200,175,225]", "rect [125,125,175,150]"}) {
    bool found = false;
    for (const auto& line : linesStartingWith("rect")) found = found || line.rfind(fill, 0) == 0;
    EXPECT_TRUE(found) << fill;
  }
}

// An area 2, -1, 3 on an axis from -8 to 8 crosses its base line at 0 twice: three polygons, one on each side of
// it in turn.
TEST_F(SeriesKinds, AreaIsCutWhereItCrossesTheBaseLine) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
  component->graphForm(static_cast<ZVGraphFormtag>(0x4000B));
  axis(X1, AxisClass::Category, {u"A", u"B", u"C"});
  valueAxis(-8, 8);
  series({2, -1, 3}, Y1, X1);
  givenPlot();
  component->endChart();
  const auto fills = linesStartingWith("polygon");
  ASSERT_EQ(fills.size(), 3u);
  for (const auto& fill : fills) EXPECT_NE(fill.find(",200)"), std::string::npos) << "closed along the base: " << fill;
}

// An area's label stands midway between its point and the plot's bottom, but inside the plot: the first category
// lies on the plot's left side and the lowest value on its bottom, where the axes' own labels stand. The labels are
// 10 (or 20) wide and 20 high, and centred on the points shown, in the plot from (100, 100) to (500, 300).
TEST_F(SeriesKinds, AreaLabelsStayInsideThePlot) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
  component->graphForm(static_cast<ZVGraphFormtag>(0x4000B));
  axis(X1, AxisClass::Category, {u"A", u"B", u"C"});
  valueAxis(-8, 8);
  series({2, -8, 3}, Y1, X1).seriesFlags.set(0x1);
  givenPlot();
  component->endChart();
  std::vector<std::string> shown;
  for (const auto& line : linesStartingWith("displayTextAtPoint")) shown.push_back(line.substr(line.find(" at ") + 4));
  shown.resize(3);  // the axes' labels follow
  EXPECT_EQ(shown, (std::vector<std::string>{"(105,237)", "(300,290)", "(495,231)"}));
}

// Radar corners run clockwise from the top of the radar's centre, the middle (300, 200) of the given plot. The radar
// stands in the 200 by 200 square in the middle of the plot, and its radius is what half the square leaves beside a
// category label and the gap to it: with labels of size 10, 100 - (10 + 10) = 80, so the value 4 of the axis from
// 0 to 8 lies 40 from the centre. A stacked member stands on the magnitudes of those before it, so 2 on -3 lies at
// the radius of 5, 50 from the centre. A member without points has no figure.
TEST_F(SeriesKinds, RadarCornersRunClockwiseFromTheTop) {
  static constexpr const char* SpokeEnds[] = {"(300,120)", "(380,200)", "(300,280)", "(220,200)"};
  const auto radar = [&](unsigned int item, std::uint32_t subtype, const std::vector<std::vector<double>>& members,
                         int labelSize) {
    recorder.clear();
    begin(item);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Radar));
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(subtype));
    component->graphForm(static_cast<ZVGraphFormtag>(0x3000A));
    zvt::BasicStyle labels;
    labels.setFont(zvt::Font(u"Sans", labelSize));
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
    for (const char16_t* name : {u"A", u"B", u"C", u"D"}) text(name);
    component->axisTextStyle(labels);
    component->endAxis();
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisMin(0);
    component->axisMax(8);
    component->axisTextStyle(labels);
    component->endAxis();
    for (const auto& values : members) series(values, Y1, X1);
    givenPlot();
    component->endChart();
    return linesStartingWith("line (");
  };
  const auto plain = radar(1, 0x11, {{4, 4, 4, 4}}, 10);
  const char* sides[] = {"line (300,160) (340,200)", "line (340,200) (300,240)", "line (300,240) (260,200)",
                         "line (260,200) (300,160)"};
  ASSERT_GE(plain.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(plain[k].rfind(sides[k], 0), 0u) << plain[k];
  // One spoke per category, each as long as the radius, turned about the centre.
  const auto isSpoke = [](const std::string& l) {
    return std::any_of(std::begin(SpokeEnds), std::end(SpokeEnds),
                       [&](const char* end) { return l.rfind(std::string("line (300,200) ") + end + " ", 0) == 0; });
  };
  const auto spokes = std::count_if(plain.begin(), plain.end(), isSpoke);
  EXPECT_EQ(spokes, 4) << ::testing::PrintToString(plain);

  const auto stacked = radar(2, 0x41, {{-3, 0, 0, 0}, {}, {2, 0, 0, 0}}, 10);
  const bool onFive = std::any_of(stacked.begin(), stacked.end(),
                                  [](const std::string& l) { return l.rfind("line (300,150) ", 0) == 0; });
  EXPECT_TRUE(onFive) << ::testing::PrintToString(stacked);
  const auto figures = std::count_if(stacked.begin(), stacked.end(), [&](const std::string& l) { return !isSpoke(l); });
  EXPECT_EQ(figures, 8) << "two figures of four sides: " << ::testing::PrintToString(stacked);

  // Labels as tall as half the square leave no radius: the figure shrinks to the centre rather than turning
  // through it and growing out of the plot with the labels.
  const auto crowded = radar(3, 0x11, {{4, 8, 4, 8}}, 200);
  ASSERT_GE(crowded.size(), 4u);
  for (const auto& line : crowded) EXPECT_EQ(line.rfind("line (300,200) (300,200) ", 0), 0u) << line;
}

// A scatter series on a category axis, which counts by index, stands at the place that its category's number names,
// counted from 1; a point whose category has no number stands at its own index. In type 16 the axes are exchanged,
// so the category's place is the point's y.
TEST_F(SeriesKinds, ScatterOnACategoryAxisStandsWhereItsCategorysNumberSays) {
  unsigned int item = 1;
  for (const GraphType type : {GraphType::SmoothScatter, GraphType::Scatter}) {
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(type));
    axis(X1, AxisClass::Category);
    valueAxis(0, 8);
    component->beginCategory();
    component->beginCategoryData();
    number(3);
    number(1);
    text(u"no number");
    component->endCategoryData();
    component->endCategory();
    const DataSeries& s = series({2, 4, 6}, Y1, X1);
    givenPlot();
    component->endChart();
    Chart& chart = *component->chart();
    ASSERT_NE(s.catAxis, nullptr);
    const bool exchanged = type == GraphType::Scatter;
    const Points points = seriesPoints(chart, chart.plot, s);
    const int places[] = {2, 0, 2};
    ASSERT_EQ(points.size(), 3u);
    for (std::size_t k = 0; k < points.size(); ++k) {
      const int along = exchanged ? points[k].y : points[k].x;
      EXPECT_EQ(along, s.catAxis->indexCoordinate(places[k])) << static_cast<int>(type) << " " << k;
    }
  }
}

// A smooth scatter line is one polyline from its first point to its last, so that a dashed pen's pattern runs on
// along the curve; a missing point breaks it in two.
TEST_F(SeriesKinds, ASmoothScatterLineIsOnePolylinePerRun) {
  const struct {
    std::vector<double> values;
    std::size_t runs;
  } cases[] = {{{2, 6, 3, 5}, 1}, {{2, 6, std::nan(""), 3, 5}, 2}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    recorder.clear();
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::SmoothScatter));
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(GraphSubtype::SmoothScatter));
    axis(X1, AxisClass::X);
    valueAxis(0, 8);
    std::vector<double> places;
    for (std::size_t k = 0; k < c.values.size(); ++k) places.push_back(static_cast<double>(k + 1));
    category(places);
    DataSeries& s = series(c.values, Y1, X1);
    zvt::Pen dashed;
    dashed.setPen(0x0000FF, 0, 2, 2, zvt::PenStyle::Dash);
    s.pen.set(dashed);
    givenPlot();
    component->endChart();
    const auto dashes = [](const std::vector<std::string>& lines) {
      return std::count_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("#FF0000") != std::string::npos; });
    };
    EXPECT_EQ(dashes(linesStartingWith("line ")), 0) << c.values.size();
    EXPECT_EQ(static_cast<std::size_t>(dashes(linesStartingWith("polyline"))), c.runs) << c.values.size();
  }
}

// The last piece of an area is handed on whatever is left of it: a line that ends on the base line leaves a single
// point after the cut there, which goes out as an empty polygon.
TEST_F(SeriesKinds, AnAreaEndingOnTheBaseLineHandsOnAnEmptyLastPiece) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
  component->graphForm(static_cast<ZVGraphFormtag>(0x4000B));
  axis(X1, AxisClass::Category, {u"A", u"B"});
  valueAxis(-8, 8);
  series({2, 0}, Y1, X1);
  givenPlot();
  component->endChart();
  const auto fills = linesStartingWith("polygon");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].rfind("polygon () nopen", 0), 0u) << fills[1];
}

TEST_F(SeriesKinds, EveryKindSurvivesOddData) {
  struct Kind {
    GraphType type;
    std::uint32_t subtype, form;
  };
  const Kind kinds[] = {
      {GraphType::Column, 0x11, 1},      {GraphType::Bar, 0x11, 1},          {GraphType::Bar, 0x41, 1},
      {GraphType::Line, 0x11, 0x3000A},  {GraphType::Line, 0x11, 0x4000B},   {GraphType::Line, 0x41, 0x4000B},
      {GraphType::Line, 0x81, 0x3000A},  {GraphType::Radar, 0x11, 0x3000A},  {GraphType::Scatter, 0x11, 0},
      {GraphType::Column, 0x41, 1},      {GraphType::Column, 0x81, 1},       {GraphType::Radar, 0x41, 0x27},
      {GraphType::Radar, 0x81, 0x3000A}, {GraphType::Scatter, 0x2004001, 0}, {GraphType::Bubble, 0x11, 0}};
  const double nan = std::nan("");
  const std::vector<std::vector<double>> data = {{}, {3}, {nan, nan}, {0, 0, 0}, {-2, 4, -1}};
  unsigned int item = 1;
  for (const Kind& kind : kinds) {
    for (const bool log : {false, true}) {
      for (const bool axes : {true, false}) {
        for (const auto& values : data) {
          begin(item++);
          component->graphType(static_cast<ZVGraphTypetag>(kind.type));
          component->graphSubtype(static_cast<ZVGraphSubtypetag>(kind.subtype));
          if (kind.form != 0) component->graphForm(static_cast<ZVGraphFormtag>(kind.form));
          if (axes) {
            axis(X1, kind.type == GraphType::Scatter || kind.type == GraphType::Bubble ? AxisClass::X
                                                                                       : AxisClass::Category);
            valueAxis(log ? 0 : -8, log ? 1 : 8, log);
          }
          series(values, Y1, X1);
          series(values, Y1, X1);
          givenPlot();
          try {
            component->endChart();
          } catch (const zvt::Exception& e) {
            EXPECT_NE(static_cast<int>(e.code()), 0);
          }
        }
      }
    }
  }
  // The next chart still draws.
  begin(item);
  axis(X1, AxisClass::Category);
  axis(Y1, AxisClass::Value);
  series({1, 2}, Y1, X1);
  component->endChart();
  EXPECT_FALSE(linesStartingWith("rect").empty());
}

// Column labels of 4, -4 and 1 on an axis from -8 to 8 at 96 dpi: the columns end at y 150, 250 and 188 of the
// page and stand on 200; a label 20 high keeps its half and an inset of 6 from the end or base it is placed by, and
// never lies past the inside-base place.
TEST_F(SeriesKinds, ColumnLabelsStandByTheirPositionFlags) {
  info.dpi = 96;
  const struct {
    unsigned int series, point;
    std::vector<int> ys;
  } cases[] = {
      {0x11, 0, {166, 234, 184}},      // inside end, falling back to the inside base of the short column
      {0x21, 0, {184, 216, 184}},      // inside base
      {0x41, 0, {134, 266, 172}},      // outside end
      {0x81, 0, {175, 225, 184}},      // centre, held at the inside base
      {0x01, 0, {134, 266, 172}},      // no position: outside end
      {0x41, 0x200, {166, 234, 184}},  // the points' own position wins
  };
  unsigned int item = 10;
  for (const auto& [seriesFlags, pointFlags, ys] : cases) {
    recorder.clear();
    begin(++item);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    SOBARINFOtag bars{};
    bars.gapPercent = 50;
    component->barInfo(bars);
    axis(X1, AxisClass::Category, {u"A", u"B", u"C"});
    valueAxis(-8, 8);
    DataSeries& s = series({4, -4, 1}, Y1, X1);
    s.seriesFlags.set(seriesFlags);
    for (int i = 0; i < 3; ++i) s.data.pointAt(i).labelFlags = pointFlags;
    givenPlot();
    component->endChart();
    const auto shown = linesStartingWith("displayTextAtPoint");
    for (std::size_t k = 0; k < ys.size(); ++k) {
      const int x = 100 + 400 / 3 * static_cast<int>(k) + 400 / 3 / 2;
      const std::string at = "at (" + std::to_string(x) + "," + std::to_string(ys[k]) + ")";
      const bool found = std::any_of(shown.begin(), shown.end(),
                                     [&](const std::string& l) { return l.find(at) != std::string::npos; });
      EXPECT_TRUE(found) << std::hex << seriesFlags << " " << pointFlags << ": " << at << " in "
                         << ::testing::PrintToString(shown);
    }
  }
}

// A label turned upright stands beside its point by half its turned size: a label 80 wide and 20 high, turned a
// quarter, is 20 wide and 80 high, so its centre moves 40 further above or below and 10 further to either side.
TEST_F(ChartTest, ATurnedLabelStandsOutByHalfItsTurnedSize) {
  constexpr float QuarterTurn = 1.5707964f;
  const std::u16string chars = u"abcdefgh";
  zvt::TextObject label(reinterpret_cast<const unsigned short*>(chars.data()), static_cast<unsigned int>(chars.size()),
                        recorder.text, 1, 1, 1.0f, 0, 0);
  label.rotationAngle = QuarterTurn;
  label.layout(nullptr);
  ASSERT_EQ(label.getBoundingBoxHeight(), 80);
  const struct {
    LabelPlace place;
    int x, y;
  } cases[] = {{LabelPlace::Above, 100, 50},
               {LabelPlace::Below, 100, 150},
               {LabelPlace::Left, 80, 100},
               {LabelPlace::Right, 120, 100},
               {LabelPlace::Centre, 100, 100}};
  for (const auto& c : cases) {
    const LabelAnchor at = placeLabel(c.place, 100, 100, 10, label, QuarterTurn);
    // The sine and cosine of a quarter turn in single precision leave a truncation a unit short.
    EXPECT_NEAR(at.x, c.x, 1) << static_cast<int>(c.place);
    EXPECT_NEAR(at.y, c.y, 1) << static_cast<int>(c.place);
    EXPECT_EQ(at.align, ZVAlignPointtag::Centre);
  }
}

// A label turned past a quarter turn lies as the label turned by the angle's remainder within a quarter turn does,
// so that it stays clear of its point instead of covering it.
TEST_F(ChartTest, ALabelTurnedPastAQuarterTurnStaysClearOfItsPoint) {
  constexpr float DegreesToRadians = 3.1415927f / 180;
  const std::u16string chars = u"abcdefgh";
  zvt::TextObject label(reinterpret_cast<const unsigned short*>(chars.data()), static_cast<unsigned int>(chars.size()),
                        recorder.text, 1, 1, 1.0f, 0, 0);
  label.layout(nullptr);
  const struct { float degrees, same; } cases[] = {{135, 45}, {270, 90}, {-135, 45}, {180, 0}, {315, 45}};
  for (const auto& c : cases) {
    for (const LabelPlace place : {LabelPlace::Above, LabelPlace::Below, LabelPlace::Left, LabelPlace::Right}) {
      const LabelAnchor turned = placeLabel(place, 100, 100, 10, label, c.degrees * DegreesToRadians);
      const LabelAnchor reduced = placeLabel(place, 100, 100, 10, label, c.same * DegreesToRadians);
      EXPECT_NEAR(turned.x, reduced.x, 1) << c.degrees << " " << static_cast<int>(place);
      EXPECT_NEAR(turned.y, reduced.y, 1) << c.degrees << " " << static_cast<int>(place);
    }
  }
}

}  // namespace
}  // namespace charttovect::test
