/*
 * Keeps one laid-out text in step with its options. Setters mark the object when something
 * changes; layout(TransformStack*) does nothing on an unmarked object and otherwise runs the pass
 * loop, which replaces the handle and measures into a rectangle. Rendering, the bounding boxes and
 * the line queries then work from that handle and `rect`. `changeItemId` decides which family of
 * ZVText calls a handle belongs to, so a handle must be released before the id changes. The fields
 * are public, and code that writes them directly has to set `dirty` itself.
 */
#include "garvel/glyph/TextObject.h"

#include <algorithm>
#include <array>

#include "garvel/interfaces/ZVText.h"
#include "zvt/base/Exception.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/geometry/Math.h"
#include "zvt/style/Font.h"

namespace zvt {

namespace {

/// A measure fits when it exceeds the box by no more than this: 1.1 in single precision, compared in double.
constexpr double kFitTolerance = static_cast<double>(1.1f);
constexpr float kCloseEnough = 0.99f;
constexpr float kLargestStep = 0.95f;
constexpr float kSmallestStep = 0.1f;
constexpr int kMaximumPasses = 10;

unsigned int bit(TextFrameFlag flag) { return static_cast<unsigned int>(flag); }

std::uint32_t raw(ZVAlignPointtag align) { return static_cast<std::uint32_t>(align); }

}  // namespace

TextObject::TextObject(unsigned int changeItemId, ZVText& target, int xDir, int yDir, float fontScale, int xUnits,
                       int yUnits)
    : textTarget(&target), xUnits(xUnits), yUnits(yUnits), fontScale(fontScale) {
  initialize(xDir, yDir, fontScale, xUnits, yUnits);
  // Has to follow initialize(), which sets the id to kLiteralText.
  this->changeItemId = changeItemId;
}

TextObject::TextObject(const unsigned short* chars, unsigned int length, ZVText& target, int xDir, int yDir,
                       float fontScale, int xUnits, int yUnits)
    : textTarget(&target), xUnits(xUnits), yUnits(yUnits), fontScale(fontScale) {
  initialize(xDir, yDir, fontScale, xUnits, yUnits);
  copyText(chars, length);
}

TextObject::TextObject(ZVText& target, int xDir, int yDir, float fontScale, int xUnits, int yUnits)
    : textTarget(&target), xUnits(xUnits), yUnits(yUnits), fontScale(fontScale) {
  initialize(xDir, yDir, fontScale, xUnits, yUnits);
}

// Releasing goes through `textTarget`, so the target must outlive an object that still holds a
// handle.
TextObject::~TextObject() { releaseFrame(); }

// Only for an object under construction: the handle is overwritten with null, not released.
void TextObject::initialize(int xDir, int yDir, float fontScale, int xUnits, int yUnits) {
  this->fontScale = fontScale;
  this->xUnits = xUnits;
  this->yUnits = yUnits;
  handle = nullptr;
  changeItemId = kLiteralText;
  frameFlags = 0;
  dirty = visible = true;
  rotationAngle = 0;
  autoRotate = autoScale = wrap = wrapOnWord = fixedHeight = false;
  minimumFontSize = 1;
  maximumFontSize = -1;
  hAlign = ZVHorizAligntag::Left;
  xDir_ = xDir;
  yDir_ = yDir;
}

// The source must not point into `chars`, which is emptied before anything is read. A null source
// leaves the text empty.
void TextObject::copyText(const unsigned short* text, unsigned int length) {
  chars.clear();
  if (length == kUpToZero) {
    length = 0;
    if (text)
      while (text[length] != 0) ++length;
  }
  // The cast also turns away lengths above the int range, which become negative and leave the text
  // empty.
  if (!text || static_cast<int>(length) <= 0) return;
  chars.assign(reinterpret_cast<const char16_t*>(text), length);
  // Five characters "ab", 0, "cd" are cut to "ab"; without a 0 the minimum is the full length.
  chars.resize(std::min(chars.size(), chars.find(u'\0')));
}

void TextObject::setText(const unsigned short* text, unsigned int length) {
  // Comes before the id changes, because releaseFrame() reads the id to choose the matching
  // destroy call.
  releaseFrame();
  copyText(text, length);
  changeItemId = kLiteralText;
  dirty = true;
}

void TextObject::setChangeItemId(unsigned int id) {
  // Literal text that is given kLiteralText again returns here and keeps its characters.
  if (id == changeItemId) return;
  releaseFrame();  // while the old id still tells the handle's kind
  changeItemId = id;
  chars.clear();
  dirty = true;
}

bool TextObject::getText(WString& out) const {
  if (showsChangeItem()) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    WString digits;
    // Takes the lowest four bits first and puts each digit in front: 26 yields A, then 1A. The
    // test for empty digits lets an id of 0 yield one "0".
    for (unsigned int value = changeItemId; digits.empty() || value != 0; value >>= 4)
      digits.insert(digits.begin(), kDigits[value & 0xF]);
    out += u"Change Item 0x" + digits;
    return true;
  }
  out += chars;
  return !chars.empty();
}

