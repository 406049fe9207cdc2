// The host's utility functions: bail-out, status and movable memory.
#include "host/document/HostUtility.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "abi/HostUtility.h"

namespace host {

namespace {

constexpr std::uint32_t kBadHandle = 15;
constexpr std::uint32_t kLocked = 9;

/// One allocation of movable memory. Its bytes may move on reallocation, which is refused while it is locked.
struct NativeBlock {
  std::vector<std::byte> bytes;
  std::uint32_t locks = 0;
};

// The table behind the SYSNative functions. Each of them holds the mutex for its whole body, and a
// std::map keeps a block's node in place while other blocks come and go.
struct Memory {
  std::mutex mutex;
  std::map<SYSNATIVEHANDLE, NativeBlock> blocks;
  // Handles start at 1 because 0 is what SYSNativeAlloc and SYSNativeReAlloc answer on failure.
  // They only count up, so a freed handle is not handed out again soon.
  SYSNATIVEHANDLE next = 1;
};

Memory& memory() {
  static Memory instance;
  return instance;
}

/// The engine's bail-out points, latest last. Guarded calls run on the host's one thread.
std::vector<ZQRBAILOUTPOINTtag*>& bailOutPoints() {
  static std::vector<ZQRBAILOUTPOINTtag*> points;
  return points;
}

// The blocks belong to whoever registered them; the map holds bare pointers.
std::map<std::uint64_t, ZQRDGENINFOtag*>& watchedBlocks() {
  static std::map<std::uint64_t, ZQRDGENINFOtag*> blocks;
  return blocks;
}

}  // namespace

// A second call for the same handle replaces the block watched before.
void watchStatus(std::uint64_t uniqueHandle, ZQRDGENINFOtag& block) { watchedBlocks()[uniqueHandle] = &block; }
void forgetStatus(std::uint64_t uniqueHandle) { watchedBlocks().erase(uniqueHandle); }

std::uint64_t liveNativeBlocks() {
  Memory& m = memory();
  const std::lock_guard lock(m.mutex);
  return m.blocks.size();
}

}  // namespace host

using host::memory;

// The code is written into the latest point before the throw, so it can be read there as well as
// from the exception. The point stays on the stack; taking it off is left to Win32VPopBailOutEx.
// With no point pushed, only the exception carries the code.
GARVEL_HOST_API void UTBailOutEx(std::uint32_t code, std::uint32_t, std::uint32_t) {
  auto& points = host::bailOutPoints();
  if (!points.empty()) points.back()->code = code;
  throw host::BailOut{code};
}

// Answers 0 both for a handle that is not watched and for a block without a callback.
GARVEL_HOST_API std::uint32_t UTStatCallback(std::uint64_t uniqueHandle, std::uint32_t, std::uint32_t) {
  const auto& blocks = host::watchedBlocks();
  const auto found = blocks.find(uniqueHandle);
  if (found == blocks.end() || found->second->status == nullptr) return 0;
  return found->second->status(found->second);
}

// The token is the depth of the stack after the push, so the first point gets 1 and 0 never names
// a lone point. The caller keeps ownership of the point, which must outlive its time on the stack
// because UTBailOutEx writes to it.
GARVEL_HOST_API std::uint16_t Win32VPushBailOutEx(ZQRBAILOUTPOINTtag* point, char const*, std::uint32_t) {
  auto& points = host::bailOutPoints();
  point->code = 0;
  points.push_back(point);
  return static_cast<std::uint16_t>(points.size());
}

GARVEL_HOST_API void Win32VPopBailOutEx(std::uint16_t token) {
  auto& points = host::bailOutPoints();
  // Cuts the stack back to just below the token's point, which also drops points pushed later and
  // left behind by an unwind. With three points pushed, popping token 2 leaves one. A token
  // outside the stack changes nothing.
  if (token >= 1 && token <= points.size()) points.resize(token - 1u);
}

