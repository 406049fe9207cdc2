#include "garvel/support/Poly.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"

namespace zvt {

namespace {

constexpr int RoundCornerSteps = 360;
constexpr float DegreesPerHalfTurn = 180.0f;
constexpr double DegreesPerTurn = 360.0;
constexpr float MaxCountedSweep = 2 * Math::TwoPi;

// The arc's segment count: one for every 360 / steps degrees of sweep, but never more than one for every 3 units of
// the whole ellipse's perimeter (Ramanujan's estimate), plus one. A sweep of more than two turns only retraces the
// ellipse, so it is counted as two: a document's arc of a billion turns on a huge ellipse would otherwise ask for
// gigabytes of points.
int arcSegments(float sweep, int rx, int ry, int steps) {
  const float counted = std::clamp(sweep, -MaxCountedSweep, MaxCountedSweep);
  const float sweepSteps = DegreesPerHalfTurn * counted / Math::Pi * static_cast<float>(steps);
  const int bySweep = absSat(saturate(Math::floor(static_cast<double>(sweepSteps) / DegreesPerTurn)));
  // The integer sums are taken in 64 bits, so that huge radii stay defined; ordinary ones give the same values.
  const std::int64_t x = rx, y = ry;
  const float perimeter = Math::Pi * (static_cast<float>(3 * (x + y)) -
                                      Math::sqrt(static_cast<float>(3 * x + y) * static_cast<float>(x + 3 * y)));
  const int byPerimeter = saturate(perimeter) / 3 + 1;
  return std::min(bySweep, byPerimeter);
}

// Replaces an array by a larger one that starts with the entries in use.
template <typename E>
void regrow(std::unique_ptr<E[]>& array, int inUse, int capacity) {
  auto grown = std::make_unique<E[]>(static_cast<std::size_t>(capacity));
  std::copy_n(array.get(), inUse, grown.get());
  array = std::move(grown);
}

}  // namespace

template <typename P, typename T>
Poly<P, T>::Poly(const Poly& other)
    : VShape(),
      pointCapacity_(other.pointCount_),
      pointCount_(other.pointCount_),
      countCapacity_(other.polyCount_),
      polyCount_(other.polyCount_),
      pending_(other.pending_) {
  if (pointCount_ > 0) {
    points_ = std::make_unique<P[]>(static_cast<std::size_t>(pointCount_));
    std::copy_n(other.points_.get(), pointCount_, points_.get());
  }
  if (polyCount_ > 0) {
    counts_ = std::make_unique<int[]>(static_cast<std::size_t>(polyCount_));
    std::copy_n(other.counts_.get(), polyCount_, counts_.get());
  }
}

template <typename P, typename T>
void Poly<P, T>::growPoints(int more) {
  if (pointCount_ + more <= pointCapacity_) return;
  int capacity = pointCapacity_ == 0 ? FirstPointCapacity : pointCapacity_;
  while (capacity < pointCount_ + more) capacity *= 2;
  regrow(points_, pointCount_, capacity);
  pointCapacity_ = capacity;
}

template <typename P, typename T>
void Poly<P, T>::growCountsIfFull() {
  if (polyCount_ < countCapacity_) return;
  const int capacity = countCapacity_ == 0 ? FirstCountCapacity : 2 * countCapacity_;
  regrow(counts_, polyCount_, capacity);
  countCapacity_ = capacity;
}

template <typename P, typename T>
void Poly<P, T>::startPolyIfPending() {
  if (!pending_ && polyCount_ > 0) return;
  growCountsIfFull();
  counts_[polyCount_++] = 0;
  pending_ = false;
}

template <typename P, typename T>
void Poly<P, T>::store(T x, T y) {
  growPoints(1);
  points_[pointCount_++] = {x, y};
}

template <typename P, typename T>
bool Poly<P, T>::endsOn(T x, T y) const {
  return pointCount_ > 0 && points_[pointCount_ - 1].x == x && points_[pointCount_ - 1].y == y;
}

template <typename P, typename T>
void Poly<P, T>::reset() {
  pointCount_ = 0;
  polyCount_ = 0;
  pending_ = true;
}

template <typename P, typename T>
void Poly<P, T>::addPoint(T x, T y, bool skipDuplicate) {
  // Never skipped at the start of a sub-polygon, even when it repeats the end of the one before.
  if (skipDuplicate && !pending_ && endsOn(x, y)) return;
  store(x, y);
  startPolyIfPending();
  ++counts_[polyCount_ - 1];
}

template <typename P, typename T>
P* Poly<P, T>::addPoints(int n) {
  if (n < 1) return nullptr;
  growPoints(n);
  P* first = points_.get() + pointCount_;
  pointCount_ += n;
  startPolyIfPending();
  counts_[polyCount_ - 1] += n;
  return first;
}

template <typename P, typename T>
void Poly<P, T>::endPoly(bool close) {
  if (!pending_) {
    int& count = counts_[polyCount_ - 1];
    const int first = pointCount_ - count;
    if (close && count > 0 && !endsOn(points_[first].x, points_[first].y)) {
      store(points_[first].x, points_[first].y);
      ++count;
    }
    if (count < 2) {
      pointCount_ -= count;
      --polyCount_;
    }
  }
  growCountsIfFull();
  pending_ = true;
}

template <typename P, typename T>
void Poly<P, T>::getBoundingRect(GDIRECTtag& rect) const {
  rect = {};
  if (pointCount_ == 0) return;
  T left = points_[0].x, top = points_[0].y, right = left, bottom = top;
  for (const P& p : pointSpan()) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  rect = {saturate(left), saturate(top), saturate(right), saturate(bottom)};
}

template <typename P, typename T>
void Poly<P, T>::addArc(const VArc& arc, int steps) {
  if (arc.isStraight()) {
    const GDIPOINTtag& from = arc.startPoint();
    const GDIPOINTtag& to = arc.endPoint();
    addPoint(from.x, from.y, true);
    addPoint(to.x, to.y, true);
    return;
  }
  const GDIPOINTtag& centre = arc.centre();
  const int rx = arc.radiusX();
  const int ry = arc.radiusY();
  if (rx == 0 && ry == 0) {
    addPoint(centre.x, centre.y, true);
    return;
  }
  const float sweep = arc.sweep();
  const int n = arcSegments(sweep, rx, ry, steps);
  if (n < 1) return;
  P* out = addPoints(n + 1);

  const auto frx = static_cast<float>(rx);
  const auto fry = static_cast<float>(ry);
  const float rotation = arc.rotation();
  const float a0 = Geometry::ellipseAngle(frx, fry, arc.startAngle() - rotation);
  const float a1 = Geometry::ellipseAngle(frx, fry, arc.endAngle() - rotation);
  const float d = sweep > 0 ? std::fabs(a1 - a0) : -std::fabs(a1 - a0);
  const float cr = Math::cos(rotation);
  const float sr = Math::sin(rotation);
  // Integer points are truncated toward zero before the centre is added; double points keep the float value.
  const auto place = [](int origin, float offset) -> T {
    if constexpr (integral) {
      return addSat(saturate(offset), origin);
    } else {
      return origin + static_cast<double>(offset);
    }
  };
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) * d / static_cast<float>(n) + a0;
    const float px = frx * Math::cos(t);
    const float py = fry * Math::sin(t);
    if (rotation == 0) {
      out[i] = {place(centre.x, px), place(centre.y, py)};
    } else {
      out[i] = {place(centre.x, cr * px - sr * py), place(centre.y, sr * px + cr * py)};
    }
  }
}

