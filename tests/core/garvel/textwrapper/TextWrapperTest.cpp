// The text wrapper over the reference host's text functions, on real fonts. Text at a point is set in Liberation
// Mono at size 50, whose every character is 30 units wide, so that wrapped widths are exact.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../support/Helpers.h"
#include "abi/Chunk.h"
#include "abi/ChunkRecords.h"
#include "garvel/TextRecords.h"
#include "garvel/TextWrapper.h"
#include "garvel/interfaces/ZVSymbolRenderer.h"
#include "host/document/Document.h"
#include "host/document/HostUtility.h"
#include "host/text/Fonts.h"
#include "host/text/TextDevice.h"
#include "support/Recorder.h"
#include "support/StreamInfo.h"
#include "zvt/geometry/VRect.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Style.h"

namespace zvt {
namespace {

constexpr int kUnits = 1440;
constexpr int kMonoSize = 50;
// Goes with kMonoSize: the advance is 0.6 of the size, 50 * 0.6 = 30, so changing the size means
// changing this too.
constexpr int kMonoAdvance = 30;

// One recorded device call. Fills set just the position, with an empty text, and leave the other
// fields at their defaults.
struct Drawn {
  std::string text;
  double x, y;
  int weight = 400;
  bool italic = false;
  ColorRef color = 0;
  double angle = 0;
};

class RecordingDevice final : public host::TextDevice {
public:
  void drawRun(const host::TextPlacement& placement, const host::TextRun& run) override {
    // Copies the text into a string of its own, so a recorded run stays readable after the frame
    // or text that it came from is destroyed.
    runs.push_back(
        {std::string(run.text), placement.x, placement.y, run.weight, run.italic, run.color, placement.angle});
  }
  // The left and top go into x and y, so tests can check where a fill starts; its size and colour
  // are not kept.
  void fillRect(const host::TextPlacement&, double left, double top, double, double, ColorRef) override {
    fills.push_back({"", left, top});
  }
  std::vector<Drawn> runs;
  std::vector<Drawn> fills;
};

class NoSymbols final : public ZVSymbolRenderer {
public:
  // A frame needs a renderer even when its text has no symbols. This one answers size and draw
  // requests with -1.
  int getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN*, tagFRAMECB_GETSYMBOLSIZEOUT*) override { return -1; }
  int drawSymbol(tagFRAMECB_DRAWSYMBOLIN*, tagFRAMECB_DRAWSYMBOLOUT*) override { return -1; }
  int vectorTransform(tagFRAMECB_VECTORTRANSFORM*, tagFRAMECB_VECTORTRANSFORMOUT*) override { return 0; }
};

/// A document, the block and context that the host draws through, and the host options that the wrapper sets.
class Host {
public:
  // Builds a document with a single section that holds a single text frame, which is why the tests
  // ask for item 0 of section 0. The block then points to this object, its context and its device,
  // so a Host has to stay where it was constructed.
  explicit Host(std::u16string frameText = u"") {
    host::DocumentBuilder builder;
    builder.beginSection(SectionType::Vector, 0, u"");
    builder.record(+ItemKind::BeginTextFrame, std::vector<std::uint8_t>(40));
    builder.text(std::move(frameText));
    builder.record(+ItemKind::EndTextFrame, {});
    builder.endSection();
    document = builder.finish();
    block.chunker = reinterpret_cast<std::uint64_t>(document->handle());
    block.displayContext = &context;
    // The option callbacks below are lambdas without captures, so this pointer is their only way
    // back to the Host.
    block.component = this;
    block.getOption = [](ZQRDGENINFOtag* b, std::uint32_t option, std::uint32_t, void* value) -> std::uint16_t {
      Host& self = *static_cast<Host*>(b->component);
      // Other options get the answer 0 and leave the value unwritten.
      if (option != kFitPercentOption) return 0;
      // Fails a read only while the block is marked as fitting a frame, so reads outside the
      // search do not use up the count. The count goes down before the bail-out, so each planned
      // failure is spent once.
      if ((b->optionState & kFitPercentState) && self.abandonReads > 0) {
        --self.abandonReads;
        UTBailOutEx(static_cast<std::uint32_t>(Result::Cancelled), 0, 0);
      }
      *static_cast<std::uint32_t*>(value) = self.percent;
      return 1;
    };
    block.setOption = [](ZQRDGENINFOtag* b, std::uint32_t option, std::uint32_t, void* value) -> std::uint16_t {
      Host& self = *static_cast<Host*>(b->component);
      if (option != kFitPercentOption) return 0;
      self.percent = *static_cast<std::uint32_t*>(value);
      // Keeps a log of each value set, including the one that puts the option back, so a list
      // ending in 80 shows that the wrapper restored it.
      self.percents.push_back(self.percent);
      return 1;
    };
    context.device = &device;
  }

