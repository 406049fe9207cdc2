// The roads a page is drawn on by the garvel command: into a rectangle as a PNG, and exported as SVG, which librsvg
// turns into pixels so that the two can be held against each other; and as a window shows it, around the page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TextPlaces.h"
#include "support/Pictures.h"

namespace sweep {

enum class Road { Png, Svg };

inline constexpr Road kRoads[] = {Road::Png, Road::Svg};

/// "png" or "svg", as the report and the exception list name them.
const char* roadName(Road road);

struct Drawing {
  /// The command's exit status.
  int status = -1;
  /// The first line that the command wrote to stderr.
  std::string said;
  /// The file the command wrote.
  std::filesystem::path file;
  /// The page in pixels: the PNG, or the SVG drawn at the size it gives itself; null when the command failed.
  pictures::Surface picture;
  /// Where the screen road drew each text (see TextPlaces.h); none on the SVG road.
  std::vector<PlacedText> texts;
};

/// Draws the document on that road into `file` (without its extension), as the command does without --page. Given
/// `inklessFonts`, the configuration of InklessFonts.h, the page is drawn without ink for its text on either road.
Drawing draw(const std::filesystem::path& document, Road road, const std::filesystem::path& file,
             const std::filesystem::path& inklessFonts = {});

/// The window road: the document drawn as a window of that size shows it, which centres the page in the window's
/// margin. The picture is the whole window.
Drawing drawWindow(const std::filesystem::path& document, const std::filesystem::path& file, GDIPOINTtag size);

/// Whether the SVG holds any text that is not empty: text that the engine made up itself, as axis numbers are,
/// which no change to the document's texts takes away.
bool holdsText(const std::filesystem::path& svg);

}  // namespace sweep
