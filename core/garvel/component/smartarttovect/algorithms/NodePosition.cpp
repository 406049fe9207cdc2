#include "garvel/component/smartarttovect/algorithms/NodePosition.h"

#include <algorithm>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

int half(int value) { return value / 2; }

void move(zvt::DynamicDimension<int>& span, int d) {
  span.setUpdating(true);
  span.center().setValue(zvt::addSat(span.center().value(), d));
  span.start().setValue(zvt::addSat(span.start().value(), d));
  span.end().setValue(zvt::addSat(span.end().value(), d));
  span.setUpdating(false);
}

GDIRECTtag currentBox(RenderNode& node) { return node.box().rect(); }

/// The distance that aligns [start, end] within [0, extent].
template <typename Align>
int blockDistance(Align align, Align first, Align second, Align middle, int start, int end, int extent) {
  if (align == first) return -start;
  if (align == second) return zvt::subSat(extent, end);
  if (align == middle) return half(zvt::saturate(std::int64_t{extent} - start - end));
  return 0;
}

}  // namespace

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
  if (!saved_) throw zvt::Exception(Result::Unsupported, "ChildNodePosition::restore(): save() has not been called");
  ParentNodePosition::writeBox(node_, savedRect_);
}

const GDIRECTtag& ChildNodePosition::boundingRect() const { return node_.box().rect(); }

// ---- groups

int GroupPosition::indexOf(const ChildNodePosition& child) const {
  const auto& all = parent_.children();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (&all[i] == &child) return static_cast<int>(i);
  return -1;
}

void GroupPosition::addNode(ChildNodePosition& child) {
  indexes_.push_back(indexOf(child));
  if (!child.node().space) onlySpaceNodes_ = false;
}

void GroupPosition::removeNode(ChildNodePosition& child) {
  const auto found = std::find(indexes_.begin(), indexes_.end(), indexOf(child));
  if (found == indexes_.end()) return;
  indexes_.erase(found);
  onlySpaceNodes_ = true;
  for (int i = 0; i < size(); ++i)
    if (!nodeAt(i).node().space) onlySpaceNodes_ = false;
}

void GroupPosition::clear() {
  indexes_.clear();
  onlySpaceNodes_ = true;
}

ChildNodePosition& GroupPosition::nodeAt(int index) const {
  auto& all = parent_.children();
  if (index < 0 || index >= size()) throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  const int held = indexes_[static_cast<std::size_t>(index)];
  if (held < 0 || held >= static_cast<int>(all.size()))
    throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return all[static_cast<std::size_t>(held)];
}

GDIRECTtag GroupPosition::calcBoundingRect() const {
  GDIRECTtag rect{0, 0, 0, 0};
  if (indexes_.empty()) return rect;
  if (onlySpaceNodes_) {
    const GDIRECTtag& first = nodeAt(0).boundingRect();
    return {first.left, first.top, first.left, first.top};
  }
  bool any = false;
  for (int i = 0; i < size(); ++i) {
    ChildNodePosition& member = nodeAt(i);
    if (member.node().space) continue;
    const GDIRECTtag box = member.boundingRect();
    if (!any)
      rect = box;
    else
      widen(rect, box);
    any = true;
  }
  return rect;
}

void GroupPosition::shiftHorizontal(int d) {
  for (int i = 0; i < size(); ++i) ParentNodePosition::moveHorizontal(nodeAt(i).node(), d);
}

void GroupPosition::shiftVertical(int d) {
  for (int i = 0; i < size(); ++i) ParentNodePosition::moveVertical(nodeAt(i).node(), d);
}

void GroupPosition::alignNodes(HorizAlign align) {
  const GDIRECTtag r = calcBoundingRect();
  for (int i = 0; i < size(); ++i) {
    RenderNode& node = nodeAt(i).node();
    const GDIRECTtag box = currentBox(node);
    int d = 0;
    if (align == HorizAlign::Left) d = zvt::subSat(r.left, box.left);
    if (align == HorizAlign::Right) d = zvt::subSat(r.right, box.right);
    if (align == HorizAlign::Center) d = half(zvt::saturate(std::int64_t{r.left} + r.right - box.left - box.right));
    if (d != 0) ParentNodePosition::moveHorizontal(node, d);
  }
}

void GroupPosition::alignNodes(VertAlign align) {
  const GDIRECTtag r = calcBoundingRect();
  for (int i = 0; i < size(); ++i) {
    RenderNode& node = nodeAt(i).node();
    const GDIRECTtag box = currentBox(node);
    int d = 0;
    if (align == VertAlign::Top) d = zvt::subSat(r.top, box.top);
    if (align == VertAlign::Bottom) d = zvt::subSat(r.bottom, box.bottom);
    if (align == VertAlign::Middle) d = half(zvt::saturate(std::int64_t{r.top} + r.bottom - box.top - box.bottom));
    if (d != 0) ParentNodePosition::moveVertical(node, d);
  }
}

// ---- parent positions

ParentNodePosition::ParentNodePosition(RenderNode& node) : node_(node) {
  const GDIRECTtag box = currentBox(node);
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
  for (const auto& group : other.groups_) groups_.push_back(std::make_unique<GroupPosition>(*this, *group));
}

void ParentNodePosition::moveHorizontal(RenderNode& node, int d) { move(node.box().horizontal(), d); }
void ParentNodePosition::moveVertical(RenderNode& node, int d) { move(node.box().vertical(), d); }

