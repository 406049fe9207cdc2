// The display controller's answers to scrolling, keys, the mouse, selections, positions and options, through
// DEProc over a window of 1000 by 800 pixels that shows the stand-in document's page of 8 by 4 inches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>

#include "FakeDocument.h"
#include "abi/Chunk.h"
#include "abi/Records.h"
#include "garvel/display/DAParameterMap.h"
#include "host/document/DataAccess.h"
#include "host/document/DocumentLoader.h"
#include "host/screen/Driver.h"

GARVEL_ENTRY std::uint32_t DEProc(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument,
                                  ZQRDGENINFOtag* block);

namespace zvt::test {
namespace {

using host::Outcome;
using host::ParentMessage;

constexpr std::uint32_t kSelection = static_cast<std::uint32_t>(HostMessage::Selection);
constexpr std::uint32_t kSectionStep = static_cast<std::uint32_t>(HostMessage::SectionStep);
constexpr std::uint32_t kShowSection = static_cast<std::uint32_t>(HostMessage::ShowSection);
constexpr std::uint16_t kShift = 1;
constexpr std::uint16_t kControl = 2;

std::uint64_t at(int x, int y) {
  return static_cast<std::uint16_t>(x) | (std::uint64_t{static_cast<std::uint16_t>(y)} << 16);
}

class Controller : public testing::Test {
protected:
  void SetUp() override {
    fakeDocument() = FakeDocument{};
    ASSERT_EQ(host_.openWindow(), Outcome{});
    host_.clearParentMessages();
  }

  void drag(int x1, int y1, int x2, int y2, std::uint16_t keys = 0) {
    host_.send(DisplayMessage::LeftButtonDown, keys, at(x1, y1));
    host_.send(DisplayMessage::MouseMove, keys, at(x2, y2));
    host_.send(DisplayMessage::LeftButtonUp, keys, at(x2, y2));
  }
  void setOption(HostOption option, std::uint32_t value) {
    host_.options().set(static_cast<std::uint32_t>(option), value);
    host_.send(DisplayMessage::OptionChanged, 0, std::uint64_t{static_cast<std::uint32_t>(option)});
  }
  void zoomIn() { setOption(HostOption::ZoomCommand, static_cast<std::uint32_t>(ZoomCommand::In)); }
  std::uint32_t find(std::uint32_t operation, ZQRPOStag* result = nullptr) {
    ZQRVWFINDPOSITION41tag request;
    request.operation = operation;
    const std::uint32_t answer = host_.send(DisplayMessage::FindPosition, 0, &request).result;
    if (result != nullptr) *result = request.result;
    return answer;
  }
  bool inSelection(int x, int y) { return host_.send(DisplayMessage::PointInSelection, 0, at(x, y)).result == 1; }
  const std::vector<ParentMessage>& told() { return host_.parentMessages(); }

