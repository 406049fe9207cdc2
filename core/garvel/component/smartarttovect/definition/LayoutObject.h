// The layout definition of one diagram: a tree of elements in the vocabulary of DrawingML diagram layouts. The root
// (`LayoutDiagram`, "layoutDef") holds one diagram layout node; below it come layout nodes, iterations and choices.
// A complex element (layout node, condition, otherwise branch, iteration) also carries at most one algorithm and
// one shape, and lists of presentation-of elements, constraints and rules, which are not children.
//
// Elements are made only by the factory of the element they belong to, which attaches them at once; each element
// owns what it made. A tree is freed without recursion, since the stream decides its depth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/DiagramRecords.h"
#include "garvel/component/smartarttovect/definition/Constraints.h"
#include "garvel/component/smartarttovect/definition/Selection.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Palette.h"
#include "zvt/style/Style.h"

namespace smartarttovect {

class LayoutChoose;
class LayoutDiagram;
class LayoutForEach;
class LayoutNode;
class LayoutShape;

/// A name as the stream gives it: 16-bit units, null for none.
std::u16string layoutName(const char16_t* name);

class LayoutObject {
public:
  explicit LayoutObject(const char16_t* name) : name_(layoutName(name)) {}
  LayoutObject(const LayoutObject&) = delete;
  LayoutObject& operator=(const LayoutObject&) = delete;
  virtual ~LayoutObject();

  /// Null for the classes that have no element name of their own.
  virtual const char* elementName() const { return nullptr; }

  const std::u16string& name() const { return name_; }
  void setName(std::u16string name) { name_ = std::move(name); }
  LayoutObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Code 137 for an index outside the children.
  LayoutObject& childAt(int index) const;

  /// Attaches `child` at the end; an element attached elsewhere moves here.
  LayoutObject& addChild(std::unique_ptr<LayoutObject> child);
  void addChild(LayoutObject& attached);
  /// Code 137 for an index outside 0 to the child count.
  void insertChild(int index, std::unique_ptr<LayoutObject> child);
  /// Detaches the child at the index and hands it over; code 137 outside the children.
  std::unique_ptr<LayoutObject> removeChild(int index);
  void deleteAllChildren();

  /// The first child with exactly that name; a null name finds nothing.
  LayoutObject* findChildByName(const char16_t* name) const;
  /// A child's name wins over any deeper one; deeper ones in child order.
  LayoutObject* findDescendentByName(const char16_t* name) const;
  /// The index of the child that is `object` or holds it; -1 when it is not below this element.
  int descendentIndex(const LayoutObject& object) const;
  /// The topmost ancestor.
  const LayoutObject& diagram() const;

private:
  std::unique_ptr<LayoutObject> detach();

  std::u16string name_;
  LayoutObject* parent_ = nullptr;
  std::vector<std::unique_ptr<LayoutObject>> children_;
};

class LayoutComplexObject : public LayoutObject {
public:
  using LayoutObject::LayoutObject;
  ~LayoutComplexObject() override;

  LayoutNode& createLayoutNode(const char16_t* name);
  LayoutForEach& createForEach(const char16_t* name);
  LayoutChoose& createChoose(const char16_t* name);
  /// Code 15 for a second algorithm.
  LayoutAlgorithm& createAlg(SODIAGRAM_ALGORITHMtag type);
  /// Code 15 for a second shape.
  LayoutShape& createShape(std::uint32_t type);
  LayoutPresOf& createPresOf();
  LayoutConstraint& createConstr();
  LayoutRule& createRule();

  LayoutAlgorithm* algorithm() const { return algorithm_.get(); }
  LayoutShape* shape() const { return shape_.get(); }
  const std::vector<std::unique_ptr<LayoutPresOf>>& presOfs() const { return presOfs_; }
  const std::vector<std::unique_ptr<LayoutConstraint>>& constraints() const { return constraints_; }
  const std::vector<std::unique_ptr<LayoutRule>>& rules() const { return rules_; }

private:
  std::unique_ptr<LayoutAlgorithm> algorithm_;
  std::unique_ptr<LayoutShape> shape_;
  std::vector<std::unique_ptr<LayoutPresOf>> presOfs_;
  std::vector<std::unique_ptr<LayoutConstraint>> constraints_;
  std::vector<std::unique_ptr<LayoutRule>> rules_;
};

/// The variables of a layout node; each is inherited from the enclosing layout nodes while unset.
struct LayoutVariables {
  zvt::SettableValue<std::uint32_t> animLvl{0};
  zvt::SettableValue<std::uint32_t> animOne{0};
  zvt::SettableValue<bool> bulletEnabled{false};
  zvt::SettableValue<std::int32_t> chMax{-1};
  zvt::SettableValue<std::int32_t> chPref{-1};
  zvt::SettableValue<std::uint32_t> dir{0};
  zvt::SettableValue<std::uint32_t> hierBranch{0};
};

/// A style id that stands for the definition's default.
inline constexpr std::uint32_t kDefaultStyleId = 0xFFFFFFFF;

class LayoutNode final : public LayoutComplexObject {
public:
  using LayoutComplexObject::LayoutComplexObject;

