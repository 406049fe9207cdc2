// The display-utility functions that a window display needs besides text: its counter track and the release of its
// fonts. The annotations are the documents'. This host's fonts belong to whoever made them (DUCreateFont to
// DUDestroyFont), never to a device context, so a context has none of its own to release.
#include "abi/Display.h"

GARVEL_HOST_API void DUInitCounterTrack(void*) {}
GARVEL_HOST_API void DUDeInitCounterTrack(void*) {}
GARVEL_HOST_API void DUFreeFontOSHandles(void*, std::uint32_t) {}
GARVEL_HOST_API void DUFreeFontCache(void*, void*) {}
GARVEL_HOST_API void DUFreeEmbDcFnt(HVDC__*) {}
