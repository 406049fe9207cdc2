/*
 * Calls the host's callbacks and hands out copies of page-information entries, working on the
 * ZQRDGENINFOtag block it was given. Each callback is tested for null first and gets the block's
 * address as its first argument. pageInfo() keeps the table handle and the entry count in that
 * same block, so even a const GenInfo changes the host's data when the table grows.
 */
#include "zvt/pipeline/GenInfo.h"

#include "abi/HostUtility.h"
#include "zvt/base/Exception.h"

namespace zvt {

namespace {

constexpr std::uint32_t kFirstPageInfoCapacity = 32;

/// The entries that a table of `count` entries has room for.
std::uint64_t capacityFor(std::uint32_t count) {
  // Capacity is not stored but worked out again from the entry count, so an existing table must
  // have room for the capacity of its count. A count of 33 gives 64; index 40 then needs no
  // reallocation, since 41 gives 64 as well.
  std::uint64_t capacity = kFirstPageInfoCapacity;
  while (capacity < count) capacity *= 2;
  return capacity;
}

}  // namespace

std::uint32_t GenInfo::sendParent(std::uint32_t message, std::uint16_t argument, void* pointer) const {
  if (block_.parent == nullptr) return static_cast<std::uint32_t>(Result::Unsupported);
  return block_.parent(&block_, message, argument, pointer);
}

bool GenInfo::getOption(std::uint32_t option, std::uint32_t size, void* value) const {
  return block_.getOption != nullptr && block_.getOption(&block_, option, size, value) != 0;
}

bool GenInfo::setOption(std::uint32_t option, std::uint32_t size, void* value) const {
  return block_.setOption != nullptr && block_.setOption(&block_, option, size, value) != 0;
}

ZQRPAGEINFOtag GenInfo::pageInfo(std::uint32_t index) const {
  constexpr auto entrySize = sizeof(ZQRPAGEINFOtag);
  if (index >= block_.pageInfoCount) {
    const std::uint64_t count = index + std::uint64_t{1};
    const std::uint64_t capacity = capacityFor(static_cast<std::uint32_t>(count));
    // New memory is zero, so new entries need no filling. A failure leaves the old table and its count.
    if (block_.pageInfoTable == 0) {
      block_.pageInfoTable = SYSNativeAlloc(capacity * entrySize);
      if (block_.pageInfoTable == 0) throw Exception(Result::OutOfMemory, "Realloc failed in GenInfo::pageInfo()");
    } else if (capacity > capacityFor(block_.pageInfoCount) &&
               SYSNativeReAlloc(block_.pageInfoTable, capacity * entrySize) == 0) {
      throw Exception(Result::OutOfMemory, "Realloc failed in GenInfo::pageInfo()");
    }
    block_.pageInfoCount = static_cast<std::uint32_t>(count);
  }

  const auto* table = static_cast<const ZQRPAGEINFOtag*>(SYSNativeLock(block_.pageInfoTable));
  if (table == nullptr) throw Exception(Result::NoPageInfo, "PageInfo is NULL in GenInfo::pageInfo()");
  // Copied under the lock, so the caller gets no pointer into the table after it is unlocked.
  const ZQRPAGEINFOtag entry = table[index];
  SYSNativeUnlock(block_.pageInfoTable);
  return entry;
}

}  // namespace zvt
