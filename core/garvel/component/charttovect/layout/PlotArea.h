// The plot area: the rectangle that holds the plot and every axis of a chart. The chart gives it a box; the plot
// area divides that box between the plot and the axes around it and, in a 2D chart, draws the plot's border, the
// grid lines, the series and then the axes. When the messages fixed the plot's place and size, the axes stand
// round that given plot instead.
//
// Boxes are in chart coordinates: origin at the chart's top-left, y downward.
#pragma once

#include "abi/Gdi.h"
#include "garvel/support/SettableValue.h"

namespace charttovect {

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

  /// Places the plot and the axes inside `box`.
  void layout(const GDIRECTtag& box);
  /// Draws the plot area with the chart's origin at (x, y).
  void render(int x, int y);

  const GDIRECTtag& box() const { return box_; }
  const GDIRECTtag& plotBox() const { return plotBox_; }
  /// The box that the plot and its axes cover.
  const GDIRECTtag& usedBox() const { return usedBox_; }
  /// Whether the plot has no room left after the axes took theirs.
  bool empty() const { return plotBox_.right <= plotBox_.left || plotBox_.bottom <= plotBox_.top; }

private:
  /// Sizes the plot and its axes to the plot box; the used box reaches out by the axes' room.
  void placeAround(const GDIRECTtag& plotBox);

  Chart& chart_;
  zvt::SettableValue<GDIPOINTtag> plotLocation_;
  zvt::SettableValue<GDIPOINTtag> plotSize_;
  GDIRECTtag box_{};
  GDIRECTtag plotBox_{};
  GDIRECTtag usedBox_{};
};

}  // namespace charttovect
