/*
 * Turns the text parameters of a connector's layout element into numeric codes, point lists and
 * node names once, in the constructor, and copies the codes onto the node's connector shape at
 * layout. A code parameter that is absent or not recognised becomes 0 rather than an error. The
 * static helpers keep no state and work on the node tree alone: they look up a node by name, step
 * to a sibling, and turn a connection point into coordinates.
 */
#include "garvel/component/smartarttovect/algorithms/ConnectorAlgorithm.h"

#include <array>
#include <string_view>

#include "garvel/component/smartarttovect/algorithms/ConnectorShape.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/String.h"

namespace smartarttovect {

namespace {

// A name's index is the value of its EConnPointtag, as with "ctr" at 4 for Center, so the order
// here must follow the enum. Slot 0 belongs to None and is not compared.
constexpr std::array<const char*, 11> kPointNames = {"",     "bCtr",   "bL",   "bR", "ctr", "midL",
                                                     "midR", "radial", "tCtr", "tL", "tR"};

/// Splits at single spaces.
std::vector<EConnPointtag> points(const char* text) {
  std::vector<EConnPointtag> out;
  if (text == nullptr) return out;
  std::string_view rest(text);
  for (;;) {
    const std::size_t space = rest.find(' ');
    const std::string token(rest.substr(0, space));
    // An unknown name still takes its place in the list, as None: "midL foo" gives MiddleLeft,
    // None. Two spaces in a row yield an empty token, which is skipped.
    if (!token.empty()) out.push_back(ConnectorAlgorithm::connPointFromString(token.c_str()));
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return out;
}

}  // namespace

ConnectorAlgorithm::ConnectorAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  const char* routing = element.getParam(SODIAGRAM_PARAMtag::ConnRout);
  // The codes must equal the values of ConnectorShape::Routing, since layout() copies them over as
  // plain ints; the dimension and arrowhead codes below are bound to their enums in the same way.
  routing_ = matches(routing, "bend") ? 1 : matches(routing, "curve") ? 2 : matches(routing, "longCurve") ? 3 : 0;
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::SrcNode)) srcNode_ = zvt::toUtf16(text);
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::DstNode)) dstNode_ = zvt::toUtf16(text);
  const char* bend = element.getParam(SODIAGRAM_PARAMtag::BendPt);
  bendPoint_ = matches(bend, "beg") ? 1 : matches(bend, "end") ? 2 : 0;
  begPts_ = points(element.getParam(SODIAGRAM_PARAMtag::BegPts));
  endPts_ = points(element.getParam(SODIAGRAM_PARAMtag::EndPts));
  const char* dim = element.getParam(SODIAGRAM_PARAMtag::Dim);
  dimension_ = matches(dim, "1D") ? 1 : matches(dim, "cust") ? 2 : 0;
  begSty_ = arrowheadStyleFromString(element.getParam(SODIAGRAM_PARAMtag::BegSty));
  endSty_ = arrowheadStyleFromString(element.getParam(SODIAGRAM_PARAMtag::EndSty));
}

float ConnectorAlgorithm::layout(zvt::ZVVect&, zvt::ZVText&) {
  ConnectorShape& shape = node().createConnectorShape();
  shape.routing = routing_;
  shape.bendPoint = bendPoint_;
  shape.dimension = dimension_;
  shape.beginArrowhead = begSty_;
  shape.endArrowhead = endSty_;
  return 1.0f;
}

EConnPointtag ConnectorAlgorithm::connPointFromString(const char* text) {
  for (std::size_t i = 1; i < kPointNames.size(); ++i)
    if (matches(text, kPointNames[i])) return static_cast<EConnPointtag>(i);
  return EConnPointtag::None;
}

int ConnectorAlgorithm::arrowheadStyleFromString(const char* text) {
  // 0 leaves the choice to ConnectorShape::layoutNode, which settles on no head at the beginning
  // and an arrow at the end.
  return matches(text, "arr") ? 1 : matches(text, "noArr") ? 2 : 0;
}

RenderNode* ConnectorAlgorithm::getNodeByName(RenderNode& node, const std::u16string& name) {
  for (RenderNode* at = &node; at != nullptr; at = at->parentRenderNode())
    if (RenderNode* found = at->findDescendentByName(name)) return found;
  return nullptr;
}

GenericNode* ConnectorAlgorithm::getNodeSibling(RenderNode& node, int offset) {
  RenderNode* parent = node.parentRenderNode();
  if (parent == nullptr) return nullptr;
  const auto& children = parent->children();
  const auto count = static_cast<int>(children.size());
  int i = -1;
  for (int k = 0; k < count; ++k)
    if (children[static_cast<std::size_t>(k)].get() == &node) {
      i = k;
      break;
    }
  // A step past either end lands on the opposite end, however far it goes: with 3 children, offset
  // 2 from index 2 gives 4 and so index 0, not 1. An only child wraps to itself, which counts as
  // no sibling.
  int j = i + offset;
  if (j < 0)
    j = count - 1;
  else if (j >= count)
    j = 0;
  return j == i ? nullptr : children[static_cast<std::size_t>(j)].get();
}

GDIPOINTtag ConnectorAlgorithm::getPointInNode(RenderNode& node, EConnPointtag point) {
  zvt::DynamicRect<int>& b = node.box();
  const int l = b.left().value(), t = b.top().value(), r = b.right().value(), bottom = b.bottom().value();
  const int cx = b.centerX().value(), cy = b.centerY().value();
  switch (point) {
    case EConnPointtag::BottomCenter: return {cx, bottom};
    case EConnPointtag::BottomLeft: return {l, bottom};
    case EConnPointtag::BottomRight: return {r, bottom};
    case EConnPointtag::MiddleLeft: return {l, cy};
    case EConnPointtag::MiddleRight: return {r, cy};
    case EConnPointtag::TopCenter: return {cx, t};
    case EConnPointtag::TopLeft: return {l, t};
    case EConnPointtag::TopRight: return {r, t};
    case EConnPointtag::None:
    case EConnPointtag::Center:
    case EConnPointtag::Radial: return {cx, cy};
  }
  // Reached only by a value outside the enum, as the switch covers each enumerator.
  return {0, 0};
}

}  // namespace smartarttovect
