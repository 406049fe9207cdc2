// The chart component: its blocks and their refusals, the routing of datums, the kept chart and the sizes that an
// embedding fixes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <utility>

#include "Fixture.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

using Message = std::function<void(ZVChartToZVVect&)>;

/// Runs the message and answers the refusal's code and text, or "" when it was accepted.
std::string refusal(ZVChartToZVVect& component, const Message& message) {
  // An empty answer stands for acceptance, so a refusal shows up only through its text. Exceptions
  // of other types are not caught here and end the test as failures.
  try {
    message(component);
  } catch (const zvt::Exception& e) {
    // EXPECT rather than ASSERT: a wrong code is reported, and the text still goes back to the
    // caller for its own comparison.
    EXPECT_EQ(e.code(), Result::BadArgument) << e.what();
    return e.what();
  }
  return "";
}

// Arguments that only fill parameter lists. They stand at namespace scope so that lambdas without
// a capture can name them, and so that calls which want a pointer can take their address.
const zvt::Pen pen(0, 0);
const zvt::Brush brush(0, 0);
const zvt::RectBorderStyle border;
const zvt::BasicStyle charStyle;

// Refusals are checked from the outside in: no chart, a chart with no block open, then blocks that
// repeat or nest. One component serves the whole test, so a refused message must leave its state
// as it was, or the rows after it would get other answers.
TEST_F(ChartTest, RefusesMessagesOutsideTheirBlocks) {
  // These rows run before begin(), while no chart is open. Empty braces pass a zero enum or a
  // default struct; the value does not matter, because the refusal is expected before it is used.
  const struct {
    const char* expected;
    Message message;
  } outsideChart[] = {
      {"Received a 'graphType' message outside of a chart", [](auto& c) { c.graphType({}); }},
      {"Received a 'chartSize' message outside of a chart", [](auto& c) { c.chartSize(10, 10); }},
      {"Received an 'endChart' message outside of a chart", [](auto& c) { c.endChart(); }},
      {"Received a 'plotBorder' message outside of a chart", [](auto& c) { c.plotBorder(border); }},
      {"Received a 'beginLegend' message outside of a chart", [](auto& c) { c.beginLegend(); }},
      {"Received a 'beginAxis' message outside of a chart", [](auto& c) { c.beginAxis(X1); }},
      {"Received a 'axisMajorGridPen' message outside of a chart", [](auto& c) { c.axisMajorGridPen(X1, pen); }},
      {"Received a 'title' message outside of a chart",
       [](auto& c) { c.title(0, {}, {}, false, false, border, {}, {}, charStyle); }},
      {"Received a 'beginSeries' message outside of a chart", [](auto& c) { c.beginSeries(0); }},
      {"Received a 'beginBreakout' message outside of a chart", [](auto& c) { c.beginBreakout(0, 0, 0, 0); }},
      {"Received a 'beginCategory' message outside of a chart", [](auto& c) { c.beginCategory(); }},
      {"Received a 'barInfo' message outside of a chart", [](auto& c) { c.barInfo({}); }},
      {"Received a 'beginLabel' message outside of a chart", [](auto& c) { c.beginLabel(); }},
      {"Received a 'nullDatum' message outside of a chart", [](auto& c) { c.nullDatum(); }},
      {"Received a 'labelDatum' message outside of a chart", [](auto& c) { c.labelDatum(0, nullptr, 0, 0); }},
  };
  // Both operands are compared as strings, so the article counts too: 'endChart' is announced with
  // "an", the other messages with "a".
  for (const auto& [expected, message] : outsideChart) EXPECT_EQ(refusal(*component, message), expected);

  // From here a chart is open but none of its blocks, so the same nullDatum that was refused for
  // want of a chart is now refused for want of a block to receive it.
  begin();
  // The last two rows are refused for their arguments and not for their place: the grid pen names
  // an axis that was not begun, and the chart size has a width of 0.
  const struct {
    const char* expected;
    Message message;
  } outsideBlock[] = {
      {"Received a 'legendFlags' message outside of a legend", [](auto& c) { c.legendFlags(1); }},
      {"Received a 'endLegend' message outside of a legend", [](auto& c) { c.endLegend(); }},
      {"Received a 'axisMin' message outside of an axis", [](auto& c) { c.axisMin(1); }},
      {"Received a 'endAxis' message outside of an axis", [](auto& c) { c.endAxis(); }},
      {"Received a 'seriesName' message outside of a series", [](auto& c) { c.seriesName(nullptr, 0); }},
      {"Received a 'beginSeriesData' message outside of a series", [](auto& c) { c.beginSeriesData(); }},
      {"Received a 'endSeries' message outside of a series", [](auto& c) { c.endSeries(); }},
      {"Received a 'endCategoryNames' message outside of a category", [](auto& c) { c.endCategoryNames(); }},
      {"Received a 'breakoutPointIndex' message outside of beginBreakout/endBreakout",
       [](auto& c) { c.breakoutPointIndex(1); }},
      {"Received an 'endBreakout' message with no matching 'beginBreakout' message", [](auto& c) { c.endBreakout(); }},
      {"Data received outside of a series, category, axis or legend", [](auto& c) { c.nullDatum(); }},
      {"Axis doesn't exist", [](auto& c) { c.axisMajorGridPen(Y1, pen); }},
      {"Chart width and height must be greater than zero", [](auto& c) { c.chartSize(0, 100); }},
  };
  for (const auto& [expected, message] : outsideBlock) EXPECT_EQ(refusal(*component, message), expected);

  // A second block of one kind is refused; blocks of different kinds may nest.
  component->beginLegend();
  // Ending the legend closes its block, but the chart keeps the legend, so the next beginLegend is
  // refused although no legend block is open.
  component->endLegend();
  EXPECT_EQ(refusal(*component, [](auto& c) { c.beginLegend(); }),
            "Received a 'beginLegend' message when the chart already has a legend");
  // Series 0 stays open to the end of the test. The axis, the bubble sizes and the label below are
  // all begun inside it.
  component->beginSeries(0);
  // The other index, 1, shows that the open block is what counts, not a clash of series numbers.
  EXPECT_EQ(refusal(*component, [](auto& c) { c.beginSeries(1); }), "Already in a series");
  EXPECT_EQ(refusal(*component, [](auto& c) { c.endSeriesData(); }),
            "Received a 'endSeriesData' message without a matching 'beginSeriesData' message");
  // Accepted although series 0 is open, since an axis is a block of another kind.
  component->beginAxis(X1);
  EXPECT_EQ(refusal(*component, [](auto& c) { c.beginAxis(Y1); }),
            "Received a 'beginAxis' message when already in an axis");
  // The axis is created from its collected settings at endAxis, so a bad class shows only there. A
  // refused endAxis leaves the axis open: the same axis is tried with no class, with an invalid
  // one and with Category, and only the third try closes it.
  EXPECT_EQ(refusal(*component, [](auto& c) { c.endAxis(); }), "Axis class not specified");
  component->axisClass(static_cast<ZVAxisClasstag>(3));
  EXPECT_EQ(refusal(*component, [](auto& c) { c.endAxis(); }), "Invalid axis class in Chart::createAxis");
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  EXPECT_EQ(refusal(*component, [](auto& c) { c.endAxis(); }), "");
  // This depends on series 0 still being open; the axis block that was nested in it has just been
  // closed.
  component->beginSeriesBubbleSize();
  EXPECT_EQ(refusal(*component, [](auto& c) { c.formatDatum(nullptr, nullptr, 0, 0); }),
            "Received a 'formatDatum' message inside series bubble size data");
  // A label may begin while the bubble sizes are open; only a label inside a label is refused.
  component->beginLabel();
  EXPECT_EQ(refusal(*component, [](auto& c) { c.beginLabel(); }),
            "Received a 'beginLabel' message within another label");
}