namespace {

/// Sets an option and marks the object only when the option changes.
void setOption(bool& option, bool value, bool& dirty) {
  if (option == value) return;
  option = value;
  dirty = true;
}

}  // namespace

void TextObject::enableWrap() { setOption(wrap, true, dirty); }
void TextObject::disableWrap() { setOption(wrap, false, dirty); }
void TextObject::setFixedHeight() { setOption(fixedHeight, true, dirty); }
void TextObject::setVariableHeight() { setOption(fixedHeight, false, dirty); }
void TextObject::enableAutoRotate() { setOption(autoRotate, true, dirty); }
void TextObject::disableAutoRotate() { setOption(autoRotate, false, dirty); }
void TextObject::enableAutoScale() { setOption(autoScale, true, dirty); }
void TextObject::disableAutoScale() { setOption(autoScale, false, dirty); }

void TextObject::enableWrapOnWord() {
  if (!wrap) return;
  // disableWrap() leaves this option set; flagsForFrame() passes it on again once wrapping is
  // back.
  wrapOnWord = true;
  dirty = true;
}

void TextObject::setMinimumFontSize(int size) {
  // A negative minimum is stored as 0, whereas setMaximumFontSize() keeps negative values, such as
  // its initial -1.
  size = std::max(size, 0);
  if (size == minimumFontSize) return;
  minimumFontSize = size;
  dirty = true;
}

void TextObject::setMaximumFontSize(int size) {
  if (size == maximumFontSize) return;
  maximumFontSize = size;
  dirty = true;
}

void TextObject::referenceCharStyle(const StyledObject* source) {
  charStyle.reset();
  charStyle.setInheritFrom(source);
  dirty = true;
}

void TextObject::setFormatWidth(int width) {
  // TextGlyph hands its sizes over before each layout; returning on an equal value keeps the
  // existing layout from being thrown away.
  if (formatWidth.isSet() && formatWidth.value() == width) return;
  formatWidth.set(width);
  dirty = true;
}

void TextObject::resetFormatWidth() {
  if (!formatWidth.isSet()) return;
  formatWidth.clear();
  dirty = true;
}

void TextObject::setFormatHeight(int height) {
  if (formatHeight.isSet() && formatHeight.value() == height) return;
  formatHeight.set(height);
  dirty = true;
}

void TextObject::resetFormatHeight() {
  if (!formatHeight.isSet()) return;
  formatHeight.clear();
  dirty = true;
}

// Compared with the stored values whether they are set or not: a request equal to an unset value does nothing.
void TextObject::setFormatSize(int width, int height) {
  if (width == formatWidth.value() && height == formatHeight.value()) return;
  formatWidth.set(width);
  formatHeight.set(height);
  dirty = true;
}

namespace {

// The check comes before the link, so after a throw the scale still has its former source or value
// and the caller has not marked the object.
void follow(DynamicValue<float>& scale, DynamicValue<float>& source, const char* message) {
  if (source.value() <= 0) throw Exception(Result::BadArgument, message);  // a NaN passes
  scale.setReference(source, 1.0f, false);
}

}  // namespace

void TextObject::referenceXScale(DynamicValue<float>& source) {
  follow(xScale, source, "X scale must be greater than zero");
  dirty = true;
}

void TextObject::referenceYScale(DynamicValue<float>& source) {
  follow(yScale, source, "Y scale must be greater than zero");
  dirty = true;
}

// The options only add bits to the owner's `frameFlags`; a bit set there stays set whatever the
// options say.
unsigned int TextObject::flagsForFrame() const {
  unsigned int flags = frameFlags;
  if (!wrap) flags |= bit(TextFrameFlag::NoWrap);
  if (wrap && wrapOnWord) flags |= bit(TextFrameFlag::WrapOnWords);
  if (fixedHeight) flags |= bit(TextFrameFlag::FixedHeight);
  return flags;
}

