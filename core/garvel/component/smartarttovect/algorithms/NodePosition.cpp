/*
 * Reads, moves and restores the boxes of a render node and its children, so that layout algorithms
 * can try an arrangement and measure how it fits. A parent position wraps the children once, in
 * order, and its groups refer to them by index; moves go straight to the nodes' live boxes. save()
 * records those boxes and derives the bounds, the fit flag and the scale estimate from them, so it
 * must run before restore() or any of those readings, and again after further moves. Horizontal
 * and vertical calls share one implementation, which takes an Axis and a Place.
 */
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"

#include <algorithm>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

// Division truncates towards zero, so an odd distance loses its half unit either way: 5 gives 2
// and -5 gives -2.
int half(int value) { return value / 2; }

// Returns a copy, so edges read before a move keep their old values while the node's box changes.
GDIRECTtag currentBox(RenderNode& node) { return node.box().rect(); }

int extentOf(const GDIRECTtag& rect, const Axis& axis) {
  return static_cast<int>(std::int64_t{rect.*axis.end} - rect.*axis.start);
}

/// The distance that aligns [start, end] within [0, extent].
int blockDistance(Place place, int start, int end, int extent) {
  // With an extent of 100 and a block at [10, 50], Start gives -10, End gives 50 and Middle gives
  // (100 - 10 - 50) / 2 = 20, which puts the block at [30, 70].
  if (place == Place::Start) return -start;
  if (place == Place::End) return zvt::subSat(extent, end);
  if (place == Place::Middle) return half(zvt::saturate(std::int64_t{extent} - start - end));
  return 0;
}

}  // namespace

Place placeOf(HorizAlign align) {
  switch (align) {
    case HorizAlign::Left: return Place::Start;
    case HorizAlign::Right: return Place::End;
    case HorizAlign::Center: return Place::Middle;
  }
  // Reached only by a value that matches no enumerator; None then yields a distance of 0, so
  // nothing moves.
  return Place::None;
}

Place placeOf(VertAlign align) {
  switch (align) {
    case VertAlign::Top: return Place::Start;
    case VertAlign::Bottom: return Place::End;
    case VertAlign::Middle: return Place::Middle;
  }
  return Place::None;
}

// Edges are compared one by one, so the result covers the gap between two rectangles that do not
// touch.
void widen(GDIRECTtag& rect, const GDIRECTtag& by) {
  rect.left = std::min(rect.left, by.left);
  rect.top = std::min(rect.top, by.top);
  rect.right = std::max(rect.right, by.right);
  rect.bottom = std::max(rect.bottom, by.bottom);
}

// ---- child positions

void ChildNodePosition::save() {
  savedRect_ = currentBox(node_);
  saved_ = true;
}

void ChildNodePosition::restore() {
  // savedRect_ starts as all zeros, so restoring without a save would collapse the node to an
  // empty box at the origin.
  if (!saved_) throw zvt::Exception(Result::Unsupported, "ChildNodePosition::restore(): save() has not been called");
  ParentNodePosition::writeBox(node_, savedRect_);
}

// This is the live box by reference, not savedRect_: it follows later moves, so copy it to keep
// the old edges.
const GDIRECTtag& ChildNodePosition::boundingRect() const { return node_.box().rect(); }

// ---- groups

int GroupPosition::indexOf(const ChildNodePosition& child) const {
  // Children are matched by address, so the matching child of a copied parent is not found here
  // and gives -1.
  const auto& all = parent_.children();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (&all[i] == &child) return static_cast<int>(i);
  return -1;
}

void GroupPosition::addNode(ChildNodePosition& child) {
  indexes_.push_back(indexOf(child));
  if (child.node().takesRoom()) onlySpaceNodes_ = false;
}

void GroupPosition::removeNode(ChildNodePosition& child) {
  const auto found = std::find(indexes_.begin(), indexes_.end(), indexOf(child));
  if (found == indexes_.end()) return;
  indexes_.erase(found);
  // The child taken out may have been the only one with room, so the flag is worked out again from
  // the members that remain.
  onlySpaceNodes_ = true;
  for (int i = 0; i < size(); ++i)
    if (nodeAt(i).node().takesRoom()) onlySpaceNodes_ = false;
}