// Every message of the interface: refused without its block, with the block's name in the text, and accepted inside
// it. The two series-label messages and the category label style only warn, and beginChart and endLabel need
// nothing; they are the last rows.
TEST_F(ChartTest, AcceptsEveryMessageInItsBlockAndRefusesItElsewhere) {
  // The block that must be open for a message to be accepted. Chart means that an open chart is
  // enough, and Nothing that the message is accepted even without one.
  enum class Needs { Chart, Legend, Axis, Series, Category, Breakout, Nothing };
  const zvt::CharStyle* const noStyle = nullptr;
  // The interface takes text as unsigned short pointers with a separate length, so the UTF-16
  // literals are cast, and the rows pass the count of characters themselves.
  const auto u = [](const char16_t* t) { return reinterpret_cast<const unsigned short*>(t); };
  // One row for each message. The name is used to build the expected refusal, so it must be
  // spelled as in the component's texts. Rows that use the local helper or the null style capture
  // by reference; the others need no capture.
  const struct {
    const char* name;
    Needs needs;
    Message message;
    Message prepare = nullptr;  // inside the block, what the message needs besides it
  } rows[] = {
      {"graphType", Needs::Chart, [](auto& c) { c.graphType({}); }},
      {"graphSubtype", Needs::Chart, [](auto& c) { c.graphSubtype({}); }},
      {"graphForm", Needs::Chart, [](auto& c) { c.graphForm({}); }},
      {"chartLocation", Needs::Chart, [](auto& c) { c.chartLocation(1, 2); }},
      {"chartSize", Needs::Chart, [](auto& c) { c.chartSize(100, 50); }},
      {"chartBorder", Needs::Chart, [](auto& c) { c.chartBorder(border); }},
      {"endChart", Needs::Chart, [](auto& c) { c.endChart(); }},
      {"plotLocation", Needs::Chart, [](auto& c) { c.plotLocation(1, 2); }},
      {"plotSize", Needs::Chart, [](auto& c) { c.plotSize(10, 20); }},
      {"plotBorder", Needs::Chart, [](auto& c) { c.plotBorder(border); }},
      {"beginLegend", Needs::Chart, [](auto& c) { c.beginLegend(); }},
      {"legendLocation", Needs::Legend, [](auto& c) { c.legendLocation(1, 2); }},
      {"legendSize", Needs::Legend, [](auto& c) { c.legendSize(10, 20); }},
      {"legendBorder", Needs::Legend, [](auto& c) { c.legendBorder(border); }},
      {"legendFlags", Needs::Legend, [](auto& c) { c.legendFlags(1); }},
      {"legendItemCount", Needs::Legend, [](auto& c) { c.legendItemCount(2); }},
      {"legendPosition", Needs::Legend, [](auto& c) { c.legendPosition(8); }},
      {"endLegend", Needs::Legend, [](auto& c) { c.endLegend(); }},
      {"beginAxis", Needs::Chart, [](auto& c) { c.beginAxis(Y1); }},
      {"axisFlags", Needs::Axis, [](auto& c) { c.axisFlags(0); }},
      {"axisMin", Needs::Axis, [](auto& c) { c.axisMin(1); }},
      {"axisMax", Needs::Axis, [](auto& c) { c.axisMax(2); }},
      {"axisMajorIntervalsPerTick", Needs::Axis, [](auto& c) { c.axisMajorIntervalsPerTick(1); }},
      {"axisMinorIntervalsPerTick", Needs::Axis, [](auto& c) { c.axisMinorIntervalsPerTick(1); }},
      {"axisMajorInterval", Needs::Axis, [](auto& c) { c.axisMajorInterval(1); }},
      {"axisMinorInterval", Needs::Axis, [](auto& c) { c.axisMinorInterval(1); }},
      {"axisMajorTicksPerLabel", Needs::Axis, [](auto& c) { c.axisMajorTicksPerLabel(1); }},
      {"axisMinorTicksPerLabel", Needs::Axis, [](auto& c) { c.axisMinorTicksPerLabel(1); }},
      {"axisPen", Needs::Axis, [](auto& c) { c.axisPen(pen); }},
      {"axisPosition", Needs::Axis, [](auto& c) { c.axisPosition({}); }},
      {"axisMajorTickType", Needs::Axis, [](auto& c) { c.axisMajorTickType({}); }},
      {"axisMinorTickType", Needs::Axis, [](auto& c) { c.axisMinorTickType({}); }},
      {"axisClass", Needs::Axis, [](auto& c) { c.axisClass({}); }},
      {"axisCrossType", Needs::Axis, [](auto& c) { c.axisCrossType({}); }},
      {"axisBaseTimeUnit", Needs::Axis, [](auto& c) { c.axisBaseTimeUnit({}); }},
      {"axisMajorTimeUnit", Needs::Axis, [](auto& c) { c.axisMajorTimeUnit({}); }},
      {"axisMinorTimeUnit", Needs::Axis, [](auto& c) { c.axisMinorTimeUnit({}); }},
      {"axisMajorTickPen", Needs::Axis, [](auto& c) { c.axisMajorTickPen(pen); }},
      {"axisMinorTickPen", Needs::Axis, [](auto& c) { c.axisMinorTickPen(pen); }},
      {"axisTextStyle", Needs::Axis, [](auto& c) { c.axisTextStyle(charStyle); }},
      {"axisNumberFormat", Needs::Axis, [](auto& c) { c.axisNumberFormat(0); }},
      {"axisLabelAngle", Needs::Axis, [](auto& c) { c.axisLabelAngle(45); }},
      {"axisScale", Needs::Axis,
       [&](auto& c) { c.axisScale(1000, false, 1, border, false, false, false, 0, noStyle); }},
      {"endAxis", Needs::Axis, [](auto& c) { c.endAxis(); },
       [](auto& c) { c.axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value)); }},
      {"axisMajorGridPen", Needs::Chart, [](auto& c) { c.axisMajorGridPen(Y1, pen); },
       [](auto& c) { c.beginAxis(Y1); }},
      {"axisMinorGridPen", Needs::Chart, [](auto& c) { c.axisMinorGridPen(Y1, pen); },
       [](auto& c) { c.beginAxis(Y1); }},
      {"title", Needs::Chart, [](auto& c) { c.title(0, {}, {}, false, false, border, {}, {}, charStyle); }},
      {"beginSeries", Needs::Chart, [](auto& c) { c.beginSeries(0); }},
      {"seriesName", Needs::Series, [&](auto& c) { c.seriesName(u(u"n"), 1); }},
      {"seriesType", Needs::Series, [](auto& c) { c.seriesType({}); }},
      {"seriesClass", Needs::Series, [](auto& c) { c.seriesClass(0); }},
      {"seriesMarker", Needs::Series, [](auto& c) { c.seriesMarker(2, 50, &pen, &brush); }},
      {"seriesPlotAxis", Needs::Series, [](auto& c) { c.seriesPlotAxis(Y1); }},
      {"seriesCatAxis", Needs::Series, [](auto& c) { c.seriesCatAxis(X1); }},
      {"seriesFlags", Needs::Series, [](auto& c) { c.seriesFlags(0); }},
      {"seriesLabelFrame", Needs::Series, [](auto& c) { c.seriesLabelFrame({}, border); }},
      {"seriesLabelFrameFlags", Needs::Series, [](auto& c) { c.seriesLabelFrameFlags(true, false); }},
      {"seriesLabelPosition", Needs::Series, [](auto& c) { c.seriesLabelPosition(0); }},
      {"seriesLabelStyle", Needs::Series, [](auto& c) { c.seriesLabelStyle(charStyle); }},
      {"seriesPen", Needs::Series, [](auto& c) { c.seriesPen(pen); }},
      {"seriesBrush", Needs::Series, [](auto& c) { c.seriesBrush(brush); }},
      {"beginSeriesData", Needs::Series, [](auto& c) { c.beginSeriesData(); }},
      {"endSeriesData", Needs::Series, [](auto& c) { c.endSeriesData(); }, [](auto& c) { c.beginSeriesData(); }},
      {"beginSeriesLabels", Needs::Series, [](auto& c) { c.beginSeriesLabels(); }},
      {"endSeriesLabels", Needs::Series, [](auto& c) { c.endSeriesLabels(); }, [](auto& c) { c.beginSeriesLabels(); }},
      {"beginSeriesBubbleSize", Needs::Series, [](auto& c) { c.beginSeriesBubbleSize(); }},
      {"endSeriesBubbleSize", Needs::Series, [](auto& c) { c.endSeriesBubbleSize(); },
       [](auto& c) { c.beginSeriesBubbleSize(); }},
      {"endSeries", Needs::Series, [](auto& c) { c.endSeries(); }},
      {"beginBreakout", Needs::Chart, [](auto& c) { c.beginBreakout(0, 0, 0, 0); }},
      {"breakoutPointIndex", Needs::Breakout, [](auto& c) { c.breakoutPointIndex(1); }},
      {"endBreakout", Needs::Breakout, [](auto& c) { c.endBreakout(); }},
      {"beginCategory", Needs::Chart, [](auto& c) { c.beginCategory(); }},
      {"beginCategoryData", Needs::Category, [](auto& c) { c.beginCategoryData(); }},
      {"endCategoryData", Needs::Category, [](auto& c) { c.endCategoryData(); }},
      {"beginCategoryNames", Needs::Category, [](auto& c) { c.beginCategoryNames(); }},
      {"endCategoryNames", Needs::Category, [](auto& c) { c.endCategoryNames(); }},
      {"endCategory", Needs::Category, [](auto& c) { c.endCategory(); }},
      {"barInfo", Needs::Chart, [](auto& c) { c.barInfo({}); }},
      {"pieInfo", Needs::Chart, [](auto& c) { c.pieInfo({}, 0, 0, 0, 0, 0, 0, brush); }},
      {"hiloInfo", Needs::Chart, [](auto& c) { c.hiloInfo(pen, 0); }},
      {"threeDInfo", Needs::Chart,
       [](auto& c) { c.threeDInfo(0, 0, 0, 0, 0, 0, 0, pen, pen, pen, brush, brush, brush); }},
      {"bubbleInfo", Needs::Chart, [](auto& c) { c.bubbleInfo({}); }},
      {"beginLabel", Needs::Chart, [](auto& c) { c.beginLabel(); }},
      {"labelDatum", Needs::Chart, [&](auto& c) { c.labelDatum(4, noStyle, 0, 0); }, [](auto& c) { c.beginSeries(0); }},
      {"textDatum", Needs::Chart, [&](auto& c) { c.textDatum(u(u"t"), 1, nullptr, nullptr, nullptr, 0, 0); },
       [](auto& c) { c.beginSeries(0); }},
      {"numberDatum", Needs::Chart, [](auto& c) { c.numberDatum(1, nullptr, 0, nullptr, nullptr, nullptr, 0, 0); },
       [](auto& c) { c.beginSeries(0); }},
      {"formatDatum", Needs::Chart, [](auto& c) { c.formatDatum(&pen, &brush, 0, 0); },
       [](auto& c) { c.beginSeries(0); }},
      {"nullDatum", Needs::Chart, [](auto& c) { c.nullDatum(); }, [](auto& c) { c.beginSeries(0); }},
      {"seriesLabelFormat", Needs::Nothing, [](auto& c) { c.seriesLabelFormat(1); }},
      {"seriesLabelAngle", Needs::Nothing, [](auto& c) { c.seriesLabelAngle(1); }},
      {"categoryLabelStyle", Needs::Nothing, [](auto& c) { c.categoryLabelStyle(charStyle); }},
      {"beginChart", Needs::Nothing, [](auto& c) { c.beginChart(9, charStyle); }},
      {"endLabel", Needs::Nothing, [](auto& c) { c.endLabel(); }},
  };
  // Guards the table against a row lost by accident. Whoever adds a row has to raise this number
  // with it.
  EXPECT_EQ(std::size(rows), 93u);
  // Gives the message that opens the needed block. The return type is written out because each
  // lambda has a type of its own and they meet only as Message. Chart and Nothing fall to the
  // default, which opens nothing further.
  const auto opener = [](Needs needs) -> Message {
    switch (needs) {
      case Needs::Legend: return [](auto& c) { c.beginLegend(); };
      case Needs::Axis: return [](auto& c) { c.beginAxis(X1); };
      case Needs::Series: return [](auto& c) { c.beginSeries(0); };
      case Needs::Category: return [](auto& c) { c.beginCategory(); };
      case Needs::Breakout: return [](auto& c) { c.beginBreakout(0, 0, 0, 0); };
      default: return [](auto&) {};
    }
  };
  // Builds the expected refusal from the message's name and the block, for example "Received a
  // 'legendFlags' message outside of a legend". endChart and the two breakout messages have
  // wordings of their own. Nothing gives the empty string, which refusal() uses for acceptance.
  const auto refusalOutside = [](const char* name, Needs needs) -> std::string {
    const std::string op = name;
    switch (needs) {
      case Needs::Legend: return "Received a '" + op + "' message outside of a legend";
      case Needs::Axis: return "Received a '" + op + "' message outside of an axis";
      case Needs::Series: return "Received a '" + op + "' message outside of a series";
      case Needs::Category: return "Received a '" + op + "' message outside of a category";
      // Only two rows need a breakout, so whatever is not endBreakout is breakoutPointIndex. A
      // third breakout message would need another branch here.
      case Needs::Breakout:
        return op == "endBreakout" ? "Received an 'endBreakout' message with no matching 'beginBreakout' message"
                                   : "Received a 'breakoutPointIndex' message outside of beginBreakout/endBreakout";
      case Needs::Chart:
        return op == "endChart" ? "Received an 'endChart' message outside of a chart"
                                : "Received a '" + op + "' message outside of a chart";
      case Needs::Nothing: break;
    }
    return "";
  };
  for (const auto& row : rows) {
    // A fresh component for each row, because an accepted message changes the state: after
    // beginLegend, for one, a second one would be refused in the same chart.
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    // No chart is open yet. A message that belongs to a block names that block even here, and not
    // the chart, so the same text is expected again inside a chart.
    EXPECT_EQ(refusal(*component, row.message), refusalOutside(row.name, row.needs)) << row.name;
    begin();
    // Rows that need only the chart are left out, because they would be accepted at this point and
    // use up their one chance: beginLegend would then be refused in the final check.
    if (row.needs != Needs::Chart && row.needs != Needs::Nothing) {
      EXPECT_EQ(refusal(*component, row.message), refusalOutside(row.name, row.needs)) << row.name << " in a chart";
    }
    // The returned message is called at once on the component, which opens the block, or does
    // nothing for Chart and Nothing.
    opener(row.needs)(*component);
    // Runs after the block is open and before the message itself. The grid pen rows, for example,
    // begin Y1 here; an axis that is begun but not yet ended is enough for them.
    if (row.prepare) row.prepare(*component);
    EXPECT_EQ(refusal(*component, row.message), "") << row.name << " in its block";
  }
}

