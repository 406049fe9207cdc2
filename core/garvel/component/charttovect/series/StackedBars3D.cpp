// Stacked bars in a 3D chart. Each category becomes one group of solids in the plot's scene, one solid per member
// segment, stacked from a common base: values of 0 and above onto the positive side, values below 0 onto the
// negative side. A category's group holds its negative segments first, from the last member back to the first, and
// then its positive segments in member order.
//
// Sizes, in single precision, with G the gap in bar widths (barGapUnits) and W the category slot: a bar is
// b = |W| / (G + 1) wide and as deep, standing at the depth of half the gap in a scene one slot deep. Cones and
// pyramids taper each side of a stack to one apex at the side's total, so that the segments of a side are slices of a
// single solid.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/Bars3D.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/component/charttovect/series/StackedBarSeries.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(DrawableType::Column);
constexpr unsigned int MaxGapPercent = 99;

bool hasValue(const DataSeries& member, int i) {
  if (i >= member.data.count()) return false;
  const DataPoint& point = member.data.at(i);
  return point.hasNumber() && !point.isNullPoint() && !std::isnan(point.number.value());
}

/// Where the stacks of one build stand across the category and in depth.
struct Slab {
  bool columns = true;
  float valueLower = 0;   ///< the box's lower corner along the value
  float valueExtent = 0;  ///< the box's extent along the value, the value axis's range
  float width = 0;        ///< of a bar, across the category and in depth
  float halfGap = 0;      ///< the depth of a bar's front face
  float slot = 0;         ///< the category slot, which is also the scene's depth
};

Slab slabOf(const StackedBarSeries& series, const Axis& categoryAxis, const zvt::Box3D& box) {
  const Chart& chart = series.chart();
  const float gapUnits =
      barGapUnits(static_cast<int>(series.members().size()),
                  static_cast<int>(std::min(chart.barInfo.gapPercent, MaxGapPercent)), chart.barInfo.overlapPercent);
  Slab slab;
  slab.slot = static_cast<float>(std::abs(categoryAxis.majorIntervalWidth()));
  slab.columns = series.members().front()->type() == ColumnSeriesType;
  slab.valueLower = slab.columns ? box.y0 : box.x0;
  slab.valueExtent = slab.columns ? box.y1 - box.y0 : box.x1 - box.x0;
  slab.width = slab.slot / (gapUnits + 1);
  slab.halfGap = gapUnits * slab.width * 0.5f;
  return slab;
}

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
  switch (static_cast<BarForm>(form)) {
    case BarForm::Box: {
      const zvt::Point3D corner = at(slab, from + slab.valueLower, position, slab.halfGap);
      return columns ? &factory.createCuboid(corner, b, length, b, style)
                     : &factory.createCuboid(corner, length, b, b, style);
    }
    case BarForm::Cylinder:
    case BarForm::Octagon: {
      const int facets = form == static_cast<std::uint32_t>(BarForm::Octagon) ? OctagonSteps : steps;
      const zvt::Point3D base = at(slab, from + slab.valueLower, position + half, half + slab.halfGap);
      return columns ? &factory.createYCylinder(base, half, half, length, style, facets)
                     : &factory.createXCylinder(base, half, half, length, style, facets);
    }
    case BarForm::Cone:
    case BarForm::Pyramid: {
      const zvt::Point3D base =
          at(slab, static_cast<float>(segment.base) + slab.valueLower, position + half, half + slab.halfGap);
      const float start = static_cast<float>(segment.from - segment.base);
      const float end = static_cast<float>(segment.to - segment.base);
      const float apex = static_cast<float>(segment.side);
      if (form == static_cast<std::uint32_t>(BarForm::Cone)) {
        return columns ? &factory.createYConicalFrustum(base, half, half, start, end, apex, style, steps)
                       : &factory.createXConicalFrustum(base, half, half, start, end, apex, style, steps);
      }
      return columns ? &factory.createYPyramidalFrustum(base, b, b, start, end, apex, style)
                     : &factory.createXPyramidalFrustum(base, b, b, start, end, apex, style);
    }
    case BarForm::ConeSlice:
    case BarForm::PyramidSlice: break;
  }
  return nullptr;
}

/// One side of a stack: the total of its values and its length from the base to it, and, as its segments are
/// built, their running sum and the edge where the next one starts.
struct Side {
  double total = 0;
  int length = 0;
  double sum = 0;
  int edge = 0;
};

/// One category's stack, standing on its base.
struct Stack {
  int base = 0;
  double total = 0;  ///< the sum of magnitudes, which a 100% stack divides by
  Side positive;
  Side negative;
};

/// Builds the stacks of one 3D build into a group per category, one category at a time, and holds what the steps
/// share.
class StackBuilder {
public:
  StackBuilder(StackedBarSeries& series, const Axis& categoryAxis, const Axis& valueAxis, Plot& plot);

  int count() const { return count_; }
  /// The solids of category i's stack, or none when a date axis puts the category off the plot.
  void buildCategory(int i);

private:
  std::optional<float> nextPosition(int i);
  Stack stackOn(int base, int i);
  void buildSegments(Stack& stack, int i, float position);
  void addSolid(int i, std::size_t k, bool below, const Segment& segment, float position);
  int offset(const DataSeries& series, double value, int i) const {
    return slab_.columns ? plot_.getYCoord(series, value, i) : plot_.getXCoord(series, value, i);
  }

  StackedBarSeries& series_;
  const DataSeries& first_;
  Plot& plot_;
  zvt::Factory3D& factory_;
  Slab slab_;
  int steps_ = 0;
  std::uint32_t form_ = 0;
  std::vector<zvt::Style3D*> styles_;
  int count_ = 0;
  std::vector<zvt::Group3D*> groups_;
  bool hundred_ = false;
  bool dates_ = false;
  float lower_ = 0;
  float upper_ = 0;
  double baseValue_ = 0;
  /// Where the next stack stands across where categories are evenly spaced.
  float running_ = 0;
};

