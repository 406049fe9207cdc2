// What the component asks of the host besides the stream: annotations for link areas, the position range of the
// current item, and the cache behind its number formatting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "abi/DataAccess.h"
#include "abi/Display.h"
#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "garvel/component/chunkertovector/ChunkerState.h"
#include "host/document/DataAccess.h"
#include "host/document/HostUtility.h"
#include "support/CanaryDocuments.h"
#include "zvt/pipeline/GenInfo.h"

namespace chunkertovector::test {
namespace {

/// A general-information block whose annotations are those of one open document.
class HostBlock final : public zvt::ZVGenContext {
public:
  explicit HostBlock(const host::Document& document) : open(document), info_(block_) {
    block_.chunker = reinterpret_cast<std::uint64_t>(document.handle());
    block_.annotationDocument = open.handle();
  }
  zvt::GenInfo& gen() override { return info_; }
  /// Shows the block's document on a display of this mode.
  void showIn(std::uint32_t mode) {
    display_.mode = mode;
    block_.displayContext = &display_;
  }

  host::OpenDocument open;

private:
  ZQRDGENINFOtag block_{};
  ZQRDUCONTEXTtag display_{};
  zvt::GenInfo info_;
};

/// Writes each call of the notes sink as a line; a text run as its characters and its length in positions.
class NotesRecorder final : public zvt::ZVNotesSink {
public:
  void begin(unsigned int reserved) override { add("begin " + std::to_string(reserved)); }
  void end() override { add("end"); }
  void textRun(const unsigned short* text, unsigned int start, unsigned int end) override {
    starts.push_back(start);
    add("text " + (text ? std::string(text, text + (end - start)) : std::string("(none)")) + " " +
        std::to_string(end - start));
  }
  void specialCharacter(unsigned int a, unsigned int, unsigned int) override { add("special " + std::to_string(a)); }
  void characterAttribute(unsigned int a, unsigned int on) override {
    add("attribute " + std::to_string(a) + " " + std::to_string(on));
  }
  void paragraphBreak() override { add("break"); }
  void font(const void*, const void*) override { add("font"); }
  void beginList(unsigned int kind, unsigned int value) override {
    add("beginList " + std::to_string(kind) + " " + std::to_string(value));
  }
  void endList() override { add("endList"); }
  void paragraph(unsigned int indent) override { add("paragraph " + std::to_string(indent)); }
  void listParagraphBreak() override { add("listBreak"); }

  std::vector<std::string> lines;
  std::vector<unsigned int> starts;

private:
  void add(std::string line) { lines.push_back(std::move(line)); }
};

std::string slideWithNotes(int runLength, const std::string& notes) {
  return R"({"runLength": )" + std::to_string(runLength) + R"(, "sections": [
      {"type": 7, "rect": [0, 0, 100, 100], "items": [["Line", {}]]},
      {"type": 7, "flags": 8, "rect": [0, 0, 1, 1], "items": [)" +
         notes + "]}]}";
}

TEST(HostServices, HandsSpeakerNotesToTheNotesSink) {
  const std::string notes = R"(["Text", "Hi"], ["Break"], ["CharAttributes", {"attribute": 2}],
      ["SpecialChar", "tab"], ["ParagraphIndent", {"indent": 4}],
      ["ListItem", {"level": 0, "kind": 3, "value": 5}], ["ListItem", {"level": 1, "kind": 10, "value": 6}],
      ["ListItem", {"level": 0, "kind": 10, "value": 7}], ["ParagraphIndent", {"indent": 4}],
      ["Paragraph", {"begins": 1}], ["Text", "Sales"], ["Break"], ["Paragraph", {}], ["Paragraph", {}],
      ["Text", ""], ["Break", 2], ["Text", "never"])";
  const std::vector<std::string> expected = {
      "text (none) 0",  // the slide, drawn, at its start
      "begin 0",       "text Hi 2",      "break",     "attribute 2 1", "special 1",
      "beginList 3 5", "beginList 10 6", "endList",   "endList",       "beginList 10 7",
      "paragraph 5",   "text Sales 5",   "listBreak", "endList",       "end"};
  for (const int runLength : {64, 2}) {
    SCOPED_TRACE(runLength);
    const auto document = load(slideWithNotes(runLength, notes));
    HostBlock block(*document);
    NotesRecorder sink;
    Harness harness(&block, &sink);
    harness.walk(*document);
    EXPECT_EQ(sink.lines, expected);
    // The positions are those of the items, and the notes draw nothing.
    ASSERT_EQ(sink.starts.size(), 3u);
    EXPECT_EQ(sink.starts[0], chunk::itemId(document->sections()[0].firstRun, 0));
    EXPECT_EQ(document->item(sink.starts[1])->kind, +ItemKind::Text);
    EXPECT_EQ(document->item(sink.starts[2])->kind, +ItemKind::Text);
    EXPECT_EQ(std::count(harness.lines().begin(), harness.lines().end(), "end_vector_section"), 1);
  }
}

TEST(HostServices, HandsNoRedactedOrHiddenNotesToTheNotesSink) {
  const auto document = load(slideWithNotes(64, R"(["Text", "A"], ["Redacted", {"id": 3}, "SECRET", ["SpecialChar",
      "tab"]], ["Text", "B"], ["CharAttributes", {"attribute": 257}], "SECRET", ["SpecialChar", "tab"],
      ["CharAttributes", {"attribute": 256, "on": false}], ["Text", "C"])"));
  HostBlock block(*document);
  NotesRecorder sink;
  Harness harness(&block, &sink);
  harness.walk(*document);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"text (none) 0", "begin 0", "text A 1", "text B 1", "attribute 257 1",
                                                  "attribute 256 0", "text C 1", "end"}));
}

