// The connector presets: open lines from the box's top-left corner to its bottom-right corner, bent at right angles
// or curved, outlined and never filled. Their adjust values move the bends and are never pinned.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(BentConnector2Shape);
SMARTART_PRESET_SHAPE(BentConnector3Shape, 50000);
SMARTART_PRESET_SHAPE(BentConnector4Shape, 50000, 50000);
SMARTART_PRESET_SHAPE(BentConnector5Shape, 50000, 50000, 50000);
SMARTART_PRESET_SHAPE(CurvedConnector2Shape);
SMARTART_PRESET_SHAPE(CurvedConnector3Shape, 50000);
SMARTART_PRESET_SHAPE(CurvedConnector4Shape, 50000, 50000);
SMARTART_PRESET_SHAPE(CurvedConnector5Shape, 50000, 50000, 50000);
/// The straight connector, which no shape-type number selects.
SMARTART_PRESET_SHAPE(StraightConnector1Shape);

std::span<const ShapeFactoryEntry> connectorShapeEntries();

}  // namespace smartarttovect
