#include "garvel/component/smartarttovect/algorithms/CycleAlgorithm.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"

namespace smartarttovect {

namespace {

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr int kTenthsPerDegree = 10;
constexpr float kPi = 3.1415927f;
constexpr float kHalfTurnDegrees = 180.0f;
constexpr float kOverlap = 0.5f;
constexpr float kTouch = 1.0f;
constexpr float kGap = 1.5f;

int number(const char* text) { return zvt::saturate(std::strtol(text, nullptr, 10)); }

int halfDiagonal(RenderNode& n) {
  const auto w = static_cast<float>(n.box().width().value());
  const auto h = static_cast<float>(n.box().height().value());
  return zvt::saturate(zvt::Math::sqrt(w * w + h * h)) / 2;
}

void centreAt(RenderNode& n, int x, int y) {
  n.box().centerX().setValue(x);
  n.box().centerY().setValue(y);
}

GDIPOINTtag centreOf(RenderNode& n) { return {n.box().centerX().value(), n.box().centerY().value()}; }

bool isTransition(RenderNode& n) { return n.isElementType(elementType(ElementType::SiblingTransition)); }

/// The room between two children: the distance of their centres less their half diagonals.
int gapBetween(RenderNode& a, RenderNode& b) {
  const GDIPOINTtag pa = centreOf(a);
  const GDIPOINTtag pb = centreOf(b);
  return zvt::Geometry::distanceBetweenPoints(pa.x, pa.y, pb.x, pb.y) - halfDiagonal(a) - halfDiagonal(b);
}

/// The angular slots that the circle children share. A whole turn closes on itself, so n children take n slots;
/// a span that stops short of a whole turn ends on its last child, so they take n - 1. A cycle of nodes and the
/// transitions between them whose last transition is hidden keeps that transition's slot, so its last node stands
/// as far from the first as every node from the next.
bool closesOnItself(int span) { return span % kFullTurn == 0 && span != 0; }

int slotsFor(std::span<ChildNodePosition> circle, int span) {
  const auto count = static_cast<int>(circle.size());
  if (!closesOnItself(span)) return std::max(count - 1, 1);
  const bool hasTransitions = std::any_of(circle.begin(), circle.end(), [](auto& c) { return isTransition(c.node()); });
  return hasTransitions && !circle.empty() && !isTransition(circle.back().node()) ? count + 1 : count;
}

}  // namespace

CycleAlgorithm::CycleAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::StAng)) startAngle_ = number(text);
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::SpanAng)) spanAngle_ = number(text);
  centreFirstNode_ = matches(element.getParam(SODIAGRAM_PARAMtag::CtrShpMap), "fNode");
  rotateAlongPath_ = matches(element.getParam(SODIAGRAM_PARAMtag::RotPath), "alongPath");
}

void CycleAlgorithm::applyConstraints(float scale, bool recurse) {
  if (!saved_) {
    saved_ = std::make_unique<ParentNodePosition>(node());
    saved_->save();
  } else {
    saved_->restore();
  }
  work_ = std::make_unique<ParentNodePosition>(node());
  scaleFixedSizes(scale, scale);
  if (scale == 1.0f) {
    Algorithm::applyConstraints(1.0f, recurse);
    return;
  }
  applyScaledConstraints(*saved_, scale, scale, scale, recurse);
}

float CycleAlgorithm::layout(zvt::ZVVect&, zvt::ZVText&) {
  if (!work_) return kTouch;
  std::vector<ChildNodePosition>& children = work_->children();
  const GDIRECTtag& t = work_->targetRect();
  RenderNode* centre = centreFirstNode_ && !children.empty() ? &children.front().node() : nullptr;
  const std::size_t first = centre != nullptr ? 1 : 0;

  const std::span<ChildNodePosition> circle(children.begin() + static_cast<std::ptrdiff_t>(first), children.end());
  // The children that take room on the circle, in order; space nodes only hold their angular slots.
  std::vector<RenderNode*> placed;
  int largest = 0;
  for (ChildNodePosition& child : circle) {
    RenderNode& n = child.node();
    if (n.space) continue;
    largest = std::max({largest, n.box().width().value(), n.box().height().value()});
    placed.push_back(&n);
  }
  const int half = largest / 2;
  const int cx = static_cast<int>((std::int64_t{t.left} + t.right) / 2);
  const int cy = static_cast<int>((std::int64_t{t.top} + t.bottom) / 2);
  const int radius = std::min(zvt::subSat(t.right, t.left), zvt::subSat(t.bottom, t.top)) / 2;
  if (centre != nullptr) centreAt(*centre, cx, cy);

  // Angles are measured clockwise on the page from straight above the centre, in whole degrees; the children
  // follow one another clockwise for a positive span.
  const int slots = slotsFor(circle, spanAngle_);
  const auto r = static_cast<float>(zvt::subSat(radius, half));
  for (std::size_t k = 0; k < circle.size(); ++k) {
    RenderNode& n = circle[k].node();
    const int offset = static_cast<int>(static_cast<std::int64_t>(k) * spanAngle_ / slots);
    const int angle = zvt::addSat(startAngle_, offset);
    const float theta = static_cast<float>(zvt::subSat(kQuarterTurn, angle)) * kPi / kHalfTurnDegrees;
    centreAt(n, zvt::addSat(zvt::saturate(r * zvt::Math::cos(theta)), cx),
             zvt::subSat(cy, zvt::saturate(r * zvt::Math::sin(theta))));
    // A shape turned along the path keeps its right-hand side pointing the way the cycle runs: clockwise turns
    // are positive, and a negative span runs the other way round.
    const int along = spanAngle_ < 0 ? zvt::addSat(angle, kHalfTurn) : angle;
    if (rotateAlongPath_ && n.shape() != nullptr) n.shape()->setPathRotation(zvt::mulSat(along, kTenthsPerDegree));
  }
  if (placed.size() < 2) return kTouch;

  // Every pair of neighbours that take room is measured, and the last with the first where the circle closes.
  int measure = gapBetween(*placed[0], *placed[1]);
  for (std::size_t i = 2; i < placed.size(); ++i) measure = std::min(measure, gapBetween(*placed[i - 1], *placed[i]));
  if (placed.size() > 2 && closesOnItself(spanAngle_))
    measure = std::min(measure, gapBetween(*placed.back(), *placed.front()));
  if (centre != nullptr) {
    const GDIPOINTtag pa = centreOf(*placed.front());
    const int toCentre = zvt::Geometry::distanceBetweenPoints(pa.x, pa.y, cx, cy) - half -
                         std::max(centre->box().width().value(), centre->box().height().value()) / 2;
    measure = std::min(measure, toCentre);
  }
  return measure < 0 ? kOverlap : measure == 0 ? kTouch : kGap;
}

}  // namespace smartarttovect