TEST_F(ChartTest, WarnsOfSoftCasesAndGoesOn) {
  begin();
  // The warning prints the id as two halves of four hexadecimal digits, so 0x00120034 reads
  // 0012-0034. It is set after begin() and must be in place before the message that warns.
  info.itemId = 0x00120034;
  component->categoryLabelStyle(charStyle);
  component->seriesLabelFormat(3);
  // The whole list is compared, so the order counts and begin() itself may not warn. Only the
  // first of the two texts carries the change item.
  EXPECT_EQ(context.warnings(),
            (std::vector<std::string>{
                "Received a 'categoryLabelStyle' message outside of a category at change item 0012-0034 - Will be "
                "ignored",
                "Received a 'seriesLabelFormat' message outside of a series"}));
}

// Follows the position at which datums land. Beginning the data, the labels or the bubble sizes
// sets it back to point 0, each datum or whole label moves it on by one, and ending a mode leaves
// it where it is.
TEST_F(ChartTest, RoutesDatumsByOpenBlockAndMode) {
  begin();
  component->beginSeries(0);
  component->beginSeriesData();
  for (const double v : {1.0, 2.0, 3.0}) number(v);
  component->endSeriesData();
  // The labels start again at point 0, so they are laid over the three numbers and add no points
  // of their own.
  component->beginSeriesLabels();
  text(u"a");
  // In label mode only the text of a number datum is taken: point 1 gets "b" and keeps its value
  // 2, not 9.
  component->numberDatum(9, reinterpret_cast<const unsigned short*>(u"b"), 1, nullptr, nullptr, nullptr, 0, 0);
  component->nullDatum();  // an empty label cell keeps the value
  component->endSeriesLabels();
  // Again from point 0. Two sizes are sent, so the position stands at point 2 afterwards, and that
  // is where the label below begins.
  component->beginSeriesBubbleSize();
  number(5);
  number(7);
  component->endSeriesBubbleSize();
  // A label of three parts fills one point and then moves on.
  component->beginLabel();
  text(u"x");
  number(4);
  text(u"y");
  // Until this call the parts stay on one point. After it the position moves on, so the 6 lands on
  // point 3.
  component->endLabel();
  number(6);
  component->endSeries();

  const DataSet& data = component->chart()->seriesList.dataSeries()[0]->data;
  // Three numbers and the 6 after the label make four points. The check is an ASSERT because the
  // accesses below go as far as index 3.
  ASSERT_EQ(data.count(), 4);
  EXPECT_EQ(data.at(0).number.value(), 1);
  EXPECT_EQ(data.at(0).text, u"a");
  EXPECT_EQ(data.at(0).bubbleSize.value(), 5);
  EXPECT_EQ(data.at(1).number.value(), 2);
  EXPECT_EQ(data.at(1).text, u"b");
  EXPECT_EQ(data.at(1).bubbleSize.value(), 7);
  // The null datum was sent in label mode for this point, and must neither remove its number nor
  // turn it into a null point.
  EXPECT_TRUE(data.at(2).hasNumber());
  EXPECT_FALSE(data.at(2).isNullPoint());
  // The parts hang together through nextData: "x" lies on the point itself, 4 on the next link and
  // "y" on the one after. Both links are asserted before they are followed.
  const DataPoint& label = data.at(2);
  ASSERT_NE(label.nextData, nullptr);
  ASSERT_NE(label.nextData->nextData, nullptr);
  EXPECT_EQ(label.text, u"x");
  EXPECT_EQ(label.nextData->number.value(), 4);
  EXPECT_EQ(label.nextData->nextData->text, u"y");
  EXPECT_EQ(data.at(3).number.value(), 6);

  // With no series open, datums go to the category, then to an axis, then to the legend.
  component->beginAxis(X1);
  // The label arrives before the class is known. The open axis holds it until endAxis creates the
  // axis, which then carries it in labelData.
  text(u"Q1");
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  component->endAxis();
  EXPECT_EQ(component->chart()->axes.back()->labelData.at(0).text, u"Q1");
}

