#include "garvel/component/charttovect/axis/AxisDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "garvel/component/charttovect/Chart.h"

namespace charttovect {

namespace {

/// Ticks are a sixteenth of an inch long, and labels keep a thirty-second of an inch from them.
constexpr unsigned int TickDivisor = 16;
constexpr unsigned int GapDivisor = 32;
constexpr std::uint32_t RightMiddle = 0x30002;
constexpr std::uint32_t LeftMiddle = 0x30001;
constexpr std::uint32_t CentreTop = 0x10003;
constexpr std::uint32_t CentreBottom = 0x20003;
constexpr std::uint32_t Centre = 0x30003;
/// Titles of vertical axes read upward.
constexpr float UpwardRadians = 4.712389f;

bool drawsOutside(ZVChartTicktag type) {
  const auto t = static_cast<TickType>(type);
  return t == TickType::Outside || t == TickType::Cross;
}

bool drawsInside(ZVChartTicktag type) {
  const auto t = static_cast<TickType>(type);
  return t == TickType::Inside || t == TickType::Cross;
}

}  // namespace

AxisSide sideOf(Axis& axis) {
  if (axis.hidden) return AxisSide::None;
  switch (static_cast<AxisPosition>(axis.axisPosition())) {
    case AxisPosition::Left: return AxisSide::Left;
    case AxisPosition::Right: return AxisSide::Right;
    case AxisPosition::Top: return AxisSide::Top;
    case AxisPosition::Bottom: return AxisSide::Bottom;
    case AxisPosition::Relative: return AxisSide::Crossing;
    default: return AxisSide::None;
  }
}

AxisDrawing::AxisDrawing(Axis& axis) : axis_(axis), side_(sideOf(axis)), labelStyle_(true) {
  if (static_cast<AxisPosition>(axis.axisPosition()) == AxisPosition::None) return;
  if (axis.title != nullptr) {
    zvt::BasicStyle titleStyle(true);
    titleStyle.copy(axis.title->style, false);
    title_ = std::make_unique<TextLabel>(axis.chart().text, axis.title->changeItemId, titleStyle,
                                         axis.isVertical() ? UpwardRadians : 0.0f);
  }
  if (side_ == AxisSide::None) return;
  labelStyle_.copy(axis.tickLabelStyle, false);
  const float angle = axis.labelAngle.isSet() ? axis.labelAngle.value() : 0.0f;
  for (const TickLabel& label : axis.labels()) {
    if (label.changeItem != DataPoint::NoLabelItem) {
      labels_.emplace_back(axis.chart().text, label.changeItem, labelStyle_, angle);
    } else {
      labels_.emplace_back(axis.chart().text, label.text, labelStyle_, angle);
    }
    largestWidth_ = std::max(largestWidth_, labels_.back().width());
    largestHeight_ = std::max(largestHeight_, labels_.back().height());
  }
}

int AxisDrawing::tickLength() const { return static_cast<int>(axis_.chart().chunkerInfo.vectorVDPI() / TickDivisor); }

int AxisDrawing::labelGap() const { return static_cast<int>(axis_.chart().chunkerInfo.vectorVDPI() / GapDivisor); }

int AxisDrawing::room() const {
  const int title = title_ ? (axis_.isVertical() ? title_->width() : title_->height()) : 0;
  if (side_ == AxisSide::None || side_ == AxisSide::Crossing) return title;
  const bool outside = drawsOutside(axis_.majorStyle.tickType) || drawsOutside(axis_.minorStyle.tickType);
  const int ticks = outside ? tickLength() : 0;
  const int labels = labels_.empty() ? 0 : labelGap() + (axis_.isVertical() ? largestWidth_ : largestHeight_);
  return ticks + labels + title;
}

int AxisDrawing::labelStride() const {
  if (labels_.size() < 2 || axis_.length() <= 0) return 1;
  const int extent = axis_.isVertical() ? largestHeight_ : largestWidth_;
  const double spacing = static_cast<double>(axis_.length()) / static_cast<double>(labels_.size());
  if (spacing <= 0) return static_cast<int>(labels_.size());
  const double needed = static_cast<double>(extent + labelGap());
  return std::max(1, static_cast<int>(std::ceil(needed / spacing)));
}

void AxisDrawing::render(const GDIRECTtag& box, int crossAt, const int* lineAt, zvt::ZVVect& vect) {
  if (side_ == AxisSide::None) {
    if (title_ && static_cast<AxisPosition>(axis_.axisPosition()) != AxisPosition::None) renderTitle(box, 0);
    return;
  }
  const zvt::Pen blackLine(0, 0);
  const zvt::Pen* pen = axis_.axisStyle.pen() != nullptr ? axis_.axisStyle.pen() : &blackLine;
  const bool vertical = axis_.isVertical();
  // The line stands on the plot box's edge of the axis's side, or where the crossing axis says.
  int at = 0;
  int outward = 1;
  switch (side_) {
    case AxisSide::Left:
      at = box.left;
      outward = -1;
      break;
    case AxisSide::Right: at = box.right; break;
    case AxisSide::Top:
      at = box.top;
      outward = -1;
      break;
    case AxisSide::Bottom: at = box.bottom; break;
    case AxisSide::Crossing:
      at = (vertical ? box.left : box.top) + crossAt;
      outward = vertical ? -1 : 1;
      break;
    case AxisSide::None: return;
  }
  const int origin = vertical ? box.top : box.left;
  const int labelBase = at;
  // An axis that crosses its neighbour at a value moves its line and ticks there; its labels stay at the side.
  if (lineAt != nullptr) at = (vertical ? box.left : box.top) + *lineAt;
  if (vertical) {
    vect.line(at, box.top, at, box.bottom, pen, nullptr);
  } else {
    vect.line(box.left, at, box.right, at, pen, nullptr);
  }
  for (const bool major : {false, true}) {
    const TickStyle& style = major ? axis_.majorStyle : axis_.minorStyle;
    const int length = major ? tickLength() : tickLength() / 2;
    const int out = drawsOutside(style.tickType) ? length : 0;
    const int in = drawsInside(style.tickType) ? length : 0;
    if (out == 0 && in == 0) continue;
    const zvt::Pen* tickPen = style.tickPen.isSet() ? &style.tickPen.value() : pen;
    for (const AxisTick& tick : axis_.ticks()) {
      if (tick.major != major) continue;
      const int p = axis_.tickCoordinate(tick.value);
      if (p == Axis::INVALID_VALUEPOS) continue;
      const int from = at - outward * in;
      const int to = at + outward * out;
      if (vertical) {
        vect.line(from, origin + p, to, origin + p, tickPen, nullptr);
      } else {
        vect.line(origin + p, from, origin + p, to, tickPen, nullptr);
      }
    }
  }
  const bool outsideTicks = drawsOutside(axis_.majorStyle.tickType) || drawsOutside(axis_.minorStyle.tickType);
  const int labelAt = labelBase + outward * ((outsideTicks ? tickLength() : 0) + labelGap());
  const int stride = labelStride();
  for (std::size_t k = 0; k < labels_.size(); k += static_cast<std::size_t>(stride)) {
    const int p = axis_.tickCoordinate(axis_.labels()[k].value);
    if (p == Axis::INVALID_VALUEPOS) continue;
    if (vertical) {
      labels_[k].render(labelAt, origin + p, outward < 0 ? RightMiddle : LeftMiddle);
    } else {
      labels_[k].render(origin + p, labelAt, outward < 0 ? CentreBottom : CentreTop);
    }
  }
  renderTitle(box, room() - (title_ ? (vertical ? title_->width() : title_->height()) : 0));
}

// The title stands beyond the labels, on the axis's side; a crossing axis counts as left or bottom. It is placed
// by its centre, which a turn about the centre leaves in place.
void AxisDrawing::renderTitle(const GDIRECTtag& box, int offset) {
  if (!title_) return;
  const int middleX = (box.left + box.right) / 2;
  const int middleY = (box.top + box.bottom) / 2;
  const int halfWidth = title_->width() / 2;
  const int halfHeight = title_->height() / 2;
  const auto position = static_cast<AxisPosition>(axis_.axisPosition());
  if (axis_.isVertical()) {
    const int x = position == AxisPosition::Right ? box.right + offset + halfWidth : box.left - offset - halfWidth;
    title_->render(x, middleY, Centre);
  } else {
    const int y = position == AxisPosition::Top ? box.top - offset - halfHeight : box.bottom + offset + halfHeight;
    title_->render(middleX, y, Centre);
  }
}

}  // namespace charttovect
