// Contour (surface) charts, which exist only in 3D. The contour data series form a grid: categories along x, one
// row per series along z, the values as heights along y. Each cell of the grid becomes two triangles, seen from both
// sides; the surface is then cut by a horizontal plane at every major tick of the value axis, and every piece takes
// the colour of the elevation band it lies in. The band colours come from the chart's contour colour series, which
// is no member: it only lends its points' styles, the lowest band taking the first.
#pragma once

#include <vector>

#include "garvel/component/charttovect/series/DrawableSeries.h"

namespace zvt {
class Object3D;
class Style3D;
}  // namespace zvt

namespace charttovect {

/// One elevation band, from its low to its high elevation in scene y, and the style of what lies in it.
struct ElevationStyle {
  float low = -1.0f;
  float high = -1.0f;
  zvt::Style3D* style = nullptr;
};

class ContourSeries final : public DrawableSeries {
public:
  ContourSeries(Chart& chart, ZVSeriesTypetag type) : DrawableSeries(chart, type, false) {}

  /// A 2D chart has no contour drawing.
  void render(Plot&, int, int, zvt::ZVVect&, zvt::ZVText&) override {}
  void build3D(Plot& plot) override;
  /// Contour series join the grid; the first colour series becomes the colours and is never a member.
  bool onSeriesAdded(const DataSeries& series) override;

  /// Gives every figure below `object` the style of the band that fits it best.
  void applyElevationStyles(zvt::Object3D& object, const ElevationStyle* bands, int count);

  const std::vector<const DataSeries*>& contours() const { return contours_; }
  const DataSeries* colourSeries() const { return colours_; }

private:
  std::vector<const DataSeries*> contours_;
  const DataSeries* colours_ = nullptr;
};

}  // namespace charttovect
