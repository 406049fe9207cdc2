// One series of a chart as the messages deliver it: its points, name and index, the series type, class and flags,
// the axes it is plotted against, its marker, pen, brush and the look of its data labels. The categories of a chart
// are data series too (`Category`), whose points carry the category names and, for dates and numbers, the values
// along the category axis.
//
// The series' label flags (the value of `seriesFlags`) and a point's own `labelFlags` say which parts a composed
// data label has, in the fixed order series name, category, value, percentage, bubble size.
#pragma once

#include "abi/ChartRecords.h"
#include "abi/Gdi.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RectBorderStyle.h"
#include "zvt/style/Style.h"

namespace charttovect {

class Axis;
class Category;
class Chart;

/// The bits of the two label-flag words that choose a label's parts.
struct LabelParts {
  bool value = false, percentage = false, category = false, seriesName = false, bubbleSize = false;
  bool textAlone = false;
  bool any() const { return value || percentage || category || seriesName || bubbleSize || textAlone; }
  static LabelParts ofSeries(unsigned int flags);
  static LabelParts ofPoint(unsigned int flags);
  /// A point's own flags count when they hold any part bit; otherwise the series' flags decide.
  static bool pointDecides(unsigned int pointFlags) { return (pointFlags & PointPartMask) != 0; }
  static constexpr unsigned int PointPartMask = 0x9F0000;
};

/// A marker: its shape (low 12 bits, higher bits kept as given), size and optional pen and brush.
struct SeriesMarker {
  /// Set in `shape` over any shape: the series draws no marker.
  static constexpr unsigned int HiddenBit = 0x80000000;
  unsigned int shape = 1;
  int size = 0;
  zvt::SettableValue<zvt::Pen> pen;
  zvt::SettableValue<zvt::Brush> brush;
};

class DataSeries {
public:
  explicit DataSeries(int index);
  DataSeries(const DataSeries&) = delete;
  DataSeries& operator=(const DataSeries&) = delete;
  virtual ~DataSeries() = default;

  virtual bool isCategory() const { return false; }

  /// A shape whose low 12 bits are 0 takes the series' default shape from its position in the list.
  void setMarker(unsigned int shape, int size, unsigned int position, const zvt::Pen* pen, const zvt::Brush* brush);

  /// Point i's data label, composed on first use and kept in the point; null when it has none.
  const unsigned short* labelAt(int i, Chart& chart);
  const unsigned short* labelForPoint(DataPoint& point, int i, Chart& chart, bool other);
  /// The share of its whole that the point, point i of the series, shows as drawn: what its percentage says.
  double shareShown(DataPoint& point, int i, Chart& chart);

  unsigned int labelFlags() const { return seriesFlags.value(); }
  ZVSeriesTypetag type() const { return seriesType.value(); }

  DataSet data;
  int index;
  zvt::WString name;
  zvt::SettableValue<ZVSeriesTypetag> seriesType;
  zvt::SettableValue<unsigned int> seriesClass;
  zvt::SettableValue<unsigned int> seriesFlags;
  zvt::SettableValue<ZVAxisTypetag> plotAxisType;
  Axis* plotAxis = nullptr;
  zvt::SettableValue<ZVAxisTypetag> catAxisType;
  Axis* catAxis = nullptr;
  Category* category = nullptr;
  SeriesMarker marker;
  zvt::SettableValue<GDIRECTtag> labelFrame;
  zvt::SettableValue<zvt::RectBorderStyle> labelFrameBorder;
  bool labelFrameFlag1 = false;
  bool labelFrameFlag2 = false;
  bool labelStyleGiven = false;
  zvt::SettableValue<unsigned int> labelPosition;
  zvt::BasicStyle labelStyle;
  zvt::SettableValue<unsigned int> labelFormat;
  zvt::SettableValue<int> labelAngle;
  zvt::SettableValue<zvt::Pen> pen;
  zvt::SettableValue<zvt::Brush> brush;
};

/// The names (and dates or numbers) of a chart's categories.
class Category final : public DataSeries {
public:
  static constexpr auto Type = static_cast<ZVSeriesTypetag>(0x20001);
  explicit Category(int index) : DataSeries(index) { seriesType.set(Type); }
  bool isCategory() const override { return true; }
};

/// The general number format: about ten significant digits, no trailing zeros and no "-0", whatever the locale.
zvt::WString formatGeneral(double value);
/// As formatGeneral, with as many more significant digits, up to all that a double has, as it takes for the text to
/// read back within half of `resolution` of the value: ticks a small step apart far from zero stay apart.
zvt::WString formatGeneral(double value, double resolution);

}  // namespace charttovect
