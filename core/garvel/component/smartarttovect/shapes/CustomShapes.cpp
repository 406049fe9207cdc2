/*
 * Draws shapes whose adjust values are kept between zero and a per-shape maximum. `render` asks
 * `figure` for fresh geometry at the current box size, `figure` hands the box and adjust values to
 * the shape's `define`, and the result is drawn at the given offset. The shapes mostly work in
 * whole units, with adjust shares truncated before corners are computed, so points that share a
 * guide coincide exactly. The bevelled shapes paint a front face first and then a ring of shaded
 * faces around it.
 */
#include "garvel/component/smartarttovect/shapes/CustomShapes.h"

#include <algorithm>
#include <cstdint>

#include "garvel/component/smartarttovect/shapes/Guides.h"

namespace smartarttovect {
namespace {

/// Coordinates are integers; sums of them are taken in 64 bits so that no box overflows them.
using Unit = std::int64_t;

/// A share of a length in adjust units, as the custom shapes take it: in float, truncated toward zero.
Unit share(Unit length, float ratio) { return truncate(static_cast<float>(length) * ratio / wholeRatio); }

/// The shorter side.
Unit shorter(const Box& box) { return std::min(box.width, box.height); }

/// One bevel face of the shaded shapes: the plain fill, then its overlay with the outline.
void bevel(Figure& figure, std::initializer_list<Point> corners, PathFillMode overlay) {
  figure.fill(polygon(corners));
  figure.fillAndStroke(polygon(corners), overlay);
}

}  // namespace

// Defaults beyond the box's limit of adjust values are dropped, and the rest are stored without
// being held to `maximum`. The final reset copies them into the live values, so the shape can be
// drawn before any value is set.
CustomShape::CustomShape(unsigned int type, const zvt::QualitySettings* quality, float maximum,
                         std::initializer_list<float> defaults)
    : SmartArtShape(type, quality),
      maximum_(maximum),
      count_(static_cast<int>(std::min<std::size_t>(defaults.size(), Box::maxAdjustValues))) {
  std::copy_n(defaults.begin(), count_, defaults_.begin());
  resetAdjustValues();
}

// Out-of-range values are clamped rather than refused: with a maximum of 50000, 60000 is stored as
// 50000. An index outside the shape's own values is ignored silently.
void CustomShape::setAdjustValue(int index, float value) {
  if (value < 0) value = 0;
  if (value > maximum_) value = maximum_;
  if (index >= 0 && index < count_) adjust_[index] = value;
}

void CustomShape::resetAdjustValues() { adjust_ = defaults_; }

// The geometry is rebuilt on each call, so a changed box or adjust value shows at the next render
// without any invalidation.
void CustomShape::render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText&) {
  draw(figure(box().width().value(), box().height().value()), dx, dy, vect);
}

// Returns a reference to a member that each call refills, so a rectangle kept from an earlier call
// changes with the next one. It starts at the origin and leaves out the drawing offset.
GDIRECTtag& CustomShape::textRect() {
  textRect_ = {0, 0, box().width().value(), box().height().value()};
  return textRect_;
}

Figure CustomShape::figure(int width, int height) const {
  Figure result;
  result.rounding(Figure::Rounding::Truncate);
  // Only the first `count_` slots belong to this shape; the rest of the array is not passed on.
  const Box box(width, height, std::span(adjust_).first(count_));
  define(box, result);
  result.text(0, 0, box.r, box.b);
  return result;
}

