// The display-utility functions that a window display needs besides text: its counter track, the release of its
// fonts, host word strings and annotations.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "abi/Display.h"

namespace {

/// The host's word strings that the engine asks for: the page label, and the names of a document's properties.
constexpr std::array<std::pair<std::uint32_t, std::u16string_view>, 22> kWordStrings{{
    {75741, u"Page"},         {82599, u"Subject"},       {82600, u"Keywords"},   {82601, u"Comments"},
    {82602, u"Template"},     {82603, u"Last Saved By"}, {82604, u"Revision"},   {82605, u"Application"},
    {82606, u"Created"},      {82607, u"Author"},        {82608, u"Manager"},    {82609, u"Title"},
    {82610, u"Last Printed"}, {82611, u"Last Saved"},    {82612, u"Pages"},      {82613, u"Words"},
    {82615, u"Category"},     {82616, u"Company"},       {82617, u"Characters"}, {89536, u"Status"},
    {89537, u"Language"},     {89538, u"Version"},
}};

}  // namespace

GARVEL_HOST_API void DUInitCounterTrack(void*) {}
GARVEL_HOST_API void DUDeInitCounterTrack(void*) {}
GARVEL_HOST_API void DUFreeFontOSHandles(void*, std::uint32_t) {}
GARVEL_HOST_API void DUFreeFontCache(void*, void*) {}

GARVEL_HOST_API std::uint32_t UTGetWordString(std::uint32_t id, std::uint16_t* buffer, std::uint32_t size,
                                              std::uint32_t) {
  if (buffer == nullptr || size == 0) return 0;
  const auto found = std::ranges::find(kWordStrings, id, &std::pair<std::uint32_t, std::u16string_view>::first);
  const std::u16string_view word = found != kWordStrings.end() ? found->second : u"";
  const std::size_t count = std::min<std::size_t>(word.size(), size - 1);
  std::copy_n(word.begin(), count, buffer);
  buffer[count] = 0;
  return static_cast<std::uint32_t>(count);
}

// This host keeps no annotations, so no position starts one.
GARVEL_HOST_API std::uint32_t DUANStartAnnoTrack(std::uint64_t, const ZQRPOStag*, DUANTRACKtag*) { return 0; }
GARVEL_HOST_API void DUANEndAnnoTrack(std::uint64_t, DUANTRACKtag*) {}
GARVEL_HOST_API void DUANAnnoEvent(std::uint64_t, std::uint32_t, std::uint64_t, ZQRPOStag*) {}