  std::unique_ptr<host::Document> document;
  ZQRDGENINFOtag block{};
  ZQRDUCONTEXTtag context;
  RecordingDevice device;
  // Made from block before the constructor body runs, since members are initialised in the order
  // of their declaration; block has to stay declared above it.
  GenInfo gen{block};
  std::uint32_t percent = 80;  ///< The option as the host keeps it.
  std::vector<std::uint32_t> percents;
  int abandonReads = 0;  ///< How many of the host's next reads of the option give up with code 20.
};

BasicStyle monospaced() {
  BasicStyle style;
  style.setFont(Font(u"Liberation Mono", kMonoSize));
  return style;
}

constexpr unsigned flag(ImageFlag bit) { return static_cast<unsigned>(bit); }

// Borrows the string's buffer, so the string must live until the call that reads it returns. A
// temporary passed within the call's own arguments does, as it lasts to the end of the full
// expression.
const unsigned short* chars(const std::u16string& text) { return reinterpret_cast<const unsigned short*>(text.data()); }

std::vector<std::string> drawnTexts(const RecordingDevice& device) {
  std::vector<std::string> texts;
  texts.reserve(device.runs.size());
  for (const Drawn& run : device.runs) texts.push_back(run.text);
  return texts;
}

TEST(TextWrapper, WrapsTextAtAPointAtSpacesAndKeepsLongWordsWhole) {
  struct Case {
    std::u16string text;
    int width;
    std::vector<int> widths;
    std::vector<std::string> drawn;
  };
  // The width 75 * 30 / 10 is 225 units, or seven and a half characters. "one two" takes 7 * 30 =
  // 210 and fits, while "three" goes to the next line, and the space at the break adds nothing to
  // the width. Ten letters without a space take 300 and stay on one line. A width of 0 turns
  // wrapping off, leaving just the breaks in the text, and "\r\n" counts as one break.
  const Case cases[] = {
      {u"one two three", 75 * kMonoAdvance / 10, {7 * kMonoAdvance, 5 * kMonoAdvance}, {"one two", "three"}},
      {u"abcdefghij", 75 * kMonoAdvance / 10, {10 * kMonoAdvance}, {"abcdefghij"}},
      {u"one two", 0, {7 * kMonoAdvance}, {"one two"}},
      {u"a\r\nb", 0, {kMonoAdvance, kMonoAdvance}, {"a", "b"}},
  };
  for (const Case& c : cases) {
    Host host;
    SimpleLog log;
    TextWrapper wrapper(log);
    wrapper.applyStyle(host.gen, monospaced(), 0);
    VRect extent;
    void* handle = nullptr;
    // The style is applied first here, as in the other tests that make text or frames, because it
    // supplies the font that the text is measured in.
    ASSERT_EQ(wrapper.createTextAtPoint(host.gen, c.width, chars(c.text), static_cast<unsigned int>(c.text.size()),
                                        kUnits, kUnits, ZVHorizAligntag::Left, extent, &handle),
              0u);
    ASSERT_EQ(wrapper.textAtPointLineCount(handle), static_cast<int>(c.widths.size()));
    // A line number past the end still gets the common line height for text at a point. Frames
    // differ: they answer 0 for a line that they do not have.
    const int lineHeight = wrapper.textAtPointLineHeight(handle, 99);
    EXPECT_GT(lineHeight, kMonoSize);
    // The extent is as wide as the widest line, so lines of 210 and 150 units give 210, and as
    // high as all the lines together.
    EXPECT_EQ(extent.width(), *std::max_element(c.widths.begin(), c.widths.end()));
    EXPECT_EQ(extent.height(), lineHeight * static_cast<int>(c.widths.size()));
    EXPECT_EQ(wrapper.displayTextAtPoint(handle, {0, 0}), 0u);
    EXPECT_EQ(drawnTexts(host.device), c.drawn);
    EXPECT_EQ(wrapper.destroyTextAtPoint(handle), 0u);
  }
}

TEST(TextWrapper, DrawsLinesAlongTheTurnThatItsGlyphsTake) {
  // A page mirrored one way turns its text the other way on the screen; the lines follow the glyphs.
  struct Case {
    unsigned imageFlags;
    int rotation;
    int along;  ///< the way the glyphs read down the page: -1 up, 1 down
  };
  // Rotations are in tenths of a degree, so 900 and 2700 are quarter turns. One mirror reverses
  // the way the text reads, and two cancel out: 900 reads up unmirrored, down with MirrorX alone,
  // and up again with both flags.
  const Case cases[] = {
      {0, 900, -1},
      {flag(ImageFlag::MirrorX), 900, 1},
      {flag(ImageFlag::MirrorY), 2700, -1},
      {flag(ImageFlag::MirrorX) | flag(ImageFlag::MirrorY), 900, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.imageFlags << ", rotation " << c.rotation);
    Host host;
    SimpleLog log;
    test::StreamInfo page;
    page.imageFlags = c.imageFlags;
    TextWrapper wrapper(log);
    // The wrapper is given a pointer to the page, which is declared before it and so outlives it.
    wrapper.chunkerInfo = &page;
    wrapper.applyStyle(host.gen, monospaced(), c.rotation);
    const std::u16string text = u"ab\nabcd";
    VRect extent;
    void* handle = nullptr;
    wrapper.createTextAtPoint(host.gen, 0, chars(text), 7, kUnits, kUnits, ZVHorizAligntag::Right, extent, &handle);
    wrapper.displayTextAtPoint(handle, {1000, 1000});
    const int lineHeight = wrapper.textAtPointLineHeight(handle, 0);
    ASSERT_EQ(host.device.runs.size(), 2u);
    // Text that reads up has along = -1 and a drawing angle with a sine of 1, hence the change of
    // sign.
    EXPECT_NEAR(std::sin(host.device.runs[0].angle), -c.along, 1e-9)
        << "the glyphs read up the page at a positive angle";
    // Turned a quarter, the shorter line moves on along the text by what it lacks, and the next line stands a line
    // further on the side that the glyphs' feet face: to the right of text that reads up, to the left of text that
    // reads down.
    EXPECT_EQ(host.device.runs[0].x, 1000);
    // Right alignment shifts the shorter line: "ab" is 60 units and "abcd" 120, so it lacks 60,
    // which is 2 * 30. Reading up, it starts at 1000 - 60 = 940, while the longer line starts at
    // 1000 itself.
    EXPECT_EQ(host.device.runs[0].y, 1000 + c.along * 2 * kMonoAdvance);
    EXPECT_EQ(host.device.runs[1].x, 1000 - c.along * lineHeight);
    EXPECT_EQ(host.device.runs[1].y, 1000);
    wrapper.destroyTextAtPoint(handle);
  }
}

TEST(TextWrapper, StopsLinesAtTheEdgeOfTheIntegers) {
  Host host;
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  const std::u16string text = u"a\nb";
  VRect extent;
  void* handle = nullptr;
  wrapper.createTextAtPoint(host.gen, 0, chars(text), 3, kUnits, kUnits, ZVHorizAligntag::Left, extent, &handle);
  constexpr int kMax = std::numeric_limits<int>::max();
  // Starts one below the largest int, so adding a line height of more than 50 would overflow. The
  // sum has to stop at the limit and not wrap round to a negative coordinate.
  wrapper.displayTextAtPoint(handle, {0, kMax - 1});
  wrapper.destroyTextAtPoint(handle);
  ASSERT_EQ(host.device.runs.size(), 2u);
  // The second line would start a line height further down, beyond the largest coordinate.
  EXPECT_EQ(host.device.runs[1].y, kMax);
}

TEST(TextWrapper, GivesTheHostTheAttributeBitsOfTheStylesFont) {
  struct Case {
    const char* name;
    void (*edit)(Font&);
    FontAttribute bit;
  };
  // Both kinds of underline give the same bit, so the host cannot tell them apart from the
  // attributes alone.
  const Case cases[] = {
      {"underlined", [](Font& f) { f.setDecorations(kDecorationUnderline); }, FontAttribute::Underline},
      {"double underlined", [](Font& f) { f.setDecorations(kDecorationDoubleUnderline); }, FontAttribute::Underline},
      {"italic", [](Font& f) { f.setItalic(true); }, FontAttribute::Italic},
      {"bold", [](Font& f) { f.setWeight(Font::kBold); }, FontAttribute::Bold},
      {"struck", [](Font& f) { f.setDecorations(kDecorationStrikeThrough); }, FontAttribute::Strikeout},
      {"small caps", [](Font& f) { f.setLetterCase(LetterCase::SmallCaps); }, FontAttribute::SmallCaps},
      {"all caps", [](Font& f) { f.setLetterCase(LetterCase::AllCaps); }, FontAttribute::AllCaps},
      {"superscript", [](Font& f) { f.setVerticalPosition(VerticalPosition::Superscript); },
       FontAttribute::Superscript},
      {"subscript", [](Font& f) { f.setVerticalPosition(VerticalPosition::Subscript); }, FontAttribute::Subscript},
      {"hidden", [](Font& f) { f.setHidden(true); }, FontAttribute::Hidden},
  };
  for (const Case& c : cases) {
    BasicStyle style;
    Font font(u"Liberation Sans", 200);
    // An untouched style has no bits set, so whatever shows up after the edit comes from the edit.
    EXPECT_EQ(fontAttributesOf(style), 0u);
    c.edit(font);
    style.setFont(font);
    // Compares the whole word and not just the expected bit, so an extra attribute fails the case
    // as well.
    EXPECT_EQ(fontAttributesOf(style), static_cast<std::uint32_t>(c.bit)) << c.name;
  }
}

TEST(TextWrapper, SetsTextInTheFontWeightSlantDecorationsAndColoursOfItsStyle) {
  struct Case {
    const char* name;
    std::uint32_t weight;
    bool italic;
    std::uint32_t decorations;
    bool background;
    bool blackText;
    int drawnWeight;
    std::size_t fills;  ///< Lines under or through the text, and an opaque background.
    ColorRef drawnColor;
  };
  // ColorRef holds blue in the highest of its three colour bytes, so 0xFF0000 is blue and not red.
  constexpr ColorRef kBlue = 0xFF0000;
  // Weights 699 and 700 stand on either side of the step to bold: the first is drawn at 400, the
  // second at 700. An underline and a strike-through are one fill each, which makes 2, and a
  // background is 1. Black text replaces the brush colour with 0 whatever the style says.
  const Case cases[] = {
      {"regular", 699, false, 0, false, false, 400, 0, kBlue},
      {"bold", 700, false, 0, false, false, 700, 0, kBlue},
      {"italic", 400, true, 0, false, false, 400, 0, kBlue},
      {"underlined and struck", 400, false, kDecorationUnderline | kDecorationStrikeThrough, false, false, 400, 2,
       kBlue},
      {"on a background", 400, false, 0, true, false, 400, 1, kBlue},
      {"for black text", 400, false, 0, false, true, 400, 0, 0},
  };
  for (const Case& c : cases) {
    Host host;
    host.context.blackText = c.blackText;
    SimpleLog log;
    TextWrapper wrapper(log);
    BasicStyle style = monospaced();
    Font font(u"Liberation Mono", kMonoSize);
    font.setWeight(c.weight);
    font.setItalic(c.italic);
    font.setDecorations(c.decorations);
    style.setFont(font);
    style.setTextBrush(Brush(kBlue, 0));
    if (c.background) style.setBackgroundBrush(Brush(0x00FF00, 0));
    wrapper.applyStyle(host.gen, style, 0);
    const std::u16string text = u"ab";
    VRect extent;
    void* handle = nullptr;
    ASSERT_EQ(
        wrapper.createTextAtPoint(host.gen, 0, chars(text), 2, kUnits, kUnits, ZVHorizAligntag::Left, extent, &handle),
        0u);
    wrapper.displayTextAtPoint(handle, {0, 0});
    wrapper.destroyTextAtPoint(handle);
    ASSERT_EQ(host.device.runs.size(), 1u) << c.name;
    EXPECT_EQ(host.device.runs[0].weight, c.drawnWeight) << c.name;
    EXPECT_EQ(host.device.runs[0].italic, c.italic) << c.name;
    EXPECT_EQ(host.device.runs[0].color, c.drawnColor) << c.name;
    EXPECT_EQ(host.device.fills.size(), c.fills) << c.name;
  }
}

// Sits at the origin, so its width and height are also its right and bottom edges.
VRect box(int width, int height) { return VRect({0, 0, width, height}, VRect::LeftTop, nullptr, nullptr); }

TEST(TextWrapper, MakesFramesAtTheResolutionOfTheirScale) {
  Host host(u"Frame text");
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  NoSymbols symbols;
  VRect formatted;
  void* handle = nullptr;
  // The horizontal scale is 0.5 and the vertical 1.0, so a document resolution of 600 becomes 600
  // / 0.5 = 1200 across and stays 600 down.
  ASSERT_EQ(wrapper.createFrame(host.gen, box(5000, 5000), chunk::itemId(0, 0), 0, 0.5f, 1.0f, 600, 600, 4.0f, symbols,
                                formatted, &handle),
            0u);
  EXPECT_EQ(wrapper.getDUFrameInfo(handle)->xResolution, 1200);
  EXPECT_EQ(wrapper.getDUFrameInfo(handle)->yResolution, 600);
  // The two halves of the word form a ratio: 20000 over 5000 is 4, the 4.0 passed to createFrame.
  EXPECT_EQ(host.context.scale, 20000u << 16 | 5000u);
  EXPECT_EQ(wrapper.frameLineCount(handle), 1);
  EXPECT_GT(formatted.width(), 0);
  EXPECT_EQ(formatted.height(), wrapper.frameLineHeight(handle, 0));
  EXPECT_EQ(wrapper.frameLineHeight(handle, 1), 0);
  EXPECT_TRUE(host.percents.empty());  // it fits: made once, no option changed
  wrapper.destroyFrame(handle);

  // Begins as a real address, so the null check at the end proves that a refused call clears the
  // handle and does not just leave it alone.
  void* refused = &host;
  EXPECT_TRUE(failsWith(
      [&] { wrapper.createFrame(host.gen, box(10, 10), 0, 0, -1, 1, 600, 600, 1, symbols, formatted, &refused); },
      Result::BadArgument, "Scale must not be less than zero"));
  EXPECT_TRUE(failsWith(
      [&] { wrapper.createFrame(host.gen, box(10, 10), 0, 0, 1, 1, 0, 600, 1, symbols, formatted, &refused); },
      Result::BadArgument, "Document UPI must be greater than zero"));
  EXPECT_EQ(refused, nullptr);
}

TEST(TextWrapper, ChecksHandlesAgainstItsOwnRecords) {
  Host host(u"x");
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  NoSymbols symbols;
  VRect formatted;
  void* frame = nullptr;
  wrapper.createFrame(host.gen, box(500, 500), 0, 0, 1, 1, kUnits, kUnits, 1, symbols, formatted, &frame);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(wrapper.destroyFrame(frame), 0u);
  int stranger = 0;
  // A handle that has been destroyed, a null one and an address that the wrapper did not hand out
  // are all refused. The handle therefore has to be compared with the wrapper's records before
  // anything is read through it.
  for (void* handle : {frame, static_cast<void*>(nullptr), static_cast<void*>(&stranger)}) {
    EXPECT_TRUE(failsWith([&] { wrapper.frameLineCount(handle); }, Result::BadArgument, "Invalid value for frameData"));
    EXPECT_TRUE(failsWith([&] { wrapper.destroyFrame(handle); }, Result::BadArgument, "Invalid value for frameData"));
    // The one lookup here that answers an unknown handle with null instead of failing, so its
    // callers have to check the result.
    EXPECT_EQ(wrapper.getDUFrameInfo(handle), nullptr);
    EXPECT_TRUE(
        failsWith([&] { wrapper.textAtPointLineCount(handle); }, Result::BadArgument, "Invalid value for textInfo"));
  }
}

TEST(TextWrapper, ShrinksAFrameByBisectionAndRestoresTheOption) {
  const std::u16string text(400, u'w');
  Host host(text);
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  NoSymbols symbols;
  VRect formatted;
  void* handle = nullptr;
  const auto shrink = static_cast<unsigned int>(FrameFlag::ShrinkToFit);
  ASSERT_EQ(wrapper.createFrame(host.gen, box(10, 10), 0, shrink, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle),
            0u);
  // Never fits: the percentage that it keeps is the last it tried.
  EXPECT_EQ(host.percents, (std::vector<std::uint32_t>{52, 28, 16, 10, 7, 80}));
  // The mark that a search is running must be gone too, not just the percentage restored.
  EXPECT_EQ(host.block.optionState & kFitPercentState, 0u);
  host.percents.clear();
  wrapper.displayFrame(box(10, 10), handle);
  // Drawing sets the percentage that the frame was kept at and then restores the host's value, as
  // the frame's lines were laid out for 7 and not 80.
  EXPECT_EQ(host.percents, (std::vector<std::uint32_t>{7, 80}));
  EXPECT_FALSE(host.device.runs.empty());
  wrapper.destroyFrame(handle);
}

TEST(TextWrapper, KeepsTheLargestPercentageAtWhichTheFrameFits) {
  std::u16string text;
  // The spaces give the text places to wrap, so its height depends on how many words fit a line at
  // each percentage.
  for (int i = 0; i < 60; ++i) text += u"ww ";
  Host host(text);
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  NoSymbols symbols;
  const auto shrink = static_cast<unsigned int>(FrameFlag::ShrinkToFit);
  // Hands the new frame to the caller, who has to destroy it.
  const auto make = [&](const VRect& rect, unsigned int flags, VRect& formatted) {
    void* handle = nullptr;
    EXPECT_EQ(wrapper.createFrame(host.gen, rect, 0, flags, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle), 0u);
    return handle;
  };
  VRect natural;
  const int width = 2000;
  // Without the shrink flag the frame keeps its size, and formatted reports the full height of the
  // text even though the box is just 10 high. That height is the base for the shares below.
  wrapper.destroyFrame(make(box(width, 10), 0, natural));
  // Room for the text at about each of these shares of its size, each search ending on a percentage either side.
  for (const double share : {0.9, 0.8, 0.71, 0.6, 0.45, 0.3, 0.2}) {
    // The share counts twice because smaller text is both lower and narrower, so more of it fits
    // on each line. At 0.6 the text needs about 0.36 of its natural height.
    const int height = static_cast<int>(natural.height() * share * share);
    host.percents.clear();
    VRect formatted;
    void* handle = make(box(width, height), shrink, formatted);
    // When the last try of a search is too large, the frame has to be made again at the largest
    // percentage that did fit, or this check fails.
    EXPECT_LE(formatted.height(), height) << share << " kept " << testing::PrintToString(host.percents);
    EXPECT_LE(formatted.width(), width) << share;
    // Drawn at the percentage that it was last made at, before the option was set back.
    ASSERT_GE(host.percents.size(), 2u);
    // The last entry is the restored 80, so the one before it is the percentage of the final make.
    // The size check above keeps the index from going below zero.
    const std::uint32_t kept = host.percents[host.percents.size() - 2];
    host.percents.clear();
    wrapper.displayFrame(box(width, height), handle);
    EXPECT_EQ(host.percents, (std::vector<std::uint32_t>{kept, 80}));
    wrapper.destroyFrame(handle);
  }
}

TEST(TextWrapper, SurvivesAHostThatGivesUpDuringTheSearch) {
  struct Case {
    int abandonedReads;
    unsigned int result;
  };
  // Once: the frame is made again at the percentage before. Twice: that fails too, and so does the frame.
  for (const Case c : {Case{1, 0}, Case{2, static_cast<unsigned int>(Result::Cancelled)}}) {
    Host host(std::u16string(400, u'w'));
    SimpleLog log;
    // Taken after the Host exists and compared once the wrapper is gone, so the difference is what
    // the wrapper and its frames left behind.
    const std::uint64_t before = host::liveNativeBlocks();
    {
      TextWrapper wrapper(log);
      wrapper.applyStyle(host.gen, monospaced(), 0);
      NoSymbols symbols;
      VRect formatted;
      void* handle = &host;
      // Set after the style is applied, and counted down only by reads made during the search.
      host.abandonReads = c.abandonedReads;
      EXPECT_EQ(wrapper.createFrame(host.gen, box(10, 10), 0, static_cast<unsigned int>(FrameFlag::ShrinkToFit), 1, 1,
                                    kUnits, kUnits, 1, symbols, formatted, &handle),
                c.result);
      // The handle starts as a non-null address, so a failed call must clear it and a successful
      // one must not.
      EXPECT_EQ(handle == nullptr, c.result != 0);
      // The option and the search mark are put back whether the call succeeds or fails.
      EXPECT_EQ(host.percent, 80u);
      EXPECT_EQ(host.block.optionState & kFitPercentState, 0u);
      ASSERT_FALSE(log.entries().empty());
      // The first failure is logged even when the second attempt succeeds and the call returns 0.
      EXPECT_EQ(log.entries().front().message, "Exception in TextWrapper when calling DUCreateFrame (ZQRERR 20)");
      if (handle) {
        EXPECT_GT(wrapper.frameLineCount(handle), 0);
        wrapper.destroyFrame(handle);
      }
    }
    EXPECT_EQ(host::liveNativeBlocks(), before);
  }
}

TEST(TextWrapper, ClassifiesTheItemsOfAFrameForTheHost) {
  struct Case {
    std::uint32_t type, subtype, preset, answer;
  };
  // The preset 9 is not an answer that the callback gives, so a 9 that comes back means the output
  // was left untouched. Type 0 with subtype 1 is answered with 1, but with subtype 2 it is left
  // alone; type 68 gets 2 for one subtype and nothing for the other.
  const Case cases[] = {
      {0, 1, 9, 1},    {0, 2, 9, 9},    {68, 0x2E0014, 9, 2}, {68, 5, 9, 9},
      {805, 77, 9, 2}, {1025, 0, 9, 2}, {7, 0, 9, 0},         {0x100, 0, 9, 0},
  };
  for (const Case& c : cases) {
    tagFRAMECB_CLASSIFYIN in{c.type, c.subtype};
    tagFRAMECB_CLASSIFYOUT out{c.preset};
    EXPECT_EQ(FrameCallbackFunc(nullptr, 1, &in, &out, nullptr), 0);
    EXPECT_EQ(out.answer, c.answer) << c.type << " " << c.subtype;
  }
  std::uint32_t word = 5;
  // Request 6 clears the word that it is given, while request 7 succeeds and leaves it as it was,
  // which is why the word is set to 5 again in between.
  EXPECT_EQ(FrameCallbackFunc(nullptr, 6, nullptr, &word, nullptr), 0);
  EXPECT_EQ(word, 0u);
  word = 5;
  EXPECT_EQ(FrameCallbackFunc(nullptr, 7, nullptr, &word, nullptr), 0);
  EXPECT_EQ(word, 5u);
}

TEST(TextWrapper, HandsTheFramesSymbolRequestsToItsRenderer) {
  class Symbols final : public ZVSymbolRenderer {
  public:
    int getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN* in, tagFRAMECB_GETSYMBOLSIZEOUT* out) override {
      // Doubling the id makes the reply depend on the request: 21 has to come back as 42, which
      // shows that both records reached this renderer.
      out->width = in->symbolId * 2;
      return 0;
    }
    int drawSymbol(tagFRAMECB_DRAWSYMBOLIN*, tagFRAMECB_DRAWSYMBOLOUT*) override { return -1; }
    int vectorTransform(tagFRAMECB_VECTORTRANSFORM*, tagFRAMECB_VECTORTRANSFORMOUT*) override { return 0; }
  } symbols;
  Host host(u"x");
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  VRect formatted;
  void* handle = nullptr;
  wrapper.createFrame(host.gen, box(500, 500), 0, 0, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle);
  // The host hands the frame's own callback data back: the handle.
  tagFRAMECB_GETSYMBOLSIZEIN in{21};
  tagFRAMECB_GETSYMBOLSIZEOUT out;
  EXPECT_EQ(FrameCallbackFunc(nullptr, 2, &in, &out, handle), 0);
  EXPECT_EQ(out.width, 42u);
  tagFRAMECB_DRAWSYMBOLIN draw;
  // The renderer's own result comes back to the host unchanged, here the -1 of a refused drawing.
  EXPECT_EQ(FrameCallbackFunc(nullptr, 3, &draw, &out, handle), -1);
  wrapper.destroyFrame(handle);
}

