/*
 * Wraps a single child in a border by translating sizes in both directions. Questions about size
 * go to the child and come back with the border added; requests are clamped as outside sizes, then
 * reduced by the border and passed on. The glyph stores no size of its own, so without a child it
 * measures just its border and ignores requests. Subclasses add behaviour through the hooks called
 * after changes and during rendering.
 */
#include "garvel/glyph/BorderGlyph.h"

#include "garvel/glyph/GlyphParts.h"
#include "garvel/glyph/GlyphUtils.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

[[noreturn]] void onlyOneChild() { throw Exception(Result::BadArgument, "BorderGlyph may only have one child"); }

}  // namespace

void BorderGlyph::setChild(Glyph& child) {
  child_ = &child;
  contentsChanged();
}

// The child is cleared before contentsChanged runs, so the base version then does nothing, while
// an override sees the glyph already empty. The glyph goes back to the caller undestroyed.
Glyph* BorderGlyph::removeChild() {
  Glyph* former = child_;
  if (!former) return nullptr;
  child_ = nullptr;
  contentsChanged();
  return former;
}

int BorderGlyph::width() { return border.getOutsideWidth(child_ ? child_->width() : 0); }
int BorderGlyph::height() { return border.getOutsideHeight(child_ ? child_->height() : 0); }
int BorderGlyph::minimumWidth() { return border.getOutsideWidth(child_ ? child_->minimumWidth() : 0); }
int BorderGlyph::minimumHeight() { return border.getOutsideHeight(child_ ? child_->minimumHeight() : 0); }
// The hint is ignored: the child is asked with 0, as is done for the height.
int BorderGlyph::preferredWidth(int) { return border.getOutsideWidth(child_ ? child_->preferredWidth(0) : 0); }
int BorderGlyph::preferredHeight(int) { return border.getOutsideHeight(child_ ? child_->preferredHeight(0) : 0); }

int BorderGlyph::maximumWidth() {
  if (!child_) return border.getOutsideWidth(0);
  const int maximum = child_->maximumWidth();
  // The marker for no limit must pass through unchanged. With a border of 3 on each side, -1 would
  // otherwise become 5 and act as a real maximum.
  return maximum == kNoMaximum ? kNoMaximum : border.getOutsideWidth(maximum);
}

int BorderGlyph::maximumHeight() {
  if (!child_) return border.getOutsideHeight(0);
  const int maximum = child_->maximumHeight();
  return maximum == kNoMaximum ? kNoMaximum : border.getOutsideHeight(maximum);
}

// Unlike the clamp of compositions, any maximum but -1 applies, even one below the minimum.
int BorderGlyph::clamp(int request, int minimum, int maximum) const {
  if (minimum > request) return minimum;
  return request > maximum && maximum != kNoMaximum ? maximum : request;
}

// No request is compared with an earlier one: each reaches the child.
void BorderGlyph::setWidth(int width) {
  const int value = clamp(width, minimumWidth(), maximumWidth());
  if (!child_) return;
  child_->setWidth(border.getClientWidth(value));
  sizeChanged();
}

void BorderGlyph::setHeight(int height) {
  const int value = clamp(height, minimumHeight(), maximumHeight());
  if (!child_) return;
  child_->setHeight(border.getClientHeight(value));
  sizeChanged();
}

void BorderGlyph::setSize(int width, int height) {
  const int w = clamp(width, minimumWidth(), maximumWidth());
  const int h = clamp(height, minimumHeight(), maximumHeight());
  if (!child_) return;
  child_->setSize(border.getClientWidth(w), border.getClientHeight(h));
  sizeChanged();
}

void BorderGlyph::render(int x, int y, ZVAlignPointtag align) {
  GDIRECTtag rect;
  GlyphUtils::getGlyphRect(x, y, width(), height(), align, rect, xDir(), yDir());
  // The border goes first, so background, child and foreground are drawn over it in that order.
  if (borderRenderer) renderBorder(*borderRenderer, border, rect);
  renderBackground(rect);
  if (child_) renderChild(*child_, zvt::addSat(rect.left, clientLeft()), zvt::addSat(rect.top, clientTop()));
  renderForeground(rect);
}

void BorderGlyph::dumpGlyphChildren(String& report, int x, int y) {
  if (child_) report += child_->toString(x, y) + "\n";
}

Glyph* BorderGlyph::childAt(int index) {
  // Throws without a child too, so callers should ask childCount first.
  if (!child_ || index >= 1) onlyOneChild();
  return child_;
}

GDIPOINTtag BorderGlyph::childPosAt(int index) {
  if (!child_ || index >= 1) onlyOneChild();
  return {0, 0};
}

int BorderGlyph::clientLeft() { return border.leftInset(); }
int BorderGlyph::clientTop() { return border.topInset(); }
int BorderGlyph::clientRight() { return width() - border.rightInset(); }
int BorderGlyph::clientBottom() { return height() - border.bottomInset(); }

void BorderGlyph::contentsChanged() {
  // The client area derives from the child's own width, so the child is asked for the size it
  // already has: 40 inside a border of 3 a side makes 46 outside and 40 again inside.
  if (child_) child_->setSize(clientWidth(), clientHeight());
}

void BorderGlyph::renderBackground(const GDIRECTtag&) {}

void BorderGlyph::renderChild(Glyph& child, int x, int y) { child.render(x, y, ZVAlignPointtag::TopLeft); }

void BorderGlyph::renderForeground(const GDIRECTtag&) {}

}  // namespace zvt
