#include "host/text/FrameReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "abi/Chunk.h"
#include "abi/Records.h"
#include "zvt/base/Saturate.h"
#include "zvt/stream/ChunkerStyleMap.h"
#include "zvt/stream/OpenRedactions.h"
#include "zvt/style/Palette.h"

namespace host {

namespace {

constexpr std::uint32_t kClassify = static_cast<std::uint32_t>(FrameMessage::Classify);
constexpr std::uint32_t kGetSymbolSize = static_cast<std::uint32_t>(FrameMessage::GetSymbolSize);
constexpr std::uint32_t kVectorTransform = static_cast<std::uint32_t>(FrameMessage::VectorTransform);
/// A font's default size, in points, and the logical units per inch of a context that names none: twentieths of a
/// point.
constexpr double kDefaultPoints = 10;
constexpr double kPointsPerInch = 72;
constexpr double kDefaultUnits = 1440;
/// The first value of a list's paragraph and list items. A paragraph item of a list whose third value has kBegins in
/// its low half begins a paragraph of the list.
constexpr std::uint32_t kList = 10;
constexpr std::uint32_t kBeginsMask = 0xFFFF;
constexpr std::uint32_t kBegins = 1;
/// A list item of a list names a list level; its third value is the offset of the list's record in the run's data,
/// which holds the list's value at byte 4 and its kind at byte 32.
constexpr std::uint32_t kListValueOffset = 4;
constexpr std::uint32_t kListKindOffset = 32;
constexpr std::uint32_t kListRecordSize = 36;
/// The character that holds a symbol's place in the text.
constexpr char16_t kObjectReplacement = u'\uFFFC';

void tellUndone(const UndoneItem& item) {
  if (auto* listening = FrameReaderListener::current()) listening->undone(item);
}

std::uint32_t wordAt(const std::uint8_t* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

/// What the list item `id` says of a list level, read from its record; nothing for a record that its run lacks.
std::optional<UndoneItem> listLevel(HCHUNKER chunker, ItemId id, std::uint32_t recordOffset) {
  CHRUNtag run;
  if (CHGetRun(chunker, chunk::runOf(id), &run) != Result::Ok || recordOffset < run.dataFirst ||
      recordOffset - run.dataFirst > run.dataLength ||
      run.dataLength - (recordOffset - run.dataFirst) < kListRecordSize)
    return std::nullopt;
  const std::uint8_t* record = run.data + (recordOffset - run.dataFirst);
  return UndoneItem{chunker, id, UndoneWhat::ListNotNumbered, wordAt(record + kListKindOffset),
                    wordAt(record + kListValueOffset)};
}

/// The palette that a palette item of `run` holds in the run's data at `offset`, or none when the data is short.
std::optional<zvt::Palette> paletteOf(const CHRUNtag& run, std::uint32_t offset) {
  SOPALETTEtag head;
  if (offset < run.dataFirst || offset - run.dataFirst > run.dataLength ||
      run.dataLength - (offset - run.dataFirst) < sizeof head)
    return std::nullopt;
  const std::uint8_t* bytes = run.data + (offset - run.dataFirst);
  const std::size_t room = run.dataLength - (offset - run.dataFirst) - sizeof head;
  std::memcpy(&head, bytes, sizeof head);
  const std::size_t count = head.count < 0 ? 0 : static_cast<std::size_t>(head.count);
  if (count > room / sizeof(SOPALETTEENTRYtag)) return std::nullopt;
  std::vector<SOPALETTEENTRYtag> entries(count);
  if (count != 0) std::memcpy(entries.data(), bytes + sizeof head, count * sizeof(SOPALETTEENTRYtag));
  return zvt::Palette(entries);
}

/// The palette in force at item `at`, as the engine keeps it while it reads the section: that of the last palette
/// item before `at` in its section. None when no palette item comes before it.
std::optional<zvt::Palette> paletteAt(HCHUNKER chunker, ItemId at) {
  CHRUNtag run;
  CHSECTIONINFOtag section;
  if (CHGetRun(chunker, chunk::runOf(at), &run) != Result::Ok ||
      CHGetSectionInfo(chunker, run.section, &section) != Result::Ok || chunk::runOf(at) < section.firstRun)
    return std::nullopt;
  std::optional<zvt::Palette> palette;
  for (std::uint32_t index = section.firstRun; index <= chunk::runOf(at); ++index) {
    if (CHGetRun(chunker, index, &run) != Result::Ok) break;
    const std::uint32_t count = index == chunk::runOf(at) ? std::min(chunk::indexOf(at), run.itemCount) : run.itemCount;
    for (std::uint32_t i = 0; i < count; ++i)
      if (run.items[i].kind == +ItemKind::Palette)
        if (std::optional<zvt::Palette> read = paletteOf(run, run.items[i].value3)) palette = std::move(read);
  }
  return palette;
}

/// The bits of a character-attribute item, as the engine's style map reads them, and the font attribute that each
/// turns on or off.
struct AttributeBit {
  zvt::CharAttribute item;
  FontAttribute attribute;
};
constexpr AttributeBit kAttributeBits[] = {
    {zvt::CharAttribute::Bold, FontAttribute::Bold},
    {zvt::CharAttribute::Italic, FontAttribute::Italic},
    {zvt::CharAttribute::Underline, FontAttribute::Underline},
    {zvt::CharAttribute::StrikeThrough, FontAttribute::Strikeout},
    {zvt::CharAttribute::SmallCaps, FontAttribute::SmallCaps},
    {zvt::CharAttribute::AllCaps, FontAttribute::AllCaps},
    {zvt::CharAttribute::Superscript, FontAttribute::Superscript},
    {zvt::CharAttribute::Subscript, FontAttribute::Subscript},
    {zvt::CharAttribute::Hidden, FontAttribute::Hidden},
};

std::uint32_t attributesOf(std::uint32_t itemBits) {
  std::uint32_t attributes = 0;
  for (const AttributeBit& bit : kAttributeBits)
    if (itemBits & static_cast<std::uint32_t>(bit.item)) attributes |= static_cast<std::uint32_t>(bit.attribute);
  return attributes;
}

/// The character that a special-character item stands for; 0 for none.
enum class SpecialChar : std::uint32_t { Tab = 1, LineFeed = 5, Space = 6, Hyphen = 7 };

char16_t specialCharacter(std::uint32_t kind) {
  switch (static_cast<SpecialChar>(kind)) {
    case SpecialChar::Tab: return u'\t';
    case SpecialChar::LineFeed: return u'\u2028';  // a line break inside the paragraph
    case SpecialChar::Space: return u' ';
    case SpecialChar::Hyphen: return u'-';
    default: return 0;
  }
}

/// The characters with which text ends a paragraph: a line feed, a carriage return (with or without a line feed
/// after it) and the paragraph separator.
bool endsParagraph(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\u2029'; }

/// A face named by a property string of the document; empty when there is none.

/// What this host makes of an item before the callback has its say: breaks end paragraphs, or the frame when they
/// end the section or the document.
FrameItemClass presetClass(const CHCHANGEITEMtag& item) {
  if (item.kind != +ItemKind::Break) return FrameItemClass::Text;
  return item.value1 == static_cast<std::uint32_t>(BreakKind::Paragraph) ? FrameItemClass::ParagraphEnd
                                                                         : FrameItemClass::FrameEnd;
}

class Reader {
public:
  Reader(const tagZVFRAMESETUPSPEC& setup, const CharFormat& initial, void* data, const SymbolScale& scale)
      : setup_(setup),
        data_(data),
        scale_(scale),
        chunker_(reinterpret_cast<HCHUNKER>(setup.block->chunker)),
        format_(initial) {
    paragraphs_.emplace_back().format = initial;
  }

  void apply(ItemId id, const CHCHANGEITEMtag& item) {
    if (applyFormat(item)) return;
    switch (static_cast<ItemKind>(item.kind)) {
      case ItemKind::Text: addText(id, item.value1, item.value2); break;
      case ItemKind::Style: applyNamedStyle(item.value2); break;
      case ItemKind::Paragraph:
        // Another paragraph item ends the list paragraph, as the paragraph after it is no list's anyway.
        if (item.value1 == kList && (item.value3 & kBeginsMask) == kBegins) paragraphs_.back().listed = true;
        break;
      case ItemKind::ParagraphIndent:
        // The paragraph that it stands in takes it, and so do those after it, until the next.
        indents_ = {static_cast<std::int32_t>(item.value3), static_cast<std::int32_t>(item.value1),
                    static_cast<std::int32_t>(item.value2)};
        paragraphs_.back().indents = indents_;
        break;
      case ItemKind::SpecialChar:
        if (const char16_t c = specialCharacter(item.value1)) addCharacters(id, &c, 1);
        break;
      case ItemKind::Redaction:
        redactions_.follow(item.value1, item.value2);
        format_.redaction = redactions_.outermost();
        break;
      case ItemKind::SymbolInText:
        addSymbol(id, item.value1, item.value3 == 1 ? std::optional(item.value2) : std::nullopt);
        break;
      case ItemKind::ListItem:
        if (item.value1 != kList) break;
        if (const std::optional<UndoneItem> level = listLevel(chunker_, id, item.value3)) tellUndone(*level);
        break;
      case ItemKind::Number: tellUndone({chunker_, id, UndoneWhat::NumberNotDrawn}); break;
      default: break;
    }
  }

  /// Applies a character-format item to the format in force; false for an item of another kind.
  bool applyFormat(const CHCHANGEITEMtag& item) {
    switch (static_cast<ItemKind>(item.kind)) {
      case ItemKind::CharAttributes:
        if (item.value2 != 0)
          format_.attributes |= attributesOf(item.value1);
        else
          format_.attributes &= ~attributesOf(item.value1);
        break;
      case ItemKind::CharHeight:
        format_.size = item.value1 != 0 ? static_cast<std::int32_t>(item.value1) : defaultFontSize(setup_.block);
        break;
      case ItemKind::Font: {
        std::u16string face = faceOf(chunker_, item.value1);
        if (!face.empty()) format_.face = std::move(face);
        break;
      }
      case ItemKind::TextColor: format_.color = textColor(item.value1); break;
      case ItemKind::CharSpacing: format_.spacing = static_cast<std::int32_t>(item.value1); break;
      default: return false;
    }
    return true;
  }

  /// A text colour as a shape's colour resolves: a palette colour through the palette in force at the frame, which
  /// is read once a colour needs it.
  ColorRef textColor(ColorRef color) {
    if (!zvt::Palette::isPaletteColor(color)) return zvt::resolveColor(color, nullptr);
    if (!paletteRead_) palette_ = paletteAt(chunker_, setup_.startItem);
    paletteRead_ = true;
    return zvt::resolveColor(color, palette_ ? &*palette_ : nullptr);
  }

  /// A style item names a tag of format items: the text after it takes them, as text outside frames does. Only
  /// format items count, so that a style that names itself ends.
  void applyNamedStyle(std::uint32_t tag) {
    ItemId id = CHFindTag(chunker_, +TagId::NamedStyle, tag);
    CHCHANGEITEMtag item;
    ItemId next = kNoItem;
    while (id != kNoItem && CHGetChangeItem(chunker_, id, &item, &next) == Result::Ok) {
      if (item.kind == +ItemKind::EndTag && item.value1 == +TagId::NamedStyle) break;
      applyFormat(item);
      id = next;
    }
  }

  void endParagraph(ItemId id) { startParagraph({id, 0}); }

  std::vector<Paragraph> finish(ItemId id) {
    if (id != kNoItem) paragraphs_.back().end = {id, 0};
    return std::move(paragraphs_);
  }

private:
  void addText(ItemId id, std::uint32_t start, std::uint32_t count) {
    CHRUNtag run;
    if (count == 0 || CHGetRun(chunker_, chunk::runOf(id), &run) != Result::Ok) return;
    if (start < run.textFirst || start - run.textFirst > run.textLength ||
        count > run.textLength - (start - run.textFirst))
      return;
    addCharacters(id, reinterpret_cast<const char16_t*>(run.text + (start - run.textFirst)), count);
  }

  void addSymbol(ItemId id, std::uint32_t symbol, std::optional<std::uint32_t> transforms) {
    if (!setup_.callback) return;
    announceSymbolTransforms(setup_, transforms, data_);
    tagFRAMECB_GETSYMBOLSIZEIN in{symbol};
    tagFRAMECB_GETSYMBOLSIZEOUT out;
    if (setup_.callback(setup_.block, kGetSymbolSize, &in, &out, data_) != 0 || out.width == 0 || out.height == 0)
      return;
    addCharacters(id, &kObjectReplacement, 1);
    FormattedRun& run = paragraphs_.back().runs.back();
    run.symbols.push_back({run.text.size() - 1, symbol, transforms, out.width * scale_.x, out.height * scale_.y});
  }

  /// Ends the paragraph at `end` and opens the next in the format in force.
  void startParagraph(const ZQRPOStag& end) {
    paragraphs_.back().end = end;
    Paragraph& next = paragraphs_.emplace_back();
    next.format = format_;
    next.indents = indents_;
  }

  void addCharacters(ItemId id, const char16_t* characters, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      // A paragraph that the text itself ends, ends at that character as at a break: the layout would start a new
      // paragraph there anyway, and leave the character out of every line, and so out of every copy.
      if (endsParagraph(characters[i])) {
        const bool crlf = characters[i] == u'\r' && i + 1 < count && characters[i + 1] == u'\n';
        startParagraph({id, i});
        if (crlf) ++i;
        continue;
      }
      Paragraph& paragraph = paragraphs_.back();
      if (paragraph.runs.empty() || !(paragraph.runs.back().format == format_))
        paragraph.runs.push_back({{}, format_, {}});
      paragraph.runs.back().text.push_back(characters[i]);
      paragraph.runs.back().positions.push_back({id, i});
    }
  }

  const tagZVFRAMESETUPSPEC& setup_;
  void* data_;
  SymbolScale scale_;
  HCHUNKER chunker_;
  CharFormat format_;
  bool paletteRead_ = false;
  std::optional<zvt::Palette> palette_;
  Paragraph::Indents indents_;
  zvt::OpenRedactions redactions_;
  std::vector<Paragraph> paragraphs_;
};

}  // namespace

std::u16string faceOf(HCHUNKER chunker, std::uint32_t id) {
  const auto type = static_cast<std::uint32_t>(ItemType::PropertyString);
  std::uint32_t bytes = 0;
  if (CHGetItem(chunker, type, id, nullptr, &bytes) != Result::Ok) return {};
  std::u16string face(bytes / sizeof(char16_t), u'\0');
  std::uint32_t size = static_cast<std::uint32_t>(face.size() * sizeof(char16_t));
  if (CHGetItem(chunker, type, id, face.data(), &size) != Result::Ok) return {};
  return face;
}

void announceSymbolTransforms(const tagZVFRAMESETUPSPEC& setup, std::optional<std::uint32_t> transforms, void* data) {
  if (!setup.callback || !transforms) return;
  // The request names the item and its size in bytes.
  const auto chunker = reinterpret_cast<HCHUNKER>(setup.block->chunker);
  std::uint32_t size = 0;
  if (CHGetItem(chunker, static_cast<std::uint32_t>(ItemType::SymbolData), *transforms, nullptr, &size) != Result::Ok)
    return;
  tagFRAMECB_VECTORTRANSFORM in;
  in.firstItem = *transforms;
  in.lastItem = size;
  tagFRAMECB_VECTORTRANSFORMOUT out;
  setup.callback(setup.block, kVectorTransform, &in, &out, data);
}

std::vector<Paragraph> readFrameText(const tagZVFRAMESETUPSPEC& setup, const CharFormat& initial, void* data,
                                     const SymbolScale& symbolScale) {
  Reader reader(setup, initial, data, symbolScale);
  const auto chunker = reinterpret_cast<HCHUNKER>(setup.block->chunker);
  ItemId id = setup.startItem;
  while (id != kNoItem && id != setup.endItem) {
    CHCHANGEITEMtag item;
    ItemId next = kNoItem;
    if (CHGetChangeItem(chunker, id, &item, &next) != Result::Ok) break;
    tagFRAMECB_CLASSIFYIN in{item.kind, item.value1};
    tagFRAMECB_CLASSIFYOUT out{static_cast<std::uint32_t>(presetClass(item))};
    if (setup.callback) setup.callback(setup.block, kClassify, &in, &out, data);
    const auto meaning = static_cast<FrameItemClass>(out.answer);
    if (meaning == FrameItemClass::FrameEnd) break;
    if (meaning == FrameItemClass::ParagraphEnd)
      reader.endParagraph(id);
    else
      reader.apply(id, item);
    id = next;
  }
  return reader.finish(id);
}

std::int16_t defaultFontSize(const ZQRDGENINFOtag* block) {
  const auto* context = block ? static_cast<const ZQRDUCONTEXTtag*>(block->displayContext) : nullptr;
  const double units = context && context->units[1] > 0 ? context->units[1] : kDefaultUnits;
  return zvt::saturate<std::int16_t>(std::lround(units * kDefaultPoints / kPointsPerInch));
}

CharFormat formatOf(const ZQRDUFONTSPECtag& spec, const ZQRDGENINFOtag* block) {
  CharFormat format;
  const auto* end = std::find(std::begin(spec.faceName), std::end(spec.faceName), 0);
  format.face.assign(std::begin(spec.faceName), end);
  format.size = spec.size != 0 ? spec.size : defaultFontSize(block);
  format.attributes = spec.attributes;
  format.color = spec.textColor;
  format.opaque = spec.backgroundMode == static_cast<std::uint32_t>(BackgroundMode::Opaque);
  format.background = spec.backgroundColor;
  return format;
}

}  // namespace host
