// A cursor over a host's chunk stream: it stands on one change item of one run and moves item by item, run by run,
// or jumps to kinds of items and tags. It keeps the run it stands in loaded, so that the run's text, tag data and
// record bytes can be read through checked windows.
//
// The reader can also stand at the end: past the document's last item, or past the last item of a section when a
// move was told not to cross into the next section. Then it has no current item.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "abi/Chunk.h"
#include "zvt/base/String.h"
#include "zvt/stream/Record.h"

namespace zvt {

/// A change item as the reader gives it: where it stands, what it is, and for records, their bytes.
struct ChunkItem {
  ItemId id = kNoItem;
  std::uint32_t kind = 0;
  std::uint32_t value1 = 0;
  std::uint32_t value2 = 0;
  std::uint32_t value3 = 0;
  Record record;  ///< The bytes of a record (kind 0x100 and up); empty otherwise.

  bool is(ItemKind k) const { return kind == +k; }
};

class ChunkerReader {
public:
  explicit ChunkerReader(HCHUNKER chunker);

  HCHUNKER chunker() const { return chunker_; }

  // Position.

  /// Stands on `id`. One past a run's last item means the next run's first; kNoItem and ids past the document's
  /// end leave the reader at the end. Answers Result::Ok or the host's code for a run it cannot load.
  Result setIdCurChange(ItemId id);
  ItemId currentItemId() const { return atEnd() ? kNoItem : chunk::itemId(run_.firstItem >> 16, index_); }
  bool atEnd() const { return !loaded_ || index_ >= run_.itemCount; }
  std::uint32_t currentRun() const { return chunk::runOf(run_.firstItem); }
  std::uint32_t currentIndex() const { return index_; }
  std::uint32_t currentSection() const { return run_.section; }

  /// The current item; throws code 15 at the end.
  ChunkItem item() const;
  /// The item after the current one in the same run, if any.
  std::optional<ChunkItem> peekNextChangeInRun() const;

  /// One item on, into the next run after a run's last; false when that leaves the document.
  bool advance();
  /// One item on within the section; false when the section ends, and the reader then stands at its end.
  bool advanceInSection();
  /// One item back, into the previous run of the same section before a run's first; false when there is none, and
  /// the reader then stays.
  bool stepBack();
  /// To the next run of the current section: Result::Ok, or chunk::kEndOfSection (the reader then stands at the end).
  Result loadNextRunInSection();
  /// To the last item of the previous run of the current section; chunk::kEndOfSection when there is none.
  Result loadPreviousRunInSection();

  /// Forward from the current item (itself included), within the section, to the next item of this kind. Answers
  /// Result::Ok standing on it, or chunk::kEndOfSection standing at the end.
  Result skipToChangeItem(std::uint32_t kind);
  Result skipToChangeItem(ItemKind kind) { return skipToChangeItem(+kind); }
  /// Forward from the current item to the end tag that closes `tag` with this instance (or any, for
  /// chunk::kAnyInstance), within the section, and on to the item after it. Answers Result::Ok, or
  /// chunk::kEndOfSection at the end.
  Result skipToEndTag(std::uint32_t tag, std::uint32_t instance);

  // Lookups that do not move the reader.

  ItemId getTagChangeId(std::uint32_t tag, std::uint32_t instance) const;
  ItemId nextChangeItemId(ItemId id) const;
  Result getChangeItem(ItemId id, ChunkItem& item) const;
  ItemId firstChangeItemId() const;
  Result getSectionInfo(std::uint32_t section, CHSECTIONINFOtag& info) const;
  Result getRunInfo(std::uint32_t run, CHRUNtag& info) const;
  Result getItem(std::uint32_t type, std::uint32_t id, void* buffer, std::uint32_t* size) const;
  Result getItem(ItemType type, std::uint32_t id, void* buffer, std::uint32_t* size) const {
    return getItem(static_cast<std::uint32_t>(type), id, buffer, size);
  }
  /// A property string; false when there is none.
  bool readPropertyString(std::uint32_t id, WString& text) const;
  /// A locator's URL, empty when there is none.
  WString readLocatorUrlString(std::uint32_t id) const;

  // The windows on the current run.

  ItemId runFirstItem() const { return loaded_ ? run_.firstItem : kNoItem; }
  ItemId runLastItem() const { return loaded_ ? run_.lastItem : kNoItem; }
  std::uint32_t runFlags() const { return run_.flags; }
  ItemId runEndItem() const { return run_.endItem; }

  /// `count` characters of the run's text from character `first`; outside the window the range error "text list".
  std::span<const std::uint16_t> text(std::uint32_t first, std::uint32_t count) const;
  /// `length` bytes of the run's tag data from byte `offset`; outside the window the range error "binary".
  Record binaryData(std::uint32_t offset, std::uint32_t length) const;

  [[noreturn]] static void throwOutOfRangeError(const char* kind, std::uint64_t offset, std::uint64_t count,
                                                std::uint64_t first, std::uint64_t last);

private:
  Result load(std::uint32_t run);
  ChunkItem itemAt(std::uint32_t index) const;

  HCHUNKER chunker_;
  CHRUNtag run_{};
  bool loaded_ = false;
  std::uint32_t index_ = 0;
};

/// Item ids in stream order.
constexpr bool before(ItemId a, ItemId b) { return a < b; }

}  // namespace zvt
