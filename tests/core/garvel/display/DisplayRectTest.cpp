// The display's placement of the page, its zoom report and its scroll bars, worked through the engine's own
// classes over the stand-in host's window.
#include <gtest/gtest.h>

#include <array>

#include "garvel/display/VectorDisplayController.h"
#include "garvel/display/VectorDisplayEngine.h"
#include "host/screen/Driver.h"

namespace zvt {

namespace {

using Ratio = std::array<std::uint32_t, 4>;

// Checks where the page lands in the window and which zoom is reported; no test here paints. The
// fixture puts an engine into the host's block, gives its view a page and recalculates. Tests then
// store an option with the host and tell the controller its number. Results are read from the
// view's mapping, from the host's window, and from the ZoomRatio option, which carries a zoom in
// as well as reporting it out. The background brush test stands apart and needs no engine.
constexpr auto kZoomRatio = static_cast<std::uint32_t>(HostOption::ZoomRatio);

/// An engine over a 1000 by 800 window at 96 dpi, showing a page of 8 by 4 inches at 1000 units per inch.
class Display : public testing::Test {
protected:
  Display() : host_(nullptr, 1, 1000, 800) {
    engine_ = new VectorDisplayEngine(host_.block());
    host_.block().engine = engine_;
    engine_->init(nullptr, false);
    VectorDisplayRect& rect = view().displayRect();
    rect.setResolutions(1000, 1000);
    // The right and bottom edges belong to the page: 0 to 7999 is 8000 units, or 8 inches at 1000
    // units per inch.
    rect.setPageRectLU({0, 0, 7999, 3999});
    recalculate();
  }
  ~Display() override {
    // The block lets go of the engine first, because host_ outlives this body and would otherwise
    // hold a pointer to a destroyed engine.
    host_.block().engine = nullptr;
    engine_->destroy();
  }

  VectorDisplayController& controller() { return engine_->vectorDisplayController(); }
  VectorDisplayView& view() { return controller().view(); }
  void recalculate() { view().calculateExtents(); }
  Ratio reportedZoom() { return host_.options().get<Ratio>(kZoomRatio); }
  void setOption(HostOption option, std::uint32_t value) {
    // The value must be stored before the call below, which passes just the option's number.
    host_.options().set(static_cast<std::uint32_t>(option), value);
    controller().optionChanged(static_cast<std::uint32_t>(option));
  }

