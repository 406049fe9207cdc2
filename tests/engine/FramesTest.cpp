// Text frames belong to whoever made them: every road destroys each frame it made before the text wrapper that made
// it goes, so the host has none left when a drawing or an export ends.
#include <gtest/gtest.h>

#include <sstream>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"
#include "host/text/FrameReader.h"

namespace {

constexpr int kSide = 300;

TEST(Frames, NoRoadLeavesAFrameBehind) {
  const host::Engine engine;
  // Titles, legend and axis labels are text frames; a window keeps the chart between its passes.
  const auto document = host::loadDocumentFile("samples/chart-titles.json");
  std::ostringstream warnings;
  EXPECT_FALSE(host::exportSvg(engine, *document, {}, warnings).empty());
  EXPECT_EQ(host::liveFrames(), 0u);
  EXPECT_NE(host::drawPage(engine.displayEntry(), *document, 0, kSide), nullptr);
  EXPECT_EQ(host::liveFrames(), 0u);
  EXPECT_NE(host::drawWindow(engine.displayEntry(), *document, 0, kSide, kSide), nullptr);
  EXPECT_EQ(host::liveFrames(), 0u);
}

}  // namespace
