/*
 * Sends messages to the diagram component through its published interface and checks the outcome
 * by three routes: the lines the recorder took down, the code and text of a raised error, and the
 * data and layout diagrams held in memory. Messages carry no reference to the object they belong
 * to. They act on whatever scope the earlier begin messages left open, so the order of the calls
 * is much of what is tested. GoogleTest builds a new fixture for each test, so a scope left open
 * at the end of one cannot reach the next.
 */
#include <cstring>
#include <functional>
#include <vector>

#include "ComponentFixture.h"
#include "abi/GenInfo.h"

namespace smartarttovect::test {
namespace {

using Lines = std::vector<std::string>;

// Messages go out through the zvt::ZVSmartArt base, as the stream sends them. The concrete class
// behind diagram() serves for reading state back.
class ComponentTest : public ComponentFixture {
protected:
  zvt::ZVSmartArt& send() { return diagram(); }

  /// A layout with its diagram node current.
  void openLayout(std::uint32_t type = 7) {
    // Both scopes stay open on return. A test that needs them closed sends endLayoutNode and then
    // endLayout itself.
    send().beginLayout(1, type, 0, 0, nullptr);
    send().beginLayoutNode({});
  }

  // Dereferences both pointers unchecked, so it needs an earlier openLayout. It still works after
  // endLayout, which keeps the finished layout, but not after endDiagram has dropped it.
  const LayoutNode& diagramNode() { return *diagram().layoutDiagram()->diagramNode(); }
};

TEST_F(ComponentTest, DrawsAStandaloneShapeAtItsRectangle) {
  send().shape(777, shapeInfo({100, 50, 300, 150}), style, nullptr, nullptr);
  // Fill and outline arrive as two separate calls, and both repeat the first corner to close the
  // figure. The brush colour holds red in its lowest byte, so the fixture's 0xC47244 is printed as
  // #4472C4.
  EXPECT_EQ(recorder.lines(), (Lines{"polygon (100,50) (300,50) (300,150) (100,150) (100,50) nopen brush(0,#4472C4)",
                                     "polyline (100,50) (300,50) (300,150) (100,150) (100,50) pen(0,20,#000000)"}));
  EXPECT_EQ(refusal([&] {
              send().shape(771, shapeInfo({0, 0, 10, 10}), style, nullptr, nullptr);
            }),
            "15 ZVSmartArtToZVVect::shape: Unrecognized shape type");
}

TEST_F(ComponentTest, DrawsAStandaloneShapeInThePagesOwnCoordinatesOnAMirroredPage) {
  // The sender's transform moves the shape by 1000 and then mirrors the page 10000 wide, as the chunker's current
  // transform does; the shape takes the move alone, and the road the mirror.
  chunker.bounds = {0, 0, 10000, 8000};
  chunker.imageFlags = 0x8;
  zvt::TransformStack page;
  page.pushScaleTransform({5000, 0}, -1, 1);
  zvt::TransformStack moved;
  moved.setParent(&page);
  moved.pushTranslationTransform(1000, 0);
  send().shape(777, shapeInfo({100, 50, 300, 150}), style, &moved, nullptr);
  // The first corner goes from x = 100 to 1100 by the move. Had the parent's mirror about 5000
  // been applied too, it would stand at 10000 - 1100 = 8900.
  EXPECT_EQ(recorder.lines().front(),
            "polygon (1100,50) (1300,50) (1300,150) (1100,150) (1100,50) nopen brush(0,#4472C4)");
}

TEST_F(ComponentTest, DrawsOverlaysOpaqueWhenTheHostSwitchesTheLayerOptionOff) {
  // The display context's mode sits at byte 7544; in mode 4 the component asks for option 0x52A47.
  std::vector<std::uint8_t> context(8192, 0);
  const std::uint32_t layerMode = 4;
  // Copies four bytes to offset 7544, so the buffer must hold at least 7548. The local vector
  // hides the fixture's member of the same name, and it must outlive the shape call that is given
  // gen.
  std::memcpy(context.data() + 7544, &layerMode, sizeof(layerMode));
  ZQRDGENINFOtag gen{};
  gen.displayContext = context.data();
  // Answers a single question: option 0x52A47 asked with a two-byte value gets 0, and the return
  // of 1 says that a value was written. Other requests return 0 and leave the caller's memory
  // alone. The size test comes before the write so that it cannot overrun a smaller value.
  gen.getOption = [](ZQRDGENINFOtag*, std::uint32_t option, std::uint32_t size, void* value) -> std::uint16_t {
    if (option != 0x52A47 || size != 2) return 0;
    *static_cast<std::uint16_t*>(value) = 0;
    return 1;
  };
  // Looks for black followed by an @ suffix, which the recorder prints for a translucent colour.
  // The shape's own outline is black too, but it is opaque and prints as "#000000)", so it does
  // not count.
  const auto darken = [&] {
    for (const std::string& line : recorder.lines())
      if (line.find("#000000@") != std::string::npos) return true;
    return false;
  };
  style.editBrush().setSolidBrush(0xC47244, 230);
  send().shape(922, shapeInfo({0, 0, 100, 100}), style, nullptr, nullptr);
  EXPECT_TRUE(darken());  // translucent black over the fill
  // The recorder keeps its lines from one shape to the next, so without this the first shape's
  // translucent black would be found again below. The second shape differs from the first in
  // nothing but gen, which ties the change to the option.
  recorder.clear();
  send().shape(922, shapeInfo({0, 0, 100, 100}), style, nullptr, &gen);
  EXPECT_FALSE(darken());  // an opaque mix instead
}

TEST_F(ComponentTest, TakesItsQualityAndShapeTransformParameters) {
  // The value is placed in the context first, because parameterChanged passes no more than an id
  // and the component fetches the value itself.
  context.parameters[0x1C020030] = 40;
  EXPECT_EQ(component->parameterChanged(0x1C020030), 0u);
  EXPECT_EQ(diagram().quality().quality, 40);
  // This id was never set in the context either, yet it is accepted with 0, while the unset one
  // below returns 25. A missing value is therefore not an error for every parameter.
  EXPECT_EQ(component->parameterChanged(0x1C020031), 0u);
  EXPECT_EQ(component->parameterChanged(0x1C020060), 25u);  // not set
}

TEST_F(ComponentTest, RefusesMessagesOutOfPlaceWithTheirCodesAndTexts) {
  const unsigned short name[] = {'a'};
  const zvt::Palette palette;
  // The messages go in order to one component with nothing open, and none of them may leave a
  // scope behind, or later entries would meet a different state. Scope messages and attributes of
  // data nodes fail with 15, attributes of layout elements with 18. The type of the argument picks
  // the attrValue overload: 1.5f is meant for a rule or constraint, while 3 is meant for an If.
  // The lambdas capture by reference, so name and palette must outlive the loop.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { send().endDiagram(); }, "15 ZVSmartArtToZVVect::endDiagram: Diagram doesn't exist"},
      {[&] { send().endLayout(); }, "15 ZVSmartArtToZVVect::endLayout: Layout doesn't exist"},
      {[&] { send().beginLayoutNode({}); }, "15 ZVSmartArtToZVVect::beginLayoutNode: No current object"},
      {[&] { send().endLayoutNode(); }, "15 ZVSmartArtToZVVect::endLayoutNode: Current object is not a node"},
      {[&] { send().beginAlgorithm({}); },
       "15 ZVSmartArtToZVVect::beginAlgorithm: Current object is not a complex object"},
      {[&] { send().endAlgorithm(); }, "15 ZVSmartArtToZVVect::beginAlgorithm: Not in an alg"},
      {[&] { send().beginChoose(); }, "15 ZVSmartArtToZVVect::beginChoose: Current object is not a complex object"},
      {[&] { send().endChoose(); }, "15 ZVSmartArtToZVVect::endChoose: Current object is not a LayoutChoose"},
      {[&] { send().beginIf(); }, "15 ZVSmartArtToZVVect::beginIf: Current object is not a LayoutChoose"},
      {[&] { send().endIf(); }, "15 ZVSmartArtToZVVect::endIf: Current object is not a LayoutIf"},
      {[&] { send().beginElse(); }, "15 ZVSmartArtToZVVect::beginElse: Current object is not a LayoutChoose"},
      {[&] { send().endElse(); }, "15 ZVSmartArtToZVVect::endElse: Current object is not a LayoutElse"},
      {[&] { send().beginForEach(); }, "15 ZVSmartArtToZVVect::beginForEach: Current object is not a complex object"},
      {[&] { send().endForEach(); }, "15 ZVSmartArtToZVVect::endForEach: Current object is not a LayoutForEach"},
      {[&] { send().beginConstraint(); },
       "15 ZVSmartArtToZVVect::beginConstraint: Current object is not a complex object"},
      {[&] { send().endConstraint(); }, "15 ZVSmartArtToZVVect::endConstraint: Not in a constraint"},
      {[&] { send().beginRule(); }, "15 ZVSmartArtToZVVect::beginRule: Current object is not a complex object"},
      {[&] { send().endRule(); }, "15 ZVSmartArtToZVVect::endRule: Not in a rule"},
      {[&] { send().beginPresOf(); }, "15 ZVSmartArtToZVVect::beginPresOf: Current object is not a complex object"},
      {[&] { send().endPresOf(); }, "15 ZVSmartArtToZVVect::endPresOf: Not in a PresOf"},
      {[&] { send().beginShape(); }, "15 ZVSmartArtToZVVect::beginShape: Not in a complex object"},
      {[&] { send().endShape(); }, "15 ZVSmartArtToZVVect::beginShape: Not in a shape"},
      {[&] { send().beginNode(1, node(4)); }, "15 ZVSmartArtToZVVect::beginNode: Diagram doesn't exist"},
      {[&] { send().endNode(style); }, "15 ZVSmartArtToZVVect::endNode: Diagram doesn't exist"},
      {[&] { send().beginColorStyle(1); }, "15 ZVSmartArtToZVVect::beginColorStyle: Layout doesn't exist"},
      {[&] { send().fillColorStyle(1, palette); },
       "15 ZVSmartArtToZVVect::beginFillColorStyle: Color style not started"},
      {[&] { send().lineColorStyle(1, palette); },
       "15 ZVSmartArtToZVVect::beginLineColorStyle: Color style not started"},
      {[&] { send().endColorStyle(); }, "15 ZVSmartArtToZVVect::endColorStyle: Color style not started"},
      {[&] { send().quickStyle(1, style); }, "15 ZVSmartArtToZVVect::beginQuickStyle: Layout doesn't exist"},
      {[&] { send().attrQuickStyleId(1); }, "15 ZVSmartArtToZVVect::attrQuickStyleId: Diagram doesn't exist"},
      {[&] { send().attrColorStyleId(1); }, "15 ZVSmartArtToZVVect::attrColorStyleId: Diagram doesn't exist"},
      {[&] { send().attrPresAssocId(1); }, "15 ZVSmartArtToZVVect::attrPresAssocId: Diagram doesn't exist"},
      {[&] { send().attrPresName(name, 1); }, "15 ZVSmartArtToZVVect::attrPresName: Diagram doesn't exist"},
      {[&] { send().attrPresStyleCount(1); }, "15 ZVSmartArtToZVVect::attrPresStyleCount: Diagram doesn't exist"},
      {[&] { send().attrPresStyleIndex(1); }, "15 ZVSmartArtToZVVect::attrPresStyleIndex: Diagram doesn't exist"},
      {[&] { send().attrNodeProp({}); }, "15 ZVSmartArtToZVVect::attrNodeProp: Diagram doesn't exist"},
      {[&] { send().algorithmParam(289, name, 1); }, "18 ZVSmartArtToZVVect::algorithmParam: Not in an algorithm"},
      {[&] { send().attrName(name, 1); }, "18 ZVSmartArtToZVVect::attrName: Not in an object"},
      {[&] { send().attrMoveWith(name, 1); }, "18 ZVSmartArtToZVVect::attrMoveWith: Not in a node"},
      {[&] { send().attrAxis({}); }, "18 ZVSmartArtToZVVect::attrAxis: Not in an If, ForEach, or PresOf"},
      {[&] { send().attrPointType({}); },
       "18 ZVSmartArtToZVVect::attrPointType: Not in an If, ForEach, Constr, Rule, or PresOf"},
      {[&] { send().attrCount(1); }, "18 ZVSmartArtToZVVect::attrCount: Not in an If, ForEach, or PresOf"},
      {[&] { send().attrStartIndex(1); }, "18 ZVSmartArtToZVVect::attrStartIndex: Not in an If, ForEach, or PresOf"},
      {[&] { send().attrStepIndex(1); }, "18 ZVSmartArtToZVVect::attrStepIndex: Not in an If, ForEach, or PresOf"},
      {[&] { send().attrHideLastTransition(true); },
       "18 ZVSmartArtToZVVect::attrHideLastTransition: Not in an If, ForEach, or PresOf"},
      {[&] { send().attrArgument({}); }, "18 ZVSmartArtToZVVect::attrArgument: Not in an If"},
      {[&] { send().attrFunction({}); }, "18 ZVSmartArtToZVVect::attrFunction: Not in an If"},
      {[&] { send().attrOperator({}); }, "18 ZVSmartArtToZVVect::attrOperator: Not in an If or Constr"},
      {[&] { send().attrValueInfinity(); }, "18 ZVSmartArtToZVVect::attrValueInfinity: Not in a Rule or Constr"},
      {[&] { send().attrValue(1.5f); }, "18 ZVSmartArtToZVVect::attrValue: Not in a Rule or Constr"},
      {[&] { send().attrValue(3); }, "18 ZVSmartArtToZVVect::attrValue: Not in an If"},
      {[&] { send().attrValue(true); }, "18 ZVSmartArtToZVVect::attrValue: Not in an If"},
      {[&] { send().attrValue(SODIAGRAM_DIRECTIONtag{}); }, "18 ZVSmartArtToZVVect::attrValue: Not in an If"},
      {[&] { send().attrValue(SODIAGRAM_HIERBRANCHtag{}); }, "18 ZVSmartArtToZVVect::attrValue: Not in an If"},
      {[&] { send().attrValue(SODIAGRAM_ANIMONEtag{}); }, "18 ZVSmartArtToZVVect::attrValue: Not in an If"},
      {[&] { send().attrValue(SODIAGRAM_ANIMLVLtag{}); }, "18 ZVSmartArtToZVVect::attrValue: Not in an If"},
      {[&] { send().attrFor({}); }, "18 ZVSmartArtToZVVect::attrFor: Not in a Rule or Constr"},
      {[&] { send().attrForName(name, 1); }, "18 ZVSmartArtToZVVect::attrForName: Not in a Rule or Constr"},
      {[&] { send().attrRefFor({}); }, "18 ZVSmartArtToZVVect::attrRefFor: Not in a Constr"},
      {[&] { send().attrRefForName(name, 1); }, "18 ZVSmartArtToZVVect::attrRefForName: Not in a Constr"},
      {[&] { send().attrRefPointType({}); }, "18 ZVSmartArtToZVVect::attrRefPointType: Not in a Constr"},
      {[&] { send().attrRefConstraintType({}); }, "18 ZVSmartArtToZVVect::attrRefConstraintType: Not in a Constr"},
      {[&] { send().attrConstraintType({}); }, "18 ZVSmartArtToZVVect::attrConstraintType: Not in a Rule or Constr"},
      {[&] { send().attrFactor(1); }, "18 ZVSmartArtToZVVect::attrFactor: Not in a Rule or Constr"},
      {[&] { send().attrMax(1); }, "18 ZVSmartArtToZVVect::attrMax: Not in a Rule or Constr"},
      {[&] { send().attrBlipLocatorId(1); }, ""},
      {[&] { send().attrRotation(1); }, ""},
      {[&] { send().attrZOffset(1); }, ""},
      {[&] { send().attrHideGeometry(true); }, ""},
  };
  // An expected empty string means the message must be accepted, since refusal returns one when
  // nothing is thrown. That holds for the last four entries, shape attributes sent with no shape
  // open.
  for (const auto& [message, expected] : cases) EXPECT_EQ(refusal(message), expected);
}

TEST_F(ComponentTest, RefusesSecondsAndMisplacedScopes) {
  send().beginDiagram(1, {0, 0, 100, 100}, style);
  // The refusal leaves the first diagram open. The next check shows it: endDiagram complains of a
  // missing layout, not of a missing diagram.
  EXPECT_EQ(refusal([&] { send().beginDiagram(2, {}, style); }),
            "15 ZVSmartArtToZVVect::beginDiagram: Diagram already created");
  EXPECT_EQ(refusal([&] { send().endDiagram(); }), "15 ZVSmartArtToZVVect::endDiagram: Layout doesn't exist");
  send().beginDiagram(1, {0, 0, 100, 100}, style);  // the refused diagram has ended
  // With a diagram open, a shape outside a node or shape scope is refused. The same type is drawn
  // at once when no diagram is open.
  EXPECT_EQ(refusal([&] { send().shape(777, shapeInfo({}), style, nullptr, nullptr); }),
            "15 ZVSmartArtToZVVect::shape: Unexpected shape");
  openLayout();
  EXPECT_EQ(refusal([&] { send().beginLayout(1, 7, 0, 0, nullptr); }),
            "15 ZVSmartArtToZVVect::beginLayout: Layout already specified for smartart diagram");
  // From here the scopes are left open one inside another on purpose. Each new kind is accepted
  // while the earlier ones are open, so "already open" is tracked per kind, and the layout node
  // stays the current object throughout.
  send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{6});
  EXPECT_EQ(refusal([&] { send().beginAlgorithm({}); }), "15 ZVSmartArtToZVVect::beginAlgorithm: Already in an alg");
  send().beginConstraint();
  EXPECT_EQ(refusal([&] { send().beginConstraint(); }),
            "15 ZVSmartArtToZVVect::beginConstraint: Already in a constraint");
  send().beginRule();
  EXPECT_EQ(refusal([&] { send().beginRule(); }), "15 ZVSmartArtToZVVect::beginRule: Already in a rule");
  send().beginPresOf();
  EXPECT_EQ(refusal([&] { send().beginPresOf(); }), "15 ZVSmartArtToZVVect::beginPresOf: Already in a PresOf");
  send().beginShape();
  EXPECT_EQ(refusal([&] { send().beginShape(); }), "15 ZVSmartArtToZVVect::beginShape: Already in a shape");
  // One colour style may be open at a time, whatever its id, so starting 4 while 3 is open is
  // refused.
  send().beginColorStyle(3);
  EXPECT_EQ(refusal([&] { send().beginColorStyle(4); }),
            "15 ZVSmartArtToZVVect::beginColorStyle: Color style already started");
  // A choice is current but not complex: a layout node made now is the diagram node, which exists.
  send().beginChoose();
  EXPECT_EQ(refusal([&] { send().beginLayoutNode({}); }),
            "15 LayoutDiagram::createDiagramNode: diagram node already created");
  // The choice is still current after the refused node. beginForEach stops at the test for a
  // complex object, whereas beginLayoutNode got past it and failed in LayoutDiagram.
  EXPECT_EQ(refusal([&] { send().beginForEach(); }),
            "15 ZVSmartArtToZVVect::beginForEach: Current object is not a complex object");
}

