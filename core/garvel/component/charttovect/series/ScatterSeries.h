// Scatter (X-Y) series in 2D: per member its connecting line, of the kind that the graph subtype asks for, and its
// markers; then the labels of all members, above every line and marker. A scatter chart without lines comes from
// member pens of the null style.
#pragma once

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace charttovect {

class ScatterSeries final : public DrawableSeries {
public:
  ScatterSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
};

}  // namespace charttovect
