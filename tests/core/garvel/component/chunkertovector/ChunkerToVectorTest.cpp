/*
 * Feeds small documents to the vector component and checks the calls it makes, which a Harness
 * records as lines of text. Most tests pass items to drawn(), which wraps them in one section,
 * walks it with a fresh Harness and returns the recorded lines; body() then strips the lines that
 * open and close the section. Tests of nesting, depth or answers outside a section keep one
 * Harness and call its component directly, because there the state between calls is what matters.
 * The later tests check that documents can name each item that has a handler, and that randomly
 * damaged samples are either refused with an exception or drawn.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include "Harness.h"
#include "abi/ChunkRecords.h"
#include "zvt/base/Exception.h"

namespace chunkertovector::test {
namespace {

using Lines = std::vector<std::string>;

// The path is relative, so the tests must run from the directory that holds samples. A file that
// cannot be opened gives an empty string here, and the failure shows only later, where the text is
// used.
std::string sample(const std::string& name) {
  std::ifstream file("samples/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The lines of one walk over a section of these items.
Lines drawn(const std::string& items, const std::string& extra = "") {
  // Each call has its own Harness, so no recorded line or open section carries over from one
  // document to the next.
  Harness harness;
  harness.walk(*section(items, extra));
  return harness.lines();
}

/// The lines between the section's start and end, without the first run's flip announcement.
Lines body(Lines lines) {
  // The first two lines go only if the list begins with a section start, and a list without a
  // section end keeps its last line. Indexes into body() therefore count from the first drawing
  // call, while indexes into drawn() itself are two higher.
  if (lines.size() >= 2 && lines.front().starts_with("start_vector_section"))
    lines.erase(lines.begin(), lines.begin() + 2);
  if (!lines.empty() && lines.back() == "end_vector_section") lines.pop_back();
  return lines;
}

// Ok means that nothing was thrown. Only zvt::Exception is turned into a code; an exception of
// another type passes through and fails the test.
Result codeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const zvt::Exception& e) {
    return e.code();
  }
  return Result::Ok;
}

TEST(ChunkerToVector, DrawsTheHelloSample) {
  Harness harness;
  // The walk answers 452 last, the same value the component gives when no section is open.
  EXPECT_EQ(harness.walk(*load(sample("hello.json"))), (std::vector<unsigned int>{0, 452}));
  const Lines expected{
      "start_vector_section [0,0,5760,2880] 1440x1440 xIsLeft=false yIsUp=false flags=0 brush(0,#FFFFFF)",
      "flipTransformChanged identity",
      "rect [360,360,5400,2520] pen(0,30,#1F3864) brush(0,#FFCC00)",
      "beginGroup [360,360,5400,2520]",
  };
  // This has to be an ASSERT, since the next check forms begin() + 4, which would lie past the end
  // of a shorter list. Only the opening four lines and the closing one are fixed; what the group
  // holds is left open.
  ASSERT_GE(harness.lines().size(), expected.size());
  EXPECT_EQ(Lines(harness.lines().begin(), harness.lines().begin() + 4), expected);
  EXPECT_EQ(harness.lines().back(), "end_vector_section");
}

TEST(ChunkerToVector, GivesEachSampleTheSameCallsInRunsOfTwo) {
  // Change-item ids differ between the two cuttings; everything else must not.
  const std::regex ids(R"((beginChart|labelDatum|item=|beginSymbol|endSymbol|@) ?\d+)");
  for (const char* name :
       {"hello.json", "column-chart.json", "line-chart.json", "scatter-chart.json", "diagram.json", "cells.json"}) {
    std::string json = sample(name);
    Harness whole;
    whole.walk(*load(json));
    Harness cut;
    // The run length is spliced in as the first member: {"a": 1} becomes {"runLength": 2, "a": 1}.
    // This needs a sample whose first brace opens an object with at least one member, as the
    // spliced text ends in a comma.
    cut.walk(*load("{\"runLength\": 2, " + json.substr(json.find('{') + 1)));
    // Equal lengths are required before the loop, which reads both lists with one index.
    ASSERT_EQ(whole.lines().size(), cut.lines().size()) << name;
    for (std::size_t i = 0; i < whole.lines().size(); ++i) {
      // Both sides lose their ids before they are compared, so "labelDatum 5 charstyle" and
      // "labelDatum 9 charstyle" both read "labelDatum# charstyle".
      EXPECT_EQ(std::regex_replace(whole.lines()[i], ids, "$1#"), std::regex_replace(cut.lines()[i], ids, "$1#"))
          << name;
    }
  }
}

TEST(ChunkerToVector, ReadsHandWrittenRecordsAsTheLoaderDoes) {
  // A section built byte by byte, without the loader: a shared mistake of the loader and a handler shows here.
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(+ItemKind::Section, 0);
  const std::vector<std::uint8_t> header = {
      48,   0,    0,    0,                                                  // size
      0,    0,    0,    0, 0,  0, 0, 0, 100,  0,    0,    0, 50, 0, 0, 0,   // bounds 0 0 100 50
      72,   0,    0,    0, 72, 0, 0, 0, 0,    0,    0,    0,                // 72 units per inch, no image flags
      0xFF, 0xFF, 0xFF, 0, 0,  0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,  0, 0, 0};  // white, solid white brush
  // The header bytes are stored as a typed item and the change item carries the value that
  // addTypedItem returns, whereas record() below is handed its bytes directly.
  builder.changeItem(+ItemKind::VectorHeader, builder.addTypedItem(ItemType::VectorHeader, header));
  builder.record(+ItemKind::SelectPen, {0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0});
  builder.record(+ItemKind::Line, {1, 0, 0, 0, 2, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0});
  builder.changeItem(+ItemKind::Break, 3);
  builder.endSection();
  Harness harness;
  harness.walk(*builder.finish());
  // The hand-built records must print the same line as the JSON spelling below. If only the first
  // check fails, the handlers read the bytes differently; if only the second fails, look at what
  // the loader writes.
  EXPECT_EQ(body(harness.lines()), Lines{"line (1,2) (-3,4) pen(0,7,#112233)"});
  EXPECT_EQ(drawn(R"(["SelectPen", {"width": 7, "color": "#112233"}], ["Line", {"from": [1, 2], "to": [-3, 4]}])")[2],
            "line (1,2) (-3,4) pen(0,7,#112233)");
}

TEST(ChunkerToVector, ChoosesResolutionsAndOrdersTheHeader) {
  Harness harness;
  // The rectangle has its left and right edges swapped and comes out in order, as 0 to 20000. A
  // resolution of 0 by 0 is not passed on: the component chooses one itself, 1500 here.
  harness.walk(*load(R"({"sections": [{"type": 6, "rect": [20000, 0, 0, 15000], "dpi": [0, 0]}]})"));
  ASSERT_FALSE(harness.lines().empty());
  EXPECT_EQ(harness.lines()[0],
            "start_vector_section [0,0,20000,15000] 1500x1500 xIsLeft=false yIsUp=false flags=0 brush(0,#FFFFFF)");
}

TEST(ChunkerToVector, MirrorsAndTurnsThePageByItsImageFlags) {
  // The mirror acts on the unturned page, then the page turns. A transform prints where it takes (0,0), (1000,0)
  // and (0,1000): with the quarter turn and the y mirror, (10,0) goes to (300,390).
  const struct {
    int flags;
    std::string bounds;
    std::string flip;
  } cases[] = {{0x80, "[0,0,300,400]", "t[(0,400) (0,-600) (1000,400)]"},
               {0x4, "[0,0,400,300]", "t[(0,300) (1000,300) (0,-700)]"},
               {0x84, "[0,0,300,400]", "t[(300,400) (300,-600) (-700,400)]"}};
  // On this 400 by 300 page the turn alone takes (x,y) to (y, 400 - x) and swaps the sides of the
  // bounds; the mirror alone takes it to (x, 300 - y). Mirror first, then turn, gives (300 - y,
  // 400 - x), so (0,0) lands on (300,400). The other order would leave (0,0) in place, so the last
  // case fails if the two steps are exchanged.
  for (const auto& [flags, bounds, flip] : cases) {
    Harness harness;
    harness.walk(*load(R"({"sections": [{"type": 6, "rect": [0, 0, 400, 300], "dpi": [96, 96], "imageFlags": )" +
                       std::to_string(flags) + "}]}"));
    ASSERT_EQ(harness.lines().size(), 4u) << flags;
    EXPECT_NE(harness.lines()[0].find(bounds), std::string::npos) << flags << ": " << harness.lines()[0];
    // Announced by the first run's current transform, then once more by the run itself.
    std::string announced = "flipTransformChanged ";
    // An announcement prints two transforms, which are equal here, so the same text is appended
    // twice.
    announced.append(flip).append(" ").append(flip);
    EXPECT_EQ(harness.lines()[1], announced) << flags;
    EXPECT_EQ(harness.lines()[2], announced) << flags;
  }
}

TEST(ChunkerToVector, MergesFilledRectanglesAndDrawsThemBeforeAnythingElse) {
  // The two rectangles have the same colour and span in x and meet at y = 5, so they come out as
  // one from 0 to 9. The line after them forces the pending rectangle out first, which keeps the
  // drawing order of the document.
  EXPECT_EQ(body(drawn(R"(["FilledRectangle", {"rect": [0, 0, 10, 5], "color": "#FF0000"}],
                          ["FilledRectangle", {"rect": [0, 5, 10, 9], "color": "#FF0000"}],
                          ["Line", {"to": [1, 1]}])")),
            (Lines{"rect [0,0,10,9] nopen brush(0,#FF0000)", "line (0,0) (1,1) pen(0,0,#000000)"}));
  // Pending at the section's end, it is drawn before the end.
  const Lines last = drawn(R"(["FilledRectangle", {"rect": [0, 0, 10, 5], "color": "#00FF00"}])");
  ASSERT_GE(last.size(), 2u);
  // These lines are not stripped by body(), so the rectangle is the last but one, directly before
  // the section end.
  EXPECT_EQ(last[last.size() - 2], "rect [0,0,10,5] nopen brush(0,#00FF00)");
  EXPECT_EQ(last.back(), "end_vector_section");
}

TEST(ChunkerToVector, AnnouncesAnObjectTransformThatGoesAway) {
  const Lines lines = body(drawn(R"(["ObjectTransform", {"transforms": [{"offset": [5, 0]}]}], ["Line", {}],
                                    ["ObjectTransform", {"transforms": []}], ["Line", {}])"));
  // An announcement precedes each line. The empty list must be announced as well: a receiver that
  // follows these calls would otherwise go on shifting by 5.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("objectTransformChanged t[")) << lines[0];
  EXPECT_TRUE(lines[2].starts_with("objectTransformChanged identity")) << lines[2];
  EXPECT_EQ(lines[3], "line (0,0) (0,0) pen(0,0,#000000)");
}

TEST(ChunkerToVector, RefusesShortAndLyingRecordsWithCode15) {
  const char* broken[] = {
      R"(["Raw", {"id": 773, "hex": "0100000002000000"}])",        // a line of two words
      R"(["Raw", {"id": 777, "hex": "00000000000000000a0000"}])",  // a rectangle cut short
      R"(["Raw", {"id": 265, "hex": "ffffff7f00000000"}])",        // an object transform that lies
      R"(["Raw", {"id": 258, "hex": "00000000"}])",                // a brush without its colour
      R"(["Chart", ["Raw", {"id": 1044, "hex": "ff000000"}]])",    // no such graph type
  };
  for (const char* item : broken) {
    Harness harness;
    // The document is built outside codeOf, so a refusal by the loader cannot pass for the
    // handler's BadArgument.
    const auto document = section(item);
    EXPECT_EQ(codeOf([&] { harness.walk(*document); }), Result::BadArgument) << item;
  }
  // A negative count is none.
  EXPECT_EQ(body(drawn(R"(["Raw", {"id": 265, "hex": "ffffffff"}], ["Line", {}])")),
            Lines{"line (0,0) (0,0) pen(0,0,#000000)"});
}

TEST(ChunkerToVector, SaturatesCoordinatesThatOverflow) {
  const Lines lines = body(drawn(R"(["Ellipse", [-2147483648, -2147483648, 2147483647, 2147483647]],
                                    ["RoundRect", {"rect": [-2147483648, 0, 2147483647, 10], "width": 2147483647, "height": 8}])"));
  ASSERT_EQ(lines.size(), 2u);
  // The full width is 4294967295, more than an int holds, and half of it rounded down is
  // 2147483647. Halving a width already cut to the int range would give 1073741823 instead. The
  // corner radii below are halves too: 2147483647 gives 1073741823 and 8 gives 4.
  EXPECT_TRUE(lines[0].starts_with("ellipse (0,0) r=2147483647,2147483647")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("roundrect [-2147483648,0,2147483647,10] r=1073741823,4")) << lines[1];
}

TEST(ChunkerToVector, EndsASeriesOnlyAfterItsBubbleSizesAndLabels) {
  const Lines lines = body(drawn(R"(["Chart", ["Raw", {"id": 1136, "hex": "00000000"}],
                                    ["Raw", {"id": 1165, "hex": ""}], ["Raw", {"id": 1150, "hex": ""}],
                                    ["Series", {"index": 1}]])"));
  // A line that is missing gives lines.size(), not an error. The last check below therefore proves
  // that endSeries was recorded, and with it the two before it prove the same for the other ends.
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("endSeriesBubbleSize"), at("endSeries"));
  EXPECT_LT(at("endSeriesLabels"), at("endSeries"));
  EXPECT_LT(at("endSeries"), static_cast<long>(lines.size()));
}

// An axis label shows its change item, and the chart hears its text too, for the data labels that name it; a label
// of concealed text gives no text.
TEST(ChunkerToVector, GivesTheChartTheTextOfEachAxisLabel) {
  const Lines lines = body(drawn(R"(["Chart", ["Axis", {"type": 0}, ["AxisClass", 1], ["Label", "North"],
                                    ["Label", ["CharAttributes", {"attribute": 256}], "Hidden"], ["Label", "South"]]])"));
  std::vector<std::string> labels;
  for (const std::string& line : lines) {
    // The prefix matches both labelDatum and labelDatumText, so the list keeps their relative
    // order and shows which label has no text: item 8, the concealed one, is followed directly by
    // item 12.
    if (line.starts_with("labelDatum")) labels.push_back(line);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"labelDatum 5 charstyle 0 0", "labelDatumText \"North\"",
                                              "labelDatum 8 charstyle 0 0", "labelDatum 12 charstyle 0 0",
                                              "labelDatumText \"South\""}));
}

// A chart's plot and legend frames that the stream does not give have no fill; one that it gives keeps its own.
TEST(ChunkerToVector, FramesThatAreNotGivenHaveNoFill) {
  const auto frames = [](const std::string& chart) {
    std::vector<std::string> found;
    for (const std::string& line : body(drawn(chart))) {
      if (line.starts_with("legendBorder") || line.starts_with("plotBorder")) found.push_back(line);
    }
    return found;
  };
  // FrameAttributes comes before the legend in the document, yet the plot border is reported after
  // the legend border.
  const auto given = frames(R"(["Chart", ["FrameAttributes", {"brush": {"color": "#FF0000"}}], ["Legend",
                                ["LegendFrame", {"brush": {"color": "#00FF00"}}]]])");
  // Two charts in one section also show that a border is reported once for each chart.
  const auto left = frames(R"(["Chart", ["Legend"]], ["Chart", ["Legend"]])");
  EXPECT_EQ(given,
            (std::vector<std::string>{"legendBorder border brush(0,#00FF00)", "plotBorder border brush(0,#FF0000)"}));
  const std::string unfilled = "border brush(1,#000000)";
  EXPECT_EQ(left, (std::vector<std::string>{"legendBorder " + unfilled, "plotBorder " + unfilled,
                                            "legendBorder " + unfilled, "plotBorder " + unfilled}));
}

TEST(ChunkerToVector, StartsEachChartOfASectionAfresh) {
  const Lines lines = body(drawn(R"(["Chart", ["GraphType", 4], ["FrameFlags", 3]], ["Chart"])"));
  std::vector<std::string> types;
  for (const std::string& line : lines) {
    if (line.starts_with("graphType") || line.starts_with("plotSize")) types.push_back(line);
  }
  // The second chart gives no type and no frame flags. If state were carried over, its type would
  // be 4 again or a second plotSize would follow.
  EXPECT_EQ(types, (std::vector<std::string>{"graphType 4", "plotSize 0 0", "graphType 0"}));
}

TEST(ChunkerToVector, AnswersDefaultsWithNoSectionOpen) {
  Harness harness;
  ChunkerToVector& component = harness.component();
  EXPECT_EQ(component.vectorHDPI(), 96u);
  EXPECT_EQ(component.yDir(), 1);
  EXPECT_EQ(component.currentItemId(), kNoItem);
  // With no section open, a run and an end both answer 452 instead of throwing, while formatNumber
  // without a buffer throws.
  EXPECT_EQ(component.chunkerDataRun(nullptr, 0, 0), 452u);
  EXPECT_EQ(component.endChunkerSection(nullptr), 452u);
  EXPECT_EQ(codeOf([&] { component.formatNumber(1, 0, nullptr, 0, nullptr, nullptr); }), Result::OutOfRange);
}

TEST(ChunkerToVector, NestsSectionsAndAnswersFromTheInner) {
  const auto outer = section(R"(["Line", {}])");
  const auto inner = load(R"({"sections": [{"type": 6, "rect": [0, 0, 10, 10], "dpi": [300, 300]}]})");
  Harness harness;
  // run() leaves its section open, unlike walk(), so the second call nests inside the first.
  // Ending the inner one must bring back the outer resolution of 1000.
  harness.run(*outer, 0);
  harness.run(*inner, 0);
  EXPECT_EQ(harness.component().vectorHDPI(), 300u);
  harness.component().endChunkerSection(nullptr);
  EXPECT_EQ(harness.component().vectorHDPI(), 1000u);
  harness.component().endChunkerSection(nullptr);
  EXPECT_EQ(harness.component().openSections(), 0u);

  // Both sections are closed by now, so exactly kMaxDepth more can be opened and the next one is
  // refused. destroy() then has to close all that are still open.
  for (int depth = 0; depth < zvt::ChunkerDispatcher::kMaxDepth; ++depth) harness.run(*inner, 0);
  EXPECT_EQ(codeOf([&] { harness.run(*inner, 0); }), Result::BadArgument);
  harness.component().destroy();
  EXPECT_EQ(harness.component().openSections(), 0u);
}

TEST(ChunkerToVector, EndsOnlySectionsThatStarted) {
  // A section without a vector header ends before it starts: no end of a vector section is owed.
  const auto document = load(R"({"sections": [{"type": 6, "rect": [0, 0, 1, 1]}]})");
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(+ItemKind::Section, 0);
  builder.endSection();
  const auto headless = builder.finish();
  Harness harness;
  // The section holds only its Section item, so the single answer is 452 and not a line is
  // recorded, neither a start nor an end.
  EXPECT_EQ(harness.walk(*headless), std::vector<unsigned int>{452});
  EXPECT_TRUE(harness.lines().empty());
  EXPECT_EQ(harness.component().openSections(), 0u);
}

TEST(ChunkerToVector, ReplaysAClipRegionAsAClipPath) {
  const Lines lines = body(drawn(R"(["ClipRegion", {"mode": 17}, ["Path", ["Line", {"to": [5, 5]}]]], ["Line", {}])"));
  ASSERT_GE(lines.size(), 3u);
  // The path must reach the receiver between beginClipPath and endClipPath. A drawPath among the
  // lines would mean that the clip shape was painted as well.
  EXPECT_TRUE(lines[0].starts_with("beginClipPath")) << lines[0];
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("drawPath"); }),
            0);
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "endClipPath") != lines.end());
}

}  // namespace
}  // namespace chunkertovector::test

namespace chunkertovector::test {
namespace {

TEST(ChunkerToVector, FramesAnEmbeddedObjectWithItsRenderEffect) {
  // The frame names its effect and its object by number: effect 4 is defined just before it and
  // object 7 comes from the embedded member. That member is passed as extra text with a trailing
  // comma, since more members of the JSON object follow it. The single line expected shows that
  // the embedded document's own calls are not mixed into this section.
  const Lines lines = body(drawn(R"(["RenderEffect", {"id": 4}, ["RenderEffectsGrayscale"]],
                                    ["Frame", {"rect": [10, 20, 110, 70], "object": 7, "effect": 4}])",
                                 R"("embedded": {"7": {"sections": [{"type": 6, "rect": [0, 0, 1, 1]}]}}, )"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("objectFrame")) << lines[0];
  EXPECT_NE(lines[0].find("effect"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace chunkertovector::test

#include "garvel/component/chunkertovector/Handlers.h"
#include "host/document/ItemTable.h"

namespace chunkertovector::test {
namespace {

TEST(ChunkerToVector, LetsDocumentsSpellEveryItemThatHasAHandler) {
  // These kinds are listed by hand because the table loop below collects ids only from the
  // ChangeItem, Record and Pair shapes. A handler for a new kind needs an entry in the item table
  // or in this list, or the test fails.
  std::set<std::uint32_t> spelt{+ItemKind::VectorHeader, +ItemKind::Text,         +ItemKind::Number,
                                +ItemKind::Palette,      +ItemKind::Frame,        +ItemKind::BeginTag,
                                +ItemKind::EndTag,       +ItemKind::SetClipRgn,   +ItemKind::BeginTextFrame,
                                +ItemKind::EndTextFrame, +ItemKind::InlineBitmap, +ItemKind::Redaction};
  for (std::uint32_t kind = +ItemKind::ParamFirst; kind <= +ItemKind::ParamLast; ++kind) spelt.insert(kind);
  for (const host::ItemSpec& spec : host::itemTable()) {
    if (spec.shape == host::ItemShape::ChangeItem || spec.shape == host::ItemShape::Record) spelt.insert(spec.id);
    // A pair stands for two kinds, its opening and its closing item, and both can have a handler.
    if (spec.shape == host::ItemShape::Pair) spelt.insert({spec.id, spec.endId});
  }
  const zvt::CHANGEITEMDISPATCHERStag& table = dispatchTable();
  int handled = 0;
  for (std::uint32_t kind = 0; kind <= +ItemKind::LastRecord; ++kind) {
    const zvt::CHANGEITEMDISPATCHERtag* entry = table.entry(kind);
    if (!entry || !entry->handler) continue;
    ++handled;
    EXPECT_TRUE(spelt.contains(kind)) << std::hex << kind;
  }
  // The lower bound keeps the test from passing on an empty or nearly empty dispatch table, where
  // the loop would check nothing.
  EXPECT_GT(handled, 270);
  EXPECT_NE(table.shapeHandler, nullptr);  // spelt as PresetShape
}

}  // namespace
}  // namespace chunkertovector::test

#include <random>

#include "host/document/DocumentLoader.h"

namespace chunkertovector::test {
namespace {

TEST(ChunkerToVector, RefusesOrDrawsEveryMutationOfTheSamples) {
  // Each mutation either fails to load with a message or loads and draws; a draw may fail with an engine code.
  std::mt19937 random(11);
  // Mostly JSON punctuation, digits and letters from item names, so that an edit has a fair chance
  // of hitting the structure or leaving a document that still loads.
  const std::string alphabet = "[]{}\",:-.0123456789eE#\"abcdefxyzRectangleSeriesLabelChart";
  int loaded = 0, refused = 0;
  for (const char* name :
       {"hello.json", "column-chart.json", "line-chart.json", "scatter-chart.json", "diagram.json", "cells.json"}) {
    const std::string original = sample(name);
    for (int round = 0; round < 300; ++round) {
      std::string json = original;
      for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
        // The modulus needs text that is not empty. Up to three edits may each erase a character,
        // so a sample must have at least three characters.
        const std::size_t at = random() % json.size();
        switch (random() % 3) {
          case 0: json.erase(at, 1); break;
          case 1: json.insert(at, 1, alphabet[random() % alphabet.size()]); break;
          default: json[at] = alphabet[random() % alphabet.size()]; break;
        }
      }
      std::unique_ptr<host::Document> document;
      try {
        // Only DocumentError counts as a refusal by the loader; another exception type escapes and
        // fails the test.
        document = host::loadDocument(json);
      } catch (const host::DocumentError&) {
        ++refused;
        continue;
      }
      ++loaded;
      Harness harness;
      try {
        harness.walk(*document);
      } catch (const zvt::Exception& refusal) {
        SUCCEED() << "refused: " << refusal.what();  // a refusal is an answer; only a crash fails
      }
    }
  }
  // The six samples give 1800 rounds, each counted once as loaded or refused. The two bounds make
  // sure that both outcomes are really exercised; the seed is fixed, so a failing round comes up
  // again on the next run.
  EXPECT_GT(loaded, 50);
  EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace chunkertovector::test