TEST_F(ChartTest, ALongLabelGrowsOneChainAndSurvivesItsBlockEnding) {
  begin();
  component->beginSeries(0);
  component->beginLabel();
  // Long enough to expose a costly way of building or freeing the chain. Looking for its end from
  // the head for each part would take about 1.25 billion steps, and freeing it by recursion would
  // go 50000 calls deep.
  constexpr int Parts = 50000;
  for (int i = 0; i < Parts; ++i) text(u"p");
  component->endLabel();
  // Walked by a loop, and counting the part that lies on point 0 itself, so the length equals the
  // number of texts sent.
  int length = 0;
  for (const DataPoint* part = &component->chart()->seriesList.dataSeries()[0]->data.at(0); part != nullptr;
       part = part->nextData.get()) {
    ++length;
  }
  EXPECT_EQ(length, Parts);
  component->endSeries();

  // A label that outlives the axis settings it began in goes on in the next block.
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  // The label is begun inside the axis and outlives it: "a" goes to the axis, endAxis ends those
  // settings, and "b" arrives while series 1 is open.
  component->beginLabel();
  text(u"a");
  component->endAxis();
  component->beginSeries(1);
  text(u"b");
  component->endLabel();
  // The label already has a part, so "b" is linked behind point 0 of the new series instead of
  // being written on it, although the first part went to the axis.
  EXPECT_EQ(component->chart()->seriesList.dataSeries()[1]->data.at(0).nextData->text,
            u"b");  // a new block starts at 0
}

