/*
 * Applies style items one at a time to a BasicStyle. Items made of plain values go through
 * applyStyleChangeItem, which needs the reader for tag data and property strings; vector records
 * go through applyVectorChangeItem, which reads the bytes the item carries. getStyleByTagId runs
 * both over a named style's content and keeps the result. Colours are resolved as they arrive,
 * against the palette the style holds at that moment, so a palette item has to come before the
 * colours that use it.
 */
#include "zvt/stream/ChunkerStyleMap.h"

#include "zvt/style/Palette.h"

namespace zvt {
namespace {

void setTextColor(BasicStyle& style, ColorRef color) {
  Brush brush;
  brush.setSolidBrush(resolveColor(color, style.palette()));
  style.setTextBrush(brush);
}

/// A font property that holds one value at a time (a letter case, a position): turning a value on replaces the
/// other, turning it off undoes only itself and leaves the property's plain value (0).
template <typename Value>
void toggle(Font& font, Value (Font::*get)() const, void (Font::*set)(Value), Value value, bool on) {
  // With AllCaps set, turning SmallCaps off finds a different value and does nothing; without the
  // comparison it would wipe AllCaps.
  if (on)
    (font.*set)(value);
  else if ((font.*get)() == value)
    (font.*set)(Value{});
}

// `attribute` is a mask, so one item can switch several attributes: 0x5 with `on` makes the font
// bold and underlined. Attributes whose bits are clear keep their state.
void setAttribute(Font& font, std::uint32_t attribute, bool on) {
  const auto has = [&](CharAttribute bit) { return (attribute & static_cast<std::uint32_t>(bit)) != 0; };
  if (has(CharAttribute::Bold)) font.setWeight(on ? Font::kBold : Font::kRegular);
  if (has(CharAttribute::Italic)) font.setItalic(on);
  const std::uint32_t decorations = (has(CharAttribute::Underline) ? std::uint32_t{kDecorationUnderline} : 0u) |
                                    (has(CharAttribute::StrikeThrough) ? std::uint32_t{kDecorationStrikeThrough} : 0u);
  // Only the named bits change: turning off 0x4 removes the underline and leaves a strike-through.
  // With neither bit named the mask is 0 and the decorations stay as they are.
  font.setDecorations(on ? font.decorations() | decorations : font.decorations() & ~decorations);
  // An item that turns on both letter cases ends with AllCaps, because the later call replaces the
  // earlier; Subscript wins over Superscript in the same way.
  if (has(CharAttribute::SmallCaps)) toggle(font, &Font::letterCase, &Font::setLetterCase, LetterCase::SmallCaps, on);
  if (has(CharAttribute::AllCaps)) toggle(font, &Font::letterCase, &Font::setLetterCase, LetterCase::AllCaps, on);
  if (has(CharAttribute::Superscript))
    toggle(font, &Font::verticalPosition, &Font::setVerticalPosition, VerticalPosition::Superscript, on);
  if (has(CharAttribute::Subscript))
    toggle(font, &Font::verticalPosition, &Font::setVerticalPosition, VerticalPosition::Subscript, on);
  if (has(CharAttribute::Hidden)) font.setHidden(on);
}

}  // namespace

ChunkerStyleMap::ChunkerStyleMap(HCHUNKER chunker) : chunker_(chunker) {}

// `gen` is kept as a bare pointer, not a copy, so the block must outlive its use here. It serves
// brushes whose context brings no block of its own.
void ChunkerStyleMap::setVectorFlags(bool xMirrored, bool yMirrored, const ZQRDGENINFOtag* gen) {
  xMirrored_ = xMirrored;
  yMirrored_ = yMirrored;
  gen_ = gen;
}

Result ChunkerStyleMap::applyStyleChangeItem(const ChunkerReader& reader, const ChunkItem& item, BasicStyle& style,
                                             Log&) {
  switch (static_cast<ItemKind>(item.kind)) {
    case ItemKind::Palette: {
      // The header is read alone first, because its count decides how large the full window must
      // be.
      const Record head = reader.binaryData(item.value3, sizeof(SOPALETTEtag));
      const auto count = head.read<SOPALETTEtag>().count;
      const std::uint64_t length =
          sizeof(SOPALETTEtag) + std::uint64_t(count < 0 ? 0 : count) * sizeof(SOPALETTEENTRYtag);
      // The length is computed in 64 bits and checked before the cast; a huge count would
      // otherwise wrap round to a short window. A negative count gives just the header and an
      // empty palette.
      if (length > 0xFFFFFFFF) ChunkerReader::throwOutOfRangeError("binary", item.value3, length, 0, 0);
      const Record entries = reader.binaryData(item.value3, static_cast<std::uint32_t>(length));
      const auto colors = entries.readArray<SOPALETTEENTRYtag>(sizeof(SOPALETTEtag), count);
      style.setPalette(Palette(colors));
      break;
    }
    case ItemKind::CharAttributes: setAttribute(style.editFont(), item.value1, item.value2 != 0); break;
    case ItemKind::CharHeight: style.editFont().setSize(static_cast<std::int32_t>(item.value1)); break;
    case ItemKind::Font: {
      WString name;
      // A missing or empty name leaves the font's present name in place.
      if (reader.readPropertyString(item.value1, name) && !name.empty()) style.editFont().setName(name);
      break;
    }
    case ItemKind::CharSet: style.setCharset(item.value1); break;
    case ItemKind::TextColor: setTextColor(style, item.value1); break;
    default: break;  // character spacing and the like: nothing that this engine draws
  }
  return Result::Ok;
}

// Each record is read in full before the style's setter runs, so a read that throws leaves the
// style as it was.
Result ChunkerStyleMap::applyVectorChangeItem(const ChunkItem& item, BasicStyle& style, const BrushContext& context,
                                              Log&) {
  const Record& record = item.record;
  switch (static_cast<ItemKind>(item.kind)) {
    case ItemKind::SelectFont: style.applyCharStyle(record.read<SOCHARSTYLEtag>()); break;
    case ItemKind::SelectPen: {
      Pen pen;
      pen.setPen(record.read<SOLOGPENtag>(), style.palette());
      style.setPen(pen);
      break;
    }
    case ItemKind::SelectPenEx: {
      Pen pen;
      pen.setPen(record, style.palette());
      style.setPen(pen);
      break;
    }
    case ItemKind::SelectBrush: {
      ZVTBrush brush;
      brush.setLogBrush(record.read<SOLOGBRUSHtag>(), context.backgroundMode, context.backgroundColor, style.palette(),
                        context.gen ? context.gen : gen_);
      style.setBrush(brush);
      break;
    }
    case ItemKind::SelectBrushEx: {
      ZVTBrush brush;
      brush.setLogBrush(record, context.backgroundMode, context.backgroundColor, style.palette(),
                        context.gen ? context.gen : gen_);
      style.setBrush(brush);
      break;
    }
    // Any value other than Winding, unknown ones included, selects Alternate.
    case ItemKind::PolyFillMode: {
      const auto mode = record.word(0) == static_cast<std::uint32_t>(ZVPolyFillModetag::Winding)
                            ? ZVPolyFillModetag::Winding
                            : ZVPolyFillModetag::Alternate;
      style.editBrush().setPolyFillMode(mode);
      break;
    }
    case ItemKind::TextColorVector: setTextColor(style, record.word(0)); break;
    // Both kinds take mode and colour from `context`, not from the record, so the caller must have
    // updated the context before passing the item on.
    case ItemKind::BkMode:
    case ItemKind::BkColor: {
      const bool opaque = static_cast<ZVBackgroundModetag>(context.backgroundMode) == ZVBackgroundModetag::Opaque;
      if (opaque) {
        Brush background;
        background.setSolidBrush(resolveColor(context.backgroundColor, style.palette()));
        style.setBackgroundBrush(background);
      } else {
        style.clearBackgroundBrush();
      }
      break;
    }
    case ItemKind::TextRotation: style.editFont().setRotation(record.signedWord(0)); break;
    default: break;  // alignment and spacing of text: kept by the text records themselves
  }
  return Result::Ok;
}

// Uses a reader of its own, so the caller's position does not move. The returned pointer stays
// valid as more styles are added, since the map owns each style through a unique_ptr. A tag that
// is not found is not remembered and is looked up again next time.
const BasicStyle* ChunkerStyleMap::getStyleByTagId(std::uint32_t tagId) {
  if (const auto found = named_.find(tagId); found != named_.end()) return found->second.get();
  ChunkerReader reader(chunker_);
  const ItemId begin = reader.getTagChangeId(+TagId::NamedStyle, tagId);
  if (begin == kNoItem || reader.setIdCurChange(begin) != Result::Ok) return nullptr;
  auto style = std::make_unique<BasicStyle>();
  SimpleLog ignored;
  BrushContext context{ZVBackgroundModetag::Transparent, 0xFFFFFF, gen_};
  // Advancing before the first read steps over the start tag itself. The loop stops at the closing
  // tag, or at the section's end if none comes.
  while (reader.advanceInSection()) {
    const ChunkItem item = reader.item();
    if (item.is(ItemKind::EndTag) && item.value1 == +TagId::NamedStyle) break;
    // Kinds from FirstRecord up carry record bytes; lower ones carry only their values.
    if (item.kind >= +ItemKind::FirstRecord) {
      applyVectorChangeItem(item, *style, context, ignored);
    } else {
      applyStyleChangeItem(reader, item, *style, ignored);
    }
  }
  return named_.emplace(tagId, std::move(style)).first->second.get();
}

}  // namespace zvt
