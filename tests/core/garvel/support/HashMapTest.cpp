/*
 * Checks two hash maps, one keyed by integers and one by pointers to objects with their own hash
 * and equality, and the Range type. Both maps answer zero for a missing key, so contains() is what
 * tells a stored zero from nothing. Deleting pointer values is a separate call, counted here with
 * Counted objects.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Helpers.h"
#include "garvel/support/HashMap.h"
#include "garvel/support/Range.h"

namespace zvt {
namespace {

TEST(DwordHashMap, AnswersThePreviousValueOfAKey) {
  DwordHashMap<unsigned> map;
  // put() answers the value it replaced, or zero if the key is new; the second call replaces 70
  // and does not add an entry.
  EXPECT_EQ(map.put(7, 70), 0U);
  EXPECT_EQ(map.put(7, 71), 70U);
  EXPECT_EQ(map.size(), 1U);
  EXPECT_EQ(map.get(7), 71U);
  EXPECT_EQ(map.get(8), 0U);
}

TEST(DwordHashMap, KeepsZeroAndFalseAsValues) {
  DwordHashMap<unsigned> items;
  items.put(1, 0);
  items.put(2, 5);
  EXPECT_TRUE(items.contains(1));
  EXPECT_EQ(items.get(2), 5U);
  EXPECT_FALSE(items.contains(3));

  DwordHashMap<bool> written;
  written.put(4, false);
  written.put(5, true);
  EXPECT_TRUE(written.contains(4));
  EXPECT_FALSE(written.get(4));
  EXPECT_TRUE(written.get(5));
}

TEST(DwordHashMap, FindsEveryKeyAfterGrowing) {
  DwordHashMap<std::uint32_t> map;
  // Multiples of 128 agree in their low seven bits, which is a hard case for a table that picks
  // its slot from those bits. The values start at 1, so a lost key, which reads as 0, cannot pass
  // for a found one.
  for (std::uint32_t key = 0; key < 5000; ++key) map.put(key * 128, key + 1);
  for (std::uint32_t key = 0; key < 5000; ++key) ASSERT_EQ(map.get(key * 128), key + 1) << key;
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.get(128), 0U);
}

TEST(DwordHashMap, DeletesItsValuesOnlyWhenAsked) {
  int deaths = 0;
  DwordHashMap<Counted*> map;
  deleteDwordHashMapValues(map);
  map.put(1, new Counted(deaths));
  map.put(2, new Counted(deaths));
  map.put(3, nullptr);
  deleteDwordHashMapValues(map);
  EXPECT_EQ(deaths, 2);
  // The two objects die and the null is skipped, but the three entries remain. This differs from
  // deleteArrayListContents, which also empties its list.
  EXPECT_EQ(map.size(), 3U);
}

/// A key that is equal by value, as brushes are.
struct Colour {
  std::uint32_t rgb;
  // Equal colours must give equal hash codes, or the map would search in the wrong place and never
  // ask equals().
  std::uint32_t hashCode() const { return rgb * 31; }
  bool equals(const Colour& other) const { return rgb == other.rgb; }
};

TEST(FastHashMap, FindsAnEqualKeyGivenAsAnotherObject) {
  const Colour red{0xFF}, alsoRed{0xFF}, blue{0xFF0000};
  FastHashMap<const Colour*, int> map;
  EXPECT_EQ(map.put(&red, 1), 0);
  // Another object with the same colour replaces the value, so the map compares what the pointers
  // point to. Null is a valid key too, so the map has to handle it before calling methods on a
  // key.
  EXPECT_EQ(map.put(&alsoRed, 2), 1);
  EXPECT_EQ(map.size(), 1U);
  EXPECT_EQ(map.get(&alsoRed), 2);
  EXPECT_EQ(map.get(&blue), 0);
  EXPECT_FALSE(map.contains(nullptr));
  map.put(nullptr, 3);
  EXPECT_EQ(map.get(nullptr), 3);
}

TEST(Range, PrintsHashesAndComparesByItsEnds) {
  const Range<unsigned> range(3, 7), reversed(7, 3), single(5, 5), empty, alsoEmpty;
  EXPECT_EQ(range.toString(), "3..7");
  EXPECT_EQ(single.toString(), "5..5");
  EXPECT_EQ(empty.toString(), "(empty)");
  EXPECT_EQ(Range<unsigned>(4'000'000'000U, 4'000'000'001U).toString(), "4000000000..4000000001");

  EXPECT_TRUE(range.equals(Range<unsigned>(3, 7)));
  EXPECT_EQ(range.hashCode(), Range<unsigned>(3, 7).hashCode());
  // The hash treats both ends alike, so a reversed range shares it although the two are not equal.
  // Equal hashes therefore do not prove equal ranges.
  EXPECT_EQ(range.hashCode(), reversed.hashCode());
  EXPECT_FALSE(range.equals(reversed));
  // An empty range also reports 0 as its first end, so equality must look at validity as well as
  // at the ends.
  EXPECT_FALSE(Range<unsigned>(0, 0).equals(empty));
  EXPECT_TRUE(empty.equals(alsoEmpty));
  EXPECT_EQ(empty.hashCode(), 0U);
  EXPECT_EQ(empty.first(), 0U);
  EXPECT_FALSE(empty.isValid());
}

}  // namespace
}  // namespace zvt
