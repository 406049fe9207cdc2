// Both roads of the display, driven through DEProc as a host drives them, over a stand-in document of a page of
// 8 by 4 inches that paints one band of itself at each step.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "FakeDocument.h"
#include "garvel/display/LogReport.h"
#include "garvel/support/GlobalSettings.h"
#include "host/document/DocumentLoader.h"
#include "host/screen/Driver.h"
#include "zvt/base/ScopeGuard.h"

GARVEL_ENTRY std::uint32_t DEProc(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument,
                                  ZQRDGENINFOtag* block);

namespace zvt::test {
namespace {

using host::Outcome;
using Ratio = std::array<std::uint32_t, 4>;

// A step answering this ends the drawing, and a completed DrawToRectDraw passes it on as its own
// answer.
constexpr std::uint32_t kFinished = 452;
constexpr ColorRef kMargin = 0x404040;
constexpr ColorRef kWhite = 0xFFFFFF;
// The low byte is red, so this is pure red.
constexpr ColorRef kInk = 0x0000FF;

std::uint32_t option(HostOption option) { return static_cast<std::uint32_t>(option); }

class Drawing : public testing::Test {
protected:
  // The document is shared by the whole program, so settings and counters of an earlier test would
  // leak into the next without this. A fixture that overrides SetUp must call this one before
  // changing the document.
  void SetUp() override { fakeDocument() = FakeDocument{}; }

