// Radar series in 2D, plain, stacked or 100% stacked. The categories are spread at equal angles around the
// radar's centre, the first straight up and the others clockwise on the page; each member becomes one closed
// figure whose corners lie at the radial offsets of its values: a filled polygon, or an outline with markers for
// the line form and for members whose brush is null. Radar charts have no data labels.
//
// Corner i of a member: a = i 2 pi / n + 3 pi / 2 (single precision), at (cx + trunc(cos a r), cy + trunc(sin a r))
// with r the value's offset along the radar value axis. Stacked radar adds the magnitudes of the earlier members.
#pragma once

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

class RadarSeries final : public DrawableSeries {
public:
  RadarSeries(Chart& chart, ZVSeriesTypetag type, bool stacked) : DrawableSeries(chart, type, stacked) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
};

}  // namespace charttovect
