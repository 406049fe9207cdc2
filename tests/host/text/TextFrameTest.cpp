// The host's text frames on real fonts: read from a document's chunk stream, laid out by Pango, measured, asked
// for their characters and drawn. Exact widths depend on the installed fonts, so these tests compare measures with
// one another: more text is wider, a larger size is larger in proportion, wrapped lines fit their width.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "abi/Chunk.h"
#include "abi/DrawingLayer.h"
#include "abi/HostText.h"
#include "abi/Records.h"
#include "abi/Transform.h"
#include "host/document/Document.h"
#include "host/document/DocumentLoader.h"
#include "host/document/HostUtility.h"
#include "host/text/Fonts.h"
#include "host/text/FrameReader.h"
#include "host/text/TextDevice.h"
#include "zvt/base/String.h"
#include "zvt/stream/ChunkerStyleMap.h"

namespace host {
namespace {

constexpr int kUnits = 1440;  // twentieths of a point, as a section of 1440 dots per inch has them

/// Ends the frame where the engine's callback would: at the end-text-frame record.
std::int32_t endAtFrameEnd(void*, std::uint32_t message, void* in, void* out, void*) {
  if (message != static_cast<std::uint32_t>(FrameMessage::Classify)) return 0;
  if (static_cast<tagFRAMECB_CLASSIFYIN*>(in)->type == +ItemKind::EndTextFrame)
    static_cast<tagFRAMECB_CLASSIFYOUT*>(out)->answer = static_cast<std::uint32_t>(FrameItemClass::FrameEnd);
  return 0;
}

struct RecordedRun {
  std::string text;
  double x, baseline, size;
  int weight;
  ColorRef color;
  std::vector<double> offsets;
  bool rightToLeft = false, joined = false, continuesCluster = false;
  double width = 0, smallCapsScale = 0;
};

class RecordingDevice final : public TextDevice {
public:
  void drawRun(const TextPlacement& placement, const TextRun& run) override {
    this->placement = placement;
    runs.push_back({std::string(run.text),
                    run.x,
                    run.baseline,
                    run.size,
                    run.weight,
                    run.color,
                    {run.offsets.begin(), run.offsets.end()},
                    run.rightToLeft,
                    run.joined,
                    run.continuesCluster,
                    run.width,
                    run.smallCapsScale});
  }
  void fillRect(const TextPlacement&, double, double, double width, double height, ColorRef color) override {
    fills.push_back(width * height);
    fillColors.push_back(color);
  }
  TextPlacement placement;
  std::vector<RecordedRun> runs;
  std::vector<double> fills;
  std::vector<ColorRef> fillColors;
};

/// A section whose first item begins a text frame; `write` adds the frame's items, and `after` those after the frame.
class FrameText {
public:
  template <typename Write, typename After = void (*)(DocumentBuilder&)>
  explicit FrameText(
      Write write, After after = [](DocumentBuilder&) {}) {
    DocumentBuilder builder;
    builder.beginSection(SectionType::Vector, 0, u"");
    builder.record(+ItemKind::BeginTextFrame, std::vector<std::uint8_t>(40));
    write(builder);
    builder.record(+ItemKind::EndTextFrame, {});
    after(builder);
    builder.endSection();
    document = builder.finish();
    block.chunker = reinterpret_cast<std::uint64_t>(document->handle());
    block.displayContext = &context;
    context.units[0] = context.units[2] = kUnits;
    context.units[1] = context.units[3] = kUnits;
    context.device = &device;
  }

  /// Lays the frame out `width` wide (0 for no limit), turned by `angle` radians; answers the host's code.
  std::uint32_t make(int width, std::uint32_t flags = 0, int resolution = kUnits, int xResolution = 0,
                     float angle = 0) {
    tagZVFRAMESETUPSPEC setup;
    setup.block = &block;
    setup.startItem = chunk::itemId(0, 0);
    setup.xResolution = setup.yResolution = resolution;
    if (xResolution != 0) setup.xResolution = xResolution;
    setup.formatWidth = width;
    setup.flags = flags;
    setup.callback = endAtFrameEnd;
    tagZVFRAMESTATE state;
    DUSetFrameStateDefaultVal(&block, &state);
    state.angle = angle;
    return DUCreateFrame(&info, &setup, &state, &state, 0);
  }

  std::vector<ZVLINEINFOtag> lines() {
    std::vector<ZVLINEINFOtag> lines(info.lineCount);
    const SYSNATIVEHANDLE handle = DUGetLineInfoHnd(&info);
    const auto* locked = static_cast<const ZVLINEINFOtag*>(SYSNativeLock(handle));
    std::copy(locked, locked + lines.size(), lines.begin());
    SYSNativeUnlock(handle);
    return lines;
  }

  std::vector<ZVCHARENTRYtag> characters(int line) {
    ZVCHARINFOtag chars;
    EXPECT_EQ(DUGetCharInfo(&chars, line, &info), 0u);
    return {chars.entries, chars.entries + chars.count};
  }

  ~FrameText() { DUDestroyFrame(&info); }

  std::unique_ptr<Document> document;
  ZQRDGENINFOtag block{};
  ZQRDUCONTEXTtag context;
  RecordingDevice device;
  tagZVFRAMEINFO info;
};

std::uint32_t bits(zvt::CharAttribute attribute) { return static_cast<std::uint32_t>(attribute); }

TEST(TextFrame, CasesRaisesAndHidesTextByItsAttributeItems) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"caps ");
    b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::AllCaps), 1);
    b.text(u"caps ");
    b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::AllCaps), 0);
    b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::Hidden), 1);
    b.text(u"hidden ");
    b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::Hidden), 0);
    b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::Superscript), 1);
    b.text(u"2");
  });
  ASSERT_EQ(frame.make(0), 0u);
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  ASSERT_EQ(frame.device.runs.size(), 3u);
  // Capitals reach every device as the letters they show; the hidden word is not drawn; the raised one stands
  // higher.
  EXPECT_EQ(frame.device.runs[0].text, "caps ");
  EXPECT_EQ(frame.device.runs[1].text, "CAPS ");
  EXPECT_EQ(frame.device.runs[2].text, "2");
  EXPECT_LT(frame.device.runs[2].baseline, frame.device.runs[0].baseline);
}

TEST(TextFrame, EndsSmallCapitalsWhereTheirItemTurnsThemOff) {
  // The frame opens in small capitals, which end before "plain": it is as wide as the same text with no small
  // capitals at all, as a capital A is the same in both.
  const auto width = [](bool smallCapitals) {
    FrameText frame([&](DocumentBuilder& b) {
      b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::SmallCaps), smallCapitals ? 1 : 0);
      b.text(u"A");
      b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::SmallCaps), 0);
      b.text(u"plain text");
    });
    EXPECT_EQ(frame.make(0), 0u);
    return frame.lines()[0].width;
  };
  EXPECT_EQ(width(true), width(false));

  // A small capital is a capital at the scale that the run tells the devices.
  FrameText frame([&](DocumentBuilder& b) {
    b.changeItem(+ItemKind::CharHeight, 400);
    b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::SmallCaps), 1);
    b.text(u"HHHHhhhh");
  });
  ASSERT_EQ(frame.make(0), 0u);
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  ASSERT_EQ(frame.device.runs.size(), 2u);
  const RecordedRun& capitals = frame.device.runs[0];
  const RecordedRun& small = frame.device.runs[1];
  EXPECT_EQ(small.text, "hhhh");
  ASSERT_GT(small.smallCapsScale, 0.5);
  EXPECT_LT(small.smallCapsScale, 1);
  EXPECT_NEAR(small.width, capitals.width * small.smallCapsScale, 0.01 * capitals.width);
}

