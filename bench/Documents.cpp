/*
 * Builds the benchmark inputs as JSON text by joining strings. Each public function makes its
 * items or chart parts, drawing varied values from a Sequence with a fixed seed, and page() wraps
 * them in the one section that the document holds; charts pass through chart() on the way. The
 * polygons are the exception: they are made as plain data first, so that polygonPage and other
 * drawers can share them. Since the random numbers come from one running stream, adding, removing
 * or reordering a draw changes the values that follow it.
 */
#include "Documents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace bench {
namespace {

/// A small linear congruential generator: the same sequence on every machine and compiler.
class Sequence {
public:
  explicit Sequence(std::uint32_t seed) : state_(seed) {}
  /// A number in [0, bound).
  int below(int bound) {
    // The unsigned arithmetic wraps at 32 bits, which is well defined. The low eight bits are
    // shifted away because the low bits of such a generator repeat after short periods. The bound
    // must be positive, as it is the divisor.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(bound));
  }

private:
  std::uint32_t state_;
};

constexpr std::array<std::uint32_t, 8> kPalette = {0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000,
                                                   0x5B9BD5, 0x70AD47, 0x264478, 0x9E480E};

/// The largest radius of a polygon, in page units: about a quarter of an inch.
constexpr int kMaxRadius = 360;
// The two radii also size the boxes of recordPage and presetShapePage, whose sides run from 60 to
// 359 units.
constexpr int kMinRadius = 60;

// Takes the six hex digits from the highest down and adds the JSON quotes itself, so callers
// insert the result as a finished value: 0x4472C4 becomes "#4472C4", quotes included.
std::string colour(std::uint32_t rgb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "\"#";
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[(rgb >> shift) & 0xF];
  return text + '"';
}

std::string point(int x, int y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

// The last two numbers are the right and bottom edges, not a width and a height.
std::string rect(int left, int top, int right, int bottom) {
  return "[" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(right) + ", " +
         std::to_string(bottom) + "]";
}

/// A drawing section around `items`, which are JSON items separated by commas.
std::string page(const std::string& items, int width = kPageWidth, int height = kPageHeight) {
  return "{\"sections\": [{\"type\": 6, \"rect\": " + rect(0, 0, width, height) +
         ", \"dpi\": [1440, 1440], \"items\": [" + items + "]}]}";
}

// Values run from 1 to the bound, both included, because one is added to a draw that starts at 0.
// A count of 0 gives an empty string.
std::string numbers(int count, Sequence& sequence, int bound) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(sequence.below(bound) + 1);
  }
  return text;
}

/// A walk between 1 and `bound` in steps of up to a fiftieth of it, as a measured quantity moves from one reading to
/// the next.
std::string walk(int count, Sequence& sequence, int bound) {
  // With a bound of 1000 the step is 20 and the walk starts at 500; below(41) - 20 then moves it
  // by -20 to 20. A bound under 50 makes the step 0 and the walk a flat line.
  const int step = bound / 50;
  int value = bound / 2;
  std::string text;
  for (int i = 0; i < count; ++i) {
    value = std::clamp(value + sequence.below(2 * step + 1) - step, 1, bound);
    if (i > 0) text += ", ";
    text += std::to_string(value);
  }
  return text;
}

/// The two axes of a chart over categories: category labels on X (none when `labels` is 0), values on Y.
std::string categoryAxes(int labels) {
  std::string x = "[\"Axis\", {\"type\": 0}, [\"AxisClass\", 1]";
  // Each label brings its own leading comma, so with no labels the axis still closes as valid
  // JSON.
  for (int i = 0; i < labels; ++i) x += ", [\"Label\", \"C" + std::to_string(i + 1) + "\"]";
  return x + "], [\"Axis\", {\"type\": 2}, [\"AxisClass\", 0]]";
}

// The body follows a comma already written here, so it must not be empty or start with one. Every
// chart gets the same page of 8640 by 5760 units, whatever the amount of its data.
std::string chart(int type, int subtype, int form, const std::string& body) {
  return page("[\"Chart\", [\"GraphType\", " + std::to_string(type) + "], [\"GraphSubtype\", " +
                  std::to_string(subtype) + "], [\"GraphForm\", " + std::to_string(form) +
                  "], [\"FrameAttributes\", {\"brush\": {\"style\": 1}}], " + body + "]",
              8640, 5760);
}

/// More category labels than this crowd the axis beyond reading; the benchmarks measure the data, not the labels.
constexpr int kMaxLabels = 12;

}  // namespace

