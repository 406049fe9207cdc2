#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "host/document/DocumentLoader.h"
#include "host/document/HostUtility.h"

namespace host {
namespace {

std::u16string formatted(const Document& document, ItemId format, double value, std::uint32_t dateBase = 0,
                         std::uint32_t flags = 0, std::uint32_t size = 64) {
  std::uint16_t buffer[64] = {};
  const std::int32_t length = FMTFormatNumber(nullptr, document.handle(), buffer, size, format, dateBase, value, flags,
                                              0, nullptr, nullptr, nullptr, 0);
  if (length < 0) return u"(failed)";
  return std::u16string(buffer, buffer + length);
}

TEST(NumberFormat, WritesEachKindOfFormat) {
  const auto document = loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 1, 1], "items": [
      ["NumberFormat", {"id": 1, "kind": "fixed", "decimals": 2}],
      ["NumberFormat", {"id": 2, "kind": "thousands", "decimals": 0}],
      ["NumberFormat", {"id": 3, "kind": "percent", "decimals": 1}],
      ["NumberFormat", {"id": 4, "kind": "date"}]]}]})");
  const auto tag = [&](std::uint32_t id) { return document->findTag(+TagId::NumberFormat, id); };
  EXPECT_EQ(formatted(*document, kNoItem, 2.5), u"2.5");
  EXPECT_EQ(formatted(*document, tag(1), -3.14159), u"-3.14");
  EXPECT_EQ(formatted(*document, tag(2), 1234567.4), u"1,234,567");
  EXPECT_EQ(formatted(*document, tag(2), -999), u"-999");
  EXPECT_EQ(formatted(*document, tag(3), 0.256), u"25.6%");
  // A date base of 2415019 counts from 30 December 1899. One of 2415020 with the leap-day flag counts a
  // 29 February 1900 that the calendar lacks: day 59 is 28 February and day 61 is 1 March.
  EXPECT_EQ(formatted(*document, tag(4), 45000, 2415019), u"2023-03-15");
  EXPECT_EQ(formatted(*document, tag(4), 59, 2415020, 1), u"1900-02-28");
  EXPECT_EQ(formatted(*document, tag(4), 61, 2415020, 1), u"1900-03-01");
  EXPECT_EQ(formatted(*document, tag(4), 1e300, 2415019), u"(failed)");
  EXPECT_EQ(formatted(*document, chunk::itemId(0, 0), 1), u"(failed)");      // not a number format
  EXPECT_EQ(formatted(*document, tag(1), 12345.678, 0, 0, 4), u"(failed)");  // does not fit
}

// The engine's number-format cache: formats read once stay in it, each holding a locked block of movable memory,
// until emptying releases them through the engine's callback; the oldest leaves when the cache is full.
std::uint32_t releaseEntry(void* entry) {
  SYSNATIVEHANDLE handle;
  std::memcpy(&handle, entry, sizeof handle);
  SYSNativeUnlock(handle);
  return SYSNativeFree(handle);
}

TEST(NumberFormat, KeepsReadFormatsInTheEnginesCache) {
  const auto document = loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 1, 1], "items": [
      ["NumberFormat", {"id": 1, "kind": "fixed", "decimals": 1}],
      ["NumberFormat", {"id": 2, "kind": "percent", "decimals": 0}],
      ["NumberFormat", {"id": 3, "kind": "fixed", "decimals": 3}]]}]})");
  const auto tag = [&](std::uint32_t id) { return document->findTag(+TagId::NumberFormat, id); };
  const std::uint64_t blocksBefore = liveNativeBlocks();
  UTCACHE cache = 0;
  ASSERT_EQ(UTCacheInit(2, 4, 1, releaseEntry, 0, &cache), 0u);
  const auto format = [&](ItemId id, double value) {
    std::uint16_t buffer[16] = {};
    const std::int32_t length =
        FMTFormatNumber(nullptr, document->handle(), buffer, 16, id, 0, value, 0, 0, nullptr, nullptr, &cache, 0);
    return length < 0 ? std::u16string(u"(failed)") : std::u16string(buffer, buffer + length);
  };
  EXPECT_EQ(format(tag(1), 2.25), u"2.2");
  EXPECT_EQ(format(tag(1), 7), u"7.0");
  EXPECT_EQ(cacheEntries(cache), 1u);
  EXPECT_EQ(liveNativeBlocks(), blocksBefore + 1);
  EXPECT_EQ(format(tag(2), 0.5), u"50%");
  EXPECT_EQ(format(tag(3), 1), u"1.000");  // pushes out the first
  EXPECT_EQ(cacheEntries(cache), 2u);
  EXPECT_EQ(liveNativeBlocks(), blocksBefore + 2);
  EXPECT_EQ(format(tag(1), 1), u"1.0");
  EXPECT_EQ(format(chunk::itemId(0, 0), 1), u"(failed)");  // not a format: nothing cached
  EXPECT_EQ(cacheEntries(cache), 2u);

  EXPECT_EQ(UTCacheEmpty(cache), 0u);
  EXPECT_EQ(cacheEntries(cache), 0u);
  EXPECT_EQ(liveNativeBlocks(), blocksBefore);
  EXPECT_EQ(format(tag(2), 1), u"100%");
  EXPECT_EQ(UTCacheDeInit(cache), 0u);
  EXPECT_EQ(liveNativeBlocks(), blocksBefore);
  EXPECT_NE(UTCacheEmpty(cache), 0u);
}

}  // namespace
}  // namespace host
