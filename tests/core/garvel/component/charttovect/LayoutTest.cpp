// The chart's setup rules, the layout's cutting of free room, and the widths of clustered bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Fixture.h"
#include "abi/HostText.h"
#include "garvel/component/charttovect/series/ClusteredBarSeries.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

TEST(PositionFlags, CompletesMissingParts) {
  const struct { unsigned int given, stored; } cases[] = {{0, 0x24}, {8, 0x48}, {2, 0x22}, {0x40, 0x50}, {0x50, 0x50}};
  for (const auto& [given, stored] : cases) EXPECT_EQ(PositionFlags::complete(given), stored) << given;
}

TEST(ExcludeGlyphRect, KeepsTheLargestPieceAndPrefersTheRightOnTies) {
  const GDIRECTtag square{0, 0, 100, 100};
  AVAILABLEAREAtag area{square, square, square, square, square};
  excludeGlyphRect({40, 40, 60, 60}, area, 0);
  EXPECT_EQ(area.available.left, 60);
  EXPECT_EQ(area.available.right, 100);

  AVAILABLEAREAtag wide{square, square, square, square, square};
  excludeGlyphRect({0, 0, 100, 20}, wide, 5);  // a title across the top
  EXPECT_EQ(wide.available.top, 25);
  EXPECT_EQ(wide.topBand.bottom, 0);
  EXPECT_EQ(wide.bottomBand.top, 25);

  // Areas beyond 32 bits: a legend at the left of a large chart leaves the piece on its right.
  const GDIRECTtag large{0, 0, 200000, 150000};
  AVAILABLEAREAtag big{large, large, large, large, large};
  excludeGlyphRect({0, 50000, 30000, 100000}, big, 100);
  EXPECT_EQ(big.available.left, 30100);
  EXPECT_EQ(big.available.right, 200000);
}

TEST(ClusterWidths, FollowTheGapAndOverlap) {
  const struct {
    int members, gap, overlap, slot, bar, gapWidth, overlapWidth;
  } cases[] = {
      {1, 60, 0, 100, 40, 60, 0}, {3, 50, 25, 90, 18, 45, 4},    {2, 0, 0, 100, 50, 0, 0}, {4, 60, -50, 60, 4, 36, -2},
      {2, 50, 0, 100, 25, 50, 0}, {2, 50, 250, 100, 50, 50, 50},  // an overlap beyond 100 counts as 100
  };
  for (const auto& c : cases) {
    const BarWidths w = clusterWidths(c.members, c.gap, c.overlap, c.slot);
    EXPECT_EQ(w.bar, c.bar) << c.members << " " << c.gap << " " << c.overlap;
    EXPECT_EQ(w.gap, c.gapWidth) << c.members << " " << c.gap << " " << c.overlap;
    EXPECT_EQ(w.overlap, c.overlapWidth) << c.members << " " << c.gap << " " << c.overlap;
  }
  // A gap of 100 or more counts as 99, which leaves the divisors positive.
  const BarWidths tight = clusterWidths(2, 150, 0, 100);
  EXPECT_GE(tight.bar, 0);
  EXPECT_GE(tight.gap, 0);
  EXPECT_EQ(barBase(10, 50), 10);
  EXPECT_EQ(barBase(-50, -10), -10);
  EXPECT_EQ(barBase(-10, 50), 0);
}

TEST_F(ChartTest, SetupCompletesTypesAndAxes) {
  begin();
  axis(axisType(AxisType::Z1), AxisClass::Series);
  component->endChart();
  Chart& chart = *component->chart();
  EXPECT_EQ(static_cast<unsigned int>(chart.graphType), 1u);
  EXPECT_EQ(static_cast<unsigned int>(chart.graphSubtype), 0x21u);
  EXPECT_EQ(static_cast<unsigned int>(chart.graphForm), 1u);
  EXPECT_TRUE(chart.axes.empty());
  EXPECT_EQ(context.warnings(),
            std::vector<std::string>{"A Z axis was specified, but is not supported for this chart type"});
}

