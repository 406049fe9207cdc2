// DEProc as a host drives it: the library loaded from beside the tests, the messages sent through the stand-in
// host's driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "abi/DataAccess.h"
#include "abi/Records.h"
#include "host/document/DataAccess.h"
#include "host/document/DocumentLoader.h"
#include "host/document/HostUtility.h"
#include "host/screen/Driver.h"
#include "host/text/FrameReader.h"
#include "support/ScriptedHost.h"

namespace {

using host::Outcome;
using host::ParentMessage;

using Library = zvt::test::EngineLibrary;

constexpr std::uint32_t kSelection = static_cast<std::uint32_t>(HostMessage::Selection);
constexpr std::uint32_t kStartItem = static_cast<std::uint32_t>(HostMessage::StartItem);
constexpr std::uint32_t kZoomCommand = static_cast<std::uint32_t>(HostOption::ZoomCommand);

/// The size that the engine last passed with the zoom command; the stand-in host's options keep the value.
std::uint32_t zoomCommandSize = 0xFFFFFFFF;
// Stands in for the block's setOption callback. It notes the size for the zoom command alone, then
// passes the write on to the options object behind block->component, so that the test can still
// read the value back.
std::uint16_t recordZoomCommand(ZQRDGENINFOtag* block, std::uint32_t option, std::uint32_t size, void* value) {
  if (option == kZoomCommand) zoomCommandSize = size;
  static_cast<host::Options*>(block->component)->write(option, size, value);
  return 1;
}

// The 7 stands where the Document fixture below passes a real document handle, so an engine opened
// here has nothing to draw. library_ is declared before host_ because host_ takes its entry point,
// and so it also outlives host_.
class Entry : public testing::Test {
protected:
  Entry() : host_(displayEntry(library_), 7, 400, 300) {}

  void SetUp() override { ASSERT_NE(displayEntry(library_), nullptr); }

  Library library_;
  host::DisplayHost host_;
};

TEST_F(Entry, AnswersTheInformationQueryFromItsTable) {
  struct Case {
    std::uint32_t index;
    std::uint16_t word;
    std::uint32_t answer;
  };
  // The word picks an entry in a list that ends with 0: index 4 answers 0x10006, 0x10007 and
  // 0x10008 for words 0 to 2, then 0 for word 3. Index 6 likewise gives 15 for word 2 and 0 for
  // word 3.
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 128}, Case{2, 0, 1392}, Case{3, 0, 1400}, Case{4, 0, 0x10006},
                       Case{4, 1, 0x10007}, Case{4, 2, 0x10008}, Case{4, 3, 0}, Case{6, 2, 15}, Case{6, 3, 0},
                       Case{7, 1, 11}, Case{8, 0, 0x10007}, Case{9, 0, 3}, Case{10, 0, 1}, Case{11, 0, 0}}) {
    // The query reads the first word of the structure it is given in the block's place.
    std::uint16_t asker[4] = {c.word};
    const auto entry = displayEntry(library_);
    EXPECT_EQ(entry(static_cast<std::uint16_t>(DisplayMessage::Information), c.index, 0,
                    reinterpret_cast<ZQRDGENINFOtag*>(asker)),
              c.answer)
        << c.index << " " << c.word;
  }
}

TEST_F(Entry, AnswersWithoutAnEngine) {
  EXPECT_EQ(host_.send(DisplayMessage::Presence), (Outcome{1}));
  for (const DisplayMessage message :
       {DisplayMessage::Ignored1, DisplayMessage::Ignored2, DisplayMessage::Close, DisplayMessage::CloseFatal,
        DisplayMessage::DrawToRectEnd, DisplayMessage::Update, DisplayMessage::SelectAll}) {
    EXPECT_EQ(host_.send(message), (Outcome{0})) << static_cast<int>(message);
  }
  EXPECT_EQ(host_.block().engine, nullptr);
  EXPECT_TRUE(host_.parentMessages().empty());
}

TEST_F(Entry, OpensTellsTheHostAndCloses) {
  // Set before Open, because the engine passes the zoom option while it handles that message.
  host_.block().setOption = recordZoomCommand;
  EXPECT_EQ(host_.send(DisplayMessage::Open), (Outcome{0}));
  EXPECT_NE(host_.block().engine, nullptr);
  EXPECT_EQ(host_.block().counterTrackReady, 1);
  EXPECT_EQ(host_.parentMessages(), (std::vector<ParentMessage>{{kSelection, 0}}));
  // The zoom starts afresh; the engine leaves the option's size to the host.
  EXPECT_EQ(host_.options().get<std::uint32_t>(kZoomCommand), 4u);
  // The variable starts at 0xFFFFFFFF, so 0 here also proves that the callback was reached.
  EXPECT_EQ(zoomCommandSize, 0u);
  EXPECT_EQ(host_.send(DisplayMessage::Presence), (Outcome{1}));
  EXPECT_EQ(host_.send(static_cast<DisplayMessage>(10112)), (Outcome{0}));
  EXPECT_EQ(host_.send(DisplayMessage::Close), (Outcome{0}));
  EXPECT_EQ(host_.block().engine, nullptr);
}

