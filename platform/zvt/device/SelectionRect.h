// The box that the user drags out to select an area: a start and an end corner in logical units, shown as a dotted
// outline of inverted pixels. Inverting makes drawing and erasing the same operation, so the box needs no copy of
// what lies below it; its dots move along the outline as it is animated.
#pragma once

#include "abi/Gdi.h"
#include "zvt/device/MappingMode.h"

namespace zvt {

class SelectionRect {
public:
  SelectionRect() = default;

  const GDIPOINTtag& start() const { return start_; }
  const GDIPOINTtag& end() const { return end_; }
  void setStart(int x, int y) { start_ = {x, y}; }
  void setEnd(int x, int y) { end_ = {x, y}; }
  bool isEmpty() const { return start_ == end_; }
  /// The box in logical units, corners ordered.
  GDIRECTtag rect() const;
  bool shown() const { return shown_; }

  /// Shows the outline on the context, through the mapping from logical to device units.
  void draw(HVDC__* context, const MappingMode& mapping);
  /// Takes the outline away again; false when it was not shown.
  bool erase();
  /// Moves the dots one step along the outline.
  void animate();

private:
  void invertOutline(HVDC__* context, const GDIRECTtag& device, int phase) const;

  GDIPOINTtag start_;
  GDIPOINTtag end_;
  bool shown_ = false;
  HVDC__* shownOn_ = nullptr;
  GDIRECTtag shownRect_;
  int shownPhase_ = 0;
  int phase_ = 0;
};

}  // namespace zvt
