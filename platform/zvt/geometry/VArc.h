// An elliptical arc: a centre, two radii, a rotation of the ellipse, a start angle and a sweep.
//
// Angles are radians and run from +x towards +y, so on a page whose y grows downward a growing angle turns
// clockwise. An angle names the direction of a point from the centre; Geometry::ellipseAngle turns it into the
// parameter t of the ellipse point (rx cos t, ry sin t). The rotation turns the ellipse the same way.
//
// The sign of the sweep gives the direction. The end angle is start + sweep and is never normalised, so a sweep
// may be a whole turn. Radii are never negative. Constructors that take two angles take a direction flag: set, the
// arc runs through decreasing angles (a sweep in (-2π, 0]), clear, through increasing ones (a sweep in [0, 2π]).
//
// The derived values (points, end angle) are computed on demand: calcValues(flag) fills the value of one flag, and
// the readers call it themselves when the value is not there yet.
//
// The rectangle and start-point constructors differ only in which arguments are angles, so give angles as float
// (0.0f, not 0) wherever an integer could be taken for a coordinate.
#pragma once

#include <cstdint>

#include "abi/Gdi.h"

namespace zvt {

class VArc {
public:
  /// The bits of computedValues().
  enum Value : std::uint32_t {
    StartPoint = 0x2,
    EndPoint = 0x4,
    Centre = 0x8,
    StartAngle = 0x10,
    EndAngle = 0x20,
    Sweep = 0x40,
    RadiusX = 0x80,
    RadiusY = 0x100,
  };

  /// About a centre, with a start angle and a sweep.
  VArc(const GDIPOINTtag& centre, float startAngle, float sweep, int rx, int ry, float rotation);
  /// On the ellipse inside a rectangle (corners in either order), from one angle to another.
  VArc(int x1, int y1, int x2, int y2, float startAngle, float endAngle, float rotation, bool decreasing = false);
  VArc(const GDIRECTtag& rect, float startAngle, float endAngle, float rotation, bool decreasing);
  /// On the ellipse inside a rectangle, from the direction of one point to the direction of another; the whole
  /// ellipse when the two directions are one.
  VArc(const GDIRECTtag& rect, const GDIPOINTtag& from, const GDIPOINTtag& to, float rotation, bool decreasing);
  /// Starting at a point: the centre lies so that (x, y) is the ellipse point in the direction startAngle.
  VArc(int x, int y, float startAngle, float sweep, int rx, int ry, float rotation);
  /// Through three points, from the first by the second to the third. Points on one line give a straight arc from
  /// the first to the third.
  VArc(const GDIPOINTtag& from, const GDIPOINTtag& through, const GDIPOINTtag& to, float rotation);

  /// The end angle of an arc that runs once round the whole ellipse from a start angle, the way the flag says: what
  /// an arc whose two ends are one stands for.
  static float closedEnd(float startAngle, bool decreasing);

  /// Computes the value of one flag of Value; the second argument is accepted for callers that pass it.
  void calcValues(std::uint32_t value, int = 0) const;
  std::uint32_t computedValues() const { return computed_; }

  const GDIPOINTtag& startPoint() const;
  const GDIPOINTtag& endPoint() const;
  const GDIPOINTtag& centre() const { return centre_; }
  float startAngle() const { return startAngle_; }
  float endAngle() const;
  float sweep() const { return sweep_; }
  int radiusX() const { return rx_; }
  int radiusY() const { return ry_; }
  float rotation() const { return rotation_; }
  /// The arc is the straight segment from its start point to its end point.
  bool isStraight() const { return straight_; }
  /// The rectangle of the unrotated ellipse.
  GDIRECTtag boundingRect() const;

private:
  void setRectangle(int x1, int y1, int x2, int y2);
  void setAngles(float startAngle, float endAngle, bool decreasing);
  /// The ellipse point in a direction, from the centre, in single precision as the flattening computes it.
  ZVTDPOINTtag offsetAt(float angle) const;
  GDIPOINTtag pointAt(float angle) const;

  GDIPOINTtag centre_;
  int rx_ = 0;
  int ry_ = 0;
  float startAngle_ = 0;
  float sweep_ = 0;
  float rotation_ = 0;
  bool straight_ = false;

  mutable std::uint32_t computed_ = Centre | StartAngle | Sweep | RadiusX | RadiusY;
  mutable GDIPOINTtag startPoint_;
  mutable GDIPOINTtag endPoint_;
  mutable float endAngle_ = 0;
};

}  // namespace zvt
