// Clustered bars in a 3D chart. Every point of every member series becomes one solid in the plot's scene, of the
// kind that the chart's graph form names. In the clustered layout the bars of a category stand side by side in one
// row at the front of the box, whose depth becomes the bars' depth plus the depth gap on either side; in the X-Y-Z
// layout each member series has a row of columns of its own, one behind the other.
//
// Sizes, in single precision, with n members and category slot s: the gap between clusters is G bar widths
// (barGapUnits, without overlap), a bar is w = s / (n + G) wide (s / (G + 1) in the X-Y-Z layout) and as deep as
// the depth percent of its width. Cones and pyramids of forms 41 and 42 are slices of one solid whose apex lies at
// the largest value of the chart, so that together the bars outline a single cone or pyramid.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/Bars3D.h"
#include "garvel/component/charttovect/series/ClusteredBarSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(DrawableType::Column);
constexpr unsigned int MaxGapPercent = 99;

bool isSlice(std::uint32_t form) {
  return form == static_cast<std::uint32_t>(BarForm::ConeSlice) ||
         form == static_cast<std::uint32_t>(BarForm::PyramidSlice);
}

/// One bar: its corner (the box's lower corner across the category and the depth, its base along the value), its
/// extents, the part of it within the value axis's range, and where the shared cone or pyramid of a slice ends,
/// measured from the bar's base.
struct Bar {
  zvt::Point3D corner;
  float width = 0;        ///< across the category
  float length = 0;       ///< along the value, signed
  ValueRun shown;         ///< from the base, the part that is built
  float depth = 0;        ///< of a box or pyramid
  float apex = 0;         ///< of a slice, from the base
  float halfDepth = 0;    ///< the depth radius of a round solid
  float centreDepth = 0;  ///< how far behind the corner the base centre of a round solid or pyramid lies
};

/// Builds the solid of the form; columns rise along y, bars run along x. Forms without a solid build nothing.
void buildSolid(zvt::Factory3D& factory, std::uint32_t form, bool columns, const Bar& bar, zvt::Style3D& style,
                int steps) {
  const float half = 0.5f * bar.width;
  const float halfDepth = bar.halfDepth;
  const zvt::Point3D base = columns ? zvt::Point3D(bar.corner.x + half, bar.corner.y, bar.corner.z + bar.centreDepth)
                                    : zvt::Point3D(bar.corner.x, bar.corner.y + half, bar.corner.z + bar.centreDepth);
  // Solids of one section all along start where the shown part does; tapering ones keep their base and apex.
  const zvt::Point3D along = columns ? zvt::Point3D(0, bar.shown.from, 0) : zvt::Point3D(bar.shown.from, 0, 0);
  const float l = bar.shown.to - bar.shown.from;
  switch (static_cast<BarForm>(form)) {
    case BarForm::Box:
      if (columns) {
        factory.createCuboid(bar.corner + along, bar.width, l, bar.depth, style);
      } else {
        factory.createCuboid(bar.corner + along, l, bar.width, bar.depth, style);
      }
      return;
    case BarForm::Cylinder:
    case BarForm::Octagon: {
      const int facets = form == static_cast<std::uint32_t>(BarForm::Octagon) ? OctagonSteps : steps;
      if (columns) {
        factory.createYCylinder(base + along, half, halfDepth, l, style, facets);
      } else {
        factory.createXCylinder(base + along, half, halfDepth, l, style, facets);
      }
      return;
    }
    case BarForm::Cone:
    case BarForm::ConeSlice: {
      const float apex = form == static_cast<std::uint32_t>(BarForm::Cone) ? bar.length : bar.apex;
      const auto [from, to] = bar.shown;
      if (columns) {
        factory.createYConicalFrustum(base, half, halfDepth, from, to, apex, style, steps);
      } else {
        factory.createXConicalFrustum(base, half, halfDepth, from, to, apex, style, steps);
      }
      return;
    }
    case BarForm::Pyramid:
    case BarForm::PyramidSlice: {
      const float apex = form == static_cast<std::uint32_t>(BarForm::Pyramid) ? bar.length : bar.apex;
      const auto [from, to] = bar.shown;
      if (columns) {
        factory.createYPyramidalFrustum(base, bar.width, bar.depth, from, to, apex, style);
      } else {
        factory.createXPyramidalFrustum(base, bar.width, bar.depth, from, to, apex, style);
      }
      return;
    }
  }
}

/// The sizes of one build.
struct Sizes {
  float gapUnits, width, halfGap, depth, halfDepth, halfDepthGap;
  int slot, steps;
};

