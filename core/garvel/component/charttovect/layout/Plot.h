// The plot: the box inside the plot area in which the series draw, and the mapping of a series' points to
// coordinates in that box. Coordinates are plot-relative, origin at the box's top-left and y downward; a point
// without a plottable value maps to Axis::INVALID_VALUEPOS.
//
// A series is laid out by its two axes: the category axis places index i (or, for an X axis, the category's
// number), the plot axis places the value. Which of the two runs across is each axis's own business, so the same
// mapping serves columns and horizontal bars.
#pragma once

#include <optional>

#include "abi/Gdi.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt {
class ZVVect;
class ZVText;
}  // namespace zvt

namespace charttovect {

class Axis;
class Chart;
class DataSeries;

class Plot {
public:
  explicit Plot(Chart& chart) : chart_(chart) {}

  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  bool pointInBounds(const GDIPOINTtag& point) const;

  /// The x or y coordinate of point i of a series, or of a given value at index i.
  int getXCoord(const DataSeries& series, int i) const;
  int getXCoord(const DataSeries& series, double value, int i) const;
  int getYCoord(const DataSeries& series, int i) const;
  int getYCoord(const DataSeries& series, double value, int i) const;

  /// Draws the border, the grid lines and the series at the plot box's top-left (x, y).
  void render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text);

  Chart& chart() const { return chart_; }
  const zvt::RectBorderStyle* border() const { return border_ ? &*border_ : nullptr; }
  void setBorder(const zvt::RectBorderStyle& border) { border_ = border; }

private:
  /// The coordinate along `axis` of point i of the series (its value or its category) or of `value`.
  int coordinate(const Axis* axis, const DataSeries& series, const double* value, int i) const;
  void renderGrid(const Axis& axis, int x, int y, zvt::ZVVect& vect) const;

  Chart& chart_;
  int width_ = 0;
  int height_ = 0;
  std::optional<zvt::RectBorderStyle> border_;
};

}  // namespace charttovect