  // Drops the top byte, which is not part of the colour: it reads 0xFF where nothing has been
  // drawn yet.
  ColorRef pixel(host::DeviceContext& device, int x, int y) { return device.pixel(x, y) & 0xFFFFFF; }
};

/// Leaves on a device context what an earlier drawing on it might have: other objects, opaque coloured text,
/// another fill rule, draw mode and alignment.
void spoil(host::DeviceContext& device) {
  // The values set here all differ from kPassDefaults, so a setting that a pass forgets to reset
  // shows up in the comparison.
  device.selectObject(host::stockObject(kStockWhitePen));
  device.selectObject(host::stockObject(kStockBlackBrush));
  device.setFillMode(kFillWinding);
  device.setCharacterExtra(3);
  device.setDrawMode(kDrawModeCopyPen - 7);
  device.setTextColor(0x00FF00);
  device.setBackgroundMode(kBackgroundOpaque);
  device.setBackgroundColor(0x0000FF);
  device.setTextAlign(kTextAlignTop);
}

/// What every drawing pass starts from.
const DeviceState kPassDefaults{host::stockObject(kStockBlackPen),
                                host::stockObject(kStockWhiteBrush),
                                kFillAlternate,
                                0,
                                kDrawModeCopyPen,
                                0x000000,
                                kBackgroundTransparent,
                                0xFFFFFF,
                                kTextAlignBaseline};

class Window : public Drawing {
protected:
  host::DisplayHost host_{DEProc, 1, 1000, 800};
  host::DeviceContext& screen() { return host_.window()->surface(); }
};

TEST_F(Window, DrawsThePageCentredInItsMargin) {
  ASSERT_EQ(host_.openWindow(), Outcome{});
  EXPECT_EQ(pixel(screen(), 5, 5), kMargin);
  // The column just left of the page, which begins at x = 116.
  EXPECT_EQ(pixel(screen(), 115, 300), kMargin);
  // The page from (116, 208), 768 by 384 pixels: the first two bands in ink, the rest its white background.
  EXPECT_EQ(pixel(screen(), 120, 212), kInk);
  EXPECT_EQ(pixel(screen(), 880, 280), kInk);
  EXPECT_EQ(pixel(screen(), 500, 500), kWhite);
  EXPECT_EQ(pixel(screen(), 500, 595), kMargin);
  // Its last pixels are the 768th and the 384th: the margin starts right after them.
  EXPECT_EQ(pixel(screen(), 883, 500), kWhite);
  EXPECT_EQ(pixel(screen(), 884, 500), kMargin);
  EXPECT_EQ(pixel(screen(), 500, 591), kWhite);
  EXPECT_EQ(pixel(screen(), 500, 592), kMargin);

  EXPECT_EQ(host_.options().get<Ratio>(option(HostOption::ZoomRatio)), (Ratio{1, 1, 1, 1}));
  tagLONGPOINT size;
  host_.send(DisplayMessage::DocDimensions, 0, &size);
  EXPECT_EQ(size.x, 8000);
  EXPECT_EQ(size.y, 4000);
  // The host's text functions find the page's resolutions in the six words from byte 4 of the context.
  std::array<std::int32_t, 6> resolutions{};
  // Copied as bytes, since the six words are read by their offset and not through a member of the
  // context.
  std::memcpy(resolutions.data(), reinterpret_cast<const std::byte*>(&host_.displayContext()) + 4, sizeof resolutions);
  EXPECT_EQ(resolutions, (std::array<std::int32_t, 6>{1000, 1000, 1000, 1000, 1000, 1000}));
  // Every step had the layer, and none kept it.
  const FakeDocument& document = fakeDocument();
  // Comparing the two counters proves the layer for the whole run of steps, not just for the last
  // one.
  EXPECT_EQ(document.layerSetDuringSteps, document.stepsRun);
  EXPECT_FALSE(document.layerLeftSet);
}

TEST_F(Window, StartsEveryPassFromTheDefaultsOfTheDeviceContext) {
  // Spoiled before opening, so the first pass meets a context that is far from its defaults.
  spoil(screen());
  ASSERT_EQ(host_.openWindow(), Outcome{});
  EXPECT_EQ(fakeDocument().passStart, kPassDefaults);
  // The view gives the window's context back as it found it; the next pass starts afresh all the same.
  fakeDocument().passStart.reset();
  // Marks the window as needing a repaint, so that paint() runs a second pass. The recorded state
  // was cleared above, or the first pass's record could satisfy the check below.
  host_.window()->invalidate(nullptr);
  ASSERT_EQ(host_.paint(), Outcome{});
  EXPECT_EQ(fakeDocument().passStart, kPassDefaults);
}

TEST_F(Window, PacesALargePageAtIdleTime) {
  FakeDocument& document = fakeDocument();
  // Forty steps that answer 0, after which the document answers 452 at step 41.
  document.steps.assign(40, 0);
  // Open and Update are sent singly here because openWindow() also paints, and the count after the
  // first update is wanted.
  host_.send(DisplayMessage::Open);
  GDIRECTtag client = host_.window()->clientRect();
  host_.send(DisplayMessage::Update, 0, &client);
  EXPECT_EQ(document.stepsRun, 6);  // the first chunk and five more
  host_.send(DisplayMessage::Background);
  // One Background message runs twenty steps: 6 + 20 = 26.
  EXPECT_EQ(document.stepsRun, 26);
  host_.send(DisplayMessage::Background);
  host_.send(DisplayMessage::Background);
  // Two more messages of twenty would reach 66, but the count stops at forty zeros plus the
  // finishing step.
  EXPECT_EQ(document.stepsRun, 41);  // ended at the step that answered 452
  host_.send(DisplayMessage::Background);
  EXPECT_EQ(document.stepsRun, 41);
}

TEST_F(Window, PaintsAnUpdateInsideItsAreaAndLeavesTheRestAsItWas) {
  fakeDocument().steps.assign(12, 0);  // more than an update draws: the rest comes at idle time
  ASSERT_EQ(host_.openWindow(), Outcome{});
  // The update has run six steps, so the remaining ones are driven here. The picture must be
  // complete before it is sampled.
  for (int i = 0; i < 3; ++i) host_.send(DisplayMessage::Background);
  // Two opposite corners and the middle of the area, whose right and bottom edges belong to it.
  const std::array<GDIPOINTtag, 3> inside{{{300, 200}, {399, 299}, {350, 250}}};
  // One pixel beyond the left, right, top and bottom edge, which catches clipping that is off by
  // one.
  const std::array<GDIPOINTtag, 4> outside{{{299, 250}, {400, 250}, {350, 199}, {350, 300}}};
  std::array<ColorRef, 3> picture{};
  for (std::size_t i = 0; i < inside.size(); ++i) picture[i] = pixel(screen(), inside[i].x, inside[i].y);

  // What the window shows elsewhere is not the engine's to paint over.
  constexpr ColorRef kElsewhere = 0xFF00FF;
  // A colour the page and its margin do not use, so a stray pixel outside the area cannot pass
  // unnoticed.
  screen().clear(kElsewhere);
  GDIRECTtag area{300, 200, 399, 299};
  ASSERT_EQ(host_.send(DisplayMessage::Update, 0, &area), Outcome{});
  for (int i = 0; i < 3; ++i) host_.send(DisplayMessage::Background);
  // The redrawn area must match the first full drawing, which shows that a partial update places
  // the picture just as a whole one does.
  for (std::size_t i = 0; i < inside.size(); ++i) EXPECT_EQ(pixel(screen(), inside[i].x, inside[i].y), picture[i]) << i;
  for (const GDIPOINTtag& point : outside) EXPECT_EQ(pixel(screen(), point.x, point.y), kElsewhere) << point.x;
}

TEST_F(Window, ReportsAFailedFirstChunkAndDrawsNothing) {
  // The very first step fails, so the error arises inside the first chunk of the update and is
  // reported by that same message.
  fakeDocument().steps = {13};
  host_.send(DisplayMessage::Open);
  GDIRECTtag client = host_.window()->clientRect();
  EXPECT_EQ(host_.send(DisplayMessage::Update, 0, &client), (Outcome{0, 13}));
  EXPECT_EQ(screen().pixel(5, 5) >> 24, 0xFFu);  // still transparent
  // A failed drawing leaves the display open, and it must still close in the ordinary way.
  EXPECT_EQ(host_.send(DisplayMessage::Close), Outcome{});
}

TEST_F(Drawing, ShowsThePageTrackBesideTheScrollBar) {
  host::DisplayHost host(DEProc, 1, 600, 400);
  host.block().sectionCount = 4;
  // With 32768 positions to a section, this is the start of the third of four.
  host.block().thumbPosition = 65536;
  host.block().pageTrackFlag = 1;
  ASSERT_EQ(host.openWindow(), Outcome{});
  // 20 + 65536 * (400 - 80) / (4 * 32768 - 1) = 180: the label's top, its right edge 4 pixels inside the window.
  host::DeviceContext& screen = host.window()->surface();
  EXPECT_EQ(pixel(screen, 590, 183), GlobalSettings::hotspotBackgroundColor);
  // Row 176 lies above the label's top at 180, and column 598 right of its edge at 596.
  EXPECT_NE(pixel(screen, 590, 176), GlobalSettings::hotspotBackgroundColor);
  EXPECT_NE(pixel(screen, 598, 183), GlobalSettings::hotspotBackgroundColor);
}

TEST_F(Window, MovesTheSelectionOutlineAtIdleTimeAndErasesIt) {
  ASSERT_EQ(host_.openWindow(), Outcome{});
  const auto row = [&] {
    std::array<ColorRef, 40> pixels{};
    // Samples 40 pixels along y = 450, which becomes the top edge of the box dragged out below,
    // starting at its left corner.
    for (int i = 0; i < 40; ++i) pixels[i] = pixel(screen(), 500 + i, 450);
    return pixels;
  };
  const auto picture = row();
  const auto press = [&](DisplayMessage message, int x, int y) {
    // The pointer travels as one number, x in the low 16 bits and y in the next 16.
    host_.send(message, 0, std::uint64_t{static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(y) << 16});
  };
  press(DisplayMessage::LeftButtonDown, 500, 450);
  press(DisplayMessage::MouseMove, 600, 500);
  press(DisplayMessage::LeftButtonUp, 600, 500);
  const auto dotted = row();
  EXPECT_NE(dotted, picture);
  EXPECT_EQ(pixel(screen(), 550, 475), kWhite);  // inside the box, the picture
  // Idle time shifts the dots along the outline. The row must then differ from the earlier dots
  // and from the bare picture, since a mere erase would pass the first check alone.
  host_.send(DisplayMessage::Background);
  const auto moved = row();
  EXPECT_NE(moved, dotted);
  EXPECT_NE(moved, picture);
  // A click elsewhere takes the box away and leaves the picture as it was.
  press(DisplayMessage::LeftButtonDown, 300, 300);
  press(DisplayMessage::LeftButtonUp, 300, 300);
  // An exact match is asked for, so no dot may remain after the outline has moved and been
  // removed.
  EXPECT_EQ(row(), picture);
}

TEST_F(Drawing, DrawsTranslucentColoursOpaqueWhenTheHostSwitchesTheLayerOptionOff) {
  // Half-transparent red ink over the page's white: pink, unless the host's layer mode and option 0x52A47 say
  // that layers draw without translucency. Both roads follow the option.
  fakeDocument().inkAlpha = 128;
  constexpr std::uint32_t kLayerMode = 4;
  for (const bool optionOff : {false, true}) {
    SCOPED_TRACE(optionOff ? "option off" : "no option");
    host::DisplayHost window(DEProc, 1, 1000, 800);
    window.displayContext().mode = kLayerMode;
    // The option is left unset in the first round and set to zero in the second; the layer mode is
    // the same in both.
    if (optionOff) window.options().set(option(HostOption::LayerOption), std::uint16_t{0});
    ASSERT_EQ(window.openWindow(), Outcome{});
    const ColorRef shown = pixel(window.window()->surface(), 120, 212);
    // Equal truth values are compared: pure ink is expected with the option off, and a blend,
    // which is not kInk, without it.
    EXPECT_EQ(shown == kInk, optionOff) << std::hex << shown;

    host::DisplayHost printer(DEProc, 2);
    printer.displayContext().mode = kLayerMode;
    if (optionOff) printer.options().set(option(HostOption::LayerOption), std::uint16_t{0});
    host::DeviceContext target(800, 400);
    target.clear(kWhite);
    ZQRDDRAWTORECTtag request;
    // At 100 pixels per inch the page of 8 by 4 inches fills the 800 by 400 target, so (400, 10)
    // falls in its first band.
    request.resolution = 100;
    request.targetRight = 800;
    request.targetBottom = 400;
    ASSERT_EQ(printer.drawToRect(target, request), (Outcome{kFinished}));
    const ColorRef printed = pixel(target, 400, 10);
    EXPECT_EQ(printed == kInk, optionOff) << std::hex << printed;
  }
}

TEST_F(Window, ShowsTheTipOfAHotspotUnderThePointer) {
  // A tip over the page's top-left quarter, (0, 0)-(4000, 2000): (116, 208)-(500, 400) of the window.
  const std::u16string_view text = u"a tip";
  const std::array<GDIPOINTtag, 4> area{{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}}};
  // Added before the window opens, so the hotspot is there when the page is first drawn.
  fakeDocument().hotspots.push_back(std::make_shared<VectorTooltipHotspot>(
      reinterpret_cast<const unsigned short*>(text.data()), static_cast<unsigned>(text.size()), area.data(), 4));
  ASSERT_EQ(host_.openWindow(), Outcome{});
  const auto move = [&](int x, int y) {
    host_.send(DisplayMessage::MouseMove, 0, std::uint64_t{static_cast<std::uint32_t>(x) | std::uint32_t(y) << 16});
  };
  // Inside the hotspot's area, so the tip's corner comes to (316, 316).
  move(300, 300);
  EXPECT_FALSE(host_.window()->valid());  // the tip's area is to be drawn again
  ASSERT_EQ(host_.paint(), Outcome{});
  // The tip stands 16 pixels below and right of the pointer, drawn with the picture.
  EXPECT_EQ(pixel(screen(), 320, 320), GlobalSettings::hotspotBackgroundColor);
  // Four pixels left of the tip, while the point above is four pixels inside it.
  EXPECT_NE(pixel(screen(), 312, 320), GlobalSettings::hotspotBackgroundColor);
  // Its text lies inside it, whatever text alignment the drawing left on the device.
  bool inked = false;
  for (int x = 316; x < 346; ++x) {
    // Row 313 is just above the tip. Text drawn upwards from its baseline would leave ink here.
    EXPECT_EQ(pixel(screen(), x, 313), kWhite) << x;
    // A low red value counts as ink, as the page's white and its red both have a full red byte.
    for (int y = 318; y < 334; ++y) inked = inked || (pixel(screen(), x, y) & 0xFF) < 0x80;
  }
  EXPECT_TRUE(inked);
  // This point is outside the hotspot, so the next paint has to draw the picture without the tip.
  move(700, 500);
  ASSERT_EQ(host_.paint(), Outcome{});
  EXPECT_NE(pixel(screen(), 320, 320), GlobalSettings::hotspotBackgroundColor);
}

TEST_F(Drawing, NamesTheSectionUnderThePageNumber) {
  // The label's second line is the name of the section shown, as the document gives it; a name that repeats the
  // page's own text, whatever its case, is not shown twice.
  const auto labelBottom = [&](const char* name) {
    // Declared before the host, and so destroyed after it: the host holds the document's bare
    // address.
    const auto document = host::loadDocument(std::string(R"({"sections": [{"type": 6, "rect": [0, 0, 99, 99], )") +
                                             R"("name": ")" + name + R"(", "items": []}]})");
    host::DisplayHost host(DEProc, reinterpret_cast<std::uint64_t>(document.get()), 600, 400);
    host.block().sectionCount = 4;
    host.block().thumbPosition = 65536;
    host.block().pageTrackFlag = 1;
    EXPECT_EQ(host.openWindow(), Outcome{});
    // The lowest row of the label's background, below its top at 180.
    int bottom = 0;
    // The whole range is scanned and the last match kept, because text may interrupt the
    // background. If the label is absent the result is 0, which the check against 190 below
    // rejects.
    for (int y = 180; y < 260; ++y) {
      if (pixel(host.window()->surface(), 590, y) == GlobalSettings::hotspotBackgroundColor) bottom = y;
    }
    return bottom;
  };
  const int oneLine = labelBottom("");
  EXPECT_GT(oneLine, 190);
  // A second line must add more than 8 rows; less could be a mere difference in padding.
  EXPECT_GT(labelBottom("Quarterly sales"), oneLine + 8);
  EXPECT_EQ(labelBottom("PAGE 1"), oneLine);
}

// The report's counts agree with their numbers, in a window and in a drawing into a rectangle alike.
TEST(LogReport, CountsItsWarningsAndErrorsInWordsThatAgree) {
  zvt::SimpleLog log;
  // An empty log gives no text at all, not a heading with two zeros.
  EXPECT_EQ(zvt::logReportText(log), "");
  log.logWarning("first");
  // Zero takes the plural, one the singular. Messages follow in the order they were logged, with
  // no line break after the last.
  EXPECT_EQ(zvt::logReportText(log), "GARVEL pipeline: 1 warning, 0 errors\nfirst");
  log.logWarning("second");
  log.logError("third");
  EXPECT_EQ(zvt::logReportText(log), "GARVEL pipeline: 2 warnings, 1 error\nfirst\nsecond\nthird");
}

TEST_F(Drawing, ReportsThePipelinesLogWhenAskedTo) {
  fakeDocument().warning = "a warning of the stand-in";
  // Restores the global setting when the test leaves this scope, also when an ASSERT returns
  // early.
  const ScopedValue<bool> shown(GlobalSettings::displayErrors, true);
  host::DisplayHost host(DEProc, 1, 600, 400);
  ASSERT_EQ(host.openWindow(), Outcome{});
  EXPECT_EQ(pixel(host.window()->surface(), 7, 7), GlobalSettings::warningBackgroundColor);
}

// At namespace scope because the callbacks below capture nothing. The test clears both before use.
int beginDraws = 0;
int endDraws = 0;

TEST_F(Window, ClosesItsDrawingBracketsWhenAStepThrows) {
  beginDraws = endDraws = 0;
  host_.block().beginDraw = [](ZQRDGENINFOtag*) { ++beginDraws; };
  host_.block().endDraw = [](ZQRDGENINFOtag*) { ++endDraws; };
  FakeDocument& document = fakeDocument();
  document.steps.assign(40, 0);
  host_.send(DisplayMessage::Open);
  GDIRECTtag client = host_.window()->clientRect();
  host_.send(DisplayMessage::Update, 0, &client);
  // The update has run its six steps, so step 8 comes up in the Background message that follows.
  document.throwAtStep = 8;
  // An exception does not leave DEProc: it arrives as error 13, just like a step that answers 13.
  EXPECT_EQ(host_.send(DisplayMessage::Background), (Outcome{0, 13}));
  EXPECT_FALSE(document.layerLeftSet);
  EXPECT_EQ(beginDraws, endDraws);
  // The new update starts a new pass, and this time the exception comes in its first chunk.
  document.throwAtStep = 1;
  EXPECT_EQ(host_.send(DisplayMessage::Update, 0, &client), (Outcome{0, 13}));
  EXPECT_EQ(beginDraws, endDraws);
  // Without this check two counters that stayed at zero would count as balanced.
  EXPECT_GT(beginDraws, 0);
  EXPECT_EQ(host_.send(DisplayMessage::Close), Outcome{});
  EXPECT_EQ(host_.block().engine, nullptr);
  // Documents made for passes that broke off must be destroyed too.
  EXPECT_EQ(document.created, document.destroyed);
}

TEST_F(Window, ZoomsInThroughAnOptionAndScrolls) {
  host_.openWindow();
  // The value 1 is the command to zoom in, which takes the display from 100 to 200 percent.
  host_.options().set(option(HostOption::ZoomCommand), std::uint32_t{1});
  host_.send(DisplayMessage::OptionChanged, 0, std::uint64_t{option(HostOption::ZoomCommand)});
  EXPECT_EQ(host_.options().get<Ratio>(option(HostOption::ZoomRatio)), (Ratio{2, 1, 2, 1}));
  const host::Window& window = *host_.window();
  EXPECT_TRUE(window.horizontal.shown);
  EXPECT_EQ(window.horizontal.maximum, 32767u);
  EXPECT_EQ(window.horizontal.page, 20924);
  EXPECT_FALSE(window.vertical.shown);
  EXPECT_EQ(host_.paint(), Outcome{});
  // The enlarged page begins 15 pixels from the left, so column 5 is still margin.
  EXPECT_EQ(pixel(screen(), 5, 100), kMargin);

  // Argument 1 scrolls one line forward. The page's left edge goes from 15 to 15 - 156 = -141.
  host_.send(DisplayMessage::HorizontalScroll, 1);
  EXPECT_EQ(window.horizontal.position, 3264);
  // The page, moved 156 pixels to the left, covers the margin when the host repaints.
  EXPECT_EQ(host_.paint(), Outcome{});
  EXPECT_EQ(pixel(screen(), 5, 100), kInk);
}

TEST_F(Window, TakesHugePagesInItsStride) {
  // Sizes times resolutions far past 32 bits, at every zoom step.
  fakeDocument().page = {-2000000000, -2000000000, 2000000000, 2000000000};
  fakeDocument().dpi = 1;
  EXPECT_EQ(host_.openWindow(), Outcome{});
  for (int i = 0; i < 40; ++i) {
    host_.options().set(option(HostOption::ZoomCommand), std::uint32_t{1});
    host_.send(DisplayMessage::OptionChanged, 0, std::uint64_t{option(HostOption::ZoomCommand)});
  }
  host_.send(DisplayMessage::KeyDown, static_cast<std::uint32_t>(DisplayKey::End));
  // Both coordinates are 32767, far outside the 1000 by 800 window.
  host_.send(DisplayMessage::MouseMove, 0, std::uint64_t{0x7FFF7FFF});
  tagLONGPOINT size;
  host_.send(DisplayMessage::DocDimensions, 0, &size);
  // A size that does not fit is held at the largest signed 32-bit value instead of wrapping round
  // to a negative one.
  EXPECT_EQ(size.x, 2147483647);
  EXPECT_EQ(host_.paint(), Outcome{});
}

class Rectangle : public Drawing {
protected:
  void SetUp() override {
    // Must come first, as it replaces the document and would undo the page set next.
    Drawing::SetUp();
    fakeDocument().page = {0, 0, 2000, 1000};
    // The drawing goes to this device; the host itself is built without a window size.
    printer_.setOutputDeviceContext(target_.handle());
    request_.flags = static_cast<std::uint32_t>(DrawToRectFlag::Fit);
    request_.resolution = 300;
    request_.targetTop = request_.targetLeft = 0;
    request_.targetBottom = request_.targetRight = 1000;
  }

