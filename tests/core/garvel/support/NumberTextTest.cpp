/*
 * Checks the reader that turns text into a floating-point number and reports where it stopped, and
 * the bounded append to a String. The reader works in a window: the given limit, or 128 characters
 * when the limit is -1. Where it stops matters as much as the value, so the tests compare the end
 * pointer, including the inputs for which it is not written at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "garvel/support/NumberText.h"

namespace zvt {
namespace {

TEST(NumberText, ReadsANumberAndSaysWhereItStopped) {
  // An exponent letter counts only if a digit or sign follows inside the window: "1e" stops after
  // 1 character, but "1e+" takes all 3. A missing mantissa reads as 0, so "e5" is consumed whole.
  // The texts with a zero byte are split so that the digit after it does not become part of the
  // escape.
  const struct {
    std::string text;
    double value;
    std::size_t consumed;
    int limit = -1;
  } cases[] = {
      {"3.25", 3.25, 4},
      {"  -12.5e-1", -1.25, 10},
      {"+7", 7, 2},
      {"1.5e1", 15, 5},
      {"1.5E+2", 150, 6},
      {"2e-1", 2 / 10.0, 4},
      {".5", 0.5, 2},
      {"5.", 5, 2},
      {"5.e2", 500, 4},
      {"e5", 0, 2},
      {"abc", 0, 0},
      {"   x", 0, 3},
      {"1e", 1, 1},
      {"1ex", 1, 1},
      {"1e+", 1, 3},
      {"1e-x", 1, 3},
      {"12345", 123, 3, 3},
      {std::string("12\0"
                   "5",
                   4),
       12, 2},
      {std::string("\0"
                   "7",
                   2),
       0, 0},
      {"1e5", 1, 1, 2},
  };
  for (const auto& [text, value, consumed, limit] : cases) {
    // The pointer starts as null, so the check below also shows that the call wrote it.
    const char* end = nullptr;
    EXPECT_EQ(CPPUTILFloatFromString(text.c_str(), limit, &end), value) << text;
    EXPECT_EQ(end, text.c_str() + consumed) << text;
  }
}

TEST(NumberText, LeavesTheEndAloneWhenTheWindowEndsBeforeANumber) {
  const struct {
    const char* text;
    int limit;
  } cases[] = {{"42", 0}, {"   42", 3}, {"  -42", 3}, {"+", 1}};
  for (const auto& [text, limit] : cases) {
    // Starting at the text itself makes an unwanted write visible. If the window runs out in the
    // blanks or after the sign, the end is left alone; if another character stops the reader
    // there, as in "   x", it is set.
    const char* end = text;
    EXPECT_EQ(CPPUTILFloatFromString(text, limit, &end), 0.0) << text;
    EXPECT_EQ(end, text) << text;
  }
}

TEST(NumberText, KeepsTheSignOfZero) {
  const char* end = nullptr;
  const char* text = "-x";
  const double value = CPPUTILFloatFromString(text, -1, &end);
  EXPECT_EQ(value, 0.0);
  // Negative zero compares equal to zero, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(value));
  EXPECT_EQ(end, text + 1);
}

TEST(NumberText, ReadsNoMoreThan128CharactersWithoutALimit) {
  const std::string digits(200, '1');
  const char* end = nullptr;
  CPPUTILFloatFromString(digits.c_str(), -1, &end);
  EXPECT_EQ(end, digits.c_str() + 128);
}

TEST(NumberText, ScalesByOneStepOfTenPerUnitOfExponent) {
  double expected = 1.5;
  // The comparison is exact, so the expected value is built by the same three divisions by ten. A
  // single multiplication by 0.001 could differ in the last bit.
  for (int i = 0; i < 3; ++i) expected /= 10.0;
  EXPECT_EQ(CPPUTILFloatFromString("1.5e-3"), expected);
  EXPECT_EQ(CPPUTILFloatFromString<float>("0.25"), 0.25F);
}

TEST(NumberText, SettlesAtInfinityOrZeroForExponentsOfAnyLength) {
  // Forty digits fit no built-in integer, so the exponent must stop growing while its digits are
  // still consumed to the end.
  const std::string huge = "2e" + std::string(40, '9');
  const std::string tiny = "-2e-" + std::string(40, '9');
  const char* end = nullptr;
  EXPECT_EQ(CPPUTILFloatFromString(huge.c_str(), -1, &end), std::numeric_limits<double>::infinity());
  EXPECT_EQ(end, huge.c_str() + huge.size());
  const double zero = CPPUTILFloatFromString(tiny.c_str());
  EXPECT_EQ(zero, 0.0);
  EXPECT_TRUE(std::signbit(zero));
  // A zero mantissa has to stay zero: multiplying it by a power that has reached infinity would
  // give NaN.
  EXPECT_EQ(CPPUTILFloatFromString("0e2147483647"), 0.0);
  EXPECT_EQ(CPPUTILFloatFromString("1e400"), std::numeric_limits<double>::infinity());
}

TEST(NumberText, AppendsWhatFits) {
  String text = "xy";
  EXPECT_EQ(&append(text, "abc"), &text);
  EXPECT_EQ(text, "xyabc");
  String bounded = "xy";
  // The limit is for the whole string, not for the added part: "xy" has room for two more
  // characters under a limit of 4.
  EXPECT_EQ(append(bounded, "abc", 4), "xyab");
  EXPECT_EQ(append(bounded, "c", 4), "xyab");
  EXPECT_EQ(append(bounded, nullptr), "xyab");
  EXPECT_EQ(append(bounded, ""), "xyab");
}

}  // namespace
}  // namespace zvt
