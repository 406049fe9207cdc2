/*
 * Checks the arithmetic that lays sections end to end on one scroll bar, 32768 positions to each.
 * A helper fills the fields directly, and the tests then move the range and read back section and
 * offset.
 */
#include <gtest/gtest.h>

#include "garvel/display/ScrollRange.h"

namespace zvt {
namespace {

ScrollRange range(int sections, int extent, int page, int section = 0, int offset = 0) {
  ScrollRange r;
  r.sections = sections;
  r.range = extent;
  r.page = page;
  r.section = section;
  r.offset = offset;
  return r;
}

TEST(ScrollRange, MapsOneSectionToBarPositions) {
  ScrollRange r = range(1, 1000, 400);
  EXPECT_EQ(r.scrollRange(), 32767);
  // 400 * 32768 / 1000, rounded down.
  EXPECT_EQ(r.scrollPage(), 13107);
  r.setOffset(900);
  // Clamped to extent less page, 1000 - 400.
  EXPECT_EQ(r.offset, 600);
  EXPECT_EQ(r.scrollPos(), 19660);
  EXPECT_EQ(r.defaultIncrement(), 100);
  r.setOffset(-5);
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(range(1, 300, 400).scrollPage(), 32768);
}

TEST(ScrollRange, ThumbJumpsToTheStartOfAnotherSection) {
  ScrollRange r = range(2, 1000, 400);
  // 40000 lies 7232 positions into section 1, but a jump that changes section drops the remainder;
  // only the repeat applies it.
  r.setScrollPos(40000);
  EXPECT_EQ(r.section, 1);
  EXPECT_EQ(r.offset, 0);
  r.setScrollPos(40000);
  EXPECT_EQ(r.offset, 220);  // 7232 * 1000 / 32768
  r.setScrollPos(-1);
  EXPECT_EQ(r.section, 0);
}

TEST(ScrollRange, LineStepsCrossSectionsOnlyFromTheirEnds) {
  ScrollRange r = range(3, 1000, 400, 2, 0);
  r.incrementOffset(-10, true);
  EXPECT_EQ(r.section, 1);
  // Stepping back lands on the previous section's start, not its end at 600.
  EXPECT_EQ(r.offset, 0);
  r = range(3, 1000, 400, 2, 5);
  r.incrementOffset(-10, true);
  EXPECT_EQ(r.section, 2);
  // The step stops at the start, its remaining 5 units dropped.
  EXPECT_EQ(r.offset, 0);
  r = range(3, 1000, 400, 0, 600);
  r.incrementOffset(10, true);
  EXPECT_EQ(r.section, 1);
  r = range(3, 1000, 400, 0, 600);
  r.incrementOffset(10, false);
  EXPECT_EQ(r.section, 0);
  EXPECT_EQ(r.offset, 600);
}

TEST(ScrollRange, EnablesTheBarOnlyWhenThereIsSomewhereToGo) {
  EXPECT_FALSE(range(0, 1000, 400).enableScrollBar());
  // A second section suffices, though each fits the page.
  EXPECT_TRUE(range(2, 100, 400).enableScrollBar());
  EXPECT_FALSE(range(1, 400, 400).enableScrollBar());
  EXPECT_TRUE(range(1, 401, 400).enableScrollBar());
  EXPECT_EQ(range(1, 400, 400, 0, 0).scrollPos(), 0);
}

}  // namespace
}  // namespace zvt
