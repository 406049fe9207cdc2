// Every sample drawn both ways by the garvel command, as a PNG through the display engine's rectangle messages and
// as SVG through the export pipeline, and the two compared pixel by pixel with the SVG as librsvg draws it. This is
// the check that transforms, clips, text and brushes come out alike on both roads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;

/// The share for the small pages drawn on whole pixels below, where only edges and glyphs may differ.
constexpr double kPageShare = 0.003;

/// Samples whose two pictures differ by more than renderers do, and why. Each is still drawn both ways.
const std::map<std::string, std::string> kExceptions = {
    {"diagram",
     "its node's hairline outline runs along the page's edges: the screen draws it on the outermost "
     "pixels, the SVG half outside the page, and the edge leaves no neighbour to forgive it"},
};

/// The ids that an SVG file gives to more than one element: a reference to one of them may bind to the wrong one.
std::set<std::string> repeatedIds(const fs::path& svg) {
  std::ifstream in(svg);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const std::regex kId(R"re( id="([^"]*)")re");
  std::set<std::string> seen, repeated;
  for (auto id = std::sregex_iterator(text.begin(), text.end(), kId); id != std::sregex_iterator(); ++id)
    if (!seen.insert((*id)[1]).second) repeated.insert((*id)[1]);
  return repeated;
}

/// The share of pixels in which a document's PNG and its SVG differ, both drawn by the command.
double roadsDiffer(const fs::path& document, const fs::path& work, const std::string& name) {
  const fs::path png = work / (name + ".png");
  const fs::path svg = work / (name + ".svg");
  EXPECT_EQ(pictures::garvel({"render", document, "-o", png}), 0);
  EXPECT_EQ(pictures::garvel({"render", document, "-o", svg}), 0);
  EXPECT_EQ(repeatedIds(svg), std::set<std::string>{});
  const pictures::Surface picture = pictures::readPng(png);
  if (picture == nullptr) return 1;
  const pictures::Surface drawing =
      pictures::rasterize(svg, pictures::width(picture.get()), pictures::height(picture.get()));
  return drawing ? pictures::differingShare(picture.get(), drawing.get()) : 1;
}

/// A folder of its own for the pictures of one test, removed with it.
struct WorkFolder {
  fs::path path = fs::temp_directory_path() / ("garvel-samples-" + std::to_string(::getpid()));
  WorkFolder() { fs::create_directories(path); }
  ~WorkFolder() { fs::remove_all(path); }
};

TEST(Samples, DrawTheSameAsPngAndAsSvg) {
  const WorkFolder work;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator("samples")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    if (kExceptions.contains(name)) {
      EXPECT_EQ(pictures::garvel({"render", entry.path(), "-o", work.path / (name + ".png")}), 0);
      EXPECT_EQ(pictures::garvel({"render", entry.path(), "-o", work.path / (name + ".svg")}), 0);
      continue;
    }
    EXPECT_LE(roadsDiffer(entry.path(), work.path, name), pictures::kDifferingShare);
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

/// The whole documents that the document reference shows: its JSON examples of a document with its sections that
/// leave nothing out ("...").
std::vector<std::string> referenceExamples() {
  std::ifstream in("docs/documents.md");
  std::vector<std::string> examples;
  std::string line, example;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside && line == "```json") {
      inside = true;
      example.clear();
    } else if (inside && line == "```") {
      inside = false;
      const bool whole = example.find("\"sections\"") != std::string::npos;
      if (whole && example.find("...") == std::string::npos) examples.push_back(example);
    } else if (inside) {
      example += line + "\n";
    }
  }
  return examples;
}

// A reader who copies an example from the document reference gets the picture it describes, on both roads, and the
// command has nothing to warn of.
TEST(Samples, TheReferencesExamplesDrawAlikeWithoutAWarning) {
  const WorkFolder work;
  const std::vector<std::string> examples = referenceExamples();
  EXPECT_GE(examples.size(), 6u);
  for (std::size_t i = 0; i < examples.size(); ++i) {
    const std::string name = "example-" + std::to_string(i);
    SCOPED_TRACE(name + ":\n" + examples[i]);
    const fs::path document = work.path / (name + ".json");
    std::ofstream(document) << examples[i];
    for (const char* ending : {".png", ".svg"}) {
      std::string said;
      EXPECT_EQ(pictures::garvel({"render", document, "-o", work.path / (name + ending)}, &said), 0);
      EXPECT_EQ(said, "") << ending;
    }
    EXPECT_LE(roadsDiffer(document, work.path, name), pictures::kDifferingShare);
  }
}

/// One page of three inches by two, at 1440 units an inch, with the given image flags and items.
std::string page(int imageFlags, const std::string& items) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 4320, 2880], "dpi": [1440, 1440], "imageFlags": )" +
         std::to_string(imageFlags) + R"(, "items": [)" + items + "]}]}";
}

