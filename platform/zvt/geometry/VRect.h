// A rectangle that may be turned: an origin, a width and a height, an angle, and an align point that says which
// point of the rectangle the origin is. The rectangle turns about its origin, counter-clockwise on a page whose y
// grows downward. Text boxes and labels are placed with it.
#pragma once

#include <array>
#include <cstdint>

#include "abi/Gdi.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/geometry/VShape.h"

namespace zvt {

class TransformStack;

class VRect : public VShape {
public:
  /// Which point of the rectangle the origin is: the low word 1 left, 2 right, 3 centre; the high word 1 top,
  /// 2 bottom, 3 middle, 5 the first baseline, which lies the ascent below the top (the height without one).
  /// LeftTop is 0x10001.
  enum Align : std::uint32_t { Left = 1, Right = 2, Centre = 3 };
  enum VAlign : std::uint32_t { Top = 1, Bottom = 2, Middle = 3, Baseline = 5 };
  static constexpr std::uint32_t LeftTop = 0x10001;

  VRect() = default;
  /// The rectangle between two corners in either order, its origin at the point that the align point names.
  VRect(const GDIRECTtag& rect, std::uint32_t alignPoint, const Pen* pen, const Brush* brush);

  std::unique_ptr<VShape> clone() const override { return std::make_unique<VRect>(*this); }
  void getBoundingRect(GDIRECTtag& rect) const override;
  void reset() override { *this = VRect(); }

  /// Keeps the rectangle where it is and makes a different point of it the origin.
  void setAlignPoint(std::uint32_t alignPoint);
  void setOrigin(int x, int y) { origin_ = {x, y}; }
  void setAngle(float radians) { angle_ = radians; }
  /// The units across to one down in which the rectangle is square-cornered as it turns: text is laid out in units
  /// of one length on both axes and keeps its shape at every angle on a page that has more units to the inch along
  /// one axis. Its width and height are then the lengths of its sides as they lie on the page. 1 unless given.
  void setAcrossPerDown(double acrossPerDown) { acrossPerDown_ = acrossPerDown > 0 ? acrossPerDown : 1; }
  double acrossPerDown() const { return acrossPerDown_; }
  void setSize(int width, int height);
  /// For a text box: how far its first baseline lies below its top. Unset until given.
  void setAscent(int ascent) {
    ascent_ = ascent;
    hasAscent_ = true;
  }

  std::uint32_t alignPoint() const { return alignPoint_; }
  const GDIPOINTtag& origin() const { return origin_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Radians, counter-clockwise on a y-down page.
  float angle() const { return angle_; }
  int ascent() const { return ascent_; }
  bool hasAscent() const { return hasAscent_; }
  /// Where a point `x` along the rectangle's top and `y` down its side lies from its left top, as it turns.
  ZVTDPOINTtag offset(double x, double y) const { return turned(x, y, angle_); }
  /// Left top, right top, right bottom, left bottom of the unturned rectangle, turned.
  std::array<GDIPOINTtag, 4> corners() const;

  /// Moves the rectangle through the stack: turns it by the stack's turn and scales it by the stack's scale along
  /// each side. A rectangle cannot be mirrored, so over a mirror, or wherever `upright` asks, it lies the other way
  /// round over the same corners: the way nearest to its sides mirrored by `upright` before the stack maps them. On
  /// a mirrored page `upright` is the page's mirror, so that text over the mirrored place stands and turns as the
  /// reader would see it unmirrored; the identity keeps the sides as the stack maps them.
  void transform(const TransformStack& stack, const Matrix& upright = Matrix{});

private:
  /// Where an align point lies from the left top corner of the unturned rectangle.
  ZVTDPOINTtag alignOffset(std::uint32_t alignPoint) const;
  /// Where a point `x` along the rectangle's top and `y` down its side lies from its left top on the page, as the
  /// rectangle turns by `angle`.
  ZVTDPOINTtag turned(double x, double y, double angle) const;

  GDIPOINTtag origin_;
  int width_ = 0;
  int height_ = 0;
  float angle_ = 0;
  double acrossPerDown_ = 1;
  std::uint32_t alignPoint_ = LeftTop;
  int ascent_ = 0;
  bool hasAscent_ = false;
};

}  // namespace zvt