// Expects the former handle to be released already, since it overwrites the field. `out` brings
// the box in and takes the measure back.
void TextObject::createHandle(VRect& out) {
  if (!showsChangeItem()) {
    // Empty text gets no handle and measures 0 by 0; render() then draws nothing and the line
    // queries answer 0.
    if (chars.empty()) {
      out.setSize(0, 0);
      return;
    }
    const int width = wrap && formatWidth.isSet() ? formatWidth.value() : 0;
    handle = textTarget->createTextAtPoint(width, reinterpret_cast<const unsigned short*>(chars.data()),
                                           static_cast<unsigned int>(chars.size()), out, charStyle, hAlign);
    return;
  }
  handle = textTarget->createTextFrame(changeItemId, flagsForFrame(), xScale.value(), yScale.value(), xUnits, yUnits,
                                       fontScale, out, out, charStyle);
}

void TextObject::layout(int width, int height, VRect& out) {
  int previousWidth = 0;
  int previousHeight = 0;
  for (int passes = 0;;) {
    out.setOrigin(0, 0);
    const Font* font = charStyle.font();
    const float turn = Math::tenthsToRadians(font ? font->rotation() : 0);
    // The font's rotation, in tenths of a degree, and the object's own turn add up: 900 tenths
    // give π/2. When both directions have the same sign the factor is -1 and the sum is reversed.
    out.setAngle((turn + rotationAngle) * static_cast<float>(xDir_) * static_cast<float>(-yDir_));
    // Set anew in each pass, because the pass before left its measure in `out`.
    out.setSize(std::max(width, 0), std::max(height, 0));

    // Without a width there is nothing to wrap to; wrapping is back on after the pass, whatever happens in it.
    const bool unwrapped = width <= 0 && wrap;
    // Switching wrapping off and on marks the object; layout(TransformStack*) clears that mark at
    // its end.
    if (unwrapped) disableWrap();
    {
      ScopeExit rewrap([&] {
        if (unwrapped) enableWrap();
      });
      releaseFrame();
      createHandle(out);
    }

    // For a height of 100, a measure of 110 fits and 111 does not. A side of 0 or less sets no
    // limit, so with neither side given the first pass ends the loop.
    const bool heightFits = height <= 0 || static_cast<double>(out.height()) / height <= kFitTolerance;
    const bool fits = width > 0 ? static_cast<double>(out.width()) / width <= kFitTolerance && heightFits : heightFits;
    if (fits) return;
    // The last reduction did not change the measure, so further ones are given up.
    if (out.width() == previousWidth && out.height() == previousHeight) return;
    if (!autoScale) return;
    previousWidth = out.width();
    previousHeight = out.height();

    float ratio;
    // The width goes first; the height sets the ratio only when the width is not exceeded. A width
    // of 100 measured as 250 gives 0.4.
    if (width > 0 && out.width() > width)
      ratio = static_cast<float>(width) / static_cast<float>(out.width());
    else if (height > 0 && out.height() > height)
      ratio = static_cast<float>(height) / static_cast<float>(out.height());
    else
      return;
    if (ratio >= kCloseEnough) return;
    // A ratio of 0.97 becomes 0.95, so that each step makes real progress, and 0.05 becomes 0.1.
    // The reduced scales stay in the object: a later layout starts from them, and this loop never
    // enlarges them.
    ratio = std::clamp(ratio, kSmallestStep, kLargestStep);
    // On scales that follow one shared value, each write changes it, so it shrinks by ratio twice.
    xScale.setValue(xScale.value() * ratio);
    yScale.setValue(yScale.value() * ratio);
    if (++passes == kMaximumPasses) return;
  }
}

