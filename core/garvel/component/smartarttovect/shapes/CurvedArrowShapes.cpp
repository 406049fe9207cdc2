/*
 * Draws four bent arrows from one set of guides: `band` measures the ribbon and its head, and each
 * `define` turns those measures into angles and paths. The ribbon lies between two ellipses of
 * equal size, shifted against each other by its thickness, and splits where they cross into a
 * front piece with the head and a back face. Each `define` paints both pieces plainly, then the
 * back face again in a darker mode, and strokes a separate open outline last so that it stays on
 * top.
 */
#include "garvel/component/smartarttovect/shapes/CurvedArrowShapes.h"

#include <cmath>

namespace smartarttovect {
namespace {

/// A square root that is 0 for a negative number: large adjust values would otherwise lose the arrow's body.
float rootOrZero(float value) { return value < 0 ? 0 : std::sqrt(value); }

// The band's guides, shared by the four arrows. The horizontal pair bends the band across the height and runs it
// along the width; the vertical pair exchanges the two. `radius` is the band's inner half-axis across (hR or wR),
// `inner` where its inner edge meets the far side (idx or idy), and the rest are positions across the band.
struct Band {
  float th;      ///< the band's thickness
  float radius;  ///< hR or wR
  float inner;   ///< idx or idy
  float ah;      ///< the head's length
  float y3;      ///< radius + th (x3 of the vertical pair)
  float dy;      ///< dy or dx: the head base's offset along the arc
  // y4 and y8 are the head's base corners, y5 and y7 the places where the two ribbon edges meet
  // that base, and y6 is the tip.
  float y4, y5, y6, y7, y8;
};

// `along` is the ellipse half-axis in the direction the head points, `acrossExtent` the box side
// that the ribbon bends across. Example for the horizontal pair in a 100 by 100 box with adjust
// values 25000, 50000, 25000: th 25, aw 50, radius 31.25, inner about 91.7, ah 25, dy about 30.3.
Band band(const Box& box, float along, float acrossExtent, bool vertical) {
  // This limit keeps the head's width `aw` within half of `acrossExtent`, whatever the box's
  // proportions.
  const float a2 = pin(0, box.adjust(1), 50000 * acrossExtent / box.ss);
  // The horizontal pair keeps the band no wider than the head; the vertical pair only pins it to the whole.
  const float a1 = pin(0, box.adjust(0), vertical ? 100000 : a2);
  const float th = box.ss * a1 / 100000;
  const float aw = box.ss * a2 / 100000;
  // Taking a quarter of both widths off the half extent makes two radii, the thickness and the
  // head's overhang on one side add up to the extent: 62.5 + 25 + 12.5 = 100 in the example.
  const float q1 = (th + aw) * 0.25f;
  const float radius = acrossExtent * 0.5f - q1;
  const float q7 = radius * 2 / 1;
  // The ellipses cross halfway between their centres, th / 2 from each. Solving the ellipse
  // equation there gives along * sqrt((2 * radius)^2 - th^2) / (2 * radius), which these two steps
  // compute.
  const float q11 = rootOrZero(q7 * q7 - th * th);
  const float inner = q11 * along / q7;
  // In the horizontal pair the head can thus be no longer than the distance to the crossing, so
  // its base does not pass the point where front and back meet.
  const float maxAdj3 = 100000 * inner / box.ss;
  // The vertical pair takes the head's length from the adjust value itself; the pin binds nothing there.
  const float a3 = pin(0, box.adjust(2), maxAdj3);
  const float ah = box.ss * (vertical ? box.adjust(2) : a3) / 100000;
  const float y3 = radius + th;
  // The ellipse's height at distance `ah` from its centre, so the head's base lies exactly on the
  // arc. If the head is longer than the half-axis, the root gives 0 and the base sits level with
  // the centre.
  const float dy = rootOrZero(along * along - ah * ah) * radius / along;
  const float y5 = radius + dy;
  const float y7 = y3 + dy;
  const float dh = (aw - th) * 0.5f;
  // The base corners are `dh` outside the ribbon on either side, so y8 - y4 equals `aw`: about 99
  // - 49 = 50 in the example.
  return {th, radius, inner, ah, y3, dy, y5 - dh, y5, acrossExtent - aw * 0.5f, y7, y7 + dh};
}

}  // namespace

void CurvedRightArrowShape::define(const Box& box, Figure& figure) const {
  const Band b = band(box, box.w, box.h, false);
  const float hR = b.radius, rx = box.w;
  const float x1 = box.w - b.ah;
  // The angle from the horizontal axis to the head's base, seen from the ellipse centre on the
  // right edge. About 50 degrees in the example, so the arcs run between 180 and 130 degrees.
  const float swAng = at2(b.ah, b.dy);
  const float stAng = angle::cd2 - swAng;
  const float mswAng = 0 - swAng;
  // The angle to the crossing of the two ellipses, about 7.8 degrees in the example. It ends the
  // back face's first arc at 187.8 degrees on the lower ellipse and starts its second at 172.2 on
  // the upper one, which is the same point.
  const float dang2 = at2(b.inner, b.th * 1 / 2);
  const float swAng2 = dang2 - angle::cd4;
  const float swAng3 = angle::cd4 + dang2;
  const float stAng3 = angle::cd2 - dang2;
  // Leaves the path open at (0, y3), so the fill can close it while the outline goes on from
  // there. An arc starts at the current point, so the same radii give the upper ellipse first and
  // the lower one after the head.
  auto body = [&](Path& path) -> Path& {
    return path.moveTo({0, hR})
        .arcTo(rx, hR, radian::cd2, radians(mswAng))
        .lineTo({x1, b.y4})
        .lineTo({box.r, b.y6})
        .lineTo({x1, b.y8})
        .lineTo({x1, b.y7})
        .arcTo(rx, hR, radians(stAng), radians(swAng));
  };
  Path back;
  back.moveTo({box.r, b.th})
      .arcTo(rx, hR, radian::threeCd4, radians(swAng2))
      .arcTo(rx, hR, radians(stAng3), radians(swAng3))
      .close();
  Path fill;
  body(fill).close();
  Path outline;
  // The outline ends at the crossing and is not closed, since a closing line would cut across the
  // arrow.
  body(outline)
      .lineTo({0, hR})
      .arcTo(rx, hR, radian::cd2, radian::cd4)
      .lineTo({box.r, b.th})
      .arcTo(rx, hR, radian::threeCd4, radians(swAng2));
  figure.pass(PathFillMode::Norm, false, {fill, back});
  figure.fill(back, PathFillMode::DarkenLess);
  figure.stroke(outline);
  figure.text(0, 0, box.r, box.b);
}

void CurvedLeftArrowShape::define(const Box& box, Figure& figure) const {
  const Band b = band(box, box.w, box.h, false);
  const float hR = b.radius, rx = box.w;
  const float x1 = 0 + b.ah;
  const float swAng = at2(b.ah, b.dy);
  const float dang2 = at2(b.inner, b.th * 1 / 2);
  const float swAng2 = dang2 - swAng;
  const float swAng3 = swAng + dang2;
  const float stAng3 = 0 - dang2;
  // Needs the current point at the tip, or a line leading to it. It follows the head's upper side
  // and then the upper ellipse back to the crossing, where the fill changes to the lower ellipse
  // and the outline stops.
  auto head = [&](Path& path) -> Path& {
    return path.lineTo({x1, b.y4}).lineTo({x1, b.y5}).arcTo(rx, hR, radians(swAng), radians(swAng2));
  };
  auto back = [&](Path& path) -> Path& {
    return path.moveTo({box.r, b.y3})
        .arcTo(rx, hR, 0, -radian::cd4)
        .lineTo({0, 0})
        .arcTo(rx, hR, radian::threeCd4, radian::cd4);
  };
  Path fill;
  head(fill.moveTo({0, b.y6})).arcTo(rx, hR, radians(stAng3), radians(swAng3)).lineTo({x1, b.y8}).close();
  Path face;
  back(face).close();
  Path outline;
  head(back(outline).lineTo({box.r, b.y3}).arcTo(rx, hR, 0, radians(swAng)).lineTo({x1, b.y8}).lineTo({0, b.y6}));
  figure.pass(PathFillMode::Norm, false, {fill, face});
  figure.fill(face, PathFillMode::DarkenLess);
  figure.stroke(outline);
  figure.text(0, 0, box.r, box.b);
}

void CurvedUpArrowShape::define(const Box& box, Figure& figure) const {
  const Band b = band(box, box.h, box.w, true);
  const float wR = b.radius, ry = box.h;
  const float x3 = b.y3, x4 = b.y4, x6 = b.y6, x7 = b.y7, x8 = b.y8;
  const float y1 = 0 + b.ah;
  const float swAng = at2(b.ah, b.dy);
  const float iy = 0 + b.inner;
  // Midway between the two ellipse centres, hence the x of the crossing at depth `iy`.
  const float ix = (wR + x3) / 2;
  const float dang2 = at2(b.inner, b.th * 1 / 2);
  const float swAng2 = dang2 - swAng;
  const float stAng3 = angle::cd4 - swAng;
  const float swAng3 = swAng + dang2;
  const float stAng2 = angle::cd4 - dang2;
  // Continues from the end of the outline's front arc at (x3, bottom), so it begins with a line.
  // `face` traces the same edges but needs its own start and a close.
  auto back = [&](Path& path) -> Path& {
    return path.lineTo({wR, box.b})
        .arcTo(wR, ry, radian::cd4, radian::cd4)
        .lineTo({b.th, 0})
        .arcTo(wR, ry, radian::cd2, -radian::cd4);
  };
  Path fill;
  fill.moveTo({x6, 0})
      .lineTo({x8, y1})
      .lineTo({x7, y1})
      .arcTo(wR, ry, radians(stAng3), radians(swAng3))
      .arcTo(wR, ry, radians(stAng2), radians(swAng2))
      .lineTo({x4, y1})
      .close();
  Path face;
  face.moveTo({wR, box.b})
      .arcTo(wR, ry, radian::cd4, radian::cd4)
      .lineTo({b.th, 0})
      .arcTo(wR, ry, radian::cd2, -radian::cd4)
      .close();
  Path outline;
  back(outline.moveTo({ix, iy})
           .arcTo(wR, ry, radians(stAng2), radians(swAng2))
           .lineTo({x4, y1})
           .lineTo({x6, 0})
           .lineTo({x8, y1})
           .lineTo({x7, y1})
           .arcTo(wR, ry, radians(stAng3), radians(swAng)));
  figure.pass(PathFillMode::Norm, false, {fill, face});
  figure.fill(face, PathFillMode::DarkenLess);
  figure.stroke(outline);
  figure.text(0, 0, box.r, box.b);
}

void CurvedDownArrowShape::define(const Box& box, Figure& figure) const {
  const Band b = band(box, box.h, box.w, true);
  const float wR = b.radius, ry = box.h;
  const float x3 = b.y3, x4 = b.y4, x5 = b.y5, x6 = b.y6, x8 = b.y8;
  const float y1 = box.h - b.ah;
  const float swAng = at2(b.ah, b.dy);
  const float mswAng = 0 - swAng;
  const float iy = box.h - b.inner;
  const float ix = (wR + x3) / 2;
  const float dang2 = at2(b.inner, b.th * 1 / 2);
  const float stAng = angle::threeCd4 + swAng;
  const float stAng2 = angle::threeCd4 - dang2;
  const float swAng2 = dang2 - angle::cd4;
  const float swAng3 = angle::cd4 + dang2;
  // Starts at the crossing and follows the right ellipse down to (th, bottom), then the ribbon's
  // end to the left corner. The face returns to the crossing by sweeping 90 degrees plus `dang2`;
  // the outline stops at the top after 90 and goes on to the head.
  auto back = [&](Path& path) -> Path& {
    return path.moveTo({ix, iy}).arcTo(wR, ry, radians(stAng2), radians(swAng2)).lineTo({0, box.b});
  };
  Path fill;
  fill.moveTo({x6, box.b})
      .lineTo({x4, y1})
      .lineTo({x5, y1})
      .arcTo(wR, ry, radians(stAng), radians(mswAng))
      .lineTo({x3, 0})
      .arcTo(wR, ry, radian::threeCd4, radians(swAng))
      .lineTo({x8, y1})
      .close();
  Path face;
  back(face).arcTo(wR, ry, radian::cd2, radians(swAng3)).close();
  Path outline;
  back(outline)
      .arcTo(wR, ry, radian::cd2, radian::cd4)
      .lineTo({x3, 0})
      .arcTo(wR, ry, radian::threeCd4, radians(swAng))
      .lineTo({x8, y1})
      .lineTo({x6, box.b})
      .lineTo({x4, y1})
      .lineTo({x5, y1})
      .arcTo(wR, ry, radians(stAng), radians(mswAng));
  figure.pass(PathFillMode::Norm, false, {fill, face});
  figure.fill(face, PathFillMode::DarkenLess);
  figure.stroke(outline);
  figure.text(0, 0, box.r, box.b);
}

std::span<const ShapeFactoryEntry> curvedArrowShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {905, makeShape<CurvedRightArrowShape>},
      {906, makeShape<CurvedLeftArrowShape>},
      {907, makeShape<CurvedUpArrowShape>},
      {908, makeShape<CurvedDownArrowShape>},
  };
  return entries;
}

}  // namespace smartarttovect
