#include "garvel/component/smartarttovect/shapes/CalloutShapes.h"

#include <cmath>

#include "garvel/component/smartarttovect/shapes/SolidShapes.h"

namespace smartarttovect {
namespace {

// Line callouts: one code for the family, and a table of which parts each variant draws.

struct LineCalloutKind {
  int leaderPoints;  ///< 2, 3 or 4: one, two or three segments
  bool border;       ///< the box is outlined as well as filled
  bool accent;       ///< a vertical bar at the leader's first x, over the box's height
};

void lineCallout(const Box& box, Figure& figure, LineCalloutKind kind) {
  figure.unclipped();
  const Path body = polygon({{0, 0}, {box.r, 0}, {box.r, box.b}, {0, box.b}});
  figure.fill(body);
  if (kind.border) figure.stroke(body);

  // Leader point k is (w * adj(2k), h * adj(2k - 1)) / 100000; nothing clamps it.
  const auto x = [&](int k) { return box.w * box.adjust(2 * k - 1) / wholeRatio; };
  const auto y = [&](int k) { return box.h * box.adjust(2 * k - 2) / wholeRatio; };
  if (kind.accent) figure.stroke(polyline({{x(1), 0}, {x(1), box.b}}));
  Path leader;
  leader.moveTo({x(1), y(1)});
  for (int k = 2; k <= kind.leaderPoints; ++k) leader.lineTo({x(k), y(k)});
  figure.stroke(std::move(leader));
  figure.text(0, 0, box.r, box.b);
}

}  // namespace

void Callout1Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {2, false, false}); }
void AccentCallout1Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {2, false, true}); }
void BorderCallout1Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {2, true, false}); }
void AccentBorderCallout1Shape::define(const Box& box, Figure& figure) const {
  lineCallout(box, figure, {2, true, true});
}
void Callout2Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {3, false, false}); }
void AccentCallout2Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {3, false, true}); }
void BorderCallout2Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {3, true, false}); }
void AccentBorderCallout2Shape::define(const Box& box, Figure& figure) const {
  lineCallout(box, figure, {3, true, true});
}
void Callout3Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {4, false, false}); }
void AccentCallout3Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {4, false, true}); }
void BorderCallout3Shape::define(const Box& box, Figure& figure) const { lineCallout(box, figure, {4, true, false}); }
void AccentBorderCallout3Shape::define(const Box& box, Figure& figure) const {
  lineCallout(box, figure, {4, true, true});
}

namespace {

// The wedge of the rectangular callouts. The sign of dz chooses the edge that the wedge leaves from: the top or
// bottom edge when the tip is further off vertically than horizontally (relative to the box), else a side edge. On
// that edge the wedge's base runs between 2/12 and 5/12 of it, or 7/12 and 10/12 when the tip's offset along it is
// positive; on the three other edges the wedge's points fall onto the edge, which so stays straight.
struct RectWedge {
  RectWedge(const Box& box, float dxPos, float dyPos) {
    const float xPos = box.w * 0.5f + dxPos;
    const float yPos = box.h * 0.5f + dyPos;
    const float dq = box.h * dxPos / box.w;
    const float dz = std::fabs(dyPos) - std::fabs(dq);
    x1 = box.w * ifPositive(dxPos, 7, 2) / 12;
    x2 = box.w * ifPositive(dxPos, 10, 5) / 12;
    y1 = box.h * ifPositive(dyPos, 7, 2) / 12;
    y2 = box.h * ifPositive(dyPos, 10, 5) / 12;
    left = {ifPositive(dz, 0, ifPositive(dxPos, 0, xPos)), ifPositive(dz, y1, ifPositive(dxPos, y1, yPos))};
    top = {ifPositive(dz, ifPositive(dyPos, x1, xPos), x1), ifPositive(dz, ifPositive(dyPos, 0, yPos), 0)};
    right = {ifPositive(dz, box.w, ifPositive(dxPos, xPos, box.w)), ifPositive(dz, y1, ifPositive(dxPos, yPos, y1))};
    bottom = {ifPositive(dz, ifPositive(dyPos, xPos, x1), x1), ifPositive(dz, ifPositive(dyPos, yPos, box.h), box.h)};
  }

