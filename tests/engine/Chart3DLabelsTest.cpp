// A 3D chart's labels in real fonts: the category and series names at the ends of their axes all stay, and the
// value axis keeps a number, on a chart exported as SVG, where two names would fall on one another at a corner of
// the box, where an axis points at the viewer, or where names cover the scale. The chart tests measure labels with
// fixed text sizes; these views lost a label only at the sizes that real fonts give.
#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"

namespace {

using nlohmann::json;

struct Case {
  const char* kind;
  int graphType, subtype, form;
  std::vector<std::string> categories, series;
  int width, height;
  int elevation, rotation;  // degrees, as the document gives them
  std::string seriesTitle = {};
};

/// A document of one 3D chart of the case, at 96 dpi, on a page with those image flags.
std::string documentOf(const Case& c, int imageFlags = 0) {
  json chart = json::array({"Chart", {"GraphType", c.graphType}, {"GraphSubtype", c.subtype}, {"GraphForm", c.form}});
  chart.push_back({"ChartAreaAttributes", {{"rect", {0, 0, c.width, c.height}}, {"brush", {{"style", 1}}}}});
  chart.push_back({"ThreeDInfo", {{"values", {0, 0, c.elevation, c.rotation, 0, 0, 7}}}});
  json categories = json::array({"Axis", {{"type", 0}}, {"AxisClass", 1}});
  for (const auto& name : c.categories) categories.push_back({"Label", name});
  chart.push_back(categories);
  chart.push_back(json::array({"Axis", {{"type", 2}}, {"AxisClass", 0}}));
  if (!c.series.empty()) {
    json series = json::array({"Axis", {{"type", 4}}, {"AxisClass", 2}});
    for (const auto& name : c.series) series.push_back({"Label", name});
    chart.push_back(series);
  }
  if (!c.seriesTitle.empty()) {
    constexpr int SeriesAxisTitle = 6;
    chart.push_back({"Title", {{"type", SeriesAxisTitle}, {"brush", {{"style", 1}}}}, {"Label", c.seriesTitle}});
  }
  for (std::size_t k = 0; k < std::max<std::size_t>(c.series.size(), 1); ++k) {
    json data = json::array({"SeriesData"});
    for (std::size_t i = 0; i < c.categories.size(); ++i) data.push_back(10 + (i * 7 + k * 13) % 60);
    chart.push_back(json::array({"Series", {{"index", k}}, {"SeriesPlotAxis", 2}, {"SeriesCatAxis", 0}, data}));
  }
  const json document = {{"sections",
                          {{{"type", 6},
                            {"rect", {0, 0, c.width, c.height}},
                            {"dpi", {96, 96}},
                            {"imageFlags", imageFlags},
                            {"items", json::array({chart})}}}}};
  return document.dump();
}

/// The texts of the exported page, each line of a wrapped label apart, trimmed.
std::vector<std::string> textsOf(const std::string& svg) {
  static const std::regex text("<text[^>]*>([^<]*)</text>");
  std::vector<std::string> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    std::string t = (*it)[1];
    t.erase(t.find_last_not_of(' ') + 1);
    texts.push_back(t);
  }
  return texts;
}

/// How many of the texts are the name, whole or as the lines of a wrapped label: each word a text of its own.
std::size_t timesShown(const std::vector<std::string>& texts, const std::string& name) {
  const auto count = [&](const std::string& t) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), t));
  };
  if (const std::size_t whole = count(name); whole > 0 || name.find(' ') == std::string::npos) return whole;
  std::istringstream words(name);
  std::size_t fewest = SIZE_MAX;
  for (std::string word; words >> word;) fewest = std::min(fewest, count(word));
  return fewest;
}

const std::vector<std::string> kRegions{"North America", "South America", "Western Europe", "Eastern Europe"};
const std::vector<std::string> kCompass{"North", "South", "West"};
const std::vector<std::string> kDays = [] {
  std::vector<std::string> days;
  for (int d = 1; d <= 50; ++d) days.push_back("D" + std::to_string(d));
  return days;
}();
constexpr int Columns = 2, Columns3D = 0x22, XYZColumns = 0x10002, Lines = 4, Lines3D = 0x12, BoxForm = 1,
              LineForm = 0x3000A;

