// Conversions between the align points of a box, the rectangles of placed glyphs, and debugging hotspots that
// mark glyph boxes so that a viewer shows the layout.
//
// offsetX(x, width, from, to, dir) answers the x of the `to` point of a box whose `from` point is at x. The box's
// left edge x0 is x for a left point, x - dir * width for a right one and x - dir * (width / 2) for a centre one; the
// answer is x0 plus the same offset for `to`. Halving truncates toward zero and comes before the direction. offsetY
// does the same vertically, where a baseline lies `ascent` below the top when an ascent is known, else at the bottom.
#pragma once

#include <cstdint>

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "abi/StyleRecords.h"

namespace zvt {

class Glyph;
class GlyphPos;
class CompoundGlyph;
class ZVVect;

class GlyphUtils {
public:
  GlyphUtils() = delete;

  static int offsetX(int x, int width, ZVAlignPointtag from, ZVAlignPointtag to, int dir);
  static int offsetY(int y, int height, int ascent, ZVAlignPointtag from, ZVAlignPointtag to, int dir);

  /// The rectangle of a box placed by its `align` point at (x, y). With a direction of -1 the right (or bottom)
  /// edge has the smaller coordinate: nothing is normalised.
  static void getGlyphRect(int x, int y, int width, int height, ZVAlignPointtag align, GDIRECTtag& rect, int xDir,
                           int yDir);
  /// The same with the glyph's current size; the directions are the arguments, not the glyph's.
  static void getGlyphRect(Glyph& glyph, int x, int y, ZVAlignPointtag align, GDIRECTtag& rect, int xDir, int yDir);
  static void getClientRect(CompoundGlyph& glyph, int x, int y, ZVAlignPointtag align, GDIRECTtag& rect, int xDir,
                            int yDir);
  /// Shifts a rectangle given at an align point to the glyph's top-left. Directions are not applied.
  static void adjustAnchorPoint(Glyph& glyph, ZVAlignPointtag align, int& x1, int& y1, int& x2, int& y2);

  static void drawTooltipHotspot(int x1, int y1, int x2, int y2, const char* text, ZVVect& vect);
  static void drawBorderHotspot(int x1, int y1, int x2, int y2, std::uint32_t colour, ZVPenStyletag style,
                                ZVVect& vect);
  /// The glyph's box placed by its align point; a null text labels it with the glyph's class name.
  static void drawTooltipHotspot(Glyph& glyph, int x, int y, ZVAlignPointtag align, const char* text, ZVVect& vect);
  static void drawBorderHotspot(Glyph& glyph, int x, int y, ZVAlignPointtag align, std::uint32_t colour,
                                ZVPenStyletag style, ZVVect& vect);
  /// The record's glyph at (x + record x, y + record y) by its anchor.
  static void drawTooltipHotspot(GlyphPos& record, int x, int y, ZVVect& vect);
  static void drawBorderHotspot(GlyphPos& record, int x, int y, std::uint32_t colour, ZVPenStyletag style,
                                ZVVect& vect);
  /// The client rectangle in the first colour, dotted, then every child in the next colour, recursing into
  /// compound children with the colours that remain.
  static void drawChildBorderHotspots(CompoundGlyph& glyph, int x, int y, ZVAlignPointtag align,
                                      const std::uint32_t* colours, int count, ZVVect& vect);
  static void drawChildTooltipHotspots(CompoundGlyph& glyph, int x, int y, ZVAlignPointtag align, ZVVect& vect);
};

}  // namespace zvt
