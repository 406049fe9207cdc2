#include "garvel/component/chunkertovector/SpeakerNotes.h"

#include <optional>

#include "abi/DataAccess.h"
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

class NotesWalk {
public:
  NotesWalk(zvt::ZVNotesSink& sink, const ZQRDGENINFOtag* gen, HCHUNKER chunks)
      : sink_(sink), gen_(gen), reader_(chunks) {}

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
      case ItemKind::Text: textRun(item); return Step::Next;
      case ItemKind::CharAttributes: sink_.characterAttribute(item.value1, item.value2); return Step::Next;
      case ItemKind::SpecialChar: sink_.specialCharacter(item.value1, item.value2, item.value3); return Step::Next;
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
    // This host's fonts map no characters, so the notes go as the run holds them.
    sink_.textRun(characters.data(), *position, *position + count);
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
  std::uint32_t listValue_ = 0;
  std::uint32_t listKind_ = 0;
  std::uint32_t depth_ = 0;
  std::uint32_t level_ = 0;
  bool inList_ = false;
  bool inParagraph_ = false;
  std::uint32_t indent_ = 0;
};

}  // namespace

std::uint32_t processSpeakerNotes(zvt::ZVNotesSink* sink, const ZQRDGENINFOtag* gen, HCHUNKER chunks, ItemId first) {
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
