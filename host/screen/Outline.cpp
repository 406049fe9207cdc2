/*
 * Cuts figures to a guard rectangle and appends them to a Cairo path, measures them, and flattens
 * ellipses into points. Both path builders first drop points that are not finite; fills then clip
 * the whole polygon against one side after another, while strokes clip segment by segment. Nothing
 * is kept between calls, and starting a new path and painting it are left to the caller.
 */
#include "host/screen/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "zvt/geometry/ClipSegment.h"

namespace host {

namespace {

/// How far a flattened curve may stray from the true one, in pixels.
constexpr double kFlatness = 0.2;
// Bounds for a whole turn; an arc takes its share of them, so a short one may be a single segment.
constexpr int kMinCurveSegments = 8;
constexpr int kMaxCurveSegments = 65536;

bool finite(const DevicePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool inside(const DeviceBox& box, const DevicePoint& p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

/// One side of the guard: the points on its inner side satisfy inside(p).
struct Side {
  int axis;  ///< 0 for x, 1 for y
  double limit;
  bool keepBelow;

  double coordinate(const DevicePoint& p) const { return axis == 0 ? p.x : p.y; }
  bool inside(const DevicePoint& p) const { return keepBelow ? coordinate(p) <= limit : coordinate(p) >= limit; }
  // Needs one end on each side of the limit, which keeps the divisor from being zero. From (-10,
  // 0) to (30, 8) with x limit 0, t is 10 / 40 = 0.25 and the result (0, 2).
  DevicePoint cross(const DevicePoint& a, const DevicePoint& b) const {
    const double t = (limit - coordinate(a)) / (coordinate(b) - coordinate(a));
    DevicePoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    (axis == 0 ? p.x : p.y) = limit;
    return p;
  }
};

/// Sutherland and Hodgman's polygon clipping, one side at a time.
std::vector<DevicePoint> clipPolygon(std::vector<DevicePoint> polygon, const DeviceBox& guard) {
  const Side sides[] = {{0, guard.left, false}, {0, guard.right, true}, {1, guard.top, false}, {1, guard.bottom, true}};
  std::vector<DevicePoint> clipped;
  for (const Side& side : sides) {
    clipped.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const DevicePoint& current = polygon[i];
      // The first point follows the last, so the closing edge is clipped too.
      const DevicePoint& previous = polygon[(i + polygon.size() - 1) % polygon.size()];
      if (side.inside(current)) {
        if (!side.inside(previous)) clipped.push_back(side.cross(previous, current));
        clipped.push_back(current);
      } else if (side.inside(previous)) {
        // Leaving adds just the crossing; the next entry adds its own, and the edge between them
        // runs along this side.
        clipped.push_back(side.cross(previous, current));
      }
    }
    polygon.swap(clipped);
  }
  return polygon;
}

std::vector<DevicePoint> finitePoints(const Figure& figure) {
  std::vector<DevicePoint> points;
  std::copy_if(figure.points.begin(), figure.points.end(), std::back_inserter(points), finite);
  return points;
}

}  // namespace

DeviceBox boundingBox(const Outline& outline) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Starts inside out, so the first finite point sets all four sides and left stays beyond right
  // only when there was none.
  DeviceBox box{kInfinity, kInfinity, -kInfinity, -kInfinity};
  for (const Figure& figure : outline)
    for (const DevicePoint& p : figure.points) {
      if (!finite(p)) continue;
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
  return box.left > box.right ? DeviceBox{} : box;
}

void addFillPath(cairo_t* cairo, const Outline& outline, const DeviceBox& guard) {
  for (const Figure& figure : outline) {
    if (figure.points.size() < 3) continue;
    const std::vector<DevicePoint> polygon = clipPolygon(finitePoints(figure), guard);
    // Dropped points and clipping can leave fewer than three.
    if (polygon.size() < 3) continue;
    cairo_move_to(cairo, polygon[0].x, polygon[0].y);
    for (std::size_t i = 1; i < polygon.size(); ++i) cairo_line_to(cairo, polygon[i].x, polygon[i].y);
    cairo_close_path(cairo);
  }
}

void addStrokePath(cairo_t* cairo, const Outline& outline, const DeviceBox& guard) {
  for (const Figure& figure : outline) {
    std::vector<DevicePoint> points = finitePoints(figure);
    if (points.empty()) continue;
    const bool wholly =
        std::all_of(points.begin(), points.end(), [&](const DevicePoint& p) { return inside(guard, p); });
    if (wholly) {
      // Whole figures keep their joins, and a closed one its closing join.
      cairo_move_to(cairo, points[0].x, points[0].y);
      for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cairo, points[i].x, points[i].y);
      if (figure.closed && points.size() > 2) cairo_close_path(cairo);
      continue;
    }
    // The closing segment has to be cut like the others, so it becomes an ordinary one.
    if (figure.closed) points.push_back(points.front());
    bool open = false;
    DevicePoint last;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      DevicePoint a = points[i], b = points[i + 1];
      if (!zvt::clipSegment(a, b, guard)) {
        open = false;
        continue;
      }
      if (!open || a != last) cairo_move_to(cairo, a.x, a.y);
      cairo_line_to(cairo, b.x, b.y);
      // After a cut end the next segment must start with a move, or Cairo would join the exit
      // point to the next entry.
      open = b == points[i + 1];
      last = b;
    }
  }
}

std::vector<DevicePoint> ellipsePoints(DevicePoint centre, double rx, double ry, double from, double sweep,
                                       double pixelsPerUnit) {
  const double radius = std::max(std::abs(rx), std::abs(ry)) * std::abs(pixelsPerUnit);
  // A chord of angle a strays r (1 - cos(a / 2)) from its arc.
  const double step = radius > kFlatness ? 2 * std::acos(1 - kFlatness / radius) : std::numbers::pi / 4;
  const double turns = std::min(std::abs(sweep) / (2 * std::numbers::pi), 1.0);
  // At a radius of 100 pixels the step is about 0.1265 radians, so a whole turn takes 50 segments
  // and a quarter takes ceil(12.5) = 13, giving 14 points.
  const double full =
      std::clamp(std::ceil(2 * std::numbers::pi / step), double{kMinCurveSegments}, double{kMaxCurveSegments});
  const int segments = std::max(1, static_cast<int>(std::ceil(full * turns)));
  std::vector<DevicePoint> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    // Taken from the index instead of summed, so rounding does not build up along the arc.
    const double t = from + sweep * i / segments;
    points.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
  }
  return points;
}

}  // namespace host
