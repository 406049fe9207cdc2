// Reads a section of the chunk stream and hands each change item and record to the handler that a table names for
// its kind.
//
// The dispatcher owns a reader. It dispatches the item the reader stands on, then moves the reader one item on from
// wherever the handler left it. So a handler that consumes more items (skips a tag, scans a label) leaves the reader
// on the last item it consumed, and a handler that wants an item dispatched next leaves the reader just before it.
// A handler never makes the dispatcher go back: it goes on after the item it dispatched at the least.
//
// Handlers may call the dispatcher again (run to an item, replay a tag). Such calls nest; beyond kMaxDepth of them
// the dispatcher refuses with code 15, since only a document built to exhaust the stack nests that deep.
#pragma once

#include <array>
#include <cstdint>

#include "abi/Chunk.h"
#include "zvt/stream/ChunkerReader.h"

namespace zvt {

/// A handler of one kind of item. `context` is the dispatcher's context. Results other than Result::Ok stop the
/// dispatcher, which answers them.
using ChunkHandler = Result (*)(ChunkerReader& reader, const ChunkItem& item, void* context);

struct CHANGEITEMDISPATCHERtag {
  ChunkHandler handler = nullptr;
  std::uint64_t id = 0;
};

/// The table: one entry per change item 0x000 to 0x175 and per record 0x300 to 0x497, then the handler of the
/// shape-information records, which are told apart by their kind, 0x333 to 0x3EE.
struct CHANGEITEMDISPATCHERStag {
  static constexpr std::size_t kChangeItems = +ItemKind::LastChangeItem + 1;
  static constexpr std::size_t kRecords = +ItemKind::LastRecord - +ItemKind::FirstDrawingRecord + 1;
  static constexpr std::size_t kEntries = kChangeItems + kRecords;

  std::array<CHANGEITEMDISPATCHERtag, kEntries> entries{};
  ChunkHandler shapeHandler = nullptr;

  /// The entry of a kind, or null for kinds that the table does not cover.
  const CHANGEITEMDISPATCHERtag* entry(std::uint32_t kind) const;
  CHANGEITEMDISPATCHERtag* entry(std::uint32_t kind) {
    return const_cast<CHANGEITEMDISPATCHERtag*>(static_cast<const CHANGEITEMDISPATCHERStag*>(this)->entry(kind));
  }
  static constexpr bool isShape(std::uint32_t kind) {
    return kind >= +ItemKind::ShapeFirst && kind <= +ItemKind::ShapeLast;
  }
};
static_assert(CHANGEITEMDISPATCHERStag::kEntries == 782);

class ChunkerDispatcher {
public:
  static constexpr int kMaxDepth = 64;

  ChunkerDispatcher(HCHUNKER chunker, const CHANGEITEMDISPATCHERStag& table, void* context);

  void setContext(void* context) { context_ = context; }
  ChunkerReader& reader() { return reader_; }
  const ChunkerReader& reader() const { return reader_; }

  ItemId currentItemId() const { return reader_.currentItemId(); }
  std::uint32_t currentRun() const { return reader_.currentRun(); }
  std::uint32_t currentIndex() const { return reader_.currentIndex(); }

  /// Dispatches from the current item to the end of the run that the reader then stands in, and moves on to the
  /// next run of the section. Answers Result::Ok when more runs follow, chunk::kEndOfSection after the section's
  /// last, or a handler's failure.
  Result processNextRunInSection();

  /// Dispatches from the current item on, across runs, up to and including the next item of kind `target`, and
  /// leaves the reader on it. Answers Result::Ok, chunk::kEndOfSection when the section ends first, or a handler's
  /// failure.
  Result processToChangeItem(std::uint32_t target);
  Result processToChangeItem(ItemKind target) { return processToChangeItem(+target); }

  /// Dispatches the items of the tag with this instance and puts the reader back where it was. With `leaveOutBegin`
  /// and `leaveOutEnd` the tag's own begin and end items are not dispatched. Answers Result::Ok, Result::NotFound
  /// when the tag is not in the stream, or a handler's failure.
  Result processTag(std::uint32_t tag, std::uint32_t instance, bool leaveOutBegin, bool leaveOutEnd);

  /// The property string that the change item `id` names (its first value), or none.
  bool getPropertyStringByChangeItem(ItemId id, WString& text) const;

private:
  class Nesting;

  Result dispatch(const ChunkItem& item);
  /// Moves on from the item just dispatched: one past where the handler left the reader, and never behind `item`.
  void moveOn(ItemId dispatched);

  ChunkerReader reader_;
  const CHANGEITEMDISPATCHERStag& table_;
  void* context_;
  int depth_ = 0;
};

}  // namespace zvt
