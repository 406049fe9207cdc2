/*
 * Runs handlers over the reader's items in three ways: to the end of a run, up to an item of a
 * given kind, or through one tag. Each loop takes the current item, passes it to dispatch() and
 * lets moveOn() step ahead from wherever the handler left the shared reader. Any result but Ok
 * ends the loop at once and is passed up through nested calls.
 */
#include "zvt/stream/ChunkerDispatcher.h"

namespace zvt {

const CHANGEITEMDISPATCHERtag* CHANGEITEMDISPATCHERStag::entry(std::uint32_t kind) const {
  if (kind < kChangeItems) return &entries[kind];
  if (kind >= +ItemKind::FirstDrawingRecord && kind <= +ItemKind::LastRecord) {
    // Records follow the change items without the gap between the two ranges: 0x175 has index 373,
    // 0x300 index 374 and 0x497 the last, 781.
    return &entries[kChangeItems + (kind - +ItemKind::FirstDrawingRecord)];
  }
  return nullptr;
}

/// Counts the dispatcher's nested calls for as long as one runs.
class ChunkerDispatcher::Nesting {
public:
  explicit Nesting(ChunkerDispatcher& dispatcher) : depth_(dispatcher.depth_) {
    // Thrown before the increment, since the destructor does not run for a constructor that throws
    // and the count would stay one too high.
    if (depth_ >= kMaxDepth) throw Exception(Result::BadArgument, "ChunkerDispatcher: items nest too deeply");
    ++depth_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() { --depth_; }

private:
  int& depth_;
};

ChunkerDispatcher::ChunkerDispatcher(HCHUNKER chunker, const CHANGEITEMDISPATCHERStag& table, void* context)
    : reader_(chunker), table_(table), context_(context) {}

Result ChunkerDispatcher::dispatch(const ChunkItem& item) {
  // Tested first because the shape kinds lie inside the record range, so entry() would find a
  // table entry for them too.
  if (CHANGEITEMDISPATCHERStag::isShape(item.kind)) {
    return table_.shapeHandler ? table_.shapeHandler(reader_, item, context_) : Result::Ok;
  }
  const CHANGEITEMDISPATCHERtag* entry = table_.entry(item.kind);
  if (!entry || !entry->handler) return Result::Ok;
  return entry->handler(reader_, item, context_);
}

void ChunkerDispatcher::moveOn(ItemId dispatched) {
  if (reader_.atEnd()) return;
  // A handler that left the reader before its own item would otherwise have that item dispatched
  // again, possibly without end.
  if (before(reader_.currentItemId(), dispatched)) reader_.setIdCurChange(dispatched);
  reader_.advanceInSection();
}

Result ChunkerDispatcher::processNextRunInSection() {
  const Nesting nesting(*this);
  if (reader_.atEnd()) return chunk::kEndOfSection;
  const std::uint32_t section = reader_.currentSection();
  while (!reader_.atEnd()) {
    const ChunkItem item = reader_.item();
    if (const Result result = dispatch(item); result != Result::Ok) return result;
    moveOn(item.id);
    if (reader_.atEnd() || reader_.currentSection() != section) return chunk::kEndOfSection;
    // Index 0 of another run means a run has just been finished. If a handler consumed items into
    // the middle of the next run, the index is not 0 and the loop goes on to the end of that run.
    if (reader_.currentIndex() == 0 && reader_.currentRun() != chunk::runOf(item.id)) return Result::Ok;
  }
  return chunk::kEndOfSection;
}

Result ChunkerDispatcher::processToChangeItem(std::uint32_t target) {
  const Nesting nesting(*this);
  if (reader_.atEnd()) return chunk::kEndOfSection;
  const std::uint32_t section = reader_.currentSection();
  while (!reader_.atEnd() && reader_.currentSection() == section) {
    const ChunkItem item = reader_.item();
    if (const Result result = dispatch(item); result != Result::Ok) return result;
    if (item.kind == target) {
      // A handler may have moved back or run to the end; the reader is then put back on the
      // target. If it moved further on, it stays there.
      if (reader_.atEnd() || before(reader_.currentItemId(), item.id)) reader_.setIdCurChange(item.id);
      return Result::Ok;
    }
    moveOn(item.id);
  }
  return chunk::kEndOfSection;
}

Result ChunkerDispatcher::processTag(std::uint32_t tag, std::uint32_t instance, bool leaveOutBegin, bool leaveOutEnd) {
  const Nesting nesting(*this);
  const ItemId begin = reader_.getTagChangeId(tag, instance);
  if (begin == kNoItem) return Result::NotFound;

  // Handlers move the member reader_ itself, so its whole state is copied and put back on each way
  // out, exceptions included.
  const ChunkerReader saved = reader_;
  struct Restore {
    ChunkerReader& reader;
    const ChunkerReader& saved;
    ~Restore() { reader = saved; }
  } restore{reader_, saved};

  if (const Result result = reader_.setIdCurChange(begin); result != Result::Ok) return result;
  const std::uint32_t section = reader_.currentSection();
  if (leaveOutBegin) reader_.advance();
  while (!reader_.atEnd() && reader_.currentSection() == section) {
    const ChunkItem item = reader_.item();
    const bool end =
        item.is(ItemKind::EndTag) && item.value1 == tag && (instance == chunk::kAnyInstance || item.value2 == instance);
    if (end && leaveOutEnd) break;
    if (const Result result = dispatch(item); result != Result::Ok) return result;
    // Without an end item the loop stops at the end of the section, and that also counts as Ok.
    if (end) break;
    moveOn(item.id);
  }
  return Result::Ok;
}

bool ChunkerDispatcher::getPropertyStringByChangeItem(ItemId id, WString& text) const {
  ChunkItem item;
  return reader_.getChangeItem(id, item) == Result::Ok && reader_.readPropertyString(item.value1, text);
}

}  // namespace zvt