  float x1, x2, y1, y2;
  Point left, top, right, bottom;
};

}  // namespace

void WedgeRectCalloutShape::define(const Box& box, Figure& figure) const {
  float dxPos = box.w * box.adjust(0) / wholeRatio;
  const float dyPos = box.h * box.adjust(1) / wholeRatio;
  // A tip inside the box moves onto the right edge, where the wedge has no area.
  if (box.w * 0.5f > std::fabs(dxPos) && box.h * 0.5f > std::fabs(dyPos)) dxPos = box.w * 0.5f;
  const RectWedge wedge(box, dxPos, dyPos);
  figure.unclipped();
  figure.solid(polygon({{0, 0},
                        {wedge.x1, 0},
                        wedge.top,
                        {wedge.x2, 0},
                        {box.r, 0},
                        {box.r, wedge.y1},
                        wedge.right,
                        {box.r, wedge.y2},
                        {box.r, box.b},
                        {wedge.x2, box.b},
                        wedge.bottom,
                        {wedge.x1, box.b},
                        {0, box.b},
                        {0, wedge.y2},
                        wedge.left,
                        {0, wedge.y1}}));
  figure.text(0, 0, box.r, box.b);
}

void WedgeRoundRectCalloutShape::define(const Box& box, Figure& figure) const {
  const float dxPos = box.w * box.adjust(0) / wholeRatio;
  const float dyPos = box.h * box.adjust(1) / wholeRatio;
  const RectWedge wedge(box, dxPos, dyPos);
  const float u1 = box.ss * box.adjust(2) / wholeRatio;
  const float u2 = box.w - u1, v2 = box.h - u1;
  const float il = 29289 * u1 / wholeRatio;
  const auto r = static_cast<float>(round(u1));  // the corners' radius, rounded once
  Path path;
  path.moveTo({0, r})
      .arcTo(r, r, radian::cd2, radian::cd4)
      .lineTo({{wedge.x1, 0}, wedge.top, {wedge.x2, 0}, {u2, 0}})
      .arcTo(r, r, radian::threeCd4, radian::cd4)
      .lineTo({{box.r, wedge.y1}, wedge.right, {box.r, wedge.y2}, {box.r, v2}})
      .arcTo(r, r, 0, radian::cd4)
      .lineTo({{wedge.x2, box.b}, wedge.bottom, {wedge.x1, box.b}, {u1, box.b}})
      .arcTo(r, r, radian::cd4, radian::cd4)
      .lineTo({{0, wedge.y2}, wedge.left, {0, wedge.y1}})
      .close();
  figure.unclipped();
  figure.solid(std::move(path));
  figure.text(il, il, box.w - il, box.h - il);
}

void WedgeEllipseCalloutShape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float dxPos = box.w * box.adjust(0) / wholeRatio;
  const float dyPos = box.h * box.adjust(1) / wholeRatio;
  const float xPos = hc + dxPos, yPos = vc + dyPos;
  // The wedge leaves the ellipse 11 degrees either side of the tip's direction, relative to the box.
  constexpr float wedgeHalfAngle = 660000;
  const float pang = at2(box.h * dxPos, box.w * dyPos);
  const float stAng = pang + wedgeHalfAngle, enAng = pang - wedgeHalfAngle;
  const float dx1 = cosOf(hc, stAng), dy1 = sinOf(vc, stAng);
  const float dx2 = cosOf(hc, enAng), dy2 = sinOf(vc, enAng);
  const float stAng1 = at2(dx1, dy1), enAng1 = at2(dx2, dy2);
  const float swAng1 = enAng1 - stAng1;
  const float swAng = ifPositive(swAng1, swAng1, swAng1 + fullTurn);  // the long way about the ellipse
  const float idx = hc * cos45, idy = vc * cos45;
  Path path;
  path.moveTo({xPos, yPos}).lineTo({hc + dx1, vc + dy1}).arcTo(box.hc, box.vc, radians(stAng1), radians(swAng)).close();
  figure.unclipped();
  figure.solid(std::move(path));
  figure.text(hc - idx, vc - idy, hc + idx, vc + idy);
}

