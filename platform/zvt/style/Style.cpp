/*
 * Resolves, edits and copies style attributes that may be unset. A read takes the style's own
 * value first and otherwise asks parentStyle, link by link up the chain; InheritingStyle supplies
 * that link from a style or an object. Parents are held as plain pointers and not owned, so they
 * must outlive the styles that read through them.
 */
#include "zvt/style/Style.h"

#include "zvt/base/Exception.h"
#include "zvt/style/StyledObject.h"

namespace zvt {

namespace {

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;

}  // namespace

BasicStyle::BasicStyle(bool defaults) {
  if (defaults) setDefaults();
}

// Tells a character set of 0 that was set from none at all, since charset() returns 0 for both.
bool BasicStyle::hasCharset() const {
  if (charset_) return true;
  const Style* from = parentStyle();
  return from && from->hasCharset();
}

std::uint32_t BasicStyle::charset() const {
  if (charset_) return *charset_;
  const Style* from = parentStyle();
  return from ? from->charset() : 0;
}

void BasicStyle::reset() {
  pen_.reset();
  brush_.reset();
  font_.reset();
  textBrush_.reset();
  textPen_.reset();
  backgroundBrush_.reset();
  charset_.reset();
  palette_.reset();
  // The flag describes the pen, so it goes with it.
  hairline_ = false;
}

int BasicStyle::pointsToUnits(int points, unsigned int unitsPerInch) {
  const std::int64_t units = unitsPerInch != 0 ? unitsPerInch : kDefaultUnitsPerInch;
  // Division truncates toward zero, so the half takes the sign of the length: -10 points at 100
  // units to the inch is (-1000 - 36) / 72 = -14.
  const std::int64_t half = points < 0 ? -std::int64_t{kPointsPerInch / 2} : std::int64_t{kPointsPerInch / 2};
  return static_cast<int>((units * points + half) / kPointsPerInch);
}

int BasicStyle::defaultFontSize(unsigned int unitsPerInch) { return pointsToUnits(kDefaultFontPoints, unitsPerInch); }

void BasicStyle::setDefaults(unsigned int unitsPerInch) {
  pen_ = Pen(kBlack, Brush::kOpaque);
  brush_ = Brush(kWhite, Brush::kOpaque);
  Font font;
  font.setName(kDefaultFontName);
  font.setSize(defaultFontSize(unitsPerInch));
  font_ = font;
  textBrush_ = Brush(kBlack, Brush::kOpaque);
  // An explicit null pen, like the null background brush below, counts as set and so hides a
  // parent's. The palette is left alone.
  textPen_ = Pen{};
  Brush none;
  none.setNull();
  backgroundBrush_ = none;
  charset_ = 0;
}

void BasicStyle::copy(const Style& style, bool inherited) {
  // With `inherited` an attribute counts when the style has it in force; otherwise only when it sets it itself.
  auto take = [&](auto& own, bool set, const auto* value) {
    if ((inherited || set) && value) own = *value;
  };
  take(pen_, style.isPenSet(), style.pen());
  take(brush_, style.isBrushSet(), style.brush());
  take(font_, style.isFontSet(), style.font());
  take(textBrush_, style.isTextBrushSet(), style.textBrush());
  take(textPen_, style.isTextPenSet(), style.textPen());
  take(backgroundBrush_, style.isBackgroundBrushSet(), style.backgroundBrush());
  take(palette_, style.isPaletteSet(), style.palette());
  // The character set comes by value, so hasCharset stands in for the null test that take makes.
  if ((inherited || style.isCharsetSet()) && style.hasCharset()) charset_ = style.charset();
}

void BasicStyle::applyCharStyle(const SOCHARSTYLEtag& record) {
  using Set = SOCHARSTYLEtag::Set;
  auto has = [&](Set field) { return (record.set & field) != 0; };
  // Calling editFont gives the style a font of its own, which no longer follows the parent, so it
  // is done only when a font field is marked.
  if (has(Set::kName) || has(Set::kHeight) || has(Set::kWeight) || has(Set::kItalic) || has(Set::kDecorations)) {
    Font& font = editFont();
    if (has(Set::kName)) {
      // A name that fills the field has no terminator; find then gives npos and the whole field is
      // taken.
      const std::u16string_view field(record.name, kFontNameLength);
      font.setName(WString(field.substr(0, field.find(u'\0'))));
    }
    if (has(Set::kHeight)) font.setSize(record.height);
    if (has(Set::kWeight)) font.setWeight(record.weight);
    if (has(Set::kItalic)) font.setItalic(record.italic != 0);
    if (has(Set::kDecorations)) font.setDecorations(record.decorations);
  }
  if (has(Set::kColor)) editTextBrush().setSolidBrush(resolveColor(record.color, palette()));
  if (has(Set::kCharset)) setCharset(record.charset);
}

void InheritingStyle::setInheritFrom(const Style* parent) {
  // Checked before either link changes. If A inherits from B, giving B the parent A walks from A
  // to B and throws.
  for (const Style* link = parent; link; link = link->parentStyle()) {
    if (link == this) throw IllegalArgumentException("A style cannot inherit from itself");
  }
  parentStyle_ = parent;
  parentObject_ = nullptr;
}

void InheritingStyle::setInheritFrom(const StyledObject* object) {
  // Each overload clears the other's link, so at most one source is in force.
  parentStyle_ = nullptr;
  parentObject_ = object;
}

const Style* InheritingStyle::parentStyle() const {
  if (parentObject_) return parentObject_->style();
  return parentStyle_;
}

}  // namespace zvt
