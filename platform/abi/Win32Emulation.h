// The host's character maps, and the entries of the host object that an export passes as its host handle (host
// handles and their objects are in abi/DrawingLayer.h).
//
// A character map converts the characters of one character set into Unicode. It caches the tables of two 256-character
// pages; other characters go through Win32VMapCharRtn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Addressing.h"
#include "abi/Linkage.h"

/// Asks for a character map (2064 bytes).
struct WIN32VMAPREQUESTtag {
  std::uint16_t size = sizeof(WIN32VMAPREQUESTtag);
  std::uint16_t defaultCharacter = '?';  ///< What a character without a mapping becomes.
  std::uint16_t version = 1;
  std::uint16_t reserved6 = 0;
  std::uint32_t reserved8 = 0;
  std::uint32_t from = 0;  ///< The character set to map from.
  std::uint32_t to = 0;    ///< The character set to map to.
  std::uint8_t reserved20[2044] = {};
};
static_assert(sizeof(WIN32VMAPREQUESTtag) == 2064);
static_assert(offsetof(WIN32VMAPREQUESTtag, from) == 12 && offsetof(WIN32VMAPREQUESTtag, to) == 16);

/// The character set that maps go to: 16-bit Unicode.
inline constexpr std::uint32_t kWin32VUnicode = 0x14B00000;

struct WIN32VCHARMAPtag {
  std::uint16_t cachedPage[2] = {};        ///< The high bytes of the two cached pages.
  const std::uint16_t* pageTable[2] = {};  ///< 256 characters each.
};

/// A new map, or null.
GARVEL_HOST_API WIN32VCHARMAPtag* Win32VCreateMap(const WIN32VMAPREQUESTtag* request);
GARVEL_HOST_API void Win32VReleaseMap(WIN32VCHARMAPtag* map);
/// The mapped character; 0 means that it has none and is to be dropped.
GARVEL_HOST_API std::uint16_t Win32VMapCharRtn(WIN32VCHARMAPtag* map, std::uint16_t character);

/// The entries of the table of the host object behind an export's host handle (component parameter 0x1C010041).
namespace HostHandleEntry {
/// A device on which text can be measured and drawn.
inline constexpr int Device = 10;
using DeviceFunc = void* (*)(const void* handle);
/// Hands the object an interface that a component bound for it.
inline constexpr int TakeInterface = 11;
using TakeInterfaceFunc = void (*)(const void* handle, void* iface, ZVComponentPorttag port, ZVProtocoltag protocol,
                                   std::uint32_t id);
inline constexpr int Count = 12;
}  // namespace HostHandleEntry
