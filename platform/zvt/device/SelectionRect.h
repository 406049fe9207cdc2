// The box that the user drags out to select an area: a start and an end corner in logical units, shown as a dotted
// outline of inverted pixels. Inverting makes drawing and erasing the same operation, so the box needs no copy of
// what lies below it; its dots move along the outline as it is animated.
//
// A device context lives for one drawing bracket, so the box keeps none: each call that draws is given the one in
// use. It keeps where on the device it is shown, which stays right while the picture below is not redrawn; after a
// redraw the owner draws the box afresh, which forgets the old outline.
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

  bool pointInSelection(int x, int y) const;
  /// Where the outline is shown, in device units with right and bottom outside; meaningful while shown().
  const GDIRECTtag& shownRect() const { return shownRect_; }

  /// Shows the outline on the context, through the mapping from logical to device units. Whatever was shown
  /// before is taken to be gone: the picture below has been drawn again.
  void draw(HVDC__* context, const MappingMode& mapping);
  /// Takes the outline away again; false when it was not shown.
  bool erase(HVDC__* context);
  /// Moves the dots one step along the outline, on the device too when it is shown.
  void animate(HVDC__* context);

private:
  void invertOutline(HVDC__* context, const GDIRECTtag& device, int phase) const;

  GDIPOINTtag start_;
  GDIPOINTtag end_;
  bool shown_ = false;
  GDIRECTtag shownRect_;
  int shownPhase_ = 0;
  int phase_ = 0;
};

}  // namespace zvt
