// Text where its records put it, on both roads: drawn into a rectangle by the display engine, and exported as SVG
// and drawn by librsvg. Each case is one small page with one text on it; the test finds the text's ink and holds
// its place and its reading direction against what the records say.
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

namespace {

/// Every page is 4000 x 1000 units at 1000 per inch, drawn 400 pixels wide: 10 units to the pixel.
constexpr int kPageWidth = 4000;
constexpr int kPageHeight = 1000;
constexpr int kPictureWidth = 400;
constexpr int kUnitsPerPixel = kPageWidth / kPictureWidth;
/// A channel below this is ink.
constexpr int kInkLevel = 128;
/// Below this it is black: darker than the grey margin around a window's page.
constexpr int kBlackLevel = 32;

/// The dark pixels of a picture, and where they lie.
class Ink {
public:
  Ink(int width, int height) : width_(width), height_(height), dark_(std::size_t(width) * height) {}

  void mark(int x, int y) { dark_[std::size_t(y) * width_ + x] = true; }
  bool at(int x, int y) const { return dark_[std::size_t(y) * width_ + x]; }

  /// The box around the ink, in page units; all zero without ink.
  GDIRECTtag box() const {
    const GDIRECTtag b = pixelBox();
    return {b.left * kUnitsPerPixel, b.top * kUnitsPerPixel, b.right * kUnitsPerPixel, b.bottom * kUnitsPerPixel};
  }

  /// How much more ink lies in one half of the ink's box than in the other: the top half against the bottom one,
  /// or the left half against the right one. An upright "F" is heavier at its top and at its left.
  int topHeaviness() const { return heaviness(false); }
  int leftHeaviness() const { return heaviness(true); }

  /// The share of the ink's box that is ink: all of it for a level bar, far less for a slanted one.
  double fill() const {
    const GDIRECTtag b = pixelBox();
    int inked = 0;
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = b.left; x < b.right; ++x) inked += at(x, y);
    const int area = (b.right - b.left) * (b.bottom - b.top);
    return area > 0 ? static_cast<double>(inked) / area : 0;
  }

  /// The longest run of ink along any row, in pixels: a few for a glyph's stroke, far more for a filled bar.
  int longestRun() const {
    int longest = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0, run = 0; x < width_; ++x) {
        run = at(x, y) ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    return longest;
  }

private:
  GDIRECTtag pixelBox() const {
    GDIRECTtag box{width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (at(x, y))
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
    return box.right < 0 ? GDIRECTtag{} : box;
  }

  int heaviness(bool acrossX) const {
    const GDIRECTtag b = pixelBox();
    // Pixel centres and the box's middle, all doubled to stay whole.
    const int middle = acrossX ? b.left + b.right : b.top + b.bottom;
    int balance = 0;
    for (int y = b.top; y < b.bottom; ++y) {
      for (int x = b.left; x < b.right; ++x) {
        if (!at(x, y)) continue;
        const int position = 2 * (acrossX ? x : y) + 1;
        balance += position < middle ? 1 : position > middle ? -1 : 0;
      }
    }
    return balance;
  }

  int width_;
  int height_;
  std::vector<bool> dark_;
};

Ink inkOf(cairo_surface_t* surface, int level = kInkLevel) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Ink ink(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* pixel = data + std::ptrdiff_t{y} * stride + std::ptrdiff_t{x} * 4;
      if (pixel[0] < level && pixel[1] < level && pixel[2] < level) ink.mark(x, y);
    }
  }
  return ink;
}

/// A page with these items, and the section's further fields.
std::unique_ptr<host::Document> page(const std::string& items, const std::string& fields = "") {
  return host::loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 4000, 1000], "dpi": [1000, 1000], )" + fields +
                            R"("items": [["SelectFont", {"name": "Liberation Sans", "height": 300}], )" + items +
                            "]}]}");
}

class Roads : public testing::Test {
protected:
  Ink onScreen(const host::Document& document) const {
    const auto image = host::drawPage(engine_.displayEntry(), document, 0, kPictureWidth);
    return inkOf(image->surface());
  }

