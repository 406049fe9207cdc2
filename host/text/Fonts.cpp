#include "host/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "abi/HostText.h"
#include "zvt/base/String.h"

namespace host {

namespace {

struct ContextDeleter {
  void operator()(PangoContext* context) const { g_object_unref(context); }
};

std::unique_ptr<PangoContext, ContextDeleter>& context() {
  static std::unique_ptr<PangoContext, ContextDeleter> instance;
  return instance;
}

// Pango always lists its generic families, so ask fontconfig whether any font file is behind them.
bool knowsAnyFont() {
  const FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  return fonts && fonts->nfont > 0;
}

PangoContext* makeContext() {
  if (!knowsAnyFont()) return nullptr;
  PangoFontMap* map = pango_cairo_font_map_new();
  PangoContext* made = pango_font_map_create_context(map);
  g_object_unref(map);  // the context keeps it

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(made, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(made, FALSE);
  return made;
}

bool has(const CharFormat& format, FontAttribute attribute) {
  return hasAttribute(format, static_cast<std::uint32_t>(attribute));
}

// Raised and lowered text is set smaller.
constexpr double kScriptSize = 0.58;
// An em beyond the largest 16-bit size comes only of a broken scale; Cairo fails so large a font and loses its memory.
constexpr double kLargestEm = 32767;

}  // namespace

PangoContext* fontContext() {
  auto& instance = context();
  if (!instance) instance.reset(makeContext());
  return instance.get();
}

namespace {
std::uint64_t generation = 0;
}  // namespace

void resetFonts() {
  context().reset();
  FcInitReinitialize();
  ++generation;
}

std::uint64_t fontGeneration() { return generation; }

std::string familyOf(const std::u16string& face) {
  const std::size_t end = face.find(u'\0');
  const std::u16string_view name(face.data(), end == std::u16string::npos ? face.size() : end);
  return name.empty() ? kDefaultFace : zvt::toUtf8(name);
}

bool hasAttribute(const CharFormat& format, std::uint32_t attribute) { return (format.attributes & attribute) != 0; }

double emSize(const CharFormat& format, double scale) {
  const double em = std::abs(static_cast<double>(format.size)) * scale;  // any size, the most negative too
  const bool script = has(format, FontAttribute::Superscript) || has(format, FontAttribute::Subscript);
  return script ? em * kScriptSize : em;
}

PangoFontDescription* describe(const CharFormat& format, double scale) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, familyOf(format.face).c_str());
  const double em = emSize(format, scale);
  pango_font_description_set_absolute_size(description, std::clamp(em * PANGO_SCALE, 1.0, kLargestEm * PANGO_SCALE));
  pango_font_description_set_weight(description,
                                    has(format, FontAttribute::Bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description,
                                   has(format, FontAttribute::Italic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // Set either way: a run's description left without a variant would take the paragraph's, small capitals too.
  pango_font_description_set_variant(
      description, has(format, FontAttribute::SmallCaps) ? PANGO_VARIANT_SMALL_CAPS : PANGO_VARIANT_NORMAL);
  return description;
}

}  // namespace host

// GCC and clang each say in their own way that the address sanitizer is on.
#if defined(__SANITIZE_ADDRESS__)
#define GARVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GARVEL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(GARVEL_ADDRESS_SANITIZER)
// Fontconfig keeps tables for the whole process and frees them only in FcFini, which may not run while Pango's own
// threads still hold them. The leak checker is told that they are fontconfig's.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
// Nor does it report the suppression on stderr at every exit, where it would read as the program's own warning.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
