#include "zvt/style/RectBorderStyle.h"

#include "zvt/base/Saturate.h"
#include "zvt/style/Palette.h"

namespace zvt {

namespace {

void setSide(BorderStyle& side, const SOBORDERtag& record, const Palette* palette) {
  if (record.width > 0) {
    const auto style = record.style <= static_cast<std::uint32_t>(PenStyle::UserDash)
                           ? static_cast<PenStyle>(record.style)
                           : PenStyle::Solid;
    side.setLine(resolveColor(record.color, palette), record.width, style);
  }
  side.setPadding(std::max(record.padding, 0));
}

}  // namespace

void BorderStyle::setLine(ColorRef color, int width, PenStyle style) { pen_.setPen(color, 0, width, width, style); }

int BorderStyle::size() const { return addSat(addSat(margin_, lineWidth()), padding_); }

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

int RectBorderStyle::outsideWidth() const { return addSat(left_.size(), right_.size()); }

int RectBorderStyle::outsideHeight() const { return addSat(top_.size(), bottom_.size()); }

GDIRECTtag RectBorderStyle::clientRect(const GDIRECTtag& outside) const {
  return {addSat(outside.left, left_.size()), addSat(outside.top, top_.size()), addSat(outside.right, -right_.size()),
          addSat(outside.bottom, -bottom_.size())};
}

GDIRECTtag RectBorderStyle::outsideRect(const GDIRECTtag& client) const {
  return {addSat(client.left, -left_.size()), addSat(client.top, -top_.size()), addSat(client.right, right_.size()),
          addSat(client.bottom, bottom_.size())};
}

}  // namespace zvt