void GroupPosition::clear() {
  indexes_.clear();
  onlySpaceNodes_ = true;
}

ChildNodePosition& GroupPosition::nodeAt(int index) const {
  auto& all = parent_.children();
  if (index < 0 || index >= size()) throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  // The index is checked twice: first as a position in the group, then as a position in the
  // parent's children, because addNode() may have stored -1.
  const int held = indexes_[static_cast<std::size_t>(index)];
  if (held < 0 || held >= static_cast<int>(all.size()))
    throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return all[static_cast<std::size_t>(held)];
}

GDIRECTtag GroupPosition::calcBoundingRect() const {
  GDIRECTtag rect{0, 0, 0, 0};
  if (indexes_.empty()) return rect;
  // Empty space nodes have no extent worth bounding, but the group still needs a position to be
  // aligned from, hence a point rather than a box.
  if (onlySpaceNodes_) {
    const GDIRECTtag& first = nodeAt(0).boundingRect();
    return {first.left, first.top, first.left, first.top};
  }
  bool any = false;
  for (int i = 0; i < size(); ++i) {
    ChildNodePosition& member = nodeAt(i);
    if (!member.node().takesRoom()) continue;
    const GDIRECTtag box = member.boundingRect();
    // The first member that counts replaces the zero rectangle; widening it instead would pull the
    // origin into the bounds.
    if (!any)
      rect = box;
    else
      widen(rect, box);
    any = true;
  }
  return rect;
}

void GroupPosition::shift(const Axis& axis, int d) {
  for (int i = 0; i < size(); ++i) ParentNodePosition::move(nodeAt(i).node(), axis, d);
}

void GroupPosition::shiftHorizontal(int d) { shift(kAcross, d); }
void GroupPosition::shiftVertical(int d) { shift(kDown, d); }

void GroupPosition::alignNodes(const Axis& axis, Place place) {
  // The bounds are taken once, before any member moves, so that all members align to the same
  // edges.
  const GDIRECTtag r = calcBoundingRect();
  for (int i = 0; i < size(); ++i) {
    RenderNode& node = nodeAt(i).node();
    const GDIRECTtag box = currentBox(node);
    int d = 0;
    if (place == Place::Start) d = zvt::subSat(r.*axis.start, box.*axis.start);
    if (place == Place::End) d = zvt::subSat(r.*axis.end, box.*axis.end);
    // Sums of edges are compared, which halves only once: bounds [0, 100] and a box [10, 30] give
    // (100 - 40) / 2 = 30, so the box lands at [40, 60].
    if (place == Place::Middle)
      d = half(zvt::saturate(std::int64_t{r.*axis.start} + r.*axis.end - box.*axis.start - box.*axis.end));
    if (d != 0) ParentNodePosition::move(node, axis, d);
  }
}

void GroupPosition::alignNodes(HorizAlign align) { alignNodes(kAcross, placeOf(align)); }
void GroupPosition::alignNodes(VertAlign align) { alignNodes(kDown, placeOf(align)); }

// ---- parent positions

ParentNodePosition::ParentNodePosition(RenderNode& node) : node_(node) {
  const GDIRECTtag box = currentBox(node);
  // The target is the node's size placed at the origin, so child boxes are measured from the
  // node's top left corner. It is fixed here and does not follow a later scaleParentNode().
  targetRect_ = {0, 0, widthOf(box), heightOf(box)};
  for (RenderNode* child : node.renderChildren()) children_.emplace_back(*child);
}

ParentNodePosition::ParentNodePosition(const ParentNodePosition& other)
    : node_(other.node_),
      children_(other.children_),
      targetRect_(other.targetRect_),
      saved_(other.saved_),
      savedRect_(other.savedRect_),
      childBounds_(other.childBounds_),
      exceedsTarget_(other.exceedsTarget_),
      scaleEstimate_(other.scaleEstimate_) {
  // A group holds a reference to its parent, so each is rebuilt against this copy; its indexes
  // still hold because the children were copied in the same order. Both parents refer to the same
  // render nodes, so a move through one shows in the other.
  for (const auto& group : other.groups_) groups_.push_back(std::make_unique<GroupPosition>(*this, *group));
}

