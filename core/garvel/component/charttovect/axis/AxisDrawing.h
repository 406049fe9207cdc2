// How an axis stands beside the plot: the side it takes, the room its ticks and labels need, and its drawing (line,
// tick marks and tick labels). Labels that would run into each other along the axis are thinned out: only every
// k-th is shown, k the smallest step that leaves room between them.
#pragma once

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
  /// Draws the axis along the plot box; `crossAt` is the plot coordinate at which a crossing axis stands.
  void render(const GDIRECTtag& plotBox, int crossAt, zvt::ZVVect& vect);

  AxisSide side() const { return side_; }
  Axis& axis() const { return axis_; }

private:
  int tickLength() const;
  int labelGap() const;
  /// Every how many labels one is shown, so that neighbours do not touch.
  int labelStride() const;

  Axis& axis_;
  AxisSide side_;
  zvt::BasicStyle labelStyle_;
  std::vector<TextLabel> labels_;
  int largestWidth_ = 0, largestHeight_ = 0;
};

}  // namespace charttovect
