// A glyph is a rectangular box of the box layout that charts are built from. It knows its current size, its minimum,
// maximum and preferred sizes, whether one dimension follows from the other, the directions of its two axes, and
// how to draw itself so that a chosen point of the box (its align point) lands on a given coordinate.
//
// Coordinates and sizes are 32-bit integers in the units of the drawing being made. With an axis direction of +1 a
// coordinate grows from the box's left (or top) edge towards its right (or bottom) edge; with -1 it decreases, and
// all align-point arithmetic multiplies widths and heights by the direction.
#pragma once

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "zvt/base/String.h"

namespace zvt {

/// A maximum size of -1 means that there is none.
inline constexpr int kNoMaximum = -1;

class Glyph {
public:
  virtual ~Glyph() = default;

  virtual int width() = 0;
  virtual void setWidth(int width) = 0;
  virtual int minimumWidth() = 0;
  virtual int maximumWidth() = 0;
  /// The hint is ignored by every glyph here; callers pass 0.
  virtual int preferredWidth(int hint) = 0;
  /// The width follows from the height.
  virtual bool autoWidth() = 0;

  virtual int height() = 0;
  virtual void setHeight(int height) = 0;
  virtual int minimumHeight() = 0;
  virtual int maximumHeight() = 0;
  virtual int preferredHeight(int hint) = 0;
  /// The height follows from the width.
  virtual bool autoHeight() = 0;

  virtual void setSize(int width, int height) = 0;
  virtual int xDir() = 0;
  virtual int yDir() = 0;

  /// Draws the glyph with its `align` point at (x, y).
  virtual void render(int x, int y, ZVAlignPointtag align) = 0;

  /// A report of the glyph placed with its top-left corner at (x, y), for debugging.
  virtual String toString(int x, int y);
  String toString() { return toString(0, 0); }
  virtual void dumpGlyphData(String& report, int x, int y);
  virtual void dumpGlyphChildren(String& report, int x, int y);
  virtual const char* className() const { return "Glyph"; }
};

/// Where a compound glyph keeps one child: which point of the child (`anchor`) lies at (`x`, `y`), relative to the
/// parent's client origin. The parent owns the record, never the glyph.
class GlyphPos {
public:
  GlyphPos(Glyph& glyph, int x, int y) : glyph(&glyph), x(x), y(y) {}
  virtual ~GlyphPos() = default;

  /// Moves the child so that its `align` point lies at (x, y); the anchor stays.
  void setPos(int x, int y, ZVAlignPointtag align);

  Glyph* glyph;
  int x;
  int y;
  ZVAlignPointtag anchor = ZVAlignPointtag::TopLeft;
};

}  // namespace zvt
