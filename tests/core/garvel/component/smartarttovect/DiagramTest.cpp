#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "ComponentFixture.h"
#include "abi/HostText.h"

namespace smartarttovect::test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::uint32_t kDocument = 1;
constexpr unsigned int kFirstItem = 50;  // the chunk-stream item of the first node's begin message

/// Sends whole diagrams as the chunk stream does.
class DiagramTest : public ComponentFixture {
protected:
  zvt::ZVSmartArt& send() { return diagram(); }

  /// The data nodes below the document, each with its own two transitions; node i has the begin item
  /// kFirstItem + 10 i and, when `texts` gives it one, text in the item after it, which the frame made from the
  /// begin item reads.
  void dataNodes(int count, const std::vector<std::u16string>& texts = {}) {
    send().beginNode(kDocument, node(4));
    send().endNode(style);
    for (int i = 0; i < count; ++i) {
      const std::uint32_t id = 10 + i;
      send().beginNode(100 + i, node(2));
      send().endNode(style);
      send().beginNode(200 + i, node(3));
      send().endNode(style);
      chunker.itemId = kFirstItem + 10 * i;
      send().beginNode(id, node(1, kDocument, i, 100 + i, 200 + i));
      if (static_cast<std::size_t>(i) < texts.size()) {
        recorder.text.setFrameText(chunker.itemId, texts[i]);
        chunker.itemId += 2;
      }
      send().endNode(style);
    }
  }

  /// Ends a diagram with a layout of an unsupported type, which draws as the block list.
  void endAsBlockList() {
    send().beginLayout(1, 8, 0, 0, nullptr);
    send().endLayout();
    send().endDiagram();
  }

  Lines polygons() const {
    Lines out;
    for (const std::string& line : recorder.lines())
      if (line.rfind("polygon", 0) == 0) out.push_back(line.substr(0, line.find(" nopen")));
    return out;
  }
};

TEST_F(DiagramTest, DrawsOneDataNodeAsARectangleOfTheBlockList) {
  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  dataNodes(1);
  endAsBlockList();
  EXPECT_EQ(polygons(), (Lines{"polygon (0,1000) (10000,1000) (10000,7000) (0,7000) (0,1000)"}));
  EXPECT_EQ(diagram().dataDiagram(), nullptr);
}

TEST_F(DiagramTest, LaysTheNodesTextOutInsideItsMargins) {
  std::u16string tall;
  for (int i = 0; i < 50; ++i) tall += u"a\n";
  tall.pop_back();
  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  dataNodes(1, {tall});
  endAsBlockList();
  Lines frames;
  for (const std::string& line : recorder.lines())
    if (line.find("TextFrame") != std::string::npos) frames.push_back(line);
  ASSERT_FALSE(frames.empty());
  EXPECT_NE(frames.front().find("flags=34816"), std::string::npos) << frames.front();
  EXPECT_NE(std::find(frames.begin(), frames.end(), "displayTextFrame #1 at (390,3500)"), frames.end())
      << testing::PrintToString(frames);
  EXPECT_EQ(recorder.text.liveHandles(), 0u);
}

TEST_F(DiagramTest, DrawsInThePagesOwnCoordinatesAndPutsTheTextOverItsMirroredPlace) {
  // The road mirrors the shapes with the page; the text, which the component places itself, stands over the
  // mirrored place.
  chunker.bounds = {0, 0, 10000, 8000};
  chunker.imageFlags = 0x8;
  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  dataNodes(1, {u"a"});
  endAsBlockList();
  EXPECT_EQ(polygons(), (Lines{"polygon (0,1000) (10000,1000) (10000,7000) (0,7000) (0,1000)"}));
  Lines frames;
  for (const std::string& line : recorder.lines())
    if (line.rfind("displayTextFrame", 0) == 0) frames.push_back(line);
  EXPECT_EQ(frames, (Lines{"displayTextFrame #1 at (9600,3990)"}));  // (390,3990) on a plain page
}

