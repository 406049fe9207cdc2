// Styles: the pen, brush, font, text brush and pen, background brush, character set and palette that drawing
// and text use. Each attribute of a BasicStyle carries a was-set flag. An InheritingStyle answers its unset
// attributes from a live parent, so a change to the parent shows at once.
//
// Editing (`editPen` and the like) starts from the value in force, inherited or default, so that a change of one
// property keeps the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "abi/StyleRecords.h"
#include "zvt/style/Brush.h"
#include "zvt/style/CharStyle.h"
#include "zvt/style/Font.h"
#include "zvt/style/Palette.h"
#include "zvt/style/Pen.h"

namespace zvt {

class StyledObject;

class Style : public CharStyle {
public:
  virtual const Pen* pen() const = 0;
  virtual const Brush* brush() const = 0;
  virtual const Brush* backgroundBrush() const = 0;

  /// Whether the style itself sets the attribute, as opposed to inheriting or lacking it.
  virtual bool isPenSet() const = 0;
  virtual bool isBrushSet() const = 0;
  virtual bool isFontSet() const = 0;
  virtual bool isTextBrushSet() const = 0;
  virtual bool isTextPenSet() const = 0;
  virtual bool isBackgroundBrushSet() const = 0;
  virtual bool isCharsetSet() const = 0;
  virtual bool isPaletteSet() const = 0;

  virtual std::uint32_t styleId() const = 0;

  /// The style that unset attributes come from, or null.
  virtual const Style* parentStyle() const { return nullptr; }
};

class BasicStyle : public Style {
public:
  /// With `defaults` the style starts as `setDefaults` leaves it at the default resolution; otherwise with nothing
  /// set.
  explicit BasicStyle(bool defaults = false);

  const Pen* pen() const override { return read(pen_, &Style::pen); }
  const Brush* brush() const override { return read(brush_, &Style::brush); }
  const Font* font() const override { return read(font_, &Style::font); }
  const Brush* textBrush() const override { return read(textBrush_, &Style::textBrush); }
  const Pen* textPen() const override { return read(textPen_, &Style::textPen); }
  const Brush* backgroundBrush() const override { return read(backgroundBrush_, &Style::backgroundBrush); }
  const Palette* palette() const override { return read(palette_, &Style::palette); }
  bool hasCharset() const override;
  std::uint32_t charset() const override;

  bool isPenSet() const override { return pen_.has_value(); }
  bool isBrushSet() const override { return brush_.has_value(); }
  bool isFontSet() const override { return font_.has_value(); }
  bool isTextBrushSet() const override { return textBrush_.has_value(); }
  bool isTextPenSet() const override { return textPen_.has_value(); }
  bool isBackgroundBrushSet() const override { return backgroundBrush_.has_value(); }
  bool isCharsetSet() const override { return charset_.has_value(); }
  bool isPaletteSet() const override { return palette_.has_value(); }

  std::uint32_t styleId() const override { return styleId_; }
  void setStyleId(std::uint32_t id) { styleId_ = id; }

  void setPen(const Pen& pen) { pen_ = pen; }
  void setBrush(const Brush& brush) { brush_ = brush; }
  void setFont(const Font& font) { font_ = font; }
  void setTextBrush(const Brush& brush) { textBrush_ = brush; }
  void setTextPen(const Pen& pen) { textPen_ = pen; }
  void setBackgroundBrush(const Brush& brush) { backgroundBrush_ = brush; }
  void setCharset(std::uint32_t charset) { charset_ = charset; }
  void setPalette(const Palette& palette) { palette_ = palette; }

  Pen& editPen() { return edit(pen_, &Style::pen); }
  Brush& editBrush() { return edit(brush_, &Style::brush); }
  Font& editFont() { return edit(font_, &Style::font); }
  Brush& editTextBrush() { return edit(textBrush_, &Style::textBrush); }
  Pen& editTextPen() { return edit(textPen_, &Style::textPen); }
  Brush& editBackgroundBrush() { return edit(backgroundBrush_, &Style::backgroundBrush); }
  Palette& editPalette() { return edit(palette_, &Style::palette); }

