// A user before a window of the engine, replayed message by message on small documents read in many runs: after
// each step the selection, the copied text, the host's messages and the highlight's pixels are held against what
// the user must see. GARVEL_TEST_PNG names a folder to which each test writes the window as it ends.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/document/DocumentLoader.h"
#include "host/screen/DriverRender.h"
#include "support/ScriptedHost.h"

namespace zvt::test {
namespace {

using host::Outcome;

constexpr std::uint32_t kNotFound = 25;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr ColorRef kRgb = 0xFFFFFF;
/// More moves than the small documents here have positions.
constexpr std::size_t kMostSteps = 1000;
/// More positions than any sample's page has.
constexpr std::size_t kMostSampleSteps = 20000;
/// More idle-time passes than a drawing here takes.
constexpr int kMostPasses = 50;
/// The pixels of one dot and one gap of a selection's outline.
constexpr int kOutlinePeriod = 8;
/// The scroll code that moves a line back.
constexpr std::uint32_t kLineBack = 2;

class Selection : public testing::Test {
protected:
  void open(std::string_view json) {
    document_ = host::loadDocument(json);
    host_ = std::make_unique<host::DisplayHost>(
        displayEntry(library_), reinterpret_cast<std::uint64_t>(document_->handle()), kWindowWidth, kWindowHeight);
    ASSERT_EQ(host_->openWindow(), Outcome{});
    finish();
    picture_ = pixels();
    host_->clearParentMessages();
  }
  void TearDown() override {
    const char* folder = std::getenv("GARVEL_TEST_PNG");
    if (folder == nullptr || !host_) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    std::replace(name.begin(), name.end(), '/', '-');  // a parameterised test's name holds its parameter's
    host::writePng(host_->window()->surface(), std::string(folder) + "/" + name + ".png");
  }

  /// Repaints what is invalid, as a window does on its own.
  void repaint() {
    while (std::optional<GDIRECTtag> area = host_->window()->takeInvalid()) {
      ASSERT_EQ(host_->send(DisplayMessage::Update, 0, &*area), Outcome{});
    }
  }
  /// Repaints and gives the engine idle time until the page is drawn to its end. The host's own paint would not
  /// return here: a caret blinks, an outline moves and a drag scrolls at every idle-time message.
  void finish() {
    for (int pass = 0; pass < kMostPasses; ++pass) {
      repaint();
      host_->send(DisplayMessage::Background);
    }
  }
  void send(DisplayMessage message, int x, int y) { host_->send(message, 0, at(x, y)); }
  void drag(int x1, int y1, int x2, int y2) {
    send(DisplayMessage::LeftButtonDown, x1, y1);
    send(DisplayMessage::MouseMove, x2, y2);
    send(DisplayMessage::LeftButtonUp, x2, y2);
  }
  std::uint32_t find(std::uint32_t operation, ZQRPOStag& position) {
    ZQRVWFINDPOSITION41tag request;
    request.operation = operation;
    request.start = position;
    const std::uint32_t answer = host_->send(DisplayMessage::FindPosition, 0, &request).result;
    position = request.result;
    return answer;
  }
  /// Every position that a caret moved by `operation` from the first one reaches, the first included.
  std::vector<ZQRPOStag> walk(std::uint32_t operation, std::uint32_t from = 1) {
    std::vector<ZQRPOStag> reached;
    ZQRPOStag position;
    for (std::uint32_t answer = find(from, position); answer == 0 && reached.size() < kMostSteps;
         answer = find(operation, position))
      reached.push_back(position);
    return reached;
  }

