// A drawable series: the data series that one drawing class draws together, such as all clustered columns that
// share their value and category axes. It knows its members, its axes and the range of its values, and draws
// itself into the plot in plot coordinates (origin at the plot box's top-left, y downward) moved to (x, y).
#pragma once

#include <vector>

#include "abi/ChartRecords.h"
#include "garvel/support/SettableValue.h"

namespace zvt {
class ZVVect;
class ZVText;
}  // namespace zvt

namespace charttovect {

class Axis;
class Chart;
class DataSeries;
class Plot;

/// Drawable types: the drawing that a series gets.
enum class DrawableType : std::uint32_t {
  None = 0,
  Bar = 1,
  Column = 2,
  Line = 4,
  Line3D = 15,
  Area = 5,
  Radar = 12,
  Contour = 14,
  Scatter = 16,
  Bubble = 17,
  SmoothScatter = 22,
  StackedBar = 0x10001,
  StackedColumn = 0x10002,
  StackedLine = 0x10003,
  StackedRadar = 0x10004,
  Candlestick = 0x10005,
  Pie = 0x10006,
  StackedArea = 0x10007,
};

class DrawableSeries {
public:
  DrawableSeries(Chart& chart, ZVSeriesTypetag type, bool stacked);
  DrawableSeries(const DrawableSeries&) = delete;
  DrawableSeries& operator=(const DrawableSeries&) = delete;
  virtual ~DrawableSeries() = default;

  virtual void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) = 0;
  /// Adds the series' solids to the plot's 3D scene. Kinds that have no 3D form only warn.
  virtual void build3D(Plot& plot);
  /// Whether a data series joins the members; all do unless a drawing class says otherwise.
  virtual bool onSeriesAdded(const DataSeries&) { return true; }

  void addSeries(DataSeries& series);
  void setPlotAxis(Axis* axis);
  void setCatAxis(Axis* axis);

  /// The smallest and largest number of the members' points (cached).
  double minValue();
  double maxValue();
  double minValuePercent();
  double maxValuePercent();
  /// The largest point count of the members.
  int getValueCount();
  /// Facets of a round 3D solid `size` pixels across: the quality's full count from an inch up, fewer below it.
  int optimized3DSteps(int size) const;

  DrawableType drawableType() const { return static_cast<DrawableType>(type_); }
  ZVSeriesTypetag type() const { return type_; }
  bool stacked() const { return stacked_; }
  const std::vector<DataSeries*>& members() const { return members_; }
  Chart& chart() const { return chart_; }
  Axis* plotAxis() const { return plotAxis_; }
  Axis* catAxis() const { return catAxis_; }

  zvt::SettableValue<ZVAxisTypetag> plotAxisType;
  zvt::SettableValue<ZVAxisTypetag> catAxisType;

private:
  void findRange();
  void findStackedRange();

  Chart& chart_;
  ZVSeriesTypetag type_;
  bool stacked_;
  std::vector<DataSeries*> members_;
  Axis* plotAxis_ = nullptr;
  Axis* catAxis_ = nullptr;
  bool rangeKnown_ = false;
  double min_ = 0, max_ = 0;
  double minPercent_ = 0, maxPercent_ = 0;
  int count_ = 0;
};

}  // namespace charttovect
