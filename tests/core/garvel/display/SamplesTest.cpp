// Every sample drawn both ways by the garvel command, as a PNG through the display engine's rectangle messages and
// as SVG through the export pipeline, and the two compared pixel by pixel with the SVG as librsvg draws it. This is
// the check that transforms, clips, text and brushes come out alike on both roads.
//
// Edges differ by a pixel between two renderers, and glyphs by their hinting, so a pixel counts as different only
// past a tolerance, and a few per cent of such pixels are allowed.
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
constexpr int kChannelTolerance = 64;
/// The share of differing pixels that two pictures of one page may have.
constexpr double kDifferingShare = 0.03;

/// Samples whose SVG leaves out what the PNG draws, and why.
const std::map<std::string, std::string> kExceptions = {};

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

/// The share of pixels of the two pictures that differ past the tolerance.
double differingShare(cairo_surface_t* a, cairo_surface_t* b) {
  const int width = cairo_image_surface_get_width(a);
  const int height = cairo_image_surface_get_height(a);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  const int strideA = cairo_image_surface_get_stride(a);
  const int strideB = cairo_image_surface_get_stride(b);
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* ca = pa + y * strideA + x * 4;
      const unsigned char* cb = pb + y * strideB + x * 4;
      int worst = 0;
      for (int channel = 0; channel < 3; ++channel) worst = std::max(worst, std::abs(ca[channel] - cb[channel]));
      if (worst > kChannelTolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(width) * height);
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
