/*
 * Appends one line of text to the record file for each text's room, each run's ink and each run's
 * glyph directions. place gives a text its number, and the ink and glyph lines that follow carry
 * the same number until close or the next place.
 */
#include "host/screen/TextPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace host {

namespace {

constexpr const char* kSetting = "GARVEL_TEXT_PLACES";

}  // namespace

TextPlaces* TextPlaces::open() {
  // Opened once, on the first text, and closed as the process ends: the record is the whole process'.
  static const std::unique_ptr<TextPlaces> places = [] {
    // An unset or empty setting and a file that cannot be opened all give null, so callers must
    // test the result.
    const char* path = std::getenv(kSetting);
    std::FILE* file = path != nullptr && *path != 0 ? std::fopen(path, "w") : nullptr;
    return std::unique_ptr<TextPlaces>(file != nullptr ? new TextPlaces(file) : nullptr);
  }();
  return places.get();
}

void TextPlaces::place(Device device, const cairo_matrix_t& toDevice, double width, double height) {
  current_ = next_++;
  write("place", device, toDevice, 0, 0, width, height);
}

void TextPlaces::ink(Device device, const cairo_matrix_t& toDevice, double x, double baseline, double left, double top,
                     double width, double height) {
  // The ink is measured from the run's origin: x 100, left 2 and width 30 give 102 to 132.
  write("ink", device, toDevice, x + left, baseline + top, x + left + width, baseline + top + height);
  writeGlyphs(device, toDevice);
}

void TextPlaces::writeGlyphs(Device device, const cairo_matrix_t& toDevice) {
  std::fprintf(file_, "glyphs %d %d %d %.4f %.4f %.4f %.4f\n", current_, device.width, device.height, toDevice.xx,
               toDevice.yx, toDevice.xy, toDevice.yy);
  std::fflush(file_);
}

void TextPlaces::write(const char* kind, Device device, const cairo_matrix_t& toDevice, double left, double top,
                       double right, double bottom) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  // All four corners are mapped, since under a turn or mirror the top left corner need not stay
  // top left; the smallest and largest results bound the shape.
  for (const auto& [cornerX, cornerY] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
    double x = cornerX, y = cornerY;
    cairo_matrix_transform_point(&toDevice, &x, &y);
    x0 = first ? x : std::min(x0, x);
    y0 = first ? y : std::min(y0, y);
    x1 = first ? x : std::max(x1, x);
    y1 = first ? y : std::max(y1, y);
    first = false;
  }
  std::fprintf(file_, "%s %d %d %d %.2f %.2f %.2f %.2f\n", kind, current_, device.width, device.height, x0, y0, x1, y1);
  // Flushed line by line, so the record can be read while the process still runs.
  std::fflush(file_);
}

}  // namespace host
