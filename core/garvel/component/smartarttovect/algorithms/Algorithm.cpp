#include "garvel/component/smartarttovect/algorithms/Algorithm.h"

#include <cstring>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/algorithms/ConnectorAlgorithm.h"
#include "garvel/component/smartarttovect/algorithms/CycleAlgorithm.h"
#include "garvel/component/smartarttovect/algorithms/LinearAlgorithm.h"
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"
#include "garvel/component/smartarttovect/algorithms/SnakeAlgorithm.h"
#include "garvel/component/smartarttovect/algorithms/TextAlgorithm.h"
#include "garvel/component/smartarttovect/render/NodeSet.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "garvel/support/NumberText.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"

namespace smartarttovect {

namespace {

constexpr std::uint32_t kSelf = 12;
constexpr std::uint32_t kSetValue = 0;
constexpr std::uint32_t kEqual = 1;
constexpr std::uint32_t kAtLeast = 4;
constexpr std::uint32_t kAtMost = 6;
constexpr float kUnitValue = 1.0f;
constexpr int kHalfTurn = 1800;  // tenths of a degree

std::uint32_t number(SODIAGRAM_CONSTRAINTtag type) { return static_cast<std::uint32_t>(type); }
std::uint32_t number(SODIAGRAM_AXISTYPEtag axis) { return static_cast<std::uint32_t>(axis); }

bool isFontSize(std::uint32_t type) {
  return type == Constraint::PrimaryFontSize || type == Constraint::SecondaryFontSize;
}

/// Whether `from` follows, through any number of links, the value `to`.
bool follows(const zvt::DynamicValue<int>& from, const zvt::DynamicValue<int>& to) {
  for (const zvt::DynamicValue<int>* at = &from; at != nullptr; at = at->reference())
    if (at == &to) return true;
  return false;
}

/// Links `follower` to `target` unless that would close a loop of values that follow one another.
void linkUnlessLoop(zvt::DynamicValue<int>& follower, zvt::DynamicValue<int>& target) {
  if (follows(target, follower)) return;
  follower.setReference(target, 1.0f, false);
}

/// Whether `c` fixes the size of the node that holds it: a width or a height set to a value of its own. The node's
/// parent applies its constraints before and after the node's, so only a fixed size outlasts what the parent derives.
bool fixesOwnSize(const LayoutConstraint& c) {
  const std::uint32_t type = number(c.type);
  return static_cast<std::uint32_t>(c.op) == kSetValue && number(c.forAxis) == kSelf && !c.isInfinite() &&
         (type == Constraint::Width || type == Constraint::Height);
}

int scaled(float factor, int value) { return zvt::saturate(factor * static_cast<float>(value)); }

}  // namespace

std::unique_ptr<Algorithm> Algorithm::createAlgorithm(LayoutAlgorithm& element, RenderNode& node) {
  switch (static_cast<AlgorithmType>(element.type())) {
    case AlgorithmType::Composite: return std::make_unique<CompositeAlgorithm>(element, node);
    case AlgorithmType::Connector: return std::make_unique<ConnectorAlgorithm>(element, node);
    case AlgorithmType::Cycle: return std::make_unique<CycleAlgorithm>(element, node);
    case AlgorithmType::Linear: return std::make_unique<LinearAlgorithm>(element, node);
    case AlgorithmType::Snake: return std::make_unique<SnakeAlgorithm>(element, node);
    case AlgorithmType::Text: return std::make_unique<TextAlgorithm>(element, node);
    // Hierarchies and pyramids are not arranged: their children keep what the constraints give them.
    case AlgorithmType::HierarchyChild:
    case AlgorithmType::HierarchyRoot:
    case AlgorithmType::Pyramid:
    case AlgorithmType::Space: return std::make_unique<PlainAlgorithm>(element, node);
  }
  return nullptr;
}

void Algorithm::applyConstraints(float scale, bool recurse) {
  scale_ = scale;
  // The children fill the node's box as it is drawn, which a presentation's scale factors may have resized.
  const int width = node_.box().width().value();
  const int height = node_.box().height().value();
  for (RenderNode* child : node_.renderChildren()) {
    if (!child->dimension(Constraint::Width).parentRelative) child->dimension(Constraint::Width).setValue(width);
    if (!child->dimension(Constraint::Height).parentRelative) child->dimension(Constraint::Height).setValue(height);
  }
  applyLocalConstraints();
  if (!recurse) return;
  for (RenderNode* child : node_.renderChildren())
    if (child->algorithm() != nullptr) child->algorithm()->applyLocalConstraints();
  applyLocalConstraints();
}

bool matches(const char* text, const char* word) { return text != nullptr && std::strcmp(text, word) == 0; }

int transitionTurn(int documentTurn, bool backwards) {
  return backwards ? zvt::Math::normalizeAngle(documentTurn + kHalfTurn, 0) : documentTurn;
}

void Algorithm::applyOnCopy(std::unique_ptr<ParentNodePosition>& saved, std::unique_ptr<ParentNodePosition>& work,
                            float scaleX, float scaleY, float scale, bool recurse) {
  if (!saved) {
    saved = std::make_unique<ParentNodePosition>(node_);
    saved->save();
  }
  work = std::make_unique<ParentNodePosition>(*saved);
  if (scale == 1.0f) {
    Algorithm::applyConstraints(1.0f, recurse);
    return;
  }
  applyScaledConstraints(*saved, scaleX, scaleY, scale, recurse);
}

void Algorithm::applyScaledConstraints(ParentNodePosition& saved, float scaleX, float scaleY, float scale,
                                       bool recurse) {
  const GDIRECTtag box = node_.box().rect();
  node_.box().keptRect() = box;
  saved.scaleParentNode(scaleX, scaleY);
  Algorithm::applyConstraints(scale, recurse);
  ParentNodePosition::writeBox(node_, box);
}

void Algorithm::scaleFixedSizes(float scaleX, float scaleY) {
  for (RenderNode* child : node_.renderChildren()) {
    child->dimension(Constraint::Width).scaleFixed(scaleX);
    child->dimension(Constraint::Height).scaleFixed(scaleY);
  }
}

void Algorithm::applyLocalConstraints() {
  for (LayoutConstraint* c : node_.constraints()) {
    const std::uint32_t type = number(c->type);
    const std::uint32_t refTypeGiven = number(c->refType);
    // The stream may name any type; the node has dimensions for 64.
    if (type >= Constraint::Count || refTypeGiven >= Constraint::Count) continue;
    // A width given as exactly 1.0 is never applied.
    if (type == Constraint::Width && c->hasValue && c->givenValue == kUnitValue) continue;

    const SmartArtNodeSetImpl targets(node_, c->forAxis, c->pointType,
                                      c->forName.empty() ? nullptr : c->forName.c_str());
    if (c->hasValue) {
      for (SmartArtNode* member : targets.nodes()) {
        auto& n = static_cast<RenderNode&>(*member);
        int v = c->value();
        if (c->isInfinite()) {
          RenderNode* parent = n.parentRenderNode();
          if (parent == nullptr)
            throw zvt::Exception(Result::Unsupported, "Unhandled constraint type in RenderNode::setConstraints");
          // The constraint's own value already carries the factor; the parent's value does not.
          v = parent->value(type);
          if (c->factor != kUnitValue) v = scaled(c->factor, v);
        }
        if (fixesOwnSize(*c))
          n.dimension(type).fix(v);
        else
          applyConstraint(*c, n.dimension(type), v, nullptr);
      }
      continue;
    }

    const SmartArtNodeSetImpl references(node_, c->refFor, c->refPointType,
                                         c->refForName.empty() ? nullptr : c->refForName.c_str());
    for (SmartArtNode* member : targets.nodes()) {
      auto& n = static_cast<RenderNode&>(*member);
      RenderNode* reference = nullptr;
      if (references.nodeCount() >= 2) {
        RenderNode* parent = n.parentRenderNode();
        if (references.indexOf(n) >= 0)
          reference = &n;
        else if (parent != nullptr && references.indexOf(*parent) >= 0)
          reference = parent;
        else
          reference = static_cast<RenderNode*>(references.nodeAt(0));
      } else if (references.nodeCount() == 1) {
        reference = static_cast<RenderNode*>(references.nodeAt(0));
      } else {
        continue;
      }
      const std::uint32_t t = refTypeGiven != 0 ? refTypeGiven : type;
      if (type == Constraint::Height && isFontSize(refTypeGiven)) n.fontSizedHeight = true;
      Dimension& source = reference->dimension(t);
      Dimension& target = n.dimension(type);
      if (&source == &target) continue;
      int v = source.value();
      Dimension* linked = reference == &n || isFontSize(refTypeGiven) ? &source : nullptr;
      if (number(c->refFor) == kSelf && number(c->forAxis) != kSelf && t <= Constraint::Top) {
        if (t == Constraint::Bottom || t == Constraint::CenterY || t == Constraint::Top)
          v = zvt::subSat(v, reference->value(Constraint::Top));
        else if (t == Constraint::CenterX || t == Constraint::Left || t == Constraint::Right)
          v = zvt::subSat(v, reference->value(Constraint::Left));
      }
      if (c->factor != kUnitValue) v = scaled(c->factor, v);
      applyConstraint(*c, target, v, linked);
      if (reference == n.parentRenderNode()) target.parentRelative = true;
    }
  }
}

void Algorithm::applyConstraint(LayoutConstraint& c, Dimension& d, int value, Dimension* reference) {
  const auto op = static_cast<std::uint32_t>(c.op);
  // A font size set for other nodes is shared among them; a bound on it only bounds, and never writes the value it
  // refers to.
  const bool bound = op == kAtLeast || op == kAtMost;
  const bool sharedFontSize = number(c.type) == Constraint::PrimaryFontSize && number(c.forAxis) != kSelf && !bound;
  const bool link = sharedFontSize || op == kEqual;
  if (link) {
    // The nodes the constraint selects share its value. The value is taken from the reference on every pass and
    // never linked to it: a linked value writes back into what it follows, so a connector text at 0.8 of the node
    // text would lower the node text by 0.8 on every pass. A link that would close a circle is left out.
    linkUnlessLoop(d, c);
    d.setValue(value);
    return;
  }
  switch (op) {
    case kSetValue: d.setValue(value); return;
    case kAtLeast:
    case kAtMost:
      if (reference != nullptr)
        d.applyMinMaxConstraint(c, *reference);
      else
        d.applyMinMaxConstraint(c, value);
      return;
    default: throw zvt::Exception(Result::BadArgument, "Unknown operator type in Dimension::applyConstraint");
  }
}

CompositeAlgorithm::CompositeAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  // The engine's own number reader: the same in every locale, and blind to hexadecimal, "inf" and "nan".
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::Ar))
    aspectRatio_ = static_cast<float>(zvt::CPPUTILFloatFromString(text));
}

void CompositeAlgorithm::applyConstraints(float scale, bool recurse) {
  RenderNode& n = node();
  const int w = n.box().width().value();
  const int h = n.box().height().value();
  const int widthForHeight = aspectRatio_ != 0 ? zvt::saturate(static_cast<float>(h) * aspectRatio_) : 0;
  const int heightForWidth = aspectRatio_ != 0 ? zvt::saturate(static_cast<float>(w) / aspectRatio_) : 0;
  // Without an aspect ratio, or with a box that already keeps it, the constraints apply to the box as it is.
  if (aspectRatio_ != 0 && w > widthForHeight) {
    n.box().width().setValue(widthForHeight);
    Algorithm::applyConstraints(scale, recurse);
    n.box().width().setValue(w);
  } else if (aspectRatio_ != 0 && h > heightForWidth) {
    n.box().height().setValue(heightForWidth);
    Algorithm::applyConstraints(scale, recurse);
    n.box().height().setValue(h);
  } else {
    Algorithm::applyConstraints(scale, recurse);
  }
}

}  // namespace smartarttovect
