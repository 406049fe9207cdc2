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
#include <fstream>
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

/// The share for the small pages drawn on whole pixels below, where only edges and glyphs may differ.
constexpr double kPageShare = 0.003;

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

/// The share of pixels in which a document's PNG and its SVG differ, both drawn by the command.
double roadsDiffer(const fs::path& document, const fs::path& work, const std::string& name) {
  const fs::path png = work / (name + ".png");
  const fs::path svg = work / (name + ".svg");
  EXPECT_TRUE(render(document, png));
  EXPECT_TRUE(render(document, svg));
  Surface picture(cairo_image_surface_create_from_png(png.c_str()));
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
    ADD_FAILURE() << png << ": not a picture";
    return 1;
  }
  const Surface drawing =
      rasterize(svg, cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get()));
  return drawing ? differingShare(picture.get(), drawing.get()) : 1;
}

/// A folder of its own for the pictures of one test, removed with it.
struct WorkFolder {
  fs::path path = fs::temp_directory_path() / ("garvel-roads-" + std::to_string(::getpid()));
  WorkFolder() { fs::create_directories(path); }
  ~WorkFolder() { fs::remove_all(path); }
};

TEST(Samples, DrawTheSameAsPngAndAsSvg) {
  const WorkFolder work;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator("samples")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    if (kExceptions.contains(name)) {
      EXPECT_TRUE(render(entry.path(), work.path / (name + ".png")));
      EXPECT_TRUE(render(entry.path(), work.path / (name + ".svg")));
      continue;
    }
    EXPECT_LE(roadsDiffer(entry.path(), work.path, name), kDifferingShare);
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

/// One page of three inches by two, at 1440 units an inch, with the given image flags and items.
std::string page(int imageFlags, const std::string& items) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 4320, 2880], "dpi": [1440, 1440], "imageFlags": )" +
         std::to_string(imageFlags) + R"(, "items": [)" + items + "]}]}";
}

/// Two clip rectangles under the winding rule, the second across a corner of the first and joined in `mode`, and a
/// page filled through them. On whole pixels, so that the two roads' edges meet.
std::string clipped(int mode) {
  return page(0, R"(["SelectPen", {"style": "null"}], ["PolyFillMode", {"mode": 2}],
    ["ClipRegion", {"mode": 1}, ["Path", {}, ["Rectangle", [300, 300, 2400, 2400]]]],
    ["ClipRegion", {"mode": )" +
                     std::to_string(mode) +
                     R"(}, ["Path", {}, ["Rectangle", [1500, 900, 4005, 2700]]]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [0, 0, 4320, 2880]])");
}

/// A linear gradient from red to blue along `angle` degrees, filling most of the page, a black corner to show the
/// page's turn.
std::string graded(int imageFlags, int angle) {
  return page(imageFlags, R"(["SelectPen", {"style": "null"}],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF", "extra": [0, 0, 0, )" +
                              std::to_string(angle) + R"(, 2, 0, 255, 0, 100, 16711680, 0]}],
    ["Rectangle", [300, 300, 4000, 2600]], ["SelectBrush", {"color": "#000000"}], ["Rectangle", [300, 300, 900, 900]])");
}

// Small pages of what the two roads once drew apart.
TEST(Roads, DrawTheSameOnBothRoads) {
  const struct {
    const char* name;
    std::string document;
  } cases[] = {
      {"figures-of-one-path", page(0, R"(["SelectPen", {"width": 90, "color": "#000000"}],
        ["SelectBrush", {"color": "#FFC000"}],
        ["Path", {}, ["Rectangle", [210, 210, 2610, 2610]], ["Rectangle", [810, 810, 2010, 2010]],
                     ["Ellipse", [2910, 300, 4110, 1500]]],
        ["DrawPath", 3])")},
      {"gradient-mirrored-x", graded(8, 0)},
      {"gradient-mirrored-y", graded(4, 90)},
      {"gradient-mirrored-both", graded(12, 0)},
      {"gradient-turned-half", graded(256, 0)},
      {"pen-under-a-turn", page(0, R"(["SelectPenEx", {"width": 200, "color": "#2F5597", "lineEnd": 197377}],
        ["Group", {"rect": [0, 0, 4320, 2880], "transforms": [{"origin": [2160, 1440], "angle": 450}]},
          ["SelectBrush", {"style": "null"}], ["Rectangle", [1360, 640, 2960, 2240]],
          ["Line", {"from": [800, 1440], "to": [3500, 1440]}]])")},
      {"clip-exclusive-or", clipped(19)},
      {"clip-difference", clipped(20)},
      {"clip-copy", clipped(21)},
  };
  const WorkFolder work;
  for (const auto& [name, document] : cases) {
    SCOPED_TRACE(name);
    const fs::path file = work.path / (std::string(name) + ".json");
    std::ofstream(file) << document;
    EXPECT_LE(roadsDiffer(file, work.path, name), kPageShare);
  }
  // Its labels are two lines each, and the second line of the lowest one stands at the chart's edge.
  EXPECT_LE(roadsDiffer("samples/chart-pie-legend.json", work.path, "chart-pie-legend"), kPageShare);
}

}  // namespace
