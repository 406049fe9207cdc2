/*
 * Builds the debugging report of a glyph and converts a requested child position into the one its
 * record stores. The report recurses: a compound glyph passes its client origin to
 * dumpGlyphChildren(), whose overrides can report each child in turn.
 */
#include "garvel/glyph/Glyph.h"

#include "garvel/glyph/CompoundGlyph.h"
#include "garvel/glyph/GlyphUtils.h"

namespace zvt {

namespace {

String pair(int a, int b) { return std::to_string(a) + ", " + std::to_string(b); }

String corner(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

String Glyph::toString(int x, int y) {
  String report = String(className()) + "\n";
  report += "Bounding Rect: " + corner(x, y) + " -> " + corner(x + width(), y + height()) + "\n";
  report += "Size:      " + pair(width(), height()) + "\n";
  report += "Min Size:  " + pair(minimumWidth(), minimumHeight()) + "\n";
  report += "Max Size:  " + pair(maximumWidth(), maximumHeight()) + "\n";
  report += "Pref Size: " + pair(preferredWidth(0), preferredHeight(0)) + "\n";
  dumpGlyphData(report, x, y);
  if (auto* compound = dynamic_cast<CompoundGlyph*>(this)) {
    const int left = x + compound->clientLeft();
    const int top = y + compound->clientTop();
    report += "Client Rect: " + corner(left, top) + " -> " +
              corner(x + compound->clientRight(), y + compound->clientBottom()) + "\n";
    report += "Client Size: " + pair(compound->clientWidth(), compound->clientHeight()) + "\n";
    // Children get the client origin, not the box corner, because their stored positions are
    // relative to it.
    dumpGlyphChildren(report, left, top);
  }
  return report;
}

void Glyph::dumpGlyphData(String&, int, int) {}

void Glyph::dumpGlyphChildren(String&, int, int) {}

// Uses the glyph's current size, so size the glyph first; a later resize does not correct the
// record. With anchor TopLeft, xDir +1 and width 40, putting TopRight at 100 stores x = 60.
void GlyphPos::setPos(int x, int y, ZVAlignPointtag align) {
  this->x = GlyphUtils::offsetX(x, glyph->width(), align, anchor, glyph->xDir());
  this->y = GlyphUtils::offsetY(y, glyph->height(), 0, align, anchor, glyph->yDir());
}

}  // namespace zvt
