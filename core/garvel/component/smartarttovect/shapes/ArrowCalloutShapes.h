// The arrow callouts: a text box with a block arrow on one side, on two opposite sides or on all four.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(LeftArrowCalloutShape, 25000, 25000, 25000, 64977);
SMARTART_PRESET_SHAPE(RightArrowCalloutShape, 25000, 25000, 25000, 64977);
SMARTART_PRESET_SHAPE(UpArrowCalloutShape, 25000, 25000, 25000, 64977);
SMARTART_PRESET_SHAPE(DownArrowCalloutShape, 25000, 25000, 25000, 64977);
SMARTART_PRESET_SHAPE(LeftRightArrowCalloutShape, 25000, 25000, 25000, 48123);
SMARTART_PRESET_SHAPE(UpDownArrowCalloutShape, 25000, 25000, 25000, 48123);
SMARTART_PRESET_SHAPE(QuadArrowCalloutShape, 18515, 18515, 18515, 48123);

std::span<const ShapeFactoryEntry> arrowCalloutShapeEntries();

}  // namespace smartarttovect
