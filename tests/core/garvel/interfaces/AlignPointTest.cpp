#include <gtest/gtest.h>

// Every interface compiles on its own includes; the recorder covers the others.
#include "garvel/interfaces/ZVActiveComponent.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVGenContext.h"
#include "garvel/interfaces/ZVSymbolRenderer.h"
#include "garvel/interfaces/ZVTextInfo.h"
#include "garvel/interfaces/ZVVectorHotspots.h"

namespace {

TEST(AlignPoint, SplitsIntoAndJoinsFromItsTwoHalves) {
  const struct {
    ZVAlignPointtag point;
    ZVHorizAligntag horizontal;
    ZVVertAligntag vertical;
  } cases[] = {
      {ZVAlignPointtag::TopLeft, ZVHorizAligntag::Left, ZVVertAligntag::Top},
      {ZVAlignPointtag::Centre, ZVHorizAligntag::Centre, ZVVertAligntag::Middle},
      {ZVAlignPointtag::BottomRight, ZVHorizAligntag::Right, ZVVertAligntag::Bottom},
      {ZVAlignPointtag::BaselineLeft, ZVHorizAligntag::Left, ZVVertAligntag::Baseline},
  };
  for (const auto& [point, horizontal, vertical] : cases) {
    EXPECT_EQ(horizontalPart(point), horizontal);
    EXPECT_EQ(verticalPart(point), vertical);
    EXPECT_EQ(alignPoint(horizontal, vertical), point);
  }
  // Bits outside the two halves are not part of either.
  EXPECT_EQ(verticalPart(static_cast<ZVAlignPointtag>(0x80030002)), ZVVertAligntag::Middle);
}

}  // namespace
