// Small documents drawn by the garvel command on every road: into a rectangle as PNG, as a window shows them, and as
// SVG drawn by librsvg. Whatever a host may vary (runs, mirrors, turns, sections of its own) the three pictures of a
// page agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;

/// Room around the page in a window, so that the window shows all of the page at its own size.
constexpr int kWindowMargin = 20;

/// A page of 4 by 2 inches with something in each corner that shows which way it is turned.
std::string asymmetricPage(int imageFlags) {
  return R"({"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "imageFlags": )" + std::to_string(imageFlags) +
         R"(, "items": [
             ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [200, 200, 1800, 1000]],
             ["SelectBrush", {"color": "#0060C0"}], ["Ellipse", [4200, 1800, 5600, 2700]],
             ["SelectPen", {"width": 60, "color": "#008000"}], ["Line", {"from": [200, 2600], "to": [5600, 200]}]]})";
}

/// A grid of many boxes over a page, in runs of `runLength` items: far more runs than a window's first update draws.
std::string boxes(int runLength) {
  constexpr int kColumns = 16;
  constexpr int kRows = 20;
  // Without outlines, which the two roads draw a hairline apart in weight.
  std::string items = R"(["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#2060A0"}])";
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int left = i % kColumns * 360 + 40;
    const int top = i / kColumns * 144 + 20;
    items += R"(, ["Rectangle", [)" + std::to_string(left) + ", " + std::to_string(top) + ", " +
             std::to_string(left + 280) + ", " + std::to_string(top + 104) + "]]";
  }
  return R"({"runLength": )" + std::to_string(runLength) +
         R"(, "sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [)" + items + "]}]}";
}

/// A radial gradient off its box's centre, plain and in a group of that transform.
std::string radialGradient(const std::string& transform) {
  const std::string gradient = R"(["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF",
      "extra": [1, 20, 30, 0, 2, 0, 16777215, 0, 100, 3243501, 0]}])";
  return R"({"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [["SelectPen", {"style": 5}], )" +
         gradient + R"(, ["Rectangle", [200, 200, 2600, 2600]], ["Group", {"rect": [3000, 200, 5400, 2600],
      "transforms": [)" +
         transform + R"(]}, ["Rectangle", [3000, 200, 5400, 2600]]]]})";
}

/// A drawing embedded in a frame near the page's top-left corner, on a page of those image flags.
std::string framedDrawing(int imageFlags) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "imageFlags": )" +
         std::to_string(imageFlags) + R"(, "items": [["SelectPen", {"style": 5}],
             ["SelectBrush", {"color": "#DDEEFF"}], ["Rectangle", [300, 300, 1500, 1100]],
             ["Frame", {"rect": [300, 300, 1500, 1100], "object": 1, "width": 2000, "height": 2000}]]}],
         "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
             ["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#FF9933"}], ["Ellipse", [100, 100, 1900, 1900]],
             ["SelectBrush", {"color": "#2060A0"}], ["Rectangle", [100, 100, 700, 700]]]}]}}})";
}

std::string oneSection(const std::string& section) { return R"({"sections": [)" + section + "]}"; }

struct Road {
  const char* name;
  std::string document;
  std::optional<int> page;
};

