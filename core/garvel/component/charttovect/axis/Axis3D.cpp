// An axis in a 3D chart: a group in the plot's walls group with the axis line on an edge of the scene's box, its
// tick marks, its grid lines across the walls behind the data, its tick labels and its title. The edge follows the
// plot's rotation r, so the axis stays on the side of the box that faces the viewer: an X axis runs along the front
// (z0) until r reaches a quarter turn and along the back after; a Y axis stands on the corner nearest the viewer.
#include <algorithm>
#include <cmath>
#include <optional>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/layout/Plot.h"
#include "garvel/component/charttovect/layout/TextLabel.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float HalfPi = 1.5707964f;
constexpr float ThreeHalfPi = 4.712389f;
constexpr float TenthsPerHalfTurn = 1800.0f;
/// Ticks are a sixteenth of an inch long and labels keep a thirty-second of an inch from them, as in 2D.
constexpr unsigned int TickDivisor = 16;
constexpr unsigned int GapDivisor = 32;
constexpr float UpwardRadians = 4.712389f;
/// The align points of the bottom and top rows.
constexpr std::uint32_t BottomRowFirst = 0x20001, BottomRowLast = 0x20003;
constexpr std::uint32_t TopRowFirst = 0x10001, TopRowLast = 0x10003;

/// The anchors by label direction, an eighth of a turn each from right-middle, counter-clockwise.
constexpr float AnchorBounds[] = {0.3926991f, 1.1780972f, 1.9634955f, 2.7488937f,
                                  3.5342917f, 4.31969f,   5.105088f,  5.8904862f};
constexpr ZVAlignPointtag Anchors[] = {
    ZVAlignPointtag::MiddleRight,  ZVAlignPointtag::TopRight,    ZVAlignPointtag::TopCentre,
    ZVAlignPointtag::TopLeft,      ZVAlignPointtag::MiddleLeft,  ZVAlignPointtag::BottomLeft,
    ZVAlignPointtag::BottomCentre, ZVAlignPointtag::BottomRight, ZVAlignPointtag::MiddleRight};

/// Where the axis lies in the scene: from start to end, with labels and ticks pointing along `direction`.
struct Placement {
  zvt::Point3D start, end, direction;
  zvt::Point3D g1, g2;  ///< the two legs of a grid line, from the tick over the walls
};

bool isTickedOutside(ZVChartTicktag type) {
  const auto t = static_cast<TickType>(type);
  return t == TickType::Outside || t == TickType::Cross;
}

bool isTickedInside(ZVChartTicktag type) {
  const auto t = static_cast<TickType>(type);
  return t == TickType::Inside || t == TickType::Cross;
}

/// The rotation in radians, in single precision and in this order: (v × π) / 1800.
float rotationRadians(int tenths) { return (static_cast<float>(tenths) * Pi) / TenthsPerHalfTurn; }

Placement place(const Axis& axis, const zvt::Box3D& b, int tenths) {
  const float r = rotationRadians(tenths);
  Placement p;
  const float dx = b.x1 - b.x0, dy = b.y1 - b.y0, dz = b.z1 - b.z0;
  if (isXType(axis.type())) {
    const bool front = r < HalfPi || r >= ThreeHalfPi || std::isnan(r);
    const float z = front ? b.z0 : b.z1;
    p.start = {b.x0, b.y0, z};
    p.end = {b.x1, b.y0, z};
    p.direction = {0, 0, front ? -1.0f : 1.0f};
    const bool back = tenths >= 900 && tenths <= 2699;
    p.g1 = {0, 0, back ? -dz : dz};
    p.g2 = {0, dy, back ? -dz : dz};
  } else if (isYType(axis.type())) {
    float x = b.x1, z = b.z0, k = -1;
    if (r < HalfPi) {
      x = b.x0;
    } else if (r >= Pi && r < ThreeHalfPi) {
      z = b.z1;
    } else if (!(r < Pi)) {
      k = 1;
    }
    p.start = {x, b.y0, z};
    p.end = {x, b.y1, z};
    p.direction = {k * std::cos(r), 0, k * std::sin(r)};
    if (tenths <= 899) {
      p.g1 = {0, 0, dz}, p.g2 = {dx, 0, dz};
    } else if (tenths <= 1799) {
      p.g1 = {-dx, 0, 0}, p.g2 = {-dx, 0, dz};
    } else if (tenths <= 2699) {
      p.g1 = {0, 0, -dz}, p.g2 = {-dx, 0, -dz};
    } else {
      p.g1 = {0, 0, dz}, p.g2 = {-dx, 0, dz};
    }
  } else if (isZType(axis.type())) {
    const bool right = r < Pi;
    const float x = right ? b.x1 : b.x0;
    p.start = {x, b.y0, b.z0};
    p.end = {x, b.y0, b.z1};
    p.direction = {right ? 1.0f : -1.0f, 0, 0};
    const float side = tenths <= 1799 ? -dx : dx;
    p.g1 = {side, 0, 0}, p.g2 = {side, dy, 0};
  }
  return p;
}

