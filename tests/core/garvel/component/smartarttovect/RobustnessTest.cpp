/*
 * Runs a table of malformed or degenerate diagrams through the component and compares the first
 * refusal with the expected text, where an empty text means that nothing is refused. Each table
 * entry holds a closure that drives the fixture's helpers, which wrap single messages so that a
 * refusal does not stop the following ones. After each entry the component must hold no data
 * diagram, no layout and no live text handles. The same component then has to draw a simple valid
 * diagram without a refusal.
 */
#include <functional>
#include <string>
#include <vector>

#include "ComponentFixture.h"

namespace smartarttovect::test {
namespace {

constexpr std::uint32_t kDocument = 1;

/// A broken diagram, sent message by message as the stream would, to its end: each refused message is caught, so
/// that the messages after it still arrive.
struct BrokenDiagram {
  // Also becomes the test's name, so it must be unique in the table and consist of letters, digits
  // and underscores.
  const char* name;
  // Writing "class" here also declares RobustnessTest in the enclosing namespace, which lets the
  // struct come before the fixture that uses it as its parameter.
  std::function<void(class RobustnessTest&)> send;
  /// The first refusal, code in front; empty when the diagram draws.
  std::string refusal;
};

// The helpers are public, and style is made public again, because the closures in the table are
// not members and reach them through a reference to the fixture.
class RobustnessTest : public ComponentFixture, public ::testing::WithParamInterface<BrokenDiagram> {
public:
  using ComponentFixture::style;

  zvt::ZVSmartArt& send() { return diagram(); }

  /// Sends one message; a refusal is kept when it is the first.
  void message(const std::function<void()>& send) {
    // Inside this method, send is the parameter and hides the member of the same name. Exceptions
    // of other types are not caught and fail the test.
    try {
      send();
    } catch (const zvt::Exception& e) {
      // Builds the code, a space and the text, for example "18 Parent transition not found". Later
      // refusals are dropped, since they may merely follow from the first.
      if (firstRefusal.empty()) firstRefusal = std::to_string(static_cast<int>(e.code())) + " " + e.what();
    }
  }

  void node(std::uint32_t id, std::uint32_t kind, std::uint32_t parent = 0, std::uint32_t order = 0,
            std::uint32_t parentTransition = 0, std::uint32_t siblingTransition = 0) {
    // Begin and end are separate messages, so endNode is sent even when beginNode was refused. The
    // base class's node is called by its full name because this method hides it.
    message([&] {
      send().beginNode(id, ComponentFixture::node(kind, parent, order, parentTransition, siblingTransition));
    });
    message([&] { send().endNode(style); });
  }

  /// A data node with its own two transitions, numbered from its id.
  void dataNode(std::uint32_t id, std::uint32_t parent, std::uint32_t order = 0) {
    // Node 10 gets parent transition 1010 and sibling transition 2010. Data ids must stay clear of
    // these ranges, or two nodes would share an id.
    node(id + 1000, 2);
    node(id + 2000, 3);
    node(id, 1, parent, order, id + 1000, id + 2000);
  }

  // This layout is sent without any layout nodes of its own, unlike the one in layoutWithChildren.
  void blockList() {
    message([&] { send().beginLayout(1, 8, 0, 0, nullptr); });
    message([&] { send().endLayout(); });
  }

  /// One layout node with `algorithm`, its children of size 0.1 of its own, each child a rectangle.
  void layoutWithChildren(std::uint32_t algorithm, const std::function<void()>& constraints = {}) {
    message([&] { send().beginLayout(1, 7, 0, 0, nullptr); });
    message([&] { send().beginLayoutNode({}); });
    message([&] { send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{algorithm}); });
    message([&] { send().endAlgorithm(); });
    // Constraints go out while the outer layout node is still open and before the for-each, so
    // they belong to the outer node. The default is an empty function, and calling that would
    // throw, hence the test.
    if (constraints) constraints();
    message([&] { send().beginForEach(); });
    // Both attributes must come before the inner layout node begins, as they describe the
    // for-each.
    message([&] { send().attrAxis(SODIAGRAM_AXISTYPEtag{3}); });
    message([&] { send().attrPointType(SODIAGRAM_ELEMTYPEtag{5}); });
    message([&] { send().beginLayoutNode({}); });
    message([&] { send().beginShape(); });
    message([&] { send().shape(777, shapeInfo({}), style, nullptr, nullptr); });
    message([&] { send().endShape(); });
    message([&] { send().endLayoutNode(); });
    message([&] { send().endForEach(); });
    message([&] { send().endLayoutNode(); });
    message([&] { send().endLayout(); });
  }

