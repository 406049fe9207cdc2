#include "garvel/component/charttovect/series/ClusteredBarSeries.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr auto ColumnSeriesType = static_cast<ZVSeriesTypetag>(DrawableType::Column);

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

/// A bar's two category edges, low then high, in drawing coordinates; 64 bits, as slots times indexes can be large.
struct Edges {
  std::int64_t low = 0;
  std::int64_t high = 0;
};

/// A bar in drawing coordinates: its category edges, and where its value, its base and their middle lie along the
/// values.
struct Bar {
  int low = 0;
  int high = 0;
  int value = 0;
  int base = 0;
  int middle = 0;
};

/// Warns when the series' axes do not run the way its bars grow: columns want values on Y and categories on X, bars
/// the other way round.
void warnOnAxisTypes(Chart& chart, bool columns, ZVAxisTypetag plotType, ZVAxisTypetag catType) {
  if (columns) {
    if (!isYType(plotType)) chart.log.logWarning("Series type is column chart, but Series plot axis is not the Y axis");
    if (!isXType(catType)) {
      chart.log.logWarning("Series type is column chart, but Series category axis is not the X axis");
    }
  } else {
    if (!isXType(plotType)) chart.log.logWarning("Series type is bar chart, but Series plot axis is not the X axis");
    if (!isYType(catType)) chart.log.logWarning("Series type is bar chart, but Series category axis is not the Y axis");
  }
}

/// Draws the bars of one 2D render, member by member, and keeps their labels to draw over all bars at the end.
class ClusterPainter {
public:
  ClusterPainter(ClusteredBarSeries& series, const Axis& categoryAxis, const Plot& plot, int x, int y,
                 zvt::ZVVect& vect, zvt::ZVText& text, int slot, BarWidths widths, bool columns);

  /// The bars of member j, one per point, each beside the same point's bar of the member before.
  void drawMember(std::size_t j);
  void renderLabels();

private:
  std::optional<Edges> evenEdges(std::int64_t j, int i) const;
  std::optional<Edges> dateEdges(const DataSeries& series, std::int64_t j, int i) const;
  void drawBar(DataSeries& series, int i, Edges edges, double base);
  void keepLabel(DataSeries& series, DataPoint& point, int i, const Bar& bar);

  ClusteredBarSeries& series_;
  Chart& owner_;
  const Plot& plot_;
  zvt::ZVVect& vect_;
  zvt::ZVText& text_;
  BarWidths widths_;
  bool columns_;
  BarFrame frame_;
  bool dates_;
  int across_;
  int extent_;
  int acrossOrigin_;
  int alongOrigin_;
  int slot_;
  int halfSlot_;
  int halfGap_;
  int step_;
  // Slots run from the left for columns and from the bottom for bars; a reversed axis starts at the other side.
  // `rising` says whether later slots and series lie at larger coordinates.
  bool rising_;
  std::int64_t start_;
  int inset_;
  std::vector<PendingLabel> labels_;
};

ClusterPainter::ClusterPainter(ClusteredBarSeries& series, const Axis& categoryAxis, const Plot& plot, int x, int y,
                               zvt::ZVVect& vect, zvt::ZVText& text, int slot, BarWidths widths, bool columns)
    : series_(series),
      owner_(series.chart()),
      plot_(plot),
      vect_(vect),
      text_(text),
      widths_(widths),
      columns_(columns),
      frame_(columns),
      dates_(static_cast<AxisClass>(categoryAxis.axisClass()) == AxisClass::Date),
      across_(frame_.categoryExtent(plot)),
      extent_(frame_.valueExtent(plot)),
      acrossOrigin_(frame_.categoryOrigin(x, y)),
      alongOrigin_(frame_.valueOrigin(x, y)),
      slot_(slot),
      halfSlot_(slot / 2),
      halfGap_(widths.gap / 2),
      step_(widths.step()),
      rising_(columns != categoryAxis.reversed),
      start_(rising_ ? std::int64_t{acrossOrigin_} + halfGap_ : std::int64_t{acrossOrigin_} + across_ - halfGap_),
      inset_(frame_.labelInset(owner_)) {}

