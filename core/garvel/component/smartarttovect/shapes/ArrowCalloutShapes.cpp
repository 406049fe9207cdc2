/*
 * Turns a box and its adjust values into one closed callout polygon, handed over as a single
 * solid, plus a text rectangle limited to the box part. For an arrow on one side, or on two
 * opposite sides, across() first pins the adjust values and places head and shaft; define() then
 * converts the results to coordinates, with width and height exchanged for the vertical arrows.
 * The four-way callout pins its own values, because its arrows share both axes. The table at the
 * end ties numeric ids to the functions that make these shapes.
 */
#include "garvel/component/smartarttovect/shapes/ArrowCalloutShapes.h"

namespace smartarttovect {
namespace {

// The callouts with one or two heads share their first guides: the pinned adjust values and the positions across
// the arrow. `along` is the box extent the arrow runs along, `across` the other; two heads share the extent.
struct Across {
  float headLength;  ///< ss * a3 / 100000
  float boxShare;    ///< a4: the box part's extent in adjust units
  float head1;       ///< the head's near edge: centre - half its width
  float shaft1;      ///< the shaft's near edge
  float shaft2;      ///< the shaft's far edge
  float head2;       ///< the head's far edge
};

// The pins depend on each other, so their order matters: a2 limits a1, and a3 limits a4. The limit
// on a2 keeps the head inside the box, and a1 <= 2 * a2 keeps the shaft no wider than the head.
// With along 200, acrossExtent 100, ss 100 and adjust values 25000, 25000, 25000, 64977, the head
// is 25 long and the edges across fall at 25, 37.5, 62.5 and 75.
Across across(const Box& box, float along, float acrossExtent, bool twoHeads) {
  const float maxAdj2 = 50000 * acrossExtent / box.ss;
  const float a2 = pin(0, box.adjust(1), maxAdj2);
  const float a1 = pin(0, box.adjust(0), a2 * 2);
  const float maxAdj3 = (twoHeads ? 50000 : 100000) * along / box.ss;
  const float a3 = pin(0, box.adjust(2), maxAdj3);
  // q2 is the part of `along` that the heads use up, in adjust units, and a4 may take only the
  // rest. With one head, ss 100, a3 25000 and along 200 it is 12500, so a4 stops at 87500, where
  // the box part ends exactly at the head and the shaft has no length left. Two heads double the
  // share.
  const float q2 = twoHeads ? box.ss * a3 / (along * 0.5f) : box.ss * a3 / along;
  const float a4 = pin(0, box.adjust(3), 100000 - q2);
  const float halfHead = box.ss * a2 / 100000;
  const float halfShaft = box.ss * a1 / 200000;
  const float centre = acrossExtent * 0.5f;
  return {box.ss * a3 / 100000, a4, centre - halfHead, centre - halfShaft, centre + halfShaft, centre + halfHead};
}

}  // namespace

void LeftArrowCalloutShape::define(const Box& box, Figure& figure) const {
  // The binding goes by position and every field is a float, so reordering the fields of Across
  // would compile and silently swap coordinates here and in the other callouts that call across().
  const auto [x1, a4, y1, y2, y3, y4] = across(box, box.w, box.h, false);
  const float x2 = box.w - box.w * a4 / 100000;
  figure.solid(polygon({{0, box.vc},
                        {x1, y1},
                        {x1, y2},
                        {x2, y2},
                        {x2, 0},
                        {box.r, 0},
                        {box.r, box.b},
                        {x2, box.b},
                        {x2, y3},
                        {x1, y3},
                        {x1, y4}}));
  figure.text(x2, 0, box.r, box.b);
}

void RightArrowCalloutShape::define(const Box& box, Figure& figure) const {
  const auto [dx3, a4, y1, y2, y3, y4] = across(box, box.w, box.h, false);
  // The head length is measured from the right edge here, while the box part grows from the left;
  // across() guarantees x2 <= x3.
  const float x3 = box.w - dx3;
  const float x2 = box.w * a4 / 100000;
  figure.solid(polygon({{0, 0},
                        {x2, 0},
                        {x2, y2},
                        {x3, y2},
                        {x3, y1},
                        {box.r, box.vc},
                        {x3, y4},
                        {x3, y3},
                        {x2, y3},
                        {x2, box.b},
                        {0, box.b}}));
  figure.text(0, 0, x2, box.b);
}

void UpArrowCalloutShape::define(const Box& box, Figure& figure) const {
  // The vertical arrows pass the height as `along` and the width as the extent across, so the head
  // length becomes a y and the four edges become x values.
  const auto [y1, a4, x1, x2, x3, x4] = across(box, box.h, box.w, false);
  const float y2 = box.h - box.h * a4 / 100000;
  figure.solid(polygon({{0, y2},
                        {x2, y2},
                        {x2, y1},
                        {x1, y1},
                        {box.hc, 0},
                        {x4, y1},
                        {x3, y1},
                        {x3, y2},
                        {box.r, y2},
                        {box.r, box.b},
                        {0, box.b}}));
  figure.text(0, y2, box.r, box.b);
}

void DownArrowCalloutShape::define(const Box& box, Figure& figure) const {
  const auto [dy3, a4, x1, x2, x3, x4] = across(box, box.h, box.w, false);
  const float y3 = box.h - dy3;
  const float y2 = box.h * a4 / 100000;
  figure.solid(polygon({{0, 0},
                        {box.r, 0},
                        {box.r, y2},
                        {x3, y2},
                        {x3, y3},
                        {x4, y3},
                        {box.hc, box.b},
                        {x1, y3},
                        {x2, y3},
                        {x2, y2},
                        {0, y2}}));
  figure.text(0, 0, box.r, y2);
}

void LeftRightArrowCalloutShape::define(const Box& box, Figure& figure) const {
  const auto [x1, a4, y1, y2, y3, y4] = across(box, box.w, box.h, true);
  const float x4 = box.w - x1;
  // Half the box part goes to each side of the centre, hence 200000. With w 200, ss 100 and a3
  // 25000, a4 stops at 75000; dx2 is then 75 and x2 is 25, just where the left head ends.
  const float dx2 = box.w * a4 / 200000;
  const float x2 = box.w * 0.5f - dx2, x3 = box.w * 0.5f + dx2;
  figure.solid(polygon({{0, box.vc},
                        {x1, y1},
                        {x1, y2},
                        {x2, y2},
                        {x2, 0},
                        {x3, 0},
                        {x3, y2},
                        {x4, y2},
                        {x4, y1},
                        {box.r, box.vc},
                        {x4, y4},
                        {x4, y3},
                        {x3, y3},
                        {x3, box.b},
                        {x2, box.b},
                        {x2, y3},
                        {x1, y3},
                        {x1, y4}}));
  figure.text(x2, 0, x3, box.b);
}

void UpDownArrowCalloutShape::define(const Box& box, Figure& figure) const {
  const auto [y1, a4, x1, x2, x3, x4] = across(box, box.h, box.w, true);
  const float y4 = box.h - y1;
  const float dy2 = box.h * a4 / 200000;
  const float y2 = box.h * 0.5f - dy2, y3 = box.h * 0.5f + dy2;
  figure.solid(polygon({{0, y2},
                        {x2, y2},
                        {x2, y1},
                        {x1, y1},
                        {box.hc, 0},
                        {x4, y1},
                        {x3, y1},
                        {x3, y2},
                        {box.r, y2},
                        {box.r, y3},
                        {x3, y3},
                        {x3, y4},
                        {x4, y4},
                        {box.hc, box.b},
                        {x1, y4},
                        {x2, y4},
                        {x2, y3},
                        {0, y3}}));
  figure.text(0, y2, box.r, y3);
}

void QuadArrowCalloutShape::define(const Box& box, Figure& figure) const {
  const float a2 = pin(0, box.adjust(1), 50000);
  const float a1 = pin(0, box.adjust(0), a2 + a2);
  // Head length and half head width together stay within half of ss, so neighbouring heads cannot
  // overlap. This also keeps the range for a4 from being empty: a1 <= 2 * a2 <= 100000 - 2 * a3.
  const float a3 = pin(0, box.adjust(2), 50000 - a2);
  // The box part is never narrower than the shafts.
  const float a4 = pin(a1, box.adjust(3), 100000 - (a3 + a3));
  const float hc = box.w * 0.5f, vc = box.h * 0.5f;
  // Heads and shafts are sized from ss and so are alike on all four sides, while the box part
  // follows the width and height separately. In a 100 by 100 box with the default adjust values it
  // runs from about 25.9 to 74.1 on both axes.
  const float dx2 = box.ss * a2 / 100000;
  const float dx3 = box.ss * a1 / 200000;
  const float ah = box.ss * a3 / 100000;
  const float dx1 = box.w * a4 / 200000;
  const float dy1 = box.h * a4 / 200000;
  const float x8 = box.w - ah;
  const float x2 = hc - dx1, x7 = hc + dx1;
  const float x3 = hc - dx2, x6 = hc + dx2;
  const float x4 = hc - dx3, x5 = hc + dx3;
  const float y8 = box.h - ah;
  const float y2 = vc - dy1, y7 = vc + dy1;
  const float y3 = vc - dx2, y6 = vc + dx2;
  const float y4 = vc - dx3, y5 = vc + dx3;
  // Each row of eight points covers one quarter: the tip, one side of its head and shaft, a corner
  // of the box part, then the shaft and head edge leading to the next tip. The rows start at the
  // left, top, right and bottom tips.
  figure.solid(polygon({{0, box.vc},     {ah, y3}, {ah, y4}, {x2, y4}, {x2, y2}, {x4, y2}, {x4, ah}, {x3, ah},
                        {box.hc, 0},     {x6, ah}, {x5, ah}, {x5, y2}, {x7, y2}, {x7, y4}, {x8, y4}, {x8, y3},
                        {box.r, box.vc}, {x8, y6}, {x8, y5}, {x7, y5}, {x7, y7}, {x5, y7}, {x5, y8}, {x6, y8},
                        {box.hc, box.b}, {x3, y8}, {x4, y8}, {x4, y7}, {x2, y7}, {x2, y5}, {ah, y5}, {ah, y6}}));
  figure.text(x2, y2, x7, y7);
}

std::span<const ShapeFactoryEntry> arrowCalloutShapeEntries() {
  // The returned span only refers to the table, so the table has to be static to outlive the call.
  static constexpr ShapeFactoryEntry entries[] = {
      {881, makeShape<RightArrowCalloutShape>},     {882, makeShape<DownArrowCalloutShape>},
      {883, makeShape<LeftArrowCalloutShape>},      {884, makeShape<UpArrowCalloutShape>},
      {885, makeShape<LeftRightArrowCalloutShape>}, {886, makeShape<QuadArrowCalloutShape>},
      {1005, makeShape<UpDownArrowCalloutShape>},
  };
  return entries;
}

}  // namespace smartarttovect
