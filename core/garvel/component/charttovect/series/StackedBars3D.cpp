// Stacked bars in a 3D chart. Each category becomes one group of solids in the plot's scene, one solid per member
// segment, stacked from a common base: values of 0 and above onto the positive side, values below 0 onto the
// negative side. A category's group holds its negative segments first, from the last member back to the first, and
// then its positive segments in member order.
//
// Sizes, in single precision, with n members, gap g and overlap o as fractions and W the category slot: the gap is
// G = ((o + (n − o n)) g) / (1 − g) bar widths and a bar b = |W| / (G + 1) wide and as deep, standing at the depth
// of half the gap in a scene one slot deep. Cones and pyramids taper each side of a stack to one apex at the side's
// total, so that the segments of a side are slices of a single solid.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/StackedBarSeries.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr std::uint32_t HundredPercent3DSubtype = 0x82;
constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(2);
constexpr int MaxGapPercent = 99;
constexpr int MaxOverlapPercent = 100;
constexpr int OctagonSteps = 8;

/// The solids of the graph forms that stack.
enum class StackForm : std::uint32_t { Box = 1, Cylinder = 2, Cone = 3, Pyramid = 4, Octagon = 7 };

bool hasValue(const DataSeries& member, int i) {
  if (i >= member.data.count()) return false;
  const DataPoint& point = member.data.at(i);
  return point.hasNumber() && !point.isNullPoint() && !std::isnan(point.number.value());
}

/// Where the stacks of one build stand across the category and in depth.
struct Slab {
  bool columns = true;
  float valueLower = 0;  ///< the box's lower corner along the value
  float width = 0;       ///< of a bar, across the category and in depth
  float halfGap = 0;     ///< the depth of a bar's front face
};

/// One segment, in offsets from the value axis's start: from `from` to `to`, on a side of the stack whose base lies
/// at `base` and whose total reaches `base + side`.
struct Segment {
  int from = 0, to = 0, base = 0, side = 0;
};

/// The point at `along` the value, `across` the category and `depth` into the scene.
zvt::Point3D at(const Slab& slab, float along, float across, float depth) {
  return slab.columns ? zvt::Point3D(across, along, depth) : zvt::Point3D(along, across, depth);
}

/// Builds the segment's solid at category position `position`; null for forms that do not stack.
zvt::Figure3D* buildSegment(zvt::Factory3D& factory, std::uint32_t form, const Slab& slab, float position,
                            const Segment& segment, zvt::Style3D& style, int steps) {
  const float b = slab.width;
  const float half = 0.5f * b;
  const float from = static_cast<float>(segment.from);
  const float length = static_cast<float>(segment.to - segment.from);
  const bool columns = slab.columns;
  switch (static_cast<StackForm>(form)) {
    case StackForm::Box: {
      const zvt::Point3D corner = at(slab, from + slab.valueLower, position, slab.halfGap);
      return columns ? &factory.createCuboid(corner, b, length, b, style)
                     : &factory.createCuboid(corner, length, b, b, style);
    }
    case StackForm::Cylinder:
    case StackForm::Octagon: {
      const int facets = form == static_cast<std::uint32_t>(StackForm::Octagon) ? OctagonSteps : steps;
      const zvt::Point3D base = at(slab, from + slab.valueLower, position + half, half + slab.halfGap);
      return columns ? &factory.createYCylinder(base, half, half, length, style, facets)
                     : &factory.createXCylinder(base, half, half, length, style, facets);
    }
    case StackForm::Cone:
    case StackForm::Pyramid: {
      const zvt::Point3D base =
          at(slab, static_cast<float>(segment.base) + slab.valueLower, position + half, half + slab.halfGap);
      const float start = static_cast<float>(segment.from - segment.base);
      const float end = static_cast<float>(segment.to - segment.base);
      const float apex = static_cast<float>(segment.side);
      if (form == static_cast<std::uint32_t>(StackForm::Cone)) {
        return columns ? &factory.createYConicalFrustum(base, half, half, start, end, apex, style, steps)
                       : &factory.createXConicalFrustum(base, half, half, start, end, apex, style, steps);
      }
      return columns ? &factory.createYPyramidalFrustum(base, b, b, start, end, apex, style)
                     : &factory.createXPyramidalFrustum(base, b, b, start, end, apex, style);
    }
  }
  return nullptr;
}

}  // namespace

