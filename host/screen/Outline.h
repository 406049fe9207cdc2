// Shapes in device units, as the layer hands them to Cairo: figures of straight segments, closed or open.
//
// Cairo keeps coordinates in 24.8 fixed point, so a point far off the device would wrap around and draw across it.
// Before anything reaches Cairo, figures are cut to a guard rectangle a margin larger than the device: fills by
// clipping each polygon against it, which keeps the winding of every point inside, strokes by keeping only the parts
// of segments inside it. What shows on the device does not change.
#pragma once

#include <cairo.h>

#include <vector>

#include "host/screen/Paint.h"
#include "host/screen/Region.h"

namespace host {

struct Figure {
  std::vector<DevicePoint> points;
  bool closed = false;
};

using Outline = std::vector<Figure>;

/// The box around every finite point; all zeros when there is none.
DeviceBox boundingBox(const Outline& outline);

/// Appends the closed figures, clipped to the guard, to Cairo's path.
void addFillPath(cairo_t* cairo, const Outline& outline, const DeviceBox& guard);
/// Appends the segments of every figure (the closing one of a closed figure too), cut to the guard.
void addStrokePath(cairo_t* cairo, const Outline& outline, const DeviceBox& guard);

/// Points along an ellipse from parameter `from` through `sweep` (radians, from +x towards +y), fine enough that no
/// segment strays a fraction of a pixel from the curve at `pixelsPerUnit`. The last point lies at the end.
std::vector<DevicePoint> ellipsePoints(DevicePoint centre, double rx, double ry, double from, double sweep,
                                       double pixelsPerUnit);

}  // namespace host
