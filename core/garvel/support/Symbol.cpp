#include "garvel/support/Symbol.h"

namespace zvt {

Symbol::Symbol(const Symbol& other) : Poly(other), rect_(other.rect_), beginId_(other.beginId_), endId_(other.endId_) {
  setPen(other.pen());
  setBrush(other.brush());
}

void Symbol::begin(std::uint32_t id, const GDIRECTtag& rect, const Pen* pen, const Brush* brush) {
  reset();
  rect_ = rect;
  beginId_ = id;
  endId_ = NoId;
  setPen(pen);
  setBrush(brush);
}

}  // namespace zvt
