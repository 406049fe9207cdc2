// The units that diagrams and shapes are laid out in: square ones, so that a constraint that relates a width to a
// height, an adjust value taken from a shape's shorter side and a font's size mean the same on the page whichever
// axis they measure. Where the page's two resolutions differ, they are the units of the finer one along both axes,
// and one map takes them back onto the page's own: it scales each axis by its resolution over the finer one, about
// the point where the laid-out thing starts. On a square page both are the page's own units.
#pragma once

#include "zvt/geometry/Matrix.h"

namespace smartarttovect {

class SquareUnits {
public:
  SquareUnits() = default;
  /// The page's own resolutions across and down, in units per inch; either 0 leaves the units the page's own.
  SquareUnits(unsigned int across, unsigned int down);

  bool arePageUnits() const { return across_ == down_; }
  /// A length across or down the page in square units.
  int across(int pageLength) const;
  int down(int pageLength) const;
  /// From square units onto the page's own, about (x, y).
  zvt::Matrix toPage(int x, int y) const;

private:
  unsigned int across_ = 1;
  unsigned int down_ = 1;
  unsigned int square_ = 1;
};

}  // namespace smartarttovect
