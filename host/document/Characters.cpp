// The host's character maps, its generic character sets and its word strings (the texts of its user interface).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "abi/HostUtility.h"
#include "abi/Win32Emulation.h"

namespace host {

namespace {

/// The host's texts for the names of a document's properties, by word string id.
constexpr std::array<std::pair<std::uint32_t, std::u16string_view>, 21> kWordStrings{{
    {82599, u"Subject"},       {82600, u"Keywords"},   {82601, u"Comments"},    {82602, u"Template"},
    {82603, u"Last Saved By"}, {82604, u"Revision"},   {82605, u"Application"}, {82606, u"Created"},
    {82607, u"Author"},        {82608, u"Manager"},    {82609, u"Title"},       {82610, u"Last Printed"},
    {82611, u"Last Saved"},    {82612, u"Pages"},      {82613, u"Words"},       {82615, u"Category"},
    {82616, u"Company"},       {82617, u"Characters"}, {89536, u"Status"},      {89537, u"Language"},
    {89538, u"Version"},
}};

}  // namespace

}  // namespace host

// The host keeps all text as 16-bit Unicode, so every character set maps to Unicode unchanged.
GARVEL_HOST_API WIN32VCHARMAPtag* Win32VCreateMap(const WIN32VMAPREQUESTtag* request) {
  if (request == nullptr || request->size != sizeof(WIN32VMAPREQUESTtag)) return nullptr;
  return new WIN32VCHARMAPtag{};
}

GARVEL_HOST_API void Win32VReleaseMap(WIN32VCHARMAPtag* map) { delete map; }

GARVEL_HOST_API std::uint16_t Win32VMapCharRtn(WIN32VCHARMAPtag*, std::uint16_t character) { return character; }

GARVEL_HOST_API std::int32_t UTGetWordString(std::uint32_t id, std::uint16_t* buffer, std::uint32_t size,
                                             std::uint32_t) {
  const auto found = std::ranges::find(host::kWordStrings, id, &std::pair<std::uint32_t, std::u16string_view>::first);
  if (found == host::kWordStrings.end() || buffer == nullptr) return -1;
  const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(found->second.size(), size));
  std::copy_n(found->second.begin(), length, buffer);
  buffer[length] = 0;
  return static_cast<std::int32_t>(length);
}

// The generic sets stand for the host's own, which is Unicode.
GARVEL_HOST_API std::uint32_t UTGetUnknownCharSet(std::uint32_t) { return kWin32VUnicode; }