  host::DisplayHost host_;
  VectorDisplayEngine* engine_;
};

TEST_F(Display, CentresThePageAtItsZoom) {
  const MappingMode& mapping = view().displayRect();
  EXPECT_EQ(mapping.viewportExtent(), (GDIPOINTtag{768, 384}));
  // The page is 8 * 96 = 768 by 384 pixels, so the space left over is halved: (1000 - 768) / 2 =
  // 116 and (800 - 384) / 2 = 208.
  EXPECT_EQ(mapping.viewportOrigin(), (GDIPOINTtag{116, 208}));
  EXPECT_EQ(reportedZoom(), (Ratio{1, 1, 1, 1}));
  tagLONGPOINT size;
  controller().getDocDimensions(&size);
  EXPECT_EQ(size.x, 8000);
  EXPECT_EQ(size.y, 4000);
}

TEST_F(Display, FitsTheWholePageByItsWidth) {
  setOption(HostOption::FitMode, static_cast<std::uint32_t>(FitMode::WholePage));
  const MappingMode& mapping = view().displayRect();
  EXPECT_EQ(mapping.viewportExtent(), (GDIPOINTtag{970, 485}));
  // Fitting keeps 15 pixels free at either side, and the odd space above is rounded down: (800 -
  // 485) / 2 = 157.5 gives 157.
  EXPECT_EQ(mapping.viewportOrigin(), (GDIPOINTtag{15, 157}));
  // The exact zoom is 970 / 768 = 1.263, reported as the nearby fraction 63/50 for both axes.
  EXPECT_EQ(reportedZoom(), (Ratio{63, 50, 63, 50}));
}

TEST_F(Display, ZoomingInShowsOnlyTheBarThatIsNeeded) {
  setOption(HostOption::ZoomCommand, static_cast<std::uint32_t>(ZoomCommand::In));
  EXPECT_EQ(reportedZoom(), (Ratio{2, 1, 2, 1}));
  const host::Window& window = *host_.window();
  EXPECT_TRUE(window.horizontal.shown);
  EXPECT_EQ(window.horizontal.maximum, 32767u);
  // The page is now 1536 pixels wide, 1566 with its two borders of 15, and 1000 of them show:
  // 32767 * 1000 / 1566 = 20924. The height with borders, 768 + 30 = 798, still fits into 800,
  // hence no vertical bar.
  EXPECT_EQ(window.horizontal.page, 20924);
  EXPECT_FALSE(window.vertical.shown);

  controller().horizontalScroll(static_cast<std::uint16_t>(ScrollCode::LineForward), 0);
  // In bar units this is a move of 156 pixels: 32767 * 156 / 1566 = 3264.
  EXPECT_EQ(window.horizontal.position, 3264);
}

TEST_F(Display, ZoomStepsFollowTheTable) {
  struct Case {
    float from;
    ZoomCommand command;
    float to;
  };
  // A zoom between two steps goes to the next one in the direction asked for, so 105 and 150 both
  // go up to 200. At 5000 and 0.05 the table ends and the zoom stays.
  for (const Case c :
       {Case{100, ZoomCommand::In, 200}, Case{100, ZoomCommand::Out, 66.67f}, Case{105, ZoomCommand::In, 200},
        Case{150, ZoomCommand::In, 200}, Case{150, ZoomCommand::Out, 100}, Case{5000, ZoomCommand::In, 5000},
        Case{4600, ZoomCommand::In, 5000}, Case{0.05f, ZoomCommand::Out, 0.05f}, Case{0.01f, ZoomCommand::In, 0.05f}}) {
    view().zoomPercent(c.from, c.from);
    setOption(HostOption::ZoomCommand, static_cast<std::uint32_t>(c.command));
    EXPECT_FLOAT_EQ(view().displayRect().zoomX(), c.to) << c.from;
  }
}

TEST_F(Display, ZoomRatioOptionSetsEachAxis) {
  // Two fractions, x before y: 3/4 is 75 percent and 1/2 is 50.
  host_.options().set(kZoomRatio, Ratio{3, 4, 1, 2});
  controller().optionChanged(kZoomRatio);
  EXPECT_FLOAT_EQ(view().displayRect().zoomX(), 75);
  EXPECT_FLOAT_EQ(view().displayRect().zoomY(), 50);
  // A zero denominator changes nothing.
  host_.options().set(kZoomRatio, Ratio{3, 0, 1, 2});
  controller().optionChanged(kZoomRatio);
  EXPECT_FLOAT_EQ(view().displayRect().zoomX(), 75);
}

TEST_F(Display, FitModesPlaceThePage) {
  struct Case {
    FitMode mode;
    GDIPOINTtag extent;
  };
  // Available area 970 by 770 pixels; the page 8000 by 4000 units at 1000 per inch.
  for (const Case c : {Case{FitMode::PageHeight, {1540, 770}}, Case{FitMode::PageWidth, {970, 485}},
                       Case{FitMode::Stretch, {970, 770}}, Case{FitMode::Shrink, {768, 384}}}) {
    // PageHeight may exceed the width: 8000 * 770 / 4000 = 1540. Stretch fills both axes and gives
    // up the proportions; Shrink leaves a page that already fits at its 768 by 384.
    setOption(HostOption::FitMode, static_cast<std::uint32_t>(c.mode));
    EXPECT_EQ(view().displayRect().viewportExtent(), c.extent) << static_cast<int>(c.mode);
  }
}

TEST(WindowBackground, IsAGradientOnlyOnADeepDeviceBetweenTwoColours) {
  struct Case {
    int bitsPerPixel;
    ColorRef second;
    bool gradient;
  };
  for (const Case c : {Case{32, 0x404040, false}, Case{8, 0x808080, false}, Case{16, 0x808080, true}}) {
    const Brush brush = windowBackgroundBrush(c.bitsPerPixel, 0x404040, c.second);
    ASSERT_EQ(brush.style() == BrushStyle::Gradient, c.gradient) << c.bitsPerPixel;
    if (!c.gradient) {
      EXPECT_EQ(brush.color(), 0x404040u);
      // A plain brush has no stops to look at.
      continue;
    }
    EXPECT_EQ(brush.gradient().angle, 270);
    ASSERT_EQ(brush.gradientStopCount(), 2u);
    EXPECT_EQ(brush.gradientStopPercent(0), 0u);
    EXPECT_EQ(brush.gradientStopColor(0), 0x404040u);
    EXPECT_EQ(brush.gradientStopPercent(1), 100u);
    EXPECT_EQ(brush.gradientStopColor(1), 0x808080u);
  }
}

}  // namespace
}  // namespace zvt
