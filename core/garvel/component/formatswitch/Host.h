// What the format switch's parts share in speaking to the host: result codes as the numbers that the walk answers,
// and text as the host's calls take it.
#pragma once

#include <cstdint>

#include "abi/Result.h"
#include "zvt/base/String.h"

namespace formatswitch {

constexpr std::uint32_t code(Result result) { return static_cast<std::uint32_t>(result); }

inline const unsigned short* hostText(const zvt::WString& text) {
  return reinterpret_cast<const unsigned short*>(text.c_str());
}

}  // namespace formatswitch
