/*
 * Keeps a position in the chunk stream as a loaded run, run_, and an index into its items; an
 * index equal to the item count stands past the last one. Moving within a run only changes the
 * index, while crossing its edge loads the neighbouring run through load(). Methods that must stay
 * in a section put the old run back when the neighbour belongs to another. Lookups by id ask the
 * chunker directly and leave the position alone, whereas text() and binaryData() reach only what
 * the loaded run carries.
 */
#include "zvt/stream/ChunkerReader.h"

#include <string>
#include <vector>

namespace zvt {
namespace {

bool isEndTagOf(const CHCHANGEITEMtag& item, std::uint32_t tag, std::uint32_t instance) {
  // Looser than the test for begin tags: when instance 7 is sought, an end item also matches if it
  // carries kOpenInstanceA or kAnyInstance instead of 7.
  return item.kind == +ItemKind::EndTag && item.value1 == tag &&
         (instance == chunk::kAnyInstance || item.value2 == instance || item.value2 == chunk::kOpenInstanceA ||
          item.value2 == chunk::kAnyInstance);
}

bool isBeginTagOf(const CHCHANGEITEMtag& item, std::uint32_t tag, std::uint32_t instance) {
  return item.kind == +ItemKind::BeginTag && item.value1 == tag &&
         (instance == chunk::kAnyInstance || item.value2 == instance);
}

}  // namespace

ChunkerReader::ChunkerReader(HCHUNKER chunker) : chunker_(chunker) {}

Result ChunkerReader::load(std::uint32_t run) {
  // Read into a local, so a failed call leaves the present run untouched. The index is not changed
  // here; each caller has to set one that fits the new run.
  CHRUNtag info;
  const Result result = CHGetRun(chunker_, run, &info);
  if (result != Result::Ok) return result;
  run_ = info;
  loaded_ = true;
  return Result::Ok;
}

Result ChunkerReader::setIdCurChange(ItemId id) {
  if (id == kNoItem) {
    loaded_ = false;
    index_ = 0;
    return Result::Ok;
  }
  const Result result = load(chunk::runOf(id));
  if (result != Result::Ok) {
    // Unlike a failed step forward, a failed jump gives up the old position, and the reader then
    // stands nowhere.
    loaded_ = false;
    return result;
  }
  index_ = chunk::indexOf(id);
  if (index_ >= run_.itemCount) {
    // One past the last item means the start of the next run, whatever its section. In a run of 5
    // items, index 5 becomes item 0 of the next run, or stays 5 if there is none; index 7 is cut
    // back to 5.
    if (index_ == run_.itemCount && load(chunk::runOf(id) + 1) == Result::Ok) {
      index_ = 0;
    } else {
      index_ = run_.itemCount;
    }
  }
  return Result::Ok;
}

ChunkItem ChunkerReader::itemAt(std::uint32_t index) const {
  const CHCHANGEITEMtag& raw = run_.items[index];
  ChunkItem item{chunk::itemId(currentRun(), index), raw.kind, raw.value1, raw.value2, raw.value3, {}};
  if (raw.kind >= +ItemKind::FirstRecord) {
    // For records value1 is the offset and value2 the length. The sum is taken in 64 bits because
    // 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 and pass the check.
    const std::uint64_t end = std::uint64_t{raw.value1} + raw.value2;
    if (end > run_.recordsLength) throwOutOfRangeError("vector", raw.value1, raw.value2, 0, run_.recordsLength);
    item.record = Record(run_.records + raw.value1, raw.value2);
  }
  return item;
}

ChunkItem ChunkerReader::item() const {
  if (atEnd()) throw Exception(Result::BadArgument, "ChunkerReader: no current change item");
  return itemAt(index_);
}

std::optional<ChunkItem> ChunkerReader::peekNextChangeInRun() const {
  // Looks no further than the loaded run: on its last item the answer is empty even when another
  // run follows.
  if (atEnd() || index_ + 1 >= run_.itemCount) return std::nullopt;
  return itemAt(index_ + 1);
}

bool ChunkerReader::advance() {
  if (atEnd()) return false;
  if (++index_ < run_.itemCount) return true;
  const CHRUNtag current = run_;
  // Goes on into the next run even if a new section begins there; advanceInSection() is the
  // variant that stops.
  if (load(currentRun() + 1) == Result::Ok) {
    index_ = 0;
    return true;
  }
  run_ = current;
  // With no further run the reader rests past the last item, from where stepBack() can return to
  // it.
  index_ = run_.itemCount;
  return false;
}

bool ChunkerReader::advanceInSection() {
  if (atEnd()) return false;
  if (++index_ < run_.itemCount) return true;
  return loadNextRunInSection() == Result::Ok;
}

bool ChunkerReader::stepBack() {
  if (!loaded_) return false;
  if (index_ > 0) {
    // From the position past the end this gives the last item: with 5 items, index 5 becomes 4.
    index_ = std::min(index_, run_.itemCount) - 1;
    return true;
  }
  return loadPreviousRunInSection() == Result::Ok;
}

Result ChunkerReader::loadNextRunInSection() {
  if (!loaded_) return chunk::kEndOfSection;
  const CHRUNtag current = run_;
  // load() may succeed and replace run_ although the new run lies in another section, which is why
  // the old run was copied and is restored below.
  if (load(currentRun() + 1) == Result::Ok && run_.section == current.section) {
    index_ = 0;
    return Result::Ok;
  }
  run_ = current;
  index_ = run_.itemCount;
  return chunk::kEndOfSection;
}

Result ChunkerReader::loadPreviousRunInSection() {
  if (!loaded_ || currentRun() == 0) return chunk::kEndOfSection;
  const CHRUNtag current = run_;
  const std::uint32_t index = index_;
  // An empty run has no last item to stand on, so it ends the search like a change of section. Run
  // and index are then restored, and the reader has not moved.
  if (load(currentRun() - 1) == Result::Ok && run_.section == current.section && run_.itemCount > 0) {
    index_ = run_.itemCount - 1;
    return Result::Ok;
  }
  run_ = current;
  index_ = index;
  return chunk::kEndOfSection;
}

Result ChunkerReader::skipToChangeItem(std::uint32_t kind) {
  while (!atEnd()) {
    // The current item is tested too, so a reader already on this kind stays put; to find the next
    // one, the caller must advance first. Only the raw item is read, so record ranges are not
    // checked while skipping.
    if (run_.items[index_].kind == kind) return Result::Ok;
    if (index_ + 1 < run_.itemCount) {
      ++index_;
    } else if (loadNextRunInSection() != Result::Ok) {
      return chunk::kEndOfSection;
    }
  }
  return chunk::kEndOfSection;
}

Result ChunkerReader::skipToEndTag(std::uint32_t tag, std::uint32_t instance) {
  // Counted, not recursive: the nesting of a document's tags is the document's to choose.
  std::uint64_t depth = 0;
  while (!atEnd()) {
    const CHCHANGEITEMtag& item = run_.items[index_];
    if (isBeginTagOf(item, tag, instance)) {
      ++depth;
    } else if (isEndTagOf(item, tag, instance)) {
      // Started on the begin tag, the sequence begin, begin, end, end counts 1, 2, then 1 at the
      // inner end, and returns on the outer one. The reader is left on that end item, not after
      // it.
      if (depth <= 1) return Result::Ok;
      --depth;
    }
    if (index_ + 1 < run_.itemCount) {
      ++index_;
    } else if (loadNextRunInSection() != Result::Ok) {
      return chunk::kEndOfSection;
    }
  }
  return chunk::kEndOfSection;
}

ItemId ChunkerReader::getTagChangeId(std::uint32_t tag, std::uint32_t instance) const {
  return CHFindTag(chunker_, tag, instance);
}

ItemId ChunkerReader::nextChangeItemId(ItemId id) const {
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  // A failed lookup gives kNoItem as well, so a caller following the chain of ids needs just one
  // stop condition.
  if (id == kNoItem || CHGetChangeItem(chunker_, id, &item, &next) != Result::Ok) return kNoItem;
  return next;
}

Result ChunkerReader::getChangeItem(ItemId id, ChunkItem& item) const {
  CHCHANGEITEMtag raw;
  const Result result = CHGetChangeItem(chunker_, id, &raw, nullptr);
  // The record is left empty even for record kinds, whose value1 and value2 are then still the raw
  // offset and length. On failure the caller's item is unchanged.
  if (result == Result::Ok) item = ChunkItem{id, raw.kind, raw.value1, raw.value2, raw.value3, {}};
  return result;
}

ItemId ChunkerReader::firstChangeItemId() const {
  CHRUNtag info;
  return CHGetRun(chunker_, 0, &info) == Result::Ok ? info.firstItem : kNoItem;
}

Result ChunkerReader::getSectionInfo(std::uint32_t section, CHSECTIONINFOtag& info) const {
  return CHGetSectionInfo(chunker_, section, &info);
}

Result ChunkerReader::getRunInfo(std::uint32_t run, CHRUNtag& info) const { return CHGetRun(chunker_, run, &info); }

Result ChunkerReader::getItem(std::uint32_t type, std::uint32_t id, void* buffer, std::uint32_t* size) const {
  return CHGetItem(chunker_, type, id, buffer, size);
}

namespace {

bool readString(HCHUNKER chunker, ItemType type, std::uint32_t id, WString& text) {
  std::uint32_t bytes = 0;
  // The first call has no buffer and asks only for the size in bytes; the second fetches the
  // contents.
  if (CHGetItem(chunker, static_cast<std::uint32_t>(type), id, nullptr, &bytes) != Result::Ok) return false;
  std::vector<std::uint16_t> units(bytes / 2);
  // Rounded down to whole 16-bit units: 7 bytes make 3 units and a size of 6, so the size passed
  // never exceeds the buffer.
  std::uint32_t size = static_cast<std::uint32_t>(units.size() * 2);
  if (CHGetItem(chunker, static_cast<std::uint32_t>(type), id, units.data(), &size) != Result::Ok) return false;
  // Assigned only after both calls succeed, so a failure leaves the caller's text as it was.
  text.assign(units.begin(), units.end());
  return true;
}

}  // namespace

bool ChunkerReader::readPropertyString(std::uint32_t id, WString& text) const {
  return readString(chunker_, ItemType::PropertyString, id, text);
}

WString ChunkerReader::readLocatorUrlString(std::uint32_t id) const {
  WString text;
  // The result is dropped, so a locator that cannot be read looks the same as an empty one.
  readString(chunker_, ItemType::LocatorUrl, id, text);
  return text;
}

std::span<const std::uint16_t> ChunkerReader::text(std::uint32_t first, std::uint32_t count) const {
  const std::uint64_t end = std::uint64_t{first} + count;
  const std::uint64_t windowEnd = std::uint64_t{run_.textFirst} + run_.textLength;
  // Positions count through the whole text, and the run holds a window of it. With textFirst 1000
  // and textLength 50, text(1010, 5) starts at offset 10, while text(1048, 5) would end at 1053,
  // beyond 1050, and throws.
  if (!loaded_ || first < run_.textFirst || end > windowEnd) {
    throwOutOfRangeError("text list", first, count, run_.textFirst, windowEnd);
  }
  // The span views the run's own text and copies nothing, so it must not outlive that memory.
  return {run_.text + (first - run_.textFirst), count};
}

Record ChunkerReader::binaryData(std::uint32_t offset, std::uint32_t length) const {
  const std::uint64_t end = std::uint64_t{offset} + length;
  const std::uint64_t windowEnd = std::uint64_t{run_.dataFirst} + run_.dataLength;
  // The same window rule as in text(), applied to the run's binary data; a range ending exactly at
  // windowEnd is still allowed.
  if (!loaded_ || offset < run_.dataFirst || end > windowEnd) {
    throwOutOfRangeError("binary", offset, length, run_.dataFirst, windowEnd);
  }
  return Record(run_.data + (offset - run_.dataFirst), length);
}

void ChunkerReader::throwOutOfRangeError(const char* kind, std::uint64_t offset, std::uint64_t count,
                                         std::uint64_t first, std::uint64_t last) {
  // Callers rely on this never returning, since they form a pointer from the range right after the
  // check. The last number in the message is the exclusive end, as in "range 1048+5 lies outside
  // 1000..1050".
  throw Exception(Result::BadArgument, std::string("ChunkerReader: ") + kind + " range " + std::to_string(offset) +
                                           "+" + std::to_string(count) + " lies outside " + std::to_string(first) +
                                           ".." + std::to_string(last));
}

}  // namespace zvt
