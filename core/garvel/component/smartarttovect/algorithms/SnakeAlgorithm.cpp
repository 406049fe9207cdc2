#include "garvel/component/smartarttovect/algorithms/SnakeAlgorithm.h"

#include <cstring>
#include <limits>

#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

// An area that still does not fit after this many doublings never will: its size is 0 or its content too large.
constexpr int kMostDoublings = 30;
constexpr float kGrowAtLeast = 1.01f;

int widthOf(RenderNode& n) { return n.box().width().value(); }
int heightOf(RenderNode& n) { return n.box().height().value(); }

}  // namespace

SnakeAlgorithm::SnakeAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  const char* grow = element.getParam(SODIAGRAM_PARAMtag::GrDir);
  growDirection_ = matches(grow, "tR") ? 1 : matches(grow, "bR") ? 2 : matches(grow, "bL") ? 3 : 0;
  reverseContinue_ = matches(element.getParam(SODIAGRAM_PARAMtag::ContDir), "revDir");
  flowColumns_ = matches(element.getParam(SODIAGRAM_PARAMtag::FlowDir), "col");
  const char* vertical = element.getParam(SODIAGRAM_PARAMtag::VertAlign);
  if (matches(vertical, "b")) vertAlign_ = VertAlign::Bottom;
  if (matches(vertical, "t")) vertAlign_ = VertAlign::Top;
  const char* horizontal = element.getParam(SODIAGRAM_PARAMtag::HorzAlign);
  if (matches(horizontal, "r")) horzAlign_ = HorizAlign::Right;
  if (matches(horizontal, "l")) horzAlign_ = HorizAlign::Left;
}

void SnakeAlgorithm::applyConstraints(float scale, bool recurse) {
  applyOnCopy(saved_, work_, scale, scale, scale, recurse);
}

float SnakeAlgorithm::layout(zvt::ZVVect&, zvt::ZVText&) {
  if (!work_) return 1.0f;
  ParentNodePosition& pos = *work_;
  const GDIRECTtag& target = pos.targetRect();
  int w = zvt::subSat(target.right, target.left);
  int h = zvt::subSat(target.bottom, target.top);
  const int spacing = node().value(Constraint::Spacing);
  float ratio = 1.0f;
  for (int attempt = 0;; ++attempt) {
    const bool fromRight = growDirection_ == 1 || growDirection_ == 2;
    const bool fromBottom = growDirection_ == 2 || growDirection_ == 3;
    const int x = fromRight ? w : 0;
    const int y = fromBottom ? h : 0;
    const bool placed = flowColumns_ ? verticalSnake(pos, x, y, w, h, spacing, fromRight, fromBottom)
                                     : horizontalSnake(pos, x, y, w, h, spacing, fromRight, fromBottom);
    if (placed) break;
    // Stop before a doubled size would overflow, or when doubling cannot help.
    if (attempt == kMostDoublings || w > std::numeric_limits<int>::max() / 2 || h > std::numeric_limits<int>::max() / 2)
      return ratio;
    ratio *= 0.5f;
    w = zvt::mulSat(w, 2);  // a target turned inside out has negative sides
    h = zvt::mulSat(h, 2);
  }
  if (ratio == 1.0f) {
    pos.save();
    const GDIRECTtag& b = pos.boundingRect();
    const int tw = zvt::subSat(target.right, target.left);
    const int th = zvt::subSat(target.bottom, target.top);
    const int bw = zvt::subSat(b.right, b.left);
    const int bh = zvt::subSat(b.bottom, b.top);
    if (tw > bw || th > bh) {
      const float grow =
          (static_cast<float>(tw) / static_cast<float>(bw) + static_cast<float>(th) / static_cast<float>(bh)) * 0.5f;
      ratio = grow > kGrowAtLeast ? grow : kGrowAtLeast;
    }
  }
  return ratio;
}

bool SnakeAlgorithm::horizontalSnake(ParentNodePosition& pos, int x, int y, int w, int h, int spacing, bool fromRight,
                                     bool fromBottom) {
  pos.removeAllGroups();
  GroupPosition* row = &pos.createGroup();
  for (ChildNodePosition& child : pos.children()) {
    RenderNode& n = child.node();
    if (!n.space) {
      const bool fits = fromRight ? zvt::subSat(x, widthOf(n)) >= 0 : zvt::addSat(widthOf(n), x) <= w;
      if (!fits) {
        const GDIRECTtag r = row->calcBoundingRect();
        if (reverseContinue_) fromRight = !fromRight;
        y = fromBottom ? zvt::subSat(r.top, spacing) : zvt::addSat(r.bottom, spacing);
        x = fromRight ? w : 0;
        row = &pos.createGroup();
      }
    }
    if (fromRight) {
      n.box().right().setValue(x);
      x = n.box().left().value();
      if (!n.space && x < 0) return false;
    } else {
      n.box().left().setValue(x);
      x = n.box().right().value();
      if (!n.space && x > w) return false;
    }
    if (fromBottom) {
      n.box().bottom().setValue(y);
      if (!n.space && n.box().top().value() < 0) return false;
    } else {
      n.box().top().setValue(y);
      if (!n.space && n.box().bottom().value() > h) return false;
    }
    row->addNode(child);
  }
  pos.alignGroupNodes(vertAlign_);
  pos.alignGroups(horzAlign_);
  pos.blockAlign(horzAlign_);
  pos.blockAlign(vertAlign_);
  return true;
}

bool SnakeAlgorithm::verticalSnake(ParentNodePosition& pos, int x, int y, int w, int h, int spacing, bool fromRight,
                                   bool fromBottom) {
  pos.removeAllGroups();
  GroupPosition* column = &pos.createGroup();
  for (ChildNodePosition& child : pos.children()) {
    RenderNode& n = child.node();
    if (!n.space) {
      const bool fits = fromBottom ? zvt::subSat(y, heightOf(n)) >= 0 : zvt::addSat(heightOf(n), y) <= h;
      if (!fits) {
        const GDIRECTtag r = column->calcBoundingRect();
        if (reverseContinue_) fromBottom = !fromBottom;
        x = fromRight ? zvt::subSat(r.left, spacing) : zvt::addSat(r.right, spacing);
        y = fromBottom ? h : 0;
        column = &pos.createGroup();
      }
    }
    if (fromBottom) {
      n.box().bottom().setValue(y);
      y = n.box().top().value();
      if (!n.space && y < 0) return false;
    } else {
      n.box().top().setValue(y);
      y = n.box().bottom().value();
      if (!n.space && y > h) return false;
    }
    if (fromRight) {
      n.box().right().setValue(x);
      if (!n.space && n.box().left().value() < 0) return false;
    } else {
      n.box().left().setValue(x);
      if (!n.space && n.box().right().value() > w) return false;
    }
    column->addNode(child);
  }
  pos.alignGroupNodes(horzAlign_);
  pos.alignGroups(vertAlign_);
  pos.blockAlign(vertAlign_);
  pos.blockAlign(horzAlign_);
  return true;
}

}  // namespace smartarttovect
