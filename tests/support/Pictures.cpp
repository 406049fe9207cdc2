/*
 * Runs the garvel command through the shell and turns its PNG and SVG outputs into cairo image
 * surfaces that tests can compare pixel by pixel. The readers and renderers return a Surface that
 * the caller owns, while the comparing functions only borrow raw pointers. A file that cannot be
 * read is recorded as a test failure and answered with null, so callers check the result before
 * they use it. Drawing is flushed before pixels are read from memory directly.
 */
#include "support/Pictures.h"

#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace pictures {

namespace fs = std::filesystem;

namespace {

/// A pixel differs when one of its channels differs by more than this.
constexpr int kChannelTolerance = 96;
/// How far, in pixels, an edge may stand from where the other renderer puts it.
constexpr int kEdgeSlack = 1;

/// The pixels of an image surface, by their place.
class Pixels {
public:
  // Keeps a pointer into the surface's own memory, so the surface must outlive this view. Pixels
  // are taken as four bytes each, as in ARGB32 and RGB24.
  explicit Pixels(cairo_surface_t* surface)
      : data_(cairo_image_surface_get_data(surface)),
        stride_(cairo_image_surface_get_stride(surface)),
        width_(cairo_image_surface_get_width(surface)),
        height_(cairo_image_surface_get_height(surface)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const unsigned char* at(int x, int y) const { return data_ + std::ptrdiff_t{y} * stride_ + std::ptrdiff_t{x} * 4; }

private:
  const unsigned char* data_;
  int stride_;
  int width_;
  int height_;
};

// Compares the first three bytes and leaves out the fourth, which is unused in RGB24. Channels of
// 0 and 96 are still alike, 0 and 97 are not.
bool alike(const unsigned char* a, const unsigned char* b) {
  for (int channel = 0; channel < 3; ++channel) {
    if (std::abs(a[channel] - b[channel]) > kChannelTolerance) return false;
  }
  return true;
}

/// Whether the pixel of `a` has a like pixel in `b` at its place or one pixel beside it.
bool matched(const Pixels& a, const Pixels& b, int x, int y) {
  for (int dy = -kEdgeSlack; dy <= kEdgeSlack; ++dy) {
    for (int dx = -kEdgeSlack; dx <= kEdgeSlack; ++dx) {
      const int bx = x + dx;
      const int by = y + dy;
      // The bounds come first because at() does no checking of its own; a corner pixel has only
      // four candidates.
      if (bx >= 0 && by >= 0 && bx < b.width() && by < b.height() && alike(a.at(x, y), b.at(bx, by))) return true;
    }
  }
  return false;
}

std::string quoted(const std::string& text) {
  std::string result = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

}  // namespace

// Goes two levels up from the running program: a test at /b/tests/t finds /b/bin/garvel.
fs::path command() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "garvel"; }

int garvel(const std::vector<std::string>& arguments, std::string* said, const std::vector<Setting>& environment) {
  // Numbered within the process as well, so that several threads may run the command at once.
  static std::atomic<int> calls = 0;
  // The process id keeps apart test programs that run at once, since each counts its calls from 0.
  const fs::path errors =
      fs::temp_directory_path() / ("garvel-said-" + std::to_string(::getpid()) + "-" + std::to_string(calls++));
  // Set for the command alone, as the shell does for a line that opens with NAME=value: other threads run it too.
  std::string line;
  // The name stays unquoted, because the shell would not take a quoted one as an assignment; it
  // must be a plain variable name.
  for (const Setting& setting : environment) line += setting.name + "=" + quoted(setting.value) + " ";
  line += quoted(command().string());
  for (const std::string& argument : arguments) line += " " + quoted(argument);
  const int status = std::system((line + " 2>" + quoted(errors.string())).c_str());
  if (said != nullptr) {
    std::ifstream in(errors);
    std::getline(in, *said);
  }
  fs::remove(errors);
  // std::system answers a wait status, not the exit code: on Linux an exit code of 3 arrives as
  // 768. When the shell itself did not exit normally, the answer is -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Surface readPng(const fs::path& png) {
  Surface picture(cairo_image_surface_create_from_png(png.c_str()));
  // Cairo reports a failed load through the status of the surface it returns, not by a null
  // pointer.
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
    ADD_FAILURE() << png << ": not a PNG file";
    return nullptr;
  }
  return picture;
}

Surface rasterize(const fs::path& svg, int width, int height) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (handle == nullptr) {
    ADD_FAILURE() << svg << ": " << (error != nullptr ? error->message : "unreadable");
    if (error != nullptr) g_error_free(error);
    return nullptr;
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cairo = cairo_create(surface.get());
  // The new surface is transparent, so without this white the unpainted parts of the SVG would
  // compare as black.
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
    ADD_FAILURE() << svg << ": " << (error != nullptr ? error->message : "not drawn");
    if (error != nullptr) g_error_free(error);
  }
  cairo_destroy(cairo);
  g_object_unref(handle);
  // Pixels reads the memory directly, so pending drawing has to reach it first.
  cairo_surface_flush(surface.get());
  return surface;
}