TEST(TextFrame, SpacesItsCharactersAsTheirItemSays) {
  constexpr int kSpacing = 50;
  const auto width = [](int spacing, int xResolution = 0) {
    FrameText frame([&](DocumentBuilder& b) {
      b.text(u"ab");
      b.changeItem(+ItemKind::CharSpacing, static_cast<std::uint32_t>(spacing));
      b.text(u"cdef");
      b.changeItem(+ItemKind::CharSpacing, 0);
      b.text(u"gh");
    });
    EXPECT_EQ(frame.make(0, 0, kUnits, xResolution), 0u);
    return frame.lines()[0].width;
  };
  // Four characters a spacing further apart each, or closer; the text around them as it was.
  EXPECT_NEAR(width(kSpacing) - width(0), 4 * kSpacing, 1);
  EXPECT_NEAR(width(0) - width(-kSpacing / 2), 2 * kSpacing, 1);
  // The spacing is a length across the text, in the units of its x resolution, whatever its y resolution.
  EXPECT_NEAR(width(kSpacing, 2 * kUnits) - width(0, 2 * kUnits), 4 * kSpacing, 2);
}

TEST(TextFrame, IndentsItsParagraphsAsTheirItemsSay) {
  const std::u16string words = u"one two three four five six seven eight nine ten eleven twelve";
  const int width = 2000;
  struct Case {
    std::int32_t left, first, right;
  };
  for (const Case c : {Case{300, 200, 400}, Case{600, -300, 0}}) {
    SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.first) + " " + std::to_string(c.right));
    FrameText frame([&](DocumentBuilder& b) {
      b.text(u"plain");
      b.changeItem(+ItemKind::Break, +BreakKind::Paragraph);
      b.changeItem(+ItemKind::ParagraphIndent, static_cast<std::uint32_t>(c.first), static_cast<std::uint32_t>(c.right),
                   static_cast<std::uint32_t>(c.left));
      b.text(words);
      b.changeItem(+ItemKind::Break, +BreakKind::Paragraph);
      b.text(words);
    });
    ASSERT_EQ(frame.make(width), 0u);
    const std::vector<ZVLINEINFOtag> lines = frame.lines();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0].left, 0);  // before the item
    EXPECT_EQ(lines[1].left, c.left + c.first);
    // The later lines of the paragraph stand at the left indent, and so do those of the paragraph after it but its
    // first; all keep off the right.
    int firstLines = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].left == c.left + c.first)
        ++firstLines;
      else
        EXPECT_EQ(lines[i].left, c.left) << i;
      EXPECT_LE(lines[i].left + lines[i].width - lines[i].trailing, width - c.right) << i;
    }
    EXPECT_EQ(firstLines, 2);
  }
}

TEST(TextFrame, BulletsTheParagraphsOfAList) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"plain");
    b.changeItem(+ItemKind::Break, +BreakKind::Paragraph);
    b.changeItem(+ItemKind::Paragraph, 10, 0, 1);
    b.text(u"listed");
    b.changeItem(+ItemKind::Paragraph, 10, 0, 0);
    b.changeItem(+ItemKind::Break, +BreakKind::Paragraph);
    b.text(u"after");
  });
  ASSERT_EQ(frame.make(0), 0u);
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  std::vector<std::string> drawn;
  for (const RecordedRun& run : frame.device.runs) drawn.push_back(run.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"plain", "\u2022\u00A0", "listed", "after"}));
  // The bullet is the frame's own: no position of the text, nothing a copy takes.
  const std::vector<ZVCHARENTRYtag> listed = frame.characters(1);
  ASSERT_EQ(listed.size(), 9u);
  EXPECT_EQ(listed[0].position.item, kNoItem);
  EXPECT_EQ(listed[2].code, u'l');
}

/// Records what the frames read while it lives leave undone.
struct UndoneRecorder final : FrameReaderListener {
  void undone(const UndoneItem& item) override { told.push_back(item); }
  std::vector<UndoneItem> told;
};

TEST(TextFrame, TellsItsListenerOfListsItDoesNotNumberAndNumbersItDoesNotDraw) {
  // A list record: its value at byte 4, its kind at byte 32.
  std::vector<std::uint8_t> record(36);
  record[4] = 5;
  record[32] = 3;
  FrameText frame([&](DocumentBuilder& b) {
    b.dataItem(+ItemKind::ListItem, 10, 0, record);
    b.changeItem(+ItemKind::Paragraph, 10, 0, 1);
    b.text(u"listed");
    b.changeItem(+ItemKind::Number);
    // A list item whose record lies past its run's data, and one that names no list level, tell nothing.
    b.changeItem(+ItemKind::ListItem, 10, 0, 1000);
    b.changeItem(+ItemKind::ListItem, 3, 0, 0);
  });
  UndoneRecorder recorder;
  {
    UndoneRecorder inner;  // a later listener stands in for the earlier one while it lives
    ASSERT_EQ(frame.make(0), 0u);
    EXPECT_EQ(inner.told.size(), 2u);
    DUDestroyFrame(&frame.info);
  }
  ASSERT_EQ(frame.make(0), 0u);
  ASSERT_EQ(recorder.told.size(), 2u);
  const UndoneItem& list = recorder.told[0];
  EXPECT_EQ(list.chunker, frame.document->handle());
  EXPECT_EQ(list.item, chunk::itemId(0, 1));
  EXPECT_EQ(list.what, UndoneWhat::ListNotNumbered);
  EXPECT_EQ(list.kind, 3u);
  EXPECT_EQ(list.value, 5u);
  EXPECT_EQ(recorder.told[1].item, chunk::itemId(0, 4));
  EXPECT_EQ(recorder.told[1].what, UndoneWhat::NumberNotDrawn);
  // The list paragraph still opens with its bullet.
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  ASSERT_FALSE(frame.device.runs.empty());
  EXPECT_EQ(frame.device.runs[0].text, "\u2022\u00A0");
}

TEST(TextFrame, SetsTheTextAfterAStyleItemInTheStyleItNames) {
  FrameText frame(
      [](DocumentBuilder& b) {
        b.text(u"plain ");
        b.changeItem(+ItemKind::Style, 0, 3);
        b.text(u"styled ");
        b.changeItem(+ItemKind::Style, 0, 4);  // a style that names itself among its own items
        b.text(u"again ");
        b.changeItem(+ItemKind::Style, 0, 9);  // a style that the document does not hold changes nothing
        b.text(u"same");
      },
      [](DocumentBuilder& b) {
        b.beginTag(+TagId::NamedStyle, 3, {});
        b.changeItem(+ItemKind::CharAttributes, bits(zvt::CharAttribute::Bold), 1);
        b.changeItem(+ItemKind::CharHeight, 400);
        b.changeItem(+ItemKind::TextColor, 0xC00000);
        b.endTag(+TagId::NamedStyle, 3);
        b.beginTag(+TagId::NamedStyle, 4, {});
        b.changeItem(+ItemKind::Style, 0, 4);
        b.changeItem(+ItemKind::CharHeight, 300);
        b.endTag(+TagId::NamedStyle, 4);
      });
  ASSERT_EQ(frame.make(0), 0u);
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  std::vector<std::tuple<std::string, double, int, ColorRef>> drawn;
  for (const RecordedRun& run : frame.device.runs) drawn.emplace_back(run.text, run.size, run.weight, run.color);
  using Run = std::tuple<std::string, double, int, ColorRef>;
  EXPECT_EQ(drawn, (std::vector<Run>{
                       {"plain ", 200, 400, 0}, {"styled ", 400, 700, 0xC00000}, {"again same", 300, 700, 0xC00000}}));
}

