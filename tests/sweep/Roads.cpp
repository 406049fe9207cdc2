/*
 * Runs the garvel command on a document and turns the file it writes into a picture that can be
 * compared. Each drawing first removes what an earlier run left at its path, so that no stale
 * picture is read, and reads the result only on exit status 0. A PNG comes with the text places
 * that the command leaves in a second file; an SVG is rasterized in this process.
 */
#include "Roads.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "InklessFonts.h"

namespace sweep {

namespace fs = std::filesystem;

const char* roadName(Road road) { return road == Road::Png ? "png" : "svg"; }

Drawing draw(const fs::path& document, Road road, const fs::path& file, const fs::path& inklessFonts) {
  Drawing drawing;
  drawing.file = file;
  // Appends to the name rather than replacing an extension, so a dot in it survives: "page.v2"
  // becomes "page.v2.png".
  drawing.file += road == Road::Png ? ".png" : ".svg";
  fs::remove(drawing.file);
  std::vector<pictures::Setting> environment;
  if (!inklessFonts.empty()) environment.push_back({"FONTCONFIG_FILE", inklessFonts.string()});
  const fs::path places = textPlacesFile(drawing.file);
  fs::remove(places);
  if (road == Road::Png) environment.push_back({kTextPlacesSetting, places.string()});
  drawing.status = pictures::garvel({"render", document, "-o", drawing.file}, &drawing.said, environment);
  if (drawing.status != 0) return drawing;
  // The SVG names its fonts, which librsvg finds in this process' own configuration.
  if (road == Road::Svg && !inklessFonts.empty()) emptySvgTexts(drawing.file);
  if (road == Road::Png) {
    drawing.picture = pictures::readPng(drawing.file);
    drawing.texts = readTextPlaces(places);
  } else {
    // A width or height of zero leaves the picture null, so a status of 0 alone does not promise
    // one.
    const GDIPOINTtag size = pictures::svgSize(drawing.file);
    if (size.x > 0 && size.y > 0) drawing.picture = pictures::rasterize(drawing.file, size.x, size.y);
  }
  return drawing;
}

Drawing drawWindow(const fs::path& document, const fs::path& file, GDIPOINTtag size) {
  Drawing drawing;
  drawing.file = file;
  drawing.file += "-window.png";
  fs::remove(drawing.file);
  const std::string window = std::to_string(size.x) + "x" + std::to_string(size.y);
  drawing.status = pictures::garvel({"render", document, "--window", window, "-o", drawing.file}, &drawing.said);
  if (drawing.status == 0) drawing.picture = pictures::readPng(drawing.file);
  return drawing;
}

bool holdsText(const fs::path& svg) {
  std::ifstream in(svg);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A text element with something other than white space between its start tag and the next tag.
  for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
    const std::size_t content = text.find('>', at);
    if (content == std::string::npos) return false;
    for (std::size_t i = content + 1; i < text.size() && text[i] != '<'; ++i) {
      // The cast matters for UTF-8 text: isspace is undefined for negative values other than EOF,
      // which bytes above 127 become where char is signed.
      if (std::isspace(static_cast<unsigned char>(text[i])) == 0) return true;
    }
  }
  return false;
}

}  // namespace sweep
