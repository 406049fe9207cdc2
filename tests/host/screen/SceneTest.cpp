// One picture with every kind of pen and brush, to look at (set GARVEL_TEST_PNG to a folder), held to what each
// draws: the pens' dashes and caps, the hatches' backgrounds, the gradients' run, the patterns, translucency, the pie,
// the arc and the bitmap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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

constexpr std::uint32_t kColourBits = 0xFFFFFF;
constexpr ColorRef kTeal = 0x808000;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kPurple = 0x7F007F;  // half way from blue to red
constexpr ColorRef kYellow = 0x00FFFF;
constexpr ColorRef kRadialCentre = 0x800080;
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kHatchGreen = 0x008000;
constexpr ColorRef kHatchBackground = 0xE0E0FF;
/// How far a slanting hatch line's smoothed pixels may be from its colour, and how many of them a box of 38 by 38
/// pixels holds at the least: a few lines across it.
constexpr int kSmoothedLine = 0x60;
constexpr long kHatchLinePixels = 100;

bool near(ColorRef a, ColorRef b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > tolerance) return false;
  }
  return true;
}

/// A pixel of the scene and the colour it must have. Colours are 0x00BBGGRR.
struct Probe {
  const char* what;
  int x, y;
  ColorRef colour;
  int tolerance;
};

// A gradient's stop at 100 percent lies at its start and the one at 0 at its end. Across a box of 60 pixels a channel
// changes by some four levels a pixel, so this allows a probe to be four pixels off.
constexpr int kGradientStep = 16;
constexpr Probe kProbes[] = {
    // Caps of a pen 8 wide ending at x = 20: a round cap reaches 4 pixels before the end on its axis but not at its
    // corner, a square one fills its corner too, and a flat one stops at the end.
    {"round cap on its axis", 17, 60, kTeal, 0},
    {"round cap's corner", 16, 56, kWhite, 0},
    {"square cap's corner", 16, 70, kTeal, 0},
    {"before a flat cap", 17, 88, kWhite, 0},
    {"at a flat cap", 21, 88, kTeal, 0},
    // At 0 degrees blue to red left to right, alike down a column.
    {"0 degrees, left", 171, 100, kBlue, kGradientStep},
    {"0 degrees, right", 228, 100, kRed, kGradientStep},
    {"0 degrees, top middle", 200, 72, kPurple, kGradientStep},
    {"0 degrees, bottom middle", 200, 128, kPurple, kGradientStep},
    // At 45 degrees from the box's left top to red a full box's width along the diagonal, 70.7 % of the way.
    {"45 degrees, left top", 241, 71, kBlue, kGradientStep},
    {"45 degrees, along the diagonal", 282, 112, kRed, kGradientStep},
    {"45 degrees, right top", 298, 71, 0x4B00B4, kGradientStep},
    {"45 degrees, left bottom", 241, 128, 0x4B00B4, kGradientStep},
    // At 90 degrees top to bottom, alike along a row.
    {"90 degrees, top", 340, 71, kBlue, kGradientStep},
    {"90 degrees, bottom", 340, 128, kRed, kGradientStep},
    {"90 degrees, middle left", 312, 100, kPurple, kGradientStep},
    {"90 degrees, middle right", 368, 100, kPurple, kGradientStep},
    // The radial gradient's first stop at its centre, 30 % across and down the circle's box, and its last outside.
    {"radial centre", 398, 88, kRadialCentre, kGradientStep},
    {"radial rim", 428, 118, kYellow, 3 * kGradientStep},
    // Half-transparent red and blue, each over the paper and the blue over the red.
    {"red alone", 170, 200, 0x8080FF, 3},
    {"blue alone", 275, 200, 0xFF8080, 3},
    {"blue over red", 220, 200, 0xBF4080, 3},
    // The pie lacks its quarter above right of its centre; the arc is the upper half of its circle.
    {"inside the pie", 360, 210, kYellow, 0},
    {"the pie's missing quarter", 350, 190, kWhite, 0},
    {"the arc's top", 430, 170, kBlack, 0},
    {"the arc's left end", 401, 199, kBlack, 0},
    {"below the arc", 430, 229, kWhite, 0},
    // The bitmap's four pixels, each 40 by 35.
    {"the bitmap's red corner", 30, 260, kRed, 0},
    {"its green corner", 80, 260, 0x00FF00, 0},
    {"its blue corner", 30, 300, kBlue, 0},
    {"its black corner", 80, 300, kBlack, 0},
};

/// `unit` over and over, `times` times.
std::vector<int> repeated(const std::vector<int>& unit, int times) {
  std::vector<int> runs;
  for (int i = 0; i < times; ++i) runs.insert(runs.end(), unit.begin(), unit.end());
  return runs;
}

/// The runs of ink of each hairline pen style along 140 pixels: solid, dash, dot, dash-dot and dash-dot-dot.
const std::vector<int> kPenRuns[] = {
    {140}, repeated({8}, 12), repeated({2}, 35), repeated({8, 2}, 8), repeated({8, 2, 2}, 6)};

