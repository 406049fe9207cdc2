// The region that closed figures fill under a fill rule, traced anew as loops around it, for clip paths that must
// mean the same to readers that fill each path by its own rule and to readers that join a clip's paths into one.
//
// The figures' sides are cut where they cross or touch, so that no two pieces cross. Each piece has the region on
// one side of it or on both or on neither, which the winding number just beside its middle tells under the rule;
// the pieces with the region on one side only are its edges. Each edge is turned so that the region lies on the
// side where a figure that runs clockwise on the page (y pointing down) has its inside, and the edges are chained
// into loops. The loops wind once around every point of the region and not around any other point. A loop with the
// loops of its holes is a piece; pieces may touch one another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/Gdi.h"

namespace vecttosvg {

/// One closed loop of points; its last side runs back to its first point.
using Loop = std::vector<ZVTDPOINTtag>;

/// Which side of the line from a to b the point c lies on: positive, negative, or 0 on the line.
std::int64_t side(const GDIPOINTtag& a, const GDIPOINTtag& b, const GDIPOINTtag& c);
/// Whether c lies within the box that a and b span.
bool within(const GDIPOINTtag& a, const GDIPOINTtag& b, const GDIPOINTtag& c);

/// Twice the area that a closed figure encloses, positive when it runs clockwise on the page (y pointing down).
template <typename Point>
double twiceArea(const std::vector<Point>& corners) {
  double twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return twice;
}

/// Whether the point lies inside the closed figure, for a point on none of its sides: a ray to the right crosses it
/// an odd number of times.
template <typename Point>
bool encloses(const std::vector<Point>& corners, const Point& point) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Point& a = corners[i];
    const Point& b = corners[j];
    if ((a.y > point.y) == (b.y > point.y)) continue;
    const double x = a.x + static_cast<double>(point.y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
    if (point.x < x) inside = !inside;
  }
  return inside;
}

/// Figures of more corners than this are not traced: the search for crossings may take the square of their number.
inline constexpr std::size_t kMostCornersTraced = 16384;

/// The loops around the region that `figures` (each a closed list of corners, of no more than kMostCornersTraced in
/// all) fill, even-odd or nonzero, in pieces: a loop around a part of the region, then the loops around its holes.
/// No loop passes a point twice, and the loops of a piece do not touch.
std::vector<std::vector<Loop>> regionPieces(const std::vector<std::vector<GDIPOINTtag>>& figures, bool evenOdd);

}  // namespace vecttosvg
