// The stand-in host's side of its utility functions: what it throws when it abandons a call of the engine, and the
// documents whose status callback it asks.
#pragma once

#include <cstdint>
#include <span>

#include "abi/GenInfo.h"
#include "abi/HostUtility.h"

namespace host {

/// Thrown by UTBailOutEx. It unwinds to the latest bail-out point of the engine, or out of the engine's entry to
/// whoever called it.
struct BailOut {
  std::uint32_t code;
};

/// From now on UTStatCallback for this unique document handle asks the block's status callback. The block must stay
/// until it is forgotten.
void watchStatus(std::uint64_t uniqueHandle, ZQRDGENINFOtag& block);
void forgetStatus(std::uint64_t uniqueHandle);

/// The blocks of movable memory that are allocated now, for tests that look for leaks.
std::uint64_t liveNativeBlocks();

/// The host's own functions keep things in the engine's caches through these. The entry whose word `keyWord` is
/// `key`, or null; the words of a new entry, which pushes out the oldest when the cache is full (answers the stored
/// entry, or null for an unknown cache or a wrong size).
void* findCacheEntry(UTCACHE cache, std::uint32_t keyWord, std::uint32_t key);
void* addCacheEntry(UTCACHE cache, std::span<const std::uint32_t> words);
/// For tests: the entries of a cache, and the caches that exist now.
std::size_t cacheEntries(UTCACHE cache);
std::size_t liveCaches();

}  // namespace host
