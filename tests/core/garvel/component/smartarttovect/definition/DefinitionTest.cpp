/*
 * Tests the layout definition: the tree of nodes, iterations and choices, the constraints, rules
 * and algorithm parameters attached to it, and the block list layout that is built in code. The
 * trees are made through create calls on a LayoutDiagram, which return references to elements the
 * tree owns. Refused calls are compared as text made of the result code and the message. The last
 * tests build the block list and search a tree for the styles it should use.
 */
#include <gtest/gtest.h>

#include <string>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/definition/Conditions.h"
#include "garvel/component/smartarttovect/definition/Constraints.h"
#include "garvel/component/smartarttovect/definition/FallbackLayout.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

// Runs the call and returns the code and message of a zvt::Exception, or an empty string if
// nothing is thrown. Other exception types pass through and fail the test.
std::string error(auto&& call) {
  try {
    call();
  } catch (const zvt::Exception& e) {
    return std::to_string(static_cast<int>(e.code())) + " " + e.what();
  }
  return {};
}

TEST(LayoutTreeTest, InheritsVariablesPastIterationsAndChoices) {
  LayoutDiagram root(1, 7, 0, 0, nullptr);
  LayoutNode& top = root.createDiagramNode(u"diagram");
  top.variables().chPref.set(4);
  top.variables().bulletEnabled.set(true);
  LayoutIf& branch = top.createChoose(nullptr).createIf(nullptr);
  // The inner node sits below a choice, a branch and an iteration. parentNode() skips all three,
  // which is how the variables of top reach it.
  LayoutNode& inner = branch.createForEach(nullptr).createLayoutNode(u"inner");
  inner.variables().chMax.set(3);
  EXPECT_EQ(inner.parentNode(), &top);
  EXPECT_EQ(inner.chPref(), 4);
  EXPECT_EQ(inner.chMax(), 3);
  EXPECT_TRUE(inner.bulletEnabled());
  EXPECT_EQ(top.chMax(), 0);  // unset everywhere: 0, not the -1 it starts with
  EXPECT_EQ(&inner.diagram(), &root);
}

TEST(LayoutTreeTest, FindsNamesNearestFirstAndMovesAttachedElements) {
  LayoutDiagram root(1, 7, 0, 0, nullptr);
  LayoutNode& top = root.createDiagramNode(nullptr);
  LayoutNode& a = top.createLayoutNode(u"a");
  LayoutNode& b = top.createLayoutNode(u"b");
  LayoutNode& deepX = a.createLayoutNode(u"x");
  b.createLayoutNode(u"x");
  LayoutNode& bAsGrandchild = a.createLayoutNode(u"b");
  // The direct child b wins over the b below a. For x, both matches are equally deep and the one
  // below the first child is found.
  EXPECT_EQ(top.findDescendentByName(u"b"), &b);
  EXPECT_EQ(top.findDescendentByName(u"x"), &deepX);
  EXPECT_EQ(top.findDescendentByName(nullptr), nullptr);
  // The index is that of the direct child whose subtree holds the element: bAsGrandchild lies
  // below a, which is child 0.
  EXPECT_EQ(top.descendentIndex(bAsGrandchild), 0);
  // Adding an element that already has a parent moves it: a drops from two children to one and b
  // grows from one to two.
  b.addChild(deepX);
  EXPECT_EQ(a.childCount(), 1);
  EXPECT_EQ(b.childCount(), 2);
  EXPECT_EQ(deepX.parent(), &b);
  // With two children, 2 is the first index that cannot be removed, and inserting at 3 would leave
  // a gap.
  EXPECT_EQ(error([&] { top.removeChild(2); }), "137 ArrayList.remove(): invalid parameter");
  EXPECT_EQ(error([&] { top.insertChild(3, std::make_unique<LayoutNode>(nullptr)); }),
            "137 ArrayList.insert(): invalid parameter");
}