  Ink inSvg(const host::Document& document) const {
    std::ostringstream warnings;
    const std::string svg = host::exportSvg(engine_, document, {}, warnings);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
      ADD_FAILURE() << (error ? error->message : "unreadable SVG");
      if (error) g_error_free(error);
      return Ink(1, 1);
    }
    // As wide as the screen's picture, and as high as the page's shape makes it, a turned page's too.
    gdouble svgWidth = kPageWidth, svgHeight = kPageHeight;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgWidth, &svgHeight) || svgWidth <= 0) {
      svgWidth = kPageWidth;
      svgHeight = kPageHeight;
    }
    const int height = static_cast<int>(std::lround(kPictureWidth * svgHeight / svgWidth));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    const RsvgRectangle viewport{0, 0, double(kPictureWidth), double(height)};
    if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
      ADD_FAILURE() << (error ? error->message : "SVG not drawn");
      if (error) g_error_free(error);
    }
    cairo_destroy(cairo);
    g_object_unref(handle);
    Ink ink = inkOf(surface);
    cairo_surface_destroy(surface);
    return ink;
  }

  /// Runs the check on the ink of both roads.
  void onBothRoads(const std::string& name, const host::Document& document,
                   const std::function<void(const Ink&)>& check) const {
    {
      SCOPED_TRACE(name + ", on the screen");
      check(onScreen(document));
    }
    {
      SCOPED_TRACE(name + ", in SVG");
      check(inSvg(document));
    }
  }

  host::Engine engine_;
};

/// How far, in page units, an edge of the ink may stand from where the case puts it: a pixel and a half.
constexpr int kSlack = 15;
/// How far a capital's ink lies inside its line: the room above it in a 300-unit font, and a descender's depth.
constexpr int kLeading = 100;

TEST_F(Roads, PutTextAtAPointByEachWordOfItsAlignment) {
  // The anchor is at (2000, 500); the text is a capital, which stands on the baseline and has no descender.
  constexpr int x = 2000;
  constexpr int y = 500;
  const struct {
    unsigned align;
    const char* name;
    std::function<bool(const GDIRECTtag&)> placed;
  } cases[] = {
      {0, "left top", [](const GDIRECTtag& b) { return b.left >= x - kSlack && b.top >= y && b.top < y + kLeading; }},
      {8, "bottom", [](const GDIRECTtag& b) { return b.bottom <= y + kSlack && b.bottom > y - kLeading; }},
      {16, "bottom too", [](const GDIRECTtag& b) { return b.bottom <= y + kSlack && b.bottom > y - kLeading; }},
      {24, "baseline", [](const GDIRECTtag& b) { return std::abs(b.bottom - y) <= kSlack; }},
      {2, "right", [](const GDIRECTtag& b) { return b.right <= x + kSlack && b.right > x - kLeading; }},
      {6, "centre", [](const GDIRECTtag& b) { return std::abs((b.left + b.right) / 2 - x) <= kSlack; }},
      {30, "centre on the baseline",
       [](const GDIRECTtag& b) {
         return std::abs((b.left + b.right) / 2 - x) <= kSlack && std::abs(b.bottom - y) <= kSlack;
       }},
  };
  for (const auto& [align, name, placed] : cases) {
    const auto document =
        page(R"(["TextAtPoint", {"point": [2000, 500], "align": )" + std::to_string(align) + R"(}], ["Label", "HEH"])");
    onBothRoads(name, *document, [&](const Ink& ink) {
      const GDIRECTtag b = ink.box();
      EXPECT_TRUE(placed(b)) << "ink at [" << b.left << "," << b.top << "," << b.right << "," << b.bottom << "]";
    });
  }
}

