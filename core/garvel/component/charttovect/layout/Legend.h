// The legend: a flow of entries, one per data series, per pie slice or per contour band, each a small sample of the
// series' look (a swatch, a line, a marker, or a line with a marker at its middle) followed by a text.
//
// Setup makes the entries from the series list and the legend's own data and chooses the flow direction from the
// legend flags and the kind of chart. Layout decides between rows and columns for the room the chart gives it,
// evens out the entries' sizes, and hides the entries that do not fit: the legend never scales its text down.
#pragma once

#include <memory>
#include <vector>

#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/glyph/Composition.h"
#include "garvel/glyph/FlowComposition.h"
#include "garvel/glyph/TextGlyph.h"
#include "garvel/support/DynamicValue.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Style.h"

namespace charttovect {

class Chart;
class DataSeries;
class Legend;

/// Legend flags: how the entries run.
namespace LegendFlags {
constexpr unsigned int Columns = 0x1, Rows = 0x2;
}  // namespace LegendFlags

/// One entry of the legend: the sample on the left, the text glyph (its one child) on the right.
class LegendEntry final : public zvt::Composition {
public:
  /// The text of a data point: its change item when it names one, else its own text.
  LegendEntry(Legend& legend, const DataPoint& point);
  LegendEntry(Legend& legend, const zvt::WString& text, const zvt::Style& style);

  /// Decides the sample from the series' type and the chart's form and sizes it.
  void setSeries(const DataSeries& series);
  void setMarkerBrush(const zvt::Brush& brush);
  void setMarkerWidth(int width);
  int markerWidth() const { return markerWidth_; }
  int markerHeight() const { return markerHeight_; }
  bool drawsLine() const { return drawLine_; }
  bool drawsMarker() const { return drawMarker_; }
  const zvt::Brush* markerBrush() const { return markerBrush_.get(); }
  const DataSeries* series() const { return series_; }
  /// The room between sample and text.
  int gap();
  /// Room on each side, half the gap, so that the entries of a row keep the gap between them.
  void setSideGap(int gap);
  /// The height of the text's first line, else of its font, else of the series' label font, else the fallback.
  int lineHeight(int fallback);
  int fallbackLineHeight() const;

  int width() override;
  void setWidth(int width) override;
  int minimumWidth() override;
  int maximumWidth() override;
  int preferredWidth(int hint) override;
  bool autoWidth() override { return text_.autoWidth(); }
  int height() override;
  void setHeight(int height) override;
  int minimumHeight() override;
  int maximumHeight() override;
  int preferredHeight(int hint) override;
  bool autoHeight() override { return text_.autoHeight(); }
  void setSize(int width, int height) override;
  void render(int x, int y, ZVAlignPointtag align) override;
  void layout() override;

  const char* className() const override { return "LegendEntry"; }

  zvt::TextGlyph& text() { return text_; }
  /// Cleared by the legend's layout for an entry that does not fit; nothing makes it visible again.
  bool visible = true;

private:
  explicit LegendEntry(Legend& legend);
  int outsideWidth(int client);
  int outsideHeight(int client);
  int clientWidthOf(int outside);
  int clientHeightOf(int outside);
  int sampleWidth() { return markerWidth_ + gap(); }
  void drawMarkerAt(int x, int y);

  Legend& legend_;
  const DataSeries* series_ = nullptr;
  int markerWidth_ = 0;
  int markerHeight_ = 0;
  zvt::TextGlyph text_;
  bool drawLine_ = false;
  bool drawMarker_ = false;
  std::unique_ptr<zvt::Brush> markerBrush_;
};

class Legend final : public zvt::FlowComposition {
public:
  explicit Legend(Chart& chart);
  ~Legend() override;

  void setPreferredLocation(int x, int y);
  void setPreferredSize(int width, int height);
  bool hasPreferredLocation() const { return locationGiven_; }
  GDIPOINTtag preferredLocation() const { return location_; }
  int preferredWidth(int hint) override;
  int preferredHeight(int hint) override;
  void resetLayout();

  /// Makes the entries; the chart runs it once, when the chart ends.
  void setup();
  void layout() override;
  void renderBackground(const GDIRECTtag& rect) override;

  Chart& chart() const { return chart_; }
  /// The entries in the order they were made, which is also the flow's for all but contour bands.
  const std::vector<std::unique_ptr<LegendEntry>>& entries() const { return entries_; }

  const char* className() const override { return "Legend"; }

  /// The legend's own points, one per item: a text or change item replaces a series' name, a null point hides it.
  DataSet data;
  /// The style of entries named after a series.
  zvt::BasicStyle textStyle;
  /// Bit 0x1 entries in columns, bit 0x2 in rows; setup takes 0 as 0x2.
  unsigned int flags = 0;
  /// How many items the legend shows at most; unset shows all.
  zvt::SettableValue<int> itemCount;
  /// The x and y scale of every entry's text.
  zvt::DynamicValue<float> textScale{1.0f};

private:
  void makeContourEntries();
  void makePieEntries();
  /// The point that names slice i of the pie when the legend's own item is empty, or null for the slice's number.
  const DataPoint* sliceName(const DataSeries& pie, int i) const;
  void makeSeriesEntries();
  void chooseDirection();
  LegendEntry& addEntry(std::unique_ptr<LegendEntry> entry, bool flow = true);
  /// Gives every entry room after its text for the entry beside it, when there are two or more.
  void keepEntriesApart();
  /// The two flows mirror each other: rows follow the entries along x, columns along y.
  void layoutRows(int width, int height, int& flowedWidth, int& flowedHeight);
  void layoutColumns(int width, int height, int& flowedWidth, int& flowedHeight);
  struct Extent {
    int largest = 0;
    int total = 0;
  };
  /// The largest and the summed width (along x) or height of the entries.
  Extent entryExtent(bool alongX);
  /// Gives every entry narrower (along x) or lower than `size` that size, so that the flow lines them up.
  void growEntriesTo(int size, bool alongX);
  /// Hides the entries whose far edge along x, or along y, lies beyond `limit`: the flow overran the legend's box.
  void hideEntriesBeyond(int limit, bool alongX);

  Chart& chart_;
  std::vector<std::unique_ptr<LegendEntry>> entries_;
  bool locationGiven_ = false;
  GDIPOINTtag location_{};
  bool sizeGiven_ = false;
  GDIPOINTtag size_{};
};

/// The text of a multi-part point: the further parts first, last part first, then the point's own text, each pair
/// joined by one space.
void collectPointText(const DataPoint& point, zvt::WString& text);

}  // namespace charttovect
