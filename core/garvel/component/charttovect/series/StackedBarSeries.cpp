#include "garvel/component/charttovect/series/StackedBarSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr int MaxGapPercent = 99;
constexpr int MaxOverlapPercent = 100;
constexpr std::uint32_t HundredPercentSubtype = 0x81;
constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(2);
constexpr unsigned int SeriesLinePenGiven = 1;

enum class SegmentLabel { InsideEnd, InsideBase, Centre };

SegmentLabel segmentLabel(unsigned int pointFlags, unsigned int seriesFlags) {
  if ((pointFlags & 0x3FF) != 0) {
    if ((pointFlags & 0x4) != 0) return SegmentLabel::InsideEnd;
    if ((pointFlags & 0x100) != 0) return SegmentLabel::InsideBase;
    return SegmentLabel::Centre;
  }
  if ((seriesFlags & 0x10) != 0) return SegmentLabel::InsideEnd;
  if ((seriesFlags & 0x20) != 0) return SegmentLabel::InsideBase;
  return SegmentLabel::Centre;
}

/// The value of point i of a member, 0 where it has none.
double valueAt(const DataSeries& member, int i) {
  if (i >= member.data.count()) return 0;
  const DataPoint& point = member.data.at(i);
  return point.hasNumber() && !point.isNullPoint() ? point.number.value() : 0;
}

bool hasValue(const DataSeries& member, int i) {
  return i < member.data.count() && member.data.at(i).hasNumber() && !member.data.at(i).isNullPoint();
}

}  // namespace

StackWidths stackWidths(int members, int gapPercent, int overlapPercent, int slot) {
  const float n = static_cast<float>(members);
  const float o = static_cast<float>(std::min(overlapPercent, MaxOverlapPercent)) / 100;
  const float g = static_cast<float>(std::clamp(gapPercent, 0, MaxGapPercent)) / 100;
  const float G = ((o + (n - o * n)) * g) / (1 - g);
  const float w = static_cast<float>(std::abs(slot)) / (1 + G);
  return {static_cast<int>(w), static_cast<int>(w * G)};
}

void StackedBarSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (members().empty()) throwIndexError();
  Chart& owner = chart();
  DataSeries& first = *members().front();
  Axis* valueAxis = first.plotAxis;
  if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  const bool columns = first.type() == ColumnSeriesType;
  const BarFrame frame(columns);
  const bool hundred = static_cast<std::uint32_t>(owner.graphSubtype) == HundredPercentSubtype;
  const int slot = std::abs(categoryAxis->majorIntervalWidth());
  const StackWidths widths = stackWidths(static_cast<int>(members().size()),
                                         static_cast<int>(std::min<std::uint32_t>(owner.barInfo.gapPercent, 100)),
                                         owner.barInfo.overlapPercent, slot);

  zvt::Pen seriesLinePen;
  if ((owner.barInfo.flags & SeriesLinePenGiven) != 0) {
    SOLOGPENtag logical{};
    std::memcpy(&logical, owner.barInfo.seriesLinePen, sizeof logical);
    seriesLinePen.setPen(logical, nullptr);
  }
  const bool seriesLines = !seriesLinePen.isNull();
  std::vector<int> previousEnd(seriesLines ? members().size() : 0, 0);

  // A value's coordinate along the value axis, in drawing space. On a logarithmic axis what is not above 0 lies
  // at the axis minimum.
  const bool logarithmic = valueAxis->logMode();
  const auto along = [&](const DataSeries& series, double value, int i) {
    if (logarithmic && !(value > 0)) value = valueAxis->effectiveMin();
    return saturate(std::int64_t{frame.valueAt(plot, series, value, i)} + frame.valueOrigin(x, y));
  };
  // The value span in drawing coordinates, ordered by number, so that a reversed axis clamps like any other.
  const int lowEnd = along(first, valueAxis->effectiveMin(), 0);
  const int highEnd = along(first, valueAxis->effectiveMax(), 0);
  const int spanLow = std::min(lowEnd, highEnd);
  const int spanHigh = std::max(lowEnd, highEnd);

  const int count = getValueCount();
  const bool reversed = categoryAxis->reversed;
  const bool dates = static_cast<AxisClass>(categoryAxis->axisClass()) == AxisClass::Date;
  const bool downward = columns ? reversed : !reversed;
  const int extent = frame.categoryExtent(plot);
  const int origin = frame.categoryOrigin(x, y);
  std::int64_t position = std::int64_t{widths.gap / 2} + origin;
  bool firstCategory = true;
  int previousFar = 0;
  const zvt::Pen* lastPen = nullptr;
  const int inset = frame.labelInset(owner);

  for (int step = 0; step < count; ++step) {
    const int i = downward ? count - 1 - step : step;
    int near = 0;
    int far = 0;
    if (dates) {
      const int c = frame.categoryAt(plot, first, i);
      if (c == Axis::INVALID_VALUEPOS) continue;
      const std::int64_t from = std::int64_t{c} - widths.bar / 2;
      const std::int64_t to = from + widths.bar;
      if (from >= extent || to < 0) continue;
      near = saturate(std::clamp<std::int64_t>(from, 0, extent) + origin);
      far = saturate(std::clamp<std::int64_t>(to, 0, extent) + origin);
    } else {
      near = saturate(position);
      far = saturate(position + widths.bar);
      position += slot;
    }

    const int base = along(first, 0.0, i);
    int positiveEdge = base;
    int negativeEdge = base;
    double positiveSum = 0;
    double negativeSum = 0;
    double total = 0;
    if (hundred) {
      double positive = 0;
      double negative = 0;
      pointSum(i, &positive, &negative);
      total = positive - negative;
    }
    for (std::size_t k = 0; k < members().size(); ++k) {
      DataSeries& member = *members()[k];
      const double value = valueAt(member, i);
      int start = 0;
      int end = 0;
      const auto place = [&](double sum) {
        if (!hundred) return along(member, sum, i);
        return total == 0 ? base : along(first, sum / total, i);
      };
      if (value < 0) {
        negativeSum += value;
        start = negativeEdge;
        end = negativeEdge = place(negativeSum);
      } else {
        positiveSum += value;
        start = positiveEdge;
        end = positiveEdge = place(positiveSum);
      }
      if (start != end) {
        const zvt::Style* style = hasValue(member, i) ? member.data.at(i).style() : nullptr;
        const zvt::Pen* pen = style != nullptr && style->pen() != nullptr ? style->pen() : &member.pen.value();
        const zvt::Brush* brush =
            style != nullptr && style->brush() != nullptr ? style->brush() : &member.brush.value();
        lastPen = pen;
        const int smaller = std::min(start, end);
        const int larger = std::max(start, end);
        if (spanLow < larger && spanHigh > smaller) {
          const int from = std::max(smaller, spanLow);
          const int to = std::min(larger, spanHigh);
          frame.rect(vect, near, far, from, to, nullptr, brush);
        }
        if (k > 0 && start > spanLow && start < spanHigh) {
          frame.lineAcross(vect, near, far, start, *pen);
        }
        if (seriesLines && !firstCategory) {
          // Plot-relative, as the clipping wants them.
          const int acrossOrigin = frame.categoryOrigin(x, y);
          const int alongOrigin = frame.valueOrigin(x, y);
          GDIPOINTtag a = frame.point(near - acrossOrigin, end - alongOrigin);
          GDIPOINTtag b = frame.point(previousFar - acrossOrigin, previousEnd[k] - alongOrigin);
          if (clipSegment(plot, a, b) != Clip::Outside) {
            vect.line(a.x + x, a.y + y, b.x + x, b.y + y, &seriesLinePen, nullptr);
          }
        }
        if (member.labelFlags() != 0 && !labelHidden(member, i)) {
          // A change item's label keeps its measured box in a column; a literal one wraps to the segment.
          const LabelOptions options{
              .formatWidth = columns ? far - near : end - start,
              .measure = columns ? LabelOptions::Measure::KeptForChangeItems : LabelOptions::Measure::Free};
          auto label = makeDataLabel(owner, member, i, text, options);
          if (label) {
            const int half = frame.halfLabel(*label);
            int at = saturate((std::int64_t{start} + end) / 2);
            switch (segmentLabel(member.data.at(i).labelFlags, member.labelFlags())) {
              case SegmentLabel::InsideEnd:
                if (columns) {
                  at = end < start ? end + half + inset : end - half - inset;
                } else {
                  at = std::max(start, end) - half - inset;
                }
                break;
              case SegmentLabel::InsideBase:
                if (columns) {
                  at = end < start ? start - half - inset : start + half + inset;
                } else {
                  at = std::min(start, end) + half + inset;
                }
                break;
              case SegmentLabel::Centre: break;
            }
            const GDIPOINTtag anchor = frame.point(saturate((std::int64_t{near} + far) / 2), at);
            label->render(anchor.x, anchor.y, ZVAlignPointtag::Centre, nullptr);
          }
        }
      }
      if (seriesLines) previousEnd[k] = end;
    }

    // The outline of the whole stack, clamped like the fills.
    const zvt::Style* firstStyle = hasValue(first, i) ? first.data.at(i).style() : nullptr;
    const zvt::Pen* outlinePen = firstStyle != nullptr && firstStyle->pen() != nullptr ? firstStyle->pen()
                                 : hasValue(first, i)                                  ? &first.pen.value()
                                 : lastPen != nullptr                                  ? lastPen
                                                                                       : &first.pen.value();
    lastPen = outlinePen;
    const int from = std::max(std::min(positiveEdge, negativeEdge), spanLow);
    const int to = std::min(std::max(positiveEdge, negativeEdge), spanHigh);
    frame.rect(vect, near, far, from, to, outlinePen, nullptr);
    firstCategory = false;
    previousFar = far;
  }
}

}  // namespace charttovect
