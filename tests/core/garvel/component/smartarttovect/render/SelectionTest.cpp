/*
 * Selects nodes from a small data tree along numbered axes and checks the result as a list of ids
 * in order, then uses such selections inside conditions. A selection runs in stages: the nodes
 * that one stage yields are the starting points of the next, and type, start, step and count
 * narrow the result. The later tests build layout conditions whose outcome depends on how many
 * nodes a selection finds, on a layout variable or on a position among siblings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/data/DataDiagram.h"
#include "garvel/component/smartarttovect/definition/Conditions.h"
#include "garvel/component/smartarttovect/render/NodeSet.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

// Lets transitions through along with data nodes, so ids such as 11 and 12 show up in the results;
// kNodes leaves the transitions out.
constexpr SODIAGRAM_ELEMTYPEtag kAll{2};
constexpr SODIAGRAM_ELEMTYPEtag kNodes{5};

/// A document with data nodes 10, 20 and 30, and node 40 below node 30, each between its two transitions (ids + 1
/// and + 2).
class SelectionTest : public ::testing::Test {
protected:
  SelectionTest() {
    add(1, 4);
    node(10, 1, 0);
    node(20, 1, 1);
    node(30, 1, 2);
    node(40, 30, 0);
    diagram.finishDiagram();
  }
  // Opens a node and closes it at once. The tree therefore comes from the parent ids and not from
  // nested begin and end calls.
  void add(std::uint32_t id, std::uint32_t kind, std::uint32_t parent = 0, std::uint32_t order = 0,
           std::uint32_t parTrans = 0, std::uint32_t sibTrans = 0) {
    diagram.beginNode(id, {kind, parent, order, parTrans, sibTrans}, 0);
    diagram.endNode(style, 0);
  }
  // Adds both transitions before the node that refers to them by id. Node ids must lie at least
  // three apart, or the derived ids collide: node 10 also takes 11 and 12.
  void node(std::uint32_t id, std::uint32_t parent, std::uint32_t order) {
    add(id + 1, 2);
    add(id + 2, 3);
    add(id, 1, parent, order, id + 1, id + 2);
  }
  // Dereferences the result unchecked, so the id must exist in the fixture's document.
  DataObject& find(std::uint32_t id) { return *diagram.findDescendantByObjectId(id); }
  static std::vector<std::uint32_t> ids(const SmartArtNodeSetImpl& set) {
    std::vector<std::uint32_t> out;
    for (SmartArtNode* n : set.nodes()) out.push_back(static_cast<DataObject*>(n)->id());
    return out;
  }
  using Ids = std::vector<std::uint32_t>;

  zvt::BasicStyle style;
  DataDiagram diagram{1, {0, 0, 100, 100}, style};
};

TEST_F(SelectionTest, WalksEachAxis) {
  // Node 20 is the middle sibling, so there is something on both sides of it. Its own transitions
  // count as siblings: axis 9 ends with 21 and axis 7 starts with 22. Axis 6 also goes below later
  // siblings and so reaches node 40.
  DataObject& twenty = find(20);
  const struct {
    std::uint32_t axis;
    SODIAGRAM_ELEMTYPEtag type;
    Ids expected;
  } cases[] = {
      {1, kAll, {1, 1}},  // the document, then the diagram
      {2, kNodes, {20}},           {3, kAll, {}},    {6, kNodes, {30, 40}},
      {7, kAll, {22, 31, 30, 32}}, {8, kAll, {1}},   {9, kAll, {11, 10, 12, 21}},
      {10, kNodes, {10}},          {12, kAll, {20}}, {13, kAll, {}},
  };
  for (const auto& c : cases) {
    Ids got = ids(SmartArtNodeSetImpl(twenty, SODIAGRAM_AXISTYPEtag{c.axis}, c.type));
    EXPECT_EQ(got, c.expected) << c.axis;
  }
  EXPECT_EQ(ids(SmartArtNodeSetImpl(diagram, SODIAGRAM_AXISTYPEtag{4}, kNodes)), (Ids{10, 20, 30, 40}));
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(40), SODIAGRAM_AXISTYPEtag{11}, kAll)), (Ids{1}));
}

TEST_F(SelectionTest, SelectsByStartStepAndCountAcrossStages) {
  DataObject& document = find(1);
  // The children are 11, 10, 12, 21, 20, 22, 31, 30, 32. Starting at position 2 with step 3 picks
  // positions 2, 5 and 8, and a count of -1 sets no limit.
  EXPECT_EQ(ids(SmartArtNodeSetImpl(document, SODIAGRAM_AXISTYPEtag{3}, kAll, 2, 3, -1)), (Ids{10, 20, 30}));
  EXPECT_EQ(ids(SmartArtNodeSetImpl(document, SODIAGRAM_AXISTYPEtag{3}, kNodes, 1, 1, 2)), (Ids{10, 20}));
  SelectionLists grandchildren;
  grandchildren.axes = {SODIAGRAM_AXISTYPEtag{3}, SODIAGRAM_AXISTYPEtag{3}};
  grandchildren.pointTypes = {kNodes, kNodes};
  // The first stage yields 10, 20 and 30; of these just 30 has a data node below it. With no
  // stages at all, as in the next check, the starting node itself is the result.
  EXPECT_EQ(ids(SmartArtNodeSetImpl(document, grandchildren)), (Ids{40}));
  EXPECT_EQ(ids(SmartArtNodeSetImpl(document, SelectionLists{})), (Ids{1}));
  try {
    // A step of 0 is refused with an exception from the constructor, so no set exists afterwards.
    const SmartArtNodeSetImpl refused(document, SODIAGRAM_AXISTYPEtag{3}, kAll, 1, 0, -1);
    ADD_FAILURE() << "made a set of " << refused.nodeCount() << " nodes";
  } catch (const zvt::Exception& e) {
    EXPECT_STREQ(e.what(), "Invalid parameter in SmartArtNodeSetImpl::buildSet");
  }
}

TEST_F(SelectionTest, HidesTheTransitionAfterTheLastNodeUnlessTold) {
  SelectionLists transition;
  transition.axes = {SODIAGRAM_AXISTYPEtag{7}};
  transition.pointTypes = {SODIAGRAM_ELEMTYPEtag{11}};
  transition.counts = {1};
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(20), transition)), (Ids{22}));
  // Node 30 is the last sibling, so the transition 32 after it is dropped unless the stage's flag
  // is false.
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(30), transition)), (Ids{}));
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(40), transition)), (Ids{}));  // the only node of its list
  transition.hideLastTransitions = {false};
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(30), transition)), (Ids{32}));
  // A transition that a stage kept presents its own data: a selection of itself keeps it, unless told otherwise.
  SelectionLists self;
  self.axes = {SODIAGRAM_AXISTYPEtag{12}};
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(32), self)), (Ids{32}));
  self.hideLastTransitions = {true};
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(32), self)), (Ids{}));

  SelectionLists everything;
  everything.axes = {SODIAGRAM_AXISTYPEtag{3}};
  EXPECT_EQ(ids(SmartArtNodeSetImpl(find(1), everything)), (Ids{11, 10, 12, 21, 20, 22, 31, 30}));
}

TEST_F(SelectionTest, ChoosesTheFirstConditionThatHoldsElseTheLastOtherwise) {
  LayoutDiagram root(1, 7, 0, 0, nullptr);
  LayoutNode& top = root.createDiagramNode(nullptr);
  top.variables().chMax.set(3);
  LayoutChoose& choose = top.createChoose(nullptr);
  // Made ahead of the condition to show that an otherwise branch neither ends the search for a
  // condition that holds nor wins over a later otherwise branch.
  LayoutElse& early = choose.createElse(nullptr);
  LayoutIf& byCount = choose.createIf(nullptr);
  byCount.function = SODIAGRAM_FUNCTIONTYPEtag{1};
  byCount.selection.axes = {SODIAGRAM_AXISTYPEtag{3}};
  byCount.selection.pointTypes = {kNodes};
  byCount.op = SODIAGRAM_OPERATORtag{4};
  byCount.value = DataFunctionValue(DataFunctionValue::Type::Integer, 3);
  LayoutElse& late = choose.createElse(nullptr);
  // Operator 4 holds when the count is at least the value: 3 against 3 passes here, while 1
  // against 3 fails in the next check.
  EXPECT_EQ(choose.eval(find(1)), &byCount);  // three data nodes below the document
  EXPECT_EQ(choose.eval(find(30)), &late);    // one below node 30
  (void)early;

  LayoutIf variable(nullptr);
  EXPECT_FALSE(variable.eval(find(1)));  // no enclosing layout node, no value
  // Added after both calls of choose.eval(), so it cannot change which branch they pick. It sits
  // below top and can thus use the variable set there: 3 against 2 holds.
  LayoutIf& byVariable = choose.createIf(nullptr);
  byVariable.function = SODIAGRAM_FUNCTIONTYPEtag{8};
  byVariable.argument = SODIAGRAM_VARIABLETYPEtag{4};
  byVariable.op = SODIAGRAM_OPERATORtag{4};
  byVariable.value = DataFunctionValue(DataFunctionValue::Type::Integer, 2);
  EXPECT_TRUE(byVariable.eval(find(30)));
  byVariable.function = SODIAGRAM_FUNCTIONTYPEtag{2};
  byVariable.op = SODIAGRAM_OPERATORtag{2};
  EXPECT_FALSE(byVariable.eval(find(30)));
}

TEST_F(SelectionTest, TellsEvenAndOddPositions) {
  LayoutIf position(nullptr);
  // Goes up to the parent and down again to its data nodes, so the position is counted among 10,
  // 20 and 30 with transitions left out. Node 10 is at 1, node 20 at 2 and node 30 at 3.
  position.selection.axes = {SODIAGRAM_AXISTYPEtag{8}, SODIAGRAM_AXISTYPEtag{3}};
  position.selection.pointTypes = {kAll, kNodes};
  position.op = SODIAGRAM_OPERATORtag{1};
  position.value = DataFunctionValue(DataFunctionValue::Type::Boolean, 1);
  position.function = SODIAGRAM_FUNCTIONTYPEtag{5};
  EXPECT_FALSE(position.eval(find(10)));
  EXPECT_TRUE(position.eval(find(20)));
  position.function = SODIAGRAM_FUNCTIONTYPEtag{6};
  EXPECT_TRUE(position.eval(find(30)));
}

}  // namespace
}  // namespace smartarttovect
