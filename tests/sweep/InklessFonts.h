// Fonts that set text as the host's own fonts do but leave no ink: the same faces, names and metrics, with every
// glyph's outline taken away. A page drawn in them is laid out as it is in the real fonts, the engine's own texts
// (a chart's axis numbers and percentages) included, which no change to the document's texts takes away; so it is
// that page without its text.
#pragma once

#include <filesystem>
#include <string>

namespace sweep {

/// Writes into `folder` an inkless copy of every TrueType font that fontconfig knows, and a font configuration that
/// offers them alone under the host's usual rules (the same aliases and fallbacks); answers the configuration's file,
/// for FONTCONFIG_FILE. Throws when it cannot write them.
std::filesystem::path writeInklessFonts(const std::filesystem::path& folder);

/// The SVG file with the characters of its text elements taken away, so that librsvg draws no text: the sweep draws
/// an SVG in its own fonts, not in those the SVG was written with.
void emptySvgTexts(const std::filesystem::path& svg);

}  // namespace sweep