TEST(LayoutTreeTest, RefusesSecondsOfWhatAnElementHasOnce) {
  LayoutDiagram root(1, 7, 0, 0, nullptr);
  LayoutNode& top = root.createDiagramNode(nullptr);
  LayoutShape& shape = top.createShape(777);
  top.createAlg(SODIAGRAM_ALGORITHMtag{6});
  EXPECT_EQ(error([&] { top.createShape(778); }), "15 LayoutComplexObject::createShape: shape already created");
  EXPECT_EQ(error([&] { top.createAlg({}); }), "15 LayoutComplexObject::createAlg: algorithm already created");
  EXPECT_EQ(error([&] { root.createDiagramNode(nullptr); }),
            "15 LayoutDiagram::createDiagramNode: diagram node already created");
  EXPECT_EQ(top.shape()->type(), 777u);
  // Index 8 is refused and 7 is accepted, which marks the upper end of the adjust values.
  EXPECT_EQ(error([&] { shape.setAdjustValue(8, 1); }), "15 Invalid adjust value index");
  shape.setAdjustValue(7, 2.5f);
  EXPECT_FLOAT_EQ(shape.adjustValue(7), 2.5f);
  EXPECT_TRUE(LayoutDiagram::isSupportedDiagramType(7));
  EXPECT_FALSE(LayoutDiagram::isSupportedDiagramType(8));
}

TEST(LayoutTreeTest, FreesADeepTreeWithoutRecursion) {
  auto root = std::make_unique<LayoutDiagram>(1, 7, 0, 0, nullptr);
  LayoutComplexObject* at = &root->createDiagramNode(nullptr);
  // Each iteration becomes the only child of the one before. Destroying 200000 nested levels by
  // recursion could exhaust the stack, so the test passes simply by returning from reset().
  for (int i = 0; i < 200000; ++i) at = &at->createForEach(nullptr);
  root.reset();
}

TEST(ConstraintTest, ConvertsValuesIntoLayoutUnits) {
  struct Case {
    std::uint32_t type;
    float value;
    float factor;
    bool given;
    int expected;
  };
  // Layout units are 1/1440 inch: 10 mm are 10 / 25.4 * 1440 = 566.9, rounded to 567, and a font
  // size of 65 points is 65 * 20 = 1300. The factor is applied after that, and an infinite value
  // reads as 0.
  const Case cases[] = {
      {35, 10.0f, 1.0f, true, 567},   // 10 mm, rounded
      {22, 65.0f, 1.0f, true, 1300},  // points
      {22, 65.0f, 0.5f, true, 650},        {35, 0.0f, 0.6f, false, 0},
      {35, 1e30f, 1.0f, true, 2147483647},  // saturates
      {35, kInfiniteValue, 1.0f, true, 0},
  };
  LayoutDiagram root(1, 7, 0, 0, nullptr);
  LayoutNode& top = root.createDiagramNode(nullptr);
  for (const Case& c : cases) {
    LayoutConstraint& constraint = top.createConstr();
    constraint.type = SODIAGRAM_CONSTRAINTtag{c.type};
    constraint.factor = c.factor;
    // A case without a given value leaves the constraint's default in place, which must convert to
    // 0.
    if (c.given) constraint.givenValue = c.value;
    constraint.updateValue();
    EXPECT_EQ(constraint.value(), c.expected) << c.type << " " << c.value;
  }
  LayoutRule& font = top.createRule();
  font.type = SODIAGRAM_CONSTRAINTtag{22};
  font.setVal(5.0f);
  EXPECT_EQ(font.valueUnits(), 100);
  LayoutRule& width = top.createRule();
  width.type = SODIAGRAM_CONSTRAINTtag{35};
  width.setVal(10.0f);
  width.setMax(kInfiniteValue);
  // Rules cut off the fraction where constraints round, so the same 10 mm give 566 here and 567
  // above.
  EXPECT_EQ(width.valueUnits(), 566);  // not rounded
  EXPECT_EQ(width.maxUnits(), 0);
}

TEST(AlgorithmTest, KeepsAParameterInItsFirstPlaceWithItsLastText) {
  LayoutAlgorithm algorithm(SODIAGRAM_ALGORITHMtag{8});
  algorithm.setParam(SODIAGRAM_PARAMtag::GrDir, "tL");
  algorithm.setParam(SODIAGRAM_PARAMtag::ContDir, nullptr);
  algorithm.setParam(SODIAGRAM_PARAMtag::GrDir, "tR");
  EXPECT_STREQ(algorithm.getParam(SODIAGRAM_PARAMtag::GrDir), "tR");
  // A parameter set to null reads back as empty text, while one that was never set reads as null.
  EXPECT_STREQ(algorithm.getParam(SODIAGRAM_PARAMtag::ContDir), "");
  EXPECT_EQ(algorithm.getParam(SODIAGRAM_PARAMtag::CtrShpMap), nullptr);
}

