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
  const bool reversed = categoryAxis->reversed;
  const bool dates = static_cast<AxisClass>(categoryAxis->axisClass()) == AxisClass::Date;
  const int width = plot.width();
  const int height = plot.height();
  const int halfSlot = slot / 2;
  const int halfGap = widths.gap / 2;
  const int step = widths.step();
  const std::int64_t start =
      columns ? (reversed ? x + width - halfGap : x + halfGap) : (reversed ? y + halfGap : y + height - halfGap);
  std::vector<PendingLabel> labels;

  for (std::size_t j = 0; j < members().size(); ++j) {
    DataSeries& series = *members()[j];
    Axis* valueAxis = series.plotAxis;
    if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
    const double base = barBase(valueAxis->effectiveMin(), valueAxis->effectiveMax());
    const auto jj = static_cast<std::int64_t>(j);
    for (int i = 0; i < series.data.count(); ++i) {
      // The two category edges of the bar, in drawing coordinates; 64 bits, as slots times indexes can be large.
      std::int64_t first = 0;
      std::int64_t second = 0;
      const std::int64_t along = static_cast<std::int64_t>(i) * slot;
      if (!dates) {
        if (columns && !reversed) {
          first = start + jj * step + along;
          second = first + widths.bar;
          if (first >= x + width) continue;
          second = std::min<std::int64_t>(second, x + width);
        } else if (columns) {
          second = start - jj * step - along;
          first = second - widths.bar;
          if (second <= x) continue;
          first = std::max<std::int64_t>(first, x);
        } else if (!reversed) {
          second = start - jj * step - along;
          first = second - widths.bar;
          if (second <= y) continue;
          first = std::max<std::int64_t>(first, y);
        } else {
          first = start + jj * step + along;
          second = first + widths.bar;
          if (first > y + height) continue;
          second = std::min<std::int64_t>(second, y + height);
        }
      } else {
        const int c = columns ? plot.getXCoord(series, i) : plot.getYCoord(series, i);
        if (c == Axis::INVALID_VALUEPOS) continue;
        const bool fromLow = columns != reversed;
        first = fromLow ? std::int64_t{c} - halfSlot + halfGap + jj * step
                        : std::int64_t{c} + halfSlot - halfGap - jj * step - widths.bar;
        second = first + widths.bar;
        const int limit = columns ? width : height;
        if (first >= limit || second < 0) continue;
        const int origin = columns ? x : y;
        first = std::clamp<std::int64_t>(first, 0, limit) + origin;
        second = std::clamp<std::int64_t>(second, 0, limit) + origin;
      }
      int vc = columns ? plot.getYCoord(series, i) : plot.getXCoord(series, i);
      if (vc == Axis::INVALID_VALUEPOS) continue;
      int bc = columns ? plot.getYCoord(series, base, i) : plot.getXCoord(series, base, i);
      const int extent = columns ? height : width;
      vc = std::clamp(vc, 0, extent);
      bc = std::clamp(bc, 0, extent);
      DataPoint& point = series.data.pointAt(i);
      const zvt::Style* style = point.style();
      const zvt::Pen* pen = style != nullptr && style->pen() != nullptr ? style->pen() : &series.pen.value();
      const zvt::Brush* brush = style != nullptr && style->brush() != nullptr ? style->brush() : &series.brush.value();
      const auto a = static_cast<int>(first);
      const auto b = static_cast<int>(second);
      if (vc != bc) {
        if (columns) {
          vect.rect(a, y + vc, b, y + bc, pen, brush, nullptr);
        } else {
          vect.rect(x + bc, a, x + vc, b, pen, brush, nullptr);
        }
      }
      if (series.labelFlags() == 0 || (point.labelFlags & NoLabelBit) != 0 || point.isNullPoint()) continue;
      const LabelOptions options{
          .wrap = false, .style = LabelStyleFallback::SeriesStyle, .measure = LabelOptions::Measure::Kept};
      std::unique_ptr<zvt::TextObject> label =
          makeLabel(series, point, series.labelAt(i, owner), point.style(), text, options);
      if (!label) continue;
      const unsigned int resolution = columns ? owner.chunkerInfo.vectorVDPI() : owner.chunkerInfo.vectorHDPI();
      const int inset = static_cast<int>(resolution >> 4);
      const int half = (columns ? label->getBoundingBoxHeight() : label->getBoundingBoxWidth()) / 2;
      const int origin = columns ? y : x;
      const int value = origin + vc;
      const int baseAt = origin + bc;
      // Columns grow up the page when their value lies above the base; bars grow right when it lies after it.
      const int down = columns ? (value <= baseAt ? -1 : 1) : (baseAt <= value ? 1 : -1);
      const int along2 = labelAnchor(labelPosition(point.labelFlags, series.labelFlags()), value, baseAt,
                                     origin + (vc + bc) / 2, half, inset, down);
      const int middle = (a + b) / 2;
      labels.push_back({std::move(label), columns ? GDIPOINTtag{middle, along2} : GDIPOINTtag{along2, middle}});
    }
  }
  for (PendingLabel& pending : labels) {
    pending.label->render(pending.anchor.x, pending.anchor.y, ZVAlignPointtag::Centre, nullptr);
  }
}

}  // namespace charttovect
