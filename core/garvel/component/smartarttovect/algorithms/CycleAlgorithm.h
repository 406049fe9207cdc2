// Places the node's children on a circle inside its area, at equal angular steps over a span from a start angle,
// clockwise on the page from the top; optionally the first child sits at the centre, and each child's shape turns with
// the circle. The fit ratio says whether neighbours overlap (0.5), touch (1.0) or leave a gap (1.5).
//
// Angles of the parameters are whole degrees.
#pragma once

#include <memory>

#include "garvel/component/smartarttovect/algorithms/Algorithm.h"
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"

namespace smartarttovect {

class CycleAlgorithm final : public Algorithm {
public:
  CycleAlgorithm(LayoutAlgorithm& element, RenderNode& node);

  void applyConstraints(float scale, bool recurse) override;
  float layout(zvt::ZVVect& vect, zvt::ZVText& text) override;

private:
  int startAngle_ = 0;  ///< clockwise from straight above the centre
  int spanAngle_ = 360;
  bool centreFirstNode_ = false;
  bool rotateAlongPath_ = false;
  std::unique_ptr<ParentNodePosition> saved_;
  std::unique_ptr<ParentNodePosition> work_;
};

}  // namespace smartarttovect
