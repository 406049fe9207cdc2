// Diagrams drawn end to end on the export road, with the host's own text: what a reader of the SVG sees of each
// node's box, its text, where the text stands and at what size. The layouts follow the standard basic process: a
// linear row over the document's nodes, each node followed by its sibling transition, an arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"

namespace {

namespace fs = std::filesystem;

struct Text {
  std::string content;
  double x = 0;
  double y = 0;
  int size = 0;
  double angle = 0;  ///< degrees, clockwise as SVG turns
};

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string svgOf(const std::string& json) {
  static const host::Engine engine;
  std::ostringstream warnings;
  return host::exportSvg(engine, *host::loadDocument(json), {}, warnings);
}

/// The document with its items cut into runs of `length`.
std::string inRunsOf(int length, const std::string& json) {
  return R"({"runLength": )" + std::to_string(length) + ", " + json.substr(json.find('{') + 1);
}

/// The texts of the drawing, in drawing order, each at the origin of its frame.
std::vector<Text> texts(const std::string& svg) {
  static const std::regex element(
      R"re(<text transform="translate\(([-\d.]+) ([-\d.]+)\)(?: rotate\(([-\d.]+)\))?"[^>]*font-size="(\d+)"[^>]*>([^<]*)</text>)re");
  std::vector<Text> out;
  for (auto at = std::sregex_iterator(svg.begin(), svg.end(), element); at != std::sregex_iterator(); ++at) {
    const double angle = (*at)[3].matched ? std::stod((*at)[3]) : 0;
    out.push_back({(*at)[5], std::stod((*at)[1]), std::stod((*at)[2]), std::stoi((*at)[4]), angle});
  }
  return out;
}

std::vector<std::string> contents(const std::vector<Text>& drawn) {
  std::vector<std::string> out;
  for (const Text& text : drawn) out.push_back(text.content);
  return out;
}

using Polygon = std::vector<std::pair<int, int>>;

/// The filled figures' points, in drawing order.
std::vector<Polygon> polygons(const std::string& svg) {
  static const std::regex element(R"re(<polygon [^>]*points="([^"]*)")re");
  static const std::regex point(R"re((-?\d+),(-?\d+))re");
  std::vector<Polygon> out;
  for (auto at = std::sregex_iterator(svg.begin(), svg.end(), element); at != std::sregex_iterator(); ++at) {
    const std::string points = (*at)[1];
    Polygon polygon;
    for (auto p = std::sregex_iterator(points.begin(), points.end(), point); p != std::sregex_iterator(); ++p)
      polygon.emplace_back(std::stoi((*p)[1]), std::stoi((*p)[2]));
    out.push_back(polygon);
  }
  return out;
}

Box boxOf(const Polygon& polygon) {
  Box box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const auto& [x, y] : polygon)
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
  return box;
}

/// The bounding boxes of the filled figures, in drawing order.
std::vector<Box> figures(const std::string& svg) {
  std::vector<Box> out;
  for (const Polygon& polygon : polygons(svg)) out.push_back(boxOf(polygon));
  return out;
}

/// Whether an arrow's figure ends in a single tip on the middle of its box's left (or right) edge.
bool pointsAt(const Polygon& arrow, bool left) {
  const Box box = boxOf(arrow);
  const int edge = left ? box.left : box.right;
  const int middle = (box.top + box.bottom) / 2;
  return std::all_of(arrow.begin(), arrow.end(),
                     [&](const auto& p) { return p.first != edge || std::abs(p.second - middle) <= 1; });
}

/// A basic process: a row of text nodes over the document's nodes, each followed by its sibling transition, an arrow
/// a quarter of the node's width, in an iteration nested beside the node. Each list adds items to an element of the
/// layout.
struct Process {
  std::vector<std::string> names{"Gather", "Sort", "Ship"};
  int width = 10000;
  int height = 3000;
  /// The row's constraints on the nodes' and the arrows' sizes: each node 0.24 of the row wide and 0.6 of its width
  /// high, each arrow a quarter of a node wide and 0.4 of it high.
  std::vector<std::string> sizes{
      R"(["Constraint", ["AttrConstraintType", 35], ["AttrFor", 3], ["AttrForName", "node"], ["AttrRefConstraintType", 35], ["AttrFactor", 2400]])",
      R"(["Constraint", ["AttrConstraintType", 16], ["AttrFor", 3], ["AttrForName", "node"], ["AttrRefConstraintType", 35], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 6000]])",
      R"(["Constraint", ["AttrConstraintType", 35], ["AttrFor", 3], ["AttrForName", "sibTrans"], ["AttrRefConstraintType", 35], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 2500]])",
      R"(["Constraint", ["AttrConstraintType", 16], ["AttrFor", 3], ["AttrForName", "sibTrans"], ["AttrRefConstraintType", 16], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 4000]])"};
  std::string rowAlgorithm = R"(["Algorithm", {"type": 6}])";  ///< the row's, a linear run by default
  std::vector<std::string> row;                                ///< more of the row's layout node
  std::vector<std::string> node;                               ///< each node's layout node
  std::string algorithm;                                       ///< the parameters of each node's text algorithm
  std::vector<std::string> points;                             ///< more of the data, such as presentations
  std::vector<std::string> shape;                              ///< each node's shape
  std::string figure = R"(["Rectangle", [0, 0, 0, 0]])";       ///< the geometry of each node's shape
  std::vector<std::string> transition;                         ///< the iteration over the transitions
  std::vector<std::string> arrow;                              ///< each transition's layout node

  std::string json() const {
    const std::string rect = "[0, 0, " + std::to_string(width) + ", " + std::to_string(height) + "]";
    std::string data = R"(["Node", {"id": 1, "kind": 4}])";
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string id = std::to_string(10 + i);
      data += R"(, ["Node", {"id": 1)" + id + R"(, "kind": 2}], ["Node", {"id": 2)" + id + R"(, "kind": 3}])";
      data += R"(, ["Node", {"id": )" + id + R"(, "kind": 1, "parent": 1, "order": )" + std::to_string(i) +
              R"(, "parTrans": 1)" + id + R"(, "sibTrans": 2)" + id + R"(}, ")" + names[i] + R"("])";
    }
    data += items(points);
    const std::string layout = R"(["Layout", {"type": 7}, ["LayoutNode", )" + rowAlgorithm + items(sizes) + items(row) +
                               R"(,
        ["ForEach", ["AttrAxis", 3], ["AttrPointType", 5], ["LayoutNode", ["AttrName", "node"], ["Algorithm", {"type": 10})" +
                               algorithm + R"(],
          ["Shape")" + items(shape) +
                               ", " + figure + R"(], ["PresOf", ["AttrAxis", 12]])" + items(node) + R"(],
          ["ForEach", ["AttrAxis", 7], ["AttrPointType", 11], ["AttrCount", 1])" +
                               items(transition) +
                               R"(, ["LayoutNode", ["AttrName", "sibTrans"], ["Algorithm", {"type": 9}],
            ["Shape", ["PresetShape", {"type": 833, "rect": [0, 0, 0, 0]}]])" +
                               items(arrow) + "]]]]]";
    return R"({"sections": [{"type": 6, "rect": )" + rect +
           R"(, "dpi": [1440, 1440], "items": [["Diagram", {"id": 1, "rect": )" + rect + "}, " + data + ", " + layout +
           "]]}]}";
  }

private:
  static std::string items(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& item : list) out += ", " + item;
    return out;
  }
};

TEST(Diagrams, ShowTheSameTextsWhateverTheRunLength) {
  int compared = 0;
  for (const auto& entry : fs::directory_iterator("samples")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("diagram")) continue;
    SCOPED_TRACE(name);
    const std::string json = readFile(entry.path());
    const std::vector<std::string> whole = contents(texts(svgOf(json)));
    EXPECT_FALSE(whole.empty());
    for (const int length : {1, 2, 3}) {
      EXPECT_EQ(contents(texts(svgOf(inRunsOf(length, json)))), whole) << "in runs of " << length;
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

constexpr const char* kLinear = R"(["Algorithm", {"type": 6}])";
/// A row that runs from the right.
constexpr const char* kFromRight = R"(["Algorithm", {"type": 6}, ["Param", {"id": 300, "value": "fromR"}]])";
/// Rows that wrap.
constexpr const char* kSnake = R"(["Algorithm", {"type": 8}])";
constexpr const char* kSnakeBack = R"(["Algorithm", {"type": 8}, ["Param", {"id": 289, "value": "revDir"}]])";
constexpr const char* kSnakeFromRight = R"(["Algorithm", {"type": 8}, ["Param", {"id": 297, "value": "tR"}]])";

TEST(Diagrams, CentreARowThatHadToShrinkWithEveryArrowInside) {
  const struct {
    const char* name;
    const char* rowAlgorithm;
    std::vector<std::string> transition;
    std::size_t count;
    bool leftward;
  } cases[] = {
      {"last arrow kept", kLinear, {R"(["AttrHideLastTransition", 0])"}, 4, false},
      {"last arrow kept, from the right", kFromRight, {R"(["AttrHideLastTransition", 0])"}, 4, true},
      {"last arrow hidden", kLinear, {}, 4, false},
      {"rows that wrap", kSnake, {}, 12, false},
      {"rows that wrap, each the other way", kSnakeBack, {}, 12, false},
      {"rows that wrap, from the right", kSnakeFromRight, {}, 12, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Process process;
    process.names = {"Gather", "Sort", "Ship", "Check"};
    process.names.resize(c.count, "Step");
    process.rowAlgorithm = c.rowAlgorithm;
    process.transition = c.transition;
    const std::vector<Polygon> shapes = polygons(svgOf(process.json()));
    const std::vector<Box> drawn = figures(svgOf(process.json()));
    ASSERT_EQ(drawn.size(), c.transition.empty() ? 2 * c.count - 1 : 2 * c.count);
    // Each arrow leads from its node to the next, on the next node's line, and points the way that line runs; the
    // last one the way the row runs.
    for (std::size_t i = 1; i < drawn.size(); i += 2) {
      const Box& arrow = drawn[i];
      if (i + 1 == drawn.size()) {
        EXPECT_TRUE(pointsAt(shapes[i], c.leftward)) << i;
        continue;
      }
      const Box& next = drawn[i + 1];
      const bool leftward = next.left < arrow.left;
      EXPECT_TRUE(pointsAt(shapes[i], leftward)) << i;
      EXPECT_NEAR(leftward ? arrow.left : arrow.right, leftward ? next.right : next.left, 1) << i;
      EXPECT_TRUE(arrow.top >= next.top && arrow.bottom <= next.bottom) << i;
    }
    // The nodes and the arrows between them and after them fill the width, centred, each inside the diagram.
    Box all = drawn.front();
    for (const Box& box : drawn) {
      EXPECT_TRUE(box.left >= 0 && box.right <= process.width && box.top >= 0 && box.bottom <= process.height)
          << box.left << " " << box.right;
      all = {std::min(all.left, box.left), 0, std::max(all.right, box.right), 0};
    }
    EXPECT_NEAR(all.left, process.width - all.right, 1);
  }
}

TEST(Diagrams, ConnectorTextRulesLeaveTheNodeTextAlone) {
  // Connector text within each transition, and the rules that tie its size to 0.8 of the node text.
  const std::string connectorText =
      R"(["LayoutNode", ["AttrName", "connectorText"], ["Algorithm", {"type": 10}], ["PresOf", ["AttrAxis", 12]]])";
  const std::string toNodeText =
      R"(["AttrRefConstraintType", 22], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 8000]])";
  const struct {
    const char* name;
    std::string rule;
  } rules[] = {
      {"connector text at most",
       R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 4], ["AttrForName", "connectorText"], ["AttrOperator", 6], )" +
           toNodeText},
      {"connector text equal",
       R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 4], ["AttrForName", "connectorText"], ["AttrOperator", 1], )" +
           toNodeText},
      {"transitions equal",
       R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 3], ["AttrForName", "sibTrans"], ["AttrOperator", 1], )" +
           toNodeText},
  };
  for (const char* nodeText : {"400000", "650000"}) {
    Process process;
    process.row = {
        std::string(
            R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 3], ["AttrForName", "node"], ["AttrOperator", 1], ["AttrValue", )") +
        nodeText + "]]"};
    process.arrow = {connectorText};
    const std::vector<Text> free = texts(svgOf(process.json()));
    ASSERT_EQ(free.size(), 3u);
    EXPECT_GT(free[0].size, 100);
    for (const auto& rule : rules) {
      SCOPED_TRACE(std::string(rule.name) + " with node text " + nodeText);
      Process bound = process;
      bound.row.push_back(rule.rule);
      const std::vector<Text> drawn = texts(svgOf(bound.json()));
      ASSERT_EQ(drawn.size(), 3u);
      for (std::size_t i = 0; i < free.size(); ++i) {
        EXPECT_EQ(drawn[i].size, free[i].size) << free[i].content;
        EXPECT_EQ(drawn[i].x, free[i].x) << free[i].content;
        EXPECT_EQ(drawn[i].y, free[i].y) << free[i].content;
      }
    }
  }
}

