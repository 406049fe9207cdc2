#include "garvel/display/DisplayContext.h"

#include <cstddef>
#include <cstring>

#include "abi/HostUtility.h"

namespace zvt {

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
  context->units[0] = x;
  context->units[1] = y;
  context->units[2] = x;
  context->units[3] = y;
}

DUFONTCACHEtag* fontCacheRecord(const ZQRDGENINFOtag& block) {
  const ZQRDUCONTEXTtag* context = displayContextOf(block);
  return context != nullptr ? context->fontCache : nullptr;
}

void copyCharacterSet(ZQRDGENINFOtag& block) {
  const auto* record = static_cast<const std::byte*>(SYSNativeLock(block.record));
  if (record == nullptr) return;
  std::memcpy(&block.characterSet, record + kRecordCharacterSetOffset, sizeof(block.characterSet));
  SYSNativeUnlock(block.record);
}

}  // namespace zvt
