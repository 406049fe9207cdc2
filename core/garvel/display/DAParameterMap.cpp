#include "garvel/display/DAParameterMap.h"

#include <array>
#include <cstring>

namespace zvt {

namespace {

/// The widest option that a boolean or integer parameter takes: a 32-bit value. Narrower ones are zero-extended.
constexpr std::uint32_t kValueSize = 4;

}  // namespace

void DAParameterMap::adoptOptions(std::span<const ComponentInfo* const> records) {
  for (const ComponentInfo* record : records) {
    for (const ComponentInfo::Parameter& parameter : record->parameters()) adoptOption(parameter.id, parameter.type);
  }
}

bool DAParameterMap::adoptOption(std::uint32_t id, ZVOptionTypetag type) {
  if (type == ZVOptionTypetag::Pointer || find(id) != nullptr) return false;
  std::array<std::uint8_t, kValueSize> bytes{};
  std::uint32_t size = kValueSize;
  if (DAGetOption(document_, id, bytes.data(), &size) != Result::Ok || size == 0 || size > kValueSize) return false;
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data(), size);  // little-endian: the low bytes first
  if (type == ZVOptionTypetag::Boolean) {
    setBoolean(id, value != 0);
  } else {
    // A narrower option is an unsigned number; a full one keeps its sign.
    setInteger(id, static_cast<int>(value));
  }
  return true;
}

}  // namespace zvt
