// The records behind the text wrapper's handles, and the guarded host calls that both kinds of text make.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "abi/Records.h"
#include "garvel/TextWrapper.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "zvt/base/ScopeGuard.h"

namespace zvt {

/// Where the guarded calls are registered with the host, for its diagnostics.
inline constexpr char kGuardSource[] = "core/garvel/TextWrapper";
enum GuardLine : std::uint32_t {
  kDisplayTextAtPointLine = 367,
  kWrapTextLine = 496,
  kCreateFrameLine = 1360,
  kDisplayFrameLine = 1378,
  kDestroyFrameLine = 1398,
};

/// The font scale pair of 1/1: numerator in the high 16 bits, denominator in the low.
inline constexpr std::uint32_t kUnitScalePair = 0x10001;

struct TextWrapper::FrameRecord {
  TextWrapper* owner = nullptr;
  ZVSymbolRenderer* renderer = nullptr;
  tagZVFRAMEINFO info{};
  int xRes = 0;
  int yRes = 0;
  /// The caller's units per inch: x, y, x, y.
  std::int32_t units[4] = {};
  std::uint32_t scale = kUnitScalePair;
  /// Found by the shrink-to-fit search; 0 for none.
  std::uint32_t fitPercent = 0;
  unsigned int changeItem = 0;
  ZQRDGENINFOtag* block = nullptr;
};

struct TextWrapper::TextRecord {
  /// Carriage returns left out, line breaks as line feeds, with a terminating 0.
  std::vector<std::uint16_t> chars;
  std::uint32_t length = 0;
  int xUnits = 0;
  int yUnits = 0;
  int lineHeight = 0;
  ZVHorizAligntag align = ZVHorizAligntag::Left;
  int width = 0;
  int height = 0;
  std::vector<int> lineWidths;
  ZQRDGENINFOtag* block = nullptr;
};

inline ZQRDUCONTEXTtag* contextOf(ZQRDGENINFOtag* block) {
  return block ? static_cast<ZQRDUCONTEXTtag*>(block->displayContext) : nullptr;
}

/// Puts the units into the four unit fields of the block's display-utility context.
inline void setContextUnits(ZQRDGENINFOtag* block, int xUnits, int yUnits) {
  if (ZQRDUCONTEXTtag* context = contextOf(block)) {
    context->units[0] = context->units[2] = xUnits;
    context->units[1] = context->units[3] = yUnits;
  }
}

template <typename Draw>
void TextWrapper::withDrawingUnits(ZQRDGENINFOtag* block, int xUnits, int yUnits, Draw draw) const {
  const auto [x, y] = drawingUnits(xUnits, yUnits);
  setContextUnits(block, static_cast<int>(x), static_cast<int>(y));
  const auto restore = ScopeExit([&] { setContextUnits(block, xUnits, yUnits); });
  draw();
}

/// The host's attribute bits (FontAttribute) for what the style's font and pens say.
std::uint32_t fontAttributesOf(const CharStyle& style);

/// -1 when the section mirrors one axis and the output does not mirror by itself, else +1.
int textDirection(ZQRDGENINFOtag* block, const ZVChunkerInfo* info);

}  // namespace zvt