  // Uses one axis for both the constrained and the referenced side. Passing the same number as
  // type and reference therefore makes a constraint that refers to itself.
  void constraint(std::uint32_t type, std::uint32_t reference, std::uint32_t forAxis = 12, float factor = 1.0f) {
    message([&] { send().beginConstraint(); });
    message([&] { send().attrConstraintType(SODIAGRAM_CONSTRAINTtag{type}); });
    message([&] { send().attrFor(SODIAGRAM_AXISTYPEtag{forAxis}); });
    message([&] { send().attrRefConstraintType(SODIAGRAM_CONSTRAINTtag{reference}); });
    message([&] { send().attrRefFor(SODIAGRAM_AXISTYPEtag{forAxis}); });
    message([&] { send().attrFactor(factor); });
    message([&] { send().endConstraint(); });
  }

  void begin(GDIRECTtag rect = {0, 0, 10000, 8000}) {
    message([&] { send().beginDiagram(1, rect, style); });
  }
  void end() {
    message([&] { send().endDiagram(); });
  }

  // Matches only at the start of a line, so a "polyline" outline does not count, only a filled
  // polygon.
  bool drewPolygons() const {
    for (const std::string& line : recorder.lines())
      if (line.rfind("polygon", 0) == 0) return true;
    return false;
  }