  void setOption(HostOption option, std::uint32_t value) {
    host_->options().set(static_cast<std::uint32_t>(option), value);
    host_->send(DisplayMessage::OptionChanged, 0, std::uint64_t{static_cast<std::uint32_t>(option)});
  }
  /// Has the whole window drawn again, from the first chunk to the last at idle time, and answers what it shows.
  /// After the update and after every idle-time pass, the band of the window from `top` to `bottom`, which the
  /// drawing passes do not paint over, must show what it showed before.
  std::vector<ColorRef> redrawn(int top = 0, int bottom = 0) {
    const std::vector<ColorRef> before = pixels();
    const auto band = [&](const std::vector<ColorRef>& all) {
      return std::vector<ColorRef>(all.begin() + top * kWindowWidth, all.begin() + bottom * kWindowWidth);
    };
    host_->send(DisplayMessage::OptionChanged, 0, std::uint64_t{static_cast<std::uint32_t>(HostOption::Refresh)});
    while (std::optional<GDIRECTtag> area = host_->window()->takeInvalid()) {
      EXPECT_EQ(host_->send(DisplayMessage::Update, 0, &*area), Outcome{});
      EXPECT_EQ(band(pixels()), band(before)) << "after the update";
    }
    for (int pass = 0; pass < kMostPasses && host_->window()->valid(); ++pass) {
      host_->send(DisplayMessage::Background);
      EXPECT_EQ(band(pixels()), band(before)) << "after idle-time pass " << pass;
    }
    finish();
    return pixels();
  }
  const std::vector<host::ParentMessage>& told() { return host_->parentMessages(); }

  /// The window's colours, row by row. Its pixels are opaque, so their words need no unpremultiplying.
  std::vector<ColorRef> pixels() {
    cairo_surface_t* surface = host_->window()->surface().surface();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<ColorRef> all(static_cast<std::size_t>(kWindowWidth) * kWindowHeight);
    for (int y = 0; y < kWindowHeight; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < kWindowWidth; ++x)
        all[static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x)] = row[x] & kRgb;
    }
    return all;
  }
  /// The pixels of the area, right and bottom excluded, whose colour now and in the picture `test` accepts.
  template <typename Test>
  int count(int left, int top, int right, int bottom, Test test) {
    const std::vector<ColorRef> now = pixels();
    int found = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x);
        found += test(now[at], picture_[at]);
      }
    return found;
  }
  /// The pixels of the area that show the picture inverted: the highlight.
  int highlighted(int left, int top, int right, int bottom) {
    return count(left, top, right, bottom,
                 [](ColorRef now, ColorRef was) { return now != was && now == (was ^ kRgb); });
  }
  /// The pixels of the area that differ from the picture at all.
  int changed(int left, int top, int right, int bottom) {
    return count(left, top, right, bottom, [](ColorRef now, ColorRef was) { return now != was; });
  }
  /// The pixels that show the picture inverted on the rectangle's edge (right and bottom included); -1 when any
  /// pixel off the edge differs from the picture.
  int outline(const GDIRECTtag& rect) {
    const std::vector<ColorRef> now = pixels();
    int count = 0;
    for (int y = 0; y < kWindowHeight; ++y)
      for (int x = 0; x < kWindowWidth; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x);
        if (now[at] == picture_[at]) continue;
        const bool inside = x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
        const bool edge = inside && (x == rect.left || x == rect.right || y == rect.top || y == rect.bottom);
        if (!edge || now[at] != (picture_[at] ^ kRgb)) return -1;
        ++count;
      }
    return count;
  }

  EngineLibrary library_;
  std::unique_ptr<host::Document> document_;
  std::unique_ptr<host::DisplayHost> host_;
  std::vector<ColorRef> picture_;
};

// The page of 4 by 2 inches stands at (208, 204) of the window. The first frame's line runs along y = 236 from
// x = 232, its redacted "12345" over x 370 to 410; the hidden frame covers y 300 to 348; "visible" stands at y = 356.
constexpr std::string_view kSecrets = R"({"runLength": 2, "sections": [{"type": 6, "rect": [0, 0, 5760, 2880],
  "dpi": [1440, 1440], "items": [
  ["TextFrame", {"rect": [360, 360, 5400, 1080]}, "The account number is ", ["Redacted", {"id": 1}, "12345"], " ok"],
  ["TextFrame", {"rect": [360, 1440, 5400, 2160], "flags": 262144}, "SECRET"],
  ["TextFrame", {"rect": [360, 2160, 5400, 2880]}, "visible"]]}]})";

