/*
 * Turns an engine message at the end of a line into the document's own terms. A table pairs
 * regular expressions with replacement words; the lookup tries the rows in order, and the first
 * that matches supplies the words, with a hexadecimal part rewritten in decimal where the row asks
 * for it. The text before the message is kept, and the engine's text follows in brackets. A line
 * that matches no row comes back unchanged.
 */
#include "host/export/EngineWords.h"

#include <array>
#include <regex>
#include <string_view>

namespace host {

namespace {

/// An engine message, matched whole, and what it means in the document's words. "{hex}" in the words stands for the
/// message's first part in brackets, a number in hexadecimal, as the document gives it: in decimal.
struct KnownMessage {
  // An ECMAScript expression, so literal dots and brackets need a backslash. Its own capturing
  // groups are numbered from 3 once atEndOfLine has wrapped it; where the words hold {hex}, the
  // first of them must capture only hexadecimal digits.
  std::string_view pattern;
  std::string_view words;
};

// A row's pattern has to reach the end of the line, so an engine text with anything after it, even
// a full stop, is passed on without words.
constexpr std::array kKnownMessages = {
    KnownMessage{R"(Axis position must be SOC_POSITION_NONE for pie charts)",
                 "a pie chart places no Axis, though its AxisPosition or, without one, its type gives it a place; the "
                 "axis has none"},
    KnownMessage{R"(Category and series axes may not have SOC_AXISTYPE_LOG set)",
                 "the AxisFlags of a category or series Axis ask for a logarithmic scale, which only a value axis has; "
                 "the flag is ignored"},
    KnownMessage{R"(Category and series axes may not have SOC_AXISTYPE_PERCENT set)",
                 "the AxisFlags of a category or series Axis ask for a percent scale, which only a value axis has; "
                 "the flag is ignored"},
    KnownMessage{R"(Chart\.layout\(\): No room left for the plot area; the chart is not drawn)",
                 "the Chart leaves no room on its page or in its frame for its plot area; the chart is not drawn"},
    KnownMessage{R"(Graph form 0x([0-9A-F]+) names no 3D bars; the bars are not drawn)",
                 "the Chart's GraphForm {hex} names no shape of 3D bars; the bars are not drawn"},
    KnownMessage{R"((Date)?Axis\.createIntervalTicks\(\): Exceeded maximum number of (date )?axis tick marks)",
                 "an Axis's interval makes more tick marks than an axis draws; the list is cut"},
    KnownMessage{R"((Major|Minor) interval is <= 0\. Ignoring\.)",
                 "an AxisMajorInterval or AxisMinorInterval is not above 0; the axis chooses its own interval"},
    KnownMessage{R"(Series type is (column|bar) chart, but Series plot axis is not the [XY] axis)",
                 "a Series' SeriesPlotAxis names an axis across its bars' growth: a column chart's values are on a Y "
                 "axis, a bar chart's on an X axis"},
    KnownMessage{R"(Series type is (column|bar) chart, but Series category axis is not the [XY] axis)",
                 "a Series' SeriesCatAxis names an axis along its bars' growth: a column chart's categories are on an "
                 "X axis, a bar chart's on a Y axis"},
    KnownMessage{R"(Received a 'seriesLabel(Format|Angle)' message outside of a series)",
                 "a SeriesLabelFormat or SeriesLabelAngle stands outside any Series; it is ignored"},
    KnownMessage{R"(Invalid graph type: 0x([0-9A-Fa-f]+))", "the Chart's GraphType {hex} is no chart type"},
    KnownMessage{R"(Axis doesn't exist)",
                 "a Grid names an axis type that no Axis before it in the Chart has; a Grid goes inside its Axis or "
                 "after it"},
    KnownMessage{R"(ZVSmartArtToZVVect::endDiagram: Layout doesn't exist)",
                 "a Diagram needs a Layout item, which says how its nodes are drawn"},
    KnownMessage{R"(ChunkerState::beginSymbol\(\): Already in a symbol)",
                 "a Symbol stands inside another Symbol, which a symbol cannot hold"},
    KnownMessage{R"(webrend/HandleDrawGraphic: Skipping 0 height/width graphic)",
                 "a Frame has no width or no height; it stays empty"},
    KnownMessage{R"(webrend/HandleDrawGraphic: Embedded graphics nest too deeply)",
                 "embedded graphics nest too deeply here; the Frame stays empty"},
};

/// A known message at the end of a line, after its start or after the ": " that ends the line's own words before it.
std::regex atEndOfLine(const KnownMessage& known) { return std::regex("(^|: )(" + std::string(known.pattern) + ")$"); }

std::string wordsFor(const KnownMessage& known, const std::smatch& found) {
  std::string words(known.words);
  constexpr std::string_view kHex = "{hex}";
  // The whole line's match holds the known message's own parts from the third on.
  constexpr std::size_t kFirstPart = 3;
  // For "Invalid graph type: 0x1F" group 1 is empty, group 2 is the whole message and group 3 is
  // "1F", so {hex} becomes 31. Rows that capture a word such as Major have no {hex}, and their
  // words stay as they are.
  if (const std::size_t at = words.find(kHex); at != std::string::npos && found.size() > kFirstPart) {
    constexpr int kBase = 16;
    words.replace(at, kHex.size(), std::to_string(std::stoull(found[kFirstPart].str(), nullptr, kBase)));
  }
  return words;
}

}  // namespace

std::string inPlainWords(const std::string& line) {
  for (const KnownMessage& known : kKnownMessages) {
    std::smatch found;
    // The expression is built anew for each row tried, so a line with no match compiles the whole
    // table.
    if (std::regex_search(line, found, atEndOfLine(known))) {
      // "Frame 2: Axis doesn't exist" splits into the prefix "Frame 2", the separator ": " and the
      // message, giving "Frame 2: WORDS (engine: Axis doesn't exist)". The result ends in a
      // bracket, where no row matches, so a second pass would change nothing.
      return found.prefix().str() + found[1].str() + wordsFor(known, found) + " (engine: " + found[2].str() + ")";
    }
  }
  return line;
}

}  // namespace host
