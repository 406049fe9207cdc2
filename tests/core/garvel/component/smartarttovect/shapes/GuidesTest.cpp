#include <gtest/gtest.h>

#include <limits>

#include "garvel/component/smartarttovect/shapes/Guides.h"

namespace smartarttovect {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(Guides, PinTestsTheLowerBoundFirstAndLetsNaNThrough) {
  EXPECT_EQ(pin(0, -5, 100), 0);
  EXPECT_EQ(pin(0, 150, 100), 100);
  EXPECT_EQ(pin(0, 50, 100), 50);
  // Lower above upper: the lower bound wins for a small value, the upper for a large one.
  EXPECT_EQ(pin(10, 5, 0), 10);
  EXPECT_EQ(pin(10, 20, 0), 0);
  // An infinite or NaN bound lets the value through; a NaN value passes both tests.
  EXPECT_EQ(pin(0, 30000, infinity), 30000);
  EXPECT_EQ(pin(0, 30000, nan), 30000);
  EXPECT_TRUE(std::isnan(pin(0, nan, 100)));
}

TEST(Guides, RoundAddsAHalfAndTruncatesSaturatingEverything) {
  struct Case {
    float value;
    int expected;
  };
  for (const Case& c : {Case{2.5f, 3},
                        {-0.7f, 0},
                        {-1.6f, -1},
                        {-83.33f, -82},
                        {10.5f, 11},
                        {-0.5f, 0},
                        {nan, 0},
                        {infinity, std::numeric_limits<int>::max()},
                        {-infinity, std::numeric_limits<int>::min()},
                        {1e20f, std::numeric_limits<int>::max()}}) {
    EXPECT_EQ(round(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(truncate(-1.6f), -1);
  EXPECT_EQ(truncate(nan), 0);
}

TEST(Guides, AnglesConvertInSinglePrecision) {
  // The guide form of a quarter turn is one float below the constant, which flattens differently.
  EXPECT_EQ(radians(angle::cd4), 1.5707963f);
  EXPECT_NE(radians(angle::cd4), radian::cd4);
  EXPECT_FLOAT_EQ(at2(0, 1), angle::cd4);
  EXPECT_FLOAT_EQ(at2(-1, 0), angle::cd2);
  EXPECT_FLOAT_EQ(sinOf(100, angle::cd4), 100);
  EXPECT_NEAR(cosOf(100, angle::cd2), -100, 1e-4);
  EXPECT_FLOAT_EQ(cat2(10, 3, 4), 6);
  EXPECT_FLOAT_EQ(sat2(10, 3, 4), 8);
  EXPECT_FLOAT_EQ(mod(3, 4, 0), 5);
}

}  // namespace
}  // namespace smartarttovect
