#include <gtest/gtest.h>

#include <algorithm>

#include "garvel/interfaces/ObjectPlacement.h"

namespace zvt::test {
namespace {

/// Whatever an object's flips, turns and crops, its box lands exactly on the frame's target rectangle.
TEST(ObjectPlacement, LaysTheBoxOverTheTargetHoweverTheObjectFlipsTurnsOrIsCropped) {
  const GDIRECTtag target{600, 300, 1500, 2100};
  for (const std::uint32_t flags : {0x0u, 0x40u, 0x80u, 0x100u, 0x200u, 0x400u, 0x440u}) {
    for (const std::int32_t crop : {0, 300}) {
      SCOPED_TRACE(testing::Message() << "flags " << flags << ", crop " << crop);
      SOEMBEDDEDOBJECTtag object;
      object.flags = flags;
      object.naturalWidth = object.displayWidth = 2000;
      object.naturalHeight = object.displayHeight = 1000;
      object.cropLeft = crop;
      object.cropBottom = crop / 2;
      const ObjectPlacement placed = placeObject(object, target);
      const Matrix map = placed.toTarget();
      const ZVTDPOINTtag corners[] = {map.apply(0, 0), map.apply(placed.width, 0),
                                      map.apply(placed.width, placed.height), map.apply(0, placed.height)};
      const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
      const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
      // A quarter turn stands the box, twice as wide as high, on its side in a frame twice as high as wide.
      EXPECT_EQ(placed.quarterTurn, (flags & 0x140) != 0);
      EXPECT_NEAR(left, target.left, 1);
      EXPECT_NEAR(top, target.top, 1);
      EXPECT_NEAR(right, target.right, 1);
      EXPECT_NEAR(bottom, target.bottom, 1);
    }
  }
}

// Where an object of 2000 by 1000 puts its box's left top, right top and left bottom corners in its frame, worked by
// hand: flips about the middle, turns counter-clockwise as the page's y runs down, by its flags or by its own
// rotation alike, then stretched and moved onto the frame. Both roads place objects by this one rule, so only these
// values can show a fault in it.
TEST(ObjectPlacement, TakesTheBoxsCornersWhereItsFlipsTurnsAndFrameSay) {
  struct Corners {
    ZVTDPOINTtag leftTop, rightTop, leftBottom;
  };
  struct Case {
    const char* what;
    std::uint32_t flags;
    std::int32_t rotation;
    GDIRECTtag target;
    Corners expected;
  };
  constexpr GDIRECTtag kLying{0, 0, 2000, 1000};
  constexpr GDIRECTtag kStanding{0, 0, 1000, 2000};
  constexpr Corners kUpright{{0, 0}, {2000, 0}, {0, 1000}};
  constexpr Corners kHalfTurned{{2000, 1000}, {0, 1000}, {2000, 0}};
  // A quarter turn lays the top edge along the frame's left side, running up; three quarters along its right, down.
  constexpr Corners kQuarterTurned{{0, 2000}, {0, 0}, {1000, 2000}};
  constexpr Corners kThreeQuartersTurned{{1000, 0}, {1000, 2000}, {0, 0}};
  const Case cases[] = {
      {"upright", 0, 0, kLying, kUpright},
      {"flipped left to right", 0x400, 0, kLying, {{2000, 0}, {0, 0}, {2000, 1000}}},
      {"flipped top to bottom", 0x200, 0, kLying, {{0, 1000}, {2000, 1000}, {0, 0}}},
      {"flipped both ways", 0x600, 0, kLying, kHalfTurned},
      {"a quarter turn", 0x40, 0, kStanding, kQuarterTurned},
      {"a half turn", 0x80, 0, kLying, kHalfTurned},
      {"three quarters", 0x100, 0, kStanding, kThreeQuartersTurned},
      {"the first turn flag counts", 0x140, 0, kStanding, kQuarterTurned},
      {"flipped, then turned a quarter", 0x440, 0, kStanding, {{0, 0}, {0, 2000}, {1000, 0}}},
      {"its own quarter turn", 0, 900, kStanding, kQuarterTurned},
      {"its own half turn", 0, 1800, kLying, kHalfTurned},
      {"its own three quarters", 0, 2700, kStanding, kThreeQuartersTurned},
      {"its own turn, not its flags", 0x40, 2700, kStanding, kThreeQuartersTurned},
      // 30 degrees about the middle (1000, 500), its corners out of the frame, which does not turn.
      {"its own turn by 30 degrees", 0, 300, kLying, {{-116, 567}, {1616, -433}, {384, 1433}}},
      {"a frame moved and halved", 0, 0, {600, 300, 1600, 800}, {{600, 300}, {1600, 300}, {600, 800}}},
      {"a quarter turn in a frame moved and shrunk",
       0x40,
       0,
       {810, 360, 1710, 2160},
       {{810, 2160}, {810, 360}, {1710, 2160}}},
      {"its own quarter turn in a frame moved and shrunk",
       0,
       900,
       {810, 360, 1710, 2160},
       {{810, 2160}, {810, 360}, {1710, 2160}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOEMBEDDEDOBJECTtag object;
    object.flags = c.flags;
    object.rotation = c.rotation;
    object.naturalWidth = object.displayWidth = 2000;
    object.naturalHeight = object.displayHeight = 1000;
    const ObjectPlacement placed = placeObject(object, c.target);
    const Matrix map = placed.toTarget();
    const auto expectAt = [](ZVTDPOINTtag got, ZVTDPOINTtag expected, const char* corner) {
      EXPECT_NEAR(got.x, expected.x, 1) << corner;
      EXPECT_NEAR(got.y, expected.y, 1) << corner;
    };
    expectAt(map.apply(0, 0), c.expected.leftTop, "left top");
    expectAt(map.apply(placed.width, 0), c.expected.rightTop, "right top");
    expectAt(map.apply(0, placed.height), c.expected.leftBottom, "left bottom");
  }
}

// Crops of 500 on the left and right and 250 at the top leave a box of 1000 by 750, scaled back up by 2 and 4/3 to the
// display size, whose corners land on the frame's.
TEST(ObjectPlacement, DrawsWhatTheCropsLeaveOverTheWholeFrame) {
  SOEMBEDDEDOBJECTtag object;
  object.naturalWidth = object.displayWidth = 2000;
  object.naturalHeight = object.displayHeight = 1000;
  object.cropLeft = object.cropRight = 500;
  object.cropTop = 250;
  const ObjectPlacement placed = placeObject(object, {100, 200, 2100, 1200});
  EXPECT_EQ(placed.width, 1000u);
  EXPECT_EQ(placed.height, 750u);
  EXPECT_FLOAT_EQ(placed.scaleX, 2);
  EXPECT_FLOAT_EQ(placed.scaleY, 4.0f / 3);
  const Matrix map = placed.toTarget();
  EXPECT_NEAR(map.apply(0, 0).x, 100, 1);
  EXPECT_NEAR(map.apply(0, 0).y, 200, 1);
  EXPECT_NEAR(map.apply(1000, 750).x, 2100, 1);
  EXPECT_NEAR(map.apply(1000, 750).y, 1200, 1);
}

}  // namespace
}  // namespace zvt::test
