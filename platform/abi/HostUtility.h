// The host's utility functions that the engine calls: giving up a call, asking whether to go on, and movable memory.
#pragma once

#include <cstdint>

#include "abi/Linkage.h"

/// A handle of the host's movable memory; 0 is no memory. The memory may move whenever it is not locked.
using SYSNATIVEHANDLE = std::uint64_t;

/// Hands a failure code to the host. As a rule the host does not return: it abandons the call in progress and goes
/// back to the latest bail-out point, or to its own caller of the engine when none is registered.
GARVEL_HOST_API void UTBailOutEx(std::uint32_t code, std::uint32_t, std::uint32_t);

/// Asks the host whether the work on the document with this unique handle may go on: 20 or 32 mean stop.
GARVEL_HOST_API std::uint32_t UTStatCallback(std::uint64_t uniqueHandle, std::uint32_t, std::uint32_t);

/// The character set that stands for one of the host's generic sets (such as "the system's"), or the set itself.
GARVEL_HOST_API std::uint32_t UTGetUnknownCharSet(std::uint32_t set);

/// A host text of the given id, at most `size` characters with its terminating 0. Answers the characters written.
GARVEL_HOST_API std::uint32_t UTGetWordString(std::uint32_t id, std::uint16_t* buffer, std::uint32_t size,
                                              std::uint32_t);

/// Movable memory, used as allocate, lock, use, unlock. Allocation fills with zeros and answers 0 on failure; a lock
/// answers null on failure and counts, so each lock needs its unlock. Reallocation and freeing refuse locked memory.
GARVEL_HOST_API SYSNATIVEHANDLE SYSNativeAlloc(std::uint64_t size);
GARVEL_HOST_API void* SYSNativeLock(SYSNATIVEHANDLE handle);
GARVEL_HOST_API std::uint32_t SYSNativeUnlock(SYSNATIVEHANDLE handle);
/// Keeps the handle and the contents up to the smaller size; new bytes are zero. Answers the handle, or 0 on failure.
GARVEL_HOST_API SYSNATIVEHANDLE SYSNativeReAlloc(SYSNATIVEHANDLE handle, std::uint64_t size);
GARVEL_HOST_API std::uint32_t SYSNativeFree(SYSNATIVEHANDLE handle);

/// A cache that the host keeps for the engine between calls, of entries that each start with a movable memory
/// handle. The engine gives the callback that releases an entry; it answers what freeing the memory answered.
using UTCACHE = std::uint64_t;
using UTCACHERELEASE = std::uint32_t (*)(void* entry);

/// Creates a cache of at most `capacity` entries of `entryWords` 32-bit words each (at least 2, for the handle).
/// With `releaseOnEmpty` set the release callback runs for each entry that leaves the cache. `cache` receives the
/// cache's handle; answers 0 on success.
GARVEL_HOST_API std::uint32_t UTCacheInit(std::uint32_t capacity, std::uint32_t entryWords,
                                          std::uint32_t releaseOnEmpty, UTCACHERELEASE release, std::uint32_t,
                                          UTCACHE* cache);
/// Drops every entry of the cache, releasing them; the cache stays usable.
GARVEL_HOST_API std::uint32_t UTCacheEmpty(UTCACHE cache);
/// Empties the cache and forgets it; its handle is then no longer valid.
GARVEL_HOST_API std::uint32_t UTCacheDeInit(UTCACHE cache);

/// Where the host comes back to when it abandons a guarded call. It writes the code here first; it stays 0 while the
/// call runs.
struct ZQRBAILOUTPOINTtag {
  std::uint32_t code = 0;
};

/// Registers a bail-out point for the calls that follow and answers the token that releases it. `source` names the
/// calling file within the source tree, for the host's diagnostics.
GARVEL_HOST_API std::uint16_t Win32VPushBailOutEx(ZQRBAILOUTPOINTtag* point, char const* source, std::uint32_t line);
/// Releases the point of this token and every point registered after it.
GARVEL_HOST_API void Win32VPopBailOutEx(std::uint16_t token);

/// The host's guard over a registered bail-out point: releases it when the guarded call is over.
class ZQRExceptionTrap {
public:
  ZQRExceptionTrap(std::uint16_t token, char const* source, std::uint32_t line)
      : token_(token), source_(source), line_(line) {}
  ZQRExceptionTrap(const ZQRExceptionTrap&) = delete;
  ZQRExceptionTrap& operator=(const ZQRExceptionTrap&) = delete;
  ~ZQRExceptionTrap() { Win32VPopBailOutEx(token_); }

  char const* source() const { return source_; }
  std::uint32_t line() const { return line_; }

private:
  std::uint16_t token_;
  char const* source_;
  std::uint32_t line_;
};
