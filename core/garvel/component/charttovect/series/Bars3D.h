// What the 3D bar builds share, clustered and stacked alike: the solids that the chart's graph form names, and one
// style per member series.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zvt {
class Style3D;
class StyleRegistry3D;
}  // namespace zvt

namespace charttovect {

class DrawableSeries;

/// The solids of the graph forms. Forms 41 and 42 are slices of one cone or pyramid that the bars share; stacks
/// have no slices.
enum class BarForm : std::uint32_t {
  Box = 1,
  Cylinder = 2,
  Cone = 3,
  Pyramid = 4,
  Octagon = 7,
  ConeSlice = 41,
  PyramidSlice = 42,
};

/// Whether the graph form names one of the solids; the bars of any other form are not built, and `warnOfNoSolid`
/// says so in the chart's log, as the chart would otherwise stand empty without a word.
bool namesSolid(std::uint32_t form);
void warnOfNoSolid(const DrawableSeries& series);

/// Facets of an octagonal solid, whatever the quality.
constexpr int OctagonSteps = 8;

/// A solid's run along the value, in offsets from the value axis's start, in the order it runs from its base.
struct ValueRun {
  float from = 0, to = 0;
};

/// The part of the run from `from` to `to` that lies within the value axis's range, 0 to `extent`, in the same
/// order; none when nothing of it does (a run of no length inside the range stays). A fixed range cuts the solids at
/// the box's walls, as it cuts the ribbons and the flat bars: a value far outside would otherwise stretch the scene,
/// and the picture fitted round it shrinks the chart to a stamp.
std::optional<ValueRun> withinValueRange(float from, float to, float extent);

/// One style per member series, in member order, made in the registry. Cylinders and cones (forms 2 and 3) get no
/// pen at all, so none of their edges is drawn; the round sides of the other forms show only their outline.
std::vector<zvt::Style3D*> memberStyles(const DrawableSeries& series, zvt::StyleRegistry3D& registry);

}  // namespace charttovect
