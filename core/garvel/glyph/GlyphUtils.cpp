#include "garvel/glyph/GlyphUtils.h"

#include "garvel/glyph/CompoundGlyph.h"

namespace zvt {

namespace {

// The edge of a box that the align point's part names, from the box's left or top edge.
int horizontalOffset(ZVHorizAligntag part, int width, int dir) {
  switch (part) {
    case ZVHorizAligntag::Right: return dir * width;
    case ZVHorizAligntag::Centre: return dir * (width / 2);
    default: return 0;
  }
}

int verticalOffset(ZVVertAligntag part, int height, int ascent, int dir) {
  switch (part) {
    case ZVVertAligntag::Middle: return dir * (height / 2);
    case ZVVertAligntag::Baseline: return dir * (ascent > 0 ? ascent : height);
    case ZVVertAligntag::Bottom: return dir * height;
    default: return 0;
  }
}

}  // namespace

int GlyphUtils::offsetX(int x, int width, ZVAlignPointtag from, ZVAlignPointtag to, int dir) {
  const ZVHorizAligntag a = horizontalPart(from);
  const ZVHorizAligntag b = horizontalPart(to);
  if (a == b) return x;
  const int left = x - horizontalOffset(a, width, dir);
  return left + horizontalOffset(b, width, dir);
}

int GlyphUtils::offsetY(int y, int height, int ascent, ZVAlignPointtag from, ZVAlignPointtag to, int dir) {
  const ZVVertAligntag a = verticalPart(from);
  const ZVVertAligntag b = verticalPart(to);
  if (a == b) return y;
  const int top = y - verticalOffset(a, height, ascent, dir);
  return top + verticalOffset(b, height, ascent, dir);
}

void GlyphUtils::getGlyphRect(int x, int y, int width, int height, ZVAlignPointtag align, GDIRECTtag& rect, int xDir,
                              int yDir) {
  rect.left = offsetX(x, width, align, ZVAlignPointtag::TopLeft, xDir);
  rect.top = offsetY(y, height, 0, align, ZVAlignPointtag::TopLeft, yDir);
  rect.right = offsetX(x, width, align, ZVAlignPointtag::BottomRight, xDir);
  rect.bottom = offsetY(y, height, 0, align, ZVAlignPointtag::BottomRight, yDir);
}

void GlyphUtils::getGlyphRect(Glyph& glyph, int x, int y, ZVAlignPointtag align, GDIRECTtag& rect, int xDir, int yDir) {
  getGlyphRect(x, y, glyph.width(), glyph.height(), align, rect, xDir, yDir);
}

void GlyphUtils::getClientRect(CompoundGlyph& glyph, int x, int y, ZVAlignPointtag align, GDIRECTtag& rect, int xDir,
                               int yDir) {
  const int left = offsetX(x, glyph.width(), align, ZVAlignPointtag::TopLeft, xDir);
  const int top = offsetY(y, glyph.height(), 0, align, ZVAlignPointtag::TopLeft, yDir);
  rect = {left + glyph.clientLeft(), top + glyph.clientTop(), left + glyph.clientRight(), top + glyph.clientBottom()};
}

// Unlike offsetX and offsetY this reads whole align values: a right or centre part shifts only under a top,
// bottom or middle part, and a baseline part never shifts.
void GlyphUtils::adjustAnchorPoint(Glyph& glyph, ZVAlignPointtag align, int& x1, int& y1, int& x2, int& y2) {
  using enum ZVAlignPointtag;
  int dx = 0;
  switch (align) {
    case TopRight:
    case BottomRight:
    case MiddleRight: dx = glyph.width(); break;
    case TopCentre:
    case BottomCentre:
    case Centre: dx = glyph.width() / 2; break;
    default: break;
  }
  int dy = 0;
  switch (align) {
    case BottomLeft:
    case BottomRight:
    case BottomCentre: dy = glyph.height(); break;
    case MiddleLeft:
    case MiddleRight:
    case Centre: dy = glyph.height() / 2; break;
    default: break;
  }
  x1 -= dx;
  x2 -= dx;
  y1 -= dy;
  y2 -= dy;
}

}  // namespace zvt
