/*
 * Converts points, rectangles and fractional coordinates between a window in logical units and a
 * viewport in device units. Integer conversions round and saturate through one shared formula,
 * with the two sides swapped for the way back. The double versions keep the fraction and do
 * neither.
 */
#include "zvt/device/MappingMode.h"

#include <cmath>

#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

double half(int extent) { return static_cast<double>(extent >> 1); }

/// to = toOrigin + trunc(((from - fromOrigin) * toExtent + half(fromExtent)) / fromExtent)
int convert(int value, int fromOrigin, int fromExtent, int toOrigin, int toExtent) {
  // With extents 100 to 50 and origins 0, 3 gives (150 + 50) / 100 = 2. Truncation goes towards
  // zero, so the two sides of the origin differ: 4 gives 2, but -4 gives -1. Working in double
  // keeps the difference and product from overflowing an int.
  const double scaled =
      ((static_cast<double>(value) - fromOrigin) * toExtent + half(fromExtent)) / static_cast<double>(fromExtent);
  return saturate(std::trunc(scaled) + toOrigin);
}

}  // namespace

GDIPOINTtag MappingMode::LPtoDP(GDIPOINTtag point) const {
  if (mode_ == MapMode::Device)
    return {subSat(addSat(point.x, viewportOrigin_.x), windowOrigin_.x),
            subSat(addSat(point.y, viewportOrigin_.y), windowOrigin_.y)};
  return {convert(point.x, windowOrigin_.x, windowExtent_.x, viewportOrigin_.x, viewportExtent_.x),
          convert(point.y, windowOrigin_.y, windowExtent_.y, viewportOrigin_.y, viewportExtent_.y)};
}

// Rounding loses detail, so a round trip need not return the same point: with extents 100 and 50,
// logical 3 becomes device 2, which comes back as 4.
GDIPOINTtag MappingMode::DPtoLP(GDIPOINTtag point) const {
  if (mode_ == MapMode::Device)
    return {subSat(addSat(point.x, windowOrigin_.x), viewportOrigin_.x),
            subSat(addSat(point.y, windowOrigin_.y), viewportOrigin_.y)};
  return {convert(point.x, viewportOrigin_.x, viewportExtent_.x, windowOrigin_.x, windowExtent_.x),
          convert(point.y, viewportOrigin_.y, viewportExtent_.y, windowOrigin_.y, windowExtent_.y)};
}

// Edges convert as points do, so rectangles that share an edge still share it afterwards.
GDIRECTtag MappingMode::LPtoDP(const GDIRECTtag& rect) const {
  const GDIPOINTtag topLeft = LPtoDP(GDIPOINTtag{rect.left, rect.top});
  const GDIPOINTtag bottomRight = LPtoDP(GDIPOINTtag{rect.right, rect.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

GDIRECTtag MappingMode::DPtoLP(const GDIRECTtag& rect) const {
  const GDIPOINTtag topLeft = DPtoLP(GDIPOINTtag{rect.left, rect.top});
  const GDIPOINTtag bottomRight = DPtoLP(GDIPOINTtag{rect.right, rect.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The setters turn an extent of 0 into 1, so the division is always defined.
double MappingMode::xScale() const {
  return mode_ == MapMode::Device ? 1.0 : static_cast<double>(viewportExtent_.x) / windowExtent_.x;
}

double MappingMode::yScale() const {
  return mode_ == MapMode::Device ? 1.0 : static_cast<double>(viewportExtent_.y) / windowExtent_.y;
}

double MappingMode::xToDevice(double x) const { return (x - windowOrigin_.x) * xScale() + viewportOrigin_.x; }

double MappingMode::yToDevice(double y) const { return (y - windowOrigin_.y) * yScale() + viewportOrigin_.y; }

}  // namespace zvt
