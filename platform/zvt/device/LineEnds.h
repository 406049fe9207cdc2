// The decorations at the ends of a line (arrow heads, diamonds, ovals) as polygons. A decoration sits on the last
// segment of its end that has a length, its length along the segment and its width across it, both in pen widths
// (the medium size when 0) times a scale. An arrow's tip stands on the end point, pointing away from the line; a
// diamond or an oval is centred on it. The shape is in the line's own units, so a mirrored axis mirrors it with the
// line.
//
// A decoration is filled, never outlined: an outline of the line's width would carry the tip past the end point. The
// line itself is shortened so that it stops inside its arrow head, cap and all; a head no wider than the line cannot
// hold it, and stops it at the head's base, where the head carries the line on as if it were cut square. A decoration
// is measured by its pen's width, but never by less than two pixels at 96 pixels an inch, so that the arrow of a
// hairline stays in sight; being a length of the page, it grows with the page when zoomed, as the rest of the drawing
// does.
#pragma once

#include <span>
#include <vector>

#include "abi/Gdi.h"
#include "zvt/style/Pen.h"

namespace zvt {

/// Sub-polygons of a decoration, each closed by its last point meeting its first.
using LineEndShape = std::vector<std::vector<GDIPOINTtag>>;

class LineEndToPoly {
public:
  /// `unitsPerInch` is the resolution of the line's units before the scale.
  explicit LineEndToPoly(const LineEndStyle& style, double unitsPerInch = kPixelsPerInch)
      : style_(style), pixel_(unitsPerInch > 0 ? unitsPerInch / kPixelsPerInch : 1) {}

  /// Appends the decoration of the line's first point to `shape` and moves the line's start back inside it. `pen`
  /// is the line's pen on the way in, and the pen to draw the decoration with on the way out: no outline, so that
  /// the decoration is its fill alone. The axis flags are accepted for callers that pass them: the shape follows the
  /// line's own coordinates in any direction.
  void renderLineStart(std::span<GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool xIsLeft,
                       bool yIsUp) const;
  void renderLineEnd(std::span<GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool xIsLeft,
                     bool yIsUp) const;

  /// The size that a width or length code stands for, in pen widths.
  static double sizeFactor(std::uint8_t code);

private:
  /// Appends the decoration whose tip is `tip`, on the segment from `from`, and answers how far back from the tip
  /// along that segment the line must stop.
  double render(const GDIPOINTtag& tip, const GDIPOINTtag& from, LineEndShape& shape, Pen& pen, double scale) const;
  /// Moves the points `end` (all equal to the tip) back towards `from` by `setback`, no further than `from`.
  static void shorten(std::span<GDIPOINTtag> end, const GDIPOINTtag& from, double setback);

  /// The resolution that the thinnest measure is given in.
  static constexpr double kPixelsPerInch = 96;

  LineEndStyle style_;
  double pixel_;  ///< a pixel at kPixelsPerInch, in the line's units
};

}  // namespace zvt