TEST_F(ChartTest, KeepsADrawnChartUntilAnotherBeginsOrAnEmbeddingChanges) {
  begin(7);
  component->title(3, {}, {0, 0, 100, 20}, false, false, border, {}, {}, charStyle);
  component->beginLegend();
  component->endLegend();
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  series({1, 2}, Y1, X1).brush.set(zvt::Brush(0x0000FF, 0));
  series({3, 4}, Y1, X1).name = u"Named";
  component->endChart();
  // Laying out made the titles' and the legend's texts; the tick labels are made afresh for each drawing, under
  // new handles. The calls that draw are what must repeat.
  const auto drawing = [&] {
    std::vector<std::string> lines;
    for (const auto& line : recorder.lines()) {
      // rfind with start 0 can match only at the beginning, so this is a test for a prefix.
      if (line.rfind("create", 0) != 0 && line.rfind("destroy", 0) != 0) {
        // Handles such as #12 and #57 both become #, which lets two drawings compare equal. The
        // leading digits of a colour go as well, so #00FF00 turns into #FF00, in both drawings
        // alike.
        lines.push_back(std::regex_replace(line, std::regex("#[0-9]+"), "#"));
      }
    }
    recorder.clear();
    return lines;
  };
  const std::vector<std::string> first = drawing();
  // The sender skips the records of a kept chart and sends only its end.
  EXPECT_FALSE(component->beginChart(7, style));
  component->endChart();
  EXPECT_EQ(drawing(), first) << "the kept chart draws the same calls again";
  // Another id answers true, and the sender has to send the records. Ending this empty chart makes
  // 8 the kept one, which the check inside the embedding relies on.
  EXPECT_TRUE(component->beginChart(8, style));
  component->endChart();
  // Embedded documents count their change items afresh, so an id met again there is another chart.
  component->start_embedding(0, 0, 400, 300, nullptr, 0, 0, 0);
  // The id 8 was kept a moment ago and would have answered false; starting the embedding has to
  // make it new again.
  EXPECT_TRUE(component->beginChart(8, style));
  component->end_embedding();
}

/// The recorder's text output, which draws a chart of its own in the middle of the first frame it shows, as an
/// image-tile brush inside a chart would.
class NestingText final : public zvt::ZVText {
public:
  // Both arguments are held by reference, the second as a reference to the caller's pointer
  // variable. That variable and the wrapped output must outlive this object.
  NestingText(zvt::ZVText& to, ZVChartToZVVect*& component) : to_(to), component_(component) {}
  // Like the other overrides, this hands its arguments on unchanged and returns what the wrapped
  // output returns. Only displayTextFrame does something more.
  void storeTextInfo(zvt::TextObject* text) override { to_.storeTextInfo(text); }
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, zvt::VRect& rect,
                          const zvt::CharStyle& style, ZVHorizAligntag align) override {
    return to_.createTextAtPoint(width, text, length, rect, style, align);
  }
  int textAtPointLineCount(void* h) override { return to_.textAtPointLineCount(h); }
  int textAtPointLineHeight(void* h, int line) override { return to_.textAtPointLineHeight(h, line); }
  void displayTextAtPoint(void* h, const zvt::VRect& rect, const zvt::CharStyle& style) override {
    to_.displayTextAtPoint(h, rect, style);
  }
  void destroyTextAtPoint(void* h) override { to_.destroyTextAtPoint(h); }
  void* createTextFrame(unsigned int item, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const zvt::VRect& rect, zvt::VRect& laidOut,
                        const zvt::CharStyle& style) override {
    return to_.createTextFrame(item, flags, xScale, yScale, xUnits, yUnits, fontScale, rect, laidOut, style);
  }
  int textFrameLineCount(void* h) override { return to_.textFrameLineCount(h); }
  int textFrameLineHeight(void* h, int line) override { return to_.textFrameLineHeight(h, line); }
  void displayTextFrame(void* h, const zvt::VRect& rect, const zvt::CharStyle& style) override {
    // The outer chart's frame is shown first, so its call is recorded ahead of those of the inner
    // chart.
    to_.displayTextFrame(h, rect, style);
    // The flag is set before the inner chart begins, not after it has ended. Any frame shown
    // meanwhile, and the outer chart's later ones, are then only handed on; otherwise the charts
    // could nest without end.
    if (std::exchange(nested_, true)) return;
    const zvt::BasicStyle none;
    // True is expected because 99 is not the id of a kept chart. Both calls reach the component
    // while it is still inside the outer chart's endChart.
    EXPECT_TRUE(component_->beginChart(99, none));
    component_->endChart();
  }
  void destroyTextFrame(void* h) override { to_.destroyTextFrame(h); }
  void cleanTextFrame(void* h) override { to_.cleanTextFrame(h); }

