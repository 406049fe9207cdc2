// The sweep's own checks, seen to fail: a window that shows the page anywhere but in the middle of its margin, or
// draws on the margin, and a document that neither road draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Checks.h"
#include "Variants.h"
#include "WindowCheck.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

constexpr int kPageWidth = 40;
constexpr int kPageHeight = 30;

void fill(cairo_surface_t* surface, std::uint32_t colour, double x, double y, double width, double height) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
}

/// A white page with a black square in its left top quarter, so that a page shown turned or moved differs.
pictures::Surface page() {
  pictures::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, kPageHeight));
  fill(surface.get(), 0xFFFFFF, 0, 0, kPageWidth, kPageHeight);
  fill(surface.get(), 0x000000, 4, 4, 12, 10);
  return surface;
}

struct WindowCase {
  const char* name;
  int dx, dy;  // where the window shows the page, from the middle of its margin
  bool stray;  // a pixel of another colour on the margin
  bool wider;  // the window a pixel wider than the page and its margin
  bool passes;
};

class WindowCheckTest : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowCheckTest, FindsThePageOnlyInTheMiddleOfAPlainMargin) {
  const WindowCase& c = GetParam();
  const pictures::Surface shown = page();
  const GDIPOINTtag size = windowAround(shown.get());
  pictures::Surface window(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x + (c.wider ? 1 : 0), size.y));
  fill(window.get(), kMarginColour, 0, 0, size.x + 1, size.y);
  cairo_t* cr = cairo_create(window.get());
  cairo_set_source_surface(cr, shown.get(), kWindowMargin + c.dx, kWindowMargin + c.dy);
  cairo_paint(cr);
  cairo_destroy(cr);
  if (c.stray) fill(window.get(), 0x404041, size.x - 1, size.y - 1, 1, 1);
  const WindowVerdict verdict = holdWindow(window.get(), shown.get());
  EXPECT_EQ(verdict.passed, c.passes) << verdict.share << " of the page differs, " << verdict.outside
                                      << " pixels off it";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowCheckTest,
                         testing::Values(WindowCase{"Centred", 0, 0, false, false, true},
                                         WindowCase{"AFewPixelsRight", 3, 0, false, false, false},
                                         WindowCase{"APixelUp", 0, -1, false, false, false},
                                         WindowCase{"StrayPixelOnTheMargin", 0, 0, true, false, false},
                                         WindowCase{"WindowOfAnotherSize", 0, 0, false, true, false}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(WindowCheck, FailsAWindowThatShowsNoPage) {
  const pictures::Surface shown = page();
  const GDIPOINTtag size = windowAround(shown.get());
  pictures::Surface margin(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y));
  fill(margin.get(), kMarginColour, 0, 0, size.x, size.y);
  EXPECT_FALSE(holdWindow(margin.get(), shown.get()).passed);
}

// A record too short for its kind: the engine refuses the page on both roads with the same code.
constexpr const char* kUndrawable =
    R"({"sections": [{"type": 6, "rect": [0, 0, 1000, 1000], "dpi": [96, 96],
        "items": [["Raw", {"id": 777, "hex": "0a"}]]}]})";

TEST(DrawCheck, FailsADocumentThatNeitherRoadDraws) {
  const fs::path work = fs::temp_directory_path() / ("garvel-checks-" + std::to_string(::getpid()));
  fs::create_directories(work);
  const fs::path document = work / "undrawable.json";
  std::ofstream(document) << kUndrawable;
  const Sweep sweep = sweepDocument(document, std::nullopt, work / "pictures", true, {});
  int draws = 0;
  for (const Outcome& outcome : sweep.outcomes) {
    if (outcome.key.check != "draw") continue;
    ++draws;
    EXPECT_FALSE(outcome.passed) << outcome.key.describe();
    EXPECT_NE(outcome.detail.find("code 15"), std::string::npos) << outcome.detail;
  }
  EXPECT_EQ(draws, static_cast<int>(std::size(kSweptFlags)));
  fs::remove_all(work);
}

}  // namespace
}  // namespace sweep