  host::DisplayHost printer_{DEProc, 2};
  host::DeviceContext target_{1000, 1000};
  ZQRDDRAWTORECTtag request_;
};

TEST_F(Rectangle, FitsThePictureIntoItsTarget) {
  // The request's Fit flag is honoured just when the host permits it through this option.
  printer_.options().set(option(HostOption::AllowFit), std::uint16_t{1});
  ASSERT_EQ(printer_.send(DisplayMessage::DrawToRectInit, 0, &request_), Outcome{});
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectMap, 0, &request_), Outcome{});
  // The page of 2 by 1 inches at 300 per inch is 600 by 300, centred in the 1000 by 1000 target:
  // (1000 - 600) / 2 = 200 and (1000 - 300) / 2 = 350. It is not enlarged to fill the target.
  EXPECT_EQ(request_.mappedLeft, 200);
  EXPECT_EQ(request_.mappedTop, 350);
  EXPECT_EQ(request_.mappedRight, 800);
  EXPECT_EQ(request_.mappedBottom, 650);
  EXPECT_NE(request_.flags & static_cast<std::uint32_t>(DrawToRectFlag::Fitted), 0u);
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectDraw, 0, &request_), (Outcome{kFinished}));
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_), Outcome{});
  // End takes the engine out of the block, so a further drawing must begin with Init.
  EXPECT_EQ(printer_.block().engine, nullptr);
  EXPECT_EQ(fakeDocument().created, fakeDocument().destroyed);
  // A drawing into a rectangle says nothing of selections, but starts the zoom afresh as a display does.
  EXPECT_TRUE(printer_.parentMessages().empty());
  EXPECT_EQ(printer_.options().get<std::uint32_t>(option(HostOption::ZoomCommand)), 4u);
}