  /// The pen stands for one thinner than the least width that a written picture keeps visible at its own size: a
  /// reader that can keep a stroke one device pixel wide at any size draws it so, as the screen draws such a pen.
  bool hairline() const { return hairline_; }
  void setHairline(bool hairline) { hairline_ = hairline; }

  void clearPen() { pen_.reset(); }
  void clearBrush() { brush_.reset(); }
  void clearFont() { font_.reset(); }
  void clearTextBrush() { textBrush_.reset(); }
  void clearTextPen() { textPen_.reset(); }
  void clearBackgroundBrush() { backgroundBrush_.reset(); }
  void clearCharset() { charset_.reset(); }
  void clearPalette() { palette_.reset(); }

  /// Takes the fields that a character style item marks as set: font properties edit the font in force, the
  /// colour becomes a solid text brush (palette colours resolved through the style's palette). Others stay.
  void applyCharStyle(const SOCHARSTYLEtag& record);

  /// Unsets every attribute. The style id and any parent stay.
  void reset();
  /// A solid black hairline pen, a solid white brush, a regular font of the default size at `unitsPerInch`
  /// drawing units to the inch, black text, no background and character set 0.
  void setDefaults(unsigned int unitsPerInch = kDefaultUnitsPerInch);
  /// Takes the attributes that `style` sets itself, or with `inherited` also those it inherits. An attribute that
  /// `style` lacks stays as it is here, and so does the style id.
  void copy(const Style& style, bool inherited);

  static constexpr std::string_view kDefaultFontName = "Liberation Sans";
  /// A font's size is in drawing units, so the default font, ten points tall, is as many units as the drawing
  /// has to ten points: 200 at 1440 units to the inch, 13 at 96. An unknown resolution (0) counts as the default.
  static constexpr int kDefaultFontPoints = 10;
  static constexpr unsigned int kPointsPerInch = 72;
  static constexpr unsigned int kDefaultUnitsPerInch = 1440;
  static int defaultFontSize(unsigned int unitsPerInch);
  /// A length in points in drawing units of `unitsPerInch`, rounded, with the same default for 0.
  static int pointsToUnits(int points, unsigned int unitsPerInch);

private:
  template <typename T, typename Owner>
  const T* read(const std::optional<T>& own, const T* (Owner::*inherited)() const) const {
    if (own) return &*own;
    const Style* from = parentStyle();
    return from ? (from->*inherited)() : nullptr;
  }

  template <typename T, typename Owner>
  T& edit(std::optional<T>& own, const T* (Owner::*inherited)() const) {
    if (!own) {
      const Style* from = parentStyle();
      const T* value = from ? (from->*inherited)() : nullptr;
      own = value ? *value : T{};
    }
    return *own;
  }

  std::optional<Pen> pen_;
  std::optional<Brush> brush_;
  std::optional<Font> font_;
  std::optional<Brush> textBrush_;
  std::optional<Pen> textPen_;
  std::optional<Brush> backgroundBrush_;
  std::optional<std::uint32_t> charset_;
  std::optional<Palette> palette_;
  std::uint32_t styleId_ = 0;
  bool hairline_ = false;
};

class InheritingStyle : public BasicStyle {
public:
  InheritingStyle() = default;
  explicit InheritingStyle(const Style* parent) { setInheritFrom(parent); }

  /// Null inherits nothing. A parent that inherits, through any number of links, from this style would make every
  /// read loop: it throws code 15 and the link stays as it was.
  void setInheritFrom(const Style* parent);
  /// Inherits from whatever style the object has at the time of each read.
  void setInheritFrom(const StyledObject* object);

  const Style* parentStyle() const override;

private:
  const Style* parentStyle_ = nullptr;
  const StyledObject* parentObject_ = nullptr;
};

}  // namespace zvt
