#include "Comparisons.h"

#include <stdexcept>

#include "Variants.h"

namespace sweep {

Change changeOf(int imageFlags) {
  switch (imageFlags) {
    case ImageFlag::kMirrorX: return Change::MirrorX;
    case ImageFlag::kMirrorY: return Change::MirrorY;
    case ImageFlag::kMirrorBoth: return Change::MirrorBoth;
    case ImageFlag::kTurnQuarter: return Change::TurnQuarter;
    case ImageFlag::kTurnHalf: return Change::TurnHalf;
    case ImageFlag::kTurnThreeQuarters: return Change::TurnThreeQuarters;
    default: throw std::invalid_argument("no change for image flags " + flagsName(imageFlags));
  }
}

pictures::Surface changed(cairo_surface_t* picture, Change change) {
  const double width = pictures::width(picture);
  const double height = pictures::height(picture);
  const bool quarter = change == Change::TurnQuarter || change == Change::TurnThreeQuarters;
  pictures::Surface result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(quarter ? height : width),
                                                      static_cast<int>(quarter ? width : height)));
  // The matrix takes a pixel's place in the picture to its place in the result: x' = xx x + xy y + x0.
  cairo_matrix_t matrix;
  switch (change) {
    case Change::MirrorX: cairo_matrix_init(&matrix, -1, 0, 0, 1, width, 0); break;
    case Change::MirrorY: cairo_matrix_init(&matrix, 1, 0, 0, -1, 0, height); break;
    case Change::MirrorBoth:
    case Change::TurnHalf: cairo_matrix_init(&matrix, -1, 0, 0, -1, width, height); break;
    // (x, y) to (y, width - x): the top edge becomes the left one.
    case Change::TurnQuarter: cairo_matrix_init(&matrix, 0, -1, 1, 0, 0, width); break;
    // (x, y) to (height - y, x): the top edge becomes the right one.
    case Change::TurnThreeQuarters: cairo_matrix_init(&matrix, 0, 1, -1, 0, height, 0); break;
  }
  cairo_t* cairo = cairo_create(result.get());
  cairo_transform(cairo, &matrix);
  cairo_set_source_surface(cairo, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  cairo_surface_flush(result.get());
  return result;
}

}  // namespace sweep
