// Places the node's children one after another in a row or a column, edge to edge, from either end, then aligns
// each child across the run and the run as a block. Gaps come from space nodes among the children. The children's
// sizes come from the constraints, applied around a node shrunk by the pass's scale, so the node's scale search can
// shrink a run that leaves the area.
#pragma once

#include <memory>

#include "garvel/component/smartarttovect/algorithms/Algorithm.h"
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"

namespace smartarttovect {

class LinearAlgorithm final : public Algorithm {
public:
  LinearAlgorithm(LayoutAlgorithm& element, RenderNode& node);

  void applyConstraints(float scale, bool recurse) override;
  /// 1.0 when the run stays inside the area, else the shrink it needs (0.9 when it only sticks out).
  float layout(zvt::ZVVect& vect, zvt::ZVText& text) override;

private:
  /// Places the children from (x, y); true when the run, empty space nodes aside, ends inside the area.
  bool place(ParentNodePosition& pos, int x, int y);
  /// Turns the shapes drawn between the children once, to point the way a run from the other end goes.
  void turnTransitionsAlongRun();

  bool vertical_ = false;
  bool reversed_ = false;
  VertAlign nodeVertAlign_ = VertAlign::Middle;
  VertAlign vertAlign_ = VertAlign::Middle;
  HorizAlign nodeHorzAlign_ = HorizAlign::Center;
  HorizAlign horzAlign_ = HorizAlign::Center;
  std::unique_ptr<ParentNodePosition> saved_;
  std::unique_ptr<ParentNodePosition> work_;
};

}  // namespace smartarttovect
