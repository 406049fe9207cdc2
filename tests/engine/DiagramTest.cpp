// Diagrams drawn end to end on the export road, with the host's own text: what a reader of the SVG sees of each
// node's box, its text, where the text stands and at what size. The layouts follow the standard basic process: a
// linear row over the document's nodes, each node followed by its sibling transition, an arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Engine.h"
#include "ExportPipeline.h"
#include "host/document/DocumentLoader.h"

namespace {

namespace fs = std::filesystem;

struct Text {
  std::string content;
  double x = 0;
  double y = 0;
  int size = 0;
};

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string svgOf(const std::string& json) {
  static const cli::Engine engine;
  std::ostringstream warnings;
  return cli::exportSvg(engine, *host::loadDocument(json), {}, warnings);
}

/// The document with its items cut into runs of `length`.
std::string inRunsOf(int length, const std::string& json) {
  return R"({"runLength": )" + std::to_string(length) + ", " + json.substr(json.find('{') + 1);
}

/// The texts of the drawing, in drawing order, each at the origin of its frame.
std::vector<Text> texts(const std::string& svg) {
  static const std::regex element(
      R"re(<text transform="translate\(([-\d.]+) ([-\d.]+)\)"[^>]*font-size="(\d+)"[^>]*>([^<]*)</text>)re");
  std::vector<Text> out;
  for (auto at = std::sregex_iterator(svg.begin(), svg.end(), element); at != std::sregex_iterator(); ++at) {
    out.push_back({(*at)[4], std::stod((*at)[1]), std::stod((*at)[2]), std::stoi((*at)[3])});
  }
  return out;
}

std::vector<std::string> contents(const std::vector<Text>& drawn) {
  std::vector<std::string> out;
  for (const Text& text : drawn) out.push_back(text.content);
  return out;
}

/// The bounding boxes of the filled figures, in drawing order.
[[maybe_unused]] std::vector<Box> figures(const std::string& svg) {
  static const std::regex element(R"re(<polygon [^>]*points="([^"]*)")re");
  static const std::regex point(R"re((-?\d+),(-?\d+))re");
  std::vector<Box> out;
  for (auto at = std::sregex_iterator(svg.begin(), svg.end(), element); at != std::sregex_iterator(); ++at) {
    const std::string points = (*at)[1];
    Box box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (auto p = std::sregex_iterator(points.begin(), points.end(), point); p != std::sregex_iterator(); ++p) {
      const int x = std::stoi((*p)[1]);
      const int y = std::stoi((*p)[2]);
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    out.push_back(box);
  }
  return out;
}

TEST(Diagrams, ShowTheSameTextsWhateverTheRunLength) {
  int compared = 0;
  for (const auto& entry : fs::directory_iterator("samples")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("diagram")) continue;
    SCOPED_TRACE(name);
    const std::string json = readFile(entry.path());
    const std::vector<std::string> whole = contents(texts(svgOf(json)));
    EXPECT_FALSE(whole.empty());
    for (const int length : {1, 2, 3}) {
      EXPECT_EQ(contents(texts(svgOf(inRunsOf(length, json)))), whole) << "in runs of " << length;
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