TEST(TextWrapper, KeepsAFontFailureOnceTheHostHasNoFonts) {
  // The process id in the name keeps test processes that run side by side from sharing the file.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("garvel-wrapper-no-fonts-" + std::to_string(getpid()) + ".conf");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the fonts are loaded from it. A configuration that lists no directories offers no
  // fonts.
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  // Has to follow the change of environment, so that the host drops the fonts it has loaded and
  // reads the new configuration.
  host::resetFonts();
  {
    Host host(u"x");
    SimpleLog log;
    TextWrapper wrapper(log);
    wrapper.applyStyle(host.gen, monospaced(), 0);
    NoSymbols symbols;
    VRect formatted;
    void* handle = &host;
    const auto noFonts = static_cast<unsigned int>(Result::NoValidFonts);
    EXPECT_EQ(wrapper.createFrame(host.gen, box(10, 10), 0, 0, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle),
              noFonts);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(log.entries().at(0).message, "Exception in TextWrapper when calling DUCreateFrame (ZQRERR 2819)");
    handle = &host;
    // Asks again on the same wrapper, since the failure has to last beyond the first call; text at
    // a point then gets the same code.
    EXPECT_EQ(wrapper.createFrame(host.gen, box(10, 10), 0, 0, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle),
              noFonts);
    EXPECT_EQ(handle, nullptr);
    VRect extent;
    EXPECT_EQ(
        wrapper.createTextAtPoint(host.gen, 0, chars(u"x"), 1, kUnits, kUnits, ZVHorizAligntag::Left, extent, &handle),
        noFonts);
    EXPECT_EQ(handle, nullptr);
  }
  // The variable goes first and the reset second, or the host would load the empty configuration
  // again and the tests after this one would have no fonts. The checks above are EXPECTs, which
  // let the test run on to this point when they fail.
  unsetenv("FONTCONFIG_FILE");
  host::resetFonts();
  std::filesystem::remove(config);
}

