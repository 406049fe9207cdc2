/*
 * Sizes and draws one text box, doing the layout work when a size or the drawing is asked for.
 * Requested sizes are only stored; measure() hands them to the text object through
 * applyFormatSize(), lays it out and keeps its bounding box as the preferred sizes until
 * contentChanged() drops them. render() takes the same first steps itself, then turns the caller's
 * align point into a centre point.
 */
#include "garvel/glyph/TextGlyph.h"

#include <cstdio>

#include "garvel/glyph/GlyphParts.h"
#include "garvel/glyph/GlyphUtils.h"
#include "zvt/geometry/Math.h"

namespace zvt {

void TextGlyph::contentChanged() {
  preferredWidth_.clear();
  preferredHeight_.clear();
}

int TextGlyph::width() { return setWidth_.isSet() ? setWidth_.value() : preferredWidth(0); }

int TextGlyph::height() { return setHeight_.isSet() ? setHeight_.value() : preferredHeight(0); }

int TextGlyph::preferredWidth(int) {
  if (!preferredWidth_.isSet()) measure();
  return preferredWidth_.value();
}

int TextGlyph::preferredHeight(int) {
  if (!preferredHeight_.isSet()) measure();
  return preferredHeight_.value();
}

// No minimum or maximum applies, and nothing is laid out until a size or the drawing is asked for.
void TextGlyph::setWidth(int width) {
  if (storeRequest(setWidth_, width)) contentChanged();
}

// A new height drops the preferred width too, since for vertical text the height is the length of
// a line.
void TextGlyph::setHeight(int height) {
  if (storeRequest(setHeight_, height)) contentChanged();
}

void TextGlyph::setSize(int width, int height) {
  if (storeRequest(setWidth_, setHeight_, width, height)) contentChanged();
}

namespace {

// An unset source resets the format size, so that one from an earlier layout does not linger.
void assign(SettableValue<int>& source, TextObject& text, void (TextObject::*set)(int), void (TextObject::*reset)()) {
  if (source.isSet())
    (text.*set)(source.value());
  else
    (text.*reset)();
}

}  // namespace

// The set size is the box the text is formatted in: as it stands for level text, exchanged for text that runs up or
// down, and none at any other angle.
void TextGlyph::applyFormatSize() {
  // An earlier layout may have left the text turned upward. Without this reset the upward branch
  // below would exchange the sizes, though auto-rotate needs them as they stand.
  if (text.autoRotate) {
    text.rotationAngle = 0;
    text.dirty = true;
    contentChanged();
  }
  text.rotationAngle = Math::normalizeRadians(text.rotationAngle, 0);
  const float angle = text.rotationAngle;
  // The comparisons are exact: an angle a little off a quarter turn gets no format size.
  if (angle == 0 || angle == Math::Pi) {
    assign(setWidth_, text, &TextObject::setFormatWidth, &TextObject::resetFormatWidth);
    assign(setHeight_, text, &TextObject::setFormatHeight, &TextObject::resetFormatHeight);
  } else if (angle == Math::HalfPi || angle == kUpwardAngle) {
    // For upward text with a set width of 100 and height of 40, the format width becomes 40 and
    // the format height 100.
    assign(setWidth_, text, &TextObject::setFormatHeight, &TextObject::resetFormatHeight);
    assign(setHeight_, text, &TextObject::setFormatWidth, &TextObject::resetFormatWidth);
  } else {
    text.resetFormatWidth();
    text.resetFormatHeight();
  }
}

void TextGlyph::measure() {
  applyFormatSize();
  text.layout(nullptr);
  GDIRECTtag box;
  text.rect.getBoundingRect(box);
  preferredWidth_.set(box.right - box.left);
  preferredHeight_.set(box.bottom - box.top);
}

void TextGlyph::render(int x, int y, ZVAlignPointtag align) {
  applyFormatSize();
  text.layout(nullptr);
  GDIRECTtag box;
  text.rect.getBoundingRect(box);
  // A change item is drawn in a frame of the full format width, so the align point is reckoned
  // from that width and not from the measured one.
  if (text.showsChangeItem() && text.formatWidth.isSet() && text.formatWidth.value() != 0)
    box.right = box.left + text.formatWidth.value();
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  const int ascent = text.rect.hasAscent() ? text.rect.ascent() : h;
  const int cx = GlyphUtils::offsetX(x, w, align, ZVAlignPointtag::Centre, 1);
  const int cy = GlyphUtils::offsetY(y, h, ascent, align, ZVAlignPointtag::Centre, 1);
  // The layout above cleared the text's mark, so this call draws that result without a second
  // layout.
  text.render(cx, cy, ZVAlignPointtag::Centre, nullptr);
}

void TextGlyph::dumpGlyphData(String& report, int, int) {
  WString content;
  text.getText(content);
  report += "text=\"" + toUtf8(content) + "\"\n";
  report += "Options: ";
  report += text.wrap ? "enableWrap " : "disableWrap ";
  report += text.autoRotate ? "enableAutoRotate " : "disableAutoRotate ";
  report += text.visible ? "visible " : "hidden ";
  // A scale that follows a shared value is that value times its own factor: 0.8 shared with a
  // factor of 1 prints as 80%.
  const DynamicValue<float>* shared = text.xScale.reference();
  const float scale = shared ? shared->value() * text.xScale.scale() : text.xScale.value();
  char line[64];
  std::snprintf(line, sizeof line, "\nfontScale=%g%%\ntextRotationAngle=%g\n", scale * 100.0,
                text.rotationAngle * 180.0 / Math::Pi);
  report += line;
  contentChanged();
  text.dirty = true;
}

}  // namespace zvt
