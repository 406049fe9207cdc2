// The decorations at the ends of a line (arrow heads, diamonds, ovals) as polygons. A decoration sits on the last
// segment of its end that has a length: its tip on the end point, pointing away from the line, its length along the
// segment and its width across it, both in pen widths (the medium size when 0; a pen of width 0 counts as 1) times
// a scale. The shape is in the line's own units, so a mirrored axis mirrors it with the line.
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
  explicit LineEndToPoly(const LineEndStyle& style) : style_(style) {}

  /// Appends the decoration of the line's first point to `shape`. The pen is the one to outline the decoration
  /// with; it is made solid, so that a dashed line gets whole arrow heads. The axis flags are accepted for callers
  /// that pass them: the shape follows the line's own coordinates in any direction.
  void renderLineStart(std::span<const GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool xIsLeft,
                       bool yIsUp) const;
  void renderLineEnd(std::span<const GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool xIsLeft,
                     bool yIsUp) const;

  /// The size that a width or length code stands for, in pen widths.
  static double sizeFactor(std::uint8_t code);

private:
  void render(const GDIPOINTtag& tip, const GDIPOINTtag& from, LineEndShape& shape, Pen& pen, double scale) const;

  LineEndStyle style_;
};

}  // namespace zvt
