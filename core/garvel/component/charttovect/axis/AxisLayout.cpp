// The axis's layout. Each pass lays the tick labels out at the current font scale and compares their size with the
// room of the axis. Labels that do not fit first get to wrap; then the font shrinks, or the labels turn upright or
// slanted when that helps clearly more; and when the labels still crowd along the axis, the axis shows fewer of
// them, by a coarser interval or more ticks per label. At most ten passes run. The line's ends in the box follow
// from the position and the reversal, and all value mapping rests on them.
#include <algorithm>
#include <array>
#include <cmath>

#include "abi/HostUtility.h"
#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/axis/Scaling.h"
#include "garvel/component/charttovect/layout/Title.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

/// Upright labels read from the bottom up; slanted ones climb to the right.
constexpr float Upright = 4.712389f;
constexpr float Slanted = 5.497787f;
constexpr int MaxPasses = 10;
/// Labels that overrun their room by at most a tenth still fit.
constexpr double FitTolerance = 1.1;
/// Turned labels are tried only when the type would have to shrink below this ratio, and kept only when they fit
/// that much better.
constexpr float TurnBelowRatio = 0.85f;
constexpr float SmallestShrink = 0.1f;
constexpr float LargestShrink = 0.95f;
/// Below this font scale, labels that still crowd along the axis are thinned out.
constexpr float ThinBelowScale = 0.7f;
constexpr double DaysPerWeek = 7;
constexpr double MonthsPerYear = 12;
/// The gap between marks and labels, and the space between labels, as parts of the label font size.
constexpr int GapDivisor = 3;
constexpr int SpacingDivisor = 5;
constexpr int MajorTickDivisor = 2;
constexpr int MinorTickDivisor = 4;
constexpr std::size_t WordCapacity = 256;
constexpr int WidthRoundingSlack = 1;
/// The width that labels laid out unfitted may take: more than any line of a label needs, so that none wraps.
constexpr int UnfittedExtent = 1 << 24;

/// The host's words for the display units, by scale.
struct DisplayUnitWord {
  double scale;
  std::uint32_t word;
};
constexpr std::array<DisplayUnitWord, 10> DisplayUnitWords{{{100, 0x10137},
                                                            {1000, 0x10138},
                                                            {1e6, 0x10139},
                                                            {1e9, 0x1013A},
                                                            {1e12, 0x1013B},
                                                            {0.01, 0x1013C},
                                                            {0.001, 0x1013D},
                                                            {1e-6, 0x1013E},
                                                            {1e-9, 0x1013F},
                                                            {1e-12, 0x10140}}};

std::unique_ptr<zvt::TextObject> literalText(zvt::ZVText& text, const zvt::WString& chars) {
  return std::make_unique<zvt::TextObject>(reinterpret_cast<const unsigned short*>(chars.data()),
                                           static_cast<unsigned int>(chars.size()), text, 1, 1, 1.0f, 0, 0);
}

// What the style leaves unset comes from the defaults, with the default font sized for the chart's section.
zvt::BasicStyle completed(const zvt::BasicStyle& style, const Chart& chart) {
  zvt::BasicStyle full;
  full.setDefaults(zvt::ownVDPI(chart.chunkerInfo));
  full.copy(style, false);
  return full;
}

}  // namespace

void Axis::setSize(int width, int height) {
  setWidth_.set(width);
  setHeight_.set(height);
}
void Axis::setWidth(int width) { setWidth_.set(width); }
void Axis::setHeight(int height) { setHeight_.set(height); }
void Axis::clearSize() {
  setWidth_.clear();
  setHeight_.clear();
}
int Axis::width() const { return setWidth_.isSet() ? setWidth_.value() : layoutWidth(); }
int Axis::height() const { return setHeight_.isSet() ? setHeight_.value() : layoutHeight(); }