TEST_F(ChartTest, BarChartsExchangeXAndY) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Bar));
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  const DataSeries& s = series({1, 2}, Y2, X1);
  component->endChart();
  const Chart& chart = *component->chart();
  EXPECT_EQ(chart.axes[0]->type(), Y1);
  EXPECT_EQ(chart.axes[1]->type(), X1);
  EXPECT_EQ(s.plotAxisType.value(), axisType(AxisType::X2));
  EXPECT_EQ(s.catAxisType.value(), Y1);
  EXPECT_EQ(s.plotAxis, chart.axes[1].get()) << "X2 falls back to its partner X1";
}

// A series that names no axes is drawn as its chart's kind says: columns up along Y1 over X1, bars across along X1
// over Y1.
TEST_F(ChartTest, ASeriesWithoutAxesFollowsItsChartsKind) {
  const struct {
    GraphType type;
    DrawableType drawn;
    ZVAxisTypetag plot, category;
  } cases[] = {{GraphType::Column, DrawableType::Column, Y1, X1}, {GraphType::Bar, DrawableType::Bar, X1, Y1}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(c.type));
    axis(X1, AxisClass::Category, {u"a", u"b"});
    axis(Y1, AxisClass::Value);
    component->beginSeries(0);
    component->beginSeriesData();
    number(1);
    number(2);
    component->endSeriesData();
    component->endSeries();
    component->endChart();
    const Chart& chart = *component->chart();
    const DataSeries& s = *chart.seriesList.dataSeries()[0];
    EXPECT_EQ(static_cast<DrawableType>(s.type()), c.drawn) << static_cast<int>(c.type);
    EXPECT_EQ(s.plotAxisType.value(), c.plot) << static_cast<int>(c.type);
    EXPECT_EQ(s.catAxisType.value(), c.category) << static_cast<int>(c.type);
    ASSERT_NE(s.plotAxis, nullptr);
    EXPECT_EQ(static_cast<AxisClass>(s.plotAxis->axisClass()), AxisClass::Value) << static_cast<int>(c.type);
  }
}

TEST_F(ChartTest, MarkersWithoutASizeTakeThreeFifthsOfTheLabelFont) {
  info.dpi = 96;
  const struct {
    int fontSize, markerSize;
  } cases[] = {{200, 120}, {-300, 180}, {0, 2}};  // without a font size, a twentieth of the resolution: 96 / 20 * 3 / 5
  unsigned int item = 1;
  for (const auto& c : cases) {
    begin(item++);
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    DataSeries& s = series({1}, Y1, X1);
    s.marker.shape = 2;
    s.labelStyle.editFont().setSize(c.fontSize);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
    component->endChart();
    EXPECT_EQ(s.marker.size, c.markerSize) << c.fontSize;
  }
}

// A series maps through its value axis and its category axis; a missing one is an error, not a gap.
TEST_F(ChartTest, MappingAPointNeedsTheAxesItRuns) {
  begin();
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  series({1}, Y1, X1);
  component->endChart();
  Chart& chart = *component->chart();
  DataSeries s(7);
  s.data.pointAt(0).setNumber(1);
  const auto fails = [](const std::function<void()>& map, const char* message) {
    try {
      map();
      ADD_FAILURE() << "no error: " << message;
    } catch (const zvt::Exception& e) {
      EXPECT_EQ(e.code(), Result::Unsupported);
      EXPECT_STREQ(e.what(), message);
    }
  };
  fails([&] { chart.plot.getYCoord(s, 0); }, "Data series has no plot axis");
  s.plotAxis = chart.axisByType(Y1);
  EXPECT_NE(chart.plot.getYCoord(s, 0), Axis::INVALID_VALUEPOS);
  fails([&] { chart.plot.getXCoord(s, 0); }, "Data series has no cat axis");
}

TEST_F(ChartTest, ALegendBesideAGivenPlotKeepsToTheRoomBesideIt) {
  info.bounds = {0, 0, 1000, 600};
  info.dpi = 100;  // a margin of 10, kept between the plot's box and the legend and at the chart's edge
  constexpr int Margin = 10;
  begin();
  component->beginLegend();
  component->endLegend();
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  for (int i = 0; i < 3; ++i)
    series({1}, Y1, X1).name = u"a name far wider than the room beside the plot, however its entry is padded";
  component->plotLocation(100, 100);
  component->plotSize(400, 200);
  component->endChart();
  Chart& chart = *component->chart();
  const GDIRECTtag plot = chart.plotAreaBox();
  // The legend starts a margin after the plot's box ends and reaches the margin at the chart's right edge.
  EXPECT_EQ(chart.legendPos->x, plot.right + Margin);
  EXPECT_EQ(chart.legend->width(), 1000 - Margin - (plot.right + Margin));
  // Centred on the plot.
  EXPECT_EQ(chart.legendPos->y + chart.legend->height() / 2, (plot.top + plot.bottom) / 2);
}