TEST(Diagrams, HoldAFixedHeightForEveryNodeOnEveryPass) {
  for (const int count : {3, 7}) {
    SCOPED_TRACE(count);
    Process process;
    process.names.resize(static_cast<std::size_t>(count), "Node");
    process.sizes.erase(process.sizes.begin() + 1);  // nothing else sets the nodes' height
    process.node = {R"(["Constraint", ["AttrConstraintType", 16], ["AttrValue", 200000]])"};  // 20 mm
    const std::vector<Box> drawn = figures(svgOf(process.json()));
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(2 * count - 1));
    for (std::size_t i = 0; i < drawn.size(); i += 2) EXPECT_EQ(drawn[i].bottom - drawn[i].top, 1134) << i / 2;
  }
}

TEST(Diagrams, LayAFixedSizeOutEdgeToEdgeAndCentred) {
  const struct {
    const char* name;
    std::size_t count;
    std::vector<std::string> node;
    int width;   ///< of each node, 0 where the row's constraints decide it
    int height;  ///< likewise
  } cases[] = {
      {"height", 3, {R"(["Constraint", ["AttrConstraintType", 16], ["AttrValue", 200000]])"}, 0, 1134},
      {"lower height", 3, {R"(["Constraint", ["AttrConstraintType", 16], ["AttrValue", 150000]])"}, 0, 850},
      {"width", 4, {R"(["Constraint", ["AttrConstraintType", 35], ["AttrValue", 300000]])"}, 1701, 0},
      {"both",
       3,
       {R"(["Constraint", ["AttrConstraintType", 35], ["AttrValue", 300000]])",
        R"(["Constraint", ["AttrConstraintType", 16], ["AttrValue", 200000]])"},
       1701,
       1134},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Process process;
    process.names.resize(c.count, "Node");
    process.node = c.node;
    const std::vector<Box> drawn = figures(svgOf(process.json()));
    ASSERT_EQ(drawn.size(), 2 * c.count - 1);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Box& box = drawn[i];
      // Every node and arrow stands on the diagram's middle, and each touches the next.
      EXPECT_NEAR(box.top + box.bottom, process.height, 2) << i;
      if (i + 1 < drawn.size()) {
        EXPECT_NEAR(box.right, drawn[i + 1].left, 1) << i;
      }
      if (i % 2 != 0) continue;
      if (c.width != 0) {
        EXPECT_EQ(box.right - box.left, c.width) << i;
      }
      if (c.height != 0) {
        EXPECT_EQ(box.bottom - box.top, c.height) << i;
      }
    }
    EXPECT_NEAR(drawn.front().left, process.width - drawn.back().right, 1);
  }
}