void ParentNodePosition::writeBox(RenderNode& node, const GDIRECTtag& rect) {
  RenderNode::placeSpan(node.box().horizontal(), rect.left, rect.right);
  RenderNode::placeSpan(node.box().vertical(), rect.top, rect.bottom);
}

void ParentNodePosition::requireSaved(const char* message) const {
  if (!saved_) throw zvt::Exception(Result::Unsupported, message);
}

void ParentNodePosition::save() {
  for (ChildNodePosition& child : children_) child.save();
  savedRect_ = currentBox(node_);
  saved_ = true;
  // Without a child that counts the children are taken to fill the target exactly.
  childBounds_ = targetRect_;
  calculateBoundingRect(childBounds_);
  exceedsTarget_ = childBounds_.left < targetRect_.left || childBounds_.top < targetRect_.top ||
                   childBounds_.right > targetRect_.right || childBounds_.bottom > targetRect_.bottom;
  const float widthRatio = static_cast<float>(widthOf(targetRect_)) / static_cast<float>(widthOf(childBounds_));
  const float heightRatio = static_cast<float>(heightOf(targetRect_)) / static_cast<float>(heightOf(childBounds_));
  scaleEstimate_ = widthRatio < heightRatio ? widthRatio : heightRatio;
}

void ParentNodePosition::restore() {
  requireSaved("ParentNodePosition::restore(): save() has not been called");
  writeBox(node_, savedRect_);
  for (ChildNodePosition& child : children_) child.restore();
}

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
  if (scaleX > 0 && scaleX != 1.0f)
    node_.box().width().setValue(zvt::saturate(static_cast<float>(widthOf(savedRect_)) * scaleX));
  if (scaleY > 0 && scaleY != 1.0f)
    node_.box().height().setValue(zvt::saturate(static_cast<float>(heightOf(savedRect_)) * scaleY));
}

void ParentNodePosition::calculateBoundingRect(GDIRECTtag& rect) const {
  bool any = false;
  for (const ChildNodePosition& child : children_) {
    if (child.node().space) continue;
    const GDIRECTtag box = child.boundingRect();
    if (!any)
      rect = box;
    else
      widen(rect, box);
    any = true;
  }
}

GroupPosition& ParentNodePosition::createGroup() {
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
    if (group->size() >= perGroup) group = &getOrCreateGroup(++k);
    group->addNode(child);
  }
}

void ParentNodePosition::alignNodes(HorizAlign align) {
  const int w = widthOf(targetRect_);
  for (ChildNodePosition& child : children_) {
    const GDIRECTtag box = currentBox(child.node());
    int d = 0;
    if (align == HorizAlign::Left) d = -box.left;
    if (align == HorizAlign::Right) d = zvt::subSat(w, box.right);
    if (align == HorizAlign::Center) d = half(zvt::subSat(w, widthOf(box)));
    if (d != 0) moveHorizontal(child.node(), d);
  }
}

void ParentNodePosition::alignNodes(VertAlign align) {
  const int h = heightOf(targetRect_);
  for (ChildNodePosition& child : children_) {
    const GDIRECTtag box = currentBox(child.node());
    int d = 0;
    if (align == VertAlign::Top) d = -box.top;
    if (align == VertAlign::Bottom) d = zvt::subSat(h, box.bottom);
    if (align == VertAlign::Middle) d = half(zvt::subSat(h, heightOf(box)));
    if (d != 0) moveVertical(child.node(), d);
  }
}

void ParentNodePosition::blockAlign(HorizAlign align) {
  GDIRECTtag b = targetRect_;
  calculateBoundingRect(b);
  const int d = blockDistance(align, HorizAlign::Left, HorizAlign::Right, HorizAlign::Center, b.left, b.right,
                              widthOf(targetRect_));
  if (d != 0)
    for (ChildNodePosition& child : children_) moveHorizontal(child.node(), d);
}

void ParentNodePosition::blockAlign(VertAlign align) {
  GDIRECTtag b = targetRect_;
  calculateBoundingRect(b);
  const int d = blockDistance(align, VertAlign::Top, VertAlign::Bottom, VertAlign::Middle, b.top, b.bottom,
                              heightOf(targetRect_));
  if (d != 0)
    for (ChildNodePosition& child : children_) moveVertical(child.node(), d);
}

void ParentNodePosition::alignGroupNodes(HorizAlign align) {
  for (auto& group : groups_) group->alignNodes(align);
}

void ParentNodePosition::alignGroupNodes(VertAlign align) {
  for (auto& group : groups_) group->alignNodes(align);
}

void ParentNodePosition::alignGroups(HorizAlign align) {
  for (auto& group : groups_) {
    const GDIRECTtag r = group->calcBoundingRect();
    const int d = blockDistance(align, HorizAlign::Left, HorizAlign::Right, HorizAlign::Center, r.left, r.right,
                                widthOf(targetRect_));
    if (d != 0) group->shiftHorizontal(d);
  }
}

void ParentNodePosition::alignGroups(VertAlign align) {
  for (auto& group : groups_) {
    const GDIRECTtag r = group->calcBoundingRect();
    const int d = blockDistance(align, VertAlign::Top, VertAlign::Bottom, VertAlign::Middle, r.top, r.bottom,
                                heightOf(targetRect_));
    if (d != 0) group->shiftVertical(d);
  }
}

}  // namespace smartarttovect
