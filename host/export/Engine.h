// The engine as a host loads it: libgarvel.so, opened with dlopen (by default from the library folder beside the
// running program's own), and known only by its exported entries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "abi/ComponentInfo.h"
#include "abi/GenInfo.h"

namespace zvt {
class DisplayListener;
}

namespace host {

class EngineError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Engine {
public:
  /// Loads the library; EngineError when it cannot be loaded or lacks an entry.
  Engine();
  explicit Engine(const std::filesystem::path& library);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The record of a component by its registry index, or null when the engine has none there.
  const ZVComponentInfotag* componentInfo(std::uint32_t index) const { return getComponentInfo_(index); }

  /// The display-engine entry, through which a host shows a document in a window or draws it into a rectangle.
  using DisplayEntry = std::uint32_t (*)(std::uint16_t message, std::uint32_t argument, std::uint64_t pointer,
                                         ZQRDGENINFOtag* block);
  DisplayEntry displayEntry() const { return displayEntry_; }

  /// Sets the engine's exported switch that draws a report of what its display pipeline logged over the picture.
  void setDisplayErrors(bool on);
  /// Has the engine's display tell `listener` what it logs and why it fails, from now on; null tells nothing. The
  /// listener must outlive every message sent while it is set. Answers the listener it replaces, for its setter to
  /// set again once it is done.
  zvt::DisplayListener* listen(zvt::DisplayListener* listener) const;

  /// Where the library is looked for: lib/libgarvel.so beside the folder of the running program.
  static std::filesystem::path defaultLibrary();

private:
  /// The engine's exported variable of that name; EngineError when it has none.
  template <typename T>
  T& exported(const char* name, const char* what) const;

  using GetComponentInfo = const ZVComponentInfotag* (*)(std::uint32_t);

  void* handle_ = nullptr;
  GetComponentInfo getComponentInfo_ = nullptr;
  DisplayEntry displayEntry_ = nullptr;
};

}  // namespace host
