// The canary sweep: every sample with all of its text runs redacted, then all in hidden type, then all of its groups
// and text frames hidden, each time with a canary word in place of everything withheld, drawn on every road. The
// canary must reach no SVG byte, no speaker notes that the export hears, no warning or failure, no copied text (all
// of the page selected, or a drag over the page's ink from its first line to its last, which copies the same text as
// the document with the other canary), no link that the host hears of, and no pixel: the same document with a canary
// of other digits, as wide as these, draws the very same pictures, also with the mouse over the page where tooltips
// would show.
//
// A table of small documents withholds the canary in the other shapes that a document can give it: inside words,
// in redactions within redactions, among the runs of a series name, as a sheet cell's number, in a symbol that only
// withheld text uses, and over lines of its own. There each drag must copy the visible words around the canary, the
// export must keep them, and the caret must cross the withheld text in both directions.
//
// Every sample is swept with all of its runs, or all of its groups, withheld at once; the samples that carry text on
// each of its paths are also swept with each run and each group withheld on its own, and GARVEL_CANARY_EACH=1 sweeps
// every sample so, which takes a minute or so.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "abi/Chunk.h"
#include "abi/Display.h"
#include "garvel/interfaces/ZVNotesSink.h"
#include "host/document/DataAccess.h"
#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/Driver.h"
#include "host/screen/DriverRender.h"
#include "support/CanaryDocuments.h"
#include "support/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;
using namespace zvt::test::canary;

/// A canary as wide as the canary: whatever the engine withholds of the one, it lays out as of the other, so the
/// two documents must draw alike.
const std::string kOtherCanary = "27182818";
constexpr int kPictureWidth = 320;
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 240;
/// Pages of a sample drawn as pictures, at most.
constexpr std::uint32_t kMostPages = 2;
/// The points of the window that the mouse rests on, as a grid of this many columns and rows.
constexpr int kHoverColumns = 3;
constexpr int kHoverRows = 2;

const char* modeName(Mode mode) {
  switch (mode) {
    case Mode::Redacted: return "redacted";
    case Mode::Hidden: return "hidden type";
    case Mode::HiddenGroup: return "hidden groups";
  }
  return "";
}

bool holdsCanary(std::string_view bytes) { return bytes.find(kCanary) != std::string_view::npos; }
bool holdsCanary(std::u16string_view text) {
  return text.find(std::u16string(kCanary.begin(), kCanary.end())) != std::u16string_view::npos;
}

/// What a drag or a selection copied, in both formats; empty when nothing was.
struct Copy {
  std::string narrow;
  std::u16string wide;
};

Copy copiedBy(host::DisplayHost& host) {
  return {zvt::test::copied8(host).value_or(""), zvt::test::copied16(host).value_or(u"")};
}

void expectNoCopiedCanary(const Copy& copy, const char* how) {
  EXPECT_FALSE(holdsCanary(copy.narrow)) << how;
  EXPECT_FALSE(holdsCanary(copy.wide)) << how;
}

/// The speaker notes that the export hears: the text of every run, in order.
class NotesHeard final : public zvt::ZVNotesSink {
public:
  void begin(unsigned int) override {}
  void end() override {}
  void textRun(const unsigned short* text, unsigned int start, unsigned int end) override {
    if (text && end > start) runs.append(text, text + (end - start));
  }
  void specialCharacter(unsigned int, unsigned int, unsigned int) override {}
  void characterAttribute(unsigned int, unsigned int) override {}
  void paragraphBreak() override {}
  void font(const void*, const void*) override {}
  void beginList(unsigned int, unsigned int) override {}
  void endList() override {}
  void paragraph(unsigned int) override {}
  void listParagraphBreak() override {}

  std::u16string runs;
};

using zvt::test::at;

/// A window of the engine on the document's first drawing, with the host's annotations of it.
class Window {
public:
  Window(const host::Engine& engine, const host::Document& document, std::uint32_t section)
      : open_(document),
        host_(engine.displayEntry(), reinterpret_cast<std::uint64_t>(document.handle()), kWindowWidth, kWindowHeight) {
    CHSECTIONINFOtag info;
    if (CHGetSectionInfo(document.handle(), section, &info) == Result::Ok) host_.startAt(section, info.firstItem);
    host_.block().annotationDocument = open_.handle();
    opened_ = !host_.openWindow().bailOut;
    // Idle time draws the rest of the page, and only a page drawn to its end knows where its text lies.
    for (int pass = 0; opened_ && pass < kIdlePasses; ++pass) {
      host_.paint();
      host_.send(DisplayMessage::Background);
    }
  }