TEST_F(Entry, AsksForTheStartItemOnlyWhenTheBlockSaysSo) {
  host_.send(DisplayMessage::Open);
  host_.send(DisplayMessage::Close);
  EXPECT_EQ(std::ranges::count(host_.parentMessages(), kStartItem, &ParentMessage::message), 0);

  // The host word is set between two sessions and the old messages are dropped, so front() below
  // is the first thing that the second Open tells the host.
  host_.block().hostWord = kStartItemHostWord;
  host_.clearParentMessages();
  host_.send(DisplayMessage::Open);
  EXPECT_EQ(host_.parentMessages().front(), (ParentMessage{kStartItem, 0}));
}

TEST_F(Entry, TurnsAFailureIntoTheHostsBailOutAndClosesAfterwards) {
  host_.send(DisplayMessage::Open);
  // Counted after Open and compared after Close, so whatever native blocks the failing update took
  // must be given back by then.
  const std::uint64_t memory = host::liveNativeBlocks();
  // An update without its rectangle.
  EXPECT_EQ(host_.send(DisplayMessage::Update), (Outcome{0, 15}));
  EXPECT_NE(host_.block().engine, nullptr);
  EXPECT_EQ(host_.send(DisplayMessage::Close), (Outcome{0}));
  EXPECT_EQ(host_.block().engine, nullptr);
  EXPECT_EQ(host::liveNativeBlocks(), memory);
}

// The SelectAll sent at the end reaches the callback while the engine is still handling it. The
// Close sent from there must clear the block's engine at once, yet the outer message has to finish
// normally and answer 0.
TEST_F(Entry, ClosingFromInsideACallbackWaitsForTheMessageToEnd) {
  host_.send(DisplayMessage::Open);
  int closes = 0;
  host_.onParentMessage = [&](const ParentMessage& message) {
    // Acts just on the report that something is selected, argument 1; argument 0 reports an empty
    // selection.
    if (message.message != kSelection || message.argument != 1) return;
    ++closes;
    // The engine is gone for every message from here on, the one being handled aside.
    EXPECT_EQ(host_.send(DisplayMessage::Close), (Outcome{0}));
    EXPECT_EQ(host_.block().engine, nullptr);
    EXPECT_EQ(host_.send(DisplayMessage::SelectAll), (Outcome{0}));
  };
  EXPECT_EQ(host_.send(DisplayMessage::SelectAll), (Outcome{0}));
  // One close shows that the nested SelectAll found no engine: had it reached one, the callback
  // would have come round again and counted 2.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(host_.block().engine, nullptr);
}

TEST_F(Entry, SelectsAllAndRendersNoPictureOfIt) {
  host_.send(DisplayMessage::Open);
  host_.clearParentMessages();
  host_.send(DisplayMessage::SelectAll);
  EXPECT_EQ(host_.parentMessages(), (std::vector<ParentMessage>{{kSelection, 1}}));

  for (const std::uint32_t format : {1u, 0x10000u, 128u, 256u, 512u, 1024u, 7u}) {
    ZQRDRENDERDATAtag request;
    request.format = static_cast<RenderFormat>(format);
    EXPECT_EQ(host_.send(DisplayMessage::RenderData, 0, &request), (Outcome{0})) << format;
    EXPECT_EQ(request.data, nullptr);
  }
  // The display is on again after each: an update draws (and here fails for want of a document).
  GDIRECTtag area = host_.window()->clientRect();
  EXPECT_TRUE(host_.send(DisplayMessage::Update, 0, &area).bailOut);
}

TEST_F(Entry, AFailedRectangleStartLeavesNoEngine) {
  host::DisplayHost printer(displayEntry(library_), 7);
  host::DeviceContext page(100, 100);
  printer.setOutputDeviceContext(page.handle());
  ZQRDDRAWTORECTtag request;
  const Outcome started = printer.send(DisplayMessage::DrawToRectInit, 0, &request);
  // The failure is checked in the result, not as a bail-out, and the two messages that follow must
  // then answer as they do with no engine open.
  EXPECT_NE(started.result, 0u);
  EXPECT_EQ(printer.block().engine, nullptr);
  EXPECT_EQ(printer.send(DisplayMessage::DrawToRectMap, 0, &request), (Outcome{0}));
  EXPECT_EQ(printer.send(DisplayMessage::DrawToRectEnd, 0, &request), (Outcome{0}));
}

}  // namespace

