/*
 * Checks values that can follow another value through a scale, and the listeners that hear about
 * changes. Reading multiplies down the chain and writing divides back up to the reference, with a
 * conversion to the value's type at each link. A follower is itself a listener of its reference,
 * so listener counts show whether links are made and undone properly. The tests with a transcript
 * compare the exact order of calls, including what is heard when a value dies.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Helpers.h"
#include "garvel/support/DynamicValue.h"

namespace zvt {
namespace {

/// Writes what it hears into a shared transcript, so that tests can check the order across several values.
template <typename T>
class Ear : public DynamicValueListener<T> {
public:
  Ear(std::string name, std::vector<std::string>& transcript) : name_(std::move(name)), transcript_(transcript) {}
  void valueChanged(DynamicValue<T>& source) override {
    transcript_.push_back(name_ + " " + std::to_string(source.value()));
    // The line is recorded before the hook runs, so the transcript shows this call ahead of
    // whatever the hook sets off.
    if (onChange) onChange(source);
  }
  void valueDestroyed(DynamicValue<T>& source) override {
    transcript_.push_back(name_ + " gone " + std::to_string(source.value()));
  }
  std::function<void(DynamicValue<T>&)> onChange;

private:
  std::string name_;
  std::vector<std::string>& transcript_;
};

/// Listeners are declared before the values they hear, so that they outlive them.
using Transcript = std::vector<std::string>;

TEST(DynamicValue, ReadsThroughItsChainTruncatingAtEveryLink) {
  DynamicValue<int> a(10), b, c;
  // Each link truncates: 10 * 0.75 = 7.5 becomes 7, and 7 * 1.5 = 10.5 becomes 10. Multiplying the
  // scales first would give 11.25 and so 11. Negative values also go toward zero, -7.5 to -7.
  b.setReference(a, 0.75F, false);
  c.setReference(b, 1.5F, false);
  EXPECT_EQ(b.value(), 7);
  EXPECT_EQ(c.value(), 10);
  a.setValue(-10);
  EXPECT_EQ(b.value(), -7);

  DynamicValue<float> x(2.0F), y;
  y.setReference(x, 0.25F, false);
  EXPECT_EQ(y.value(), 0.5F);
}

TEST(DynamicValue, WritesThroughToItsReference) {
  DynamicValue<int> a(10), b(3);
  b.setReference(a, 0.75F, false);
  // Writing divides by the scale: 7 / 0.75 = 9.33 is stored as 9, which reads back as 6.75 and so
  // 6. With integers, a value written through a scale need not be the value read afterwards.
  b.setValue(7);
  EXPECT_EQ(a.value(), 9);
  EXPECT_EQ(b.value(), 6);
  b.valueDestroyed(b);  // not its reference: nothing happens
  EXPECT_EQ(b.reference(), &a);

  DynamicValue<int> pushed(8), target;
  // With true as the last argument, the follower pushes its own value up when it is linked, 8 / 2
  // = 4, instead of taking over the reference's value.
  pushed.setReference(target, 2.0F, true);
  EXPECT_EQ(target.value(), 4);
}

TEST(DynamicValue, IgnoresWritesThroughAScaleOfZero) {
  DynamicValue<int> a(5), b(3);
  // A scale of zero cannot be divided by, so both the push on linking and the later write leave
  // the reference alone. Reading still multiplies and gives 0.
  b.setReference(a, 0.0F, true);
  b.setValue(7);
  EXPECT_EQ(a.value(), 5);
  EXPECT_EQ(b.value(), 0);
  DynamicValue<float> x(5.0F), y;
  y.setReference(x, 0.0F, false);
  y.setValue(1.0F);
  EXPECT_EQ(x.value(), 5.0F);
}

TEST(DynamicValue, SaturatesWhatDoesNotFitAnInt) {
  DynamicValue<int> a(2'000'000'000), b, c;
  // 8,000,000,000 does not fit an int and stops at INT_MAX. The write below overflows in the other
  // direction, since dividing by a tiny scale makes the number huge.
  b.setReference(a, 4.0F, false);
  EXPECT_EQ(b.value(), INT_MAX);
  c.setReference(a, 1e-9F, false);
  c.setValue(1'000'000'000);
  EXPECT_EQ(a.value(), INT_MAX);
}

TEST(DynamicValue, NotifiesDownTheChainInNestingOrder) {
  Transcript heard;
  Ear<int> ofA("A", heard), ofB("B", heard), second("A2", heard);
  DynamicValue<int> a(1), b;
  a.addListener(ofA);
  b.setReference(a, 2.0F, false);
  b.addListener(ofB);
  a.addListener(second);
  // The value is already 1, yet its listeners are told. The follower b stands between the two ears
  // in a's list and tells its own listeners at once, so B is heard before A2.
  a.setValue(1);
  EXPECT_EQ(heard, (Transcript{"A 1", "B 2", "A2 1"}));
}

TEST(DynamicValue, RefusesEveryLoopAndChangesNothing) {
  DynamicValue<int> a(4), b, c, other;
  b.setReference(a, 1.0F, false);
  const char* message = "DynamicValue: Can't set a reference to itself";
  EXPECT_TRUE(failsWith([&] { a.setReference(a, 1.0F, false); }, Result::BadArgument, message));
  // Here b already follows a, so this link would close a loop, and reading either value would
  // never end. The checks below show that the refusal comes before any link is changed.
  EXPECT_TRUE(failsWith([&] { a.setReference(b, 1.0F, false); }, Result::BadArgument, message));
  EXPECT_EQ(a.reference(), nullptr);
  EXPECT_EQ(a.listenerCount(), 1);
  EXPECT_EQ(b.reference(), &a);
  EXPECT_EQ(b.listenerCount(), 0);

  c.setReference(b, 1.0F, false);
  a.setReference(other, 1.0F, false);
  // The chain c, b, a, other is longer than one step, so the search for a loop has to walk all of
  // it. The scale must also stay at 1, although 2 was asked for.
  EXPECT_TRUE(failsWith([&] { other.setReference(c, 2.0F, false); }, Result::BadArgument, message));
  EXPECT_EQ(other.reference(), nullptr);
  EXPECT_EQ(other.scale(), 1.0F);
  EXPECT_EQ(c.listenerCount(), 0);
}

TEST(DynamicValue, MovesBetweenReferencesWithoutStandingTwice) {
  DynamicValue<int> a, b, c;
  c.setReference(a, 1.0F, false);
  // Setting the same reference again replaces the link. A second registration would make c hear
  // each change of a twice.
  c.setReference(a, 2.0F, false);
  EXPECT_EQ(a.listenerCount(), 1);
  c.setReference(b, 1.0F, false);
  EXPECT_EQ(a.listenerCount(), 0);
  EXPECT_EQ(b.listenerCount(), 1);

  Transcript heard;
  Ear<int> stranger("S", heard);
  EXPECT_TRUE(
      failsWith([&] { a.removeListener(stranger); }, Result::OutOfRange, "ArrayList.remove(): invalid parameter"));
}

TEST(DynamicValue, FollowerKeepsTheLastValueOfADestroyedReference) {
  Transcript heard;
  Ear<int> ofB("B", heard);
  DynamicValue<int> b;
  {
    DynamicValue<int> a(9);
    b.setReference(a, 0.5F, false);
    b.addListener(ofB);
  }
  // 9 * 0.5 = 4.5 was read as 4. That result becomes b's own value and the scale returns to 1,
  // because keeping 0.5 would invite halving it again.
  EXPECT_EQ(b.value(), 4);
  EXPECT_EQ(b.reference(), nullptr);
  EXPECT_EQ(b.scale(), 1.0F);
  EXPECT_EQ(heard, (Transcript{"B 4"}));
}

TEST(DynamicValue, DestroyedFollowerLeavesItsReferenceAndTellsItsListeners) {
  Transcript heard;
  Ear<int> ofB("B", heard);
  DynamicValue<int> a(6);
  {
    DynamicValue<int> b;
    b.setReference(a, 0.5F, false);
    b.addListener(ofB);
  }
  // The ear joined after the link was made, so both lines come from b's death: leaving the
  // reference counts as a change, and the farewell follows while the value can still be read.
  EXPECT_EQ(heard, (Transcript{"B 3", "B gone 3"}));
  EXPECT_EQ(a.listenerCount(), 0);
  a.setValue(1);
  EXPECT_EQ(heard.size(), 2U);
}

TEST(DynamicValue, AListenerThatLeavesMakesTheNextOneMissThatPass) {
  Transcript heard;
  Ear<int> first("1", heard), second("2", heard), third("3", heard);
  DynamicValue<int> a;
  first.onChange = [&](DynamicValue<int>& source) { source.removeListener(first); };
  for (Ear<int>* ear : {&first, &second, &third}) a.addListener(*ear);
  // Once the first ear has left, the second moves into its place, which the pass has already
  // visited, so the pass goes on with the third. The next pass reaches both of the remaining ears.
  a.setValue(5);
  EXPECT_EQ(heard, (Transcript{"1 5", "3 5"}));
  heard.clear();
  a.setValue(6);
  EXPECT_EQ(heard, (Transcript{"2 6", "3 6"}));
}

}  // namespace
}  // namespace zvt