TEST(Diagrams, TurnTheTextOfATurnedShapeWithItInsideTheNode) {
  const struct {
    const char* rotation;
    const char* autoRotation;
    double angle;
  } cases[] = {{"900", "", 90},
               {"1350", "", 135},
               {"1350", R"(, ["Param", {"id": 280, "value": "grav"}])", -45},
               // Upright text turns back by whole quarters to within 45 degrees of level.
               {"900", R"(, ["Param", {"id": 280, "value": "upr"}])", 0},
               {"1800", R"(, ["Param", {"id": 280, "value": "upr"}])", 0},
               {"2700", R"(, ["Param", {"id": 280, "value": "upr"}])", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rotation) + c.autoRotation);
    Process process;
    process.names = {"Turned text", "B", "C"};
    process.row = {
        R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 3], ["AttrForName", "node"], ["AttrOperator", 1], ["AttrValue", 240000]])"};
    process.shape = {std::string(R"(["AttrRotation", )") + c.rotation + "]"};
    process.algorithm = c.autoRotation;
    const std::string svg = svgOf(process.json());
    const std::vector<Box> drawn = figures(svg);
    const std::vector<Text> written = texts(svg);
    ASSERT_EQ(drawn.size(), 5u);
    ASSERT_EQ(written.size(), 4u);  // two lines, then one for each other node
    // Each line starts inside its node's box: within half the box of its centre, which the turned shape keeps.
    const Box nodes[] = {drawn[0], drawn[0], drawn[2], drawn[4]};
    for (std::size_t i = 0; i < written.size(); ++i) {
      const int centreX = (nodes[i].left + nodes[i].right) / 2;
      const int centreY = (nodes[i].top + nodes[i].bottom) / 2;
      EXPECT_EQ(written[i].angle, c.angle) << written[i].content;
      EXPECT_LE(std::abs(written[i].x - centreX), 1200) << written[i].content;
      EXPECT_LE(std::abs(written[i].y - centreY), 720) << written[i].content;
    }
  }
}

