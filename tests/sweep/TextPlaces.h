// Where each text of a page stands, held to the drawing's own text calls rather than to its picture alone. The screen
// road records each text that the host's text functions draw: the room its caller gave it (a frame's width and
// height, or the text's own box at its point) and the ink of each run of glyphs drawn for it, as the pixels that
// bound them. On a page in any orientation:
//
// - the page draws as many texts as at flag 0, in the same order, and the ink of each lies within its flag-0 room as
//   the page's mirrors and turn move the room, give or take kPlaceSlack pixels. A mirror keeps a text upright over its
//   mirrored place, its middle where the mirror takes it and its own turn kept as the reader sees it, so its ink
//   stays within the bounds of its room mirrored; the turn then turns those bounds with the page. Texts whose rooms
//   touch are held as one block, in the rooms' bounds: a label drawn a line at a time keeps its lines in the order
//   they read;
// - the text ink of the picture, on either road, lies within those rooms too: the record holds what the screen drew,
//   and the SVG draws each text where the screen does.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Comparisons.h"

namespace sweep {

/// How far, in pixels, a text's ink may reach past its room: glyphs that overhang their box (an italic's last
/// letter) and antialiasing.
inline constexpr double kPlaceSlack = 2;

/// The directions, in pixels, in which a run's glyphs' own x and y axes run on the device: which way they face.
struct GlyphAxes {
  double xx = 0;
  double yx = 0;
  double xy = 0;
  double yy = 0;
};

struct PlacedText {
  PixelBox room;
  std::vector<PixelBox> ink;
  /// Drawn on the page itself, whose picture is this big, rather than into an image that the page then places (a
  /// turned group's embedded document), whose pixels are not the page's: such a text is held by the pictures alone.
  int deviceWidth = 0;
  int deviceHeight = 0;
  bool onPage(int width, int height) const { return deviceWidth == width && deviceHeight == height; }
  /// Each run's glyph axes, in the order drawn.
  std::vector<GlyphAxes> glyphs;
};

/// The setting that asks the screen road for its record, and the record's file beside a picture.
inline constexpr const char* kTextPlacesSetting = "GARVEL_TEXT_PLACES";
std::filesystem::path textPlacesFile(const std::filesystem::path& picture);

/// The texts recorded in that file, in the order drawn; none when there is no file.
std::vector<PlacedText> readTextPlaces(const std::filesystem::path& file);

struct PlaceVerdict {
  bool passed = false;
  /// The share of the flag-0 page's texts that are out of place.
  double share = 0;
  std::string detail;
};

/// Holds the texts of the page in that orientation to those of the flag-0 page, whose picture is `width` by `height`.
PlaceVerdict holdTextPlaces(const std::vector<PlacedText>& plain, int width, int height,
                            const std::vector<PlacedText>& oriented, Change change);

/// Holds the way the glyphs of each text face on the page in an orientation to the way they face on `mirrored`, the
/// page with its mirrors alone (whose picture is `width` by `height`), turned by the orientation's `turn`: a turn
/// turns the texts that the mirrors made, and never shows a glyph as its mirror image.
PlaceVerdict holdGlyphFaces(const std::vector<PlacedText>& mirrored, int width, int height,
                            const std::vector<PlacedText>& oriented, Change turn);

/// The flag-0 page's rooms, joined where they touch, moved as the orientation moves its page and grown by
/// kPlaceSlack; none when a text
/// was drawn anywhere but on the page, since where that text is drawn is not known.
std::optional<std::vector<PixelBox>> orientedRooms(const std::vector<PlacedText>& plain, int width, int height,
                                                   Change change);

}  // namespace sweep
