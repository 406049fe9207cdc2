/*
 * Turns a box and a handful of adjust values into the outline and the text rectangle of each basic
 * preset. Every `define` follows the same path: it clamps the adjust values with `pin`, derives
 * lengths in box units, hands one or two paths to the figure, then sets the text rectangle. The
 * curved cuts share `ellipsePoint` and `sweepBetween`, and two of them share `arcTextRect`, while
 * some of the rounded rectangles share `roundedCorners`. No state is kept between calls, so a
 * result depends on the box and its adjust values alone. The table at the end ties numeric ids to
 * the classes.
 */
#include "garvel/component/smartarttovect/shapes/BasicShapes.h"

#include <algorithm>

namespace smartarttovect {
namespace {

/// The point of the ellipse of half-axes (wd2, hd2) about the box centre in the direction `angle`, as the presets
/// compute it: the visual angle is turned into the eccentric one through cat2 and sat2.
Point ellipsePoint(const Box& box, float wd2, float hd2, float angle) {
  // In a 200 by 100 box at 45 degrees, wt is 70.7 and ht is 35.4, which gives an eccentric angle
  // of 63.4 degrees. The offset from the centre is then (44.7, 44.7), truly on the 45 degree ray.
  // Using the angle directly would give (70.7, 35.4), a flatter direction.
  const float wt = sinOf(wd2, angle);
  const float ht = cosOf(hd2, angle);
  return {box.w * 0.5f + cat2(wd2, ht, wt), box.h * 0.5f + sat2(hd2, ht, wt)};
}

/// The sweep from one pinned angle to another, a full turn when they are equal.
float sweepBetween(float start, float end) {
  // Both angles must already be pinned to one turn, since a single full turn is added at most.
  // From 16200000 to 0 the difference is -16200000, so the sweep becomes 5400000, a quarter turn.
  const float sweep = end - start;
  return sweep > 0 ? sweep : sweep + fullTurn;
}

/// The highest angle an angle adjust value may take: 21599999, whose float is a full turn.
constexpr float lastAngle = 21599999.0f;

/// The text rectangle of the arc and the block arc: the box's edge on each side whose axis direction the sweep
/// passes, else the outermost of the given points. Each test is the preset's own formula: the angle ahead to the
/// axis, taken in the next turn (`far`) once the start has passed it (`near`).
void arcTextRect(const Box& box, Figure& figure, float start, float sweep, std::initializer_list<Point> points) {
  // The initializer-list form of `std::minmax` returns a pair of values, so these are copies of
  // the points and not references into the list.
  auto [minX, maxX] = std::minmax(points, [](Point a, Point b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax(points, [](Point a, Point b) { return a.y < b.y; });
  // The test is strict: an arc that ends exactly on an axis does not count as passing it, and the
  // side is then taken from the end point, which lies on that edge anyway. An arc that starts on
  // the axis has `ahead` at zero and so needs a whole further turn to reach it.
  auto reaches = [&](float near, float far) {
    const float ahead = near - start;
    return sweep - (ahead > 0 ? ahead : far - start) > 0;
  };
  // The axis to the right is angle 0, which a pinned start can meet again only at the full turn,
  // so one distance is enough here and no near and far pair is needed.
  const bool right = sweep - (fullTurn - start) > 0;
  // For a 100 by 100 arc from 16200000 with a sweep of 5400000, no axis is passed, so the points
  // (50, 0) and (100, 50) decide and the text gets the top right quarter, (50, 0) to (100, 50).
  figure.text(reaches(angle::cd2, 32400000) ? 0 : minX.x, reaches(angle::threeCd4, 37800000) ? 0 : minY.y,
              right ? box.w : maxX.x, reaches(angle::cd4, 27000000) ? box.h : maxY.y);
}

}  // namespace

void EllipseShape::define(const Box& box, Figure& figure) const {
  Path path;
  inscribedEllipse(path, box);
  figure.solid(path);
  ellipseText(box, figure);
}

// Fill and outline differ here: the fill is a slice closed through the centre, while the stroke
// follows the open arc, so the two radii are not drawn.
void ArcShape::define(const Box& box, Figure& figure) const {
  const float start = pin(0, box.adjust(0), lastAngle);
  const float end = pin(0, box.adjust(1), lastAngle);
  const float sweep = sweepBetween(start, end);
  const Point from = ellipsePoint(box, box.w * 0.5f, box.h * 0.5f, start);
  const Point to = ellipsePoint(box, box.w * 0.5f, box.h * 0.5f, end);
  Path arc;
  arc.moveTo(from).arcTo(box.hc, box.vc, radians(start), radians(sweep));
  // The slice is copied before the centre is added, which leaves `arc` open for the stroke.
  Path slice = arc;
  slice.lineTo({box.hc, box.vc}).close();
  figure.fill(slice);
  figure.stroke(arc);
  arcTextRect(box, figure, start, sweep, {from, to});
}

// The band is one closed path: along the outer ellipse by the sweep, across to the inner ellipse,
// and back along it by the negated sweep. `innerStart` is therefore both the angle where the outer
// arc ends and the one where the inner arc begins.
void BlockArcShape::define(const Box& box, Figure& figure) const {
  const float start = pin(0, box.adjust(0), lastAngle);
  const float innerStart = pin(0, box.adjust(1), lastAngle);
  // The limit of 50000 stops the thickness at half the short side, so neither inner half-axis goes
  // below zero. With 25000 in a 200 by 100 box it is 25, and the inner half-axes are 75 and 25.
  const float thickness = percent(box.ss, pin(0, box.adjust(2), 50000));
  const float sweep = sweepBetween(start, innerStart);
  const float wd2 = box.w * 0.5f;
  const float hd2 = box.h * 0.5f;
  const float iwd2 = wd2 - thickness;
  const float ihd2 = hd2 - thickness;
  const Point outerFrom = ellipsePoint(box, wd2, hd2, start);
  const Point outerTo = ellipsePoint(box, wd2, hd2, innerStart);
  const Point innerFrom = ellipsePoint(box, iwd2, ihd2, innerStart);
  const Point innerTo = ellipsePoint(box, iwd2, ihd2, start);
  Path path;
  path.moveTo(outerFrom)
      .arcTo(box.hc, box.vc, radians(start), radians(sweep))
      .lineTo(innerFrom)
      .arcTo(iwd2, ihd2, radians(innerStart), radians(-sweep))
      .close();
  figure.solid(path);
  // All four corners of the band are passed, because on a side the sweep does not reach, the
  // outermost point may belong to either the inner or the outer ellipse.
  arcTextRect(box, figure, start, sweep, {outerFrom, innerFrom, outerTo, innerTo});
}

// Closing the path straight from the end of the arc to its start draws the chord. The text
// rectangle is the one used for the whole ellipse and does not follow the angles.
void ChordShape::define(const Box& box, Figure& figure) const {
  const float start = pin(0, box.adjust(0), lastAngle);
  const float end = pin(0, box.adjust(1), lastAngle);
  Path path;
  path.moveTo(ellipsePoint(box, box.w * 0.5f, box.h * 0.5f, start))
      .arcTo(box.hc, box.vc, radians(start), radians(sweepBetween(start, end)))
      .close();
  figure.solid(path);
  ellipseText(box, figure);
}

// Differs from the chord by the line to the centre before closing, which makes the two straight
// edges radii. With angles 0 and 16200000 the sweep is three quarters of a turn and the top right
// quarter stays open.
void PieShape::define(const Box& box, Figure& figure) const {
  const float start = pin(0, box.adjust(0), lastAngle);
  const float end = pin(0, box.adjust(1), lastAngle);
  Path path;
  path.moveTo(ellipsePoint(box, box.w * 0.5f, box.h * 0.5f, start))
      .arcTo(box.hc, box.vc, radians(start), radians(sweepBetween(start, end)))
      .lineTo({box.hc, box.vc})
      .close();
  figure.solid(path);
  ellipseText(box, figure);
}

// A quarter of an ellipse twice the box's size, centred on the bottom right corner: the arc leaves
// the bottom left corner at half a turn and ends at the top right one.
void PieWedgeShape::define(const Box& box, Figure& figure) const {
  Path path;
  path.moveTo({0, box.b}).arcTo(box.r, box.b, radian::cd2, radian::cd4).lineTo({box.r, box.b}).close();
  figure.solid(path);
  // The text's top left corner is the middle of the arc, 1 - cos 45 degrees in from the left and
  // the top: about (29.3, 29.3) in a 100 by 100 box.
  figure.text(box.w + box.w * -cos45, box.h + box.h * -cos45, box.r, box.b);
}

// The path is an open polyline from the top left to the bottom right corner; `LineInvShape` takes
// the other diagonal.
void LineShape::define(const Box& box, Figure& figure) const {
  figure.solid(polyline({{0, 0}, {box.r, box.b}}));
  figure.text(0, 0, box.r, box.b);
}

void LineInvShape::define(const Box& box, Figure& figure) const {
  figure.solid(polyline({{0, box.b}, {box.r, 0}}));
  figure.text(0, 0, box.r, box.b);
}

void TriangleShape::define(const Box& box, Figure& figure) const {
  // The adjust value places the apex along the top edge. At half height the triangle is half the
  // box wide, starting at half the apex's offset, and that lower strip holds the text. For a width
  // of 200 and 50000, the apex is at 100 and the text runs from 50 to 150.
  const float a = pin(0, box.adjust(0), 100000);
  const float x1 = box.w * a / 200000;
  const float apex = box.w * a / 100000;
  figure.solid(polygon({{0, box.b}, {apex, 0}, {box.r, box.b}}));
  figure.text(x1, box.vc, box.w * 0.5f + x1, box.b);
}

void RtTriangleShape::define(const Box& box, Figure& figure) const {
  figure.solid(polygon({{0, box.b}, {0, 0}, {box.r, box.b}}));
  // The text's top right corner, at 7/12 of both sides, lies exactly on the sloping side, which
  // runs along the box's diagonal.
  figure.text(box.wd(12), box.h * 7 / 12, box.w * 7 / 12, box.h * 11 / 12);
}

void DiamondShape::define(const Box& box, Figure& figure) const {
  figure.solid(polygon({{0, box.vc}, {box.hc, 0}, {box.r, box.vc}, {box.hc, box.b}}));
  // The text takes the middle half in both directions, so its corners touch the midpoints of the
  // four sides.
  figure.text(box.wd(4), box.hd(4), box.w * 3 / 4, box.h * 3 / 4);
}

void ParallelogramShape::define(const Box& box, Figure& figure) const {
  // The slant is a share of the short side, so its limit is scaled by w / ss to let it reach the
  // full width and no further. In a 200 by 100 box the limit is 200000, and 25000 gives a slant of
  // 25.
  const float maxAdj = 100000 * box.w / box.ss;
  const float a = pin(0, box.adjust(0), maxAdj);
  const float x2 = box.ss * a / 100000;
  const float x5 = box.w - x2;
  // The text inset grows linearly from 1/12 of each side with no slant to 6/12 at the limit, where
  // the text rectangle shrinks to a point.
  const float q2 = (5 * a / maxAdj + 1) / 12;
  const float il = q2 * box.w;
  const float it = box.h * q2;
  figure.solid(polygon({{0, box.b}, {x2, 0}, {box.r, 0}, {x5, box.b}}));
  figure.text(il, it, box.w - il, box.h - it);
}

void TrapezoidShape::define(const Box& box, Figure& figure) const {
  // Half the parallelogram's limit, as both sides lean in: at the maximum the two top corners meet
  // in the middle instead of crossing.
  const float maxAdj = 50000 * box.w / box.ss;
  const float a = pin(0, box.adjust(0), maxAdj);
  const float x2 = box.ss * a / 100000;
  // The inset is up to a third of the width, in proportion to how far the slant is towards its
  // limit. In a 200 by 100 box with 25000 the ratio is 1/4, so the text starts at 16.7 across and
  // 8.3 down.
  const float il = (box.w / 3) * a / maxAdj;
  figure.solid(polygon({{0, box.b}, {x2, 0}, {box.w - x2, 0}, {box.r, box.b}}));
  figure.text(il, (box.h / 3) * a / maxAdj, box.w - il, box.b);
}

void NonIsoscelesTrapezoidShape::define(const Box& box, Figure& figure) const {
  // Each slant is held to half the width on its own, so the top corners can't cross whatever the
  // two values are. Left and right text insets follow their own slant, and the top inset follows
  // the larger one.
  const float maxAdj = 50000 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), maxAdj);
  const float a2 = pin(0, box.adjust(1), maxAdj);
  const float x2 = box.ss * a1 / 100000;
  const float x3 = box.w - box.ss * a2 / 100000;
  const float third = box.w / 3;
  figure.solid(polygon({{0, box.b}, {x2, 0}, {x3, 0}, {box.r, box.b}}));
  figure.text(third * a1 / maxAdj, (box.h / 3) * std::max(a1, a2) / maxAdj, box.w - third * a2 / maxAdj, box.b);
}

void PentagonShape::define(const Box& box, Figure& figure) const {
  constexpr float cos18 = 0.95105654f;
  constexpr float cos306 = 0.58778524f;
  constexpr float sin18 = 0.309017f;
  constexpr float sin306 = -0.809017f;
  // The adjust values stretch the circle on which the corners lie, so that the pentagon fills the
  // box. With 105146, dx1 is 1.05146 * cos 18 = 1 times half the width, which puts x1 on the left
  // edge.
  const float swd2 = box.w * 0.5f * box.adjust(0) / 100000;
  const float shd2 = box.h * 0.5f * box.adjust(1) / 100000;
  // The centre is moved down by the same factor as the vertical radius, so the apex stays at y =
  // 0. With 110557 and a height of 100 it is at 55.3, and y2 comes out at 100.
  const float svc = box.h * 0.5f * box.adjust(1) / 100000;
  const float dx1 = swd2 * cos18;
  const float dx2 = swd2 * cos306;
  const float x1 = box.w * 0.5f - dx1;
  const float x2 = box.w * 0.5f - dx2;
  const float x3 = box.w * 0.5f + dx2;
  const float x4 = box.w * 0.5f + dx1;
  const float y1 = svc - shd2 * sin18;
  const float y2 = svc - shd2 * sin306;
  figure.solid(polygon({{x1, y1}, {box.hc, 0}, {x4, y1}, {x3, y2}, {x2, y2}}));
  // The top follows from similar triangles: it is where the upper slanting side crosses x2. In a
  // 100 by 100 box y1 is 38.2 and the text's top is 38.2 * 30.9 / 50 = 23.6.
  figure.text(x2, y1 * dx2 / dx1, x3, y2);
}

void HexagonShape::define(const Box& box, Figure& figure) const {
  constexpr float sin60 = 0.8660254f;
  const float maxAdj = box.w * 50000 / box.ss;
  const float a = pin(0, box.adjust(0), maxAdj);
  // The second adjust value enlarges the vertical radius to cancel sin 60: with 115470, dy1 is
  // half the height and the flat sides lie on the box's top and bottom.
  const float shd2 = box.h * 0.5f * box.adjust(1) / 100000;
  const float x1 = box.ss * a / 100000;
  const float x2 = box.w - x1;
  const float dy1 = sin60 * shd2;
  const float y1 = box.h * 0.5f - dy1;
  const float y2 = box.h * 0.5f + dy1;
  // The steps from q1 to q8 form a piecewise linear inset in 24ths of the box. It rises from 2 at
  // a = 0 to 4 at half the limit, then to 7 at the limit, and the two branches agree at the join.
  // For a 100 by 100 box with 25000, q2 is 0, so the lower branch gives 2 + 2 = 4 and an inset of
  // 16.7.
  const float q1 = -0.5f * maxAdj;
  const float q2 = a + q1;
  const float q3 = ifPositive(q2, 4, 2);
  const float q4 = ifPositive(q2, 3, 2);
  const float q5 = ifPositive(q2, q1, 0);
  const float q6 = (a + q5) / q1;
  const float q8 = q3 + -(q6 * q4);
  const float il = box.w * q8 / 24;
  const float it = box.h * q8 / 24;
  figure.solid(polygon({{0, box.vc}, {x1, y1}, {x2, y1}, {box.r, box.vc}, {x2, y2}, {x1, y2}}));
  figure.text(il, it, box.w - il, box.h - it);
}

void HeptagonShape::define(const Box& box, Figure& figure) const {
  // As in the pentagon, the two factors stretch the shape to the box and the lowered centre keeps
  // the apex at the top. With 102572 the widest corners reach the side edges, and with 105210 y3
  // reaches the bottom.
  const float swd2 = box.w * 0.5f * box.adjust(0) / 100000;
  const float shd2 = box.h * 0.5f * box.adjust(1) / 100000;
  const float svc = box.h * 0.5f * box.adjust(1) / 100000;
  const float dx1 = swd2 * 97493 / 100000;
  const float dx2 = swd2 * 78183 / 100000;
  const float dx3 = swd2 * 43388 / 100000;
  const float x1 = box.w * 0.5f - dx1;
  const float x2 = box.w * 0.5f - dx2;
  const float x3 = box.w * 0.5f - dx3;
  const float x4 = box.w * 0.5f + dx3;
  const float x5 = box.w * 0.5f + dx2;
  const float x6 = box.w * 0.5f + dx1;
  const float y1 = svc - shd2 * 62349 / 100000;
  const float y2 = svc + shd2 * 22252 / 100000;
  const float y3 = svc + shd2 * 90097 / 100000;
  figure.solid(polygon({{x1, y2}, {x2, y1}, {box.hc, 0}, {x5, y1}, {x6, y2}, {x4, y3}, {x3, y3}}));
  // The bottom mirrors y1 about the middle of the box and is not tied to a corner. In a 100 by 100
  // box the text runs from (9.9, 19.8) to (90.1, 80.2).
  figure.text(x2, y1, x5, box.h - y1);
}

void OctagonShape::define(const Box& box, Figure& figure) const {
  // The cut has the same length along both directions because it is taken from the short side.
  // With 29289 in a square box of 100 it is 29.3, which leaves straight sides of 41.4, equal to
  // the slanting ones.
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x2 = box.w - x1;
  const float y2 = box.h - x1;
  // Half the cut puts each text corner on the middle of a slanting side.
  const float il = 0.5f * x1;
  figure.solid(polygon({{0, x1}, {x1, 0}, {x2, 0}, {box.r, x1}, {box.r, y2}, {x2, box.b}, {x1, box.b}, {0, y2}}));
  figure.text(il, il, box.w - il, box.h - il);
}

void DecagonShape::define(const Box& box, Figure& figure) const {
  // Just the vertical radius is stretched: two corners already touch the left and right edges,
  // while the top ones sit at sin 72 = 0.951 of the radius. With 105146 the product is 1 and y1 is
  // 0.
  const float shd2 = box.h * 0.5f * box.adjust(0) / 100000;
  const float dx1 = box.w * 0.5f * 0.809017f;
  const float dx2 = box.w * 0.5f * 0.309017f;
  const float x1 = box.w * 0.5f - dx1;
  const float x2 = box.w * 0.5f - dx2;
  const float x3 = box.w * 0.5f + dx2;
  const float x4 = box.w * 0.5f + dx1;
  const float dy1 = shd2 * 0.95105654f;
  const float dy2 = shd2 * 0.58778524f;
  const float y1 = box.h * 0.5f - dy1;
  const float y2 = box.h * 0.5f - dy2;
  const float y3 = box.h * 0.5f + dy2;
  const float y4 = box.h * 0.5f + dy1;
  figure.solid(polygon(
      {{0, box.vc}, {x1, y2}, {x2, y1}, {x3, y1}, {x4, y2}, {box.r, box.vc}, {x4, y3}, {x3, y4}, {x2, y4}, {x1, y3}}));
  figure.text(x1, y2, x4, y3);
}

void DodecagonShape::define(const Box& box, Figure& figure) const {
  // The corners are fixed fractions of the box on a grid of 21600, about 0.134, 0.366, 0.634 and
  // 0.866, so this shape reads no adjust value and stretches with the box.
  const float x1 = box.w * 2894 / 21600;
  const float x2 = box.w * 7906 / 21600;
  const float x3 = box.w * 13694 / 21600;
  const float x4 = box.w * 18706 / 21600;
  const float y1 = box.h * 2894 / 21600;
  const float y2 = box.h * 7906 / 21600;
  const float y3 = box.h * 13694 / 21600;
  const float y4 = box.h * 18706 / 21600;
  figure.solid(polygon({{0, y2},
                        {x1, y1},
                        {x2, 0},
                        {x3, 0},
                        {x4, y1},
                        {box.r, y2},
                        {box.r, y3},
                        {x4, y4},
                        {x3, box.b},
                        {x2, box.b},
                        {x1, y4},
                        {0, y3}}));
  figure.text(x1, y1, x4, y4);
}

/// The share of a corner's radius by which the rounded rectangles inset their text: 1 - cos 45 degrees.
constexpr float roundInset = 29289;

namespace {

/// The outline of a rectangle whose corners are rounded by their own radii, clockwise from the top-left corner's
/// end on the top edge.
Path roundedCorners(const Box& box, float topLeft, float topRight, float bottomRight, float bottomLeft) {
  // Each arc continues from the point the line before it reached, so its start angle must be the
  // direction from the corner's centre to that point: up for the top right corner, right for the
  // bottom right, and so on round.
  Path path;
  path.moveTo({topLeft, 0})
      .lineTo({box.w - topRight, 0})
      .arcTo(topRight, topRight, radian::threeCd4, radian::cd4)
      .lineTo({box.r, box.h - bottomRight})
      .arcTo(bottomRight, bottomRight, 0, radian::cd4)
      .lineTo({bottomLeft, box.b})
      .arcTo(bottomLeft, bottomLeft, radian::cd4, radian::cd4)
      .lineTo({0, topLeft})
      .arcTo(topLeft, topLeft, radian::cd2, radian::cd4)
      .close();
  return path;
}

}  // namespace

void RectShape::define(const Box& box, Figure& figure) const {
  figure.solid(polygon({{0, 0}, {box.r, 0}, {box.r, box.b}, {0, box.b}}));
  figure.text(0, 0, box.r, box.b);
}

void RoundRectShape::define(const Box& box, Figure& figure) const {
  // The limit of 50000 makes the radius at most half the short side, where neighbouring arcs meet
  // and the short sides become half circles. In a 200 by 100 box 16667 gives a radius of 16.7 and
  // a text inset of 4.9.
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x2 = box.w - x1;
  const float y2 = box.h - x1;
  const float il = roundInset * x1 / 100000;
  Path path;
  path.moveTo({0, x1})
      .arcTo(x1, x1, radian::cd2, radian::cd4)
      .lineTo({x2, 0})
      .arcTo(x1, x1, radian::threeCd4, radian::cd4)
      .lineTo({box.r, y2})
      .arcTo(x1, x1, 0, radian::cd4)
      .lineTo({x1, box.b})
      .arcTo(x1, x1, radian::cd4, radian::cd4)
      .close();
  figure.solid(path);
  figure.text(il, il, box.w - il, box.h - il);
}

void Round1RectShape::define(const Box& box, Figure& figure) const {
  const float dx1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  Path path;
  path.moveTo({0, 0})
      .lineTo({box.w - dx1, 0})
      .arcTo(dx1, dx1, radian::threeCd4, radian::cd4)
      .lineTo({box.r, box.b})
      .lineTo({0, box.b})
      .close();
  figure.solid(path);
  // A single corner is rounded, so just the right side of the text moves in; the other three stay
  // on the box.
  figure.text(0, 0, box.w - dx1 * roundInset / 100000, box.b);
}

void Round2SameRectShape::define(const Box& box, Figure& figure) const {
  const float tx1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float bx1 = box.ss * pin(0, box.adjust(1), 50000) / 100000;
  const float tdx = tx1 * roundInset / 100000;
  const float bdx = bx1 * roundInset / 100000;
  // Both text sides use the inset of the larger radius, top or bottom, while the top and the
  // bottom each keep their own.
  const float il = ifPositive(tx1 - bx1, tdx, bdx);
  figure.solid(roundedCorners(box, tx1, tx1, bx1, bx1));
  figure.text(il, tdx, box.w - il, box.h - bdx);
}

void Round2DiagRectShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float a = box.ss * pin(0, box.adjust(1), 50000) / 100000;
  const float dx1 = x1 * roundInset / 100000;
  const float dx2 = a * roundInset / 100000;
  const float dx = ifPositive(dx1 - dx2, dx1, dx2);
  // The radii go in clockwise from the top left, so the first adjust value rounds the top left and
  // bottom right corners and the second the other two.
  figure.solid(roundedCorners(box, x1, a, x1, a));
  figure.text(dx, dx, box.w - dx, box.h - dx);
}