// Every sample with all of its runs redacted, then in hidden type, then all of its groups hidden, and a canary in
// their place: neither the notes sink nor any call that the component makes of the drawing, the chart or the
// diagram below it, nor the host's log, hears of the canary.
TEST(HostServices, HandsNoWithheldTextOfAnySampleToTheSinksBelow) {
  using namespace zvt::test::canary;
  const std::string& canary = kCanary;
  int swept = 0;
  for (const auto& entry : std::filesystem::directory_iterator("samples")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const Json original = Json::parse(file);
    for (const Mode mode : {Mode::Redacted, Mode::Hidden, Mode::HiddenGroup}) {
      if (count(original, mode) == 0) continue;
      SCOPED_TRACE(entry.path().stem().string() + " " + std::to_string(static_cast<int>(mode)));
      const auto document = load(withholding(original, mode, canary).dump());
      HostBlock block(*document);
      NotesRecorder sink;
      Harness harness(&block, &sink);
      harness.walk(*document);
      for (const std::string& line : sink.lines) EXPECT_EQ(line.find(canary), std::string::npos) << line;
      for (const std::string& line : harness.lines()) EXPECT_EQ(line.find(canary), std::string::npos) << line;
      for (const auto& logged : harness.context.entries().entries())
        EXPECT_EQ(logged.message.find(canary), std::string::npos) << logged.message;
      ++swept;
    }
  }
  EXPECT_GT(swept, 100);
}

TEST(HostServices, MakesTheNotesFontAgainForEveryRunOnceAFontItemCame) {
  // Before a font or character-set item no font is made, so the first run goes as it is; after one, each run makes
  // the font again, and the host's font of a character set of its own maps characters and is announced each time.
  const auto document = load(slideWithNotes(64, R"(["Text", "Hi"], ["Font", {"name": "Liberation Serif"}],
      ["Text", "Yo"], ["CharSet", 2], ["Text", "Ok"])"));
  HostBlock block(*document);
  NotesRecorder sink;
  Harness harness(&block, &sink);
  harness.walk(*document);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"text (none) 0", "begin 0", "text Hi 2", "font", "text Yo 2", "font",
                                                  "text Ok 2", "end"}));
}

TEST(HostServices, EndsNoNotesWalkThatFailed) {
  // A text item that claims more characters than its run holds: the walk stops with the range error, and no end.
  const auto broken = load(slideWithNotes(64, R"(["Text", "Hi"])"));
  HostBlock block(*broken);
  NotesRecorder failing;
  Harness harness(&block, &failing);
  ItemId text = kNoItem;
  const host::Section& notes = broken->sections()[1];
  for (ItemId id = chunk::itemId(notes.firstRun, 0); broken->item(id); id = broken->next(id)) {
    if (broken->item(id)->kind == +ItemKind::Text) text = id;
  }
  ASSERT_NE(text, kNoItem);
  const_cast<CHCHANGEITEMtag*>(broken->item(text))->value2 = 1000;
  EXPECT_EQ(harness.component().startChunkerSection(0, 0, broken->handle(), +SectionType::Presentation, 1, 8, nullptr,
                                                    notes.firstRun, chunk::itemId(notes.firstRun, 0)),
            static_cast<unsigned int>(Result::BadArgument));
  EXPECT_EQ(failing.lines, std::vector<std::string>{"begin 0"});
  EXPECT_EQ(harness.component().chunkerDataRun(nullptr, notes.firstRun, 0), 0u);
  EXPECT_EQ(harness.component().endChunkerSection(nullptr), 0u);
  EXPECT_EQ(harness.component().openSections(), 0u);
}