TEST_F(Selection, NeverTakesRedactedOrHiddenText) {
  open(kSecrets);
  // From the first character down into "visible", across the redaction and the hidden frame.
  drag(232, 236, 250, 356);
  const std::optional<std::u16string> wide = copied16(*host_);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->find(u"The account number is  ok\n"), 0u);
  EXPECT_EQ(wide->find(u"12345"), std::u16string::npos);
  EXPECT_EQ(wide->find(u"SECRET"), std::u16string::npos);
  EXPECT_EQ(copied8(*host_), std::string(wide->begin(), wide->end()));
  EXPECT_GT(highlighted(232, 228, 370, 244), 0);
  EXPECT_EQ(changed(372, 204, 408, 270), 0);  // nothing over the redaction
  EXPECT_EQ(changed(208, 300, 592, 348), 0);  // nor over the hidden frame

  // A caret moved through the text, a character or a word at a time, passes over both.
  EXPECT_EQ(walk(4).size(), 26u + 8u);  // each line's characters and its end
  EXPECT_EQ(walk(14).size(), 6u);       // The, account, number, is, ok, visible

  // All of the page selected is a picture: no text at all.
  host_->send(DisplayMessage::SelectAll);
  EXPECT_FALSE(copied8(*host_));
  EXPECT_FALSE(copied16(*host_));
}

// A line of a frame where kSecrets' first one stands runs along y = 236, from x = 232 to 568 at most, a
// right-to-left one from its right.
TEST_F(Selection, CopiesRightToLeftAndMixedLinesInReadingOrder) {
  struct Case {
    const char* text;
    int left, right;  ///< Of the drags, each just past an end of the line.
    std::u16string copied;
  };
  const Case cases[] = {
      {"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd", 233, 567,
       u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"},
      {"abc \u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd def", 233, 340,
       u"abc \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    open(R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [
      ["TextFrame", {"rect": [360, 360, 5400, 1080]}, ")" +
         std::string(c.text) + R"("]]}]})");
    // From end to end of the line, each way: the whole line, in the order it is read.
    for (const auto& [from, to] : {std::pair{c.left, c.right}, std::pair{c.right, c.left}}) {
      drag(from, 236, to, 236);
      EXPECT_EQ(copied16(*host_), c.copied) << from;
      EXPECT_GT(highlighted(232, 228, 568, 244), 0) << from;
    }
  }
}

// A redaction of four words that wraps over two lines of a narrow frame, and a paragraph that ends in one.
constexpr std::string_view kWrappedSecrets = R"({"runLength": 3, "sections": [{"type": 6, "rect": [0, 0, 5760, 2880],
  "dpi": [1440, 1440], "items": [
  ["TextFrame", {"rect": [360, 360, 2160, 2160]}, "Paid to ", ["Redacted", {"id": 1}, "Ann Bell Carr Dunn"],
    " on time", ["Break"], "Sent by ", ["Redacted", {"id": 2}, "Eve"]]]}]})";

TEST_F(Selection, AnswersNoPositionInsideARedactionThatWraps) {
  open(kWrappedSecrets);
  // The items between a redaction's start and its end are what it redacts.
  std::vector<std::pair<ItemId, ItemId>> redacted;
  const host::Section& section = document_->sections()[0];
  for (ItemId id = chunk::itemId(section.firstRun, 0); document_->item(id); id = document_->next(id)) {
    const CHCHANGEITEMtag& item = *document_->item(id);
    if (item.kind != +ItemKind::Redaction) continue;
    if (item.value2 != 0) redacted.emplace_back(id, kNoItem);
    if (item.value2 == 0) redacted.back().second = id;
  }
  ASSERT_EQ(redacted.size(), 2u);
  const auto inside = [&](const ZQRPOStag& position) {
    return std::any_of(redacted.begin(), redacted.end(), [&](const auto& range) {
      return position.item > range.first && position.item < range.second && position.offset > 0;
    });
  };
  std::vector<ZQRPOStag> forward = walk(4);
  EXPECT_GT(forward.size(), 20u);
  for (const ZQRPOStag& position : forward) EXPECT_FALSE(inside(position)) << position.item << "," << position.offset;
  for (std::uint32_t operation : {12u, 14u}) {
    for (const ZQRPOStag& position : walk(operation)) EXPECT_FALSE(inside(position)) << operation;
  }
}

