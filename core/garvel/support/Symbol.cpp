/*
 * Restarts a symbol in place: the arrays that its outline has grown are kept.
 */
#include "garvel/support/Symbol.h"

namespace zvt {

void Symbol::begin(std::uint32_t id, const GDIRECTtag& rect, const Pen* pen, const Brush* brush) {
  reset();
  rect_ = rect;
  beginId_ = id;
  endId_ = NoId;
  setPen(pen);
  setBrush(brush);
}

}  // namespace zvt
