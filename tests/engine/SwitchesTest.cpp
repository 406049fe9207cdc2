// The engine's switches for an embedding program, set through the loaded library as a host sets them: turning
// displayErrors on makes both display roads draw the pipeline's log report over the picture.
#include <gtest/gtest.h>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/screen/DriverRender.h"
#include "zvt/base/ScopeGuard.h"

namespace {

/// A pie chart whose axis is given a position, which draws a warning from the chart component.
constexpr const char* kWarningDocument = R"({"sections": [{"type": 6, "rect": [0, 0, 4320, 2880], "dpi": [1440, 1440],
  "items": [["Chart", ["GraphType", 7], ["GraphSubtype", 17], ["GraphForm", 1],
    ["Axis", {"type": 0}, ["AxisClass", 1], ["AxisPosition", 16], ["Label", "North"], ["Label", "South"]],
    ["Series", {"index": 0}, ["SeriesType", 256], ["SeriesData", 40, 60]]]]}]})";
/// The report's background colour for warnings only, as a device pixel (0x00BBGGRR).
constexpr std::uint32_t kWarningBackground = 0x2F2F2F;
/// Inside the report's margin: the window's report starts at (5, 5), the rectangle's at the paddings (15, 15).
constexpr int kInsideWindowReport = 7;
constexpr int kInsidePageReport = 17;
constexpr int kWindowSide = 400;
constexpr int kPageWidth = 400;

TEST(Switches, DisplayErrorsDrawsTheLogReportOnBothDisplayRoads) {
  host::Engine engine;
  const auto document = host::loadDocument(kWarningDocument);
  const auto reportShown = [&] {
    const auto page = host::drawPage(engine.displayEntry(), *document, 0, kPageWidth);
    const auto window = host::drawWindow(engine.displayEntry(), *document, 0, kWindowSide, kWindowSide);
    return std::pair(page->pixel(kInsidePageReport, kInsidePageReport) == kWarningBackground,
                     window->pixel(kInsideWindowReport, kInsideWindowReport) == kWarningBackground);
  };
  EXPECT_EQ(reportShown(), std::pair(false, false));
  engine.setDisplayErrors(true);
  const zvt::ScopeExit off([&] { engine.setDisplayErrors(false); });
  EXPECT_EQ(reportShown(), std::pair(true, true));
}

}  // namespace