// All shapes draw from one stream in order, so a smaller count gives the first shapes of a larger
// one.
std::vector<Polygon> polygons(int count) {
  Sequence sequence(12345);
  std::vector<Polygon> shapes(static_cast<std::size_t>(count));
  for (Polygon& shape : shapes) {
    shape.color = kPalette[static_cast<std::size_t>(sequence.below(static_cast<int>(kPalette.size())))];
    // The centre may fall anywhere on the page, so a polygon near an edge can reach past it.
    const int cx = sequence.below(kPageWidth);
    const int cy = sequence.below(kPageHeight);
    const int corners = 5 + sequence.below(4);
    for (int i = 0; i < corners; ++i) {
      // The corners go round the centre at equal angles and only their distance varies, from 60 to
      // 359 units. With five corners they stand 72 degrees apart, which makes uneven outlines that
      // do not cross themselves.
      const double angle = 2 * std::numbers::pi * i / corners;
      const int radius = kMinRadius + sequence.below(kMaxRadius - kMinRadius);
      shape.corners.emplace_back(cx + static_cast<int>(std::lround(radius * std::cos(angle))),
                                 cy + static_cast<int>(std::lround(radius * std::sin(angle))));
    }
  }
  return shapes;
}

// The pen is selected once, ahead of the shapes, since it is the same for all; the brush is
// selected anew for each. Without shapes the page holds the pen record alone.
std::string polygonPage(const std::vector<Polygon>& shapes) {
  std::string items =
      "[\"SelectPen\", {\"width\": " + std::to_string(kPolygonPenWidth) + ", \"color\": " + colour(kPolygonPen) + "}]";
  for (const Polygon& shape : shapes) {
    items += ", [\"SelectBrush\", {\"color\": " + colour(shape.color) +
             "}], [\"StartPoly\", {\"type\": \"polygon\"}], [\"Points\", [";
    for (std::size_t i = 0; i < shape.corners.size(); ++i) {
      if (i > 0) items += ", ";
      items += point(shape.corners[i].first, shape.corners[i].second);
    }
    items += "]], [\"EndPoly\"]";
  }
  return page(items);
}

std::string recordPage(int count) {
  Sequence sequence(777);
  std::string items = "[\"SelectPen\", {\"width\": 10, \"color\": \"#404040\"}]";
  for (int i = 0; i < count; ++i) {
    // Keeping the left edge below 14040 leaves room for the widest box: 14039 + 60 + 299 is 14398,
    // still on the page of 14400. The top edge works the same way against the height.
    const int left = sequence.below(kPageWidth - kMaxRadius);
    const int top = sequence.below(kPageHeight - kMaxRadius);
    const int right = left + kMinRadius + sequence.below(kMaxRadius - kMinRadius);
    const int bottom = top + kMinRadius + sequence.below(kMaxRadius - kMinRadius);
    // Eight colours turn against five kinds of record, so a pairing of colour and kind comes back
    // only after 40 records.
    items +=
        ", [\"SelectBrush\", {\"color\": " + colour(kPalette[static_cast<std::size_t>(i) % kPalette.size()]) + "}], ";
    switch (i % 5) {
      case 0: items += "[\"Rectangle\", " + rect(left, top, right, bottom) + "]"; break;
      case 1: items += "[\"Ellipse\", " + rect(left, top, right, bottom) + "]"; break;
      case 2: items += "[\"Line\", {\"from\": " + point(left, top) + ", \"to\": " + point(right, bottom) + "}]"; break;
      case 3:
        items += "[\"RoundRect\", {\"rect\": " + rect(left, top, right, bottom) + ", \"width\": 40, \"height\": 40}]";
        break;
      default:
        // A triangle standing in the box: bottom left, middle of the top, bottom right.
        items += "[\"StartPoly\", {\"type\": \"polygon\"}], [\"Points\", [" + point(left, bottom) + ", " +
                 point((left + right) / 2, top) + ", " + point(right, bottom) + "]], [\"EndPoly\"]";
        break;
    }
  }
  return page(items);
}