TEST_F(DiagramTest, TurnsANodeAboutItsOwnCentre) {
  send().beginDiagram(1, {2000, 1000, 12000, 9000}, style);
  send().beginNode(kDocument, node(4));
  send().endNode(style);
  send().beginNode(100, node(2));
  send().endNode(style);
  send().beginNode(200, node(3));
  send().endNode(style);
  send().beginNode(10, node(1, kDocument, 0, 100, 200));
  send().endNode(style);
  send().beginNode(300, node(5));
  send().attrPresAssocId(10);
  const unsigned short name[] = {'n', 'o', 'd', 'e'};
  send().attrPresName(name, 4);
  SODIAGRAMNODEPROPtag turn;
  turn.mask = 1;
  turn.values[0] = 180 * 60000;
  send().attrNodeProp(turn);
  send().endNode(style);
  endAsBlockList();
  ASSERT_EQ(polygons().size(), 1u);
  // Half a turn maps the rectangle onto itself, corners exchanged.
  EXPECT_EQ(polygons()[0], "polygon (12000,8000) (2000,8000) (2000,2000) (12000,2000) (12000,8000)");
}

TEST_F(DiagramTest, WrapsFourNodesIntoTwoRows) {
  send().beginDiagram(1, {0, 0, 10000, 6000}, style);
  dataNodes(4);
  endAsBlockList();
  EXPECT_EQ(polygons(), (Lines{"polygon (206,33) (4772,33) (4772,2772) (206,2772) (206,33)",
                               "polygon (5228,33) (9794,33) (9794,2772) (5228,2772) (5228,33)",
                               "polygon (206,3228) (4772,3228) (4772,5967) (206,5967) (206,3228)",
                               "polygon (5228,3228) (9794,3228) (9794,5967) (5228,5967) (5228,3228)"}));
}

/// The points of each polygon drawn, in order.
std::vector<std::vector<GDIPOINTtag>> polygonPoints(const Lines& polygons) {
  std::vector<std::vector<GDIPOINTtag>> out;
  for (const std::string& line : polygons) {
    std::vector<GDIPOINTtag>& points = out.emplace_back();
    for (std::size_t at = line.find('('); at != std::string::npos; at = line.find('(', at + 1)) {
      GDIPOINTtag p{};
      if (std::sscanf(line.c_str() + at, "(%d,%d)", &p.x, &p.y) == 2) points.push_back(p);
    }
  }
  return out;
}

TEST_F(DiagramTest, KeepsItsProportionsOnAPageWhoseResolutionsDiffer) {
  // The same diagram on a square page and on pages of half the resolution across or down, its rectangle the same
  // size on paper: each draws the square page's picture, shrunk along the coarser axis, and lays its text out in a
  // frame of the page's own units over the same place.
  send().beginDiagram(1, {0, 0, 10000, 6000}, style);
  dataNodes(4, {u"a"});
  endAsBlockList();
  const auto square = polygonPoints(polygons());
  ASSERT_EQ(square.size(), 4u);
  ASSERT_EQ(recorder.text.displayed.size(), 1u);
  const zvt::VRect squareText = recorder.text.displayed.front();

  struct Case {
    unsigned int across, down;
    double x, y;  // how much the page's own units shrink the square ones along each axis
  };
  for (const Case& c : {Case{1440, 720, 1, 0.5}, Case{720, 1440, 0.5, 1}}) {
    SCOPED_TRACE(std::to_string(c.across) + " x " + std::to_string(c.down));
    recorder.clear();
    recorder.text.displayed.clear();
    chunker.dpi = c.across;
    chunker.verticalDpi = c.down;
    send().beginDiagram(1, {0, 0, static_cast<int>(10000 * c.x), static_cast<int>(6000 * c.y)}, style);
    dataNodes(4, {u"a"});
    endAsBlockList();
    const auto drawn = polygonPoints(polygons());
    ASSERT_EQ(drawn.size(), square.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      ASSERT_EQ(drawn[i].size(), square[i].size());
      for (std::size_t k = 0; k < drawn[i].size(); ++k) {
        EXPECT_NEAR(drawn[i][k].x, square[i][k].x * c.x, 1) << "polygon " << i << " point " << k;
        EXPECT_NEAR(drawn[i][k].y, square[i][k].y * c.y, 1) << "polygon " << i << " point " << k;
      }
    }
    // Type is sized in units down the page, so it shrinks with them.
    for (const std::string& line : recorder.lines()) {
      if (line.rfind("createTextFrame", 0) == 0) {
        EXPECT_NE(line.find(c.y == 1 ? "font=1 " : "font=0.5 "), std::string::npos) << line;
      }
    }
    ASSERT_EQ(recorder.text.displayed.size(), 1u);
    const zvt::VRect& text = recorder.text.displayed.front();
    // The recorder measures text alike at any resolution, so only the frame's place across and its width on the
    // axis whose units stay hold exactly.
    if (c.x != 1) {
      EXPECT_NEAR(text.origin().x, squareText.origin().x * c.x, 1);
      EXPECT_EQ(text.origin().y, squareText.origin().y);
    } else {
      EXPECT_EQ(text.origin().x, squareText.origin().x);
    }
  }
}