void DiamondBevelShape::define(const Box& box, Figure& figure) const {
  // The inset runs along the axes, not at right angles to the edges. In a 100 by 200 box with d =
  // 25 the inner corners are (50, 25), (75, 100), (50, 175) and (25, 100). At half the shorter
  // side the inner diamond shrinks to a line or a point.
  const Unit d = share(shorter(box), box.adjust(0));
  const Point top{box.hc, 0}, right{box.r, box.vc}, bottom{box.hc, box.b}, left{0, box.vc};
  const Point innerTop{box.hc, d}, innerRight{box.r - d, box.vc}, innerBottom{box.hc, box.b - d}, innerLeft{d, box.vc};
  figure.fillAndStroke(polygon({innerTop, innerRight, innerBottom, innerLeft}));
  // The shading imitates light from the upper left: that face is the lightest and the one opposite
  // the darkest, with the weaker modes on the two between.
  bevel(figure, {left, innerLeft, innerTop, top}, PathFillMode::Lighten);
  bevel(figure, {top, right, innerRight, innerTop}, PathFillMode::LightenLess);
  bevel(figure, {right, bottom, innerBottom, innerRight}, PathFillMode::Darken);
  bevel(figure, {bottom, left, innerLeft, innerBottom}, PathFillMode::DarkenLess);
}

void OctagonBevelShape::define(const Box& box, Figure& figure) const {
  const Unit w = box.width, h = box.height, hw = box.hc, hh = box.vc;
  const Unit d = share(shorter(box), box.adjust(0));
  // The corner cut along a half side: the side over cos 22.5 degrees, times the share of an edge.
  auto cut = [](Unit half) -> Unit { return truncate(static_cast<float>(half) / 0.924f * 0.382f); };
  const bool wide = hw > hh;
  // The shorter half side sets the cut for both axes. In a 300 by 200 box s = 41, ox = 109 and oy
  // = 41, so the upper left cut runs from (0, 59) to (41, 0).
  const Unit s = cut(wide ? hh : hw);
  // The inner octagon applies the same rule to the box shrunk by d. With d = 20 in that box si =
  // 33, and its upper left cut runs from (20, 67) to (53, 20).
  const Unit si = cut((wide ? hh : hw) - d);
  const Unit ox = wide ? hw - s : s;
  const Unit oy = wide ? s : hh - s;
  const Unit ix = wide ? hw - d - si : si;
  const Unit iy = wide ? si : hh - d - si;
  const Point o1{0, h - hh + oy}, o2{0, hh - oy}, o3{hw - ox, 0}, o4{w - hw + ox, 0}, o5{w, hh - oy},
      o6{w, h - hh + oy}, o7{w - hw + ox, h}, o8{hw - ox, h};
  // The bevel faces measure the lower and right inner corners from the far edges, the front face from the near
  // ones: the two differ by a unit on an odd side.
  const Point i1{d, h - hh + iy}, i2{d, hh - iy}, i3{hw - ix, d}, i4{w - hw + ix, d}, i5{w - d, hh - iy},
      i6{w - d, h - hh + iy}, i7{w - hw + ix, h - d}, i8{hw - ix, h - d};
  figure.fillAndStroke(polygon({{hw + ix, d}, i5, {w - d, hh + iy}, {hw + ix, h - d}, i8, {d, hh + iy}, i2, i3}));
  // The faces go clockwise from the left edge, and each reuses two corners of the one before, so
  // no gap opens between them.
  bevel(figure, {o1, o2, i2, i1}, PathFillMode::Lighten);
  bevel(figure, {o2, o3, i3, i2}, PathFillMode::Lighten);
  bevel(figure, {o3, o4, i4, i3}, PathFillMode::Lighten);
  bevel(figure, {o4, o5, i5, i4}, PathFillMode::LightenLess);
  bevel(figure, {o5, o6, i6, i5}, PathFillMode::DarkenLess);
  bevel(figure, {o6, o7, i7, i6}, PathFillMode::Darken);
  bevel(figure, {o7, o8, i8, i7}, PathFillMode::DarkenLess);
  bevel(figure, {o8, o1, i1, i8}, PathFillMode::LightenLess);
}

