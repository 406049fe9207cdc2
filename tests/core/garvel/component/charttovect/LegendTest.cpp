// The legend's entries (what they say, which sample they draw, which colour a band or slice takes), its flow
// direction and row limit, and the titles' position flags and given sizes.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "zvt/base/Exception.h"

namespace charttovect::test {
namespace {

std::string textOf(LegendEntry& entry) {
  zvt::WString text;
  entry.text().text.getText(text);
  return zvt::toUtf8(text);
}

class LegendTest : public ChartTest {
protected:
  /// A legend whose own data are the given texts; an empty text is a null datum, "-" no datum at all.
  void legend(const std::vector<std::u16string>& data = {}, unsigned int flags = 0) {
    component->beginLegend();
    if (flags != 0) component->legendFlags(flags);
    for (const auto& item : data) {
      if (item.empty()) {
        component->nullDatum();
      } else if (item == u"-") {
        component->formatDatum(nullptr, nullptr, 0, 0);
      } else {
        text(item);
      }
    }
    component->endLegend();
  }
  void type(std::uint32_t graphType, std::uint32_t subtype = 0, std::uint32_t form = 0) {
    component->graphType(static_cast<ZVGraphTypetag>(graphType));
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(subtype));
    component->graphForm(static_cast<ZVGraphFormtag>(form));
  }
  std::vector<std::string> texts() {
    std::vector<std::string> result;
    for (const auto& entry : component->chart()->legend->entries()) result.push_back(textOf(*entry));
    return result;
  }
  Legend& theLegend() { return *component->chart()->legend; }
  /// The first entry of a chart of `count` series of one value, with a legend of `flags`, on a page of those
  /// resolutions.
  LegendEntry& firstEntryOnPage(unsigned int across, unsigned int down, int count, unsigned int flags = 0) {
    info.dpi = across;
    info.verticalDpi = down;
    begin();
    legend({}, flags);
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    for (int i = 0; i < count; ++i) series({1}, Y1, X1);
    component->endChart();
    return *theLegend().entries().at(0);
  }
};

TEST_F(LegendTest, NamesSeriesEntriesAndCountsItems) {
  const struct {
    int itemCount;  // 0 leaves it unset
    std::vector<std::string> texts;
  } cases[] = {
      {0, {"Series1", "Series2", "Series3"}}, {2, {"Series1", "Series2"}}, {9, {"Series1", "Series2", "Series3"}}};
  for (const auto& c : cases) {
    begin();
    component->beginLegend();
    if (c.itemCount != 0) component->legendItemCount(c.itemCount);
    component->endLegend();
    axis(X1, AxisClass::Category, {u"a", u"b"});
    axis(Y1, AxisClass::Value);
    for (int i = 0; i < 3; ++i) series({1, 2}, Y1, X1);
    component->endChart();
    EXPECT_EQ(texts(), c.texts) << c.itemCount;
    component->create();
  }
}

TEST_F(LegendTest, LegendDataRenamesOrHidesSeries) {
  begin();
  legend({u"Alpha", u"", u"-"});
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  series({1}, Y1, X1);
  series({2}, Y1, X1);
  series({3}, Y1, X1).name = u"Gamma";
  component->endChart();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Alpha", "Gamma"}));
  // A legend at the right lists in a column; on a bar chart whose categories run upward, from the bottom.
  EXPECT_EQ(theLegend().flags, LegendFlags::Columns);
  EXPECT_EQ(theLegend().primaryDirection(), ZVLinearDirectiontag::BottomToTop);
}

TEST_F(LegendTest, SamplesFollowTheSeriesKindAndTheChartForm) {
  info.dpi = 1000;  // a line sample is 300 long
  const struct {
    const char* what;
    std::uint32_t subtype, form;
    bool line, marker;
    int markerWidth;
  } cases[] = {
      {"2D lines with markers", 0x11, 0x3000A, true, true, 300},
      {"3D lines", 0x12, 0x3000A, false, true, 80},
      {"areas", 0x11, 0x4000B, false, false, zvt::BasicStyle::defaultFontSize(1000) * 3 / 5},  // of the font
  };
  for (const auto& c : cases) {
    begin();
    legend();
    axis(X1, AxisClass::Category, {u"a"});
    axis(Y1, AxisClass::Value);
    DataSeries& s = series({1}, Y1, X1);
    s.seriesType.set(static_cast<ZVSeriesTypetag>(4));
    s.marker.shape = 2;
    s.marker.size = 80;
    type(4, c.subtype, c.form);
    component->endChart();
    LegendEntry& entry = *theLegend().entries().at(0);
    EXPECT_EQ(entry.drawsLine(), c.line) << c.what;
    EXPECT_EQ(entry.drawsMarker(), c.marker) << c.what;
    EXPECT_EQ(entry.markerWidth(), c.markerWidth) << c.what;
    component->create();
  }
}

TEST_F(LegendTest, KeepsAColourSwatchSquareOnThePageWhereItsResolutionsDiffer) {
  // The swatch is as high as three fifths of the text's font, in units down the page, and as wide in units across.
  const struct { unsigned int across, down; } pages[] = {{1000, 1000}, {1000, 500}, {500, 1000}};
  for (const auto& [across, down] : pages) {
    SCOPED_TRACE(testing::Message() << across << " by " << down);
    LegendEntry& entry = firstEntryOnPage(across, down, 1);
    const int high = zvt::BasicStyle::defaultFontSize(down) * 3 / 5;
    EXPECT_NEAR(entry.markerWidth(), high * static_cast<int>(across) / static_cast<int>(down), 1);
    component->create();
  }
}

TEST_F(LegendTest, ColumnsOfAStackedChartRunUpward) {
  begin();
  legend({}, LegendFlags::Columns);
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  series({1}, Y1, X1);
  type(2, 0x41, 1);
  component->endChart();
  EXPECT_EQ(theLegend().primaryDirection(), ZVLinearDirectiontag::BottomToTop);
}

TEST_F(LegendTest, RowsHoldAsManyEqualEntriesAsFit) {
  begin();
  legend({}, LegendFlags::Rows);
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  for (int i = 0; i < 5; ++i) series({1}, Y1, X1);
  component->endChart();
  Legend& l = theLegend();
  const int entry = l.entries().at(0)->width();
  l.setSize(entry * 5 / 2 + l.editBorder()->getOutsideWidth(0), 1000);
  l.layout();
  // min(250 / 100, (5 + 1) / 2) in the units of one entry.
  EXPECT_EQ(l.maxPerRow, 2);
}

// Entries side by side keep a line's height between the end of one's text and the next one's sample, even where
// the rows widen every entry to the widest.
TEST_F(LegendTest, EntriesInARowStandApart) {
  info.dpi = 72;  // an entry's padding is one unit
  begin();
  legend({}, LegendFlags::Rows);
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  for (const std::u16string name : {u"All negative", u"Gaps", u"C"}) {
    component->beginSeries(static_cast<unsigned int>(name.size()));
    component->seriesName(reinterpret_cast<const unsigned short*>(name.c_str()),
                          static_cast<unsigned int>(name.size()));
    component->seriesPlotAxis(Y1);
    component->seriesCatAxis(X1);
    component->beginSeriesData();
    number(1);
    component->endSeriesData();
    component->endSeries();
  }
  component->endChart();
  Legend& l = theLegend();
  ASSERT_EQ(l.childCount(), 3);
  for (int i = 0; i + 1 < l.childCount(); ++i) {
    auto& entry = static_cast<LegendEntry&>(*l.childAt(i));
    ASSERT_EQ(l.recordAt(i).y, l.recordAt(i + 1).y) << "one row";
    auto& next = static_cast<LegendEntry&>(*l.childAt(i + 1));
    const int textEnd = l.recordAt(i).x + entry.clientLeft() + entry.markerWidth() + entry.gap() + entry.text().width();
    const int nextSample = l.recordAt(i + 1).x + next.clientLeft();
    EXPECT_GE(nextSample - textEnd, entry.lineHeight(0)) << i;
  }
}

// The gap between entries side by side is a line's height on the page, in units across it, where the page's two
// resolutions differ: the legend that shows its entries in a row on a square page shows them in a row there too.
TEST_F(LegendTest, EntriesInARowStandALineApartOnThePageWhereItsResolutionsDiffer) {
  const struct { unsigned int across, down; } pages[] = {{1000, 1000}, {1000, 500}, {500, 1000}};
  for (const auto& [across, down] : pages) {
    SCOPED_TRACE(testing::Message() << across << " by " << down);
    LegendEntry& entry = firstEntryOnPage(across, down, 2, LegendFlags::Rows);
    const int padding = zvt::BasicStyle::pointsToUnits(1, down);  // the entry's own, on every side
    const int sideGap = 2 * (entry.clientLeft() - padding);
    EXPECT_NEAR(sideGap, entry.lineHeight(0) * static_cast<int>(across) / static_cast<int>(down), 2);
    component->create();
  }
}

// Entries too wide to stand side by side go into columns as high as the legend, here two entries each; the
// columns that reach past the legend's right edge are hidden.
TEST_F(LegendTest, ColumnsHoldAsManyEntriesAsFitBelowEachOther) {
  begin();
  legend({}, LegendFlags::Columns);
  axis(X1, AxisClass::Category, {u"a"});
  axis(Y1, AxisClass::Value);
  for (int i = 0; i < 5; ++i) series({1}, Y1, X1);
  component->endChart();
  Legend& l = theLegend();
  const int width = l.entries().at(0)->width();
  const int height = l.entries().at(0)->height();
  const zvt::RectBorderStyle& frame = *l.editBorder();
  l.setSize(frame.getOutsideWidth(width * 3 / 2), frame.getOutsideHeight(height * 5 / 2));
  l.layout();
  EXPECT_EQ(l.maxPerColumn, 2);
  std::vector<bool> visible;
  for (const auto& entry : l.entries()) visible.push_back(entry->visible);
  EXPECT_EQ(visible, (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(LegendTest, ContourBandsRunFromTheLowestWithTheLowestColourFirst) {
  begin();
  legend();
  component->beginAxis(Y1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisMin(0);
  component->axisMax(20);
  component->axisMajorInterval(10);
  component->endAxis();
  axis(X1, AxisClass::Category, {u"a", u"b"});
  series({3, 17}, Y1, X1);
  component->beginSeries(1);
  component->seriesType(static_cast<ZVSeriesTypetag>(266));
  component->beginSeriesData();
  const zvt::Brush first(0x0000FF, 0);
  const zvt::Brush second(0x00FF00, 0);
  component->formatDatum(nullptr, &first, 0, 0);
  component->formatDatum(nullptr, &second, 0, 0);
  component->endSeriesData();
  component->endSeries();
  type(14, 0x12, 0x27);
  component->endChart();
  Legend& l = theLegend();
  ASSERT_EQ(l.entries().size(), 2u);
  // Made from the top band down, flowed from the lowest up.
  EXPECT_EQ(textOf(*l.entries()[0]), "10 - 20");
  EXPECT_EQ(textOf(*l.entries()[1]), "0 - 10");
  EXPECT_EQ(static_cast<const void*>(l.childAt(0)), static_cast<const void*>(l.entries()[1].get()));
  ASSERT_NE(l.entries()[1]->markerBrush(), nullptr);
  EXPECT_EQ(l.entries()[1]->markerBrush()->color(), first.color());
  EXPECT_EQ(l.entries()[0]->markerBrush()->color(), second.color());
}

TEST_F(LegendTest, PieEntriesNameTheSlicesInTheirColours) {
  begin();
  legend({u"-", u""});  // the first slice takes its category's name, the second is left out
  component->beginCategory();
  component->beginCategoryNames();
  text(u"North");
  text(u"East");
  text(u"South");
  component->endCategoryNames();
  component->endCategory();
  series({1, 2, 3}, Y1, X1).seriesType.set(static_cast<ZVSeriesTypetag>(256));
  component->beginSeries(1);
  component->seriesType(static_cast<ZVSeriesTypetag>(258));
  component->beginSeriesData();
  const zvt::Brush brushes[] = {zvt::Brush(0x0000FF, 0), zvt::Brush(0x00FF00, 0), zvt::Brush(0xFF0000, 0)};
  for (const auto& brush : brushes) component->formatDatum(nullptr, &brush, 0, 0);
  component->endSeriesData();
  component->endSeries();
  type(7);
  component->endChart();
  EXPECT_EQ(texts(), (std::vector<std::string>{"North", "South"}));
  const Legend& l = theLegend();
  ASSERT_NE(l.entries().at(1)->markerBrush(), nullptr);
  EXPECT_EQ(l.entries()[1]->markerBrush()->color(), brushes[2].color());
  EXPECT_EQ(l.entries()[0]->series(), nullptr);
}

TEST_F(LegendTest, APieWithoutSeriesHasAnEmptyLegendThatStillDraws) {
  begin();
  legend();
  type(7);
  component->endChart();
  EXPECT_TRUE(theLegend().entries().empty());
  EXPECT_GE(theLegend().width(), 0);
}

// Without a category a slice is named as its data label is: by the category axis' label, else by its number.
TEST_F(LegendTest, APieWithoutACategoryNamesItsSlicesByTheAxisLabels) {
  const struct {
    std::vector<std::u16string> axisLabels;
    std::vector<std::string> entries;
  } cases[] = {{{u"North", u"East", u"South"}, {"West", "East", "South"}}, {{u"North"}, {"West", "2", "3"}}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    begin(item++);
    legend({u"West"});  // the first slice's own name; the others have no item
    axis(X1, AxisClass::Category, c.axisLabels);
    series({1, 2, 3}, Y1, X1).seriesType.set(static_cast<ZVSeriesTypetag>(256));
    type(7);
    component->endChart();
    EXPECT_EQ(texts(), c.entries);
  }
  // The axis that names the slices stands nowhere without a word; one that the document places is told it cannot.
  EXPECT_EQ(context.warnings(), std::vector<std::string>{});
  begin(item++);
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  component->axisPosition(static_cast<ZVAxisPositiontag>(AxisPosition::Bottom));
  component->endAxis();
  series({1, 2, 3}, Y1, X1).seriesType.set(static_cast<ZVSeriesTypetag>(256));
  type(7);
  component->endChart();
  EXPECT_EQ(context.warnings(), std::vector<std::string>{"Axis position must be SOC_POSITION_NONE for pie charts"});
}

TEST(CollectPointText, JoinsTheLastPartFirst) {
  DataPoint point;
  point.text = u"one";
  point.createNextData().text = u"two";
  point.nextData->createNextData().text = u"three";
  zvt::WString text;
  collectPointText(point, text);
  EXPECT_EQ(zvt::toUtf8(text), "three two one");

  // A long chain is walked without recursion; each part after one with text adds its space, empty or not.
  DataPoint chain;
  DataPoint* part = &chain;
  for (int i = 0; i < 100000; ++i) part = &part->createNextData();
  part->text = u"end";
  zvt::WString joined;
  collectPointText(chain, joined);
  EXPECT_EQ(joined.size(), 3u + 100000u);
  EXPECT_EQ(zvt::toUtf8(joined.substr(0, 4)), "end ");
}

TEST_F(ChartTest, TitlesCompleteTheirPositionAndForgetAGivenSize) {
  begin();
  Title& title = component->chart()->createTitle();
  EXPECT_EQ(title.position(), 0x48u);
  const struct {
    unsigned int given, stored;
  } cases[] = {{0, 0x24}, {0x8, 0x48}, {0x2, 0x22}, {0x20, 0x24}, {0x40, 0x50}, {0x48, 0x48}};
  for (const auto& [given, stored] : cases) {
    title.setPosition(given);
    EXPECT_EQ(title.position(), stored) << given;
  }
  title.setPreferredSize(500, 300);
  EXPECT_EQ(title.preferredWidth(0), 500);
  EXPECT_TRUE(title.textObject().autoScale);
  title.resetLayout();
  EXPECT_FALSE(title.textObject().autoScale);
  EXPECT_NE(title.preferredWidth(0), 500);
}

}  // namespace
}  // namespace charttovect::test
