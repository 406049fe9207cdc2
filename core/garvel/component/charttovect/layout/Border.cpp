/*
 * Draws a frame from its style, the fill before the four side lines, so that the lines lie on top
 * of the fill's edges.
 */
#include "garvel/component/charttovect/layout/Border.h"

namespace charttovect {

void drawBorder(zvt::ZVVect& vect, const zvt::RectBorderStyle& style, const GDIRECTtag& box) {
  const int left = box.left + style.left().margin();
  const int top = box.top + style.top().margin();
  const int right = box.right - style.right().margin();
  const int bottom = box.bottom - style.bottom().margin();
  if (const zvt::Brush* brush = style.brush(); brush != nullptr && !brush->isNull()) {
    vect.rect(left, top, right, bottom, nullptr, brush, nullptr);
  }
  const auto side = [&](const zvt::BorderStyle& border, int x1, int y1, int x2, int y2) {
    if (!border.pen().isNull()) vect.line(x1, y1, x2, y2, &border.pen(), nullptr);
  };
  // The sides run clockwise from the top left corner, each starting where the one before it ended.
  side(style.top(), left, top, right, top);
  side(style.right(), right, top, right, bottom);
  side(style.bottom(), right, bottom, left, bottom);
  side(style.left(), left, bottom, left, top);
}

}  // namespace charttovect