void ArrowURDShape::define(const Box& box, Figure& figure) const {
  const Unit m = shorter(box), w = box.width, h = box.height;
  // a1 is the length of the heads, a2 the distance from the box edge to a head's base corner and
  // a3 that to the shaft, so larger values make heads and shafts narrower. With 20, 30 and 40 in a
  // 100 by 100 box the top head's base spans 30 to 70 and its shaft 40 to 60. The barbs stick out
  // only while a2 is below a3.
  const Unit a1 = share(m, box.adjust(0)), a2 = share(m, box.adjust(1)), a3 = share(m, box.adjust(2));
  figure.fillAndStroke(polygon({{a3, a1},
                                {a2, a1},
                                {box.hc, 0},
                                {w - a2, a1},
                                {w - a3, a1},
                                {w - a3, a3},
                                {w - a1, a3},
                                {w - a1, a2},
                                {w, box.vc},
                                {w - a1, h - a2},
                                {w - a1, h - a3},
                                {w - a3, h - a3},
                                {w - a3, h - a1},
                                {w - a2, h - a1},
                                {box.hc, h},
                                {a2, h - a1},
                                {a3, h - a1}}));
}

void CalloutArrowURShape::define(const Box& box, Figure& figure) const {
  const Unit m = shorter(box), w = box.width, h = box.height;
  // The roles differ from the three-headed arrow: a2 bounds the shafts, a3 the central body and a4
  // the heads. With 10, 40, 25 and 35 in a 100 by 100 box the body spans 25 to 75, the shafts 40
  // to 60 and the head bases 35 to 65.
  const Unit a1 = share(m, box.adjust(0)), a2 = share(m, box.adjust(1)), a3 = share(m, box.adjust(2)),
             a4 = share(m, box.adjust(3));
  figure.fillAndStroke(polygon({{a3, a3},
                                {a3, h - a3},
                                {w - a2, h - a3},
                                {w - a3, h - a3},
                                {w - a3, h - a2},
                                {w - a1, h - a2},
                                {w - a1, h - a4},
                                {w, box.vc},
                                {w - a1, a4},
                                {w - a1, a2},
                                {w - a3, a2},
                                {w - a3, a3},
                                {w - a2, a3},
                                {w - a2, a1},
                                {w - a4, a1},
                                {box.hc, 0},
                                {a4, a1},
                                {a2, a1},
                                {a2, a3}}));
}

void DoorplateShape::define(const Box& box, Figure& figure) const {
  const Unit w = box.width, h = box.height;
  const Unit c = share(shorter(box), box.adjust(0));
  // Control points half a corner size in from the edges pull each curve towards the middle, so the
  // corners are scooped out. Integer division drops the half: c = 25 gives e = 12.
  const Unit e = c / 2;
  Path path;
  path.curve({0, c}, {e, c}, {c, e}, {c, 0})
      .curve({w - c, 0}, {w - c, e}, {w - e, c}, {w, c})
      .curve({w, h - c}, {w - e, h - c}, {w - c, h - e}, {w - c, h})
      .curve({c, h}, {c, h - e}, {e, h - c}, {0, h - c})
      .close();
  figure.fillAndStroke(path);
}

void MoonWaxingShape::define(const Box& box, Figure& figure) const {
  const float w = box.w, h = box.h;
  // The share is of the width, not of the shorter side, because it sets the crescent's thickness
  // at mid-height. Both ellipses are centred on the left edge, with half widths w and w - d: at
  // width 100 and d = 30 the edges reach x = 100 and x = 70 and meet at the top and bottom.
  const float d = static_cast<float>(share(box.width, box.adjust(0)));
  Path path;
  path.ellipseArc(-w, 0, w, h, radian::cd4, radian::threeCd4, true)
      .ellipseArc(d - w, 0, w - d, h, radian::threeCd4, radian::cd4, false)
      .close();
  figure.fillAndStroke(path);
}

std::span<const ShapeFactoryEntry> customShapeEntries() {
  // The returned span refers to this array, so it must outlive the call.
  static constexpr ShapeFactoryEntry entries[] = {
      {922, makeShape<DiamondBevelShape>},   {923, makeShape<OctagonBevelShape>}, {924, makeShape<ArrowURDShape>},
      {925, makeShape<CalloutArrowURShape>}, {926, makeShape<DoorplateShape>},    {927, makeShape<MoonWaxingShape>},
  };
  return entries;
}

}  // namespace smartarttovect