void Axis::makeLabelObjects() {
  labelObjects_.clear();
  const zvt::BasicStyle style = completed(axisStyle, chart_);
  for (const TickLabel& label : labels_) {
    auto object = label.changeItem != DataPoint::NoLabelItem
                      ? std::make_unique<zvt::TextObject>(label.changeItem, chart_.text, 1, 1, 1.0f, 0, 0)
                      : literalText(chart_.text, label.text);
    object->charStyle.copy(style, true);
    if (label.textColour != 0) object->charStyle.setTextBrush(zvt::Brush(label.textColour, 0));
    object->disableWrap();
    object->disableAutoRotate();
    labelObjects_.push_back(std::move(object));
  }
}

void Axis::makeDisplayUnitLabel() {
  displayUnitLabel_.reset();
  if (displayUnits == 1.0) return;
  zvt::WString words;
  for (const DisplayUnitWord& unit : DisplayUnitWords) {
    if (unit.scale != displayUnits) continue;
    std::array<std::uint16_t, WordCapacity> buffer{};
    UTGetWordString(unit.word, buffer.data(), static_cast<std::uint32_t>(buffer.size()), 0);
    for (std::size_t i = 0; i < buffer.size() && buffer[i] != 0; ++i) words.push_back(static_cast<char16_t>(buffer[i]));
  }
  displayUnitLabel_ = literalText(chart_.text, words);
  displayUnitLabel_->charStyle.copy(completed(tickLabelStyle, chart_), true);
  displayUnitLabel_->disableWrap();
}

int Axis::extentAcross(const zvt::TextObject& label) const {
  return standsVertical() ? label.getBoundingBoxWidth() : label.getBoundingBoxHeight();
}

int Axis::extentAlong(const zvt::TextObject& label) const {
  return standsVertical() ? label.getBoundingBoxHeight() : label.getBoundingBoxWidth();
}

int Axis::maxLabelWidth() const {
  int largest = 0;
  for (const auto& label : labelObjects_) {
    if (label->visible) largest = std::max(largest, label->getBoundingBoxWidth());
  }
  return largest;
}

int Axis::maxLabelHeight() const {
  int largest = 0;
  for (const auto& label : labelObjects_) {
    if (label->visible) largest = std::max(largest, label->getBoundingBoxHeight());
  }
  return largest;
}

zvt::RectBorderStyle Axis::titleFrame() const { return title != nullptr ? title->border : zvt::RectBorderStyle{}; }

GDIPOINTtag Axis::framedSize(const zvt::TextObject& label) const {
  GDIPOINTtag size{label.getBoundingBoxWidth(), label.getBoundingBoxHeight()};
  if (&label != titleLabel_.get()) return size;
  const zvt::RectBorderStyle frame = titleFrame();
  return {size.x + frame.leftInset() + frame.rightInset(), size.y + frame.topInset() + frame.bottomInset()};
}

int Axis::titleRoomAcross() const {
  int room = 0;
  for (const zvt::TextObject* label : {titleLabel_.get(), displayUnitLabel_.get()}) {
    if (label == nullptr) continue;
    const GDIPOINTtag size = framedSize(*label);
    room += standsVertical() ? size.x : size.y;
  }
  return room;
}

// Across the axis: labels, marks, gap, further label rows and the titles. Along it: the pixels per unit that keep
// the widest pair of neighbouring labels apart, over the whole range.
int Axis::layoutWidth() const {
  if (standsVertical()) {
    if (hidden) return 0;
    const int labels = maxLabelWidth();
    const int mark = static_cast<std::uint32_t>(majorStyle.tickType) != 0 ? majorStyle.tickLength : 0;
    return labels + mark + labelGap_ + (labelLevels_ > 0 ? 2 * labelLevels_ * labels : 0) + titleRoomAcross();
  }
  return labelRoomAlong();
}

int Axis::layoutHeight() const {
  if (!standsVertical()) {
    if (hidden) return 0;
    const int labels = maxLabelHeight();
    const int mark = static_cast<std::uint32_t>(majorStyle.tickType) != 0 ? majorStyle.tickLength : 0;
    return labels + mark + labelGap_ + (labelLevels_ > 0 ? 2 * labelLevels_ * labels : 0) + titleRoomAcross();
  }
  return labelRoomAlong();
}

