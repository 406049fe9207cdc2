// A picture's warnings are what the engine's display says as it draws that picture, heard through its display
// listener, and read as its export's: the same lines, once each, of the page drawn and of no other.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

namespace {

/// A pie chart whose axis is given a position: only the chart component, as it lays the chart out, warns of it.
constexpr const char* kPie = R"({"type": 6, "rect": [0, 0, 4320, 2880], "dpi": [1440, 1440],
  "items": [["Chart", ["GraphType", 7], ["GraphSubtype", 17], ["GraphForm", 1],
    ["Axis", {"type": 0}, ["AxisClass", 1], ["AxisPosition", 16], ["Label", "North"], ["Label", "South"]],
    ["Series", {"index": 0}, ["SeriesType", 256], ["SeriesData", 40, 60]]]]})";
// A page without a chart, so the tests expect a picture of it to bring no warnings. It stands
// before or after the pie to show that a neighbour's warnings stay out.
constexpr const char* kPlain = R"({"type": 6, "rect": [0, 0, 1440, 1440], "dpi": [1440, 1440],
  "items": [["Rectangle", [100, 100, 900, 900]]]})";
constexpr const char* kWordProcessing = R"({"type": 0, "items": [["Text", "hello"]]})";
// The line names the pie by its place in the document, sections[1], so it fits only documents that
// put kPie second, as those below do.
constexpr const char* kPieWarning =
    "warning: sections[1]: a pie chart places no Axis, though its AxisPosition gives it a place; the axis has none "
    "(engine: Axis position must be SOC_POSITION_NONE for pie charts)\n";
constexpr int kSide = 300;

// Joins the sections into one document. The last character written tells whether a comma is due:
// after the opening it is "[", so the first section gets none, while a finished section ends in
// "}" and the next one follows ", ". Two sections A and B give {"sections": [A, B]}.
std::string documentOf(std::initializer_list<const char*> sections) {
  std::string json = R"({"sections": [)";
  for (const char* section : sections) json += std::string(json.back() == '[' ? "" : ", ") + section;
  return json + "]}";
}

using Draw = std::function<void(const host::Engine&, const host::Document&, std::uint32_t)>;
// Gives no width of its own and drops the picture, since only what is said while drawing matters
// here. An exception from the drawing passes through to the caller, which the failure test relies
// on.
const Draw kIntoRectangle = [](const host::Engine& engine, const host::Document& document, std::uint32_t section) {
  host::drawPage(engine.displayEntry(), document, section, std::nullopt);
};
const Draw kInWindow = [](const host::Engine& engine, const host::Document& document, std::uint32_t section) {
  host::drawWindow(engine.displayEntry(), document, section, kSide, kSide);
};

// Collects what is heard during one drawing. The listener must exist before the drawing starts,
// and the stream is declared before the listener that is given it, so it outlives it. The text is
// read while the listener still stands, so a line counts only if it is written by the end of the
// drawing.
std::string pictureWarnings(const host::Engine& engine, const host::Document& document, std::uint32_t section,
                            const Draw& draw) {
  std::ostringstream warnings;
  const host::PictureWarnings warned(engine, document, section, warnings);
  draw(engine, document, section);
  return warnings.str();
}

TEST(PictureWarnings, APictureWarnsOnceOfWhatTheDisplayMetOnItsPageAlone) {
  const host::Engine engine;
  struct Case {
    const char* name;
    std::string json;
    std::uint32_t section;
    std::string warnings;
  };
  const Case cases[] = {
      {"the chart's page", documentOf({kPlain, kPie}), 1, kPieWarning},
      {"another page", documentOf({kPlain, kPie}), 0, ""},
      // An export of such a document holds every page, so it warns of them all; a picture draws one.
      {"the chart's page after a word-processing one", documentOf({kWordProcessing, kPie, kPlain}), 1, kPieWarning},
      {"another page after a word-processing one", documentOf({kWordProcessing, kPie, kPlain}), 2, ""},
  };
  for (const Case& c : cases) {
    const auto document = host::loadDocument(c.json);
    // Both roads draw the same loaded document in turn, each with a listener of its own, so the
    // second must hear the warning afresh although the first has already heard it.
    for (const Draw& draw : {kIntoRectangle, kInWindow}) {
      EXPECT_EQ(pictureWarnings(engine, *document, c.section, draw), c.warnings) << c.name;
    }
  }
}

TEST(PictureWarnings, APictureWarnsAsItsExportDoes) {
  const host::Engine engine;
  const auto document = host::loadDocument(documentOf({kPlain, kPie}));
  std::ostringstream exported;
  // The export is asked for the same index, 1, that the picture draws below. The two texts are
  // compared with each other and not with kPieWarning, so wording, order and number of lines must
  // agree between the roads.
  host::exportSvg(engine, *document, host::exportRequest(*document, 1), exported);
  EXPECT_EQ(pictureWarnings(engine, *document, 1, kIntoRectangle), exported.str());
}

TEST(PictureWarnings, NothingIsHeardOnceTheyAreGone) {
  const host::Engine engine;
  const auto document = host::loadDocument(documentOf({kPlain, kPie}));
  // The stream outlives the block that holds the listener, so a line written after the listener's
  // end would still land here and be seen.
  std::ostringstream warnings;
  { const host::PictureWarnings warned(engine, *document, 0, warnings); }
  kIntoRectangle(engine, *document, 1);
  EXPECT_EQ(warnings.str(), "");
}

TEST(PictureWarnings, AFailedDrawingHasTheEngineWordsForItsFailure) {
  const host::Engine engine;
  const auto document = host::loadDocument(
      documentOf({R"({"type": 6, "rect": [0, 0, 100, 100], "items": [["Raw", {"id": 773, "hex": "01"}]]})"}));
  std::ostringstream warnings;
  // Stands outside the try block, because the handler asks it for the engine's words after the
  // drawing has thrown.
  const host::PictureWarnings warned(engine, *document, 0, warnings);
  try {
    kIntoRectangle(engine, *document, 0);
    FAIL() << "a record too short drew";
  } catch (const host::RenderError& error) {
    // The code may be absent, and the lines below dereference it, so the test has to stop here
    // without one.
    ASSERT_TRUE(error.code());
    EXPECT_NE(warned.failureWords(*error.code()).find("Record too short"), std::string::npos)
        << warned.failureWords(*error.code());
  }
}

}  // namespace
