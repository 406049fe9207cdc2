/*
 * Lets a tree node do without a style, a transform or quality settings of its own: a lookup climbs
 * the parent chain until a node answers, and an own style or transform stack is made only when it
 * is first edited. Parents are plain pointers, so a parent must outlive such lookups. Attaching
 * and editing may come in either order, since setParent and the edit methods both make the link to
 * the parent.
 */
#include "garvel/component/smartarttovect/render/GenericNode.h"

#include <cstdint>

#include "abi/Result.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

GenericNode::GenericNode(unsigned int id, const zvt::QualitySettings* quality) : id_(id), quality_(quality) {}

// The sum is taken in 64 bits so that two large ends cannot overflow. A span from 10 to 25 gets
// centre 17, the half dropped, and length 15.
void GenericNode::placeSpan(zvt::DynamicDimension<int>& span, int start, int end) {
  span.setUpdating(true);
  span.center().setValue(zvt::saturate((std::int64_t{start} + end) / 2));
  span.length().setValue(zvt::saturate(std::int64_t{end} - start));
  span.start().setValue(start);
  span.end().setValue(end);
  span.setUpdating(false);
}

const zvt::Style* GenericNode::style() const {
  if (style_) return style_.get();
  if (parent_ != nullptr) return parent_->style();
  throw zvt::Exception(Result::Unsupported, "No parent style in GenericNode::style()");
}

const zvt::TransformStack* GenericNode::transform() const {
  const zvt::TransformStack* stack = transform_ ? transform_.get() : parent_ ? parent_->transform() : nullptr;
  return stack != nullptr && !stack->isIdentity() ? stack : nullptr;
}

void GenericNode::setParent(GenericNode* parent) {
  parent_ = parent;
  if (style_) style_->setInheritFrom(static_cast<const zvt::StyledObject*>(parent_));
  if (transform_) transform_->setParent(parent_ ? &parent_->editTransform() : nullptr);
}

const zvt::QualitySettings& GenericNode::qualitySettings() const {
  if (quality_ != nullptr) return *quality_;
  if (parent_ != nullptr) return parent_->qualitySettings();
  throw zvt::Exception(Result::Unsupported, "No diagram in GenericNode::qualitySettings()");
}

zvt::InheritingStyle& GenericNode::editStyle() {
  if (!style_) {
    style_ = std::make_unique<zvt::InheritingStyle>();
    if (parent_ != nullptr) style_->setInheritFrom(static_cast<const zvt::StyledObject*>(parent_));
  }
  return *style_;
}

// The first edit also makes a stack in each ancestor that has none, up to the root, so that the
// new stack has an unbroken chain to link under.
zvt::TransformStack& GenericNode::editTransform() {
  if (!transform_) {
    transform_ = std::make_unique<zvt::TransformStack>();
    if (parent_ != nullptr) transform_->setParent(&parent_->editTransform());
  }
  return *transform_;
}

}  // namespace smartarttovect