/// How a tick label hangs on its point: by the direction in which it leaves the axis on the picture.
ZVAlignPointtag labelAnchor(const Axis& axis, int tenths) {
  const float r = rotationRadians(tenths);
  float a = axis.labelAngle.isSet() ? axis.labelAngle.value() : 0.0f;
  if (isXType(axis.type())) {
    const float base = r < HalfPi ? HalfPi : r < ThreeHalfPi ? ThreeHalfPi : 5 * HalfPi;
    a += base - r;
  } else if (isYType(axis.type())) {
    if (r >= ThreeHalfPi) a += Pi;
  } else if (isZType(axis.type())) {
    a += r < Pi ? Pi - r : 2 * Pi - r;
  }
  const float n = zvt::Math::normalizeAngle(a, 0.0f);
  int k = 0;
  while (k < 8 && !(n < AnchorBounds[k])) ++k;
  return Anchors[k];
}

/// How a title hangs on its point: as the labels do, unless it is turned upright, when its side towards the
/// labels takes their place.
ZVAlignPointtag titleAnchor(ZVAlignPointtag labels, float rotation) {
  const bool up = rotation == HalfPi;
  const bool down = rotation == ThreeHalfPi;
  if (!up && !down) return labels;
  const auto a = static_cast<std::uint32_t>(labels);
  const auto pick = [&](ZVAlignPointtag atUp, ZVAlignPointtag atDown) { return up ? atUp : atDown; };
  if (a >= BottomRowFirst && a <= BottomRowLast) return pick(ZVAlignPointtag::MiddleRight, ZVAlignPointtag::MiddleLeft);
  if (a >= TopRowFirst && a <= TopRowLast) return pick(ZVAlignPointtag::MiddleLeft, ZVAlignPointtag::MiddleRight);
  if (labels == ZVAlignPointtag::MiddleLeft) return pick(ZVAlignPointtag::BottomCentre, ZVAlignPointtag::TopCentre);
  return pick(ZVAlignPointtag::TopCentre, ZVAlignPointtag::BottomCentre);
}

}  // namespace