void ParentNodePosition::move(RenderNode& node, const Axis& axis, int d) {
  zvt::DynamicDimension<int>& span = (node.box().*axis.span)();
  // Centre, start and end are each read and shifted by d in turn, so none may be recomputed from
  // another in between, or it would shift twice.
  span.setUpdating(true);
  span.center().setValue(zvt::addSat(span.center().value(), d));
  span.start().setValue(zvt::addSat(span.start().value(), d));
  span.end().setValue(zvt::addSat(span.end().value(), d));
  span.setUpdating(false);
}

void ParentNodePosition::writeBox(RenderNode& node, const GDIRECTtag& rect) {
  RenderNode::placeSpan(node.box().horizontal(), rect.left, rect.right);
  RenderNode::placeSpan(node.box().vertical(), rect.top, rect.bottom);
}

void ParentNodePosition::requireSaved(const char* message) const {
  // Without this check the defaults, a scale of 1 and no overrun, would pass for a measured fit.
  if (!saved_) throw zvt::Exception(Result::Unsupported, message);
}

void ParentNodePosition::save() {
  for (ChildNodePosition& child : children_) child.save();
  savedRect_ = currentBox(node_);
  saved_ = true;
  // Without a child that counts the children are taken to fill the target exactly.
  childBounds_ = targetRect_;
  // The seed survives only when no child takes room; otherwise the first one that does replaces
  // it.
  calculateBoundingRect(childBounds_);
  exceedsTarget_ = childBounds_.left < targetRect_.left || childBounds_.top < targetRect_.top ||
                   childBounds_.right > targetRect_.right || childBounds_.bottom > targetRect_.bottom;
  // A target of 200 by 100 with children spanning 250 by 100 gives ratios of 0.8 and 1, so the
  // estimate is 0.8. Only sizes count here: children that fit in size but lie outside the area
  // give 1 or more while exceedsTarget_ is true. Bounds of zero length divide by zero in floating
  // point, giving infinity or NaN, so callers must expect both.
  const float widthRatio = static_cast<float>(widthOf(targetRect_)) / static_cast<float>(widthOf(childBounds_));
  const float heightRatio = static_cast<float>(heightOf(targetRect_)) / static_cast<float>(heightOf(childBounds_));
  scaleEstimate_ = widthRatio < heightRatio ? widthRatio : heightRatio;
}

void ParentNodePosition::restore() {
  requireSaved("ParentNodePosition::restore(): save() has not been called");
  writeBox(node_, savedRect_);
  for (ChildNodePosition& child : children_) child.restore();
}

// Holds the bounds as of the last save(); later moves do not show until save() runs again.
const GDIRECTtag& ParentNodePosition::boundingRect() const {
  requireSaved("ParentNodePosition::boundingRect(): Must call save() first");
  return childBounds_;
}

float ParentNodePosition::estimateScale() const {
  requireSaved("ParentNodePosition::estimateScale(): Must call save() first");
  return scaleEstimate_;
}

bool ParentNodePosition::exceedsTargetRect() const {
  requireSaved("ParentNodePosition::exceedsTargetRect(): Must call save() first");
  return exceedsTarget_;
}

void ParentNodePosition::scaleParentNode(float scaleX, float scaleY) {
  requireSaved("ParentNodePosition::scaleNode(): save() has not been called");
  // Scaling starts from the saved width, so calls do not compound: 200 scaled by 0.5 and then by
  // 0.8 gives 100 and then 160. A factor of 1 keeps the current size, which need not be the saved
  // one.
  if (scaleX > 0 && scaleX != 1.0f)
    node_.box().width().setValue(zvt::saturate(static_cast<float>(widthOf(savedRect_)) * scaleX));
  if (scaleY > 0 && scaleY != 1.0f)
    node_.box().height().setValue(zvt::saturate(static_cast<float>(heightOf(savedRect_)) * scaleY));
}

