// The signs of arithmetic: plus, minus, multiply, divide, equal and not equal, each one filled outline.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(MathPlusShape, 23520);
SMARTART_PRESET_SHAPE(MathMinusShape, 23520);
SMARTART_PRESET_SHAPE(MathMultiplyShape, 23520);
SMARTART_PRESET_SHAPE(MathDivideShape, 23520, 5880, 11760);
SMARTART_PRESET_SHAPE(MathEqualShape, 23520, 11760);
SMARTART_PRESET_SHAPE(MathNotEqualShape, 23520, 6600000, 11760);

std::span<const ShapeFactoryEntry> mathShapeEntries();

}  // namespace smartarttovect