void Snip1RectShape::define(const Box& box, Figure& figure) const {
  const float dx1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x1 = box.w - dx1;
  figure.solid(polygon({{0, 0}, {x1, 0}, {box.r, dx1}, {box.r, box.b}, {0, box.b}}));
  // The text's top right corner is the middle of the cut, half its length in from both edges.
  figure.text(0, dx1 * 0.5f, (x1 + box.w) * 0.5f, box.b);
}

void Snip2SameRectShape::define(const Box& box, Figure& figure) const {
  const float tx1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float bx1 = box.ss * pin(0, box.adjust(1), 50000) / 100000;
  const float by1 = box.h - bx1;
  // The wider of the two cuts sets both side insets, so the text clears the top and the bottom
  // pair alike.
  const float il = ifPositive(tx1 - bx1, tx1, bx1) * 0.5f;
  figure.solid(polygon({{tx1, 0},
                        {box.w - tx1, 0},
                        {box.r, tx1},
                        {box.r, by1},
                        {box.w - bx1, box.b},
                        {bx1, box.b},
                        {0, by1},
                        {0, tx1}}));
  figure.text(il, tx1 * 0.5f, box.w - il, (by1 + box.h) * 0.5f);
}

void Snip2DiagRectShape::define(const Box& box, Figure& figure) const {
  // The first value cuts the top left and bottom right corners, the second the other diagonal. The
  // larger one insets the text on all four sides.
  const float lx1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float rx1 = box.ss * pin(0, box.adjust(1), 50000) / 100000;
  const float il = ifPositive(lx1 - rx1, lx1, rx1) * 0.5f;
  figure.solid(polygon({{lx1, 0},
                        {box.w - rx1, 0},
                        {box.r, rx1},
                        {box.r, box.h - lx1},
                        {box.w - lx1, box.b},
                        {rx1, box.b},
                        {0, box.h - rx1},
                        {0, lx1}}));
  figure.text(il, il, box.w - il, box.h - il);
}

void SnipRoundRectShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float dx2 = box.ss * pin(0, box.adjust(1), 50000) / 100000;
  const float x2 = box.w - dx2;
  // The top left corner is round and the top right one is cut, so the left and top insets come
  // from the radius, while the right side stops at the middle of the cut.
  const float il = roundInset * x1 / 100000;
  Path path;
  path.moveTo({x1, 0})
      .lineTo({x2, 0})
      .lineTo({box.r, dx2})
      .lineTo({box.r, box.b})
      .lineTo({0, box.b})
      .lineTo({0, x1})
      .arcTo(x1, x1, radian::cd2, radian::cd4)
      .close();
  figure.solid(path);
  figure.text(il, il, (x2 + box.w) * 0.5f, box.b);
}

void FrameShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x4 = box.w - x1;
  const float y4 = box.h - x1;
  Path path = polygon({{0, 0}, {box.r, 0}, {box.r, box.b}, {0, box.b}});
  // The opening runs counterclockwise against the clockwise outer edge. With a nonzero winding
  // rule, the same direction for both would fill the opening.
  path.subPath({{x1, x1}, {x1, y4}, {x4, y4}, {x4, x1}}).close();
  figure.solid(path);
  figure.text(x1, x1, x4, y4);
}

void HalfFrameShape::define(const Box& box, Figure& figure) const {
  // The order matters: the vertical arm's width x1 is settled first, because the height still free
  // on the box's diagonal at x1 limits the horizontal arm's thickness y1. In a 100 by 100 box with
  // x1 at 33.3, y1 can reach 66.7, where the inner corner touches the diagonal.
  const float maxAdj2 = 100000 * box.w / box.ss;
  const float x1 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float g2 = box.h - box.h * x1 / box.w;
  const float maxAdj1 = 100000 * g2 / box.ss;
  const float y1 = box.ss * pin(0, box.adjust(0), maxAdj1) / 100000;
  // Both arm ends, (x2, y1) and (x1, y2), lie on the diagonal from the top right to the bottom
  // left corner, so the slanting cuts line up.
  const float x2 = box.w - y1 * box.w / box.h;
  const float y2 = box.h - x1 * box.h / box.w;
  figure.solid(polygon({{0, 0}, {box.r, 0}, {x2, y1}, {x1, y1}, {x1, y2}, {0, box.b}}));
  figure.text(0, 0, box.r, box.b);
}

