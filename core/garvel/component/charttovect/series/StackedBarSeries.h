// Stacked and 100% stacked bars (growing sideways) and columns (growing up) in 2D. Per category every member puts
// one segment onto the positive or the negative side of a common base; the stack is outlined, segments after the
// first get a separator at their start, and optional series lines join the segment ends of neighbouring
// categories.
//
// Widths, in single precision, with G the gap in bar widths (barGapUnits) and W the category slot: a bar is
// trunc(|W| / (1 + G)) wide and the gap trunc(|W| / (1 + G) G).
#pragma once

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

/// The width of one stack and of the gap between stacks, in whole units.
struct StackWidths {
  int bar = 0;
  int gap = 0;
};

StackWidths stackWidths(int members, int gapPercent, int overlapPercent, int slot);

class StackedBarSeries final : public DrawableSeries {
public:
  StackedBarSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, true) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// One group of solids per category in the plot's scene, shaped by the graph form.
  void build3D(Plot& plot) override;
  /// A 100% stack shows each segment as its magnitude over the magnitudes of its category's stack.
  double shareShown(DataSeries& member, int i) override;
  /// Whether the chart's subtype draws every stack as 100% (flat or in 3D).
  bool hundredPercent() const;
};

}  // namespace charttovect
