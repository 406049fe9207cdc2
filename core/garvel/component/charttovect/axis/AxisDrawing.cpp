// The 2D drawing of an axis: its line, tick marks, tick labels and titles, and the grid lines it lays across the
// plot. The radar axes draw round the plot's centre: the value axis as one spoke per category, with a web or
// circles for its grid, and the category axis as its labels round the web.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "garvel/component/charttovect/series/DrawableSeries.h"
#include "garvel/glyph/TextObject.h"
#include "zvt/base/Exception.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/TransformStack.h"

namespace charttovect {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float FullTurn = 2 * Pi;
constexpr float Upward = 4.712389f;
constexpr float TenthsPerRadian = 1800.0f / Pi;

/// A turn in tenths of a degree, rounded half away from zero.
int tenthsOf(float radians) { return static_cast<int>(std::lround(radians * TenthsPerRadian)); }

/// The radar's spokes, web and labels go round clockwise from the top, as its series do; a turn of the page
/// counts counter-clockwise, so they turn by the negated angle.
void pushSpokeTurn(zvt::TransformStack& turn, const GDIPOINTtag& centre, float radians) {
  if (radians != 0.0f) turn.pushRotationTransform(centre, -tenthsOf(radians));
}

/// The anchor of a radar category label by its angle round the centre.
ZVAlignPointtag radarAnchor(float t) {
  constexpr std::array<ZVAlignPointtag, 9> Anchors{
      ZVAlignPointtag::MiddleLeft,   ZVAlignPointtag::TopLeft,     ZVAlignPointtag::TopCentre,
      ZVAlignPointtag::TopRight,     ZVAlignPointtag::MiddleRight, ZVAlignPointtag::BottomRight,
      ZVAlignPointtag::BottomCentre, ZVAlignPointtag::BottomLeft,  ZVAlignPointtag::MiddleLeft};
  std::size_t k = 0;
  while (k < EighthTurnBounds.size() && t > EighthTurnBounds[k]) ++k;
  return Anchors[k];
}

/// Where the centre of a laid-out label stands when the point `align` of its unturned box is at (x, y) and the box
/// is turned about that point.
GDIPOINTtag hungCentre(const zvt::TextObject& label, int x, int y, ZVAlignPointtag align) {
  const float angle = label.rect.angle();
  const auto along = [](std::uint32_t part, int size) {
    return part == 2 ? static_cast<double>(size) : (part == 3 ? size / 2.0 : 0.0);
  };
  const auto a = static_cast<std::uint32_t>(align);
  const int w = label.rect.width();
  const int h = label.rect.height();
  const double dx = w / 2.0 - along(a & 0xFFFF, w);
  const double dy = h / 2.0 - along(a >> 16, h);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {x + static_cast<int>(std::lround(dx * c + dy * s)), y + static_cast<int>(std::lround(-dx * s + dy * c))};
}

/// Draws a label with the point `align` of its unturned box at (x, y), its box turned about that point. A turned
/// label is drawn by its centre, which stands where that turn puts it.
void hang(zvt::TextObject& label, int x, int y, ZVAlignPointtag align) {
  label.layout(nullptr);
  if (label.rect.angle() == 0.0f) {
    label.render(x, y, align, nullptr);
    return;
  }
  const GDIPOINTtag centre = hungCentre(label, x, y, align);
  label.render(centre.x, centre.y, ZVAlignPointtag::Centre, nullptr);
}

/// The box that a laid-out label covers when hung as `hang` hangs it.
GDIRECTtag hungBox(const zvt::TextObject& label, int x, int y, ZVAlignPointtag align) {
  const GDIPOINTtag c = hungCentre(label, x, y, align);
  const int w = label.getBoundingBoxWidth();
  const int h = label.getBoundingBoxHeight();
  return {c.x - w / 2, c.y - h / 2, c.x - w / 2 + w, c.y - h / 2 + h};
}

bool overlap(const GDIRECTtag& a, const GDIRECTtag& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The box of an axis's line on the page, one unit wide across it.
GDIRECTtag lineBox(const Axis& axis) {
  const GDIPOINTtag a = axis.startPointAbs();
  const GDIPOINTtag b = axis.endPointAbs();
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

/// The align point on the other side of a box: a label turned half a turn and hung by it covers what it covered.
ZVAlignPointtag opposite(ZVAlignPointtag align) {
  const auto a = static_cast<std::uint32_t>(align);
  const auto flip = [](std::uint32_t part) { return part == 1 ? 2u : (part == 2 ? 1u : part); };
  return static_cast<ZVAlignPointtag>(flip(a >> 16) << 16 | flip(a & kAlignHorizontalBits));
}

bool drawsMarks(const TickStyle& style) {
  return static_cast<std::uint32_t>(style.tickType) != 0 && style.tickPen.isSet() && !style.tickPen.value().isNull();
}

/// The number of categories round a radar: the values of the first series drawn against the value axis.
int radarCount(const std::vector<DrawableSeries*>& drawables) {
  if (drawables.empty()) throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return drawables.front()->getValueCount();
}

}  // namespace

SpokeLabelTurn uprightOnSpoke(float spoke, ZVAlignPointtag anchor) {
  const bool downward = std::fabs(zvt::Math::normalizeAngle(spoke, -Pi)) > Pi / 2;
  return downward ? SpokeLabelTurn{spoke - Pi, opposite(anchor)} : SpokeLabelTurn{spoke, anchor};
}

void Axis::render(int x, int y) {
  const auto position = static_cast<AxisPosition>(axisPosition());
  if (position != AxisPosition::None && !hidden) {
    const int w = width();
    const int h = height();
    const auto type = axisType(type_);
    if (type == AxisType::RadarCategory) {
      std::vector<zvt::TextObject*> shown;
      for (const auto& label : labelObjects_) {
        if (label->visible) shown.push_back(label.get());
      }
      const float r = static_cast<float>(labelGap_ + length());
      for (std::size_t k = 0; k < shown.size(); ++k) {
        const float t = zvt::Math::normalizeAngle(
            static_cast<float>(k) * FullTurn / static_cast<float>(shown.size()) + Upward, 0.0f);
        const int px = x + w / 2 + static_cast<int>(r * zvt::Math::cos(t));
        const int py = y + h / 2 + static_cast<int>(r * zvt::Math::sin(t));
        hang(*shown[k], px, py, radarAnchor(t));
      }
    } else if (type == AxisType::RadarValue) {
      const int n = radarCount(drawables);
      const int cx = x + w / 2;
      const int cy = y + h / 2;
      // Every spoke gets its line, marks and labels, all turned with it; where the spokes meet near the centre, a
      // label that would cover another one is left out.
      std::vector<GDIRECTtag> taken;
      for (int i = 0; i < n; ++i) {
        render2DAxis(cx, cy, cx, cy - length(), static_cast<float>(i) * FullTurn / static_cast<float>(n), &taken);
      }
    } else {
      render2DAxis(x + start_.x, y + start_.y, x + end_.x, y + end_.y, 0.0f);
    }
  }
  if (titleLabel_) renderTitle(x + titleAt_.x, y + titleAt_.y);
  if (displayUnitLabel_) {
    displayUnitLabel_->render(x + displayUnitAt_.x, y + displayUnitAt_.y,
                              static_cast<ZVAlignPointtag>(displayUnitAlign_), nullptr);
  }
}

// The title's box, frame included, is centred on the point; its text stands inside the frame.
void Axis::renderTitle(int cx, int cy) {
  const zvt::RectBorderStyle frame = titleFrame();
  const auto [w, h] = framedSize(*titleLabel_);
  const GDIRECTtag box{cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
  drawBorder(chart_.vect, frame, box);
  titleLabel_->render(box.left + frame.leftInset() + titleLabel_->getBoundingBoxWidth() / 2,
                      box.top + frame.topInset() + titleLabel_->getBoundingBoxHeight() / 2, ZVAlignPointtag::Centre,
                      nullptr);
}

void Axis::render2DAxis(int x1, int y1, int x2, int y2, float angle, std::vector<GDIRECTtag>* taken) {
  zvt::TransformStack turn;
  pushSpokeTurn(turn, {x1, y1}, angle);
  const bool turned = angle != 0.0f;
  // The turned ends go out as plain points: the drawing takes chart lines without a transform, on both roads.
  const auto turnedPoint = [&](GDIPOINTtag p) {
    GDIPOINTtag out = p;
    if (turned) turn.transformPoint(p, out);
    return out;
  };
  const auto line = [&](int ax, int ay, int bx, int by, const zvt::Pen* pen) {
    const GDIPOINTtag a = turnedPoint({ax, ay});
    const GDIPOINTtag b = turnedPoint({bx, by});
    chart_.vect.line(a.x, a.y, b.x, b.y, pen, nullptr);
  };
  const bool vertical = standsVertical();
  // An axis that crosses a numeric axis at its value nearest to 0 moves its line and marks there; its labels stay.
  int lineX1 = x1, lineY1 = y1, lineX2 = x2, lineY2 = y2;
  Axis* across = isRadar() ? nullptr : crossAxis();
  if (static_cast<std::uint32_t>(crossType) == 1 && across != nullptr) {
    const auto kind = static_cast<AxisClass>(across->axisClass());
    if (kind == AxisClass::Value || kind == AxisClass::X) {
      const double low = across->effectiveMin();
      const double high = across->effectiveMax();
      const double z = high < 0 ? high : (low > 0 ? low : 0.0);
      const int p = across->valueCoordinate(z);
      if (p != INVALID_VALUEPOS) {
        if (vertical) {
          lineX1 = lineX2 = p + plotStart_.x;
        } else {
          lineY1 = lineY2 = p + plotStart_.y;
        }
      }
    }
  }
  zvt::BasicStyle style(true);
  style.copy(axisStyle, false);
  line(lineX1, lineY1, lineX2, lineY2, style.pen());

  // Points along the axis from a line start: up a vertical axis, across a horizontal one; reversal flips them.
  const auto along = [&](int x, int y, double value) -> std::optional<GDIPOINTtag> {
    const int p = vertical ? tickYPosition(value) : tickXPosition(value);
    if (p == INVALID_VALUEPOS) return std::nullopt;
    if (vertical) return GDIPOINTtag{x, reversed ? y + p : y - p};
    return GDIPOINTtag{reversed ? x - p : x + p, y};
  };
  for (const AxisTick& tick : ticks_) {
    const TickStyle& tickStyle = tick.major ? majorStyle : minorStyle;
    if (!drawsMarks(tickStyle)) continue;
    const auto at = along(lineX1, lineY1, tick.value);
    if (!at) continue;
    const int ax = at->x - (vertical ? tickStyle.innerLength * outward_.x : 0);
    const int ay = at->y - (vertical ? 0 : tickStyle.innerLength * outward_.y);
    line(ax, ay, ax + tickStyle.tickLength * outward_.x, ay + tickStyle.tickLength * outward_.y,
         &tickStyle.tickPen.value());
  }
  const auto anchor = static_cast<ZVAlignPointtag>(calcLabelAnchorPoint());
  // An axis that crosses the plot leaves out a label that would lie across the line of the axis it crosses, as its
  // first label would where that axis stands at the plot's edge; at the plot's edge its labels hang past that line.
  std::optional<GDIRECTtag> crossedLine;
  if (across != nullptr && static_cast<AxisPosition>(axisPosition()) == AxisPosition::Relative)
    crossedLine = lineBox(*across);
  std::vector<GDIRECTtag> drawn;
  const bool majorMarks = static_cast<std::uint32_t>(majorStyle.tickType) != 0;
  const int offset = (majorMarks ? majorStyle.tickLength : minorStyle.tickLength) + labelGap_;
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    zvt::TextObject& label = *labelObjects_[k];
    const auto at = along(x1, y1, labels_[k].value);
    if (!at) continue;
    const int level = labels_[k].level;
    GDIPOINTtag point{at->x + offset * outward_.x, at->y + offset * outward_.y};
    if (level > 0) {
      point.x += level * 2 * maxLabelWidth() * outward_.x;
      point.y += level * 2 * maxLabelHeight() * outward_.y;
    }
    if (!turned && taken == nullptr) {
      if (!crossedLine || !overlap(hungBox(label, point.x, point.y, anchor), *crossedLine))
        hang(label, point.x, point.y, anchor);
      continue;
    }
    // On a turned spoke the label turns with it about the centre, and hangs on the turned point as it would on
    // the upright spoke, but reading upright.
    const GDIPOINTtag spot = turnedPoint(point);
    const SpokeLabelTurn turn = uprightOnSpoke(angle, anchor);
    const ZVAlignPointtag by = turn.anchor;
    const float upright = label.rotationAngle;
    label.rotationAngle = upright + turn.radians;
    label.dirty = true;
    label.layout(nullptr);
    const GDIRECTtag box = hungBox(label, spot.x, spot.y, by);
    const bool covers = taken != nullptr && std::any_of(taken->begin(), taken->end(),
                                                        [&](const GDIRECTtag& other) { return overlap(box, other); });
    if (!covers) {
      drawn.push_back(box);
      hang(label, spot.x, spot.y, by);
    }
    label.rotationAngle = upright;
    label.dirty = true;
  }
  if (taken != nullptr) taken->insert(taken->end(), drawn.begin(), drawn.end());
}

void Axis::renderGridForPlot(const GDIRECTtag& axisRect, const GDIRECTtag& plotRect) const {
  const auto position = static_cast<AxisPosition>(axisPosition());
  const auto type = axisType(type_);
  if (position == AxisPosition::None || type == AxisType::RadarCategory) return;
  const auto gridPen = [this](const AxisTick& tick) -> const zvt::Pen* {
    const TickStyle& style = tick.major ? majorStyle : minorStyle;
    return style.gridPen.isSet() && !style.gridPen.value().isNull() ? &style.gridPen.value() : nullptr;
  };
  if (type == AxisType::RadarValue) {
    const GDIPOINTtag centre{axisRect.left + start_.x, axisRect.top + start_.y};
    const int n = radarCount(drawables);
    if (circularGrid) {
      for (const AxisTick& tick : ticks_) {
        const zvt::Pen* pen = gridPen(tick);
        const int r = tickYPosition(tick.value);
        if (pen != nullptr && r != INVALID_VALUEPOS) chart_.vect.circle(centre.x, centre.y, r, pen, nullptr, nullptr);
      }
      return;
    }
    for (int k = 0; k < n; ++k) {
      zvt::TransformStack from;
      zvt::TransformStack to;
      pushSpokeTurn(from, centre, zvt::Math::normalizeAngle(static_cast<float>(k) * FullTurn / n, 0.0f));
      pushSpokeTurn(to, centre, zvt::Math::normalizeAngle(static_cast<float>(k + 1) * FullTurn / n, 0.0f));
      for (const AxisTick& tick : ticks_) {
        const zvt::Pen* pen = gridPen(tick);
        const int r = tickYPosition(tick.value);
        if (pen == nullptr || r == INVALID_VALUEPOS) continue;
        const GDIPOINTtag p{centre.x + tickXPosition(tick.value), centre.y - r};
        GDIPOINTtag a = p;
        GDIPOINTtag b = p;
        from.transformPoint(p, a);
        to.transformPoint(p, b);
        chart_.vect.line(a.x, a.y, b.x, b.y, pen, nullptr);
      }
    }
    return;
  }
  for (const AxisTick& tick : ticks_) {
    const zvt::Pen* pen = gridPen(tick);
    if (pen == nullptr) continue;
    if (standsVertical()) {
      const int p = tickYPosition(tick.value);
      if (p == INVALID_VALUEPOS) continue;
      const int y = axisRect.top + start_.y + (reversed ? p : -p);
      chart_.vect.line(plotRect.left, y, plotRect.right, y, pen, nullptr);
    } else {
      const int p = tickXPosition(tick.value);
      if (p == INVALID_VALUEPOS) continue;
      const int x = axisRect.left + start_.x + (reversed ? -p : p);
      chart_.vect.line(x, plotRect.top, x, plotRect.bottom, pen, nullptr);
    }
  }
}

}  // namespace charttovect
