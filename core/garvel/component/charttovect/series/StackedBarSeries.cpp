#include "garvel/component/charttovect/series/StackedBarSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(DrawableType::Column);
constexpr unsigned int SeriesLinePenGiven = 1;

enum class SegmentLabel { InsideEnd, InsideBase, Centre };

SegmentLabel segmentLabel(unsigned int pointFlags, unsigned int seriesFlags) {
  if ((pointFlags & PositionBits) != 0) {
    if ((pointFlags & 0x4) != 0) return SegmentLabel::InsideEnd;
    if ((pointFlags & 0x100) != 0) return SegmentLabel::InsideBase;
    return SegmentLabel::Centre;
  }
  if ((seriesFlags & 0x10) != 0) return SegmentLabel::InsideEnd;
  if ((seriesFlags & 0x20) != 0) return SegmentLabel::InsideBase;
  return SegmentLabel::Centre;
}

bool hasValue(const DataSeries& member, int i) {
  return i < member.data.count() && member.data.at(i).hasNumber() && !member.data.at(i).isNullPoint();
}

/// The value of point i of a member, 0 where it has none.
double valueAt(const DataSeries& member, int i) { return hasValue(member, i) ? member.data.at(i).number.value() : 0; }

/// The pen of the series lines that join the segment ends of neighbouring stacks; null when the chart gives none.
zvt::Pen seriesLinePenOf(const Chart& chart) {
  zvt::Pen pen;
  if ((chart.barInfo.flags & SeriesLinePenGiven) != 0) {
    SOLOGPENtag logical{};
    std::memcpy(&logical, chart.barInfo.seriesLinePen, sizeof logical);
    pen.setPen(logical, nullptr);
  }
  return pen;
}

/// One category's slot across the plot, in drawing coordinates.
struct Slot {
  int near = 0;
  int far = 0;
};

/// A member's segment along the values: from the stack's edge before it to the edge after it.
struct Segment {
  int start = 0;
  int end = 0;
};

/// One category's stack as it grows from its base: the edge and the running sum on either side.
struct Stack {
  int base = 0;
  int positiveEdge = 0;
  int negativeEdge = 0;
  double positiveSum = 0;
  double negativeSum = 0;
  double total = 0;  ///< the sum of magnitudes, which a 100% stack divides by
};

/// Draws the stacks of one 2D render, one category at a time, and holds what the steps share.
class StackPainter {
public:
  StackPainter(StackedBarSeries& series, const Axis& categoryAxis, const Plot& plot, int x, int y, zvt::ZVVect& vect,
               zvt::ZVText& text);

  /// The stack of category i in the next slot, or nothing when a date axis puts the category off the plot.
  void drawCategory(int i);

private:
  std::optional<Slot> nextSlot(int i);
  void drawStack(int i, Slot slot);
  Segment grow(Stack& stack, const DataSeries& member, int i) const;
  void drawSegment(std::size_t k, DataSeries& member, int i, Slot slot, Segment segment);
  void joinToPrevious(std::size_t k, Slot slot, int end) const;
  void drawLabel(DataSeries& member, int i, Slot slot, Segment segment) const;
  int labelAlong(SegmentLabel place, Segment segment, int half) const;
  void drawOutline(int i, Slot slot, const Stack& stack);
  int along(const DataSeries& series, double value, int i) const;

  StackedBarSeries& series_;
  Chart& owner_;
  DataSeries& first_;
  const Axis& valueAxis_;
  const Plot& plot_;
  int x_;
  int y_;
  zvt::ZVVect& vect_;
  zvt::ZVText& text_;
  bool columns_;
  BarFrame frame_;
  bool hundred_;
  int slot_;
  StackWidths widths_;
  zvt::Pen seriesLinePen_;
  bool seriesLines_;
  bool logarithmic_;
  // The value span in drawing coordinates, ordered by number, so that a reversed axis clamps like any other.
  int spanLow_ = 0;
  int spanHigh_ = 0;
  bool dates_;
  int extent_;
  int origin_;
  /// The near edge of the next slot where categories stand evenly spaced.
  std::int64_t position_;
  int inset_;
  // What carries from one drawn stack to the next: its far edge and segment ends, which the series lines join, and
  // the last pen, which outlines a stack whose first member has no value.
  bool firstCategory_ = true;
  int previousFar_ = 0;
  std::vector<int> previousEnd_;
  const zvt::Pen* lastPen_ = nullptr;
};

