// The render tree: one render node for each layout node met with each data object, as the compiler makes them.
// A render node holds 64 constraint dimensions, one per constraint type; its box values follow the dimensions of
// their types, so an algorithm that sets or links a dimension moves the box. It owns its children (render nodes, its
// shape) and its algorithm.
//
// Every box is relative to its parent's box origin. The root is kept by the render diagram, which places the whole
// tree at the output rectangle's top left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "garvel/component/smartarttovect/SmartArtNode.h"
#include "garvel/component/smartarttovect/data/DataObject.h"
#include "garvel/component/smartarttovect/definition/Constraints.h"
#include "garvel/component/smartarttovect/definition/LayoutObject.h"
#include "garvel/component/smartarttovect/render/GenericNode.h"
#include "garvel/component/smartarttovect/render/SquareUnits.h"
#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"

namespace smartarttovect {

class Algorithm;
class ConnectorShape;

/// The constraint types that the render tree and the algorithms name.
namespace Constraint {
inline constexpr std::uint32_t Bottom = 2;
inline constexpr std::uint32_t BottomMargin = 6;
inline constexpr std::uint32_t CenterX = 9;
inline constexpr std::uint32_t CenterY = 11;
inline constexpr std::uint32_t Height = 16;
inline constexpr std::uint32_t Left = 19;
inline constexpr std::uint32_t LeftMargin = 20;
inline constexpr std::uint32_t PrimaryFontSize = 22;
inline constexpr std::uint32_t Right = 24;
inline constexpr std::uint32_t RightMargin = 25;
inline constexpr std::uint32_t SecondaryFontSize = 27;
inline constexpr std::uint32_t Spacing = 30;
inline constexpr std::uint32_t Top = 32;
inline constexpr std::uint32_t TopMargin = 33;
inline constexpr std::uint32_t Width = 35;
inline constexpr std::uint32_t Count = 64;
}  // namespace Constraint

/// One constraint value of a render node, with the bounds that at-least and at-most constraints put on it and the
/// fixed value that the node's own constraints may give it.
class Dimension final : public zvt::DynamicValue<int> {
public:
  /// Passes the value through the fixed value and the bounds first.
  void setValue(int value) override;

  /// Holds `value` against every later write: a size that a node's own constraints fix stays what they say, whatever
  /// its parent hands down or derives for it, so that the parent lays the node out at that size.
  void fix(int value);
  /// Scales the fixed value, as a run that has to shrink scales every size within it; 1 gives the value as fixed.
  void scaleFixed(float factor);

  /// Adds a bound made by `c` (operator 4: at least, 6: at most), fixed or following `reference` with c's factor;
  /// a constraint bounds a dimension once. Code 15 for any other operator.
  void applyMinMaxConstraint(LayoutConstraint& c, int value);
  void applyMinMaxConstraint(LayoutConstraint& c, zvt::DynamicValue<int>& reference);
  bool isMinMaxConstraintSet(const LayoutConstraint& c) const;
  /// Forgets every bound, so that a tree being taken apart reads none.
  void dropBounds() { bounds_.clear(); }

  bool parentRelative = false;

private:
  struct Bound {
    const LayoutConstraint* constraint;
    zvt::DynamicValue<int>* reference;  ///< null for a fixed bound
    int value;
    float factor;
    bool upper;
  };
  void addBound(Bound bound);

  std::vector<Bound> bounds_;
  std::optional<int> fixed_;
  float fixedScale_ = 1.0f;
};

class RenderNode final : public GenericNode, public SmartArtNode {
public:
  RenderNode(LayoutNode& layoutNode, DataObject& data);
  /// The diagram's root, named "DiagramNode", with the diagram's quality settings.
  explicit RenderNode(const zvt::QualitySettings& quality);
  ~RenderNode() override;

