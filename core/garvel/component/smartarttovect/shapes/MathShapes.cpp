/*
 * Computes the outlines of six arithmetic signs as plain functions of a box and its adjust values,
 * keeping no state between calls. Each define first pins the adjust values, then turns them into
 * lengths as shares of a box side, and last hands one path to the figure together with a text
 * rectangle. Five of the signs take their horizontal reach from halfBar; the multiply sign works
 * along the diagonals instead. The entry table at the end is what ties the classes to their type
 * numbers.
 */
#include "garvel/component/smartarttovect/shapes/MathShapes.h"

#include <algorithm>
#include <cmath>

namespace smartarttovect {
namespace {

/// Half the length of the bars of every sign but the cross, as a share of the width.
float halfBar(const Box& box) { return box.w * 73490 / 200000; }

}  // namespace

void MathPlusShape::define(const Box& box, Figure& figure) const {
  // At the cap of 73490 in a square box dx2 equals dx1, so the arms are as wide as the sign and
  // the plus becomes a square; a larger value would fold the outline over itself.
  const float a1 = pin(0, box.adjust(0), 73490);
  const float dx1 = halfBar(box);
  const float dy1 = box.h * 73490 / 200000;
  // Half the arm thickness, taken from the shorter side for both arms so that they stay equally
  // thick in an oblong box: 200 by 100 with 23520 gives 11.76.
  const float dx2 = box.ss * a1 / 200000;
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float x1 = hc - dx1, x2 = hc - dx2, x3 = hc + dx2, x4 = hc + dx1;
  const float y1 = vc - dy1, y2 = vc - dx2, y3 = vc + dx2, y4 = vc + dy1;
  figure.solid(polygon({{x1, y2},
                        {x2, y2},
                        {x2, y1},
                        {x3, y1},
                        {x3, y2},
                        {x4, y2},
                        {x4, y3},
                        {x3, y3},
                        {x3, y4},
                        {x2, y4},
                        {x2, y3},
                        {x1, y3}}));
  figure.text(x1, y2, x4, y3);
}

void MathMinusShape::define(const Box& box, Figure& figure) const {
  // Dividing by 200000 gives half the bar's height: 23520 in a box 100 high puts its edges at
  // 38.24 and 61.76, and 100000 fills the whole height.
  const float dy1 = box.h * pin(0, box.adjust(0), 100000) / 200000;
  const float dx1 = halfBar(box);
  const float y1 = box.h * 0.5f - dy1, y2 = box.h * 0.5f + dy1;
  const float x1 = box.w * 0.5f - dx1, x2 = box.w * 0.5f + dx1;
  figure.solid(polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}));
  figure.text(x1, y1, x2, y2);
}

void MathMultiplyShape::define(const Box& box, Figure& figure) const {
  const float th = box.ss * pin(0, box.adjust(0), 51965) / 100000;
  // The bars run along the diagonals; this one shape takes its sine, cosine and tangent in single precision.
  const float a = at2(box.w, box.h);
  const float turn = radians(a);
  const float sa = std::sin(turn);
  const float ca = std::cos(turn);
  const float ta = std::tan(turn);
  const float dl = mod(box.w, box.h, 0);
  // What the bar leaves of the diagonal, shared by its two ends. In a 100 by 100 box dl is 141.42
  // and lM 67.93, so each bar end lies 33.97 from its corner, at xM = yM = 24.02.
  const float lM = dl - dl * 51965 / 100000;
  const float xM = ca * lM / 2;
  const float yM = sa * lM / 2;
  // Half the thickness, turned square to the diagonal, leads from the middle of the bar's end to
  // its corners A and B.
  const float dxAM = sa * th / 2;
  const float dyAM = ca * th / 2;
  const float xA = xM - dxAM, yA = yM + dyAM;
  const float xB = xM + dxAM, yB = yM - dyAM;
  // Follows the bar's edge from B to the vertical centre line, which gives the inner corner C; xFE
  // does the same from A to the horizontal centre line. The other corners are mirror images.
  const float yC = (box.w * 0.5f - xB) * ta + yB;
  const float xD = box.w - xB, xE = box.w - xA;
  const float xFE = (box.h * 0.5f - yA) / ta;
  const float xF = xE - xFE, xL = xA + xFE;
  const float yG = box.h - yA, yH = box.h - yB, yI = box.h - yC;
  figure.solid(polygon({{xA, yA},
                        {xB, yB},
                        {box.hc, yC},
                        {xD, yB},
                        {xE, yA},
                        {xF, box.vc},
                        {xE, yG},
                        {xD, yH},
                        {box.hc, yI},
                        {xB, yH},
                        {xA, yG},
                        {xL, box.vc}}));
  figure.text(xA, yB, xE, yH);
}