TEST_F(Roads, PutTextAtAPointOverItsMirroredPlaceOnMirroredPages) {
  // The anchor at (1000, 300) lands at (3000, 700) on the mirrored page; the edge that stood at it stands there,
  // on the other side of the text, as in a mirror.
  const struct {
    unsigned flags;
    unsigned align;
    const char* name;
    std::function<bool(const GDIRECTtag&)> placed;
  } cases[] = {
      {0x8, 2, "ending at the anchor",
       [](const GDIRECTtag& b) { return b.left >= 3000 - kSlack && b.left < 3000 + kLeading; }},
      {0x8, 0, "starting at the anchor",
       [](const GDIRECTtag& b) { return b.right <= 3000 + kSlack && b.right > 3000 - kLeading; }},
      {0x8, 6, "centred on the anchor",
       [](const GDIRECTtag& b) { return std::abs((b.left + b.right) / 2 - 3000) <= kSlack; }},
      {0x4, 8, "standing on the anchor",
       [](const GDIRECTtag& b) { return b.top >= 700 - kSlack && b.top < 700 + kLeading; }},
      {0x4, 0, "hanging from the anchor",
       [](const GDIRECTtag& b) { return b.bottom <= 700 + kSlack && b.bottom > 700 - kLeading; }},
      // Both mirrors under a half turn bring the anchor back to (1000, 300), and the text turned with the page
      // lies on the side of it where it lay unmirrored.
      {0x10C, 0, "starting at the anchor, turned with the page",
       [](const GDIRECTtag& b) {
         return b.left >= 1000 - kSlack && b.left < 1000 + kLeading && b.top >= 300 - kSlack && b.top < 300 + kLeading;
       }},
      {0x10C, 2, "ending at the anchor, turned with the page",
       [](const GDIRECTtag& b) { return b.right <= 1000 + kSlack && b.right > 1000 - kLeading; }},
  };
  for (const auto& [flags, align, name, placed] : cases) {
    const auto document =
        page(R"(["TextAtPoint", {"point": [1000, 300], "align": )" + std::to_string(align) + R"(}], ["Label", "HEH"])",
             R"("imageFlags": )" + std::to_string(flags) + ", ");
    onBothRoads(name, *document, [&](const Ink& ink) {
      const GDIRECTtag b = ink.box();
      EXPECT_TRUE(placed(b)) << "ink at [" << b.left << "," << b.top << "," << b.right << "," << b.bottom << "]";
    });
  }
}

/// Which way an "F" faces: +1 when its top half and its left half hold more ink, -1 when the other halves do.
struct Facing {
  int top;
  int left;
};

