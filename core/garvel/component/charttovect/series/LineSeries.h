// Lines and unstacked areas in 2D. Each member series is filled (areas), outlined and marked (lines) before the next
// one starts; the labels of all members come last, above everything else. The chart's graph form decides between
// lines and areas, its subtype the kind of line.
#pragma once

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

class LineSeries final : public DrawableSeries {
public:
  LineSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
};

/// The graph forms that draw series as areas.
bool isAreaForm(ZVGraphFormtag form);
/// The graph subtypes of the spline kinds, which have no line of their own: only fills, markers and labels show.
bool isSplineSubtype(ZVGraphSubtypetag subtype);

}  // namespace charttovect
