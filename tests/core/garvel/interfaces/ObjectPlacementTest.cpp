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

}  // namespace
}  // namespace zvt::test
