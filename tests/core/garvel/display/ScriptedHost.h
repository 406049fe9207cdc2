// What the tests need to act as a user before a window of the engine: the library loaded from beside the tests as
// a host loads it, the mouse points of messages, and the text that the clipboard messages copy.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "abi/HostUtility.h"
#include "abi/Records.h"
#include "host/screen/Driver.h"

namespace zvt::test {

class EngineLibrary {
public:
  EngineLibrary() {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/libgarvel.so";
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;
  ~EngineLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
  }

  host::DEProcFunction entry() const {
    return handle_ != nullptr ? reinterpret_cast<host::DEProcFunction>(dlsym(handle_, "DEProc")) : nullptr;
  }

private:
  void* handle_ = nullptr;
};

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
