// The straight block arrows: a shaft with one to four triangular heads.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(LeftArrowShape, 50000, 50000);
SMARTART_PRESET_SHAPE(RightArrowShape, 50000, 50000);
SMARTART_PRESET_SHAPE(UpArrowShape, 50000, 50000);
SMARTART_PRESET_SHAPE(DownArrowShape, 50000, 50000);
SMARTART_PRESET_SHAPE(UpDownArrowShape, 50000, 50000);
SMARTART_PRESET_SHAPE(QuadArrowShape, 22500, 22500, 22500);
SMARTART_PRESET_SHAPE(LeftUpArrowShape, 25000, 25000, 25000);
SMARTART_PRESET_SHAPE(LeftRightUpArrowShape, 25000, 25000, 25000);

/// The left-right arrow, which the diagram's connectors draw with as well: they read its outline values.
class LeftRightArrowShape final : public PresetShape {
public:
  LeftRightArrowShape(unsigned int type, const zvt::QualitySettings* quality)
      : PresetShape(type, quality, {50000, 50000}) {}

  /// What a connector reads of the arrow, in box units.
  struct Outline {
    float leftHeadEnd;     ///< x2: where the left head ends.
    float rightHeadStart;  ///< x3: where the right head begins.
    float shaftTop;        ///< y1
    float shaftBottom;     ///< y2
  };
  /// The outline for the current box and adjust values.
  Outline outline() const;

private:
  void define(const Box& box, Figure& figure) const override;
  static Outline outlineFor(const Box& box, float& x1, float& x4);
};

std::span<const ShapeFactoryEntry> blockArrowShapeEntries();

}  // namespace smartarttovect
