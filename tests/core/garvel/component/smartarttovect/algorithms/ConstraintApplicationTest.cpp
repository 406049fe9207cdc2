/*
 * Tests how an algorithm applies layout constraints to the boxes and values of render nodes. The
 * fixture builds a small data diagram and a layout with one top node; a test adds constraints,
 * then apply() compiles both into a render diagram and applies the constraints once. The expected
 * numbers follow from the 1000 by 800 diagram area, the conversion of millimetres into layout
 * units, and the factor. A separate test covers the aspect ratio of composite nodes.
 */
#include <gtest/gtest.h>

#include "garvel/component/smartarttovect/algorithms/Algorithm.h"
#include "garvel/component/smartarttovect/render/DiagramCompiler.h"
#include "garvel/support/QualitySettings.h"

namespace smartarttovect {
namespace {

/// A diagram whose one render node below the root carries the constraints a test adds.
class ConstraintApplicationTest : public ::testing::Test {
protected:
  // The data must be finished here, because apply() compiles it. Compilation waits until then so
  // that tests can still add constraints and child nodes to top.
  ConstraintApplicationTest() {
    data.beginNode(1, {4}, 0);
    data.endNode(style, 0);
    data.finishDiagram();
    top.createAlg(SODIAGRAM_ALGORITHMtag{9});
  }

  // Returns the constraint by reference so that a test can add a value, axis or operator
  // afterwards. A test that sets givenValue for a conversion also calls updateValue() itself.
  LayoutConstraint& constraint(std::uint32_t type, std::uint32_t refType, float factor, std::uint32_t op = 0) {
    LayoutConstraint& c = top.createConstr();
    c.type = SODIAGRAM_CONSTRAINTtag{type};
    c.refType = SODIAGRAM_CONSTRAINTtag{refType};
    c.factor = factor;
    c.op = SODIAGRAM_OPERATORtag{op};
    return c;
  }

  /// Compiles the diagram and applies the node's constraints once.
  RenderNode& apply() {
    // The render diagram is kept in the fixture because the returned node lives inside it. Calling
    // apply() again replaces the diagram and leaves earlier node references dangling.
    diagram = DiagramCompiler(data, layout).compile(quality);
    RenderNode& node = *diagram->root().renderChildren().at(0);
    node.algorithm()->applyConstraints(1.0f, true);
    return node;
  }