TEST(FallbackLayoutTest, BuildsTheBlockListWithTheStylesFound) {
  LayoutDiagram root(1, 8, 0, 0, nullptr);
  root.createColorStyle(5);
  // A second colour style, there to show that the layout takes the first one created, 5.
  root.createColorStyle(9);
  root.createQuickStyle(3);
  BasicBlockListLayout().buildLayout(root, 0, 0);
  ASSERT_EQ(root.childCount(), 1);
  const LayoutNode& diagram = *root.diagramNode();
  EXPECT_EQ(diagram.name(), u"diagram");
  ASSERT_EQ(diagram.constraints().size(), 5u);
  EXPECT_EQ(diagram.constraints()[4]->value(), 1300);
  // The first child chooses between two algorithms that differ in their growth direction, and the
  // second iterates over the nodes. The casts are to references, so a different tree shape throws
  // and fails the test.
  const auto& choose = dynamic_cast<const LayoutChoose&>(diagram.childAt(0));
  const auto& fromLeft = dynamic_cast<const LayoutIf&>(choose.childAt(0));
  EXPECT_STREQ(fromLeft.algorithm()->getParam(SODIAGRAM_PARAMtag::GrDir), "tL");
  EXPECT_STREQ(dynamic_cast<const LayoutElse&>(choose.childAt(1)).algorithm()->getParam(SODIAGRAM_PARAMtag::GrDir),
               "tR");
  const auto& nodes = dynamic_cast<const LayoutForEach&>(diagram.childAt(1));
  const auto& node = dynamic_cast<const LayoutNode&>(nodes.childAt(0));
  EXPECT_EQ(node.name(), u"node");
  EXPECT_EQ(node.colorStyleId, 5u);
  EXPECT_EQ(node.quickStyleId, 3u);
  EXPECT_TRUE(node.bulletEnabled());
  EXPECT_EQ(node.shape()->type(), 777u);
  EXPECT_EQ(node.constraints().size(), 4u);
  EXPECT_EQ(node.rules().at(0)->valueUnits(), 100);
  const auto& gaps = dynamic_cast<const LayoutForEach&>(nodes.childAt(1));
  // A nested iteration, limited to a count of one, supplies the sibling transition that follows a
  // node.
  EXPECT_EQ(gaps.selection.counts, std::vector<std::int32_t>{1});
  EXPECT_EQ(gaps.childAt(0).name(), u"sibTrans");
  // Building twice is refused, because a layout diagram accepts a single diagram node.
  EXPECT_EQ(error([&] { BasicBlockListLayout().buildLayout(root, 0, 0); }),
            "15 LayoutDiagram::createDiagramNode: diagram node already created");
}

TEST(FallbackLayoutTest, FindsTheStylesOfTheFirstNodeThatPresentsData) {
  LayoutDiagram root(1, 8, 0, 0, nullptr);
  LayoutNode& top = root.createDiagramNode(nullptr);
  LayoutNode& noData = top.createLayoutNode(nullptr);
  // Without an axis the node presents no data, so its styles 1 and 1 must be passed over.
  noData.createPresOf();  // no axis
  noData.colorStyleId = 1;
  noData.quickStyleId = 1;
  LayoutNode& half = top.createLayoutNode(nullptr);
  half.createPresOf().selection.axes = {SODIAGRAM_AXISTYPEtag{12}};
  half.colorStyleId = 2;
  // This node presents data but has only a colour style of its own, so the search returns false
  // while still reporting colour 2.
  half.quickStyleId = kDefaultStyleId;
  std::uint32_t color = 0, quick = 0;
  EXPECT_FALSE(findDefaultStyles(root, color, quick));
  EXPECT_EQ(color, 2u);
  EXPECT_EQ(quick, 0u);
  // Nested in the incomplete node to show that the search goes on below it. Both ids are then
  // replaced together, so colour 2 does not mix with quick style 6.
  LayoutNode& both = half.createLayoutNode(nullptr);
  both.createPresOf().selection.axes = {SODIAGRAM_AXISTYPEtag{3}};
  both.colorStyleId = 4;
  both.quickStyleId = 6;
  EXPECT_TRUE(findDefaultStyles(root, color, quick));
  EXPECT_EQ(color, 4u);
  EXPECT_EQ(quick, 6u);
}

}  // namespace
}  // namespace smartarttovect
