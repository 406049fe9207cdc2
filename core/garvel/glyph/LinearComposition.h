// A linear composition lays its children out in one row or one column, in one of four directions, and aligns them
// along and across that line. Children that do not fit have their preferred size along the line cut in steps of
// ten percent, from 100 down to 10, until they fit or two steps give the same total.
#pragma once

#include "garvel/glyph/FlowComposition.h"

namespace zvt {

class LinearComposition : public Composition {
public:
  /// The alignment along the line is `hAlign` for a row and `vAlign` for a column; the other aligns each child
  /// across the line. Justify applies only along the line.
  LinearComposition(int xDir, int yDir, ZVLinearDirectiontag direction, ZVHorizAligntag hAlign, ZVVertAligntag vAlign)
      : Composition(xDir, yDir), direction(direction), hAlign(hAlign), vAlign(vAlign) {}

  void layout() override;
  int minimumWidth() override;
  int maximumWidth() override;
  int preferredWidth(int hint) override;
  int minimumHeight() override;
  int maximumHeight() override;
  int preferredHeight(int hint) override;

  const char* className() const override { return "LinearComposition"; }

  ZVLinearDirectiontag direction;
  ZVHorizAligntag hAlign;
  ZVVertAligntag vAlign;

private:
  bool isColumn() const;
};

}  // namespace zvt