TEST_F(DiagramTest, EndsInACodedErrorOrADrawingAndTheNextDiagramDraws) {
  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  EXPECT_EQ(refusal([&] { endAsBlockList(); }), "18 Data diagram has no children");

  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  dataNodes(0);
  EXPECT_EQ(refusal([&] { endAsBlockList(); }), "");
  EXPECT_TRUE(polygons().empty());

  // Without size no placement succeeds however often the area doubles; the search gives up.
  send().beginDiagram(1, {0, 0, 0, 0}, style);
  dataNodes(2);
  EXPECT_EQ(refusal([&] { endAsBlockList(); }), "");

  recorder.clear();
  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  dataNodes(1);
  endAsBlockList();
  EXPECT_EQ(polygons().size(), 1u);
}

/// The document's node shows the text of the data nodes below it, with the text algorithm's `params`.
class TextLayoutTest : public DiagramTest {
protected:
  void textLayout(const std::vector<std::pair<unsigned, std::string>>& params) {
    send().beginLayout(1, 7, 0, 0, nullptr);
    send().beginLayoutNode({});
    send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{10});
    for (const auto& [id, value] : params) {
      const std::u16string text(value.begin(), value.end());
      send().algorithmParam(id, reinterpret_cast<const unsigned short*>(text.data()), text.size());
    }
    send().endAlgorithm();
    send().beginPresOf();
    send().attrAxis(SODIAGRAM_AXISTYPEtag{3});
    send().attrPointType(SODIAGRAM_ELEMTYPEtag{5});
    send().endPresOf();
    send().endLayoutNode();
    send().endLayout();
  }
  Lines displays() const {
    Lines out;
    for (const std::string& line : recorder.lines())
      if (line.rfind("displayTextFrame", 0) == 0) out.push_back(line);
    return out;
  }
};

TEST_F(TextLayoutTest, AlignsOneBlockByItsParameterAndCentresItVertically) {
  send().beginDiagram(1, {0, 0, 1000, 500}, style);
  dataNodes(1, {u"abc"});
  textLayout({{308, "r"}});
  send().endDiagram();
  EXPECT_EQ(displays(), (Lines{"displayTextFrame #1 at (970,240)"}));
}