private:
  zvt::ZVText& to_;
  ZVChartToZVVect*& component_;
  bool nested_ = false;
};

TEST_F(ChartTest, AChartDrawnInsideAnotherLeavesTheOuterOneWhole) {
  ZVChartToZVVect* self = component.get();
  NestingText text(recorder.text, self);
  // Binding again puts the nesting output between the component and the recorder. It must happen
  // before the chart begins, so that all of its text goes through the wrapper.
  component->bind(&info, &recorder.vect, &text);
  begin(7);
  // The title supplies the text frame whose display starts the inner chart. Without it no inner
  // chart would be drawn, and the last check of the test would find 99 unknown.
  component->title(3, {}, {0, 0, 100, 20}, false, false, border, {}, {}, charStyle);
  component->beginLegend();
  component->endLegend();
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  series({1, 2}, Y1, X1).name = u"Outer";
  recorder.clear();
  component->endChart();
  // The outer chart went on drawing after the inner one: its legend shows its entry (the text laid out last).
  const auto made = linesStartingWith("createTextAtPoint \"Outer\"");
  ASSERT_FALSE(made.empty());
  // The handle is the tail of the line from its last #. The last creation is taken because the
  // same text may be made more than once while the legend is measured.
  const std::string handle = made.back().substr(made.back().rfind('#'));
  // The space after the handle keeps #12 from also matching #123. Exactly one display is expected.
  EXPECT_EQ(linesStartingWith("displayTextAtPoint " + handle + " ").size(), 1u);
  // The inner chart is the one kept now.
  const zvt::BasicStyle none;
  EXPECT_FALSE(component->beginChart(99, none));
}

TEST_F(ChartTest, FixesDegenerateSizesFromTheEmbedding) {
  component->start_embedding(0, 0, 400, 300, nullptr, 0, 0, 0);
  begin();
  component->chartSize(5, 200);
  // A width of 5 counts as degenerate here and is replaced by one in the embedding's proportions:
  // 200 * 400 / 300 is 266.67, cut to 266. The height stays as sent.
  EXPECT_EQ(component->chart()->width(), 266);
  EXPECT_EQ(component->chart()->height(), 200);
  component->chartSize(10, 200);
  // 10 is taken as it is, so the bound for a degenerate width lies above 5 and no higher than 10.
  EXPECT_EQ(component->chart()->width(), 10);
  component->end_embedding();
  begin(2);
  component->chartSize(5, 200);
  // Outside an embedding there are no proportions to go by, and the width of 5 stays.
  EXPECT_EQ(component->chart()->width(), 5);
}

TEST_F(ChartTest, BuildsAxesFromTheirSettings) {
  begin();
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisMin(5);
  component->axisMax(50);
  // Two bits at once: 0x1 makes the axis logarithmic, as the warning for the category axis below
  // confirms, and 0x4 makes the maximum automatic although 50 was sent. The minimum of 5 has no
  // such bit and stays fixed.
  component->axisFlags(0x4 | 0x1);
  component->axisLabelAngle(90);
  component->endAxis();
  const Axis& axis = *component->chart()->axes.back();
  EXPECT_FALSE(axis.autoMin);
  EXPECT_EQ(axis.minValue, 5);
  EXPECT_TRUE(axis.autoMax);
  EXPECT_TRUE(axis.logMode());
  // The message gives degrees and the axis keeps radians: 90 degrees are half of pi.
  EXPECT_FLOAT_EQ(axis.labelAngle.value(), 1.5707964f);

  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  // On a category axis the logarithmic bit brings a warning and no refusal, so endAxis still goes
  // through. The value axis above had the same bit and must not have warned, since the list holds
  // this one entry.
  component->axisFlags(0x1);
  component->endAxis();
  EXPECT_EQ(context.warnings(), std::vector<std::string>{"Category and series axes may not have SOC_AXISTYPE_LOG set"});
}

// Graph type 2, categories on X1, values on Y1 with a major interval of 10, in a given plot of 400 by 200.
TEST_F(ChartTest, PlacesColumnsInAGivenPlot) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  axis(X1, AxisClass::Category, {u"A", u"B", u"C", u"D", u"E"});
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  // With steps of 10 the automatic range for 20 to 95 runs from 0 to 100, which makes 2 units a
  // value on a plot 200 high.
  component->axisMajorInterval(10);
  component->endAxis();
  const DataSeries& s = series({20, 50, 95, 40, 60}, Y1, X1);
  component->plotLocation(100, 100);
  component->plotSize(400, 200);
  component->endChart();

  const Chart& chart = *component->chart();
  const Axis& values = *chart.axisByType(Y1);
  EXPECT_EQ(values.minValue, 0);
  EXPECT_EQ(values.maxValue, 100);
  // Five categories share 400 units, 80 each, and a point lies in the middle of its slot: 80 * i +
  // 40.
  const int xs[] = {40, 120, 200, 280, 360};
  // Counted from the top of the plot: 200 - 2 * value, so 20 gives 160 and 95 gives 10. Both
  // tables are relative to the plot and leave out its location of 100, 100.
  const int ys[] = {160, 100, 10, 120, 80};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(chart.plot.getXCoord(s, i), xs[i]) << i;
    EXPECT_EQ(chart.plot.getYCoord(s, i), ys[i]) << i;
  }
  // One bar of 32 per slot of 80, centred in it, from the value down to the axis at 0.
  const auto bars = linesStartingWith("rect [124,");
  ASSERT_EQ(bars.size(), 1u);
  // Twenty characters reach as far as the first two digits of the bottom edge, which lies at 100 +
  // 200 = 300.
  EXPECT_EQ(bars[0].substr(0, 20), "rect [124,260,156,30");
}

