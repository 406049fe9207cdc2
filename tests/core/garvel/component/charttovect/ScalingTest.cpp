// The scale rules, case by case: automatic and given bounds and intervals in plain, percent and log mode, unit
// scales, and the guards that keep ticks and offsets finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/axis/Scaling.h"
#include "zvt/base/Exception.h"

namespace charttovect {
namespace {

NumericScaleInput data(double low, double high) {
  NumericScaleInput in;
  in.dataMin = low;
  in.dataMax = high;
  return in;
}

/// The headrooms that columns ask of their value axis.
NumericScaleInput columns(double low, double high) {
  NumericScaleInput in = data(low, high);
  in.outerHeadroom = 0.25;
  in.innerHeadroom = 2.5;
  in.zeroSnapRatio = 2.0;
  return in;
}

TEST(NumericScale, ChoosesBoundsAndIntervals) {
  struct Case {
    const char* name;
    NumericScaleInput in;
    double min, max, major, minor;
  };
  auto withMajor = [](NumericScaleInput in, double major) {
    in.major = major;
    return in;
  };
  auto crossing = [](NumericScaleInput in) {
    in.crossZero = true;
    return in;
  };
  const Case cases[] = {
      {"default headroom", withMajor(data(52, 97), 10), 40, 110, 10, 5},
      {"mirror image", withMajor(data(-97, -52), 10), -110, -40, 10, 5},
      {"small positive", withMajor(data(2, 9), 1), 1, 10, 1, 0.5},
      {"headroom stops at zero", withMajor(data(0.2, 9), 1), 0, 10, 1, 0.5},
      {"cross-zero flag", crossing(withMajor(data(0.2, 9), 1)), -1, 10, 1, 0.5},
      {"equal data", withMajor(data(5, 5), 0.5), 4, 6, 0.5, 0.25},
      {"no data", withMajor(data(0, 0), 0.5), 0, 1, 0.5, 0.25},
      {"columns, given major", withMajor(columns(20, 95), 10), 0, 100, 10, 5},
      {"columns far from zero", withMajor(columns(120, 195), 10), 90, 200, 10, 5},
      {"columns snap to zero", withMajor(columns(35, 95), 10), 0, 100, 10, 5},
      {"columns, automatic major", columns(120, 195), 60, 200, 20, 10},
  };
  for (const Case& c : cases) {
    const NumericScale s = scaleNumeric(c.in);
    EXPECT_DOUBLE_EQ(s.min, c.min) << c.name;
    EXPECT_DOUBLE_EQ(s.max, c.max) << c.name;
    EXPECT_DOUBLE_EQ(s.major, c.major) << c.name;
    EXPECT_DOUBLE_EQ(s.minor, c.minor) << c.name;
  }
}

TEST(NumericScale, FirstAndLastTicksAndRange) {
  NumericScaleInput in = data(52, 97);
  in.major = 10;
  const NumericScale s = scaleNumeric(in);
  EXPECT_DOUBLE_EQ(s.firstTick, 40);
  EXPECT_DOUBLE_EQ(s.lastTick, 110);
  EXPECT_DOUBLE_EQ(s.range, 70);
}

// Decimal data are not exact in binary: 3.69 / 0.01 is a hair off 369, and 0.04 / 0.1 a hair under the headroom of
// 0.4. Bounds, headroom and the first and last tick must come out as they do in decimals.
TEST(NumericScale, DecimalDataKeepTheirTicksAndHeadroom) {
  struct Case {
    const char* name;
    NumericScaleInput in;
    double min, max, firstTick, lastTick;
  };
  const auto withMajor = [](NumericScaleInput in, double major) {
    in.major = major;
    return in;
  };
  const Case cases[] = {
      {"hundredths", data(3.70, 3.75), 3.69, 3.76, 3.69, 3.76},
      {"tenths", data(11.5, 12.0), 11.4, 12.1, 11.4, 12.1},
      {"headroom of exactly 0.4 below", withMajor(data(12.34, 12.9), 0.1), 12.3, 13.0, 12.3, 13.0},
      {"headroom of exactly 0.4 above", withMajor(data(11.5, 12.06), 0.1), 11.4, 12.1, 11.4, 12.1},
  };
  for (const Case& c : cases) {
    const NumericScale s = scaleNumeric(c.in);
    EXPECT_NEAR(s.min, c.min, 1e-12) << c.name;
    EXPECT_NEAR(s.max, c.max, 1e-12) << c.name;
    EXPECT_NEAR(s.firstTick, c.firstTick, 1e-12) << c.name;
    EXPECT_NEAR(s.lastTick, c.lastTick, 1e-12) << c.name;
    EXPECT_EQ(tickValues(s.firstTick, s.lastTick, s.major).size(),
              static_cast<std::size_t>(std::lround((c.lastTick - c.firstTick) / s.major)) + 1)
        << c.name;
  }
}

TEST(NumericScale, RefusesContradictoryGivenValues) {
  NumericScaleInput in = data(1, 9);
  in.min = 7;
  in.max = 3;
  in.major = -1;
  const NumericScale s = scaleNumeric(in);
  ASSERT_EQ(s.warnings.size(), 2u);
  EXPECT_EQ(s.warnings[0], "Numeric axis max value is less than axis min value. Ignoring both values.");
  EXPECT_EQ(s.warnings[1], "Major interval is <= 0. Ignoring.");
  EXPECT_TRUE(s.boundsRefused);
  EXPECT_TRUE(s.majorRefused);
  EXPECT_LT(s.min, s.max);
}

TEST(NumericScale, TinyRangesGetFixedSlack) {
  NumericScaleInput in = data(50, 100);
  in.max = 40;
  const NumericScale s = scaleNumeric(in);
  EXPECT_TRUE(s.tinyRange);
  EXPECT_DOUBLE_EQ(s.min, 39.9996);
  EXPECT_DOUBLE_EQ(s.max, 40);
  EXPECT_DOUBLE_EQ(s.major, 0.0001);
  EXPECT_DOUBLE_EQ(s.minor, 0.00005);
}

TEST(NumericScale, PercentMode) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> ranges;  // of percentages, as fractions
    std::optional<double> givenMajor;
    double min, max, major, minor;
  };
  const Case cases[] = {
      {"the whole", {{0, 1}}, std::nullopt, 0, 1, 0.1, 0.02},
      // More than the whole takes steps of a fifth, and bounds on them.
      {"wider than the whole", {{-0.3, 0.9}}, std::nullopt, -0.4, 1.0, 0.2, 0.04},
      {"the whole, below and above zero", {{-0.5, 0.5}}, std::nullopt, -0.5, 0.5, 0.1, 0.02},
      // Each range rounded out to the step, and the bounds of them all.
      {"several ranges", {{0.25, 0.55}, {-0.05, 0.31}}, std::nullopt, -0.1, 0.6, 0.1, 0.02},
      {"a given step is kept, however wide", {{-0.3, 0.9}}, 0.25, -0.5, 1.0, 0.25, 0.05},
  };
  for (const Case& c : cases) {
    NumericScaleInput in;
    in.percentMode = true;
    in.percentRanges = c.ranges;
    in.major = c.givenMajor;
    const NumericScale s = scaleNumeric(in);
    EXPECT_NEAR(s.min, c.min, 1e-12) << c.name;
    EXPECT_NEAR(s.max, c.max, 1e-12) << c.name;
    EXPECT_DOUBLE_EQ(s.major, c.major) << c.name;
    EXPECT_NEAR(s.minor, c.minor, 1e-12) << c.name;
  }
}

