// The fields of the host's records that the display reads and writes beside the ZV interfaces: the block's host
// record, and the host's display-utility context (the block's `displayContext`). A block without a context reads
// as zeros and takes no writes.
#pragma once

#include <cstdint>

#include "abi/Gdi.h"
#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

/// The block's display-utility context, or null.
ZQRDUCONTEXTtag* displayContextOf(const ZQRDGENINFOtag& block);

/// The window system whose factory makes the display's drawing layers.
std::uint64_t windowSystemOf(const ZQRDGENINFOtag& block);
/// The host's output device context, or null: drawing into a rectangle draws on it, a window display uses it in
/// place of the window's own.
HVDC__* outputDeviceContext(const ZQRDGENINFOtag& block);
/// The word that keeps a drawing from filling its page background.
std::uint16_t alphaModeWord(const ZQRDGENINFOtag& block);
void setAlphaModeWord(ZQRDGENINFOtag& block, std::uint16_t value);
/// The word that tells the host whether the page background is still to be treated as opaque.
void setOpaqueWord(ZQRDGENINFOtag& block, std::uint16_t value);
/// Stores the page resolutions in the context's resolution fields and, for the host's text functions, in its unit
/// fields.
void setContextResolutions(ZQRDGENINFOtag& block, int x, int y);
DUFONTCACHEtag* fontCacheRecord(const ZQRDGENINFOtag& block);

/// Whether the host asks for drawing layers without translucency: in the context's layer mode, by option 0x52A47
/// answering 0.
bool translucencyOff(GenInfo& genInfo);

/// Copies the character set from the block's host record into the block, as every engine does when it starts.
void copyCharacterSet(ZQRDGENINFOtag& block);

}  // namespace zvt
