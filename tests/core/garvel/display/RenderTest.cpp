// The command's pictures of a page, over the stand-in document sized as the sample's page: 4 by 2 inches.
#include <gtest/gtest.h>

#include "FakeDocument.h"
#include "host/document/DocumentLoader.h"
#include "host/screen/DriverRender.h"

GARVEL_ENTRY std::uint32_t DEProc(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument,
                                  ZQRDGENINFOtag* block);

namespace zvt::test {
namespace {

constexpr ColorRef kInk = 0x0000FF;
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kMargin = 0x404040;

class Render : public testing::Test {
protected:
  void SetUp() override {
    fakeDocument() = FakeDocument{};
    fakeDocument().page = {0, 0, 5760, 2880};
    fakeDocument().dpi = 1440;
  }
  ColorRef at(host::DeviceContext& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

  std::unique_ptr<host::Document> document_ = host::loadDocumentFile("samples/hello.json");
};

TEST_F(Render, SizesThePage) {
  EXPECT_EQ(host::pageImageSize(*document_, 0, std::nullopt), (GDIPOINTtag{384, 192}));
  EXPECT_EQ(host::pageImageSize(*document_, 0, 1000), (GDIPOINTtag{1000, 500}));
  const auto large = host::loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 144000, 14400],
                                           "dpi": [1440, 1440], "items": []}]})");
  EXPECT_EQ(host::pageImageSize(*large, 0, std::nullopt), (GDIPOINTtag{4096, 409}));
  EXPECT_THROW(host::pageImageSize(*document_, 1, std::nullopt), host::RenderError);
}

/// An entry that answers the given code to one window message and passes every other message on.
template <DisplayMessage refused, std::uint32_t code>
std::uint32_t refusing(std::uint16_t message, std::uint32_t argument, std::uint64_t pointer, ZQRDGENINFOtag* block) {
  const std::uint32_t result = DEProc(message, argument, pointer, block);
  return message == static_cast<std::uint16_t>(refused) ? code : result;
}

TEST_F(Render, AWindowFailsWhenAMessageAnswersACode) {
  const auto check = [&](host::DEProcFunction entry) {
    try {
      host::drawWindow(entry, *document_, 0, 64, 48);
      ADD_FAILURE() << "drew";
    } catch (const host::RenderError& error) {
      EXPECT_EQ(error.code(), 7u);
    }
  };
  check(&refusing<DisplayMessage::Open, 7>);
  check(&refusing<DisplayMessage::Size, 7>);
  check(&refusing<DisplayMessage::Update, 7>);
  check(&refusing<DisplayMessage::Background, 7>);
  EXPECT_NE(host::drawWindow(&DEProc, *document_, 0, 64, 48), nullptr);
}

TEST_F(Render, FindsThePagesHeaderInAnyOfItsRuns) {
  // In runs of one item, the section's opening item fills the first run and its header stands in the second.
  const auto cut = host::loadDocument(R"({"runLength": 1, "sections": [{"type": 6, "rect": [0, 0, 5760, 2880],
                                         "dpi": [1440, 1440], "items": [["Rectangle", [0, 0, 10, 10]]]}]})");
  EXPECT_EQ(host::firstDrawing(*cut), 0u);
  EXPECT_EQ(host::pageImageSize(*cut, 0, std::nullopt), (GDIPOINTtag{384, 192}));
}