StackBuilder::StackBuilder(StackedBarSeries& series, const Axis& categoryAxis, const Axis& valueAxis, Plot& plot)
    : series_(series), first_(*series.members().front()), plot_(plot), factory_(plot.scene().factory()) {
  const Chart& owner = series.chart();
  zvt::Box3D& box = plot.scene().box;
  slab_ = slabOf(series, categoryAxis, box);
  steps_ =
      series.optimized3DSteps(static_cast<int>(std::clamp(slab_.width, 0.0f, static_cast<float>(Axis::MAX_VALUEPOS))));
  box.z1 = slab_.slot;
  form_ = static_cast<std::uint32_t>(owner.graphForm);
  styles_ = memberStyles(series, factory_.styleRegistry());
  count_ = series.getValueCount();
  groups_.reserve(static_cast<std::size_t>(std::max(count_, 0)));
  for (int i = 0; i < count_; ++i) groups_.push_back(&factory_.createGroup());
  hundred_ = static_cast<std::uint32_t>(owner.graphSubtype) == GraphSubtype::HundredPercent3D;
  dates_ = static_cast<AxisClass>(categoryAxis.axisClass()) == AxisClass::Date;
  lower_ = slab_.columns ? box.x0 : box.y0;
  upper_ = slab_.columns ? box.x1 : box.y1;
  // A stack grows from 1 on a logarithmic axis, where 0 has no place.
  baseValue_ = valueAxis.logMode() ? 1.0 : 0.0;
  running_ = slab_.halfGap + lower_;
}

void StackBuilder::buildCategory(int i) {
  const std::optional<float> position = nextPosition(i);
  if (!position) return;
  const int base = offset(first_, baseValue_, i);
  if (base == Axis::INVALID_VALUEPOS) return;
  Stack stack = stackOn(base, i);
  buildSegments(stack, i, *position);
}

std::optional<float> StackBuilder::nextPosition(int i) {
  if (!dates_) {
    const float position = running_;
    running_ += slab_.slot;
    return position;
  }
  const int k = slab_.columns ? plot_.getXCoord(first_, i) : plot_.getYCoord(first_, i);
  if (k == Axis::INVALID_VALUEPOS) return std::nullopt;
  const float position = static_cast<float>(k) - 0.5f * slab_.width + lower_;
  if (position > upper_) return std::nullopt;
  return position;
}

/// The stack of point i standing on `base`, with each side's total and length.
Stack StackBuilder::stackOn(int base, int i) {
  Stack stack;
  stack.base = base;
  series_.pointSum(i, &stack.positive.total, &stack.negative.total);
  stack.total = stack.positive.total - stack.negative.total;
  // A side's length from the base to its total; one that cannot be placed has none.
  const auto sideLength = [&](double sum) {
    const int end =
        hundred_ ? (stack.total == 0 ? base : offset(first_, sum / stack.total, i)) : offset(first_, sum, i);
    return end == Axis::INVALID_VALUEPOS ? 0 : end - base;
  };
  stack.positive.length = sideLength(stack.positive.total);
  stack.negative.length = sideLength(stack.negative.total);
  stack.positive.edge = base;
  stack.negative.edge = base;
  return stack;
}

/// Each member's segment at point i onto its side of the stack, in member order.
void StackBuilder::buildSegments(Stack& stack, int i, float position) {
  const std::vector<DataSeries*>& members = series_.members();
  for (std::size_t k = 0; k < members.size(); ++k) {
    const DataSeries& member = *members[k];
    if (!hasValue(member, i)) continue;
    const double value = member.data.at(i).number.value();
    const bool below = value < 0;
    Side& side = below ? stack.negative : stack.positive;
    side.sum += value;
    if (side.total == 0) continue;
    const int to = hundred_ ? offset(first_, side.sum / stack.total, i) : offset(member, side.sum, i);
    // An end that the axis cannot place (not above 0 on a logarithmic axis) builds nothing.
    if (to == Axis::INVALID_VALUEPOS) continue;
    const Segment segment{side.edge, to, stack.base, side.length};
    side.edge = to;
    if (segment.from != segment.to) addSolid(i, k, below, segment, position);
  }
}

/// The segment's solid, cut to the value axis's range, into category i's group: negative segments go in front, so that
/// the group holds them from the last member back.
void StackBuilder::addSolid(int i, std::size_t k, bool below, const Segment& segment, float position) {
  const auto shown =
      withinValueRange(static_cast<float>(segment.from), static_cast<float>(segment.to), slab_.valueExtent);
  if (!shown) return;
  // The box's extent is whole units, so the cut ends are too.
  const Segment cut{static_cast<int>(shown->from), static_cast<int>(shown->to), segment.base, segment.side};
  zvt::Figure3D* solid = buildSegment(factory_, form_, slab_, position, cut, *styles_[k], steps_);
  if (solid == nullptr) return;
  zvt::Group3D& group = *groups_[static_cast<std::size_t>(i)];
  if (below) {
    group.insertObject(0, *solid);
  } else {
    group.addObject(*solid);
  }
}

}  // namespace

void StackedBarSeries::build3D(Plot& plot) {
  warnOfNoSolid(*this);
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  if (members().empty()) return;
  const Axis* valueAxis = members().front()->plotAxis;
  if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  StackBuilder builder(*this, *categoryAxis, *valueAxis, plot);
  const int count = builder.count();
  for (int step = 0; step < count; ++step) builder.buildCategory(categoryAxis->reversed ? count - 1 - step : step);
}

}  // namespace charttovect
