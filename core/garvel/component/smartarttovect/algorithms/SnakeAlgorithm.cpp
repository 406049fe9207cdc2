/*
 * Places a node's children in wrapping lines and reports by what ratio they should shrink or grow.
 * Layout works on the working position that the constraints step handed to the base helper, and
 * reports 1 while there is none. It repeats the whole placement on larger areas until one
 * succeeds. Rows and columns share one routine, which takes the two axes as parameters and lets a
 * failed pass end early, since the next pass rebuilds every line from nothing.
 */
#include "garvel/component/smartarttovect/algorithms/SnakeAlgorithm.h"

#include <limits>

#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

// An area that still does not fit after this many doublings never will: its size is 0 or its content too large.
constexpr int kMostDoublings = 30;
// Floor for a request to grow, so that a small gap still yields a ratio clearly above 1.
constexpr float kGrowAtLeast = 1.01f;

/// The room that child `i` needs along a line: a drawn transition between two nodes keeps to the line of the node it
/// leads to, so that no line ends with an arrow that points at nothing.
int lengthWithNext(std::vector<ChildNodePosition>& children, std::size_t i, const Axis& axis) {
  RenderNode& n = children[i].node();
  int size = (n.box().*axis.span)().length().value();
  // A transition that comes last, or whose next child takes no room, is measured by its own length
  // alone.
  if (n.space && i + 1 < children.size() && children[i + 1].node().takesRoom())
    size = zvt::addSat(size, (children[i + 1].node().box().*axis.span)().length().value());
  return size;
}

}  // namespace

SnakeAlgorithm::SnakeAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  const char* grow = element.getParam(SODIAGRAM_PARAMtag::GrDir);
  // Any other value leaves 0, the top left corner.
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
  scaleFixedSizes(scale, scale);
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
    // Corners 1 and 2 lie on the right and 2 and 3 at the bottom, so corner 2 runs from the end on
    // both axes. The start edges are taken anew on each attempt because w and h may have doubled.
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
    // The ratio mirrors the area: a placement that first succeeds after three doublings reports
    // 0.125.
    ratio *= 0.5f;
    w = zvt::mulSat(w, 2);  // a target turned inside out has negative sides
    h = zvt::mulSat(h, 2);
  }
  // Still exactly 1 only if the first attempt succeeded. A placement in a doubled area does not
  // match the target, so it is not saved.
  if (ratio == 1.0f) {
    pos.save();
    const GDIRECTtag& b = pos.boundingRect();
    const int tw = zvt::subSat(target.right, target.left);
    const int th = zvt::subSat(target.bottom, target.top);
    const int bw = zvt::subSat(b.right, b.left);
    const int bh = zvt::subSat(b.bottom, b.top);
    if (tw > bw || th > bh) {
      // The mean of both directions: a target of 1000 × 600 around content of 500 × 600 gives (2 +
      // 1) / 2 = 1.5. With 1000 × 500 around 990 × 500 the mean is about 1.005, which the floor
      // lifts to 1.01.
      const float grow =
          (static_cast<float>(tw) / static_cast<float>(bw) + static_cast<float>(th) / static_cast<float>(bh)) * 0.5f;
      ratio = grow > kGrowAtLeast ? grow : kGrowAtLeast;
    }
  }
  return ratio;
}

bool SnakeAlgorithm::horizontalSnake(ParentNodePosition& pos, int x, int y, int w, int h, int spacing, bool fromRight,
                                     bool fromBottom) {
  return snake(pos, {kAcross, x, w, fromRight}, {kDown, y, h, fromBottom}, spacing, placeOf(horzAlign_),
               placeOf(vertAlign_));
}

// Lines run down and stack across, so the axes and the two alignments swap places together.
bool SnakeAlgorithm::verticalSnake(ParentNodePosition& pos, int x, int y, int w, int h, int spacing, bool fromRight,
                                   bool fromBottom) {
  return snake(pos, {kDown, y, h, fromBottom}, {kAcross, x, w, fromRight}, spacing, placeOf(vertAlign_),
               placeOf(horzAlign_));
}

bool SnakeAlgorithm::snake(ParentNodePosition& pos, Run along, Run across, int spacing, Place alongPlace,
                           Place acrossPlace) {
  pos.removeAllGroups();
  GroupPosition* line = &pos.createGroup();
  std::vector<ChildNodePosition>& children = pos.children();
  // Read before the loop below overwrites the shapes' rotations. Later passes, which may run a
  // line the other way, must start from the document's turn and not from the one set last.
  if (documentTurns_.size() != children.size()) {
    documentTurns_.clear();
    for (ChildNodePosition& child : children)
      documentTurns_.push_back(child.node().shape() != nullptr ? child.node().shape()->rotation() : 0);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    ChildNodePosition& child = children[i];
    RenderNode& n = child.node();
    zvt::DynamicDimension<int>& length = (n.box().*along.axis.span)();
    zvt::DynamicDimension<int>& breadth = (n.box().*across.axis.span)();
    // A child that takes no room still gets a position and moves the edge on, but it can neither
    // start a new line nor make the placement fail.
    const bool counts = n.takesRoom();
    if (counts) {
      const int size = lengthWithNext(children, i, along.axis);
      // With an extent of 1000 and the edge at 700, a transition of 100 followed by a node of 300
      // needs 1100, so both move to the next line.
      const bool fits = along.fromEnd ? zvt::subSat(along.at, size) >= 0 : zvt::addSat(size, along.at) <= along.extent;
      if (!fits) {
        // The finished line's bounds, not the last child's, set where the next one begins, so that
        // it clears the broadest child. Rows ending at 200 with a spacing of 50 continue at 250.
        const GDIRECTtag r = line->calcBoundingRect();
        // Must precede the reset of the edge below, which depends on the new direction. `along` is
        // a copy, so the next pass starts in the original direction again.
        if (reverseContinue_) along.fromEnd = !along.fromEnd;
        across.at =
            across.fromEnd ? zvt::subSat(r.*across.axis.start, spacing) : zvt::addSat(r.*across.axis.end, spacing);
        along.at = along.fromEnd ? along.extent : 0;
        line = &pos.createGroup();
      }
    }
    // Setting one edge and reading back the opposite one gives the place where the next child
    // touches. A child too long even for a fresh line fails here.
    if (along.fromEnd) {
      length.end().setValue(along.at);
      along.at = length.start().value();
      if (counts && along.at < 0) return false;
    } else {
      length.start().setValue(along.at);
      along.at = length.end().value();
      if (counts && along.at > along.extent) return false;
    }
    if (across.fromEnd) {
      breadth.end().setValue(across.at);
      if (counts && breadth.start().value() < 0) return false;
    } else {
      breadth.start().setValue(across.at);
      if (counts && breadth.end().value() > across.extent) return false;
    }
    // A transition points along its line, which may run either way.
    if (n.space && n.shape() != nullptr) n.shape()->setRotation(transitionTurn(documentTurns_[i], along.fromEnd));
    line->addNode(child);
  }
  // Alignment waits until every child is placed, because it needs the finished lines: first nodes
  // within their line, then the lines among themselves, then the whole block on both axes.
  pos.alignGroupNodes(across.axis, acrossPlace);
  pos.alignGroups(along.axis, alongPlace);
  pos.blockAlign(along.axis, alongPlace);
  pos.blockAlign(across.axis, acrossPlace);
  return true;
}

}  // namespace smartarttovect
