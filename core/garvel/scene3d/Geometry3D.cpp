#include "garvel/scene3d/Geometry3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zvt {

float dot(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Point3D cross(const Point3D& a, const Point3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float length(const Point3D& a) { return std::sqrt(dot(a, a)); }

Point3D normalized(const Point3D& a) {
  const float l = length(a);
  return l > 0 && std::isfinite(l) ? a * (1 / l) : Point3D();
}

Box3D Box3D::empty() {
  constexpr float big = std::numeric_limits<float>::max();
  return {big, big, big, -big, -big, -big};
}

void Box3D::include(const Point3D& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
  x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), z0 = std::min(z0, p.z);
  x1 = std::max(x1, p.x), y1 = std::max(y1, p.y), z1 = std::max(z1, p.z);
}

void Box3D::include(const Box3D& box) {
  if (box.isEmpty()) return;
  include(Point3D(box.x0, box.y0, box.z0));
  include(Point3D(box.x1, box.y1, box.z1));
}

float Box3D::extent() const { return isEmpty() ? 0 : std::max({x1 - x0, y1 - y0, z1 - z0}); }

Plane3D::Plane3D(const Vertex3D& a, const Vertex3D& b, const Vertex3D& c)
    : normal_(cross(b - a, c - b)), d_(-dot(normal_, a)) {}

Point3D polygonNormal(std::span<const Point3D> polygon) {
  // Newell's sums are exact for planar polygons of any shape, concave ones included, and average a slightly
  // bent one. They are taken about the first point to keep large coordinates from cancelling.
  Point3D n;
  if (polygon.size() < 3) return n;
  const Point3D origin = polygon[0];
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point3D a = polygon[i] - origin;
    const Point3D b = polygon[(i + 1) % polygon.size()] - origin;
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

Plane3D Plane3D::of(std::span<const Point3D> polygon) {
  const Point3D n = normalized(polygonNormal(polygon));
  Point3D centre;
  for (const Point3D& p : polygon) centre += p;
  if (!polygon.empty()) centre = centre * (1.0f / static_cast<float>(polygon.size()));
  return Plane3D(n, -dot(n, centre));
}

bool Polygon3D::allOutlined() const {
  return std::all_of(outlined.begin(), outlined.end(), [](std::uint8_t e) { return e != 0; });
}

PlaneSide classify(std::span<const Point3D> polygon, const Plane3D& plane, float tolerance) {
  bool front = false, back = false;
  for (const Point3D& p : polygon) {
    const float s = plane.distance(p);
    front |= s > tolerance;
    back |= s < -tolerance;
  }
  return front && back ? PlaneSide::Both : front ? PlaneSide::Front : back ? PlaneSide::Back : PlaneSide::On;
}

void splitPolygon(const Polygon3D& polygon, const Plane3D& plane, float tolerance, Polygon3D& front, Polygon3D& back) {
  front = Polygon3D();
  back = Polygon3D();
  const std::size_t n = polygon.points.size();
  std::vector<float> s(n);
  std::vector<int> side(n);  // 1 front, -1 back, 0 on the plane
  for (std::size_t i = 0; i < n; ++i) {
    s[i] = plane.distance(polygon.points[i]);
    side[i] = s[i] > tolerance ? 1 : s[i] < -tolerance ? -1 : 0;
  }
  // A point on the plane goes to both parts. Each emitted point carries the flag of the edge that leaves it in its
  // part: the original edge's, or 0 where the part closes along the plane.
  auto emit = [](Polygon3D& part, const Point3D& p, std::uint8_t outlined) {
    part.points.push_back(p);
    part.outlined.push_back(outlined);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const Point3D& p = polygon.points[i];
    const std::uint8_t edge = polygon.outlined[i];
    const int si = side[i], sj = side[j];
    if (si >= 0) emit(front, p, edge);
    if (si <= 0) emit(back, p, edge);
    if (si * sj < 0) {
      const float t = s[i] / (s[i] - s[j]);
      const Point3D q = p + (polygon.points[j] - p) * t;
      // Entering the part it now belongs to, the cut edge continues the original edge; the part it leaves closes
      // along the plane, which is no edge of the face.
      if (si > 0) {
        emit(front, q, 0);
        emit(back, q, edge);
      } else {
        emit(back, q, 0);
        emit(front, q, edge);
      }
    } else if (si == 0 && sj != 0) {
      // The point on the plane starts the original edge in the part of the next point only.
      if (sj > 0)
        back.outlined.back() = 0;
      else
        front.outlined.back() = 0;
    }
  }
  if (front.points.size() < 3) front = Polygon3D();
  if (back.points.size() < 3) back = Polygon3D();
}

}  // namespace zvt
