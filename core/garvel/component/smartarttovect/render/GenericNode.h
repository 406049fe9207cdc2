// A node of the diagram's render tree: every render node and every shape is one. It has a box of linked dynamic
// values, a style and a transform that it inherits from its parent unless it has its own, and quality settings of
// its own or its parent's.
//
// A box is in the coordinates of the parent's box: left and top are offsets from the parent's left and top.
#pragma once

#include <memory>

#include "garvel/support/DynamicDimension.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/style/Style.h"
#include "zvt/style/StyledObject.h"

namespace zvt {
class ZVVect;
class ZVText;
}  // namespace zvt

namespace smartarttovect {

class GenericNode : public zvt::StyledObject {
public:
  GenericNode(unsigned int id, const zvt::QualitySettings* quality);
  GenericNode(const GenericNode&) = delete;
  GenericNode& operator=(const GenericNode&) = delete;

  /// The node's own style, else its parent's; code 18 with neither.
  const zvt::Style* style() const override;
  /// The node's own transform stack, else its parent's; null for none and for the identity.
  const zvt::TransformStack* transform() const override;

  virtual void setup() = 0;
  virtual void layout(zvt::ZVVect& vect, zvt::ZVText& text) = 0;
  /// Draws the node; dx and dy are the output position of the parent's box origin.
  virtual void render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) = 0;
  virtual void destroy(zvt::ZVVect& vect, zvt::ZVText& text) = 0;

  unsigned int id() const { return id_; }
  GenericNode* parent() const { return parent_; }
  /// Records the parent: an own style now inherits from it, an own transform stack is linked under its stack.
  void setParent(GenericNode* parent);

  zvt::DynamicRect<int>& box() { return box_; }
  /// Writes a span of a box as [start, end]: centre, length, start and end under its guard, without re-deriving any.
  static void placeSpan(zvt::DynamicDimension<int>& span, int start, int end);
  const zvt::DynamicRect<int>& box() const { return box_; }

  /// The node's own quality settings, else its parent's; code 18 with neither.
  const zvt::QualitySettings& qualitySettings() const;

  /// The node's own style, made on first use as an empty style that inherits from the parent.
  zvt::InheritingStyle& editStyle();
  /// The node's own transform stack, made on first use and linked under the parent's.
  zvt::TransformStack& editTransform();

private:
  unsigned int id_;
  GenericNode* parent_ = nullptr;
  zvt::DynamicRect<int> box_;
  std::unique_ptr<zvt::InheritingStyle> style_;
  std::unique_ptr<zvt::TransformStack> transform_;
  const zvt::QualitySettings* quality_;
};

}  // namespace smartarttovect
