// The axes' layout and drawing, and the plot area that places them round the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "Fixture.h"
#include "garvel/component/charttovect/layout/Title.h"
#include "garvel/component/charttovect/model/AxisSettings.h"
#include "garvel/glyph/TextObject.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

constexpr float Upright = 4.712389f;
/// The series label flag that shows each point's value.
constexpr unsigned int LabelValueFlag = 0x1;

ZVAxisPositiontag at(AxisPosition position) { return static_cast<ZVAxisPositiontag>(position); }

/// The plot box where it is drawn: the layout places it inside the chart's frame.
GDIRECTtag drawnPlot(const Chart& chart) {
  const GDIRECTtag box = chart.plotBox();
  const int dx = chart.border.leftInset();
  const int dy = chart.border.topInset();
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

class AxisLayoutTest : public ChartTest {
protected:
  /// Starts another chart of the given size and type, with nothing recorded of the ones before.
  void beginAnother(int width, int height, GraphType type) {
    recorder.clear();
    recorder.text.displayed.clear();
    info.bounds = {0, 0, width, height};
    begin(nextItem_++);
    component->graphType(static_cast<ZVGraphTypetag>(type));
  }
  unsigned int nextItem_ = 1;

  /// A column chart of categories on X1 and values on Y1 in a chart of the given size.
  Chart& columns(const std::vector<std::u16string>& categories, const std::vector<double>& values, int width = 1000,
                 int height = 600) {
    info.bounds = {0, 0, width, height};
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, categories);
    axis(Y1, AxisClass::Value);
    series(values, Y1, X1);
    component->endChart();
    return *component->chart();
  }

  /// A scatter chart whose X axis runs from `low` to `high`, with both axes relative.
  Chart& crossing(double low, double high, bool reversed) {
    info.bounds = {0, 0, 1000, 600};
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::SmoothScatter));
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::X));
    component->axisPosition(at(AxisPosition::Relative));
    component->axisMin(low);
    component->axisMax(high);
    component->axisFlags(0x4 | 0x8 | (reversed ? 0x400 : 0));
    component->endAxis();
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisPosition(at(AxisPosition::Relative));
    component->endAxis();
    series({1, 2, 3}, Y1, X1);
    component->endChart();
    return *component->chart();
  }
};

// The automatic branch: the plot keeps what the bottom and left axes leave, and each axis box touches the plot.
TEST_F(AxisLayoutTest, SideAxesTakeTheirRoomFromThePlot) {
  Chart& chart = columns({u"a", u"b", u"c"}, {1, 2, 3});
  const GDIRECTtag plot = chart.plotBox();
  const GDIRECTtag bottom = chart.plotArea.axisBox(0);
  const GDIRECTtag left = chart.plotArea.axisBox(1);
  EXPECT_EQ(bottom.top, plot.bottom);
  EXPECT_EQ(bottom.bottom, chart.plotArea.box().bottom);
  EXPECT_EQ(left.right, plot.left);
  EXPECT_EQ(left.left, chart.plotArea.box().left);
  EXPECT_EQ(bottom.left, plot.left);
  EXPECT_EQ(bottom.right, plot.right);
  EXPECT_GT(left.right - left.left, 0);
  EXPECT_GT(bottom.bottom - bottom.top, 0);
  // The line's ends follow: the value axis runs up the plot's height, the category axis across its width.
  const Axis& values = *chart.axes[1];
  EXPECT_EQ(values.length(), plot.bottom - plot.top);
  EXPECT_EQ(values.startPoint().y, plot.bottom - plot.top);
  EXPECT_EQ(values.endPoint().y, 0);
  EXPECT_EQ(chart.axes[0]->length(), plot.right - plot.left);
}

TEST_F(AxisLayoutTest, AGivenPlotKeepsItsBoxAndTheAxesStandOutside) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  series({1, 2}, Y1, X1);
  component->plotLocation(200, 100);
  component->plotSize(500, 300);
  component->endChart();
  const Chart& chart = *component->chart();
  const GDIRECTtag plot = chart.plotBox();
  EXPECT_EQ(plot.left, 200);
  EXPECT_EQ(plot.top, 100);
  EXPECT_EQ(plot.right, 700);
  EXPECT_EQ(plot.bottom, 400);
  EXPECT_EQ(chart.plotArea.axisBox(0).top, 400);
  EXPECT_EQ(chart.plotArea.axisBox(1).right, 200);
  EXPECT_EQ(chart.plotArea.axisBox(1).right - chart.plotArea.axisBox(1).left, chart.axes[1]->layoutWidth());
}

// An axis that is not drawn still spans a given plot, so that the data spread over it.
TEST_F(AxisLayoutTest, AnUndrawnAxisSpansAGivenPlot) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  component->axisPosition(at(AxisPosition::None));
  component->endAxis();
  axis(Y1, AxisClass::Value);
  const DataSeries& s = series({1, 2, 3, 4}, Y1, X1);
  component->plotLocation(100, 100);
  component->plotSize(400, 200);
  component->endChart();
  const Chart& chart = *component->chart();
  EXPECT_EQ(chart.axisByType(X1)->length(), 400);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(chart.plot.getXCoord(s, i), 50 + 100 * i) << i;
}

