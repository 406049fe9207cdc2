// The stars and the two irregular seals. A star of N points has its tips on the ellipse inscribed in the box
// (stretched by hf and vf where the preset has them, vf also moving its centre) and its inner points on a smaller
// ellipse whose size adj sets, as a / 50000 of the outer one.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(Star4Shape, 12500);
SMARTART_PRESET_SHAPE(Star5Shape, 19098, 105146, 110557);
SMARTART_PRESET_SHAPE(Star6Shape, 28868, 115470);
SMARTART_PRESET_SHAPE(Star7Shape, 34601, 102572, 105210);
SMARTART_PRESET_SHAPE(Star8Shape, 37500);
SMARTART_PRESET_SHAPE(Star10Shape, 42533, 105146);
SMARTART_PRESET_SHAPE(Star12Shape, 37500);
SMARTART_PRESET_SHAPE(Star16Shape, 37500);
SMARTART_PRESET_SHAPE(Star24Shape, 37500);
SMARTART_PRESET_SHAPE(Star32Shape, 37500);
SMARTART_PRESET_SHAPE(IrregularSeal1Shape);
SMARTART_PRESET_SHAPE(IrregularSeal2Shape);

std::span<const ShapeFactoryEntry> starShapeEntries();

}  // namespace smartarttovect