  bool opened() const { return opened_; }
  host::DisplayHost& host() { return host_; }
  const std::vector<DUANANNOTATIONtag>& annotations() const { return open_.annotations.added; }

  void hover(int x, int y) {
    host_.send(DisplayMessage::MouseMove, 0, at(x, y));
    host_.paint();
  }
  void drag(int x1, int y1, int x2, int y2) {
    host_.send(DisplayMessage::LeftButtonDown, 0, at(x1, y1));
    host_.send(DisplayMessage::MouseMove, 0, at(x2, y2));
    host_.send(DisplayMessage::LeftButtonUp, 0, at(x2, y2));
  }
  /// A drag over the page's ink from the leftmost ink of its first line to the rightmost of its last. On a page
  /// whose text begins and ends its ink, a selection of all of its text but the last character or so, across
  /// whatever is withheld between.
  Copy dragOverTheInk() {
    const std::string now = pixels();
    const int stride = cairo_image_surface_get_stride(host_.window()->surface().surface());
    const auto ink = [&](int x, int y) {
      const auto* pixel = reinterpret_cast<const unsigned char*>(now.data() + y * stride + x * 4);
      const bool margin = pixel[0] == kMargin && pixel[1] == kMargin && pixel[2] == kMargin;
      return !margin && std::min({pixel[0], pixel[1], pixel[2]}) < kInk;
    };
    int top = -1, bottom = -1;
    for (int y = 0; y < kWindowHeight; ++y)
      for (int x = 0; x < kWindowWidth; ++x)
        if (ink(x, y)) {
          if (top < 0) top = y;
          bottom = y;
        }
    if (top < 0) return {};
    // The extreme ink of the band of rows that a line of text covers from its first row or up to its last.
    const auto extreme = [&](int from, int to, bool leftmost) {
      std::optional<GDIPOINTtag> found;
      for (int y = std::max(from, 0); y <= std::min(to, kWindowHeight - 1); ++y)
        for (int x = 0; x < kWindowWidth; ++x)
          if (ink(x, y) && (!found || (leftmost ? x < found->x : x > found->x))) found = GDIPOINTtag{x, y};
      return *found;
    };
    const GDIPOINTtag first = extreme(top, top + kLine, true);
    const GDIPOINTtag last = extreme(bottom - kLine, bottom, false);
    drag(first.x, first.y + kIntoGlyph, last.x, last.y);
    return copiedBy(host_);
  }
  /// Where the caret comes to from `from` (the first or the last position) by moves of `operation` until none is
  /// left; none when the text has no such position.
  std::optional<ZQRPOStag> walk(FindOperation from, FindOperation operation) {
    ZQRPOStag position;
    if (find(from, position) != 0) return std::nullopt;
    for (int step = 0; step < kMostSteps; ++step) {
      ZQRPOStag next = position;
      if (find(operation, next) != 0) break;
      position = next;
    }
    return position;
  }
  std::uint32_t find(FindOperation operation, ZQRPOStag& position) {
    ZQRVWFINDPOSITION41tag request;
    request.operation = static_cast<std::uint32_t>(operation);
    request.start = position;
    const std::uint32_t answer = host_.send(DisplayMessage::FindPosition, 0, &request).result;
    position = request.result;
    return answer;
  }
  /// Idle-time passes after the window opens: more than any page swept takes to draw.
  static constexpr int kIdlePasses = 20;
  /// A pixel of the page with a channel below this is ink: text, its shading at its edges, and labels. The window's
  /// margin, of this grey, is not.
  static constexpr unsigned char kInk = 160;
  static constexpr unsigned char kMargin = 0x40;
  /// Rows of a line of text from its first or last row of ink: about half of the default size's line.
  static constexpr int kLine = 6;
  /// Pixels from a glyph's outermost ink into it.
  static constexpr int kIntoGlyph = 2;
  /// Caret moves of a walk, at most: far more than the positions of any page swept.
  static constexpr int kMostSteps = 4000;

  /// The window's pixels as bytes.
  std::string pixels() {
    cairo_surface_t* surface = host_.window()->surface().surface();
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    return {data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * kWindowHeight};
  }

private:
  host::OpenDocument open_;
  host::DisplayHost host_;
  bool opened_ = false;
};