TEST_F(ChartTest, ALegendThatIsCentredOnBothAxesFails) {
  begin();
  component->beginLegend();
  component->legendPosition(0x60);
  component->endLegend();
  try {
    component->endChart();
    FAIL() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_STREQ(e.what(), "Unexpected legend position in Chart::setup()");
  }
  EXPECT_EQ(component->chart(), nullptr);
}

TEST_F(ChartTest, NoRoomForThePlotDrawsNothing) {
  info.bounds = {0, 0, 100, 100};
  info.dpi = 600;  // a margin of 60 on each side leaves no room
  begin();
  axis(X1, AxisClass::Category);
  axis(Y1, AxisClass::Value);
  series({1}, Y1, X1);
  recorder.clear();
  component->endChart();
  EXPECT_TRUE(component->chart()->noRoom);
  EXPECT_TRUE(recorder.lines().empty());
  // A chart that is left out says so.
  EXPECT_EQ(context.warnings(), std::vector<std::string>{Chart::NoRoomWarning});
}

// Values further apart than a double holds leave the chart out with one warning, where they used to fail the page;
// values that only just fit are drawn.
TEST_F(ChartTest, ValuesBeyondTheDoublesLeaveTheChartOut) {
  const struct {
    std::vector<double> values;
    bool leftOut;
  } cases[] = {{{-1e308, 2, 3}, false}, {{1e308, -1e308}, true}, {{-1.7e308, 1.7e308, 4}, true}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category);
    axis(Y1, AxisClass::Value);
    series(c.values, Y1, X1);
    recorder.clear();
    ASSERT_NO_THROW(component->endChart()) << c.values[0];
    EXPECT_EQ(component->chart()->noRoom, c.leftOut) << c.values[0];
    EXPECT_EQ(recorder.lines().empty(), c.leftOut) << c.values[0];
  }
  EXPECT_EQ(context.warnings(),
            (std::vector<std::string>{Chart::SpanBeyondDoublesWarning, Chart::SpanBeyondDoublesWarning}));
}

// The default font is ten points at the section's resolution, for the legend's text and for the series' labels
// alike, and the legend's entries are padded by a point, so that a legend of default text at 96 units to the inch is
// a line of the chart, not two inches of it.
TEST_F(ChartTest, DefaultTextIsTenPointsAtTheSectionsResolution) {
  info.bounds = {0, 0, 576, 384};
  const struct {
    unsigned int dpi;
    int size, padding;  // ten points of type, a point round each legend entry
  } cases[] = {{96, 13, 1}, {1440, 200, 20}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    info.dpi = c.dpi;
    begin(item++);
    component->beginLegend();
    component->legendPosition(PositionFlags::Bottom);
    component->endLegend();
    axis(X1, AxisClass::Category, {u"Q1", u"Q2"});
    axis(Y1, AxisClass::Value);
    const DataSeries& s = series({1, 2}, Y1, X1);
    component->endChart();
    const Chart& chart = *component->chart();
    EXPECT_EQ(chart.legend->textStyle.font()->size(), c.size) << c.dpi;
    EXPECT_EQ(s.labelStyle.font()->size(), c.size) << c.dpi;
    ASSERT_FALSE(chart.legend->entries().empty());
    LegendEntry& entry = *chart.legend->entries().front();
    EXPECT_EQ(entry.height() - std::max(entry.text().height(), entry.markerHeight()), 2 * c.padding) << c.dpi;
  }
}

TEST_F(ChartTest, LegendTakesRoomBesideThePlot) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->beginLegend();
  component->endLegend();
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  series({1, 2}, Y1, X1);
  series({2, 1}, Y1, X1);
  component->endChart();
  const Chart& chart = *component->chart();
  ASSERT_NE(chart.legend, nullptr);
  EXPECT_EQ(chart.legend->entries().size(), 2u);
  EXPECT_GT(chart.legend->width(), 0);
  EXPECT_LE(chart.plotAreaBox().right, 1000 - chart.legend->width());
  // The entries name the series that have no name by their number.
  EXPECT_FALSE(linesStartingWith("createTextAtPoint \"Series2\"").empty());
}