/// The lengths of the runs of ink (any colour but the paper's) along a row, from x0 to x1.
std::vector<int> inkRuns(DeviceContext& device, int y, int x0, int x1) {
  std::vector<int> runs;
  int run = 0;
  for (int x = x0; x <= x1; ++x) {
    if ((device.pixel(x, y) & kColourBits) != kWhite) {
      ++run;
    } else if (run > 0) {
      runs.push_back(std::exchange(run, 0));
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

/// How many pixels of the rectangle have that colour, give or take the tolerance.
long countOf(DeviceContext& device, const GDIRECTtag& rect, ColorRef colour, int tolerance = 0) {
  long count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) count += near(device.pixel(x, y) & kColourBits, colour, tolerance);
  }
  return count;
}

void expectChecker(DeviceContext& device, int x0, int y0, ColorRef one, ColorRef other) {
  const ColorRef first = device.pixel(x0, y0) & kColourBits;
  ASSERT_TRUE(first == one || first == other) << std::hex << first;
  const ColorRef second = first == one ? other : one;
  for (int y = y0; y < y0 + 4; ++y) {
    for (int x = x0; x < x0 + 4; ++x) {
      EXPECT_EQ(device.pixel(x, y) & kColourBits, (x + y - x0 - y0) % 2 == 0 ? first : second) << x << ", " << y;
    }
  }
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
    zvt::Pen wide = pen(kTeal, 8);
    wide.setEndCap(caps[i]);
    layer.line(20, 60 + i * 14, 140, 60 + i * 14, &wide);
  }

  // The six hatches, with and without a background.
  for (int i = 0; i < 6; ++i) {
    zvt::Brush hatch;
    hatch.setHatchedBrush(kHatchGreen, kHatchBackground, static_cast<zvt::HatchStyle>(i + 1), 0, i % 2 ? 0 : 255);
    const zvt::Pen outline = pen(0x000000, 0);
    layer.rect(170 + i * 50, 10, 210 + i * 50, 50, &outline, &hatch);
  }

  // Linear gradients at 0, 45 and 90 degrees and a radial one off centre.
  const int angles[] = {0, 45, 90};
  for (int i = 0; i < 3; ++i) {
    SOGRADIENTtag record;
    record.angle = angles[i];
    zvt::Brush gradient;
    gradient.setGradientBrush(record, {{0, kRed, 0}, {100, kBlue, 0}});
    layer.rect(170 + i * 70, 70, 230 + i * 70, 130, nullptr, &gradient);
  }
  SOGRADIENTtag radial;
  radial.flags = 1;
  radial.xPercent = 30;
  radial.yPercent = 30;
  zvt::Brush radialBrush;
  radialBrush.setGradientBrush(radial, {{0, kYellow, 0}, {100, kRadialCentre, 0}});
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
  const zvt::Brush yellow(kYellow, 0);
  layer.pie(pieArc, &piePen, &yellow);
  const zvt::VArc arcOnly(GDIPOINTtag{430, 200}, 3.1415927f, 3.1415927f, 30, 30, 0.0f);
  layer.arc(arcOnly, &piePen);

  // A bitmap of four colours, enlarged.
  const tagSOBITMAPHEADER header{52, 2, 2, 32, 8};
  const unsigned pixels[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000};
  layer.bitmap(20, 240, 100, 310, header, reinterpret_cast<const unsigned char*>(pixels), sizeof pixels, nullptr, 0);

  if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
    cairo_surface_write_to_png(device.surface(), (std::string(folder) + "/scene.png").c_str());

  for (const Probe& probe : kProbes) {
    const ColorRef seen = device.pixel(probe.x, probe.y) & kColourBits;
    EXPECT_TRUE(near(seen, probe.colour, probe.tolerance))
        << probe.what << " at (" << probe.x << ", " << probe.y << "): " << std::hex << seen << " for " << probe.colour;
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(inkRuns(device, 10 + i * 8, 10, 149), kPenRuns[i]) << "pen style " << i;
  }
  for (int i = 0; i < 6; ++i) {
    const GDIRECTtag inside{171 + i * 50, 11, 209 + i * 50, 49};
    SCOPED_TRACE(testing::Message() << "hatch " << i + 1);
    // Lines of the hatch's green, smoothed where they slant, between which only the opaque backgrounds show their
    // colour; the others leave the paper.
    EXPECT_GT(countOf(device, inside, kHatchGreen, kSmoothedLine), kHatchLinePixels);
    const bool opaque = i % 2 != 0;
    EXPECT_EQ(countOf(device, inside, kHatchBackground) > 0, opaque);
    EXPECT_EQ(countOf(device, inside, kWhite) > 0, !opaque);
  }
  // A checker: each pixel the other colour of its neighbours, the colours its brush's two, or for the masked pattern
  // its foreground half over the paper and the paper.
  expectChecker(device, 40, 140, 0x000080, 0x80FFFF);
  expectChecker(device, 40, 200, 0x8080BF, 0xFFFFFF);
  EXPECT_EQ(cairo_status(device.cairo()), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace host::test
