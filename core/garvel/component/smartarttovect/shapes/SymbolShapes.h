// The picture presets: gears, sun, moon, smiley face, no-smoking sign, lightning bolt, heart and teardrop.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(Gear6Shape, 15000, 3526);
SMARTART_PRESET_SHAPE(Gear9Shape, 10000, 1763);
SMARTART_PRESET_SHAPE(SunShape, 25000);
SMARTART_PRESET_SHAPE(MoonShape, 50000);
SMARTART_PRESET_SHAPE(SmileyFaceShape, 4653);
SMARTART_PRESET_SHAPE(NoSmokingShape, 18750);
SMARTART_PRESET_SHAPE(LightningBoltShape);
SMARTART_PRESET_SHAPE(HeartShape);
SMARTART_PRESET_SHAPE(TeardropShape, 100000);

std::span<const ShapeFactoryEntry> symbolShapeEntries();

}  // namespace smartarttovect
