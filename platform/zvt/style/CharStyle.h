// What text reads of a style: the font, the brush and pen that paint the glyphs, and the character set. Every
// reader answers the value in force, own or inherited, and null (or false) when none is.
#pragma once

#include <cstdint>

namespace zvt {

class Brush;
class Font;
class Palette;
class Pen;

class CharStyle {
public:
  virtual ~CharStyle() = default;

  virtual const Font* font() const = 0;
  virtual const Brush* textBrush() const = 0;
  virtual const Pen* textPen() const = 0;
  virtual bool hasCharset() const = 0;
  /// 0 when no character set is in force.
  virtual std::uint32_t charset() const = 0;
  /// The palette that palette-relative colours of this style index into.
  virtual const Palette* palette() const = 0;
};

}  // namespace zvt
