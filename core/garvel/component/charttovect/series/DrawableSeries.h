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

/// Series types that give a data series a role in a drawing that several series share, rather than a drawing of
/// its own: the parts of a pie, the values of a stock chart, the categories and a contour chart's bands.
namespace SeriesRole {
inline constexpr std::uint32_t PieValue = 256, PieExplosion = 257, PieStyle = 258, PieFourth = 259;
inline constexpr std::uint32_t FirstExtreme = 260, SecondExtreme = 261, Closing = 262, Opening = 263;
/// Traded volume: drawn as lines, markers or columns as the chart's high-low flags say.
inline constexpr std::uint32_t Volume = 264;
inline constexpr std::uint32_t Category = 265, ContourColours = 266;
}  // namespace SeriesRole

class DrawableSeries {
public:
  DrawableSeries(Chart& chart, ZVSeriesTypetag type, bool stacked);
  DrawableSeries(const DrawableSeries&) = delete;
  DrawableSeries& operator=(const DrawableSeries&) = delete;
  virtual ~DrawableSeries() = default;

  virtual void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) = 0;
  /// Adds the series' solids to the plot's 3D scene. Kinds that have no 3D form only warn.
  virtual void build3D(Plot& plot);
  /// The share of its whole that point i of the member shows, which its percentage label states: as a slice, its
  /// magnitude over the sum of the member's magnitudes. Drawings that show other shares say so.
  virtual double shareShown(DataSeries& member, int i);
  /// Whether a data series joins the members; all do unless a drawing class says otherwise.
  virtual bool onSeriesAdded(const DataSeries&) { return true; }

  /// Offers a data series to the drawing class; one that joins clears the cached count and ranges. Categories
  /// are no members: they fail with code 18.
  void addSeries(DataSeries& series);
  void setPlotAxis(Axis* axis);
  void setCatAxis(Axis* axis);
  /// Member n among those of the given series type, counted in member order; null when there are fewer.
  const DataSeries* seriesByType(ZVSeriesTypetag type, int n) const;

  /// The value range for the axes: the members' smallest and largest numbers, or, stacked, the largest negative
  /// and positive sums at one point index (so it holds 0).
  double minValue();
  double maxValue();
  /// The same as shares (1.0 is 100 %) of the sum of magnitudes at each point index when stacked.
  double minValuePercent();
  double maxValuePercent();
  /// The largest point count of the members, computed afresh by every call.
  int getValueCount();
  /// The total of the members' values at point index i, over the members that have that point.
  double pointSum(int i);
  /// The sums of the values above 0 and of the others at point index i, over the points that have a number.
  void pointSum(int i, double* positive, double* negative);
  /// The positive and negative sums at point index i of the members before member s: the base member s stands on.
  void seriesSumBefore(int s, int i, double* positive, double* negative) const;
  /// The same over the members after member s.
  void seriesSumAfter(int s, int i, double* positive, double* negative) const;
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
  /// The value count as last computed, or computed now.
  int valueCount();
  void findMinMax();
  void findMinMaxPercent();
  /// The sums of the values at point index i over members [from, to), split by sign.
  void sumOver(std::size_t from, std::size_t to, int i, double* positive, double* negative) const;

  Chart& chart_;
  ZVSeriesTypetag type_;
  bool stacked_;
  std::vector<DataSeries*> members_;
  zvt::SettableValue<int> valueCount_;
  // Built on first use and kept: members only join during setup, before anything asks for sums.
  std::vector<double> pointSums_;
  std::vector<double> positiveSums_;
  std::vector<double> negativeSums_;
  zvt::SettableValue<double> minValue_, maxValue_;
  zvt::SettableValue<double> minPercent_, maxPercent_;
  Axis* plotAxis_ = nullptr;
  Axis* catAxis_ = nullptr;
};

}  // namespace charttovect
