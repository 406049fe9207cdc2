#include "Roads.h"

#include <dlfcn.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "DocumentCodec.h"
#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

namespace fuzz {
namespace {

/// Small pictures are enough to reach every drawing path, and keep each input quick.
constexpr int kPictureWidth = 160;
/// Pages beyond these are drawn alike; drawing them too would only slow the fuzzer.
constexpr std::uint32_t kMaxPages = 3;

/// The engine's warnings are expected on hostile input and would only flood the fuzzer's log.
class Discard : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
};

struct LoadedEngine {
  host::Engine engine;
  host::DEProcFunction displayEntry = nullptr;

  LoadedEngine() {
    // The engine's own handle stays private to it; a second open of the same library shares it.
    void* handle = dlopen(host::Engine::defaultLibrary().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle != nullptr) displayEntry = reinterpret_cast<host::DEProcFunction>(dlsym(handle, "DEProc"));
  }
};

LoadedEngine& loaded() {
  static LoadedEngine engine;
  return engine;
}

}  // namespace

std::unique_ptr<host::Document> documentOf(std::span<const std::uint8_t> input) {
  if (!input.empty() && input.front() == '{') {
    try {
      return host::loadDocument({reinterpret_cast<const char*>(input.data()), input.size()});
    } catch (const host::DocumentError&) {
      return nullptr;
    }
  }
  try {
    return build(decode(input));
  } catch (const std::length_error&) {
    return nullptr;  // more runs than a document can have
  }
}

Drawn drawBothWays(const host::Document& document) {
  LoadedEngine& engine = loaded();
  Discard discard;
  std::ostream warnings(&discard);
  Drawn drawn;
  try {
    drawn.svgLength = host::exportSvg(engine.engine, document, {}, warnings).size();
  } catch (const host::ExportError&) {
    drawn.svgRefused = true;
  }
  const auto pages = std::min<std::uint32_t>(static_cast<std::uint32_t>(document.sections().size()), kMaxPages);
  for (std::uint32_t page = 0; page < pages && engine.displayEntry != nullptr; ++page) {
    try {
      host::drawPage(engine.displayEntry, document, page, kPictureWidth);
      ++drawn.pagesDrawn;
    } catch (const host::RenderError&) {
      ++drawn.pagesRefused;
    }
  }
  return drawn;
}

}  // namespace fuzz
