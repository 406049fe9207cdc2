// Every sample drawn both ways by the garvel command, as a PNG through the display engine's rectangle messages and
// as SVG through the export pipeline, and the two compared pixel by pixel with the SVG as librsvg draws it. This is
// the check that transforms, clips, text and brushes come out alike on both roads.
//
// Two renderers place an edge up to a pixel apart and shade glyphs each their own way, so a pixel counts as different
// only when the other picture has no like pixel at its place or next to it, and one per cent of such pixels is
// allowed.
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

/// A pixel differs when one of its channels differs by more than this.
constexpr int kChannelTolerance = 96;
/// How far, in pixels, an edge may stand from where the other renderer puts it.
constexpr int kEdgeSlack = 1;
/// The share of differing pixels that two pictures of one page may have: hairlines drawn crisp by one renderer and
/// grey by the other, and glyphs shaded each their own way, stay below it.
constexpr double kDifferingShare = 0.01;

/// Samples whose two pictures differ by more than renderers do, and why. Each is still drawn both ways.
const std::map<std::string, std::string> kExceptions = {
    {"embedded-bitmap", "the SVG's image is smoothed as it is scaled; the screen scales a bitmap by whole pixels"},
    {"diagram", "the SVG viewer sets the node text in another face and weight than the screen"},
    {"render-effects", "the display road drops render effects on purpose; only the SVG writer turns them into filters"},
    {"image-tiles", "on the screen an image-tile brush fills nothing: the layer has no document to draw the tile from"},
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

fs::path command() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "garvel"; }

bool render(const fs::path& sample, const fs::path& output) {
  const std::string line = command().string() + " render '" + sample.string() + "' -o '" + output.string() + "'";
  return std::system(line.c_str()) == 0;
}

/// The SVG as librsvg draws it at its own size, over white paper as the PNG road draws.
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
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
    ADD_FAILURE() << svg << ": " << (error != nullptr ? error->message : "not drawn");
    if (error != nullptr) g_error_free(error);
  }
  cairo_destroy(cairo);
  g_object_unref(handle);
  cairo_surface_flush(surface.get());
  return surface;
}

/// The pixels of an image surface, by their place.
class Pixels {
public:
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
      if (bx >= 0 && by >= 0 && bx < b.width() && by < b.height() && alike(a.at(x, y), b.at(bx, by))) return true;
    }
  }
  return false;
}

/// The share of pixels of either picture that the other has nowhere near.
double differingShare(cairo_surface_t* first, cairo_surface_t* second) {
  const Pixels a(first);
  const Pixels b(second);
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!matched(a, b, x, y) || !matched(b, a, x, y)) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

TEST(Samples, DrawTheSameAsPngAndAsSvg) {
  const fs::path work = fs::temp_directory_path() / ("garvel-samples-" + std::to_string(::getpid()));
  fs::create_directories(work);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator("samples")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const fs::path png = work / (name + ".png");
    const fs::path svg = work / (name + ".svg");
    ASSERT_TRUE(render(entry.path(), png));
    ASSERT_TRUE(render(entry.path(), svg));
    if (kExceptions.contains(name)) continue;

    Surface picture(cairo_image_surface_create_from_png(png.c_str()));
    ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(picture.get());
    const int height = cairo_image_surface_get_height(picture.get());
    const Surface drawing = rasterize(svg, width, height);
    ASSERT_NE(drawing, nullptr);
    EXPECT_LE(differingShare(picture.get(), drawing.get()), kDifferingShare);
    ++compared;
  }
  EXPECT_GT(compared, 0);
  fs::remove_all(work);
}

}  // namespace
