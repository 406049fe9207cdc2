// What the tests need to act as a user before a window of the engine: the library loaded from beside the tests as
// a host loads it, the mouse points of messages, and the text that the clipboard messages copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "abi/HostUtility.h"
#include "abi/Records.h"
#include "host/screen/Driver.h"
#include "support/EngineLibrary.h"

namespace zvt::test {

/// The engine's display entry, from the library loaded as a host loads it; null when it did not load.
inline host::DEProcFunction displayEntry(const EngineLibrary& library) {
  return reinterpret_cast<host::DEProcFunction>(library.symbol("DEProc"));
}

/// A mouse message's point: x in the low 16 bits, y in the next.
inline std::uint64_t at(int x, int y) {
  return static_cast<std::uint16_t>(x) | (std::uint64_t{static_cast<std::uint16_t>(y)} << 16);
}

/// The text that the clipboard message copies in that format, in its own units; none when nothing is copied.
template <typename Text>
std::optional<Text> copied(host::DisplayHost& host, RenderFormat format) {
  ZQRDRENDERDATAtag request;
  request.format = format;
  if (host.send(DisplayMessage::RenderData, 0, &request) != host::Outcome{1} || request.data == nullptr)
    return std::nullopt;
  const auto handle = reinterpret_cast<SYSNATIVEHANDLE>(request.data);
  Text text(static_cast<const typename Text::value_type*>(SYSNativeLock(handle)));
  SYSNativeUnlock(handle);
  SYSNativeFree(handle);
  return text;
}

inline std::optional<std::string> copied8(host::DisplayHost& host) {
  return copied<std::string>(host, RenderFormat::Text8);
}
inline std::optional<std::u16string> copied16(host::DisplayHost& host) {
  return copied<std::u16string>(host, RenderFormat::Text16);
}

}  // namespace zvt::test