TEST(Diagrams, TurnTheTextAreaWithAShapeThatIsNotSymmetric) {
  const struct {
    const char* name;
    const char* figure;
    const char* rotation;
    double left, top, right, bottom;  ///< where the text lies on the turned figure, as shares of the node's box
  } cases[] = {
      // A right triangle's text stands in its lower left; half a turn takes it to the upper right.
      {"right triangle, half a turn", R"(["PresetShape", {"type": 863, "rect": [0, 0, 0, 0]}])", "1800", 5 / 12.0,
       1 / 12.0, 11 / 12.0, 5 / 12.0},
      // A quarter turn clockwise takes the lower left to the upper left.
      {"right triangle, a quarter turn", R"(["PresetShape", {"type": 863, "rect": [0, 0, 0, 0]}])", "900", 1 / 12.0,
       1 / 12.0, 5 / 12.0, 7 / 12.0},
      // A triangle's text stands in the lower half, between its sides; half a turn takes it to the upper half.
      {"triangle, half a turn", R"(["PresetShape", {"type": 819, "rect": [0, 0, 0, 0]}])", "1800", 0.25, 0, 0.75, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Process process;
    process.names = {"Tip", "B", "C"};
    process.row = {
        R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 3], ["AttrForName", "node"], ["AttrOperator", 1], ["AttrValue", 160000]])"};
    process.figure = c.figure;
    process.shape = {std::string(R"(["AttrRotation", )") + c.rotation + "]"};
    const std::string svg = svgOf(process.json());
    const std::vector<Box> drawn = figures(svg);
    const std::vector<Text> written = texts(svg);
    ASSERT_EQ(drawn.size(), 5u);
    ASSERT_FALSE(written.empty());
    // The node's box is where the unturned figure would stand: the turned figure covers it.
    const Box& node = drawn[0];
    const double w = node.right - node.left;
    const double h = node.bottom - node.top;
    const Text& text = written[0];
    EXPECT_EQ(text.content, "Tip");
    EXPECT_GE(text.x, node.left + c.left * w - 1);
    EXPECT_LE(text.x, node.left + c.right * w + 1);
    EXPECT_GE(text.y, node.top + c.top * h - 1);
    EXPECT_LE(text.y, node.top + c.bottom * h + 1);
  }
}