// A relative axis crossing at an end of the axis across moves to that side; in between it stays and stands at
// the crossing value.
TEST_F(AxisLayoutTest, RelativeAxesMoveToTheSideTheirCrossingValueNames) {
  const struct {
    double low, high;
    bool reversed;
    AxisPosition expected;
  } cases[] = {
      {0, 10, false, AxisPosition::Left},
      {0, 10, true, AxisPosition::Right},
      {-10, 0, false, AxisPosition::Right},
      {-5, 10, false, AxisPosition::Relative},
  };
  for (const auto& c : cases) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    Chart& chart = crossing(c.low, c.high, c.reversed);
    Axis& y = *chart.axisByType(Y1);
    EXPECT_EQ(static_cast<AxisPosition>(y.axisPosition()), c.expected) << c.low << " " << c.high;
    if (c.expected == AxisPosition::Relative) {
      const Axis& x = *chart.axisByType(X1);
      EXPECT_EQ(y.startPoint().x, x.valueCoordinate(0.0));
      EXPECT_GT(y.startPoint().x, 0);
      EXPECT_LT(y.startPoint().x, x.length());
    }
  }
}

// A scatter chart's X axis without a position of its own stands where the value axis has the value 0, there
// being negative values; asking for an axis's position does not give it one.
TEST_F(AxisLayoutTest, AScatterChartsXAxisStandsAtTheValueAxissZero) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::SmoothScatter));
  axis(X1, AxisClass::X);
  axis(Y1, AxisClass::Value);
  category({1, 2, 3, 4});
  series({-30, 10, 50, 20}, Y1, X1);
  component->endChart();
  Chart& chart = *component->chart();
  const Axis& x = *chart.axisByType(X1);
  const Axis& y = *chart.axisByType(Y1);
  ASSERT_LT(y.effectiveMin(), 0);
  EXPECT_EQ(static_cast<AxisPosition>(x.axisPosition()), AxisPosition::Relative);
  EXPECT_EQ(x.startPoint().y, y.valueCoordinate(0.0));
  EXPECT_GT(x.startPoint().y, 0);
  EXPECT_LT(x.startPoint().y, y.length());
  EXPECT_EQ(static_cast<AxisPosition>(y.axisPosition()), AxisPosition::Left);
  EXPECT_FALSE(y.positionGiven());
}

// A category axis has a slot for each value of its longest series; more labels than values get no slots of their
// own, and fewer labels leave the last slots unnamed.
TEST_F(AxisLayoutTest, CategoryAxisCountsTheValuesOfItsSeries) {
  const struct {
    std::vector<std::u16string> labels;
    std::vector<double> values;
    double max;
  } cases[] = {{{u"a", u"b", u"c", u"d", u"e"}, {1, 2, 3}, 2.5}, {{u"a", u"b"}, {1, 2, 3, 4}, 3.5}};
  for (const auto& c : cases) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    const Axis& categories = *columns(c.labels, c.values).axes[0];
    EXPECT_DOUBLE_EQ(categories.minValue, -0.5);
    EXPECT_DOUBLE_EQ(categories.maxValue, c.max) << c.labels.size();
  }
}

// A category axis that labels every other category still has its minor marks at the half indices between.
TEST_F(AxisLayoutTest, AGivenMajorIntervalKeepsTheMinorMarks) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  component->axisMajorInterval(2);
  component->axisMinorTickType(static_cast<ZVChartTicktag>(2));
  component->axisMinorTickPen(zvt::Pen(0, 0));
  component->endAxis();
  axis(Y1, AxisClass::Value);
  series({1, 2, 3, 4, 5, 6}, Y1, X1);
  component->endChart();
  std::vector<double> minors;
  for (const AxisTick& tick : component->chart()->axes[0]->ticks()) {
    if (!tick.major) minors.push_back(tick.value);
  }
  EXPECT_EQ(minors, (std::vector<double>{0, 0.5, 2, 2.5, 4, 4.5}));
}

// A given major interval on a category axis chooses which categories are ticked and labelled; every category keeps
// its slot of one unit, so that no value falls off the axis.
TEST_F(AxisLayoutTest, AGivenMajorIntervalLabelsEveryOtherCategoryAndDrawsThemAll) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  component->axisMajorInterval(2);
  for (const char16_t* month : {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun"}) text(month);
  component->endAxis();
  axis(Y1, AxisClass::Value);
  series({1, 2, 3, 4, 5, 6}, Y1, X1);
  component->endChart();
  const Axis& categories = *component->chart()->axes[0];
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(categories.indexValue(i), i + 0.5 + categories.minValue) << i;
  }
  EXPECT_LE(categories.indexValue(5), categories.maxValue);
  EXPECT_EQ(categories.majorIntervalWidth(), categories.valueCoordinate(1) - categories.valueCoordinate(0));
  std::vector<std::u16string> labelled;
  for (const TickLabel& label : categories.labels()) labelled.emplace_back(label.text.begin(), label.text.end());
  EXPECT_EQ(labelled, (std::vector<std::u16string>{u"Jan", u"Mar", u"May"}));
}