// A chart of 1000 by 1000 with a margin of 50 and two axes; the titles are change items whose texts the recorder
// lays out.
class TitleLayoutTest : public ChartTest {
protected:
  TitleLayoutTest() { info.dpi = 500; }
  void chart(const std::function<void()>& titles) {
    begin(next++);
    titles();
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    series({1}, Y1, X1);
    component->endChart();
  }
  void title(unsigned int item, std::uint32_t type, const GDIRECTtag& rect, bool useLocation) {
    component->title(item, static_cast<ZVChartTitleTypetag>(type), rect, useLocation, false, zvt::RectBorderStyle(),
                     ZVHorizAligntag::Left, ZVVertAligntag::Top, zvt::BasicStyle());
  }
  unsigned int next = 1;
};

TEST_F(TitleLayoutTest, ATitleInTheMarginTakesNoRoom) {
  recorder.text.setFrameText(5, u"x");  // 10 by 20
  chart([] {});
  const GDIRECTtag alone = component->chart()->plotAreaBox();
  chart([&] { title(5, 0, {40, 0, 50, 20}, true); });  // its right edge on the margin's
  const GDIRECTtag withTitle = component->chart()->plotAreaBox();
  EXPECT_EQ(withTitle.top, alone.top);
  EXPECT_EQ(withTitle.left, alone.left);
  // Reaching into the inner rectangle, it is cut out with the margin; the larger piece, right of it, is kept.
  chart([&] { title(5, 0, {45, 45, 55, 65}, true); });
  EXPECT_EQ(component->chart()->plotAreaBox().left, 55 + 50);
}

TEST_F(TitleLayoutTest, TheTitleStackTakesAtMostHalfTheFreeHeight) {
  std::u16string tall;
  for (int i = 0; i < 60; ++i) tall += u"line\n";
  recorder.text.setFrameText(6, tall);  // 1200 high
  recorder.text.setFrameText(7, u"sub");
  chart([&] {
    title(6, 0, {0, 0, 100, 20}, false);
    title(7, 1, {0, 0, 100, 20}, false);
  });
  Chart& c = *component->chart();
  EXPECT_EQ(c.titleStack.height(), 900 / 2);
  EXPECT_EQ(c.titleStackPos.y, 50);
  // The subtitle stands below the title, whatever their order.
  ASSERT_EQ(c.titleStack.childCount(), 2);
  EXPECT_EQ(static_cast<Title*>(c.titleStack.childAt(1))->changeItemId, 7u);
}

// A title wider than the chart wraps to the chart's width and takes the height of all its lines there: the
// subtitle stands below its last line, and the plot below the subtitle. Each title's lines stand centred.
TEST_F(TitleLayoutTest, AWrappingTitleTakesTheHeightOfItsLines) {
  std::u16string wide;
  for (int i = 0; i < 12; ++i) wide += u"words ";  // 720 wide in one line, two lines in the 400 that are free
  recorder.text.setFrameText(6, wide);
  recorder.text.setFrameText(7, u"sub");
  info.bounds = {0, 0, 500, 1000};
  chart([&] {
    title(6, 0, {0, 0, 100, 20}, false);
    title(7, 1, {0, 0, 100, 20}, false);
  });
  Chart& c = *component->chart();
  ASSERT_EQ(c.titleStack.childCount(), 2);
  const int titleHeight = c.titleStack.childAt(0)->height();
  EXPECT_EQ(titleHeight, 2 * 20);
  EXPECT_GE(c.titleStack.childPosAt(1).y, titleHeight);
  EXPECT_EQ(c.titleStack.height(), 2 * 20 + 20);
  EXPECT_GE(c.plotAreaBox().top, c.titleStackPos.y + 60);
  for (const char* item : {"createTextFrame item=6 ", "createTextFrame item=7 "}) {
    const auto frames = linesStartingWith(item);
    ASSERT_FALSE(frames.empty()) << item;
    for (const auto& frame : frames) {
      const unsigned long flags = std::stoul(frame.substr(frame.find("flags=") + 6));
      EXPECT_NE(flags & static_cast<unsigned>(FrameFlag::CentreLines), 0u) << frame;
    }
  }
}

