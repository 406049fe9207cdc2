// A host that opens, draws and closes documents all day must not grow: after the first drawings have filled the
// caches of fonts and the like, a thousand more leave the heap as it was.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <sstream>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

#if defined(__SANITIZE_ADDRESS__)
#define GARVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GARVEL_ASAN 1
#endif
#endif
#if defined(GARVEL_ASAN)
// The address sanitizer keeps the heap itself; its runtime answers what is in use.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kWarmUp = 20;
constexpr int kRepeats = 1000;
/// Far below what a thousand drawings would leave behind if each kept even a few bytes.
constexpr std::size_t kAllowedGrowth = std::size_t{256} * 1024;
constexpr int kPictureWidth = 120;

std::size_t heapInUse() {
#if defined(GARVEL_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(Repeat, OpeningDrawingAndClosingADocumentAThousandTimesDoesNotGrowTheHeap) {
  const host::Engine engine;
  void* library = dlopen(host::Engine::defaultLibrary().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  const auto display = reinterpret_cast<host::DEProcFunction>(dlsym(library, "DEProc"));
  ASSERT_NE(display, nullptr);

  const auto drawOnce = [&](const char* sample) {
    const auto document = host::loadDocumentFile(std::string("samples/") + sample);
    std::ostringstream warnings;
    EXPECT_FALSE(host::exportSvg(engine, *document, {}, warnings).empty());
    EXPECT_NE(host::drawPage(display, *document, 0, kPictureWidth), nullptr);
  };
  const auto drawAll = [&](int times) {
    for (int i = 0; i < times; ++i) {
      drawOnce("text.json");
      drawOnce("shapes.json");
    }
  };

  drawAll(kWarmUp);
  const std::size_t before = heapInUse();
  drawAll(kRepeats);
  const std::size_t after = heapInUse();
  EXPECT_LT(after, before + kAllowedGrowth) << "the heap grew from " << before << " to " << after << " bytes";
  dlclose(library);
}

}  // namespace