TEST_F(ComponentTest, BuildsTheDefinitionThroughTheCurrentElement) {
  // Names travel as 16-bit units with a separate length and no terminator, so the count passed
  // with the array must match it.
  const unsigned short node[] = {'n', 'o', 'd', 'e'};
  const unsigned short grow[] = {'t', 'L'};
  openLayout();
  send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{8});
  // Parameter 297 is the one read back below as GrDir. It is sent as 16-bit text and returned as a
  // narrow string.
  send().algorithmParam(297, grow, 2);
  send().endAlgorithm();
  send().beginConstraint();
  send().attrConstraintType(SODIAGRAM_CONSTRAINTtag{35});
  send().attrFor(SODIAGRAM_AXISTYPEtag{3});
  send().attrForName(node, 4);
  send().attrValue(10.0f);
  send().attrRefConstraintType(SODIAGRAM_CONSTRAINTtag{16});
  send().endConstraint();
  send().beginRule();
  send().attrConstraintType(SODIAGRAM_CONSTRAINTtag{22});
  send().attrValue(5.0f);
  send().endRule();
  send().beginForEach();
  send().attrAxis(SODIAGRAM_AXISTYPEtag{3});
  send().attrPointType(SODIAGRAM_ELEMTYPEtag{5});
  // A start of 0 and a step of -2 are out of range and are both stored as 1, while a count of 0 is
  // kept as 0. The selection checks below rely on this.
  send().attrStartIndex(0);
  send().attrStepIndex(-2);
  send().attrCount(0);
  SODIAGRAMLAYOUTNODEDATAtag data;
  data.colorStyleId = 7;
  // An unset style id is stored as kDefaultStyleId, while the colour style id 7 above is kept as
  // given.
  data.quickStyleId = kDiagramUnset;
  data.chMax = 3;
  // With the for-each current, this node becomes its child. It does not collide with the diagram
  // node, as a node begun inside a choice does.
  send().beginLayoutNode(data);
  send().attrName(node, 4);
  send().beginChoose();
  send().beginIf();
  send().attrFunction(SODIAGRAM_FUNCTIONTYPEtag{8});
  send().attrArgument(SODIAGRAM_VARIABLETYPEtag{4});
  send().attrOperator(SODIAGRAM_OPERATORtag{4});
  send().attrValue(2);
  // The ends run in the reverse order of the begins. Each one requires its own kind to be current
  // and then makes the enclosing element current again.
  send().endIf();
  send().endChoose();
  send().endLayoutNode();
  send().endForEach();
  send().endLayoutNode();
  // The diagram node is closed: nothing is current any more.
  EXPECT_EQ(refusal([&] { send().attrName(node, 4); }), "18 ZVSmartArtToZVVect::attrName: Not in an object");
  send().endLayout();

  const LayoutNode& root = diagramNode();
  EXPECT_STREQ(root.algorithm()->getParam(SODIAGRAM_PARAMtag::GrDir), "tL");
  const LayoutConstraint& width = *root.constraints().at(0);
  EXPECT_EQ(width.forName, u"node");
  // 10 / 25.4 * 1440 = 566.9, which rounds to 567. The same float message on the rule of type 22
  // is taken as points: 5 / 72 * 1440 = 100.
  EXPECT_EQ(width.value(), 567);  // 10 mm
  EXPECT_EQ(static_cast<int>(width.refType), 16);
  EXPECT_EQ(root.rules().at(0)->valueUnits(), 100);  // 5 points
  // The for-each is child 0 although the algorithm, constraint and rule were sent before it, so
  // those are kept apart from the children. A cast to the wrong kind of element throws and fails
  // the test.
  const auto& iteration = dynamic_cast<const LayoutForEach&>(root.childAt(0));
  EXPECT_EQ(iteration.selection.starts, std::vector<std::int32_t>{1});
  EXPECT_EQ(iteration.selection.steps, std::vector<std::int32_t>{1});
  EXPECT_EQ(iteration.selection.counts, std::vector<std::int32_t>{0});
  const auto& inner = dynamic_cast<const LayoutNode&>(iteration.childAt(0));
  EXPECT_EQ(inner.name(), u"node");
  EXPECT_EQ(inner.colorStyleId, 7u);
  EXPECT_EQ(inner.quickStyleId, kDefaultStyleId);
  EXPECT_EQ(inner.chMax(), 3);
  const auto& condition = dynamic_cast<const LayoutIf&>(inner.childAt(0).childAt(0));
  EXPECT_EQ(static_cast<int>(condition.op), 4);
  EXPECT_EQ(condition.value.longValue(), 2);
}