/// The JSON of the item that a document's item was read from, by the place the loader gave it.
std::string originOf(const Json& document, const std::string& place) {
  const Json* at = &document;
  std::size_t i = 0;
  while (i < place.size()) {
    if (place[i] == '.') ++i;
    if (place[i] == '[') {
      const std::size_t end = place.find(']', i);
      const std::size_t index = std::stoul(place.substr(i + 1, end - i - 1));
      if (!at->is_array() || index >= at->size()) return {};
      at = &(*at)[index];
      i = end + 1;
    } else {
      const std::size_t end = place.find_first_of(".[", i);
      const std::string key = place.substr(i, end - i);
      if (!at->is_object() || !at->contains(key)) return {};
      at = &(*at)[key];
      i = end == std::string::npos ? place.size() : end;
    }
  }
  return at->dump();
}

class Sweep {
public:
  explicit Sweep(const host::Engine& engine) : engine_(engine) {}

  /// Draws the document with the canary and with the other one on every road.
  void roads(const Json& original, Mode mode, int only) {
    const Json withCanary = withholding(original, mode, kCanary, only);
    both(withCanary, withholding(original, mode, kOtherCanary, only),
         mode == Mode::HiddenGroup && only < 0 ? &withCanary : nullptr);
  }

  /// Draws a document that withholds the canary, and the same with the other canary, on every road. With the
  /// document's JSON, no link that the host hears of may lie in an item that holds the canary.
  void both(const Json& withCanary, const Json& withOther, const Json* links = nullptr) {
    svg_.clear();
    notesHeard_.clear();
    dragged_ = {};
    stoppedShort_.clear();
    std::unique_ptr<host::Document> document, other;
    try {
      document = host::loadDocument(withCanary.dump());
      other = host::loadDocument(withOther.dump());
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the document does not load: " << error.what();
      return;
    }
    svg_ = svg(*document);
    pictures(*document, *other);
    if (const std::optional<std::uint32_t> section = host::firstDrawing(*document))
      window(*document, *other, *section, links);
  }

private:
  /// The SVG of the document, which with its notes and warnings must not hold the canary.
  std::string svg(const host::Document& document) {
    std::ostringstream warnings;
    std::string svg;
    NotesHeard notes;
    try {
      svg = host::exportSvg(engine_, document, {.notes = &notes}, warnings);
    } catch (const std::exception& error) {
      EXPECT_FALSE(holdsCanary(error.what())) << "in the export's failure";
    }
    EXPECT_FALSE(holdsCanary(svg)) << "in the SVG";
    EXPECT_FALSE(holdsCanary(notes.runs)) << "in the speaker notes";
    EXPECT_FALSE(holdsCanary(warnings.str())) << "in the export's warnings";
    notesHeard_ = notes.runs;
    return svg;
  }

  void pictures(const host::Document& document, const host::Document& other) {
    for (std::uint32_t page = 1; page <= kMostPages; ++page) {
      const std::optional<std::uint32_t> section = document.sectionOfPage(page);
      if (!section) break;
      try {
        const auto picture = host::drawPage(engine_.displayEntry(), document, *section, kPictureWidth);
        const auto otherPicture = host::drawPage(engine_.displayEntry(), other, *section, kPictureWidth);
        EXPECT_TRUE(host::encodePng(*picture) == host::encodePng(*otherPicture)) << "the picture of page " << page;
      } catch (const std::exception& error) {
        EXPECT_FALSE(holdsCanary(error.what())) << "in the failure of page " << page;
      }
    }
  }