TEST(TextFrame, ReadsParagraphsAndFormatsFromTheStream) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"Small ");
    b.changeItem(+ItemKind::CharHeight, 400);
    b.changeItem(+ItemKind::CharAttributes, 0x1, 1);  // bold
    b.changeItem(+ItemKind::TextColor, 0x0000FF);
    b.text(u"Big");
    b.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::Paragraph));
    b.changeItem(+ItemKind::CharHeight, 200);
    b.text(u"small again");
  });
  ASSERT_EQ(frame.make(0), 0u);
  const auto lines = frame.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GT(lines[0].height, lines[1].height);
  EXPECT_EQ(lines[1].top, lines[0].top + lines[0].height);
  EXPECT_EQ(frame.info.formattedHeight, lines[0].height + lines[1].height);
  EXPECT_EQ(frame.info.formattedWidth, std::max(lines[0].width, lines[1].width));
  EXPECT_EQ(frame.info.start, (ZQRPOStag{chunk::itemId(0, 1), 0}));
  EXPECT_EQ(frame.info.end, (ZQRPOStag{chunk::itemId(0, 8), 10}));

  DUDisplayFrame(&frame.info, 100, 200, 0, nullptr);
  ASSERT_EQ(frame.device.runs.size(), 3u);
  EXPECT_EQ(frame.device.runs[1].text, "Big");
  EXPECT_DOUBLE_EQ(frame.device.runs[1].size, 400);
  EXPECT_EQ(frame.device.runs[1].weight, PANGO_WEIGHT_BOLD);
  EXPECT_EQ(frame.device.runs[1].color, 0x0000FFu);
  EXPECT_DOUBLE_EQ(frame.device.runs[0].baseline, frame.device.runs[1].baseline);
  EXPECT_EQ(frame.device.placement.x, 100);
  EXPECT_EQ(frame.device.placement.y, 200);
}

TEST(TextFrame, EndsAnEmptyParagraphsLineAtTheBreakThatEndsIt) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"one");
    b.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::Paragraph));
    b.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::Paragraph));
    b.text(u"two");
  });
  ASSERT_EQ(frame.make(0), 0u);
  ASSERT_EQ(frame.lines().size(), 3u);
  const std::vector<ZVCHARENTRYtag> empty = frame.characters(1);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].position, (ZQRPOStag{chunk::itemId(0, 3), 0}));
  EXPECT_EQ(empty[0].code, ZVCHARENTRYtag::kLineBreakCode);
  // Between the lines around it.
  EXPECT_LT(frame.characters(0).back().position.item, empty[0].position.item);
  EXPECT_GT(frame.characters(2).front().position.item, empty[0].position.item);
}

TEST(TextFrame, ReadsTheFrameOfALoadedDocument) {
  const auto document = loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440],
    "items": [["TextFrame", {"rect": [360, 360, 5400, 2520], "flags": 64},
               ["Font", "Liberation Serif"], ["CharHeight", 480], "Hello,\nworld"]]}]})");
  ZQRDGENINFOtag block{};
  ZQRDUCONTEXTtag context;
  context.units[0] = context.units[1] = context.units[2] = context.units[3] = kUnits;
  block.chunker = reinterpret_cast<std::uint64_t>(document->handle());
  block.displayContext = &context;
  // The frame starts at the first item of the section whose kind begins a text frame.
  ItemId start = chunk::itemId(0, 0);
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  while (CHGetChangeItem(document->handle(), start, &item, &next) == Result::Ok &&
         item.kind != +ItemKind::BeginTextFrame)
    start = next;
  tagZVFRAMESETUPSPEC setup;
  setup.block = &block;
  setup.startItem = start;
  setup.xResolution = setup.yResolution = kUnits;
  setup.callback = endAtFrameEnd;
  tagZVFRAMESTATE state;
  DUSetFrameStateDefaultVal(&block, &state);
  tagZVFRAMEINFO info;
  ASSERT_EQ(DUCreateFrame(&info, &setup, &state, &state, 0), 0u);
  EXPECT_EQ(info.lineCount, 2);  // a line feed in the text breaks the line
  RecordingDevice device;
  context.device = &device;
  DUDisplayFrame(&info, 0, 0, 0, nullptr);
  ASSERT_FALSE(device.runs.empty());
  EXPECT_DOUBLE_EQ(device.runs[0].size, 480);
  DUDestroyFrame(&info);
}

TEST(TextFrame, MeasuresInProportionAtEveryResolution) {
  FrameText frame([](DocumentBuilder& b) { b.text(u"The quick brown fox jumps over the lazy dog"); });
  ASSERT_EQ(frame.make(0), 0u);
  const int width = frame.info.formattedWidth;
  // Twice the resolution at the same size in logical units: the layout is twice as large, line for line.
  ASSERT_EQ(frame.make(0, 0, 2 * kUnits), 0u);
  EXPECT_NEAR(frame.info.formattedWidth, 2 * width, 2);
  frame.context.scale = 3 << 16 | 2;  // a font scale of 1.5
  ASSERT_EQ(frame.make(0), 0u);
  EXPECT_NEAR(frame.info.formattedWidth, 1.5 * width, 2);
}

TEST(TextFrame, MeasuresItsLinesInTheUnitsOfTheAxisTheyRunAlong) {
  // Where the two resolutions differ, a level line is as many x units long as the page has to its length, and a
  // line turned by a quarter runs down the page, as many y units long; the lines' heights go the other way.
  FrameText frame([](DocumentBuilder& b) { b.text(u"The quick brown fox"); });
  ASSERT_EQ(frame.make(0), 0u);
  const int width = frame.info.formattedWidth;
  const int height = frame.info.formattedHeight;
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  const struct {
    int xResolution;
    float angle;
    double across, down;  // the length of a line and its height, to the square frame's
  } cases[] = {{2 * kUnits, 0, 2, 1},
               {2 * kUnits, kQuarter, 1, 2},
               {2 * kUnits, 2 * kQuarter, 2, 1},
               {2 * kUnits, 3 * kQuarter, 1, 2},
               {kUnits / 2, 0, 0.5, 1},
               {kUnits / 2, kQuarter, 1, 0.5}};
  for (const auto& [xResolution, angle, along, across] : cases) {
    SCOPED_TRACE(testing::Message() << xResolution << " across, turned by " << angle);
    ASSERT_EQ(frame.make(0, 0, kUnits, xResolution, angle), 0u);
    EXPECT_NEAR(frame.info.formattedWidth, along * width, 2);
    EXPECT_NEAR(frame.info.formattedHeight, across * height, 2);
    // As long a width as it measured holds the line, where the x units would wrap it.
    ASSERT_EQ(frame.make(frame.info.formattedWidth + 1, 0, kUnits, xResolution, angle), 0u);
    EXPECT_EQ(frame.info.lineCount, 1);
  }
}

TEST(TextFrame, WrapsToItsWidthAndNotWithoutOne) {
  FrameText frame([](DocumentBuilder& b) { b.text(u"one two three four five six seven eight nine ten"); });
  ASSERT_EQ(frame.make(0), 0u);
  const int full = frame.info.formattedWidth;
  EXPECT_EQ(frame.info.lineCount, 1);
  ASSERT_EQ(frame.make(full / 3), 0u);
  EXPECT_GE(frame.info.lineCount, 3);
  for (const ZVLINEINFOtag& line : frame.lines()) EXPECT_LE(line.width - line.trailing, full / 3);
  for (const int width : {-50, 0}) {
    ASSERT_EQ(frame.make(width), 0u);
    EXPECT_EQ(frame.info.lineCount, 1);
  }
  ASSERT_EQ(frame.make(full / 3, static_cast<std::uint32_t>(FrameFlag::NoWrap)), 0u);
  EXPECT_EQ(frame.info.lineCount, 1);
}

