/*
 * Builds a complete block list definition in code and looks up style ids in a definition that
 * already exists. buildLayout makes a diagram node with a choice of flow direction, its
 * constraints, and an iteration that yields one block per data node and, nested in it, a gap for
 * the transition that follows. Constraints refer to render nodes by name, so the names in the
 * table and those given to createLayoutNode must stay the same. In both functions a style id of 0
 * means none, so what findDefaultStyles reports fits the arguments of buildLayout.
 */
#include "garvel/component/smartarttovect/definition/FallbackLayout.h"

#include <vector>

#include "garvel/component/smartarttovect/definition/Conditions.h"
#include "garvel/component/smartarttovect/definition/Constraints.h"

namespace smartarttovect {

namespace {

// The numbers of the node sets, conditions and constraints that the block list uses.
constexpr SODIAGRAM_AXISTYPEtag kChildren{3};
constexpr SODIAGRAM_AXISTYPEtag kDescendantsOrSelf{5};
constexpr SODIAGRAM_AXISTYPEtag kFollowingSiblings{7};
constexpr SODIAGRAM_AXISTYPEtag kSelf{12};
constexpr SODIAGRAM_ELEMTYPEtag kDataNodes{5};
constexpr SODIAGRAM_ELEMTYPEtag kSiblingTransitions{11};
constexpr std::uint32_t kNoAxis = 0;
constexpr SODIAGRAM_FUNCTIONTYPEtag kVariableFunction{8};
constexpr SODIAGRAM_VARIABLETYPEtag kDirVariable{6};
constexpr SODIAGRAM_OPERATORtag kEqual{1};
constexpr SODIAGRAM_ALGORITHMtag kSnake{static_cast<std::uint32_t>(AlgorithmType::Snake)};
constexpr SODIAGRAM_ALGORITHMtag kText{static_cast<std::uint32_t>(AlgorithmType::Text)};
constexpr SODIAGRAM_ALGORITHMtag kSpace{static_cast<std::uint32_t>(AlgorithmType::Space)};
constexpr std::uint32_t kRectangleShape = 777;

constexpr SODIAGRAM_CONSTRAINTtag kBottomMargin{6};
constexpr SODIAGRAM_CONSTRAINTtag kHeight{16};
constexpr SODIAGRAM_CONSTRAINTtag kLeftMargin{20};
constexpr SODIAGRAM_CONSTRAINTtag kPrimaryFontSize{22};
constexpr SODIAGRAM_CONSTRAINTtag kRightMargin{25};
constexpr SODIAGRAM_CONSTRAINTtag kSpacing{30};
constexpr SODIAGRAM_CONSTRAINTtag kTopMargin{33};
constexpr SODIAGRAM_CONSTRAINTtag kWidth{35};
constexpr SODIAGRAM_CONSTRAINTtag kNoReference{0};

// The ratios build on the node width: at 1000 units a node is 600 high and a gap 100 wide.
constexpr float kHeightToWidth = 0.6f;
constexpr float kGapToWidth = 0.1f;
constexpr float kFontSizePoints = 65.0f;
constexpr float kMarginToFontSize = 0.3f;
constexpr float kSmallestFontSizePoints = 5.0f;

// Both directions share everything but the corner where the rows start.
void snake(LayoutComplexObject& branch, const char* growDirection) {
  LayoutAlgorithm& algorithm = branch.createAlg(kSnake);
  algorithm.setParam(SODIAGRAM_PARAMtag::GrDir, growDirection);
  algorithm.setParam(SODIAGRAM_PARAMtag::FlowDir, "row");
  algorithm.setParam(SODIAGRAM_PARAMtag::ContDir, "sameDir");
  algorithm.setParam(SODIAGRAM_PARAMtag::Off, "ctr");
}

// One constraint as data: the first three fields say what is set and on which nodes, the next
// three what it is measured against, and factor scales that measure.
struct ConstraintRow {
  SODIAGRAM_CONSTRAINTtag type;
  SODIAGRAM_AXISTYPEtag forAxis;
  const char16_t* forName;
  SODIAGRAM_CONSTRAINTtag refType;
  SODIAGRAM_AXISTYPEtag refFor;
  const char16_t* refForName;
  float factor;
  // Read by the loop over the diagram's constraints, not by add.
  bool update;
};

// The diagram node's constraints: node sizes from the diagram's width, gaps a tenth of a node, one font size.
const ConstraintRow kDiagramConstraints[] = {
    {kWidth, kChildren, u"node", kWidth, kSelf, u"", 1.0f, false},
    {kHeight, kChildren, u"node", kWidth, kChildren, u"node", kHeightToWidth, true},
    {kWidth, kChildren, u"sibTrans", kWidth, kChildren, u"node", kGapToWidth, true},
    {kSpacing, kSelf, u"", kWidth, kChildren, u"sibTrans", 1.0f, false},
    {kPrimaryFontSize, kChildren, u"node", kNoReference, kSelf, u"", 1.0f, true},
};

// Leaves operator, given value and hasValue at their defaults and converts nothing, so the caller
// fills in what is missing and then calls updateValue where it is needed.
LayoutConstraint& add(LayoutComplexObject& owner, const ConstraintRow& row) {
  LayoutConstraint& constraint = owner.createConstr();
  constraint.type = row.type;
  constraint.forAxis = row.forAxis;
  constraint.forName = row.forName;
  constraint.refType = row.refType;
  constraint.refFor = row.refFor;
  constraint.refForName = row.refForName;
  constraint.factor = row.factor;
  return constraint;
}

}  // namespace

void BasicBlockListLayout::buildLayout(LayoutDiagram& root, std::uint32_t colorStyleId, std::uint32_t quickStyleId) {
  LayoutNode& diagram = root.createDiagramNode(u"diagram");

  // Direction 0 starts at the top left. Every other direction fails the condition and falls to the
  // otherwise branch, which starts at the top right.
  LayoutChoose& choose = diagram.createChoose(u"Name0");
  LayoutIf& fromLeft = choose.createIf(u"Name1");
  fromLeft.function = kVariableFunction;
  fromLeft.argument = kDirVariable;
  fromLeft.op = kEqual;
  fromLeft.value = DataFunctionValue(DataFunctionValue::Type::Direction, 0);
  snake(fromLeft, "tL");
  snake(choose.createElse(u"Name2"), "tR");

  for (const ConstraintRow& row : kDiagramConstraints) {
    LayoutConstraint& constraint = add(diagram, row);
    // The one row without a reference, so it needs a value of its own, set before the conversion
    // below: 65 points are 1300 units before the half is added.
    if (row.type == kPrimaryFontSize) {
      constraint.op = kEqual;
      constraint.givenValue = kFontSizePoints;
      constraint.hasValue = true;
    }
    if (row.update) constraint.updateValue();
  }

  LayoutForEach& nodes = diagram.createForEach(u"Name3");
  nodes.selection.axes = {kChildren};
  nodes.selection.pointTypes = {kDataNodes};

  LayoutNode& node = nodes.createLayoutNode(u"node");
  // An id from the caller wins, then the first style of the root; with neither, the node keeps the
  // id it was made with. The quick style below follows the same order.
  if (colorStyleId != 0)
    node.colorStyleId = colorStyleId;
  else if (!root.colorStyles().empty())
    node.colorStyleId = root.colorStyles().front()->id();
  if (quickStyleId != 0)
    node.quickStyleId = quickStyleId;
  else if (!root.quickStyles().empty())
    node.quickStyleId = root.quickStyles().front()->styleId();
  node.variables().bulletEnabled.set(true);
  node.createAlg(kText);
  node.createShape(kRectangleShape);
  LayoutPresOf& presOf = node.createPresOf();
  presOf.selection.pointTypes = {kDataNodes};
  // Takes in the data object itself and the data nodes below it, so a block also shows the text of
  // its nested entries. The axis is not 0, so findDefaultStyles counts such a node as one that
  // presents data.
  presOf.selection.axes = {kDescendantsOrSelf};
  // Each margin refers to the font size of its own node: at 1300 units, a factor of 0.3 makes 390.
  for (const SODIAGRAM_CONSTRAINTtag margin : {kLeftMargin, kRightMargin, kTopMargin, kBottomMargin}) {
    LayoutConstraint& constraint =
        add(node, {margin, kSelf, u"", kPrimaryFontSize, kSelf, u"", kMarginToFontSize, true});
    // Called here because add does not act on the update field of the row.
    constraint.updateValue();
  }
  LayoutRule& smallest = node.createRule();
  // Has to come before setVal, which chooses the conversion by type: 5 points are 100 units, while
  // as millimetres they would be about 283.
  smallest.type = kPrimaryFontSize;
  smallest.setVal(kSmallestFontSizePoints);

  // Nested in the iteration over the blocks, so the following siblings are those of the current
  // data node. The count of 1 keeps the nearest transition; without it, all later ones would
  // qualify as well.
  LayoutForEach& gaps = nodes.createForEach(u"Name4");
  gaps.selection.axes = {kFollowingSiblings};
  gaps.selection.pointTypes = {kSiblingTransitions};
  gaps.selection.counts = {1};
  gaps.createLayoutNode(u"sibTrans").createAlg(kSpace);
}

// True at the first node that presents data and names both styles. Each presenting node on the way
// overwrites both ids, so after false they hold those of the last one, with 0 for a default style,
// or the caller's own values if there was no such node.
bool findDefaultStyles(const LayoutObject& element, std::uint32_t& colorStyleId, std::uint32_t& quickStyleId) {
  // Pre-order without recursion: the stream decides the depth of the tree.
  std::vector<const LayoutObject*> pending{&element};
  while (!pending.empty()) {
    const LayoutObject* at = pending.back();
    pending.pop_back();
    // Just the first presentation-of element of a node is consulted.
    if (const auto* node = dynamic_cast<const LayoutNode*>(at); node != nullptr && !node->presOfs().empty()) {
      const std::vector<SODIAGRAM_AXISTYPEtag>& axes = node->presOfs().front()->selection.axes;
      bool presentsData = false;
      // One axis other than 0 is enough; an empty list presents nothing.
      for (const SODIAGRAM_AXISTYPEtag axis : axes) presentsData |= static_cast<std::uint32_t>(axis) != kNoAxis;
      if (presentsData) {
        colorStyleId = node->colorStyleId == kDefaultStyleId ? 0 : node->colorStyleId;
        quickStyleId = node->quickStyleId == kDefaultStyleId ? 0 : node->quickStyleId;
        if (colorStyleId != 0 && quickStyleId != 0) return true;
      }
    }
    // Pushed last to first, so that the first child is popped next and its whole subtree is
    // searched before the second child.
    for (int i = at->childCount() - 1; i >= 0; --i) pending.push_back(&at->childAt(i));
  }
  return false;
}

}  // namespace smartarttovect
