// One picture with every kind of pen and brush, to look at (set GARVEL_TEST_PNG to a folder) and to check that
// shapes land where they should.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>

#include "abi/Records.h"
#include "host/screen/CairoLayer.h"
#include "zvt/geometry/VArc.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace host::test {
namespace {

zvt::Pen pen(ColorRef color, int width, zvt::PenStyle style = zvt::PenStyle::Solid) {
  zvt::Pen result;
  result.setPen(color, 0, width, width, style);
  return result;
}

TEST(SceneTest, EveryPenAndBrushKind) {
  DeviceContext device(480, 320);
  device.clear(0xFFFFFF);
  CairoLayer layer(device);

  // Pen styles, one row each, and a wide pen with each cap.
  const zvt::PenStyle styles[] = {zvt::PenStyle::Solid, zvt::PenStyle::Dash, zvt::PenStyle::Dot, zvt::PenStyle::DashDot,
                                  zvt::PenStyle::DashDotDot};
  for (int i = 0; i < 5; ++i) {
    const zvt::Pen thin = pen(0x000000, 0, styles[i]);
    layer.line(10, 10 + i * 8, 150, 10 + i * 8, &thin);
  }
  const zvt::PenEndCap caps[] = {zvt::PenEndCap::Round, zvt::PenEndCap::Square, zvt::PenEndCap::Flat};
  for (int i = 0; i < 3; ++i) {
    zvt::Pen wide = pen(0x808000, 8);
    wide.setEndCap(caps[i]);
    layer.line(20, 60 + i * 14, 140, 60 + i * 14, &wide);
  }

  // The six hatches, with and without a background.
  for (int i = 0; i < 6; ++i) {
    zvt::Brush hatch;
    hatch.setHatchedBrush(0x008000, 0xE0E0FF, static_cast<zvt::HatchStyle>(i + 1), 0, i % 2 ? 0 : 255);
    const zvt::Pen outline = pen(0x000000, 0);
    layer.rect(170 + i * 50, 10, 210 + i * 50, 50, &outline, &hatch);
  }

  // Linear gradients at 0, 45 and 90 degrees and a radial one off centre.
  const int angles[] = {0, 45, 90};
  for (int i = 0; i < 3; ++i) {
    SOGRADIENTtag record;
    record.angle = angles[i];
    zvt::Brush gradient;
    gradient.setGradientBrush(record, {{0, 0x0000FF, 0}, {100, 0xFF0000, 0}});
    layer.rect(170 + i * 70, 70, 230 + i * 70, 130, nullptr, &gradient);
  }
  SOGRADIENTtag radial;
  radial.flags = 1;
  radial.xPercent = 30;
  radial.yPercent = 30;
  zvt::Brush radialBrush;
  radialBrush.setGradientBrush(radial, {{0, 0x00FFFF, 0}, {100, 0x800080, 0}});
  layer.ellipse(410, 100, 30, 30, nullptr, &radialBrush);

  // A bitmap pattern of a checker, masked and not.
  zvt::PatternBitmap checker{4, 4, 1, 1, {0x50, 0xA0, 0x50, 0xA0}};
  zvt::Brush pattern;
  pattern.setPatternBrush(checker, 0x000080, 0x80FFFF);
  const zvt::Pen border = pen(0x000000, 2);
  layer.roundRect(10, 110, 150, 170, 20, 20, &border, &pattern);
  zvt::Brush masked;
  masked.setPatternBrush(checker, 0x000080, 0x80FFFF, zvt::DrawMode::Mask);
  layer.rect(10, 180, 150, 220, nullptr, &masked);

  // Overlapping translucent circles, a pie and an arc.
  const zvt::Brush translucentRed(0x0000FF, 128), translucentBlue(0xFF0000, 128);
  layer.circle(200, 200, 40, nullptr, &translucentRed);
  layer.circle(240, 200, 40, nullptr, &translucentBlue);
  const zvt::VArc pieArc(GDIPOINTtag{340, 200}, 0.0f, static_cast<float>(std::numbers::pi * 1.5), 40, 30, 0.0f);
  const zvt::Pen piePen = pen(0x000000, 3);
  const zvt::Brush yellow(0x00FFFF, 0);
  layer.pie(pieArc, &piePen, &yellow);
  const zvt::VArc arcOnly(GDIPOINTtag{430, 200}, 3.1415927f, 3.1415927f, 30, 30, 0.0f);
  layer.arc(arcOnly, &piePen);

  // A bitmap of four colours, enlarged.
  const tagSOBITMAPHEADER header{52, 2, 2, 32, 8};
  const unsigned pixels[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000};
  layer.bitmap(20, 240, 100, 310, header, reinterpret_cast<const unsigned char*>(pixels), sizeof pixels, nullptr, 0);

  if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
    cairo_surface_write_to_png(device.surface(), (std::string(folder) + "/scene.png").c_str());

  EXPECT_EQ(device.pixel(30, 260) & 0xFFFFFF, 0x0000FFu);   // the bitmap's red corner
  EXPECT_EQ(device.pixel(80, 300) & 0xFFFFFF, 0x000000u);   // its black corner
  EXPECT_EQ(device.pixel(360, 210) & 0xFFFFFF, 0x00FFFFu);  // inside the pie, below right of its centre
  EXPECT_EQ(device.pixel(350, 190) & 0xFFFFFF, 0xFFFFFFu);  // its missing quarter, above right
  EXPECT_EQ(cairo_status(device.cairo()), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace host::test