TEST_F(Render, SizesThePageAsTheEngineExportsIt) {
  // Without a resolution the engine sees a page of ten inches; a slide is at most ten inches a side.
  const struct {
    int type;
    const char* rect;
    const char* dpi;
    GDIPOINTtag size;
  } cases[] = {{6, "[0, 0, 14400, 7200]", "[0, 0]", {1920, 960}},
               {6, "[0, 0, 1440, 720]", "[0, 0]", {1440, 720}},
               {6, "[0, 0, 2880, 1440]", "[1440, 0]", {192, 96}},
               {6, "[0, 0, 2880, 1440]", "[0, 720]", {384, 192}},
               {7, "[0, 0, 1440, 720]", "[0, 0]", {960, 480}},
               {7, "[0, 0, 14400, 7200]", "[1440, 1440]", {960, 480}},
               {7, "[0, 0, 28800, 7200]", "[1440, 1440]", {960, 240}},
               {8, "[0, 0, 1440, 720]", "[0, 0]", {1440, 720}},
               // Each axis by its own resolution, and what is not a whole pixel is cut.
               {6, "[0, 0, 2880, 1440]", "[1440, 720]", {192, 192}},
               {6, "[0, 0, 2880, 1440]", "[720, 1440]", {384, 96}},
               {6, "[0, 0, 11800, 1440]", "[1440, 1440]", {786, 96}}};
  for (const auto& page : cases) {
    SCOPED_TRACE(std::to_string(page.type) + " " + page.rect + " " + page.dpi);
    const auto document =
        host::loadDocument(R"({"sections": [{"type": )" + std::to_string(page.type) + R"(, "rect": )" + page.rect +
                           R"(, "dpi": )" + page.dpi + R"(, "items": []}]})");
    EXPECT_EQ(host::pageImageSize(*document, 0, std::nullopt), page.size);
  }
}

TEST_F(Render, TurnsThePicturesShapeWithThePage) {
  // The engine takes a quarter turn first, then a half turn, then three quarters.
  const struct {
    int imageFlags;
    GDIPOINTtag size;
  } cases[] = {{0x80, {192, 288}}, {0x100, {288, 192}}, {0x200, {192, 288}}, {0x300, {288, 192}}, {0x8C, {192, 288}}};
  for (const auto& turn : cases) {
    SCOPED_TRACE(turn.imageFlags);
    const auto turned = host::loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 4320, 2880], "dpi": [1440, 1440],
                                             "imageFlags": )" +
                                           std::to_string(turn.imageFlags) + R"(, "items": []}]})");
    EXPECT_EQ(host::pageImageSize(*turned, 0, std::nullopt), turn.size);
  }
}

TEST_F(Render, DrawsThePageIntoAnImage) {
  const auto image = host::drawPage(DEProc, *document_, 0, 400);
  ASSERT_EQ(image->width(), 400);
  ASSERT_EQ(image->height(), 200);
  // Bands of a tenth of the page: the first two in ink.
  EXPECT_EQ(at(*image, 5, 5), kInk);
  EXPECT_EQ(at(*image, 395, 35), kInk);
  EXPECT_EQ(at(*image, 200, 100), kWhite);
  EXPECT_EQ(at(*image, 200, 199), kWhite);
  const std::string png = host::encodePng(*image);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(Render, ShowsThePageAsAWindowDoes) {
  const auto image = host::drawWindow(DEProc, *document_, 0, 500, 300);
  EXPECT_EQ(at(*image, 3, 3), kMargin);
  // The page at 100 %, 384 by 192 pixels, centred: from (58, 54).
  EXPECT_EQ(at(*image, 60, 56), kInk);
  EXPECT_EQ(at(*image, 250, 200), kWhite);
  EXPECT_EQ(at(*image, 250, 250), kMargin);
}

TEST_F(Render, AWindowDrawsEveryStepOfALongPage) {
  // The update draws six steps and each idle-time message twenty more, straight onto the window: the host keeps
  // sending idle-time messages until one draws nothing.
  constexpr int kSteps = 200;
  fakeDocument().steps = std::vector<std::uint32_t>(kSteps, 0);
  host::drawWindow(DEProc, *document_, 0, 500, 300);
  EXPECT_EQ(fakeDocument().stepsRun, kSteps + 1);
}

TEST_F(Render, ReportsTheEnginesFailure) {
  fakeDocument().steps = {0, 13};
  EXPECT_THROW(host::drawPage(DEProc, *document_, 0, 400), host::RenderError);
  EXPECT_THROW(host::drawWindow(DEProc, *document_, 0, 500, 300), host::RenderError);
}

}  // namespace
}  // namespace zvt::test