void ClusterPainter::drawMember(std::size_t j) {
  DataSeries& series = *series_.members()[j];
  const Axis* valueAxis = series.plotAxis;
  if (valueAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  const double base = barBase(valueAxis->effectiveMin(), valueAxis->effectiveMax());
  const auto jj = static_cast<std::int64_t>(j);
  for (int i = 0; i < series.data.count(); ++i) {
    const std::optional<Edges> edges = dates_ ? dateEdges(series, jj, i) : evenEdges(jj, i);
    if (edges) drawBar(series, i, *edges, base);
  }
}

/// The edges of member j's bar at category i where categories stand evenly spaced; none when it lies past the plot.
std::optional<Edges> ClusterPainter::evenEdges(std::int64_t j, int i) const {
  const std::int64_t offset = j * step_ + static_cast<std::int64_t>(i) * slot_;
  Edges edges;
  if (rising_) {
    edges.low = start_ + offset;
    edges.high = edges.low + widths_.bar;
    // A bar whose low edge lies on the far side is gone; for upright bars that side is the top of the plot, and a
    // bar that starts exactly there still shows.
    if (columns_ ? edges.low >= acrossOrigin_ + across_ : edges.low > acrossOrigin_ + across_) return std::nullopt;
    edges.high = std::min<std::int64_t>(edges.high, acrossOrigin_ + across_);
  } else {
    edges.high = start_ - offset;
    edges.low = edges.high - widths_.bar;
    if (edges.high <= acrossOrigin_) return std::nullopt;
    edges.low = std::max<std::int64_t>(edges.low, acrossOrigin_);
  }
  return edges;
}

/// The edges of member j's bar at the date of point i, held within the plot; none when it has no place on it.
std::optional<Edges> ClusterPainter::dateEdges(const DataSeries& series, std::int64_t j, int i) const {
  const int c = frame_.categoryAt(plot_, series, i);
  if (c == Axis::INVALID_VALUEPOS) return std::nullopt;
  Edges edges;
  edges.low = rising_ ? std::int64_t{c} - halfSlot_ + halfGap_ + j * step_
                      : std::int64_t{c} + halfSlot_ - halfGap_ - j * step_ - widths_.bar;
  edges.high = edges.low + widths_.bar;
  if (edges.low >= across_ || edges.high < 0) return std::nullopt;
  edges.low = std::clamp<std::int64_t>(edges.low, 0, across_) + acrossOrigin_;
  edges.high = std::clamp<std::int64_t>(edges.high, 0, across_) + acrossOrigin_;
  return edges;
}

/// Point i's bar from the base to its value, both held within the plot, and its label kept for later.
void ClusterPainter::drawBar(DataSeries& series, int i, Edges edges, double base) {
  int vc = frame_.valueAt(plot_, series, i);
  if (vc == Axis::INVALID_VALUEPOS) return;
  int bc = frame_.valueAt(plot_, series, base, i);
  vc = std::clamp(vc, 0, extent_);
  bc = std::clamp(bc, 0, extent_);
  DataPoint& point = series.data.pointAt(i);
  const zvt::Style* style = point.style();
  const zvt::Pen* pen = ownPenOr(style, &series.pen.value());
  const zvt::Brush* brush = ownBrushOr(style, &series.brush.value());
  const Bar bar{static_cast<int>(edges.low), static_cast<int>(edges.high), alongOrigin_ + vc, alongOrigin_ + bc,
                alongOrigin_ + (vc + bc) / 2};
  if (vc != bc) frame_.rect(vect_, bar.low, bar.high, bar.value, bar.base, pen, brush);
  if (series.labelFlags() == 0 || (point.labelFlags & NoLabelBit) != 0 || point.isNullPoint()) return;
  keepLabel(series, point, i, bar);
}

void ClusterPainter::keepLabel(DataSeries& series, DataPoint& point, int i, const Bar& bar) {
  const LabelOptions options{
      .wrap = false, .style = LabelStyleFallback::SeriesStyle, .measure = LabelOptions::Measure::Kept};
  std::unique_ptr<zvt::TextObject> label =
      makeLabel(owner_, series, point, series.labelAt(i, owner_), point.style(), text_, options);
  if (!label) return;
  // Columns grow up the page when their value lies above the base; bars grow right when it lies after it.
  const int down = columns_ ? (bar.value <= bar.base ? -1 : 1) : (bar.base <= bar.value ? 1 : -1);
  const int anchor = labelAnchor(labelPosition(point.labelFlags, series.labelFlags()), bar.value, bar.base, bar.middle,
                                 frame_.halfLabel(*label), inset_, down);
  labels_.push_back({std::move(label), frame_.point((bar.low + bar.high) / 2, anchor)});
}

void ClusterPainter::renderLabels() {
  for (PendingLabel& pending : labels_) {
    pending.label->render(pending.anchor.x, pending.anchor.y, ZVAlignPointtag::Centre, nullptr);
  }
}

}  // namespace

BarWidths clusterWidths(int members, int gapPercent, int overlapPercent, int slot) {
  const float n = static_cast<float>(members);
  const float o = overlapFraction(overlapPercent);
  const float G = barGapUnits(members, gapPercent, overlapPercent);
  const float b = static_cast<float>(slot) / ((n + G) - static_cast<float>(members - 1) * o);
  return {static_cast<int>(b), static_cast<int>(G * b), static_cast<int>(b * o)};
}

double barBase(double axisMin, double axisMax) {
  if (axisMin > 0) return axisMin;
  return axisMax < 0 ? axisMax : 0.0;
}

void ClusteredBarSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) {
    throw zvt::Exception(Result::BadArgument, "Clustered bar series has no category axis");
  }
  if (members().empty()) throwIndexError();
  Chart& owner = chart();
  const int slot = std::abs(categoryAxis->majorIntervalWidth());
  const BarWidths widths = clusterWidths(static_cast<int>(members().size()), static_cast<int>(owner.barInfo.gapPercent),
                                         owner.barInfo.overlapPercent, slot);
  const bool columns = members().front()->type() == ColumnSeriesType;
  warnOnAxisTypes(owner, columns, plotAxisType.value(), catAxisType.value());
  ClusterPainter painter(*this, *categoryAxis, plot, x, y, vect, text, slot, widths, columns);
  for (std::size_t j = 0; j < members().size(); ++j) painter.drawMember(j);
  painter.renderLabels();
}

}  // namespace charttovect
