#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "zvt/geometry/TransformStack.h"
#include "zvt/svg/SVGWriter.h"

namespace zvt {
namespace {

// The last two are whole numbers: one whose thousandths are exact, and one too large for that, which is rounded as
// any fraction is.
TEST(SVGWriterNumber, WritesAtMostThreeDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},
               {-0.0, "0"},
               {1, "1"},
               {-12.5, "-12.5"},
               {0.1 + 0.2, "0.3"},
               {1.0 / 3, "0.333"},
               {-0.0001, "0"},
               {1e9, "1000000000"},
               {NAN, "0"},
               {2.0005, "2.001"},
               {-2147483648.0, "-2147483648"},
               {1e17, "100000000000000000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SVGWriter::number(value), text) << value;
}

TEST(SVGWriterNumber, IgnoresTheLocale) {
  // A locale with a decimal comma, where one is installed; the C locale otherwise, which the test then only
  // repeats.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(SVGWriter::number(2.5), "2.5");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(SVGWriterPath, WritesCommandsWithAbsoluteAndRelativeLetters) {
  SVGWriter::Path path;
  EXPECT_TRUE(path.isEmpty());
  path.moveTo(120, 50, false);
  path.lineTo(-10, 0.5f, true);
  path.arc(20, 10, 30, true, false, 80, 50);
  path.quadBezier(1, 2, 3, 4, false);
  path.cubicBezier(1, 2, 3, 4, 5, 6, true);
  path.closepath();
  EXPECT_EQ(path.data(), "M120 50l-10 0.5A20 10 30 1 0 80 50Q1 2 3 4c1 2 3 4 5 6Z");
}

TEST(SVGWriterPath, MapsAbsolutePointsAndRelativeOffsetsThroughItsTransform) {
  TransformStack stack;
  stack.pushMatrix(Matrix{2, 0, 0, 3, 100, 200});
  SVGWriter::Path path(&stack);
  path.moveTo(1, 1, false);
  path.lineTo(1, 1, true);
  EXPECT_EQ(path.data(), "M102 203l2 3");
}

TEST(SVGValues, WritePercentagesAndWebColours) {
  EXPECT_EQ(Percentage{0.3}.text(), "30%");
  EXPECT_EQ(Percentage{1.0 / 3}.text(), "33.333%");
  EXPECT_EQ(RGBColor(0x00FF8001, 0).toInternetString(), "#0180ff");
  EXPECT_DOUBLE_EQ(RGBColor(0, 51).opacity(), 0.8);
}

}  // namespace
}  // namespace zvt

namespace zvt {
namespace {

TEST(SVGWriterNumber, KeepsFactorsPreciseEnoughForLargeCoordinates) {
  EXPECT_EQ(SVGWriter::number(96.0 / 1440, SVGWriter::kFactorDecimals), "0.0666667");
  EXPECT_EQ(SVGWriter::number(0.5, SVGWriter::kFactorDecimals), "0.5");
}

}  // namespace
}  // namespace zvt