TEST_F(Rectangle, StartsFromTheDefaultsOfTheDeviceContext) {
  spoil(target_);
  printer_.options().set(option(HostOption::AllowFit), std::uint16_t{1});
  ASSERT_EQ(printer_.drawToRect(target_, request_), (Outcome{kFinished}));
  EXPECT_EQ(fakeDocument().passStart, kPassDefaults);
}

TEST_F(Rectangle, RefusesToFitWhenTheHostForbidsIt) {
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  // Taken after Init, so the comparison covers Map alone: a refusal must leave the request
  // untouched.
  const ZQRDDRAWTORECTtag before = request_;
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectMap, 0, &request_), (Outcome{18}));
  EXPECT_EQ(request_.mappedRight, before.mappedRight);
  EXPECT_EQ(request_.flags, before.flags);
}

TEST_F(Rectangle, MovesTheTargetByTheMarginsOrRefusesWithoutAResolution) {
  request_.flags = 0;
  printer_.options().set(option(HostOption::Placement), std::uint32_t{0});
  // Margins count 1440 to the inch. At 300 pixels per inch 1440 moves top and bottom by 300, and
  // 720 moves left and right by 150; the target keeps its size.
  printer_.options().set(option(HostOption::Margins), std::array<std::int32_t, 4>{1440, 0, 720, 0});
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  ASSERT_EQ(printer_.send(DisplayMessage::DrawToRectMap, 0, &request_), Outcome{});
  EXPECT_EQ(request_.placement, static_cast<std::uint32_t>(DrawToRectPlacement::Moved));
  EXPECT_EQ((std::array{request_.targetTop, request_.targetLeft, request_.targetBottom, request_.targetRight}),
            (std::array{300, 150, 1300, 1150}));
  EXPECT_EQ((std::array{request_.mappedLeft, request_.mappedTop, request_.mappedRight, request_.mappedBottom}),
            (std::array{0, 0, 2000, 1000}));

  // Margins cannot be turned into pixels without a resolution. The copy below already contains the
  // first move, so the check shows that the target is not moved a second time.
  request_.resolution = 0;
  const ZQRDDRAWTORECTtag before = request_;
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectMap, 0, &request_), (Outcome{18}));
  EXPECT_EQ(request_.targetBottom, before.targetBottom);
}

