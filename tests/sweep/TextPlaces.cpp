#include "TextPlaces.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sweep {

namespace fs = std::filesystem;

namespace {

/// A text numbered so drew outside any text: a border's, a redaction's label.
constexpr int kOutsideAnyText = -1;

std::string describe(const PixelBox& box) {
  std::ostringstream text;
  text.precision(0);
  text << std::fixed << box.right - box.left << "x" << box.bottom - box.top << " at " << box.left << "," << box.top;
  return text.str();
}

bool isEmpty(const PixelBox& box) { return box.right <= box.left || box.bottom <= box.top; }

/// Rooms that overlap or touch one another join, however far apart across this many pixels.
constexpr double kTouching = 0.5;

bool touch(const PixelBox& a, const PixelBox& b) {
  return a.left <= b.right + kTouching && b.left <= a.right + kTouching && a.top <= b.bottom + kTouching &&
         b.top <= a.bottom + kTouching;
}

PixelBox joined(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// Each text's room joined with the rooms that touch it, and theirs in turn. A label may be drawn a line at a time,
/// a text for each line, its lines touching: over a mirror the label keeps the order of its lines as it reads, so a
/// line stands within the label's mirrored room rather than its own.
std::vector<PixelBox> blockRooms(const std::vector<PlacedText>& texts) {
  std::vector<PixelBox> rooms;
  for (const PlacedText& text : texts) rooms.push_back(text.room);
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      for (std::size_t j = 0; j < rooms.size(); ++j) {
        if (i == j || !touch(rooms[i], rooms[j]) || rooms[i].holds(rooms[j])) continue;
        rooms[i] = joined(rooms[i], rooms[j]);
        grew = true;
      }
    }
  }
  return rooms;
}

/// How far, in radians, a glyph axis may point from where the turn takes it: rounding of the record alone.
constexpr double kGlyphAxisSlack = 0.01;

/// How many of the texts that face wrongly a verdict names.
constexpr int kNamedTexts = 3;

/// Whether (x, y) points the way (towardX, towardY) does.
bool pointsAlong(double x, double y, double towardX, double towardY) {
  const double lengths = std::hypot(x, y) * std::hypot(towardX, towardY);
  return lengths > 0 && (x * towardX + y * towardY) / lengths >= std::cos(kGlyphAxisSlack);
}

/// Whether the glyphs face as `expected` turned so does; both axes, so that a mirror image fails too.
bool facesAs(const GlyphAxes& glyphs, const GlyphAxes& expected, Change turn) {
  const auto [xx, yx] = changedDirection(expected.xx, expected.yx, turn);
  const auto [xy, yy] = changedDirection(expected.xy, expected.yy, turn);
  return pointsAlong(glyphs.xx, glyphs.yx, xx, yx) && pointsAlong(glyphs.xy, glyphs.yy, xy, yy);
}

PixelBox orientedRoom(const PixelBox& room, int width, int height, Change change) {
  return changed(room, width, height, change).grown(kPlaceSlack);
}

}  // namespace

fs::path textPlacesFile(const fs::path& picture) {
  fs::path file = picture;
  return file += ".places";
}

std::vector<PlacedText> readTextPlaces(const fs::path& file) {
  std::vector<PlacedText> texts;
  std::ifstream in(file);
  std::string kind;
  int number = 0;
  int deviceWidth = 0;
  int deviceHeight = 0;
  PixelBox box;
  while (in >> kind >> number >> deviceWidth >> deviceHeight >> box.left >> box.top >> box.right >> box.bottom) {
    if (number == kOutsideAnyText) continue;
    if (static_cast<std::size_t>(number) >= texts.size()) texts.resize(number + 1);
    PlacedText& text = texts[number];
    if (kind == "place") text.room = box, text.deviceWidth = deviceWidth, text.deviceHeight = deviceHeight;
    if (kind == "ink" && !isEmpty(box)) text.ink.push_back(box);
    if (kind == "glyphs") text.glyphs.push_back({box.left, box.top, box.right, box.bottom});
  }
  return texts;
}

std::optional<std::vector<PixelBox>> orientedRooms(const std::vector<PlacedText>& plain, int width, int height,
                                                   Change change) {
  std::vector<PixelBox> rooms;
  for (const PixelBox& block : blockRooms(plain)) rooms.push_back(orientedRoom(block, width, height, change));
  const bool allOnPage =
      std::all_of(plain.begin(), plain.end(), [&](const PlacedText& text) { return text.onPage(width, height); });
  return allOnPage ? std::optional(rooms) : std::nullopt;
}

PlaceVerdict holdTextPlaces(const std::vector<PlacedText>& plain, int width, int height,
                            const std::vector<PlacedText>& oriented, Change change) {
  PlaceVerdict verdict;
  if (plain.size() != oriented.size()) {
    verdict.share = 1;
    verdict.detail = std::to_string(plain.size()) + " texts at flag 0, " + std::to_string(oriented.size()) + " here";
    return verdict;
  }
  const std::vector<PixelBox> blocks = blockRooms(plain);
  int misplaced = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (!plain[i].onPage(width, height)) continue;
    const PixelBox room = orientedRoom(blocks[i], width, height, change);
    for (const PixelBox& ink : oriented[i].ink) {
      if (room.holds(ink)) continue;
      ++misplaced;
      verdict.detail +=
          (verdict.detail.empty() ? "" : "; ") + ("text " + std::to_string(i) + "'s ink " + describe(ink) +
                                                  " outside its room " + describe(room.grown(-kPlaceSlack)));
      break;
    }
  }
  verdict.share = plain.empty() ? 0 : static_cast<double>(misplaced) / static_cast<double>(plain.size());
  verdict.passed = misplaced == 0;
  return verdict;
}

PlaceVerdict holdGlyphFaces(const std::vector<PlacedText>& mirrored, int width, int height,
                            const std::vector<PlacedText>& oriented, Change turn) {
  PlaceVerdict verdict;
  int turnedWrong = 0;
  bool inked = false;
  std::size_t held = 0;
  for (std::size_t i = 0; i < std::min(mirrored.size(), oriented.size()); ++i) {
    if (!mirrored[i].onPage(width, height)) continue;
    const std::vector<GlyphAxes>& expected = mirrored[i].glyphs;
    const std::vector<GlyphAxes>& drawn = oriented[i].glyphs;
    inked |= !mirrored[i].ink.empty();
    for (std::size_t run = 0; run < std::min(expected.size(), drawn.size()); ++run) {
      ++held;
      if (facesAs(drawn[run], expected[run], turn)) continue;
      if (++turnedWrong <= kNamedTexts) {
        const GlyphAxes& g = drawn[run];
        verdict.detail += (verdict.detail.empty() ? "" : "; ") +
                          ("text " + std::to_string(i) + "'s glyphs face (" + std::to_string(g.xx) + " " +
                           std::to_string(g.yx) + ", " + std::to_string(g.xy) + " " + std::to_string(g.yy) + ")");
      }
      break;
    }
  }
  if (turnedWrong > kNamedTexts) verdict.detail += "; " + std::to_string(turnedWrong - kNamedTexts) + " more";
  // Ink without a record of its glyphs would hold nothing.
  const bool unrecorded = inked && held == 0;
  if (unrecorded) verdict.detail = "the screen recorded ink but no glyphs";
  verdict.share = mirrored.empty() ? 0 : static_cast<double>(turnedWrong) / static_cast<double>(mirrored.size());
  verdict.passed = turnedWrong == 0 && !unrecorded;
  return verdict;
}

}  // namespace sweep
