// The display-utility functions that a window display needs besides text: its counter track and the release of its
// fonts. The annotations are the documents'.
#include "abi/Display.h"

GARVEL_HOST_API void DUInitCounterTrack(void*) {}
GARVEL_HOST_API void DUDeInitCounterTrack(void*) {}
GARVEL_HOST_API void DUFreeFontOSHandles(void*, std::uint32_t) {}
GARVEL_HOST_API void DUFreeFontCache(void*, void*) {}
