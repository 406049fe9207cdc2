/*
 * Builds the straight block arrows with one to four heads as polygons, and lists them for the
 * factory. Each method clamps the adjust values, places the heads' bases and the shaft's edges,
 * and then extends the text rectangle from the shaft into the heads as far as their slanting sides
 * allow. The arrows with one or two opposite heads take the shaft as a share of the box's cross
 * side, while those that branch measure everything from the short side. The left-right arrow
 * computes its geometry in one helper, which also serves callers that need the bare outline.
 */
#include "garvel/component/smartarttovect/shapes/BlockArrowShapes.h"

namespace smartarttovect {

// The single and double arrows. Their tips lie on the integer centre lines (box.hc, box.vc); the shaft edges and
// the heads' bases are rounded guides, so with an odd side the tip sits half a unit off their middle.

void LeftArrowShape::define(const Box& box, Figure& figure) const {
  // The head's length is a share of the short side, so the limit is scaled by w / ss to let the
  // head take up the whole width at most.
  const float maxAdj2 = 100000 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float x2 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float dy1 = box.h * a1 / 200000;
  const float y1 = box.h * 0.5f - dy1;
  const float y2 = box.h * 0.5f + dy1;
  // The text reaches into the head to where the shaft's edge, prolonged, meets the slanting side.
  // In a 100 by 100 box with both values 50000, x2 is 50 and y1 is 25, so x1 is 50 - 25 * 50 / 50
  // = 25.
  const float x1 = x2 - y1 * x2 / (box.h * 0.5f);
  figure.solid(polygon({{0, box.vc}, {x2, 0}, {x2, y1}, {box.r, y1}, {box.r, y2}, {x2, y2}, {x2, box.b}}));
  figure.text(x1, y1, box.r, y2);
}

void RightArrowShape::define(const Box& box, Figure& figure) const {
  const float maxAdj2 = 100000 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float dx1 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float x1 = box.w - dx1;
  const float dy1 = box.h * a1 / 200000;
  const float y1 = box.h * 0.5f - dy1;
  const float y2 = box.h * 0.5f + dy1;
  // The mirror of the left arrow's rule: the text ends inside the head, on its slanting side, at
  // 75 for the same box and values.
  const float x2 = x1 + y1 * dx1 / (box.h * 0.5f);
  figure.solid(polygon({{0, y1}, {x1, y1}, {x1, 0}, {box.r, box.vc}, {x1, box.b}, {x1, y2}, {0, y2}}));
  figure.text(0, y1, x2, y2);
}

void UpArrowShape::define(const Box& box, Figure& figure) const {
  // The roles of the sides are swapped against the horizontal arrows: the head's length is limited
  // by the height and the shaft is a share of the width.
  const float maxAdj2 = 100000 * box.h / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float y2 = 0 + box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float dx1 = box.w * a1 / 200000;
  const float x1 = box.w * 0.5f - dx1;
  const float x2 = box.w * 0.5f + dx1;
  const float y1 = y2 - x1 * y2 / (box.w * 0.5f);
  // The standard's path run backwards from the same first point.
  figure.solid(polygon({{0, y2}, {x1, y2}, {x1, box.b}, {x2, box.b}, {x2, y2}, {box.r, y2}, {box.hc, 0}}));
  figure.text(x1, y1, x2, box.b);
}

void DownArrowShape::define(const Box& box, Figure& figure) const {
  const float maxAdj2 = 100000 * box.h / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float dy1 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float y1 = box.h - dy1;
  const float dx1 = box.w * a1 / 200000;
  const float x1 = box.w * 0.5f - dx1;
  const float x2 = box.w * 0.5f + dx1;
  // The text runs from the flat end at the top down into the head, to where the shaft's sides meet
  // the slanting ones.
  const float y2 = y1 + x1 * dy1 / (box.w * 0.5f);
  figure.solid(polygon({{0, y1}, {x1, y1}, {x1, 0}, {x2, 0}, {x2, y1}, {box.r, y1}, {box.hc, box.b}}));
  figure.text(x1, 0, x2, y2);
}

void UpDownArrowShape::define(const Box& box, Figure& figure) const {
  // Half the single arrow's limit, because two heads share the height: at the maximum their bases
  // meet in the middle and the shaft vanishes.
  const float maxAdj2 = 50000 * box.h / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float y2 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float y3 = box.h - y2;
  const float dx1 = box.w * a1 / 200000;
  const float x1 = box.w * 0.5f - dx1;
  const float x2 = box.w * 0.5f + dx1;
  const float dy1 = x1 * y2 / (box.w * 0.5f);
  figure.solid(polygon({{0, y2},
                        {box.hc, 0},
                        {box.r, y2},
                        {x2, y2},
                        {x2, y3},
                        {box.r, y3},
                        {box.hc, box.b},
                        {0, y3},
                        {x1, y3},
                        {x1, y2}}));
  // dy1 is added at both ends, so the text enters both heads by the same amount.
  figure.text(x1, y2 - dy1, x2, y3 + dy1);
}

// The one place where this arrow's geometry is computed, for `define` and `outline` alike, so the
// two can't drift apart. The text's left and right limits come back through x1 and x4, apart from
// the outline itself.
LeftRightArrowShape::Outline LeftRightArrowShape::outlineFor(const Box& box, float& x1, float& x4) {
  const float maxAdj2 = 50000 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float x2 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float x3 = box.w - x2;
  const float dy = box.h * a1 / 200000;
  const float y1 = box.h * 0.5f - dy;
  const float y2 = box.h * 0.5f + dy;
  const float dx1 = y1 * x2 / (box.h * 0.5f);
  x1 = x2 - dx1;
  x4 = x3 + dx1;
  // `define` unpacks this by position, so the order of the four values has to match the names
  // there.
  return {x2, x3, y1, y2};
}

LeftRightArrowShape::Outline LeftRightArrowShape::outline() const {
  float x1 = 0, x4 = 0;
  // Works on the box from `currentBox()`, not on one passed in, and drops the two text limits.
  return outlineFor(currentBox(), x1, x4);
}

void LeftRightArrowShape::define(const Box& box, Figure& figure) const {
  float x1 = 0, x4 = 0;
  const auto [x2, x3, y1, y2] = outlineFor(box, x1, x4);
  figure.solid(polygon({{0, box.vc},
                        {x2, 0},
                        {x2, y1},
                        {x3, y1},
                        {x3, 0},
                        {box.r, box.vc},
                        {x3, box.b},
                        {x3, y2},
                        {x2, y2},
                        {x2, box.b}}));
  figure.text(x1, y1, x4, y2);
}

void QuadArrowShape::define(const Box& box, Figure& figure) const {
  // The clamping order carries the limits: the head's half width a2 comes first, then the shaft a1
  // at no more than the full head width, then the head's length a3.
  const float a2 = pin(0, box.adjust(1), 50000);
  const float maxAdj1 = a2 * 2 / 1;
  const float a1 = pin(0, box.adjust(0), maxAdj1);
  // Head length plus half a head's width may not exceed half the short side, or neighbouring heads
  // would overlap. With a2 at 22500 the length can reach 27500.
  const float maxAdj3 = (100000 - maxAdj1) * 1 / 2;
  const float a3 = pin(0, box.adjust(2), maxAdj3);
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  // The head's length serves in both directions, so x1 also appears as a height in the points of
  // the upper head.
  const float x1 = box.ss * a3 / 100000;
  const float dx2 = box.ss * a2 / 100000;
  const float x2 = hc - dx2, x5 = hc + dx2;
  const float dx3 = box.ss * a1 / 200000;
  const float x3 = hc - dx3, x4 = hc + dx3;
  const float x6 = box.w - x1;
  const float y2 = vc - dx2, y5 = vc + dx2;
  const float y3 = vc - dx3, y4 = vc + dx3;
  const float y6 = box.h - x1;
  // By similar triangles, the depth at which the head is as wide as the shaft. With a1, a2 and a3
  // all 22500 in a 100 by 100 box it is 11.25 * 22.5 / 22.5 = 11.25.
  const float il = dx3 * x1 / dx2;
  figure.solid(
      polygon({{0, box.vc}, {x1, y2}, {x1, y3},        {x3, y3}, {x3, x1},        {x2, x1}, {box.hc, 0}, {x5, x1},
               {x4, x1},    {x4, y3}, {x6, y3},        {x6, y2}, {box.r, box.vc}, {x6, y5}, {x6, y4},    {x4, y4},
               {x4, y6},    {x5, y6}, {box.hc, box.b}, {x2, y6}, {x3, y6},        {x3, y4}, {x1, y4},    {x1, y5}}));
  figure.text(il, y3, box.w - il, y4);
}

void LeftUpArrowShape::define(const Box& box, Figure& figure) const {
  const float a2 = pin(0, box.adjust(1), 50000);
  const float maxAdj1 = a2 + a2;
  const float a1 = pin(0, box.adjust(0), maxAdj1);
  // Here a head's length and a full head width share the short side, because the other arrow's
  // head lies against the box's edge and not on its middle.
  const float a3 = pin(0, box.adjust(2), 100000 - maxAdj1);
  const float x1 = box.ss * a3 / 100000;
  // Division by 50000 gives the full head width, and by 100000 below the half that leads to the
  // centre line. With a2 at 25000 and a short side of 100, these are 50 and 25.
  const float dx2 = box.ss * a2 / 50000;
  const float x2 = box.w - dx2, y2 = box.h - dx2;
  const float dx4 = box.ss * a2 / 100000;
  const float x4 = box.w - dx4, y4 = box.h - dx4;
  const float dx3 = box.ss * a1 / 200000;
  const float x3 = x4 - dx3, x5 = x4 + dx3;
  const float y3 = y4 - dx3, y5 = y4 + dx3;
  figure.solid(polygon({{0, y4},
                        {x1, y2},
                        {x1, y3},
                        {x3, y3},
                        {x3, x1},
                        {x2, x1},
                        {x4, 0},
                        {box.r, x1},
                        {x5, x1},
                        {x5, y5},
                        {x1, y5},
                        {x1, box.b}}));
  // The text follows the horizontal shaft from inside the left head to the centre line of the
  // upright one.
  figure.text(dx3 * x1 / dx4, y3, x4, y5);
}

void LeftRightUpArrowShape::define(const Box& box, Figure& figure) const {
  const float a2 = pin(0, box.adjust(1), 50000);
  const float maxAdj1 = a2 + a2;
  const float a1 = pin(0, box.adjust(0), maxAdj1);
  // Halved because the left and right heads both have to fit beside the upper head's full width:
  // twice a3 plus twice a2 stays within 100000.
  const float a3 = pin(0, box.adjust(2), (100000 - maxAdj1) * 0.5f);
  const float hc = box.w * 0.5f;
  const float x1 = box.ss * a3 / 100000;
  const float dx2 = box.ss * a2 / 100000;
  const float x2 = hc - dx2, x5 = hc + dx2;
  const float dx3 = box.ss * a1 / 200000;
  const float x3 = hc - dx3, x4 = hc + dx3;
  const float x6 = box.w - x1;
  // The side heads stand on the bottom edge, so their top is a full head width above it and their
  // tips y4 half of one.
  const float y2 = box.h - box.ss * a2 / 50000;
  const float y4 = box.h - dx2;
  const float y3 = y4 - dx3, y5 = y4 + dx3;
  const float il = dx3 * x1 / dx2;
  figure.solid(polygon({{0, y4},
                        {x1, y2},
                        {x1, y3},
                        {x3, y3},
                        {x3, x1},
                        {x2, x1},
                        {box.hc, 0},
                        {x5, x1},
                        {x4, x1},
                        {x4, y3},
                        {x6, y3},
                        {x6, y2},
                        {box.r, y4},
                        {x6, box.b},
                        {x6, y5},
                        {x1, y5},
                        {x1, box.b}}));
  // The horizontal bar holds the text, which enters the left and right heads equally and leaves
  // the upright shaft free.
  figure.text(il, y3, box.w - il, y5);
}

std::span<const ShapeFactoryEntry> blockArrowShapeEntries() {
  // As the array is static, the span outlives the call.
  static constexpr ShapeFactoryEntry entries[] = {
      {833, makeShape<RightArrowShape>}, {834, makeShape<LeftArrowShape>},        {835, makeShape<UpArrowShape>},
      {836, makeShape<DownArrowShape>},  {837, makeShape<LeftRightArrowShape>},   {838, makeShape<UpDownArrowShape>},
      {839, makeShape<QuadArrowShape>},  {840, makeShape<LeftRightUpArrowShape>}, {841, makeShape<LeftUpArrowShape>},
  };
  return entries;
}

}  // namespace smartarttovect
