/*
 * Exercises the calls between engine and host: a bail-out unwinding to the nearest guarded call,
 * native memory handles, status callbacks, and the messages and page table behind a block. The
 * page table is itself a native memory handle, so its tests rest on the locking rules checked
 * before them: a locked block can neither grow nor be freed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "abi/HostUtility.h"
#include "host/document/HostUtility.h"
#include "zvt/base/Exception.h"
#include "zvt/pipeline/BailOut.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {
namespace {

constexpr char kSource[] = "tests/platform/zvt/pipeline/HostCallTest";

// Runs the call and compares both the code and the exact message. An exception of another type is
// not caught here, so it leaves the helper and fails the test.
template <typename Call>
void expectFailure(Call&& call, Result code, const char* message) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.code(), code);
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(BailOut, TurnsAnAbandonedCallIntoItsCode) {
  const auto answered = guardedHostCall(kSource, __LINE__, [] { return 5; });
  EXPECT_FALSE(answered.abandoned());
  EXPECT_EQ(answered.result, 5);

  const auto abandoned = guardedHostCall(kSource, __LINE__, [] {
    UTBailOutEx(20, 0, 0);
    // Never reached, because the bail-out leaves the lambda one line earlier; it only gives the
    // lambda an int result like the first one.
    return 5;
  });
  EXPECT_TRUE(abandoned.abandoned());
  EXPECT_EQ(abandoned.bailOutCode, 20u);
}

TEST(BailOut, ReachesOnlyTheInnermostPointAndLetsOtherFailuresPass) {
  const auto outer = guardedHostCall(kSource, __LINE__, [] {
    // The inner call absorbs code 7, so the outer lambda runs on to its end and counts as
    // answered.
    const auto inner = guardedHostCall(kSource, __LINE__, [] { UTBailOutEx(7, 0, 0); });
    EXPECT_EQ(inner.bailOutCode, 7u);
  });
  EXPECT_FALSE(outer.abandoned());

  EXPECT_THROW(guardedHostCall(kSource, __LINE__, [] { throw IllegalArgumentException("bad"); }),
               IllegalArgumentException);
  // Once every point is released, the host's bail-out leaves to the engine's caller.
  EXPECT_THROW(UTBailOutEx(9, 0, 0), host::BailOut);
}

TEST(NativeMemory, MovesOnlyWhileUnlocked) {
  // Compared again at the end, so blocks that were alive before this test do not disturb the
  // count.
  const auto before = host::liveNativeBlocks();
  const SYSNATIVEHANDLE handle = SYSNativeAlloc(4);
  ASSERT_NE(handle, 0u);
  auto* bytes = static_cast<char*>(SYSNativeLock(handle));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::memcmp(bytes, "\0\0\0\0", 4), 0);
  const char letters[] = {'a', 'b', 'c', 'd'};
  std::memcpy(bytes, letters, sizeof letters);

  // While the block is locked, growing answers 0 and freeing answers non-zero, and the handle
  // stays usable after both refusals.
  EXPECT_EQ(SYSNativeReAlloc(handle, 8), 0u);
  EXPECT_NE(SYSNativeFree(handle), 0u);
  EXPECT_EQ(SYSNativeUnlock(handle), 0u);
  EXPECT_NE(SYSNativeUnlock(handle), 0u);  // Unlocked already.

  // Growing keeps the handle, but the pointer has to be fetched again with a new lock. The four
  // added bytes read as zero.
  ASSERT_EQ(SYSNativeReAlloc(handle, 8), handle);
  bytes = static_cast<char*>(SYSNativeLock(handle));
  EXPECT_EQ(std::memcmp(bytes, "abcd\0\0\0\0", 8), 0);
  SYSNativeUnlock(handle);
  EXPECT_EQ(SYSNativeFree(handle), 0u);
  EXPECT_EQ(SYSNativeLock(handle), nullptr);
  EXPECT_EQ(host::liveNativeBlocks(), before);
}

TEST(StatusCallback, AsksTheWatchedBlock) {
  ZQRDGENINFOtag block{};
  block.status = [](ZQRDGENINFOtag*) { return 32u; };
  EXPECT_EQ(UTStatCallback(41, 0, 0), 0u);
  host::watchStatus(41, block);
  EXPECT_EQ(UTStatCallback(41, 0, 0), 32u);
  // Asks the block's own callback, without going through the number 41.
  EXPECT_EQ(GenInfo(block).status(), 32u);
  host::forgetStatus(41);
  EXPECT_EQ(UTStatCallback(41, 0, 0), 0u);
}

TEST(GenInfo, SendsMessagesThroughTheBlocksCallbacks) {
  ZQRDGENINFOtag block{};
  const GenInfo info(block);
  // Without callbacks a message answers 18 and an option counts as not found.
  EXPECT_EQ(info.sendParent(3382, 0, nullptr), 18u);
  std::uint32_t option = 100;
  EXPECT_FALSE(info.getOption(0x52783, 4, &option));

  block.parent = [](ZQRDGENINFOtag*, std::uint32_t message, std::uint16_t argument, void* pointer) {
    *static_cast<std::uint32_t*>(pointer) = message + argument;
    return 0u;
  };
  block.getOption = [](ZQRDGENINFOtag*, std::uint32_t, std::uint32_t size, void* value) -> std::uint16_t {
    if (size != 4) return 0;
    *static_cast<std::uint32_t*>(value) += 1;
    return 1;
  };
  std::uint32_t startItem = 0;
  EXPECT_EQ(info.sendParent(3382, 2, &startItem), 0u);
  EXPECT_EQ(startItem, 3384u);
  EXPECT_TRUE(info.getOption(0x52783, 4, &option));
  EXPECT_EQ(option, 101u);
}

TEST(GenInfo, GrowsThePageTableOnDemand) {
  ZQRDGENINFOtag block{};
  const GenInfo info(block);
  EXPECT_EQ(info.pageInfo(0).section, 0u);
  EXPECT_EQ(block.pageInfoCount, 1u);

  auto* table = static_cast<ZQRPAGEINFOtag*>(SYSNativeLock(block.pageInfoTable));
  // Entry 31 can be written although the count is still 1, because the first allocation already
  // has room for 32 entries.
  table[31].section = 9;
  SYSNativeUnlock(block.pageInfoTable);
  EXPECT_EQ(info.pageInfo(31).section, 9u);
  EXPECT_EQ(info.pageInfo(40).section, 0u);  // Past the first 32 entries: the table doubled, keeping what it held.
  EXPECT_EQ(block.pageInfoCount, 41u);
  EXPECT_EQ(info.pageInfo(31).section, 9u);
  EXPECT_EQ(info.pageInfo(2).section, 0u);
  EXPECT_EQ(block.pageInfoCount, 41u);

  // A table that cannot be locked is missing page information.
  EXPECT_EQ(SYSNativeFree(block.pageInfoTable), 0u);
  expectFailure([&] { info.pageInfo(0); }, Result::NoPageInfo, "PageInfo is NULL in GenInfo::pageInfo()");
  // A locked table cannot grow.
  block = {};
  info.pageInfo(0);
  SYSNativeLock(block.pageInfoTable);
  // Page 32 is the first that needs a larger table, and the lock makes the reallocation answer 0.
  // The count stays at 1.
  expectFailure([&] { info.pageInfo(32); }, Result::OutOfMemory, "Realloc failed in GenInfo::pageInfo()");
  EXPECT_EQ(block.pageInfoCount, 1u);
  SYSNativeUnlock(block.pageInfoTable);
  SYSNativeFree(block.pageInfoTable);
}

}  // namespace
}  // namespace zvt
