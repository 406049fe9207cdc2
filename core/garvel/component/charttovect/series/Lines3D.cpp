// Lines and areas in a 3D chart. Member series k stands in the slice of depth round the series axis's place for
// k: with d the spacing of neighbouring series, the slice is 3/7 of d deep and leaves 2/7 of d free on either side.
// A line becomes a ribbon, each segment a quadrilateral made once in each winding so that both of its faces show;
// an area becomes a prism for each run of its line on one side of the base line, its outline closed along the base.
//
// Plot points are plot-relative with y up, as the 3D plot maps them; the scene point of (x, y) is
// (x + x0, y + y0, z), the integers converted to float before the box's corner is added.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/LineSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

/// Rotations from 90.1 to 269.9 degrees look at the series from their back: the first series is the farthest.
constexpr int FirstSeriesFarFrom = 901;
constexpr int FirstSeriesFarTo = 2699;

/// A series keeps two sevenths of the spacing between series free on either side of its slice.
constexpr float Sevenths = 7.0f;

zvt::Point3D scenePoint(const zvt::Box3D& box, const GDIPOINTtag& p, float z) {
  return {static_cast<float>(p.x) + box.x0, static_cast<float>(p.y) + box.y0, z};
}

/// The coordinate that carries the value: y for an axis that runs up the plot, else x.
int& valueOf(GDIPOINTtag& p, bool vertical) { return vertical ? p.y : p.x; }
int& categoryOf(GDIPOINTtag& p, bool vertical) { return vertical ? p.x : p.y; }

void addUnlessRepeat(std::vector<GDIPOINTtag>& outline, const GDIPOINTtag& p) {
  if (outline.empty() || outline.back().x != p.x || outline.back().y != p.y) outline.push_back(p);
}

}  // namespace

void LineSeries::build3D(Plot& plot) {
  Chart& owner = chart();
  const Axis* seriesAxis = owner.axisByTypeWithFallback(axisType(AxisType::Z1));
  if (seriesAxis == nullptr) {
    // Without a series axis there is no depth to give the series.
    owner.log.logWarning("A 3D line or area chart needs a Z axis; its series are not built");
    return;
  }
  const int n = getValueCount();
  std::vector<GDIPOINTtag> points(static_cast<std::size_t>(n));
  const int count = static_cast<int>(members().size());
  const int rotation = zvt::Math::normalizeAngle(plot.view3D().rotation, 0);
  const bool firstToLast = rotation >= FirstSeriesFarFrom && rotation <= FirstSeriesFarTo;
  const bool areas = isAreaForm(owner.graphForm);

  for (int step = 0; step < count; ++step) {
    const int k = firstToLast ? step : count - 1 - step;
    const DataSeries& series = *members()[static_cast<std::size_t>(k)];
    // Every series hands over n points: a short one repeats its last point.
    const int m = std::min(series.data.count(), n);
    for (int i = 0; i < n; ++i) {
      GDIPOINTtag& p = points[static_cast<std::size_t>(i)];
      if (i < m) {
        p = {plot.getXCoord(series, i), plot.getYCoord(series, i)};
      } else {
        p = m > 0 ? points[static_cast<std::size_t>(m - 1)] : GDIPOINTtag{0, 0};
      }
    }
    const float zk = static_cast<float>(seriesAxis->valueCoordinate(k));
    const float zk1 = static_cast<float>(seriesAxis->valueCoordinate(k + 1.0));
    const float d = zk1 - zk;
    const float g = (d + d) / Sevenths;
    const float front = zk + -0.5f * d + g;
    const float back = (-0.5f * d + zk1) - g;
    const zvt::Pen& pen = series.pen.value();
    const zvt::Brush& brush = series.brush.value();
    if (areas) {
      fillSeries3D(plot, series, points, front, back, pen, brush);
    } else {
      buildSeriesLine3D(plot, points, front, back, pen, brush);
    }
  }
}

