// The layout algorithm of one render node: it applies the constraints of the layout definition to the node and the
// nodes they select, arranges the node's children in its own way, and answers how well they fit the node's box: the
// fit ratio. 1.0 fits; below 1 the content needs that much less room; above 1 it has room to grow.
//
// Every constraint is applied on every pass, to every node it selects: each pass starts from the sizes that the
// parent hands down again, so a value applied once would hold for one pass only.
#pragma once

#include <memory>

#include "garvel/component/smartarttovect/definition/Constraints.h"

namespace zvt {
class ZVVect;
class ZVText;
}  // namespace zvt

namespace smartarttovect {

class Dimension;
class ParentNodePosition;
class RenderNode;

/// Whether a parameter's text is exactly `word`; an absent parameter is no word.
bool matches(const char* text, const char* word);

/// The turn, in tenths of a degree, of a transition's shape in a run that goes `backwards`: the document draws a
/// transition's arrow for a run in reading order, and a run from the other end has it point its way, half a turn on.
int transitionTurn(int documentTurn, bool backwards);

class Algorithm {
public:
  Algorithm(LayoutAlgorithm& element, RenderNode& node) : element_(element), node_(node) {}
  Algorithm(const Algorithm&) = delete;
  Algorithm& operator=(const Algorithm&) = delete;
  virtual ~Algorithm() = default;

  /// The class of the element's type, or null for a type without one.
  static std::unique_ptr<Algorithm> createAlgorithm(LayoutAlgorithm& element, RenderNode& node);

  /// Hands the node's size to its children, applies the node's constraints and, with `recurse`, the children's.
  virtual void applyConstraints(float scale, bool recurse);
  virtual float layout(zvt::ZVVect& vect, zvt::ZVText& text) = 0;
  virtual void render(int, int, zvt::ZVVect&, zvt::ZVText&) {}
  virtual void destroy(zvt::ZVVect&, zvt::ZVText&) {}
  virtual void applyLocalConstraints();

  LayoutAlgorithm& element() const { return element_; }
  RenderNode& node() const { return node_; }
  float scale() const { return scale_; }

protected:
  /// The pass of an algorithm that saves its children's boxes on the first pass and lays each pass out on a fresh
  /// copy: the base constraints, at a scale other than 1 on the node resized by (scaleX, scaleY).
  void applyOnCopy(std::unique_ptr<ParentNodePosition>& saved, std::unique_ptr<ParentNodePosition>& work, float scaleX,
                   float scaleY, float scale, bool recurse);
  /// The base constraints of a pass at `scale` on the node resized from its saved size; then the node gets its box
  /// back, so that the scaling reaches the children only.
  void applyScaledConstraints(ParentNodePosition& saved, float scaleX, float scaleY, float scale, bool recurse);

  /// Scales the children's fixed sizes for the passes to come, by 1 on a pass at scale 1: a fixed size gives way
  /// only in the directions in which the node's arrangement must shrink.
  void scaleFixedSizes(float scaleX, float scaleY);

private:
  void applyConstraint(LayoutConstraint& c, Dimension& d, int value, Dimension* reference);

  LayoutAlgorithm& element_;
  RenderNode& node_;
  float scale_ = 1.0f;
};

/// The types that add no arrangement of their own: the children keep what the constraints give them.
class PlainAlgorithm final : public Algorithm {
public:
  using Algorithm::Algorithm;
  float layout(zvt::ZVVect&, zvt::ZVText&) override { return 1.0f; }
};

/// Lays the children out within the largest box of the aspect ratio that fits the node.
class CompositeAlgorithm final : public Algorithm {
public:
  CompositeAlgorithm(LayoutAlgorithm& element, RenderNode& node);
  void applyConstraints(float scale, bool recurse) override;
  float layout(zvt::ZVVect&, zvt::ZVText&) override { return 1.0f; }

private:
  float aspectRatio_ = 0.0f;
};

}  // namespace smartarttovect
