// A user before a window of the engine, replayed message by message on small documents read in many runs: after
// each step the selection, the copied text, the host's messages and the highlight's pixels are held against what
// the user must see. GARVEL_TEST_PNG names a folder to which each test writes the window as it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedHost.h"
#include "host/document/DocumentLoader.h"
#include "host/screen/DriverRender.h"

namespace zvt::test {
namespace {

using host::Outcome;

constexpr std::uint32_t kNotFound = 25;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr ColorRef kRgb = 0xFFFFFF;
/// More moves than the small documents here have positions.
constexpr std::size_t kMostSteps = 1000;

class Selection : public testing::Test {
protected:
  void open(std::string_view json) {
    document_ = host::loadDocument(json);
    host_ = std::make_unique<host::DisplayHost>(library_.entry(), reinterpret_cast<std::uint64_t>(document_->handle()),
                                                kWindowWidth, kWindowHeight);
    ASSERT_EQ(host_->openWindow(), Outcome{});
    picture_ = pixels();
    host_->clearParentMessages();
  }
  void TearDown() override {
    const char* folder = std::getenv("GARVEL_TEST_PNG");
    if (folder == nullptr || !host_) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    host::writePng(host_->window()->surface(), std::string(folder) + "/" + test->name() + ".png");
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
  std::vector<ZQRPOStag> walk(std::uint32_t operation) {
    std::vector<ZQRPOStag> reached;
    ZQRPOStag position;
    for (std::uint32_t answer = find(1, position); answer == 0 && reached.size() < kMostSteps;
         answer = find(operation, position))
      reached.push_back(position);
    return reached;
  }

  std::vector<ColorRef> pixels() {
    std::vector<ColorRef> all;
    for (int y = 0; y < kWindowHeight; ++y)
      for (int x = 0; x < kWindowWidth; ++x) all.push_back(host_->window()->surface().pixel(x, y) & kRgb);
    return all;
  }
  /// The pixels of the area, right and bottom excluded, that show the picture inverted: the highlight.
  int highlighted(int left, int top, int right, int bottom) {
    const std::vector<ColorRef> now = pixels();
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x);
        count += now[at] != picture_[at] && now[at] == (picture_[at] ^ kRgb);
      }
    return count;
  }
  /// The pixels of the area that differ from the picture at all.
  int changed(int left, int top, int right, int bottom) {
    const std::vector<ColorRef> now = pixels();
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x);
        count += now[at] != picture_[at];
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

}  // namespace
}  // namespace zvt::test