StackPainter::StackPainter(StackedBarSeries& series, const Axis& categoryAxis, const Plot& plot, int x, int y,
                           zvt::ZVVect& vect, zvt::ZVText& text)
    : series_(series),
      owner_(series.chart()),
      first_(*series.members().front()),
      valueAxis_(*first_.plotAxis),
      plot_(plot),
      x_(x),
      y_(y),
      vect_(vect),
      text_(text),
      columns_(first_.type() == ColumnSeriesType),
      frame_(columns_),
      hundred_(static_cast<std::uint32_t>(owner_.graphSubtype) == GraphSubtype::HundredPercent),
      slot_(std::abs(categoryAxis.majorIntervalWidth())),
      widths_(stackWidths(static_cast<int>(series.members().size()),
                          static_cast<int>(std::min<std::uint32_t>(owner_.barInfo.gapPercent, 100)),
                          owner_.barInfo.overlapPercent, slot_)),
      seriesLinePen_(seriesLinePenOf(owner_)),
      seriesLines_(!seriesLinePen_.isNull()),
      logarithmic_(valueAxis_.logMode()),
      dates_(static_cast<AxisClass>(categoryAxis.axisClass()) == AxisClass::Date),
      extent_(frame_.categoryExtent(plot)),
      origin_(frame_.categoryOrigin(x, y)),
      position_(std::int64_t{widths_.gap / 2} + origin_),
      inset_(frame_.labelInset(owner_)),
      previousEnd_(seriesLines_ ? series.members().size() : 0, 0) {
  const int lowEnd = along(first_, valueAxis_.effectiveMin(), 0);
  const int highEnd = along(first_, valueAxis_.effectiveMax(), 0);
  spanLow_ = std::min(lowEnd, highEnd);
  spanHigh_ = std::max(lowEnd, highEnd);
}

// A value's coordinate along the value axis, in drawing space. On a logarithmic axis what is not above 0 lies at the
// axis minimum.
int StackPainter::along(const DataSeries& series, double value, int i) const {
  if (logarithmic_ && !(value > 0)) value = valueAxis_.effectiveMin();
  return saturate(std::int64_t{frame_.valueAt(plot_, series, value, i)} + frame_.valueOrigin(x_, y_));
}

void StackPainter::drawCategory(int i) {
  const std::optional<Slot> slot = nextSlot(i);
  if (!slot) return;
  drawStack(i, *slot);
  firstCategory_ = false;
  previousFar_ = slot->far;
}

std::optional<Slot> StackPainter::nextSlot(int i) {
  if (!dates_) {
    const Slot slot{saturate(position_), saturate(position_ + widths_.bar)};
    position_ += slot_;
    return slot;
  }
  const int c = frame_.categoryAt(plot_, first_, i);
  if (c == Axis::INVALID_VALUEPOS) return std::nullopt;
  const std::int64_t from = std::int64_t{c} - widths_.bar / 2;
  const std::int64_t to = from + widths_.bar;
  if (from >= extent_ || to < 0) return std::nullopt;
  return Slot{saturate(std::clamp<std::int64_t>(from, 0, extent_) + origin_),
              saturate(std::clamp<std::int64_t>(to, 0, extent_) + origin_)};
}

void StackPainter::drawStack(int i, Slot slot) {
  Stack stack;
  stack.base = along(first_, 0.0, i);
  stack.positiveEdge = stack.base;
  stack.negativeEdge = stack.base;
  if (hundred_) {
    double positive = 0;
    double negative = 0;
    series_.pointSum(i, &positive, &negative);
    stack.total = positive - negative;
  }
  const std::vector<DataSeries*>& members = series_.members();
  for (std::size_t k = 0; k < members.size(); ++k) {
    DataSeries& member = *members[k];
    const Segment segment = grow(stack, member, i);
    if (segment.start != segment.end) drawSegment(k, member, i, slot, segment);
    if (seriesLines_) previousEnd_[k] = segment.end;
  }
  drawOutline(i, slot, stack);
}

/// Adds the member's value at point i to its side of the stack and returns the segment that it takes.
Segment StackPainter::grow(Stack& stack, const DataSeries& member, int i) const {
  const double value = valueAt(member, i);
  const auto place = [&](double sum) {
    if (!hundred_) return along(member, sum, i);
    return stack.total == 0 ? stack.base : along(first_, sum / stack.total, i);
  };
  Segment segment;
  if (value < 0) {
    stack.negativeSum += value;
    segment.start = stack.negativeEdge;
    segment.end = stack.negativeEdge = place(stack.negativeSum);
  } else {
    stack.positiveSum += value;
    segment.start = stack.positiveEdge;
    segment.end = stack.positiveEdge = place(stack.positiveSum);
  }
  return segment;
}

/// The segment's fill within the value span, the separator at its start, its series line and its label.
void StackPainter::drawSegment(std::size_t k, DataSeries& member, int i, Slot slot, Segment segment) {
  const zvt::Style* style = hasValue(member, i) ? member.data.at(i).style() : nullptr;
  const zvt::Pen* pen = ownPenOr(style, &member.pen.value());
  const zvt::Brush* brush = ownBrushOr(style, &member.brush.value());
  lastPen_ = pen;
  const int smaller = std::min(segment.start, segment.end);
  const int larger = std::max(segment.start, segment.end);
  if (spanLow_ < larger && spanHigh_ > smaller) {
    frame_.rect(vect_, slot.near, slot.far, std::max(smaller, spanLow_), std::min(larger, spanHigh_), nullptr, brush);
  }
  if (k > 0 && segment.start > spanLow_ && segment.start < spanHigh_) {
    frame_.lineAcross(vect_, slot.near, slot.far, segment.start, *pen);
  }
  if (seriesLines_ && !firstCategory_) joinToPrevious(k, slot, segment.end);
  if (member.labelFlags() != 0 && !labelHidden(member, i)) drawLabel(member, i, slot, segment);
}

