#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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

TEST(ObjectPlacement, TurnsAFrameWithTheGroupsThatTurnIt) {
  // A frame of 200 by 100 about (100, 50), in groups that turn it about its middle and may scale it; the object
  // takes their turn, counter-clockwise in tenths of a degree, and the frame keeps its shape, scaled.
  constexpr double kThirty = 3.141592653589793 / 6;
  const GDIRECTtag frame{0, 0, 200, 100};
  const struct {
    const char* name;
    Matrix groups;
    std::int32_t ownRotation;
    std::optional<GDIRECTtag> frameShown;
    std::int32_t rotation;
  } cases[] = {
      {"level", Matrix::translation(10, 0), 0, std::nullopt, 0},
      {"thirty degrees", Matrix::about(100, 50, Matrix::rotation(kThirty)), 0, GDIRECTtag{0, 0, 200, 100}, 300},
      {"and scaled twice", Matrix::about(100, 50, Matrix::rotation(kThirty) * Matrix::scaling(2, 2)), 0,
       GDIRECTtag{-100, -50, 300, 150}, 300},
      {"a quarter, across its height", Matrix::about(100, 50, Matrix::rotation(kThirty * 3)), 0,
       GDIRECTtag{50, -50, 150, 150}, 900},
      {"back to level with its own turn", Matrix::about(100, 50, Matrix::rotation(kThirty)), -300,
       GDIRECTtag{0, 0, 200, 100}, 3600},
      {"mirrored", Matrix::about(100, 50, Matrix::scaling(-1, 1)), 0, std::nullopt, 0},
      {"slanted", Matrix{1, 0, 0.5, 1, 0, 0}, 0, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SOEMBEDDEDOBJECTtag object{};
    object.rotation = c.ownRotation;
    const std::optional<GDIRECTtag> shown = turnWithGroups(frame, c.groups, object);
    ASSERT_EQ(shown.has_value(), c.frameShown.has_value());
    if (shown) {
      EXPECT_EQ(*shown, *c.frameShown);
    }
    EXPECT_EQ(object.rotation, c.frameShown ? c.rotation : c.ownRotation);
  }
}

}  // namespace
}  // namespace zvt::test
