/*
 * Keeps the links of the data tree and unpacks the records that describe its nodes. Each object
 * holds plain pointers to its children, in order, and one to its parent; addChild and
 * removeExtraNodes change both sides together, because depth, diagram and the element type of a
 * data node read the parent pointer while the searches read the child lists. Taking an object out
 * of the tree frees nothing. Presentation nodes copy their shape and the announced property words
 * into fields of their own.
 */
#include "garvel/component/smartarttovect/data/DataObject.h"

#include <algorithm>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/data/DataDiagram.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {

namespace {

// Mask bits of a node's properties and the words they announce.
constexpr std::uint32_t kAngleBit = 1u << 0;
constexpr std::uint32_t kFirstFlagBit = 1u << 1;
constexpr std::uint32_t kSecondFlagBit = 1u << 2;
constexpr int kFirstValueBit = 3;  // bits 3 to 8: words 2 to 7
constexpr std::uint32_t kScaleXBit = 1u << 9;
constexpr std::uint32_t kScaleYBit = 1u << 10;
constexpr int kLastValuesBit = 11;         // bits 11 and 12: words 10 and 11
constexpr int kAngleUnitsPerTenth = 6000;  // 60000ths of a degree to tenths
constexpr float kScaleUnit = 100000.0f;

}  // namespace

// Compares addresses, not ids, and looks at direct children alone; -1 for a node that is not among
// them.
int DataObject::indexOfChild(const SmartArtNode& node) const {
  const auto found = std::find(children_.begin(), children_.end(), &node);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// All matches whatever the object is. A kind without a case here, such as Diagram, gives false
// even for an object of that kind.
bool DataObject::isElementType(SODIAGRAM_ELEMTYPEtag type) {
  switch (toNumber(type)) {
    case ElementType::All: return true;
    case ElementType::TopNode:
    case ElementType::Node:
    case ElementType::ParentTransition:
    case ElementType::Presentation:
    case ElementType::SiblingTransition: return elementType() == type;
    default: return false;
  }
}

DataObject* DataObject::child(int index) const {
  // The negative test must come before the cast below, which would turn -1 into a huge index.
  if (index < 0 || index >= childNodeCount())
    throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return children_[static_cast<std::size_t>(index)];
}

int DataObject::depth() const {
  int count = 0;
  for (const DataObject* at = parent_; at != nullptr; at = at->parent_) ++count;
  return count;
}

void DataObject::addChild(DataObject& child) {
  // Adding a child that is already here moves it to the end: a, b, c becomes b, c, a after adding
  // a.
  if (child.parent_ != nullptr) {
    auto& siblings = child.parent_->children_;
    const auto found = std::find(siblings.begin(), siblings.end(), &child);
    if (found != siblings.end()) siblings.erase(found);
  }
  children_.push_back(&child);
  child.parent_ = this;
}

DataObject* DataObject::findChildByObjectId(std::uint32_t id) const {
  for (DataObject* child : children_)
    if (child->id() == id) return child;
  return nullptr;
}

// Looks through all direct children before it enters any subtree. If the first child has a child
// with id 7 and the second child has id 7 itself, the second child is found.
DataObject* DataObject::findDescendantByObjectId(std::uint32_t id) const {
  if (DataObject* found = findChildByObjectId(id)) return found;
  for (const DataObject* child : children_)
    if (DataObject* found = child->findDescendantByObjectId(id)) return found;
  return nullptr;
}

void DataObject::removeExtraNodes() {
  // The diagram that owns the transition frees it; here it only leaves the tree.
  if (!children_.empty() && dynamic_cast<SiblingTransition*>(children_.back()) != nullptr) {
    // Cleared while back() is still the transition. From here on its depth() is 0 and its
    // diagram() throws.
    children_.back()->parent_ = nullptr;
    children_.pop_back();
  }
  // With the last transition gone, n1 s1 n2 s2 is left as n1 s1 n2. Transitions between data nodes
  // stay, and the walk goes down through data nodes alone.
  for (DataObject* child : children_)
    if (dynamic_cast<DataNode*>(child) != nullptr) child->removeExtraNodes();
}

// Works once the object is linked: before that it is its own topmost object, and the call throws
// unless it is the diagram itself.
DataDiagram& DataObject::diagram() {
  DataObject* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  if (auto* diagram = dynamic_cast<DataDiagram*>(top)) return *diagram;
  throw zvt::Exception(Result::Unsupported, "DataObject::diagram(): Object doesn't have a diagram node");
}

void OwnStyle::set(const zvt::Style& style) {
  // The arrow calls the style's own reset, not the pointer's, so the object stays and a pointer
  // taken from get() outlives later styles.
  if (style_)
    style_->reset();
  else
    style_ = std::make_unique<zvt::BasicStyle>(false);
  style_->copy(style, false);
}

// Worked out from the parent at each call, so a document node not yet linked answers Node and
// turns into TopNode once it hangs below the diagram.
SODIAGRAM_ELEMTYPEtag DataNode::elementType() const {
  const DataObject* above = parent();
  const bool top = above != nullptr && toNumber(above->elementType()) == ElementType::Diagram;
  return smartarttovect::elementType(top ? ElementType::TopNode : ElementType::Node);
}

void PresentationNode::setShape(std::uint32_t type, const SOSHAPEINFOtag& info) {
  // Tested before any field is written, so the first shape survives a refused second one.
  if (hasShape_) throw zvt::Exception(Result::Unsupported, "Unexpected shape in data node");
  shapeType_ = type;
  shapeInfo_ = info;
  hasShape_ = true;
}

void PresentationNode::setProperties(const SODIAGRAMNODEPROPtag& properties) {
  const std::uint32_t mask = properties.mask;
  // Words are counted from 1, the array from 0.
  const auto word = [&](int n) { return properties.values[n - 1]; };
  // Signed before the division, so negative angles survive; 2700000 / 6000 gives 450, which is 45
  // degrees. The division drops any fraction of a tenth.
  if (mask & kAngleBit) customAngle = static_cast<std::int32_t>(word(1)) / kAngleUnitsPerTenth;
  // The two flags have no word of their own: the mask bit is the value, and a later record without
  // it does not clear the flag.
  if (mask & kFirstFlagBit) firstPropertyFlag = true;
  if (mask & kSecondFlagBit) secondPropertyFlag = true;
  for (int i = 0; i < 6; ++i)
    if (mask & (1u << (kFirstValueBit + i))) propertyValues[i] = word(2 + i);
  // 150000 becomes 1.5. A scale that is not announced keeps its earlier value, 1.0 at first.
  if (mask & kScaleXBit) customScaleX = static_cast<float>(static_cast<std::int32_t>(word(8))) / kScaleUnit;
  if (mask & kScaleYBit) customScaleY = static_cast<float>(static_cast<std::int32_t>(word(9))) / kScaleUnit;
  for (int i = 0; i < 2; ++i)
    if (mask & (1u << (kLastValuesBit + i))) propertyValues[6 + i] = word(10 + i);
}

std::int32_t DataFunctionValue::longValue() const {
  switch (type_) {
    case Type::Integer:
    case Type::Direction:
    case Type::HierBranch:
    case Type::AnimOne:
    case Type::AnimLvl: return value_;
    // Other bits are dropped: 0x100 counts as 0 and 0x1FF as 255.
    case Type::Boolean:
    case Type::Byte: return value_ & 0xFF;
    default: return 0;
  }
}

}  // namespace smartarttovect
