// An integer polygon that keeps the pen and brush it is to be drawn with, through copies too (a plain polygon's
// copy has neither). Outlines collected from several drawing calls carry the pen and brush of the last one.
//
// The pen and brush are referred to, not copied: whoever keeps the polygon keeps them alive.
#pragma once

#include <memory>

#include "abi/Gdi.h"
#include "garvel/support/Poly.h"

namespace zvt {

class StyledPoly : public Poly<GDIPOINTtag, int> {
public:
  StyledPoly() = default;
  StyledPoly(const StyledPoly& other) : Poly(other) {
    setPen(other.pen());
    setBrush(other.brush());
  }

  std::unique_ptr<VShape> clone() const override { return std::make_unique<StyledPoly>(*this); }
};

}  // namespace zvt