int Axis::labelRoomAlong() const {
  const double base = logBase();
  const auto position = [&](double v) { return logMode() ? zvt::Math::log(v, base) : v; };
  double perUnit = 0;
  const zvt::TextObject* previous = nullptr;
  double previousValue = 0;
  for (std::size_t k = 0; k < labelObjects_.size(); ++k) {
    const zvt::TextObject& label = *labelObjects_[k];
    if (!label.visible) continue;
    const double value = labels_[k].value;
    if (previous != nullptr) {
      const double d = position(value) - position(previousValue);
      if (d > 0) {
        const int halfSum = (extentAlong(label) + extentAlong(*previous)) / 2;
        perUnit = std::max(perUnit, (halfSum + labelSpacing_) / d);
      }
    }
    previous = &label;
    previousValue = value;
  }
  const double low = effectiveMin();
  const double high = effectiveMax();
  const double span = logMode() ? zvt::Math::log(high, base) - zvt::Math::log(low, base) : high - low;
  return zvt::saturate(perUnit * span);
}

void Axis::layoutLabels(int extent, bool wrap) {
  const float angle = labelAngle.isSet() ? labelAngle.value() : 0.0f;
  const int fontSize = static_cast<int>(static_cast<float>(labelFontSize_) * fontScale_);
  for (std::size_t k = 0; k < labelObjects_.size(); ++k) {
    zvt::TextObject& label = *labelObjects_[k];
    label.disableAutoRotate();
    label.dirty = true;
    label.rotationAngle = angle;
    if (label.showsChangeItem()) {
      // A frame keeps its size whatever resolution it is laid out at; the host scales its type by the frame's
      // font scale, which then shrinks what is measured and drawn alike.
      label.fontScale = fontScale_;
    } else {
      label.charStyle.editFont().setSize(std::max(fontSize, 1));
      label.hAlign = ZVHorizAligntag::Centre;
    }
    const bool across = !standsVertical() && !isRadar() && angle == 0.0f;
    if (!wrap && !across) {
      label.disableWrap();
      label.resetFormatWidth();
    } else {
      label.enableWrap();
      label.setFormatWidth(extent);
    }
    label.resetFormatHeight();
    label.disableAutoScale();
    label.layout(nullptr);
    label.resetFormatWidth();
    // Measured widths are whole units, rounded; one unit more keeps a line that was measured to fit from
    // breaking again when it is drawn.
    if (wrap || across) label.setFormatWidth(label.rect.width() + WidthRoundingSlack);
  }
}

// The title first, then the display-unit label beyond it, on the axis's side of its box.
void Axis::positionTitles() {
  if (title != nullptr && !titleLabel_) {
    titleLabel_ = std::make_unique<zvt::TextObject>(title->changeItemId, chart_.text, 1, 1, 1.0f, 0, 0);
    titleLabel_->charStyle.copy(completed(title->style, chart_), true);
    titleLabel_->disableWrap();
    // Wrapped, its lines stand centred on the axis's middle, as the title itself does.
    titleLabel_->frameFlags |= CentredTitleLines;
  }
  auto position = static_cast<AxisPosition>(axisPosition());
  if (position == AxisPosition::Relative) position = standsVertical() ? AxisPosition::Left : AxisPosition::Bottom;
  const bool flat =
      position == AxisPosition::Top || position == AxisPosition::Middle || position == AxisPosition::Bottom;
  // A title longer than its axis wraps within the axis's length, so that it neither runs past the chart's edge
  // nor reaches past the axis beside it; turned upright, its lines run along the axis's height. A 3D scene wraps
  // its upright titles to a room of its own.
  const int room = flat ? (setWidth_.isSet() ? setWidth_.value() : chart_.plot.width())
                        : (setHeight_.isSet() ? setHeight_.value() : chart_.plot.height());
  if (titleLabel_ && (flat || !chart_.is3D()) && room > 0) {
    titleLabel_->enableWrap();
    titleLabel_->setFormatWidth(room);
  }
  for (zvt::TextObject* label : {titleLabel_.get(), displayUnitLabel_.get()}) {
    if (label == nullptr) continue;
    label->rotationAngle = flat ? 0.0f : Upright;
    label->dirty = true;
    label->layout(nullptr);
  }
  const int w = width();
  const int h = height();
  int offset = 0;
  // A turned label is hung by its centre, which the turn leaves in place, so that its box stands where the
  // side's align point would put the box of the unturned one.
  const auto place = [&](const zvt::TextObject& label, GDIPOINTtag& at, std::uint32_t& align) {
    const auto [bw, bh] = framedSize(label);
    align = static_cast<std::uint32_t>(ZVAlignPointtag::Centre);
    switch (position) {
      case AxisPosition::Right:
        at = {w - offset - bw / 2, h / 2};
        offset += bw;
        break;
      case AxisPosition::Top:
      case AxisPosition::Middle:
        at = {w / 2, offset + bh / 2};
        offset += bh;
        break;
      case AxisPosition::Bottom:
        at = {w / 2, h - offset - bh / 2};
        offset += bh;
        break;
      default:
        at = {offset + bw / 2, h / 2};
        offset += bw;
        break;
    }
  };
  if (titleLabel_) place(*titleLabel_, titleAt_, titleAlign_);
  if (displayUnitLabel_) place(*displayUnitLabel_, displayUnitAt_, displayUnitAlign_);
}

