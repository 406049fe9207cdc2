#include "garvel/component/chunkertovector/SpeakerNotes.h"

#include <optional>
#include <span>
#include <string>

#include "abi/DataAccess.h"
#include "abi/HostText.h"
#include "abi/Win32Emulation.h"
#include "garvel/component/chunkertovector/ConcealedText.h"
#include "zvt/base/Exception.h"
#include "zvt/stream/ChunkerReader.h"

namespace chunkertovector {
namespace {

/// The first value of a list item and of a list paragraph; also the record kind that indents one further.
constexpr std::uint32_t kList = 10;
/// A list item's record in the run's data: its value at byte 4, its kind at byte 32.
constexpr std::uint32_t kListRecordSize = 36;
constexpr std::size_t kListValueOffset = 4;
constexpr std::size_t kListKindOffset = 32;
/// The low half of a paragraph item's third value when a list paragraph begins.
constexpr std::uint32_t kParagraphBegins = 1;
constexpr std::uint32_t kLowHalf = 0xFFFF;
/// Notes carry outlines of their own in this tag, which the walk passes over whole.
constexpr std::uint32_t kOutlineTag = 0xA0120000;

/// The document position of a character of an item, as the host maps it; none when it cannot.
std::optional<std::uint32_t> mapPosition(const ZQRDGENINFOtag* gen, ItemId item, std::uint32_t offset) {
  if (!gen) return std::nullopt;
  DUANMAPPOSITIONtag request;
  request.changeItem = item;
  request.offset = offset;
  if (DUANMapPosition(gen->annotationDocument, &request) != Result::Ok) return std::nullopt;
  return request.position;
}

/// The character-set value that a walk starts with, before any character-set item.
constexpr std::uint32_t kStartCharacterSet = 0x30100;

/// The font of the notes, and the map from its characters to the host's. Once a font or character-set item has
/// come, every text run makes the font again, from the font id and the character-set value, and a font that maps
/// characters is announced to the sink each time. The last font made lives until the walk ends, however it ends.
class NotesFont {
public:
  NotesFont(ZQRDGENINFOtag* gen, zvt::ZVNotesSink& sink) : gen_(gen), sink_(sink) {}
  ~NotesFont() { release(); }
  NotesFont(const NotesFont&) = delete;
  NotesFont& operator=(const NotesFont&) = delete;

  void setFont(std::uint32_t id) {
    fontId_ = id;
    changed_ = true;
  }
  void setCharacterSet(std::uint32_t value) {
    characterSet_ = value;
    changed_ = true;
  }

  /// The characters as the font maps them; none while no font maps characters.
  std::optional<std::u16string> map(std::span<const std::uint16_t> characters) {
    if (changed_) make();
    if (characters.empty() || !made_ || !font_.characterMap) return std::nullopt;
    std::u16string mapped;
    mapped.reserve(characters.size());
    for (const std::uint16_t c : characters) mapped.push_back(static_cast<char16_t>(mapCharacter(c)));
    return mapped;
  }

private:
  static constexpr int kPageShift = 8;
  static constexpr std::uint16_t kLowByte = 0xFF;

  void make() {
    release();
    if (!gen_) return;
    ZQRDUFONTSPECtag spec;
    DUMapFontIdToName(gen_, fontId_, &spec);
    spec.charset = characterSet_;
    if (DUCreateFont(gen_, static_cast<std::uint32_t>(FontKind::Output), &spec, &font_) != 0) return;
    made_ = true;
    if (font_.characterMap) sink_.font(font_.characterMap, &font_);
  }

  void release() {
    if (made_) DUDestroyFont(gen_, &font_);
    made_ = false;
    font_ = {};
  }

  /// The two pages that the map keeps ready are looked up in place; the host maps the others.
  std::uint16_t mapCharacter(std::uint16_t c) const {
    WIN32VCHARMAPtag& map = *font_.characterMap;
    const auto page = static_cast<std::uint16_t>(c >> kPageShift);
    for (int i = 0; i < 2; ++i) {
      if (map.cachedPage[i] == page && map.pageTable[i]) return map.pageTable[i][c & kLowByte];
    }
    return Win32VMapCharRtn(&map, c);
  }

  ZQRDGENINFOtag* gen_;
  zvt::ZVNotesSink& sink_;
  std::uint32_t fontId_ = 0;
  std::uint32_t characterSet_ = kStartCharacterSet;
  bool changed_ = false;
  bool made_ = false;
  DUFONTtag font_;
};

class NotesWalk {
public:
  NotesWalk(zvt::ZVNotesSink& sink, ZQRDGENINFOtag* gen, HCHUNKER chunks)
      : sink_(sink), gen_(gen), reader_(chunks), font_(gen, sink) {}

  void run(ItemId first) {
    sink_.begin(0);
    if (reader_.setIdCurChange(first) == Result::Ok) {
      while (!reader_.atEnd()) {
        const zvt::ChunkItem item = reader_.item();
        const Step step = take(item);
        if (step == Step::Stop) break;
        if (step == Step::Next && !reader_.advanceInSection()) break;
      }
    }
    for (; depth_ > 0; --depth_) sink_.endList();
    sink_.end();
  }

private:
  enum class Step { Next, Moved, Stop };

