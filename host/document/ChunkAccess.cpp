// The chunk-access functions over the host's documents.
#include <algorithm>
#include <cstring>

#include "abi/Chunk.h"
#include "host/document/Document.h"

using host::Document;

namespace {

/// The length that a typed item must have when the caller gives no size, or 0 for types of any length.
std::uint32_t fixedLength(std::uint32_t type) {
  // CHGetItem uses these lengths only when it gets no size pointer; a result of 0 makes such a
  // call fail, because the buffer couldn't be checked against anything.
  switch (static_cast<ItemType>(type)) {
    case ItemType::VectorHeader: return 48;
    case ItemType::Number: return 12;
    case ItemType::EmbeddedObject: return 196;
    case ItemType::BitmapInfo: return 16;
    case ItemType::SectionInfo: return sizeof(CHSECTIONITEMtag);
    default: return 0;
  }
}

}  // namespace

// Copies the item out and, if asked, gives the id that follows it, so a caller can walk the
// document by feeding next back in. Only an item that was found is noted as read.
GARVEL_HOST_API Result CHGetChangeItem(HCHUNKER chunker, ItemId id, CHCHANGEITEMtag* item, ItemId* next) {
  const Document* document = Document::from(chunker);
  if (!document || !item) return Result::BadArgument;
  const CHCHANGEITEMtag* found = document->item(id);
  if (!found) return Result::NotFound;
  *item = *found;
  if (next) *next = document->next(id);
  document->noteRead(id, id);
  return Result::Ok;
}

// Works in two ways. With a size pointer the caller states its room and learns the full length;
// without one the item must have exactly the fixed length of its type.
GARVEL_HOST_API Result CHGetItem(HCHUNKER chunker, std::uint32_t type, std::uint32_t id, void* buffer,
                                 std::uint32_t* size) {
  const Document* document = Document::from(chunker);
  if (!document) return Result::BadArgument;
  const std::vector<std::uint8_t>* bytes = document->typedItem(static_cast<ItemType>(type), id);
  if (!bytes) return Result::NotFound;
  const auto length = static_cast<std::uint32_t>(bytes->size());
  if (size) {
    // A short buffer gets a prefix and still Ok: an item of 48 bytes read with *size 16 copies 16
    // and sets *size to 48. The caller must compare the two to notice the cut. A null buffer just
    // asks for the length.
    if (buffer) std::memcpy(buffer, bytes->data(), std::min(*size, length));
    *size = length;
    return Result::Ok;
  }
  // With no size given, the caller's buffer is taken to have the type's fixed length, so a stored
  // item of another length is refused rather than copied short or past the end.
  if (!buffer || fixedLength(type) == 0 || length != fixedLength(type)) return Result::BadArgument;
  std::memcpy(buffer, bytes->data(), length);
  return Result::Ok;
}

// Here count is in two-byte units, not bytes, and the copy starts at the item's beginning. A null
// buffer is accepted only for a count of zero.
GARVEL_HOST_API Result CHGetItems(HCHUNKER chunker, std::uint32_t type, std::uint32_t id, std::uint32_t count,
                                  void* buffer) {
  const Document* document = Document::from(chunker);
  if (!document || (!buffer && count > 0)) return Result::BadArgument;
  const std::vector<std::uint8_t>* bytes = document->typedItem(static_cast<ItemType>(type), id);
  if (!bytes) return Result::NotFound;
  // The product is taken in 64 bits so that a count of 0x80000000 gives 0x100000000 and fails the
  // length check, instead of wrapping to 0 and passing.
  const std::uint64_t length = std::uint64_t{count} * 2;
  if (length > bytes->size()) return Result::OutOfRange;
  if (length > 0) std::memcpy(buffer, bytes->data(), length);
  return Result::Ok;
}

// Sections are the one type that can be listed by index, and a section's id is its index, so the
// answer is the checked index itself.
GARVEL_HOST_API Result CHGetItemId(HCHUNKER chunker, std::uint32_t type, std::uint32_t index, std::uint32_t* id) {
  const Document* document = Document::from(chunker);
  if (!document || !id) return Result::BadArgument;
  if (static_cast<ItemType>(type) != ItemType::SectionInfo) return Result::Unsupported;
  if (index >= document->sections().size()) return Result::NotFound;
  *id = index;
  return Result::Ok;
}