TEST_F(Rectangle, FitsAHugePictureWithoutOverflow) {
  fakeDocument().page = {-2000000000, -2000000000, 2000000000, 2000000000};
  fakeDocument().dpi = 1;
  printer_.options().set(option(HostOption::AllowFit), std::uint16_t{1});
  request_.resolution = 2000000000;
  ASSERT_EQ(printer_.send(DisplayMessage::DrawToRectInit, 0, &request_), Outcome{});
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectMap, 0, &request_), Outcome{});
  // The scaled edge is far too large for 32 bits and is held at the limit.
  EXPECT_EQ(request_.mappedRight, 2147483647);
  printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_);
}

TEST_F(Rectangle, AnEmptyPictureEndsAtTheStart) {
  fakeDocument().page = {0, 0, 0, 500};
  // A page without width is empty. Init answers 10 and cleans up by itself, so no End follows.
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectInit, 0, &request_), (Outcome{10}));
  EXPECT_EQ(printer_.block().engine, nullptr);
  fakeDocument().page = {0, 0, 100, 100};
  // The document finishes at its first step, which counts as an empty picture even though the page
  // has a size.
  fakeDocument().steps = {452};
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectInit, 0, &request_), (Outcome{10}));
}

TEST_F(Rectangle, CancelledByTheStatusCallback) {
  printer_.options().set(option(HostOption::AllowFit), std::uint16_t{1});
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  printer_.send(DisplayMessage::DrawToRectMap, 0, &request_);
  // Counted at this point because Init already runs steps; just those of Draw are in question.
  const int stepsBefore = fakeDocument().stepsRun;
  // With this status the drawing breaks off before its first step, reporting error 20 and no
  // answer.
  printer_.status = 32;
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectDraw, 0, &request_), (Outcome{0, 20}));
  EXPECT_EQ(fakeDocument().stepsRun, stepsBefore);
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_), Outcome{});
  EXPECT_EQ(printer_.block().engine, nullptr);
}