  Step take(const zvt::ChunkItem& item) {
    switch (static_cast<ItemKind>(item.kind)) {
      case ItemKind::Break:
        if (item.value1 == +BreakKind::SectionEnd || item.value1 == +BreakKind::DocumentEnd) return Step::Stop;
        if (item.value1 == +BreakKind::Paragraph) {
          if (inParagraph_) {
            sink_.listParagraphBreak();
            indent_ = 0;
          } else {
            sink_.paragraphBreak();
          }
        }
        return Step::Next;
      case ItemKind::Text:
        if (!concealed_.concealed()) textRun(item);
        return Step::Next;
      case ItemKind::Redaction: concealed_.follow(item.kind, item.value1, item.value2); return Step::Next;
      case ItemKind::CharAttributes:
        concealed_.follow(item.kind, item.value1, item.value2);
        sink_.characterAttribute(item.value1, item.value2);
        return Step::Next;
      case ItemKind::Font: font_.setFont(item.value1); return Step::Next;
      case ItemKind::CharSet: font_.setCharacterSet(item.value1); return Step::Next;
      case ItemKind::SpecialChar:
        if (!concealed_.concealed()) sink_.specialCharacter(item.value1, item.value2, item.value3);
        return Step::Next;
      case ItemKind::ListItem:
        if (item.value1 == kList) listItem(item.value2, item.value3);
        return Step::Next;
      case ItemKind::ParagraphIndent: indent_ = item.value3 + (listKind() == kList ? 1 : 0); return Step::Next;
      case ItemKind::BeginTag:
        if (item.value1 != kOutlineTag) return Step::Next;
        return reader_.skipToEndTag(kOutlineTag, chunk::kAnyInstance) == Result::Ok ? Step::Moved : Step::Stop;
      case ItemKind::Paragraph:
        if (item.value1 == kList && (item.value3 & kLowHalf) == kParagraphBegins) {
          beginParagraph();
        } else {
          endParagraph();
        }
        return Step::Next;
      default: return Step::Next;
    }
  }

  void textRun(const zvt::ChunkItem& item) {
    const std::uint32_t start = item.value1;
    const std::uint32_t count = item.value2;
    if (count == 0) return;
    const std::span<const std::uint16_t> characters = reader_.text(start, count);  // throws outside the run's text
    const std::optional<std::uint32_t> position = mapPosition(gen_, item.id, start);
    if (!position) return;
    // A font that maps no characters leaves them as the run holds them.
    const std::optional<std::u16string> mapped = font_.map(characters);
    const auto* text = mapped ? reinterpret_cast<const unsigned short*>(mapped->c_str()) : characters.data();
    sink_.textRun(text, *position, *position + count);
  }

  void listItem(std::uint32_t level, std::uint32_t recordOffset) {
    const zvt::Record record = reader_.binaryData(recordOffset, kListRecordSize);
    listValue_ = record.read<std::uint32_t>(kListValueOffset);
    listKind_ = record.read<std::uint32_t>(kListKindOffset);
    if (inList_ && level_ >= level && depth_ > 0) {
      // Back out to the new level: one level at least, and no more than the levels between.
      const std::uint32_t between = level_ - level;
      std::uint32_t closed = 0;
      do {
        sink_.endList();
        --depth_;
        ++closed;
      } while (depth_ > 0 && closed <= between);
    }
    sink_.beginList(listKind_, listValue_);
    level_ = level;
    ++depth_;
    inList_ = true;
  }

  void beginParagraph() {
    if (!inList_) {
      sink_.beginList(listKind_, listValue_);
      ++depth_;
      inList_ = true;
    }
    sink_.paragraph(indent_);
    inParagraph_ = true;
  }

  void endParagraph() {
    if (depth_ > 0) {
      sink_.endList();
      if (--depth_ == 0) inList_ = false;
    }
    inParagraph_ = false;
  }

  std::uint32_t listKind() const { return listKind_; }

  zvt::ZVNotesSink& sink_;
  const ZQRDGENINFOtag* gen_;
  zvt::ChunkerReader reader_;
  NotesFont font_;
  // The sink gets no text that the notes redact or hide: it has no way of its own to know of them.
  ConcealedText concealed_;
  std::uint32_t listValue_ = 0;
  std::uint32_t listKind_ = 0;
  std::uint32_t depth_ = 0;
  std::uint32_t level_ = 0;
  bool inList_ = false;
  bool inParagraph_ = false;
  std::uint32_t indent_ = 0;
};

}  // namespace

std::uint32_t processSpeakerNotes(zvt::ZVNotesSink* sink, ZQRDGENINFOtag* gen, HCHUNKER chunks, ItemId first) {
  if (!sink) return 0;
  try {
    NotesWalk(*sink, gen, chunks).run(first);
  } catch (const zvt::Exception& e) {
    return static_cast<std::uint32_t>(e.code());
  }
  return 0;
}

void announceSlideStart(zvt::ZVNotesSink* sink, const ZQRDGENINFOtag* gen, ItemId first) {
  if (!sink) return;
  if (const std::optional<std::uint32_t> position = mapPosition(gen, first, 0)) {
    sink->textRun(nullptr, *position, *position);
  }
}

}  // namespace chunkertovector