std::string presetShapePage(int count) {
  // Two each of the basic shapes, the block arrows, the stars and the banners.
  static constexpr std::array<int, 8> kTypes = {819, 824, 833, 845, 853, 856, 866, 870};
  Sequence sequence(4242);
  std::string items =
      "[\"SelectPen\", {\"width\": 10, \"color\": \"#1F3864\"}], [\"SelectBrush\", {\"color\": \"#4472C4\"}]";
  // The boxes keep to the page by the same limits as in recordPage. Pen and brush stay as selected
  // above, so only the type and the box change from shape to shape.
  for (int i = 0; i < count; ++i) {
    const int left = sequence.below(kPageWidth - kMaxRadius);
    const int top = sequence.below(kPageHeight - kMaxRadius);
    const int right = left + kMinRadius + sequence.below(kMaxRadius - kMinRadius);
    const int bottom = top + kMinRadius + sequence.below(kMaxRadius - kMinRadius);
    items += ", [\"PresetShape\", {\"type\": " + std::to_string(kTypes[static_cast<std::size_t>(i) % kTypes.size()]) +
             ", \"rect\": " + rect(left, top, right, bottom) + "}]";
  }
  return page(items);
}

// The category axis goes without labels here, and the walk keeps the values between 1 and 1000.
std::string lineChart(int points) {
  Sequence sequence(31);
  return chart(4, 17, 196618,
               categoryAxes(0) +
                   ", [\"Series\", {\"index\": 0}, [\"SeriesPlotAxis\", 2], [\"SeriesCatAxis\", 0], "
                   "[\"SeriesPen\", {\"width\": 10, \"color\": \"#4472C4\"}], [\"SeriesData\", " +
                   walk(points, sequence, 1000) + "]]");
}

// The X values stand in the category data and the Y values in the series. Both lists need the same
// length, because a point is made of the two values at the same position.
std::string scatterChart(int points) {
  Sequence sequence(47);
  return chart(22, 16385, 65544,
               "[\"Axis\", {\"type\": 0}, [\"AxisClass\", 4]], [\"Axis\", {\"type\": 2}, [\"AxisClass\", 0]], "
               "[\"Category\", [\"CatData\", " +
                   numbers(points, sequence, 1000) +
                   "]], [\"Series\", {\"index\": 0}, [\"SeriesPlotAxis\", 2], [\"SeriesCatAxis\", 0], "
                   "[\"SeriesPen\", {\"style\": 5}], [\"SeriesMarkerType\", {\"type\": 3, \"size\": 40, \"pen\": "
                   "{\"color\": \"#4472C4\"}, \"brush\": {\"color\": \"#4472C4\"}}], [\"SeriesData\", " +
                   numbers(points, sequence, 1000) + "]]");
}

std::string columnChart(int columns) {
  Sequence sequence(59);
  // Only the labels are capped: 400 columns still have 400 values but 12 labels, while 5 columns
  // have 5 of each.
  return chart(2, 33, 1,
               categoryAxes(std::min(columns, kMaxLabels)) +
                   ", [\"Series\", {\"index\": 0}, [\"SeriesPlotAxis\", 2], [\"SeriesCatAxis\", 0], "
                   "[\"SeriesBrush\", {\"color\": \"#4472C4\"}], [\"SeriesData\", " +
                   numbers(columns, sequence, 100) + "]]");
}

std::string barChart3d(int bars) {
  Sequence sequence(83);
  // The halving rounds down, so an odd count loses a bar: 9 bars give 4 categories and 8 bars.
  const int categories = bars / 2;
  std::string series;
  // Both series draw from the same running sequence, so their values differ, and they take the
  // first two colours of the palette.
  for (int index = 0; index < 2; ++index) {
    series += ", [\"Series\", {\"index\": " + std::to_string(index) +
              "}, [\"SeriesPlotAxis\", 2], [\"SeriesCatAxis\", 0], "
              "[\"SeriesPen\", {\"style\": 0, \"width\": 0, \"color\": \"#2F4F8F\"}], "
              "[\"SeriesBrush\", {\"color\": " +
              colour(kPalette[static_cast<std::size_t>(index)]) + "}], [\"SeriesData\", " +
              numbers(categories, sequence, 100) + "]]";
  }
  return chart(2, 34, 1,
               "[\"ThreeDInfo\", {\"values\": [0, 0, 15, 20, 0, 150, 64], "
               "\"pen1\": {\"style\": 0, \"width\": 0, \"color\": \"#808080\"}, \"brush1\": {\"style\": 0, "
               "\"color\": \"#EEEEEE\"}, \"pen2\": {\"style\": 0, \"width\": 0, \"color\": \"#808080\"}, "
               "\"brush2\": {\"style\": 0, \"color\": \"#D9D9D9\"}, \"pen3\": {\"style\": 0, \"width\": 0, "
               "\"color\": \"#808080\"}, \"brush3\": {\"style\": 0, \"color\": \"#E4E4E4\"}}], "
               "[\"BarInfo\", {\"gap\": 50, \"depth\": 100}], " +
                   categoryAxes(std::min(categories, kMaxLabels)) + series);
}

