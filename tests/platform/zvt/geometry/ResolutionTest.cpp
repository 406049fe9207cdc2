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

}  // namespace
}  // namespace zvt