/// The calls that the component makes of a document whose second section is a chart of the first one's cells.
std::vector<std::string> chartOfCells(const host::Document& document) {
  HostBlock block(document);
  Harness harness(&block);
  harness.run(document, 1);
  harness.component().endChunkerSection(nullptr);
  return harness.lines();
}

// A chart whose data are a sheet's cells: text, numbers formatted by the sheet's date base or by the cell's own
// format, and empty data for cells that are missing or empty.
TEST(HostServices, ReadsTheCellsThatAChartReferences) {
  const auto document = load(R"({"runLength": 2, "sections": [
      {"type": 1, "items": [
        ["NumberFormat", {"id": 4, "kind": "date"}], ["NumberFormat", {"id": 5, "kind": "fixed", "decimals": 1}],
        ["DateBase", {"base": 2415019}],
        ["Cell", {"row": 0, "column": 0}, "No", "rth"], ["Cell", {"row": 0, "column": 1}, 12.25],
        ["Cell", {"row": 1, "column": 1, "flags": 8, "format": 5}, 7.26],
        ["Cell", {"row": 2, "column": 1, "format": 4}, 45000], ["Cell", {"row": 3, "column": 1}]]},
      {"type": 6, "rect": [0, 0, 1000, 1000], "items": [["Chart", ["Series", {"index": 0},
        ["SeriesName", ["CellRefId", {"section": 0, "column": 0, "row": 0}]],
        ["SeriesData",
          ["CellRefId", {"section": 0, "column": 0, "row": 0}],
          ["CellRefId", {"section": 0, "column": 1, "row": 0}],
          ["CellRefInfo", {"flags": 8}], ["CellRefId", {"section": 0, "column": 1, "row": 1}],
          ["CellRefInfo", {"second": 4, "flags": 2}], ["CellRefId", {"section": 0, "column": 1, "row": 2}],
          ["CellRefId", {"section": 0, "column": 1, "row": 3}],
          ["CellRefId", {"section": 0, "column": 9, "row": 9}]]]]]}]})");
  const std::vector<std::string> lines = chartOfCells(*document);
  std::vector<std::string> data;
  for (const std::string& line : lines) {
    if (line.find("Datum") != std::string::npos || line.starts_with("seriesName")) data.push_back(line);
  }
  const std::vector<std::string> expected = {
      R"(seriesName "North")",
      R"(textDatum "North" nocharstyle nopen nobrush 0 0)",
      R"(numberDatum 12.25 "12.25" nocharstyle nopen nobrush 0 0)",
      R"(numberDatum 7.26 "7.3" nocharstyle nopen nobrush 0 0)",
      R"(numberDatum 45000 "2023-03-15" nocharstyle nopen nobrush 0 0)",
      "nullDatum",  // empty
      "nullDatum",  // missing
  };
  EXPECT_EQ(data, expected);
}

TEST(HostServices, LeavesTheRedactedAndHiddenTextOfACellOutOfTheChart) {
  const auto document = load(R"({"sections": [
      {"type": 1, "items": [
        ["Cell", {"row": 0, "column": 0}, "No", ["Redacted", {"id": 1}, "SECRET"], "rth"],
        ["Cell", {"row": 1, "column": 0}, ["CharAttributes", {"attribute": 256}], "SECRET"]]},
      {"type": 6, "rect": [0, 0, 1000, 1000], "items": [["Chart", ["Series", {"index": 0},
        ["SeriesName", ["CellRefId", {"section": 0, "column": 0, "row": 0}]],
        ["SeriesData", ["CellRefId", {"section": 0, "column": 0, "row": 1}]]]]]}]})");
  const std::vector<std::string> lines = chartOfCells(*document);
  for (const std::string& line : lines) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
  EXPECT_NE(std::find(lines.begin(), lines.end(), R"(seriesName "North")"), lines.end());
}