TEST(Diagrams, TurnANodeWithItsTurnedShapeInOneOrder) {
  const struct {
    const char* angle;     ///< the middle node's presentation angle, in 60000ths of a degree
    const char* rotation;  ///< each node's shape rotation, in tenths of a degree
    bool across;           ///< whether the two turns leave the middle node across the row
  } cases[] = {{"5400000", "900", true}, {"2700000", "450", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    Process process;
    process.names = {"A", "B", "C"};
    process.points = {
        std::string(R"(["Node", {"id": 900, "kind": 5}, ["AttrPresAssocId", 11], ["AttrPresName", "node"], )") +
        R"(["AttrNodeProp", {"mask": 1, "values": [)" + c.angle + "]}]]"};
    process.shape = {std::string(R"(["AttrRotation", )") + c.rotation + "]"};
    const std::vector<Polygon> shapes = polygons(svgOf(process.json()));
    ASSERT_EQ(shapes.size(), 5u);
    const Box first = boxOf(shapes[0]);
    const Box middle = boxOf(shapes[2]);
    const int width = first.right - first.left;
    const int height = first.bottom - first.top;
    // The middle node turns about its centre, midway between the arrows, and stays a rectangle: its diagonals are
    // equal and cross at that centre.
    const double centreX = (boxOf(shapes[1]).right + boxOf(shapes[3]).left) / 2.0;
    const double centreY = (first.top + first.bottom) / 2.0;
    ASSERT_GE(shapes[2].size(), 4u);  // a rectangle, perhaps closed by its first corner again
    const auto& p = shapes[2];
    const auto length = [](std::pair<int, int> a, std::pair<int, int> b) {
      return std::hypot(a.first - b.first, a.second - b.second);
    };
    EXPECT_NEAR(length(p[0], p[2]), length(p[1], p[3]), 3);
    EXPECT_NEAR((p[0].first + p[2].first) / 2.0, centreX, 2);
    EXPECT_NEAR((p[0].second + p[2].second) / 2.0, centreY, 2);
    if (c.across) {
      // A node turned by a quarter stands across the row, as wide as the others are high.
      EXPECT_NEAR(middle.right - middle.left, height, 2);
      EXPECT_NEAR(middle.bottom - middle.top, width, 2);
    }
  }
}

TEST(Diagrams, ShrinkAColumnWhoseHeightsFollowItsWidth) {
  Process process;
  process.names.resize(9, "Step");
  process.width = 3000;
  process.height = 6000;
  process.rowAlgorithm = R"(["Algorithm", {"type": 6}, ["Param", {"id": 300, "value": "fromT"}]])";
  // Each node 0.8 of the column wide, and as before 0.6 of that high: nine of them run far below the column.
  process.sizes[0] =
      R"(["Constraint", ["AttrConstraintType", 35], ["AttrFor", 3], ["AttrForName", "node"], ["AttrRefConstraintType", 35], ["AttrFactor", 8000]])";
  const std::vector<Box> drawn = figures(svgOf(process.json()));
  ASSERT_EQ(drawn.size(), 17u);
  // Every node and arrow stands inside, each below the one before it, and the column is centred.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_TRUE(drawn[i].top >= 0 && drawn[i].bottom <= process.height) << i << ": " << drawn[i].bottom;
    if (i + 1 < drawn.size()) {
      EXPECT_NEAR(drawn[i].bottom, drawn[i + 1].top, 1) << i;
    }
  }
  EXPECT_NEAR(drawn.front().top, process.height - drawn.back().bottom, 1);
}

