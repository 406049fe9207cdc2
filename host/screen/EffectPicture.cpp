/*
 * Recolours a cairo image in place and composites it onto a device. The pixel pass undoes
 * premultiplication, runs the effect on each colour and premultiplies again. Both painting
 * functions work in device pixels and restore the device's cairo state afterwards.
 */
#include "host/screen/EffectPicture.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/screen/DeviceContext.h"

namespace host {

namespace {

constexpr float kFullChannel = 255;

// Cairo's pixels are 32-bit words of premultiplied alpha, red, green and blue, from the top byte down.
constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr std::uint32_t kByte = 0xFF;

float unpremultiplied(std::uint32_t pixel, int shift, std::uint32_t alpha) {
  return static_cast<float>((pixel >> shift) & kByte) / static_cast<float>(alpha);
}

std::uint32_t premultiplied(float channel, std::uint32_t alpha, int shift) {
  // A channel from 0 to 1 gives at most `alpha`, so the shifted value stays within its own byte.
  return static_cast<std::uint32_t>(std::lround(channel * static_cast<float>(alpha))) << shift;
}

std::uint32_t throughEffect(const zvt::RenderEffect& effect, std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> kAlphaShift;
  // Nothing to recolour here, and dividing by a zero alpha is avoided.
  if (alpha == 0) return pixel;
  // The effect acts on the colour as drawn, before the transparency that covers it.
  const zvt::EffectColour colour =
      zvt::throughEffect(effect, {unpremultiplied(pixel, kRedShift, alpha), unpremultiplied(pixel, kGreenShift, alpha),
                                  unpremultiplied(pixel, 0, alpha), static_cast<float>(alpha) / kFullChannel});
  const auto shown = static_cast<std::uint32_t>(std::lround(colour.alpha * kFullChannel));
  // Premultiplied with the alpha that the effect returned. For 0x80400000, red is 64 / 128 = 0.5;
  // if the effect changes nothing, it becomes 0.5 * 128 = 64 again.
  return (shown << kAlphaShift) | premultiplied(colour.red, shown, kRedShift) |
         premultiplied(colour.green, shown, kGreenShift) | premultiplied(colour.blue, shown, 0);
}

}  // namespace

void mapThroughEffect(cairo_surface_t* picture, const zvt::RenderEffect& effect) {
  // Pending drawing must reach the memory before it is read directly.
  cairo_surface_flush(picture);
  unsigned char* data = cairo_image_surface_get_data(picture);
  if (data == nullptr || effect.isNull()) return;
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int y = 0; y < height; ++y) {
    // Rows are `stride` bytes apart, which may be more than the pixels fill.
    unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + x * sizeof pixel, sizeof pixel);
      pixel = throughEffect(effect, pixel);
      std::memcpy(row + x * sizeof pixel, &pixel, sizeof pixel);
    }
  }
  // Tells cairo that the pixels changed behind its back, so that it drops anything cached from
  // them.
  cairo_surface_mark_dirty(picture);
}

void paintPicture(DeviceContext& device, cairo_surface_t* picture, int left, int top) {
  cairo_t* cairo = device.cairo();
  cairo_save(cairo);
  device.applyClip();
  // Cairo keeps the clip in device space, so resetting the matrix leaves it in place.
  cairo_identity_matrix(cairo);
  cairo_set_source_surface(cairo, picture, left, top);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

void paintPicture(DeviceContext& device, cairo_surface_t* picture, const zvt::Matrix& toDevice) {
  cairo_matrix_t fromDevice;
  cairo_matrix_init(&fromDevice, toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty);
  // A pattern's matrix leads from the target back to the picture, hence the inverse: with a scale
  // of 2 and `tx` 10, device x 30 reads picture x 10. A matrix that flattens the picture has no
  // inverse, and nothing is painted.
  if (cairo_matrix_invert(&fromDevice) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
  cairo_pattern_set_matrix(pattern, &fromDevice);
  cairo_t* cairo = device.cairo();
  cairo_save(cairo);
  device.applyClip();
  cairo_identity_matrix(cairo);
  cairo_set_source(cairo, pattern);
  cairo_paint(cairo);
  cairo_restore(cairo);
  // Drops only this function's reference; the context takes its own while the pattern is its
  // source.
  cairo_pattern_destroy(pattern);
}

}  // namespace host