TEST(TextFrame, KeepsAWordTooLongForItsLineWholeAndComesOutWiderThanItsWidth) {
  // Lines break between words only: a word wider than the line stays whole on its own line, and the frame measures
  // wider than its width, so that whoever made it can shrink or turn the text.
  const std::u16string word = u"Administration";
  for (const std::u16string& text : {word, u"of " + word + u" and", word + u" " + word}) {
    FrameText frame([&](DocumentBuilder& b) { b.text(text); });
    ASSERT_EQ(frame.make(0), 0u);
    FrameText alone([&](DocumentBuilder& b) { b.text(word); });
    ASSERT_EQ(alone.make(0), 0u);
    const int width = alone.info.formattedWidth / 2;
    ASSERT_EQ(frame.make(width), 0u);
    EXPECT_GT(frame.info.formattedWidth, width);
    EXPECT_NEAR(frame.info.formattedWidth, alone.info.formattedWidth, 2);
    int lineWithWord = 0;
    for (int i = 0; i < frame.info.lineCount; ++i) lineWithWord += frame.characters(i).size() - 1 >= word.size();
    EXPECT_GE(lineWithWord, 1) << "no line holds the whole word";
  }
}

TEST(TextFrame, BreaksAWordTooLongForItsLineWhenAskedToWithoutAddingAHyphen) {
  // What a line shows is its own characters, as an SVG's text elements hold them: the first part of a broken word
  // measures as those characters do alone, and no character is lost.
  const std::u16string word = u"ActionButtonBackPrevious";
  FrameText whole([&](DocumentBuilder& b) { b.text(word); });
  ASSERT_EQ(whole.make(0), 0u);
  const int width = whole.info.formattedWidth / 2;
  ASSERT_EQ(whole.make(width, static_cast<std::uint32_t>(FrameFlag::BreakWords)), 0u);
  ASSERT_GE(whole.info.lineCount, 2);
  EXPECT_LE(whole.info.formattedWidth, width);
  std::size_t characters = 0;
  for (int i = 0; i < whole.info.lineCount; ++i) characters += whole.characters(i).size() - 1;
  EXPECT_EQ(characters, word.size());
  const ZVLINEINFOtag first = whole.lines().front();
  const std::size_t shown = whole.characters(0).size() - 1;  // the last entry is the line's end
  ASSERT_LT(shown, word.size());
  FrameText part([&](DocumentBuilder& b) { b.text(word.substr(0, shown)); });
  ASSERT_EQ(part.make(0), 0u);
  EXPECT_NEAR(first.width - first.trailing, part.info.formattedWidth, 2);
}

TEST(TextFrame, CentresEachLineAcrossItsWidthWhenAsked) {
  // Two lines of unequal length: asked to, each stands as far in from the right as from the left, where it is
  // drawn and where its characters are found; otherwise each starts at the left.
  FrameText frame([&](DocumentBuilder& b) { b.text(u"a longer first line of words\nshort"); });
  const int width = 20000;
  const std::uint32_t centred = static_cast<std::uint32_t>(FrameFlag::CentreLines);
  for (const std::uint32_t flags : {0u, centred}) {
    ASSERT_EQ(frame.make(width, flags), 0u);
    ASSERT_EQ(frame.info.lineCount, 2);
    frame.device.runs.clear();
    DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
    ASSERT_EQ(frame.device.runs.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const ZVLINEINFOtag line = frame.lines()[static_cast<std::size_t>(i)];
      const int shown = line.width - line.trailing;
      const int left = flags == centred ? (width - shown) / 2 : 0;
      EXPECT_NEAR(line.left, left, 2) << "line " << i << " flags " << flags;
      EXPECT_NEAR(frame.device.runs[static_cast<std::size_t>(i)].x, left, 2) << "line " << i << " flags " << flags;
    }
  }
}

TEST(TextFrame, WrapsAParagraphOfAnyLength) {
  // A paragraph far wider than one line can measure in a font's own units still wraps, line after line.
  std::u16string text;
  while (text.size() < 60000) text += u"lorem ipsum dolor sit amet ";
  FrameText frame([&](DocumentBuilder& b) {
    b.changeItem(+ItemKind::CharHeight, 180);
    b.text(text);
  });
  const int width = 8200;
  ASSERT_EQ(frame.make(width), 0u);
  EXPECT_GT(frame.info.lineCount, 500);
  EXPECT_LE(frame.info.formattedWidth, width);
  std::size_t characters = 0;
  for (int i = 0; i < frame.info.lineCount; ++i) characters += frame.characters(i).size() - 1;
  EXPECT_EQ(characters, text.size());
}

TEST(TextFrame, DrawsALineOfAnyLengthOnceFromItsStart) {
  // A line far longer than Pango can place in its own units, of words and of one word, runs on from its start.
  std::u16string words;
  while (words.size() < 40000) words += u"w00000 ";
  for (const std::u16string& text : {words, std::u16string(200000, u'x')}) {
    FrameText frame([&](DocumentBuilder& b) {
      b.changeItem(+ItemKind::CharHeight, 400);
      b.text(text);
    });
    ASSERT_EQ(frame.make(0), 0u);
    ASSERT_EQ(frame.info.lineCount, 1);
    EXPECT_GT(frame.lines()[0].width, static_cast<std::int32_t>(text.size()) * 100);
    EXPECT_EQ(frame.lines()[0].left, 0);
    DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
    ASSERT_GT(frame.device.runs.size(), 1u);
    EXPECT_EQ(frame.device.runs.front().x, 0);
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < frame.device.runs.size(); ++i) {
      drawn += zvt::toUtf16(frame.device.runs[i].text).size();
      if (i > 0) {
        EXPECT_GT(frame.device.runs[i].x, frame.device.runs[i - 1].x) << i;
      }
    }
    EXPECT_EQ(drawn, text.size());
  }
}

TEST(TextFrame, BulletsEachParagraphOfOutlineTextAndHangsItsLines) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"one two three four five six seven eight nine ten");
    b.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::Paragraph));
    b.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::Paragraph));
    b.text(u"eleven");
  });
  const auto outline = static_cast<std::uint32_t>(FrameFlag::WrapOnWords);
  const auto noBullet = static_cast<std::uint32_t>(FrameFlag::NoBullet);
  const auto bulletsDrawn = [&] {
    frame.device.runs.clear();
    DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
    int count = 0;
    for (const RecordedRun& run : frame.device.runs) count += run.text.find("\u2022") != std::string::npos;
    return count;
  };
  ASSERT_EQ(frame.make(0, outline | noBullet), 0u);
  const int width = frame.info.formattedWidth / 3;

  ASSERT_EQ(frame.make(width, outline), 0u);
  // One for each paragraph with text: the empty one between them has none.
  EXPECT_EQ(bulletsDrawn(), 2);
  const auto lines = frame.lines();
  ASSERT_GE(lines.size(), 3u);
  // The first paragraph's later lines start where its text does, right of the bullet.
  EXPECT_EQ(lines[0].left, 0);
  EXPECT_GT(lines[1].left, 0);
  for (const ZVLINEINFOtag& line : lines) EXPECT_LE(line.left + line.width - line.trailing, width);

  // Neither text that asks for no bullets, nor text that is not outline text: plain, unwrapped or a document's frame.
  const auto noWrap = static_cast<std::uint32_t>(FrameFlag::NoWrap);
  const auto documentFrame = static_cast<std::uint32_t>(FrameFlag::DocumentFrame);
  for (const std::uint32_t flags : {outline | noBullet, 0u, noBullet, outline | noWrap, outline | documentFrame}) {
    ASSERT_EQ(frame.make(width, flags), 0u);
    EXPECT_EQ(bulletsDrawn(), 0) << flags;
    EXPECT_EQ(frame.lines()[1].left, 0) << flags;
  }
}