int sign(int value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

bool inside(const GDIRECTtag& ink, const GDIRECTtag& frame) {
  return ink.left >= frame.left - kSlack && ink.top >= frame.top - kSlack && ink.right <= frame.right + kSlack &&
         ink.bottom <= frame.bottom + kSlack && ink.right > ink.left;
}

TEST_F(Roads, TurnFrameTextAndTextAtAPointOnceByTheirFont) {
  // A positive text rotation turns clockwise: after a quarter turn the letter's top faces right and its stem up.
  const struct {
    int rotation;
    Facing facing;
  } cases[] = {{0, {1, 1}}, {900, {1, -1}}, {1800, {-1, -1}}, {2700, {-1, 1}}};
  const GDIRECTtag frame{1600, 100, 2400, 900};
  for (const auto& [rotation, facing] : cases) {
    const std::string turn = R"(["TextRotation", )" + std::to_string(rotation) + "], ";
    const auto inFrame = page(turn + R"(["TextFrame", {"rect": [1600, 100, 2400, 900], "center": [2000, 500]}, "F"])");
    const auto atPoint = page(turn + R"(["TextAtPoint", {"point": [2000, 500]}], ["Label", "F"])");
    const auto check = [&](const Ink& ink) {
      EXPECT_EQ(sign(ink.topHeaviness()), facing.top);
      EXPECT_EQ(sign(ink.leftHeaviness()), facing.left);
    };
    onBothRoads("frame turned by " + std::to_string(rotation), *inFrame, [&](const Ink& ink) {
      check(ink);
      EXPECT_TRUE(inside(ink.box(), frame));
    });
    onBothRoads("point turned by " + std::to_string(rotation), *atPoint, check);
  }
}

/// Places and rectangles given in units of 1/1000 inch, written in the units of a page of these resolutions.
struct Units {
  int across, down;
  std::string x(int at) const { return std::to_string(at * across / 1000); }
  std::string y(int at) const { return std::to_string(at * down / 1000); }
  std::string point(int ax, int ay) const { return "[" + x(ax) + ", " + y(ay) + "]"; }
  std::string rect(int l, int t, int r, int b) const {
    return "[" + x(l) + ", " + y(t) + ", " + x(r) + ", " + y(b) + "]";
  }
};

/// The page of `page`, 4 by 1 inches, in the units of `units`, with these image flags and the items that `items`
/// writes in them.
std::unique_ptr<host::Document> pageIn(const Units& units, unsigned flags,
                                       const std::function<std::string(const Units&)>& items) {
  return host::loadDocument(R"({"sections": [{"type": 6, "rect": )" + units.rect(0, 0, 4000, 1000) +
                            R"(, "imageFlags": )" + std::to_string(flags) + R"(, "dpi": [)" +
                            std::to_string(units.across) + ", " + std::to_string(units.down) +
                            R"(], "items": [["SelectFont", {"name": "Liberation Sans", "height": )" + units.y(300) +
                            "}], " + items(units) + "]}]}");
}

/// Text at a point, hanging from its anchor in the page's middle, and a frame round the same point.
std::string pointText(const Units& u) {
  return R"(["TextAtPoint", {"point": )" + u.point(2000, 500) + R"(}], ["Label", "Fig"])";
}
/// The same text ending at its anchor, and centred on its baseline there.
std::string rightText(const Units& u) {
  return R"(["TextAtPoint", {"point": )" + u.point(2000, 500) + R"(, "align": 2}], ["Label", "Fig"])";
}
std::string baselineText(const Units& u) {
  return R"(["TextAtPoint", {"point": )" + u.point(2000, 500) + R"(, "align": 30}], ["Label", "Fig"])";
}
std::string frameText(const Units& u) {
  return R"(["TextFrame", {"rect": )" + u.rect(1600, 100, 2400, 900) + R"(, "center": )" + u.point(2000, 500) +
         R"(}, "Fig"])";
}

TEST_F(Roads, KeepTextsProportionsAtEveryTurnWhereTheTwoResolutionsDiffer) {
  // Text is laid out square and turned, then drawn over its place: its ink covers what it covers on a page of
  // square resolutions, whichever of the page's axes has the more units to the inch, and however the page mirrors
  // and turns. Text at a point is held at every angle and by the edge, middle or baseline that its alignment names.
  // A frame's rectangle still turns in the page's units, which keep its shape only for turns by quarters.
  const struct {
    const char* name;
    std::function<std::string(const Units&)> items;
    unsigned flags;
    std::vector<int> rotations;
  } texts[] = {
      {"at a point", pointText, 0, {0, 300, 900, 1800, 2700}},
      {"in a frame", frameText, 0, {0, 900, 1800, 2700}},
      {"at a point", pointText, 0x84, {0, 300, 900, 1800, 2700}},
      {"in a frame", frameText, 0x84, {0, 900, 1800, 2700}},
      {"at a point", pointText, 0x10C, {0, 300, 900, 1800, 2700}},
      {"in a frame", frameText, 0x10C, {0, 900, 1800, 2700}},
      {"at a point", pointText, 0x208, {0, 300, 900, 1800, 2700}},
      {"in a frame", frameText, 0x208, {0, 900, 1800, 2700}},
      {"ending at a point", rightText, 0, {300, 1200}},
      {"ending at a point", rightText, 0x10C, {300, 1200}},
      {"on a baseline", baselineText, 0, {300, 1200}},
      {"on a baseline", baselineText, 0x10C, {300, 1200}},
      {"ending at a point", rightText, 0x84, {300, 1200}},
      {"ending at a point", rightText, 0x208, {300, 1200}},
      {"on a baseline", baselineText, 0x84, {300, 1200}},
      {"on a baseline", baselineText, 0x208, {300, 1200}},
  };
  const Units square{1000, 1000};
  const Units unequal[] = {{2000, 1000}, {1000, 2000}};
  for (const auto& [name, items, flags, rotations] : texts) {
    for (const int rotation : rotations) {
      const std::string turn = R"(["TextRotation", )" + std::to_string(rotation) + "], ";
      const auto write = [&](const Units& u) { return turn + items(u); };
      const auto level = pageIn(square, flags, write);
      const GDIRECTtag screen = onScreen(*level).box(), svg = inSvg(*level).box();
      ASSERT_GT(screen.right, screen.left);
      for (const Units& units : unequal) {
        const auto document = pageIn(units, flags, write);
        const std::string label = std::string(name) + " turned by " + std::to_string(rotation) + " at " +
                                  std::to_string(units.across) + " by " + std::to_string(units.down) + " with flags " +
                                  std::to_string(flags);
        for (const auto& [road, box, want] : {std::tuple{"screen", onScreen(*document).box(), screen},
                                              std::tuple{"SVG", inSvg(*document).box(), svg}}) {
          SCOPED_TRACE(label + ", " + road);
          EXPECT_NEAR(box.left, want.left, kSlack);
          EXPECT_NEAR(box.top, want.top, kSlack);
          EXPECT_NEAR(box.right, want.right, kSlack);
          EXPECT_NEAR(box.bottom, want.bottom, kSlack);
        }
      }
    }
  }
}

/// Where a rectangle of the page lands with image flags that mirror or turn it by a half turn.
GDIRECTtag landed(const GDIRECTtag& r, unsigned flags) {
  const bool acrossX = ((flags & 0x8) != 0) != ((flags & 0x100) != 0);
  const bool acrossY = ((flags & 0x4) != 0) != ((flags & 0x100) != 0);
  return {acrossX ? kPageWidth - r.right : r.left, acrossY ? kPageHeight - r.bottom : r.top,
          acrossX ? kPageWidth - r.left : r.right, acrossY ? kPageHeight - r.top : r.bottom};
}

TEST_F(Roads, StandFrameTextUprightInsideItsFrameOnMirroredPages) {
  // A mirror never mirrors text: it stays upright and reads from left to right where its alignment puts it in the
  // mirrored frame. A half turn of the page turns it with the page.
  const struct {
    unsigned flags;
    Facing facing;
  } pages[] = {{0, {1, 1}}, {0x4, {1, 1}}, {0x8, {1, 1}}, {0xC, {1, 1}}, {0x100, {-1, -1}}, {0x10C, {-1, -1}}};
  const GDIRECTtag frame{200, 100, 1400, 600};
  for (const auto& [flags, facing] : pages) {
    const GDIRECTtag place = landed(frame, flags);
    const bool turned = facing.top < 0;
    const std::string fields = R"("imageFlags": )" + std::to_string(flags) + ", ";
    for (const unsigned bottom : {0u, 0x20u}) {
      const auto document = page(
          R"(["TextFrame", {"rect": [200, 100, 1400, 600], "flags": )" + std::to_string(bottom) + R"(}, "F"])", fields);
      onBothRoads("flags " + std::to_string(flags) + (bottom ? ", at the bottom" : ", at the top"), *document,
                  [&](const Ink& ink) {
                    const GDIRECTtag b = ink.box();
                    EXPECT_TRUE(inside(b, place)) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
                    EXPECT_EQ(sign(ink.topHeaviness()), facing.top);
                    EXPECT_EQ(sign(ink.leftHeaviness()), facing.left);
                    // The text's first line starts at the frame's first corner as the reader sees it.
                    const bool atTop = (bottom == 0) != turned;
                    EXPECT_LT(std::abs(turned ? place.right - b.right : b.left - place.left), kLeading);
                    EXPECT_LT(std::abs(atTop ? b.top - place.top : place.bottom - b.bottom), kLeading);
                  });
    }
    const auto atPoint = page(R"(["TextAtPoint", {"point": [2000, 500]}], ["Label", "F"])", fields);
    onBothRoads("text at a point, flags " + std::to_string(flags), *atPoint, [&](const Ink& ink) {
      EXPECT_EQ(sign(ink.topHeaviness()), facing.top);
      EXPECT_EQ(sign(ink.leftHeaviness()), facing.left);
    });
    // A quarter turn of the font turns the text clockwise as the reader sees it, mirror or not: the letter's top
    // then faces where its left did, on a square frame that stays where its mirror puts it.
    const Facing quarter{facing.left, -facing.top};
    const GDIRECTtag square{1500, 100, 2300, 900};
    const auto turnedFrame = page(R"(["TextRotation", 900], ["TextFrame", {"rect": [1500, 100, 2300, 900],
                                     "center": [1900, 500]}, "F"])",
                                  fields);
    onBothRoads("turned font, flags " + std::to_string(flags), *turnedFrame, [&](const Ink& ink) {
      EXPECT_TRUE(inside(ink.box(), landed(square, flags)));
      EXPECT_EQ(sign(ink.topHeaviness()), quarter.top);
      EXPECT_EQ(sign(ink.leftHeaviness()), quarter.left);
    });
  }
}

