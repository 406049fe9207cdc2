// The callouts: a box or bubble that holds the text, and a leader or wedge that points away from it. Each draws with
// the output's clipping switched off, so that the pointer may leave the node's box.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

// The line callouts. Adjust values come in pairs, the y and then the x of each leader point, in 100000ths of the
// box's height and width from its top-left corner.
#define SMARTART_LINE_CALLOUT1(Name) SMARTART_PRESET_SHAPE(Name, 18750, -8333, 112500, -38333)
#define SMARTART_LINE_CALLOUT2(Name) SMARTART_PRESET_SHAPE(Name, 18750, -8333, 18750, -16667, 112500, -46667)
#define SMARTART_LINE_CALLOUT3(Name) \
  SMARTART_PRESET_SHAPE(Name, 18750, -8333, 18750, -16667, 100000, -16667, 112963, -8333)

SMARTART_LINE_CALLOUT1(Callout1Shape);
SMARTART_LINE_CALLOUT1(AccentCallout1Shape);
SMARTART_LINE_CALLOUT1(BorderCallout1Shape);
SMARTART_LINE_CALLOUT1(AccentBorderCallout1Shape);
SMARTART_LINE_CALLOUT2(Callout2Shape);
SMARTART_LINE_CALLOUT2(AccentCallout2Shape);
SMARTART_LINE_CALLOUT2(BorderCallout2Shape);
SMARTART_LINE_CALLOUT2(AccentBorderCallout2Shape);
SMARTART_LINE_CALLOUT3(Callout3Shape);
SMARTART_LINE_CALLOUT3(AccentCallout3Shape);
SMARTART_LINE_CALLOUT3(BorderCallout3Shape);
SMARTART_LINE_CALLOUT3(AccentBorderCallout3Shape);

#undef SMARTART_LINE_CALLOUT1
#undef SMARTART_LINE_CALLOUT2
#undef SMARTART_LINE_CALLOUT3

// The wedge callouts: adj1 and adj2 place the wedge's tip from the box's centre, in 100000ths of its width and
// height; adj3 of the rounded one is its corner radius in 100000ths of the shorter side.
SMARTART_PRESET_SHAPE(WedgeRectCalloutShape, -20833, 62500);
SMARTART_PRESET_SHAPE(WedgeRoundRectCalloutShape, -20833, 62500, 16667);
SMARTART_PRESET_SHAPE(WedgeEllipseCalloutShape, -20833, 62500);

// The cloud callout: a cloud, and three bubbles that lead from it to a tail point placed as a wedge's tip is.
SMARTART_PRESET_SHAPE(CloudCalloutShape, -20833, 62500);

std::span<const ShapeFactoryEntry> calloutShapeEntries();

}  // namespace smartarttovect