  /// The nearest enclosing layout node, past iterations, conditions and choices.
  LayoutNode* parentNode() const;

  // Each gives the node's own value when set, else the nearest enclosing node's, else 0.
  std::uint32_t animLvl() const { return lookup(&LayoutVariables::animLvl); }
  std::uint32_t animOne() const { return lookup(&LayoutVariables::animOne); }
  bool bulletEnabled() const { return lookup(&LayoutVariables::bulletEnabled); }
  std::int32_t chMax() const { return lookup(&LayoutVariables::chMax); }
  std::int32_t chPref() const { return lookup(&LayoutVariables::chPref); }
  std::uint32_t dir() const { return lookup(&LayoutVariables::dir); }
  std::uint32_t hierBranch() const { return lookup(&LayoutVariables::hierBranch); }

  LayoutVariables& variables() { return variables_; }
  std::u16string moveWith;
  std::uint32_t colorStyleId = 0;  ///< kDefaultStyleId: the definition's
  std::uint32_t quickStyleId = 0;  ///< kDefaultStyleId: the definition's

private:
  template <typename T>
  T lookup(zvt::SettableValue<T> LayoutVariables::*variable) const {
    for (const LayoutNode* node = this; node != nullptr; node = node->parentNode()) {
      const zvt::SettableValue<T>& value = node->variables_.*variable;
      if (value.isSet()) return value.value();
    }
    return T{};
  }

  LayoutVariables variables_;
};

class LayoutShape {
public:
  static constexpr int kAdjustCount = 8;

  explicit LayoutShape(std::uint32_t type) : type_(type) {}
  virtual ~LayoutShape() = default;

  /// Code 15 for an index outside 0 to 7.
  void setAdjustValue(int index, float value);

  std::uint32_t type() const { return type_; }
  float adjustValue(int index) const { return adjust_[static_cast<std::size_t>(index)]; }
  bool isAdjustSet(int index) const { return adjustSet_[static_cast<std::size_t>(index)]; }

  bool hideGeometry = false;
  float rotation = 0.0f;  ///< Degrees.
  std::int32_t zOrderOffset = 0;
  std::uint32_t blipLocatorId = 0;

private:
  std::uint32_t type_;
  float adjust_[kAdjustCount] = {};
  bool adjustSet_[kAdjustCount] = {};
};

/// How a colour style gives its palette's colours to the nodes (see the colour styles of the render tree).
class LayoutColorStyle {
public:
  struct Colors {
    bool given = false;
    std::uint32_t method = 0;
    zvt::Palette palette;
  };

  explicit LayoutColorStyle(std::uint32_t id) : id_(id) {}
  virtual ~LayoutColorStyle() = default;

  void setFillStyle(std::uint32_t method, const zvt::Palette& palette) { fill_ = {true, method, palette}; }
  void setLineStyle(std::uint32_t method, const zvt::Palette& palette) { line_ = {true, method, palette}; }

  std::uint32_t id() const { return id_; }
  const Colors& fill() const { return fill_; }
  const Colors& line() const { return line_; }

private:
  std::uint32_t id_;
  Colors fill_;
  Colors line_;
};

class LayoutDiagram final : public LayoutObject {
public:
  /// A null brush stands for the default brush.
  LayoutDiagram(std::uint32_t first, std::uint32_t layoutType, std::uint32_t colorStyleId, std::uint32_t quickStyleId,
                const zvt::Brush* background);
  ~LayoutDiagram() override;

  const char* elementName() const override { return "layoutDef"; }

  /// Code 15 when the diagram node exists already.
  LayoutNode& createDiagramNode(const char16_t* name);
  LayoutColorStyle& createColorStyle(std::uint32_t id);
  zvt::BasicStyle& createQuickStyle(std::uint32_t id);

  /// Layout types that the engine lays out itself; the others become the fallback block list.
  static bool isSupportedDiagramType(std::uint32_t layoutType);

  LayoutNode* diagramNode() const;
  std::uint32_t first() const { return first_; }
  std::uint32_t layoutType() const { return layoutType_; }
  std::uint32_t defaultColorStyleId() const { return colorStyleId_; }
  std::uint32_t defaultQuickStyleId() const { return quickStyleId_; }
  const zvt::Brush& background() const { return background_; }
  const std::vector<std::unique_ptr<LayoutColorStyle>>& colorStyles() const { return colorStyles_; }
  const std::vector<std::unique_ptr<zvt::BasicStyle>>& quickStyles() const { return quickStyles_; }

private:
  std::uint32_t first_;
  std::uint32_t layoutType_;
  std::uint32_t colorStyleId_;
  std::uint32_t quickStyleId_;
  zvt::Brush background_;
  std::vector<std::unique_ptr<LayoutColorStyle>> colorStyles_;
  std::vector<std::unique_ptr<zvt::BasicStyle>> quickStyles_;
};

}  // namespace smartarttovect
