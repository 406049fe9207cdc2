/*
 * Wraps one text glyph in a bordered box and keeps beside it the change item, style, position,
 * location and size that were given. Each change to the text object is followed by contentChanged
 * on the glyph, so that the box is measured again. A given size replaces the measured one until
 * resetLayout.
 */
#include "garvel/component/charttovect/layout/Title.h"

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "garvel/component/charttovect/model/DataSet.h"

namespace charttovect {

namespace {

constexpr float FontScale = 1.0f;
constexpr unsigned int TopCentre = PositionFlags::Top | PositionFlags::Centre;

}  // namespace

// The horizontal part is filled in first, and the vertical test then sees it: 0 becomes Right and
// then Right | Middle (0x24), while Top (0x8) becomes Top | Centre (0x48). Only Centre alone gets
// Bottom.
unsigned int PositionFlags::complete(unsigned int flags) {
  if ((flags & Horizontal) == 0) flags |= (flags & (Top | Bottom)) != 0 ? Centre : Right;
  if ((flags & Vertical) == 0) flags |= (flags & (Left | Right)) != 0 ? Middle : Bottom;
  return flags;
}

Title::Title(Chart& chart) : BorderGlyph(1, 1), chart_(chart), text_(chart.text, 1, 1, FontScale, 0, 0) {
  text_.text.enableWrap();
  text_.contentChanged();
  text_.text.disableAutoRotate();
  // A title stands centred in its stack; one that wraps keeps each of its lines centred too.
  text_.text.frameFlags |= CentredTitleLines;
  text_.contentChanged();
  setChild(text_);
}

void Title::setText(const unsigned short* text, unsigned int length) {
  changeItemId = zvt::kLiteralText;
  text_.text.setText(text, length);
  text_.contentChanged();
}

void Title::setChangeItemId(unsigned int id) {
  changeItemId = id;
  text_.text.setChangeItemId(id);
  text_.contentChanged();
}

void Title::setCharStyle(const zvt::CharStyle& given) {
  // Both styles are emptied first because copyCharacterStyle sets only what the source holds, and
  // older attributes would otherwise remain.
  style.reset();
  copyCharacterStyle(style, given);
  text_.text.charStyle.reset();
  text_.text.charStyle.copy(style, true);
  text_.text.dirty = true;
  text_.contentChanged();
}

// A stored 0 can only mean that no position was set, as complete never returns 0.
unsigned int Title::position() const { return position_ != 0 ? position_ : TopCentre; }

void Title::setPreferredLocation(int x, int y) {
  locationGiven_ = true;
  location_ = {x, y};
}

void Title::setPreferredSize(int width, int height) {
  sizeGiven_ = true;
  size_ = {width, height};
  text_.text.enableAutoScale();
  text_.contentChanged();
}

int Title::preferredWidth(int hint) { return sizeGiven_ ? size_.x : BorderGlyph::preferredWidth(hint); }
int Title::preferredHeight(int hint) { return sizeGiven_ ? size_.y : BorderGlyph::preferredHeight(hint); }

// The text, its style and the position flags stay as they are.
void Title::resetLayout() {
  locationGiven_ = false;
  sizeGiven_ = false;
  location_ = {};
  size_ = {};
  text_.text.disableAutoScale();
  text_.contentChanged();
}

// The chart draws frames as plain lines and fills, which every back end shows alike.
void Title::renderBackground(const GDIRECTtag& rect) { drawBorder(chart_.vect, border, rect); }

}  // namespace charttovect