/// What the label passes of one layout carry from pass to pass.
struct Axis::LabelFit {
  /// The room the labels must fit.
  int availW, availH;
  /// The labels may still be turned once, upright or slanted.
  bool mayTurn;
  /// The next pass lets the labels wrap.
  bool wrap = false;
  /// The labels' size after the last pass that shrank, turned or thinned them; -1 before the first.
  int previousWidth = -1, previousHeight = -1;
  /// The width each label may wrap to in the current pass.
  int extent = 0;
};

void Axis::layout() {
  if (inLayout_) return;
  inLayout_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{inLayout_};
  if (layoutDirty) setup();
  triedAlone3D_.clear();
  moves3D_.clear();
  positionTitles();
  clearAbsentTicks();
  LabelFit fit{setWidth_.isSet() ? setWidth_.value() : chart_.plot.width(),
               setHeight_.isSet() ? setHeight_.value() : chart_.plot.height(),
               !isZType(type_) && !labelAngle.isSet() && !unfitted3D_};
  fontScale_ = 1.0f;
  for (int pass = 0;; ++pass) {
    if (pass == MaxPasses) {
      showAllLabels(fit);
      break;
    }
    if (!labelPass(fit, pass == 0)) break;
  }
  unwrapSingleLines();
  placeLine();
  positionTitles();
}

void Axis::clearAbsentTicks() {
  for (TickStyle* style : {&majorStyle, &minorStyle}) {
    if (static_cast<std::uint32_t>(style->tickType) == 0) style->tickLength = style->innerLength = 0;
  }
}

// One pass: the labels are laid out at the current font scale and measured against the room. Labels that do not
// fit first get to wrap; after that the type shrinks or the labels turn, and labels that still crowd along the
// axis are thinned out. Returns whether another pass should run.
bool Axis::labelPass(LabelFit& fit, bool firstPass) {
  if (layoutDirty) setup();
  sizeMarks();
  fit.extent = labelExtent(fit);
  layoutLabels(fit.extent, fit.wrap);
  if (axisType(type_) == AxisType::RadarCategory) return false;
  // A series axis runs into the depth, which the picture foreshortens or stretches by the view: its length says
  // nothing of the room its labels have there. They keep their size, and the 3D layout thins those that crowd in
  // the picture; shrunk to the depth of many categories' rows, they would be too small to read.
  if (isZType(type_) || unfitted3D_) return false;
  const int w = layoutWidth();
  const int h = layoutHeight();
  const double wide = static_cast<double>(w) / fit.availW;
  const double high = static_cast<double>(h) / fit.availH;
  if (high <= FitTolerance && wide <= FitTolerance) return false;
  fit.wrap = true;
  if (firstPass) return true;
  const bool improved = fit.previousWidth == -1 || h < fit.previousHeight || w < fit.previousWidth;
  bool along = crowdsAlong(fit, w, h);
  const float ratio = fitRatio(fit, w, h);
  if (!fit.mayTurn || ratio > TurnBelowRatio) {
    shrinkType(ratio);
  } else {
    turnOrShrink(fit, ratio, along);
  }
  const bool thin = improved ? along && fontScale_ < ThinBelowScale : along;
  if (!improved && !along) return false;
  if (thin) showFewerLabels();
  fit.previousWidth = w;
  fit.previousHeight = h;
  fit.wrap = false;
  return true;
}

