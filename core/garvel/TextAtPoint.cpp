// The text wrapper's text at a point, and the character style that both kinds of text are set in.
#include <algorithm>

#include "garvel/TextRecords.h"
#include "garvel/TextWrapper.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VRect.h"
#include "zvt/pipeline/BailOut.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Brush.h"
#include "zvt/style/CharStyle.h"
#include "zvt/style/Font.h"
#include "zvt/style/Pen.h"
#include "zvt/style/Style.h"

namespace zvt {

namespace {

// Turns a character style into the host's font, colour and background settings, then breaks a text
// into lines, measures them and draws them at a point under an opaque handle. applyStyle fills
// frameState_, and both wrapText and displayTextAtPoint create their font from it, so the same
// style must be in force when a text is created and when it is drawn, or the glyphs no longer
// match the stored line widths. createTextAtPoint stores the wrapped text in texts_, and the
// handle stays usable until destroyTextAtPoint. Breaks are kept as line feeds in the characters
// themselves, which drawing scans again.
constexpr std::uint16_t kCarriageReturn = 13;
constexpr std::uint16_t kLineFeed = 10;
constexpr std::uint16_t kSpace = 32;

// Rotations are in tenths of a degree.
constexpr int kFullTurn = 3600;
constexpr float kTenthsPerHalfTurn = 1800.0f;
constexpr std::uint32_t kOpaque = 255;  // an alpha of 255 is fully transparent
constexpr ColorRef kWhite = 0xFFFFFF;

std::uint32_t bit(FontAttribute attribute) { return static_cast<std::uint32_t>(attribute); }

}  // namespace

// Without a font the outline bit can still be set, since it depends only on the pen and the text
// brush.
std::uint32_t fontAttributesOf(const CharStyle& style) {
  std::uint32_t attributes = 0;
  if (const Font* font = style.font()) {
    const std::uint32_t decorations = font->decorations();
    // Single and double underline end up as the same bit, so the host draws no difference between
    // them.
    if (Font::isTextDecorationFlagSet(decorations, kDecorationUnderline) ||
        Font::isTextDecorationFlagSet(decorations, kDecorationDoubleUnderline))
      attributes |= bit(FontAttribute::Underline);
    if (font->isItalic()) attributes |= bit(FontAttribute::Italic);
    if (font->isBold()) attributes |= bit(FontAttribute::Bold);
    if (Font::isTextDecorationFlagSet(decorations, kDecorationStrikeThrough))
      attributes |= bit(FontAttribute::Strikeout);
    if (font->letterCase() == LetterCase::SmallCaps) attributes |= bit(FontAttribute::SmallCaps);
    if (font->letterCase() == LetterCase::AllCaps) attributes |= bit(FontAttribute::AllCaps);
    if (font->verticalPosition() == VerticalPosition::Superscript) attributes |= bit(FontAttribute::Superscript);
    if (font->verticalPosition() == VerticalPosition::Subscript) attributes |= bit(FontAttribute::Subscript);
    if (font->isHidden()) attributes |= bit(FontAttribute::Hidden);
  }
  const Brush* text = style.textBrush();
  if (style.textPen() && text && text->color() == kWhite && text->alpha() == kOpaque)
    attributes |= bit(FontAttribute::Outline);
  return attributes;
}

void TextWrapper::applyStyle(GenInfo& gen, const CharStyle& style, int rotation) {
  if (fontFailure_) return;
  ZQRDGENINFOtag& block = gen.block();
  // The reset comes first because the code below sets some fields only under a condition and adds
  // to the flags with |=. An empty font name, for example, keeps the face that the reset put
  // there.
  DUSetFrameStateDefaultVal(&block, &frameState_);
  rotation_ = rotation;
  ZQRDUFONTSPECtag& spec = frameState_.font;
  spec.attributes = fontAttributesOf(style);

  ZQRDUCONTEXTtag* context = contextOf(&block);
  // The sign turns the rotation around in mirrored sections: a rotation of 4500 leaves a remainder
  // of 900, and a direction of -1 makes that an escapement of -900.
  const int direction = textDirection(&block, chunkerInfo);
  if (const Font* font = style.font()) {
    if (!font->name().empty()) {
      // Zeroing the whole array keeps the tail of a longer name from showing behind a shorter one.
      // Names beyond kFaceNameLength are cut.
      std::fill(std::begin(spec.faceName), std::end(spec.faceName), 0);
      const std::size_t count = std::min(font->name().size(), kFaceNameLength);
      std::copy_n(font->name().begin(), count, spec.faceName);
    }
    // Sizes beyond the 16-bit range stop at its end, so 40000 becomes 32767 rather than a negative
    // number.
    spec.size = saturate<std::int16_t>(font->size());
    if (context) context->fontSize = spec.size;
  }
  // The remainder is taken first, which gives the same value and cannot overflow.
  spec.escapement = spec.orientation = saturate<std::int16_t>(direction * (rotation % kFullTurn));
  if (rotation != 0) spec.flags |= static_cast<std::uint32_t>(FontSpecFlag::Rotated);

  const bool black = context && context->blackText;
  const Brush* text = style.textBrush();
  // A missing brush, one that is not solid, or the context's black text setting all give 0, which
  // is black.
  const ColorRef color = text && text->style() == BrushStyle::Solid && !black ? text->solidColor() : 0;
  spec.textColor = color;
  DUSetTextColor(context, color);

  // Only a full style has a background.
  const auto* full = dynamic_cast<const Style*>(&style);
  const Brush* background = full ? full->backgroundBrush() : nullptr;
  const bool opaque = background && !background->isNull() && background->alpha() != kOpaque;
  spec.backgroundColor = opaque && !black ? background->solidColor() : 0;
  spec.backgroundMode = static_cast<std::uint32_t>(opaque ? BackgroundMode::Opaque : BackgroundMode::Transparent);
  // The block's device context sets the text on that background. Colours of the class library are already the
  // device's 0x00BBGGRR.
  HVDC__* device = context ? context->deviceContext : nullptr;
  // In transparent mode the device paints nothing behind the glyphs, so its earlier background
  // colour may stay.
  if (opaque) deviceContext::setBackgroundColor(device, spec.backgroundColor);
  deviceContext::setBackgroundMode(device, opaque ? kBackgroundOpaque : kBackgroundTransparent);

  spec.charset = style.charset();
  // A charset of 0 leaves the block's character set as it was.
  if (spec.charset != 0) block.characterSet = spec.charset;
}

unsigned int TextWrapper::createTextAtPoint(GenInfo& gen, int width, const unsigned short* text, unsigned int length,
                                            int xUnits, int yUnits, ZVHorizAligntag align, VRect& extent,
                                            void** handle) {
  *handle = nullptr;
  // The handle is already null here and the extent is left untouched.
  if (fontFailure_) return fontFailure_;
  auto made = std::make_unique<TextRecord>();
  TextRecord& record = *made;
  record.xUnits = xUnits;
  record.yUnits = yUnits;
  record.align = align;
  record.block = &gen.block();
  setContextUnits(record.block, xUnits, yUnits);
  if (text)
    std::copy_if(text, text + length, std::back_inserter(record.chars),
                 [](std::uint16_t c) { return c != kCarriageReturn; });
  record.length = static_cast<std::uint32_t>(record.chars.size());
  // The terminator is added after the length is taken, so length never counts it.
  record.chars.push_back(0);

  const unsigned int result = wrapText(record, width);
  extent.setSize(record.width, record.height);
  // The record's address serves as the handle. It stays valid when the owning pointer moves into
  // the map, because the record itself does not move.
  void* key = &record;
  texts_.emplace(key, std::move(made));
  *handle = key;
  // The handle is set even when this code is not 0, so the caller still has to release it.
  return result;
}

// Breaks the text into lines no wider than `width` where it can: at the last space that fits, or after a word that
// is too long by itself, which stays whole. The character at each break becomes a line feed, so that drawing
// follows the same lines. With a width of 0 lines end only at line feeds.
unsigned int TextWrapper::wrapText(TextRecord& record, int width) {
  ZQRDGENINFOtag* block = record.block;
  DUFONTtag font;
  // Tells the code after the guarded call whether a font is left to destroy. It is true only
  // between a completed creation and a completed destruction.
  bool fontMade = false;
  const auto guarded = guardedHostCall(kGuardSource, kWrapTextLine, [&] {
    DUCreateFont(block, static_cast<std::uint32_t>(FontKind::Output), &frameState_.font, &font);
    fontMade = true;
    record.lineHeight = font.height;
    // This pointer is used until the loop ends, so the vector must not grow in here; breaks
    // overwrite characters and insert none.
    std::uint16_t* chars = record.chars.data();
    const std::uint32_t length = record.length;
    auto measure = [&](std::uint32_t from, std::uint32_t to) {
      return DUGetTextWidth(block, &font, chars + from, saturate<std::uint16_t>(to - from));
    };
    // With a width of 6 and characters 1 wide, "aaa bb cc" measures 3, then 6, which still fits,
    // then 9. The line ends at the space at index 6 with width 6, and the next one starts at 7 and
    // holds "cc" with width 2.
    for (std::uint32_t start = 0; start < length;) {
      std::uint32_t end = start;
      int lineWidth = 0;
      if (width == 0) {
        while (end < length && chars[end] != kLineFeed) ++end;
        lineWidth = measure(start, end);
      } else {
        bool haveBreak = false;
        std::uint32_t breakAt = 0;
        int breakWidth = 0;
        for (std::uint32_t scan = start;;) {
          std::uint32_t wordEnd = scan;
          while (wordEnd < length && chars[wordEnd] != kSpace && chars[wordEnd] != kLineFeed) ++wordEnd;
          // Measured from the start of the line each time, so the spaces between the words count
          // too.
          const int measured = measure(start, wordEnd);
          if (measured > width) {
            end = haveBreak ? breakAt : wordEnd;
            lineWidth = haveBreak ? breakWidth : measured;
            if (end < length) chars[end] = kLineFeed;  // never the terminating 0
            break;
          }
          if (wordEnd == length || chars[wordEnd] == kLineFeed) {
            end = wordEnd;
            lineWidth = measured;
            break;
          }
          haveBreak = true;
          // The break is the first space after the word; further spaces of the same run begin the
          // next line if it breaks here.
          breakAt = wordEnd;
          breakWidth = measured;
          scan = wordEnd;
          while (scan < length && chars[scan] == kSpace) ++scan;
          // Only spaces are left, so the line's width stops at its last word.
          if (scan == length) {
            end = breakAt;
            lineWidth = breakWidth;
            break;
          }
        }
      }
      // One entry for each line, in order; displayTextAtPoint finds a line's width by the same
      // index.
      record.lineWidths.push_back(lineWidth);
      record.width = std::max(record.width, lineWidth);
      record.height = addSat(record.height, record.lineHeight);
      // Skips the break character. A line feed at the very end therefore opens no extra empty
      // line.
      start = end + 1;
    }
    DUDestroyFont(block, &font);
    fontMade = false;
  });
  // A host that gave up in the middle keeps the lines measured so far, and gets its font back.
  if (guarded.abandoned() && fontMade) DUDestroyFont(block, &font);
  return guarded.bailOutCode;
}

int TextWrapper::textAtPointLineCount(void* handle) { return static_cast<int>(textOf(handle).lineWidths.size()); }

int TextWrapper::textAtPointLineHeight(void* handle, int) { return textOf(handle).lineHeight; }

unsigned int TextWrapper::displayTextAtPoint(void* handle, const GDIPOINTtag& origin) {
  TextRecord& record = textOf(handle);
  ZQRDGENINFOtag* block = record.block;
  DUFONTtag font;
  bool fontMade = false;
  const auto guarded = guardedHostCall(kGuardSource, kDisplayTextAtPointLine, [&] {
    DUCreateFont(block, static_cast<std::uint32_t>(FontKind::Output), &frameState_.font, &font);
    fontMade = true;
    setContextUnits(block, record.xUnits, record.yUnits);
    // The lines step down and along the text as its glyphs turn.
    const float angle = static_cast<float>(drawnRotation(block)) * Math::Pi / kTenthsPerHalfTurn;
    // At 0 the step is straight down by the line height. At 900 the sine is 1 and the cosine about
    // 0, so the text runs up the page and its lines advance to the right.
    const float s = Math::sin(angle);
    const float c = Math::cos(angle);
    const GDIPOINTtag step{saturate(s * static_cast<float>(record.lineHeight)),
                           saturate(c * static_cast<float>(record.lineHeight))};
    const int lines = static_cast<int>(record.lineWidths.size());
    GDIPOINTtag at = origin;
    int index = 0;
    for (std::uint32_t start = 0; start < record.length; ++index) {
      std::uint32_t end = start;
      while (end < record.length && record.chars[end] != kLineFeed) ++end;
      if (end > start) {
        GDIPOINTtag offset;
        const int w = index < lines ? record.lineWidths[static_cast<std::size_t>(index)] : 0;
        // Lines are aligned within the widest line, not within the width asked for at creation. If
        // the widest is 100 and this one 60, d is 40 for right and 20 for centred; a single line
        // is itself the widest and needs no shift.
        if (lines >= 2 && index < lines && w < record.width) {
          int d = 0;
          if (record.align == ZVHorizAligntag::Right) d = record.width - w;
          if (record.align == ZVHorizAligntag::Centre) d = (record.width - w) / 2;
          offset = {saturate(c * static_cast<float>(d)), saturate(-s * static_cast<float>(d))};
        }
        withDrawingUnits(block, record.xUnits, record.yUnits, [&] {
          DUTextOut(block, &font, addSat(at.x, offset.x), addSat(at.y, offset.y), record.chars.data() + start,
                    saturate<std::uint16_t>(end - start), 0, 0, 0);
        });
      }
      // Empty lines draw nothing but still take their step.
      at = {addSat(at.x, step.x), addSat(at.y, step.y)};
      start = end + 1;
    }
    DUDestroyFont(block, &font);
    fontMade = false;
  });
  if (guarded.abandoned() && fontMade) DUDestroyFont(block, &font);
  return guarded.bailOutCode;
}

unsigned int TextWrapper::destroyTextAtPoint(void* handle) {
  textOf(handle);
  // This frees the record, so the handle must not be used again.
  texts_.erase(handle);
  return 0;
}

}  // namespace zvt
