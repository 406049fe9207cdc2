#include "host/screen/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "zvt/style/Gradient.h"
#include "zvt/style/HatchTile.h"

namespace host {

namespace {

/// The largest pattern bitmap drawn, in pixels along either side.
constexpr std::uint32_t kMaxPatternSide = 4096;
/// Pens are never drawn wider than this many pixels: wider ones cover any device anyway.
constexpr double kMaxPenWidth = 65536;
/// Percentages of a shape's box.
constexpr double kPercent = 100;
/// PNG-style alpha that the masking mode gives a pattern's foreground (its background becomes transparent).
constexpr double kMaskedForegroundOpacity = 127.0 / 255.0;

double red(ColorRef color) { return (color & 0xFF) / 255.0; }
double green(ColorRef color) { return (color >> 8 & 0xFF) / 255.0; }
double blue(ColorRef color) { return (color >> 16 & 0xFF) / 255.0; }
double opacity(std::uint8_t alpha) { return (255 - alpha) / 255.0; }

void setColor(cairo_t* cairo, ColorRef color, std::uint8_t alpha) {
  cairo_set_source_rgba(cairo, red(color), green(color), blue(color), opacity(alpha));
}

/// Takes over a pattern as the source.
void setSource(cairo_t* cairo, cairo_pattern_t* pattern) {
  cairo_set_source(cairo, pattern);
  cairo_pattern_destroy(pattern);
}

void addStops(cairo_pattern_t* pattern, const zvt::Brush& brush) {
  for (std::size_t i = brush.gradientStopCount(); i-- > 0;) {
    const ColorRef color = brush.gradientStopColor(i);
    const double offset = 1 - std::min<std::uint32_t>(brush.gradientStopPercent(i), 100) / kPercent;
    cairo_pattern_add_color_stop_rgba(pattern, offset, red(color), green(color), blue(color), opacity(brush.alpha()));
  }
}

bool isRadial(const SOGRADIENTtag& gradient) {
  const std::uint32_t type = gradient.flags & kGradientTypeMask;
  return type == 1 || type == 2;
}

cairo_pattern_t* radialGradient(const SOGRADIENTtag& gradient) {
  const double cx = static_cast<float>(gradient.xPercent) / 100.0f;
  const double cy = static_cast<float>(gradient.yPercent) / 100.0f;
  const double radius = cx == 0.5 && cy == 0.5 ? 0.5 : std::hypot(cx - 0.5, cy - 0.5) + 0.5;
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  return pattern;
}

cairo_pattern_t* linearGradient(const SOGRADIENTtag& gradient) {
  constexpr int kDegreesPerTurn = 360;
  constexpr int kTenthsPerDegree = 10;
  // Whole turns change nothing, and taking them off first keeps a document's huge angle inside the integers.
  const auto [x1, y1, x2, y2] =
      zvt::linearGradientVector(gradient.angle % kDegreesPerTurn * kTenthsPerDegree, gradient.xPercent);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x1 / kPercent, y1 / kPercent, x2 / kPercent, y2 / kPercent);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT);
  return pattern;
}

/// Lays the gradient out in the unit square that `unitToDevice` takes onto the device.
bool setGradient(cairo_t* cairo, const zvt::Brush& brush, const zvt::Matrix& unitToDevice) {
  if (brush.gradientStopCount() == 0) return false;
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, unitToDevice.a, unitToDevice.b, unitToDevice.c, unitToDevice.d, unitToDevice.tx,
                    unitToDevice.ty);
  if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) return false;  // a shape without area
  cairo_pattern_t* pattern =
      isRadial(brush.gradient()) ? radialGradient(brush.gradient()) : linearGradient(brush.gradient());
  addStops(pattern, brush);
  cairo_pattern_set_matrix(pattern, &matrix);
  setSource(cairo, pattern);
  return true;
}

bool setGradient(cairo_t* cairo, const zvt::Brush& brush, const DeviceBox& box) {
  return setGradient(cairo, brush,
                     zvt::Matrix{std::max(box.width(), 1e-6), 0, 0, std::max(box.height(), 1e-6), box.left, box.top});
}

/// A repeating tile drawn on an image of its own.
template <typename Draw>
cairo_pattern_t* tilePattern(int width, int height, Draw draw) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* tileCairo = cairo_create(tile);
  if (cairo_surface_status(tile) == CAIRO_STATUS_SUCCESS) draw(tileCairo);
  cairo_destroy(tileCairo);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  return pattern;
}

