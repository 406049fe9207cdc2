#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

/// A node of five children 10 wide in a row, the last one a space node, each child its own layout node.
class NodePositionTest : public ::testing::Test {
protected:
  NodePositionTest() {
    for (int i = 0; i < 5; ++i) {
      RenderNode& child = top.addChild(std::make_unique<RenderNode>(layoutNode, data));
      RenderNode::placeSpan(child.box().horizontal(), 20 * i, 20 * i + 10);
      RenderNode::placeSpan(child.box().vertical(), 0, 10);
    }
    top.renderChildren().back()->space = true;
  }

  std::vector<int> sizes(ParentNodePosition& pos) {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(pos.groupCount()));
    for (int i = 0; i < pos.groupCount(); ++i) out.push_back(pos.getOrCreateGroup(i).size());
    return out;
  }

  zvt::QualitySettings quality{100};
  DataNode data{1, 0, 0, 0, 0};
  LayoutNode layoutNode{u"node"};
  RenderDiagram diagram{{0, 0, 100, 100}, quality};
  RenderNode& top = diagram.root().addChild(std::make_unique<RenderNode>(layoutNode, data));
};

TEST_F(NodePositionTest, DistributesChildrenIntoGroupsOfAGivenSize) {
  ParentNodePosition pos(top);
  EXPECT_EQ(&pos.getOrCreateGroup(3), &pos.getOrCreateGroup(3));
  EXPECT_EQ(pos.groupCount(), 4);
  pos.distributeNodes(2);
  EXPECT_EQ(sizes(pos), (std::vector<int>{2, 2, 1, 0}));  // the fourth group stays, empty
  EXPECT_EQ(&pos.getOrCreateGroup(1).nodeAt(0), &pos.children()[2]);

  pos.distributeNodes(0);  // group 0 stays empty, then one group per child
  EXPECT_EQ(sizes(pos), (std::vector<int>{0, 1, 1, 1, 1, 1}));
  EXPECT_THROW(pos.getOrCreateGroup(-1), zvt::Exception);
}

TEST_F(NodePositionTest, RemovesAMemberAndTellsWhetherOnlySpaceNodesRemain) {
  ParentNodePosition pos(top);
  GroupPosition& group = pos.createGroup();
  group.addNode(pos.children()[1]);
  group.addNode(pos.children()[4]);  // the space node
  EXPECT_EQ(group.calcBoundingRect().left, 20);

  group.removeNode(pos.children()[0]);  // not a member: nothing changes
  EXPECT_EQ(group.size(), 2);
  group.removeNode(pos.children()[1]);
  ASSERT_EQ(group.size(), 1);
  // Only the space node is left: its top-left corner, as a rectangle of no size.
  const GDIRECTtag corner = group.calcBoundingRect();
  EXPECT_EQ(corner.left, 80);
  EXPECT_EQ(corner.right, 80);

  group.clear();
  EXPECT_EQ(group.size(), 0);
  EXPECT_EQ(group.calcBoundingRect().right, 0);

  ChildNodePosition stranger(top);
  group.addNode(stranger);  // held as -1, which cannot be read
  try {
    group.nodeAt(0);
    ADD_FAILURE();
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::OutOfRange);
  }
}

}  // namespace
}  // namespace smartarttovect