// A cell whose number is withheld goes to the chart as an empty cell does: no name, no value, and the data after it
// keep their places.
TEST(HostServices, WithholdsTheRedactedAndHiddenNumberOfACellAsAnEmptyCell) {
  const auto document = load(R"({"sections": [
      {"type": 1, "items": [
        ["Cell", {"row": 0, "column": 0}, ["Redacted", {"id": 1}, 31415926]],
        ["Cell", {"row": 1, "column": 0}, ["CharAttributes", {"attribute": 256}], 27182818,
          ["CharAttributes", {"attribute": 256, "on": false}]],
        ["Cell", {"row": 2, "column": 0}, ["Redacted", {"id": 2}, "SECRET"]],
        ["Cell", {"row": 3, "column": 0}, 4242]]},
      {"type": 6, "rect": [0, 0, 1000, 1000], "items": [["Chart", ["Series", {"index": 0},
        ["SeriesName", ["CellRefId", {"section": 0, "column": 0, "row": 0}]],
        ["SeriesData", ["CellRefId", {"section": 0, "column": 0, "row": 1}],
          ["CellRefId", {"section": 0, "column": 0, "row": 2}], ["CellRefId", {"section": 0, "column": 0, "row": 3}]]]]]}]})");
  const std::vector<std::string> lines = chartOfCells(*document);
  std::vector<std::string> told;
  for (const std::string& line : lines) {
    for (const char* secret : {"31415926", "27182818", "3.14", "2.71", "SECRET", "seriesName"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    if (line.find("Datum") != std::string::npos) told.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(told, (std::vector<std::string>{"nullDatum", "nullDatum", "numberDatum"}));
}

TEST(HostServices, AnnouncesEachLinkAreaToTheHostOnce) {
  const auto document = section(R"(["AreaHyperlink", {"url": "https://a.example/", "rect": [0, 0, 10, 10]}],
                                   ["AreaHyperlink", {"url": "https://b.example/", "rect": [20, 0, 30, 10]}])");
  HostBlock block(*document);
  Harness harness(&block);
  harness.walk(*document);
  harness.walk(*document);  // drawn again: the host has them already

  const auto& added = block.open.annotations.added;
  ASSERT_EQ(added.size(), 2u);
  for (std::uint32_t i = 0; i < 2; ++i) {
    const DUANANNOTATIONtag& link = added[i];
    EXPECT_EQ(link.id, 0x84000000u | (i + 1));
    EXPECT_EQ(link.start.item, link.end.item);
    EXPECT_EQ(link.start.narrow[0], kNoItem);
    EXPECT_EQ(link.item, link.start.item);
    EXPECT_EQ(link.kind, 0x2Fu);
    EXPECT_EQ(link.flags, 0x40001002u);
    EXPECT_EQ(document->item(link.start.item)->kind, +ItemKind::AreaHyperlink);
  }

  // The host finds them at their positions and hears of clicks.
  ZQRPOStag position{added[1].start.item, kNoItem};
  DUANTRACKtag track{};
  ASSERT_NE(DUANStartAnnoTrack(block.open.handle(), &position, &track), 0u);
  DUANEndAnnoTrack(block.open.handle(), &track);
  EXPECT_EQ(track.item, added[1].start.item);
  EXPECT_EQ(track.annotation, added[1].id);
  DUANAnnoEvent(block.open.handle(), 1, track.annotation, &position);
  ASSERT_EQ(block.open.annotations.events.size(), 1u);
  EXPECT_EQ(block.open.annotations.events[0].annotation, added[1].id);
  position.item = chunk::itemId(0, 0);
  EXPECT_EQ(DUANStartAnnoTrack(block.open.handle(), &position, &track), 0u);
}

TEST(HostServices, AnnouncesNoLinkOfAHiddenGroupNorGivesItAnArea) {
  // Only the link after the hidden group, with the groups inside it closed, reaches the host and the drawing.
  const auto document = section(R"(["Group", {"rect": [0, 0, 50, 50], "flags": 1},
      ["AreaHyperlink", {"url": "https://a.example/SECRET", "tooltip": "SECRET", "rect": [0, 0, 10, 10]}],
      ["Group", {"rect": [0, 0, 50, 50]}, ["AreaHyperlink", {"url": "https://b.example/SECRET", "rect": [0, 0, 9, 9]}]],
      ["TextFrame", {"rect": [0, 0, 50, 50]}, "x"]],
      ["Group", {"rect": [0, 0, 50, 50]}, ["AreaHyperlink", {"url": "https://c.example/", "rect": [20, 0, 30, 10]}]])");
  HostBlock block(*document);
  Harness harness(&block);
  harness.walk(*document);
  ASSERT_EQ(block.open.annotations.added.size(), 1u);
  EXPECT_EQ(document->item(block.open.annotations.added[0].start.item)->kind, +ItemKind::AreaHyperlink);
  std::vector<std::string> links;
  for (const std::string& line : harness.lines()) {
    if (line.find("Hotspot") != std::string::npos) links.push_back(line);
  }
  ASSERT_EQ(links.size(), 1u);
  EXPECT_NE(links[0].find("c.example"), std::string::npos) << links[0];
}

TEST(HostServices, TellsADisplayInPaletteModeOfEachBitmapPalette) {
  const std::string bitmaps = R"(["InlineBitmap", {"rect": [0, 0, 2, 1], "width": 2, "height": 1, "bitsPerPixel": 8,
                                   "pixels": [256], "palette": [255, 65280, 16711680]}],
                                 ["InlineBitmap", {"rect": [0, 0, 1, 1], "width": 1, "height": 1, "pixels": [255]}])";
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> paletteOfThree{
      {+DAInformationChangeKind::BitmapPalette, 3}};
  for (const auto& [mode, expected] : {std::pair{2u, paletteOfThree}, std::pair{0u, decltype(paletteOfThree){}}}) {
    SCOPED_TRACE(mode);
    const auto document = section(bitmaps);
    HostBlock block(*document);
    block.showIn(mode);
    Harness harness(&block);
    harness.walk(*document);
    EXPECT_EQ(block.open.changes, expected);  // the bitmap without a palette tells nothing
  }
}

