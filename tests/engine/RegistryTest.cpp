#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "abi/ComponentInfo.h"

namespace {

/// The engine, loaded from beside the test programs as a host loads it.
class Engine {
public:
  Engine() {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/libgarvel.so";
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine() {
    if (handle_ != nullptr) dlclose(handle_);
  }

  void* entry(const char* name) const { return handle_ != nullptr ? dlsym(handle_, name) : nullptr; }
  const char* error() const { return handle_ == nullptr ? dlerror() : ""; }

private:
  void* handle_ = nullptr;
};

TEST(Registry, AnswersItsEightRecordsInOrderAndNullOutsideThem) {
  const Engine engine;
  using GetComponentInfo = const ZVComponentInfotag* (*)(std::uint32_t);
  const auto get = reinterpret_cast<GetComponentInfo>(engine.entry("ZVGetComponentInfo"));
  ASSERT_NE(get, nullptr) << engine.error();
  for (const std::uint32_t index : {8u, 9u, 1000u, 0xFFFFFFFFu}) EXPECT_EQ(get(index), nullptr) << index;
  const char* const urns[] = {"urn:x-zvt:c:chunkertovector", "urn:x-zvt:c:vecttosimple",   "urn:x-zvt:c:vecttosvg",
                              "urn:x-zvt:c:charttovect",     "urn:x-zvt:c:smartarttovect", "urn:x-zvt:c:simpletogdi",
                              "urn:x-zvt:c:framewrapper",    "urn:x-zvt:c:formatswitch"};
  for (std::uint32_t index = 0; index < 8; ++index) {
    const ZVComponentInfotag* info = get(index);
    ASSERT_NE(info, nullptr) << index;
    EXPECT_STREQ(info->urn, urns[index]);
    EXPECT_STREQ(info->version, "1.0");
    EXPECT_STREQ(info->vendor, "Talvor");
    EXPECT_EQ(get(index), info);
  }
}

}  // namespace
