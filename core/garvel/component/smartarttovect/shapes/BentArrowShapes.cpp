/*
 * Builds the arrows whose shaft turns, each as a single closed path, and lists them for the
 * factory. Adjust values are clamped in order of dependence, since a later limit is often computed
 * from an earlier, already clamped value. The rounded bends use an outer radius and an inner one
 * smaller by the shaft's thickness.
 */
#include "garvel/component/smartarttovect/shapes/BentArrowShapes.h"

#include <algorithm>

namespace smartarttovect {

void BentArrowShape::define(const Box& box, Figure& figure) const {
  // The half width of the head is clamped first because it limits the shaft: at no more than twice
  // a2, the shaft is no thicker than the head and dh2 stays at or above zero.
  const float a2 = pin(0, box.adjust(1), 50000);
  const float a1 = pin(0, box.adjust(0), a2 * 2 / 1);
  const float a3 = pin(0, box.adjust(2), 50000);
  const float th = box.ss * a1 / 100000;
  const float aw2 = box.ss * a2 / 100000;
  const float dh2 = aw2 - th * 1 / 2;
  const float ah = box.ss * a3 / 100000;
  // The outer bend must fit both before the head and below the shaft's top edge. In a 100 by 100
  // box with 25000, 25000, 25000 and 43750, bs is min(75, 87.5) = 75, so the radius of 43.75
  // stands and the inner one is 18.75.
  const float bs = std::min(box.w - ah, box.h - dh2);
  const float bd = box.ss * pin(0, box.adjust(3), 100000 * bs / box.ss) / 100000;
  // When the bend is tighter than the shaft is thick, the inner radius stops at zero and the
  // inside corner becomes sharp.
  const float bd2 = std::max(bd - th, 0.0f);
  const float x3 = th + bd2;
  const float x4 = box.w - ah;
  const float y3 = dh2 + th;
  const float y4 = y3 + dh2;
  const float y5 = dh2 + bd;
  Path path;
  path.moveTo({0, box.b})
      .lineTo({0, y5})
      .arcTo(bd, bd, radian::cd2, radian::cd4)
      .lineTo({{x4, dh2}, {x4, 0}, {box.r, aw2}, {x4, y4}, {x4, y3}, {x3, y3}})
      .arcTo(bd2, bd2, radian::threeCd4, -radian::cd4)
      .lineTo({th, box.b})
      .close();
  figure.solid(path);
  figure.text(0, 0, box.r, box.b);
}

void BentUpArrowShape::define(const Box& box, Figure& figure) const {
  const float a1 = pin(0, box.adjust(0), 50000);
  const float a2 = pin(0, box.adjust(1), 50000);
  const float a3 = pin(0, box.adjust(2), 50000);
  const float y1 = box.ss * a3 / 100000;
  // a2 is half the head's width, so x1 lies a full head width from the right edge and the tip x3
  // half of one. The text takes the horizontal limb up to the shaft's right edge.
  const float x1 = box.w - box.ss * a2 / 50000;
  const float x3 = box.w - box.ss * a2 / 100000;
  const float dx2 = box.ss * a1 / 200000;
  const float x2 = x3 - dx2, x4 = x3 + dx2;
  const float y2 = box.h - box.ss * a1 / 100000;
  figure.solid(
      polygon({{0, y2}, {x2, y2}, {x2, y1}, {x1, y1}, {x3, 0}, {box.r, y1}, {x4, y1}, {x4, box.b}, {0, box.b}}));
  figure.text(0, y2, x4, box.b);
}

void UturnArrowShape::define(const Box& box, Figure& figure) const {
  const float a2 = pin(0, box.adjust(1), 25000);
  const float a1 = pin(0, box.adjust(0), a2 * 2);
  const float q2 = a1 * box.ss / box.h;
  const float a3 = pin(0, box.adjust(2), (100000 - q2) * box.h / box.ss);
  // The tip must be low enough to leave room for the head's length and the shaft's thickness,
  // which are shares of the short side while a5 is a share of the height, hence the ss / h.
  const float minAdj5 = (a3 + a1) * box.ss / box.h;
  const float a5 = pin(minAdj5, box.adjust(4), 100000);
  const float th = box.ss * a1 / 100000;
  const float aw2 = box.ss * a2 / 100000;
  const float dh2 = aw2 - th * 0.5f;
  const float y5 = box.h * a5 / 100000;
  const float y4 = y5 - box.ss * a3 / 100000;
  const float x9 = box.w - dh2;
  const float bs = std::min(x9 * 0.5f, y4);
  const float bd = box.ss * pin(0, box.adjust(3), bs * 100000 / box.ss) / 100000;
  const float bd2 = std::max(bd - th, 0.0f);
  const float x3 = th + bd2;
  const float x8 = box.w - aw2;
  const float x6 = x8 - aw2;
  const float x7 = x6 + dh2;
  const float x4 = x9 - bd;
  Path path;
  path.moveTo({0, box.b})
      .lineTo({0, bd})
      .arcTo(bd, bd, radian::cd2, radian::cd4)
      .lineTo({x4, 0})
      .arcTo(bd, bd, radian::threeCd4, radian::cd4)
      .lineTo({{x9, y4}, {box.r, y4}, {x8, y5}, {x6, y4}, {x7, y4}, {x7, x3}})
      .arcTo(bd2, bd2, 0, -radian::cd4)
      .lineTo({x3, th})
      .arcTo(bd2, bd2, radian::threeCd4, -radian::cd4)
      .lineTo({th, box.b})
      .close();
  figure.solid(path);
  figure.text(0, 0, box.r, box.b);
}

void SwooshArrowShape::define(const Box& box, Figure& figure) const {
  // The head leans by a fourteenth of a right angle.
  constexpr float alfa = 385714.28125f;
  // The lower limit of 1 keeps the shaft's end at the head from closing to zero thickness.
  const float a1 = pin(1, box.adjust(0), 75000);
  const float a2 = pin(0, box.adjust(1), 70000 * box.w / box.ss);
  const float ad1 = box.h * a1 / 100000;
  const float xB = box.w - box.ss * a2 / 100000;
  const float yB = 0 + box.ss * 0.125f;
  // The four points of the head's base, C, B, F and E, lie on one leaning line, as each horizontal
  // step is the vertical one times the same tangent.
  const float dx0 = tanOf(box.ss * 0.125f, alfa);
  const float xC = xB - dx0;
  const float yF = yB + ad1;
  const float xF = xB + tanOf(ad1, alfa);
  const float xE = xF + dx0;
  const float yE = yF + box.ss * 0.125f;
  const float yD = 0 + (yE - 0) * 0.5f - box.h / 20;
  const float sixth = box.h / 6;
  Path path;
  // Both curves share the bottom left corner, so the tail tapers to a point there.
  path.moveTo({0, box.b})
      .quadTo({box.w / 6, sixth + sixth}, {xB, yB})
      .lineTo({{xC, 0}, {box.r, yD}, {xE, yE}, {xF, yF}})
      .quadTo({box.w * 0.25f, yF + sixth * 0.5f}, {0, box.b})
      .close();
  figure.solid(path);
  figure.text(0, 0, box.r, box.b);
}

std::span<const ShapeFactoryEntry> bentArrowShapeEntries() {
  // Static storage keeps the span valid for the caller.
  static constexpr ShapeFactoryEntry entries[] = {
      {842, makeShape<BentUpArrowShape>},
      {920, makeShape<UturnArrowShape>},
      {954, makeShape<BentArrowShape>},
      {1004, makeShape<SwooshArrowShape>},
  };
  return entries;
}

}  // namespace smartarttovect