Surface browse(const fs::path& svg, int width, int height) {
  constexpr const char* kBrowser = "chromium";
  if (std::system((std::string("command -v ") + kBrowser + " >/dev/null 2>&1").c_str()) != 0) return nullptr;
  // The page lies beside the SVG because its img names the file without a directory.
  const fs::path page = fs::path(svg).replace_extension(".html");
  const fs::path shot = fs::path(svg).replace_extension(".browsed.png");
  const std::string size = std::to_string(width) + "px;height:" + std::to_string(height) + "px";
  // The unnamed stream closes at the end of this statement, so the page is complete on disk before
  // the browser opens it.
  std::ofstream(page) << "<html><body style=\"margin:0;background:white\"><img src=\""
                      << fs::absolute(svg).filename().string() << "\" style=\"display:block;width:" << size
                      << "\"></body></html>";
  // A scale factor of 1 makes one page pixel one picture pixel, and a scrollbar would cover part
  // of the page.
  const std::string line = std::string(kBrowser) +
                           " --headless --no-sandbox --disable-gpu --hide-scrollbars --force-device-scale-factor=1"
                           " --window-size=" +
                           std::to_string(width) + "," + std::to_string(height) +
                           " --screenshot=" + quoted(fs::absolute(shot).string()) + " " +
                           quoted("file://" + fs::absolute(page).string()) + " >/dev/null 2>&1";
  if (std::system(line.c_str()) != 0 || !fs::exists(shot)) {
    ADD_FAILURE() << svg << ": the browser drew nothing";
    return nullptr;
  }
  Surface picture = readPng(shot);
  fs::remove(page);
  fs::remove(shot);
  return picture;
}

GDIPOINTtag svgSize(const fs::path& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (handle == nullptr) {
    ADD_FAILURE() << svg << ": " << (error != nullptr ? error->message : "unreadable");
    if (error != nullptr) g_error_free(error);
    return {0, 0};
  }
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) ADD_FAILURE() << svg << ": no size";
  g_object_unref(handle);
  // A page's size need not be whole: 793.7 pixels answer 794.
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

Surface paper(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cairo = cairo_create(surface.get());
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  return surface;
}

Surface crop(cairo_surface_t* picture, int x, int y, int width, int height) {
  Surface part(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cairo = cairo_create(part.get());
  // Shifting the source by the negative offset puts its pixel (x, y) at (0, 0). Any area beyond
  // the picture stays transparent.
  cairo_set_source_surface(cairo, picture, -x, -y);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  cairo_surface_flush(part.get());
  return part;
}

Surface mapped(cairo_surface_t* picture, const cairo_matrix_t& matrix, int width, int height) {
  Surface result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cairo = cairo_create(result.get());
  // Must precede setting the source, which is fixed to the transformation in force at that moment.
  // For a mirror 100 pixels wide, xx = -1 and x0 = 100 take pixel 0, spanning 0 to 1, to pixel 99.
  cairo_transform(cairo, &matrix);
  cairo_set_source_surface(cairo, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  cairo_surface_flush(result.get());
  return result;
}

int width(cairo_surface_t* picture) { return cairo_image_surface_get_width(picture); }
int height(cairo_surface_t* picture) { return cairo_image_surface_get_height(picture); }

double differingShare(cairo_surface_t* first, cairo_surface_t* second) {
  const Pixels a(first);
  const Pixels b(second);
  if (a.width() != b.width() || a.height() != b.height()) return 1;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Both directions are needed. For a one-pixel black line that only b has, a's white pixel
      // finds white beside the line and matches; only the search from b's black pixel finds
      // nothing like it in a.
      if (!matched(a, b, x, y) || !matched(b, a, x, y)) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

long pixelsUnlikeOutside(cairo_surface_t* picture, const GDIRECTtag& rect, std::uint32_t colour) {
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  long unlike = 0;
  for (int y = 0; y < height(picture); ++y) {
    // The stride counts bytes, so the row offset is added before the cast to words.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
    for (int x = 0; x < width(picture); ++x) {
      // Left and top belong to the rectangle, right and bottom do not: 10 to 20 covers pixels 10
      // to 19.
      const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      // An image surface's pixel is one word, 0xAARRGGBB.
      if (!inside && (row[x] & 0xFFFFFF) != colour) ++unlike;
    }
  }
  return unlike;
}

}  // namespace pictures
