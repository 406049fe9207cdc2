#include "garvel/component/charttovect/series/ClusteredBarSeries.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr int MaxGapPercent = 99;
constexpr int MaxOverlapPercent = 100;
constexpr unsigned int NoLabelBit = 0x80000000;
constexpr unsigned int PositionBits = 0x3FF;
constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(2);

enum class LabelPosition { InsideEnd, OutsideEnd, InsideBase, Centre };

LabelPosition labelPosition(unsigned int pointFlags, unsigned int seriesFlags) {
  if ((pointFlags & PositionBits) != 0) {
    if ((pointFlags & 0x202) != 0) return LabelPosition::InsideEnd;
    if ((pointFlags & 0x008) != 0) return LabelPosition::InsideBase;
    if ((pointFlags & 0x004) != 0) return LabelPosition::OutsideEnd;
    if ((pointFlags & 0x010) != 0) return LabelPosition::Centre;
    return LabelPosition::OutsideEnd;
  }
  if ((seriesFlags & 0x10) != 0) return LabelPosition::InsideEnd;
  if ((seriesFlags & 0x20) != 0) return LabelPosition::InsideBase;
  if ((seriesFlags & 0x40) != 0) return LabelPosition::OutsideEnd;
  if ((seriesFlags & 0x80) != 0) return LabelPosition::Centre;
  return LabelPosition::OutsideEnd;
}

/// The label's centre along the value axis. `down` is the direction in which the bar grows on screen: +1 when the
/// value end lies after the base (a column that hangs, a bar that runs right), -1 otherwise.
int labelAnchor(LabelPosition position, int value, int base, int middle, int half, int inset, int down) {
  const int insideBase = base + down * (half + inset);
  const auto notPastBase = [&](int at) { return down > 0 ? std::max(at, insideBase) : std::min(at, insideBase); };
  switch (position) {
    case LabelPosition::InsideBase: return insideBase;
    case LabelPosition::InsideEnd: return notPastBase(value - down * (half + inset));
    case LabelPosition::OutsideEnd: return value + down * (half + inset);
    case LabelPosition::Centre: return notPastBase(middle);
  }
  return value;
}

struct PendingLabel {
  std::unique_ptr<zvt::TextObject> label;
  GDIPOINTtag anchor;
};

}  // namespace

BarWidths clusterWidths(int members, int gapPercent, int overlapPercent, int slot) {
  const float n = static_cast<float>(members);
  const float o = static_cast<float>(std::min(overlapPercent, MaxOverlapPercent)) / 100;
  const float g = static_cast<float>(std::clamp(gapPercent, 0, MaxGapPercent)) / 100;
  const float G = ((o + (n - o * n)) * g) / (1 - g);
  const float b = static_cast<float>(slot) / ((n + G) - static_cast<float>(members - 1) * o);
  return {static_cast<int>(b), static_cast<int>(G * b), static_cast<int>(b * o)};
}

double barBase(double axisMin, double axisMax) {
  if (axisMin > 0) return axisMin;
  return axisMax < 0 ? axisMax : 0.0;
}

void ClusteredBarSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) {
    throw zvt::Exception(Result::BadArgument, "Clustered bar series has no category axis");
  }
  if (members().empty()) throwIndexError();
  Chart& owner = chart();
  const int slot = std::abs(categoryAxis->majorIntervalWidth());
  const BarWidths widths = clusterWidths(static_cast<int>(members().size()), static_cast<int>(owner.barInfo.gapPercent),
                                         owner.barInfo.overlapPercent, slot);
  const bool columns = members().front()->type() == ColumnSeriesType;
  const ZVAxisTypetag plotType = plotAxisType.value();
  const ZVAxisTypetag catType = catAxisType.value();
  if (columns) {
    if (!isYType(plotType)) owner.log.logWarning("Series type is column chart, but Series plot axis is not the Y axis");
    if (!isXType(catType)) {
      owner.log.logWarning("Series type is column chart, but Series category axis is not the X axis");
    }
  } else {
    if (!isXType(plotType)) owner.log.logWarning("Series type is bar chart, but Series plot axis is not the X axis");
    if (!isYType(catType)) owner.log.logWarning("Series type is bar chart, but Series category axis is not the Y axis");
  }
  const BarFrame frame(columns);
  const bool reversed = categoryAxis->reversed;
  const bool dates = static_cast<AxisClass>(categoryAxis->axisClass()) == AxisClass::Date;
  const int across = frame.categoryExtent(plot);
  const int extent = frame.valueExtent(plot);
  const int acrossOrigin = frame.categoryOrigin(x, y);
  const int alongOrigin = frame.valueOrigin(x, y);
  const int halfSlot = slot / 2;
  const int halfGap = widths.gap / 2;
  const int step = widths.step();
  // Slots run from the left for columns and from the bottom for bars; a reversed axis starts at the other side.
  // `rising` says whether later slots and series lie at larger coordinates.
  const bool rising = columns != reversed;
  const std::int64_t start =
      rising ? std::int64_t{acrossOrigin} + halfGap : std::int64_t{acrossOrigin} + across - halfGap;
  const int inset = frame.labelInset(owner);
  std::vector<PendingLabel> labels;

  for (std::size_t j = 0; j < members().size(); ++j) {
    DataSeries& series = *members()[j];
    Axis* valueAxis = series.plotAxis;
    if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
    const double base = barBase(valueAxis->effectiveMin(), valueAxis->effectiveMax());
    const auto jj = static_cast<std::int64_t>(j);
    for (int i = 0; i < series.data.count(); ++i) {
      // The two category edges of the bar, low then high, in drawing coordinates; 64 bits, as slots times indexes
      // can be large.
      std::int64_t low = 0;
      std::int64_t high = 0;
      if (!dates) {
        const std::int64_t offset = jj * step + static_cast<std::int64_t>(i) * slot;
        if (rising) {
          low = start + offset;
          high = low + widths.bar;
          // A bar whose low edge lies on the far side is gone; for upright bars that side is the top of the plot,
          // and a bar that starts exactly there still shows.
          if (columns ? low >= acrossOrigin + across : low > acrossOrigin + across) continue;
          high = std::min<std::int64_t>(high, acrossOrigin + across);
        } else {
          high = start - offset;
          low = high - widths.bar;
          if (high <= acrossOrigin) continue;
          low = std::max<std::int64_t>(low, acrossOrigin);
        }
      } else {
        const int c = frame.categoryAt(plot, series, i);
        if (c == Axis::INVALID_VALUEPOS) continue;
        low = rising ? std::int64_t{c} - halfSlot + halfGap + jj * step
                     : std::int64_t{c} + halfSlot - halfGap - jj * step - widths.bar;
        high = low + widths.bar;
        if (low >= across || high < 0) continue;
        low = std::clamp<std::int64_t>(low, 0, across) + acrossOrigin;
        high = std::clamp<std::int64_t>(high, 0, across) + acrossOrigin;
      }
      int vc = frame.valueAt(plot, series, i);
      if (vc == Axis::INVALID_VALUEPOS) continue;
      int bc = frame.valueAt(plot, series, base, i);
      vc = std::clamp(vc, 0, extent);
      bc = std::clamp(bc, 0, extent);
      DataPoint& point = series.data.pointAt(i);
      const zvt::Style* style = point.style();
      const zvt::Pen* pen = style != nullptr && style->pen() != nullptr ? style->pen() : &series.pen.value();
      const zvt::Brush* brush = style != nullptr && style->brush() != nullptr ? style->brush() : &series.brush.value();
      const auto a = static_cast<int>(low);
      const auto b = static_cast<int>(high);
      const int value = alongOrigin + vc;
      const int baseAt = alongOrigin + bc;
      if (vc != bc) frame.rect(vect, a, b, value, baseAt, pen, brush);
      if (series.labelFlags() == 0 || (point.labelFlags & NoLabelBit) != 0 || point.isNullPoint()) continue;
      const LabelOptions options{
          .wrap = false, .style = LabelStyleFallback::SeriesStyle, .measure = LabelOptions::Measure::Kept};
      std::unique_ptr<zvt::TextObject> label =
          makeLabel(series, point, series.labelAt(i, owner), point.style(), text, options);
      if (!label) continue;
      // Columns grow up the page when their value lies above the base; bars grow right when it lies after it.
      const int down = columns ? (value <= baseAt ? -1 : 1) : (baseAt <= value ? 1 : -1);
      const int anchor = labelAnchor(labelPosition(point.labelFlags, series.labelFlags()), value, baseAt,
                                     alongOrigin + (vc + bc) / 2, frame.halfLabel(*label), inset, down);
      labels.push_back({std::move(label), frame.point((a + b) / 2, anchor)});
    }
  }
  for (PendingLabel& pending : labels) {
    pending.label->render(pending.anchor.x, pending.anchor.y, ZVAlignPointtag::Centre, nullptr);
  }
}

}  // namespace charttovect