TEST(HostServices, AnswersThePositionsOfTheCurrentRun) {
  const auto document = section(R"(["Line", {}], ["Line", {}], ["Line", {}])");
  HostBlock block(*document);
  Harness harness(&block);
  const auto& run = document->runs()[0];
  ASSERT_EQ(harness.component().startChunkerSection(0, 0, document->handle(), +SectionType::Vector, 0, 0, nullptr, 0,
                                                    chunk::itemId(0, 0)),
            0u);
  // This host's positions are item ids; the range stops short of the run's last.
  const zvt::Range<unsigned int> range = harness.component().accRange();
  ASSERT_TRUE(range.isValid());
  EXPECT_EQ(range.first(), chunk::itemId(0, 0));
  EXPECT_EQ(range.last(), chunk::itemId(0, static_cast<std::uint32_t>(run.items.size()) - 2));
  harness.component().endChunkerSection(nullptr);

  Harness without;  // no block, so no host to ask
  without.component().startChunkerSection(0, 0, document->handle(), +SectionType::Vector, 0, 0, nullptr, 0,
                                          chunk::itemId(0, 0));
  EXPECT_FALSE(without.component().accRange().isValid());
}

TEST(HostServices, KeepsNumberFormatsInACacheThatGoesWithTheSection) {
  const auto document = section(R"(["NumberFormat", {"id": 1, "kind": "fixed", "decimals": 2}])");
  const ItemId format = document->findTag(+TagId::NumberFormat, 1);
  const std::uint64_t blocks = host::liveNativeBlocks();
  const std::size_t caches = host::liveCaches();
  {
    Harness harness;
    harness.run(*document, 0);
    std::uint16_t buffer[16] = {};
    EXPECT_EQ(harness.component().formatNumber(3.14159, format, buffer, 16, nullptr, nullptr), 4u);
    EXPECT_EQ(std::u16string(buffer, buffer + 4), u"3.14");
    EXPECT_EQ(harness.component().formatNumber(2, format, buffer, 16, nullptr, nullptr), 4u);
    EXPECT_EQ(host::liveCaches(), caches + 1);
    EXPECT_EQ(host::liveNativeBlocks(), blocks + 1);  // read once, kept once
    harness.component().endChunkerSection(nullptr);
  }
  EXPECT_EQ(host::liveCaches(), caches);
  EXPECT_EQ(host::liveNativeBlocks(), blocks);
}

TEST(HostServices, ReleasesACacheEntryThroughTheExportedCallback) {
  const SYSNATIVEHANDLE handle = SYSNativeAlloc(8);
  ASSERT_NE(SYSNativeLock(handle), nullptr);
  std::uint32_t entry[4] = {};
  std::memcpy(entry, &handle, sizeof handle);
  EXPECT_EQ(C2MFreeNumFormats(entry), 0u);
  EXPECT_EQ(SYSNativeLock(handle), nullptr);  // gone
  EXPECT_NE(C2MFreeNumFormats(entry), 0u);
}

}  // namespace
}  // namespace chunkertovector::test
