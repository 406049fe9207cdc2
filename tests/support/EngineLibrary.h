// The engine, loaded from beside the test programs as a host loads it: by path, and its entries by name.
#pragma once

#include <dlfcn.h>

#include <filesystem>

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

  /// The exported entry of that name, or null.
  void* symbol(const char* name) const { return handle_ != nullptr ? dlsym(handle_, name) : nullptr; }
  /// Why the library did not load; empty when it did.
  const char* error() const { return handle_ == nullptr ? dlerror() : ""; }

private:
  void* handle_ = nullptr;
};

}  // namespace zvt::test
