// The curved block arrows: a band along an elliptical arc that ends in a head at one edge of the box, its back
// face shaded darker.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(CurvedRightArrowShape, 25000, 50000, 25000);
SMARTART_PRESET_SHAPE(CurvedLeftArrowShape, 25000, 50000, 25000);
SMARTART_PRESET_SHAPE(CurvedUpArrowShape, 25000, 50000, 25000);
SMARTART_PRESET_SHAPE(CurvedDownArrowShape, 25000, 50000, 25000);

std::span<const ShapeFactoryEntry> curvedArrowShapeEntries();

}  // namespace smartarttovect