  /// The window of the document and of the other against each other, under the mouse; what it copies; and, with
  /// the document's JSON, that the host hears of no link whose item holds the canary.
  void window(const host::Document& document, const host::Document& other, std::uint32_t section, const Json* json) {
    Window shown(engine_, document, section);
    Window otherShown(engine_, other, section);
    if (!shown.opened() || !otherShown.opened()) return;
    EXPECT_TRUE(shown.pixels() == otherShown.pixels()) << "the window";
    for (int row = 0; row < kHoverRows; ++row)
      for (int column = 0; column < kHoverColumns; ++column) {
        const int x = (2 * column + 1) * kWindowWidth / (2 * kHoverColumns);
        const int y = (2 * row + 1) * kWindowHeight / (2 * kHoverRows);
        shown.hover(x, y);
        otherShown.hover(x, y);
        EXPECT_TRUE(shown.pixels() == otherShown.pixels()) << "the window with the mouse at " << x << "," << y;
      }
    const Copy dragged = shown.dragOverTheInk();
    expectNoCopiedCanary(dragged, "after a drag over the page");
    // What the canary's place gives away, the other's gives away differently.
    EXPECT_TRUE(dragged.wide == otherShown.dragOverTheInk().wide) << "the copies of the two documents differ";
    dragged_ = dragged;
    walkTheCaret(shown);
    shown.host().send(DisplayMessage::SelectAll);
    expectNoCopiedCanary(copiedBy(shown.host()), "with all of the page selected");
    if (!json) return;
    for (const DUANANNOTATIONtag& annotation : shown.annotations())
      EXPECT_FALSE(holdsCanary(originOf(*json, document.origin(annotation.item)))) << "a link the host heard of";
  }

public:
  /// What the last document's export kept and its window's drag copied, for checks of what must remain.
  const std::string& exported() const { return svg_; }
  const std::u16string& notesHeard() const { return notesHeard_; }
  const Copy& dragged() const { return dragged_; }
  /// The caret moves of the last window whose walks from one end of its text stopped short of the other end.
  const std::vector<std::string>& stoppedShort() const { return stoppedShort_; }

private:
  /// Walks the caret from each end of the text to the other, by character, word and line.
  void walkTheCaret(Window& shown) {
    // A line move ends on the far end's line, where a move to its end or start must come to the far end itself; a
    // character or word move ends at the far end's item (a word move at its last word's start).
    constexpr struct {
      FindOperation from, to, move;
      std::optional<FindOperation> finish;
      const char* name;
    } kWalks[] = {
        {FindOperation::First, FindOperation::Last, FindOperation::NextCharacter, std::nullopt, "next character"},
        {FindOperation::Last, FindOperation::First, FindOperation::PreviousCharacter, std::nullopt,
         "previous character"},
        {FindOperation::First, FindOperation::Last, FindOperation::NextWord, std::nullopt, "next word"},
        {FindOperation::Last, FindOperation::First, FindOperation::PreviousWord, std::nullopt, "previous word"},
        {FindOperation::First, FindOperation::Last, FindOperation::LineDown, FindOperation::LineEnd, "line down"},
        {FindOperation::Last, FindOperation::First, FindOperation::LineUp, FindOperation::LineStart, "line up"},
    };
    stoppedShort_.clear();
    for (const auto& walk : kWalks) {
      ZQRPOStag end;
      std::optional<ZQRPOStag> came = shown.walk(walk.from, walk.move);
      if (!came || shown.find(walk.to, end) != 0) continue;
      if (walk.finish && shown.find(*walk.finish, *came) != 0) came.reset();
      const bool arrived = came && (walk.finish ? *came == end : came->item == end.item);
      if (!arrived) stoppedShort_.push_back(walk.name);
    }
  }

  const host::Engine& engine_;
  std::string svg_;
  std::u16string notesHeard_;
  Copy dragged_;
  std::vector<std::string> stoppedShort_;
};

/// The samples whose runs and groups are also swept one at a time: text frames and symbols in them, chart titles,
/// labels, series names from the stream and from sheet cells, pie legends, speaker notes, links, embedded drawings,
/// groups and diagrams.
const char* const kSwept[] = {"cells",
                              "chart-legend-positions",
                              "chart-pie-legend",
                              "diagram",
                              "embedded-drawing",
                              "fills-transforms-clips",
                              "hello",
                              "hostile",
                              "links",
                              "symbols",
                              "text"};

std::vector<fs::path> samples() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator("samples"))
    if (entry.path().extension() == ".json") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

/// Whether each run and each group of the sample is swept on its own.
bool eachOnItsOwn(const fs::path& sample) {
  static const bool all = std::getenv("GARVEL_CANARY_EACH") != nullptr;
  return all || std::find(std::begin(kSwept), std::end(kSwept), sample.stem().string()) != std::end(kSwept);
}

TEST(Canary, ReachesNoOutputOfAnySample) {
  const host::Engine engine;
  Sweep sweep(engine);
  int withheld = 0;
  for (const fs::path& path : samples()) {
    const bool each = eachOnItsOwn(path);
    std::ifstream file(path);
    const Json original = Json::parse(file);
    for (const Mode mode : {Mode::Redacted, Mode::Hidden, Mode::HiddenGroup}) {
      const int count = zvt::test::canary::count(original, mode);
      if (count == 0) continue;
      withheld += count;
      SCOPED_TRACE(path.stem().string() + ", " + modeName(mode));
      sweep.roads(original, mode, -1);
      for (int only = 0; each && only < count; ++only) {
        SCOPED_TRACE("only number " + std::to_string(only));
        sweep.roads(original, mode, only);
      }
    }
  }
  EXPECT_GT(withheld, 100);
}

