// The base of every shape that draws a diagram node or a standalone shape.
#pragma once

#include "garvel/component/smartarttovect/shapes/Figure.h"

namespace smartarttovect {

class SmartArtShape {
public:
  virtual ~SmartArtShape() = default;

  /// Stores adjust value `index` (from 0).
  virtual void setAdjustValue(int index, float value) = 0;
  /// Stores the defaults.
  virtual void resetAdjustValues() = 0;
  /// The shape's figure for a box of this size and the current adjust values.
  virtual Figure figure(int width, int height) const = 0;
};

}  // namespace smartarttovect