TEST_F(ComponentTest, GivesShapeAttributesToTheShapeOfTheScopeBeforeAndAfterItIsMade) {
  send().beginDiagram(1, {0, 0, 100, 100}, style);
  openLayout();
  send().beginShape();
  // No shape exists yet, so the rotation is held and given to the shape when it is made. It is in
  // tenths of a degree: 450 becomes 45.
  send().attrRotation(450);
  SOSHAPEINFOtag info = shapeInfo({10, 10, 50, 30});
  info.adjust[1] = {1, 0, 25000};
  send().shape(821, info, style, nullptr, nullptr);
  const LayoutShape& made = *diagramNode().shape();
  EXPECT_FLOAT_EQ(made.rotation, 45.0f);
  EXPECT_TRUE(made.isAdjustSet(1));
  EXPECT_FALSE(made.isAdjustSet(0));
  // The shape exists now, so the attribute goes straight to it, and the reference taken above sees
  // the change.
  send().attrZOffset(-2);
  EXPECT_EQ(made.zOrderOffset, -2);
  EXPECT_EQ(refusal([&] { send().shape(821, info, style, nullptr, nullptr); }),
            "15 ZVSmartArtToZVVect::shape: Unexpected shape");
  send().endShape();
  // A shape sent inside a shape scope becomes part of the definition and is not drawn when it
  // arrives.
  EXPECT_TRUE(recorder.lines().empty());
}

