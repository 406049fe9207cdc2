// Bubbles in 2D: one filled circle per point at its X-Y place, its radius from the point's bubble size against the
// largest size of the chart, by width or by area; then the labels, placed around the circles. A bubble whose
// centre lies outside the plot is not drawn, but its label is.
//
// With r0 the smaller side of the plot over 8 and q = size / largest size: by width r = trunc(q r0), by area
// r = trunc(sqrt(q r0^2)). A negative size draws neither bubble nor label.
#pragma once

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace zvt {
class Brush;
}

namespace charttovect {

class BubbleSeries final : public DrawableSeries {
public:
  BubbleSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}
  void render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
};

/// The radius of a bubble of `ratio` times the largest size, with `baseRadius` for the largest.
int bubbleRadius(double ratio, int baseRadius, bool byArea);
/// The brush of the 3D look: a radial gradient from the colour through a lighter one to white.
zvt::Brush bubbleGradient(const zvt::Brush& fill);

}  // namespace charttovect