void CloudCalloutShape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float dxPos = box.w * box.adjust(0) / wholeRatio;
  const float dyPos = box.h * box.adjust(1) / wholeRatio;
  const float xPos = hc + dxPos, yPos = vc + dyPos;  // the tail point
  // (g4, g5): the point of the inscribed ellipse in the tail's direction; (g6, g7) runs from the tail to it.
  const float ht = cat2(vc, dxPos, dyPos), wt = sat2(hc, dxPos, dyPos);
  const float g4 = hc + cat2(hc, ht, wt), g5 = vc + sat2(vc, ht, wt);
  const float g6 = g4 - xPos, g7 = g5 - yPos;
  const float g8 = mod(g6, g7, 0);
  const float g11 = (g8 - box.ss * 6600 / 21600) / 3;
  // The bubbles' radii, smallest at the tail.
  const float g12 = box.ss * 1800 / 21600, g25 = box.ss * 1200 / 21600, g26 = box.ss * 600 / 21600;
  // Bubbles 2 and 3 stand on the line from the tail towards the ellipse. A tail on the ellipse leaves no direction:
  // their coordinates are then not finite, and the figure leaves them out.
  const float g13 = g11 + g12, g20 = box.ss * 4800 / 21600 + g11 * 2;
  const float g16 = g13 * g6 / g8 + xPos, g17 = g13 * g7 / g8 + yPos;
  const float g23 = g20 * g6 / g8 + xPos, g24 = g20 * g7 / g8 + yPos;

  // Each bubble is a circle from its rightmost point.
  const auto bubble = [](float x, float y, float radius) {
    Path path;
    path.moveTo({x, y}).arcTo(radius, radius, 0, radian::full).close();
    return path;
  };
  const Path bubble1 = bubble(xPos + g26, yPos, g26);
  const Path bubble2 = bubble(g16 + g25, g17, g25);
  const Path bubble3 = bubble(g23 + g12, g24, g12);
  // The cloud and its bubbles fill as one shape, where they overlap too, before anything is outlined.
  figure.nonZeroFill();
  figure.unclipped();
  figure.pass(PathFillMode::Norm, false, {cloudOutline(), bubble1, bubble2, bubble3});
  figure.stroke(cloudOutline());
  figure.stroke(bubble1);
  figure.stroke(bubble2);
  figure.stroke(bubble3);
  figure.stroke(cloudCurls());
  figure.text(box.w * 2977 / 21600, box.h * 3262 / 21600, box.w * 17087 / 21600, box.h * 17337 / 21600);
}

std::span<const ShapeFactoryEntry> calloutShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {887, makeShape<Callout1Shape>},
      {888, makeShape<AccentCallout1Shape>},
      {889, makeShape<BorderCallout1Shape>},
      {890, makeShape<AccentBorderCallout1Shape>},
      {891, makeShape<Callout2Shape>},
      {892, makeShape<AccentCallout2Shape>},
      {893, makeShape<BorderCallout2Shape>},
      {894, makeShape<AccentBorderCallout2Shape>},
      {895, makeShape<Callout3Shape>},
      {896, makeShape<AccentCallout3Shape>},
      {897, makeShape<BorderCallout3Shape>},
      {898, makeShape<AccentBorderCallout3Shape>},
      {899, makeShape<WedgeEllipseCalloutShape>},
      {900, makeShape<WedgeRectCalloutShape>},
      {901, makeShape<WedgeRoundRectCalloutShape>},
      {902, makeShape<CloudCalloutShape>},
  };
  return entries;
}

}  // namespace smartarttovect
