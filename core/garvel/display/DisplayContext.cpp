#include "garvel/display/DisplayContext.h"

#include <cstddef>
#include <cstring>

#include "abi/HostUtility.h"

namespace zvt {

namespace {

// Byte offsets in the display-utility context.
constexpr std::size_t kUnitsX = 4;
constexpr std::size_t kUnitsY = 8;
constexpr std::size_t kUnitsX2 = 12;
constexpr std::size_t kUnitsY2 = 16;
constexpr std::size_t kOutputDeviceContext = 7528;
constexpr std::size_t kWindowSystem = 7536;
constexpr std::size_t kMode = 7544;
constexpr std::size_t kFontCacheRecord = 7552;
constexpr std::size_t kAlphaMode = 9004;
constexpr std::size_t kOpaque = 9006;

template <typename T>
T read(const ZQRDGENINFOtag& block, std::size_t offset) {
  T value{};
  if (block.displayContext != nullptr)
    std::memcpy(&value, static_cast<const std::byte*>(block.displayContext) + offset, sizeof(T));
  return value;
}

template <typename T>
void write(ZQRDGENINFOtag& block, std::size_t offset, T value) {
  if (block.displayContext != nullptr)
    std::memcpy(static_cast<std::byte*>(block.displayContext) + offset, &value, sizeof(T));
}

}  // namespace

std::uint64_t windowSystemOf(const ZQRDGENINFOtag& block) { return read<std::uint64_t>(block, kWindowSystem); }

HVDC__* outputDeviceContext(const ZQRDGENINFOtag& block) { return read<HVDC__*>(block, kOutputDeviceContext); }

std::uint32_t contextMode(const ZQRDGENINFOtag& block) { return read<std::uint32_t>(block, kMode); }

std::uint16_t alphaModeWord(const ZQRDGENINFOtag& block) { return read<std::uint16_t>(block, kAlphaMode); }

void setAlphaModeWord(ZQRDGENINFOtag& block, std::uint16_t value) { write(block, kAlphaMode, value); }

void setOpaqueWord(ZQRDGENINFOtag& block, std::uint16_t value) { write(block, kOpaque, value); }

void setContextResolutions(ZQRDGENINFOtag& block, int x, int y) {
  write(block, kUnitsX, x);
  write(block, kUnitsY, y);
  write(block, kUnitsX2, x);
  write(block, kUnitsY2, y);
}

FontCacheRecord* fontCacheRecord(const ZQRDGENINFOtag& block) {
  return read<FontCacheRecord*>(block, kFontCacheRecord);
}

void copyCharacterSet(ZQRDGENINFOtag& block) {
  const auto* record = static_cast<const std::byte*>(SYSNativeLock(block.record));
  if (record == nullptr) return;
  std::memcpy(&block.characterSet, record + kRecordCharacterSetOffset, sizeof(block.characterSet));
  SYSNativeUnlock(block.record);
}

}  // namespace zvt