// The last value label of a bar chart and the last category of an area chart stand centred on the plot's end; the
// plot leaves them the room to hang into, inside its box.
TEST_F(AxisLayoutTest, LabelsAtThePlotsEndsStayInsideTheBox) {
  info.bounds = {0, 0, 1000, 600};
  const struct {
    GraphType type;
    std::uint32_t form;
    std::size_t axis;
  } cases[] = {{GraphType::Bar, 0, 1}, {GraphType::Line, GraphForm::Area, 0}};  // areas label on the ticks
  unsigned int item = 1;
  for (const auto& c : cases) {
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(c.type));
    component->graphForm(static_cast<ZVGraphFormtag>(c.form));
    axis(X1, AxisClass::Category, {u"Jan", u"Feb", u"May"});
    axis(Y1, AxisClass::Value);
    series({30, 50, 90}, Y1, X1);
    component->endChart();
    const Chart& chart = *component->chart();
    const Axis& across = *chart.axes[c.axis];
    ASSERT_FALSE(across.standsVertical());
    const Axis::Overhang overhang = across.labelOverhang();
    EXPECT_GT(overhang.after, 0) << across.labels().back().value;
    EXPECT_LE(chart.plotBox().right + overhang.after, chart.plotArea.box().right);
    EXPECT_GE(chart.plotBox().left - overhang.before, chart.plotArea.box().left);
  }
}

// An X axis that crosses inside the plot (a scatter with values below zero) keeps its end labels inside the box as
// one at the plot's edge does.
TEST_F(AxisLayoutTest, EndLabelsOfAnAxisCrossingInsideThePlotStayInsideTheBox) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::SmoothScatter));  // x across, as documents draw them
  axis(X1, AxisClass::X);
  axis(Y1, AxisClass::Value);
  category({1, 2.5, 4, 7.3});
  series({3, -5, 4, 8}, Y1, X1);
  component->endChart();
  const Chart& chart = *component->chart();
  const Axis& across = *chart.axisByType(X1);
  ASSERT_EQ(static_cast<AxisPosition>(across.axisPosition()), AxisPosition::Relative);
  const Axis::Overhang overhang = across.labelOverhang();
  EXPECT_GT(overhang.after, 0);
  EXPECT_LE(chart.plotBox().right + overhang.after, chart.plotArea.box().right);
  EXPECT_GE(chart.plotBox().left - overhang.before, chart.plotArea.box().left);
}

// An X axis that crosses inside the plot leaves out a label that would lie across the Y axis's line, as its first
// one does where the Y axis stands at the plot's left; the labels of an X axis at the plot's edge stay.
TEST_F(AxisLayoutTest, AnAxisCrossingThePlotDrawsNoLabelOverTheOtherAxis) {
  const struct {
    std::vector<double> values;
    bool crosses;
  } cases[] = {{{3, -5, 4, 8}, true}, {{3, 5, 4, 8}, false}};
  for (const auto& c : cases) {
    beginAnother(1000, 600, GraphType::SmoothScatter);
    axis(X1, AxisClass::X);
    axis(Y1, AxisClass::Value);
    category({-8, -3, 2, 7});
    series(c.values, Y1, X1);
    component->endChart();
    const Chart& chart = *component->chart();
    const GDIRECTtag plot = chart.plotBox();
    ASSERT_EQ(static_cast<AxisPosition>(chart.axisByType(X1)->axisPosition()) == AxisPosition::Relative, c.crosses);
    int across = 0;
    for (const zvt::VRect& shown : recorder.text.displayed) {
      GDIRECTtag box;
      shown.getBoundingRect(box);
      across += box.left < plot.left && box.right > plot.left && box.top < plot.bottom && box.bottom > plot.top;
    }
    EXPECT_EQ(across, 0) << "crossing " << c.crosses;
    // The X axis keeps its other labels: those from -5 up.
    EXPECT_GE(recorder.text.displayed.size(), 5u) << "crossing " << c.crosses;
  }
}

TEST_F(AxisLayoutTest, LabelsHangByThePointTowardsTheirAxis) {
  Chart& chart = columns({u"a"}, {1});
  Axis& axis = *chart.axes[1];
  const struct {
    AxisPosition position;
    bool upright;
    ZVAlignPointtag anchor;
  } cases[] = {
      {AxisPosition::Left, false, ZVAlignPointtag::MiddleRight},
      {AxisPosition::Right, false, ZVAlignPointtag::MiddleLeft},
      {AxisPosition::Top, false, ZVAlignPointtag::BottomCentre},
      {AxisPosition::Bottom, false, ZVAlignPointtag::TopCentre},
      {AxisPosition::Bottom, true, ZVAlignPointtag::MiddleRight},
  };
  for (const auto& c : cases) {
    axis.setAxisPosition(at(c.position));
    if (c.upright) {
      axis.labelAngle.set(Upright);
    } else {
      axis.labelAngle.clear();
    }
    EXPECT_EQ(axis.calcLabelAnchorPoint(), static_cast<std::uint32_t>(c.anchor))
        << static_cast<unsigned int>(c.position);
  }
}

