/*
 * Tests how a data diagram is filled by node messages and then linked into a tree. Nodes arrive
 * one at a time between beginNode and endNode, in any order and naming their parents and
 * transitions by id; finishDiagram resolves those ids and refuses links that cannot be made.
 * Refusals are compared as text made of the result code and the message. Further tests cover
 * messages sent out of place, the attributes of presentation nodes and the reading of function
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/data/DataDiagram.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

// The kind numbers that beginNode takes. The enum is unscoped so that its names convert to the
// integer fields without a cast.
enum Kind : std::uint32_t { Node = 1, ParTrans = 2, SibTrans = 3, Document = 4, Presentation = 5 };

/// A data diagram and the means to fill it.
struct Tree {
  // The item numbers are derived from the id, id * 10 at the start and id * 10 + 1 at the end, so
  // a test can tell which message a node came from.
  void add(std::uint32_t id, std::uint32_t kind, std::uint32_t parent = 0, std::uint32_t order = 0,
           std::uint32_t parTrans = 0, std::uint32_t sibTrans = 0) {
    diagram.beginNode(id, {kind, parent, order, parTrans, sibTrans}, id * 10);
    diagram.endNode(style, id * 10 + 1);
  }
  /// A data node below `parent` with its own transitions, ids id+1 and id+2.
  void dataNode(std::uint32_t id, std::uint32_t parent, std::uint32_t order) {
    // A data node takes up three ids, so callers must space theirs by at least three.
    add(id + 1, ParTrans);
    add(id + 2, SibTrans);
    add(id, Node, parent, order, id + 1, id + 2);
  }
  // Returns the result code and message as one string, or an empty string when the diagram links
  // without error.
  std::string finishError() {
    try {
      diagram.finishDiagram();
    } catch (const zvt::Exception& e) {
      return std::to_string(static_cast<int>(e.code())) + " " + e.what();
    }
    return {};
  }
  /// The ids of an object's children.
  static std::vector<std::uint32_t> ids(const DataObject& object) {
    std::vector<std::uint32_t> out;
    for (const DataObject* child : object.children()) out.push_back(child->id());
    return out;
  }

  zvt::BasicStyle style;
  DataDiagram diagram{1, {0, 0, 100, 100}, style};
};

// Inheriting from Tree lets the tests use its members directly, while the table of refused links
// can still make plain Tree objects of its own.
class DataTreeTest : public ::testing::Test, public Tree {};

TEST_F(DataTreeTest, LinksNodesInTriplesByOrderWhateverTheirArrival) {
  add(100, Document);
  dataNode(10, 100, 2);
  dataNode(20, 100, 0);
  dataNode(30, 100, 1);
  // Has the same order number as node 20, and the tie is settled by arrival: 20 comes before 40.
  dataNode(40, 100, 0);
  dataNode(50, 30, 0);  // below a node that is linked after it
  EXPECT_EQ(finishError(), "");
  const DataNode& document = *diagram.documentNode();
  // Each data node brings its parent transition before it and its sibling transition after it, as
  // in 21, 20, 22. The i-th data node is therefore child 3 * i + 1, and child 7 is node 30.
  EXPECT_EQ(ids(document), (std::vector<std::uint32_t>{21, 20, 22, 41, 40, 42, 31, 30, 32, 11, 10, 12}));
  EXPECT_EQ(ids(*document.child(7)), (std::vector<std::uint32_t>{51, 50, 52}));
  EXPECT_EQ(toNumber(document.elementType()), ElementType::TopNode);
  EXPECT_EQ(toNumber(document.child(1)->elementType()), ElementType::Node);
  // The document reports no item although add() passed 1000 for it; data node 20 keeps its 200.
  EXPECT_EQ(document.beginItem(), kNoItem);
  EXPECT_EQ(document.child(1)->beginItem(), 200u);
  EXPECT_EQ(document.child(7)->child(1)->depth(), 3);
  EXPECT_TRUE(document.child(0)->isElementType(SODIAGRAM_ELEMTYPEtag{2}));
  EXPECT_FALSE(document.child(0)->isElementType(SODIAGRAM_ELEMTYPEtag{3}));
}

TEST_F(DataTreeTest, RefusesLinksThatCannotBeMade) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture and must work on the tree they are
    // given.
    void (*build)(Tree&);
    const char* error;
  };
  const Case cases[] = {
      {"no document", [](Tree&) {}, "18 Data diagram has no children"},
      {"parent is a transition",
       [](Tree& t) {
         t.add(100, Document);
         // Id 11 is the parent transition of node 10 itself, and a transition cannot be a parent.
         t.dataNode(10, 11, 0);
       },
       "15 Invalid parent node for smartart data node"},
      {"one parent transition for two nodes",
       [](Tree& t) {
         t.add(100, Document);
         t.dataNode(10, 100, 0);
         // Transitions 11 and 12 already belong to node 10, so node 20 finds no parent transition
         // left to take.
         t.add(20, Node, 100, 1, 11, 12);
       },
       "18 Parent transition not found"},
      {"missing sibling transition",
       [](Tree& t) {
         t.add(100, Document);
         t.add(11, ParTrans);
         t.add(10, Node, 100, 0, 11, 12);
       },
       "18 Sibling transition not found"},
      {"parent loop",
       [](Tree& t) {
         t.add(100, Document);
         // Nodes 10 and 20 name each other as parent, so neither can be reached from the document.
         t.dataNode(10, 20, 0);
         t.dataNode(20, 10, 1);
       },
       "15 Invalid parent node for smartart data node"},
      {"own parent",
       [](Tree& t) {
         t.add(100, Document);
         t.dataNode(10, 10, 0);
       },
       "15 Invalid parent node for smartart data node"},
      {"presentation of a presentation",
       [](Tree& t) {
         t.add(100, Document);
         t.diagram.beginNode(7, {Presentation}, 0);
         // Node 7 is associated with node 8, which is itself a presentation. Node 8 has a valid
         // association, so the error can only come from node 7.
         t.diagram.nodePresAssocId(8);
         t.diagram.endNode(t.style, 0);
         t.diagram.beginNode(8, {Presentation}, 0);
         t.diagram.nodePresAssocId(100);
         t.diagram.endNode(t.style, 0);
       },
       "18 Assoc node not found for presentation node"},
  };
  for (const Case& c : cases) {
    // A new tree for each case, since a refused diagram may be left half linked.
    Tree fresh;
    c.build(fresh);
    EXPECT_EQ(fresh.finishError(), c.error) << c.what;
  }
}

TEST_F(DataTreeTest, RefusesNodeMessagesOutOfPlace) {
  const auto error = [&](auto&& send) {
    try {
      send();
    } catch (const zvt::Exception& e) {
      return std::to_string(static_cast<int>(e.code())) + " " + e.what();
    }
    return std::string();
  };
  EXPECT_EQ(error([&] { diagram.endNode(style, 0); }), "15 DataDiagram::endNode: Node doesn't exist");
  EXPECT_EQ(error([&] { diagram.beginNode(1, {0}, 0); }), "15 Invalid node type");
  EXPECT_EQ(error([&] { diagram.beginNode(1, {7}, 0); }), "15 Invalid node type");
  // Succeeds because the refused calls above left no node open. While this one is open, a second
  // beginNode is refused, and so are attributes meant for presentation nodes.
  diagram.beginNode(2, {Node}, 0);
  EXPECT_EQ(error([&] { diagram.beginNode(3, {Node}, 0); }), "15 DataDiagram::beginNode: Node already exists");
  EXPECT_EQ(error([&] { diagram.nodePresAssocId(1); }), "15 Unexpected pres assoc id in data diagram");
  EXPECT_EQ(error([&] { diagram.nodeShape(777, {}); }), "15 Unexpected shape in data diagram");
  EXPECT_EQ(error([&] { diagram.nodeProp({}); }), "15 Unexpected node prop in data diagram");
  diagram.endNode(style, 0);
  add(100, Document);
  EXPECT_EQ(error([&] { diagram.beginNode(101, {Document}, 0); }),
            "15 DataDiagram::beginNode: May only have one root data node");
  diagram.beginNode(9, {Presentation}, 0);
  diagram.nodeShape(777, {});
  // A presentation node accepts one shape; the second is refused with code 18 instead of 15.
  EXPECT_EQ(error([&] { diagram.nodeShape(777, {}); }), "18 Unexpected shape in data node");
}

TEST_F(DataTreeTest, TakesPresentationAttributes) {
  diagram.beginNode(9, {Presentation}, 0);
  const unsigned short name[] = {'n', 'o', 'd', 'e', 0};
  // The length 0xFFFFFFFF means that the name runs to its terminating zero, while a length of 0,
  // used below, gives an empty name.
  diagram.nodePresName(name, 0xFFFFFFFF);
  SODIAGRAMNODEPROPtag properties;
  // Mask bits and value slots are numbered differently: bit 0 announces values[0], but bit 9
  // announces values[7].
  properties.mask = 1 | (1 << 9);
  properties.values[0] = 90 * 60000;
  properties.values[7] = 50000;
  diagram.nodeProp(properties);
  const PresentationNode& node = *diagram.presentationNodes().at(0);
  EXPECT_EQ(node.presentationName, u"node");
  // The angle arrives in 60000ths of a degree and is kept in tenths, so 90 degrees become 900. The
  // scale arrives in 100000ths, so 50000 becomes 0.5.
  EXPECT_EQ(node.customAngle, 900);
  EXPECT_FLOAT_EQ(node.customScaleX, 0.5f);
  EXPECT_FLOAT_EQ(node.customScaleY, 1.0f);
  diagram.nodePresName(name, 0);
  EXPECT_EQ(node.presentationName, u"");
}

TEST(DataFunctionValueTest, ReadsBooleansByTheirLowByteAndUnknownTypesAsZero) {
  using Type = DataFunctionValue::Type;
  EXPECT_EQ(DataFunctionValue(Type::Integer, -3).longValue(), -3);
  // 0x101 has the low byte 1, so the result is 1 and not 257.
  EXPECT_EQ(DataFunctionValue(Type::Boolean, 0x101).longValue(), 1);
  EXPECT_EQ(DataFunctionValue(static_cast<Type>(9), 5).longValue(), 0);
  EXPECT_FALSE(DataFunctionValue().given());
}

}  // namespace
}  // namespace smartarttovect
