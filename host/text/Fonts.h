// The fonts of the host's text: one Pango context over fontconfig for the whole process, with unhinted metrics and
// unrounded glyph positions, so that text measures in proportion to its size and breaks its lines alike at every
// zoom and on every device. Faces come from fontconfig; the default face is Liberation Sans.
#pragma once

#include <pango/pango.h>

#include <cstdint>
#include <string>

#include "abi/Gdi.h"

namespace host {

inline constexpr char kDefaultFace[] = "Liberation Sans";

/// How a run of text is set.
struct CharFormat {
  std::u16string face;  ///< Empty for the default face.
  /// In the caller's logical units; a negative size counts as its magnitude.
  int size = 200;
  std::uint32_t attributes = 0;  ///< FontAttribute bits.
  ColorRef color = 0;
  bool opaque = false;  ///< Draw `background` behind the text.
  ColorRef background = 0;
  /// Not 0: the text is redacted under this id. It is measured, but never drawn: its label covers its place.
  std::uint32_t redaction = 0;
  /// Room added after each character, in the caller's logical units across the text; negative draws them closer.
  std::int32_t spacing = 0;

  bool operator==(const CharFormat&) const = default;
};

/// The process's Pango context. Null when fontconfig knows no font at all.
PangoContext* fontContext();

/// Forgets the context and reads the font configuration again (FONTCONFIG_FILE among it) for the next use.
void resetFonts();

/// Counts the times the font configuration was read again, so that what was measured before can be told apart.
std::uint64_t fontGeneration();

/// The family that a face name asks for, as UTF-8: the default face for an empty name.
std::string familyOf(const std::u16string& face);

/// The em size of the format in layout units, `scale` of them to a unit of its size; raised and lowered text is set
/// smaller.
double emSize(const CharFormat& format, double scale);

/// Whether the format has the FontAttribute.
bool hasAttribute(const CharFormat& format, std::uint32_t attribute);

/// A font description of the format, `scale` layout units to a unit of its size.
PangoFontDescription* describe(const CharFormat& format, double scale);

}  // namespace host
