/*
 * Reads and writes the host's display context behind a block, and copies the character set out of
 * the block's host record. The context accessors go through one lookup and test it for null, so a
 * block without a context yields zero, null or false and ignores writes.
 */
#include "garvel/display/DisplayContext.h"

#include <cstddef>
#include <cstring>

#include "abi/Display.h"
#include "abi/HostUtility.h"

namespace zvt {

namespace {

/// The context's mode in which drawing layers follow the host's option 0x52A47.
constexpr std::uint32_t kLayerOptionMode = 4;

}  // namespace

// The block is const but the context it points to is not, which is why the setters can write
// through this same lookup.
ZQRDUCONTEXTtag* displayContextOf(const ZQRDGENINFOtag& block) {
  return static_cast<ZQRDUCONTEXTtag*>(block.displayContext);
}

std::uint64_t windowSystemOf(const ZQRDGENINFOtag& block) {
  const ZQRDUCONTEXTtag* context = displayContextOf(block);
  return context != nullptr ? context->windowSystem : 0;
}

HVDC__* outputDeviceContext(const ZQRDGENINFOtag& block) {
  const ZQRDUCONTEXTtag* context = displayContextOf(block);
  return context != nullptr ? context->deviceContext : nullptr;
}

std::uint16_t alphaModeWord(const ZQRDGENINFOtag& block) {
  const ZQRDUCONTEXTtag* context = displayContextOf(block);
  return context != nullptr ? context->alphaMode : 0;
}

void setAlphaModeWord(ZQRDGENINFOtag& block, std::uint16_t value) {
  if (ZQRDUCONTEXTtag* context = displayContextOf(block)) context->alphaMode = value;
}

void setOpaqueWord(ZQRDGENINFOtag& block, std::uint16_t value) {
  if (ZQRDUCONTEXTtag* context = displayContextOf(block)) context->opaquePage = value;
}

void setContextResolutions(ZQRDGENINFOtag& block, int x, int y) {
  ZQRDUCONTEXTtag* context = displayContextOf(block);
  if (context == nullptr) return;
  // Both arrays alternate x and y: for x = 96 and y = 120, resolution becomes 96, 120 and units
  // becomes 96, 120, 96, 120.
  context->resolution[0] = context->units[0] = context->units[2] = x;
  context->resolution[1] = context->units[1] = context->units[3] = y;
}

DUFONTCACHEtag* fontCacheRecord(const ZQRDGENINFOtag& block) {
  const ZQRDUCONTEXTtag* context = displayContextOf(block);
  return context != nullptr ? context->fontCache : nullptr;
}

bool translucencyOff(GenInfo& genInfo) {
  const ZQRDUCONTEXTtag* context = displayContextOf(genInfo.block());
  // In any other mode the host is not asked at all, and translucency stays on.
  if (context == nullptr || context->mode != kLayerOptionMode) return false;
  // The host leaves the buffer as it is when it does not know the option, so the preset is the answer then.
  std::uint16_t value = 1;
  genInfo.getOption(static_cast<std::uint32_t>(HostOption::LayerOption), sizeof(value), &value);
  return value == 0;
}

void copyCharacterSet(ZQRDGENINFOtag& block) {
  const auto* record = static_cast<const std::byte*>(SYSNativeLock(block.record));
  // A failed lock leaves the block's character set as it was, and there is nothing to unlock.
  if (record == nullptr) return;
  // The copy must come before the unlock, since the pointer is only good while the record is
  // locked.
  std::memcpy(&block.characterSet, record + kRecordCharacterSetOffset, sizeof(block.characterSet));
  SYSNativeUnlock(block.record);
}

}  // namespace zvt
