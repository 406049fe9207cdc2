/*
 * Pins down the values that a quality level turns into, and the shared debug streams and zoom
 * table. The level cases go through both the constructor and setQuality, with levels outside 0 to
 * 100 held to that range. The stream test uses process-wide state, so it cleans up before and
 * after itself to stay independent of test order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "garvel/support/GlobalSettings.h"
#include "garvel/support/QualitySettings.h"

namespace zvt {
namespace {

TEST(QualitySettings, StepsRiseFromLevel25ToTheirMaximum) {
  // Step counts hold their lowest values up to level 25 and begin to rise at 26, where the ellipse
  // goes from 8 to 12 steps but the Bezier count is still 3.
  const struct {
    int level;
    int stored, ellipse, bezier, shape3D, gradient;
  } cases[] = {
      {-5, 0, 8, 3, 8, 1},      {25, 25, 8, 3, 8, 1},         {26, 26, 12, 3, 8, 4},
      {50, 50, 125, 7, 25, 86}, {100, 100, 360, 16, 60, 256}, {250, 100, 360, 16, 60, 256},
  };
  for (const auto& c : cases) {
    const QualitySettings q(c.level);
    EXPECT_EQ(q.quality, c.stored) << c.level;
    EXPECT_EQ(q.ellipseSteps, c.ellipse) << c.level;
    EXPECT_EQ(q.bezierSteps, c.bezier) << c.level;
    EXPECT_EQ(q.shape3DSteps, c.shape3D) << c.level;
    EXPECT_EQ(q.gradientColors, c.gradient) << c.level;
  }
}

TEST(QualitySettings, SwitchesFeaturesOnAtTheirLevels) {
  const auto switches = [](int level) {
    const QualitySettings q(level);
    return std::array{q.usePens,         q.usePatternBrushes, q.useGradientBrushes,
                      q.useSolidBrushes, q.useEmbeddings,     q.useTextFormatting};
  };
  using S = std::array<bool, 6>;
  EXPECT_EQ(switches(-5), (S{false, false, false, false, false, false}));
  EXPECT_EQ(switches(14), (S{false, false, false, true, false, false}));
  EXPECT_EQ(switches(24), (S{true, true, true, true, false, true}));
  EXPECT_EQ(switches(250), (S{true, true, true, true, true, true}));

  // Lowering an existing object from 100 to 9 must recompute the switches and the step counts, not
  // only the stored level.
  QualitySettings q(100);
  q.setQuality(9);
  EXPECT_FALSE(q.useSolidBrushes);
  EXPECT_EQ(q.ellipseSteps, 8);
}

TEST(GlobalSettings, MakesTheDebugStreamsAgainAfterCleanup) {
  GlobalSettings::cleanup();  // Nothing made yet, or left by another test: either way it is fine.
  PrintStream* print = GlobalSettings::getDebugPrintStream();
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(GlobalSettings::getDebugPrintStream(), print);
  print->println("dropped");
  GlobalSettings::cleanup();
  // Compared with null and not with the old pointer, because a new stream may be allocated at the
  // same address.
  EXPECT_NE(GlobalSettings::getDebugOutputStream(), nullptr);
  EXPECT_NE(GlobalSettings::getDebugPrintStream(), nullptr);
  GlobalSettings::cleanup();
}

TEST(GlobalSettings, ZoomStepsRunFromTheSmallestToTheLargest) {
  const auto& zoom = GlobalSettings::fixedZoomPercentages;
  EXPECT_EQ(zoom.front(), GlobalSettings::minZoom);
  EXPECT_EQ(zoom.back(), GlobalSettings::maxZoom);
  EXPECT_TRUE(std::is_sorted(zoom.begin(), zoom.end()));
  // Fixed positions catch a step added or dropped earlier in the table, which the sort check would
  // let through.
  EXPECT_EQ(zoom[21], GlobalSettings::defaultZoom);
  EXPECT_EQ(zoom[14], 8.33f);
}

}  // namespace
}  // namespace zvt