  // Stays empty while nothing is refused. It has to be cleared before a second diagram, or the old
  // refusal would hide a new one.
  std::string firstRefusal;
};

// Only has to exceed the depth the component accepts. If that limit is raised to this number or
// beyond, this must grow too.
constexpr int kTooDeep = 300;

const BrokenDiagram kBrokenDiagrams[] = {
    {"MessagesOutOfOrder",
     [](RobustnessTest& t) {
       // No node is open when the first endNode arrives, so that is the refusal kept. The stray
       // messages after it only have to leave the component usable.
       t.begin();
       t.message([&] { t.send().endNode(t.style); });
       t.message([&] { t.send().endLayoutNode(); });
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.message([&] { t.send().beginIf(); });
       t.message([&] { t.send().attrFactor(2.0f); });
       t.blockList();
       t.end();
     },
     "15 DataDiagram::endNode: Node doesn't exist"},
    {"ParentTransitionMissing",
     [](RobustnessTest& t) {
       // Transition 2000 is sent but 1000 is not, so node 10 lacks just its parent transition. The
       // next entry turns this round.
       t.begin();
       t.node(kDocument, 4);
       t.node(2000, 3);
       t.node(10, 1, kDocument, 0, 1000, 2000);
       t.blockList();
       t.end();
     },
     "18 Parent transition not found"},
    {"SiblingTransitionMissing",
     [](RobustnessTest& t) {
       t.begin();
       t.node(kDocument, 4);
       t.node(1000, 2);
       t.node(10, 1, kDocument, 0, 1000, 2000);
       t.blockList();
       t.end();
     },
     "18 Sibling transition not found"},
    {"TwoNodesShareAParentTransition",
     [](RobustnessTest& t) {
       // Node 10 takes transition 1000, and node 11 names it again while having a sibling
       // transition of its own. The expected text shows that a transition already taken counts as
       // not found.
       t.begin();
       t.node(kDocument, 4);
       t.node(1000, 2);
       t.node(2000, 3);
       t.node(2001, 3);
       t.node(10, 1, kDocument, 0, 1000, 2000);
       t.node(11, 1, kDocument, 1, 1000, 2001);
       t.blockList();
       t.end();
     },
     "18 Parent transition not found"},
    {"ParentsInALoop",
     [](RobustnessTest& t) {
       // Nodes 20 and 21 are each other's parent and 30 is its own, while 10 is sound. One refusal
       // is expected for the whole set because only the first is kept.
       t.begin();
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.dataNode(20, 21);
       t.dataNode(21, 20);
       t.dataNode(30, 30);
       t.blockList();
       t.end();
     },
     "15 Invalid parent node for smartart data node"},
    {"ConstraintsInALoop",
     [](RobustnessTest& t) {
       t.begin();
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.dataNode(11, kDocument, 1);
       t.layoutWithChildren(6, [&] {
         // Type 35 refers to 16 and 16 back to 35, then 35 refers to itself at half its value. No
         // refusal is expected, so resolving the constraints has to come to an end by itself.
         t.constraint(35, 16, 3);
         t.constraint(16, 35, 3);
         t.constraint(35, 35, 12, 0.5f);
       });
       t.end();
     },
     ""},
    {"NoDataNodes",
     [](RobustnessTest& t) {
       // A document node without data nodes is accepted, whereas leaving out the document node
       // itself is refused in a later entry.
       t.begin();
       t.node(kDocument, 4);
       t.blockList();
       t.end();
     },
     ""},
    {"NoLayout",
     [](RobustnessTest& t) {
       t.begin();
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.end();
     },
     "15 ZVSmartArtToZVVect::endDiagram: Layout doesn't exist"},
    {"NoDocumentNode",
     [](RobustnessTest& t) {
       t.begin();
       t.blockList();
       t.end();
     },
     "18 Data diagram has no children"},
    {"NoSize",
     [](RobustnessTest& t) {
       t.begin({0, 0, 0, 0});
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.dataNode(11, kDocument, 1);
       t.blockList();
       t.end();
     },
     ""},
    {"NoSizeInALayout",
     [](RobustnessTest& t) {
       // Left equals right and top equals bottom, so the size is zero away from the origin, and
       // this time it passes through layout nodes rather than the block list.
       t.begin({500, 500, 500, 500});
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.dataNode(11, kDocument, 1);
       t.layoutWithChildren(3);
       t.end();
     },
     ""},
    {"LayoutNestedTooDeeply",
     [](RobustnessTest& t) {
       t.begin();
       t.node(kDocument, 4);
       t.dataNode(10, kDocument);
       t.message([&] { t.send().beginLayout(1, 7, 0, 0, nullptr); });
       for (int i = 0; i < kTooDeep; ++i) t.message([&] { t.send().beginLayoutNode({}); });
       // Sends as many ends as begins, although some begins were refused. Refusals that this may
       // cause come after the expected one and are not kept.
       for (int i = 0; i < kTooDeep; ++i) t.message([&] { t.send().endLayoutNode(); });
       t.message([&] { t.send().endLayout(); });
       t.end();
     },
     "15 ZVSmartArtToZVVect::beginLayoutNode: Layout nested too deeply"},
};

TEST_P(RobustnessTest, EndsInADrawingOrACodedErrorAndTheNextDiagramDraws) {
  GetParam().send(*this);
  // Expectations rather than assertions, so the second diagram is still tried when the first one
  // ends differently than the table says.
  EXPECT_EQ(firstRefusal, GetParam().refusal);
  EXPECT_EQ(diagram().dataDiagram(), nullptr);
  EXPECT_EQ(diagram().layoutDiagram(), nullptr);
  EXPECT_EQ(recorder.text.liveHandles(), 0u);

  // Both must be emptied: old polygons could satisfy the last check, and an old refusal would fail
  // the one before it.
  recorder.clear();
  firstRefusal.clear();
  begin();
  node(kDocument, 4);
  dataNode(10, kDocument);
  blockList();
  end();
  EXPECT_EQ(firstRefusal, "");
  EXPECT_TRUE(drewPolygons());
}

INSTANTIATE_TEST_SUITE_P(Diagrams, RobustnessTest, ::testing::ValuesIn(kBrokenDiagrams),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace smartarttovect::test