TEST(Chart3DLabels, TheEndsOfEveryAxisAndANumberStay) {
  const auto& regions = kRegions;
  const auto& compass = kCompass;
  const auto& days = kDays;
  const Case cases[] = {
      // The first category name and the first series name at one corner, from below.
      {"x-y-z columns", Columns, XYZColumns, BoxForm, regions, compass, 400, 266, -70, 110},
      {"x-y-z columns", Columns, XYZColumns, BoxForm, regions, compass, 400, 266, -80, 110},
      {"x-y-z columns", Columns, XYZColumns, BoxForm, regions, compass, 300, 200, -80, 40},
      // Fifty categories along an axis that points at the viewer, beside two series names in a shallow depth.
      {"ribbons", Lines, Lines3D, LineForm, days, {"North", "South"}, 300, 200, -60, 90},
      {"ribbons", Lines, Lines3D, LineForm, days, {"North", "South"}, 600, 400, -50, 110},
      // The value axis from below, its numbers among the names laid level.
      {"columns", Columns, Columns3D, BoxForm, regions, {}, 300, 200, -60, 70},
      {"columns", Columns, Columns3D, BoxForm, regions, {}, 192, 128, -60, 80},
      // From below and behind, the names hang away from the solids, beside the scale.
      {"columns", Columns, Columns3D, BoxForm, regions, {}, 192, 128, -60, 240},
      {"columns", Columns, Columns3D, BoxForm, regions, {}, 192, 128, -50, 260},
  };
  const host::Engine engine;
  for (const Case& c : cases) {
    const auto document = host::loadDocument(documentOf(c));
    std::ostringstream warnings;
    const std::vector<std::string> texts = textsOf(host::exportSvg(engine, *document, {}, warnings));
    const std::string at = std::string(c.kind) + " " + std::to_string(c.width) + " at " + std::to_string(c.elevation) +
                           "/" + std::to_string(c.rotation);
    ASSERT_FALSE(texts.empty()) << at;
    // A series name that is also the first word of a category name wrapped onto lines shows once more for it.
    const auto needed = [&](const std::string& name) {
      std::size_t n = 1;
      for (const std::string& category : c.categories) {
        const bool wrapped = std::count(texts.begin(), texts.end(), category) == 0;
        n += category.rfind(name + " ", 0) == 0 && wrapped && timesShown(texts, category) > 0;
      }
      return n;
    };
    EXPECT_GE(timesShown(texts, c.categories.front()), 1u) << at << ": " << c.categories.front();
    // Of fifty days the labels step by ten, and the last shown is not the last day.
    if (c.categories.size() == regions.size()) {
      EXPECT_GE(timesShown(texts, c.categories.back()), 1u) << at << ": " << c.categories.back();
    }
    if (!c.series.empty()) {
      for (const std::string& name : {c.series.front(), c.series.back()}) {
        EXPECT_GE(timesShown(texts, name), needed(name)) << at << ": " << name;
      }
    }
    const auto number = [](const std::string& t) {
      return !t.empty() && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), number)) << at << ": no number on the value axis";
  }
}

/// Which way a text of the exported page faces: its turn clockwise, in degrees from 0 to 360, and whether its
/// glyphs show as their mirror image.
struct Facing {
  std::string text;
  double degrees = 0;
  bool mirrored = false;
};

std::vector<Facing> facingsOf(const std::string& svg) {
  static const std::regex text("<text( transform=\"([^\"]*)\")?[^>]*>([^<]*)</text>");
  static const std::regex rotate("rotate\\(([-0-9.e]+)\\)");
  static const std::regex scale("scale\\(([-0-9.e]+) ([-0-9.e]+)\\)");
  std::vector<Facing> facings;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    const std::string transform = (*it)[2];
    Facing facing{(*it)[3]};
    std::smatch m;
    if (std::regex_search(transform, m, rotate)) facing.degrees = std::fmod(std::stod(m[1]) + 360, 360);
    if (std::regex_search(transform, m, scale)) facing.mirrored = std::stod(m[1]) * std::stod(m[2]) < 0;
    facings.push_back(facing);
  }
  return facings;
}

TEST(Chart3DLabels, ATurnedPageShowsTheTextsOfItsMirroredPageTurned) {
  // Level names and numbers, and fifty day names stood upright along an axis that points at the viewer.
  const Case cases[] = {
      {"x-y-z columns", Columns, XYZColumns, BoxForm, kRegions, kCompass, 400, 266, -70, 110},
      {"ribbons", Lines, Lines3D, LineForm, kDays, {"North", "South"}, 300, 200, 20, 30},
  };
  constexpr int kMirrors[] = {0, 0x4, 0x8, 0xC};
  // The flags of a turn by no, one, two and three quarters.
  constexpr int kTurns[] = {0, 0x80, 0x100, 0x200};
  constexpr double kQuarterDegrees = 90;
  const host::Engine engine;
  const auto facings = [&](const Case& c, int flags) {
    std::ostringstream warnings;
    return facingsOf(host::exportSvg(engine, *host::loadDocument(documentOf(c, flags)), {}, warnings));
  };
  for (const Case& c : cases) {
    for (const int mirrors : kMirrors) {
      const std::vector<Facing> mirrored = facings(c, mirrors);
      ASSERT_FALSE(mirrored.empty()) << c.kind;
      for (int quarters = 0; quarters < 4; ++quarters) {
        const int flags = mirrors | kTurns[quarters];
        SCOPED_TRACE(std::string(c.kind) + " on flags " + std::to_string(flags));
        const std::vector<Facing> turned = facings(c, flags);
        ASSERT_EQ(turned.size(), mirrored.size());
        for (std::size_t i = 0; i < turned.size(); ++i) {
          // The page turns counter-clockwise; the text's turn counts clockwise.
          const double expected =
              std::fmod(mirrored[i].degrees + 4 * kQuarterDegrees - quarters * kQuarterDegrees, 4 * kQuarterDegrees);
          EXPECT_EQ(turned[i].text, mirrored[i].text);
          EXPECT_NEAR(std::fmod(turned[i].degrees - expected + 4 * kQuarterDegrees + 1, 4 * kQuarterDegrees), 1, 0.01)
              << turned[i].text << " turned by " << turned[i].degrees << " where " << expected << " was due";
          EXPECT_FALSE(turned[i].mirrored) << turned[i].text << " shows as its mirror image";
        }
      }
    }
  }
}