// A redaction whose middle words fill lines of their own, between visible text before and after it.
constexpr std::string_view kLongRedaction = R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880],
  "dpi": [1440, 1440], "items": [
  ["TextFrame", {"rect": [360, 360, 1800, 2160]}, "First line then ",
    ["Redacted", {"id": 1}, "Annabelle Bartholomew Carruthers Dunnington"], " public tail words here ok"]]}]})";

TEST_F(Selection, CrossesAWithheldRunThatFillsLinesOfItsOwnInEveryMove) {
  open(kLongRedaction);
  ZQRPOStag first, last;
  ASSERT_EQ(find(1, first), 0u);
  ASSERT_EQ(find(2, last), 0u);
  // Each move, from one end of the text, reaches the other end across the redaction: the next character the line's
  // end after the last character, the character or word before the first character exactly; the next word, or the
  // line up or down, the far end's item (the last word starts before the last character, and the caret keeps its
  // column from line to line).
  constexpr int kAnyOffset = -1;
  const struct {
    std::uint32_t from, operation;
    int offset;  ///< past the far end's offset, or kAnyOffset
  } cases[] = {
      {1, 4, 1}, {2, 3, 0}, {2, 13, 0}, {1, 14, kAnyOffset}, {1, 12, kAnyOffset}, {2, 11, kAnyOffset},
  };
  for (const auto& c : cases) {
    const std::vector<ZQRPOStag> reached = walk(c.operation, c.from);
    ASSERT_FALSE(reached.empty()) << c.operation;
    const ZQRPOStag& end = c.from == 1 ? last : first;
    const ZQRPOStag& came = reached.back();
    EXPECT_EQ(came.item, end.item) << c.operation << ": " << came.item << "," << came.offset;
    if (c.offset != kAnyOffset) {
      EXPECT_EQ(came.offset, end.offset + static_cast<std::uint32_t>(c.offset)) << c.operation;
    }
  }
}

// The text stands at the top of the page, y = 236 from x = 232; the page, drawn a few items a run, is mostly a field of
// small squares below it, so that it takes many idle-time passes to draw, none of which paints over the text.
constexpr int kTextTop = 228;
/// From the top of a capital to the middle of the line, in pixels of the zoomed page.
constexpr int kLineMiddle = 10;
constexpr int kTextBottom = 244;

std::string manyRuns() {
  std::string items =
      R"(["TextFrame", {"rect": [360, 360, 5400, 1080]}, "Selected text stays highlighted through every pass of drawing, scrolling and zoom"])";
  for (int i = 0; i < 120; ++i) {
    const int left = 360 + (i % 24) * 200, top = 1440 + (i / 24) * 240;
    items += R"(, ["Rectangle", [)" + std::to_string(left) + ", " + std::to_string(top) + ", " +
             std::to_string(left + 120) + ", " + std::to_string(top + 120) + "]]";
  }
  return R"({"runLength": 2, "sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [)" +
         items + "]}]}";
}

