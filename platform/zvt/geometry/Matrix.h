// An affine map of the page plane, the unit that transform stacks are made of and that SVG writes out:
//
//     x' = a x + c y + tx
//     y' = b x + d y + ty
//
// A positive rotation turns counter-clockwise on a page whose y grows downward, so rotation(θ) has a = d = cos θ,
// b = -sin θ and c = sin θ. (A * B) maps a point by B first, then by A.
#pragma once

#include <optional>

#include "abi/Gdi.h"

namespace zvt {

struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Counter-clockwise on a y-down page.
  static Matrix rotation(double radians);
  /// The map m done about a fixed point instead of the origin.
  static Matrix about(double x, double y, const Matrix& m);

  double xScale() const { return a; }
  double yScale() const { return d; }
  double xTranslation() const { return tx; }
  double yTranslation() const { return ty; }

  bool isIdentity() const { return *this == Matrix{}; }
  /// The map that undoes this one; none when it flattens the plane onto a line or a point.
  std::optional<Matrix> inverse() const;

  ZVTDPOINTtag apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  /// Rounded to the nearest integer point, saturating.
  GDIPOINTtag apply(const GDIPOINTtag& p) const;

  friend Matrix operator*(const Matrix& outer, const Matrix& inner);
  bool operator==(const Matrix&) const = default;
};

}  // namespace zvt