TEST_F(ComponentTest, RecordsNodesWithTheirItemsAndRelativeShapes) {
  send().beginDiagram(1, {0, 0, 100, 100}, style);
  // The component asks the stream for its current item at both beginNode and endNode, so the id
  // has to be set before each of the two messages.
  chunker.itemId = 40;
  send().beginNode(5, node(5));
  const unsigned short name[] = {'n', 'o', 'd', 'e'};
  send().attrPresName(name, 4);
  send().shape(821, shapeInfo({10, 20, 50, 30}), style, nullptr, nullptr);
  chunker.itemId = 43;
  send().endNode(style);
  // Read while the diagram is still open, as endDiagram discards the data diagram. The rectangle
  // is stored relative to its own corner: (10,20,50,30) becomes (0,0,40,10).
  const PresentationNode& presentation = *diagram().dataDiagram()->presentationNodes().at(0);
  EXPECT_EQ(presentation.beginItem(), 40u);
  EXPECT_EQ(presentation.endItem(), 43u);
  EXPECT_EQ(presentation.presentationName, u"node");
  EXPECT_EQ(presentation.shapeInfo().left, 0);
  EXPECT_EQ(presentation.shapeInfo().right, 40);
  EXPECT_EQ(presentation.shapeInfo().bottom, 10);
}

