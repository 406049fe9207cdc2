#include "garvel/component/charttovect/series/Bars3D.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"
#include "garvel/scene3d/Scene3D.h"

namespace charttovect {

bool namesSolid(std::uint32_t form) {
  switch (static_cast<BarForm>(form)) {
    case BarForm::Box:
    case BarForm::Cylinder:
    case BarForm::Cone:
    case BarForm::Pyramid:
    case BarForm::Octagon:
    case BarForm::ConeSlice:
    case BarForm::PyramidSlice: return true;
  }
  return false;
}

void warnOfNoSolid(const DrawableSeries& series) {
  const Chart& chart = series.chart();
  const auto form = static_cast<std::uint32_t>(chart.graphForm);
  if (namesSolid(form)) return;
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "Graph form 0x%X names no 3D bars; the bars are not drawn", form);
  chart.log.logWarning(text.data());
}

std::optional<ValueRun> withinValueRange(float from, float to, float extent) {
  const float low = std::max(std::min(from, to), 0.0f);
  const float high = std::min(std::max(from, to), extent);
  // A run of no length stays where it is, within the range; one that has length keeps some or goes.
  if (low > high || (low == high && from != to)) return std::nullopt;
  return from <= to ? ValueRun{low, high} : ValueRun{high, low};
}

std::vector<zvt::Style3D*> memberStyles(const DrawableSeries& series, zvt::StyleRegistry3D& registry) {
  const auto form = static_cast<std::uint32_t>(series.chart().graphForm);
  const bool edges =
      form != static_cast<std::uint32_t>(BarForm::Cylinder) && form != static_cast<std::uint32_t>(BarForm::Cone);
  std::vector<zvt::Style3D*> styles;
  styles.reserve(series.members().size());
  for (const DataSeries* member : series.members()) {
    const zvt::Pen* pen = edges && member->pen.isSet() ? &member->pen.value() : nullptr;
    // A series that sent no brush fills with its default one, as its 2D bars and its areas do.
    styles.push_back(&registry.createStyle(pen, &member->brush.value(), 0u));
  }
  return styles;
}

}  // namespace charttovect
