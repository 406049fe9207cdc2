/*
 * Builds small trees of render nodes below a diagram's root and checks lookups, insertion,
 * shifting, drawing order and the clamping of a dimension. The fixture owns the layout nodes and
 * the data node that the render nodes are made from, and add() hands each new render node to its
 * parent. Shapes are children too, so positions in children() and in childNodeAt() differ. Names
 * repeat on purpose, which is why results are compared by address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "garvel/support/QualitySettings.h"
#include "support/Recorder.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

class RenderTreeTest : public ::testing::Test {
protected:
  RenderNode& add(RenderNode& parent, const char16_t* name) {
    return parent.addChild(
        std::make_unique<RenderNode>(*layoutNodes.emplace_back(std::make_unique<LayoutNode>(name)), data));
  }

  zvt::QualitySettings quality{100};
  DataNode data{1, 0, 0, 0, 0};
  LayoutComplexObject owner{nullptr};
  // Pointers keep each layout node at a fixed address while the vector grows. Members are
  // destroyed in reverse order, so the diagram below goes before these nodes do.
  std::vector<std::unique_ptr<LayoutNode>> layoutNodes;
  RenderDiagram diagram{{0, 0, 100, 100}, quality};
};

TEST_F(RenderTreeTest, ShowsRenderNodesOnlyAndHidesTheRoot) {
  RenderNode& top = add(diagram.root(), u"top");
  ASSERT_NE(top.createShapeNode(777), nullptr);
  RenderNode& a = add(top, u"a");
  RenderNode& b = add(top, u"b");
  // A second "b", one level deeper under the first child. The lookup must still return the direct
  // child, so a plain depth-first walk would fail here.
  add(a, u"b");
  EXPECT_EQ(top.childNodeCount(), 2);
  EXPECT_EQ(top.childNodeAt(0), &a);
  EXPECT_EQ(top.indexOfChild(b), 1);
  EXPECT_EQ(top.children().size(), 3u);  // the shape first
  EXPECT_EQ(top.parentNode(), nullptr);
  EXPECT_EQ(a.parentNode(), &top);
  EXPECT_EQ(top.findDescendentByName(u"b"), &b);
  EXPECT_EQ(a.style(), diagram.root().style());  // inherited from the root, which has the defaults
  try {
    top.createShapeNode(777);
    ADD_FAILURE();
  } catch (const zvt::Exception& e) {
    EXPECT_STREQ(e.what(), "Shape already exists");
  }
  EXPECT_EQ(b.createShapeNode(5000), nullptr);
  EXPECT_EQ(b.shape(), nullptr);
}

TEST_F(RenderTreeTest, MovesAChildInTheDrawingOrder) {
  RenderNode& top = add(diagram.root(), u"top");
  for (int i = 0; i < 3; ++i) {
    RenderNode& child = add(top, u"child");
    RenderNode::placeSpan(child.box().horizontal(), 10 * i, 10 * i + 5);
    RenderNode::placeSpan(child.box().vertical(), 0, 5);
    child.createShapeNode(777);
  }
  // Drawing order starts as 0, 1, 2. Moving the first child up by one gives 1, 0, 2; moving the
  // third down by five stops at the front and gives 2, 1, 0.
  top.offsetChildZOrder(*top.renderChildren()[0], 1);
  top.offsetChildZOrder(*top.renderChildren()[2], -5);
  zvt::test::Recorder recorder;
  diagram.layout(recorder.vect, recorder.text);
  diagram.render(0, 0, recorder.vect, recorder.text);
  std::vector<std::string> lefts;
  for (const std::string& line : recorder.lines())
    if (line.rfind("polygon", 0) == 0) lefts.push_back(line.substr(8, line.find(',') - 8));
  EXPECT_EQ(lefts, (std::vector<std::string>{"(20", "(10", "(0"}));  // the third, the second, then the first
  EXPECT_EQ(top.childNodeAt(0), top.renderChildren()[0]);            // the child order is kept

  RenderNode stranger(quality);
  // For a node that is not a child, a negative offset does nothing while a positive one throws.
  EXPECT_NO_THROW(top.offsetChildZOrder(stranger, -1));
  EXPECT_THROW(top.offsetChildZOrder(stranger, 1), zvt::Exception);
}

TEST_F(RenderTreeTest, InsertsShiftsAndFindsChildren) {
  RenderNode& top = add(diagram.root(), u"top");
  ASSERT_NE(top.createShapeNode(777), nullptr);
  RenderNode& a = add(top, u"a");
  RenderNode& b = add(top, u"b");
  DataNode other{7, 0, 0, 0, 0};
  // A negative index is limited to the front, and the index 99 used below appends at the end.
  RenderNode& first = top.insertChild(-3, std::make_unique<RenderNode>(*layoutNodes.front(), other));
  EXPECT_EQ(top.children().front().get(), &first);  // before the shape
  EXPECT_EQ(top.childNodeAt(0), &first);
  EXPECT_EQ(top.insertChild(99, std::make_unique<RenderNode>(*layoutNodes.front(), data)).parentNode(), &top);

  top.shiftChild(first, 2);  // past the shape and a
  // The children were first, shape, a, b and the appended node; now they are shape, a, first, b
  // and that node. The shape is not counted, so first has index 1.
  EXPECT_EQ(top.indexOfChild(first), 1);
  EXPECT_EQ(top.childNodeAt(0), &a);
  EXPECT_EQ(top.childNodeAt(2), &b);
  EXPECT_THROW(top.shiftChild(diagram.root(), 1), zvt::Exception);

  RenderNode& deep = add(a, u"deep");
  EXPECT_EQ(top.findChildById(7), &first);
  EXPECT_EQ(top.findChildByName(u"deep"), nullptr);
  EXPECT_EQ(top.findDescendentByName(u"deep"), &deep);
  EXPECT_EQ(diagram.root().findDescendentById(7), &first);
  EXPECT_EQ(top.findDescendentById(8), nullptr);

  LayoutConstraint width(owner), height(owner), secondWidth(owner);
  width.type = secondWidth.type = SODIAGRAM_CONSTRAINTtag{35};
  height.type = SODIAGRAM_CONSTRAINTtag{16};
  top.constraints() = {&height, &width, &secondWidth};
  // Two constraints have type 35, and the earlier one in the list is returned.
  EXPECT_EQ(top.getConstraint(35), &width);
  EXPECT_EQ(top.getConstraint(2), nullptr);
}

TEST_F(RenderTreeTest, BoundsADimensionWithTheLastBoundWinning) {
  LayoutConstraint low10(owner), low20(owner), high10(owner);
  low10.op = low20.op = SODIAGRAM_OPERATORtag{4};
  high10.op = SODIAGRAM_OPERATORtag{6};
  Dimension d;
  d.applyMinMaxConstraint(low10, 10);
  d.applyMinMaxConstraint(low20, 20);
  d.applyMinMaxConstraint(low20, 30);  // once per constraint
  d.setValue(5);
  EXPECT_EQ(d.value(), 20);
  // This upper bound of 10 contradicts the lower bound of 20 set before, and the bound applied
  // later decides.
  d.applyMinMaxConstraint(high10, 10);
  d.setValue(50);
  EXPECT_EQ(d.value(), 10);
  LayoutConstraint equal(owner);
  equal.op = SODIAGRAM_OPERATORtag{1};
  EXPECT_THROW(d.applyMinMaxConstraint(equal, 1), zvt::Exception);
}

}  // namespace
}  // namespace smartarttovect
