// The display-utility functions that a window display needs besides text: its counter track, the release of its
// fonts and annotations.
#include "abi/Display.h"

GARVEL_HOST_API void DUInitCounterTrack(void*) {}
GARVEL_HOST_API void DUDeInitCounterTrack(void*) {}
GARVEL_HOST_API void DUFreeFontOSHandles(void*, std::uint32_t) {}
GARVEL_HOST_API void DUFreeFontCache(void*, void*) {}

// This host keeps no annotations, so no position starts one.
GARVEL_HOST_API std::uint32_t DUANStartAnnoTrack(std::uint64_t, const ZQRPOStag*, DUANTRACKtag*) { return 0; }
GARVEL_HOST_API void DUANEndAnnoTrack(std::uint64_t, DUANTRACKtag*) {}
GARVEL_HOST_API void DUANAnnoEvent(std::uint64_t, std::uint32_t, std::uint64_t, ZQRPOStag*) {}