TEST_F(Roads, PutASymbolInAFrameAtItsPlaceInTheLineOnMirroredAndTurnedPages) {
  // The frame holds only a black square symbol, after a run of spaces: the square's ink lies as far from the
  // frame's first corner, as the reader sees it, on every page.
  const std::string items = R"(["SelectBrush", {"color": "#000000"}], ["Symbol", {"rect": [0, 0, 200, 200]},
      ["Rectangle", [0, 0, 200, 200]]], ["TextFrame", {"rect": [200, 100, 1400, 600]}, "    ",
      ["TextSymbol", {"symbol": 0}]])";
  const GDIRECTtag frame{200, 100, 1400, 600};
  GDIRECTtag plain{};
  onBothRoads("a plain page", *page(items), [&](const Ink& ink) {
    plain = ink.box();
    EXPECT_GT(plain.right - plain.left, 150);  // the square, 200 units wide
  });
  // On a page turned by a half, mirrored or not, the line runs from the far corner of the frame's place, and the
  // square turns with it.
  for (const unsigned flags : {0x4u, 0x8u, 0xCu, 0x100u, 0x104u, 0x108u, 0x10Cu}) {
    const GDIRECTtag place = landed(frame, flags);
    const bool turned = (flags & 0x100) != 0;
    onBothRoads(
        "flags " + std::to_string(flags), *page(items, R"("imageFlags": )" + std::to_string(flags) + ", "),
        [&](const Ink& ink) {
          const GDIRECTtag b = ink.box();
          EXPECT_LE(std::abs((turned ? place.right - b.right : b.left - place.left) - (plain.left - frame.left)),
                    kSlack);
          EXPECT_LE(std::abs((turned ? place.bottom - b.bottom : b.top - place.top) - (plain.top - frame.top)), kSlack);
        });
  }
}

