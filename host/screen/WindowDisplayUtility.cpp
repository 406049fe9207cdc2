// The display-utility functions that a window display needs besides text: its counter track, the release of its
// fonts, host word strings and annotations.
#include <algorithm>
#include <array>
#include <string_view>

#include "abi/Display.h"

namespace {

/// The host's word strings that the engine asks for.
constexpr std::uint32_t kPageWord = 75741;

}  // namespace

GARVEL_HOST_API void DUInitCounterTrack(void*) {}
GARVEL_HOST_API void DUDeInitCounterTrack(void*) {}
GARVEL_HOST_API void DUFreeFontOSHandles(void*, std::uint32_t) {}
GARVEL_HOST_API void DUFreeFontCache(void*, void*) {}

GARVEL_HOST_API std::uint32_t UTGetWordString(std::uint32_t id, std::uint16_t* buffer, std::uint32_t size,
                                              std::uint32_t) {
  if (buffer == nullptr || size == 0) return 0;
  const std::u16string_view word = id == kPageWord ? u"Page" : u"";
  const std::size_t count = std::min<std::size_t>(word.size(), size - 1);
  std::copy_n(word.begin(), count, buffer);
  buffer[count] = 0;
  return static_cast<std::uint32_t>(count);
}

// This host keeps no annotations, so no position starts one.
GARVEL_HOST_API std::uint32_t DUANStartAnnoTrack(std::uint64_t, const ZQRPOStag*, DUANTRACKtag*) { return 0; }
GARVEL_HOST_API void DUANEndAnnoTrack(std::uint64_t, DUANTRACKtag*) {}
GARVEL_HOST_API void DUANAnnoEvent(std::uint64_t, std::uint32_t, std::uint64_t, ZQRPOStag*) {}