TEST_F(TextLayoutTest, LetsAWordBeBrokenOnlyAtTheSmallestSize) {
  std::u16string tall;
  for (int i = 0; i < 50; ++i) tall += u"a\n";
  send().beginDiagram(1, {0, 0, 1000, 500}, style);
  dataNodes(1, {tall});
  textLayout({});
  send().endDiagram();
  // Text too tall at every size shrinks to its smallest, and only there may a word be broken.
  std::vector<bool> mayBreak;
  for (const std::string& line : recorder.lines())
    if (line.rfind("createTextFrame", 0) == 0)
      mayBreak.push_back(line.find("flags=" + std::to_string(0x8800 | static_cast<unsigned>(FrameFlag::BreakWords))) !=
                         std::string::npos);
  ASSERT_GE(mayBreak.size(), 2u) << testing::PrintToString(recorder.lines());
  EXPECT_FALSE(mayBreak.front());
  EXPECT_TRUE(mayBreak.back());
}

TEST_F(TextLayoutTest, StacksBlocksFromTheLeft) {
  send().beginDiagram(1, {0, 0, 1000, 500}, style);
  dataNodes(2, {u"abc", u"de"});
  textLayout({{308, "r"}});
  send().endDiagram();
  EXPECT_EQ(displays(), (Lines{"displayTextFrame #1 at (0,230)", "displayTextFrame #2 at (0,250)"}));
}

constexpr std::uint32_t kCycle = 3;
constexpr unsigned kCentreShapeMap = 290;
constexpr unsigned kRotatePath = 315;
constexpr unsigned kSpanAngle = 321;
constexpr unsigned kStartAngle = 323;
constexpr std::uint32_t kSpaceAlgorithm = 9;
constexpr std::uint32_t kTextAlgorithm = 10;
constexpr std::uint32_t kFollowingSiblings = 7;

/// What the children of a layout are: each data node is a rectangle of these parts of the diagram's width and
/// height; with `transitions` the sibling transition after it is one too, the last of them hidden unless
/// `showLast` says otherwise.
struct Children {
  float height = 0.1f;
  bool transitions = false;
  std::optional<bool> showLast;
};

/// Lays out diagrams of type 7 whose diagram node has an algorithm and sizes every child's rectangle to a part of
/// the diagram's width and height.
class ArrangementTest : public DiagramTest {
protected:
  void sizeChildren(std::uint32_t type, float factor) {
    send().beginConstraint();
    send().attrConstraintType(SODIAGRAM_CONSTRAINTtag{type});
    send().attrFor(SODIAGRAM_AXISTYPEtag{3});
    send().attrRefConstraintType(SODIAGRAM_CONSTRAINTtag{type});
    send().attrFactor(factor);
    send().endConstraint();
  }

  using Params = std::vector<std::pair<unsigned, std::string>>;

