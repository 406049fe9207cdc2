// How scene points become picture points: x to the right and y up the picture, before the picture is fitted into
// a device rectangle. A parallel view is any linear map (its rows give picture x and y); its viewing direction is
// the direction the map sends to a single point, oriented away from the viewer. A perspective view has an eye
// point and an orthonormal camera.
//
// A face is seen from its front exactly when its projection runs clockwise in the picture (negative signed area
// with y up), for both kinds of view; the face order asks instead which side of a plane the viewer is on.
#pragma once

#include "garvel/scene3d/Geometry3D.h"

namespace zvt {

class View3D {
public:
  static View3D parallel(const Point3D& right, const Point3D& up);
  /// `right`, `up` and `forward` orthonormal, forward pointing from the eye into the scene.
  static View3D perspective(const Point3D& eye, const Point3D& right, const Point3D& up, const Point3D& forward);

  /// Picture x and y of a scene point.
  void project(const Point3D& p, float& x, float& y) const;
  /// Positive when the viewer is on the front side of the plane, negative behind it, 0 when the plane runs
  /// through the eye (or along the viewing direction).
  float eyeSide(const Plane3D& plane) const;
  /// The same for the plane where coordinate `axis` (0 x, 1 y, 2 z) equals `value`, whose front is above it.
  float eyeSide(int axis, float value) const;

  bool isPerspective() const { return perspective_; }
  const Point3D& right() const { return right_; }
  const Point3D& up() const { return up_; }
  /// From the viewer into the scene, of length 1.
  const Point3D& forward() const { return forward_; }
  /// Of a perspective view.
  const Point3D& eye() const { return eye_; }

private:
  bool perspective_ = false;
  Point3D right_, up_, forward_, eye_;
};

}  // namespace zvt