// Labels that crowd along the axis at any font size are thinned out: more ticks per label, until neighbours fit.
TEST_F(AxisLayoutTest, CrowdedCategoryLabelsAreThinnedOut) {
  std::vector<std::u16string> names;
  std::vector<double> values;
  for (int i = 0; i < 40; ++i) {
    names.push_back(u"Category" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    values.push_back(i);
  }
  Chart& chart = columns(names, values, 800, 400);
  const Axis& categories = *chart.axes[0];
  EXPECT_GT(categories.ticksPerLabel(), 1);
  ASSERT_GE(categories.labels().size(), 2u);
  EXPECT_LT(categories.labels().size(), names.size());
  // Neighbouring labels now leave room between them along the axis.
  const int step = categories.valueCoordinate(categories.labels()[1].value) -
                   categories.valueCoordinate(categories.labels()[0].value);
  EXPECT_GE(step, categories.maxLabelWidth());
  EXPECT_LE(categories.layoutWidth(), chart.plot.width() + chart.plot.width() / 10);
}

// Names of the document's own text shrink with the axis's font scale, as names at a point do: two dozen names
// along a bar chart's upright category axis all stay, smaller, and long names wrap to the room beside the axis.
TEST_F(AxisLayoutTest, CategoryNamesOfTheDocumentShrinkAndWrapToTheirRoom) {
  const struct {
    int count;
    std::u16string stem;
    int chartWidth;
    bool shrinks, wraps;
  } cases[] = {{24, u"Item ", 1000, true, false},
               {4, u"A category name that is forty-six characters ", 500, false, true}};
  for (const auto& c : cases) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    std::vector<std::u16string> names;
    std::vector<double> values;
    for (int i = 0; i < c.count; ++i) {
      const std::string digits = std::to_string(i);
      names.push_back(c.stem + std::u16string(digits.begin(), digits.end()));
      values.push_back(i + 1);
    }
    info.bounds = {0, 0, c.chartWidth, 560};
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Bar));
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
    // The recorder's lines are 20 high, whatever the font: a font of that size keeps gaps in proportion.
    zvt::BasicStyle type(true);
    type.editFont().setSize(zvt::test::kLineHeight);
    component->axisTextStyle(type);
    for (std::size_t k = 0; k < names.size(); ++k) {
      const auto item = 100u + static_cast<unsigned int>(k);
      recorder.text.setFrameText(item, names[k]);
      component->labelDatum(item, nullptr, 0, 0);
    }
    component->endAxis();
    axis(Y1, AxisClass::Value);
    series(values, Y1, X1);
    component->endChart();
    Chart& chart = *component->chart();
    const Axis& categories = *chart.axes[0];
    const int count = c.count;
    SCOPED_TRACE(count);
    EXPECT_EQ(categories.ticksPerLabel(), 1);
    ASSERT_EQ(categories.labelObjects().size(), names.size());
    for (const auto& label : categories.labelObjects()) EXPECT_TRUE(label->visible);
    EXPECT_EQ(categories.fontScale() < 1.0f, c.shrinks);
    EXPECT_GT(categories.fontScale(), 0.7f);
    // Measured at the font scale: a line of the recorder's type is kLineHeight high at full size.
    const auto& first = *categories.labelObjects()[0];
    EXPECT_EQ(first.lineCount() > 1, c.wraps);
    EXPECT_EQ(first.getBoundingBoxHeight() / first.lineCount(),
              static_cast<int>(zvt::test::kLineHeight * categories.fontScale()));
    EXPECT_LE(categories.layoutHeight(), chart.plot.height() + chart.plot.height() / 10);
    EXPECT_LE(categories.layoutWidth(), chart.plot.width() + chart.plot.width() / 10);
    EXPECT_TRUE(context.warnings().empty());
  }
}

// Long names of the document's own text on a short axis wrap to their share of its length, as names at a point do.
TEST_F(AxisLayoutTest, LongNamesOfTheDocumentOnAShortAxisWrap) {
  const std::u16string names[] = {u"Administration", u"Engineering", u"Manufacturing", u"Procurement"};
  Chart& chart = columns({u"a", u"b", u"c", u"d"}, {1, 2, 3, 4}, 400, 600);
  Axis& categories = *chart.axes[0];
  DataSet items;
  items = categories.labelData;
  for (int k = 0; k < 4; ++k) {
    items.pointAt(k).labelItemId.set(100u + static_cast<unsigned int>(k));
    recorder.text.setFrameText(100u + static_cast<unsigned int>(k), names[k]);
  }
  categories.setLabelData(items);
  categories.setup();
  chart.layout();
  EXPECT_FALSE(categories.labelAngle.isSet());
  EXPECT_EQ(categories.ticksPerLabel(), 1);
  for (const auto& label : categories.labelObjects()) EXPECT_GT(label->lineCount(), 1);
  EXPECT_LE(categories.layoutWidth(), chart.plot.width() + chart.plot.width() / 10);
  EXPECT_GE(categories.layoutHeight(), categories.maxLabelHeight());
}

// A host number format that asks for a colour paints the tick labels it formats; one that asks for none leaves
// them in the axis's text colour.
TEST_F(AxisLayoutTest, TickLabelsTakeTheColourTheirNumberFormatAsksFor) {
  constexpr unsigned int Red = 0x0000FF;
  const struct {
    unsigned int asked;
    bool painted;
  } cases[] = {{Red, true}, {0, false}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    info.formatColour = c.asked;
    info.bounds = {0, 0, 1000, 600};
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, {u"a", u"b"});
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisNumberFormat(7);
    component->endAxis();
    series({20, 40}, Y1, X1);
    component->endChart();
    const Axis& values = *component->chart()->axisByType(Y1);
    ASSERT_FALSE(values.labels().empty());
    EXPECT_EQ(values.labels().front().text, u"0");
    for (const auto& label : values.labelObjects()) {
      const zvt::Brush* brush = label->charStyle.textBrush();
      ASSERT_NE(brush, nullptr);
      EXPECT_EQ(brush->color() == Red, c.painted) << c.asked;
    }
  }
}

