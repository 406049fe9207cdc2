// A 3D chart's labels in real fonts: the category and series names at the ends of their axes all stay, and the
// value axis keeps a number, on a chart exported as SVG, where two names would fall on one another at a corner of
// the box, where an axis points at the viewer, or where names cover the scale. The chart tests measure labels with
// fixed text sizes; these views lost a label only at the sizes that real fonts give.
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

}  // namespace