  host::DisplayHost host_{DEProc, 1, 1000, 800};
};

TEST_F(Controller, DragsABoxSelectionAndTellsTheHost) {
  drag(200, 250, 400, 300);
  EXPECT_EQ(told(), (std::vector<ParentMessage>{{kSelection, 1}}));
  EXPECT_TRUE(inSelection(300, 280));
  EXPECT_FALSE(inSelection(500, 280));
  // A click elsewhere clears it.
  host_.clearParentMessages();
  host_.send(DisplayMessage::LeftButtonDown, 0, at(600, 400));
  host_.send(DisplayMessage::LeftButtonUp, 0, at(600, 400));
  // The press clears the box, and the release ends an empty one.
  EXPECT_EQ(told(), (std::vector<ParentMessage>{{kSelection, 0}, {kSelection, 0}}));
  EXPECT_FALSE(inSelection(300, 280));
}

TEST_F(Controller, AZeroSizeBoxLeavesNoSelection) {
  drag(300, 300, 300, 300);
  EXPECT_EQ(told(), (std::vector<ParentMessage>{{kSelection, 0}}));
  EXPECT_FALSE(inSelection(300, 300));
}

TEST_F(Controller, RendersNoTextOfABoxSelection) {
  drag(200, 250, 400, 300);
  ZQRDRENDERDATAtag request;
  request.format = RenderFormat::Text8;
  EXPECT_EQ(host_.send(DisplayMessage::RenderData, 0, &request), Outcome{});
  EXPECT_EQ(request.data, nullptr);
}

TEST_F(Controller, ADragOutsideTheWindowKeepsScrollingAtIdleTime) {
  zoomIn();
  host_.paint();
  const host::Window& window = *host_.window();
  const std::uint16_t start = window.horizontal.position;
  host_.send(DisplayMessage::LeftButtonDown, 0, at(500, 300));
  host_.send(DisplayMessage::MouseMove, 0, at(1030, 300));
  const std::uint16_t once = window.horizontal.position;
  EXPECT_GT(once, start);
  host_.send(DisplayMessage::Background);
  EXPECT_GT(window.horizontal.position, once);
  const std::uint16_t released = window.horizontal.position;
  host_.send(DisplayMessage::LeftButtonUp, 0, at(1030, 300));
  host_.send(DisplayMessage::Background);
  EXPECT_EQ(window.horizontal.position, released);
}

TEST_F(Controller, HomeAndEndKeysGoToTheCorners) {
  zoomIn();
  host_.paint();
  const host::Window& window = *host_.window();
  host_.send(DisplayMessage::KeyDown, static_cast<std::uint32_t>(DisplayKey::End));
  EXPECT_EQ(window.horizontal.position, 32767 - 20924 + 1 - 1);
  host_.send(DisplayMessage::KeyDown, 10129);
  host_.send(DisplayMessage::KeyDown, static_cast<std::uint32_t>(DisplayKey::Home));
  EXPECT_EQ(window.horizontal.position, 0);
  // The auto-scroll steps are back to 0: a line step moves by a tenth of the range.
  host_.send(DisplayMessage::KeyDown, static_cast<std::uint32_t>(DisplayKey::LineRight));
  EXPECT_EQ(window.horizontal.position, 3264);
}

TEST_F(Controller, PagesIntoOtherSectionsThroughTheHost) {
  host_.block().sectionCount = 4;
  GDIRECTtag client = host_.window()->clientRect();
  host_.send(DisplayMessage::Size, 0, &client);
  host_.send(DisplayMessage::KeyDown, static_cast<std::uint32_t>(DisplayKey::PageDown));
  EXPECT_EQ(told(), (std::vector<ParentMessage>{{kSectionStep, kSectionStepNext}}));
  host_.clearParentMessages();
  // Line steps never leave the section.
  for (int i = 0; i < 20; ++i) host_.send(DisplayMessage::VerticalScroll, 1);
  EXPECT_TRUE(told().empty());
  // The host has not switched sections: the display is in section 1, two away from section 3.
  host_.send(DisplayMessage::VerticalScroll, 5, std::uint64_t{3} * 32768);
  EXPECT_EQ(told(), (std::vector<ParentMessage>{{kShowSection, 0, 3}}));
}

TEST_F(Controller, ShiftClickGoesBackToTheFitMode) {
  zoomIn();
  host_.options().set(static_cast<std::uint32_t>(HostOption::FitMode), std::uint32_t{1});
  host_.send(DisplayMessage::LeftButtonDown, kShift, at(500, 400));
  host_.send(DisplayMessage::LeftButtonUp, kShift, at(500, 400));
  using Ratio = std::array<std::uint32_t, 4>;
  EXPECT_EQ(host_.options().get<Ratio>(static_cast<std::uint32_t>(HostOption::ZoomRatio)), (Ratio{1, 1, 1, 1}));
}

TEST_F(Controller, ControlClickZoomsInAroundThePoint) {
  host_.send(DisplayMessage::LeftButtonDown, kControl, at(500, 400));
  host_.send(DisplayMessage::LeftButtonUp, kControl, at(500, 400));
  const host::Window& window = *host_.window();
  EXPECT_TRUE(window.horizontal.shown);
  // The point clicked, (4000, 2000) of the page, is now half the window's width from its left: the window shows
  // 5203 units from 1399 on, which is 269 of the page's 1565 pixels of range.
  EXPECT_EQ(window.horizontal.position, 269 * 32768 / 1565);
}

TEST_F(Controller, FindsPositionsItKnowsWithoutText) {
  ZQRPOStag result;
  EXPECT_EQ(find(5, &result), 0u);
  EXPECT_EQ(result.item, 0u);  // the caret, at the start item
  EXPECT_EQ(result.offset, 0xFFFFFFFFu);
  EXPECT_EQ(find(6, &result), 25u);
  const std::array<std::uint8_t, sizeof(ZQRPOStag)> bytes = std::bit_cast<std::array<std::uint8_t, 16>>(result);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0xFF), 16);  // every byte 0xFF
  EXPECT_EQ(find(7, &result), 0u);
  EXPECT_EQ(result.item, 0u);
  EXPECT_EQ(find(0), 25u);
  EXPECT_EQ(find(15), 25u);
  EXPECT_EQ(find(1), 25u);  // no text was drawn
}

