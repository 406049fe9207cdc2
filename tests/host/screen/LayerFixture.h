// A small white device with a layer over it, and readers of its pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/screen/CairoLayer.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace host::test {

inline constexpr ColorRef kWhite = 0xFFFFFF;
inline constexpr ColorRef kRed = 0x0000FF;
inline constexpr ColorRef kBlue = 0xFF0000;
inline constexpr ColorRef kBlack = 0x000000;

class LayerTest : public ::testing::Test {
protected:
  static constexpr int kSize = 64;

  LayerTest() : device(kSize, kSize), layer(device) { device.clear(kWhite); }

  /// The opaque colour of a pixel as 0x00BBGGRR.
  ColorRef at(int x, int y) { return device.pixel(x, y) & 0x00FFFFFF; }
  /// Writes the device as a PNG into the folder that GARVEL_TEST_PNG names, when it is set, for looking at.
  void save(const std::string& name) {
    if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
      cairo_surface_write_to_png(device.surface(), (std::string(folder) + "/" + name + ".png").c_str());
  }
  void expectHealthy() { EXPECT_EQ(cairo_status(device.cairo()), CAIRO_STATUS_SUCCESS); }

  DeviceContext device;
  CairoLayer layer;
  zvt::Brush red{kRed, 0};
  zvt::Brush blue{kBlue, 0};
  zvt::Pen hairline{kBlack, 0};
};

}  // namespace host::test