std::string contourChart(int cells) {
  // A grid half again as wide as it is deep: 25 by 16 cells make 400, 80 by 50 make 4,000.
  constexpr double kAspect = 1.6;
  // The cell count is met only roughly: 30 cells give 7 columns and 4 rows, which is 28. The lower
  // limit of 1 on both keeps the divisions here and in the height below from dividing by zero,
  // even for 0 cells.
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * kAspect))));
  const int rows = std::max(1, cells / columns);
  std::string axes =
      "[\"Axis\", {\"type\": 0}, [\"AxisClass\", 1]], [\"Axis\", {\"type\": 2}, [\"AxisClass\", 0], "
      "[\"AxisMin\", 0], [\"AxisMax\", 50], [\"AxisMajorInterval\", 10]], [\"Axis\", {\"type\": 4}, "
      "[\"AxisClass\", 2]]";
  std::string series;
  // Both loops include their upper end, because a grid has one more line of points than of cells:
  // 25 by 16 cells need 17 series of 26 values.
  for (int row = 0; row <= rows; ++row) {
    series += ", [\"Series\", {\"index\": " + std::to_string(row) +
              "}, [\"SeriesPlotAxis\", 2], [\"SeriesCatAxis\", 0], [\"SeriesData\"";
    for (int column = 0; column <= columns; ++column) {
      // The two waves add at most 24 to the middle height of 25 or take as much away, so the
      // surface stays between 1 and 49, inside the value axis fixed above at 0 to 50. The first
      // point is 25 + 0 + 12 = 37.
      const double height = 25 + 12 * std::sin(column * 6.0 / columns) + 12 * std::cos(row * 5.0 / rows);
      series += ", " + std::to_string(static_cast<int>(std::lround(height)));
    }
    series += "]]";
  }
  return chart(14, 18, 0,
               "[\"ThreeDInfo\", {\"values\": [0, 0, 25, 40, 0, 150, 7], "
               "\"pen1\": {\"style\": 0, \"width\": 0, \"color\": \"#808080\"}, \"brush1\": {\"style\": 0, "
               "\"color\": \"#F2F2F2\"}, \"pen2\": {\"style\": 0, \"width\": 0, \"color\": \"#808080\"}, "
               "\"brush2\": {\"style\": 0, \"color\": \"#D9D9D9\"}, \"pen3\": {\"style\": 0, \"width\": 0, "
               "\"color\": \"#808080\"}, \"brush3\": {\"style\": 0, \"color\": \"#E6E6E6\"}}], " +
                   axes + series);
}

