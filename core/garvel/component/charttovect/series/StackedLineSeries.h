// Stacked lines and areas in 2D, plain or 100%. At each category a member's line stands at its own value plus the
// values of all members before it; with the 100% class those sums are shares of the category's total. An area
// fills the band between its line and the line below it (the base line for the first member). Labels come after
// every fill, line and marker: line labels beside their points, area labels in the middle of their band.
//
// In a 3D chart lines and areas alike become slabs that share one slice of depth: each member the solid between its
// stacked line and the one below it, one closed piece per segment, its faces sorted into six groups by side.
#pragma once

#include <vector>

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace zvt {
class Figure3D;
class Group3D;
}  // namespace zvt

namespace charttovect {

class StackedLineSeries final : public DrawableSeries {
public:
  StackedLineSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, true) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  void build3D(Plot& plot) override;

  /// Adds a face of a slab to the group of its side; a null face adds nothing. The indexes and the name say where
  /// the face came from.
  void addAreaSide(zvt::Group3D& group, zvt::Figure3D* face, int seriesIndex, int segmentIndex, const char* sideName);
};

/// The stacked level of every member at each category, kept as running sums: level[k][j] is member k's value at j
/// (0 where it has no point) plus the signed values of the members before it. The last member's levels are the
/// categories' totals.
std::vector<std::vector<double>> stackedLevels(const std::vector<DataSeries*>& members, int count);

}  // namespace charttovect