TEST_F(AxisLayoutTest, DisplayUnitsGetTheHostsWordBesideTheLabels) {
  const struct {
    double scale;
    std::u16string words;
  } cases[] = {{1000, u"Thousands"}, {1e6, u"Millions"}, {10, u""}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    info.bounds = {0, 0, 1000, 600};
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, {u"a"});
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisScale(c.scale, false, 1, zvt::RectBorderStyle{}, false, false, true, 0, nullptr);
    component->endAxis();
    series({5000}, Y1, X1);
    component->endChart();
    const Axis& values = *component->chart()->axisByType(Y1);
    ASSERT_NE(values.displayUnitLabel(), nullptr) << c.scale;
    zvt::WString text;
    values.displayUnitLabel()->getText(text);
    EXPECT_EQ(std::u16string(text.begin(), text.end()), c.words);
  }
}

/// The tick labels' texts of an axis, in order.
std::vector<std::u16string> tickTexts(const Axis& axis) {
  std::vector<std::u16string> texts;
  for (const TickLabel& label : axis.labels()) texts.emplace_back(label.text.begin(), label.text.end());
  return texts;
}

// Display units divide the tick labels alone: the data labels read the values as they are.
TEST_F(AxisLayoutTest, DisplayUnitsDivideTheTickLabelsAlone) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  axis(X1, AxisClass::Category, {u"a", u"b", u"c"});
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisScale(1000, false, 1, zvt::RectBorderStyle{}, false, false, true, 0, nullptr);
  component->axisMin(0);
  component->axisMax(10000);
  component->axisMajorInterval(5000);
  component->axisFlags(AxisFlags::MinGiven | AxisFlags::MaxGiven | AxisFlags::MajorGiven);
  component->endAxis();
  DataSeries& s = series({1500, 4200, 9000}, Y1, X1);
  s.seriesFlags.set(LabelValueFlag);
  component->endChart();
  Chart& chart = *component->chart();
  EXPECT_EQ(tickTexts(*chart.axisByType(Y1)), (std::vector<std::u16string>{u"0", u"5", u"10"}));
  const std::u16string expected[] = {u"1500", u"4200", u"9000"};
  for (int i = 0; i < 3; ++i) {
    const auto* label = reinterpret_cast<const char16_t*>(s.labelAt(i, chart));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::u16string(label), expected[i]);
  }
}

// Tick labels carry the digits that tell neighbouring ticks apart, and data labels the digits their values need,
// however small or however far from zero the values are.
TEST_F(AxisLayoutTest, LabelsKeepTheDigitsThatTellThemApart) {
  const struct {
    std::vector<double> values;
    std::u16string dataLabel;
  } cases[] = {{{1000000.001, 1000000.002, 1000000.003}, u"1000000.002"}, {{1e-15, 2e-15, 3e-15}, u"2E-15"}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    info.bounds = {0, 0, 1000, 600};
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, {u"a", u"b", u"c"});
    axis(Y1, AxisClass::Value);
    DataSeries& s = series(c.values, Y1, X1);
    s.seriesFlags.set(LabelValueFlag);
    component->endChart();
    Chart& chart = *component->chart();
    const auto texts = tickTexts(*chart.axisByType(Y1));
    ASSERT_GE(texts.size(), 2u) << c.values[0];
    for (std::size_t i = 1; i < texts.size(); ++i) {
      EXPECT_NE(texts[i], texts[i - 1]) << c.values[0] << ": " << ::testing::PrintToString(texts);
    }
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(s.labelAt(1, chart))), c.dataLabel);
  }
}

// A percent axis shows whole percentages before any host format would show the shares themselves; its data labels
// and other axes keep the format.
TEST_F(AxisLayoutTest, APercentAxisShowsPercentagesWhateverItsFormat) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x81));
  axis(X1, AxisClass::Category, {u"a", u"b"});
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisFlags(AxisFlags::Percent);
  component->axisNumberFormat(7);
  component->endAxis();
  DataSeries& s = series({1, 3}, Y1, X1);
  s.seriesFlags.set(LabelValueFlag);
  series({3, 1}, Y1, X1);
  component->endChart();
  Chart& chart = *component->chart();
  const auto texts = tickTexts(*chart.axisByType(Y1));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), u"0%");
  EXPECT_EQ(texts.back(), u"100%");
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(s.labelAt(1, chart))), u"3");
}

// An axis title has the frame its title message gives, as a chart title has: the axis makes room for it and
// draws its fill and lines round the text.
TEST_F(AxisLayoutTest, AnAxisTitleKeepsItsFrame) {
  zvt::RectBorderStyle framed;
  framed.setLine(0x0000FF, 2);
  framed.setPadding(3);
  framed.setBrush(zvt::Brush(0x00FFFF, 0));
  int widths[2] = {};
  unsigned int item = 1;
  for (const bool withFrame : {false, true}) {
    recorder.clear();
    info.bounds = {0, 0, 1000, 600};
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    recorder.text.setFrameText(70, u"Sales");
    component->title(70, static_cast<ZVChartTitleTypetag>(TitleType::FirstAxis + 2), {0, 0, 0, 0}, false, false,
                     withFrame ? framed : zvt::RectBorderStyle{}, ZVHorizAligntag::Centre, ZVVertAligntag::Middle,
                     zvt::BasicStyle());
    series({4}, Y1, X1);
    component->endChart();
    widths[withFrame ? 1 : 0] = component->chart()->axisByType(Y1)->layoutWidth();
    const auto fills = linesStartingWith("rect");
    const bool filled = std::any_of(fills.begin(), fills.end(), [](const std::string& line) {
      return line.find("brush(0,#FFFF00)") != std::string::npos;
    });
    EXPECT_EQ(filled, withFrame);
  }
  EXPECT_EQ(widths[1] - widths[0], framed.leftInset() + framed.rightInset());
}

