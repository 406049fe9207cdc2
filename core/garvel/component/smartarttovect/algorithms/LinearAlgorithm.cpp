#include "garvel/component/smartarttovect/algorithms/LinearAlgorithm.h"

#include <cmath>

#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

constexpr float kSticksOut = 0.9f;

HorizAlign horizontal(const char* text) {
  return matches(text, "l") ? HorizAlign::Left : matches(text, "r") ? HorizAlign::Right : HorizAlign::Center;
}

VertAlign vertical(const char* text) {
  return matches(text, "b") ? VertAlign::Bottom : matches(text, "t") ? VertAlign::Top : VertAlign::Middle;
}

}  // namespace

LinearAlgorithm::LinearAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  if (const char* direction = element.getParam(SODIAGRAM_PARAMtag::LinDir)) {
    vertical_ = matches(direction, "fromB") || matches(direction, "fromT");
    reversed_ = matches(direction, "fromB") || matches(direction, "fromR");
  }
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::NodeHorzAlign)) nodeHorzAlign_ = horizontal(text);
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::NodeVertAlign)) nodeVertAlign_ = vertical(text);
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::HorzAlign)) horzAlign_ = horizontal(text);
  if (const char* text = element.getParam(SODIAGRAM_PARAMtag::VertAlign)) vertAlign_ = vertical(text);
}

void LinearAlgorithm::applyConstraints(float scale, bool recurse) {
  // The first pass is the one before the positions are saved.
  if (reversed_ && !saved_) turnTransitionsAlongRun();
  // The node shrinks both ways: the children's sizes along the run may follow their sizes across it, as a column's
  // heights follow its widths, and a node shrunk along the run alone would leave such a run as long as before. A
  // fixed size gives way along the run only; across it, it fits as it is.
  scaleFixedSizes(vertical_ ? 1.0f : scale, vertical_ ? scale : 1.0f);
  applyOnCopy(saved_, work_, scale, scale, scale, recurse);
}

float LinearAlgorithm::layout(zvt::ZVVect&, zvt::ZVText&) {
  if (!work_) return 1.0f;
  ParentNodePosition& pos = *work_;
  const GDIRECTtag& target = pos.targetRect();
  const int x = !vertical_ && reversed_ ? zvt::subSat(target.right, target.left) : 0;
  const int y = vertical_ && reversed_ ? zvt::subSat(target.bottom, target.top) : 0;
  if (place(pos, x, y)) {
    if (vertical_)
      pos.alignNodes(nodeHorzAlign_);
    else
      pos.alignNodes(nodeVertAlign_);
    pos.blockAlign(horzAlign_);
    pos.blockAlign(vertAlign_);
  }
  pos.save();
  if (!pos.exceedsTargetRect()) return 1.0f;
  const float s = pos.estimateScale();
  return s < 1.0f || std::isnan(s) ? s : kSticksOut;
}

void LinearAlgorithm::turnTransitionsAlongRun() {
  for (RenderNode* child : node().renderChildren()) {
    SmartArtShape* shape = child->shape();
    if (child->space && shape != nullptr) shape->setRotation(transitionTurn(shape->rotation(), true));
  }
}

bool LinearAlgorithm::place(ParentNodePosition& pos, int x, int y) {
  // The run ends where its last child that takes room ends: empty space nodes stand outside every bounding box, so
  // the run is measured as the fit test measures it, and a run that passes one passes the other.
  int end = vertical_ ? y : x;
  for (ChildNodePosition& child : pos.children()) {
    zvt::DynamicRect<int>& box = child.node().box();
    if (vertical_) {
      box.left().setValue(x);
      if (reversed_) {
        box.bottom().setValue(y);
        y = box.top().value();
      } else {
        box.top().setValue(y);
        y = box.bottom().value();
      }
    } else {
      box.top().setValue(y);
      if (reversed_) {
        box.right().setValue(x);
        x = box.left().value();
      } else {
        box.left().setValue(x);
        x = box.right().value();
      }
    }
    if (child.node().takesRoom()) end = vertical_ ? y : x;
  }
  const GDIRECTtag& target = pos.targetRect();
  return vertical_ ? target.top <= end && end <= target.bottom : target.left <= end && end <= target.right;
}

}  // namespace smartarttovect
