// The fill of an image-tile brush on the screen. The host draws the brush's embedded graphic onto a picture of one
// tile, stretched over it, and the pictures repeat from the page's origin, or from the shape's corner when one tile
// fills the whole shape, as the SVG output lays its pattern out; the transforms that moved the shape, the page's
// mirror and turn among them, move the tiles with it.
#pragma once

#include <cairo.h>

#include "host/screen/Outline.h"
#include "host/screen/Paint.h"
#include "zvt/device/MappingMode.h"

namespace host {

/// Makes the tiles of the brush Cairo's source for a shape of outline `fill` under `mapping`. False when the brush
/// has no tile to show: no size, or a graphic that no host here can draw.
bool setImageTileSource(cairo_t* cairo, const zvt::Brush& brush, const zvt::MappingMode& mapping, const Outline& fill);

}  // namespace host