/// A document whose text withholds the canary in one shape, spelt with `{C}` for the canary (as text) and `{N}` (as
/// a number), and the visible words around it that must stay.
struct Shape {
  const char* name;
  std::string document;
  std::vector<std::string> copied;    ///< words that a drag over the ink copies, in order
  std::vector<std::string> exported;  ///< texts that the SVG keeps
  std::vector<std::string> notes;     ///< words that the speaker notes keep, in order
  std::vector<std::string> unsaid;    ///< what the SVG must not hold besides the canary
};

std::string spelt(std::string text, const std::string& canary) {
  for (const auto& [mark, with] : {std::pair{std::string("{C}"), canary}, std::pair{std::string("{N}"), canary}})
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
      text.replace(at, mark.size(), with);
  return text;
}

/// A page of 4 by 2 inches whose items are `items`.
std::string page(const std::string& items) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [)" + items + "]}]}";
}

/// A text frame of the children, and a last word that a drag to the last ink may leave out.
std::string frame(const std::string& children, const char* rect = "[360, 360, 5400, 2520]") {
  return R"(["TextFrame", {"rect": )" + std::string(rect) + "}, " + children + R"(, " end"])";
}

/// A chart whose two series are named `first` and `second`, with a legend.
std::string chart(const std::string& first, const std::string& second) {
  return R"(["Chart", ["GraphType", 2], ["GraphSubtype", 33], ["GraphForm", 1],
    ["FrameAttributes", {"brush": {"style": 1}}], ["Legend", ["LegendFrame", {"brush": {"style": 1}}]],
    ["Axis", {"type": 0}, ["AxisClass", 1], ["Label", "Q1"]], ["Axis", {"type": 2}, ["AxisClass", 0]],
    ["Series", {"index": 0}, ["SeriesPlotAxis", 2], ["SeriesCatAxis", 0], ["SeriesName", )" +
         first + R"(], ["SeriesData", 30]],
    ["Series", {"index": 1}, ["SeriesPlotAxis", 2], ["SeriesCatAxis", 0], ["SeriesName", )" +
         second + R"(], ["SeriesData", 20]]])";
}

/// A sheet whose first cell holds `cell`, and a chart that names its first series by that cell.
std::string cellNamed(const std::string& cell) {
  return R"({"sections": [{"type": 1, "flags": 1, "items": [["Cell", {"row": 0, "column": 0}, )" + cell +
         R"(], ["Cell", {"row": 1, "column": 0}, "South"]]},
    {"type": 7, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [)" +
         chart(R"(["CellRefId", {"section": 0, "column": 0, "row": 0}])",
               R"(["CellRefId", {"section": 0, "column": 0, "row": 1}])") +
         "]}]}";
}

const std::string kHiddenOn = R"(["CharAttributes", {"attribute": 256}])";
const std::string kHiddenOff = R"(["CharAttributes", {"attribute": 256, "on": false}])";

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> all = {
      {"mid-word",
       page(frame(R"("Visible Alp", ["Redacted", {"id": 1}, "{C}"], "ha tail")")),
       {"Visible Alp", "ha tail"},
       {"Visible Alp", "ha tail"},
       {}},
      {"nested, other id",
       page(frame(R"("Open ", ["Redacted", {"id": 1}, "{C}", ["Redacted", {"id": 2}, "{C}"], "{C}"], " tail")")),
       {"Open ", " tail"},
       {"Open ", " tail"},
       {}},
      {"nested, same id",
       page(frame(R"("Open ", ["Redacted", {"id": 1}, "{C}", ["Redacted", {"id": 1}, "{C}"], "{C}"], " tail")")),
       {"Open ", " tail"},
       {"Open ", " tail"},
       {}},
      {"hidden type in a redaction",
       page(frame(R"("Open ", ["Redacted", {"id": 1}, "{C}", )" + kHiddenOn + R"(, "{C}"], "{C}", )" + kHiddenOff +
                  R"(, " tail")")),
       {"Open ", " tail"},
       {"Open ", " tail"},
       {}},
      {"series name of several runs",
       page(chart(R"("North ", ["Redacted", {"id": 1}, "{C}"], " region")",
                  R"("South ", )" + kHiddenOn + R"(, "{C}", )" + kHiddenOff + R"(, "wind")")),
       {},
       {"North  region", "South wind"},
       {}},
      {"redacted number in a cell", cellNamed(R"(["Redacted", {"id": 1}, {N}])"), {}, {"South"}, {}},
      {"hidden number in a cell", cellNamed(kHiddenOn + ", {N}, " + kHiddenOff), {}, {"South"}, {}},
      {"symbol used in withheld text",
       page(R"(["Symbol", {"rect": [0, 0, 600, 120]}, ["Rectangle", [0, 0, 600, 120]],
              ["TextFrame", {"rect": [0, 0, 600, 120]}, "{C}"],
              ["AreaHyperlink", {"url": "https://example.com/{C}", "tooltip": "{C}", "rect": [0, 0, 600, 120]}]], )" +
            frame(R"("Before ", ["Redacted", {"id": 1}, "in ", ["TextSymbol", {"symbol": 0}], " {C}"], " after")")),
       {"Before ", " after"},
       {"Before ", " after"},
       {},
       {"<symbol"}},
      {"run over lines of its own",
       page(frame(R"("First line then ", ["Redacted", {"id": 1}, "{C} {C} {C} {C} {C} {C}"],
                    " public tail words here ok")",
                  "[360, 360, 1800, 2520]")),
       {"First line then", "public tail words"},
       {"First line then", "public tail words"},
       {}},
      {"speaker notes",
       R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [["Rectangle", [0, 0, 10, 10]]]},
          {"type": 7, "flags": 8, "rect": [0, 0, 1, 1], "items": [["Text", "Greet "],
           ["Redacted", {"id": 1}, "{C}", ["Redacted", {"id": 2}, "{C}"], "{C}"], ["Text", " the room"],
           ["CharAttributes", {"attribute": 256}], ["Text", "{C}"], ["CharAttributes", {"attribute": 256, "on": false}],
           ["Text", " now"]]}]})",
       {},
       {},
       {"Greet ", " the room", " now"}},
  };
  return all;
}