// An axis title longer than its axis wraps within the axis's length, level or turned upright, rather than running
// past the chart or losing its ends: it stays inside the chart, covers no label, and two such titles do not meet.
TEST_F(AxisLayoutTest, ALongAxisTitleWrapsWithinItsAxis) {
  const struct { bool level, upright; } cases[] = {{true, false}, {false, true}, {true, true}};
  std::u16string words;
  for (int i = 0; i < 20; ++i) words += u"word ";  // 1000 wide in one line
  recorder.text.setFrameText(70, words);
  recorder.text.setFrameText(71, words);
  for (const auto& c : cases) {
    beginAnother(600, 600, GraphType::Column);
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    const auto title = [&](unsigned int text, std::uint32_t type) {
      component->title(text, static_cast<ZVChartTitleTypetag>(type), {0, 0, 0, 0}, false, false, zvt::RectBorderStyle{},
                       ZVHorizAligntag::Centre, ZVVertAligntag::Middle, zvt::BasicStyle());
    };
    if (c.level) title(70, TitleType::FirstAxis);
    if (c.upright) title(71, TitleType::FirstAxis + 2);
    series({4}, Y1, X1);
    component->endChart();
    const Chart& chart = *component->chart();
    // The titles are the only turned text and the only level text of more than one line (20 high) or of a line
    // longer than a label's.
    std::optional<GDIRECTtag> level, upright;
    std::vector<GDIRECTtag> others;
    for (const zvt::VRect& shown : recorder.text.displayed) {
      GDIRECTtag box;
      shown.getBoundingRect(box);
      if (shown.angle() != 0)
        upright = box;
      else if (box.bottom - box.top > 20 || box.right - box.left > 300)
        level = box;
      else
        others.push_back(box);
    }
    ASSERT_EQ(level.has_value(), c.level);
    ASSERT_EQ(upright.has_value(), c.upright);
    const auto overlap = [](const GDIRECTtag& a, const GDIRECTtag& b) {
      return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const auto& box : {level, upright}) {
      if (!box) continue;
      EXPECT_GE(box->left, 0);
      EXPECT_GE(box->top, 0);
      EXPECT_LE(box->right, 600);
      EXPECT_LE(box->bottom, 600);
      for (const GDIRECTtag& other : others) EXPECT_FALSE(overlap(*box, other)) << other.left << "," << other.top;
    }
    if (level) {
      EXPECT_LE(level->right - level->left, chart.axisByType(X1)->length());
    }
    if (upright) {
      EXPECT_LE(upright->bottom - upright->top, chart.axisByType(Y1)->length());
    }
    if (level && upright) {
      EXPECT_FALSE(overlap(*level, *upright));
    }
  }
}

// Label data whose points chain a second row: the second row's labels stand centred over their runs.
TEST_F(AxisLayoutTest, SecondLabelRowsCentreOverTheirRuns) {
  Chart& chart = columns({u"a", u"b", u"c", u"d"}, {1, 2, 3, 4});
  Axis& categories = *chart.axes[0];
  DataSet rows;
  rows = categories.labelData;
  rows.pointAt(0).createNextData().setText(reinterpret_cast<const unsigned short*>(u"H1"), 2);
  rows.pointAt(1).createNextData().setNullDatum();
  rows.pointAt(2).createNextData().setText(reinterpret_cast<const unsigned short*>(u"H2"), 2);
  rows.pointAt(3).createNextData().setNullDatum();
  categories.setLabelData(rows);
  categories.setup();
  EXPECT_EQ(categories.labelLevels(), 1);
  std::vector<double> upper;
  for (const TickLabel& label : categories.labels()) {
    if (label.level == 1) upper.push_back(label.value);
  }
  ASSERT_EQ(upper.size(), 2u);
  EXPECT_DOUBLE_EQ(upper[0], (categories.indexValue(0) + categories.indexValue(1)) / 2);
  EXPECT_DOUBLE_EQ(upper[1], (categories.indexValue(2) + categories.indexValue(3)) / 2);
}

// Label data with numbers stand at their numbers, so two points at one number would name one place twice.
TEST_F(AxisLayoutTest, TwoLabelPointsAtOneValueAreRefused) {
  Chart& chart = columns({u"a", u"b"}, {1, 4});
  Axis& values = *chart.axisByType(Y1);
  DataSet points;
  points.pointAt(0).setNumber(1);
  points.pointAt(1).setNumber(2);
  values.setLabelData(points);
  EXPECT_NO_THROW(values.setup());
  points.pointAt(2).setNumber(2);
  values.setLabelData(points);
  try {
    values.setup();
    FAIL() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::Unsupported);
    EXPECT_STREQ(e.what(), "Axis tick corresponds to multiple data points");
  }
}