// Hands out a pointer into the document's own bytes rather than a copy, so it holds only while
// those bytes stay in place. The length is just checked against the item; asking for 13 bytes of a
// 12-byte item gives OutOfRange.
GARVEL_HOST_API Result CHLockItemRange(HCHUNKER chunker, std::uint32_t type, std::uint32_t id, std::uint32_t length,
                                       const void** data) {
  const Document* document = Document::from(chunker);
  if (!document || !data) return Result::BadArgument;
  const std::vector<std::uint8_t>* bytes = document->typedItem(static_cast<ItemType>(type), id);
  if (!bytes) return Result::NotFound;
  if (length > bytes->size()) return Result::OutOfRange;
  *data = bytes->data();
  return Result::Ok;
}

// Describes a whole run at once. The items, text, data and records are pointers into the document,
// not copies, and must not be used after the run's storage goes or moves.
GARVEL_HOST_API Result CHGetRun(HCHUNKER chunker, std::uint32_t run, CHRUNtag* info) {
  const Document* document = Document::from(chunker);
  if (!document || !info) return Result::BadArgument;
  const host::Run* found = document->run(run);
  // A run past the end has its own result, distinct from NotFound, so a caller can count runs
  // upwards until it appears.
  if (!found) return chunk::kNoMoreRuns;
  CHRUNtag result;
  result.section = found->section;
  result.itemCount = static_cast<std::uint32_t>(found->items.size());
  result.firstItem = chunk::itemId(run, 0);
  // An empty run would make itemCount - 1 wrap, so its last item is set equal to its first. Both
  // ids then name no item, and only itemCount tells this case from a run with one item.
  result.lastItem = result.itemCount == 0 ? result.firstItem : chunk::itemId(run, result.itemCount - 1);
  result.endItem = found->endItem;
  // The flag tells the caller whether endItem means anything; without it the field holds kNoItem.
  result.flags = found->endItem == kNoItem ? 0 : static_cast<std::uint32_t>(RunFlag::HasEndItem);
  result.items = found->items.data();
  result.text = reinterpret_cast<const std::uint16_t*>(found->text.data());
  result.textLength = static_cast<std::uint32_t>(found->text.size());
  result.data = found->data.data();
  result.dataLength = static_cast<std::uint32_t>(found->data.size());
  result.records = found->records.data();
  result.recordsLength = static_cast<std::uint32_t>(found->records.size());
  document->noteRead(result.firstItem, result.lastItem);
  *info = result;
  return Result::Ok;
}

// The section's runs are firstRun up to, but not including, firstRun + runCount. The first item id
// is computed from the run number alone, without checking that the run has items.
GARVEL_HOST_API Result CHGetSectionInfo(HCHUNKER chunker, std::uint32_t section, CHSECTIONINFOtag* info) {
  const Document* document = Document::from(chunker);
  if (!document || !info) return Result::BadArgument;
  if (section >= document->sections().size()) return Result::NotFound;
  const host::Section& found = document->sections()[section];
  CHSECTIONINFOtag result;
  result.firstItem = chunk::itemId(found.firstRun, 0);
  result.type = static_cast<std::uint32_t>(found.type);
  result.flags = found.flags;
  result.firstRun = found.firstRun;
  result.runCount = found.runCount;
  // A longer name is cut to the room in the structure. No terminator is added here, so nameLength
  // is what bounds the name.
  result.nameLength = static_cast<std::uint32_t>(std::min<std::size_t>(found.name.size(), kSectionNameLength));
  std::copy_n(found.name.begin(), result.nameLength, result.name);
  *info = result;
  return Result::Ok;
}

// A handle that gives no document counts as having no sections, so the caller can't tell it from
// an empty document.
GARVEL_HOST_API std::uint32_t CHGetSectionCount(HCHUNKER chunker) {
  const Document* document = Document::from(chunker);
  return document ? static_cast<std::uint32_t>(document->sections().size()) : 0;
}

// An unknown handle gives kNoItem, which is an item id and not a Result.
GARVEL_HOST_API ItemId CHFindTag(HCHUNKER chunker, std::uint32_t tag, std::uint32_t instance) {
  const Document* document = Document::from(chunker);
  return document ? document->findTag(tag, instance) : kNoItem;
}

// The document's own address serves as its unique value, so two calls for one document agree. The
// const is cast away only to fit the return type.
GARVEL_HOST_API void* CHGetHUnique(HCHUNKER chunker) { return const_cast<Document*>(Document::from(chunker)); }