void ParentNodePosition::calculateBoundingRect(GDIRECTtag& rect) const {
  bool any = false;
  for (const ChildNodePosition& child : children_) {
    if (!child.node().takesRoom()) continue;
    const GDIRECTtag box = child.boundingRect();
    if (!any)
      rect = box;
    else
      widen(rect, box);
    any = true;
  }
}

GroupPosition& ParentNodePosition::createGroup() {
  // Groups are held by pointer, so a reference handed out stays valid while the list grows, until
  // removeAllGroups().
  groups_.push_back(std::make_unique<GroupPosition>(*this));
  return *groups_.back();
}

GroupPosition& ParentNodePosition::getOrCreateGroup(int index) {
  if (index < 0) throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  while (groupCount() <= index) createGroup();
  return *groups_[static_cast<std::size_t>(index)];
}

void ParentNodePosition::distributeNodes(int perGroup) {
  for (auto& group : groups_) group->clear();
  int k = 0;
  GroupPosition* group = &getOrCreateGroup(k);
  for (ChildNodePosition& child : children_) {
    // Five children with perGroup 2 fill groups of 2, 2 and 1. Group 0 exists even when there are
    // no children.
    if (group->size() >= perGroup) group = &getOrCreateGroup(++k);
    group->addNode(child);
  }
}

void ParentNodePosition::alignNodes(const Axis& axis, Place place) {
  const int extent = extentOf(targetRect_, axis);
  for (ChildNodePosition& child : children_) {
    const GDIRECTtag box = currentBox(child.node());
    int d = 0;
    if (place == Place::Start) d = -(box.*axis.start);
    // The extent serves as the far edge because the target starts at 0.
    if (place == Place::End) d = zvt::subSat(extent, box.*axis.end);
    // The child's size alone: it centres a child that starts at the area's edge, where a linear run puts them.
    if (place == Place::Middle) d = half(zvt::subSat(extent, extentOf(box, axis)));
    if (d != 0) move(child.node(), axis, d);
  }
}

void ParentNodePosition::blockAlign(const Axis& axis, Place place) {
  // Seeding with the target makes the distance 0 for every placement when no child takes room.
  GDIRECTtag b = targetRect_;
  calculateBoundingRect(b);
  const int d = blockDistance(place, b.*axis.start, b.*axis.end, extentOf(targetRect_, axis));
  // Space nodes move too, by the same distance, so the spacing within the block is kept.
  if (d != 0)
    for (ChildNodePosition& child : children_) move(child.node(), axis, d);
}

void ParentNodePosition::alignGroups(const Axis& axis, Place place) {
  for (auto& group : groups_) {
    const GDIRECTtag r = group->calcBoundingRect();
    const int d = blockDistance(place, r.*axis.start, r.*axis.end, extentOf(targetRect_, axis));
    // An empty group may get a distance other than 0 from its zero rectangle, but it has no
    // members to shift.
    if (d != 0) group->shift(axis, d);
  }
}

void ParentNodePosition::alignGroupNodes(const Axis& axis, Place place) {
  // Members line up within their own group's bounds; the target area plays no part, unlike in
  // alignNodes().
  for (auto& group : groups_) group->alignNodes(axis, place);
}

void ParentNodePosition::alignNodes(HorizAlign align) { alignNodes(kAcross, placeOf(align)); }
void ParentNodePosition::alignNodes(VertAlign align) { alignNodes(kDown, placeOf(align)); }
void ParentNodePosition::blockAlign(HorizAlign align) { blockAlign(kAcross, placeOf(align)); }
void ParentNodePosition::blockAlign(VertAlign align) { blockAlign(kDown, placeOf(align)); }
void ParentNodePosition::alignGroupNodes(HorizAlign align) { alignGroupNodes(kAcross, placeOf(align)); }
void ParentNodePosition::alignGroupNodes(VertAlign align) { alignGroupNodes(kDown, placeOf(align)); }
void ParentNodePosition::alignGroups(HorizAlign align) { alignGroups(kAcross, placeOf(align)); }
void ParentNodePosition::alignGroups(VertAlign align) { alignGroups(kDown, placeOf(align)); }

}  // namespace smartarttovect