const std::vector<Road> kRoads = {
    {"plain", oneSection(asymmetricPage(0))},
    {"mirrored-y", oneSection(asymmetricPage(0x4))},
    {"mirrored-x", oneSection(asymmetricPage(0x8))},
    {"turned-quarter", oneSection(asymmetricPage(0x80))},
    {"turned-half", oneSection(asymmetricPage(0x100))},
    {"turned-three-quarters", oneSection(asymmetricPage(0x200))},
    // Without a resolution, where the engine chooses one, and a slide, which it shows at most ten inches wide.
    {"no-resolution",
     oneSection(R"({"type": 6, "rect": [0, 0, 14400, 7200], "items": [["Ellipse", [0, 0, 14400, 7200]]]})")},
    {"slide", oneSection(R"({"type": 7, "rect": [0, 0, 1440, 720], "items": [["Ellipse", [0, 0, 1440, 720]]]})")},
    {"radial-mirrored", oneSection(radialGradient(R"({"origin": [4200, 1400], "scale": [-65535, 65535]})"))},
    {"radial-turned", oneSection(radialGradient(R"({"origin": [4200, 1400], "angle": 900})"))},
    {"frame-mirrored-x", framedDrawing(0x8)},
    {"frame-mirrored-both", framedDrawing(0xC)},
    {"frame-turned", framedDrawing(0x80)},
    {"many-runs", boxes(4)},
    {"runs-of-one", boxes(1)},
    // Sections of the host's own kinds stand between the pages and are left out.
    // A page is a section that the walk counts and draws: neither a skipped section nor speaker notes is one.
    {"after-a-skipped-section",
     R"({"sections": [{"type": 6, "flags": 1, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": []}, )" +
         asymmetricPage(0x8) + "]}",
     1},
    {"after-speaker-notes",
     R"({"sections": [)" + asymmetricPage(0) +
         R"(, {"type": 7, "flags": 8, "rect": [0, 0, 1, 1], "items": [["Text", "notes"]]}, )" + asymmetricPage(0x8) +
         "]}",
     2},
    {"host-sections-page-2",
     R"({"sections": [{"type": 2, "items": []}, )" + asymmetricPage(0) + R"(, {"type": 9, "items": []}, )" +
         asymmetricPage(0x8) + "]}",
     2},
    {"host-sections-page-4",
     R"({"sections": [{"type": 2, "items": []}, )" + asymmetricPage(0) + R"(, {"type": 9, "items": []}, )" +
         asymmetricPage(0x8) + "]}",
     4},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class ThreeRoads : public testing::TestWithParam<Road> {
protected:
  void SetUp() override { fs::create_directories(work_); }
  void TearDown() override { fs::remove_all(work_); }

  /// Draws the road's document to `output` with any further arguments; false with a test failure when it fails.
  bool draw(const fs::path& output, std::vector<std::string> more = {}) {
    const fs::path document = work_ / "document.json";
    std::ofstream(document) << GetParam().document;
    std::vector<std::string> arguments = {"render", document, "-o", output};
    if (GetParam().page) arguments.insert(arguments.end(), {"--page", std::to_string(*GetParam().page)});
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::string said;
    if (pictures::garvel(arguments, &said) == 0) return true;
    ADD_FAILURE() << output.filename() << ": " << said;
    return false;
  }

  const fs::path work_ = fs::temp_directory_path() / ("garvel-three-roads-" + std::to_string(::getpid()));
};

TEST_P(ThreeRoads, DrawTheSamePageEveryWay) {
  ASSERT_TRUE(draw(work_ / "page.png"));
  ASSERT_TRUE(draw(work_ / "page.svg"));
  const pictures::Surface picture = pictures::readPng(work_ / "page.png");
  ASSERT_NE(picture, nullptr);
  const int width = pictures::width(picture.get());
  const int height = pictures::height(picture.get());
  EXPECT_EQ(pictures::svgSize(work_ / "page.svg"), (GDIPOINTtag{width, height})) << "the SVG's size";
  const pictures::Surface drawing = pictures::rasterize(work_ / "page.svg", width, height);
  ASSERT_NE(drawing, nullptr);
  EXPECT_LE(pictures::differingShare(picture.get(), drawing.get()), pictures::kDifferingShare) << "PNG and SVG";

  // A window a little larger than the page shows it whole at its own size, in the middle.
  const std::string window =
      std::to_string(width + 2 * kWindowMargin) + "x" + std::to_string(height + 2 * kWindowMargin);
  ASSERT_TRUE(draw(work_ / "window.png", {"--window", window}));
  const pictures::Surface shown = pictures::readPng(work_ / "window.png");
  ASSERT_NE(shown, nullptr);
  const pictures::Surface page = pictures::crop(shown.get(), kWindowMargin, kWindowMargin, width, height);
  EXPECT_LE(pictures::differingShare(picture.get(), page.get()), pictures::kDifferingShare) << "PNG and window";
}

INSTANTIATE_TEST_SUITE_P(Documents, ThreeRoads, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& road) {
                           std::string name = road.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
