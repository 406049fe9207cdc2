/*
 * Models an elliptical arc as a centre, two radii, a rotation, a start angle and a signed sweep.
 * The constructors bring rectangles, angles, directions or three points to that form; those given
 * an end angle or end direction settle the sweep in setAngles. End points and the end angle are
 * worked out on first request by calcValues and remembered through bits in computed_. Constructors
 * that are handed exact points store them and set their bits, so rounding cannot shift them.
 */
#include "zvt/geometry/VArc.h"

#include <cmath>
#include <cstdlib>

#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"

namespace zvt {

namespace {

int roundToInt(double value) { return saturate(std::round(value)); }

/// How far a sweep may miss a whole turn and still be one: the rounding of single-precision angles a few turns
/// large, far below the tenth of a degree that records give.
constexpr float kTurnRounding = 1e-4f;

// The direction of a point from a centre, in the arcs' sense: from +x towards +y.
float directionOf(const GDIPOINTtag& centre, const GDIPOINTtag& p) {
  // Widened to double before subtracting, so distant coordinates cannot overflow int.
  return static_cast<float>(std::atan2(static_cast<double>(p.y) - centre.y, static_cast<double>(p.x) - centre.x));
}

}  // namespace

VArc::VArc(const GDIPOINTtag& centre, float startAngle, float sweep, int rx, int ry, float rotation)
    : centre_(centre), rx_(absSat(rx)), ry_(absSat(ry)), startAngle_(startAngle), sweep_(sweep), rotation_(rotation) {}

VArc::VArc(int x1, int y1, int x2, int y2, float startAngle, float endAngle, float rotation, bool decreasing)
    : rotation_(rotation) {
  setRectangle(x1, y1, x2, y2);
  setAngles(startAngle, endAngle, decreasing);
}

VArc::VArc(const GDIRECTtag& rect, float startAngle, float endAngle, float rotation, bool decreasing)
    : VArc(rect.left, rect.top, rect.right, rect.bottom, startAngle, endAngle, rotation, decreasing) {}

VArc::VArc(const GDIRECTtag& rect, const GDIPOINTtag& from, const GDIPOINTtag& to, float rotation, bool decreasing)
    : rotation_(rotation) {
  // The rectangle comes first because both directions are measured from the centre it sets.
  setRectangle(rect.left, rect.top, rect.right, rect.bottom);
  const float start = directionOf(centre_, from);
  const float end = directionOf(centre_, to);
  // Points in one direction close the arc: it runs once round the whole ellipse, as the drawing layer has it.
  setAngles(start, end == start ? closedEnd(start, decreasing) : end, decreasing);
}

// The turn must carry the sign of the direction: setAngles would bring a whole turn of the
// opposite sign to 0.
float VArc::closedEnd(float startAngle, bool decreasing) {
  return startAngle + (decreasing ? -Math::TwoPi : Math::TwoPi);
}

VArc::VArc(int x, int y, float startAngle, float sweep, int rx, int ry, float rotation)
    : rx_(absSat(rx)), ry_(absSat(ry)), startAngle_(startAngle), sweep_(sweep), rotation_(rotation) {
  // The start point is the ellipse point in the direction of the start angle, so the centre lies that far back.
  const auto [dx, dy] = offsetAt(startAngle);
  // offsetAt reads only the radii and the rotation, which the initializer list has already set, so
  // it can run before the centre is known.
  centre_ = {roundToInt(x - dx), roundToInt(y - dy)};
  startPoint_ = {x, y};
  computed_ |= StartPoint;
}

VArc::VArc(const GDIPOINTtag& from, const GDIPOINTtag& through, const GDIPOINTtag& to, float rotation)
    : rotation_(rotation) {
  // The centre of the circle through three points solves two equations of perpendicular bisectors.
  const double ax = from.x, ay = from.y, bx = through.x, by = through.y, cx = to.x, cy = to.y;
  // Zero when the three points lie on one line or two of them coincide; no single circle exists
  // then, and the divisions below would fail.
  const double determinant = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  startPoint_ = from;
  endPoint_ = to;
  computed_ |= StartPoint | EndPoint;
  if (determinant == 0) {
    straight_ = true;
    centre_ = {middle(from.x, to.x), middle(from.y, to.y)};
    startAngle_ = directionOf(centre_, from);
    return;
  }
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / determinant;
  const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / determinant;
  centre_ = {roundToInt(ux), roundToInt(uy)};
  rx_ = ry_ = roundToInt(std::hypot(ax - ux, ay - uy));
  // Angles are taken from the unrounded centre, so rounding centre_ does not disturb the sweep.
  const auto angle = [&](double x, double y) { return static_cast<float>(std::atan2(y - uy, x - ux)); };
  startAngle_ = angle(ax, ay);
  const float toEnd = Math::normalizeAngle(angle(cx, cy) - startAngle_, 0.0f);
  const float toThrough = Math::normalizeAngle(angle(bx, by) - startAngle_, 0.0f);
  // If going up from the start meets the through point before the end, the sweep is positive;
  // otherwise the arc runs the other way. For (0, 0), (5, 5), (10, 0) the centre is (5, 0) and the
  // start angle π; toEnd is π and toThrough 3π/2, so the sweep is π - 2π = -π.
  sweep_ = toThrough <= toEnd ? toEnd : toEnd - Math::TwoPi;
}

void VArc::setRectangle(int x1, int y1, int x2, int y2) {
  centre_ = {middle(x1, x2), middle(y1, y2)};
  // Corners may come in either order, since absSat drops the sign below. Halving truncates: a
  // width of 5 gives a radius of 2.
  rx_ = saturate((std::int64_t{x2} - x1) / 2);
  ry_ = saturate((std::int64_t{y2} - y1) / 2);
  rx_ = absSat(rx_);
  ry_ = absSat(ry_);
}

void VArc::setAngles(float startAngle, float endAngle, bool decreasing) {
  startAngle_ = startAngle;
  float sweep = endAngle - startAngle;
  if (!std::isfinite(sweep)) sweep = 0;
  // Near-whole turns are caught before fmod, which would cut a sweep just over 2π down to almost
  // nothing. Larger sweeps lose their whole turns: 5π becomes π.
  if (std::fabs(std::fabs(sweep) - Math::TwoPi) <= kTurnRounding) {
    sweep = std::copysign(Math::TwoPi, sweep);
  } else if (std::fabs(sweep) > Math::TwoPi) {
    sweep = std::fmod(sweep, Math::TwoPi);
  }
  // Gives the sweep the sign of the requested direction: from 0 to π/2 is π/2 when increasing and
  // π/2 - 2π = -3π/2 when decreasing.
  if (decreasing) {
    if (sweep > 0) sweep -= Math::TwoPi;
  } else {
    if (sweep < 0) sweep += Math::TwoPi;
  }
  sweep_ = sweep;
}

// The angle is a direction on the page, so the rotation is taken off to reach the ellipse's own
// axes and the resulting point is turned back. With radii 20 and 10, no rotation and angle π/4, t
// is atan(2), and the offset is about (8.94, 8.94), which does lie at π/4.
ZVTDPOINTtag VArc::offsetAt(float angle) const {
  const float t = Geometry::ellipseAngle(static_cast<float>(rx_), static_cast<float>(ry_), angle - rotation_);
  const float px = static_cast<float>(rx_) * Math::cos(t);
  const float py = static_cast<float>(ry_) * Math::sin(t);
  const float cr = Math::cos(rotation_);
  const float sr = Math::sin(rotation_);
  return {cr * px - sr * py, sr * px + cr * py};
}

GDIPOINTtag VArc::pointAt(float angle) const {
  const auto [dx, dy] = offsetAt(angle);
  return {roundToInt(centre_.x + dx), roundToInt(centre_.y + dy)};
}

// Fills the remembered values for the requested bits. A point already marked is left alone, which
// preserves the exact points given to a constructor.
void VArc::calcValues(std::uint32_t value, int) const {
  if ((value & EndAngle) != 0) endAngle_ = startAngle_ + sweep_;
  if ((value & StartPoint) != 0 && (computed_ & StartPoint) == 0) startPoint_ = pointAt(startAngle_);
  if ((value & EndPoint) != 0 && (computed_ & EndPoint) == 0) endPoint_ = pointAt(startAngle_ + sweep_);
  computed_ |= value & (StartPoint | EndPoint | EndAngle);
}

const GDIPOINTtag& VArc::startPoint() const {
  if ((computed_ & StartPoint) == 0) calcValues(StartPoint);
  return startPoint_;
}

const GDIPOINTtag& VArc::endPoint() const {
  if ((computed_ & EndPoint) == 0) calcValues(EndPoint);
  return endPoint_;
}

float VArc::endAngle() const {
  if ((computed_ & EndAngle) == 0) calcValues(EndAngle);
  return endAngle_;
}

// Covers the whole ellipse along its own axes; the sweep and the rotation play no part. The sums
// saturate at the int limits instead of wrapping.
GDIRECTtag VArc::boundingRect() const {
  return {subSat(centre_.x, rx_), subSat(centre_.y, ry_), addSat(centre_.x, rx_), addSat(centre_.y, ry_)};
}

}  // namespace zvt