// The gap to the labels, the space between them and the marks' lengths follow the label font at the current scale.
void Axis::sizeMarks() {
  const zvt::BasicStyle style = completed(axisStyle, chart_);
  labelFontSize_ = style.font() != nullptr ? style.font()->absSize() : 0;
  const int s = static_cast<int>(fontScale_ * static_cast<float>(labelFontSize_));
  labelGap_ = isRadar() ? s : s / GapDivisor;
  labelSpacing_ = s / SpacingDivisor;
  for (const bool major : {true, false}) {
    TickStyle& ticks = major ? majorStyle : minorStyle;
    const auto type = static_cast<TickType>(ticks.tickType);
    if (type == TickType::None) continue;
    ticks.tickLength = s / (major ? MajorTickDivisor : MinorTickDivisor);
    ticks.innerLength = type == TickType::Inside ? ticks.tickLength : 0;
  }
}

// Beside an upright axis a label may take the room across, less the gap and the marks; along a flat one it takes
// its share of the length, or the height when it is turned upright.
int Axis::labelExtent(const LabelFit& fit) const {
  if (unfitted3D_) return UnfittedExtent;
  const int count = static_cast<int>(labelObjects_.size());
  int extent = 0;
  if (standsVertical()) {
    extent = fit.availW;
    if (labelGap_ < extent) extent -= labelGap_;
    if (static_cast<std::uint32_t>(majorStyle.tickType) != 0 && majorStyle.tickLength < extent) {
      extent -= majorStyle.tickLength;
    }
  } else {
    const bool upright = labelAngle.isSet() && labelAngle.value() == Upright;
    extent = upright ? fit.availH : (count > 0 ? fit.availW / count : fit.availW);
    if (labelSpacing_ < extent) extent -= labelSpacing_;
  }
  return extent;
}

bool Axis::crowdsAlong(const LabelFit& fit, int width, int height) const {
  return standsVertical() ? height > fit.availH : width > fit.availW;
}

// An empty room over an empty size has no ratio; it counts as the strongest shrink.
float Axis::fitRatio(const LabelFit& fit, int width, int height) {
  const float r = std::min(static_cast<float>(fit.availW) / static_cast<float>(width),
                           static_cast<float>(fit.availH) / static_cast<float>(height));
  return std::isnan(r) ? SmallestShrink : r;
}

void Axis::shrinkType(float ratio) { fontScale_ *= std::clamp(ratio, SmallestShrink, LargestShrink); }

// The labels are tried upright and slanted, and the better turn stays when it fits clearly better than the
// unturned labels; otherwise they shrink at their angle. Either way, no later pass turns them again.
void Axis::turnOrShrink(LabelFit& fit, float ratio, bool& along) {
  const zvt::SettableValue<float> keptAngle = labelAngle;
  labelAngle.set(Upright);
  layoutLabels(fit.extent, false);
  const float upright = fitRatio(fit, layoutWidth(), layoutHeight());
  labelAngle.set(Slanted);
  layoutLabels(fit.extent, false);
  const float slanted = fitRatio(fit, layoutWidth(), layoutHeight());
  const float best = std::max(upright, slanted);
  if (upright == best) labelAngle.set(Upright);
  if (ratio <= TurnBelowRatio * best) {
    turnedToFit_ = true;
    along = crowdsAlong(fit, layoutWidth(), layoutHeight());
    fontScale_ *= std::clamp(best, SmallestShrink, 1.0f);
  } else {
    shrinkType(ratio);
    labelAngle = keptAngle;
    layoutLabels(fit.extent, false);
  }
  fit.mayTurn = false;
}

