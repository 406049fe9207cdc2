/*
 * Holds what layouts of several children have in common: size requests, the list of placed
 * children and the order of drawing. A change of size or contents ends in layout, which subclasses
 * supply, unless layout is suspended. Without a stored request the preferred size stands in.
 */
#include "garvel/glyph/Composition.h"

#include "garvel/glyph/GlyphUtils.h"

namespace zvt {

int Composition::width() { return requestedWidth.isSet() ? requestedWidth.value() : preferredWidth(0); }

int Composition::height() { return requestedHeight.isSet() ? requestedHeight.value() : preferredHeight(0); }

void Composition::setWidth(int width) {
  if (storeRequest(requestedWidth, clampToLimits(width, minimumWidth(), maximumWidth()))) sizeChanged();
}

void Composition::setHeight(int height) {
  if (storeRequest(requestedHeight, clampToLimits(height, minimumHeight(), maximumHeight()))) sizeChanged();
}

void Composition::setSize(int width, int height) {
  const int w = clampToLimits(width, minimumWidth(), maximumWidth());
  const int h = clampToLimits(height, minimumHeight(), maximumHeight());
  // Both requests are stored in one call, so at most one layout follows instead of one for each
  // dimension.
  if (storeRequest(requestedWidth, requestedHeight, w, h)) sizeChanged();
}

void Composition::render(int x, int y, ZVAlignPointtag align) {
  GDIRECTtag rect;
  GlyphUtils::getGlyphRect(x, y, width(), height(), align, rect, xDir(), yDir());
  // A border needs both a style and a renderer; with either missing, the rest is still drawn.
  if (border_.style() && borderRenderer) renderBorder(*borderRenderer, *border_.style(), rect);
  renderBackground(rect);
  renderChildren(addSat(rect.left, clientLeft()), addSat(rect.top, clientTop()));
  renderForeground(rect);
}

void Composition::dumpGlyphChildren(String& report, int x, int y) { children_.dump(report, x, y); }

GDIPOINTtag Composition::childPosAt(int index) {
  const GlyphPos& record = children_.at(index);
  return {record.x, record.y};
}

GlyphPos* Composition::add(Glyph& glyph) {
  // The record starts at (0, 0) and the layout may then move it. It belongs to children_, so the
  // caller must not delete it.
  GlyphPos& record = children_.add(wrap(glyph));
  contentsChanged();
  return &record;
}

GlyphPos* Composition::insert(int index, Glyph& glyph) {
  GlyphPos& record = children_.insert(index, wrap(glyph));
  contentsChanged();
  return &record;
}

// Only the record is dropped; the glyph itself goes back to the caller.
Glyph* Composition::remove(int index) {
  Glyph& glyph = children_.remove(index);
  contentsChanged();
  return &glyph;
}

bool Composition::remove(Glyph& glyph) {
  const int index = children_.indexOf(glyph);
  if (index < 0) return false;
  remove(index);
  return true;
}

std::unique_ptr<GlyphPos> Composition::wrap(Glyph& glyph) { return std::make_unique<GlyphPos>(glyph, 0, 0); }

// Makes up with a single layout for all changes made while suspended. A call without a suspension
// does nothing, and suspensions do not nest: one call ends them.
void Composition::resumeLayout() {
  if (!layoutSuspended) return;
  layoutSuspended = false;
  layout();
}

void Composition::contentsChanged() {
  if (!layoutSuspended) layout();
}

void Composition::sizeChanged() {
  if (!layoutSuspended) layout();
}

void Composition::renderBackground(const GDIRECTtag&) {}

void Composition::renderChildren(int x, int y) { children_.render(x, y); }

void Composition::renderForeground(const GDIRECTtag&) {}

}  // namespace zvt