/// Whether each of the words stands in the text, in their order.
template <typename Text>
bool holdsInOrder(const Text& text, const std::vector<std::string>& words) {
  std::size_t from = 0;
  for (const std::string& word : words) {
    const std::size_t at = text.find(Text(word.begin(), word.end()), from);
    if (at == Text::npos) return false;
    from = at + word.size();
  }
  return true;
}

/// Sweeps the shape at a run length (0 for the document's own) and holds what must remain of its text.
void sweepShape(Sweep& sweep, const Shape& shape, int runLength) {
  Json withCanary = Json::parse(spelt(shape.document, kCanary));
  Json withOther = Json::parse(spelt(shape.document, kOtherCanary));
  if (runLength > 0) withCanary["runLength"] = withOther["runLength"] = runLength;
  sweep.both(withCanary, withOther);
  // The visible words around the canary stay where they are, on every road that takes text out.
  if (!shape.copied.empty()) {
    EXPECT_FALSE(sweep.dragged().wide.empty()) << "the drag copied nothing";
    EXPECT_TRUE(holdsInOrder(sweep.dragged().wide, shape.copied))
        << "the drag copied \"" << sweep.dragged().narrow << "\"";
    EXPECT_EQ(sweep.dragged().narrow, std::string(sweep.dragged().wide.begin(), sweep.dragged().wide.end()));
  }
  for (const std::string& text : shape.unsaid)
    EXPECT_EQ(sweep.exported().find(text), std::string::npos) << "the SVG holds \"" << text << "\"";
  for (const std::string& text : shape.exported)
    EXPECT_NE(sweep.exported().find(">" + text), std::string::npos) << "the SVG lost \"" << text << "\"";
  EXPECT_TRUE(holdsInOrder(sweep.notesHeard(), shape.notes))
      << "the notes heard \"" << std::string(sweep.notesHeard().begin(), sweep.notesHeard().end()) << "\"";
  for (const std::string& move : sweep.stoppedShort()) ADD_FAILURE() << "a caret moved by " << move << " stopped short";
}

TEST(Canary, ReachesNoOutputInAnyShapeOfWithheldText) {
  const host::Engine engine;
  Sweep sweep(engine);
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    sweepShape(sweep, shape, 0);
    // In runs of one item, every withheld run also spans runs of the stream.
    SCOPED_TRACE("in runs of one item");
    sweepShape(sweep, shape, 1);
  }
}

}  // namespace