void TextObject::layout(TransformStack* transform) {
  // Returning here also keeps a `rect` that has been transformed from being transformed again.
  if (!dirty) return;
  if (autoRotate && formatWidth.isSet() && formatHeight.isSet()) {
    const int w = formatWidth.value();
    const int h = formatHeight.value();
    rotationAngle = kUpwardAngle;
    dirty = true;
    VRect turned;
    // A trial for its measure only, with the sides of the box exchanged; the next layout releases
    // its handle.
    layout(h, w, turned);
    const float w1 = static_cast<float>(turned.width());
    const float h1 = static_cast<float>(turned.height());
    rotationAngle = 0;
    dirty = true;
    layout(w, h, rect);
    const float w0 = static_cast<float>(rect.width());
    const float h0 = static_cast<float>(rect.height());

    // How far each shape is from the box's, as a ratio of at least 1; a tie keeps the unturned text.
    const float box = static_cast<float>(w) / static_cast<float>(h);
    // In a box of 40 by 200 the ratio is 0.2. Unturned text of 40 by 100 has 0.4 and is off by 2;
    // turned text of 200 by 30 counts as 30 by 200, has 0.15 and is off by 1.33, so the turned
    // text is kept.
    const float q0 = w0 / h0;
    const float d0 = q0 > box ? q0 / box : box / q0;
    const float q1 = h1 / w1;
    const float d1 = q1 > box ? q1 / box : box / q1;
    // Empty text divides 0 by 0; the resulting NaN makes this test false and the text stays
    // unturned.
    if (d0 > d1) {
      rotationAngle = kUpwardAngle;
      dirty = true;
      // Laid out once more, because the handle and `rect` still hold the unturned text.
      layout(h, w, rect);
    }
  } else {
    layout(formatWidth.isSet() ? formatWidth.value() : 0, formatHeight.isSet() ? formatHeight.value() : 0, rect);
  }
  if (transform) rect.transform(*transform);
  // Cleared last, so that an exception on the way leaves the object marked and the next call tries
  // again.
  dirty = false;
}

void TextObject::render(int x, int y, ZVAlignPointtag align, TransformStack* transform) {
  // Hidden text is not laid out either, and its mark waits until it is shown.
  if (!visible) return;
  layout(transform);
  rect.setAlignPoint(raw(align));
  rect.setOrigin(x, y);
  if (!handle) return;
  if (!showsChangeItem()) {
    textTarget->displayTextAtPoint(handle, rect, charStyle);
    return;
  }
  VRect placed = rect;
  // A frame is drawn in the whole format width even when its text measured narrower; the height
  // stays as measured.
  if (formatWidth.isSet() && formatWidth.value() > 0) placed.setSize(formatWidth.value(), placed.height());
  textTarget->displayTextFrame(handle, placed, charStyle);
}

// Works on a copy, so `rect` keeps its place. A marked object still answers with its former
// layout.
void TextObject::getBoundingBox(int x, int y, ZVAlignPointtag align, GDIRECTtag& out) const {
  // As render places it: the align point first, then that point at (x, y).
  VRect placed = rect;
  placed.setAlignPoint(raw(align));
  placed.setOrigin(x, y);
  placed.getBoundingRect(out);
}

namespace {

// The span between the outermost corners along one axis, wherever the box lies: a box of 100 by 20
// turned by a quarter is 20 wide and 100 high.
template <typename Coordinate>
int extent(const VRect& rect, Coordinate coordinate) {
  const std::array<GDIPOINTtag, 4> corners = rect.corners();
  const auto [low, high] = std::minmax_element(
      corners.begin(), corners.end(), [&](const auto& a, const auto& b) { return coordinate(a) < coordinate(b); });
  return coordinate(*high) - coordinate(*low);
}

}  // namespace

int TextObject::getBoundingBoxWidth() const {
  return extent(rect, [](const GDIPOINTtag& p) { return p.x; });
}

int TextObject::getBoundingBoxHeight() const {
  return extent(rect, [](const GDIPOINTtag& p) { return p.y; });
}

int TextObject::lineCount() const {
  // There is no handle before the first layout, for empty text or after a release.
  if (!handle) return 0;
  return showsChangeItem() ? textTarget->textFrameLineCount(handle) : textTarget->textAtPointLineCount(handle);
}

int TextObject::lineHeight(int line) const {
  if (!handle) return 0;
  return showsChangeItem() ? textTarget->textFrameLineHeight(handle, line)
                           : textTarget->textAtPointLineHeight(handle, line);
}

void TextObject::releaseFrame() {
  if (!handle) return;
  // The field is null before the target is called, so the same handle cannot be destroyed twice.
  // Nothing is marked here: an unmarked object draws nothing after a release until something marks
  // it.
  void* released = std::exchange(handle, nullptr);
  if (showsChangeItem())
    textTarget->destroyTextFrame(released);
  else
    textTarget->destroyTextAtPoint(released);
}

void TextObject::cleanFrame() {
  // The handle stays owned and usable as a field here; for literal text the call does nothing.
  if (showsChangeItem() && handle) textTarget->cleanTextFrame(handle);
}

}  // namespace zvt