/// A text of the exported page and the box its glyphs take, in page units, measured in the font it names.
struct PlacedText {
  std::string text;
  double left, top, right, bottom;
  bool covers(const PlacedText& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

std::vector<PlacedText> placedTextsOf(const std::string& svg) {
  static const std::regex text(
      "<text transform=\"translate\\(([-0-9.e]+) ([-0-9.e]+)\\)( rotate\\(([-0-9.e]+)\\))?\"[^>]*"
      " y=\"([-0-9.e]+)\"[^>]*font-size=\"([0-9.e]+)\"[^>]*>([^<]*)</text>");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  std::vector<PlacedText> placed;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const double x = std::stod(m[1]), y = std::stod(m[2]);
    const double turn = m[4].matched ? std::stod(m[4]) * M_PI / 180 : 0;
    const double baseline = std::stod(m[5]), size = std::stod(m[6]);
    std::string t = m[7];
    t.erase(t.find_last_not_of(' ') + 1);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, t.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // The line's box in its own frame: its advance along, and from its ascent above the baseline to its descent.
    const double above = baseline - font.ascent, below = baseline + font.descent;
    PlacedText box{t, 1e300, 1e300, -1e300, -1e300};
    for (const auto& [u, v] :
         {std::pair{0.0, above}, {extents.x_advance, above}, {0.0, below}, {extents.x_advance, below}}) {
      const double px = x + u * std::cos(turn) - v * std::sin(turn), py = y + u * std::sin(turn) + v * std::cos(turn);
      box.left = std::min(box.left, px), box.right = std::max(box.right, px);
      box.top = std::min(box.top, py), box.bottom = std::max(box.bottom, py);
    }
    placed.push_back(box);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return placed;
}

TEST(Chart3DLabels, AnUprightSeriesTitleStandsClearOfTheSeriesNames) {
  const std::vector<std::string> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul"};
  const std::string title = "Regional sales in thousands";
  constexpr int Areas = 0x4000B;
  struct Kind {
    const char* kind;
    int graphType, subtype, form;
  };
  const Kind kinds[] = {{"ribbons", Lines, Lines3D, LineForm},
                        {"areas", Lines, Lines3D, Areas},
                        {"x-y-z columns", Columns, XYZColumns, BoxForm}};
  const struct {
    int width, height, elevation, rotation;
  } views[] = {{576, 384, 20, 30}, {450, 300, 20, 30}, {400, 400, 20, 30}, {576, 384, 30, 50}};
  const host::Engine engine;
  for (const Kind& k : kinds) {
    for (const auto& v : views) {
      const Case c{k.kind,  k.graphType, k.subtype,   k.form,     months, kCompass,
                   v.width, v.height,    v.elevation, v.rotation, title};
      std::ostringstream warnings;
      const std::vector<PlacedText> texts =
          placedTextsOf(host::exportSvg(engine, *host::loadDocument(documentOf(c)), {}, warnings));
      const std::string at = std::string(c.kind) + " " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                             " at " + std::to_string(c.elevation) + "/" + std::to_string(c.rotation);
      std::vector<const PlacedText*> titleLines;
      for (const PlacedText& t : texts) {
        if (title.find(t.text) != std::string::npos && t.text.size() > 2) titleLines.push_back(&t);
      }
      ASSERT_FALSE(titleLines.empty()) << at << ": no title";
      // The ends of the axis stay; a name between them may give way to its neighbours as ever.
      for (const std::string& name : kCompass) {
        const auto found =
            std::find_if(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.text == name; });
        if (found == texts.end()) {
          EXPECT_NE(name, kCompass.front()) << at << ": " << name << " is gone";
          EXPECT_NE(name, kCompass.back()) << at << ": " << name << " is gone";
          continue;
        }
        for (const PlacedText* line : titleLines) {
          EXPECT_FALSE(line->covers(*found)) << at << ": \"" << line->text << "\" covers " << name;
        }
      }
      for (const PlacedText* line : titleLines) {
        EXPECT_TRUE(line->left >= 0 && line->top >= 0 && line->right <= c.width && line->bottom <= c.height)
            << at << ": \"" << line->text << "\" leaves the chart";
      }
    }
  }
}

}  // namespace