  void layout(std::uint32_t algorithm, const Params& params = {}, float widthFactor = 0.1f, Children children = {}) {
    send().beginLayout(1, 7, 0, 0, nullptr);
    send().beginLayoutNode({});
    send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{algorithm});
    for (const auto& [id, value] : params) {
      const std::u16string text(value.begin(), value.end());
      send().algorithmParam(id, reinterpret_cast<const unsigned short*>(text.data()), text.size());
    }
    send().endAlgorithm();
    sizeChildren(35, widthFactor);
    sizeChildren(16, children.height);
    send().beginForEach();
    send().attrAxis(SODIAGRAM_AXISTYPEtag{3});
    send().attrPointType(SODIAGRAM_ELEMTYPEtag{5});
    rectangleNode(kTextAlgorithm);
    if (children.transitions) {
      send().beginForEach();
      send().attrAxis(SODIAGRAM_AXISTYPEtag{kFollowingSiblings});
      send().attrPointType(SODIAGRAM_ELEMTYPEtag{ElementType::SiblingTransition});
      send().attrCount(1);
      if (children.showLast) send().attrHideLastTransition(!*children.showLast);
      rectangleNode(kSpaceAlgorithm);
      send().endForEach();
    }
    send().endForEach();
    send().endLayoutNode();
    send().endLayout();
  }

  void rectangleNode(std::uint32_t algorithm) {
    send().beginLayoutNode({});
    send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{algorithm});
    send().endAlgorithm();
    send().beginShape();
    send().shape(777, shapeInfo({}), style, nullptr, nullptr);
    send().endShape();
    send().endLayoutNode();
  }

  /// A rectangle drawn: its centre, its angle about the diagram's centre and the way its top edge runs, each in
  /// degrees clockwise from straight up and from the right, and the length of its top edge.
  struct Placed {
    double x, y, angle, heading, side;
  };

  std::vector<Placed> placed() const {
    std::vector<Placed> out;
    for (const std::string& line : polygons()) {
      double x[4], y[4];
      std::sscanf(line.c_str(), "polygon (%lf,%lf) (%lf,%lf) (%lf,%lf) (%lf,%lf)", &x[0], &y[0], &x[1], &y[1], &x[2],
                  &y[2], &x[3], &y[3]);
      const double cx = (x[0] + x[2]) / 2;
      const double cy = (y[0] + y[2]) / 2;
      out.push_back({cx, cy, degrees(std::atan2(cx - 5000, 5000 - cy)), degrees(std::atan2(y[1] - y[0], x[1] - x[0])),
                     std::hypot(x[1] - x[0], y[1] - y[0])});
    }
    return out;
  }

  static double degrees(double radians) { return radians * 180 / std::numbers::pi; }
  /// The smallest turn from one angle to another, in degrees.
  static double turnBetween(double from, double to) { return std::remainder(to - from, 360.0); }

  /// The centres of the rectangles drawn, in drawing order.
  std::vector<std::string> centres() const {
    std::vector<std::string> out;
    for (const std::string& line : polygons()) {
      int l = 0, t = 0, r = 0, b = 0;
      std::sscanf(line.c_str(), "polygon (%d,%d) (%d,%*d) (%*d,%d)", &l, &t, &r, &b);
      out.push_back("(" + std::to_string((l + r) / 2) + "," + std::to_string((t + b) / 2) + ")");
    }
    return out;
  }
};

TEST_F(ArrangementTest, PlacesNodesOnACircleClockwiseFromTheirStartAngle) {
  struct Case {
    int nodes;
    Params params;
    std::vector<std::string> centres;
  };
  const std::vector<Case> cases = {
      {4, {}, {"(500,50)", "(950,500)", "(500,950)", "(50,500)"}},
      {4, {{kStartAngle, "90"}}, {"(950,500)", "(500,950)", "(50,500)", "(500,50)"}},
      {3, {{kSpanAngle, "180"}}, {"(500,50)", "(950,500)", "(500,950)"}},
      {5, {{kCentreShapeMap, "fNode"}}, {"(500,500)", "(500,50)", "(950,500)", "(500,950)", "(50,500)"}},
  };
  for (const Case& c : cases) {
    recorder.clear();
    send().beginDiagram(1, {0, 0, 1000, 1000}, style);
    dataNodes(c.nodes);
    layout(kCycle, c.params);
    send().endDiagram();
    EXPECT_EQ(centres(), c.centres) << c.nodes << " nodes, " << c.params.size() << " parameters";
  }
}

