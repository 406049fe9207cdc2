// How an axis stands beside the plot: the side it takes, the room its ticks and labels need, and its drawing (line,
// tick marks and tick labels). Labels that would run into each other along the axis are thinned out: only every
// k-th is shown, k the smallest step that leaves room between them.
#pragma once

#include <memory>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/layout/TextLabel.h"
#include "garvel/interfaces/ZVVect.h"

namespace charttovect {

enum class AxisSide { None, Left, Right, Top, Bottom, Crossing };

AxisSide sideOf(Axis& axis);

class AxisDrawing {
public:
  explicit AxisDrawing(Axis& axis);

  /// The room across the axis that its ticks and labels take beside the plot.
  int room() const;
  /// Draws the axis along the plot box. `crossAt` is the plot coordinate at which an axis of relative position
  /// stands; `lineAt`, when given, where the line of an axis that crosses its neighbour at a value goes.
  void render(const GDIRECTtag& plotBox, int crossAt, const int* lineAt, zvt::ZVVect& vect);

  AxisSide side() const { return side_; }
  Axis& axis() const { return axis_; }

private:
  void renderTitle(const GDIRECTtag& plotBox, int offset);
  int tickLength() const;
  int labelGap() const;
  /// Every how many labels one is shown, so that neighbours do not touch.
  int labelStride() const;

  Axis& axis_;
  AxisSide side_;
  zvt::BasicStyle labelStyle_;
  std::vector<TextLabel> labels_;
  std::unique_ptr<TextLabel> title_;
  int largestWidth_ = 0, largestHeight_ = 0;
};

}  // namespace charttovect
