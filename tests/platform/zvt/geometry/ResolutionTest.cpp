#include <gtest/gtest.h>

#include "zvt/geometry/Resolution.h"

namespace zvt {
namespace {

struct ResolutionCase {
  const char* what;
  int horizontal, vertical;
  std::int64_t width, height;
  PageResolution expected;
};

class PageResolutionRule : public testing::TestWithParam<ResolutionCase> {};

TEST_P(PageResolutionRule, GivesEachAxisItsOwn) {
  const ResolutionCase& c = GetParam();
  const PageResolution got = pageResolution(c.horizontal, c.vertical, c.width, c.height);
  EXPECT_EQ(got.horizontal, c.expected.horizontal) << c.what;
  EXPECT_EQ(got.vertical, c.expected.vertical) << c.what;
  EXPECT_EQ(got.automatic, c.expected.automatic) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PageResolutionRule,
    testing::Values(ResolutionCase{"both given, unequal", 1440, 720, 2880, 1440, {1440, 720, false}},
                    ResolutionCase{"horizontal alone stands for both", 600, 0, 10, 10, {600, 600, false}},
                    ResolutionCase{"vertical alone stands for both", 0, 300, 10, 10, {300, 300, false}},
                    ResolutionCase{"none: ten inches on the shorter side", 0, 0, 30000, 20000, {2000, 2000, true}},
                    ResolutionCase{"none on a small page: no less than 96", 0, 0, 100, 100, {96, 96, true}},
                    ResolutionCase{"negative counts as 1", -5, 720, 10, 10, {1, 720, false}}));

TEST(DevicePixels, TakeEachAxisByItsResolutionAndCutWhatIsNotWhole) {
  // A 2 by 2 inch page of 2880 by 1440 units is 192 pixels each way at 96 dpi.
  EXPECT_EQ(devicePixels(2880, 96, 1440), 192);
  EXPECT_EQ(devicePixels(1440, 96, 720), 192);
  // 786.67 pixels are 786.
  EXPECT_EQ(devicePixels(11800, 96, 1440), 786);
  // Page sizes beyond 32 bits once multiplied stay exact; a resolution below 1 counts as 1.
  EXPECT_EQ(devicePixels(INT32_MAX, 96, 96), INT32_MAX);
  EXPECT_EQ(devicePixels(10, 96, 0), 960);
}

TEST(PageScales, FitThePageAndScaleYByItsOwnResolution) {
  struct Case {
    const char* what;
    int W, H;             // the page's pixels
    std::int64_t w, h;    // its units
    unsigned hdpi, vdpi;  // its resolutions
    float x, y;           // the scales
  };
  const Case cases[] = {
      {"equal resolutions", 100, 100, 1000, 1000, 96, 96, 0.1f, 0.1f},
      // A 2 by 2 inch page of 2880 by 1440 units at 1440 by 720 is 192 pixels each way; its units are twice as high.
      {"units twice as high", 192, 192, 2880, 1440, 1440, 720, 192.0f / 2880, 2 * 192.0f / 2880},
      {"units twice as wide", 192, 192, 1440, 2880, 720, 1440, 192.0f / 1440, 192.0f / 1440 / 2},
      // 11800 units at 1440 are 786.7 pixels, cut to 786: the cut side's scale is the smaller, and both take it.
      {"a side cut to whole pixels", 786, 800, 11800, 12000, 1440, 1440, 786.0f / 11800, 786.0f / 11800},
      // Pixels of another shape than the page's: the page keeps its shape, at the scale of the side that fits.
      {"pixels wider than the page", 200, 100, 1000, 1000, 96, 96, 0.1f, 0.1f},
      {"pixels higher than the page", 100, 300, 1000, 1000, 96, 96, 0.1f, 0.1f},
      {"the height fits, units twice as high", 400, 100, 1000, 1000, 200, 100, 0.05f, 0.1f},
      // Nothing to divide by: a side of no units and a resolution of 0 count as 1.
      {"a page without units", 10, 20, 0, 0, 96, 96, 10, 10},
      {"no resolutions", 100, 100, 1000, 1000, 0, 0, 0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    const auto [x, y] = pageScales(c.W, c.H, c.w, c.h, c.hdpi, c.vdpi);
    EXPECT_FLOAT_EQ(x, c.x) << c.what;
    EXPECT_FLOAT_EQ(y, c.y) << c.what;
  }
}

}  // namespace
}  // namespace zvt