void StackedBarSeries::build3D(Plot& plot) {
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  if (members().empty()) return;
  const DataSeries& first = *members().front();
  const Axis* valueAxis = first.plotAxis;
  if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  Chart& owner = chart();
  zvt::Scene3D& scene = plot.scene();
  zvt::Factory3D& factory = scene.factory();
  zvt::Box3D& box = scene.box;

  const float n = static_cast<float>(members().size());
  const float g =
      static_cast<float>(std::min(owner.barInfo.gapPercent, static_cast<unsigned int>(MaxGapPercent))) / 100;
  const float o = static_cast<float>(std::min(owner.barInfo.overlapPercent, MaxOverlapPercent)) / 100;
  const float gapUnits = ((o + (n - o * n)) * g) / (1 - g);
  const int slot = std::abs(categoryAxis->majorIntervalWidth());
  const float w = static_cast<float>(slot);
  const bool columns = first.type() == ColumnSeriesType;
  Slab slab;
  slab.columns = columns;
  slab.valueLower = columns ? box.y0 : box.x0;
  slab.width = w / (gapUnits + 1);
  slab.halfGap = gapUnits * slab.width * 0.5f;
  const int steps =
      optimized3DSteps(static_cast<int>(std::clamp(slab.width, 0.0f, static_cast<float>(Axis::MAX_VALUEPOS))));
  box.z1 = w;

  const auto form = static_cast<std::uint32_t>(owner.graphForm);
  const bool edges =
      form != static_cast<std::uint32_t>(StackForm::Cylinder) && form != static_cast<std::uint32_t>(StackForm::Cone);
  std::vector<zvt::Style3D*> styles;
  styles.reserve(members().size());
  for (const DataSeries* member : members()) {
    const zvt::Pen* pen = edges && member->pen.isSet() ? &member->pen.value() : nullptr;
    const zvt::Brush* brush = member->brush.isSet() ? &member->brush.value() : nullptr;
    styles.push_back(&factory.styleRegistry().createStyle(pen, brush, 0u));
  }
  const int count = getValueCount();
  std::vector<zvt::Group3D*> groups;
  groups.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) groups.push_back(&factory.createGroup());

  const bool hundred = static_cast<std::uint32_t>(owner.graphSubtype) == HundredPercent3DSubtype;
  const bool reversed = categoryAxis->reversed;
  const bool dates = static_cast<AxisClass>(categoryAxis->axisClass()) == AxisClass::Date;
  const float lower = columns ? box.x0 : box.y0;
  const float upper = columns ? box.x1 : box.y1;
  const auto offset = [&](const DataSeries& series, double value, int i) {
    return columns ? plot.getYCoord(series, value, i) : plot.getXCoord(series, value, i);
  };
  // A stack grows from 1 on a logarithmic axis, where 0 has no place.
  const double baseValue = valueAxis->logMode() ? 1.0 : 0.0;
  float running = slab.halfGap + lower;

  for (int step = 0; step < count; ++step) {
    const int i = reversed ? count - 1 - step : step;
    float position = running;
    if (dates) {
      const int k = columns ? plot.getXCoord(first, i) : plot.getYCoord(first, i);
      if (k == Axis::INVALID_VALUEPOS) continue;
      position = static_cast<float>(k) - 0.5f * slab.width + lower;
      if (position > upper) continue;
    } else {
      running += w;
    }
    const int base = offset(first, baseValue, i);
    if (base == Axis::INVALID_VALUEPOS) continue;

    double positive = 0, negative = 0;
    pointSum(i, &positive, &negative);
    const double total = positive - negative;
    // A side's length from the base to its total; one that cannot be placed has none.
    const auto sideLength = [&](double sum) {
      const int end = hundred ? (total == 0 ? base : offset(first, sum / total, i)) : offset(first, sum, i);
      return end == Axis::INVALID_VALUEPOS ? 0 : end - base;
    };
    const int positiveSide = sideLength(positive);
    const int negativeSide = sideLength(negative);

    int positiveEdge = base, negativeEdge = base;
    double positiveSum = 0, negativeSum = 0;
    for (std::size_t k = 0; k < members().size(); ++k) {
      const DataSeries& member = *members()[k];
      if (!hasValue(member, i)) continue;
      const double value = member.data.at(i).number.value();
      const bool below = value < 0;
      double& sum = below ? negativeSum : positiveSum;
      int& edge = below ? negativeEdge : positiveEdge;
      const double sideTotal = below ? negative : positive;
      sum += value;
      if (sideTotal == 0) continue;
      const int to = hundred ? offset(first, sum / total, i) : offset(member, sum, i);
      // An end that the axis cannot place (not above 0 on a logarithmic axis) builds nothing.
      if (to == Axis::INVALID_VALUEPOS) continue;
      const Segment segment{edge, to, base, below ? negativeSide : positiveSide};
      edge = to;
      if (segment.from == segment.to) continue;
      zvt::Figure3D* solid = buildSegment(factory, form, slab, position, segment, *styles[k], steps);
      if (solid == nullptr) continue;
      zvt::Group3D& group = *groups[static_cast<std::size_t>(i)];
      if (below) {
        group.insertObject(0, *solid);
      } else {
        group.addObject(*solid);
      }
    }
  }
}

}  // namespace charttovect