TEST_F(ChartTest, TheChartsFrameMovesWhatStandsInsideIt) {
  // Each chart gets an id of its own, so that the second is not taken for the kept first one and
  // drawn again without its frame.
  unsigned int next = 1;
  // Draws the same chart inside the given frame and answers its rectangles. The plot's location
  // and size are the same in both charts, so a difference in position comes from the frame alone.
  const auto bars = [&](const zvt::RectBorderStyle& frame) {
    begin(next++);
    component->chartBorder(frame);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, {u"A", u"B", u"C", u"D", u"E"});
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisMajorInterval(10);
    component->endAxis();
    series({20, 50, 95, 40, 60}, Y1, X1);
    component->plotLocation(100, 100);
    component->plotSize(400, 200);
    recorder.clear();
    component->endChart();
    return linesStartingWith("rect [");
  };
  const std::vector<std::string> plain = bars(zvt::RectBorderStyle());
  zvt::RectBorderStyle frame;
  // The line's width of 30 and the padding of 10 add up to the depth of 40 by which the contents
  // move.
  frame.setLine(0, 30);
  frame.setPadding(10);
  const std::vector<std::string> framed = bars(frame);
  // The second bar of the plain chart stands at [124,260,156,300]; inside a frame 40 deep it moves by 40.
  EXPECT_NE(std::find_if(plain.begin(), plain.end(), [](auto& l) { return l.rfind("rect [124,260,156,300]", 0) == 0; }),
            plain.end());
  // All four edges have moved by 40, so the bar keeps its width of 32 and its height of 40.
  EXPECT_NE(
      std::find_if(framed.begin(), framed.end(), [](auto& l) { return l.rfind("rect [164,300,196,340]", 0) == 0; }),
      framed.end());
}

// A chart here may draw or may fail with a code. What must not happen is a crash, an endless run
// or an exception of another type, so a chart that draws is not examined further.
TEST_F(ChartTest, SurvivesEmptyAndSenselessData) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  using Values = std::vector<std::vector<double>>;
  const struct {
    const char* what;
    // One inner list for each series. An empty outer list is a chart without series, while a list
    // holding an empty one is a series without points.
    Values series;
    double majorInterval;   // 0 leaves it automatic
    bool everyKind = true;  // else only the first kind, where the case is slow to draw
  } data[] = {
      {"no series", {}, 0},
      {"an empty series", {{}}, 0},
      {"ragged series", {{1, 2, 3, 4, 5}, {7}, {}}, 0},
      {"constant data", {{5, 5, 5}}, 0},
      {"zeros", {{0, 0}, {0}}, 0},
      {"NaN", {{nan, 1, nan}}, 0},
      {"infinities", {{inf, -inf}, {1}}, 0},
      {"huge values", {{1e308, -1e308}, {1.7e308}}, 0},
      {"tiny values", {{1e-300, 2e-300}}, 0},
      {"a negative interval", {{1, 2}}, -10},
      {"a tiny interval", {{0, 1e6}}, 1e-12, false},
      {"an infinite interval", {{1, 2}}, inf},
  };
  // Graph type, subtype and form of the kinds that a legend and the layout treat apart.
  const struct {
    std::uint32_t type, subtype, form;
  } kinds[] = {{2, 0x21, 1},        {1, 0x21, 1},        {2, 0x41, 1},          {4, 0x11, 0x3000A}, {4, 0x11, 0x4000B},
               {7, 0x11, 0x400014}, {12, 0x11, 0x3000A}, {16, 0x4001, 0x10008}, {17, 0x11, 0}};
  // Taken in turn by the item number, so that the cases of a kind are spread over the four
  // positions.
  const unsigned int legendPositions[] = {0x24, 0x22, 0x48, 0x50};
  // Raised for each chart, so that no chart is mistaken for the kept one before it.
  unsigned int item = 1;
  for (const auto& kind : kinds) {
    for (const auto& c : data) {
      // Compares addresses, which works because the loop takes the kinds by reference. The tiny
      // interval cuts a range of 1e6 into 1e18 steps, so it runs for the first kind only: 12 cases
      // there and 11 for each of the other eight kinds, 100 charts in all.
      if (!c.everyKind && &kind != &kinds[0]) continue;
      const std::string where = c.what + std::string(" in type ") + std::to_string(kind.type);
      begin(item++);
      component->graphType(static_cast<ZVGraphTypetag>(kind.type));
      component->graphSubtype(static_cast<ZVGraphSubtypetag>(kind.subtype));
      component->graphForm(static_cast<ZVGraphFormtag>(kind.form));
      component->title(0, {}, {0, 0, 100, 20}, false, false, border, {}, {}, charStyle);
      component->beginLegend();
      // The number was already raised when the chart began, so the first chart, begun as 1, takes
      // index 2.
      component->legendPosition(legendPositions[item % 4]);
      component->endLegend();
      axis(X1, AxisClass::Category, {u"a", u"b"});
      component->beginAxis(Y1);
      component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
      // Zero stands for sending no message at all, so a given interval of 0 is not among the
      // cases.
      if (c.majorInterval != 0) component->axisMajorInterval(c.majorInterval);
      component->endAxis();
      for (const auto& values : c.series) series(values, Y1, X1);
      try {
        component->endChart();
      } catch (const zvt::Exception& e) {
        EXPECT_NE(static_cast<int>(e.code()), 0) << where;
        // After a failure there must be no half-built chart left, since the next turn of the loop
        // begins its chart on the same component.
        EXPECT_EQ(component->chart(), nullptr) << where << ": a failed chart is dropped";
      }
    }
  }
  // Legends that the messages size, place or count senselessly.
  constexpr int Big = std::numeric_limits<int>::max();
  // Being constexpr, the two limits can be passed from the lambdas below without a capture.
  constexpr int Small = std::numeric_limits<int>::min();
  const std::function<void(ZVChartToZVVect&)> legends[] = {
      [](auto& c) { c.legendSize(0, 0); },
      [](auto& c) { c.legendSize(-100, -100); },
      [](auto& c) { c.legendSize(Big, Big); },
      [](auto& c) {
        // The left edge at the lowest int and the greatest width still give a right edge of -1,
        // which fits an int; it is the distances to other boxes that may not fit.
        c.legendLocation(Small, Small);
        c.legendSize(Big, Big);
      },
      [](auto& c) { c.legendLocation(Big, Big); },
      [](auto& c) { c.legendItemCount(-3); },
      [](auto& c) { c.legendFlags(0xFFFFFFFF); },
      [](auto& c) {
        // Chart messages sent while the legend is open, which is allowed. With the plot's location
        // and size both at the greatest int, its far edge would be 4294967294, beyond what an int
        // holds.
        c.chartLocation(Big, Small);
        c.title(0, {}, {Small, Small, Big, Big}, true, true, border, {}, {}, charStyle);
        c.plotLocation(Big, Big);
        c.plotSize(Big, Big);
      },
  };
  for (const auto& settings : legends) {
    begin(item++);
    component->beginLegend();
    // Outside the try block on purpose of the contract: the messages have to accept these values,
    // and only endChart may fail on them.
    settings(*component);
    component->endLegend();
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    series({1, 2}, Y1, X1);
    try {
      component->endChart();
    } catch (const zvt::Exception& e) {
      EXPECT_NE(static_cast<int>(e.code()), 0);
    }
  }
  // The next chart draws.
  begin(item);
  axis(X1, AxisClass::Category);
  axis(Y1, AxisClass::Value);
  series({1, 2}, Y1, X1);
  // Drops what the earlier charts recorded; otherwise their rectangles would satisfy the last
  // check.
  recorder.clear();
  component->endChart();
  EXPECT_FALSE(linesStartingWith("rect").empty());
}

}  // namespace
}  // namespace charttovect::test

