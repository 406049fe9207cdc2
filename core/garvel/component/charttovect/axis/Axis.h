// An axis of a chart: the scale that turns values (or category and series indexes) into pixel offsets along the
// axis, its ticks and tick labels, and its settings as the chart messages gave them. The concrete kinds are the
// numeric axes (value and X axes) and the unit axes (category, series and date axes).
//
// Offsets run from the axis's start towards its end, 0 at the minimum and `length` at the maximum. Coordinates are
// offsets turned into the plot's box, whose y grows downward: a 2D vertical axis puts its minimum at the bottom,
// and a reversed axis swaps the ends. A value that cannot be placed maps to INVALID_VALUEPOS; everything else is
// saturated to +-MAX_VALUEPOS.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abi/ChartRecords.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Pen.h"
#include "zvt/style/Style.h"

namespace charttovect {

class Chart;
class DrawableSeries;
class Plot;
class Title;

/// Axis types: where an axis belongs in the chart.
enum class AxisType : std::uint32_t {
  X1 = 0,
  X2 = 1,
  Y1 = 2,
  Y2 = 3,
  Z1 = 4,
  Z2 = 5,
  RadarValue = 0x10000001,
  RadarCategory = 0x10000002
};
/// Axis classes: what kind of axis is built.
enum class AxisClass : std::uint32_t { Value = 0, Category = 1, Series = 2, X = 4, Date = 8 };
/// Axis positions: the side of the plot an axis stands on.
enum class AxisPosition : std::uint32_t { Relative = 1, Left = 2, Right = 4, Top = 8, Bottom = 0x10, None = 0x80 };

constexpr ZVAxisTypetag axisType(AxisType type) { return static_cast<ZVAxisTypetag>(type); }
constexpr AxisType axisType(ZVAxisTypetag type) { return static_cast<AxisType>(type); }
bool isXType(ZVAxisTypetag type);
bool isYType(ZVAxisTypetag type);
bool isZType(ZVAxisTypetag type);

/// The look of the major or of the minor ticks.
struct TickStyle {
  unsigned int intervalsPerTick = 1;
  zvt::SettableValue<unsigned int> ticksPerLabel;
  ZVChartTicktag tickType{};
  zvt::SettableValue<zvt::Pen> tickPen;
  zvt::SettableValue<zvt::Pen> gridPen;
};

/// Tick types: where a tick mark stands against the axis line.
enum class TickType : std::uint32_t { None = 0, Inside = 1, Outside = 2, Cross = 3 };

struct AxisTick {
  double value = 0;
  bool major = false;
};

struct TickLabel {
  double value = 0;  ///< Where the label's centre stands, as an axis value.
  zvt::WString text;
  /// The change item whose text the label shows instead, or DataPoint::NoLabelItem.
  unsigned int changeItem = DataPoint::NoLabelItem;
};

class Axis {
public:
  static constexpr int INVALID_VALUEPOS = 99999999;
  static constexpr int MAX_VALUEPOS = 135573;
  static constexpr int MIN_VALUEPOS = -135573;
  static constexpr double MAX_VALUEPOS_AS_DOUBLE = 135573.0;
  static constexpr double MIN_VALUEPOS_AS_DOUBLE = -135573.0;

  explicit Axis(Chart& chart);
  Axis(const Axis&) = delete;
  Axis& operator=(const Axis&) = delete;
  virtual ~Axis();

  virtual ZVAxisClasstag axisClass() const = 0;
  /// Computes the scale from the data and settings, then the ticks and tick labels.
  virtual void setup();
  /// The fraction of the axis at which a value lies: 0 at the minimum, 1 at the maximum.
  virtual double scaleValue(double value) const = 0;
  virtual bool unitMode() const { return false; }
  virtual bool percentMode() const { return false; }
  virtual bool logMode() const { return false; }
  virtual double logBase() const { return 1.0; }

