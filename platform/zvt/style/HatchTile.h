// The tile of a hatched brush, by one rule that both back ends draw, so that a hatch is the same picture on the screen
// and in SVG at any size:
//
//   - A tile is 8 by 8 pixels of the page drawn at its own size: 8 / scale units of the page along each side, rounded
//     to whole units, where scale is those pixels per unit. Drawn larger or smaller, the tile grows or shrinks with the
//     page, as every other part of the picture does.
//   - The tiles repeat from the page's origin, and turn, mirror and scale with whatever moves the shape they fill.
//   - Its lines are bands an eighth of the tile wide (one pixel, and never less than one unit): along the top edge for
//     a horizontal hatch, along the left edge for a vertical one, both for a cross. The diagonal styles are these
//     turned by 45 degrees about the tile's centre, the lattice of tiles with them: a horizontal band so turned runs
//     from top left to bottom right.
//   - The brush's alpha is the lines' transparency, its background alpha the background's (255 draws none); each
//     colour shows with its own. An unknown style fills the whole tile with the foreground.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "zvt/geometry/Matrix.h"
#include "zvt/style/Brush.h"

namespace zvt {

struct HatchTile {
  /// Pixels of the page at its own size along a side of the tile.
  static constexpr float kPixels = 8;
  /// The lines are this share of the tile wide.
  static constexpr int kLinesPerTile = 8;
  /// The largest side a tile is given, in units: a page of 2^24 pixels would show one tile.
  static constexpr int kLargestSide = 1 << 30;
  /// The turn of a diagonal hatch about the tile's centre, in degrees, clockwise on a page whose y grows downward.
  static constexpr int kDiagonalTurn = 45;

  /// The tile's size in units of the page.
  int width = 0;
  int height = 0;
  /// The band along the top edge, this high, and the one along the left edge, this wide; 0 for none.
  int acrossBand = 0;
  int downBand = 0;
  /// The whole tile is the foreground: an unknown style.
  bool solid = false;
  /// Turned by kDiagonalTurn about the tile's centre.
  bool turned = false;
  /// The lines' opacity, 0 to 1, and the background's; a background opacity of 0 draws no background.
  double lineOpacity = 1;
  double backgroundOpacity = 0;

  /// The tile's centre, in whole units as the turn is written.
  int centreX() const { return width / 2; }
  int centreY() const { return height / 2; }
  /// The map of the tile's units into the page's: the diagonal styles' turn about the centre, else the identity.
  Matrix turn() const {
    if (!turned) return {};
    // Clockwise is a negative turn in the matrices' sense.
    return Matrix::about(centreX(), centreY(), Matrix::rotation(-kDiagonalTurn * std::numbers::pi / 180));
  }
};

/// The opacity of an alpha byte: 0 is opaque, 255 fully transparent.
inline double alphaOpacity(std::uint8_t alpha) { return (255 - alpha) / 255.0; }

/// The tile of a hatched brush on a page of `xScale` by `yScale` pixels at its own size per unit; none when a side
/// would be shorter than a unit, which no page can show.
inline std::optional<HatchTile> hatchTile(const Brush& brush, float xScale, float yScale) {
  HatchTile tile;
  // Rounded, not cut: a page's scale is a ratio of whole numbers that each road may reckon a rounding apart, and 8
  // pixels are most often a whole number of units, which cutting would make one unit fewer on one road only.
  const auto side = [](float scale) {
    const float units = std::round(HatchTile::kPixels / scale);
    // A vanishing scale asks for the largest tile; a scale that is no number for none.
    return units >= 1 ? static_cast<int>(std::min(units, static_cast<float>(HatchTile::kLargestSide))) : 0;
  };
  tile.width = side(xScale);
  tile.height = side(yScale);
  if (tile.width <= 0 || tile.height <= 0) return std::nullopt;
  using Hatch = HatchStyle;
  const Hatch hatch = brush.hatch();
  tile.solid = hatch < Hatch::Horizontal || hatch > Hatch::DiagonalCross;
  tile.turned = hatch == Hatch::ForwardDiagonal || hatch == Hatch::BackwardDiagonal || hatch == Hatch::DiagonalCross;
  const bool across = hatch == Hatch::Horizontal || hatch == Hatch::ForwardDiagonal || hatch == Hatch::Cross ||
                      hatch == Hatch::DiagonalCross;
  const bool down = hatch == Hatch::Vertical || hatch == Hatch::BackwardDiagonal || hatch == Hatch::Cross ||
                    hatch == Hatch::DiagonalCross;
  const auto band = [](int side) { return side / HatchTile::kLinesPerTile > 0 ? side / HatchTile::kLinesPerTile : 1; };
  tile.acrossBand = across ? band(tile.height) : 0;
  tile.downBand = down ? band(tile.width) : 0;
  tile.lineOpacity = alphaOpacity(brush.alpha());
  tile.backgroundOpacity = brush.hasBackground() && !tile.solid ? alphaOpacity(brush.backgroundAlpha()) : 0;
  return tile;
}

}  // namespace zvt
