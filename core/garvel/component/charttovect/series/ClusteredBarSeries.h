// Side-by-side bars: vertical columns or horizontal bars, one bar per point of every member series, the bars of
// one category standing next to each other in a cluster.
//
// Widths, in single precision and in this order, with N members, overlap o as a fraction, G the gap between
// clusters in bar widths (barGapUnits) and W the category slot: a bar is b = W / ((N + G) - (N - 1) o) wide. Bars grow
// from the value axis's minimum when it is above 0, from its maximum when that is below 0, and from 0 otherwise.
#pragma once

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

/// The widths of one cluster, in whole units.
struct BarWidths {
  int bar = 0;
  int gap = 0;
  int overlap = 0;
  int step() const { return bar - overlap; }
};

/// The gap percentage counts in 0 to 99, and an overlap above 100 as 100, so that the divisors stay positive.
BarWidths clusterWidths(int members, int gapPercent, int overlapPercent, int slot);

/// The value bars grow from on an axis with these bounds (as values).
double barBase(double axisMin, double axisMax);

class ClusteredBarSeries final : public DrawableSeries {
public:
  ClusteredBarSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// Boxes, cylinders, cones or pyramids by the chart's graph form: side by side in one row, or, for the X-Y-Z
  /// subtype, one row of columns per member series along the depth.
  void build3D(Plot& plot) override;

private:
  void build3DClustered(Plot& plot);
  void build3DXYZ(Plot& plot);
};

}  // namespace charttovect