TEST(TextFrame, KeepsItsLinesAtTheWidthItMeasured) {
  // A frame given the width it measured without one must not break again: the width rounds up.
  for (const char16_t* text : {u"Legend on the left", u"Legend at the top", u"Revenue by region", u"Quarter",
                               u"Sales by region", u"Fiscal year 2026, in thousands", u"North", u"Mass in grams"}) {
    FrameText frame([text](DocumentBuilder& b) { b.text(text); });
    ASSERT_EQ(frame.make(0), 0u);
    const int measured = frame.info.formattedWidth;
    ASSERT_EQ(frame.make(measured), 0u);
    EXPECT_EQ(frame.info.lineCount, 1) << "a text of " << std::u16string_view(text).size() << " at " << measured;
  }
}

TEST(TextFrame, SetsAccentedRightToLeftAndAstralText) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"caf\u00E9 ");
    b.text(u"\u05E9\u05DC\u05D5\u05DD");  // right to left
    b.text(std::u16string(u"\U0001D11E x ") + char16_t(0xD800) + u"!");
  });
  ASSERT_EQ(frame.make(0), 0u);
  std::vector<ZVCHARENTRYtag> chars = frame.characters(0);
  // The astral character has an entry for each of its units, both at its x; the unpaired surrogate becomes one
  // replacement character.
  ASSERT_EQ(chars.size(), 5u + 4u + 7u + 1u);
  EXPECT_EQ(chars.back().annotation, ZVCHARENTRYtag::kNoAnnotation);
  EXPECT_LT(chars[0].x, chars[1].x);
  EXPECT_GT(chars[5].x, chars[8].x);  // within the Hebrew word the first letter is on the right
  EXPECT_EQ(chars[9].position, (ZQRPOStag{chunk::itemId(0, 3), 0}));
  EXPECT_EQ(chars[10].position, (ZQRPOStag{chunk::itemId(0, 3), 1}));
  EXPECT_EQ(chars[9].code, 0xD834);
  EXPECT_EQ(chars[10].code, 0xDD1E);
  EXPECT_EQ(chars[10].x, chars[9].x);
  EXPECT_EQ(chars[11].position, (ZQRPOStag{chunk::itemId(0, 3), 2}));  // after the surrogate pair

  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  std::string drawn;
  for (const RecordedRun& run : frame.device.runs) drawn += run.text;
  EXPECT_NE(drawn.find("\xEF\xBF\xBD"), std::string::npos);
  EXPECT_NE(drawn.find("caf\xC3\xA9"), std::string::npos);
}

TEST(TextFrame, SaysWhichRunsRunLeftwardOrJoinTheirCharacters) {
  FrameText frame([](DocumentBuilder& b) {
    b.text(u"ab \u05E9\u05DC\u05D5\u05DD ");
    b.text(u"cafe\u0301");
  });
  ASSERT_EQ(frame.make(0), 0u);
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  bool leftward = false, rightward = false, marked = false;
  for (const RecordedRun& run : frame.device.runs) {
    (run.rightToLeft ? leftward : rightward) = true;
    EXPECT_EQ(run.rightToLeft, run.text.find("\xD7\xA9") != std::string::npos) << run.text;
    // The mark stands in its letter's run, or opens a run of the font that has it.
    if (run.text.find("\xCC\x81") != std::string::npos) marked = run.joined || run.continuesCluster;
  }
  EXPECT_TRUE(leftward && rightward);
  EXPECT_TRUE(marked);
}

TEST(TextFrame, SetsTextOfAHeightOf0AtTheDefaultSize) {
  FrameText plain([](DocumentBuilder& b) { b.text(u"text"); });
  FrameText zero([](DocumentBuilder& b) {
    b.changeItem(+ItemKind::CharHeight, 400);
    b.changeItem(+ItemKind::CharHeight, 0);
    b.text(u"text");
  });
  ASSERT_EQ(plain.make(0), 0u);
  ASSERT_EQ(zero.make(0), 0u);
  EXPECT_GT(plain.info.formattedWidth, 0);
  EXPECT_EQ(zero.info.formattedWidth, plain.info.formattedWidth);
  EXPECT_EQ(zero.info.formattedHeight, plain.info.formattedHeight);

  // A font asked for with a height of 0, for text at a point, too.
  ZQRDUFONTSPECtag spec{};
  DUFONTtag font{};
  ASSERT_EQ(DUCreateFont(&plain.block, 2, &spec, &font), 0u);
  const std::uint16_t text[] = {'t', 'e', 'x', 't'};
  EXPECT_NEAR(DUGetTextWidth(&plain.block, &font, text, 4), plain.info.formattedWidth, 1);
  DUDestroyFont(&plain.block, &font);
}

TEST(TextFrame, LetsControlCharactersTakeNoRoomAndShowNothing) {
  // They keep their places among the characters, but neither a box nor a gap shows where they stand.
  FrameText plain([](DocumentBuilder& b) { b.text(u"ctrl[]end"); });
  FrameText controls([](DocumentBuilder& b) { b.text(u"ctrl[\u0001\u001F\u007F]end"); });
  ASSERT_EQ(plain.make(0), 0u);
  ASSERT_EQ(controls.make(0), 0u);
  EXPECT_EQ(controls.info.formattedWidth, plain.info.formattedWidth);
  EXPECT_EQ(controls.characters(0).size(), plain.characters(0).size() + 3);
  DUDisplayFrame(&controls.info, 0, 0, 0, nullptr);
  std::string drawn;
  for (const RecordedRun& run : controls.device.runs) drawn += run.text;
  EXPECT_EQ(drawn, "ctrl[]end");
}

TEST(TextFrame, RefusesToWorkWithoutFonts) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("garvel-no-fonts-" + std::to_string(getpid()) + ".conf");
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const char* saved = std::getenv("FONTCONFIG_FILE");
  const std::string previous = saved ? saved : "";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  resetFonts();
  FrameText frame([](DocumentBuilder& b) { b.text(u"nothing to set it in"); });
  const auto abandons = [](auto&& call) {
    try {
      call();
    } catch (const BailOut& bailOut) {
      return bailOut.code;
    }
    return 0u;
  };
  EXPECT_EQ(abandons([&] { frame.make(0); }), static_cast<std::uint32_t>(Result::NoValidFonts));
  EXPECT_EQ(frame.info.host, nullptr);
  ZQRDUFONTSPECtag spec;
  DUFONTtag font;
  EXPECT_EQ(abandons([&] { DUCreateFont(&frame.block, 2, &spec, &font); }),
            static_cast<std::uint32_t>(Result::NoValidFonts));
  if (saved)
    setenv("FONTCONFIG_FILE", previous.c_str(), 1);
  else
    unsetenv("FONTCONFIG_FILE");
  resetFonts();
  std::filesystem::remove(config);
}