TEST(FindPosition, WalksToTheEndOfTheSection) {
  const auto document = host::loadDocumentFile("samples/hello.json");
  const auto chunker = reinterpret_cast<HCHUNKER>(document.get());
  host::DisplayHost host(DEProc, reinterpret_cast<std::uint64_t>(chunker), 100, 100);
  host.send(DisplayMessage::Open);
  ZQRVWFINDPOSITION41tag request;
  request.operation = 8;
  ASSERT_EQ(host.send(DisplayMessage::FindPosition, 0, &request), Outcome{});
  CHCHANGEITEMtag item;
  ASSERT_EQ(CHGetChangeItem(chunker, request.result.item, &item, nullptr), Result::Ok);
  EXPECT_EQ(item.kind, static_cast<std::uint32_t>(ItemKind::Break));
  EXPECT_EQ(item.value1, 3u);  // the only section's end is the document's

  // A walk that starts past the document's end finds nothing.
  host.send(DisplayMessage::Close);
  host.startItem = 0x7FFF0000;
  host.block().hostWord = kStartItemHostWord;
  host.send(DisplayMessage::Open);
  EXPECT_EQ(host.send(DisplayMessage::FindPosition, 0, &request), (Outcome{25}));
  EXPECT_EQ(request.result.item, kNoItem);
}

TEST_F(Controller, LowQualityTakesEffectAtTheNextUpdate) {
  EXPECT_EQ(fakeDocument().quality, 100);
  setOption(HostOption::LowQuality, 1);
  EXPECT_TRUE(host_.window()->valid());
  GDIRECTtag client = host_.window()->clientRect();
  host_.send(DisplayMessage::Update, 0, &client);
  EXPECT_EQ(fakeDocument().quality, 25);
}

TEST_F(Controller, SelectAllCoversThePage) {
  host_.send(DisplayMessage::SelectAll);
  EXPECT_EQ(told(), (std::vector<ParentMessage>{{kSelection, 1}}));
  EXPECT_TRUE(inSelection(116, 208));
  EXPECT_TRUE(inSelection(883, 591));
  EXPECT_FALSE(inSelection(100, 208));
}

TEST(DocumentOptions, ConfigureWhatThePipelineLeavesUnset) {
  // The stand-in component declares 0x5277C (integer), 95 (boolean) and the quality 0x1C020030 (integer), which
  // the pipeline sets itself.
  fakeDocument() = FakeDocument{};
  const auto document = host::loadDocumentFile("samples/hello.json");
  host::OpenDocument options(*document);
  options.options[0x5277C] = {3, 0};  // 16 bits
  options.options[95] = {1};
  options.options[0x1C020030] = {10, 0, 0, 0};
  {
    host::DisplayHost host(DEProc, 1, 100, 100);
    host.setDocumentOptions(options.handle());
    ASSERT_EQ(host.openWindow(), Outcome{});
    EXPECT_EQ(fakeDocument().pageMode, 3);
    EXPECT_TRUE(fakeDocument().everyPage);
    EXPECT_EQ(fakeDocument().quality, 100);
    host.send(DisplayMessage::Close);
  }
  // Without the host's handle, the components hear of none of them.
  fakeDocument() = FakeDocument{};
  host::DisplayHost host(DEProc, 1, 100, 100);
  ASSERT_EQ(host.openWindow(), Outcome{});
  EXPECT_EQ(fakeDocument().pageMode, -1);
  EXPECT_FALSE(fakeDocument().everyPage);
}

TEST(DocumentOptions, TakeOnlyValuesThatFitTheirType) {
  const auto document = host::loadDocumentFile("samples/hello.json");
  host::OpenDocument options(*document);
  options.options[1] = {0xFF, 0xFF, 0xFF, 0xFF};
  options.options[2] = {0xFF, 0xFF};
  options.options[3] = {1, 2, 3, 4, 5};
  options.options[4] = {};
  DAParameterMap map(options.handle());
  EXPECT_TRUE(map.adoptOption(1, ZVOptionTypetag::Integer));
  EXPECT_EQ(*map.find(1), ParameterValue(-1));
  EXPECT_TRUE(map.adoptOption(2, ZVOptionTypetag::Integer));
  EXPECT_EQ(*map.find(2), ParameterValue(0xFFFF));
  EXPECT_FALSE(map.adoptOption(3, ZVOptionTypetag::Integer));  // too wide
  EXPECT_FALSE(map.adoptOption(4, ZVOptionTypetag::Boolean));  // empty
  EXPECT_FALSE(map.adoptOption(5, ZVOptionTypetag::Integer));  // not held
  EXPECT_FALSE(map.adoptOption(1, ZVOptionTypetag::Pointer));
  // A value set already is kept.
  map.setInteger(6, 7);
  options.options[6] = {9, 0, 0, 0};
  EXPECT_FALSE(map.adoptOption(6, ZVOptionTypetag::Integer));
  EXPECT_EQ(*map.find(6), ParameterValue(7));
  EXPECT_EQ(map.find(3), nullptr);
}

TEST_F(Controller, AnswersPageQuestionsPlainly) {
  tagLONGPOINT point{7, 9};
  EXPECT_EQ(host_.send(DisplayMessage::IdealWindowSize, 0, &point), Outcome{});
  EXPECT_EQ(point.x, 7);
  EXPECT_EQ(host_.send(DisplayMessage::CurrentPage), Outcome{});
  host_.send(DisplayMessage::DocOrigin, 0, &point);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);
}

}  // namespace
}  // namespace zvt::test
