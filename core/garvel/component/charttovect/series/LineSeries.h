// Lines and unstacked areas in 2D. Each member series is filled (areas), outlined and marked (lines) before the next
// one starts; the labels of all members come last, above everything else. The chart's graph form decides between
// lines and areas, its subtype the kind of line.
//
// In a 3D chart each member series stands in a slice of the depth that the series axis gives it: a line becomes a
// ribbon, two-faced, and an area one prism for each run of its line on one side of the base line.
#pragma once

#include <span>

#include "abi/Gdi.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace zvt {
class Brush;
class Pen;
class Style3D;
}  // namespace zvt

namespace charttovect {

class LineSeries final : public DrawableSeries {
public:
  LineSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  void build3D(Plot& plot) override;

  /// The ribbon of one series between the depths front and back (before the box's z0 is added); points are
  /// plot-relative.
  void buildSeriesLine3D(Plot& plot, std::span<const GDIPOINTtag> points, float front, float back, const zvt::Pen& pen,
                         const zvt::Brush& brush);
  /// The blocks of one area series, one for each run between crossings of the base line.
  void fillSeries3D(Plot& plot, const DataSeries& series, std::span<const GDIPOINTtag> points, float front, float back,
                    const zvt::Pen& pen, const zvt::Brush& brush);
  /// One block: the closed outline at depth front, swept to depth back. Reversed turns the outline round.
  void createAreaBlock3D(Plot& plot, std::span<const GDIPOINTtag> outline, float front, float back, zvt::Style3D& style,
                         bool reversed);
};

/// The graph forms that draw series as areas.
bool isAreaForm(ZVGraphFormtag form);
/// The graph subtypes of the spline kinds, which have no line of their own: only fills, markers and labels show.
bool isSplineSubtype(ZVGraphSubtypetag subtype);

}  // namespace charttovect
