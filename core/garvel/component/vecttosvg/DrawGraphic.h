// The host's draw-graphic record: what goes with the messages that size (0x28A9) and draw (0x28A7) an embedded
// graphic through the parent callback of a general-information block. The engine fills it and the host answers
// in it: the graphic's natural size, and on drawing the colour it drew with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/GenInfo.h"
#include "abi/Records.h"

namespace vecttosvg {

enum class GraphicMessage : std::uint32_t { Draw = 0x28A7, Size = 0x28A9 };

struct ZQRDDRAWGRAPHICtag {
  SOEMBEDDEDOBJECTtag object;  ///< the host sizes it: natural height and width; the engine sets the display size
  std::uint32_t objectId = 0;
  GDIRECTtag target{};  ///< where the graphic goes, in the units of the drawing it goes into
  std::uint8_t reserved216[16]{};
  std::uint16_t reserved232 = 0;
  std::uint16_t reserved234 = 0;
  std::uint8_t reserved236[4]{};
  void* displayContext = nullptr;  ///< the page information of the block that asks
  std::uint64_t chunker = 0;       ///< and its chunk stream
  std::uint8_t reserved256[4]{};
  std::uint16_t typeFourSections = 0;  ///< non-zero: every section of the graphic goes to the type-4 processor
  std::uint8_t reserved262[2]{};
  std::uint16_t one = 1;
  std::uint8_t reserved266[14]{};
  ColorRef colour = 0;  ///< the colour the host drew with; a placeholder's grey until then
  std::uint8_t reserved284[4]{};
};
static_assert(sizeof(ZQRDDRAWGRAPHICtag) == 288);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, objectId) == 196 && offsetof(ZQRDDRAWGRAPHICtag, target) == 200);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, displayContext) == 240 && offsetof(ZQRDDRAWGRAPHICtag, chunker) == 248);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, typeFourSections) == 260 && offsetof(ZQRDDRAWGRAPHICtag, one) == 264);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, colour) == 280);

/// Sends a message about the record to the block's parent callback; 0xFFFFFFFF when the block has none.
std::uint32_t sendGraphicMessage(ZQRDGENINFOtag* block, GraphicMessage message, ZQRDDRAWGRAPHICtag& record);

}  // namespace vecttosvg