/// Draws text on a Cairo surface, as the screen does.
class CairoDevice final : public TextDevice {
public:
  explicit CairoDevice(cairo_t* cr) : cr_(cr) {}
  void drawRun(const TextPlacement& p, const TextRun& run) override {
    place(p);
    cairo_set_source_rgb(cr_, (run.color & 0xFF) / 255.0, (run.color >> 8 & 0xFF) / 255.0,
                         (run.color >> 16 & 0xFF) / 255.0);
    cairo_move_to(cr_, run.x, run.baseline);
    pango_cairo_show_glyph_string(cr_, run.font, run.glyphs);
    cairo_restore(cr_);
  }
  void fillRect(const TextPlacement& p, double left, double top, double width, double height, ColorRef color) override {
    place(p);
    cairo_set_source_rgb(cr_, (color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0);
    cairo_rectangle(cr_, left, top, width, height);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

private:
  void place(const TextPlacement& p) {
    cairo_save(cr_);
    cairo_translate(cr_, p.x, p.y);
    cairo_rotate(cr_, -p.angle);  // counter-clockwise on a page whose y grows downward
    cairo_scale(cr_, p.scaleX, p.scaleY);
  }
  cairo_t* cr_;
};

TEST(TextFrame, DrawsWhatItMeasured) {
  FrameText frame([](DocumentBuilder& b) {
    b.changeItem(+ItemKind::CharHeight, 24);
    b.text(u"Garvel sets text: caf\u00E9, \u05E9\u05DC\u05D5\u05DD, \U0001D11E and ");
    b.changeItem(+ItemKind::CharAttributes, 0x4 | 0x2, 1);  // underlined italics
    b.changeItem(+ItemKind::TextColor, 0x2040C0);
    b.text(u"underlined italics");
    b.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::Paragraph));
    b.changeItem(+ItemKind::CharAttributes, 0x4 | 0x2, 0);
    b.changeItem(+ItemKind::CharHeight, 40);
    b.changeItem(+ItemKind::CharAttributes, 0x1, 1);
    b.text(u"A bold second paragraph that wraps inside the frame");
  });
  // 96 logical units to the inch, as a screen has them; the layout is at 1440.
  frame.context.units[0] = frame.context.units[1] = 96;
  ASSERT_EQ(frame.make(400 * kUnits / 96), 0u);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 480, 220);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const auto lines = frame.lines();
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  for (const ZVLINEINFOtag& line : lines) {
    const double s = 96.0 / kUnits;
    cairo_rectangle(cr, 20 + line.left * s, 20 + line.top * s, (line.width - line.trailing) * s, line.height * s);
    cairo_fill(cr);
  }
  CairoDevice device(cr);
  frame.context.device = &device;
  EXPECT_EQ(DUDisplayFrame(&frame.info, 20, 20, 0, nullptr), 0u);
  const char* out = std::getenv("GARVEL_TEXT_PICTURE");
  if (out) cairo_surface_write_to_png(surface, out);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  EXPECT_GE(lines.size(), 3u);
}

// --- Symbols inside a frame --------------------------------------------------------------------------------------

constexpr std::uint32_t operator+(FrameMessage message) { return static_cast<std::uint32_t>(message); }

/// The engine's side of a frame's symbols: it knows one symbol, by the item that begins it, and records what the
/// host asks of it.
struct SymbolHost {
  ItemId known = kNoItem;
  std::uint32_t width = 300;
  std::uint32_t height = 150;
  std::vector<std::string> calls;
  std::vector<GDIPOINTtag> drawnAt;

  static std::int32_t callback(void* block, std::uint32_t message, void* in, void* out, void* frame) {
    auto& self = *static_cast<SymbolHost*>(frame);
    switch (static_cast<FrameMessage>(message)) {
      case FrameMessage::GetSymbolSize:
      case FrameMessage::DrawSymbol: {
        const std::uint32_t id = message == +FrameMessage::GetSymbolSize
                                     ? static_cast<tagFRAMECB_GETSYMBOLSIZEIN*>(in)->symbolId
                                     : static_cast<tagFRAMECB_DRAWSYMBOLIN*>(in)->symbolId;
        self.calls.push_back((message == +FrameMessage::GetSymbolSize ? "size " : "draw ") +
                             std::string(id == self.known ? "known" : "unknown"));
        if (id != self.known) return -1;
        auto* answer = static_cast<tagFRAMECB_GETSYMBOLSIZEOUT*>(out);
        answer->width = self.width;
        answer->height = self.height;
        if (message == +FrameMessage::DrawSymbol) {
          const auto* draw = static_cast<tagFRAMECB_DRAWSYMBOLIN*>(in);
          self.drawnAt.push_back({draw->offsetX, draw->offsetY});
        }
        return 0;
      }
      case FrameMessage::VectorTransform:
        self.calls.push_back("transforms of " + std::to_string(static_cast<tagFRAMECB_VECTORTRANSFORM*>(in)->lastItem) +
                             " bytes");
        return 0;
      default: return endAtFrameEnd(block, message, in, out, frame);
    }
  }
};

struct LoadedFrame {
  explicit LoadedFrame(std::string_view json) : document(loadDocument(json)) {
    context.units[0] = context.units[1] = context.units[2] = context.units[3] = kUnits;
    context.device = &device;
    block.chunker = reinterpret_cast<std::uint64_t>(document->handle());
    block.displayContext = &context;
    CHCHANGEITEMtag item;
    for (ItemId id = chunk::itemId(0, 0), next = kNoItem;
         CHGetChangeItem(document->handle(), id, &item, &next) == Result::Ok; id = next) {
      if (item.kind == +ItemKind::BeginSymbol && symbols.known == kNoItem) symbols.known = id;
      if (item.kind == +ItemKind::BeginTextFrame) start = id;
    }
  }
  ~LoadedFrame() { DUDestroyFrame(&info); }

  std::uint32_t make() {
    tagZVFRAMESETUPSPEC setup;
    setup.block = &block;
    setup.startItem = start;
    setup.xResolution = setup.yResolution = kUnits;
    setup.callback = SymbolHost::callback;
    tagZVFRAMESTATE state;
    DUSetFrameStateDefaultVal(&block, &state);
    return DUCreateFrame(&info, &setup, &state, &state, reinterpret_cast<std::uint64_t>(&symbols));
  }

  std::unique_ptr<Document> document;
  ZQRDGENINFOtag block{};
  ZQRDUCONTEXTtag context;
  RecordingDevice device;
  SymbolHost symbols;
  ItemId start = kNoItem;
  tagZVFRAMEINFO info;
};

TEST(TextFrame, ColoursTextFromTheSectionsPaletteAsShapesAre) {
  // 0x01000000 marks a palette colour: its low 16 bits index the palette in force; an index beyond it is black.
  LoadedFrame frame(R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440],
    "items": [["Palette", ["#4472C4", "#ED7D31"]],
              ["TextFrame", {"rect": [360, 360, 5400, 2520], "flags": 64},
               ["TextColor", 16777217], "orange ", ["TextColor", 16777216], "blue ",
               ["TextColor", 16777218], "beyond ", ["TextColor", "#00A000"], "green"]]}]})");
  ASSERT_EQ(frame.make(), 0u);
  DUDisplayFrame(&frame.info, 0, 0, 0, nullptr);
  std::vector<std::pair<std::string, ColorRef>> drawn;
  for (const RecordedRun& run : frame.device.runs) drawn.emplace_back(run.text, run.color);
  const std::vector<std::pair<std::string, ColorRef>> expected{
      {"orange ", 0x317DEDu}, {"blue ", 0xC47244u}, {"beyond ", 0u}, {"green", 0x00A000u}};
  EXPECT_EQ(drawn, expected);
}

std::string frameWith(std::string_view children) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [
    ["Symbol", {"rect": [0, 0, 100, 100]}, ["Rectangle", [0, 0, 100, 100]]],
    ["TextFrame", {"rect": [0, 0, 5000, 2000]}, )" +
         std::string(children) + "]]}]}";
}

TEST(TextFrame, MakesRoomForASymbolAndDrawsItOnTheBaseline) {
  LoadedFrame plain(frameWith(R"("ab", "cd")"));
  ASSERT_EQ(plain.make(), 0u);
  LoadedFrame framed(frameWith(R"("ab", ["TextSymbol", {"symbol": 0}], "cd")"));
  ASSERT_EQ(framed.make(), 0u);
  EXPECT_EQ(framed.symbols.calls, std::vector<std::string>{"size known"});
  // The symbol is as wide as it says, and taller than the text: the line grows to hold it.
  EXPECT_NEAR(framed.info.formattedWidth - plain.info.formattedWidth, 300, 2);
  ASSERT_EQ(framed.info.lineCount, 1);
  EXPECT_GE(framed.info.formattedHeight, 150);

  DUDisplayFrame(&framed.info, 0, 0, 0, nullptr);
  ASSERT_EQ(framed.symbols.drawnAt.size(), 1u);
  // It follows "ab" and stands on the baseline that the text is drawn on; the text around it stays text.
  ASSERT_EQ(framed.device.runs.size(), 2u);
  EXPECT_EQ(framed.device.runs[0].text, "ab");
  EXPECT_EQ(framed.device.runs[1].text, "cd");
  EXPECT_GT(framed.symbols.drawnAt[0].x, framed.device.runs[0].x + framed.device.runs[0].offsets.back());
  EXPECT_NEAR(framed.symbols.drawnAt[0].x + 300, framed.device.runs[1].x, 2);
  EXPECT_NEAR(framed.symbols.drawnAt[0].y + 150, framed.device.runs[1].baseline, 1);
}

