#include "garvel/component/smartarttovect/shapes/CircularArrowShapes.h"

#include <cmath>

namespace smartarttovect {
namespace {

/// An angle brought into (0, a full turn] when it is not positive.
float positiveTurn(float angle) { return angle > 0 ? angle : angle + fullTurn; }

/// The point of an ellipse centred in the box in the visual direction `angle`, and its offset from the centre.
struct EllipsePoint {
  float dx;
  float dy;
  float x;
  float y;
};

EllipsePoint onEllipse(const Box& box, float rw, float rh, float angle) {
  const float wt = sinOf(rw, angle);
  const float ht = cosOf(rh, angle);
  const float dx = cat2(rw, ht, wt);
  const float dy = sat2(rh, ht, wt);
  return {dx, dy, box.w * 0.5f + dx, box.h * 0.5f + dy};
}

/// Where the line through two points, given from the box centre, crosses an ellipse: the ellipse is scaled to a
/// circle of radius `r`, of the two crossings the one nearer to the reference end of the line is taken, and the
/// offset is scaled back. A line that misses the circle gives its point nearest the centre. `sign` is the
/// direction rule of the outer crossing, which the inner one takes over.
struct Crossing {
  float sdx;
  float sdy;
  float x;
  float y;
  float sign;
};

Crossing crossing(const Box& box, float rw, float rh, float r, Point from, Point to, bool nearTo, const float* sign) {
  const float x1 = from.x * r / rw, y1 = from.y * r / rh;
  const float x2 = to.x * r / rw, y2 = to.y * r / rh;
  const float dx = x2 - x1, dy = y2 - y1;
  const float d = mod(dx, dy, 0);
  const float det = x1 * y2 - x2 * y1;
  const float q4 = d * d;
  const float q7 = r * r * q4 - det * det;
  const float sdel = std::sqrt(q7 > 0 ? q7 : 0);
  const float sdy = sign != nullptr ? *sign : (-dy > 0 ? -1.0f : 1.0f);
  const float q10 = sdy * dx * sdel;
  const float q11 = det * dy;
  const float dx1 = (q11 + q10) / q4;
  const float dx2 = (q11 - q10) / q4;
  const float q13 = std::fabs(dy) * sdel;
  const float q14 = -(det * dx);
  const float dy1 = (q14 + q13) / q4;
  const float dy2 = (q14 - q13) / q4;
  const float rx = nearTo ? x2 : x1, ry = nearTo ? y2 : y1;
  const bool first = mod(rx - dx2, ry - dy2, 0) - mod(rx - dx1, ry - dy1, 0) > 0;
  const float sdx = (first ? dx1 : dx2) * rw / r;
  const float sdyc = (first ? dy1 : dy2) * rh / r;
  return {sdx, sdyc, box.w * 0.5f + sdx, box.h * 0.5f + sdyc, sdy};
}

/// The guides that the three circular arrows share: the band's ellipses, the head at the end angle with its tip,
/// and the crossings F (outer) and C (inner) of the line through the head's base corners.
struct Band {
  float stAng;
  float enAng;
  float thh;
  float rw1, rh1, rw2, rh2, rw3, rh3;
  float headLimit;  ///< the largest angular length of a head, |u21|
};

Band band(const Box& box) {
  const float a5 = pin(0, box.adjust(4), 25000);
  const float a1 = pin(0, box.adjust(0), a5 + a5);
  const float enAng = pin(1, box.adjust(2), fullTurn);
  const float stAng = pin(0, box.adjust(3), fullTurn);
  const float th = box.ss * a1 / 100000;
  const float thh = box.ss * a5 / 100000;
  const float th2 = th * 0.5f;
  const float rw1 = box.w * 0.5f + th2 - thh, rh1 = box.h * 0.5f + th2 - thh;
  const float rw2 = rw1 - th, rh2 = rh1 - th;
  const float rw3 = rw2 + th2, rh3 = rh2 + th2;
  // The tangent from the end head's middle to the circle inside the band bounds a head's angular length.
  const EllipsePoint h = onEllipse(box, rw3, rh3, enAng);
  const float rI = std::min(rw2, rh2);
  const float u1 = h.dx * h.dx, u2 = h.dy * h.dy, u3 = rI * rI;
  const float u4 = u1 - u3, u5 = u2 - u3;
  const float u7 = u4 * u5 / u1 / u2;
  const float u9 = std::sqrt(1 - u7);
  const float u11 = u4 / h.dx / h.dy;
  const float u13 = at2(1, (1 + u9) / u11);
  const float u18 = positiveTurn(positiveTurn(u13) - enAng);
  const float u19 = u18 - 10800000;
  const float u21 = u19 > 0 ? u18 - fullTurn : u18;
  return {stAng, enAng, thh, rw1, rh1, rw2, rh2, rw3, rh3, std::fabs(u21)};
}

/// The head at the end angle: its tip, its base corners, and where the band's edges meet it.
struct EndHead {
  Point tip;
  Point outerCorner;  ///< Gp: G, or F when the crossings lie wider apart than the head
  Point innerCorner;  ///< Bp: B, or C
  Crossing outer;     ///< F
  Crossing inner;     ///< C
  bool wide;          ///< p5 > 0
};

EndHead endHead(const Box& box, const Band& b, float aAng) {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float ptAng = b.enAng + aAng;
  const EllipsePoint a = onEllipse(box, b.rw3, b.rh3, ptAng);
  const EllipsePoint h = onEllipse(box, b.rw3, b.rh3, b.enAng);
  const float dxG = cosOf(b.thh, ptAng), dyG = sinOf(b.thh, ptAng);
  const Point g{h.x + dxG, h.y + dyG};
  const Point bb{h.x - dxG, h.y - dyG};
  const Point from{bb.x - hc, bb.y - vc}, to{g.x - hc, g.y - vc};
  const Crossing f = crossing(box, b.rw1, b.rh1, std::min(b.rw1, b.rh1), from, to, true, nullptr);
  const Crossing c = crossing(box, b.rw2, b.rh2, std::min(b.rw2, b.rh2), from, to, false, &f.sign);
  const bool wide = mod(f.x - c.x, f.y - c.y, 0) * 0.5f - b.thh > 0;
  return {{a.x, a.y}, wide ? Point{f.x, f.y} : g, wide ? Point{c.x, c.y} : bb, f, c, wide};
}

/// The text rectangle of the three: inscribed at 45 degrees in the outer ellipse.
void circularText(const Box& box, Figure& figure, const Band& b) {
  const float idx = b.rw1 * cos45, idy = cos45 * b.rh1;
  figure.text(box.w * 0.5f - idx, box.h * 0.5f - idy, box.w * 0.5f + idx, box.h * 0.5f + idy);
}

}  // namespace

void CircularArrowShape::define(const Box& box, Figure& figure) const {
  const Band b = band(box);
  const EndHead head = endHead(box, b, pin(0, box.adjust(1), b.headLimit));
  const EllipsePoint e = onEllipse(box, b.rw1, b.rh1, b.stAng);
  const float en2 = positiveTurn(at2(head.outer.sdx, head.outer.sdy));
  const float istAng = positiveTurn(at2(head.inner.sdx, head.inner.sdy));
  const float isw1 = b.stAng - istAng;
  const float iswAng = isw1 > 0 ? isw1 - fullTurn : isw1;
  const float swAng = positiveTurn(en2 - b.stAng);
  Path path;
  path.moveTo({e.x, e.y})
      .arcTo(b.rw1, b.rh1, radians(b.stAng), radians(swAng))
      .lineTo({head.outerCorner, head.tip, head.innerCorner, {head.inner.x, head.inner.y}})
      .arcTo(b.rw2, b.rh2, radians(istAng), radians(iswAng))
      .close();
  figure.solid(path);
  circularText(box, figure, b);
}

void LeftCircularArrowShape::define(const Box& box, Figure& figure) const {
  const Band b = band(box);
  // This arrow's head points back: its angular length is negative, whatever the sign of adj2.
  const EndHead head = endHead(box, b, pin(-b.headLimit, -std::fabs(box.adjust(1)), 0));
  const EllipsePoint e = onEllipse(box, b.rw1, b.rh1, b.stAng);
  const EllipsePoint d = onEllipse(box, b.rw2, b.rh2, b.stAng);
  const float istAng0 = positiveTurn(at2(head.inner.sdx, head.inner.sdy));
  const float iswAng0 = positiveTurn(b.stAng - istAng0);
  const float en2 = positiveTurn(at2(head.outer.sdx, head.outer.sdy));
  const float sw0 = en2 - b.stAng;
  const float swAng = sw0 > 0 ? sw0 - fullTurn : sw0;
  Path path;
  path.moveTo({e.x, e.y})
      .lineTo({d.x, d.y})
      .arcTo(b.rw2, b.rh2, radians(istAng0 + iswAng0), radians(-iswAng0))
      .lineTo({head.innerCorner, head.tip, head.outerCorner, {head.outer.x, head.outer.y}})
      .arcTo(b.rw1, b.rh1, radians(b.stAng + swAng), radians(-swAng))
      .close();
  figure.solid(path);
  circularText(box, figure, b);
}

LeftRightCircularArrowShape::Outline LeftRightCircularArrowShape::outlineFor(const Box& box) {
  const Band b = band(box);
  const float aAng = pin(0, box.adjust(1), b.headLimit);
  const EndHead head = endHead(box, b, aAng);
  // The start head mirrors the end head about the band.
  const EllipsePoint i = onEllipse(box, b.rw3, b.rh3, b.stAng);
  const float aI = b.stAng - aAng;
  const EllipsePoint p = onEllipse(box, b.rw3, b.rh3, aI);
  const float dxE = cosOf(b.thh, aI), dyE = sinOf(b.thh, aI);
  const float en2 = positiveTurn(at2(head.outer.sdx, head.outer.sdy));
  const float od2 = positiveTurn(en2 - b.enAng);
  const float st2 = positiveTurn(b.stAng - od2);
  const float swAng = positiveTurn(en2 - st2);
  const float istAng = positiveTurn(at2(head.inner.sdx, head.inner.sdy));
  const float id0 = istAng - b.enAng;
  const float id2 = id0 > 0 ? id0 - fullTurn : id0;
  const float ien0 = b.stAng - id2;
  const float ien1 = ien0 - fullTurn;
  const float ien2 = ien1 > 0 ? ien1 : ien0;
  const float isw1 = ien2 - istAng;
  const float iswAng = isw1 > 0 ? isw1 - fullTurn : isw1;
  const EllipsePoint s = onEllipse(box, b.rw1, b.rh1, st2);
  const EllipsePoint n = onEllipse(box, b.rw2, b.rh2, ien2);
  return {{p.x, p.y},
          head.wide ? Point{s.x, s.y} : Point{i.x + dxE, i.y + dyE},
          {s.x, s.y},
          b.rw1,
          b.rh1,
          st2,
          swAng,
          head.outerCorner,
          head.tip,
          head.innerCorner,
          {head.inner.x, head.inner.y},
          b.rw2,
          b.rh2,
          istAng,
          iswAng,
          head.wide ? Point{n.x, n.y} : Point{i.x - dxE, i.y - dyE}};
}

LeftRightCircularArrowShape::Outline LeftRightCircularArrowShape::outline() const { return outlineFor(currentBox()); }

Path LeftRightCircularArrowShape::path(const Outline& o) {
  Path path;
  path.moveTo(o.startTip)
      .lineTo({o.startOuter, o.outerStart})
      .arcTo(o.outerRadiusX, o.outerRadiusY, radians(o.outerStartAngle), radians(o.outerSweep))
      .lineTo({o.endOuter, o.endTip, o.endInner, o.innerStart})
      .arcTo(o.innerRadiusX, o.innerRadiusY, radians(o.innerStartAngle), radians(o.innerSweep))
      .lineTo(o.startInner)
      .close();
  return path;
}

void LeftRightCircularArrowShape::define(const Box& box, Figure& figure) const {
  figure.solid(path(outlineFor(box)));
  circularText(box, figure, band(box));
}

std::span<const ShapeFactoryEntry> circularArrowShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {919, makeShape<CircularArrowShape>},
      {997, makeShape<LeftCircularArrowShape>},
      {998, makeShape<LeftRightCircularArrowShape>},
  };
  return entries;
}

}  // namespace smartarttovect