TEST_F(Selection, KeepsTheHighlightThroughEveryDrawingPass) {
  open(manyRuns());
  drag(232, 236, 330, 236);
  const std::vector<ColorRef> selected = pixels();
  EXPECT_GT(highlighted(232, 228, 330, 244), 0);
  EXPECT_EQ(copied16(*host_).value_or(u"").find(u"Selected text"), 0u);
  // However many passes draw the page again, the highlight is there once.
  EXPECT_EQ(redrawn(kTextTop, kTextBottom), selected);

  // A click elsewhere takes the selection and its highlight away.
  host_->clearParentMessages();
  drag(500, 380, 500, 380);
  EXPECT_EQ(told().front(), (host::ParentMessage{static_cast<std::uint32_t>(HostMessage::Selection), 0}));
  EXPECT_EQ(changed(0, 0, kWindowWidth, kWindowHeight), 0);
  EXPECT_EQ(redrawn(kTextTop, kTextBottom), picture_);

  // A drag from right to left ends in the same highlight as its text drawn afresh.
  drag(330, 236, 240, 236);
  const std::vector<ColorRef> backward = pixels();
  EXPECT_GT(highlighted(240, 228, 330, 244), 0);
  EXPECT_EQ(redrawn(kTextTop, kTextBottom), backward);
  drag(500, 380, 500, 380);

  // The outline of all of the page stays where it is, alone.
  host_->send(DisplayMessage::SelectAll);
  const GDIRECTtag page{208, 204, 592, 396};
  const int dots = outline(page);
  EXPECT_GT(dots, (page.right - page.left) / 2);
  redrawn();
  // The dots move along the outline at idle time: as many are inverted, and nothing else.
  EXPECT_NEAR(outline(page), dots, kOutlinePeriod);
}

TEST_F(Selection, SelectsAndCopiesTextOnAPageTurnedByAHalf) {
  // The page's turn is not the text's own: the frame's line, turned with the page, now runs from right to left along
  // y = 364 from x = 568, upside down, and a drag along it from its start takes its first words.
  open(R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "imageFlags": 256, "items": [
    ["TextFrame", {"rect": [360, 360, 5400, 1080]}, "Selected text turns with the page"]]}]})");
  drag(566, 364, 470, 364);
  EXPECT_EQ(copied16(*host_).value_or(u"").find(u"Selected"), 0u);
  EXPECT_GT(highlighted(470, 356, 566, 372), 0);
}

TEST_F(Selection, LeavesOnlyTheLastOutlineOfABoxDraggedWhileThePageIsDrawn) {
  open(manyRuns());
  host_->send(DisplayMessage::OptionChanged, 0, std::uint64_t{static_cast<std::uint32_t>(HostOption::Refresh)});
  while (std::optional<GDIRECTtag> area = host_->window()->takeInvalid())
    ASSERT_EQ(host_->send(DisplayMessage::Update, 0, &*area), Outcome{});
  send(DisplayMessage::LeftButtonDown, 250, 290);
  for (int x = 300; x <= 500; x += 50) {
    send(DisplayMessage::MouseMove, x, 300 + x / 10);
    host_->send(DisplayMessage::Background);
  }
  send(DisplayMessage::LeftButtonUp, 500, 350);
  finish();
  // The box's outline over the picture, and nothing else.
  EXPECT_GT(outline({250, 290, 500, 350}), 100);
}