Sizes sizesOf(const ClusteredBarSeries& series, const Axis& categoryAxis, int depthGapPercent, bool xyz) {
  const Chart& chart = series.chart();
  const float n = static_cast<float>(series.members().size());
  Sizes s{};
  // A gap of 100 percent or more would leave no room for the bars; it counts as 99. Clustered bars in 3D stand
  // side by side whatever the overlap.
  s.gapUnits = barGapUnits(static_cast<int>(series.members().size()),
                           static_cast<int>(std::min(chart.barInfo.gapPercent, MaxGapPercent)), 0);
  s.slot = std::abs(categoryAxis.majorIntervalWidth());
  s.width = static_cast<float>(s.slot) / (xyz ? s.gapUnits + 1 : n + s.gapUnits);
  s.halfGap = 0.5f * s.gapUnits * s.width;
  const float depthFactor =
      chart.barInfo.depthPercent == 0 ? 1.0f : static_cast<float>(chart.barInfo.depthPercent) / 100;
  s.depth = depthFactor * s.width;
  s.halfDepth = 0.5f * s.depth;
  s.halfDepthGap = 0.5f * s.depth * static_cast<float>(depthGapPercent) / 100;
  s.steps =
      series.optimized3DSteps(static_cast<int>(std::clamp(s.width, 0.0f, static_cast<float>(Axis::MAX_VALUEPOS))));
  return s;
}

int valueOffset(const Plot& plot, const DataSeries& series, bool columns, int p) {
  return columns ? plot.getYCoord(series, p) : plot.getXCoord(series, p);
}

/// The largest value offset of the chart, the apex of the shared cone or pyramid.
float taperTop(const Plot& plot, const std::vector<DataSeries*>& members, bool columns) {
  int top = 0;
  for (const DataSeries* series : members) {
    for (int p = 0; p < series->data.count(); ++p) {
      const int offset = valueOffset(plot, *series, columns, p);
      if (offset != Axis::INVALID_VALUEPOS) top = std::max(top, offset);
    }
  }
  return static_cast<float>(top);
}

}  // namespace

void ClusteredBarSeries::build3D(Plot& plot) {
  warnOfNoSolid(*this);
  if (static_cast<std::uint32_t>(chart().graphSubtype) == GraphSubtype::ThreeAxes3D) {
    build3DXYZ(plot);
  } else {
    build3DClustered(plot);
  }
}

void ClusteredBarSeries::build3DClustered(Plot& plot) {
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::BadArgument, "Clustered bar series has no category axis");
  if (members().empty()) return;
  zvt::Scene3D& scene = plot.scene();
  zvt::Box3D& box = scene.box;
  const Sizes s = sizesOf(*this, *categoryAxis, plot.view3D().depthGap, false);
  box.z1 = s.depth + 2 * s.halfDepthGap;
  const std::vector<zvt::Style3D*> styles = memberStyles(*this, scene.factory().styleRegistry());
  const auto form = static_cast<std::uint32_t>(chart().graphForm);

  const bool columns = members().front()->type() == ColumnSeriesType;
  const float lower = columns ? box.x0 : box.y0;
  const float upper = columns ? box.x1 : box.y1;
  const float valueLower = columns ? box.y0 : box.x0;
  const float valueExtent = columns ? box.y1 - box.y0 : box.x1 - box.x0;
  const float top = isSlice(form) ? taperTop(plot, members(), columns) : 0;
  const bool reversed = categoryAxis->reversed;
  const bool dates = static_cast<AxisClass>(categoryAxis->axisClass()) == AxisClass::Date;
  const float categoryStart = reversed ? upper - s.width - s.halfGap : lower + s.halfGap;
  const float slot = static_cast<float>(s.slot);

  for (int p = 0; p < getValueCount(); ++p) {
    for (std::size_t i = 0; i < members().size(); ++i) {
      const DataSeries& series = *members()[i];
      if (p >= series.data.count()) continue;
      const Axis* valueAxis = series.plotAxis;
      if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
      const double base = barBase(valueAxis->effectiveMin(), valueAxis->effectiveMax());
      int baseOffset = columns ? plot.getYCoord(series, base, p) : plot.getXCoord(series, base, p);
      // A base that the axis cannot place (no positive value on a logarithmic axis) stands at its start.
      if (baseOffset == Axis::INVALID_VALUEPOS) baseOffset = 0;
      const int offset = valueOffset(plot, series, columns, p);
      if (offset == Axis::INVALID_VALUEPOS) continue;

      const float member = static_cast<float>(i);
      float c = reversed ? categoryStart - member * s.width - static_cast<float>(p) * slot
                         : categoryStart + member * s.width + static_cast<float>(p) * slot;
      if (dates) {
        const int k = columns ? plot.getXCoord(series, p) : plot.getYCoord(series, p);
        if (k == Axis::INVALID_VALUEPOS) continue;
        const int h = s.slot / 2;
        c = reversed ? static_cast<float>(k + h) - s.halfGap - (member + 1) * s.width + lower
                     : static_cast<float>(k - h) + s.halfGap + member * s.width + lower;
        if (c > upper || (reversed && c + s.width < lower)) continue;
      }
      if (offset == baseOffset) continue;
      const auto shown = withinValueRange(static_cast<float>(baseOffset), static_cast<float>(offset), valueExtent);
      if (!shown) continue;
      const float start = valueLower + static_cast<float>(baseOffset);
      const float length = valueLower + static_cast<float>(offset) - start;
      Bar bar;
      bar.corner = columns ? zvt::Point3D(c, start, s.halfDepthGap) : zvt::Point3D(start, c, s.halfDepthGap);
      bar.width = s.width;
      bar.length = length;
      bar.shown = {shown->from - static_cast<float>(baseOffset), shown->to - static_cast<float>(baseOffset)};
      bar.depth = s.depth;
      bar.apex = top - static_cast<float>(baseOffset);
      bar.halfDepth = s.halfDepth;
      bar.centreDepth = s.halfDepth;
      buildSolid(scene.factory(), form, columns, bar, *styles[i], s.steps);
    }
  }
}

