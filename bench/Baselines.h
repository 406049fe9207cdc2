// What the engine's work is measured against: the same drawing done by hand, straight on the libraries that the host
// draws with, with none of the engine's stages in between.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "Documents.h"

namespace bench {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

/// The polygons filled and stroked with Cairo on a white image `width` pixels wide, the page scaled to fit it as
/// the engine scales it.
Surface drawPolygonsWithCairo(const std::vector<Polygon>& shapes, int width);

/// The polygons written straight to the host's SVG document, element for element as the export writes them: one
/// drawing of the page's size, a white page, the page-scale group, and each polygon with its style class.
std::string writePolygonsToSvg(const std::vector<Polygon>& shapes);

}  // namespace bench
