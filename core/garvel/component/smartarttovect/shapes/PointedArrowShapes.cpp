/*
 * Builds four right-pointing arrows from straight edges. Each define limits the head's depth by
 * the box's width, derives the shaft and head corners from it, and gives the figure its outline
 * and a text rectangle that follows the slanted edges. The classes share no state and meet only in
 * the entry table.
 */
#include "garvel/component/smartarttovect/shapes/PointedArrowShapes.h"

namespace smartarttovect {

void ChevronShape::define(const Box& box, Figure& figure) const {
  // The cap is the width expressed in the adjust value's unit, so the notch never exceeds the
  // width. In a 200 by 100 box the cap is 200000, and 50000 gives a notch of 50.
  const float notch = percent(box.ss, pin(0, box.adjust(0), 100000 * box.w / box.ss));
  const float shoulder = box.w - notch;
  const float dx = shoulder - notch;
  figure.solid(polygon({{0, 0}, {shoulder, 0}, {box.r, box.vc}, {shoulder, box.b}, {0, box.b}, {notch, box.vc}}));
  // Once the notch passes half the width, notch and shoulder change places and dx turns negative;
  // the text then takes the full width instead of an inverted rectangle.
  figure.text(ifPositive(dx, notch, 0), 0, ifPositive(dx, shoulder, box.w), box.b);
}

void HomePlateShape::define(const Box& box, Figure& figure) const {
  const float x1 = box.w - percent(box.ss, pin(0, box.adjust(0), 100000 * box.w / box.ss));
  figure.solid(polygon({{0, 0}, {x1, 0}, {box.r, box.vc}, {x1, box.b}, {0, box.b}}));
  // The text may run halfway into the point: with the shoulder at 150 and the tip at 200 it ends
  // at 175.
  figure.text(0, 0, (x1 + box.w) * 0.5f, box.b);
}

void NotchedRightArrowShape::define(const Box& box, Figure& figure) const {
  const float maxAdj2 = 100000 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float dx2 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float x2 = box.w - dx2;
  const float dy1 = box.h * a1 / 200000;
  const float y1 = box.h * 0.5f - dy1;
  const float y2 = box.h * 0.5f + dy1;
  // The notch is as deep as the head is slanted, so its edges run parallel to the head's.
  const float x1 = dy1 * dx2 / (box.h * 0.5f);
  figure.solid(polygon({{0, y1}, {x2, y1}, {x2, 0}, {box.r, box.vc}, {x2, box.b}, {x2, y2}, {0, y2}, {x1, box.vc}}));
  // The right edge is where the head's slant meets the shaft's lines: 200 by 100 with the defaults
  // gives x1 = 25 and a right edge of 175.
  figure.text(x1, y1, box.w - x1, y2);
}

void StripedRightArrowShape::define(const Box& box, Figure& figure) const {
  // The head may take 84375 of 100000 parts of the width. The remaining 15625 match the 5/32 of
  // the shorter side in x4, so x5 cannot fall left of x4 and the shaft never turns inside out.
  const float maxAdj2 = 84375 * box.w / box.ss;
  const float a1 = pin(0, box.adjust(0), 100000);
  const float x4 = box.ss * 5 * 0.03125f;
  const float dx5 = box.ss * pin(0, box.adjust(1), maxAdj2) / 100000;
  const float x5 = box.w - dx5;
  const float dy1 = box.h * a1 / 200000;
  const float y1 = box.h * 0.5f - dy1;
  const float y2 = box.h * 0.5f + dy1;
  const float x6 = box.w - dy1 * dx5 / (box.h * 0.5f);
  // The bars' edges at a thirty-second, a sixteenth and an eighth of the shorter side.
  const float ssd32 = box.ss * 0.03125f, ssd16 = box.ss * 0.0625f, ssd8 = box.ss * 0.125f;
  Path path = polygon({{0, y1}, {ssd32, y1}, {ssd32, y2}, {0, y2}});
  path.subPath({{ssd16, y1}, {ssd8, y1}, {ssd8, y2}, {ssd16, y2}}).close();
  path.subPath({{x4, y1}, {x5, y1}, {x5, 0}, {box.r, box.vc}, {x5, box.b}, {x5, y2}, {x4, y2}}).close();
  figure.solid(path);
  figure.text(x4, y1, x6, y2);
}

std::span<const ShapeFactoryEntry> pointedArrowShapeEntries() {
  static constexpr ShapeFactoryEntry entries[] = {
      {843, makeShape<StripedRightArrowShape>},
      {844, makeShape<NotchedRightArrowShape>},
      {845, makeShape<HomePlateShape>},
      {846, makeShape<ChevronShape>},
  };
  return entries;
}

}  // namespace smartarttovect
