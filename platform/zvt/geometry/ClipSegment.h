// Cutting a straight segment to a box, for what must not reach far past the part of the plane that is drawn: the
// screen's stroker and the SVG readers that keep coordinates in single precision or in fixed point lose a segment
// whose ends lie too far out, while the part of it inside the box is all that shows.
#pragma once

#include <algorithm>

namespace zvt {

/// Cuts the segment from a to b to the part inside the box (left <= x <= right, top <= y <= bottom), moving its ends
/// along it (the parametric method of Liang and Barsky); false when no part lies inside. Any point type with double
/// x and y, and any box with double left, top, right and bottom, will do.
template <typename Point, typename Box>
bool clipSegment(Point& a, Point& b, const Box& box) {
  double from = 0, to = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      from = std::max(from, t);
    else
      to = std::min(to, t);
    if (from > to) return false;
  }
  const Point start{a.x + dx * from, a.y + dy * from};
  b = {a.x + dx * to, a.y + dy * to};
  a = start;
  return true;
}

}  // namespace zvt