void MathDivideShape::define(const Box& box, Figure& figure) const {
  const float a1 = pin(1000, box.adjust(0), 36745);
  const float ma3h = (0 - a1 + 73490) * 0.25f;
  const float ma3w = box.w * 36745 / box.h;
  // The pins must run in this order, as each cap uses the values pinned before it. With the
  // defaults ma3h is 12492.5, so a3 stays 11760, and the cap for a2 becomes 73490 - 47040 - 23520
  // = 2930, which cuts 5880 down.
  const float a3 = pin(1000, box.adjust(2), std::min(ma3w, ma3h));
  const float maxAdj2 = a3 * -4 + 73490 - a1;
  const float a2 = pin(0, box.adjust(1), maxAdj2);
  const float dy1 = box.h * a1 / 200000;
  const float yg = box.h * a2 / 100000;
  const float rad = box.h * a3 / 100000;
  const float dx1 = halfBar(box);
  const float y3 = box.h * 0.5f - dy1, y4 = box.h * 0.5f + dy1;
  // Up from the bar's top edge by the gap and a radius to the dot's centre, then by one more
  // radius to its top.
  const float y1 = y3 - (yg + rad) - rad;
  const float y5 = box.h - y1;
  const float x1 = box.w * 0.5f - dx1, x3 = box.w * 0.5f + dx1;
  Path path;
  path.moveTo({box.hc, y1}).arcTo(rad, rad, radian::threeCd4, radian::full).close();
  // The start angle has to name the place of the moveTo point on the circle: the bottom here, the
  // top for the upper dot. Another angle would shift the dot.
  path.moveTo({box.hc, y5}).arcTo(rad, rad, radian::cd4, radian::full).close();
  path.subPath({{x1, y3}, {x3, y3}, {x3, y4}, {x1, y4}}).close();
  figure.solid(path);
  figure.text(x1, y3, x3, y4);
}

void MathEqualShape::define(const Box& box, Figure& figure) const {
  const float a1 = pin(0, box.adjust(0), 36745);
  // Two bars and the gap share the height, so the gap gets what the bars leave: with a1 at 23520
  // the cap is 52960, and y1 cannot rise above the box.
  const float a2 = pin(0, box.adjust(1), 100000 - (a1 + a1));
  const float dy1 = box.h * a1 / 100000;
  const float dy2 = box.h * a2 / 200000;
  const float dx1 = halfBar(box);
  const float y2 = box.h * 0.5f - dy2, y3 = box.h * 0.5f + dy2;
  const float y1 = y2 - dy1, y4 = y3 + dy1;
  const float x1 = box.w * 0.5f - dx1, x2 = box.w * 0.5f + dx1;
  Path bars = polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
  bars.subPath({{x1, y3}, {x2, y3}, {x2, y4}, {x1, y4}}).close();
  figure.solid(bars);
  figure.text(x1, y1, x2, y4);
}

void MathNotEqualShape::define(const Box& box, Figure& figure) const {
  const float a1 = pin(0, box.adjust(0), 50000);
  // The limits lie 1200000 either side of 5400000, the upright stroke. Larger values lean the top
  // to the right, smaller ones to the left.
  const float crAng = pin(4200000, box.adjust(1), 6600000);
  const float a3 = pin(0, box.adjust(2), 100000 - (a1 + a1));
  const float hd2 = box.h * 0.5f;
  const float dy1 = box.h * a1 / 100000;
  const float dy2 = box.h * a3 / 200000;
  const float dx1 = halfBar(box);
  const float x1 = box.w * 0.5f - dx1, x8 = box.w * 0.5f + dx1;
  const float y2 = hd2 - dy2, y3 = hd2 + dy2;
  const float y1 = y2 - dy1, y4 = y3 + dy1;
  // The slanted stroke: its angle from the vertical, a tangent in double.
  const float cadj2 = crAng - 5400000;
  const float xadj2 = tanOf(hd2, cadj2);
  const float len = mod(xadj2, hd2, 0);
  // The stroke's width measured along a horizontal line, which grows with the slant; upright, len
  // equals hd2 and the width is just dy1.
  const float bhw = len * dy1 / hd2;
  const float x7 = box.w * 0.5f + xadj2 - bhw * 0.5f;
  // Where the stroke's left edge crosses a bar's edge at height y.
  auto crossing = [&](float y) { return x7 - xadj2 * y / hd2; };
  const float x6 = crossing(y1), x5 = crossing(y2), x4 = crossing(y3), x3 = crossing(y4);
  const float rx7 = x7 + bhw;
  // The stroke's ends are cut square to its direction, so one top corner lies on the box's edge
  // and the other is dx7 across and dy3 down. The sign of cadj2 picks which one is lower; the
  // bottom end repeats both corners turned about the centre.
  const float dx7 = hd2 * dy1 / len;
  const float rx = ifPositive(cadj2, x7 + dx7, rx7);
  const float lx = ifPositive(cadj2, x7, rx7 - dx7);
  const float dy3 = dy1 * xadj2 / len;
  const float ry = ifPositive(cadj2, dy3, 0);
  const float ly = ifPositive(cadj2, 0, 0 - dy3);
  figure.solid(polygon({{x1, y1},
                        {x6, y1},
                        {lx, ly},
                        {rx, ry},
                        {x6 + bhw, y1},
                        {x8, y1},
                        {x8, y2},
                        {x5 + bhw, y2},
                        {x4 + bhw, y3},
                        {x8, y3},
                        {x8, y4},
                        {x3 + bhw, y4},
                        {box.w - lx, box.h - ly},
                        {box.w - rx, box.h - ry},
                        {x3, y4},
                        {x1, y4},
                        {x1, y3},
                        {x4, y3},
                        {x5, y2},
                        {x1, y2}}));
  figure.text(x1, y1, x8, y4);
}

std::span<const ShapeFactoryEntry> mathShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {847, makeShape<MathPlusShape>},   {848, makeShape<MathMinusShape>}, {849, makeShape<MathMultiplyShape>},
      {850, makeShape<MathDivideShape>}, {851, makeShape<MathEqualShape>}, {852, makeShape<MathNotEqualShape>},
  };
  return entries;
}

}  // namespace smartarttovect
