#include "host/export/Engine.h"

#include <dlfcn.h>

#include <string>
#include <utility>

namespace host {

std::filesystem::path Engine::defaultLibrary() {
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  return program.parent_path().parent_path() / "lib" / "libgarvel.so";
}

Engine::Engine() : Engine(defaultLibrary()) {}

Engine::Engine(const std::filesystem::path& library) {
  // Every host function is resolved now, so that a missing one fails here and not in the middle of a drawing.
  handle_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw EngineError(std::string("cannot load the engine: ") + dlerror());
  getComponentInfo_ = reinterpret_cast<GetComponentInfo>(dlsym(handle_, "ZVGetComponentInfo"));
  displayEntry_ = reinterpret_cast<DisplayEntry>(dlsym(handle_, "DEProc"));
  if (getComponentInfo_ == nullptr || displayEntry_ == nullptr) {
    dlclose(handle_);
    throw EngineError(library.string() + ": no entry " + (displayEntry_ == nullptr ? "DEProc" : "ZVGetComponentInfo"));
  }
}

template <typename T>
T& Engine::exported(const char* name, const char* what) const {
  auto* variable = static_cast<T*>(dlsym(handle_, name));
  if (variable == nullptr) throw EngineError(std::string("the engine has no ") + what);
  return *variable;
}

void Engine::setDisplayErrors(bool on) {
  // zvt::GlobalSettings::displayErrors, by the name the library exports it under.
  exported<bool>("_ZN3zvt14GlobalSettings13displayErrorsE", "switch displayErrors") = on;
}

zvt::DisplayListener* Engine::listen(zvt::DisplayListener* listener) const {
  // zvt::GlobalSettings::displayListener, likewise.
  return std::exchange(exported<zvt::DisplayListener*>("_ZN3zvt14GlobalSettings15displayListenerE", "display listener"),
                       listener);
}

Engine::~Engine() { dlclose(handle_); }

}  // namespace host
