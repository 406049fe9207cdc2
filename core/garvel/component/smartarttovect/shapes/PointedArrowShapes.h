// The right-pointing process arrows: chevron, home plate, notched and striped right arrows.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(ChevronShape, 50000);
SMARTART_PRESET_SHAPE(HomePlateShape, 50000);
SMARTART_PRESET_SHAPE(NotchedRightArrowShape, 50000, 50000);
SMARTART_PRESET_SHAPE(StripedRightArrowShape, 50000, 50000);

std::span<const ShapeFactoryEntry> pointedArrowShapeEntries();

}  // namespace smartarttovect