namespace {

// The members depend on one another in this order: host_ needs the entry from library_ and the
// handle from document_. Destruction runs backwards, so the host goes while its document and
// library still exist.
class Document : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(displayEntry(library_), nullptr);
    ASSERT_EQ(host_.openWindow(), Outcome{});
    host_.clearParentMessages();
  }
  std::u16string copied(RenderFormat format) {
    if (format == RenderFormat::Text16) return zvt::test::copied16(host_).value_or(u"<none>");
    const std::optional<std::string> narrow = zvt::test::copied8(host_);
    return narrow ? std::u16string(narrow->begin(), narrow->end()) : u"<none>";
  }

  Library library_;
  std::unique_ptr<host::Document> document_ = host::loadDocumentFile("samples/hello.json");
  host::DisplayHost host_{displayEntry(library_), reinterpret_cast<std::uint64_t>(document_->handle()), 800, 600};
};

TEST_F(Document, SelectsTextAndCopiesItInBothWidths) {
  // The low 16 bits carry x and the next 16 carry y, so 236 | (300 << 16) is the point (236, 300).
  // The drag runs 64 pixels to the right along one line.
  host_.send(DisplayMessage::LeftButtonDown, 0, std::uint64_t{236 | (300 << 16)});
  host_.send(DisplayMessage::MouseMove, 0, std::uint64_t{300 | (300 << 16)});
  host_.send(DisplayMessage::LeftButtonUp, 0, std::uint64_t{300 | (300 << 16)});
  EXPECT_EQ(host_.parentMessages(), (std::vector<ParentMessage>{{kSelection, 1}}));
  const std::u16string wide = copied(RenderFormat::Text16);
  // An empty string would also be found at 0 below, so it has to be ruled out first.
  EXPECT_FALSE(wide.empty());
  EXPECT_EQ(std::u16string(u"Hello, <world> & all").find(wide), 0u) << wide.size();
  EXPECT_EQ(copied(RenderFormat::Text8), wide);

  // The selection's ends are positions in the text.
  ZQRVWFINDPOSITION41tag find;
  find.operation = 5;
  ASSERT_EQ(host_.send(DisplayMessage::FindPosition, 0, &find), Outcome{});
  const ZQRPOStag start = find.result;
  find.operation = 6;
  ASSERT_EQ(host_.send(DisplayMessage::FindPosition, 0, &find), Outcome{});
  EXPECT_EQ(find.result.item, start.item);
  EXPECT_EQ(find.result.offset - start.offset, wide.size());

  // A click elsewhere ends it.
  host_.clearParentMessages();
  host_.send(DisplayMessage::LeftButtonDown, 0, std::uint64_t{700 | (500 << 16)});
  host_.send(DisplayMessage::LeftButtonUp, 0, std::uint64_t{700 | (500 << 16)});
  EXPECT_EQ(host_.parentMessages().front(), (ParentMessage{kSelection, 0}));
  EXPECT_EQ(copied(RenderFormat::Text16), u"<none>");
}

TEST_F(Document, BringsAPositionIntoViewWithABlinkingCaret) {
  // A position of the text: where a selection starts.
  host_.send(DisplayMessage::LeftButtonDown, 0, std::uint64_t{236 | (300 << 16)});
  host_.send(DisplayMessage::MouseMove, 0, std::uint64_t{300 | (300 << 16)});
  host_.send(DisplayMessage::LeftButtonUp, 0, std::uint64_t{300 | (300 << 16)});
  ZQRVWFINDPOSITION41tag find;
  find.operation = 5;
  host_.send(DisplayMessage::FindPosition, 0, &find);
  ZQRVWDISPLAYPOSITION41tag show;
  show.position = find.result;
  // In "Hello" offset 3 falls on an l. The item found by the drag is kept and just the offset is
  // replaced.
  show.position.offset = 3;
  ASSERT_EQ(host_.send(DisplayMessage::DisplayPosition, 0, &show), Outcome{});
  while (std::optional<GDIRECTtag> area = host_.window()->takeInvalid()) host_.send(DisplayMessage::Update, 0, &*area);
  // The caret changes state at the first idle message after it was placed, and again ten later.
  int blinks = 0;
  std::optional<GDIRECTtag> caret;
  // With a change at the first idle message and another ten later each time, messages 1, 11 and 21
  // invalidate the window, which makes three.
  for (int i = 0; i < 21; ++i) {
    host_.send(DisplayMessage::Background);
    // Counted before the invalid areas are taken, and they must be taken in each turn: left in
    // place, they would make the next idle messages count as blinks too.
    if (!host_.window()->valid()) ++blinks;
    while (std::optional<GDIRECTtag> area = host_.window()->takeInvalid()) caret = caret.value_or(*area);
  }
  EXPECT_EQ(blinks, 3);
  // The caret is the whole cell of the character, an l: wider than a bar, and as high as the line.
  ASSERT_TRUE(caret);
  EXPECT_GT(caret->right - caret->left, 1);
  EXPECT_GT(caret->bottom - caret->top, caret->right - caret->left);
  // Clearing an annotation takes the caret away.
  ZQRANNOTYPEStag types;
  host_.send(DisplayMessage::ClearAnnotation, 0, &types);
  while (host_.window()->takeInvalid()) {
  }
  // Eleven messages span a full interval of ten, so a caret still blinking would have to change
  // within them.
  for (int i = 0; i < 11; ++i) host_.send(DisplayMessage::Background);
  EXPECT_TRUE(host_.window()->valid());
}

