#include "TextPlaces.h"

#include <algorithm>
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

}  // namespace sweep