/// The series line from the end of member k's segment in the stack before to its end in this one.
void StackPainter::joinToPrevious(std::size_t k, Slot slot, int end) const {
  // Plot-relative, as the clipping wants them.
  const int acrossOrigin = frame_.categoryOrigin(x_, y_);
  const int alongOrigin = frame_.valueOrigin(x_, y_);
  GDIPOINTtag a = frame_.point(slot.near - acrossOrigin, end - alongOrigin);
  GDIPOINTtag b = frame_.point(previousFar_ - acrossOrigin, previousEnd_[k] - alongOrigin);
  if (clipSegment(plot_, a, b) != Clip::Outside) {
    vect_.line(a.x + x_, a.y + y_, b.x + x_, b.y + y_, &seriesLinePen_, nullptr);
  }
}

void StackPainter::drawLabel(DataSeries& member, int i, Slot slot, Segment segment) const {
  // A change item's label keeps its measured box in a column; a literal one wraps to the segment.
  const LabelOptions options{
      .formatWidth = columns_ ? slot.far - slot.near : segment.end - segment.start,
      .measure = columns_ ? LabelOptions::Measure::KeptForChangeItems : LabelOptions::Measure::Free};
  auto label = makeDataLabel(owner_, member, i, text_, options);
  if (!label) return;
  const int at =
      labelAlong(segmentLabel(member.data.at(i).labelFlags, member.labelFlags()), segment, frame_.halfLabel(*label));
  const GDIPOINTtag anchor = frame_.point(saturate((std::int64_t{slot.near} + slot.far) / 2), at);
  label->render(anchor.x, anchor.y, ZVAlignPointtag::Centre, nullptr);
}

/// The centre along the values of a label `half` its size long.
int StackPainter::labelAlong(SegmentLabel place, Segment segment, int half) const {
  const int start = segment.start;
  const int end = segment.end;
  switch (place) {
    case SegmentLabel::InsideEnd:
      if (columns_) return end < start ? end + half + inset_ : end - half - inset_;
      return std::max(start, end) - half - inset_;
    case SegmentLabel::InsideBase:
      if (columns_) return end < start ? start - half - inset_ : start + half + inset_;
      return std::min(start, end) + half + inset_;
    case SegmentLabel::Centre: break;
  }
  return saturate((std::int64_t{start} + end) / 2);
}

/// The outline of the whole stack, clamped like the fills.
void StackPainter::drawOutline(int i, Slot slot, const Stack& stack) {
  const bool firstHasValue = hasValue(first_, i);
  const zvt::Style* firstStyle = firstHasValue ? first_.data.at(i).style() : nullptr;
  const zvt::Pen* fallback = firstHasValue || lastPen_ == nullptr ? &first_.pen.value() : lastPen_;
  const zvt::Pen* outlinePen = ownPenOr(firstStyle, fallback);
  lastPen_ = outlinePen;
  const int from = std::max(std::min(stack.positiveEdge, stack.negativeEdge), spanLow_);
  const int to = std::min(std::max(stack.positiveEdge, stack.negativeEdge), spanHigh_);
  frame_.rect(vect_, slot.near, slot.far, from, to, outlinePen, nullptr);
}

}  // namespace

bool StackedBarSeries::hundredPercent() const {
  const auto subtype = static_cast<std::uint32_t>(chart().graphSubtype);
  return subtype == GraphSubtype::HundredPercent || subtype == GraphSubtype::HundredPercent3D;
}

double StackedBarSeries::shareShown(DataSeries& member, int i) {
  if (!hundredPercent()) return DrawableSeries::shareShown(member, i);
  if (i >= member.data.count() || !member.data.at(i).hasNumber()) return 0;
  double positive = 0;
  double negative = 0;
  pointSum(i, &positive, &negative);
  const double total = positive - negative;
  return total == 0 ? 0 : std::fabs(member.data.at(i).number.value()) / total;
}

StackWidths stackWidths(int members, int gapPercent, int overlapPercent, int slot) {
  const float G = barGapUnits(members, gapPercent, overlapPercent);
  const float w = static_cast<float>(std::abs(slot)) / (1 + G);
  return {static_cast<int>(w), static_cast<int>(w * G)};
}

void StackedBarSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (members().empty()) throwIndexError();
  const DataSeries& first = *members().front();
  if (first.plotAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  StackPainter painter(*this, *categoryAxis, plot, x, y, vect, text);
  const int count = getValueCount();
  // Slots follow each other from the plot's left or top edge. Columns take the categories in order, bars from the
  // last, which stands at the top; a reversed axis turns either round.
  const bool downward = first.type() == ColumnSeriesType ? categoryAxis->reversed : !categoryAxis->reversed;
  for (int step = 0; step < count; ++step) painter.drawCategory(downward ? count - 1 - step : step);
}

}  // namespace charttovect