void LineSeries::buildSeriesLine3D(Plot& plot, std::span<const GDIPOINTtag> points, float front, float back,
                                   const zvt::Pen& pen, const zvt::Brush& brush) {
  zvt::Scene3D& scene = plot.scene();
  zvt::Factory3D& factory = scene.factory();
  zvt::Group3D& ribbon = factory.createGroup();
  const zvt::Box3D& box = scene.box;
  front += box.z0;
  back += box.z0;
  zvt::Style3D& style = factory.styleRegistry().createStyle(&pen, &brush, zvt::ZVShapeRenderingtag::Solid);
  for (std::size_t i = 1; i < points.size(); ++i) {
    GDIPOINTtag a = points[i - 1];
    GDIPOINTtag b = points[i];
    if (clipSegment(plot, a, b) == Clip::Outside) continue;
    const zvt::Point3D p1 = scenePoint(box, a, front);
    const zvt::Point3D p2 = scenePoint(box, a, back);
    const zvt::Point3D p3 = scenePoint(box, b, back);
    ribbon.addObject(factory.createParallelogram(p1, p2, p3, style));
    ribbon.addObject(factory.createParallelogram(p3, p2, p1, style));
  }
}

void LineSeries::fillSeries3D(Plot& plot, const DataSeries& series, std::span<const GDIPOINTtag> points, float front,
                              float back, const zvt::Pen& pen, const zvt::Brush& brush) {
  zvt::Style3D& style =
      plot.scene().factory().styleRegistry().createStyle(&pen, &brush, zvt::ZVShapeRenderingtag::Solid);
  const int base = baseLine(series);
  if (points.empty()) return;
  const bool vertical = carriesValuesVertically(series.plotAxis->type());
  std::vector<GDIPOINTtag> outline;

  GDIPOINTtag prev = points[0];
  valueOf(prev, vertical) = base;
  for (const GDIPOINTtag& given : points) {
    GDIPOINTtag cur = given;
    // A null point stands on the base, whether it ends this segment or began it.
    if (valueOf(cur, vertical) == Axis::INVALID_VALUEPOS) valueOf(cur, vertical) = base;
    if (valueOf(prev, vertical) == Axis::INVALID_VALUEPOS) valueOf(prev, vertical) = base;
    clipSegment(plot, prev, cur);
    addUnlessRepeat(outline, prev);
    const int from = valueOf(prev, vertical);
    const int to = valueOf(cur, vertical);
    if ((from < base && base < to) || (to < base && base < from)) {
      // The run crosses the base line: it closes there, and the next one starts there. The product is taken in 64
      // bits, as far-off points would overflow it.
      const std::int64_t c0 = categoryOf(prev, vertical);
      const std::int64_t c1 = categoryOf(cur, vertical);
      GDIPOINTtag crossing{};
      valueOf(crossing, vertical) = base;
      categoryOf(crossing, vertical) =
          saturate(c0 + (c1 - c0) * (std::int64_t{base} - from) / (std::int64_t{to} - from));
      addUnlessRepeat(outline, crossing);
      createAreaBlock3D(plot, outline, front, back, style, from < base);
      outline.clear();
      addUnlessRepeat(outline, crossing);
    }
    addUnlessRepeat(outline, cur);
    prev = given;
  }
  GDIPOINTtag closing = outline.back();
  const bool below = valueOf(closing, vertical) < base;
  valueOf(closing, vertical) = base;
  addUnlessRepeat(outline, closing);
  createAreaBlock3D(plot, outline, front, back, style, below);
}

void LineSeries::createAreaBlock3D(Plot& plot, std::span<const GDIPOINTtag> outline, float front, float back,
                                   zvt::Style3D& style, bool reversed) {
  if (outline.size() < 3) return;
  zvt::Scene3D& scene = plot.scene();
  const zvt::Box3D& box = scene.box;
  std::vector<zvt::Point3D> face;
  face.reserve(outline.size());
  for (std::size_t j = 0; j < outline.size(); ++j) {
    face.push_back(scenePoint(box, outline[reversed ? outline.size() - 1 - j : j], front + box.z0));
  }
  zvt::Figure3D& block = scene.factory().createPolygon(face.data(), static_cast<int>(face.size()), style);
  // An outline without area has no face and stays a figure without faces.
  block.extrude(zvt::Point3D(0, 0, back - front), 0);
}

}  // namespace charttovect
