/*
 * Builds, combines, inverts and applies affine maps. Points are mapped in doubles and rounded only
 * at the end, so a chain multiplied into one matrix rounds its points once.
 */
#include "zvt/geometry/Matrix.h"

#include <cmath>

#include "zvt/base/Saturate.h"

namespace zvt {

Matrix Matrix::rotation(double radians) {
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, -sine, sine, cosine, 0, 0};
}

Matrix Matrix::about(double x, double y, const Matrix& m) { return translation(x, y) * m * translation(-x, -y); }

GDIPOINTtag Matrix::apply(const GDIPOINTtag& p) const {
  const auto [x, y] = apply(static_cast<double>(p.x), static_cast<double>(p.y));
  return {saturate(std::round(x)), saturate(std::round(y))};
}

std::optional<Matrix> Matrix::inverse() const {
  const double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          outer.a * inner.tx + outer.c * inner.ty + outer.tx,
          outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

}  // namespace zvt
