#include <algorithm>
#include <cstdio>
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

/// A layout of type 7 whose diagram node has `algorithm` and sizes every data node's rectangle to a tenth of its own
/// width and height (or `widthFactor` of its width).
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

  void layout(std::uint32_t algorithm, const std::vector<std::pair<unsigned, std::string>>& params = {},
              float widthFactor = 0.1f) {
    send().beginLayout(1, 7, 0, 0, nullptr);
    send().beginLayoutNode({});
    send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{algorithm});
    for (const auto& [id, value] : params) {
      const std::u16string text(value.begin(), value.end());
      send().algorithmParam(id, reinterpret_cast<const unsigned short*>(text.data()), text.size());
    }
    send().endAlgorithm();
    sizeChildren(35, widthFactor);
    sizeChildren(16, 0.1f);
    send().beginForEach();
    send().attrAxis(SODIAGRAM_AXISTYPEtag{3});
    send().attrPointType(SODIAGRAM_ELEMTYPEtag{5});
    send().beginLayoutNode({});
    send().beginShape();
    send().shape(777, shapeInfo({}), style, nullptr, nullptr);
    send().endShape();
    send().endLayoutNode();
    send().endForEach();
    send().endLayoutNode();
    send().endLayout();
  }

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

TEST_F(ArrangementTest, PlacesFourNodesOnACircleCounterClockwiseFromTheTop) {
  send().beginDiagram(1, {0, 0, 1000, 1000}, style);
  dataNodes(4);
  layout(3);
  send().endDiagram();
  EXPECT_EQ(centres(), (std::vector<std::string>{"(500,50)", "(50,500)", "(500,950)", "(950,500)"}));
}

TEST_F(ArrangementTest, PutsTheFirstNodeAtTheCentreOfTheCircle) {
  send().beginDiagram(1, {0, 0, 1000, 1000}, style);
  dataNodes(5);
  layout(3, {{290, "fNode"}});
  send().endDiagram();
  EXPECT_EQ(centres(), (std::vector<std::string>{"(500,500)", "(500,50)", "(50,500)", "(500,950)", "(950,500)"}));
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
