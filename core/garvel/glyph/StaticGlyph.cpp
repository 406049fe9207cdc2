/*
 * Keeps a glyph's size within limits set by its owner and draws it in a fixed order of hooks. A
 * setter clamps the request, stores it and, if it changed, calls sizeChanged, which lays out
 * unless layout is suspended. Changes to a multi glyph's list of children reach layout through
 * contentsChanged in the same way.
 */
#include "garvel/glyph/StaticGlyph.h"

#include "garvel/glyph/GlyphUtils.h"
#include "zvt/base/Exception.h"

namespace zvt {

// The preferred width shows only until a width is first stored; later changes to it no longer
// affect this answer.
int StaticGlyph::width() { return requestedWidth.isSet() ? requestedWidth.value() : preferredWidth(0); }

int StaticGlyph::height() { return requestedHeight.isSet() ? requestedHeight.value() : preferredHeight(0); }

void StaticGlyph::setWidth(int width) {
  // Clamping comes before the comparison, so a request of 5 against a minimum and stored width of
  // 20 changes nothing and starts no layout.
  if (storeRequest(requestedWidth, clampToLimits(width, minimumWidth(), maximumWidth()))) sizeChanged();
}

void StaticGlyph::setHeight(int height) {
  if (storeRequest(requestedHeight, clampToLimits(height, minimumHeight(), maximumHeight()))) sizeChanged();
}

void StaticGlyph::setSize(int width, int height) {
  const int w = clampToLimits(width, minimumWidth(), maximumWidth());
  const int h = clampToLimits(height, minimumHeight(), maximumHeight());
  // Both sizes are stored before the one notice, so layout runs once and never sees a new width
  // with an old height.
  if (storeRequest(requestedWidth, requestedHeight, w, h)) sizeChanged();
}

void StaticGlyph::render(int x, int y, ZVAlignPointtag align) {
  GDIRECTtag rect;
  GlyphUtils::getGlyphRect(x, y, width(), height(), align, rect, xDir(), yDir());
  // The hooks run back to front, since later drawing covers earlier drawing.
  if (const RectBorderStyle* style = border_.style()) renderBorder(rect, *style);
  renderBackground(rect);
  renderChildren(addSat(rect.left, clientLeft()), addSat(rect.top, clientTop()));
  renderForeground(rect);
}

namespace {

// Being noreturn lets the callers below end without a return value.
[[noreturn]] void noChildren() { throw Exception(Result::BadArgument, "StaticGlyph may not have children"); }

}  // namespace

Glyph* StaticGlyph::childAt(int) { noChildren(); }
GDIPOINTtag StaticGlyph::childPosAt(int) { noChildren(); }
ZVAlignPointtag StaticGlyph::childAnchorPointAt(int) { noChildren(); }

void StaticGlyph::setMinimumWidth(int width) {
  minimumWidth_ = width;
  // The limit is stored first because setWidth clamps against it.
  if (this->width() < width) setWidth(width);
}

void StaticGlyph::setMinimumHeight(int height) {
  minimumHeight_ = height;
  if (this->height() < height) setHeight(height);
}

void StaticGlyph::setMinimumSize(int width, int height) {
  minimumWidth_ = width;
  minimumHeight_ = height;
  // Each path calls at most one setter, so raising both limits causes at most one layout.
  if (this->width() >= width) {
    if (this->height() < height) setHeight(height);
  } else if (this->height() < height) {
    setSize(width, height);
  } else {
    setWidth(width);
  }
}

void StaticGlyph::setMaximumWidth(int width) {
  maximumWidth_ = width;
  // A maximum of 0 or less never shrinks the glyph. The minimum still wins: with minimum 50 and
  // width 80, a maximum of 30 gives 50.
  if (width >= 1 && this->width() > width) setWidth(width);
}

void StaticGlyph::setMaximumHeight(int height) {
  maximumHeight_ = height;
  if (height >= 1 && this->height() > height) setHeight(height);
}

void StaticGlyph::setMaximumSize(int width, int height) {
  maximumWidth_ = width;
  maximumHeight_ = height;
  const bool tooHigh = height > 0 && this->height() > height;
  if (width > 0 && this->width() > width) {
    if (tooHigh)
      setSize(width, height);
    else
      setWidth(width);
  } else if (tooHigh) {
    setHeight(height);
  }
}

void StaticGlyph::setPreferredSize(int width, int height) {
  preferredWidth_ = width;
  preferredHeight_ = height;
}

void StaticGlyph::resumeLayout() {
  // An unmatched call is ignored, so the count cannot go negative.
  if (layoutSuspendCount < 1) return;
  if (--layoutSuspendCount == 0) layout();
}

void StaticGlyph::contentsChanged() {
  if (layoutSuspendCount == 0) layout();
}

void StaticGlyph::sizeChanged() {
  if (layoutSuspendCount == 0) layout();
}

void StaticGlyph::renderBorder(const GDIRECTtag& rect, const RectBorderStyle& style) {
  // Without a renderer nothing is drawn, yet the border still narrows the client area.
  if (borderRenderer) zvt::renderBorder(*borderRenderer, style, rect);
}

void StaticGlyph::renderBackground(const GDIRECTtag&) {}
void StaticGlyph::renderChildren(int, int) {}
void StaticGlyph::renderForeground(const GDIRECTtag&) {}

GlyphPos* MultiGlyph::addChildEx(Glyph& glyph, int x, int y) {
  // The list holds records by pointer, so the returned address survives later insertions, until
  // the child is removed.
  GlyphPos& record = children_.add(std::make_unique<GlyphPos>(glyph, x, y));
  contentsChanged();
  return &record;
}

GlyphPos* MultiGlyph::insertChild(int index, Glyph& glyph, int x, int y) {
  GlyphPos& record = children_.insert(index, std::make_unique<GlyphPos>(glyph, x, y));
  contentsChanged();
  return &record;
}

Glyph* MultiGlyph::removeChild(int index) {
  // This deletes the record, so pointers to it dangle; the glyph stays the caller's.
  Glyph& glyph = children_.remove(index);
  contentsChanged();
  return &glyph;
}

GlyphPos* MultiGlyph::setChildPosition(int index, int x, int y) {
  // A bad index throws here, before either coordinate is written.
  GlyphPos& record = children_.at(index);
  record.x = x;
  record.y = y;
  return &record;
}

GDIPOINTtag MultiGlyph::childPosAt(int index) {
  const GlyphPos& record = children_.at(index);
  return {record.x, record.y};
}

}  // namespace zvt
