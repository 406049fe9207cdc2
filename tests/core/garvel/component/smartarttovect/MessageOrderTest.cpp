/*
 * Throws 20000 randomly chosen messages with small random arguments at one component, then checks
 * that it can be brought back to an empty state and still draw. The messages are closures sharing
 * one random generator: the loop picks an entry, and the entry draws its own arguments. A
 * zvt::Exception counts as a valid answer, while any other exception fails the run. Afterwards the
 * test ends whatever is open, asserts that data diagram and layout are both gone, clears the
 * recorder and sends one small valid diagram whose refusals are not caught.
 */
#include <functional>
#include <random>
#include <vector>

#include "ComponentFixture.h"

namespace smartarttovect::test {
namespace {

/// Messages in any order end in a refusal or a drawing, and leave the component able to draw the next diagram.
class MessageOrderTest : public ComponentFixture, public ::testing::WithParamInterface<unsigned> {
protected:
  zvt::ZVSmartArt& send() { return diagram(); }
};

TEST_P(MessageOrderTest, SurvivesMessagesInAnyOrder) {
  // Four UTF-16 units without a terminator, so the length 4 has to be passed along with the
  // pointer each time.
  const unsigned short name[] = {'n', 'o', 'd', 'e'};
  const zvt::Palette palette;
  std::mt19937 random(GetParam());
  // Gives 0 to n - 1, so n must not be 0. All draws advance the one generator: adding a message,
  // or one more pick inside a message, changes everything a seed sends after that point.
  const auto pick = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  const std::vector<std::function<void()>> messages = {
      [&] {
        // The width is 0, 1000 or 2000, so about a third of the diagrams have no width at all.
        send().beginDiagram(1, {0, 0, 1000 * static_cast<int>(pick(3)), 800}, style);
      },
      [&] { send().endDiagram(); },
      [&] { send().beginLayout(1, pick(2) != 0 ? 8 : 7, 0, 0, nullptr); },
      [&] { send().endLayout(); },
      [&] { send().beginLayoutNode({}); },
      [&] { send().endLayoutNode(); },
      [&] { send().beginAlgorithm(SODIAGRAM_ALGORITHMtag{pick(12)}); },
      [&] { send().endAlgorithm(); },
      [&] { send().beginChoose(); },
      [&] { send().endChoose(); },
      [&] { send().beginIf(); },
      [&] { send().endIf(); },
      [&] { send().beginElse(); },
      [&] { send().endElse(); },
      [&] { send().beginForEach(); },
      [&] { send().endForEach(); },
      [&] { send().beginConstraint(); },
      [&] { send().endConstraint(); },
      [&] { send().beginRule(); },
      [&] { send().endRule(); },
      [&] { send().beginPresOf(); },
      [&] { send().endPresOf(); },
      [&] { send().beginShape(); },
      [&] { send().endShape(); },
      [&] {
        send().shape(pick(2) != 0 ? 777 : 846, shapeInfo({0, 0, 100, 100}), style, nullptr, nullptr);
      },
      [&] { send().beginNode(pick(8), node(pick(7), pick(8), pick(3), pick(8), pick(8))); },
      [&] { send().endNode(style); },
      [&] { send().beginColorStyle(pick(3)); },
      [&] { send().fillColorStyle(pick(4), palette); },
      [&] { send().endColorStyle(); },
      [&] { send().quickStyle(pick(3), style); },
      [&] { send().algorithmParam(279 + pick(60), name, 4); },
      [&] { send().attrName(name, 4); },
      [&] { send().attrAxis(SODIAGRAM_AXISTYPEtag{pick(14)}); },
      [&] { send().attrPointType(SODIAGRAM_ELEMTYPEtag{pick(12)}); },
      [&] { send().attrCount(pick(3)); },
      [&] { send().attrStartIndex(static_cast<int>(pick(3))); },
      [&] { send().attrFunction(SODIAGRAM_FUNCTIONTYPEtag{pick(9)}); },
      [&] { send().attrArgument(SODIAGRAM_VARIABLETYPEtag{pick(8)}); },
      [&] { send().attrOperator(SODIAGRAM_OPERATORtag{pick(8)}); },
      [&] { send().attrValue(static_cast<int>(pick(5))); },
      [&] { send().attrValue(static_cast<float>(pick(50))); },
      [&] { send().attrValueInfinity(); },
      [&] { send().attrFor(SODIAGRAM_AXISTYPEtag{pick(14)}); },
      [&] { send().attrForName(name, 4); },
      [&] { send().attrRefFor(SODIAGRAM_AXISTYPEtag{pick(14)}); },
      [&] { send().attrRefConstraintType(SODIAGRAM_CONSTRAINTtag{pick(70)}); },
      [&] { send().attrConstraintType(SODIAGRAM_CONSTRAINTtag{pick(70)}); },
      [&] { send().attrFactor(static_cast<float>(pick(3)) * 0.5f); },
      [&] { send().attrRotation(static_cast<int>(pick(3600))); },
      [&] { send().attrZOffset(static_cast<int>(pick(5)) - 2); },
      [&] { send().attrPresAssocId(pick(8)); },
      [&] { send().attrPresName(name, 4); },
      [&] {
        send().attrNodeProp({1, {pick(360) * 60000}});
      },
  };
  for (int i = 0; i < 20000; ++i) {
    try {
      // The try block surrounds a single message, so a refusal costs only that message and the
      // next one meets whatever state it left.
      messages[pick(static_cast<unsigned>(messages.size()))]();
    } catch (const zvt::Exception& refusal) {
      SUCCEED() << refusal.what();  // a refusal is an answer
    }
  }
  // Whatever state that left, a diagram that is ended is gone, and the next one draws.
  try {
    send().endDiagram();
  } catch (const zvt::Exception& refusal) {
    SUCCEED() << refusal.what();  // a refusal is an answer
  }
  // A data diagram that outlived the first end is given a layout and ended once more. After that
  // it has to be gone, whether the second end draws or refuses.
  if (diagram().dataDiagram() != nullptr) {
    try {
      send().beginLayout(1, 8, 0, 0, nullptr);
    } catch (const zvt::Exception& refusal) {
      SUCCEED() << refusal.what();  // a refusal is an answer
    }
    try {
      send().endDiagram();
    } catch (const zvt::Exception& refusal) {
      SUCCEED() << refusal.what();  // a refusal is an answer
    }
  }
  // Asserted rather than expected, because the steps below start a new diagram and would prove
  // nothing on top of an old one.
  ASSERT_EQ(diagram().dataDiagram(), nullptr);
  if (diagram().layoutDiagram() != nullptr) {
    // A layout left over from outside any diagram goes with the next diagram's end, drawn or refused.
    send().beginDiagram(1, {0, 0, 100, 100}, style);
    // Only the end may refuse here. The beginDiagram above stands outside the try block, so a
    // refusal to open a new diagram fails the test.
    try {
      send().endDiagram();
    } catch (const zvt::Exception& refusal) {
      SUCCEED() << refusal.what();  // a refusal is an answer
    }
  }
  ASSERT_EQ(diagram().layoutDiagram(), nullptr);
  // The random messages may have drawn something. Without this, the check for recorded lines at
  // the end could pass on their output alone.
  recorder.clear();
  send().beginDiagram(1, {0, 0, 10000, 8000}, style);
  send().beginNode(1, node(4));
  send().endNode(style);
  send().beginNode(3, node(2));
  send().endNode(style);
  send().beginNode(4, node(3));
  send().endNode(style);
  // Node 2 hangs below document node 1 and names 3 as its parent transition and 4 as its sibling
  // transition, both sent just before it.
  send().beginNode(2, node(1, 1, 0, 3, 4));
  send().endNode(style);
  send().beginLayout(1, 8, 0, 0, nullptr);
  // No endLayout comes first, so ending the diagram also has to deal with a layout that is still
  // open.
  send().endDiagram();
  EXPECT_FALSE(recorder.lines().empty());
  EXPECT_EQ(recorder.text.liveHandles(), 0u);
}

// Each seed becomes a test of its own with its own fixture, so one seed's leftovers cannot reach
// the next.
INSTANTIATE_TEST_SUITE_P(Seeds, MessageOrderTest, ::testing::Values(1u, 7u, 42u, 1234u, 99991u));

}  // namespace
}  // namespace smartarttovect::test