template <typename P, typename T>
void Poly<P, T>::addRoundRect(int x1, int y1, int x2, int y2, int rx, int ry, bool, bool, int) requires integral {
  endPoly(false);
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  constexpr float ThreeHalfPi = 4.712389f;
  // The far edges of the corners' boxes are taken in 64 bits, so that a rectangle as wide as the integers keeps its
  // corners and none wraps round; ordinary ones give the same values.
  const auto beyond = [](int edge, std::int64_t offset) { return saturate(std::int64_t{edge} + offset); };
  const int farLeft = beyond(left, 2 * std::int64_t{rx});
  const int farRight = beyond(right, -2 * std::int64_t{rx});
  const int farTop = beyond(top, 2 * std::int64_t{ry});
  const int farBottom = beyond(bottom, -2 * std::int64_t{ry});
  // The bottom corners' rectangles are given bottom edge first; an arc takes its corners in either order.
  addArc(VArc(left, top, farLeft, farTop, Math::Pi, ThreeHalfPi, 0.0f), RoundCornerSteps);
  addPoint(subSat(right, rx), top, true);
  addArc(VArc(farRight, top, right, farTop, ThreeHalfPi, Math::TwoPi, 0.0f), RoundCornerSteps);
  addPoint(right, subSat(bottom, ry), true);
  addArc(VArc(farRight, bottom, right, farBottom, 0.0f, Math::HalfPi, 0.0f), RoundCornerSteps);
  addPoint(addSat(left, rx), bottom, true);
  addArc(VArc(left, bottom, farLeft, farBottom, Math::HalfPi, Math::Pi, 0.0f), RoundCornerSteps);
  addPoint(left, addSat(top, ry), true);
  endPoly(false);
}