TEST_F(Rectangle, AFailedStepIsReportedAndNotAnsweredAsDone) {
  printer_.options().set(option(HostOption::AllowFit), std::uint16_t{1});
  // Two good steps do not soften the failure of the third: the answer stays 0, not 452.
  fakeDocument().steps = {0, 0, 13};
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectDraw, 0, &request_), (Outcome{0, 13}));
  // A different error number comes through unchanged. Draw may be sent again after a failure,
  // without a new Init.
  fakeDocument().steps = {0, 2819};
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectDraw, 0, &request_), (Outcome{0, 2819}));
  fakeDocument().throwAtStep = 1;
  fakeDocument().steps = {0, 0};
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectDraw, 0, &request_), (Outcome{0, 13}));
  EXPECT_FALSE(fakeDocument().layerLeftSet);
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_), Outcome{});
  EXPECT_EQ(printer_.block().engine, nullptr);
}

TEST_F(Rectangle, ReportsThePipelinesLogWhenAskedTo) {
  fakeDocument().warning = "a warning of the stand-in";
  // Needed for the report to appear, and put back at the end of the scope.
  const ScopedValue<bool> shown(GlobalSettings::displayErrors, true);
  printer_.options().set(option(HostOption::AllowFit), std::uint16_t{1});
  target_.clear(kWhite);
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  printer_.send(DisplayMessage::DrawToRectMap, 0, &request_);
  EXPECT_EQ(printer_.send(DisplayMessage::DrawToRectDraw, 0, &request_), (Outcome{kFinished}));
  // The report stands at (15, 15) of the device, whatever the host's mapping.
  EXPECT_EQ(pixel(target_, 17, 17), GlobalSettings::warningBackgroundColor);
  EXPECT_NE(pixel(target_, 13, 13), GlobalSettings::warningBackgroundColor);
  printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_);
}

