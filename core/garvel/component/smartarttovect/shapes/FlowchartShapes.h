// The flowchart presets. Most are fixed outlines in a path space of their own, scaled onto the box; a few build in
// box units from the box's integer halves. None takes adjust values: their guides only place the text.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(FlowChartAlternateProcessShape);
SMARTART_PRESET_SHAPE(FlowChartCollateShape);
SMARTART_PRESET_SHAPE(FlowChartConnectorShape);
SMARTART_PRESET_SHAPE(FlowChartDecisionShape);
SMARTART_PRESET_SHAPE(FlowChartDelayShape);
SMARTART_PRESET_SHAPE(FlowChartDisplayShape);
SMARTART_PRESET_SHAPE(FlowChartDocumentShape);
SMARTART_PRESET_SHAPE(FlowChartExtractShape);
SMARTART_PRESET_SHAPE(FlowChartInputOutputShape);
SMARTART_PRESET_SHAPE(FlowChartInternalStorageShape);
SMARTART_PRESET_SHAPE(FlowChartMagneticDiskShape);
SMARTART_PRESET_SHAPE(FlowChartMagneticDrumShape);
SMARTART_PRESET_SHAPE(FlowChartMagneticTapeShape);
SMARTART_PRESET_SHAPE(FlowChartManualInputShape);
SMARTART_PRESET_SHAPE(FlowChartManualOperationShape);
SMARTART_PRESET_SHAPE(FlowChartMergeShape);
SMARTART_PRESET_SHAPE(FlowChartMultidocumentShape);
SMARTART_PRESET_SHAPE(FlowChartOfflineStorageShape);
SMARTART_PRESET_SHAPE(FlowChartOffpageConnectorShape);
SMARTART_PRESET_SHAPE(FlowChartOnlineStorageShape);
SMARTART_PRESET_SHAPE(FlowChartOrShape);
SMARTART_PRESET_SHAPE(FlowChartPredefinedProcessShape);
SMARTART_PRESET_SHAPE(FlowChartPreparationShape);
SMARTART_PRESET_SHAPE(FlowChartProcessShape);
SMARTART_PRESET_SHAPE(FlowChartPunchedCardShape);
SMARTART_PRESET_SHAPE(FlowChartPunchedTapeShape);
SMARTART_PRESET_SHAPE(FlowChartSortShape);
SMARTART_PRESET_SHAPE(FlowChartSummingJunctionShape);
SMARTART_PRESET_SHAPE(FlowChartTerminatorShape);

std::span<const ShapeFactoryEntry> flowchartShapeEntries();

}  // namespace smartarttovect