// Fewer labels: a coarser interval on a value axis, more ticks per label on a category axis, a longer step on a
// date axis. The type goes back to full size for the labels that remain.
void Axis::showFewerLabels() {
  const double low = effectiveMin();
  const double high = effectiveMax();
  switch (static_cast<AxisClass>(axisClass())) {
    case AxisClass::Value:
    case AxisClass::X: {
      // A surface's bands run between the value axis's major ticks, and its legend names them: a coarser interval
      // would recolour the data at a size or a view where the labels crowd. Its labels are left out instead.
      if (!(majorInterval > 0) || chart_.type() == GraphType::Contour) break;
      const double coarser = zvt::Math::roundUp(majorInterval, 0.0, false, false);
      if (high - low > 2 * coarser) {
        setMajorInterval(coarser, false);
        fontScale_ = 1.0f;
      }
      break;
    }
    case AxisClass::Category:
    case AxisClass::Series: {
      const double more = zvt::Math::roundUp(ticksPerLabel_, 0.0, false, false);
      if (high - low > 2 * more) {
        setTicksPerLabel(static_cast<int>(more), true);
        fontScale_ = 1.0f;
      }
      break;
    }
    case AxisClass::Date: lengthenDateStep(); break;
  }
}

// The step grows by one unit; past a week of days or a year of months it becomes one of the next unit.
void Axis::lengthenDateStep() {
  if (!autoMajor) return;
  const double n = majorInterval + 1;
  const auto unit = static_cast<std::uint32_t>(majorTimeUnit);
  const double limit = unit == 1 ? DaysPerWeek : (unit == 2 ? MonthsPerYear : 0);
  setMajorInterval(n, true);
  if (limit > 0) {
    if (n > limit) {
      majorTimeUnit = static_cast<ZVTimeUnitTypetag>(unit + 1);
      setMajorInterval(1.0, true);
    }
    fontScale_ = 1.0f;
  }
}

// After the last pass every label shows again, unwrapped, in the last pass's extent.
void Axis::showAllLabels(const LabelFit& fit) {
  logWarning("Axis.layout(): Exceeded maximum number of layout iterations");
  for (const auto& label : labelObjects_) label->visible = true;
  layoutLabels(fit.extent, false);
}

// A label that stayed on one line needs no width to wrap to, which would only let the drawing break it anew;
// a frame is drawn in its format width, which keeps the rounding slack over its unturned width.
void Axis::unwrapSingleLines() {
  for (const auto& label : labelObjects_) {
    if (label->lineCount() > 1) continue;
    label->disableWrap();
    label->setFormatWidth(label->rect.width() + WidthRoundingSlack);
    label->layout(nullptr);
  }
}

// The line's ends in the axis's box, y downward, and the way out from the line to the labels.
void Axis::placeLine() {
  const int w = width();
  const int h = height();
  const int plotW = chart_.plot.width();
  const int plotH = chart_.plot.height();
  const auto position = static_cast<AxisPosition>(axisPosition());
  Axis* across = position == AxisPosition::Relative ? crossAxis() : nullptr;
  const int crossAt = across != nullptr ? across->valueCoordinate(crossValue.value()) : 0;
  if (isRadar()) {
    start_ = {w / 2, h / 2};
    end_ = {start_.x, 0};
    outward_ = {-1, 0};
    const Axis* category = chart_.axisByType(axisType(AxisType::RadarCategory));
    if (category != nullptr) {
      const bool shown = std::any_of(category->labelObjects_.begin(), category->labelObjects_.end(),
                                     [](const auto& label) { return label->visible; });
      if (shown) end_.y += static_cast<int>(fontScale_ * static_cast<float>(labelFontSize_)) + labelGap_;
    }
    // Labels that need more room than half the square leave the radar no radius; the spoke must not run on
    // through the centre and out of the other side, growing with the labels.
    end_.y = std::min(end_.y, start_.y);
    setLength(start_.y - end_.y);
    return;
  }
  if (standsVertical()) {
    int x = w;
    int dx = -1;
    if (position == AxisPosition::Relative) {
      x = crossAt;
    } else if (position == AxisPosition::Right) {
      x = 0;
      dx = 1;
    }
    const int bottom = isZType(type_) ? h : plotH;
    start_ = {x, reversed ? 0 : bottom};
    end_ = {x, reversed ? bottom : 0};
    outward_ = {dx, 0};
    setLength(std::abs(end_.y - start_.y));
    return;
  }
  int y = h;
  int dy = -1;
  if (position == AxisPosition::Relative) {
    y = crossAt;
    dy = 1;
  } else if (position == AxisPosition::Bottom) {
    y = 0;
    dy = 1;
  }
  start_ = {reversed ? plotW : 0, y};
  end_ = {reversed ? 0 : plotW, y};
  outward_ = {0, dy};
  setLength(std::abs(end_.x - start_.x));
}

