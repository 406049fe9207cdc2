// The objects of a diagram's data tree, as the host sends them: the document node, the data nodes below it, the
// parent and sibling transitions around each data node, and the presentation nodes that say how a data object is
// drawn. The data diagram is the root; it owns every object it makes, so a tree that was never linked, or was linked
// into a loop, still goes away whole.
//
// A data object's text is the chunk-stream item after its begin item, when that comes before its end item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/DiagramRecords.h"
#include "garvel/component/smartarttovect/SmartArtNode.h"
#include "zvt/style/Style.h"

namespace smartarttovect {

class DataDiagram;
class PresentationNode;

/// Marks a chunk-stream item that was not recorded.
inline constexpr std::uint32_t kNoItem = 0xFFFFFFFF;

class DataObject : public SmartArtNode, public SmartArtNodeSet {
public:
  explicit DataObject(std::uint32_t id) : id_(id) {}
  DataObject(const DataObject&) = delete;
  DataObject& operator=(const DataObject&) = delete;

  SmartArtNode* parentNode() override { return parent_; }
  int childNodeCount() const override { return static_cast<int>(children_.size()); }
  SmartArtNode* childNodeAt(int index) const override { return child(index); }
  int indexOfChild(const SmartArtNode& node) const override;
  const char16_t* name() override { return nullptr; }
  bool isElementType(SODIAGRAM_ELEMTYPEtag type) override;

  int nodeCount() const override { return childNodeCount(); }
  SmartArtNode* nodeAt(int index) const override { return child(index); }
  int indexOf(const SmartArtNode& node) const override { return indexOfChild(node); }

  std::uint32_t id() const { return id_; }
  DataObject* parent() const { return parent_; }
  /// Code 137 for an index outside the children.
  DataObject* child(int index) const;
  const std::vector<DataObject*>& children() const { return children_; }
  /// The number of ancestors.
  int depth() const;

  /// Moves `child` here from any earlier parent, to the end of the children.
  void addChild(DataObject& child);
  DataObject* findChildByObjectId(std::uint32_t id) const;
  /// Depth first, a child before its own children.
  DataObject* findDescendantByObjectId(std::uint32_t id) const;
  /// Drops the sibling transition that ends a list of children, here and in every data node below.
  void removeExtraNodes();
  /// The data diagram at the top of the tree; code 18 when the topmost object is not one.
  DataDiagram& diagram();

  std::uint32_t beginItem() const { return beginItem_; }
  std::uint32_t endItem() const { return endItem_; }
  void setBeginItem(std::uint32_t item) { beginItem_ = item; }
  void setEndItem(std::uint32_t item) { endItem_ = item; }

  const std::vector<PresentationNode*>& presentations() const { return presentations_; }
  void addPresentation(PresentationNode& node) { presentations_.push_back(&node); }

  /// Takes the style of the node's end message; objects that keep no style ignore it.
  virtual void setStyle(const zvt::Style&) {}

private:
  std::uint32_t id_;
  DataObject* parent_ = nullptr;
  std::vector<DataObject*> children_;
  std::uint32_t beginItem_ = kNoItem;
  std::uint32_t endItem_ = kNoItem;
  std::vector<PresentationNode*> presentations_;
};

/// A style of the node's own, made by the first style given and replaced by each later one.
class OwnStyle {
public:
  void set(const zvt::Style& style);
  const zvt::BasicStyle* get() const { return style_.get(); }

private:
  std::unique_ptr<zvt::BasicStyle> style_;
};

class DataNode final : public DataObject {
public:
  DataNode(std::uint32_t id, std::uint32_t parentId, std::uint32_t parentTransitionId, std::uint32_t order,
           std::uint32_t siblingTransitionId)
      : DataObject(id),
        parentId_(parentId),
        parentTransitionId_(parentTransitionId),
        order_(order),
        siblingTransitionId_(siblingTransitionId) {}

  /// The document node, straight below the diagram, and the nodes below it differ.
  SODIAGRAM_ELEMTYPEtag elementType() const override;
  void setStyle(const zvt::Style& style) override { style_.set(style); }

  std::uint32_t parentId() const { return parentId_; }
  std::uint32_t parentTransitionId() const { return parentTransitionId_; }
  std::uint32_t order() const { return order_; }
  std::uint32_t siblingTransitionId() const { return siblingTransitionId_; }
  const zvt::BasicStyle* style() const { return style_.get(); }

private:
  std::uint32_t parentId_;
  std::uint32_t parentTransitionId_;
  std::uint32_t order_;
  std::uint32_t siblingTransitionId_;
  OwnStyle style_;
};

class ParentTransition final : public DataObject {
public:
  using DataObject::DataObject;
  SODIAGRAM_ELEMTYPEtag elementType() const override {
    return smartarttovect::elementType(ElementType::ParentTransition);
  }
};

class SiblingTransition final : public DataObject {
public:
  using DataObject::DataObject;
  SODIAGRAM_ELEMTYPEtag elementType() const override {
    return smartarttovect::elementType(ElementType::SiblingTransition);
  }
};

class PresentationNode final : public DataObject {
public:
  using DataObject::DataObject;

  SODIAGRAM_ELEMTYPEtag elementType() const override { return smartarttovect::elementType(ElementType::Presentation); }
  void setStyle(const zvt::Style& style) override { style_.set(style); }
  /// Code 18 for a second shape.
  void setShape(std::uint32_t type, const SOSHAPEINFOtag& info);
  /// Takes the properties whose mask bits are set.
  void setProperties(const SODIAGRAMNODEPROPtag& properties);

  std::uint32_t assocId = 0xFFFFFFFF;
  std::u16string presentationName;
  std::int32_t styleCount = 0;
  std::int32_t styleIndex = 0;
  std::uint32_t colorStyleId = 0xFFFFFFFF;
  std::uint32_t quickStyleId = 0xFFFFFFFF;  ///< 0xFFFFFFFF: the layout's.
  std::int32_t customAngle = 0;             ///< Tenths of a degree.
  float customScaleX = 1.0f;
  float customScaleY = 1.0f;
  // Kept as the host gives them; the engine does not read them.
  bool firstPropertyFlag = false;
  bool secondPropertyFlag = false;
  std::uint32_t propertyValues[8] = {};

  bool hasShape() const { return hasShape_; }
  std::uint32_t shapeType() const { return shapeType_; }
  const SOSHAPEINFOtag& shapeInfo() const { return shapeInfo_; }
  const zvt::BasicStyle* style() const { return style_.get(); }

private:
  bool hasShape_ = false;
  std::uint32_t shapeType_ = 0;
  SOSHAPEINFOtag shapeInfo_{};
  OwnStyle style_;
};

/// The value a condition compares against: a typed 32-bit number.
class DataFunctionValue {
public:
  enum class Type : std::uint32_t {
    None = 0,
    Integer = 1,
    Boolean = 2,
    Direction = 3,
    HierBranch = 4,
    AnimOne = 5,
    AnimLvl = 6,
    Byte = 7
  };

  DataFunctionValue() = default;
  DataFunctionValue(Type type, std::int32_t value) : given_(true), type_(type), value_(value) {}

  bool given() const { return given_; }
  Type type() const { return type_; }
  /// The number that comparisons use: booleans by their low byte, unknown types as 0.
  std::int32_t longValue() const;

private:
  bool given_ = false;
  Type type_ = Type::None;
  std::int32_t value_ = 0;
};

}  // namespace smartarttovect
