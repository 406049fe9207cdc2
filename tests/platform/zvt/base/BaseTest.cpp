/*
 * Pins down the edge cases of the base helpers: numeric conversions that clamp instead of
 * overflowing, UTF-8 and UTF-16 conversion in both directions, and an exception text that grows
 * from the inside out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/String.h"

namespace zvt {
namespace {

TEST(Saturate, TruncatesWhatFitsAndStopsAtTheLimits) {
  const struct {
    float value;
    int expected;
  } cases[] = {{-1.9f, -1}, {2147483648.f, INT_MAX}, {-3e9f, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(saturate(value), expected) << value;

  EXPECT_EQ(saturate(0xFFFFFFFFu), INT_MAX);
  EXPECT_EQ(saturate<unsigned>(-1), 0u);
  EXPECT_EQ(absSat(INT_MIN), INT_MAX);
  // The product, 6,000,000,000, does not fit an int though the quotient does, so the intermediate
  // value has to be wider.
  EXPECT_EQ(mulDiv(2'000'000'000, 3, 4), 1'500'000'000);
}

TEST(String, ConvertsEveryLengthOfSequenceBothWays) {
  EXPECT_EQ(toUtf8(u"aé€\U0001F600"), "aé€\U0001F600");
  EXPECT_EQ(toUtf16("aé€\U0001F600"), u"aé€\U0001F600");
}

TEST(String, ReplacesWhatIsMalformed) {
  EXPECT_EQ(toUtf8(WString{0xD800, 'a', 0xDC00, 0xD800}), "\uFFFDa\uFFFD\uFFFD");
  // A stray, overlong, truncated, surrogate or out-of-range sequence becomes a single U+FFFD, not
  // one for each of its bytes.
  for (const char* text : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(toUtf16(text), u"\uFFFD");
  }
}

TEST(Exception, ReadsFromItsOutermostContextIn) {
  Exception failure(Result::BadArgument, "Record too short");
  failure.addContext("inner");
  failure.addContext("outer");
  const Exception copy = failure;
  EXPECT_STREQ(copy.what(), "outer: inner: Record too short");
  EXPECT_EQ(copy.message(), "Record too short");
  EXPECT_EQ(copy.code(), Result::BadArgument);
}

}  // namespace
}  // namespace zvt