TEST(Diagrams, ShrinkTextUntilItsLongestWordFits) {
  Process process;
  process.names = {"Considerations", "Sort", "Ship"};
  process.row = {
      R"(["Constraint", ["AttrConstraintType", 22], ["AttrFor", 3], ["AttrForName", "node"], ["AttrOperator", 1], ["AttrValue", 650000]])"};
  const std::string svg = svgOf(process.json());
  const std::vector<Text> written = texts(svg);
  const std::vector<Box> drawn = figures(svg);
  ASSERT_EQ(written.size(), 3u);
  ASSERT_EQ(drawn.size(), 5u);
  // The long word stays whole on one line, smaller than the 65 points asked for, and its last letter starts inside
  // its node, at most a letter's width from the right edge.
  EXPECT_EQ(written[0].content, "Considerations");
  EXPECT_LT(written[0].size, 1300);
  EXPECT_GT(written[0].size, 100);
  static const std::regex offsets(R"re(<text [^>]* x="(?:[-\d.]+ )*([-\d.]+)")re");
  std::smatch last;
  ASSERT_TRUE(std::regex_search(svg, last, offsets));
  const double lastLetter = written[0].x + std::stod(last[1]);
  EXPECT_GE(written[0].x, drawn[0].left);
  EXPECT_LE(lastLetter + written[0].size / 2.0, drawn[0].right + 2);  // an "s" is half its size wide
}

TEST(Diagrams, FitATurnedShapeInItsNode) {
  for (const char* rotation : {"300", "450", "900", "1350"}) {
    SCOPED_TRACE(rotation);
    Process process;
    process.shape = {std::string(R"(["AttrRotation", )") + rotation + "]"};
    const std::vector<Box> drawn = figures(svgOf(process.json()));
    ASSERT_EQ(drawn.size(), 5u);
    // The middle node stands between the arrows, 0.6 of its width high, on the diagram's middle.
    const int left = drawn[1].right;
    const int right = drawn[3].left;
    const int height = (right - left) * 6 / 10;
    const Box& turned = drawn[2];
    // The turned shape fills its node across or down, and leaves it nowhere.
    EXPECT_GE(turned.left, left - 1);
    EXPECT_LE(turned.right, right + 1);
    EXPECT_GE(turned.top, (process.height - height) / 2 - 1);
    EXPECT_LE(turned.bottom, (process.height + height) / 2 + 1);
    EXPECT_TRUE(turned.right - turned.left >= right - left - 2 || turned.bottom - turned.top >= height - 2);
  }
}

}  // namespace