TEST_F(Selection, KeepsTheHighlightOfADragThatScrollsTheWindow) {
  open(manyRuns());
  for (int i = 0; i < 2; ++i) setOption(HostOption::ZoomCommand, static_cast<std::uint32_t>(ZoomCommand::In));
  finish();
  // Press on the text's first line, leave the window to the right while the page scrolls, and come back.
  const std::vector<ColorRef> before = pixels();
  const auto ink = std::find(before.begin(), before.end(), ColorRef{0});
  ASSERT_NE(ink, before.end()) << "no text in the window";
  const int top = static_cast<int>(ink - before.begin()) / kWindowWidth;
  const int row = top + kLineMiddle;
  int left = 0;
  while (left < kWindowWidth && before[static_cast<std::size_t>(row) * kWindowWidth + left] != 0) ++left;
  ASSERT_LT(left, kWindowWidth / 2);
  send(DisplayMessage::LeftButtonDown, left, row);
  send(DisplayMessage::MouseMove, kWindowWidth + 30, row);
  for (int i = 0; i < 3; ++i) {
    host_->send(DisplayMessage::Background);
    repaint();
  }
  send(DisplayMessage::MouseMove, kWindowWidth - 200, row);
  finish();
  send(DisplayMessage::LeftButtonUp, kWindowWidth - 200, row);
  const std::optional<std::u16string> text = copied16(*host_);
  ASSERT_TRUE(text);
  EXPECT_GT(text->size(), 3u);
  // What the window shows is the selection's highlight over the picture, as a fresh drawing shows it.
  const std::vector<ColorRef> shown = pixels();
  EXPECT_EQ(redrawn(), shown);
  // Scrolled a line back, the window still shows the selection once.
  host_->send(DisplayMessage::HorizontalScroll, kLineBack);
  finish();
  const std::vector<ColorRef> scrolled = pixels();
  EXPECT_NE(scrolled, shown);
  EXPECT_EQ(redrawn(), scrolled);
  drag(kWindowWidth / 2, kWindowHeight - 20, kWindowWidth / 2, kWindowHeight - 20);
  const std::vector<ColorRef> cleared = pixels();
  EXPECT_NE(cleared, scrolled);
  EXPECT_EQ(redrawn(), cleared);
}

// --- The caret ---------------------------------------------------------------------------------------------------

using Move = FindOperation;

/// A page of one section whose items are `items`, read `runLength` items a run; 0 reads it in the default runs.
std::string page(std::string_view items, int runLength) {
  std::string json = "{";
  if (runLength != 0) json += R"("runLength": )" + std::to_string(runLength) + ", ";
  return json + R"("sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [)" +
         std::string(items) + "]}]}";
}

/// A page read a run length at a time that the test's parameter gives.
class Runs : public Selection, public testing::WithParamInterface<int> {
protected:
  void openPage(std::string_view items) { open(page(items, GetParam())); }
};

std::string runsName(const testing::TestParamInfo<int>& run) {
  return run.param == 0 ? std::string("DefaultRuns") : "Runs" + std::to_string(run.param);
}

class Caret : public Runs {
protected:
  std::uint32_t find(Move move, ZQRPOStag& position) {
    return Selection::find(static_cast<std::uint32_t>(move), position);
  }
  /// The caret stepped by `move` from where `first` puts it until it hears 25. A host steps so, and must get there:
  /// every answer is a position the caret has not been at.
  std::vector<ZQRPOStag> stepToEnd(Move first, Move move) {
    std::vector<ZQRPOStag> reached;
    ZQRPOStag position;
    if (find(first, position) != 0) return reached;
    reached.push_back(position);
    while (reached.size() < kMostSampleSteps) {
      const std::uint32_t answer = find(move, position);
      if (answer == kNotFound) return reached;
      EXPECT_EQ(answer, 0u);
      if (std::find(reached.begin(), reached.end(), position) != reached.end()) {
        ADD_FAILURE() << "the move comes back to (" << position.item << ", " << position.offset << ") after "
                      << reached.size() << " steps";
        return reached;
      }
      reached.push_back(position);
    }
    ADD_FAILURE() << "the move never ends";
    return reached;
  }
  /// Every move kind walks from the first position to the last and back, and ends.
  void walkEveryWay() {
    for (const Move forward : {Move::NextCharacter, Move::NextWord, Move::LineDown}) {
      SCOPED_TRACE(static_cast<int>(forward));
      stepToEnd(Move::First, forward);
    }
    for (const Move backward : {Move::PreviousCharacter, Move::PreviousWord, Move::LineUp}) {
      SCOPED_TRACE(static_cast<int>(backward));
      stepToEnd(Move::Last, backward);
    }
  }
  ZQRPOStag moved(Move move, ZQRPOStag from) {
    EXPECT_EQ(find(move, from), 0u) << "move " << static_cast<int>(move);
    return from;
  }
};

