/*
 * Draws in two passes over the members, lines and markers first and labels second; each pass has
 * seriesPoints turn the values into plot-relative points, which the shared drawing functions shift
 * by (x, y).
 */
#include "garvel/component/charttovect/series/ScatterSeries.h"

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/LineSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"

namespace charttovect {

void ScatterSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  Chart& owner = chart();
  const bool smooth = static_cast<std::uint32_t>(owner.graphSubtype) == GraphSubtype::SmoothScatter;
  for (DataSeries* member : members()) {
    const Points points = seriesPoints(owner, plot, *member);
    const zvt::Pen& pen = member->pen.value();
    // A null pen or a spline subtype skips the connecting line here, but the markers still follow.
    if (!pen.isNull() && !isSplineSubtype(owner.graphSubtype)) {
      if (smooth) {
        drawSeriesSmoothLine(owner, plot, x, y, points, pen, vect);
      } else {
        drawSeriesLine(plot, x, y, points, pen, vect);
      }
    }
    drawMarkers(plot, x, y, points, *member, vect);
  }
  for (DataSeries* member : members()) {
    if (member->labelFlags() == 0) continue;
    drawLabels(owner, plot, *member, x, y, seriesPoints(owner, plot, *member), PointLabelInches, text);
  }
}

}  // namespace charttovect