void Axis::build3D(Plot& plot) {
  if (static_cast<AxisPosition>(axisPosition()) == AxisPosition::None) return;
  zvt::Scene3D& scene = plot.scene();
  const int tenths = plot.view3D().rotation;
  const Placement p = place(*this, scene.box, tenths);
  zvt::Factory3D& factory = scene.factory();
  zvt::StyleRegistry3D& registry = factory.styleRegistry();
  zvt::Group3D& group = factory.createGroup();
  plot.addAxisGroup(group);

  const zvt::Pen* linePen = axisStyle.pen();
  zvt::Style3D& lineStyle = linePen != nullptr ? registry.createStyle(linePen, nullptr, 0u) : factory.defaultStyle();
  group.addObject(factory.createLine(reversed ? p.end : p.start, reversed ? p.start : p.end, lineStyle));

  // The unit step along the axis, so that tick offsets from the axis's start become scene points.
  const zvt::Point3D along = p.end - p.start;
  const float extent = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
  const zvt::Point3D unit = extent > 0 ? along * (1.0f / extent) : zvt::Point3D(0, 0, 0);
  const auto at = [&](double value) -> std::optional<zvt::Point3D> {
    const int offset = tickCoordinate(value);
    if (offset == INVALID_VALUEPOS) return std::nullopt;
    return p.start + unit * static_cast<float>(offset);
  };

  const int majorLength = static_cast<int>(chart().chunkerInfo.vectorVDPI() / TickDivisor);
  const int gap = static_cast<int>(chart().chunkerInfo.vectorVDPI() / GapDivisor);
  for (const bool major : {false, true}) {
    const TickStyle& style = major ? majorStyle : minorStyle;
    const float length = static_cast<float>(major ? majorLength : majorLength / 2);
    const float out = isTickedOutside(style.tickType) ? length : 0;
    const float in = isTickedInside(style.tickType) ? length : 0;
    zvt::Style3D* tickStyle = nullptr;
    if (out != 0 || in != 0) {
      // A tick type without a pen still makes marks, in the factory's default style.
      tickStyle = style.tickPen.isSet() && !style.tickPen.value().isNull()
                      ? &registry.createStyle(&style.tickPen.value(), nullptr, 0u)
                      : &factory.defaultStyle();
    }
    zvt::Style3D* gridStyle =
        style.gridPen.isSet() ? &registry.createStyle(&style.gridPen.value(), nullptr, 0u) : nullptr;
    for (const AxisTick& tick : ticks()) {
      if (tick.major != major) continue;
      const auto point = at(tick.value);
      if (!point) continue;
      if (tickStyle != nullptr) {
        group.addObject(factory.createLine(*point - p.direction * in, *point + p.direction * out, *tickStyle));
      }
      if (gridStyle != nullptr) {
        group.addObject(factory.createLine(*point, *point + p.g1, *gridStyle));
        group.addObject(factory.createLine(*point + p.g1, *point + p.g2, *gridStyle));
      }
    }
  }

  // Labels stand beyond the outside tick marks, at their own size.
  const bool outside = isTickedOutside(majorStyle.tickType) || isTickedOutside(minorStyle.tickType);
  const float labelOffset = static_cast<float>((outside ? majorLength : 0) + gap);
  const ZVAlignPointtag anchor = labelAnchor(*this, tenths);
  zvt::BasicStyle labelStyle(true);
  labelStyle.copy(tickLabelStyle, false);
  const float angle = labelAngle.isSet() ? labelAngle.value() : 0.0f;
  int widest = 0;
  for (const TickLabel& label : labels()) {
    const auto point = at(label.value);
    if (!point) continue;
    auto text = label.changeItem != DataPoint::NoLabelItem
                    ? std::make_unique<TextLabel>(chart().text, label.changeItem, labelStyle, angle)
                    : std::make_unique<TextLabel>(chart().text, label.text, labelStyle, angle);
    if (text->empty()) continue;
    widest = std::max(widest, text->width());
    TextLabel& kept = plot.keepLabel(std::move(text));
    group.addObject(factory.createXYLabel(*point + p.direction * labelOffset, anchor, kept.object(), -1.0f));
  }

  if (title != nullptr) {
    zvt::BasicStyle titleStyle(true);
    titleStyle.copy(title->style, false);
    const float rotation = isVertical() ? UpwardRadians : 0.0f;
    auto text = std::make_unique<TextLabel>(chart().text, title->changeItemId, titleStyle, rotation);
    if (!text->empty()) {
      // Beyond the labels by twice the widest of them, so that the title clears labels of any direction.
      const float offset = static_cast<float>(2 * widest + (outside ? majorLength : 0) + 2 * gap);
      const zvt::Point3D middle = (p.start + p.end) * 0.5f + p.direction * offset;
      TextLabel& kept = plot.keepLabel(std::move(text));
      group.addObject(factory.createXYLabel(middle, titleAnchor(anchor, rotation), kept.object(), -1.0f));
    }
  }
}

}  // namespace charttovect
