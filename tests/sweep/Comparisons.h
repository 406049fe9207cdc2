// What a page's image flags do to its picture, done to a picture: the mirrors and turns of a whole page, on whole
// pixels so that nothing is resampled.
#pragma once

#include <utility>

#include "support/Pictures.h"

namespace sweep {

/// The change to a picture that a page's image flags ask of it: the mirrors act first, then the turn, as the page's
/// own records do. Any of the sixteen orientations is one.
struct Change {
  bool mirrorX = false;
  bool mirrorY = false;
  /// Quarter turns counter-clockwise, 0 to 3.
  int quarters = 0;

  bool mirrors() const { return mirrorX || mirrorY; }
  /// The mirrors alone, without the turn.
  Change mirror() const { return {mirrorX, mirrorY, 0}; }
  /// The turn alone, without the mirrors.
  Change turn() const { return {false, false, quarters}; }
  bool operator==(const Change&) const = default;
};

/// A rectangle of a picture, in pixels: from its left top corner to its right bottom one.
struct PixelBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  /// Grown by `margin` on every side.
  PixelBox grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  bool holds(const PixelBox& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  /// Whether the pixel at (x, y) lies inside.
  bool holds(int x, int y) const { return x >= left && y >= top && x + 1 <= right && y + 1 <= bottom; }
};

/// What the flags do to the picture of the page as flag 0 draws it.
Change changeOf(int imageFlags);

/// The picture changed so: mirrored about its middle, then turned counter-clockwise by a quarter, a half or three
/// quarters (a quarter turn takes the top-left corner to the bottom-left one, as flag 0x80 turns a page).
pictures::Surface changed(cairo_surface_t* picture, Change change);
/// Which way a direction (dx, dy) of a picture points once the picture is changed so.
std::pair<double, double> changedDirection(double dx, double dy, Change change);
/// Where the box of a picture of that size lies once the picture is changed so.
PixelBox changed(const PixelBox& box, int width, int height, Change change);

}  // namespace sweep
