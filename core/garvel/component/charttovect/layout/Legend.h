// The legend: one entry per series (or per point of a pie), each a small key in the series' look and the
// series' name, laid out in rows or columns inside the room the chart's layout gives it.
#pragma once

#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt {
class ZVVect;
class ZVText;
}  // namespace zvt

namespace charttovect {

class Chart;

/// Legend flags: how the entries run.
enum class LegendFlow : unsigned int { Automatic = 0, Columns = 1, Rows = 2 };

class Legend {
public:
  explicit Legend(Chart& chart) : chart_(chart) {}

  void setPreferredLocation(int x, int y) { location_.set({x, y}); }
  void setPreferredSize(int width, int height) { size_.set({width, height}); }
  bool hasPreferredLocation() const { return location_.isSet(); }
  GDIPOINTtag preferredLocation() const { return location_.value(); }
  void resetLayout();

  /// Builds the entries from the series.
  void setup();
  /// Measures the entries and chooses the legend's size within the given maximum.
  void layout(int maxWidth, int maxHeight);
  void render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t entryCount() const { return entries_.size(); }

  DataSet data;
  unsigned int flags = 0;
  zvt::SettableValue<int> itemCount;
  zvt::SettableValue<zvt::RectBorderStyle> border;

private:
  struct Entry {
    zvt::WString text;
    zvt::SettableValue<zvt::Pen> pen;
    zvt::SettableValue<zvt::Brush> brush;
    int textWidth = 0, textHeight = 0;
  };
  int keySize() const;
  int spacing() const;

  Chart& chart_;
  zvt::SettableValue<GDIPOINTtag> location_;
  zvt::SettableValue<GDIPOINTtag> size_;
  std::vector<Entry> entries_;
  int width_ = 0, height_ = 0;
  int columns_ = 1;
  int rowHeight_ = 0, columnWidth_ = 0;
};

}  // namespace charttovect
