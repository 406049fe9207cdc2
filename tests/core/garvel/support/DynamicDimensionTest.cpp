/*
 * Checks a span of four linked values, start, center, end and length, in which writing one
 * recomputes others. What stays fixed depends on which value was set before, so the main test
 * replays a sequence of writes on one span. Further tests cover writes that arrive during a
 * recomputation or under a raised guard, and spans whose values follow or are followed by others.
 * The last test joins two spans into a rectangle.
 */
#include <gtest/gtest.h>

#include <array>

#include "garvel/support/DynamicDimension.h"

namespace zvt {
namespace {

using Span = std::array<int, 4>;  // start, center, end, length

// Reads all four values at once, so that a test also notices a change in a value it did not mean
// to touch.
Span read(const DynamicDimension<int>& span) {
  return {span.start().value(), span.center().value(), span.end().value(), span.length().value()};
}

TEST(DynamicDimension, StartsFromItsTwoEnds) {
  EXPECT_EQ(read(DynamicDimension<int>(10, 21)), (Span{10, 15, 21, 11}));
  // The half sum is truncated toward zero: -7 / 2 gives -3, not -4. Ends in reverse order are kept
  // as given, with a negative length.
  EXPECT_EQ(read(DynamicDimension<int>(-7, 0)), (Span{-7, -3, 0, 7}));
  EXPECT_EQ(read(DynamicDimension<int>(5, 1)), (Span{5, 3, 1, -4}));
  const DynamicDimension<int> none;
  EXPECT_EQ(read(none), (Span{0, 0, 0, 0}));
  EXPECT_EQ(none.lastChanged(), SpanValue::None);
}

TEST(DynamicDimension, KeepsWhatWasSetBefore) {
  using Member = DynamicValue<int>& (DynamicDimension<int>::*)();
  // The accessors also exist in a const form, which read() uses; the declared type Member selects
  // the form that allows writing.
  const Member start = &DynamicDimension<int>::start, center = &DynamicDimension<int>::center,
               end = &DynamicDimension<int>::end, length = &DynamicDimension<int>::length;
  // The value set last stays, and the other two are recomputed. For example, center 200 after
  // length 100 gives start 200 - 50 = 150 and end 250. When the same value is set twice running,
  // it cannot hold itself fixed, so the length stays instead.
  const struct {
    Member value;
    int set;
    Span expected;
    SpanValue last;
  } steps[] = {
      {length, 100, {0, 50, 100, 100}, SpanValue::Length},      // nothing set before: the start stays
      {center, 200, {150, 200, 250, 100}, SpanValue::Center},   // the length stays
      {length, 101, {150, 200, 251, 101}, SpanValue::Length},   // the center stays
      {end, 300, {199, 249, 300, 101}, SpanValue::End},         // the length stays
      {start, 0, {0, 150, 300, 300}, SpanValue::Start},         // the end stays
      {center, 100, {0, 100, 200, 200}, SpanValue::Center},     // the start stays
      {end, 260, {-60, 100, 260, 320}, SpanValue::End},         // the center stays
      {start, -100, {-100, 80, 260, 360}, SpanValue::Start},    // the end stays
      {end, 300, {-100, 100, 300, 400}, SpanValue::End},        // the start stays
      {end, 310, {-90, 110, 310, 400}, SpanValue::End},         // the same value again: the length stays
      {center, -10, {-330, -10, 310, 640}, SpanValue::Center},  // the end stays
      {start, 0, {0, -10, -20, -20}, SpanValue::Start},         // the center stays
      {center, 100, {0, 100, 200, 200}, SpanValue::Center},     // the start stays
      {start, 50, {50, 100, 150, 100}, SpanValue::Start},       // the center stays
  };
  // The steps share this span and each builds on the one before, so a row cannot be moved, added
  // or dropped without working out the later rows again.
  DynamicDimension<int> span;
  for (const auto& [value, set, expected, last] : steps) {
    (span.*value)().setValue(set);
    EXPECT_EQ(read(span), expected) << set;
    EXPECT_EQ(span.lastChanged(), last) << set;
  }
}

TEST(DynamicDimension, KeepsAGivenCenterOverTheHalfSum) {
  DynamicDimension<int> span(0, 5);
  // Writing the length it already has changes no number but marks the length as set last, so the
  // next write keeps it.
  span.length().setValue(5);
  span.center().setValue(-10);
  // Half of 5 is truncated to 2, so the start is -10 - 2 = -12 and the end -12 + 5 = -7. Their
  // half sum would be -9; the center must stay at the -10 it was given.
  EXPECT_EQ(read(span), (Span{-12, -10, -7, 5}));
}

/// Sets a value of the span from inside the span's own recomputation.
class Meddler : public DynamicValueListener<int> {
public:
  explicit Meddler(DynamicValue<int>& target) : target_(target) {}
  void valueChanged(DynamicValue<int>&) override { target_.setValue(-1); }
  void valueDestroyed(DynamicValue<int>&) override {}

private:
  DynamicValue<int>& target_;
};

TEST(DynamicDimension, IgnoresChangesWhileItRecomputes) {
  DynamicDimension<int> span(0, 10);
  Meddler meddler(span.start());
  span.end().addListener(meddler);
  // The start stays at first, so the end becomes 0 + 20 = 20. That wakes the meddler, which sets
  // the start to -1. The write itself is kept, but it starts no second recomputation: the length
  // stays 20 and the last change is still the length.
  span.length().setValue(20);
  EXPECT_EQ(read(span), (Span{-1, 9, 20, 20}));  // the center is the half sum of what the start then held
  EXPECT_EQ(span.lastChanged(), SpanValue::Length);
  // The meddler is declared after the span and dies first, so it has to leave before the span's
  // values tell their listeners that they are going.
  span.end().removeListener(meddler);
}

TEST(DynamicDimension, TakesSeveralWritesUnderARaisedGuard) {
  DynamicDimension<int> span(0, 10);
  span.setUpdating(true);
  span.start().setValue(3);
  span.end().setValue(4);
  span.setUpdating(false);
  // The two writes land, but center and length keep their old 5 and 10. Lowering the guard does
  // not catch up on the recomputation, and neither write counts as a last change.
  EXPECT_EQ(read(span), (Span{3, 5, 4, 10}));
  EXPECT_EQ(span.lastChanged(), SpanValue::None);
  EXPECT_FALSE(span.updating());
}

TEST(DynamicDimension, WritesThroughAFollowedLength) {
  DynamicValue<int> followed(5);
  DynamicDimension<int> span(0, 10);
  span.length().setReference(followed, 1.0F, false);
  span.end().setValue(30);
  // The end was set last and stays, so the new length is 30 - 8 = 22. The span writes it into its
  // own length, which passes it on to the followed value.
  span.start().setValue(8);
  EXPECT_EQ(followed.value(), 22);
  EXPECT_EQ(read(span), (Span{8, 19, 30, 22}));
}

TEST(DynamicDimension, LeavesFollowersTheirLastValuesWhenItDies) {
  DynamicValue<int> follower;
  {
    DynamicDimension<int> span(10, 30);
    follower.setReference(span.center(), 2.0F, false);
    EXPECT_EQ(follower.value(), 40);
  }
  // The center was 20 and the scale 2. The follower keeps the scaled 40 as a value of its own and
  // drops the reference, so it does not point at a dead span.
  EXPECT_EQ(follower.value(), 40);
  EXPECT_EQ(follower.reference(), nullptr);
}

TEST(DynamicRect, BuildsTwoIndependentSpansAndKeepsARectangle) {
  DynamicRect<int> box(GDIRECTtag{10, 20, 110, 70});
  EXPECT_EQ(box.centerX().value(), 60);
  EXPECT_EQ(box.height().value(), 50);
  // With nothing set before, a new width keeps the left edge, 10 + 50 = 60, while a new center
  // keeps the length: 100 - 25 = 75 for the top.
  box.width().setValue(50);
  box.centerY().setValue(100);
  EXPECT_EQ(box.right().value(), 60);
  EXPECT_EQ(box.top().value(), 75);
  EXPECT_EQ(box.rect(), (GDIRECTtag{10, 75, 60, 125}));

  // The kept rectangle is separate storage: writing it does not move the spans, and rect() is
  // still built from them.
  box.keptRect() = {1, 2, 3, 4};
  EXPECT_EQ(box.keptRect(), (GDIRECTtag{1, 2, 3, 4}));
  EXPECT_EQ(box.rect(), (GDIRECTtag{10, 75, 60, 125}));
}

}  // namespace
}  // namespace zvt