// The radar stands in a centred square; its value axis draws one spoke per category and a web of grid lines. The
// square is large enough that the labels leave the radar a radius.
TEST_F(AxisLayoutTest, RadarDrawsSpokesAndAWeb) {
  info.bounds = {0, 0, 2000, 1200};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Radar));
  axis(X1, AxisClass::Category, {u"a", u"b", u"c", u"d", u"e"});
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisMajorGridPen(Y1, zvt::Pen(0x808080, 1));
  component->endAxis();
  series({1, 2, 3, 4, 5}, Y1, X1);
  recorder.clear();
  component->endChart();
  const Chart& chart = *component->chart();
  const GDIRECTtag plot = drawnPlot(chart);
  EXPECT_EQ(plot.right - plot.left, plot.bottom - plot.top);
  const Axis& values = *chart.axisByType(axisType(AxisType::RadarValue));
  const auto majors =
      std::count_if(values.ticks().begin(), values.ticks().end(), [](const AxisTick& t) { return t.major; });
  // Each category draws a web line per major tick between its spoke and the next, and one spoke from the centre,
  // its ends turned round it, with the value labels along it.
  const int cx = (plot.left + plot.right) / 2;
  const int cy = (plot.top + plot.bottom) / 2;
  ASSERT_GT(values.length(), 0);
  EXPECT_LT(values.length(), (plot.right - plot.left) / 2) << "the category labels stand outside the radius";
  const std::string centre = "line (" + std::to_string(cx) + "," + std::to_string(cy) + ") (";
  std::size_t web = 0, spokes = 0;
  for (const std::string& line : linesStartingWith("line ")) {
    if (line.find("#808080") != std::string::npos) ++web;
    EXPECT_EQ(line.find(" t["), std::string::npos) << line;
    int ex = 0, ey = 0;
    if (line.rfind(centre, 0) != 0 || std::sscanf(line.c_str() + centre.size(), "%d,%d", &ex, &ey) != 2) continue;
    if (std::abs(std::hypot(ex - cx, ey - cy) - values.length()) <= 1.5) ++spokes;
  }
  EXPECT_EQ(web, static_cast<std::size_t>(5 * majors));
  EXPECT_EQ(spokes, 5u);
  const std::size_t labelled = linesStartingWith("displayTextAtPoint").size();
  EXPECT_GE(labelled, 5 * values.labels().size()) << "every spoke carries the value labels";
}

// A value label reads upright on every spoke: on one that points downward it turns half a turn back and hangs by
// the opposite point, so that it still covers the same place beside the spoke.
TEST(SpokeLabels, ReadUprightOnEverySpoke) {
  constexpr float Degree = 3.1415927f / 180;
  const struct {
    float spoke, turn;
    ZVAlignPointtag anchor;
  } cases[] = {{0, 0, ZVAlignPointtag::MiddleRight},
               {72, 72, ZVAlignPointtag::MiddleRight},
               {144, -36, ZVAlignPointtag::MiddleLeft},
               {216, 36, ZVAlignPointtag::MiddleLeft},
               {288, 288, ZVAlignPointtag::MiddleRight}};
  for (const auto& c : cases) {
    const SpokeLabelTurn turn = uprightOnSpoke(c.spoke * Degree, ZVAlignPointtag::MiddleRight);
    EXPECT_NEAR(turn.radians, c.turn * Degree, 1e-5) << c.spoke;
    EXPECT_EQ(turn.anchor, c.anchor) << c.spoke;
  }
  EXPECT_EQ(uprightOnSpoke(180 * Degree, ZVAlignPointtag::BottomLeft).anchor, ZVAlignPointtag::TopRight);
}

// Where the spokes meet, the labels of the lowest values would lie over each other: each is drawn once.
TEST_F(AxisLayoutTest, RadarValueLabelsAtTheCentreAreDrawnOnce) {
  info.bounds = {0, 0, 2000, 1200};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Radar));
  axis(X1, AxisClass::Category, {u"a", u"b", u"c", u"d", u"e"});
  axis(Y1, AxisClass::Value);
  series({4, -10, 5, 2, 4}, Y1, X1);
  component->endChart();
  std::string centre;
  for (const std::string& line : linesStartingWith("createTextAtPoint \"-10\""))
    centre = line.substr(line.rfind(' ') + 1);
  ASSERT_FALSE(centre.empty());
  const auto drawn = linesStartingWith("displayTextAtPoint " + centre + " ");
  EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(AxisLayoutTest, OfTwoAxesOnOneSideOnlyTheFirstIsDrawn) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  axis(X1, AxisClass::Category, {u"a", u"b"});
  axis(Y1, AxisClass::Value);
  component->beginAxis(Y2);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisPosition(at(AxisPosition::Left));
  component->endAxis();
  series({1, 2}, Y1, X1);
  series({100, 200}, Y2, X1);
  recorder.clear();
  component->endChart();
  // Three axis lines would be three lines along the plot's edges; the second left axis draws none.
  const Chart& chart = *component->chart();
  const GDIRECTtag plot = drawnPlot(chart);
  int vertical = 0;
  for (const std::string& line : linesStartingWith("line ")) {
    const std::string x = std::to_string(plot.left) + ",";
    if (line.rfind("line (" + x, 0) == 0 && line.find(") (" + x) != std::string::npos) ++vertical;
  }
  EXPECT_EQ(vertical, 1);
}

