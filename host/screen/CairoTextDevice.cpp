#include "host/screen/CairoTextDevice.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/screen/TextPlaces.h"

namespace host {

namespace {

/// Where the page information keeps the block's current device context.
constexpr std::size_t kCurrentDeviceContextOffset = 7528;
/// Text placed further off the device than this many pixels is not drawn: Cairo's fixed point would wrap it round.
constexpr double kFarOff = 1 << 22;

/// Cairo fails a font whose em on the device is larger than this, and loses its memory; such text could not be seen
/// whole anyway.
constexpr double kLargestDeviceEm = 32767;

double toUnits(int pango) { return pango / static_cast<double>(PANGO_SCALE); }

double channel(ColorRef color, int shift) { return (color >> shift & 0xFF) / 255.0; }

/// The em of the font on the device, under the context's present matrix.
double deviceEm(PangoFont* font, cairo_t* cairo) {
  PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
  const double em = pango_font_description_get_size(description) / static_cast<double>(PANGO_SCALE);
  pango_font_description_free(description);
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  return em * std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
}

}  // namespace

DeviceContext* CairoTextDevice::currentDevice() const {
  if (!block_.displayContext) return nullptr;
  std::uint64_t handle = 0;
  std::memcpy(&handle, static_cast<const std::byte*>(block_.displayContext) + kCurrentDeviceContextOffset,
              sizeof handle);
  return DeviceContext::from(reinterpret_cast<HVDC__*>(handle));
}

bool CairoTextDevice::toDevice(const DeviceContext& device, const TextPlacement& placement,
                               cairo_matrix_t& matrix) const {
  // Layout units are turned counter-clockwise about the placement's point, scaled along the page's axes, then
  // mapped to the device.
  const zvt::MappingMode& mapping = device.mapping();
  const double xs = mapping.xScale() * placement.scaleX, ys = mapping.yScale() * placement.scaleY;
  const double c = std::cos(placement.angle), s = std::sin(placement.angle);
  cairo_matrix_init(&matrix, xs * c, -ys * s, xs * s, ys * c, mapping.xToDevice(placement.x),
                    mapping.yToDevice(placement.y));
  cairo_matrix_t inverse = matrix;
  return std::isfinite(matrix.x0) && std::isfinite(matrix.y0) && std::abs(matrix.x0) <= kFarOff &&
         std::abs(matrix.y0) <= kFarOff && cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

DeviceContext* CairoTextDevice::begin(const TextPlacement& placement) {
  DeviceContext* device = currentDevice();
  cairo_matrix_t matrix;
  if (!device || !toDevice(*device, placement, matrix)) return nullptr;
  cairo_t* cairo = device->cairo();
  cairo_save(cairo);
  device->applyClip();
  cairo_set_matrix(cairo, &matrix);
  return device;
}

void CairoTextDevice::end(DeviceContext& device) {
  cairo_restore(device.cairo());
  device.recover();
}

void CairoTextDevice::drawRun(const TextPlacement& placement, const TextRun& run) {
  if (!run.font || !run.glyphs) return;
  DeviceContext* device = begin(placement);
  if (!device) return;
  cairo_t* cairo = device->cairo();
  if (deviceEm(run.font, cairo) <= kLargestDeviceEm) {
    cairo_set_source_rgb(cairo, channel(run.color, 0), channel(run.color, 8), channel(run.color, 16));
    cairo_move_to(cairo, run.x, run.baseline);
    pango_cairo_show_glyph_string(cairo, run.font, run.glyphs);
    if (TextPlaces* places = TextPlaces::open()) {
      PangoRectangle ink;
      pango_glyph_string_extents(run.glyphs, run.font, &ink, nullptr);
      cairo_matrix_t matrix;
      cairo_get_matrix(cairo, &matrix);
      places->ink({device->width(), device->height()}, matrix, run.x, run.baseline, toUnits(ink.x), toUnits(ink.y),
                  toUnits(ink.width), toUnits(ink.height));
    }
  }
  end(*device);
}

void CairoTextDevice::fillRect(const TextPlacement& placement, double left, double top, double width, double height,
                               ColorRef color) {
  DeviceContext* device = begin(placement);
  if (!device) return;
  cairo_t* cairo = device->cairo();
  cairo_set_source_rgb(cairo, channel(color, 0), channel(color, 8), channel(color, 16));
  cairo_rectangle(cairo, left, top, width, height);
  cairo_fill(cairo);
  end(*device);
}

void CairoTextDevice::placeText(const TextPlacement& placement, double width, double height) {
  TextPlaces* places = TextPlaces::open();
  const DeviceContext* device = currentDevice();
  cairo_matrix_t matrix;
  if (places && device && toDevice(*device, placement, matrix))
    places->place({device->width(), device->height()}, matrix, width, height);
}

void CairoTextDevice::closeText() {
  if (TextPlaces* places = TextPlaces::open()) places->close();
}

}  // namespace host