Axis::Overhang Axis::labelOverhang() const {
  Overhang overhang;
  if (hidden || isRadar()) return overhang;
  // The anchor's part along the axis says how much of a label stands before its point: none when the label hangs
  // from its near edge (left, top), half from its middle, all from its far edge or its baseline.
  constexpr std::uint32_t NearEdge = 1, Middle = 3;
  const std::uint32_t anchor = calcLabelAnchorPoint();
  const std::uint32_t part = standsVertical() ? (anchor & kAlignVerticalBits) >> 16 : anchor & kAlignHorizontalBits;
  const double before = part == NearEdge ? 0.0 : (part == Middle ? 0.5 : 1.0);
  for (std::size_t k = 0; k < labelObjects_.size() && k < labels_.size(); ++k) {
    const zvt::TextObject& label = *labelObjects_[k];
    if (!label.visible) continue;
    const int extent = extentAlong(label);
    const int start = tickCoordinate(labels_[k].value) - static_cast<int>(extent * before);
    overhang.before = std::max(overhang.before, -start);
    overhang.after = std::max(overhang.after, start + extent - length_);
  }
  return overhang;
}

std::uint32_t Axis::calcLabelAnchorPoint() const {
  using zvt::Math::Pi;
  float a = labelAngle.isSet() ? labelAngle.value() : 0.0f;
  const auto position = static_cast<AxisPosition>(axisPosition());
  if (chart_.is3D() && (isXType(type_) || isYType(type_) || isZType(type_))) {
    const float r = zvt::Math::tenthsToRadians(chart_.plot.view3D().rotation);
    if (isXType(type_)) {
      const float base = r < Pi / 2 ? Pi / 2 : (r < 3 * Pi / 2 ? 3 * Pi / 2 : 5 * Pi / 2);
      a += base - r;
    } else if (isYType(type_)) {
      if (r >= 3 * Pi / 2) a += Pi;
    } else {
      a += r < Pi ? Pi - r : 2 * Pi - r;
    }
  } else if (!chart_.is3D()) {
    if (position == AxisPosition::Right) {
      a += Pi;
    } else if (position == AxisPosition::Bottom || position == AxisPosition::Middle ||
               (position == AxisPosition::Relative && !standsVertical())) {
      a += Pi / 2;
    } else if (position == AxisPosition::Top) {
      a -= Pi / 2;
    }
  }
  const float n = zvt::Math::normalizeAngle(a, 0.0f);
  constexpr std::array<ZVAlignPointtag, 9> Anchors{
      ZVAlignPointtag::MiddleRight,  ZVAlignPointtag::TopRight,    ZVAlignPointtag::TopCentre,
      ZVAlignPointtag::TopLeft,      ZVAlignPointtag::MiddleLeft,  ZVAlignPointtag::BottomLeft,
      ZVAlignPointtag::BottomCentre, ZVAlignPointtag::BottomRight, ZVAlignPointtag::MiddleRight};
  std::size_t k = 0;
  while (k < EighthTurnBounds.size() && n >= EighthTurnBounds[k]) ++k;
  return static_cast<std::uint32_t>(Anchors[k]);
}

}  // namespace charttovect