/// The map of a hatch tile's units onto the device: the page's units through the transforms that moved the shape,
/// then a diagonal style's turn about the tile's centre.
zvt::Matrix hatchToDevice(const zvt::Brush& brush, const DevicePage& page, const zvt::HatchTile& tile) {
  const zvt::MappingMode& mapping = page.mapping;
  const zvt::Matrix onPage =
      zvt::Matrix{mapping.xScale(), 0, 0, mapping.yScale(), mapping.xToDevice(0), mapping.yToDevice(0)} *
      brush.playtagPlacement();
  return onPage * tile.turn();
}

/// A side of a hatch tile's picture: as many pixels as the side covers on the device, within the pattern limits.
int hatchPictureSide(double pixels) {
  if (!std::isfinite(pixels)) return 1;
  return static_cast<int>(std::clamp(std::ceil(pixels), 1.0, static_cast<double>(kMaxPatternSide)));
}

bool setHatch(cairo_t* cairo, const zvt::Brush& brush, const DevicePage& page) {
  // The tile is the page's own pixels, which the device shows `zoom` times as large (HatchTile.h).
  const auto xScale = static_cast<float>(std::abs(page.mapping.xScale()) / page.zoom);
  const auto yScale = static_cast<float>(std::abs(page.mapping.yScale()) / page.zoom);
  const std::optional<zvt::HatchTile> tile = zvt::hatchTile(brush, xScale, yScale);
  if (!tile) return false;
  const zvt::Matrix toDevice = hatchToDevice(brush, page, *tile);
  const int width = hatchPictureSide(std::hypot(toDevice.a, toDevice.b) * tile->width);
  const int height = hatchPictureSide(std::hypot(toDevice.c, toDevice.d) * tile->height);
  cairo_pattern_t* pattern = tilePattern(width, height, [&](cairo_t* picture) {
    cairo_scale(picture, static_cast<double>(width) / tile->width, static_cast<double>(height) / tile->height);
    const auto band = [&](ColorRef color, double opacity, double x, double y, double w, double h) {
      cairo_set_source_rgba(picture, red(color), green(color), blue(color), opacity);
      cairo_rectangle(picture, x, y, w, h);
      cairo_fill(picture);
    };
    if (tile->solid) return band(brush.color(), tile->lineOpacity, 0, 0, tile->width, tile->height);
    if (tile->backgroundOpacity > 0)
      band(brush.backgroundColor(), tile->backgroundOpacity, 0, 0, tile->width, tile->height);
    if (tile->acrossBand > 0) band(brush.color(), tile->lineOpacity, 0, 0, tile->width, tile->acrossBand);
    if (tile->downBand > 0)
      band(brush.color(), tile->lineOpacity, 0, tile->acrossBand, tile->downBand, tile->height - tile->acrossBand);
  });
  const zvt::Matrix fromPicture = toDevice * zvt::Matrix::scaling(static_cast<double>(tile->width) / width,
                                                                  static_cast<double>(tile->height) / height);
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, fromPicture.a, fromPicture.b, fromPicture.c, fromPicture.d, fromPicture.tx,
                    fromPicture.ty);
  // The pattern's matrix maps the device onto the picture; a transform that flattens the tile shows nothing.
  if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(pattern);
    return false;
  }
  cairo_pattern_set_matrix(pattern, &matrix);
  setSource(cairo, pattern);
  return true;
}

/// The palette index of a pattern pixel, most significant bits first as in the rows of a PNG.
unsigned patternIndex(const zvt::PatternBitmap& bitmap, std::uint32_t x, std::uint32_t y) {
  const std::size_t bit = std::size_t{x} * bitmap.bitDepth;
  const std::uint8_t byte = bitmap.rows[std::size_t{y} * bitmap.bytesPerRow + bit / 8];
  const unsigned shift = 8 - bitmap.bitDepth - static_cast<unsigned>(bit % 8);
  return byte >> shift & ((1u << bitmap.bitDepth) - 1);
}

bool validPattern(const zvt::PatternBitmap& bitmap) {
  const unsigned depth = bitmap.bitDepth;
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return false;
  if (bitmap.width == 0 || bitmap.height == 0 || bitmap.width > kMaxPatternSide || bitmap.height > kMaxPatternSide)
    return false;
  if (std::uint64_t{bitmap.bytesPerRow} * 8 < std::uint64_t{bitmap.width} * depth) return false;
  return bitmap.rows.size() >= std::uint64_t{bitmap.bytesPerRow} * bitmap.height;
}