GARVEL_HOST_API SYSNATIVEHANDLE SYSNativeAlloc(std::uint64_t size) {
  auto& m = memory();
  const std::lock_guard lock(m.mutex);
  try {
    // The number is taken before the allocation, so a failed request uses one up.
    const SYSNATIVEHANDLE handle = m.next++;
    // The vector fills new memory with zeros. A size of 0 is a valid block with a handle of its
    // own.
    m.blocks.emplace(handle, host::NativeBlock{std::vector<std::byte>(size), 0});
    return handle;
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (const std::length_error&) {
    return 0;
  }
}

// Locks are counted, so each call needs its own SYSNativeUnlock before the block can be
// reallocated or freed.
GARVEL_HOST_API void* SYSNativeLock(SYSNATIVEHANDLE handle) {
  auto& m = memory();
  const std::lock_guard lock(m.mutex);
  const auto found = m.blocks.find(handle);
  if (found == m.blocks.end()) return nullptr;
  ++found->second.locks;
  // Memory of no bytes still has an address while it is locked.
  auto& bytes = found->second.bytes;
  // The block's own map node serves as the address: it is not null and stays put until the block
  // is freed. Nothing may be written through it.
  return bytes.empty() ? static_cast<void*>(&found->second) : bytes.data();
}

GARVEL_HOST_API std::uint32_t SYSNativeUnlock(SYSNATIVEHANDLE handle) {
  auto& m = memory();
  const std::lock_guard lock(m.mutex);
  const auto found = m.blocks.find(handle);
  if (found == m.blocks.end()) return host::kBadHandle;
  if (found->second.locks == 0) return host::kLocked;
  --found->second.locks;
  return 0;
}

// The handle stays the same on success. The new bytes are complete before the old ones are
// replaced, so a failed allocation leaves the block as it was. Growing from 8 to 12 bytes keeps
// the 8 and adds 4 zeros; shrinking to 4 keeps the first 4.
GARVEL_HOST_API SYSNATIVEHANDLE SYSNativeReAlloc(SYSNATIVEHANDLE handle, std::uint64_t size) {
  auto& m = memory();
  const std::lock_guard lock(m.mutex);
  const auto found = m.blocks.find(handle);
  if (found == m.blocks.end() || found->second.locks != 0) return 0;
  try {
    // Moving to new bytes, as movable memory may, catches users that kept a pointer past their unlock.
    std::vector<std::byte> moved(size);
    auto& old = found->second.bytes;
    std::memcpy(moved.data(), old.data(), std::min<std::size_t>(old.size(), size));
    old = std::move(moved);
    return handle;
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (const std::length_error&) {
    return 0;
  }
}

GARVEL_HOST_API std::uint32_t SYSNativeFree(SYSNATIVEHANDLE handle) {
  auto& m = memory();
  const std::lock_guard lock(m.mutex);
  const auto found = m.blocks.find(handle);
  if (found == m.blocks.end()) return host::kBadHandle;
  if (found->second.locks != 0) return host::kLocked;
  m.blocks.erase(found);
  return 0;
}

namespace {

/// The host's word strings that the engine asks for: the page label, the names of a document's properties, and
/// the display units of chart axes, and the word that names a chart series without a name in its data labels.
constexpr std::array<std::pair<std::uint32_t, std::u16string_view>, 33> kWordStrings{{
    {75741, u"Page"},          {82599, u"Subject"},       {82600, u"Keywords"},     {82601, u"Comments"},
    {82602, u"Template"},      {82603, u"Last Saved By"}, {82604, u"Revision"},     {82605, u"Application"},
    {82606, u"Created"},       {82607, u"Author"},        {82608, u"Manager"},      {82609, u"Title"},
    {82610, u"Last Printed"},  {82611, u"Last Saved"},    {82612, u"Pages"},        {82613, u"Words"},
    {82615, u"Category"},      {82616, u"Company"},       {82617, u"Characters"},   {89536, u"Status"},
    {89537, u"Language"},      {89538, u"Version"},       {0x10137, u"Hundreds"},   {0x10138, u"Thousands"},
    {0x10139, u"Millions"},    {0x1013A, u"Billions"},    {0x1013B, u"Trillions"},  {0x1013C, u"Hundredths"},
    {0x1013D, u"Thousandths"}, {0x1013E, u"Millionths"},  {0x1013F, u"Billionths"}, {0x10140, u"Trillionths"},
    {86038, u"Series "},
}};

}  // namespace

// The size counts 16-bit units including the terminator, while the answer leaves the terminator
// out. For id 82599, "Subject", a size of 5 stores "Subj" and a zero and returns 4. An unknown id
// stores an empty string and returns 0.
GARVEL_HOST_API std::uint32_t UTGetWordString(std::uint32_t id, std::uint16_t* buffer, std::uint32_t size,
                                              std::uint32_t) {
  if (buffer == nullptr || size == 0) return 0;
  const auto found =
      std::find_if(kWordStrings.begin(), kWordStrings.end(), [id](const auto& word) { return word.first == id; });
  const std::u16string_view word = found != kWordStrings.end() ? found->second : u"";
  const std::size_t count = std::min<std::size_t>(word.size(), size - 1);
  std::copy_n(word.begin(), count, buffer);
  buffer[count] = 0;
  return static_cast<std::uint32_t>(count);
}

// --- Caches --------------------------------------------------------------------------------------------------

namespace host {
namespace {

constexpr std::uint32_t kBadCache = 15;
/// Two words hold an entry's native handle, which every entry starts with.
constexpr std::uint32_t kHandleWords = 2;

// Entries are vectors of exactly entryWords words. Their words live on the heap, so the address
// given out for an entry holds while others are added or dropped, until the entry itself goes.
struct Cache {
  std::uint32_t capacity;
  std::uint32_t entryWords;
  bool releaseOnEmpty;
  UTCACHERELEASE release;
  std::deque<std::vector<std::uint32_t>> entries;  // oldest first

  // Serves eviction in addCacheEntry as well as emptying. It runs without the table's lock, since
  // that mutex is not recursive and a callback may come back to these functions.
  void drop(std::vector<std::uint32_t>& entry) const {
    if (releaseOnEmpty && release) release(entry.data());
  }
};

// Each cache serves one section, on one thread; the lock keeps the table of them whole.
struct Caches {
  std::mutex mutex;
  std::map<UTCACHE, Cache> caches;
  UTCACHE next = 1;
};

Caches& caches() {
  static Caches instance;
  return instance;
}

// The caller must already hold the lock.
Cache* cache(UTCACHE handle) {
  auto& all = caches().caches;
  const auto found = all.find(handle);
  return found != all.end() ? &found->second : nullptr;
}

}  // namespace

void* findCacheEntry(UTCACHE handle, std::uint32_t keyWord, std::uint32_t key) {
  const std::lock_guard lock(caches().mutex);
  Cache* found = cache(handle);
  // A word index past the entry's width finds nothing, just as an unknown cache does.
  if (!found || keyWord >= found->entryWords) return nullptr;
  for (auto& entry : found->entries) {
    if (entry[keyWord] == key) return entry.data();
  }
  return nullptr;
}

void* addCacheEntry(UTCACHE handle, std::span<const std::uint32_t> words) {
  std::vector<std::uint32_t> oldest;
  void* added = nullptr;
  Cache* found = nullptr;
  {
    const std::lock_guard lock(caches().mutex);
    found = cache(handle);
    // A cache of capacity 0 stores nothing, and rejecting it here also keeps front() below from
    // being reached with an empty queue.
    if (!found || found->capacity == 0 || words.size() != found->entryWords) return nullptr;
    if (found->entries.size() == found->capacity) {
      oldest = std::move(found->entries.front());
      found->entries.pop_front();
    }
    added = found->entries.emplace_back(words.begin(), words.end()).data();
  }
  // UTCacheInit demands at least two words per entry, so an empty vector here can only mean that
  // nothing was pushed out.
  if (!oldest.empty()) found->drop(oldest);
  return added;
}

std::size_t cacheEntries(UTCACHE handle) {
  const std::lock_guard lock(caches().mutex);
  const Cache* found = cache(handle);
  return found ? found->entries.size() : 0;
}

std::size_t liveCaches() {
  const std::lock_guard lock(caches().mutex);
  return caches().caches.size();
}

}  // namespace host

// Entries narrower than a native handle are refused, because the handle occupies their first
// words.
GARVEL_HOST_API std::uint32_t UTCacheInit(std::uint32_t capacity, std::uint32_t entryWords,
                                          std::uint32_t releaseOnEmpty, UTCACHERELEASE release, std::uint32_t,
                                          UTCACHE* cache) {
  if (!cache || entryWords < host::kHandleWords) return host::kBadCache;
  auto& all = host::caches();
  const std::lock_guard lock(all.mutex);
  const UTCACHE handle = all.next++;
  all.caches.emplace(handle, host::Cache{capacity, entryWords, releaseOnEmpty != 0, release, {}});
  *cache = handle;
  return 0;
}

GARVEL_HOST_API std::uint32_t UTCacheEmpty(UTCACHE handle) {
  std::deque<std::vector<std::uint32_t>> entries;
  host::Cache* found = nullptr;
  {
    const std::lock_guard lock(host::caches().mutex);
    found = host::cache(handle);
    if (!found) return host::kBadCache;
    // Swapping leaves the cache empty but usable; UTCacheDeInit is what removes it.
    entries.swap(found->entries);
  }
  // The entries have left the cache before they are released, so that a callback that looks finds them gone.
  for (std::vector<std::uint32_t>& entry : entries) found->drop(entry);
  return 0;
}

GARVEL_HOST_API std::uint32_t UTCacheDeInit(UTCACHE handle) {
  // This comes before the lock because UTCacheEmpty takes the same mutex itself. The cache must
  // still be in the table while its entries are released, as their callback is stored in it.
  if (const std::uint32_t result = UTCacheEmpty(handle); result != 0) return result;
  const std::lock_guard lock(host::caches().mutex);
  host::caches().caches.erase(handle);
  return 0;
}
