// The rubber-band box of a box selection: two corners in logical units. It is shown as an inverted outline on the
// device, so that showing it a second time erases it again.
#pragma once

#include "abi/Gdi.h"
#include "zvt/device/MappingMode.h"

namespace zvt {

class SelectionBox {
public:
  GDIPOINTtag start() const { return start_; }
  GDIPOINTtag end() const { return end_; }
  void setStart(GDIPOINTtag point) { start_ = point; }
  void setEnd(GDIPOINTtag point) { end_ = point; }
  bool empty() const { return start_ == end_; }
  /// The corners ordered: left and top the smaller.
  GDIRECTtag normalized() const;
  bool pointInSelection(int x, int y) const;

  /// Inverts the box's outline on the device, one pixel wide.
  void invert(HVDC__* context, const MappingMode& mapping) const;

private:
  GDIPOINTtag start_{1, 1};
  GDIPOINTtag end_{1, 1};
};

}  // namespace zvt