// A cycle of nodes with the transitions between them: the nodes stand evenly from the start angle over the span,
// the last as far from the first as any other neighbour where the circle closes, each drawn transition stands
// midway between its two nodes, and turned along the path it points from the one to the next.
TEST_F(ArrangementTest, RunsACycleEvenlyWithItsTransitionsPointingAlongIt) {
  struct View {
    std::string start;
    int span;
  };
  for (int nodes = 2; nodes <= 10; ++nodes) {
    for (const bool showLast : {false, true}) {
      for (const bool turned : {false, true}) {
        for (const View& view : {View{"0", 360}, View{"90", 360}, View{"0", 180}, View{"90", 180}}) {
          if (view.span != 360 && showLast) continue;  // a half circle ends on its last node
          const std::string name = std::to_string(nodes) + " nodes, last transition " +
                                   (showLast ? "shown" : "hidden") + (turned ? ", turned" : "") + ", from " +
                                   view.start + " over " + std::to_string(view.span);
          recorder.clear();
          send().beginDiagram(1, {0, 0, 10000, 10000}, style);
          dataNodes(nodes);
          Params params = {{kStartAngle, view.start}, {kSpanAngle, std::to_string(view.span)}};
          if (turned) params.push_back({kRotatePath, "alongPath"});
          layout(kCycle, params, 0.05f, {.height = 0.05f, .transitions = true, .showLast = showLast});
          send().endDiagram();

          const std::vector<Placed> drawn = placed();
          ASSERT_EQ(drawn.size(), static_cast<std::size_t>(2 * nodes - (showLast ? 0 : 1))) << name;
          constexpr double kWholeDegree = 1.0;  // each child's angle is cut to whole degrees
          const double start = std::stod(view.start);
          const double step = view.span == 360 ? 360.0 / nodes : double(view.span) / (nodes - 1);
          for (std::size_t i = 0; i < drawn.size(); ++i) {
            const double slot = double(i) / 2;  // a transition stands half a step after its node
            EXPECT_NEAR(turnBetween(start + slot * step, drawn[i].angle), 0, kWholeDegree) << name << ", child " << i;
            if (turned) {
              EXPECT_NEAR(turnBetween(drawn[i].angle, drawn[i].heading), 0, kWholeDegree) << name << ", child " << i;
            }
          }
        }
      }
    }
  }
}

TEST_F(ArrangementTest, ShrinksACycleWhoseLastNodeWouldMeetItsFirst) {
  send().beginDiagram(1, {0, 0, 10000, 10000}, style);
  dataNodes(8);
  layout(kCycle, {}, 0.2f, {.height = 0.2f, .transitions = true});
  send().endDiagram();
  const std::vector<Placed> drawn = placed();
  ASSERT_EQ(drawn.size(), 15u);
  const auto apart = [&](const Placed& a, const Placed& b) { return std::hypot(a.x - b.x, a.y - b.y); };
  for (std::size_t i = 0; i < drawn.size(); i += 2) {
    const Placed& next = drawn[(i + 2) % (drawn.size() + 1)];
    EXPECT_GE(apart(drawn[i], next), drawn[i].side) << "node " << i / 2;
  }
}

TEST_F(ArrangementTest, RunsNodesInARowAndCentresTheBlock) {
  send().beginDiagram(1, {0, 0, 1000, 500}, style);
  dataNodes(3);
  layout(6);
  send().endDiagram();
  EXPECT_EQ(polygons(), (Lines{"polygon (350,225) (450,225) (450,275) (350,275) (350,225)",
                               "polygon (450,225) (550,225) (550,275) (450,275) (450,225)",
                               "polygon (550,225) (650,225) (650,275) (550,275) (550,225)"}));
}

TEST_F(ArrangementTest, RunsNodesUpAColumnFromTheBottom) {
  send().beginDiagram(1, {0, 0, 1000, 500}, style);
  dataNodes(2);
  layout(6, {{300, "fromB"}});
  send().endDiagram();
  EXPECT_EQ(centres(), (std::vector<std::string>{"(500,275)", "(500,225)"}));
}

TEST_F(ArrangementTest, ShrinksARowThatLeavesTheArea) {
  send().beginDiagram(1, {0, 0, 1000, 500}, style);
  dataNodes(4);
  layout(6, {}, 0.3f);  // 1200 wide in all
  send().endDiagram();
  const Lines drawn = polygons();
  ASSERT_EQ(drawn.size(), 4u);
  int left = 0, right = 0;
  std::sscanf(drawn.front().c_str(), "polygon (%d,", &left);
  std::sscanf(drawn.back().c_str(), "polygon (%*d,%*d) (%d,", &right);
  EXPECT_GE(left, 0);
  EXPECT_LE(right, 1000);
}

}  // namespace
}  // namespace smartarttovect::test