// A chart too small for all its text gives its plot room by leaving out its data labels, then its axis titles,
// then its legend, with one warning; a chart of room enough keeps them all.
TEST_F(TitleLayoutTest, ATinyChartLeavesOutWhatCannotFitInItsOrder) {
  const struct {
    int side;
    bool labels, axisTitles, legend;
  } cases[] = {{1000, true, true, true}, {190, false, false, true}, {160, false, false, false}};
  recorder.text.setFrameText(6, u"Title");
  recorder.text.setFrameText(7, u"Along");
  recorder.text.setFrameText(8, u"Up");
  info.dpi = 72;  // margins of a few units
  for (const auto& c : cases) {
    info.bounds = {0, 0, c.side, c.side};
    begin(next++);
    title(6, 0, {0, 0, 100, 20}, false);
    title(7, TitleType::FirstAxis, {0, 0, 100, 20}, false);
    title(8, TitleType::FirstAxis + 2, {0, 0, 100, 20}, false);
    component->beginLegend();
    component->endLegend();
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    series({1}, Y1, X1).seriesFlags.set(0x1);
    const auto before = context.warnings().size();
    component->endChart();
    const Chart& chart = *component->chart();
    EXPECT_EQ(!chart.dataLabelsLeftOut, c.labels) << c.side;
    EXPECT_EQ(!chart.axisTitlesLeftOut, c.axisTitles) << c.side;
    EXPECT_EQ(!chart.legendLeftOut, c.legend) << c.side;
    const auto warnings = context.warnings();
    const auto cramped = std::count(warnings.begin() + static_cast<std::ptrdiff_t>(before), warnings.end(),
                                    std::string(Chart::CrampedWarning));
    EXPECT_EQ(cramped, c.labels ? 0 : 1) << c.side;
    // What stays has the room it was left for.
    const GDIRECTtag plot = chart.plotBox();
    if (!c.labels) {
      EXPECT_GE(std::min(plot.right - plot.left, plot.bottom - plot.top), 3 * 20) << c.side;
    }
  }
}

TEST_F(TitleLayoutTest, ASizeFromTheEmbeddingForgetsEveryGivenPlace) {
  component->start_embedding(0, 0, 400, 300, nullptr, 0, 0, 0);
  chart([&] {
    component->chartSize(5, 200);  // degenerate: the embedding's aspect ratio makes it 266 by 200
    title(5, 0, {10, 10, 60, 30}, true);
    component->beginLegend();
    component->legendLocation(5, 5);
    component->endLegend();
  });
  component->end_embedding();
  const Chart& c = *component->chart();
  EXPECT_TRUE(c.freeTitlePositions.empty());
  EXPECT_FALSE(c.titles.front()->hasPreferredLocation());
  EXPECT_FALSE(c.legend->hasPreferredLocation());
}

// A subtitle whose title stands at a place of its own, or comes after it, or is missing, still draws: it heads
// the stack, and a later title goes above it.
TEST_F(TitleLayoutTest, ASubtitleWithoutATitleInTheStackHeadsIt) {
  recorder.text.setFrameText(6, u"title");
  recorder.text.setFrameText(7, u"sub");
  const struct {
    bool titleFirst, titlePlaced;
    std::vector<unsigned int> stack;
  } cases[] = {{true, true, {7}}, {false, false, {6, 7}}, {false, true, {7}}};
  for (const auto& c : cases) {
    chart([&] {
      if (c.titleFirst) title(6, 0, {10, 10, 60, 30}, c.titlePlaced);
      title(7, 1, {0, 0, 100, 20}, false);
      if (!c.titleFirst) title(6, 0, {10, 10, 60, 30}, c.titlePlaced);
    });
    Chart& chart = *component->chart();
    std::vector<unsigned int> stack;
    for (int i = 0; i < chart.titleStack.childCount(); ++i) {
      stack.push_back(static_cast<Title*>(chart.titleStack.childAt(i))->changeItemId);
    }
    EXPECT_EQ(stack, c.stack) << c.titleFirst << " " << c.titlePlaced;
    EXPECT_EQ(chart.freeTitlePositions.size(), c.titlePlaced ? 1u : 0u);
  }
}

}  // namespace
}  // namespace charttovect::test
