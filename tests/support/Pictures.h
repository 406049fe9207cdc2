// Pictures of the garvel command's outputs, to hold its roads against each other: a PNG as it is, an SVG as librsvg
// draws it, and a comparison that forgives what two renderers do differently.
//
// Two renderers place an edge up to a pixel apart and shade glyphs each their own way, so a pixel counts as different
// only when the other picture has no like pixel at its place or next to it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "abi/Gdi.h"

namespace pictures {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// The share of differing pixels that two pictures of one page may have: hairlines drawn crisp by one renderer and
/// grey by the other, and glyphs shaded each their own way, stay below it.
inline constexpr double kDifferingShare = 0.01;

/// The command beside the test programs.
std::filesystem::path command();
/// A variable of the environment that the command runs in, beside those of the caller's.
struct Setting {
  std::string name;
  std::string value;
};

/// Runs the command with these arguments; answers its exit status, with its first line of stderr in `said`.
int garvel(const std::vector<std::string>& arguments, std::string* said = nullptr,
           const std::vector<Setting>& environment = {});

/// A PNG file as an image, or null with a test failure.
Surface readPng(const std::filesystem::path& png);
/// The SVG as librsvg draws it at that size, over white paper as the PNG road draws; null with a test failure.
Surface rasterize(const std::filesystem::path& svg, int width, int height);
/// The SVG as a browser shows it in a page at that size, over white paper; null, without a failure, when no browser
/// that the tests know of is installed, and with a test failure when it cannot draw it.
Surface browse(const std::filesystem::path& svg, int width, int height);
/// The size in pixels that the SVG gives itself; 0 by 0 with a test failure when it gives none.
GDIPOINTtag svgSize(const std::filesystem::path& svg);
/// White paper of that size, to draw a test's picture on.
Surface paper(int width, int height);
/// The part of a picture at (x, y) of that size.
Surface crop(cairo_surface_t* picture, int x, int y, int width, int height);
/// The picture moved by `matrix`, which takes a pixel's place in it to its place in a picture of that size, whole
/// pixels to whole pixels so that nothing is resampled: a mirror or a turn.
Surface mapped(cairo_surface_t* picture, const cairo_matrix_t& matrix, int width, int height);

int width(cairo_surface_t* picture);
int height(cairo_surface_t* picture);

/// The share of pixels of either picture that the other has nowhere near; 1 when their sizes differ.
double differingShare(cairo_surface_t* first, cairo_surface_t* second);

/// How many pixels of the picture outside the rectangle (right and bottom outside it) are not of that colour
/// (0xRRGGBB): what a window drew on its margin around the page.
long pixelsUnlikeOutside(cairo_surface_t* picture, const GDIRECTtag& rect, std::uint32_t colour);

}  // namespace pictures
