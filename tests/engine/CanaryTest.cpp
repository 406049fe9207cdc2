// The canary sweep: every sample with all of its text runs redacted, then all in hidden type, then all of its groups
// and text frames hidden, each time with a canary word in place of everything withheld, drawn on every road. The
// canary must reach no SVG byte, no warning or failure, no copied text (all of the page selected, or a drag over
// it), no link that the host hears of, and no pixel: the same document with a canary of other digits, as wide as
// these, draws the very same pictures, also with the mouse over the page where tooltips would show.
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

void expectNoCopiedCanary(host::DisplayHost& host, const char* how) {
  EXPECT_FALSE(holdsCanary(zvt::test::copied8(host).value_or(""))) << how;
  EXPECT_FALSE(holdsCanary(zvt::test::copied16(host).value_or(u""))) << how;
}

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
    const Json withOther = withholding(original, mode, kOtherCanary, only);
    std::unique_ptr<host::Document> document, other;
    try {
      document = host::loadDocument(withCanary.dump());
      other = host::loadDocument(withOther.dump());
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the document does not load: " << error.what();
      return;
    }
    svg(*document);
    pictures(*document, *other);
    if (const std::optional<std::uint32_t> section = host::firstDrawing(*document))
      window(*document, *other, *section, mode == Mode::HiddenGroup && only < 0 ? &withCanary : nullptr);
  }

private:
  void svg(const host::Document& document) {
    std::ostringstream warnings;
    std::string svg;
    try {
      svg = host::exportSvg(engine_, document, {}, warnings);
    } catch (const std::exception& error) {
      EXPECT_FALSE(holdsCanary(error.what())) << "in the export's failure";
    }
    EXPECT_FALSE(holdsCanary(svg)) << "in the SVG";
    EXPECT_FALSE(holdsCanary(warnings.str())) << "in the export's warnings";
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
    shown.drag(1, 1, kWindowWidth - 2, kWindowHeight - 2);
    expectNoCopiedCanary(shown.host(), "after a drag over the page");
    shown.host().send(DisplayMessage::SelectAll);
    expectNoCopiedCanary(shown.host(), "with all of the page selected");
    if (!json) return;
    for (const DUANANNOTATIONtag& annotation : shown.annotations())
      EXPECT_FALSE(holdsCanary(originOf(*json, document.origin(annotation.item)))) << "a link the host heard of";
  }

  const host::Engine& engine_;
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

}  // namespace
