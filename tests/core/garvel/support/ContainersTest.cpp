/*
 * Pins down the contracts of Array, ArrayList and SettableValue: index checks, zeroed starts,
 * copying, growth, and who deletes stored pointers. Failing calls go through failsWith, which
 * compares the result code and the exact message, so rewording a message breaks these tests.
 * Several tests read the contents again after a failure, to show that the container was left as it
 * was. Counted objects add to a counter when they die, which turns ownership into a number that
 * can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Helpers.h"
#include "abi/Gdi.h"
#include "garvel/support/Array.h"
#include "garvel/support/ArrayList.h"
#include "garvel/support/SettableValue.h"

namespace zvt {
namespace {

// Copies the list into a vector, so that a single check compares length, order and values, and
// prints both sides when it fails.
template <typename T>
std::vector<T> contents(const ArrayList<T>& list) {
  return {list.begin(), list.end()};
}

TEST(Array, ChecksEveryIndexAgainstItsLength) {
  // A negative length is no error: it gives an empty array, on which even index 0 is out of range.
  for (const int length : {-3, 0}) {
    Array<int> none(length);
    EXPECT_EQ(none.length(), 0);
    EXPECT_TRUE(failsWith([&] { none.get(0); }, Result::OutOfRange, "Array.get(): requested index is out of range"));
  }
  Array<int> array(3);
  array.set(2, 7);
  EXPECT_EQ(array.get(2), 7);
  EXPECT_TRUE(failsWith([&] { array.get(3); }, Result::OutOfRange, "Array.get(): requested index is out of range"));
  EXPECT_TRUE(failsWith([&] { array.set(-1, 1); }, Result::OutOfRange, "Array.set: requested index is out of range"));
  EXPECT_TRUE(failsWith([&] { array.set(3, 1); }, Result::OutOfRange, "Array.set: requested index is out of range"));
}

TEST(Array, StartsZeroed) {
  // Nothing is written before the reads, so the zeros must come from the constructor, for
  // pointers, floating-point numbers and plain structs alike.
  Array<void*> pointers(4);
  Array<double> numbers(4);
  Array<GDIPOINTtag> points(4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pointers.get(i), nullptr);
    EXPECT_EQ(numbers.get(i), 0.0);
    EXPECT_EQ(points.get(i), (GDIPOINTtag{0, 0}));
  }
}

TEST(Array, CopiesIntoTheStartOfALongEnoughArray) {
  Array<int> source(2);
  source.set(0, 1);
  source.set(1, 2);
  Array<int> target(3);
  // The 9 lies beyond the two source elements and must survive: copying replaces a prefix and does
  // not clear the rest.
  target.set(2, 9);
  target.copyFromArray(source);
  EXPECT_EQ((std::vector<int>(target.elements().begin(), target.elements().end())), (std::vector<int>{1, 2, 9}));

  Array<int> shorter(1);
  shorter.set(0, 5);
  EXPECT_TRUE(failsWith([&] { shorter.copyFromArray(target); }, Result::OutOfRange,
                        "Array.copyFromArray: copy operation would exceed destination array length"));
  // The length is checked before anything is written; a copy that stopped halfway would have left
  // target's 1 here.
  EXPECT_EQ(shorter.get(0), 5);
}

TEST(Array, ComparesElementByElement) {
  Array<double> a(2), b(2), c(3);
  EXPECT_TRUE(Array<double>(0).equals(Array<double>(-1)));
  EXPECT_TRUE(a.equals(b));
  EXPECT_FALSE(a.equals(c));
  b.set(1, 0.5);
  EXPECT_FALSE(a.equals(b));
  // NaN differs from itself, so two arrays holding it are unequal, yet the same array still equals
  // itself. Identity must therefore be settled before the elements are compared.
  a.set(1, NAN);
  b.set(1, NAN);
  EXPECT_FALSE(a.equals(b));
  EXPECT_TRUE(a.equals(a));
}

TEST(ArrayList, FailsOnEveryPositionOutsideTheList) {
  ArrayList<int> list;
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.indexOf(0), -1);
  // Clearing an empty list is allowed, whereas reading or removing from it fails.
  list.clear();
  EXPECT_TRUE(failsWith([&] { list.get(0); }, Result::OutOfRange, "ArrayList.get(): invalid parameter"));
  EXPECT_TRUE(failsWith([&] { list.last(); }, Result::OutOfRange, "ArrayList.last(): ArrayList is empty"));
  EXPECT_TRUE(failsWith([&] { list.remove(0); }, Result::OutOfRange, "ArrayList.remove(): invalid parameter"));

  for (const int value : {1, 2, 3}) list.add(value);
  // Insertion accepts the position just past the end, so its first bad position is size() + 1,
  // while get, put and remove already fail at size(). Removing a value that is not in the list
  // reports the message of remove().
  const struct {
    const char* message;
    void (*action)(ArrayList<int>&);
  } failures[] = {
      {"ArrayList.insert(): invalid parameter", [](ArrayList<int>& l) { l.insert(-1, 0); }},
      {"ArrayList.insert(): invalid parameter", [](ArrayList<int>& l) { l.insert(l.size() + 1, 0); }},
      {"ArrayList.get(): invalid parameter", [](ArrayList<int>& l) { l.get(l.size()); }},
      {"ArrayList.get(): invalid parameter", [](ArrayList<int>& l) { l.get(-1); }},
      {"ArrayList.put(): invalid parameter", [](ArrayList<int>& l) { l.put(l.size(), 0); }},
      {"ArrayList.remove(): invalid parameter", [](ArrayList<int>& l) { l.remove(l.size()); }},
      {"ArrayList.remove(): invalid parameter", [](ArrayList<int>& l) { l.removeElement(7); }},
  };
  // The same list serves all the cases, so a failing call that altered it would also spoil the
  // cases after it.
  for (const auto& [message, action] : failures) {
    EXPECT_TRUE(failsWith([&] { action(list); }, Result::OutOfRange, message));
    EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3})) << message;
  }
}

TEST(ArrayList, InsertsPutsAndRemovesInPlace) {
  ArrayList<char> list;
  list.add('b');
  list.insert(0, 'a');
  list.insert(list.size(), 'c');
  EXPECT_EQ(contents(list), (std::vector<char>{'a', 'b', 'c'}));
  EXPECT_EQ(list.remove(0), 'a');
  // After the removal the list is b, c; put overwrites position 1 and shifts nothing, which gives
  // b, d.
  list.put(1, 'd');
  EXPECT_EQ(contents(list), (std::vector<char>{'b', 'd'}));
  EXPECT_EQ(list.last(), 'd');
}

TEST(ArrayList, FindsAndRemovesTheFirstOfEqualElements) {
  // Both integers hold 0, so finding &y at position 1 shows that pointers are compared by address
  // and not by what they point to.
  int x = 0, y = 0;
  ArrayList<int*> list;
  for (int* element : {&x, &y, &x}) list.add(element);
  EXPECT_EQ(list.indexOf(&x), 0);
  EXPECT_EQ(list.indexOf(&y), 1);
  list.removeElement(&x);
  EXPECT_EQ(contents(list), (std::vector<int*>{&y, &x}));
}

TEST(ArrayList, StaysUsableAfterClearingAndGrowing) {
  ArrayList<int> list;
  // Zero and negative capacities are accepted, and 10 is only a reserve: the size still starts at
  // 0, and the list grows far past it.
  list.insureCapacity(0);
  list.insureCapacity(-5);
  list.insureCapacity(10);
  for (int i = 0; i < 10'000; ++i) list.add(i);
  EXPECT_EQ(list.size(), 10'000);
  EXPECT_EQ(list.get(9'999), 9'999);
  list.clear();
  EXPECT_EQ(list.size(), 0);
  list.add(4);
  EXPECT_EQ(list.get(0), 4);
}

TEST(ArrayList, KeepsValuesOfEveryWidth) {
  ArrayList<bool> flags;
  flags.add(true);
  flags.add(false);
  ArrayList<double> numbers;
  numbers.add(-0.125);
  ArrayList<GDIPOINTtag> points;
  points.add({-3, 2'000'000'000});
  EXPECT_EQ(contents(flags), (std::vector<bool>{true, false}));
  EXPECT_EQ(numbers.get(0), -0.125);
  EXPECT_EQ(points.get(0), (GDIPOINTtag{-3, 2'000'000'000}));
}

TEST(ArrayList, DeletesItsContentsOnlyWhenAsked) {
  int deaths = 0;
  Counted kept(deaths);
  {
    ArrayList<Counted*> list;
    // The object lives on the stack, so a list that deleted its contents on destruction would
    // destroy it twice.
    list.add(&kept);
  }
  EXPECT_EQ(deaths, 0);

  ArrayList<Counted*> list;
  list.add(new Counted(deaths));
  // A null entry is skipped on deletion: three entries, two deaths. The list is emptied too, so no
  // dead pointers stay behind in it.
  list.add(nullptr);
  list.add(new Counted(deaths));
  deleteArrayListContents(list);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(list.size(), 0);
  list.add(&kept);
  EXPECT_EQ(list.last(), &kept);
}

TEST(SettableValue, AppliesOnlyWhatWasSetAndKeepsItReadable) {
  int target = 5;
  // A starting value can be read but does not count as set, so applying it leaves the target at 5.
  SettableValue<int> starting(-1);
  EXPECT_FALSE(starting.isSet());
  EXPECT_EQ(starting.value(), -1);
  starting.applyTo(target);
  EXPECT_EQ(target, 5);

  SettableValue<int> value;
  EXPECT_EQ(value.value(), 0);
  value.set(3);
  value.set(8);
  value.applyTo(target);
  EXPECT_EQ(target, 8);

  // Clearing drops only the mark that a value was set. The last value, 8, stays readable but is no
  // longer applied.
  value.clear();
  EXPECT_FALSE(value.isSet());
  EXPECT_EQ(value.value(), 8);
  target = 1;
  value.applyTo(target);
  EXPECT_EQ(target, 1);
}

}  // namespace
}  // namespace zvt
