// The host's character maps and its generic character sets.
#include <cstdint>

#include "abi/HostUtility.h"
#include "abi/Win32Emulation.h"

// The host keeps all text as 16-bit Unicode, so every character set maps to Unicode unchanged.
GARVEL_HOST_API WIN32VCHARMAPtag* Win32VCreateMap(const WIN32VMAPREQUESTtag* request) {
  if (request == nullptr || request->size != sizeof(WIN32VMAPREQUESTtag)) return nullptr;
  return new WIN32VCHARMAPtag{};
}

GARVEL_HOST_API void Win32VReleaseMap(WIN32VCHARMAPtag* map) { delete map; }

GARVEL_HOST_API std::uint16_t Win32VMapCharRtn(WIN32VCHARMAPtag*, std::uint16_t character) { return character; }

// The generic sets stand for the host's own, which is Unicode.
GARVEL_HOST_API std::uint32_t UTGetUnknownCharSet(std::uint32_t) { return kWin32VUnicode; }
