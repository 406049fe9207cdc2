/*
 * Checks how a picture's pixels pass through a render effect and how a picture is painted onto a
 * device. The first test writes raw pixels into a surface and maps them in place; the second
 * paints one surface onto another under a clip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "host/screen/DeviceContext.h"
#include "host/screen/EffectPicture.h"

namespace host {
namespace {

/// Cairo's premultiplied pixel of that alpha and those channels.
std::uint32_t argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  // The channels must already be scaled by alpha: 153 at alpha 128 is passed as 77.
  return alpha << 24 | red << 16 | green << 8 | blue;
}

TEST(EffectPicture, MapsEachPixelThroughTheEffectAndKeepsItsTransparency) {
  DeviceContext picture(3, 1);
  const std::uint32_t pixels[] = {argb(255, 255, 153, 51), argb(128, 128, 77, 26), argb(0, 0, 0, 0)};
  cairo_surface_flush(picture.surface());
  std::memcpy(cairo_image_surface_get_data(picture.surface()), pixels, sizeof pixels);
  cairo_surface_mark_dirty(picture.surface());

  zvt::RenderEffect grayscale(1);
  grayscale.grayscale();
  mapThroughEffect(picture.surface(), grayscale);
  // Orange's grey is 167 of 255; half covered, the same grey at half its level.
  EXPECT_EQ(picture.pixel(0, 0), 0x00A7A7A7u);
  // The top byte of pixel() counts transparency, so alpha 128 reads as 255 - 128 = 127.
  EXPECT_EQ(picture.pixel(1, 0) >> 24, 127u) << "alpha stays";
  std::uint32_t mapped[3];
  std::memcpy(mapped, cairo_image_surface_get_data(picture.surface()), sizeof mapped);
  EXPECT_EQ(mapped[1], argb(128, 84, 84, 84));
  EXPECT_EQ(mapped[2], 0u);
}

TEST(EffectPicture, PaintsThePictureWithinTheClip) {
  DeviceContext device(4, 4);
  device.clear(0xFFFFFF);
  DeviceContext picture(2, 2);
  picture.clear(0x0000FF);
  // The picture covers columns 1 and 2, the clip columns 0 and 1, so only column 1 changes.
  device.setClip(Region({0, 0, 2, 4}));
  paintPicture(device, picture.surface(), 1, 1);
  EXPECT_EQ(device.pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(device.pixel(1, 2), 0x0000FFu);
  EXPECT_EQ(device.pixel(2, 1), 0xFFFFFFu) << "outside the clip";
  EXPECT_EQ(device.pixel(0, 0), 0xFFFFFFu) << "outside the picture";
}

}  // namespace
}  // namespace host
