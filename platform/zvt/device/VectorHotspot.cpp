/*
 * Keeps the polygons of active page areas and answers whether a point lies in one. The base class
 * copies the points and does all the geometry, while the derived constructors here only add a
 * tip's text or a marker.
 */
#include "zvt/device/VectorHotspot.h"

#include <algorithm>

namespace zvt {

VectorHotspot::VectorHotspot(HotspotKind kind, const GDIPOINTtag* points, int count) : kind_(kind) {
  if (points && count > 0) points_.assign(points, points + count);
}

GDIRECTtag VectorHotspot::boundingRect() const {
  if (points_.empty()) return {};
  GDIRECTtag rect{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const GDIPOINTtag& p : points_) {
    rect.left = std::min(rect.left, p.x);
    rect.top = std::min(rect.top, p.y);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::max(rect.bottom, p.y);
  }
  return rect;
}

// Each edge joins a point to the one before it, the first to the last, so the polygon closes
// itself.
bool VectorHotspot::containsPoint(int x, int y) const {
  if (points_.empty()) return false;
  const double px = x, py = y;
  bool inside = false;
  for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
    const double xi = points_[i].x, yi = points_[i].y, xj = points_[j].x, yj = points_[j].y;
    // A point on an edge is inside.
    const double cross = (xj - xi) * (py - yi) - (yj - yi) * (px - xi);
    if (cross == 0 && px >= std::min(xi, xj) && px <= std::max(xi, xj) && py >= std::min(yi, yj) &&
        py <= std::max(yi, yj))
      return true;
    // Counts edges crossed to the right of the point. In a square from 0 to 10, (5, 5) crosses
    // only the side at x = 10 and is inside. The unequal tests skip level edges, so the division
    // never meets zero.
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

VectorTooltipHotspot::VectorTooltipHotspot(const unsigned short* text, unsigned int length, const GDIPOINTtag* points,
                                           int count)
    : VectorHotspot(HotspotKind::Tooltip, points, count) {
  if (text) text_.assign(text, text + length);
}

VectorMarkerHotspot::VectorMarkerHotspot(int x, int y, std::uint32_t type, int size, ColorRef color,
                                         const GDIPOINTtag* points, int count)
    : VectorHotspot(HotspotKind::Marker, points, count), point_{x, y}, color_(color), marker_(type, size) {
  marker_.setPen(color, 0, 0, 0, PenStyle::Solid, PenEndCap::Round, PenJoin::Round);
}

}  // namespace zvt
