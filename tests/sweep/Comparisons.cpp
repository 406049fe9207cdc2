#include "Comparisons.h"

#include <algorithm>
#include <utility>

#include "Variants.h"

namespace sweep {

Change changeOf(int imageFlags) {
  Change change;
  change.mirrorX = (imageFlags & ImageFlag::kMirrorX) != 0;
  change.mirrorY = (imageFlags & ImageFlag::kMirrorY) != 0;
  change.quarters = quarterTurns(imageFlags);
  return change;
}

namespace {

/// The matrix that takes a pixel's place in a picture of that size to its place in the changed one:
/// x' = xx x + xy y + x0.
cairo_matrix_t matrixOf(Change change, double width, double height) {
  cairo_matrix_t mirror;
  cairo_matrix_init(&mirror, change.mirrorX ? -1 : 1, 0, 0, change.mirrorY ? -1 : 1, change.mirrorX ? width : 0,
                    change.mirrorY ? height : 0);
  cairo_matrix_t turn;
  switch (change.quarters) {
    case 1: cairo_matrix_init(&turn, 0, -1, 1, 0, 0, width); break;        // (x, y) to (y, width - x)
    case 2: cairo_matrix_init(&turn, -1, 0, 0, -1, width, height); break;  // about the middle
    case 3: cairo_matrix_init(&turn, 0, 1, -1, 0, height, 0); break;       // (x, y) to (height - y, x)
    default: cairo_matrix_init_identity(&turn); break;
  }
  cairo_matrix_t both;
  cairo_matrix_multiply(&both, &mirror, &turn);  // the mirror first
  return both;
}

}  // namespace

pictures::Surface changed(cairo_surface_t* picture, Change change) {
  const double width = pictures::width(picture);
  const double height = pictures::height(picture);
  const bool quarter = change.quarters % 2 != 0;
  return pictures::mapped(picture, matrixOf(change, width, height), static_cast<int>(quarter ? height : width),
                          static_cast<int>(quarter ? width : height));
}

std::pair<double, double> changedDirection(double dx, double dy, Change change) {
  const cairo_matrix_t matrix = matrixOf(change, 0, 0);
  cairo_matrix_transform_distance(&matrix, &dx, &dy);
  return {dx, dy};
}

PixelBox changed(const PixelBox& box, int width, int height, Change change) {
  const cairo_matrix_t matrix = matrixOf(change, width, height);
  PixelBox result;
  bool first = true;
  for (const auto& [cornerX, cornerY] :
       {std::pair{box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}}) {
    double x = cornerX, y = cornerY;
    cairo_matrix_transform_point(&matrix, &x, &y);
    result = first ? PixelBox{x, y, x, y}
                   : PixelBox{std::min(result.left, x), std::min(result.top, y), std::max(result.right, x),
                              std::max(result.bottom, y)};
    first = false;
  }
  return result;
}

}  // namespace sweep
