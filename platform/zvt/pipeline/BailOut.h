// Runs a host function that may abandon the call. The host is told of a bail-out point first; when it gives up it
// writes its code into the point and unwinds the call with a type of its own, which only the host knows. The guard
// turns that into the code, so the caller reports the call as failed instead of using a result. Anything else that
// is thrown, the engine's own exceptions among them, passes through unchanged.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "abi/HostUtility.h"

namespace zvt {

/// What a guarded call gave: the host's result, or the code with which the host abandoned it.
template <typename R>
struct Guarded {
  std::uint32_t bailOutCode = 0;  ///< Not 0 when the host abandoned the call; `result` is then meaningless.
  R result{};

  bool abandoned() const { return bailOutCode != 0; }
};

template <>
struct Guarded<void> {
  std::uint32_t bailOutCode = 0;
  bool abandoned() const { return bailOutCode != 0; }
};

/// Calls `call` under a bail-out point registered for `source` (the calling file's path in the source tree) and
/// `line`.
template <typename Call>
auto guardedHostCall(char const* source, std::uint32_t line, Call&& call) -> Guarded<std::invoke_result_t<Call>> {
  using R = std::invoke_result_t<Call>;
  ZQRBAILOUTPOINTtag point;
  const std::uint16_t token = Win32VPushBailOutEx(&point, source, line);
  Guarded<R> guarded;
  try {
    const ZQRExceptionTrap trap(token, source, line);
    if constexpr (std::is_void_v<R>) {
      std::forward<Call>(call)();
    } else {
      guarded.result = std::forward<Call>(call)();
    }
  } catch (...) {
    if (point.code == 0) throw;
    guarded.bailOutCode = point.code;
  }
  return guarded;
}

}  // namespace zvt