TEST(TextWrapper, LabelsTheRedactedTextOfTheFramesItDrew) {
  Host host(u"secret");
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  NoSymbols symbols;
  VRect formatted;
  void* handle = nullptr;
  wrapper.createFrame(host.gen, box(5000, 5000), 0, 0, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle);

  // One redacted id, 9, whose record has two rectangles: the host labels them top first.
  const GDIRECTtag rects[] = {{5, 30, 9, 40}, {10, 20, 14, 25}};
  REDACTIONRECORDtag record{77, rects, 2};
  std::vector<REDACTIONENTRYtag> slots(4);
  // The table has four slots, and 3 is one less than that. The same 3 is given to the table below,
  // because a lookup finds the entry only if it computes the slot in the same way.
  REDACTIONENTRYtag& entry = slots[redactionSlot(9, 3)];
  entry.key = 9;
  entry.value = reinterpret_cast<std::uint64_t>(&record);
  entry.next = kRedactionEnd;
  entry.inUse = 1;
  REDACTIONTABLEtag table{slots.data(), nullptr, 1, 3};
  // The frame borrows a table that lives on this stack. It is taken away again straight after the
  // drawing, so the labels have to come from what displayFrame gathered.
  wrapper.getDUFrameInfo(handle)->redactions = &table;
  wrapper.displayFrame(box(5000, 5000), handle);
  wrapper.getDUFrameInfo(handle)->redactions = nullptr;
  wrapper.displayTextRedactionLabels(host.gen);
  ASSERT_EQ(host.device.fills.size(), 2u);
  // The record lists the rectangle with top 30 before the one with top 20, so getting 20 first
  // shows that they were sorted.
  EXPECT_EQ(host.device.fills[0].y, 20);
  EXPECT_EQ(host.device.fills[1].y, 30);
  // Labels are used up when drawn: a second call adds nothing, and the count stays at 2.
  wrapper.displayTextRedactionLabels(host.gen);
  EXPECT_EQ(host.device.fills.size(), 2u);
  wrapper.destroyFrame(handle);
}

TEST(TextWrapper, AnnouncesAFrameAsHotspots) {
  Host host(u"linked text");
  SimpleLog log;
  TextWrapper wrapper(log);
  wrapper.applyStyle(host.gen, monospaced(), 0);
  NoSymbols symbols;
  VRect formatted;
  void* handle = nullptr;
  wrapper.createFrame(host.gen, box(5000, 5000), 0, 0, 1, 1, kUnits, kUnits, 1, symbols, formatted, &handle);
  test::Recorder recorder;
  wrapper.queryFrameHotspots(box(5000, 5000), handle, recorder.simpleVect);
  ASSERT_EQ(recorder.lines().size(), 2u);
  // Searching backwards from position 0 can match only at the start of the line, so this tests for
  // a prefix. The frame's hotspot has to come before the one for selecting its text.
  EXPECT_EQ(recorder.lines()[0].rfind("setTextFrameHotspot", 0), 0u);
  EXPECT_EQ(recorder.lines()[1].rfind("setTextSelectionHotspot", 0), 0u);
  wrapper.destroyFrame(handle);
}

}  // namespace
}  // namespace zvt
