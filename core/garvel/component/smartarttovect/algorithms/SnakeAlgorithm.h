// Fills the node's area with its children in rows (or columns) that wrap: children touch along a row until the next
// would leave the area, then a new row starts one spacing further on. When they cannot be placed, the area is
// doubled and the fit ratio halves per doubling, so that the node's scale search shrinks them; when they fit with
// room to spare the ratio asks them to grow.
#pragma once

#include <memory>
#include <vector>

#include "garvel/component/smartarttovect/algorithms/Algorithm.h"
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"

namespace smartarttovect {

class SnakeAlgorithm final : public Algorithm {
public:
  SnakeAlgorithm(LayoutAlgorithm& element, RenderNode& node);

  void applyConstraints(float scale, bool recurse) override;
  float layout(zvt::ZVVect& vect, zvt::ZVText& text) override;

private:
  /// One placement in an area of w × h from (x, y); false when a child leaves it.
  bool horizontalSnake(ParentNodePosition& pos, int x, int y, int w, int h, int spacing, bool fromRight,
                       bool fromBottom);
  bool verticalSnake(ParentNodePosition& pos, int x, int y, int w, int h, int spacing, bool fromRight, bool fromBottom);
  /// Where a placement stands along one axis: the next edge, the area's extent, and whether it runs from the end.
  struct Run {
    const Axis& axis;
    int at;
    int extent;
    bool fromEnd;
  };
  /// One placement with the lines running `along` and stacking `across`: a row of a horizontal snake, a column of a
  /// vertical one.
  bool snake(ParentNodePosition& pos, Run along, Run across, int spacing, Place alongPlace, Place acrossPlace);

  int growDirection_ = 0;  ///< corner of the first row: 0 top left, 1 top right, 2 bottom right, 3 bottom left
  HorizAlign horzAlign_ = HorizAlign::Center;
  VertAlign vertAlign_ = VertAlign::Middle;
  bool reverseContinue_ = false;
  bool flowColumns_ = false;
  std::unique_ptr<ParentNodePosition> saved_;
  std::unique_ptr<ParentNodePosition> work_;
  std::vector<int> documentTurns_;  ///< each child's shape turn as the document gives it, 0 without a shape
};

}  // namespace smartarttovect