  int valueOffset(double value) const;
  /// Where a tick or tick label at this value stands, as valueCoordinate places values unless an axis says else.
  virtual int tickCoordinate(double value) const { return valueCoordinate(value); }
  int valueCoordinate(double value) const;
  /// The value that category index i stands for.
  double indexValue(int i) const;
  int indexOffset(int i) const { return valueOffset(indexValue(i)); }
  int indexCoordinate(int i) const { return valueCoordinate(indexValue(i)); }
  /// The signed pixel width of one major interval.
  virtual int majorIntervalWidth() const;
  /// The minimum and maximum as values (powers of the log base in log mode).
  double effectiveMin() const;
  double effectiveMax() const;

  ZVAxisTypetag type() const { return type_; }
  void setAxisType(ZVAxisTypetag type);
  void setAxisPosition(ZVAxisPositiontag position);
  /// The position when given; otherwise the default of the type, which then counts as given.
  ZVAxisPositiontag axisPosition();
  bool isVertical() const { return isYType(type_); }
  void setLabelData(const DataSet& labels);
  void setMinValue(double value, bool automatic);
  void setMaxValue(double value, bool automatic);
  void setMajorInterval(double value, bool automatic);
  void setMinorInterval(double value, bool automatic);
  void setReversed(bool reversed);
  void setLabelPosBetweenTicks(bool between, bool automatic);
  /// A second title of one axis fails with 15.
  void setTitle(Title& title);

  /// Adds the axis to the plot's 3D scene: line, ticks, grid, tick labels and title. Nothing for position none.
  void build3D(Plot& plot);

  /// A value as the tick labels show it: divided by the display units, in the label format or the general one.
  /// A percent axis shows its fractions as percentages unless `plain` asks for the number itself, as a data
  /// label of a raw value does.
  zvt::WString formatLabel(double value, bool plain = false) const;

  void setLength(int length) { length_ = length; }
  int length() const { return length_; }
  Chart& chart() const { return chart_; }
  const std::vector<AxisTick>& ticks() const { return ticks_; }
  const std::vector<TickLabel>& labels() const { return labels_; }

  // Settings written by the chart component and read by setup, layout and drawing.
  DataSet labelData;
  double minValue = 0, maxValue = 0, majorInterval = 0, minorInterval = 0;
  bool autoMin = true, autoMax = true, autoMajor = true, autoMinor = true;
  /// The bounds as the messages gave them, kept apart from the scaled ones.
  zvt::SettableValue<double> givenMin, givenMax;
  bool reversed = false;
  bool labelsBetweenTicks = false;
  bool labelPosAutomatic = true;
  double indexShift = 0;
  double firstTickValue = 0, lastTickValue = 0, valueRange = 0;
  ZVAxisCrossTypetag crossType{};
  ZVTimeUnitTypetag baseTimeUnit{}, majorTimeUnit{}, minorTimeUnit{};
  TickStyle majorStyle, minorStyle;
  int labelFormat = -1;
  zvt::SettableValue<float> labelAngle;
  double displayUnits = 1.0;
  bool autoDisplayUnits = false;
  bool displayUnitFlag = false;
  bool circularGrid = false;
  bool hidden = false;
  zvt::BasicStyle tickLabelStyle;
  zvt::BasicStyle axisStyle;
  zvt::SettableValue<double> crossValue;
  std::vector<DrawableSeries*> drawables;
  Title* title = nullptr;

protected:
  void logWarning(const std::string& message) const;
  /// An offset from the axis's start turned into a coordinate of the plot's box.
  int placeOffset(int offset) const;
  /// Makes the major and minor ticks between the first and last tick values.
  virtual void createIntervalTicks(std::vector<AxisTick>& ticks);
  virtual void createTickLabels(std::vector<TickLabel>& labels);

private:
  Chart& chart_;
  ZVAxisTypetag type_{};
  zvt::SettableValue<ZVAxisPositiontag> position_;
  int length_ = 0;
  std::vector<AxisTick> ticks_;
  std::vector<TickLabel> labels_;
};

}  // namespace charttovect
