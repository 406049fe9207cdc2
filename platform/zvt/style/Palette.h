// A section's palette: the colours that palette-relative colours of pens, brushes and text index into.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "abi/StyleRecords.h"

namespace zvt {

/// A colour as hue (degrees, 0 to 360), saturation and lightness (both 0 to 1), for blending colours in a way that
/// keeps their hue. Single precision throughout.
class HSLColor {
public:
  HSLColor() = default;
  HSLColor(float hue, float saturation, float lightness, std::uint8_t alpha = 0)
      : hue_(hue), saturation_(saturation), lightness_(lightness), alpha_(alpha) {}
  static HSLColor fromRGB(ColorRef color, std::uint8_t alpha = 0);

  float hue() const { return hue_; }
  float saturation() const { return saturation_; }
  float lightness() const { return lightness_; }
  std::uint8_t alpha() const { return alpha_; }

  /// Hue is taken modulo a full turn; saturation and lightness are clamped to 0 to 1.
  ColorRef getRGB() const;

private:
  float hue_ = 0;
  float saturation_ = 0;
  float lightness_ = 0;
  std::uint8_t alpha_ = 0;
};

class Palette {
public:
  Palette() = default;
  explicit Palette(std::span<const SOPALETTEENTRYtag> entries);

  void addColor(ColorRef color, std::uint8_t alpha = 0);

  std::size_t count() const { return entries_.size(); }
  /// Both throw code 137 for an index beyond the palette.
  ColorRef color(std::size_t index) const;
  std::uint8_t alpha(std::size_t index) const;
  /// The entry's colour as hue, saturation and lightness, with its alpha. Throws code 137 as `color` does.
  HSLColor hslColor(std::size_t index) const;

  static bool isPaletteColor(ColorRef color) { return (color & kPaletteColorFlag) != 0; }

  /// A palette-relative colour becomes its entry's colour; any other comes back with its top byte cleared. An index
  /// the palette does not hold gives black, as a device does.
  ColorRef resolveColor(ColorRef color) const;

  bool operator==(const Palette&) const = default;

private:
  struct Entry {
    ColorRef color = 0;
    std::uint8_t alpha = 0;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries_;
};

/// A palette-relative colour resolved through the palette when there is one; else its top byte is cleared.
inline ColorRef resolveColor(ColorRef color, const Palette* palette) {
  if (palette) return palette->resolveColor(color);
  return Palette::isPaletteColor(color) ? 0 : color & kRgbMask;
}

}  // namespace zvt
