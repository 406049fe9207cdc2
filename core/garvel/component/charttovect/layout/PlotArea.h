// The plot area: the box that holds the plot and every axis of a chart. The chart gives it a box; the plot area
// divides that box between the plot and the axes around it, places every axis at its position (a side of the
// plot, a middle line, across another axis at a value, or the radar's square) and, in a 2D chart, draws the plot's
// border, the grid lines of every axis, the series and then the axes. When the messages fixed the plot's place
// and size, the axes stand round that given plot instead.
//
// Boxes are in chart coordinates: origin at the chart's top-left, y downward. The plot's and the axes' places
// are kept relative to the plot area's box.
#pragma once

#include <optional>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/RectBorderStyle.h"

namespace charttovect {

class Axis;
class Chart;

class PlotArea {
public:
  explicit PlotArea(Chart& chart);
  PlotArea(const PlotArea&) = delete;
  PlotArea& operator=(const PlotArea&) = delete;

  /// The plot's given place, relative to the plot area's box, and its given size.
  void setPlotLocation(int x, int y) { plotLocation_.set({x, y}); }
  void setPlotSize(int width, int height) { plotSize_.set({width, height}); }
  bool plotGiven() const { return plotLocation_.isSet() && plotSize_.isSet(); }
  /// Forgets the given plot, so that the next layout places it itself.
  void resetLayout();

  /// Places the plot and the axes inside `box`. Fails with 15 for a relative axis without an axis to cross, and
  /// with 18 for a position it does not know.
  void layout(const GDIRECTtag& box);
  /// Draws the plot area with the chart's origin at (x, y).
  void render(int x, int y);

  const GDIRECTtag& box() const { return box_; }
  /// The box inside the plot area's own frame, into which a 3D chart draws its scene.
  GDIRECTtag clientBox() const;
  /// A 3D chart's plot frame: the plot area draws it round the whole scene, axes and all.
  void setBorder(const zvt::RectBorderStyle& border) { border_ = border; }
  const zvt::RectBorderStyle* border() const { return border_ ? &*border_ : nullptr; }
  /// The plot's box, in chart coordinates.
  GDIRECTtag plotBox() const;
  /// Where axis i of the chart's axes stands, in chart coordinates.
  GDIRECTtag axisBox(std::size_t i) const;
  /// The box that the plot and the axes on its sides cover, each widened by `margin`.
  GDIRECTtag usedBox(int margin = 0) const;
  /// Whether the plot has no room left after the axes took theirs.
  bool empty() const;

private:
  void resolveRelativeAxes();
  struct Room;
  void layoutAutomatic(int width, int height);
  /// Places the axis at `i` in one pass of the automatic layout, moving the plot's edges where it needs room.
  void placeAutomatic(std::size_t i, Room& room);
  void placeOnSide(Axis& axis, GDIPOINTtag& at, bool alongX, bool farSide, Room& room);
  void placeRadar(Axis& axis, GDIPOINTtag& at, Room& room);
  void keepRoomForLabelEnds(Room& room);
  void layoutGiven(int width, int height);
  /// Gives each series axis its depth from the category axis's width per unit; fails with 15 for a series axis
  /// not in unit mode or a chart without a category or date axis.
  void layoutSeriesAxes(int width);

  Chart& chart_;
  zvt::SettableValue<GDIPOINTtag> plotLocation_;
  zvt::SettableValue<GDIPOINTtag> plotSize_;
  GDIRECTtag box_{};
  GDIPOINTtag plotAt_{};
  /// The top-left of each axis's box, in the order of the chart's axes; unplaced axes stay at (0, 0).
  std::vector<GDIPOINTtag> axisAt_;
  std::vector<bool> axisPlaced_;
  std::optional<zvt::RectBorderStyle> border_;
};

}  // namespace charttovect
