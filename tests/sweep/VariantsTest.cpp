// The variant of a document without its texts: every text that is drawn is made empty, and nothing else changes, so
// that the page still draws and differs from the document only by its texts' ink.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "Variants.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

TEST(VariantsTest, EmptyEveryDrawnTextAndKeepTheNamesAndColoursGivenBare) {
  const fs::path work = fs::temp_directory_path() / ("garvel-variants-" + std::to_string(::getpid()));
  fs::create_directories(work);
  // Each item of the document, and what it becomes.
  const std::pair<const char*, const char*> cases[] = {
      {R"(["NamedStyle", {"id": 1}, ["TextColor", "#C00000"]])",
       R"(["NamedStyle", {"id": 1}, ["TextColor", "#C00000"]])"},
      {R"(["Font", "Liberation Serif"])", R"(["Font", "Liberation Serif"])"},
      {R"(["AttrName", "fill"])", R"(["AttrName", "fill"])"},
      {R"(["TextFrame", {}, "framed", ["Text", "bare"], ["Text", "#C00000"]])",
       R"(["TextFrame", {}, "", ["Text", ""], ["Text", ""]])"},
  };
  json items = json::array();
  json kept = json::array();
  for (const auto& [item, becomes] : cases) {
    items.push_back(json::parse(item));
    kept.push_back(json::parse(becomes));
  }
  std::ofstream(work / "document.json") << json{{"sections", {{{"type", 6}, {"items", items}}}}};
  writeVariant(work / "document.json", Variant{ImageFlag::kNone, std::nullopt, Text::Emptied}, work / "bare.json");
  const json bare = json::parse(std::ifstream(work / "bare.json"));
  EXPECT_EQ(bare["sections"][0]["items"], kept);
  fs::remove_all(work);
}

}  // namespace
}  // namespace sweep