TEST_F(ComponentTest, AFailedDiagramEndsAndTheNextOneIsReceived) {
  // Two data nodes naming one parent transition.
  send().beginDiagram(1, {0, 0, 100, 100}, style);
  send().beginNode(1, node(4));
  send().endNode(style);
  send().beginNode(3, node(2));
  send().endNode(style);
  send().beginNode(4, node(3));
  send().endNode(style);
  send().beginNode(5, node(3));
  send().endNode(style);
  send().beginNode(2, node(1, 1, 0, 3, 4));
  send().endNode(style);
  // Node 6 names parent transition 3, which node 2 already names, though each has a sibling
  // transition of its own. Both nodes are accepted here, and the clash comes out when endDiagram
  // links them.
  send().beginNode(6, node(1, 1, 1, 3, 5));
  send().endNode(style);
  openLayout(8);
  // The shape, the node and the layout are left open so that the checks after the failure can show
  // that endDiagram closed them.
  send().beginShape();
  EXPECT_EQ(refusal([&] { send().endDiagram(); }), "18 Parent transition not found");

  // Nothing of the failed diagram is left open.
  EXPECT_EQ(diagram().dataDiagram(), nullptr);
  EXPECT_EQ(diagram().layoutDiagram(), nullptr);
  EXPECT_EQ(refusal([&] { send().attrRotation(10); }), "");
  // A shape scope still open would answer "Already in a shape", and a node still current would let
  // the shape begin. This text shows that both are gone.
  EXPECT_EQ(refusal([&] { send().beginShape(); }), "15 ZVSmartArtToZVVect::beginShape: Not in a complex object");
  EXPECT_EQ(refusal([&] { send().beginDiagram(2, {0, 0, 100, 100}, style); }), "");
}

}  // namespace
}  // namespace smartarttovect::test
