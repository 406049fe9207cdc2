// The banners: ribbons whose ends fold behind a front band, the curved ribbons, the scrolls with their rolled ends,
// and the waves. The folds and roll ends are filled with the plain brush and then shaded with the darkenLess one.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(RibbonShape, 16667, 50000);
SMARTART_PRESET_SHAPE(Ribbon2Shape, 16667, 50000);
SMARTART_PRESET_SHAPE(LeftRightRibbonShape, 50000, 50000, 16667);
SMARTART_PRESET_SHAPE(EllipseRibbonShape, 25000, 50000, 12500);
SMARTART_PRESET_SHAPE(EllipseRibbon2Shape, 25000, 50000, 12500);
SMARTART_PRESET_SHAPE(HorizontalScrollShape, 12500);
SMARTART_PRESET_SHAPE(VerticalScrollShape, 12500);
SMARTART_PRESET_SHAPE(WaveShape, 12500, 0);
SMARTART_PRESET_SHAPE(DoubleWaveShape, 6250, 0);

std::span<const ShapeFactoryEntry> bannerShapeEntries();

}  // namespace smartarttovect
