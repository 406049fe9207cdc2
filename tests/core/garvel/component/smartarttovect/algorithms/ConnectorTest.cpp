/*
 * Tests connector algorithms and the arrow shapes they create, on three sibling render nodes under
 * one root. Parameters are set as text on a layout element, the algorithm turns them into enum
 * values and numbers, and layout() hands those to a shape below the connector's own node. The
 * drawing test drives such a shape directly and reads the result back from a recorder as lines of
 * text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "garvel/component/smartarttovect/algorithms/ConnectorAlgorithm.h"
#include "garvel/component/smartarttovect/algorithms/ConnectorShape.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "garvel/support/QualitySettings.h"
#include "support/Recorder.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

class ConnectorTest : public ::testing::Test {
protected:
  // Each LayoutNode is held by its own unique_ptr, so the reference given to a render node stays
  // valid when the vector grows.
  ConnectorTest() {
    root.editStyle().setDefaults();
    for (const char16_t* name : {u"a", u"b", u"c"})
      children.push_back(&root.addChild(
          std::make_unique<RenderNode>(*layoutNodes.emplace_back(std::make_unique<LayoutNode>(name)), data)));
  }

  // Must be declared before root, which is built from it. As root also comes after data and
  // layoutNodes, it is destroyed before the objects its children were made from.
  zvt::QualitySettings quality{100};
  DataNode data{1, 0, 0, 0, 0};
  std::vector<std::unique_ptr<LayoutNode>> layoutNodes;
  RenderNode root{quality};
  std::vector<RenderNode*> children;
  zvt::test::Recorder recorder;
};

TEST_F(ConnectorTest, ReadsItsParameters) {
  LayoutAlgorithm element(SODIAGRAM_ALGORITHMtag{2});
  // An unknown word such as "nowhere" keeps its place in the list as None instead of being
  // dropped.
  element.setParam(SODIAGRAM_PARAMtag::BegPts, "tCtr bCtr midL nowhere");
  element.setParam(SODIAGRAM_PARAMtag::ConnRout, "bend");
  element.setParam(SODIAGRAM_PARAMtag::EndSty, "noArr");
  ConnectorAlgorithm connector(element, *children[1]);
  EXPECT_EQ(connector.beginPoints(), (std::vector<EConnPointtag>{EConnPointtag::TopCenter, EConnPointtag::BottomCenter,
                                                                 EConnPointtag::MiddleLeft, EConnPointtag::None}));
  EXPECT_EQ(connector.routing(), 1);
  EXPECT_EQ(ConnectorAlgorithm::arrowheadStyleFromString("arr"), 1);
  EXPECT_EQ(ConnectorAlgorithm::arrowheadStyleFromString(nullptr), 0);

  connector.layout(recorder.vect, recorder.text);
  // A second layout must reuse the shape made by the first, so the node still has one child.
  connector.layout(recorder.vect, recorder.text);
  ASSERT_EQ(children[1]->children().size(), 1u);
  const auto& shape = dynamic_cast<const ConnectorShape&>(*children[1]->children()[0]);
  EXPECT_EQ(shape.routing, 1);
  EXPECT_EQ(shape.endArrowhead, 2);
}

TEST_F(ConnectorTest, FindsSiblingsNamesAndPoints) {
  // Sibling steps wrap around: one back from the first node is the last. The root has no siblings,
  // so it yields null.
  EXPECT_EQ(ConnectorAlgorithm::getNodeSibling(*children[0], -1), children[2]);
  EXPECT_EQ(ConnectorAlgorithm::getNodeSibling(*children[2], 1), children[0]);
  EXPECT_EQ(ConnectorAlgorithm::getNodeSibling(root, 1), nullptr);
  EXPECT_EQ(ConnectorAlgorithm::getNodeByName(*children[0], u"c"), children[2]);
  RenderNode& node = *children[0];
  RenderNode::placeSpan(node.box().horizontal(), 100, 300);
  RenderNode::placeSpan(node.box().vertical(), 50, 150);
  // The spans give start and end, not length, so the corner is (300,150) and the centre is
  // ((100+300)/2, (50+150)/2) = (200,100).
  const GDIPOINTtag corner = ConnectorAlgorithm::getPointInNode(node, EConnPointtag::BottomRight);
  const GDIPOINTtag centre = ConnectorAlgorithm::getPointInNode(node, EConnPointtag::Radial);
  EXPECT_EQ(corner.x, 300);
  EXPECT_EQ(corner.y, 150);
  EXPECT_EQ(centre.x, 200);
  EXPECT_EQ(centre.y, 100);
}

TEST_F(ConnectorTest, DrawsABlockArrowOrALineOnceLaidOut) {
  ConnectorShape& shape = children[0]->createConnectorShape();
  EXPECT_EQ(&children[0]->createConnectorShape(), &shape);
  RenderNode::placeSpan(children[0]->box().horizontal(), 0, 800);
  RenderNode::placeSpan(children[0]->box().vertical(), 0, 160);
  shape.render(0, 0, recorder.vect, recorder.text);
  EXPECT_TRUE(recorder.lines().empty());  // not laid out: no arrow
  // The text rectangle is filled in even when no arrow is drawn.
  EXPECT_EQ(shape.textRect().right, 800);
  EXPECT_EQ(shape.textRect().bottom, 160);

  shape.end = {800, 0};
  shape.layoutNode(1.0f, recorder.vect, recorder.text);
  shape.render(0, 0, recorder.vect, recorder.text);
  ASSERT_FALSE(recorder.lines().empty());
  const std::string arrow = recorder.lines().front();
  // In a box 160 high the shaft runs from 40 to 120, a quarter of the height in from either edge.
  // Searching backwards from position 0 makes this a prefix test.
  EXPECT_EQ(arrow.rfind("polygon (0,120) (0,40)", 0), 0u) << arrow;  // flat start, head at the end

  recorder.clear();
  shape.dimension = ConnectorShape::Line;
  shape.beginArrowhead = shape.endArrowhead = ConnectorShape::NoArrow;
  shape.render(0, 0, recorder.vect, recorder.text);
  ASSERT_FALSE(recorder.lines().empty());
  // The plain line runs at half the box height, 160/2 = 80.
  EXPECT_NE(recorder.lines().back().find("(0,80) (800,80)"), std::string::npos) << recorder.lines().back();

  ConnectorShape unknown;
  unknown.routing = 9;
  EXPECT_THROW(unknown.layoutNode(1.0f, recorder.vect, recorder.text), zvt::Exception);
}

}  // namespace
}  // namespace smartarttovect