// With cross type 1 the value axis's line stands where the numeric axis across is nearest to 0.
TEST_F(AxisLayoutTest, CrossTypeOneMovesTheLineToZero) {
  const struct { double low, high, at; } cases[] = {{-5, 10, 0}, {2, 10, 2}};
  for (const auto& c : cases) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    info.bounds = {0, 0, 1000, 600};
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::SmoothScatter));
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::X));
    component->axisMin(c.low);
    component->axisMax(c.high);
    component->axisFlags(0x4 | 0x8);
    component->endAxis();
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisCrossType(static_cast<ZVAxisCrossTypetag>(1));
    component->endAxis();
    series({1, 2, 3}, Y1, X1);
    recorder.clear();
    component->endChart();
    const Chart& chart = *component->chart();
    const GDIRECTtag plot = drawnPlot(chart);
    const int x = plot.left + chart.axisByType(X1)->valueCoordinate(c.at);
    const std::string line = "line (" + std::to_string(x) + "," + std::to_string(plot.bottom) + ") (" +
                             std::to_string(x) + "," + std::to_string(plot.top) + ")";
    EXPECT_EQ(linesStartingWith(line).size(), 1u) << c.low;
  }
}

// A hidden axis claims no room and draws nothing of itself, but its grid lines still cross the plot.
TEST_F(AxisLayoutTest, AHiddenAxisKeepsOnlyItsGrid) {
  info.bounds = {0, 0, 1000, 600};
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  axis(X1, AxisClass::Category, {u"a", u"b"});
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisFlags(0x4000);
  component->axisMajorGridPen(Y1, zvt::Pen(0x808080, 1));
  component->endAxis();
  series({1, 2}, Y1, X1);
  recorder.clear();
  component->endChart();
  const Chart& chart = *component->chart();
  const Axis& values = *chart.axisByType(Y1);
  EXPECT_EQ(values.layoutWidth(), 0);
  EXPECT_EQ(chart.plotBox().left, chart.plotArea.box().left);
  const auto majors =
      std::count_if(values.ticks().begin(), values.ticks().end(), [](const AxisTick& t) { return t.major; });
  std::size_t grid = 0;
  for (const std::string& line : linesStartingWith("line ")) grid += line.find("#808080") != std::string::npos;
  EXPECT_EQ(grid, static_cast<std::size_t>(majors));
  // No value labels: the only texts are the two category names.
  EXPECT_EQ(linesStartingWith("displayTextAtPoint").size() + linesStartingWith("displayTextFrame").size(), 2u);
}

// A given interval that would need more ticks than an axis makes counts as automatic, with the tick warning, rather
// than labelling only the start of the axis and laying out thousands of labels in every pass; one within the limit
// stays.
// A category axis of more categories than an axis has ticks cuts its list without a word: the document asked for
// no interval. An interval that the document gives, and that makes too many ticks, is told of once.
TEST_F(AxisLayoutTest, TicksTheEngineChoseAreCutWithoutAWord) {
  const std::vector<double> many(2500, 1.0);
  const struct {
    std::optional<double> interval;
    std::size_t warnings;
  } cases[] = {{std::nullopt, 0}, {0.5, 1}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    info.bounds = {0, 0, 1000, 600};
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
    component->beginAxis(X1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
    if (c.interval) {
      component->axisMinorInterval(*c.interval);
      component->axisFlags(AxisFlags::MinorGiven);
    }
    component->endAxis();
    axis(Y1, AxisClass::Value);
    series(many, Y1, X1);
    const auto before = context.warnings().size();
    component->endChart();
    const auto warnings = context.warnings();
    EXPECT_EQ(warnings.size() - before, c.warnings) << ::testing::PrintToString(warnings);
  }
}

TEST_F(AxisLayoutTest, AnIntervalTooFineForTheAxisCountsAsAutomatic) {
  const struct {
    double interval, top;
    bool kept;
  } cases[] = {{1e-12, 1e6, false}, {1, 3000, false}, {1, 10, true}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    info.bounds = {0, 0, 1000, 600};
    begin(item++);
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
    axis(X1, AxisClass::Category, {u"a", u"b"});
    component->beginAxis(Y1);
    component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
    component->axisMajorInterval(c.interval);
    component->endAxis();
    series({0, c.top}, Y1, X1);
    const auto before = context.warnings().size();
    const auto start = std::chrono::steady_clock::now();
    component->endChart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << c.interval;
    const Axis& values = *component->chart()->axisByType(Y1);
    const auto warnings = context.warnings();
    const auto tooMany = std::count(warnings.begin() + static_cast<std::ptrdiff_t>(before), warnings.end(),
                                    "Axis.createIntervalTicks(): Exceeded maximum number of axis tick marks");
    if (c.kept) {
      EXPECT_EQ(values.majorInterval, c.interval);
      EXPECT_EQ(tooMany, 0);
    } else {
      EXPECT_GT(values.majorInterval, c.top / 100) << c.interval;
      EXPECT_LT(values.ticks().size(), 100u) << c.interval;
      EXPECT_EQ(tooMany, 1) << c.interval;
    }
  }
}

}  // namespace
}  // namespace charttovect::test
