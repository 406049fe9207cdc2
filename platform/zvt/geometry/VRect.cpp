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

/// Sides that lean less than this off the level count as level, and scores less than this apart as a tie.
constexpr double kLevel = 1e-9;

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

ZVTDPOINTtag VRect::turned(double x, double y, double angle) const {
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  // Counter-clockwise on a y-down page. Where the page's units differ, the sides are turned in units of one length
  // and then stretched across: each side's length on the page is the length of its stretched direction.
  const double k = acrossPerDown_;
  if (k != 1) {
    x /= std::hypot(k * cosine, sine);
    y /= std::hypot(k * sine, cosine);
  }
  return {k * (x * cosine + y * sine), -x * sine + y * cosine};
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
  const auto corner = [&](double x, double y) {
    const auto [dx, dy] = turned(x - ax, y - ay, angle_);
    return GDIPOINTtag{roundToInt(origin_.x + dx), roundToInt(origin_.y + dy)};
  };
  return {corner(0, 0), corner(width_, 0), corner(width_, height_), corner(0, height_)};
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
  const auto [dx, dy] = turned(newX - oldX, newY - oldY, angle_);
  origin_ = {roundToInt(origin_.x + dx), roundToInt(origin_.y + dy)};
  alignPoint_ = alignPoint;
}

namespace {

struct Side {
  double x;
  double y;
};

double dot(const Side& a, const Side& b) { return a.x * b.x + a.y * b.y; }

Side unit(const Side& side) {
  const double length = std::hypot(side.x, side.y);
  return length > 0 ? Side{side.x / length, side.y / length} : side;
}

/// Which way round the rectangle lies over its mapped corners: each of its sides as mapped (+1) or turned round (-1).
struct Lie {
  int across;
  int down;
};

/// Of the two ways to lay an unmirrored rectangle over the mapped corners, the one whose sides lie nearest to the
/// wanted ones; a tie keeps the sides as mapped or, for a mirror, the down side pointing down the page.
Lie lieOver(const Side& across, const Side& down, bool mirrored, const Side& wantedAcross, const Side& wantedDown) {
  const Lie first = mirrored ? Lie{-1, 1} : Lie{1, 1};
  const Lie second = mirrored ? Lie{1, -1} : Lie{-1, -1};
  const Side a = unit(across);
  const Side d = unit(down);
  const Side wa = unit(wantedAcross);
  const Side wd = unit(wantedDown);
  const auto score = [&](const Lie& lie) { return lie.across * dot(a, wa) + lie.down * dot(d, wd); };
  const double lead = score(first) - score(second);
  if (lead > kLevel) return first;
  if (lead < -kLevel) return second;
  if (!mirrored) return first;
  const bool level = std::abs(d.y) < kLevel;
  return (level ? a.x < 0 : d.y > 0) ? first : second;
}

}  // namespace

void VRect::transform(const TransformStack& stack, const Matrix& upright) {
  const Matrix m = stack.matrix();
  const std::array<GDIPOINTtag, 4> before = corners();
  const double cosine = std::cos(angle_);
  const double sine = std::sin(angle_);
  // The two sides that leave the origin, as vectors on the page, mapped by the linear part of the stack; and as they
  // would be mapped once `upright` has mirrored them first.
  const auto side = [&](double x, double y, const Matrix& first) {
    const double rx = x * cosine + y * sine;
    const double ry = -x * sine + y * cosine;
    const double px = first.a * rx + first.c * ry;
    const double py = first.b * rx + first.d * ry;
    return Side{m.a * px + m.c * py, m.b * px + m.d * py};
  };
  const Side across = side(1, 0, Matrix{});
  const Side down = side(0, 1, Matrix{});
  const double downLength = std::hypot(down.x, down.y);
  width_ = roundToInt(width_ * std::hypot(across.x, across.y));
  height_ = roundToInt(height_ * downLength);
  ascent_ = roundToInt(ascent_ * downLength);

  const Lie lie = lieOver(across, down, m.a * m.d - m.b * m.c < 0, side(1, 0, upright), side(0, 1, upright));
  angle_ = static_cast<float>(std::atan2(-lie.across * across.y, lie.across * across.x));
  if (lie.across > 0 && lie.down > 0) {
    const ZVTDPOINTtag origin = m.apply(origin_.x, origin_.y);
    origin_ = {roundToInt(origin.x), roundToInt(origin.y)};
    return;
  }
  // A side turned round starts from the far corner: the left top is the mapped corner across from the old one, below
  // it, or diagonally opposite. The origin then lies from it as the align point says, along the new sides.
  const GDIPOINTtag& leftTop = lie.down > 0 ? before[1] : lie.across > 0 ? before[3] : before[2];
  const ZVTDPOINTtag corner = m.apply(leftTop.x, leftTop.y);
  const auto [ax, ay] = alignOffset(alignPoint_);
  const double turnedCosine = std::cos(angle_);
  const double turnedSine = std::sin(angle_);
  origin_ = {roundToInt(corner.x + ax * turnedCosine + ay * turnedSine),
             roundToInt(corner.y - ax * turnedSine + ay * turnedCosine)};
}

}  // namespace zvt
