#include "garvel/component/smartarttovect/definition/LayoutObject.h"

#include <algorithm>
#include <array>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/definition/Conditions.h"
#include "garvel/component/smartarttovect/definition/Constraints.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {

namespace {

// The layout types that have a definition of their own; the others are drawn as the fallback block list.
constexpr std::array<std::uint32_t, 15> kSupportedLayoutTypes = {7,  16, 19, 20, 21, 23, 26, 27,
                                                                 31, 38, 56, 74, 76, 78, 84};

[[noreturn]] void outOfRange(const char* message) { throw zvt::Exception(Result::OutOfRange, message); }

template <typename T>
T& append(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> element) {
  T& made = *element;
  list.push_back(std::move(element));
  return made;
}

}  // namespace

std::u16string layoutName(const char16_t* name) { return name != nullptr ? std::u16string(name) : std::u16string(); }

LayoutObject::~LayoutObject() {
  // Children are taken apart here, level by level, so that no destructor recurses into a deep tree.
  std::vector<std::unique_ptr<LayoutObject>> pending = std::move(children_);
  while (!pending.empty()) {
    std::unique_ptr<LayoutObject> element = std::move(pending.back());
    pending.pop_back();
    for (auto& child : element->children_) pending.push_back(std::move(child));
    element->children_.clear();
  }
}

LayoutObject& LayoutObject::childAt(int index) const {
  if (index < 0 || index >= childCount()) outOfRange("ArrayList.get(): invalid parameter");
  return *children_[static_cast<std::size_t>(index)];
}

std::unique_ptr<LayoutObject> LayoutObject::detach() {
  if (parent_ == nullptr) return nullptr;
  auto& siblings = parent_->children_;
  const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  std::unique_ptr<LayoutObject> self = std::move(*found);
  siblings.erase(found);
  parent_ = nullptr;
  return self;
}