namespace charttovect::test {
namespace {

TEST_F(ChartTest, ComposesDataLabelsFromTheirFlags) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Pie));
  component->beginCategory();
  component->beginCategoryNames();
  text(u"East");
  text(u"West");
  component->endCategoryNames();
  component->endCategory();
  DataSeries& pie = series({1, 3}, Y1, X1);
  component->beginSeries(1);
  // This series gets its flags by message, while the first one has them set on the object further
  // down. Both are in place before endChart.
  component->seriesFlags(0x7);
  component->beginSeriesData();
  number(1);
  number(3);
  component->endSeriesData();
  component->endSeries();
  pie.seriesFlags.set(0x6);
  component->endChart();
  Chart& chart = *component->chart();
  // A null label is turned into a readable word, because building a string from a null pointer is
  // undefined.
  const auto text = [](const unsigned short* chars) {
    return chars ? std::u16string(reinterpret_cast<const char16_t*>(chars)) : u"(none)";
  };
  // 0x4 asks for the category and 0x2 for the share, here 1 of 1 + 3, which is 25%. These two
  // alone stand on separate lines; with 0x1 adding the value, as in the second series, commas
  // separate the parts.
  EXPECT_EQ(text(pie.labelAt(0, chart)), u"East\n25%");
  EXPECT_EQ(text(pie.labelAt(1, chart)), u"West\n75%");
  DataSeries& all = *chart.seriesList.dataSeries()[1];
  EXPECT_EQ(text(all.labelAt(0, chart)), u"East, 1, 25%");
  // Without flags there is no label, whatever the point says.
  DataSeries plain(5);
  plain.data.pointAt(0).setNumber(2);
  plain.data.pointAt(0).labelFlags = 0x10000;
  EXPECT_EQ(plain.labelAt(0, chart), nullptr);
  // A series without a name is named by the host's word and its number, counted from 1.
  DataSeries unnamed(5);
  unnamed.data.pointAt(0).setNumber(2);
  // 0x10000 asks for the series name. The constructor's 5 is the number counted from 0, hence
  // "Series 6".
  unnamed.seriesFlags.set(0x10000);
  EXPECT_EQ(text(unnamed.labelAt(0, chart)), u"Series 6");
}

// Without a category a point is named by its category axis's label, which shows a change item and whose text the
// chunk stream sends beside it.
TEST_F(ChartTest, DataLabelsNameTheirCategoriesByTheAxisLabels) {
  // 0x4 gives the category, 0x1 the value and 0x2 the share. The line chart's 0x805 reads the same
  // as 0x5, so its extra bit adds no text.
  const struct {
    GraphType type;
    unsigned int flags;
    const char16_t* expected;
  } cases[] = {
      {GraphType::Column, 0x4, u"South"},
      {GraphType::Column, 0x5, u"South, 50"},
      {GraphType::Column, 0x7, u"South, 50, 50%"},
      {GraphType::Line, 0x805, u"South, 50"},
  };
  unsigned int item = 1;
  for (const auto& c : cases) {
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(c.type));
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
    for (const std::u16string name : {u"North", u"South"}) {
      // The change item and its text are sent inside one label so that they describe a single
      // point; the next name then goes to the next point.
      component->beginLabel();
      // Both labels get the same change item, so the id cannot tell North from South, and only the
      // text sent beside it can. The item was raised at begin(): the first chart uses 102.
      component->labelDatum(100 + item, nullptr, 0, 0);
      // The pointer leads into the loop's own string, which ends with this turn, while the text is
      // read only after endChart.
      component->labelDatumText(reinterpret_cast<const unsigned short*>(name.c_str()),
                                static_cast<unsigned int>(name.size()));
      component->endLabel();
    }
    component->endAxis();
    axis(Y1, AxisClass::Value);
    // Two equal values make each share 50%, which is what the case with 0x7 expects. The flags are
    // set after the series is filled but before the chart is laid out.
    series({50, 50}, Y1, X1).seriesFlags.set(c.flags);
    component->endChart();
    Chart& chart = *component->chart();
    const unsigned short* label = chart.seriesList.dataSeries()[0]->labelAt(1, chart);
    // Asserted because the next check builds a string from the pointer.
    ASSERT_NE(label, nullptr) << c.flags;
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(label)), c.expected) << c.flags;
    // The axis still shows the change items.
    EXPECT_EQ(chart.axisByType(X1)->labels().at(1).changeItem, 100 + item) << c.flags;
  }
}

}  // namespace
}  // namespace charttovect::test
