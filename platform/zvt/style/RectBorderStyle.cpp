/*
 * Turns a host border record into four sides and works out the room they take. The constructor
 * passes each part of the record through setSide, and every inset then comes from
 * BorderStyle::size. The width, height and rectangle methods add or subtract those insets through
 * grow, so an extreme size stops at the limits of int instead of wrapping.
 */
#include "zvt/style/RectBorderStyle.h"

#include <cstdint>

#include "zvt/base/Saturate.h"
#include "zvt/style/Palette.h"

namespace zvt {

namespace {

// The margin is not touched. With a record width of 0 or less the side keeps the pen it came with,
// the null pen when the constructor calls.
void setSide(BorderStyle& side, const SOBORDERtag& record, const Palette* palette) {
  if (record.width > 0) {
    // A number past UserDash becomes a solid line, so no value beyond the named styles is cast.
    const auto style = record.style <= static_cast<std::uint32_t>(PenStyle::UserDash)
                           ? static_cast<PenStyle>(record.style)
                           : PenStyle::Solid;
    side.setLine(resolveColor(record.color, palette), record.width, style);
  }
  // Set even without a line, so such a side can still take room; a negative padding counts as 0.
  side.setPadding(std::max(record.padding, 0));
}

// Sizes come from documents, so sums are taken wide and saturated. Negating a size is safe in 64 bits too.
int grow(int value, std::int64_t by, std::int64_t more = 0) { return saturate(std::int64_t{value} + by + more); }

}  // namespace

void BorderStyle::setLine(ColorRef color, int width, PenStyle style) { pen_.setPen(color, 0, width, width, style); }

int BorderStyle::size() const { return grow(margin_, lineWidth(), padding_); }

RectBorderStyle::RectBorderStyle(const SOFRAMEBORDERtag& border, const Palette* palette, const ZQRDGENINFOtag*) {
  setSide(top_, border.top, palette);
  setSide(left_, border.left, palette);
  setSide(bottom_, border.bottom, palette);
  setSide(right_, border.right, palette);
}

void RectBorderStyle::setLine(ColorRef color, int width, PenStyle style) {
  for (BorderStyle* side : {&top_, &left_, &bottom_, &right_}) side->setLine(color, width, style);
}

void RectBorderStyle::setMargin(int margin) {
  for (BorderStyle* side : {&top_, &left_, &bottom_, &right_}) side->setMargin(margin);
}

void RectBorderStyle::setPadding(int padding) {
  for (BorderStyle* side : {&top_, &left_, &bottom_, &right_}) side->setPadding(padding);
}

int RectBorderStyle::getOutsideWidth(int client) const { return grow(client, leftInset(), rightInset()); }

int RectBorderStyle::getOutsideHeight(int client) const { return grow(client, topInset(), bottomInset()); }

// Not held at 0: insets of 9 and 5 leave -4 of an outside width of 10.
int RectBorderStyle::getClientWidth(int outside) const {
  return grow(outside, -std::int64_t{leftInset()}, -std::int64_t{rightInset()});
}

int RectBorderStyle::getClientHeight(int outside) const {
  return grow(outside, -std::int64_t{topInset()}, -std::int64_t{bottomInset()});
}

GDIRECTtag RectBorderStyle::clientRect(const GDIRECTtag& outside) const {
  return {grow(outside.left, leftInset()), grow(outside.top, topInset()),
          grow(outside.right, -std::int64_t{rightInset()}), grow(outside.bottom, -std::int64_t{bottomInset()})};
}

GDIRECTtag RectBorderStyle::outsideRect(const GDIRECTtag& client) const {
  return {grow(client.left, -std::int64_t{leftInset()}), grow(client.top, -std::int64_t{topInset()}),
          grow(client.right, rightInset()), grow(client.bottom, bottomInset())};
}

}  // namespace zvt