LayoutObject& LayoutObject::addChild(std::unique_ptr<LayoutObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

void LayoutObject::addChild(LayoutObject& attached) {
  std::unique_ptr<LayoutObject> child = attached.detach();
  if (child) addChild(std::move(child));
}

void LayoutObject::insertChild(int index, std::unique_ptr<LayoutObject> child) {
  if (index < 0 || index > childCount()) outOfRange("ArrayList.insert(): invalid parameter");
  child->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
}

std::unique_ptr<LayoutObject> LayoutObject::removeChild(int index) {
  if (index < 0 || index >= childCount()) outOfRange("ArrayList.remove(): invalid parameter");
  std::unique_ptr<LayoutObject> child = std::move(children_[static_cast<std::size_t>(index)]);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  return child;
}

void LayoutObject::deleteAllChildren() {
  std::vector<std::unique_ptr<LayoutObject>> doomed = std::move(children_);
  children_.clear();
  for (auto& child : doomed) child.reset();
}

LayoutObject* LayoutObject::findChildByName(const char16_t* name) const {
  if (name == nullptr) return nullptr;
  const std::u16string_view wanted(name);
  for (const auto& child : children_)
    if (child->name_ == wanted) return child.get();
  return nullptr;
}

LayoutObject* LayoutObject::findDescendentByName(const char16_t* name) const {
  if (LayoutObject* found = findChildByName(name)) return found;
  for (const auto& child : children_)
    if (LayoutObject* found = child->findDescendentByName(name)) return found;
  return nullptr;
}

int LayoutObject::descendentIndex(const LayoutObject& object) const {
  for (const LayoutObject* at = &object; at != nullptr; at = at->parent_) {
    if (at->parent_ == this) {
      for (int i = 0; i < childCount(); ++i)
        if (children_[static_cast<std::size_t>(i)].get() == at) return i;
    }
  }
  return -1;
}

const LayoutObject& LayoutObject::diagram() const {
  const LayoutObject* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return *top;
}

LayoutComplexObject::~LayoutComplexObject() = default;

LayoutNode& LayoutComplexObject::createLayoutNode(const char16_t* name) {
  return static_cast<LayoutNode&>(addChild(std::make_unique<LayoutNode>(name)));
}

LayoutForEach& LayoutComplexObject::createForEach(const char16_t* name) {
  return static_cast<LayoutForEach&>(addChild(std::make_unique<LayoutForEach>(name)));
}

LayoutChoose& LayoutComplexObject::createChoose(const char16_t* name) {
  return static_cast<LayoutChoose&>(addChild(std::make_unique<LayoutChoose>(name)));
}

LayoutAlgorithm& LayoutComplexObject::createAlg(SODIAGRAM_ALGORITHMtag type) {
  if (algorithm_)
    throw zvt::Exception(Result::BadArgument, "LayoutComplexObject::createAlg: algorithm already created");
  algorithm_ = std::make_unique<LayoutAlgorithm>(type);
  return *algorithm_;
}

LayoutShape& LayoutComplexObject::createShape(std::uint32_t type) {
  if (shape_) throw zvt::Exception(Result::BadArgument, "LayoutComplexObject::createShape: shape already created");
  shape_ = std::make_unique<LayoutShape>(type);
  return *shape_;
}

LayoutPresOf& LayoutComplexObject::createPresOf() { return append(presOfs_, std::make_unique<LayoutPresOf>()); }

LayoutConstraint& LayoutComplexObject::createConstr() {
  return append(constraints_, std::make_unique<LayoutConstraint>(*this));
}

LayoutRule& LayoutComplexObject::createRule() { return append(rules_, std::make_unique<LayoutRule>()); }

LayoutNode* LayoutNode::parentNode() const {
  for (LayoutObject* at = parent(); at != nullptr; at = at->parent())
    if (auto* node = dynamic_cast<LayoutNode*>(at)) return node;
  return nullptr;
}

void LayoutShape::setAdjustValue(int index, float value) {
  if (index < 0 || index >= kAdjustCount) throw zvt::Exception(Result::BadArgument, "Invalid adjust value index");
  adjust_[static_cast<std::size_t>(index)] = value;
  adjustSet_[static_cast<std::size_t>(index)] = true;
}

LayoutDiagram::LayoutDiagram(std::uint32_t first, std::uint32_t layoutType, std::uint32_t colorStyleId,
                             std::uint32_t quickStyleId, const zvt::Brush* background)
    : LayoutObject(nullptr),
      first_(first),
      layoutType_(layoutType),
      colorStyleId_(colorStyleId),
      quickStyleId_(quickStyleId),
      background_(background != nullptr ? *background : zvt::Brush()) {}

LayoutDiagram::~LayoutDiagram() = default;

LayoutNode& LayoutDiagram::createDiagramNode(const char16_t* name) {
  if (childCount() > 0)
    throw zvt::Exception(Result::BadArgument, "LayoutDiagram::createDiagramNode: diagram node already created");
  return static_cast<LayoutNode&>(addChild(std::make_unique<LayoutNode>(name)));
}

LayoutColorStyle& LayoutDiagram::createColorStyle(std::uint32_t id) {
  return append(colorStyles_, std::make_unique<LayoutColorStyle>(id));
}

zvt::BasicStyle& LayoutDiagram::createQuickStyle(std::uint32_t id) {
  zvt::BasicStyle& style = append(quickStyles_, std::make_unique<zvt::BasicStyle>(false));
  style.setStyleId(id);
  return style;
}

bool LayoutDiagram::isSupportedDiagramType(std::uint32_t layoutType) {
  if (!zvt::GlobalSettings::failOnUnsupportedDiagram) return true;
  return std::find(kSupportedLayoutTypes.begin(), kSupportedLayoutTypes.end(), layoutType) !=
         kSupportedLayoutTypes.end();
}

LayoutNode* LayoutDiagram::diagramNode() const {
  return childCount() > 0 ? dynamic_cast<LayoutNode*>(&childAt(0)) : nullptr;
}

LayoutIf& LayoutChoose::createIf(const char16_t* name) {
  return static_cast<LayoutIf&>(addChild(std::make_unique<LayoutIf>(name)));
}

LayoutElse& LayoutChoose::createElse(const char16_t* name) {
  return static_cast<LayoutElse&>(addChild(std::make_unique<LayoutElse>(name)));
}

}  // namespace smartarttovect