/// A paragraph that wraps over several lines, plain, with a redaction and with hidden type in it.
constexpr std::string_view kWrapped[] = {
    R"(["TextFrame", {"rect": [360, 360, 3240, 2520]}, "one two three four five six seven eight nine ten eleven twelve"])",
    R"(["TextFrame", {"rect": [360, 360, 3240, 2520]}, "one two three ", ["Redacted", {"id": 1}, "four five"],
       " six seven eight nine ten eleven twelve"])",
    R"(["TextFrame", {"rect": [360, 360, 3240, 2520]}, "one two three four five six ",
       ["CharAttributes", {"attribute": 256}], "seven eight", ["CharAttributes", {"attribute": 256, "on": false}],
       " nine ten eleven twelve thirteen"])",
};

TEST_P(Caret, PassesEveryLineWrap) {
  for (const std::string_view items : kWrapped) {
    SCOPED_TRACE(items);
    openPage(items);
    walkEveryWay();
    // The first character of the second line starts its own line, and a line up from it is the first line's.
    const ZQRPOStag first = moved(Move::First, {});
    const ZQRPOStag second = moved(Move::LineDown, first);
    EXPECT_NE(second, first);
    EXPECT_EQ(moved(Move::LineStart, second), second);
    EXPECT_EQ(moved(Move::LineUp, second), first);
    EXPECT_NE(moved(Move::NextCharacter, second), second);
    EXPECT_NE(moved(Move::NextWord, second), second);
  }
}

TEST_P(Caret, ShowsABarOnALinesEndAndOnAnEmptyLine) {
  openPage(R"(["TextFrame", {"rect": [360, 360, 5400, 2520]}, "first line", ["Break"], ["Break"], "third"])");
  const ZQRPOStag end = moved(Move::NextCharacter, moved(Move::LineEnd, moved(Move::First, {})));
  const ZQRPOStag empty = moved(Move::NextCharacter, end);
  const ZQRPOStag last = moved(Move::NextCharacter, moved(Move::Last, {}));  // the end of the frame's text
  for (const ZQRPOStag& position : {end, empty, last}) {
    ZQRVWDISPLAYPOSITION41tag show;
    show.position = position;
    ASSERT_EQ(host_->send(DisplayMessage::DisplayPosition, 0, &show), Outcome{});
    repaint();
    std::optional<GDIRECTtag> caret;
    for (int i = 0; i < 11; ++i) {
      host_->send(DisplayMessage::Background);
      while (std::optional<GDIRECTtag> area = host_->window()->takeInvalid()) caret = caret.value_or(*area);
    }
    // A bar as high as the line.
    ASSERT_TRUE(caret) << position.offset;
    EXPECT_GE(caret->right - caret->left, 1);
    EXPECT_GT(caret->bottom - caret->top, 5 * (caret->right - caret->left));
  }
}

TEST_P(Caret, CrossesEmptyLinesBothWays) {
  openPage(R"(["TextFrame", {"rect": [360, 360, 5400, 2520]}, "first line", ["Break"], ["Break"], "third line words",
              ["Break"], "fourth"])");
  walkEveryWay();
  // Down from the first line, the caret stands on the empty one and then on the third; up from the last it comes
  // back the same way.
  const ZQRPOStag first = moved(Move::First, {});
  const ZQRPOStag empty = moved(Move::LineDown, first);
  const ZQRPOStag third = moved(Move::LineDown, empty);
  const ZQRPOStag fourth = moved(Move::LineDown, third);
  ZQRPOStag below = fourth;
  EXPECT_EQ(find(Move::LineDown, below), kNotFound);
  EXPECT_EQ(moved(Move::LineUp, fourth), third);
  EXPECT_EQ(moved(Move::LineUp, third), empty);
  EXPECT_EQ(moved(Move::LineUp, empty), first);
  EXPECT_EQ(moved(Move::PreviousCharacter, third), empty);
  EXPECT_EQ(moved(Move::NextCharacter, empty), third);
}