template <typename P, typename T>
void Poly<P, T>::splineToBezier() requires integral {
  const int n = pointCount_;
  if (n <= 1) return;
  if (n == 2) {
    P* p = addPoints(2) - 2;
    p[3] = p[1];
    p[2] = p[1];
    p[1] = p[0];
    return;
  }
  P* p = addPoints(2 * n - 2) - n;
  for (std::ptrdiff_t i = n - 1; i >= 1; --i) p[3 * i] = p[i];
  // Catmull-Rom tangents inside, and at the ends the tangent of the parabola through the last three points; a
  // control point lies a third of the tangent from its point. Divisions truncate toward zero; the sums are taken in
  // 64 bits and a control point beyond the integers stops at their edge.
  using Wide = std::int64_t;
  const auto at = [&](std::ptrdiff_t i) -> const P& { return p[3 * i]; };
  const auto endControl = [](const P& end, const P& next, const P& after) {
    const auto control = [](Wide e, Wide n, Wide a) { return saturate(e - (3 * (e - n) - (n - a)) / 6); };
    return P{control(end.x, next.x, after.x), control(end.y, next.y, after.y)};
  };
  p[1] = endControl(at(0), at(1), at(2));
  p[3 * n - 4] = endControl(at(n - 1), at(n - 2), at(n - 3));
  for (int k = 1; k <= n - 2; ++k) {
    const Wide dx = (Wide{at(k + 1).x} - at(k - 1).x) / 6;
    const Wide dy = (Wide{at(k + 1).y} - at(k - 1).y) / 6;
    p[3 * k - 1] = {saturate(at(k).x - dx), saturate(at(k).y - dy)};
    p[3 * k + 1] = {saturate(at(k).x + dx), saturate(at(k).y + dy)};
  }
}

template <typename P, typename T>
void Poly<P, T>::addCubicBezier(const P* p, int points) requires integral {
  P* out = addPoints(points);
  if (!out) return;
  const double last = points - 1;
  const double divisor = last * last * last;
  const auto at = [&](int x0, int x1, int x2, int x3, double a, double b) {
    return saturate((x0 * (b * b * b) + (x1 * b + x2 * a) * 3 * a * b + x3 * (a * a * a)) / divisor);
  };
  for (int k = 0; k < points; ++k) {
    const double a = k;
    const double b = last - k;
    out[k] = {at(p[0].x, p[1].x, p[2].x, p[3].x, a, b), at(p[0].y, p[1].y, p[2].y, p[3].y, a, b)};
  }
}

template <typename P, typename T>
void Poly<P, T>::addQuadBezier(const P* p, int steps) requires integral {
  P* out = addPoints(steps + 1);
  if (!out) return;
  const auto at = [](int x0, int x1, int x2, float t, float u) {
    return saturate(static_cast<float>(x0) * u * u + static_cast<float>(x1) * 2 * t * u +
                    static_cast<float>(x2) * t * t);
  };
  for (int k = 0; k <= steps; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    const float u = 1 - t;
    out[k] = {at(p[0].x, p[1].x, p[2].x, t, u), at(p[0].y, p[1].y, p[2].y, t, u)};
  }
}

// With steps of equal parameter a chord of a segment of order n strays from it by at most
// n (n - 1) / 8 × |P(i) - 2 P(i+1) + P(i+2)|max / steps², the largest second difference of its control points.
template <typename P, typename T>
int Poly<P, T>::flatteningSteps(const P* p, int order, double tolerance) requires integral {
  double bend = 0;
  for (int i = 0; i + 2 <= order; ++i) {
    const double dx = static_cast<double>(p[i].x) - 2.0 * p[i + 1].x + p[i + 2].x;
    const double dy = static_cast<double>(p[i].y) - 2.0 * p[i + 1].y + p[i + 2].y;
    bend = std::max(bend, std::hypot(dx, dy));
  }
  const double steps = tolerance > 0 ? std::ceil(std::sqrt(order * (order - 1) * bend / (8 * tolerance))) : 0;
  return static_cast<int>(std::min<double>(steps, MostBezierSteps));
}

template <typename P, typename T>
void Poly<P, T>::addBezier(std::span<const P> points, bool cubic, int leastSteps, double tolerance) requires integral {
  const std::size_t order = cubic ? 3 : 2;
  if (points.empty()) return;
  const std::size_t segments = (points.size() - 1) / order;
  const int first = pointCount_;
  for (std::size_t j = 0; j < segments; ++j) {
    const P* p = points.data() + j * order;
    // The least steps count a cubic segment's points and a quadratic segment's points less one, at least one.
    const int needed = flatteningSteps(p, static_cast<int>(order), tolerance);
    if (!cubic) {
      addQuadBezier(p, std::max({leastSteps - 1, 1, needed}));
    } else if (leastSteps < LeastCurvedCubicPoints || (p[1] == p[0] && p[2] == p[3])) {
      addPoint(p[0].x, p[0].y, true);
      addPoint(p[3].x, p[3].y, true);
    } else {
      addCubicBezier(p, std::max(leastSteps, needed + 1));
    }
  }
  if (pointCount_ == first + 1) addPoint(points_[first].x, points_[first].y, false);
}

template class Poly<GDIPOINTtag, int>;
template class Poly<ZVTDPOINTtag, double>;

}  // namespace zvt
