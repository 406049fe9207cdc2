// The vector arithmetic of the 3D scene: points, boxes, planes and the one polygon splitter that both the face order
// and a group's plane division use.
//
// The scene's frame: x runs right, y up and z away from the viewer. A face is a planar polygon; seen from outside
// (from the side its normal points to) its points run clockwise, so its normal is the usual Newell normal of the
// point sequence: for (0,0,0), (0,1,0), (1,1,0) that is (0,0,-1), towards the viewer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

struct Point3D {
  float x = 0;
  float y = 0;
  float z = 0;

  Point3D() = default;
  Point3D(float x, float y, float z) : x(x), y(y), z(z) {}

  Point3D operator+(const Point3D& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Point3D operator-(const Point3D& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Point3D operator*(float s) const { return {x * s, y * s, z * s}; }
  Point3D operator-() const { return {-x, -y, -z}; }
  Point3D& operator+=(const Point3D& o) { return *this = *this + o; }
  bool operator==(const Point3D&) const = default;

  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

/// A vertex of the factory's store; the same three floats.
using Vertex3D = Point3D;

float dot(const Point3D& a, const Point3D& b);
Point3D cross(const Point3D& a, const Point3D& b);
float length(const Point3D& a);
/// The vector scaled to length 1; the zero vector stays zero.
Point3D normalized(const Point3D& a);

/// An axis-aligned box by its lower and upper corners. An empty box has its lower corner above its upper one.
struct Box3D {
  float x0 = 0, y0 = 0, z0 = 0;
  float x1 = 0, y1 = 0, z1 = 0;

  static Box3D empty();
  bool isEmpty() const { return x0 > x1 || y0 > y1 || z0 > z1; }
  /// A point with a coordinate that is infinite or no number is left out.
  void include(const Point3D& p);
  void include(const Box3D& box);
  float lower(int axis) const { return axis == 0 ? x0 : axis == 1 ? y0 : z0; }
  float upper(int axis) const { return axis == 0 ? x1 : axis == 1 ? y1 : z1; }
  /// The longest edge, 0 for an empty box.
  float extent() const;
};

/// The plane n·p + d = 0. Its front side is where n points; a plane with a zero normal has no sides.
class Plane3D {
public:
  Plane3D() = default;
  Plane3D(const Point3D& normal, float d) : normal_(normal), d_(d) {}
  /// Through three vertices; their order gives the front side as for a face.
  Plane3D(const Vertex3D& a, const Vertex3D& b, const Vertex3D& c);
  /// The plane of a polygon, by its Newell normal and centre.
  static Plane3D of(std::span<const Point3D> polygon);

  const Point3D& normal() const { return normal_; }
  float d() const { return d_; }
  bool isValid() const { return normal_ != Point3D(); }
  /// Signed distance times the length of the normal.
  float distance(const Point3D& p) const { return dot(normal_, p) + d_; }

private:
  Point3D normal_;
  float d_ = 0;
};

/// The Newell normal of a polygon, not normalised: twice its area in length, zero for a polygon without area.
Point3D polygonNormal(std::span<const Point3D> polygon);

/// What the pen draws of an edge of a face.
namespace Edge {
/// Not drawn: a cut that the order or a plane division made.
constexpr std::uint8_t Hidden = 0;
/// Drawn: an edge of the face as it was made.
constexpr std::uint8_t Own = 1;
/// An edge between two facets of one round side: drawn only where it is part of the side's outline, that is where
/// the facet beyond it is turned away from the viewer.
constexpr std::uint8_t Smooth = 2;
}  // namespace Edge

/// A polygon whose edges know whether they are edges of the face it came from: edge i runs from point i to point
/// i + 1 (the last back to the first). A split adds edges along the plane that an outline must not show.
struct Polygon3D {
  std::vector<Point3D> points;
  std::vector<std::uint8_t> outlined;  ///< one per edge, an `Edge` value

  explicit Polygon3D(std::vector<Point3D> p = {}) : points(std::move(p)), outlined(points.size(), 1) {}
  bool allOutlined() const;
};

/// Which side of a plane a polygon lies on. Points within `tolerance` of the plane count as on it.
enum class PlaneSide { On, Front, Back, Both };
PlaneSide classify(std::span<const Point3D> polygon, const Plane3D& plane, float tolerance);

/// Cuts a polygon that crosses the plane into its front and back parts, each with at least three points; a part that
/// would have fewer is left empty. A concave polygon may give a part of several pieces joined along the plane.
void splitPolygon(const Polygon3D& polygon, const Plane3D& plane, float tolerance, Polygon3D& front, Polygon3D& back);

}  // namespace zvt
