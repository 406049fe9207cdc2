/*
 * Finds where a placed box lies from a point, an align point and a size, and marks such boxes on a
 * ZVVect as tooltip or border hotspots. The rectangle functions go through offsetX and offsetY,
 * which saturate and take a direction; the glyph hotspots go through placedBox and
 * adjustAnchorPoint, which take none. The overloads for records and glyphs narrow down to the two
 * that take plain corners, and only those call the ZVVect. The child functions walk a tree of
 * compound glyphs, parents before their children.
 */
#include "garvel/glyph/GlyphUtils.h"

#include <string>

#include "garvel/glyph/CompoundGlyph.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/base/Saturate.h"
#include "zvt/style/Pen.h"

namespace zvt {

namespace {

// The edge of a box that the align point's part names, from the box's left or top edge.
int horizontalOffset(ZVHorizAligntag part, int width, int dir) {
  // A centre at width 5 gives 2 for direction 1 and -2 for direction -1. Parts not listed count as
  // the left edge.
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

// For a width of 40 with its right point at x 100, the centre is at 80 in direction 1 (100 - 40 +
// 20) and at 120 in direction -1 (100 + 40 - 20).
int GlyphUtils::offsetX(int x, int width, ZVAlignPointtag from, ZVAlignPointtag to, int dir) {
  const ZVHorizAligntag a = horizontalPart(from);
  const ZVHorizAligntag b = horizontalPart(to);
  // Equal parts must return x untouched: near the ends of the int range the subtraction could
  // saturate, and adding the offset back would then give another value.
  if (a == b) return x;
  const int left = subSat(x, horizontalOffset(a, width, dir));
  return addSat(left, horizontalOffset(b, width, dir));
}

// With height 20, ascent 15 and the baseline at y 50, the top is 35 and the bottom 55. With ascent
// 0 the baseline is the bottom, so the top is 30 and the bottom stays at 50.
int GlyphUtils::offsetY(int y, int height, int ascent, ZVAlignPointtag from, ZVAlignPointtag to, int dir) {
  const ZVVertAligntag a = verticalPart(from);
  const ZVVertAligntag b = verticalPart(to);
  if (a == b) return y;
  const int top = subSat(y, verticalOffset(a, height, ascent, dir));
  return addSat(top, verticalOffset(b, height, ascent, dir));
}

void GlyphUtils::getGlyphRect(int x, int y, int width, int height, ZVAlignPointtag align, GDIRECTtag& rect, int xDir,
                              int yDir) {
  rect.left = offsetX(x, width, align, ZVAlignPointtag::TopLeft, xDir);
  // No ascent is known here, so 0 makes a baseline align place the box exactly as a bottom align
  // does.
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
  // The client edges are offsets from the glyph's top-left corner, so the right and bottom ones
  // are added to left and top too. A glyph whose left is 200 and whose clientLeft is 4 gets a
  // client area that starts at 204.
  rect = {addSat(left, glyph.clientLeft()), addSat(top, glyph.clientTop()), addSat(left, glyph.clientRight()),
          addSat(top, glyph.clientBottom())};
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
  // Both corners move by the same amount, so the size of the rectangle is kept.
  x1 -= dx;
  x2 -= dx;
  y1 -= dy;
  y2 -= dy;
}

// --- Debugging hotspots --------------------------------------------------------------------------------------------

void GlyphUtils::drawTooltipHotspot(int x1, int y1, int x2, int y2, const char* text, ZVVect& vect) {
  // A null text becomes an empty one. The pointer passed below is into this local, so it is good
  // only until the function returns; the length counts UTF-16 units, not bytes.
  const WString tip = toUtf16(text ? text : "");
  vect.setTooltipHotspot(x1, y1, x2, y2, reinterpret_cast<const unsigned short*>(tip.data()),
                         static_cast<unsigned int>(tip.size()), nullptr);
}

void GlyphUtils::drawBorderHotspot(int x1, int y1, int x2, int y2, std::uint32_t colour, ZVPenStyletag style,
                                   ZVVect& vect) {
  // The pen lives on the stack, so its address is good only during the call below.
  Pen pen;
  pen.setPen(colour, 0, 1, 1, style, ZVPenEndCaptag::Round, ZVPenJointag::Round);
  vect.setBorderHotspot(x1, y1, x2, y2, &pen, nullptr);
}

namespace {

struct Box {
  int x1, y1, x2, y2;
};

/// The glyph's box given at an align point, moved to its top-left.
Box placedBox(Glyph& glyph, int x, int y, ZVAlignPointtag align) {
  // The box starts as if (x, y) were its top-left corner and is then shifted. A 40 by 20 glyph
  // placed by its bottom right at (100, 50) goes from (100, 50)-(140, 70) to (60, 30)-(100, 50).
  Box box{x, y, x + glyph.width(), y + glyph.height()};
  GlyphUtils::adjustAnchorPoint(glyph, align, box.x1, box.y1, box.x2, box.y2);
  return box;
}

}  // namespace

void GlyphUtils::drawTooltipHotspot(Glyph& glyph, int x, int y, ZVAlignPointtag align, const char* text, ZVVect& vect) {
  const Box box = placedBox(glyph, x, y, align);
  auto n = [](int value) { return std::to_string(value); };
  // The label is made a String first because two character pointers cannot be joined with +. The
  // box in the text is the shifted one, the same that the hotspot covers.
  const String tip = String(text ? text : glyph.className()) + ": (" + n(box.x1) + "," + n(box.y1) + ")->(" +
                     n(box.x2) + "," + n(box.y2) + ")\nSize (" + n(glyph.width()) + "," + n(glyph.height()) +
                     "), MinSize (" + n(glyph.minimumWidth()) + "," + n(glyph.minimumHeight()) + "), PrefSize (" +
                     n(glyph.preferredWidth(0)) + "," + n(glyph.preferredHeight(0)) + ")";
  drawTooltipHotspot(box.x1, box.y1, box.x2, box.y2, tip.c_str(), vect);
}

void GlyphUtils::drawBorderHotspot(Glyph& glyph, int x, int y, ZVAlignPointtag align, std::uint32_t colour,
                                   ZVPenStyletag style, ZVVect& vect) {
  const Box box = placedBox(glyph, x, y, align);
  drawBorderHotspot(box.x1, box.y1, box.x2, box.y2, colour, style, vect);
}

// Here (x, y) is the origin that the record's position is relative to, which for a child is the
// corner of its parent's client area.
void GlyphUtils::drawTooltipHotspot(GlyphPos& record, int x, int y, ZVVect& vect) {
  drawTooltipHotspot(*record.glyph, x + record.x, y + record.y, record.anchor, nullptr, vect);
}

void GlyphUtils::drawBorderHotspot(GlyphPos& record, int x, int y, std::uint32_t colour, ZVPenStyletag style,
                                   ZVVect& vect) {
  drawBorderHotspot(*record.glyph, x + record.x, y + record.y, record.anchor, colour, style, vect);
}

void GlyphUtils::drawChildBorderHotspots(CompoundGlyph& glyph, int x, int y, ZVAlignPointtag,
                                         const std::uint32_t* colours, int count, ZVVect& vect) {
  GDIRECTtag client;
  getClientRect(glyph, x, y, ZVAlignPointtag::TopLeft, client, 1, 1);
  // The first colour is read unconditionally, so the caller must pass at least one.
  drawBorderHotspot(client.left, client.top, client.right, client.bottom, colours[0], ZVPenStyletag::Dot, vect);
  // The last colour is kept for all deeper levels. With two colours A and B, the outer client area
  // is A, its children are B, and the client areas and children inside those are B as well.
  if (count > 1) {
    ++colours;
    --count;
  }
  for (int i = 0; i < glyph.childCount(); ++i) {
    Glyph& child = *glyph.childAt(i);
    const GDIPOINTtag at = glyph.childPosAt(i);
    const int cx = addSat(client.left, at.x);
    const int cy = addSat(client.top, at.y);
    const ZVAlignPointtag anchor = glyph.childAnchorPointAt(i);
    drawBorderHotspot(child, cx, cy, anchor, colours[0], ZVPenStyletag::Solid, vect);
    // The cast gives null for a child that is not compound, which ends the recursion on that
    // branch. Colours and count are passed by value, so siblings start from the same colour.
    if (auto* compound = dynamic_cast<CompoundGlyph*>(&child))
      drawChildBorderHotspots(*compound, cx, cy, anchor, colours, count, vect);
  }
}

// Marks descendants only: the glyph passed in gets no tooltip of its own, so a caller who wants
// one must draw it separately.
void GlyphUtils::drawChildTooltipHotspots(CompoundGlyph& glyph, int x, int y, ZVAlignPointtag, ZVVect& vect) {
  GDIRECTtag client;
  getClientRect(glyph, x, y, ZVAlignPointtag::TopLeft, client, 1, 1);
  for (int i = 0; i < glyph.childCount(); ++i) {
    Glyph& child = *glyph.childAt(i);
    const GDIPOINTtag at = glyph.childPosAt(i);
    const int cx = addSat(client.left, at.x);
    const int cy = addSat(client.top, at.y);
    const ZVAlignPointtag anchor = glyph.childAnchorPointAt(i);
    drawTooltipHotspot(child, cx, cy, anchor, nullptr, vect);
    if (auto* compound = dynamic_cast<CompoundGlyph*>(&child))
      drawChildTooltipHotspots(*compound, cx, cy, anchor, vect);
  }
}

}  // namespace zvt