TEST(TextFrame, TurnsASymbolsOffsetWithTheFrame) {
  LoadedFrame framed(frameWith(R"("ab", ["TextSymbol", {"symbol": 0}])"));
  ASSERT_EQ(framed.make(), 0u);
  DUDisplayFrame(&framed.info, 0, 0, 0, nullptr);
  DUDisplayFrame(&framed.info, 0, 0, 900, nullptr);  // a quarter turn counter-clockwise
  ASSERT_EQ(framed.symbols.drawnAt.size(), 2u);
  const GDIPOINTtag straight = framed.symbols.drawnAt[0];
  const GDIPOINTtag turned = framed.symbols.drawnAt[1];
  // Rightward along the line becomes upward on the page; downward becomes rightward.
  EXPECT_NEAR(turned.x, straight.y, 1);
  EXPECT_NEAR(turned.y, -straight.x, 1);
}

TEST(TextFrame, LeavesOutSymbolsThatTheCallbackDoesNotKnowAndHandsOnTransforms) {
  LoadedFrame plain(frameWith(R"("ab")"));
  ASSERT_EQ(plain.make(), 0u);
  LoadedFrame framed(frameWith(
      R"("ab", ["Symbol", {"rect": [0, 0, 10, 10]}], ["TextSymbol", {"symbol": 1, "transforms": [{"angle": 900}]}])"));
  ASSERT_EQ(framed.make(), 0u);
  // One transform record after its count.
  EXPECT_EQ(framed.symbols.calls,
            (std::vector<std::string>{"transforms of " + std::to_string(4 + sizeof(SOTRANSFORMtag)) + " bytes",
                                      "size unknown"}));
  EXPECT_EQ(framed.info.formattedWidth, plain.info.formattedWidth);
  DUDisplayFrame(&framed.info, 0, 0, 0, nullptr);
  EXPECT_TRUE(framed.symbols.drawnAt.empty());

  EXPECT_THROW(loadDocument(frameWith(R"(["TextSymbol", {"symbol": 1}])")), DocumentError);
}

// --- Redaction --------------------------------------------------------------------------------------------------

/// The record of a redaction id, found as the engine finds it: by its slot, then along the slot's chain.
const REDACTIONRECORDtag* findRedaction(const REDACTIONTABLEtag& table, std::uint32_t id) {
  const REDACTIONENTRYtag* entry = &table.slots[redactionSlot(id, table.mask)];
  while (entry->inUse && entry->key != id && entry->next != kRedactionEnd) entry = &table.pool[entry->next];
  return entry->inUse && entry->key == id ? reinterpret_cast<const REDACTIONRECORDtag*>(entry->value) : nullptr;
}

TEST(TextFrame, LeavesRedactedTextOutAndTellsWhereItWas) {
  LoadedFrame framed(frameWith(R"("open ", ["Redacted", {"id": 7}, "secret"], " text ",
                                  ["Redacted", {"id": 9}, "more"], ["Redacted", {"id": 10}, "x"])"));
  ASSERT_EQ(framed.make(), 0u);
  ASSERT_NE(framed.info.redactions, nullptr);
  EXPECT_EQ(framed.info.redactions->count, 3u);
  DUDisplayFrame(&framed.info, 1000, 2000, 0, nullptr);

  std::string drawn;
  for (const RecordedRun& run : framed.device.runs) drawn += run.text;
  EXPECT_EQ(drawn, "open  text ");
  // Its characters take their place in the line, marked as withheld from the reader.
  std::string withheld;
  ZVCHARINFOtag chars;
  ASSERT_EQ(DUGetCharInfo(&chars, 0, &framed.info), 0u);
  for (const ZVCHARENTRYtag& entry : std::vector<ZVCHARENTRYtag>(chars.entries, chars.entries + chars.count))
    if (entry.flags == static_cast<std::uint16_t>(CharacterFlag::Redacted)) withheld += static_cast<char>(entry.code);
  EXPECT_EQ(withheld, "secretmorex");
  for (const std::uint32_t id : {7u, 9u, 10u}) {
    const REDACTIONRECORDtag* record = findRedaction(*framed.info.redactions, id);
    ASSERT_NE(record, nullptr) << id;
    ASSERT_EQ(record->rectCount, 1u) << id;
  }
  // The redacted word lies between the words around it, on their line, in page units.
  const GDIRECTtag secret = findRedaction(*framed.info.redactions, 7)->rects[0];
  ASSERT_GE(framed.device.runs.size(), 2u);
  EXPECT_NEAR(secret.left, 1000 + framed.device.runs[0].x + framed.device.runs[0].offsets.back(), 150);
  EXPECT_LT(secret.right, 1000 + framed.device.runs[1].x + 2);
  EXPECT_LT(secret.top, 2000 + framed.device.runs[0].baseline);
  EXPECT_GT(secret.bottom, 2000 + framed.device.runs[0].baseline);
  EXPECT_EQ(findRedaction(*framed.info.redactions, 8), nullptr);

  // Its label covers that place.
  RedactionRectTracker tracker;
  tracker.addRect(7, 0, secret);
  framed.device.fills.clear();
  DUDisplayTextRedactionLabels(&framed.block, &tracker);
  ASSERT_EQ(framed.device.fills.size(), 1u);
  EXPECT_DOUBLE_EQ(framed.device.fills[0], double(secret.right - secret.left) * (secret.bottom - secret.top));

  LoadedFrame plain(frameWith(R"("open")"));
  ASSERT_EQ(plain.make(), 0u);
  EXPECT_EQ(plain.info.redactions, nullptr);
}

// Each character of the frame's first line, as the engine hears of it: a letter that shows as itself, one that the
// host withholds as '*' (under a redaction) or '~' (hidden type only); the line's end is left out.
std::string shownAndWithheld(tagZVFRAMEINFO& info) {
  std::string characters;
  ZVCHARINFOtag chars;
  if (DUGetCharInfo(&chars, 0, &info) != 0) return "no characters";
  for (const ZVCHARENTRYtag& entry : std::span(chars.entries, chars.count)) {
    if (entry.code == ZVCHARENTRYtag::kLineBreakCode || entry.code == ZVCHARENTRYtag::kSoftBreakCode) continue;
    if (entry.flags & static_cast<std::uint16_t>(CharacterFlag::Redacted))
      characters += '*';
    else if (entry.flags & static_cast<std::uint16_t>(CharacterFlag::Hidden))
      characters += '~';
    else
      characters += static_cast<char>(entry.code);
  }
  return characters;
}

TEST(TextFrame, WithholdsTextUntilTheLastOpenRedactionEndsAndLabelsItByTheOutermost) {
  const struct {
    const char* children;
    const char* characters;
    std::vector<std::uint32_t> labels;  ///< the ids whose labels cover the withheld text
  } cases[] = {
      {R"("a", ["Redacted", {"id": 1}, "b", ["Redacted", {"id": 2}, "c"], "d"], "e")", "a***e", {1}},
      {R"("a", ["Redacted", {"id": 1}, "b", ["Redacted", {"id": 1}, "c"], "d"], "e")", "a***e", {1}},
      {R"("a", ["Redacted", {"id": 1}, "b", ["CharAttributes", {"attribute": 256}], "c"], "d",
          ["CharAttributes", {"attribute": 256, "on": false}], "e")",
       "a**~e",
       {1}},
      {R"("a", ["CharAttributes", {"attribute": 256}], "b", ["Redacted", {"id": 3}, "c"], "d",
          ["CharAttributes", {"attribute": 256, "on": false}], "e")",
       "a~*~e",
       {3}},
  };
  for (const auto& c : cases) {
    LoadedFrame framed(frameWith(c.children));
    ASSERT_EQ(framed.make(), 0u) << c.children;
    EXPECT_EQ(shownAndWithheld(framed.info), c.characters) << c.children;
    ASSERT_NE(framed.info.redactions, nullptr) << c.children;
    EXPECT_EQ(framed.info.redactions->count, c.labels.size()) << c.children;
    for (const std::uint32_t id : c.labels) EXPECT_NE(findRedaction(*framed.info.redactions, id), nullptr) << id;
  }
}