void CornerShape::define(const Box& box, Figure& figure) const {
  const float maxAdj1 = 100000 * box.h / box.ss;
  const float maxAdj2 = 100000 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), maxAdj1);
  const float a2 = pin(0, box.adjust(1), maxAdj2);
  const float x1 = box.ss * a2 / 100000;
  const float y1 = box.h - box.ss * a1 / 100000;
  // The text goes into the longer limb: the bottom one when the box is wider than high, otherwise
  // the upright, which a square box also gets. In a 200 by 100 box with both values 50000, the
  // text is (0, 50) to (200, 100).
  const float d = box.w - box.h;
  figure.solid(polygon({{0, 0}, {x1, 0}, {x1, y1}, {box.r, y1}, {box.r, box.b}, {0, box.b}}));
  figure.text(0, ifPositive(d, y1, 0), ifPositive(d, box.w, x1), box.b);
}

void DiagStripeShape::define(const Box& box, Figure& figure) const {
  const float a = pin(0, box.adjust(0), 100000);
  // The value moves the upper edge of the stripe towards the diagonal: at 0 the shape is the whole
  // top left triangle, and at 100000 the two edges coincide.
  const float x2 = box.w * a / 100000;
  const float y2 = box.h * a / 100000;
  figure.solid(polygon({{0, y2}, {x2, 0}, {box.r, 0}, {0, box.b}}));
  figure.text(0, 0, (box.w + x2) * 0.5f, (box.h + y2) * 0.5f);
}

void PlusShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.ss * pin(0, box.adjust(0), 50000) / 100000;
  const float x2 = box.w - x1;
  const float y2 = box.h - x1;
  // The text fills one bar of the cross edge to edge: the horizontal bar in a wide box, the
  // vertical one in a tall or square box.
  const float d = box.w - box.h;
  figure.solid(polygon({{0, x1},
                        {x1, x1},
                        {x1, 0},
                        {x2, 0},
                        {x2, x1},
                        {box.r, x1},
                        {box.r, y2},
                        {x2, y2},
                        {x2, box.b},
                        {x1, box.b},
                        {x1, y2},
                        {0, y2}}));
  figure.text(ifPositive(d, 0, x1), ifPositive(d, x1, 0), ifPositive(d, box.w, x2), ifPositive(d, y2, box.h));
}

std::span<const ShapeFactoryEntry> basicShapeEntries() {
  // The table has static storage, so the returned span stays valid after the call.
  static constexpr ShapeFactoryEntry entries[] = {
      {771, makeShape<EllipseShape>},
      {773, makeShape<LineShape>},
      {777, makeShape<RectShape>},
      {784, makeShape<RoundRectShape>},
      {800, makeShape<ArcShape>},
      {819, makeShape<TriangleShape>},
      {820, makeShape<TrapezoidShape>},
      {821, makeShape<ParallelogramShape>},
      {822, makeShape<DiamondShape>},
      {823, makeShape<PentagonShape>},
      {824, makeShape<HexagonShape>},
      {825, makeShape<HeptagonShape>},
      {826, makeShape<OctagonShape>},
      {827, makeShape<DecagonShape>},
      {828, makeShape<DodecagonShape>},
      {829, makeShape<HalfFrameShape>},
      {830, makeShape<CornerShape>},
      {831, makeShape<DiagStripeShape>},
      {832, makeShape<PlusShape>},
      {863, makeShape<RtTriangleShape>},
      {909, makeShape<FrameShape>},
      {912, makeShape<Snip2SameRectShape>},
      {913, makeShape<Snip2DiagRectShape>},
      {914, makeShape<Snip1RectShape>},
      {915, makeShape<SnipRoundRectShape>},
      {916, makeShape<Round2SameRectShape>},
      {917, makeShape<Round2DiagRectShape>},
      {918, makeShape<Round1RectShape>},
      {946, makeShape<BlockArcShape>},
      {947, makeShape<ChordShape>},
      {948, makeShape<PieShape>},
      {1000, makeShape<LineInvShape>},
      {1001, makeShape<NonIsoscelesTrapezoidShape>},
      {1006, makeShape<PieWedgeShape>},
  };
  return entries;
}

}  // namespace smartarttovect