TEST_P(Caret, WalksEverySampleToItsEnds) {
  int walked = 0;
  for (const auto& entry : std::filesystem::directory_iterator("samples")) {
    std::ifstream file(entry.path());
    std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The window shows a document that opens with a vector section.
    if (json.find(R"("type": 6)") != json.find(R"("type": )")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    if (GetParam() != 0 && json.find(R"("runLength")") == std::string::npos)
      json.insert(json.find('{') + 1, R"("runLength": )" + std::to_string(GetParam()) + ", ");
    open(json);
    walkEveryWay();
    ++walked;
  }
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(RunLengths, Caret, testing::Values(1, 0), runsName);

using SelectAll = Runs;

TEST_P(SelectAll, IsLeftByAClickEvenWhenItCoversTheWindow) {
  openPage(R"(["TextFrame", {"rect": [360, 360, 5400, 1080]}, "Zoomed in, all of the page covers the window"])");
  for (int i = 0; i < 3; ++i) setOption(HostOption::ZoomCommand, static_cast<std::uint32_t>(ZoomCommand::In));
  host_->send(DisplayMessage::VerticalScroll, kLineBack);
  finish();
  const auto selection = [](int exists) {
    return host::ParentMessage{static_cast<std::uint32_t>(HostMessage::Selection), static_cast<std::uint16_t>(exists)};
  };
  const int x = kWindowWidth / 2, y = kWindowHeight / 2;
  // A press and a drag inside the box keep it.
  host_->send(DisplayMessage::SelectAll);
  host_->clearParentMessages();
  drag(x, y, x + 40, y + 20);
  EXPECT_TRUE(told().empty());
  // A click inside it leaves it, and the host hears that nothing is selected.
  send(DisplayMessage::LeftButtonDown, x, y);
  EXPECT_TRUE(told().empty()) << "the press keeps the box";
  send(DisplayMessage::LeftButtonUp, x, y);
  ASSERT_FALSE(told().empty());
  EXPECT_EQ(told().front(), selection(0));
  host_->clearParentMessages();
  drag(x, y, x, y);
  EXPECT_EQ(std::count(told().begin(), told().end(), selection(1)), 0) << "a click on the paper selects nothing";
}

INSTANTIATE_TEST_SUITE_P(RunLengths, SelectAll, testing::Values(1, 0), runsName);

using Copy = Caret;

/// The second line of a frame at the top of the page, in the window.
constexpr int kSecondLine = 254;

TEST_P(Copy, KeepsEveryCharacterAndParagraph) {
  struct Case {
    const char* text;     ///< as the document gives it, in UTF-8
    int endX, endY;       ///< where the drag from the first character ends
    std::u16string wide;  ///< how the 16-bit copy begins
    std::string narrow;   ///< how the 8-bit copy begins
  };
  const Case cases[] = {
      // A character outside the basic plane is both its units, or one question mark.
      {"d\xF0\x9F\x98\x80"
       "e and more",
       300, 236, u"d\U0001F600e and", "d?e and"},
      // A paragraph ended inside the text breaks the copied line, as a line separator does.
      {"three\xE2\x80\xA9"
       "four five",
       240, kSecondLine, u"three\nf", "three\nf"},
      {"one\xE2\x80\xA8two three", 240, kSecondLine, u"one\u2028t", "one\nt"},
      {R"(one\ntwo three)", 240, kSecondLine, u"one\nt", "one\nt"},
      {R"(one\r\ntwo three)", 240, kSecondLine, u"one\nt", "one\nt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    openPage(std::string(R"(["TextFrame", {"rect": [360, 360, 5400, 2160]}, ")") + c.text + "\"]");
    drag(232, 236, c.endX, c.endY);
    EXPECT_EQ(copied16(*host_).value_or(u"").find(c.wide), 0u);
    EXPECT_EQ(copied8(*host_).value_or("").find(c.narrow), 0u);
    walkEveryWay();
  }
}

INSTANTIATE_TEST_SUITE_P(RunLengths, Copy, testing::Values(1, 0), runsName);

}  // namespace
}  // namespace zvt::test
