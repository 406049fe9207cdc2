// Draws border styles through a drawing interface: what a glyph's owner hands its glyphs so that their borders
// reach the drawing. The border goes out whole, as one rectangle with its style, for the receiver to draw side by
// side.
#pragma once

#include "garvel/interfaces/ZVVect.h"

namespace zvt {

class VectorBorderRenderer {
public:
  explicit VectorBorderRenderer(ZVVect& vect) : vect_(vect) {}

  void renderBorder(const RectBorderStyle& style, int left, int top, int right, int bottom) const {
    vect_.rect(left, top, right, bottom, style, nullptr);
  }

private:
  ZVVect& vect_;
};

}  // namespace zvt
