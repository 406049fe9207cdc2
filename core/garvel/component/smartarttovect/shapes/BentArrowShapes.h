// The arrows whose shaft turns: bent, bent-up, U-turn and swoosh.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(BentArrowShape, 25000, 25000, 25000, 43750);
SMARTART_PRESET_SHAPE(BentUpArrowShape, 25000, 25000, 25000);
SMARTART_PRESET_SHAPE(UturnArrowShape, 25000, 25000, 25000, 43750, 75000);
SMARTART_PRESET_SHAPE(SwooshArrowShape, 25000, 16667);

std::span<const ShapeFactoryEntry> bentArrowShapeEntries();

}  // namespace smartarttovect
