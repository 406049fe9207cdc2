// The solids and rings: bevel, cube, can and folded corner with their shaded faces; donut, cloud, funnel and the
// three chart marks. A shaded face lies on the plain fill too, so that its overlay brush darkens or lightens it.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(BevelShape, 12500);
SMARTART_PRESET_SHAPE(CubeShape, 25000);
SMARTART_PRESET_SHAPE(CanShape, 25000);
SMARTART_PRESET_SHAPE(FoldedCornerShape, 16667);
SMARTART_PRESET_SHAPE(DonutShape, 25000);
SMARTART_PRESET_SHAPE(CloudShape);
SMARTART_PRESET_SHAPE(FunnelShape);
SMARTART_BOX_EDGE_TEXT_SHAPE(ChartPlusShape);
SMARTART_BOX_EDGE_TEXT_SHAPE(ChartStarShape);
SMARTART_BOX_EDGE_TEXT_SHAPE(ChartXShape);

std::span<const ShapeFactoryEntry> solidShapeEntries();

/// The cloud's outline and curls in their path space of 43200 by 43200, shared with the cloud callout.
Path cloudOutline();
Path cloudCurls();
inline constexpr int cloudSpace = 43200;

}  // namespace smartarttovect
