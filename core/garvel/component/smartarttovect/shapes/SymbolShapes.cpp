/*
 * Each define() turns its box, and its adjust values where it has them, into guide coordinates,
 * builds one or more Paths from these and hands them to the Figure with a text rectangle. The
 * gears share the helpers in the unnamed namespace: gearBase sizes the rim, rimPoint and fullTooth
 * place corners, and reflection in the box supplies the remaining teeth. Guide angles are in
 * 60000ths of a degree, growing clockwise on screen because y points down, and go through
 * radians() on their way to arcTo. symbolShapeEntries pairs each shape with its numeric id.
 */
#include "garvel/component/smartarttovect/shapes/SymbolShapes.h"

#include <cmath>

namespace smartarttovect {
namespace {

// The gears. A tooth stands on the rim ellipse of radii (rw, rh) between two base points A and D, at the angles
// of its centre minus and plus half a tooth's angle `ha`; its tip corners B (beside A) and C (beside D) lie the
// tooth's height `th` out, each flank leaning in by `lFD`. The angles are visual; a rim point turns its angle into
// the ellipse's own (`angle`) before it places the point.

struct Rim {
  float rw;
  float rh;
  float hc;
  float vc;
};

/// A base point on the rim, and the ellipse angle at which the rim arcs meet it.
struct RimPoint {
  float angle;
  // Offset from the rim's centre, kept so that a gear can put the opposite base point at hc - dx
  // without a second rimPoint call.
  float dx;
  float x;
  float y;
};

/// The angle triple of a rim point: the ellipse angle alone.
float rimAngle(const Rim& rim, float visual) { return at2(cosOf(rim.rw, visual), sinOf(rim.rh, visual)); }

// The radius is the polar form of the ellipse, the distance from its centre to the rim in the
// direction `angle`. With rw 40 and rh 30 it is 1200 / 30 = 40 at 0 degrees and 1200 / 40 = 30 at
// 90 degrees.
RimPoint rimPoint(const Rim& rim, float visual) {
  const float angle = rimAngle(rim, visual);
  const float radius = rim.rw * rim.rh / mod(cosOf(rim.rh, angle), sinOf(rim.rw, angle), 0);
  const float dx = cosOf(radius, angle);
  const float dy = sinOf(radius, angle);
  return {angle, dx, rim.hc + dx, rim.vc + dy};
}

struct Tooth {
  RimPoint a;
  RimPoint d;
  Point b;
  Point c;
};

Tooth fullTooth(const Rim& rim, float centre, float ha, float th, float lFD) {
  const RimPoint a = rimPoint(rim, centre - ha);
  const RimPoint d = rimPoint(rim, centre + ha);
  // at2 takes x first but gets the y difference here, so sinOf along `slope` follows the chord
  // from D to A in x and cosOf follows it in y. For a tooth at the top, A lies level with D and to
  // its left, slope is -90 degrees, and the two corners move towards each other by lFD.
  const float slope = at2(a.y - d.y, a.x - d.x);
  const float dxF = sinOf(lFD, slope);
  const float dyF = cosOf(lFD, slope);
  const float xF = d.x + dxF, yF = d.y + dyF;
  const float xE = a.x - dxF, yE = a.y - dyF;
  // Exchanging sine and cosine turns the step at right angles to the chord. For the top tooth xCt
  // is 0 and yCt is -th, so both tip corners rise by th.
  const float yCt = sinOf(th, slope);
  const float xCt = cosOf(th, slope);
  return {a, d, {xE - xCt, yE + yCt}, {xF - xCt, yF + yCt}};
}

/// The guides that both gears start from.
struct GearBase {
  Rim rim;
  float th;
  float lFD;
  float ha;
};

GearBase gearBase(const Box& box, float maxInset) {
  const float th = percent(box.ss, pin(0, box.adjust(0), 20000));
  const float lFD = percent(box.ss, pin(0, box.adjust(1), maxInset));
  const float l3 = th * 0.5f + lFD * 0.5f;
  const float rh = box.h * 0.5f - th;
  const float rw = box.w * 0.5f - th;
  // This picks the smaller semi-axis. In a 100 by 100 box with adjusts 15000 and 3526, th is 15,
  // the rim radius 35 and l3 9.263, so ha is atan(9.263 / 35), about 14.8 degrees.
  const float maxr = ifPositive(rw - rh, rh, rw);
  return {{rw, rh, box.w * 0.5f, box.h * 0.5f}, th, lFD, at2(maxr, l3)};
}

}  // namespace

// Only tooth 1, at 330 degrees, is computed in full, and tooth 6, at the top, from its D point;
// the other four are reflections. A reflection reverses the order of the corners, which is why B
// of tooth 2 comes from C of tooth 1.
void Gear6Shape::define(const Box& box, Figure& figure) const {
  const GearBase g = gearBase(box, 5358);
  const Tooth t1 = fullTooth(g.rim, 19800000, g.ha, g.th, g.lFD);
  const RimPoint d6 = rimPoint(g.rim, 16200000 + g.ha);
  const float xA6 = g.rim.hc - d6.dx;
  const float xF6 = d6.x - g.lFD;
  const float xE6 = xA6 + g.lFD;
  const float yC6 = d6.y - g.th;
  // The gap from tooth 6 to tooth 1, which by symmetry also serves three more arcs. swAng2 below
  // is the gap across the right side and serves the left side too.
  const float swAng1 = t1.a.angle - d6.angle;
  const float bA2 = rimAngle(g.rim, 1800000 - g.ha);
  const float yA2 = box.h - t1.d.y;
  const float bD2 = rimAngle(g.rim, 1800000 + g.ha);
  const float yD2 = box.h - t1.a.y;
  const float yC2 = box.h - t1.b.y;
  const float yB2 = box.h - t1.c.y;
  const float swAng2 = bA2 - t1.d.angle;
  const float bD3 = rimAngle(g.rim, 5400000 + g.ha);
  const float yD3 = box.h - d6.y;
  const float yB3 = box.h - yC6;
  const float bD4 = rimAngle(g.rim, 9000000 + g.ha);
  const float xD4 = box.w - t1.d.x;
  const float xC4 = box.w - t1.c.x;
  const float xB4 = box.w - t1.b.x;
  const float bD5 = rimAngle(g.rim, 12600000 + g.ha);
  const float xD5 = box.w - t1.a.x;
  const float xC5 = box.w - t1.b.x;
  const float xB5 = box.w - t1.c.x;
  const float rw = g.rim.rw, rh = g.rim.rh;
  Path path;
  // The outline runs clockwise. Each arc continues from the D point just reached, so its start
  // angle has to be that same point's angle.
  path.moveTo({t1.a.x, t1.a.y})
      .lineTo({t1.b, t1.c, {t1.d.x, t1.d.y}})
      .arcTo(rw, rh, radians(t1.d.angle), radians(swAng2))
      .lineTo({t1.c.x, yB2})
      .lineTo({t1.b.x, yC2})
      .lineTo({t1.a.x, yD2})
      .arcTo(rw, rh, radians(bD2), radians(swAng1))
      .lineTo({xF6, yB3})
      .lineTo({xE6, yB3})
      .lineTo({xA6, yD3})
      .arcTo(rw, rh, radians(bD3), radians(swAng1))
      .lineTo({xB4, yC2})
      .lineTo({xC4, yB2})
      .lineTo({xD4, yA2})
      .arcTo(rw, rh, radians(bD4), radians(swAng2))
      .lineTo({xB5, t1.c.y})
      .lineTo({xC5, t1.b.y})
      .lineTo({xD5, t1.a.y})
      .arcTo(rw, rh, radians(bD5), radians(swAng1))
      .lineTo({xE6, yC6})
      .lineTo({xF6, yC6})
      .lineTo({d6.x, d6.y})
      .arcTo(rw, rh, radians(d6.angle), radians(swAng1))
      .close();
  figure.solid(path);
  figure.text(xD5, t1.a.y, t1.a.x, yD2);
}

// Nine teeth stand 40 degrees (2400000 units) apart, with tooth 9 at the top. Teeth 1 to 4, at
// 310, 350, 30 and 70 degrees, are built in full.
void Gear9Shape::define(const Box& box, Figure& figure) const {
  const GearBase g = gearBase(box, 2679);
  const Tooth t1 = fullTooth(g.rim, 18600000, g.ha, g.th, g.lFD);
  const Tooth t2 = fullTooth(g.rim, 21000000, g.ha, g.th, g.lFD);
  const float swAng1 = t2.a.angle - t1.d.angle;
  const Tooth t3 = fullTooth(g.rim, 1800000, g.ha, g.th, g.lFD);
  const float swAng2 = t3.a.angle - t2.d.angle;
  const Tooth t4 = fullTooth(g.rim, 4200000, g.ha, g.th, g.lFD);
  const float swAng3 = t4.a.angle - t3.d.angle;
  const float bA5 = rimAngle(g.rim, 6600000 - g.ha);
  const float bD5 = rimAngle(g.rim, 6600000 + g.ha);
  // The gap between teeth 4 and 5 straddles the bottom centre, so it has no mirrored partner to
  // borrow a sweep from.
  const float swAng4 = bA5 - t4.d.angle;
  const float bD6 = rimAngle(g.rim, 9000000 + g.ha);
  const float bD7 = rimAngle(g.rim, 11400000 + g.ha);
  const float bD8 = rimAngle(g.rim, 13800000 + g.ha);
  const RimPoint d9 = rimPoint(g.rim, 16200000 + g.ha);
  const float bA9 = rimAngle(g.rim, 16200000 - g.ha);
  const float xA9 = g.rim.hc - d9.dx;
  const float xF9 = d9.x - g.lFD;
  const float xE9 = xA9 + g.lFD;
  const float yC9 = d9.y - g.th;
  const float swAng9 = bA9 - bD8;
  const float w = box.w, rw = g.rim.rw, rh = g.rim.rh;
  // Teeth 5 to 8 mirror teeth 4 to 1 across the vertical axis.
  auto mirrored = [&](Path& path, const Tooth& t, float start, float sweep) {
    // A mirrored tooth is entered from its D side, so the corners run C, B, A and the next arc
    // leaves from the mirrored A. The caller passes that angle, as t.a.angle belongs to the
    // right-hand tooth.
    path.lineTo({w - t.c.x, t.c.y})
        .lineTo({w - t.b.x, t.b.y})
        .lineTo({w - t.a.x, t.a.y})
        .arcTo(rw, rh, radians(start), radians(sweep));
  };
  auto full = [&](Path& path, const Tooth& t, float sweep) {
    path.lineTo({t.b, t.c, {t.d.x, t.d.y}}).arcTo(rw, rh, radians(t.d.angle), radians(sweep));
  };
  Path path;
  path.moveTo({t1.a.x, t1.a.y});
  full(path, t1, swAng1);
  full(path, t2, swAng2);
  full(path, t3, swAng3);
  full(path, t4, swAng4);
  // The sweeps return in reverse order: the gap after tooth 5 mirrors the one between teeth 3 and
  // 4. After tooth 8 comes the gap to tooth 9, which also mirrors the closing one.
  mirrored(path, t4, bD5, swAng3);
  mirrored(path, t3, bD6, swAng2);
  mirrored(path, t2, bD7, swAng1);
  mirrored(path, t1, bD8, swAng9);
  path.lineTo({xE9, yC9})
      .lineTo({xF9, yC9})
      .lineTo({d9.x, d9.y})
      .arcTo(rw, rh, radians(d9.angle), radians(swAng9))
      .close();
  figure.solid(path);
  figure.text(w - t1.d.x, t1.d.y, t1.d.x, t3.d.y);
}

// Eight separate triangles surround a disc of radius g0, in 100000ths of the box. A larger adjust
// shrinks the disc and moves the ray bases inwards, while the tips stay put. At 25000, g0 is
// 25000, g15 about 79823, and g14 and g18 about 42825 and 57175, so the right-hand ray has its
// base at 79.8% of the width.
void SunShape::define(const Box& box, Figure& figure) const {
  const float a = pin(12500, box.adjust(0), 46875);
  const float g0 = 50000 - a;
  const float g1 = g0 * 30274 / 32768;
  const float g2 = g0 * 12540 / 32768;
  const float g5 = 50000 - g1;
  const float g6 = 50000 - g2;
  // 23170 / 32768 is about 0.7071, so g8 and g9 put the corners of the text rectangle on the
  // disc's edge.
  const float g7 = g0 * 23170 / 32768;
  const float g8 = 50000 + g7;
  const float g9 = 50000 - g7;
  const float g10 = g5 * 3 / 4;
  const float g11 = g6 * 3 / 4;
  const float g12 = g10 + 3662;
  const float g13 = g11 + 3662;
  const float g14 = g11 + 12500;
  const float g15 = 100000 - g10;
  const float g16 = 100000 - g12;
  const float g17 = 100000 - g13;
  const float g18 = 100000 - g14;
  // The diagonal tips lie about 0.354 of the box from its centre on both axes, which places them
  // on the inscribed ellipse whatever the adjust value.
  const float ox1 = box.w * 18436 / 21600;
  const float oy1 = box.h * 3163 / 21600;
  const float ox2 = box.w * 3163 / 21600;
  const float oy2 = box.h * 18436 / 21600;
  auto x = [&](float g) { return box.w * g / 100000; };
  auto y = [&](float g) { return box.h * g / 100000; };
  Path path = polygon({{box.r, box.vc}, {x(g15), y(g18)}, {x(g15), y(g14)}});
  path.subPath({{ox1, oy1}, {x(g16), y(g13)}, {x(g17), y(g12)}}).close();
  path.subPath({{box.hc, 0}, {x(g18), y(g10)}, {x(g14), y(g10)}}).close();
  path.subPath({{ox2, oy1}, {x(g13), y(g12)}, {x(g12), y(g13)}}).close();
  path.subPath({{0, box.vc}, {x(g10), y(g14)}, {x(g10), y(g18)}}).close();
  path.subPath({{ox2, oy2}, {x(g12), y(g17)}, {x(g13), y(g16)}}).close();
  path.subPath({{box.hc, box.b}, {x(g14), y(g15)}, {x(g18), y(g15)}}).close();
  path.subPath({{ox1, oy2}, {x(g17), y(g16)}, {x(g16), y(g17)}}).close();
  path.moveTo({x(a), box.vc}).arcTo(x(g0), y(g0), radian::cd2, radian::full).close();
  figure.solid(path);
  figure.text(x(g9), y(g9), x(g8), y(g8));
}

// The outer edge is half an ellipse centred on the right side; the inner edge is an arc through
// the same two right-hand corners, reaching left to g0w. The cap of 87500 keeps g1 at an eighth of
// ss or more, so the divisions by it hold. At 0 both edges coincide and the crescent has no width.
void MoonShape::define(const Box& box, Figure& figure) const {
  const float ss = box.ss, hd2 = box.h * 0.5f;
  const float g0 = ss * pin(0, box.adjust(0), 87500) / 100000;
  const float g0w = box.w * g0 / ss;
  const float g1 = ss - g0;
  const float g2 = g0 * g0 / g1;
  const float g3 = ss * ss / g1;
  const float g5 = (g3 + g3) - g2;
  const float g6w = box.w * (g5 - g0) / ss;
  const float g8 = g5 * 0.5f - g0;
  const float dy1 = hd2 * g8 / ss;
  const float g12 = g0 * 9598 / 32768;
  const float g12w = box.w * g12 / ss;
  const float g13 = ss - g12;
  const float dy4 = hd2 * std::sqrt(ss * ss - g13 * g13) / ss;
  const float g18w = (g6w - g0w) * 0.5f;
  // Horizontal offset from the inner ellipse's centre to the right side. In a 100 by 100 box at
  // 50000, g18w is 125, dy1 62.5 and dx2 -75; the corner offset (-75, -50) fits, as 0.6² + 0.8² =
  // 1.
  const float dx2 = -(g18w + g0w - box.w);
  const float stAng = at2(dx2, -hd2);
  // Taking off a full turn makes the sweep negative, so the arc bends through the left point of
  // the inner ellipse; the example gives about -67.4 degrees.
  const float swAng = (at2(dx2, hd2) - fullTurn) - stAng;
  Path path;
  path.moveTo({box.r, box.b})
      .arcTo(box.w, box.vc, radian::cd4, radian::cd2)
      .arcTo(g18w, dy1, radians(stAng), radians(swAng))
      .close();
  figure.solid(path);
  figure.text(g12w, hd2 - dy4, g0w, hd2 + dy4);
}

// The mouth ends sit at y2 and the control point at y5, which equals y3 + 3 * dy2, so the middle
// of the curve falls on y4. With height 100 and adjust 4653 the ends are at 71.8 and the middle at
// 81.1. A negative adjust turns the smile over and 0 makes it flat.
void SmileyFaceShape::define(const Box& box, Figure& figure) const {
  const float a = pin(-4653, box.adjust(0), 4653);
  const float x1 = box.w * 4969 / 21699;
  const float x2 = box.w * 6215 / 21600;
  const float x3 = box.w * 13135 / 21600;
  const float x4 = box.w * 16640 / 21600;
  const float y1 = box.h * 7570 / 21600;
  const float y3 = box.h * 16515 / 21600;
  const float dy2 = box.h * a / 100000;
  const float y2 = y3 - dy2;
  const float y4 = y3 + dy2;
  const float y5 = y4 + box.h * a / 50000;
  const float wR = box.w * 1125 / 21600;
  const float hR = box.h * 1125 / 21600;
  Path face;
  face.moveTo({0, box.vc}).arcTo(box.hc, box.vc, radian::cd2, radian::full).close();
  Path eyes;
  eyes.moveTo({x2, y1}).arcTo(wR, hR, radian::cd2, radian::full);
  eyes.moveTo({x3, y1}).arcTo(wR, hR, radian::cd2, radian::full);
  Path mouth;
  mouth.moveTo({x1, y2}).quadTo({box.hc, y5}, {x4, y2});
  // The face is filled first so that the eyes show on top of it. The mouth is an open curve and is
  // only stroked.
  figure.fill(face);
  figure.fill(eyes, PathFillMode::DarkenLess);
  figure.stroke(eyes);
  figure.stroke(mouth);
  figure.stroke(face);
  ellipseText(box, figure);
}

void NoSmokingShape::define(const Box& box, Figure& figure) const {
  const float wd2 = box.w * 0.5f, hd2 = box.h * 0.5f;
  const float dr = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float iwd2 = wd2 - dr;
  const float ihd2 = hd2 - dr;
  const float ang = at2(box.w, box.h);
  // Distance from the centre to the inner ellipse along the box's diagonal. Half the bar's width,
  // dr / 2, seen at that distance gives the angle dang by which each opening stays clear of the
  // diagonal.
  const float n = iwd2 * ihd2 / mod(cosOf(ihd2, ang), sinOf(iwd2, ang), 0);
  const float dang = at2(n, dr * 0.5f);
  // In a 100 by 100 box at 18750, dr is 18.75, n 31.25 and dang about 16.7 degrees, so each
  // opening sweeps about -146.6 degrees, starting at 28.3 and -151.7. close() draws the straight
  // edge along the bar.
  const float swAng = (dang + dang) - 10800000;
  const float stAng1 = at2(box.w, box.h) - dang;
  const float stAng2 = stAng1 - 10800000;
  const float n1 = iwd2 * ihd2 / mod(cosOf(ihd2, stAng1), sinOf(iwd2, stAng1), 0);
  const float dx1 = cosOf(n1, stAng1);
  const float dy1 = sinOf(n1, stAng1);
  Path path;
  inscribedEllipse(path, box);
  path.moveTo({wd2 + dx1, hd2 + dy1}).arcTo(iwd2, ihd2, radians(stAng1), radians(swAng)).close();
  path.moveTo({wd2 - dx1, hd2 - dy1}).arcTo(iwd2, ihd2, radians(stAng2), radians(swAng)).close();
  figure.solid(path);
  ellipseText(box, figure);
}

void LightningBoltShape::define(const Box& box, Figure& figure) const {
  // A fixed zigzag in a path space of its own.
  constexpr int space = 21600;
  Path bolt(space, space);
  bolt.subPath({{8472, 0},
                {12860, 6080},
                {11050, 6797},
                {16577, 12007},
                {14767, 12877},
                {21600, 21600},
                {10012, 14915},
                {12222, 13987},
                {5022, 9705},
                {7602, 8382},
                {0, 3890}})
      .close();
  figure.solid(bolt);
  // The text rectangle is in box units, unlike the bolt's own path space, so the 21600 grid is
  // scaled by hand here.
  figure.text(box.w * 8757 / 21600, box.h * 7437 / 21600, box.w * 13917 / 21600, box.h * 14277 / 21600);
}

// The right lobe runs from the notch to the bottom and the left one back up, with its control
// points reflected and in reverse order. Some control points lie outside the box: at width 100, hc
// + dx1 is about 152.
void HeartShape::define(const Box& box, Figure& figure) const {
  const float hc = box.w * 0.5f;
  const float dx1 = box.w * 49 / 48;
  const float dx2 = box.w * 10 / 48;
  const float y1 = 0 - box.h / 3;
  Path path;
  path.moveTo({box.hc, box.hd(4)})
      .cubicTo({hc + dx2, y1}, {hc + dx1, box.hd(4)}, {box.hc, box.b})
      .cubicTo({hc - dx1, box.hd(4)}, {hc - dx2, y1}, {box.hc, box.hd(4)})
      .close();
  figure.solid(path);
  figure.text(box.w / 6, box.hd(4), box.w * 5 / 6, (box.h + box.h) / 3);
}

void TeardropShape::define(const Box& box, Figure& figure) const {
  constexpr float root2 = 1.4142135f;
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  const float a = pin(0, box.adjust(0), 200000);
  // root2 and cos45 cancel, so the tip lies a / 100000 of the half-size from the centre on each
  // axis: at 100000 it is the top right corner, at 200000 it is outside the box at 1.5 times the
  // width.
  const float sw = hc * root2 * a / 100000;
  const float sh = vc * root2 * a / 100000;
  const float x1 = hc + sw * cos45;
  const float y1 = vc - sh * cos45;
  // Controls halfway to the tip, held on the top and right edges, let both curves leave the
  // ellipse along its tangent.
  const float x2 = (hc + x1) * 0.5f;
  const float y2 = (vc + y1) * 0.5f;
  Path path;
  path.moveTo({0, box.vc})
      .arcTo(box.hc, box.vc, radian::cd2, radian::cd4)
      .quadTo({x2, 0}, {x1, y1})
      .quadTo({box.r, y2}, {box.r, box.vc})
      .arcTo(box.hc, box.vc, 0, radian::cd4)
      .arcTo(box.hc, box.vc, radian::cd4, radian::cd4)
      .close();
  figure.solid(path);
  ellipseText(box, figure);
}

std::span<const ShapeFactoryEntry> symbolShapeEntries() {
  // Static storage keeps the table alive for the returned span, which does not own it.
  static constexpr ShapeFactoryEntry entries[] = {
      {864, makeShape<LightningBoltShape>}, {911, makeShape<NoSmokingShape>},  {945, makeShape<MoonShape>},
      {951, makeShape<HeartShape>},         {952, makeShape<SmileyFaceShape>}, {953, makeShape<TeardropShape>},
      {955, makeShape<SunShape>},           {995, makeShape<Gear6Shape>},      {996, makeShape<Gear9Shape>},
  };
  return entries;
}

}  // namespace smartarttovect