bool setPattern(cairo_t* cairo, const zvt::Brush& brush) {
  const zvt::PatternBitmap& bitmap = brush.pattern();
  if (!validPattern(bitmap)) return false;
  const bool masked = brush.drawMode() == zvt::DrawMode::Mask;
  const auto width = static_cast<int>(bitmap.width);
  const auto height = static_cast<int>(bitmap.height);
  cairo_pattern_t* pattern = tilePattern(width, height, [&](cairo_t* tile) {
    for (std::uint32_t y = 0; y < bitmap.height; ++y)
      for (std::uint32_t x = 0; x < bitmap.width; ++x) {
        // Index 0 is the brush's colour; every other index shows the background.
        if (patternIndex(bitmap, x, y) == 0)
          cairo_set_source_rgba(tile, red(brush.color()), green(brush.color()), blue(brush.color()),
                                masked ? kMaskedForegroundOpacity : 1.0);
        else if (masked)
          continue;
        else
          cairo_set_source_rgb(tile, red(brush.backgroundColor()), green(brush.backgroundColor()),
                               blue(brush.backgroundColor()));
        cairo_rectangle(tile, x, y, 1, 1);
        cairo_fill(tile);
      }
  });
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  setSource(cairo, pattern);
  return true;
}

void setDashes(cairo_t* cairo, const zvt::Pen& pen, double width, double scale) {
  std::vector<double> lengths;
  if (pen.style() == zvt::PenStyle::UserDash) {
    for (const std::uint32_t length : pen.dashes()) lengths.push_back(std::min(length * std::abs(scale), kMaxPenWidth));
  } else {
    const double unit = std::max(width, zvt::kLeastDashUnitPixels);
    for (const double length : zvt::devicePattern(pen.style())) lengths.push_back(length * unit);
  }
  if (lengths.empty()) return;
  const std::vector<double> stroked = zvt::strokedDashes(lengths, width, pen.endCap());
  // Cairo refuses a pattern of only zeros, and its context would stay broken.
  if (std::all_of(stroked.begin(), stroked.end(), [](double length) { return length == 0; })) return;
  cairo_set_dash(cairo, stroked.data(), static_cast<int>(stroked.size()), 0);
}

}  // namespace

bool brushPaints(const zvt::Brush* brush) {
  return brush && !brush->isNull() && brush->drawMode() != zvt::DrawMode::NoOperation;
}

bool setFramedGradient(cairo_t* cairo, const zvt::Brush& brush, const zvt::MappingMode& mapping) {
  const zvt::Matrix page{mapping.xScale(), 0, 0, mapping.yScale(), mapping.xToDevice(0), mapping.yToDevice(0)};
  return setGradient(cairo, brush, page * *brush.gradientFrame());
}

bool penPaints(const zvt::Pen* pen) {
  return pen && !pen->isNull() && pen->drawMode() != zvt::DrawMode::NoOperation &&
         pen->brush().drawMode() != zvt::DrawMode::NoOperation;
}

bool setBrushSource(cairo_t* cairo, const zvt::Brush& brush, const DeviceBox& box, const DevicePage& page) {
  using Style = zvt::BrushStyle;
  switch (brush.style()) {
    case Style::Null: return false;
    case Style::Hatched: return setHatch(cairo, brush, page);
    case Style::Pattern: return setPattern(cairo, brush);
    case Style::Gradient: return setGradient(cairo, brush, box);
    // An image tile's graphic comes from the document, which the drawing layer asks for it (ImageTile.h).
    case Style::ImageTile: return false;
    default: setColor(cairo, brush.color(), brush.alpha()); return true;
  }
}

double penDeviceWidth(const zvt::Pen& pen, double scale) {
  const double width = std::abs(static_cast<double>(pen.width()) * scale);
  return std::clamp(width, 1.0, kMaxPenWidth);
}

bool setPenStroke(cairo_t* cairo, const zvt::Pen& pen, double scale, const DeviceBox& box, const DevicePage& page) {
  if (!penPaints(&pen) || !setBrushSource(cairo, pen.brush(), box, page)) return false;
  const double width = penDeviceWidth(pen, scale);
  cairo_set_line_width(cairo, width);
  switch (pen.endCap()) {
    case zvt::PenEndCap::Round: cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND); break;
    case zvt::PenEndCap::Square: cairo_set_line_cap(cairo, CAIRO_LINE_CAP_SQUARE); break;
    case zvt::PenEndCap::Flat: cairo_set_line_cap(cairo, CAIRO_LINE_CAP_BUTT); break;
  }
  switch (pen.join()) {
    case zvt::PenJoin::Round: cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND); break;
    case zvt::PenJoin::Bevel: cairo_set_line_join(cairo, CAIRO_LINE_JOIN_BEVEL); break;
    case zvt::PenJoin::Miter: cairo_set_line_join(cairo, CAIRO_LINE_JOIN_MITER); break;
  }
  cairo_set_dash(cairo, nullptr, 0, 0);
  setDashes(cairo, pen, width, scale);
  return true;
}

}  // namespace host
