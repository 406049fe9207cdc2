#include "garvel/scene3d/View3D.h"

#include <algorithm>

namespace zvt {

namespace {
/// How close to the eye, along the viewing direction, a point may come before it is held there.
constexpr float kNearestDepth = 1e-3f;
}  // namespace

View3D View3D::parallel(const Point3D& right, const Point3D& up) {
  View3D view;
  view.right_ = right;
  view.up_ = up;
  // The kernel of the map; for an orthonormal camera this is right × up, the usual forward direction.
  view.forward_ = normalized(cross(right, up));
  return view;
}

View3D View3D::perspective(const Point3D& eye, const Point3D& right, const Point3D& up, const Point3D& forward) {
  View3D view;
  view.perspective_ = true;
  view.eye_ = eye;
  view.right_ = right;
  view.up_ = up;
  view.forward_ = forward;
  return view;
}

void View3D::project(const Point3D& p, float& x, float& y) const {
  if (!perspective_) {
    x = dot(right_, p);
    y = dot(up_, p);
    return;
  }
  const Point3D q = p - eye_;
  const float depth = std::max(dot(forward_, q), kNearestDepth);
  x = dot(right_, q) / depth;
  y = dot(up_, q) / depth;
}

float View3D::eyeSide(const Plane3D& plane) const {
  return perspective_ ? plane.distance(eye_) : -dot(plane.normal(), forward_);
}

float View3D::eyeSide(int axis, float value) const { return perspective_ ? eye_[axis] - value : -forward_[axis]; }

}  // namespace zvt