TEST_F(Rectangle, DrawsTheSelectionOfItsDisplay) {
  // The same page as the display's default, so that the selection means the same units in both
  // hosts. It must be set before the display opens.
  fakeDocument().page = {0, 0, 7999, 3999};
  host::DisplayHost display(DEProc, 1, 1000, 800);
  display.openWindow();
  // A drag from (216, 258) to (416, 308): 1041.67 units per 100 pixels.
  display.send(DisplayMessage::LeftButtonDown, 0, std::uint64_t{216 | (258 << 16)});
  display.send(DisplayMessage::MouseMove, 0, std::uint64_t{416 | (308 << 16)});
  display.send(DisplayMessage::LeftButtonUp, 0, std::uint64_t{416 | (308 << 16)});

  // Without Fit the mapped rectangle is given in page units, not in pixels of the target.
  request_.flags = 0;
  // The selection is found through the display's block, so the display has to outlive these
  // messages.
  request_.parentBlock = &display.block();
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  printer_.send(DisplayMessage::DrawToRectMap, 0, &request_);
  // Less the page's corner at (116, 208), the drag runs from (100, 50) to (300, 100) pixels. Times
  // 8000 / 768 and rounded that is (1042, 521) to (3125, 1042).
  EXPECT_EQ((std::array{request_.mappedLeft, request_.mappedTop, request_.mappedRight, request_.mappedBottom}),
            (std::array{1042, 521, 3125, 1042}));
  printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_);

  // Asks for the full page although the display still has its selection.
  request_.wholePicture = 1;
  printer_.send(DisplayMessage::DrawToRectInit, 0, &request_);
  printer_.send(DisplayMessage::DrawToRectMap, 0, &request_);
  EXPECT_EQ(request_.mappedRight, 7999);
  printer_.send(DisplayMessage::DrawToRectEnd, 0, &request_);
}

}  // namespace
}  // namespace zvt::test