void ClusteredBarSeries::build3DXYZ(Plot& plot) {
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::BadArgument, "Clustered bar series has no category axis");
  const Axis* zAxis = chart().axisByTypeWithFallback(axisType(AxisType::Z1));
  if (zAxis == nullptr) throw zvt::Exception(Result::BadArgument, "ClusteredBarSeries::build3DXYZ: Z axis not found");
  if (members().empty()) return;
  zvt::Scene3D& scene = plot.scene();
  const zvt::Box3D& box = scene.box;
  const std::vector<zvt::Style3D*> styles = memberStyles(*this, scene.factory().styleRegistry());
  const Sizes s = sizesOf(*this, *categoryAxis, plot.view3D().depthGap, true);
  // Rows one behind the other stand upright; bars lying along the values have no such layout.
  if (members().front()->type() != ColumnSeriesType) {
    chart().log.logWarning("3D bars on three axes are drawn as columns only; these bars are not drawn");
    return;
  }
  const auto form = static_cast<std::uint32_t>(chart().graphForm);
  const float top = isSlice(form) ? taperTop(plot, members(), true) : 0;
  const float rowPitch = static_cast<float>(std::abs(zAxis->majorIntervalWidth()));
  const float rowDepth = rowPitch - 2 * s.halfDepthGap;
  const bool dates = static_cast<AxisClass>(categoryAxis->axisClass()) == AxisClass::Date;
  const int rotation = plot.view3D().rotation;
  const bool firstToLast = rotation > 900 && rotation <= 2699;
  const bool pointsForward = rotation <= 1800;

  const int n = static_cast<int>(members().size());
  for (int k = 0; k < n; ++k) {
    const int i = firstToLast ? k : n - 1 - k;
    const DataSeries& series = *members()[static_cast<std::size_t>(i)];
    const float frontZ = box.z0 + s.halfDepthGap + static_cast<float>(i) * rowPitch;
    const int count = series.data.count();
    for (int q = 0; q < count; ++q) {
      const int p = pointsForward ? q : count - 1 - q;
      float c = box.x0 + s.halfGap + static_cast<float>(p) * static_cast<float>(s.slot);
      if (dates) {
        const int x = plot.getXCoord(series, p);
        if (x == Axis::INVALID_VALUEPOS) continue;
        const int half = s.slot / 2;  // whole units, as the category positions are
        c = box.x0 + s.halfGap + static_cast<float>(x - half);
        if (c > box.x1) continue;
      }
      const int height = plot.getYCoord(series, p);
      if (height == Axis::INVALID_VALUEPOS) continue;
      const auto shown = withinValueRange(0, static_cast<float>(height), box.y1 - box.y0);
      if (!shown) continue;
      Bar bar;
      bar.corner = {c, box.y0, frontZ};
      bar.width = s.width;
      bar.length = static_cast<float>(height);
      bar.shown = *shown;
      bar.depth = rowDepth;
      bar.apex = top;
      bar.halfDepth = s.halfDepth;
      // Round solids and pyramids stand centred in their row's depth, as the boxes do, so that a pyramid as deep as
      // its row stays on the floor.
      bar.centreDepth = 0.5f * rowDepth;
      buildSolid(scene.factory(), form, true, bar, *styles[static_cast<std::size_t>(i)], s.steps);
    }
  }
}

}  // namespace charttovect
