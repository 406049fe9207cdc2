// The action buttons: a button face filled with the node's brush and framed with its pen, carrying (but for the
// blank button) an icon shaded with darker or lighter overlays of the face colour. None takes adjust values, and
// the text may use the whole face.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(ActionButtonBackPreviousShape);
SMARTART_PRESET_SHAPE(ActionButtonForwardNextShape);
SMARTART_PRESET_SHAPE(ActionButtonBeginningShape);
SMARTART_PRESET_SHAPE(ActionButtonEndShape);
SMARTART_PRESET_SHAPE(ActionButtonHomeShape);
SMARTART_PRESET_SHAPE(ActionButtonInformationShape);
SMARTART_PRESET_SHAPE(ActionButtonReturnShape);
SMARTART_PRESET_SHAPE(ActionButtonMovieShape);
SMARTART_PRESET_SHAPE(ActionButtonDocumentShape);
SMARTART_PRESET_SHAPE(ActionButtonSoundShape);
SMARTART_PRESET_SHAPE(ActionButtonHelpShape);
SMARTART_PRESET_SHAPE(ActionButtonBlankShape);

std::span<const ShapeFactoryEntry> actionButtonShapeEntries();

}  // namespace smartarttovect