  zvt::BasicStyle style;
  zvt::QualitySettings quality{100};
  DataDiagram data{1, {0, 0, 1000, 800}, style};
  LayoutDiagram layout{1, 7, 0, 0, nullptr};
  LayoutNode& top = layout.createDiagramNode(nullptr);
  std::unique_ptr<RenderDiagram> diagram;
};

TEST_F(ConstraintApplicationTest, AppliesTheFactorOfAGivenValueOnce) {
  LayoutConstraint& spacing = constraint(30, 0, 0.5f);
  spacing.givenValue = 10;
  spacing.hasValue = true;
  spacing.updateValue();
  // 10 mm are 566.9 units, and half of that is 283 after rounding. Applying the factor twice would
  // give about 142.
  EXPECT_EQ(apply().value(30), 283);
}

TEST_F(ConstraintApplicationTest, TakesAnInfiniteValueFromTheParentWithTheFactor) {
  LayoutConstraint& width = constraint(35, 0, 0.5f);
  width.givenValue = kInfiniteValue;
  width.hasValue = true;
  width.updateValue();
  // The infinite value stands for the parent's width here: 1000 * 0.5 = 500.
  EXPECT_EQ(apply().value(35), 500);
}

TEST_F(ConstraintApplicationTest, SetsHeightFromWidthAndLinksWithEqual) {
  // Type 16 is the height and 35 the width, so the height becomes half of 1000 and replaces the
  // 800 of the diagram area.
  constraint(16, 35, 0.5f);
  RenderNode& node = apply();
  EXPECT_EQ(node.box().height().value(), 500);
  EXPECT_EQ(node.box().width().value(), 1000);
}

TEST_F(ConstraintApplicationTest, LeavesOutLinksThatWouldCloseALoop) {
  constraint(35, 16, 1.0f, 1);
  // The first constraint ties width to height and this one ties height back to width. Linking both
  // would make each value depend on itself, so the test only asks that the two come out equal.
  constraint(16, 35, 1.0f, 1);
  RenderNode& node = apply();
  EXPECT_EQ(node.box().width().value(), node.box().height().value());
}

TEST_F(ConstraintApplicationTest, SkipsConstraintTypesTheNodeHasNoDimensionFor) {
  LayoutConstraint& wild = constraint(64, 0, 1.0f);
  wild.givenValue = 1;
  wild.hasValue = true;
  // The unknown type is on the referring side here, while the constraint above has it as its own
  // type. Neither may disturb the width of 1000.
  constraint(35, 200, 1.0f);
  EXPECT_EQ(apply().box().width().value(), 1000);
}

TEST_F(ConstraintApplicationTest, BoundsAValueFromBelowAndAbove) {
  LayoutConstraint& least = constraint(16, 0, 1.0f, 4);
  least.givenValue = 1000;  // mm: far above the height
  least.hasValue = true;
  least.updateValue();
  RenderNode& node = apply();
  EXPECT_EQ(node.value(16), least.value());
  // The bound stays attached to the dimension, so a later, smaller value is still raised to it.
  node.dimension(16).setValue(5);
  EXPECT_EQ(node.value(16), least.value());
}

TEST_F(ConstraintApplicationTest, BoundsTheFontSizeOfOtherNodesWithoutWritingTheOneItRefersTo) {
  top.createLayoutNode(u"child");
  LayoutConstraint& most = constraint(22, 22, 0.8f, 6);
  // The axis directs the bound to other nodes: the child gets 1300 * 0.8 = 1040 while the node
  // referred to keeps 1300.
  most.forAxis = SODIAGRAM_AXISTYPEtag{3};
  RenderNode& node = apply();
  EXPECT_EQ(node.value(22), 1300);
  EXPECT_EQ(node.renderChildren().at(0)->value(22), 1040);
  // Applying again must not feed the factor back into the source value.
  node.algorithm()->applyConstraints(1.0f, true);
  EXPECT_EQ(node.value(22), 1300);
}

TEST_F(ConstraintApplicationTest, HandsChildrenTheBoxThatAPresentationScaled) {
  top.createLayoutNode(u"child");
  PresentationNode wider(2);
  wider.customScaleX = 1.5f;
  RenderNode& node = apply();
  node.setPresentation(wider);
  node.algorithm()->applyConstraints(1.0f, true);
  // The custom scale widens 1000 to 1500, and the child takes over the scaled width with the
  // unscaled height of 800.
  EXPECT_EQ(node.box().width().value(), 1500);
  EXPECT_EQ(node.renderChildren().at(0)->box().width().value(), 1500);
  EXPECT_EQ(node.renderChildren().at(0)->box().height().value(), 800);
}

/// The box in which a composite node with the given aspect ratio text lays out its child.
struct CompositeCase {
  const char* ratio;
  int childWidth;
  int childHeight;
};

TEST(CompositeAlgorithmTest, ConstrainsChildrenInsideTheLargestBoxOfItsAspectRatio) {
  // The ratio is width over height inside a 1000 by 1000 box: "2" keeps the width and gives a
  // height of 1000/2, "0.5" keeps the height and gives a width of 1000 * 0.5.
  const CompositeCase cases[] = {{"2", 1000, 500},
                                 {"0.5", 500, 1000},
                                 {"1", 1000, 1000},
                                 // Not numbers to the engine's reader: no aspect ratio at all.
                                 {"0x2", 1000, 1000},
                                 {"nan", 1000, 1000},
                                 {"inf", 1000, 1000}};
  for (const CompositeCase& c : cases) {
    zvt::BasicStyle style;
    const zvt::QualitySettings quality{100};
    DataDiagram data{1, {0, 0, 1000, 1000}, style};
    data.beginNode(1, {4}, 0);
    data.endNode(style, 0);
    data.finishDiagram();
    LayoutDiagram layout{1, 7, 0, 0, nullptr};
    LayoutNode& top = layout.createDiagramNode(nullptr);
    top.createAlg(SODIAGRAM_ALGORITHMtag{1}).setParam(SODIAGRAM_PARAMtag::Ar, c.ratio);
    top.createLayoutNode(u"child");
    const auto diagram = DiagramCompiler(data, layout).compile(quality);
    RenderNode& node = *diagram->root().renderChildren().at(0);
    node.algorithm()->applyConstraints(1.0f, true);
    RenderNode& child = *node.renderChildren().at(0);
    EXPECT_EQ(child.box().width().value(), c.childWidth) << c.ratio;
    EXPECT_EQ(child.box().height().value(), c.childHeight) << c.ratio;
    // The ratio shapes only the box passed to the child; the composite node keeps its full size.
    EXPECT_EQ(node.box().width().value(), 1000) << c.ratio;
    EXPECT_EQ(node.box().height().value(), 1000) << c.ratio;
  }
}

}  // namespace
}  // namespace smartarttovect
