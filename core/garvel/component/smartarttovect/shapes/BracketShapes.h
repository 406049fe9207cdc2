// The brackets and braces, single and in pairs, the plaque and the three corner-tab shapes. A single bracket or
// brace fills the area its curve closes off but outlines the open curve alone.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(BracketPairShape, 16667);
SMARTART_PRESET_SHAPE(BracePairShape, 8333);
SMARTART_PRESET_SHAPE(LeftBracketShape, 8333);
SMARTART_PRESET_SHAPE(RightBracketShape, 8333);
SMARTART_PRESET_SHAPE(LeftBraceShape, 8333, 50000);
SMARTART_PRESET_SHAPE(RightBraceShape, 8333, 50000);
SMARTART_PRESET_SHAPE(PlaqueShape, 16667);
SMARTART_PRESET_SHAPE(CornerTabsShape);
SMARTART_PRESET_SHAPE(PlaqueTabsShape);
SMARTART_PRESET_SHAPE(SquareTabsShape);

std::span<const ShapeFactoryEntry> bracketShapeEntries();

}  // namespace smartarttovect
