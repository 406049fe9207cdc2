/*
 * Orders the box's two corners for hit tests and for an inverted outline; whether the outline is
 * currently shown is not recorded here, so the caller has to keep track.
 */
#include "garvel/display/SelectionBox.h"

#include <algorithm>

#include "zvt/device/DeviceContext.h"

namespace zvt {

GDIRECTtag SelectionBox::normalized() const {
  return {std::min(start_.x, end_.x), std::min(start_.y, end_.y), std::max(start_.x, end_.x),
          std::max(start_.y, end_.y)};
}

bool SelectionBox::pointInSelection(int x, int y) const {
  const GDIRECTtag box = normalized();
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

void SelectionBox::invert(HVDC__* context, const MappingMode& mapping) const {
  if (context == nullptr) return;
  GDIRECTtag box = mapping.LPtoDP(normalized());
  // The mapping may flip an axis, so the corners are ordered again in device units.
  box = {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
         std::max(box.top, box.bottom)};
  // Four edges that do not overlap, so that each pixel is inverted once.
  const int right = box.right + 1;
  const int bottom = box.bottom + 1;
  deviceContext::invertRect(context, {box.left, box.top, right, box.top + 1});
  // A box of one row gets only its top edge, one of two rows has no sides, and one a single pixel
  // wide gets no right side.
  if (bottom - 1 > box.top) deviceContext::invertRect(context, {box.left, bottom - 1, right, bottom});
  if (bottom - 1 > box.top + 1) {
    deviceContext::invertRect(context, {box.left, box.top + 1, box.left + 1, bottom - 1});
    if (right - 1 > box.left) deviceContext::invertRect(context, {right - 1, box.top + 1, right, bottom - 1});
  }
}

}  // namespace zvt
