// The number-formatting functions: general, fixed, thousands, percent and date formats.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "host/document/Document.h"
#include "host/document/HostUtility.h"

using host::Document;

namespace {

/// Day 0 of the Julian day count is 24 November 4714 BC; a date base counts from there.
struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

CivilDate fromJulianDay(std::int64_t julianDay) {
  // The inverse of the usual Gregorian day count, on 400-year cycles of 146097 days.
  const std::int64_t a = julianDay + 32044;
  const std::int64_t b = (4 * a + 3) / 146097;
  const std::int64_t c = a - 146097 * b / 4;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  return {100 * b + d - 4800 + m / 10, static_cast<int>(m + 3 - 12 * (m / 10)),
          static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

/// The first Julian day that a date base with the leap-year flag counts one too high: 1 March 1900.
constexpr std::int64_t kFirstShiftedDay = 2415080;
constexpr std::uint32_t kCountsLeapDay1900 = 0x1;
/// Beyond this a date has no calendar day worth writing.
constexpr double kLargestDay = 1e9;

std::string fixed(double value, int decimals) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string grouped(double value, int decimals) {
  std::string digits = fixed(std::fabs(value), decimals);
  const std::size_t point = digits.find('.');
  std::size_t end = point == std::string::npos ? digits.size() : point;
  for (std::size_t at = end; at > 3; at -= 3) digits.insert(at - 3, ",");
  return (value < 0 && std::fabs(value) > 0 ? "-" : "") + digits;
}

bool format(std::string& text, NumberFormatKind kind, int decimals, double value, std::uint32_t dateBase,
            std::uint32_t dateBaseFlags) {
  if (!std::isfinite(value)) {
    text = std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  char buffer[64];
  switch (kind) {
    case NumberFormatKind::General:
      std::snprintf(buffer, sizeof buffer, "%.15g", value);
      text = buffer;
      return true;
    case NumberFormatKind::Fixed: text = fixed(value, decimals); return true;
    case NumberFormatKind::Thousands: text = grouped(value, decimals); return true;
    case NumberFormatKind::Percent: text = fixed(value * 100, decimals) + "%"; return true;
    case NumberFormatKind::Date: {
      if (std::fabs(value) > kLargestDay) return false;
      std::int64_t day = dateBase + static_cast<std::int64_t>(std::floor(value));
      if ((dateBaseFlags & kCountsLeapDay1900) && day >= kFirstShiftedDay) --day;
      const CivilDate date = fromJulianDay(day);
      std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d", static_cast<long long>(date.year), date.month, date.day);
      text = buffer;
      return true;
    }
  }
  return false;
}

/// Decimals beyond these say nothing that a double holds.
constexpr std::uint32_t kMaxDecimals = 20;

/// A format as its definition in the document gives it.
struct ResolvedFormat {
  NumberFormatKind kind = NumberFormatKind::General;
  std::uint32_t decimals = 0;
};

/// The format that the tag `formatId` defines; false when it defines none.
bool resolve(const Document& document, ItemId formatId, ResolvedFormat& resolved) {
  const CHCHANGEITEMtag* begin = document.item(formatId);
  const CHCHANGEITEMtag* definition = begin ? document.item(document.next(formatId)) : nullptr;
  if (!begin || begin->kind != +ItemKind::BeginTag || begin->value1 != +TagId::NumberFormat || !definition ||
      definition->kind != +ItemKind::NumberFormatDefinition) {
    return false;
  }
  resolved = {static_cast<NumberFormatKind>(definition->value1), std::min(definition->value2, kMaxDecimals)};
  return true;
}

// An entry of the engine's number-format cache: the handle of the resolved format, held locked while the entry
// lasts, then the format's id.
constexpr std::uint32_t kEntryHandle = 0;
constexpr std::uint32_t kEntryFormat = 2;
constexpr std::uint32_t kEntryWords = 4;

/// The format of `formatId`, from the cache when the engine gave one and it holds the format, else from the
/// document; a format read from the document joins the cache.
bool cachedFormat(const Document& document, ItemId formatId, const UTCACHE* cache, ResolvedFormat& resolved) {
  if (cache) {
    if (const auto* entry = static_cast<const std::uint32_t*>(host::findCacheEntry(*cache, kEntryFormat, formatId))) {
      SYSNATIVEHANDLE handle;
      std::memcpy(&handle, entry + kEntryHandle, sizeof handle);
      if (const void* stored = SYSNativeLock(handle)) {
        std::memcpy(&resolved, stored, sizeof resolved);
        SYSNativeUnlock(handle);
        return true;
      }
    }
  }
  if (!resolve(document, formatId, resolved)) return false;
  if (!cache) return true;
  const SYSNATIVEHANDLE handle = SYSNativeAlloc(sizeof resolved);
  void* stored = handle ? SYSNativeLock(handle) : nullptr;
  if (!stored) {
    if (handle) SYSNativeFree(handle);
    return true;
  }
  std::memcpy(stored, &resolved, sizeof resolved);
  std::uint32_t words[kEntryWords] = {};
  std::memcpy(words + kEntryHandle, &handle, sizeof handle);
  words[kEntryFormat] = formatId;
  if (!host::addCacheEntry(*cache, words)) {
    SYSNativeUnlock(handle);
    SYSNativeFree(handle);
  }
  return true;
}

}  // namespace

GARVEL_HOST_API std::int32_t FMTFormatNumber(ZQRDGENINFOtag*, HCHUNKER chunker, std::uint16_t* buffer,
                                             std::uint32_t size, ItemId formatId, std::uint32_t dateBase, double value,
                                             std::uint32_t dateBaseFlags, std::uint32_t, std::uint32_t*, std::uint32_t*,
                                             void* cache, std::uint32_t) {
  ResolvedFormat resolved;
  if (formatId != kNoItem) {
    const Document* document = Document::from(chunker);
    if (!document || !cachedFormat(*document, formatId, static_cast<const UTCACHE*>(cache), resolved)) return -1;
  }
  std::string text;
  if (!format(text, resolved.kind, static_cast<int>(resolved.decimals), value, dateBase, dateBaseFlags)) return -1;
  if (!buffer || text.size() > size) return -1;
  for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<unsigned char>(text[i]);
  if (text.size() < size) buffer[text.size()] = 0;
  return static_cast<std::int32_t>(text.size());
}

GARVEL_HOST_API std::uint32_t FMTDataValFromUnion(const void* number, std::uint32_t, std::uint32_t type,
                                                  double* value) {
  if (!number || !value) return 0;
  switch (static_cast<NumberType>(type)) {
    case NumberType::Int32: {
      std::int32_t n;
      std::memcpy(&n, number, sizeof n);
      *value = n;
      return 1;
    }
    case NumberType::Double: std::memcpy(value, number, sizeof(double)); return 1;
  }
  return 0;
}

GARVEL_HOST_API std::uint32_t FMTDataVal(HCHUNKER chunker, ItemId id, double* value) {
  const Document* document = Document::from(chunker);
  const CHCHANGEITEMtag* item = document ? document->item(id) : nullptr;
  if (!item || item->kind != +ItemKind::Number) return 0;
  const std::vector<std::uint8_t>* number = document->typedItem(ItemType::Number, item->value1);
  if (!number || number->size() < sizeof(double)) return 0;
  return FMTDataValFromUnion(number->data(), item->value2, item->value3, value);
}
