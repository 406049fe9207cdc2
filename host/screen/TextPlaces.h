// A record of where the screen draws each text, for tests that hold a page's texts to their places in every
// orientation of the page. Where the environment's GARVEL_TEXT_PLACES names a file, each text that the host's text
// functions draw adds a line with the room its caller gave it, and each run of glyphs drawn for it a line with the
// run's ink, both as the pixels of its device that bound them, with the device's width and height:
//
//     place N width height left top right bottom
//     ink N width height left top right bottom
//     glyphs N width height xx yx xy yy
//
// where a run's "glyphs" line, after its "ink" line, gives the directions in which its glyphs' own x and y axes run
// on the device (cairo's linear part of the run's matrix), so that a test sees which way each glyph faces.
// A text drawn into an image that the page then places (a group's embedded document) is in that image's pixels.
// N counts a process' texts from 0; a run drawn outside any text (a border's) has N -1. Without the setting nothing
// is written.
#pragma once

#include <cairo.h>

#include <cstdio>

namespace host {

class TextPlaces {
public:
  /// The record, or null when the environment asks for none.
  static TextPlaces* open();
  TextPlaces(const TextPlaces&) = delete;
  TextPlaces& operator=(const TextPlaces&) = delete;
  ~TextPlaces() { std::fclose(file_); }

  /// The device that the texts that follow are drawn on, in pixels.
  struct Device {
    int width = 0;
    int height = 0;
  };
  /// A text's room, `width` by `height` from the origin of `toDevice`, which maps its units to the device's pixels.
  void place(Device device, const cairo_matrix_t& toDevice, double width, double height);
  /// The ink of a run of the last text placed, as `ink` (Pango's rectangle from the run's origin at `x`, `baseline`).
  void ink(Device device, const cairo_matrix_t& toDevice, double x, double baseline, double left, double top,
           double width, double height);
  /// The text that was placed last is drawn: runs after it belong to none.
  void close() { current_ = kNone; }

private:
  static constexpr int kNone = -1;
  explicit TextPlaces(std::FILE* file) : file_(file) {}
  void write(const char* kind, Device device, const cairo_matrix_t& toDevice, double left, double top, double right,
             double bottom);
  void writeGlyphs(Device device, const cairo_matrix_t& toDevice);

  std::FILE* file_;
  int next_ = 0;
  int current_ = kNone;
};

}  // namespace host
