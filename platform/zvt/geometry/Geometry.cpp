#include "zvt/geometry/Geometry.h"

#include <cmath>

#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"

namespace zvt::Geometry {

float angleBetweenPoints(int x1, int y1, int x2, int y2) {
  const auto dx = static_cast<float>(std::int64_t{x2} - x1);
  // The page's y grows downward; the angle's grows upward.
  const auto dy = static_cast<float>(std::int64_t{y1} - y2);
  if (dx == 0 && dy == 0) return 0;
  float angle = std::atan2(dy, dx);
  if (angle < 0) angle += Math::TwoPi;
  return angle >= Math::TwoPi ? 0 : angle;
}

float angleBetweenPoints(const GDIPOINTtag& from, const GDIPOINTtag& to) {
  return angleBetweenPoints(from.x, from.y, to.x, to.y);
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

int distanceBetweenPoints(int x1, int y1, int x2, int y2) { return saturate(std::round(distance(x1, y1, x2, y2))); }

namespace {

// Puts an angle that atan2 gave in (-π, π] into the turn of the angle it was derived from.
float inTurnOf(float base, float angle) {
  const float turns = std::round((angle - base) / Math::TwoPi);
  return base + turns * Math::TwoPi;
}

}  // namespace

float ellipseAngle(float rx, float ry, float angle) {
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == ry || rx == 0 || ry == 0) return angle;
  // The point (r cos a, r sin a) is (rx cos t, ry sin t), so tan t = rx tan a / ry.
  return inTurnOf(std::atan2(rx * std::sin(angle), ry * std::cos(angle)), angle);
}

float inverseEllipseAngle(float rx, float ry, float t) {
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == ry || rx == 0 || ry == 0) return t;
  return inTurnOf(std::atan2(ry * std::sin(t), rx * std::cos(t)), t);
}

bool angleInRange(float angle, float start, float end) {
  const float lower = std::fmin(start, end);
  const float upper = std::fmax(start, end);
  if (upper - lower >= Math::TwoPi) return true;
  return Math::normalizeAngle(angle, lower) <= upper;
}

bool calculateTangents(int cx, int cy, int r, int px, int py, GDIPOINTtag& first, GDIPOINTtag& second) {
  const double dx = static_cast<double>(px) - cx;
  const double dy = static_cast<double>(py) - cy;
  const double length = std::hypot(dx, dy);
  if (length <= std::fabs(r)) return false;
  // A tangent point sees the centre and p at a right angle, so it lies off the centre-to-p direction by acos(r / d).
  const double direction = std::atan2(dy, dx);
  const double offset = std::acos(std::fabs(r) / length);
  const auto at = [&](double angle) {
    return GDIPOINTtag{saturate(std::round(cx + r * std::cos(angle))), saturate(std::round(cy + r * std::sin(angle)))};
  };
  first = at(direction + offset);
  second = at(direction - offset);
  return true;
}

}  // namespace zvt::Geometry