  // The node operations: the scale search and the drawing walk.
  void setup() override;
  void layout(zvt::ZVVect& vect, zvt::ZVText& text) override;
  void render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) override;
  void destroy(zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// One layout at `scale`; answers the fit ratio.
  float layoutNode(float scale, zvt::ZVVect& vect, zvt::ZVText& text);

  // The node view: render nodes only; the root does not show through it.
  SmartArtNode* parentNode() override;
  int childNodeCount() const override { return static_cast<int>(renderChildren_.size()); }
  SmartArtNode* childNodeAt(int index) const override;
  int indexOfChild(const SmartArtNode& node) const override;
  const char16_t* name() override { return name_.c_str(); }
  SODIAGRAM_ELEMTYPEtag elementType() const override;
  bool isElementType(SODIAGRAM_ELEMTYPEtag type) override;

  bool isRoot() const { return data_ == nullptr; }
  RenderNode* parentRenderNode() const;
  const std::u16string& objectName() const { return name_; }
  DataObject* dataObject() const { return data_; }
  LayoutNode* layoutNode() const { return layoutNode_; }
  PresentationNode* presentation() const { return presentation_; }
  std::vector<DataObject*>& dataObjects() { return dataObjects_; }
  LayoutShape* layoutShape() const { return layoutShape_; }
  void setLayoutShape(LayoutShape* shape) { layoutShape_ = shape; }
  SmartArtShape* shape() const { return shape_; }
  Algorithm* algorithm() const { return algorithm_.get(); }
  std::vector<LayoutConstraint*>& constraints() { return constraints_; }
  std::vector<LayoutRule*>& rules() { return rules_; }
  const std::vector<RenderNode*>& renderChildren() const { return renderChildren_; }
  const std::vector<std::unique_ptr<GenericNode>>& children() const { return children_; }

  /// The dimension of a constraint type; the caller keeps the type below Constraint::Count.
  Dimension& dimension(std::uint32_t type) { return dimensions_[type]; }
  int value(std::uint32_t type) { return dimensions_[type].value(); }

  bool fontSizedHeight = false;
  float scale = 1.0f;
  bool space = false;
  /// Whether the node takes room in its parent's runs, fit tests and bounding boxes. A space node does only when it
  /// draws a shape, as the arrow between two steps does: what is drawn must stand inside the diagram, while an empty
  /// space node only spaces its neighbours.
  bool takesRoom() const { return !space || shape_ != nullptr; }

  /// Takes the presentation: its scale factors size the node, its angle turns it about its centre when drawn.
  void setPresentation(PresentationNode& presentation);
  /// Null when the factory has no shape of that type. Code 18 when the node has a shape already.
  SmartArtShape* createShapeNode(std::uint32_t type);
  /// The node's connector shape, made on the first call as its first child, covering its box.
  ConnectorShape& createConnectorShape();
  /// Null for an algorithm type that has no class. Code 18 when the node has an algorithm already.
  Algorithm* createAlgorithm(LayoutAlgorithm& element);
  /// The first rule or constraint of that type, or null.
  LayoutRule* getRule(std::uint32_t type) const;
  LayoutConstraint* getConstraint(std::uint32_t type) const;

  /// Code 15 for a child that has a parent already.
  RenderNode& addChild(std::unique_ptr<RenderNode> child);
  /// Inserts at max(index, 0) of the children, or appends from the child count on; last in the drawing order.
  RenderNode& insertChild(int index, std::unique_ptr<RenderNode> child);
  /// Moves `child` in the drawing order by `offset` places.
  void offsetChildZOrder(const GenericNode& child, int offset);
  /// Moves `child` among the children by `offset` places, as offsetChildZOrder does in the drawing order.
  void shiftChild(const GenericNode& child, int offset);
  /// The first child render node of that name or id, else the same search in each child render node in turn.
  RenderNode* findChildByName(const std::u16string& name) const;
  RenderNode* findChildById(std::uint32_t id) const;
  RenderNode* findDescendentByName(const std::u16string& name);
  RenderNode* findDescendentById(std::uint32_t id);

  /// Forgets the bounds of every dimension in the subtree, before it is taken apart.
  void dropAllBounds();

private:
  void initializeDimensions();
  void adopt(std::unique_ptr<GenericNode> child, int index);
  void listRenderChildren();
  void layoutTextChildren(float scale, zvt::ZVVect& vect, zvt::ZVText& text);

  DataObject* data_ = nullptr;
  LayoutNode* layoutNode_ = nullptr;
  PresentationNode* presentation_ = nullptr;
  std::u16string name_;
  std::vector<DataObject*> dataObjects_;
  LayoutShape* layoutShape_ = nullptr;
  SmartArtShape* shape_ = nullptr;
  ConnectorShape* connector_ = nullptr;
  std::array<Dimension, Constraint::Count> dimensions_;
  std::int32_t angle_ = 0;  ///< tenths of a degree, counter-clockwise
  std::vector<LayoutConstraint*> constraints_;
  std::vector<LayoutRule*> rules_;
  std::vector<std::unique_ptr<GenericNode>> children_;
  std::vector<RenderNode*> renderChildren_;
  std::vector<GenericNode*> renderOrder_;
  std::unique_ptr<Algorithm> algorithm_;
};

/// A compiled diagram: the root render node and the output rectangle.
///
/// It is laid out in square units (SquareUnits). Where they are not the page's own, the root's transform takes them
/// onto the page about the rectangle's left top, so that every shape, and every text frame as it is laid out and
/// drawn, goes onto the page through that one map.
class RenderDiagram {
public:
  RenderDiagram(const GDIRECTtag& rect, const zvt::QualitySettings& quality, const SquareUnits& units = {});
  virtual ~RenderDiagram();

  RenderNode& root() { return root_; }
  const GDIRECTtag& rect() const { return rect_; }
  /// The rectangle's width and height in the square units that the diagram is laid out in.
  int layoutWidth() const { return layoutWidth_; }
  int layoutHeight() const { return layoutHeight_; }

  void layout(zvt::ZVVect& vect, zvt::ZVText& text) { root_.layout(vect, text); }
  void render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text);
  void destroy(zvt::ZVVect& vect, zvt::ZVText& text) { root_.destroy(vect, text); }

private:
  GDIRECTtag rect_;
  int layoutWidth_ = 0;
  int layoutHeight_ = 0;
  zvt::TransformStack toPage_;  ///< From square units onto the page's own; the root's parent transform.
  RenderNode root_;
};

}  // namespace smartarttovect