// Each step is written as three nodes: two for its transitions, then the step itself, which names
// both by id and hangs from node 1.
std::string processDiagram(int nodes) {
  std::string items = "[\"Node\", {\"id\": 1, \"kind\": 4}]";
  for (int i = 0; i < nodes; ++i) {
    // The three id ranges lie 10000 apart, so ids stay distinct for up to 10000 steps; step 10000,
    // counted from 0, would take the id 20000 of the first step's transition.
    const std::string node = std::to_string(10000 + i);
    const std::string parent = std::to_string(20000 + i);
    const std::string sibling = std::to_string(30000 + i);
    items += ", [\"Node\", {\"id\": ";
    items += parent;
    items += ", \"kind\": 2}], [\"Node\", {\"id\": ";
    items += sibling;
    items += ", \"kind\": 3}], [\"Node\", {\"id\": ";
    items += node;
    items += ", \"kind\": 1, \"parent\": 1, \"order\": ";
    items += std::to_string(i);
    items += ", \"parTrans\": ";
    items += parent;
    items += ", \"sibTrans\": ";
    items += sibling;
    items += "}, \"Step ";
    items += std::to_string(i + 1);
    items += "\"]";
  }
  // The layout of the process sample: boxes in a row with an arrow between each two.
  items +=
      ", [\"Layout\", {\"type\": 7}, [\"ColorStyle\", {\"id\": 1}, [\"FillColors\", {\"method\": 2}, [\"Palette\", "
      "[\"#4472C4\", \"#5B9BD5\"]]]], [\"ColorStyle\", {\"id\": 2}, [\"FillColors\", {\"method\": 2}, [\"Palette\", "
      "[\"#A5A5A5\"]]]], [\"LayoutNode\", [\"Algorithm\", {\"type\": 6}], [\"Constraint\", [\"AttrConstraintType\", "
      "35], [\"AttrFor\", 3], [\"AttrForName\", \"node\"], [\"AttrRefConstraintType\", 35], [\"AttrFactor\", 2400]], "
      "[\"Constraint\", [\"AttrConstraintType\", 16], [\"AttrFor\", 3], [\"AttrForName\", \"node\"], "
      "[\"AttrRefConstraintType\", 35], [\"AttrRefFor\", 3], [\"AttrRefForName\", \"node\"], [\"AttrFactor\", 6000]], "
      "[\"Constraint\", [\"AttrConstraintType\", 35], [\"AttrFor\", 3], [\"AttrForName\", \"sibTrans\"], "
      "[\"AttrRefConstraintType\", 35], [\"AttrRefFor\", 3], [\"AttrRefForName\", \"node\"], [\"AttrFactor\", 2500]], "
      "[\"Constraint\", [\"AttrConstraintType\", 16], [\"AttrFor\", 3], [\"AttrForName\", \"sibTrans\"], "
      "[\"AttrRefConstraintType\", 16], [\"AttrRefFor\", 3], [\"AttrRefForName\", \"node\"], [\"AttrFactor\", 4000]], "
      "[\"Constraint\", [\"AttrConstraintType\", 22], [\"AttrFor\", 3], [\"AttrForName\", \"node\"], "
      "[\"AttrOperator\", 1], [\"AttrValue\", 240000]], [\"ForEach\", [\"AttrAxis\", 3], [\"AttrPointType\", 5], "
      "[\"LayoutNode\", {\"colorStyle\": 1}, [\"AttrName\", \"node\"], [\"Algorithm\", {\"type\": 10}], [\"Shape\", "
      "[\"Rectangle\", [0, 0, 0, 0]]], [\"PresOf\", [\"AttrAxis\", 12]], [\"Constraint\", [\"AttrConstraintType\", "
      "20], [\"AttrRefConstraintType\", 22], [\"AttrFactor\", 3000]], [\"Constraint\", [\"AttrConstraintType\", 25], "
      "[\"AttrRefConstraintType\", 22], [\"AttrFactor\", 3000]], [\"Constraint\", [\"AttrConstraintType\", 33], "
      "[\"AttrRefConstraintType\", 22], [\"AttrFactor\", 3000]], [\"Constraint\", [\"AttrConstraintType\", 6], "
      "[\"AttrRefConstraintType\", 22], [\"AttrFactor\", 3000]]], [\"ForEach\", [\"AttrAxis\", 7], "
      "[\"AttrPointType\", 11], [\"AttrCount\", 1], [\"LayoutNode\", {\"colorStyle\": 2}, [\"AttrName\", "
      "\"sibTrans\"], [\"Algorithm\", {\"type\": 9}], [\"Shape\", [\"PresetShape\", {\"type\": 833, \"rect\": [0, 0, "
      "0, 0]}]]]]]]]";
  // The diagram's box fills its page, which keeps this size for any number of nodes.
  return page("[\"Diagram\", {\"id\": 1, \"rect\": " + rect(0, 0, 10000, 3000) + "}, " + items + "]", 10000, 3000);
}

std::string textFrame(int characters) {
  static constexpr std::array<const char*, 12> kWords = {"lorem",  "ipsum", "dolor",      "sit",     "amet", "elit",
                                                         "tempor", "magna", "incididunt", "aliqua.", "sed",  "ut"};
  std::string text;
  // Whole words are added until the length is reached or passed, and the resize below cuts the
  // excess. For 8 characters the text grows to "lorem ipsum" and is cut to "lorem ip". The words
  // hold no quote or backslash, so the text can go into the JSON unescaped.
  for (std::size_t i = 0; static_cast<int>(text.size()) < characters; ++i) {
    if (!text.empty()) text += ' ';
    text += kWords[i % kWords.size()];
  }
  text.resize(static_cast<std::size_t>(characters));
  // A serif face of a twelfth of an inch, about 250 characters to the line and lines a tenth of an inch apart: the
  // page is as tall as its text, so that each line is drawn.
  constexpr int kMargin = 200;
  constexpr int kCharactersPerLine = 250;
  constexpr int kLinePitch = 150;
  // The extra line makes room for a part-filled last one: 1000 characters give 400 + 5 * 150 =
  // 1150 units, and an empty text still gets a page 550 high.
  const int height = 2 * kMargin + (characters / kCharactersPerLine + 1) * kLinePitch;
  return page("[\"TextFrame\", {\"rect\": " + rect(kMargin, kMargin, kPageWidth - kMargin, height - kMargin) +
                  "}, [\"Font\", \"Liberation Serif\"], [\"CharHeight\", 120], \"" + text + "\"]",
              kPageWidth, height);
}

}  // namespace bench
