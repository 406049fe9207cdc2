#include <gtest/gtest.h>

#include "abi/ChunkRecords.h"
#include "garvel/interfaces/PageTransform.h"
#include "support/StreamInfo.h"
#include "zvt/geometry/VRect.h"

namespace zvt::test {
namespace {

/// The chunker's answers for a page 400 wide and 100 high, with these image flags.
class TurnedInfo final : public StreamInfo {
public:
  explicit TurnedInfo(unsigned int flags) : flags_(flags) {
    const bool exchanged = (flags & 0x80) != 0 || ((flags & 0x100) == 0 && (flags & 0x200) != 0);
    bounds = exchanged ? GDIRECTtag{0, 0, 100, 400} : GDIRECTtag{0, 0, 400, 100};
  }
  unsigned int vectorImageFlags() const override { return flags_; }

private:
  unsigned int flags_;
};

TEST(PageTransform, LaysComponentsOutOnThePageBeforeItTurns) {
  for (const unsigned int flags : {0u, 0x8u, 0x80u, 0x100u, 0x200u, 0x280u, 0x8Cu}) {
    SCOPED_TRACE(flags);
    const PageTransform page{TurnedInfo(flags)};
    EXPECT_EQ(page.page(), (GDIRECTtag{0, 0, 400, 100}));
    // The page's own corners land inside the turned rectangle that the chunker answers.
    GDIPOINTtag corner{400, 100};
    page.stack().transformPoint(corner, corner);
    const GDIRECTtag turned = TurnedInfo(flags).bounds;
    EXPECT_TRUE(corner.x == turned.left || corner.x == turned.right) << corner.x;
    EXPECT_TRUE(corner.y == turned.top || corner.y == turned.bottom) << corner.y;
  }
}

TEST(PageTransform, PutsTheAlignedEdgeOfTextAtTheMirroredAnchorUpright) {
  const struct {
    unsigned int flags;
    GDIRECTtag placed;  // the text's box once on the page
  } cases[] = {
      {0, {250, 20, 300, 30}},      // ends at its anchor (300, 20)
      {0x8, {100, 20, 150, 30}},    // starts at the mirrored anchor (100, 20)
      {0x4, {250, 70, 300, 80}},    // hangs above the mirrored anchor (300, 80)
      {0x100, {100, 70, 150, 80}},  // turned with the page
  };
  for (const auto& [flags, placed] : cases) {
    SCOPED_TRACE(flags);
    VRect text({250, 20, 300, 30}, 0x10002, nullptr, nullptr);  // right top at the anchor
    PageTransform(GDIRECTtag{0, 0, 400, 100}, flags).placeText(text);
    GDIRECTtag box;
    text.getBoundingRect(box);
    EXPECT_EQ(box, placed);
    EXPECT_NEAR(text.angle(), flags == 0x100 ? 3.14159f : 0.0f, 0.001f) << "mirrored text stays upright";
  }
}

TEST(PageTransform, KeepsATurnedTextsTurnAsReadAndMovesItsMiddle) {
  const struct {
    unsigned int flags;
    GDIPOINTtag middle;
    float angle;
  } cases[] = {{0x8, {300, 50}, -1.0471976f}, {0x4, {100, 50}, -1.0471976f}, {0x100, {300, 50}, 2.0943951f}};
  for (const auto& [flags, middle, angle] : cases) {
    SCOPED_TRACE(flags);
    VRect text({60, 40, 140, 60}, 0x10001, nullptr, nullptr);  // its middle at (100, 50)
    text.setAlignPoint(0x30003);
    text.setAngle(-1.0471976f);  // turned clockwise by a sixth, about its middle
    text.setAlignPoint(0x10001);
    PageTransform(GDIRECTtag{0, 0, 400, 100}, flags).placeText(text);
    text.setAlignPoint(0x30003);
    EXPECT_NEAR(text.origin().x, middle.x, 1);
    EXPECT_NEAR(text.origin().y, middle.y, 1);
    EXPECT_NEAR(text.angle(), angle, 1e-4f);
  }
}

TEST(PageTransform, TakesTextThroughItsGroupsAndShowsTheirTurnMirroredOverAMirror) {
  // A group that halves about the left top, moves by (100, 20) and turns by a twelfth counter-clockwise.
  const Matrix groups = Matrix::translation(100, 20) * Matrix::rotation(0.5235988) * Matrix::scaling(0.5, 0.5);
  const struct {
    unsigned int flags;
    GDIPOINTtag middle;
    float angle;
  } cases[] = {{0, {156, 17}, 0.5235988f},
               {0x8, {244, 17}, -0.5235988f},
               {0x4, {156, 83}, -0.5235988f},
               {0xC, {244, 83}, 0.5235988f}};
  for (const auto& [flags, middle, angle] : cases) {
    SCOPED_TRACE(flags);
    VRect text({60, 40, 140, 60}, 0x10001, nullptr, nullptr);  // its middle at (100, 50), level
    PageTransform(GDIRECTtag{0, 0, 400, 100}, flags).placeText(text, groups);
    EXPECT_EQ(text.width(), 40) << "the groups' scale";
    EXPECT_EQ(text.height(), 10);
    text.setAlignPoint(0x30003);
    EXPECT_NEAR(text.origin().x, middle.x, 1);
    EXPECT_NEAR(text.origin().y, middle.y, 1);
    EXPECT_NEAR(text.angle(), angle, 1e-4f) << "the groups' turn, as their shapes show it";
  }
}

}  // namespace
}  // namespace zvt::test
