// Pens and brushes as Cairo sources and stroke settings. Colours are 0x00BBGGRR with an alpha byte of 0 for opaque
// and 255 for transparent.
//
// A gradient, pattern or hatch is laid out as the SVG output lays it out, so that a page looks alike in both:
// gradients span the shape's bounding box, with the stops of the host in reverse (a stop at 0% ends the gradient)
// and a linear one reflected beyond its vector; hatches repeat in tiles of the page by the rule of HatchTile.h; a
// bitmap pattern shows one bitmap pixel per device pixel.
#pragma once

#include <cairo.h>

#include "host/screen/Region.h"
#include "zvt/device/MappingMode.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace host {

/// A rectangle in device units, with fractions.
struct DeviceBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

/// The page as a device shows it, for what a brush lays out on the page: the mapping of its units, and how many times
/// its own size the picture is drawn (DeviceContext::zoom).
struct DevicePage {
  zvt::MappingMode mapping;
  double zoom = 1;
};

/// Whether the brush fills at all (not null, not the no-operation mode).
bool brushPaints(const zvt::Brush* brush);
bool penPaints(const zvt::Pen* pen);

/// Makes the brush Cairo's source for a shape within `box`. False when the brush paints nothing here.
bool setBrushSource(cairo_t* cairo, const zvt::Brush& brush, const DeviceBox& box, const DevicePage& page);

/// Makes a gradient that a transform moved Cairo's source: it is laid out in the frame it carries, on a device of
/// that mapping, so that it moves with the shape as the SVG output moves it. Only for a brush with a frame.
bool setFramedGradient(cairo_t* cairo, const zvt::Brush& brush, const zvt::MappingMode& mapping);

/// The device width of a pen under a scale of device pixels per logical unit: at least one pixel.
double penDeviceWidth(const zvt::Pen& pen, double scale);

/// Sets width, caps, joins, dashes and the source of the pen's brush. False when the pen paints nothing.
bool setPenStroke(cairo_t* cairo, const zvt::Pen& pen, double scale, const DeviceBox& box, const DevicePage& page);

}  // namespace host