TEST_F(Roads, DrawAChartAndItsLabelsWhereThePageMirrorsAndTurnsThem) {
  // A pie of one black quarter and a white rest, each slice labelled with its share: the quarter and both labels
  // together go where the page's mirror or half turn puts them, the labels upright over their mirrored places.
  const std::string chart = R"(["Chart", ["GraphType", 7], ["GraphSubtype", 17], ["GraphForm", 1],
      ["FrameAttributes", {"brush": {"style": 1}}],
      ["Series", {"index": 0}, ["SeriesType", 256], ["SeriesFlags", 268435526], ["SeriesData", 25, 75]],
      ["Series", {"index": 1}, ["SeriesType", 258], ["SeriesData", ["Label", ["SelectBrush", {"color": "#000000"}], 0],
        ["Label", ["SelectBrush", {"color": "#FFFFFF"}], 0]]]])";
  GDIRECTtag plain{};
  Facing quarter{};
  onBothRoads("a plain page", *page(chart), [&](const Ink& ink) {
    plain = ink.box();
    quarter = {sign(ink.topHeaviness()), sign(ink.leftHeaviness())};
    EXPECT_GT(plain.right - plain.left, 500);
    EXPECT_NE(quarter.top * quarter.left, 0);
  });
  for (const unsigned flags : {0x4u, 0x8u, 0xCu, 0x100u}) {
    const GDIRECTtag place = landed(plain, flags);
    const bool acrossX = (flags & 0x8) != 0 || (flags & 0x100) != 0;
    const bool acrossY = (flags & 0x4) != 0 || (flags & 0x100) != 0;
    onBothRoads("flags " + std::to_string(flags), *page(chart, R"("imageFlags": )" + std::to_string(flags) + ", "),
                [&](const Ink& ink) {
                  // The black quarter outweighs the labels: it shows which way the page took the pie.
                  EXPECT_EQ(sign(ink.topHeaviness()), acrossY ? -quarter.top : quarter.top);
                  EXPECT_EQ(sign(ink.leftHeaviness()), acrossX ? -quarter.left : quarter.left);
                  const GDIRECTtag b = ink.box();
                  EXPECT_LE(std::abs(b.left - place.left), kSlack);
                  EXPECT_LE(std::abs(b.right - place.right), kSlack);
                  EXPECT_LE(std::abs(b.top - place.top), kSlack);
                  EXPECT_LE(std::abs(b.bottom - place.bottom), kSlack);
                });
  }
}

TEST_F(Roads, CoverRedactedTextWithItsLabelOnTheScreen) {
  const auto document = page(R"(["TextFrame", {"rect": [200, 200, 3800, 800], "flags": 4}, "Top ",
                                 ["Redacted", {"id": 7}, "secret words"], " end"])");
  // The label is a bar wider than any stroke of a glyph; the words themselves are never drawn.
  constexpr int kBar = 50;
  EXPECT_GT(onScreen(*document).longestRun(), kBar);
  const auto window = host::drawWindow(engine_.displayEntry(), *document, 0, 500, 200);
  EXPECT_GT(inkOf(window->surface(), kBlackLevel).longestRun(), kBar);
}

TEST_F(Roads, TurnARedactionLabelWithItsFrameOnTheScreen) {
  // A frame turned by 30 degrees holds nothing but redacted words: their label is a bar slanted with the line, not
  // the level box round it, which would cover the words beside them.
  const auto document = page(R"(["TextFrame", {"rect": [200, 200, 3800, 800], "center": [2000, 500], "rotation": 300,
                                 "flags": 4}, ["Redacted", {"id": 7}, "secret words in a turned frame"]])");
  const Ink ink = onScreen(*document);
  EXPECT_GT(ink.longestRun(), 10);
  EXPECT_LT(ink.fill(), 0.5);
}

}  // namespace
