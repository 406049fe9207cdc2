/*
 * Holds the pieces that glyphs with children or a border share: size limits and requests, the
 * ordered child list and the optional border. The list owns its records but not the glyphs they
 * point to, and it reports bad indices by throwing. Without a border style, the border functions
 * behave as if every inset were 0.
 */
#include "garvel/glyph/GlyphParts.h"

#include "garvel/figure/VectorBorderRenderer.h"
#include "garvel/glyph/GlyphUtils.h"
#include "zvt/base/Exception.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt {

// The minimum wins, and a maximum that is not above it is ignored, which also covers kNoMaximum.
// For a request of 50 and minimum 10, a maximum of 30 gives 30 and one of -1 gives 50.
int clampToLimits(int request, int minimum, int maximum) {
  if (minimum > request) return minimum;
  return request > maximum && minimum < maximum ? maximum : request;
}

// Returns whether anything changed. Only value() is compared, not isSet(), so a request equal to
// it leaves the setting as it was.
bool storeRequest(SettableValue<int>& stored, int value) {
  if (value == stored.value()) return false;
  stored.set(value);
  return true;
}

// One differing dimension is enough to store both.
bool storeRequest(SettableValue<int>& width, SettableValue<int>& height, int w, int h) {
  if (w == width.value() && h == height.value()) return false;
  width.set(w);
  height.set(h);
  return true;
}

// A dimension that follows from the other is not set, so the glyph can work it out. When both or
// neither are automatic, both are passed.
void sizeGlyph(Glyph& glyph, int width, int height) {
  const bool autoWidth = glyph.autoWidth();
  const bool autoHeight = glyph.autoHeight();
  if (autoWidth && !autoHeight)
    glyph.setHeight(height);
  else if (autoHeight && !autoWidth)
    glyph.setWidth(width);
  else
    glyph.setSize(width, height);
}

namespace {

void check(bool valid, const char* message) {
  if (!valid) throw Exception(Result::OutOfRange, message);
}

}  // namespace

GlyphPos& ChildList::at(int index) const {
  check(index >= 0 && index < size(), "ArrayList.get(): invalid parameter");
  return *records_[static_cast<std::size_t>(index)];
}

GlyphPos& ChildList::add(std::unique_ptr<GlyphPos> record) { return *records_.emplace_back(std::move(record)); }

// An index equal to size() appends. The returned record lives on the heap, so the reference
// survives later growth of the list.
GlyphPos& ChildList::insert(int index, std::unique_ptr<GlyphPos> record) {
  check(index >= 0 && index <= size(), "ArrayList.insert(): invalid parameter");
  return **records_.insert(records_.begin() + index, std::move(record));
}

Glyph& ChildList::remove(int index) {
  check(index >= 0 && index < size(), "ArrayList.remove(): invalid parameter");
  // Fetched before the erase, which destroys the record; the glyph itself lives on.
  Glyph& glyph = *records_[static_cast<std::size_t>(index)]->glyph;
  records_.erase(records_.begin() + index);
  return glyph;
}

// Compares addresses, so a glyph listed twice yields its first place; -1 means it is absent.
int ChildList::indexOf(const Glyph& glyph) const {
  for (int i = 0; i < size(); ++i)
    if (records_[static_cast<std::size_t>(i)]->glyph == &glyph) return i;
  return -1;
}

int ChildList::indexOf(const GlyphPos& record) const {
  for (int i = 0; i < size(); ++i)
    if (records_[static_cast<std::size_t>(i)].get() == &record) return i;
  return -1;
}

// Draws in list order, so later children paint over earlier ones.
void ChildList::render(int x, int y) const {
  for (const auto& record : records_)
    record->glyph->render(zvt::addSat(x, record->x), zvt::addSat(y, record->y), record->anchor);
}

void ChildList::dump(String& report, int x, int y) const {
  for (const auto& record : records_) {
    Glyph& child = *record->glyph;
    // toString() expects the top-left corner, so the anchor is converted first: TopRight at 100
    // with width 40 and xDir +1 gives 60.
    const int left =
        GlyphUtils::offsetX(record->x, child.width(), record->anchor, ZVAlignPointtag::TopLeft, child.xDir());
    const int top =
        GlyphUtils::offsetY(record->y, child.height(), 0, record->anchor, ZVAlignPointtag::TopLeft, child.yDir());
    report += child.toString(zvt::addSat(x, left), zvt::addSat(y, top)) + "\n";
  }
}

OptionalBorder::OptionalBorder() = default;
// Defined where RectBorderStyle is complete, as deleting the style requires.
OptionalBorder::~OptionalBorder() = default;

// The mere existence of the style switches the border on for all the functions below, even if the
// caller changes nothing in it.
RectBorderStyle* OptionalBorder::edit() {
  if (!style_) style_ = std::make_unique<RectBorderStyle>();
  return style_.get();
}

int OptionalBorder::clientLeft() const { return style_ ? style_->leftInset() : 0; }
int OptionalBorder::clientTop() const { return style_ ? style_->topInset() : 0; }
// An edge measured from the box's left, not a width: 200 with a right inset of 5 gives 195.
int OptionalBorder::clientRight(int width) const { return style_ ? zvt::subSat(width, style_->rightInset()) : width; }
int OptionalBorder::clientBottom(int height) const {
  return style_ ? zvt::subSat(height, style_->bottomInset()) : height;
}
int OptionalBorder::clientWidth(int width) const { return style_ ? style_->getClientWidth(width) : width; }
int OptionalBorder::clientHeight(int height) const { return style_ ? style_->getClientHeight(height) : height; }
int OptionalBorder::outsideWidth(int width) const { return style_ ? style_->getOutsideWidth(width) : width; }
int OptionalBorder::outsideHeight(int height) const { return style_ ? style_->getOutsideHeight(height) : height; }

void renderBorder(VectorBorderRenderer& renderer, const RectBorderStyle& style, const GDIRECTtag& rect) {
  renderer.renderBorder(style, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace zvt