TEST(KeptChart, IsDrawnAgainAndReleasesItsTextBeforeTheScreenGoes) {
  // A window keeps its charts between passes; the titles are text frames of the screen back end.
  Library library;
  ASSERT_NE(displayEntry(library), nullptr);
  const auto document = host::loadDocumentFile("samples/chart-titles.json");
  host::DisplayHost host(displayEntry(library), reinterpret_cast<std::uint64_t>(document->handle()), 600, 400);
  ASSERT_EQ(host.openWindow(), Outcome{});
  host.window()->invalidate(nullptr);
  ASSERT_EQ(host.paint(), Outcome{});
  // Frames still alive after the paint prove that the chart is kept, and give the zero below its
  // meaning.
  EXPECT_GT(host::liveFrames(), 0u);
  EXPECT_EQ(host.send(DisplayMessage::Close), Outcome{});
  EXPECT_EQ(host.block().engine, nullptr);
  // Checked while host is still in scope, so the frames must go with the Close and not with the
  // host's destructor.
  EXPECT_EQ(host::liveFrames(), 0u);
}

}  // namespace

namespace {

TEST(Links, TellTheHostOfAClickOnceAndOfADoubleClick) {
  // The page of 4 by 1 inches stands at (208, 252) of the window; its first link covers (224, 268)-(384, 332), its
  // second (416, 268)-(576, 332).
  Library library;
  ASSERT_NE(displayEntry(library), nullptr);
  const auto document = host::loadDocumentFile("samples/links.json");
  host::OpenDocument open(*document);
  ASSERT_EQ(DUANInit(open.handle(), 0, 0, 0), Result::Ok);
  host::DisplayHost host(displayEntry(library), reinterpret_cast<std::uint64_t>(document->handle()), 800, 600);
  // The annotation document has to be ready and on the block before the window opens, because the
  // drawing adds the links to it then.
  host.block().annotationDocument = open.handle();
  ASSERT_EQ(host.openWindow(), Outcome{});
  ASSERT_EQ(open.annotations.added.size(), 2u);  // the drawing told the host of both links

  const auto at = [](int x, int y) { return static_cast<std::uint64_t>(x) | (static_cast<std::uint64_t>(y) << 16); };
  const auto click = [&](int x, int y) {
    host.send(DisplayMessage::LeftButtonDown, 0, at(x, y));
    host.send(DisplayMessage::LeftButtonUp, 0, at(x, y));
  };
  click(300, 300);
  // Still inside the first link, whose x runs from 224 to 384, so the second click adds no event.
  click(310, 300);
  ASSERT_EQ(open.annotations.events.size(), 1u);
  EXPECT_EQ(open.annotations.events[0].event, 1u);
  EXPECT_EQ(open.annotations.events[0].annotation, open.annotations.added[0].id);
  click(500, 300);
  ASSERT_EQ(open.annotations.events.size(), 2u);
  EXPECT_EQ(open.annotations.events[1].annotation, open.annotations.added[1].id);
  // A double click is a click, then the double click itself.
  click(520, 300);
  // The click at (520, 300) hits the link already clicked at (500, 300) and adds nothing, so the
  // third event is the double click, with code 2.
  host.send(DisplayMessage::LeftButtonDoubleClick, 0, at(520, 300));
  host.send(DisplayMessage::LeftButtonUp, 0, at(520, 300));
  ASSERT_EQ(open.annotations.events.size(), 3u);
  EXPECT_EQ(open.annotations.events[2].event, 2u);
  EXPECT_EQ(open.annotations.events[2].annotation, open.annotations.added[1].id);
  EXPECT_EQ(host.send(DisplayMessage::Close), Outcome{});
}

}  // namespace