/// Two clip rectangles under the winding rule, the second across a corner of the first and joined in `mode`, and a
/// page filled through them. On whole pixels, so that the two roads' edges meet.
std::string clipped(int mode) {
  return page(0, R"(["SelectPen", {"style": "null"}], ["PolyFillMode", {"mode": 2}],
    ["ClipRegion", {"mode": 1}, ["Path", {}, ["Rectangle", [300, 300, 2400, 2400]]]],
    ["ClipRegion", {"mode": )" +
                     std::to_string(mode) +
                     R"(}, ["Path", {}, ["Rectangle", [1500, 900, 4005, 2700]]]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [0, 0, 4320, 2880]])");
}

/// A linear gradient from red to blue along `angle` degrees, filling most of the page, a black corner to show the
/// page's turn.
std::string graded(int imageFlags, int angle) {
  return page(imageFlags, R"(["SelectPen", {"style": "null"}],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF", "extra": [0, 0, 0, )" +
                              std::to_string(angle) + R"(, 2, 0, 255, 0, 100, 16711680, 0]}],
    ["Rectangle", [300, 300, 4000, 2600]], ["SelectBrush", {"color": "#000000"}], ["Rectangle", [300, 300, 900, 900]])");
}

// Small pages of what the two roads once drew apart.
TEST(Roads, DrawTheSameOnBothRoads) {
  const struct {
    const char* name;
    std::string document;
  } cases[] = {
      {"figures-of-one-path", page(0, R"(["SelectPen", {"width": 90, "color": "#000000"}],
        ["SelectBrush", {"color": "#FFC000"}],
        ["Path", {}, ["Rectangle", [210, 210, 2610, 2610]], ["Rectangle", [810, 810, 2010, 2010]],
                     ["Ellipse", [2910, 300, 4110, 1500]]],
        ["DrawPath", 3])")},
      {"gradient-mirrored-x", graded(8, 0)},
      {"gradient-mirrored-y", graded(4, 90)},
      {"gradient-mirrored-both", graded(12, 0)},
      {"gradient-turned-half", graded(256, 0)},
      {"pen-under-a-turn", page(0, R"(["SelectPenEx", {"width": 200, "color": "#2F5597", "lineEnd": 197377}],
        ["Group", {"rect": [0, 0, 4320, 2880], "transforms": [{"origin": [2160, 1440], "angle": 450}]},
          ["SelectBrush", {"style": "null"}], ["Rectangle", [1360, 640, 2960, 2240]],
          ["Line", {"from": [800, 1440], "to": [3500, 1440]}]])")},
      {"clip-exclusive-or", clipped(19)},
      {"clip-difference", clipped(20)},
      {"clip-copy", clipped(21)},
      {"unequal-resolutions", R"({"sections": [{"type": 6, "rect": [0, 0, 4320, 1440], "dpi": [1440, 480],
        "items": [["SelectBrush", {"color": "#4472C4"}], ["Ellipse", [300, 100, 2700, 1300]]]}]})"},
      // A placeholder stands where the graphic failed.
      {"failed-embedded-graphic", R"({"sections": [{"type": 6, "rect": [0, 0, 4320, 2880], "dpi": [1440, 1440],
        "items": [["Frame", {"rect": [600, 300, 2400, 2100], "object": 1, "width": 2000, "height": 2000}]]}],
        "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
          ["SelectBrush", {"color": "#FF9933"}], ["Rectangle", [100, 100, 900, 900]],
          ["Raw", {"id": 773, "hex": "01"}]]}]}}})"},
  };
  const WorkFolder work;
  for (const auto& [name, document] : cases) {
    SCOPED_TRACE(name);
    const fs::path file = work.path / (std::string(name) + ".json");
    std::ofstream(file) << document;
    EXPECT_LE(roadsDiffer(file, work.path, name), kPageShare);
  }
  // Its labels are two lines each, and the second line of the lowest one stands at the chart's edge.
  EXPECT_LE(roadsDiffer("samples/chart-pie-legend.json", work.path, "chart-pie-legend"), kPageShare);
}

}  // namespace
