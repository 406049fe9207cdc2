/*
 * Converts packed colours, red in the lowest byte, to hue, saturation and lightness and back, and
 * keeps a list of palette entries. Direct access by index throws on a bad index, while resolving a
 * colour does not.
 */
#include "zvt/style/Palette.h"

#include <algorithm>
#include <cmath>

#include "zvt/base/Exception.h"

namespace zvt {

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kChannelMax = 255.0f;

float channel(ColorRef color, int shift) { return static_cast<float>((color >> shift) & 0xFF) / kChannelMax; }

std::uint32_t toChannel(float value) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

// One channel of the conversion back; red, green and blue sit a third of a turn apart on the hue circle.
float hueToChannel(float low, float high, float hue) {
  // Brings the third-turn offsets back into one turn, negative ones too: -1/3 becomes 2/3.
  hue = hue - std::floor(hue);
  if (hue < 1.0f / 6.0f) return low + (high - low) * 6.0f * hue;
  if (hue < 0.5f) return high;
  if (hue < 2.0f / 3.0f) return low + (high - low) * (2.0f / 3.0f - hue) * 6.0f;
  return low;
}

}  // namespace

HSLColor HSLColor::fromRGB(ColorRef color, std::uint8_t alpha) {
  const float r = channel(color, 0), g = channel(color, 8), b = channel(color, 16);
  const float high = std::max({r, g, b}), low = std::min({r, g, b});
  const float lightness = (high + low) / 2.0f;
  const float range = high - low;
  // A grey has no hue, and returning here keeps the divisions below from meeting a zero range, or
  // a zero divisor for black and white.
  if (range == 0.0f) return {0.0f, 0.0f, lightness, alpha};
  const float saturation = lightness > 0.5f ? range / (2.0f - high - low) : range / (high + low);
  float hue;
  if (high == r) {
    // Hue is counted in sixths of a turn; six is added when blue exceeds green so that it stays
    // positive: red 255 with blue 51 gives -0.2 + 6 = 5.8, or 348 degrees.
    hue = (g - b) / range + (g < b ? 6.0f : 0.0f);
  } else if (high == g) {
    hue = (b - r) / range + 2.0f;
  } else {
    hue = (r - g) / range + 4.0f;
  }
  return {hue * (kFullTurn / 6.0f), saturation, lightness, alpha};
}

ColorRef HSLColor::getRGB() const {
  const float s = std::clamp(saturation_, 0.0f, 1.0f), l = std::clamp(lightness_, 0.0f, 1.0f);
  if (s == 0.0f) {
    const std::uint32_t grey = toChannel(l);
    return grey | grey << 8 | grey << 16;
  }
  // These are the largest and smallest channels of the result: full saturation at lightness 0.5
  // gives 1 and 0, which with hue 0 yields pure red, 0x0000FF.
  const float high = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float low = 2.0f * l - high;
  const float turn = hue_ / kFullTurn;
  return toChannel(hueToChannel(low, high, turn + 1.0f / 3.0f)) | toChannel(hueToChannel(low, high, turn)) << 8 |
         toChannel(hueToChannel(low, high, turn - 1.0f / 3.0f)) << 16;
}

Palette::Palette(std::span<const SOPALETTEENTRYtag> entries) {
  entries_.reserve(entries.size());
  for (const SOPALETTEENTRYtag& entry : entries) {
    addColor(ColorRef{entry.red} | ColorRef{entry.green} << 8 | ColorRef{entry.blue} << 16, entry.alpha);
  }
}

// Masking on entry lets resolveColor return a stored colour as it is.
void Palette::addColor(ColorRef color, std::uint8_t alpha) { entries_.push_back({color & kRgbMask, alpha}); }

ColorRef Palette::color(std::size_t index) const {
  if (index >= entries_.size()) throw Exception(Result::OutOfRange, "Palette index out of range");
  return entries_[index].color;
}

std::uint8_t Palette::alpha(std::size_t index) const {
  if (index >= entries_.size()) throw Exception(Result::OutOfRange, "Palette index out of range");
  return entries_[index].alpha;
}

HSLColor Palette::hslColor(std::size_t index) const { return HSLColor::fromRGB(color(index), alpha(index)); }

ColorRef Palette::resolveColor(ColorRef color) const {
  if (!isPaletteColor(color)) return color & kRgbMask;
  const std::size_t index = color & kPaletteIndexMask;
  // Compared here because color() would throw.
  return index < entries_.size() ? entries_[index].color : 0;
}

}  // namespace zvt
