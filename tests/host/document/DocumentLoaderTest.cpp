/*
 * Builds documents from JSON strings and checks both outcomes of loading: malformed input ends in
 * a `DocumentError` that starts with the place of the fault, and well-formed input becomes
 * sections, runs and change items with known records. Results are read back from the `Document`
 * itself, through a `ChunkerReader` on its handle, or through the CH functions. A reader is first
 * placed with `setIdCurChange` and then advanced item by item, while the document that owns the
 * handle stays in scope. The tests that open `samples` and `docs/documents.md` use relative paths,
 * so they depend on the working directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "abi/Gdi.h"
#include "host/document/DocumentLoader.h"
#include "host/document/ItemTable.h"
#include "zvt/stream/ChunkerReader.h"

namespace host {
namespace {

// Turns the outcome of a load into a string that can be compared. A document that loads gives
// "loaded", so a case that should have been refused shows up as a plain mismatch; exceptions of
// other types pass through and fail the test.
std::string failure(const std::string& json) {
  try {
    loadDocument(json);
  } catch (const DocumentError& e) {
    return e.what();
  }
  return "loaded";
}

// Puts a comma-separated list of items into a document with one vector section, so the places in
// messages start with `sections[0].items[`. The text is pasted in as it is and has to be valid
// inside a JSON array.
std::string section(const std::string& items) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "items": [)" + items + "]}]}";
}

/// A document that embeds a document in each of its own, `depth` + 1 deep.
std::string embeddedDeeperThan(int depth) {
  // Wraps from the inside out, starting from a document that embeds nothing. Because of the `<=`,
  // a depth of 1 adds two wrappers, which makes three documents in all.
  std::string json = R"({"sections": []})";
  for (int i = 0; i <= depth; ++i) json = R"({"sections": [], "embedded": {"1": )" + json + "}}";
  return json;
}

/// Where the document `depth` embeddings down names its own embedded documents.
std::string embeddedPath(int depth) {
  // The trailing dot lets the caller append the last key: a depth of 2 gives
  // "embedded.1.embedded.1.", and a depth of 0 gives an empty path.
  std::string path;
  for (int i = 0; i < depth; ++i) path += "embedded.1.";
  return path;
}

TEST(DocumentLoader, RefusesWhatIsMalformedAndSaysWhere) {
  // Number cases sit just outside a limit where they can: 4294967296 is 2^32, one more than 32
  // bits hold, and 256 is one more than a byte holds. A repeated cell is reported at the second
  // one, and its missing column counts as 0.
  const struct {
    std::string json;
    // Places follow the JSON arrays. Children are counted with the item's name at index 0, so the
    // first child is `[1]`: in `["Chart", ["Series", ["SeriesData", ["Bogus"]]]]` the unknown item
    // is at `[0][1][1][1]`. A fault in a field adds the field's name, and one inside an embedded
    // document starts with `embedded.<id>.`.
    std::string message;
  } cases[] = {
      {"{\"sections\": [", "invalid JSON: parse error at line 1, column 15"},
      {section(R"(["Rectangle", [0, 0, 1, 1]], ["Rectangel", [0, 0, 1, 1]])"),
       R"(sections[0].items[1]: unknown item "Rectangel")"},
      {section(R"(["SelectPen", {"width": 30, "colour": "#000000"}])"),
       R"(sections[0].items[0]: unknown field "colour" of "SelectPen")"},
      {section(R"(["SelectPen", {"width": "thick"}])"), "sections[0].items[0].width: expected an integer"},
      {section(R"(["SelectPen", {"color": "#12345"}])"),
       R"(sections[0].items[0].color: expected a colour "#RRGGBB", not "#12345")"},
      {section(R"(["Line", {"from": [0, 4294967296], "to": [0, 0]}])"),
       "sections[0].items[0].from[1]: 4294967296 is out of range"},
      {section(R"(["GraphType", -1])"), "sections[0].items[0].type: -1 is out of range"},
      {section(R"(["Chart", ["Series", ["SeriesData", ["Bogus"]]]])"),
       R"(sections[0].items[0][1][1][1]: unknown item "Bogus")"},
      {section(R"(["Line", {"from": [0, 0]}, "text"])"), R"(sections[0].items[0]: "Line" takes no children)"},
      {section(R"(["PresetShape", {"type": 777}])"), "sections[0].items[0].type: 777 is out of range"},
      {section(R"(["Raw", {"id": 255}])"), "sections[0].items[0].id: 255 is out of range"},
      {section(R"(["Raw", {"id": 777, "hex": "0g"}])"),
       "sections[0].items[0].hex: expected pairs of hexadecimal digits"},
      {section(R"(["Cell", {"row": 1}, 2], ["Cell", {"row": 1}, 3])"),
       "sections[0].items[1]: the section has a cell at row 1, column 0 already"},
      {section(R"(["ListItem", {"level": -1}])"), "sections[0].items[0].level: -1 is out of range"},
      {R"({"sections": [{"type": 6}]})", R"(sections[0]: a vector section needs its "rect")"},
      {R"({"sections": [], "pages": 1})", R"(unknown field "pages")"},
      {R"({"sections": [], "runLength": 0})", "runLength: expected an integer from 1 to 65536"},
      {std::string(200, '[') + std::string(200, ']'), "at byte 128: nesting deeper than 128"},
      // The document and its embedded documents.
      {"[]", R"(expected a document {"sections": [...]})"},
      {"{}", R"(expected "sections": [...])"},
      {R"({"sections": [], "embedded": 5})", "embedded: expected an object of documents by id"},
      {R"({"sections": [], "embedded": {"x": {"sections": []}}})",
       "embedded.x: an embedded document's id is a decimal number"},
      {R"({"sections": [], "embedded": {"1": {"sections": [], "runLength": 0}}})",
       "embedded.1.runLength: 0 is out of range"},
      {R"({"sections": [], "embedded": {"1": {"sections": [{"type": 6}]}}})",
       R"(embedded.1.sections[0]: a vector section needs its "rect")"},
      {embeddedDeeperThan(kMaxEmbeddingDepth),
       embeddedPath(kMaxEmbeddingDepth) + "embedded: documents embed too deeply"},
      // A section's own fields.
      {R"({"sections": [5]})", "sections[0]: expected a section {type, rect, dpi, items}"},
      {R"({"sections": [{"type": 6, "size": 1}]})", R"(sections[0]: unknown field "size" of a section)"},
      {R"({"sections": [{}]})", R"(sections[0]: a section needs its "type")"},
      {R"({"sections": [{"type": 256}]})", "sections[0].type: 256 is out of range"},
      {R"({"sections": [{"type": 6, "flags": -1}]})", "sections[0].flags: -1 is out of range"},
      {R"({"sections": [{"type": 6, "name": 5}]})", "sections[0].name: expected a string"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100]}]})", "sections[0].rect: expected 4 integers"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [96]}]})", "sections[0].dpi: expected 2 integers"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [-1, 96]}]})",
       "sections[0].dpi: resolutions cannot be negative"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "dpi": [96, -1]}]})",
       "sections[0].dpi: resolutions cannot be negative"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "imageFlags": -1}]})",
       "sections[0].imageFlags: -1 is out of range"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "background": "white"}]})",
       R"(sections[0].background: expected a colour "#RRGGBB", not "white")"},
      {R"({"sections": [{"type": 6, "rect": [0, 0, 100, 100], "items": 5}]})",
       "sections[0].items: expected a list of items"},
      // Items and their fields, by the kind of value.
      {section("true"), "sections[0].items[0]: expected an item, a string or a number"},
      {section("[]"), "sections[0].items[0]: expected an item [name, fields, ...]"},
      {section(R"(["GraphType", {"type": 1}, "text"])"), R"(sections[0].items[0]: "GraphType" takes no children)"},
      {section(R"(["SelectPen", {"style": "dashed"}])"), R"(sections[0].items[0].style: unknown name "dashed")"},
      {section(R"(["SelectPen", {"width": -1}])"), "sections[0].items[0].width: -1 is out of range"},
      {section(R"(["SelectPenEx", {"alpha": 256}])"), "sections[0].items[0].alpha: 256 is out of range"},
      {section(R"(["Line", {"from": [0]}])"), "sections[0].items[0].from: expected 2 integers"},
      {section(R"(["TextAtDPoint", {"point": [0]}])"), "sections[0].items[0].point: expected 2 numbers"},
      {section(R"(["TextAtDPoint", {"point": [0, "x"]}])"), "sections[0].items[0].point[1]: expected a number"},
      {section(R"(["Font", {"name": 5}])"), "sections[0].items[0].name: expected a string"},
      {section(R"(["SelectFont", {"name": "Thirty-three characters are a lot"}])"),
       "sections[0].items[0].name: longer than 32 characters"},
      {section(R"(["CharAttributes", {"on": "yes"}])"), "sections[0].items[0].on: expected true or false"},
      {section(R"(["CharAttributes", {"on": 2}])"), "sections[0].items[0].on: 2 is out of range"},
      {section(R"(["Grid", {"pen": 5}])"), "sections[0].items[0].pen: expected an object"},
      {section(R"(["Grid", {"pen": {"colour": "#000000"}}])"),
       R"(sections[0].items[0].pen: unknown field "colour" of "pen")"},
      {section(R"(["EllipseRadii", {"values": 5}])"), "sections[0].items[0].values: expected a list of integers"},
      {section(R"(["EllipseRadii", {"values": [1, 2, 3, 4, 5, 6, 7]}])"),
       "sections[0].items[0].values: at most 6 values"},
      {section(R"(["Points", {"points": 5}])"), "sections[0].items[0].points: expected a list of points"},
      {section(R"(["Points", {"points": [[1, 2], [3]]}])"), "sections[0].items[0].points[1]: expected 2 integers"},
      {section(R"(["ObjectTransform", {"transforms": 5}])"),
       "sections[0].items[0].transforms: expected a list of transforms"},
      {section(R"(["ObjectTransform", {"transforms": [5]}])"),
       "sections[0].items[0].transforms[0]: expected a transform {origin, angle, scale, offset}"},
      {section(R"(["ObjectTransform", {"transforms": [{"skew": 1}]}])"),
       R"(sections[0].items[0].transforms[0].skew: unknown field "skew")"},
      // The items that the loader spells in its own way.
      {section(R"(["Text", "a", "b"])"), R"(sections[0].items[0]: expected ["Text", "..."])"},
      {section(R"(["Number", 1, 2])"), R"(sections[0].items[0]: expected ["Number", value])"},
      {section(R"(["Number", "one"])"), "sections[0].items[0][1]: expected a number"},
      {section(R"(["Palette", {"colors": 5}])"), "sections[0].items[0].colors: expected a list of colours"},
      {section(R"(["Palette", {"colors": ["#000000"]}, "text"])"),
       R"(sections[0].items[0]: "Palette" takes no children)"},
      {section(R"(["Redacted", {"id": 0}, "secret"])"), "sections[0].items[0].id: a redaction's id is not 0"},
      {section(R"(["TextSymbol", {"symbol": 0}])"),
       "sections[0].items[0].symbol: the section has no symbol 0 before this item"},
      {section(R"(["PresetShape", {"rect": [0, 0, 1, 1]}])"),
       R"(sections[0].items[0]: a preset shape needs its "type")"},
      {section(R"(["PresetShape", {"type": 846, "adjust": [1, 2, 3, 4, 5, 6, 7, 8, 9]}])"),
       "sections[0].items[0].adjust: expected at most 8 integers"},
      {section(R"(["Raw", {"hex": "00"}])"), R"(sections[0].items[0]: a raw record needs its "id")"},
      {section(R"(["Raw", {"id": 777, "hex": 5}])"),
       "sections[0].items[0].hex: expected a string of hexadecimal digits"},
      {section(R"(["NumberFormat", {"kind": 5}])"), "sections[0].items[0].kind: unknown number format 5"},
      {section(R"(["Tag", {"id": 1}])"), R"(sections[0].items[0]: a tag needs its "tag" id)"},
      {section(R"(["Frame", {"border": 5}])"), "sections[0].items[0].border: expected {width, color}"},
      {section(R"(["Frame", {"crop": [0, 0]}])"), "sections[0].items[0].crop: expected 4 integers"},
  };
  for (const auto& [json, message] : cases) {
    const std::string what = failure(json);
    // Compares just the beginning, so a case can leave out the tail of a message, such as the
    // details of a JSON parse error. `substr` stops at the end of a shorter string, so "loaded"
    // gives a mismatch and no exception.
    EXPECT_EQ(what.substr(0, message.size()), message) << json;
  }
}

TEST(Document, CountsAsPagesTheSectionsThatAreShown) {
  // Skipped (1) and unshown (8) sections are no pages, speaker notes among the unshown; the walk's own numbers count
  // every section that is not skipped.
  const auto document = loadDocument(R"({"sections": [
    {"type": 6, "rect": [0, 0, 10, 10]}, {"type": 6, "flags": 1, "rect": [0, 0, 10, 10]},
    {"type": 6, "flags": 8, "rect": [0, 0, 10, 10]}, {"type": 7, "flags": 8, "rect": [0, 0, 10, 10]},
    {"type": 6, "flags": 9, "rect": [0, 0, 10, 10]}, {"type": 0, "flags": 16}, {"type": 8, "rect": [0, 0, 10, 10]}]})");
  // Pages count from 1 and sections from 0. Sections 1 to 4 carry flag 1, flag 8 or both, which
  // leaves 0, 5 and 6 as pages 1, 2 and 3; a fourth page does not exist and gives `nullopt`.
  EXPECT_EQ(document->sectionOfPage(1), 0u);
  EXPECT_EQ(document->sectionOfPage(2), 5u);
  EXPECT_EQ(document->sectionOfPage(3), 6u);
  EXPECT_EQ(document->sectionOfPage(4), std::nullopt);
  // The walk leaves out sections 1 and 4, which have the skip bit (9 is 8 + 1), but counts the
  // unshown 2 and 3. Section 5 is therefore fourth, after 0, 2 and 3, although it is the second
  // page.
  EXPECT_EQ(document->walkPageOf(5), 4u);
  EXPECT_EQ(document->walkPageOf(6), 5u);
}

TEST(DocumentLoader, RefusesItemsNestedBeyondItsLimit) {
  std::string items;
  // Each piece leaves its array open after a comma, so the next group, and finally the line,
  // becomes its child; the brackets added at the end close the same number of arrays. The JSON
  // nesting limit of 128 has a different message, so the groups have to stay below it for the item
  // limit to answer.
  for (int i = 0; i < kMaxItemDepth + 2; ++i) items += R"(["Group", {"rect": [0, 0, 1, 1]}, )";
  items += R"(["Line", {}])" + std::string(kMaxItemDepth + 2, ']');
  EXPECT_NE(failure(section(items)).find("items nest deeper than"), std::string::npos);
}

TEST(DocumentLoader, AddsEachSectionsOpeningHeaderAndClosing) {
  const auto document = loadDocument(R"({"sections": [
      {"type": 6, "rect": [0, 0, 400, 300], "dpi": [96, 96], "imageFlags": 128, "items": [["Line", {"to": [1, 2]}]]},
      {"type": 4, "name": "Bitmap", "flags": 1}]})");
  ASSERT_EQ(document->sections().size(), 2u);
  const host::Run& run = document->runs()[0];
  // One item in the JSON becomes four in the run: the loader adds the section's opening and header
  // before the line and a break after it.
  ASSERT_EQ(run.items.size(), 4u);
  EXPECT_EQ(run.items[0].kind, +ItemKind::Section);
  EXPECT_EQ(run.items[1].kind, +ItemKind::VectorHeader);
  EXPECT_EQ(run.items[2].kind, +ItemKind::Line);
  EXPECT_EQ(run.items[3].kind, +ItemKind::Break);
  EXPECT_EQ(run.items[3].value1, static_cast<std::uint32_t>(BreakKind::SectionEnd));
  // The header's change item holds no bytes itself: its `value1` is the id under which the record
  // is found among the typed items. The lookup can give null, hence the assertion before the
  // record is used.
  const auto* header = document->typedItem(ItemType::VectorHeader, run.items[1].value1);
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->size(), 48u);
  const zvt::Record bytes(*header);
  // Words are 32 bits wide, so the 48 bytes are words 0 to 11. The rectangle does not start at
  // word 0 here: its right edge is word 3, where a plain rectangle record has it at word 2.
  EXPECT_EQ(bytes.signedWord(3), 400);  // right
  EXPECT_EQ(bytes.word(7), 128u);       // image flags
  EXPECT_EQ(bytes.word(8), 0xFFFFFFu);  // white by default
  EXPECT_EQ(document->sections()[1].name, u"Bitmap");
  // The second section opens a run of its own, although the first run holds just four items.
  EXPECT_EQ(document->runs()[1].items.size(), 4u);  // opening, name, its characters, closing: no header
}

TEST(DocumentLoader, SpellsPensRectanglesAndTextAsTheirRecords) {
  const auto document = loadDocument(section(R"(["SelectPen", {"width": 30, "color": "#1F3864"}],
      ["Rectangle", [360, 360, 5400, 2520]], "Hi", ["Series", {"index": 2}, 2.5])"));
  const host::Run& run = document->runs()[0];
  zvt::ChunkerReader reader(document->handle());
  // Items 0 and 1 of the run are the section's opening and header, so the first item written in
  // the JSON is number 2.
  reader.setIdCurChange(chunk::itemId(0, 2));
  const zvt::ChunkItem pen = reader.item();
  ASSERT_EQ(pen.record.size(), 16u);
  EXPECT_EQ(pen.record.word(0), 0u);
  EXPECT_EQ(pen.record.word(1), 30u);
  // Colours are stored with red in the lowest byte, so the digits of "#1F3864" turn round in pairs
  // to 0x64381F.
  EXPECT_EQ(pen.record.word(3), 0x64381Fu);
  reader.advance();
  // The rectangle's record keeps the order left, top, right, bottom, so word 2 is the right edge.
  EXPECT_EQ(reader.item().record.signedWord(2), 5400);
  reader.advance();
  const zvt::ChunkItem text = reader.item();
  EXPECT_EQ(text.kind, +ItemKind::Text);
  EXPECT_EQ(reader.text(text.value1, text.value2)[1], u'i');
  // An item with children is spelled as a begin item, the children and an end item. After the
  // opening, header, pen, rectangle and text at 0 to 4, the series takes 5 to 7 with its number in
  // the middle.
  EXPECT_EQ(run.items[5].kind, +ItemKind::BeginSeries);
  EXPECT_EQ(run.items[6].kind, +ItemKind::Number);
  EXPECT_EQ(run.items[7].kind, +ItemKind::EndSeries);
}

TEST(DocumentLoader, SpellsBrushDescriptionsAndFrameBordersInPlace) {
  // An extended brush's description follows its 16 bytes directly; a frame's border fills its four sides.
  const auto document = loadDocument(section(R"(["SelectBrushEx", {"style": "gradient", "extra": [1, 2, 3]}],
    ["Frame", {"rect": [0, 0, 50, 50], "border": {"width": 12, "color": "#102030"}}])"));
  zvt::ChunkerReader reader(document->handle());
  reader.setIdCurChange(chunk::itemId(0, 2));
  const zvt::ChunkItem brush = reader.item();
  // The 16 fixed bytes and three values of 4 bytes make 28, so the values 1, 2 and 3 are words 4,
  // 5 and 6.
  ASSERT_EQ(brush.record.size(), 28u);
  EXPECT_EQ(brush.record.word(4), 1u);
  EXPECT_EQ(brush.record.word(6), 3u);
  while (!reader.item().is(ItemKind::Frame)) ASSERT_TRUE(reader.advance());
  const zvt::ChunkItem frame = reader.item();
  // A frame's data is not in its item's record; `value3` leads to a separate block, of which 188
  // bytes are read.
  const zvt::Record bytes = reader.binaryData(frame.value3, 188);
  // Byte offsets of the four sides, 20 bytes apart. A side has its width first and its colour 4
  // bytes later, so one border in the JSON has to appear in four places.
  constexpr std::size_t kSides[] = {92, 112, 132, 152};
  for (const std::size_t side : kSides) {
    EXPECT_EQ(bytes.read<std::int32_t>(side), 12);
    EXPECT_EQ(bytes.read<std::uint32_t>(side + 4), 0x302010u);
  }
}

// A chart title's or frame's fill that the document leaves out is no fill; one that it gives is kept.
TEST(DocumentLoader, LeavesChartFramesUnfilledUnlessTheyGiveABrush) {
  const struct {
    const char* item;
    ItemKind kind;
    std::size_t brushStyle;  // the word of the brush's style in the record
    // The expected style is 1 where no brush is given and 0 where one is. The second title gives a
    // colour without a style, which is enough for it to count as filled.
    std::uint32_t style;
  } cases[] = {
      {R"(["Title", {"type": 0}])", ItemKind::BeginTitle, 25, 1},
      {R"(["Title", {"type": 0, "brush": {"color": "#FF0000"}}])", ItemKind::BeginTitle, 25, 0},
      {R"(["LegendFrame", {"rect": [0, 0, 1, 1]}])", ItemKind::LegendFrame, 24, 1},
      {R"(["FrameAttributes", {"brush": {"style": 0}}])", ItemKind::FrameAttributes, 24, 0},
  };
  for (const auto& c : cases) {
    // The chart around the item adds items of its own before it, so the loop below searches for
    // the kind instead of relying on a fixed index. Its assertion on `advance` ends the test when
    // the document runs out without a match.
    const auto document = loadDocument(section(std::string(R"(["Chart", )") + c.item + "]"));
    zvt::ChunkerReader reader(document->handle());
    reader.setIdCurChange(chunk::itemId(0, 2));
    while (!reader.item().is(c.kind)) ASSERT_TRUE(reader.advance()) << c.item;
    EXPECT_EQ(reader.item().record.word(c.brushStyle), c.style) << c.item;
  }
}

TEST(DocumentLoader, PutsAFramesOriginWhereTheSectionsDirectionsStart) {
  // The engine lays a frame out from its origin in the section's directions: a mirrored x starts at the right edge.
  const struct {
    int imageFlags;
    // Flag 8 mirrors x, so the origin moves from the left edge, 300, to the right edge, 1500. Flag
    // 4 does the same for y, from 200 to 1100, and 12 does both. Flag 0x80 leaves the origin at
    // the top left corner.
    GDIPOINTtag origin;
  } cases[] = {{0, {300, 200}}, {8, {1500, 200}}, {4, {300, 1100}}, {12, {1500, 1100}}, {0x80, {300, 200}}};
  for (const auto& [imageFlags, origin] : cases) {
    SCOPED_TRACE(imageFlags);
    const auto document =
        loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "imageFlags": )" +
                     std::to_string(imageFlags) + R"(, "items": [["Frame", {"rect": [300, 200, 1500, 1100]}]]}]})");
    zvt::ChunkerReader reader(document->handle());
    reader.setIdCurChange(chunk::itemId(0, 0));
    while (!reader.item().is(ItemKind::Frame)) ASSERT_TRUE(reader.advance());
    const zvt::Record bytes = reader.binaryData(reader.item().value3, 188);
    // The origin is a pair of 32-bit integers at bytes 8 and 12 of the frame's data.
    EXPECT_EQ(bytes.read<std::int32_t>(8), origin.x);
    EXPECT_EQ(bytes.read<std::int32_t>(12), origin.y);
  }
}

/// The origin of the first frame of a document's first section.
GDIPOINTtag firstFrameOrigin(const Document& document) {
  zvt::ChunkerReader reader(document.handle());
  reader.setIdCurChange(chunk::itemId(0, 0));
  while (!reader.item().is(ItemKind::Frame)) {
    // A document without a frame gives an empty point and no failure, so callers need documents
    // that do have a frame, with an origin other than zero.
    if (!reader.advance()) return {};
  }
  const zvt::Record bytes = reader.binaryData(reader.item().value3, 188);
  return {bytes.read<std::int32_t>(8), bytes.read<std::int32_t>(12)};
}

TEST(Document, ShowsAnEmbeddedDocumentOnThePageOfItsFrame) {
  // The embedded section draws with the page's mirror and turn on top of its own, and its own frames start where a
  // section of those flags starts them.
  const struct {
    // Equal mirrors cancel: a page of 0xC with an own flag of 0x8 leaves 0x4. Combining is more
    // than joining bits, though: an own 0x80 on a page mirrored by 0x8 becomes 0x208, not 0x88,
    // while a page of 0x80 with an own 0x4 simply gives 0x84.
    int page, own, shown;
  } cases[] = {{0, 0x8, 0x8}, {0x8, 0, 0x8}, {0xC, 0x8, 0x4}, {0x80, 0x4, 0x84}, {0x8, 0x80, 0x208}};
  // The embedded document has a frame, so that its origin can be checked, and embeds a document 2
  // of its own, so that the version on the page can be seen to keep it.
  const auto embedded = [](int flags) {
    return R"({"sections": [{"type": 6, "rect": [0, 0, 2000, 1000], "imageFlags": )" + std::to_string(flags) +
           R"(, "items": [["Frame", {"rect": [100, 200, 900, 600], "object": 2}]]}], "embedded": {"2": {"sections":
           [{"type": 6, "rect": [0, 0, 10, 10], "items": []}]}}})";
  };
  for (const auto& [page, own, shown] : cases) {
    SCOPED_TRACE(testing::Message() << "page " << page << ", own " << own);
    const auto document =
        loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "imageFlags": )" + std::to_string(page) +
                     R"(, "items": [["Frame", {"rect": [300, 200, 1500, 1100], "object": 1}]]}],
                                       "embedded": {"1": )" +
                     embedded(own) + "}}");
    ASSERT_EQ(document->embeddedNames().size(), 1u);
    // The key of an entry is the id of the frame's item. Passing that id, and not the document's
    // id 1, asks for the version as it appears on that frame's page.
    const std::uint32_t frameItem = document->embeddedNames().begin()->first;
    const Document* onPage = document->embeddedAsShown(frameItem);
    ASSERT_NE(onPage, nullptr);
    EXPECT_EQ(onPage, document->embeddedAsShown(frameItem)) << "made once";
    // `imageFlagsAt` gives the combined flags, while `pageFlags` gives the share of the page
    // alone.
    EXPECT_EQ(onPage->imageFlagsAt(chunk::itemId(0, 0)), static_cast<std::uint32_t>(shown));
    EXPECT_EQ(onPage->pageFlags(), static_cast<std::uint32_t>(page));
    // The expected origin comes from loading the same document with the combined flags as its own.
    // With 0x8, for example, its frame from 100 to 900 starts at x 900, so a version that changed
    // the flags but kept the old origin would fail.
    EXPECT_EQ(firstFrameOrigin(*onPage), firstFrameOrigin(*loadDocument(embedded(shown))));
    EXPECT_NE(onPage->embedded(2), nullptr) << "it embeds what the document embeds";
    // Named by its id alone, as an image tile names it, the document is drawn as it is.
    EXPECT_EQ(document->embeddedAsShown(1), document->embedded(1));
  }
}

TEST(DocumentLoader, TurnsATextFrameAboutItsMiddleUnlessItNamesACentre) {
  const struct {
    const char* fields;
    // The middle is (100 + 500) / 2 = 300 and (200 + 400) / 2 = 300, and a centre that is given
    // replaces it. The last rectangle spans the whole 32-bit range: its width does not fit a
    // signed 32-bit integer, and its ends add up to -1, whose half is rounded towards zero.
    GDIPOINTtag centre;
  } cases[] = {{R"("rect": [100, 200, 500, 400])", {300, 300}},
               {R"("rect": [100, 200, 500, 400], "rotation": 900, "center": [0, 0])", {0, 0}},
               {R"("rect": [-2147483648, 0, 2147483647, 1])", {0, 0}}};
  for (const auto& [fields, centre] : cases) {
    SCOPED_TRACE(fields);
    const auto document = loadDocument(section(R"(["TextFrame", {)" + std::string(fields) + R"(}, "text"])"));
    zvt::ChunkerReader reader(document->handle());
    reader.setIdCurChange(chunk::itemId(0, 0));
    while (!reader.item().is(ItemKind::BeginTextFrame)) ASSERT_TRUE(reader.advance());
    const zvt::ChunkItem frame = reader.item();
    EXPECT_EQ(frame.record.signedWord(7), centre.x);
    EXPECT_EQ(frame.record.signedWord(8), centre.y);
  }
}

TEST(DocumentLoader, CutsSectionsIntoRunsOfTheGivenLength) {
  const auto document = loadDocument(R"({"runLength": 2, "sections": [{"type": 6, "rect": [0, 0, 1, 1], "items": [
      ["Line", {}], ["Line", {}], ["Line", {}]]}]})");
  // Six items in runs of two make three runs; the items that the loader adds count towards the
  // length as well.
  EXPECT_EQ(document->runs().size(), 3u);  // section, header, three lines, break
  EXPECT_EQ(document->sections()[0].runCount, 3u);
  // An item's id is made of its run and its index there, so stepping on from the last item of run
  // 0 has to lead to index 0 of run 1.
  EXPECT_EQ(document->next(chunk::itemId(0, 1)), chunk::itemId(1, 0));
}

// What was read last is told by the places of its ends; a range that runs out of an item's children names the
// items it spans at the level where its ends part, or the one that holds both, never a child deep in the first.
TEST(Document, NamesWhatWasReadLastByThePlacesItSpans) {
  const auto document = loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 1, 1], "items": [
      ["Chart", ["Series", ["SeriesData", 1, 2, 3, 4]]], ["Line", {}]]}]})");
  // Every change item's id by its place, the first of each place.
  std::map<std::string, ItemId> ids;
  // Walks the whole document until `next` leads to an id without an item. An item with children
  // yields a begin and an end item of the same place, and `try_emplace` keeps the first, so the
  // map holds the begin.
  for (ItemId id = chunk::itemId(0, 0); document->item(id) != nullptr; id = document->next(id))
    ids.try_emplace(document->origin(id), id);
  // The place of the `SeriesData`: first child of the series, which is the first child of the
  // chart. Its name is at index 0, so `[2]` is the number 2 and `[4]` the number 4.
  const std::string value = "sections[0].items[0][1][1]";
  ASSERT_TRUE(ids.contains(value + "[2]") && ids.contains(value + "[4]"));
  ASSERT_TRUE(ids.contains("sections[0].items[1]"));
  // The last item of the document is the closing of the section, whose place is the section
  // itself.
  const ItemId end = [&] {
    ItemId last = chunk::itemId(0, 0);
    for (ItemId id = last; document->item(id) != nullptr; id = document->next(id)) last = id;
    return last;
  }();
  const struct {
    // Both ends are included. Two numbers part inside the `SeriesData` and are named there; a
    // number and the line part at the section's items, so the chart is named instead of the
    // number. When one end is the section's opening or closing, the section holds both and is
    // named alone.
    ItemId first, last;
    std::string place;
  } cases[] = {
      {ids.at(value + "[2]"), ids.at(value + "[2]"), value + "[2]"},
      {ids.at(value + "[2]"), ids.at(value + "[4]"), value + "[2] to " + value + "[4]"},
      {ids.at(value + "[2]"), ids.at("sections[0].items[1]"), "sections[0].items[0] to sections[0].items[1]"},
      {ids.at(value + "[2]"), end, "sections[0]"},
      {chunk::itemId(0, 0), ids.at(value + "[2]"), "sections[0]"},
  };
  for (const auto& c : cases) {
    document->noteRead(c.first, c.last);
    EXPECT_EQ(document->lastRead(), c.place);
  }
}

TEST(DocumentLoader, LoadsTheSamplesUnchanged) {
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator("samples")) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_NO_THROW(loadDocumentFile(entry.path())) << entry.path();
    ++loaded;
  }
  // Without a lower limit, an empty directory would pass, since the loop would have nothing to
  // check.
  EXPECT_GE(loaded, 5);
}

TEST(DocumentLoader, NamesTheFileInItsMessages) {
  // The stream in the block below is a temporary that is closed at the end of its statement, so
  // the text is written out before the file is loaded.
  const auto path = std::filesystem::temp_directory_path() / "garvel-loader-test.json";
  { std::ofstream(path) << section(R"(["Rectangel", [0, 0, 1, 1]])"); }
  try {
    loadDocumentFile(path);
    // Loading without an exception has to count as a failure, because the check on the message
    // would then be passed over.
    ADD_FAILURE();
  } catch (const DocumentError& e) {
    // The message starts with the file's name without its directory, so it is the same wherever
    // the temporary directory lies.
    EXPECT_STREQ(e.what(), R"(garvel-loader-test.json: sections[0].items[0]: unknown item "Rectangel")");
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(DocumentLoader, ListsEveryItemInTheUsersReference) {
  // If the file cannot be opened, the text stays empty and the check fails for the items of the
  // table one by one.
  std::ifstream file("docs/documents.md");
  std::ostringstream text;
  text << file.rdbuf();
  for (const ItemSpec& spec : itemTable()) {
    // The name has to fill a table cell in backticks; a mention in running text is not enough. An
    // item added to the table therefore needs a row in the reference too.
    EXPECT_NE(text.str().find("| `" + std::string(spec.name) + "` |"), std::string::npos) << spec.name;
  }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(DocumentLoader, NamesSectionsAsHostsDo) {
  const auto document = loadDocument(R"({"sections": [{"type": 4}, {"type": 4, "name": "Summary"}]})");
  const HCHUNKER chunks = document->handle();
  // Follows the links that lead to a name: the section's index gives its id, the id its info, the
  // info its name item, and that item's `value1` the item with the characters. A broken link gives
  // "(none)".
  const auto name = [&](std::uint32_t section) {
    std::uint32_t id = 0;
    CHSECTIONITEMtag info;
    CHCHANGEITEMtag nameItem, characters;
    // The order matters, as each step uses what the one before filled in. `||` stops at the first
    // failure, so `info.nameItem` is not read unless `CHGetItem` succeeded.
    if (CHGetItemId(chunks, +ItemType::SectionInfo, section, &id) != Result::Ok ||
        CHGetItem(chunks, +ItemType::SectionInfo, id, &info, nullptr) != Result::Ok || info.nameItem == kNoItem ||
        CHGetChangeItem(chunks, info.nameItem, &nameItem, nullptr) != Result::Ok ||
        CHGetChangeItem(chunks, nameItem.value1, &characters, nullptr) != Result::Ok) {
      return std::u16string(u"(none)");
    }
    // `value1` is the number of characters and `value2` the place of the first. The string gets
    // its full length beforehand because `CHGetItems` writes straight into its buffer.
    std::u16string text(characters.value1, u' ');
    CHGetItems(chunks, +ItemType::Characters, characters.value2, characters.value1, text.data());
    return text;
  };
  // Three ways to ask: section 0 exists but has no name, section 1 has one, and 2 is past the end
  // of the two sections.
  EXPECT_EQ(name(0), u"(none)");
  EXPECT_EQ(name(1), u"Summary");
  EXPECT_EQ(name(2), u"(none)");
}

}  // namespace
}  // namespace host
