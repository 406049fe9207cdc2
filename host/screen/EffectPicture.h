// A graphic drawn through a render effect on the screen. The host draws the graphic onto a picture of its own, maps
// every pixel of the picture through the effect with the arithmetic that the SVG output's filters use, and paints
// the picture where the graphic goes, within the device's clip.
#pragma once

#include <cairo.h>

#include "zvt/geometry/Matrix.h"
#include "zvt/style/RenderEffect.h"

namespace host {

class DeviceContext;

/// Maps each pixel of an image surface through the effect; transparency stays as it is.
void mapThroughEffect(cairo_surface_t* picture, const zvt::RenderEffect& effect);
/// Paints the picture on the device with its top left corner at device pixel (left, top), within the clip.
void paintPicture(DeviceContext& device, cairo_surface_t* picture, int left, int top);
/// Paints the picture on the device through `toDevice`, which maps its pixels onto the device's, within the clip.
void paintPicture(DeviceContext& device, cairo_surface_t* picture, const zvt::Matrix& toDevice);

}  // namespace host