// --- Text at a point ---------------------------------------------------------------------------------------------

/// A device context that keeps only what text reads of it: its alignment and the background of its text.
struct TextDeviceContext {
  TextDeviceContext() {
    table[DeviceContextEntry::SetTextAlign] = entry<&TextDeviceContext::alignment>();
    table[DeviceContextEntry::SetBackgroundMode] = entry<&TextDeviceContext::mode>();
    table[DeviceContextEntry::SetBackgroundColor] = entry<&TextDeviceContext::color>();
    object.operations = table.data();
  }
  TextDeviceContext(const TextDeviceContext&) = delete;
  TextDeviceContext& operator=(const TextDeviceContext&) = delete;

  /// The entry that sets the field and answers its value before.
  template <auto Field>
  static Win32VOperation entry() {
    using Value = std::remove_reference_t<decltype(std::declval<TextDeviceContext>().*Field)>;
    return reinterpret_cast<Win32VOperation>(+[](HVDC__* handle, Value value) {
      return std::exchange(reinterpret_cast<TextDeviceContext*>(handle)->*Field, value);
    });
  }

  Win32VObject object;  ///< First, so that the handle is also the object.
  std::uint32_t alignment = kTextAlignTop;
  std::int32_t mode = kBackgroundTransparent;
  ColorRef color = 0xFFFFFF;
  std::array<Win32VOperation, DeviceContextEntry::Count> table{};
};

TEST(TextOut, PutsTheLinesTopOrItsBaselineAtThePointAsTheDeviceIsAligned) {
  FrameText frame([](DocumentBuilder&) {});
  TextDeviceContext dc;
  frame.context.deviceContext = reinterpret_cast<HVDC__*>(&dc);
  ZQRDUFONTSPECtag spec;
  spec.size = 240;
  DUFONTtag font;
  ASSERT_EQ(DUCreateFont(&frame.block, 2, &spec, &font), 0u);
  const std::u16string text = u"Tick";
  const auto draw = [&](std::uint32_t alignment, std::int16_t escapement) {
    dc.alignment = alignment;
    frame.device.runs.clear();
    DUDestroyFont(&frame.block, &font);
    spec.escapement = escapement;
    DUCreateFont(&frame.block, 2, &spec, &font);
    DUTextOut(&frame.block, &font, 1000, 2000, reinterpret_cast<const std::uint16_t*>(text.data()), 4, 0, 0, 0);
    EXPECT_EQ(dc.alignment, alignment) << "the device keeps its alignment";
    return frame.device.placement;
  };
  const TextPlacement top = draw(kTextAlignTop, 0);
  EXPECT_DOUBLE_EQ(top.x, 1000);
  EXPECT_DOUBLE_EQ(top.y, 2000);
  const TextPlacement baseline = draw(kTextAlignBaseline, 0);
  EXPECT_DOUBLE_EQ(baseline.x, 1000);
  EXPECT_DOUBLE_EQ(baseline.y, 2000 - font.ascent);
  // Turned a quarter counter-clockwise, the line's top lies to the left of its baseline.
  const TextPlacement turned = draw(kTextAlignBaseline, 900);
  EXPECT_NEAR(turned.x, 1000 - font.ascent, 1);
  EXPECT_NEAR(turned.y, 2000, 1e-6);
  DUDestroyFont(&frame.block, &font);
}

TEST(TextOut, MeasuresAndDrawsTextAtAPointInTheUnitsOfEachAxis) {
  // Text at a point is laid out in the units that its size is given in, those down the page; where the page has
  // more or fewer units across, its widths and its glyphs stretch across by as many.
  FrameText frame([](DocumentBuilder&) {});
  ZQRDUFONTSPECtag spec;
  spec.size = 240;
  const std::u16string text = u"Tick";
  const auto* chars = reinterpret_cast<const std::uint16_t*>(text.data());
  const auto measured = [&](int across, int down) {
    frame.context.units[0] = frame.context.units[2] = across;
    frame.context.units[1] = frame.context.units[3] = down;
    DUFONTtag font;
    EXPECT_EQ(DUCreateFont(&frame.block, 2, &spec, &font), 0u);
    const int width = DUGetTextWidth(&frame.block, &font, chars, 4);
    DUTextOut(&frame.block, &font, 1000, 2000, chars, 4, 0, 0, 0);
    DUDestroyFont(&frame.block, &font);
    return width;
  };
  const int square = measured(kUnits, kUnits);
  ASSERT_GT(square, 0);
  EXPECT_DOUBLE_EQ(frame.device.placement.scaleX, 1);
  const struct {
    int across, down;
    double scale;
  } cases[] = {{2 * kUnits, kUnits, 2}, {kUnits, 2 * kUnits, 0.5}};
  for (const auto& [across, down, scale] : cases) {
    SCOPED_TRACE(testing::Message() << across << " by " << down);
    EXPECT_NEAR(measured(across, down), square * scale, 1);
    EXPECT_DOUBLE_EQ(frame.device.placement.scaleX, scale);
    EXPECT_DOUBLE_EQ(frame.device.placement.scaleY, 1);
  }
}

TEST(TextOut, SetsTextOnTheBackgroundOfItsDeviceAndElseOfItsFontRequest) {
  FrameText frame([](DocumentBuilder&) {});
  TextDeviceContext dc;
  ZQRDUFONTSPECtag spec;
  spec.size = 240;
  spec.backgroundMode = static_cast<std::uint32_t>(BackgroundMode::Opaque);
  spec.backgroundColor = 0x00FF00;
  const std::u16string text = u"Tick";
  // Answers the colour of the background that the text was set on, if any.
  const auto backgroundOfText = [&]() -> std::optional<ColorRef> {
    DUFONTtag font;
    EXPECT_EQ(DUCreateFont(&frame.block, 2, &spec, &font), 0u);
    frame.device.fills.clear();
    frame.device.fillColors.clear();
    DUTextOut(&frame.block, &font, 1000, 2000, reinterpret_cast<const std::uint16_t*>(text.data()), 4, 0, 0, 0);
    DUDestroyFont(&frame.block, &font);
    if (frame.device.fillColors.empty()) return std::nullopt;
    return frame.device.fillColors.front();
  };
  // A device that cannot say leaves the background the font was asked for with.
  EXPECT_EQ(backgroundOfText(), std::optional<ColorRef>(0x00FF00));
  frame.context.deviceContext = reinterpret_cast<HVDC__*>(&dc);
  EXPECT_EQ(backgroundOfText(), std::nullopt);
  dc.mode = kBackgroundOpaque;
  dc.color = 0x0000FF;
  EXPECT_EQ(backgroundOfText(), std::optional<ColorRef>(0x0000FF));
  EXPECT_EQ(dc.mode, kBackgroundOpaque) << "the device keeps its background";
}

}  // namespace
}  // namespace host