TEST(NumericScale, LogMode) {
  struct Case {
    double low, high, min, max, major;
  };
  const Case cases[] = {{3, 450, 0, 3, 10}, {150, 450, 2, 3, 10}, {-5, 0, 0, 1, 10}};
  for (const Case& c : cases) {
    NumericScaleInput in = data(c.low, c.high);
    in.logMode = true;
    in.logBase = 10;
    const NumericScale s = scaleNumeric(in);
    EXPECT_DOUBLE_EQ(s.min, c.min) << c.low;
    EXPECT_DOUBLE_EQ(s.max, c.max) << c.low;
    EXPECT_DOUBLE_EQ(s.major, c.major) << c.low;
    EXPECT_DOUBLE_EQ(s.minor, 1) << c.low;
  }
}

TEST(NumericScale, SenselessDataEndInACodedError) {
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    try {
      scaleNumeric(data(0, bad));
      ADD_FAILURE() << "no error for " << bad;
    } catch (const zvt::Exception& e) {
      EXPECT_EQ(e.code(), Result::Unsupported);
    }
  }
  // Huge but finite data scale as any other.
  const NumericScale huge = scaleNumeric(data(0, 1e300));
  EXPECT_GE(huge.max, 1e300);
}

TEST(UnitScale, CategoriesBetweenAndOnTicks) {
  std::vector<std::string> warnings;
  const UnitScale between = scaleUnits(5, {}, {}, {}, {}, true, warnings);
  EXPECT_DOUBLE_EQ(between.min, -0.5);
  EXPECT_DOUBLE_EQ(between.max, 4.5);
  EXPECT_DOUBLE_EQ(between.indexShift, 0.5);
  EXPECT_DOUBLE_EQ(between.firstTick, -0.5);
  EXPECT_DOUBLE_EQ(between.lastTick, 4.5);
  EXPECT_DOUBLE_EQ(between.range, 5);
  EXPECT_DOUBLE_EQ(between.major, 1);
  EXPECT_DOUBLE_EQ(between.minor, 0.5);
  // A given major interval leaves the automatic minor one at half an index, so that minor marks fall between.
  const UnitScale byTwos = scaleUnits(5, {}, {}, 2.0, {}, true, warnings);
  EXPECT_DOUBLE_EQ(byTwos.major, 2);
  EXPECT_DOUBLE_EQ(byTwos.minor, 0.5);
  const UnitScale on = scaleUnits(5, {}, {}, {}, {}, false, warnings);
  EXPECT_DOUBLE_EQ(on.min, 0);
  EXPECT_DOUBLE_EQ(on.max, 4);
  EXPECT_DOUBLE_EQ(on.range, 4);
  EXPECT_TRUE(warnings.empty());
  // No categories at all, and a senseless interval, still scale.
  const UnitScale none = scaleUnits(0, {}, {}, -3.0, 0.0, false, warnings);
  EXPECT_DOUBLE_EQ(none.range, 1);
  EXPECT_DOUBLE_EQ(none.major, 1);
}

TEST(Ticks, StopWhenAStepDoesNotMove) {
  EXPECT_EQ(tickValues(0, 100, 20).size(), 6u);
  EXPECT_TRUE(tickValues(0, 100, 0).empty());
  EXPECT_TRUE(tickValues(0, 100, -5).empty());
  EXPECT_TRUE(tickValues(0, 100, std::numeric_limits<double>::quiet_NaN()).empty());
  // A step lost below the value's precision ends after one tick rather than never.
  EXPECT_EQ(tickValues(1e20, 2e20, 1).size(), 1u);
}

TEST(Offsets, SaturateAndRefuseNaN) {
  EXPECT_EQ(offsetOf(200, 0.5), 100);
  EXPECT_EQ(offsetOf(200, 1e12), Axis::MAX_VALUEPOS);
  EXPECT_EQ(offsetOf(200, -1e12), Axis::MIN_VALUEPOS);
  EXPECT_EQ(offsetOf(200, std::numeric_limits<double>::quiet_NaN()), Axis::INVALID_VALUEPOS);
}

}  // namespace
}  // namespace charttovect
