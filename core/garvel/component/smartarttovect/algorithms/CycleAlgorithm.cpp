#include "garvel/component/smartarttovect/algorithms/CycleAlgorithm.h"

#include <algorithm>
#include <cstdlib>

#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"

namespace smartarttovect {

namespace {

constexpr int kQuarterTurn = 90;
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

}  // namespace

CycleAlgorithm::CycleAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::StAng))
    startAngle_ = zvt::addSat(number(text), kQuarterTurn);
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

  int largest = 0;
  int counted = 0;
  RenderNode* a = nullptr;
  RenderNode* b = nullptr;
  for (std::size_t i = first; i < children.size(); ++i) {
    RenderNode& n = children[i].node();
    if (n.space) continue;
    largest = std::max({largest, n.box().width().value(), n.box().height().value()});
    ++counted;
    if (a == nullptr)
      a = &n;
    else if (b == nullptr)
      b = &n;
  }
  const int half = largest / 2;
  const int cx = static_cast<int>((std::int64_t{t.left} + t.right) / 2);
  const int cy = static_cast<int>((std::int64_t{t.top} + t.bottom) / 2);
  const int radius = std::min(zvt::subSat(t.right, t.left), zvt::subSat(t.bottom, t.top)) / 2;
  if (centre != nullptr) centreAt(*centre, cx, cy);

  const auto count = static_cast<int>(children.size() - first);
  const auto r = static_cast<float>(zvt::subSat(radius, half));
  for (int k = 0; k < count; ++k) {
    RenderNode& n = children[first + static_cast<std::size_t>(k)].node();
    const int offset = static_cast<int>(std::int64_t{k} * spanAngle_ / count);
    const float theta = static_cast<float>(zvt::addSat(offset, startAngle_)) * kPi / kHalfTurnDegrees;
    centreAt(n, zvt::addSat(zvt::saturate(r * zvt::Math::cos(theta)), cx),
             zvt::subSat(cy, zvt::saturate(r * zvt::Math::sin(theta))));
    if (rotateAlongPath_ && n.shape() != nullptr) n.shape()->setPathRotation(zvt::mulSat(-offset, 10));
  }
  if (counted < 2) return kTouch;

  const auto centreOf = [](RenderNode& n) { return GDIPOINTtag{n.box().centerX().value(), n.box().centerY().value()}; };
  const GDIPOINTtag pa = centreOf(*a);
  const GDIPOINTtag pb = centreOf(*b);
  int measure = zvt::Geometry::distanceBetweenPoints(pa.x, pa.y, pb.x, pb.y) - halfDiagonal(*a) - halfDiagonal(*b);
  if (centre != nullptr) {
    const int toCentre = zvt::Geometry::distanceBetweenPoints(pa.x, pa.y, cx, cy) - half -
                         std::max(centre->box().width().value(), centre->box().height().value()) / 2;
    measure = std::min(measure, toCentre);
  }
  return measure < 0 ? kOverlap : measure == 0 ? kTouch : kGap;
}

}  // namespace smartarttovect
