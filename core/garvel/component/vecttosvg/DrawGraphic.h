// How the SVG writer asks for an embedded graphic: it fills the host's draw-graphic record and sends it through the
// parent callback of its general-information block, which sizes (GraphicSize) and draws (DrawGraphic) the graphic.
#pragma once

#include <cstdint>

#include "abi/DrawGraphic.h"
#include "abi/GenInfo.h"

namespace vecttosvg {

/// Sends a message about the record to the block's parent callback; 0xFFFFFFFF when the block has none.
std::uint32_t sendGraphicMessage(ZQRDGENINFOtag* block, ParentMessage message, ZQRDDRAWGRAPHICtag& record);

}  // namespace vecttosvg
