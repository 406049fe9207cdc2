#include "zvt/style/Palette.h"

#include "zvt/base/Exception.h"

namespace zvt {

Palette::Palette(std::span<const SOPALETTEENTRYtag> entries) {
  entries_.reserve(entries.size());
  for (const SOPALETTEENTRYtag& entry : entries) {
    addColor(ColorRef{entry.red} | ColorRef{entry.green} << 8 | ColorRef{entry.blue} << 16, entry.alpha);
  }
}

void Palette::addColor(ColorRef color, std::uint8_t alpha) { entries_.push_back({color & kRgbMask, alpha}); }

ColorRef Palette::color(std::size_t index) const {
  if (index >= entries_.size()) throw Exception(Result::OutOfRange, "Palette index out of range");
  return entries_[index].color;
}

std::uint8_t Palette::alpha(std::size_t index) const {
  if (index >= entries_.size()) throw Exception(Result::OutOfRange, "Palette index out of range");
  return entries_[index].alpha;
}

ColorRef Palette::resolveColor(ColorRef color) const {
  if (!isPaletteColor(color)) return color & kRgbMask;
  const std::size_t index = color & kPaletteIndexMask;
  return index < entries_.size() ? entries_[index].color : 0;
}

}  // namespace zvt
