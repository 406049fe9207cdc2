#include "zvt/geometry/VRect.h"

#include <algorithm>
#include <cmath>

#include "zvt/base/Saturate.h"
#include "zvt/geometry/TransformStack.h"

namespace zvt {

namespace {

constexpr std::uint32_t WordMask = 0xFFFF;
constexpr int WordShift = 16;

int roundToInt(double value) { return saturate(std::round(value)); }

// How far along a side of `size` units its part of an align point lies.
double along(std::uint32_t part, int size, int ascent) {
  switch (part) {
    case VRect::Right: return size;
    case VRect::Centre: {
      const int half = size / 2;  // the centre falls on a whole unit
      return half;
    }
    case VRect::Baseline: return ascent > 0 ? ascent : size;
    default: return 0;
  }
}

}  // namespace

ZVTDPOINTtag VRect::alignOffset(std::uint32_t alignPoint) const {
  // A horizontal part never names the baseline, so the ascent counts only for the vertical one.
  return {along(alignPoint & WordMask, width_, 0), along(alignPoint >> WordShift, height_, hasAscent_ ? ascent_ : 0)};
}

VRect::VRect(const GDIRECTtag& rect, std::uint32_t alignPoint, const Pen* pen, const Brush* brush)
    : VShape(pen, brush), alignPoint_(alignPoint) {
  const int left = std::min(rect.left, rect.right);
  const int top = std::min(rect.top, rect.bottom);
  width_ = absSat(subSat(rect.right, rect.left));
  height_ = absSat(subSat(rect.bottom, rect.top));
  const auto [dx, dy] = alignOffset(alignPoint);
  origin_ = {roundToInt(left + dx), roundToInt(top + dy)};
}

void VRect::setSize(int width, int height) {
  width_ = absSat(width);
  height_ = absSat(height);
}

std::array<GDIPOINTtag, 4> VRect::corners() const {
  const auto [ax, ay] = alignOffset(alignPoint_);
  const double cosine = std::cos(angle_);
  const double sine = std::sin(angle_);
  // Counter-clockwise on a y-down page.
  const auto turned = [&](double x, double y) {
    x -= ax;
    y -= ay;
    return GDIPOINTtag{roundToInt(origin_.x + x * cosine + y * sine), roundToInt(origin_.y - x * sine + y * cosine)};
  };
  return {turned(0, 0), turned(width_, 0), turned(width_, height_), turned(0, height_)};
}

void VRect::getBoundingRect(GDIRECTtag& rect) const {
  const auto points = corners();
  rect = {points[0].x, points[0].y, points[0].x, points[0].y};
  for (const GDIPOINTtag& p : points) {
    rect.left = std::min(rect.left, p.x);
    rect.top = std::min(rect.top, p.y);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::max(rect.bottom, p.y);
  }
}

void VRect::setAlignPoint(std::uint32_t alignPoint) {
  const auto [oldX, oldY] = alignOffset(alignPoint_);
  const auto [newX, newY] = alignOffset(alignPoint);
  const double x = newX - oldX;
  const double y = newY - oldY;
  const double cosine = std::cos(angle_);
  const double sine = std::sin(angle_);
  origin_ = {roundToInt(origin_.x + x * cosine + y * sine), roundToInt(origin_.y - x * sine + y * cosine)};
  alignPoint_ = alignPoint;
}

void VRect::transform(const TransformStack& stack) {
  const Matrix m = stack.matrix();
  const double cosine = std::cos(angle_);
  const double sine = std::sin(angle_);
  // The two sides that leave the origin, as vectors on the page, mapped by the linear part of the stack.
  const auto side = [&](double x, double y) {
    const double px = x * cosine + y * sine;
    const double py = -x * sine + y * cosine;
    return ZVTDPOINTtag{m.a * px + m.c * py, m.b * px + m.d * py};
  };
  const ZVTDPOINTtag across = side(1, 0);
  const ZVTDPOINTtag down = side(0, 1);
  const ZVTDPOINTtag origin = m.apply(origin_.x, origin_.y);
  origin_ = {roundToInt(origin.x), roundToInt(origin.y)};
  width_ = roundToInt(width_ * std::hypot(across.x, across.y));
  height_ = roundToInt(height_ * std::hypot(down.x, down.y));
  ascent_ = roundToInt(ascent_ * std::hypot(down.x, down.y));
  angle_ = static_cast<float>(std::atan2(-across.y, across.x));
}

}  // namespace zvt
