#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "abi/ChunkRecords.h"
#include "garvel/interfaces/ObjectPlacement.h"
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

// Where each orientation takes a page of 400 by 100 at (100, 50), worked from the maps: a mirror about the page's
// middle, then a turn counter-clockwise about its left top, moved back to start there. Three corners fix the map.
TEST(PageTransform, TakesThePagesCornersWhereItsMirrorAndTurnSay) {
  struct Case {
    std::uint32_t flags;
    GDIPOINTtag leftTop, rightTop, leftBottom;
    GDIRECTtag turned;
  };
  constexpr GDIRECTtag kPage{100, 50, 500, 150};
  constexpr GDIRECTtag kStanding{100, 50, 200, 450};
  const Case cases[] = {
      {0, {100, 50}, {500, 50}, {100, 150}, kPage},
      {0x8, {500, 50}, {100, 50}, {500, 150}, kPage},         // x -> 600 - x
      {0x4, {100, 150}, {500, 150}, {100, 50}, kPage},        // y -> 200 - y
      {0xC, {500, 150}, {100, 150}, {500, 50}, kPage},        // both
      {0x80, {100, 450}, {100, 50}, {200, 450}, kStanding},   // (50 + y, 550 - x): the top edge runs up
      {0x100, {500, 150}, {100, 150}, {500, 50}, kPage},      // (600 - x, 200 - y)
      {0x200, {200, 50}, {200, 450}, {100, 50}, kStanding},   // (250 - y, x - 50): the top edge runs down
      {0x84, {200, 450}, {200, 50}, {100, 450}, kStanding},   // y mirrored, then a quarter: (250 - y, 550 - x)
      {0x108, {100, 150}, {500, 150}, {100, 50}, kPage},      // x mirrored and a half turn: y mirrored
      {0x20C, {100, 450}, {100, 50}, {200, 450}, kStanding},  // both mirrored and three quarters: a quarter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "image flags " << std::hex << c.flags);
    const PageTransform page(kPage, c.flags);
    const auto expectAt = [&](GDIPOINTtag point, GDIPOINTtag expected) {
      page.stack().transformPoint(point, point);
      EXPECT_NEAR(point.x, expected.x, 1);
      EXPECT_NEAR(point.y, expected.y, 1);
    };
    expectAt({100, 50}, c.leftTop);
    expectAt({500, 50}, c.rightTop);
    expectAt({100, 150}, c.leftBottom);
    EXPECT_EQ(PageTransform::records(kPage, c.flags).turned, c.turned);
  }
}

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
      {0x10C, {250, 20, 300, 30}},  // mirrored back to its place by the half turn, and turned with the page
  };
  for (const auto& [flags, placed] : cases) {
    SCOPED_TRACE(flags);
    VRect text({250, 20, 300, 30}, 0x10002, nullptr, nullptr);  // right top at the anchor
    PageTransform(GDIRECTtag{0, 0, 400, 100}, flags).placeText(text);
    GDIRECTtag box;
    text.getBoundingRect(box);
    EXPECT_EQ(box, placed);
    EXPECT_NEAR(text.angle(), (flags & 0x100) != 0 ? 3.14159f : 0.0f, 0.001f) << "mirrored text stays upright";
  }
}

// Text at a point, 50 wide and 20 high with its baseline 15 below its top, placed at the mirrored anchor (100, 50):
// its box lies over the mirror of its unmirrored box about the anchor, upright. A level text is reversed along its
// lines by a mirror in x and across them by one in y. A text turned by a quarter counter-clockwise runs its lines up
// the page: a transform's turn, which the mirror reverses, keeps it reversed across them by a mirror in y; a font's
// turn, which the mirror keeps, has it reversed along them.
TEST(PageTransform, LaysTextAtAPointOverItsBoxMirroredAboutTheAnchor) {
  constexpr float kQuarter = 1.5707964f;
  const struct {
    std::uint32_t align;
    unsigned int flags;
    float angle;
    bool fontTurn;  // the turn is the font's, which the mirror keeps, rather than a transform's
    GDIRECTtag placed;
  } cases[] = {
      {0x10001, 0x8, 0, false, {50, 50, 100, 70}},   // left top: ends at the anchor
      {0x10003, 0x8, 0, false, {75, 50, 125, 70}},   // centred: stays
      {0x10001, 0x4, 0, false, {100, 30, 150, 50}},  // top: stands on the anchor
      {0x20001, 0x4, 0, false, {100, 50, 150, 70}},  // bottom: hangs from it
      {0x30001, 0x4, 0, false, {100, 40, 150, 60}},  // middle: stays
      // On its baseline it stood 15 above the anchor and 5 below: mirrored, 5 above and 15 below.
      {0x50001, 0x4, 0, false, {100, 45, 150, 65}},
      {0x50002, 0xC, 0, false, {100, 45, 150, 65}},
      // A transform's turn: on the plain page it ran 50 down from the anchor, its top 15 right of it, its bottom 5
      // left.
      {0x50001, 0x4, kQuarter, false, {95, 0, 115, 50}},
      {0x50001, 0x8, kQuarter, false, {85, 50, 105, 100}},
      // A font's turn: on the plain page it ran 50 up from the anchor, its top 15 left of it, its bottom 5 right.
      {0x50001, 0x4, kQuarter, true, {85, 50, 105, 100}},
      {0x50001, 0x8, kQuarter, true, {95, 0, 115, 50}},
  };
  for (const auto& [align, flags, angle, fontTurn, placed] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << align << " on image flags " << flags << " turned " << angle
                                    << (fontTurn ? " by its font" : " by a transform"));
    VRect text({0, 0, 50, 20}, 0x10001, nullptr, nullptr);
    text.setAscent(15);
    text.setAngle(angle);
    text.setAlignPoint(align);
    text.setOrigin(100, 50);
    PageTransform(GDIRECTtag{0, 0, 400, 100}, flags).placeOverMirror(text, fontTurn);
    GDIRECTtag box;
    text.getBoundingRect(box);
    EXPECT_EQ(box, placed);
    EXPECT_FLOAT_EQ(text.angle(), angle) << "mirrored text stays upright";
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

TEST(PageTransform, ScalesTextInAnUnevenGroupByItsSmallerScaleAboutTheMovedMiddle) {
  // Half as wide and a quarter as high: the text's font, and so its sides, take the quarter, so that it fits.
  const Matrix groups = Matrix::scaling(0.5, 0.25);
  EXPECT_DOUBLE_EQ(PageTransform::textScale(groups), 0.25);
  EXPECT_DOUBLE_EQ(PageTransform::textScale(Matrix::scaling(0, 1)), 1) << "flattened text is left as it is";
  VRect text({60, 40, 140, 60}, 0x10001, nullptr, nullptr);  // its middle at (100, 50), left top at the origin
  PageTransform(GDIRECTtag{0, 0, 400, 100}, 0).placeText(text, groups);
  EXPECT_EQ(text.width(), 20);
  EXPECT_EQ(text.height(), 5);
  EXPECT_EQ(text.alignPoint(), 0x10001u);
  text.setAlignPoint(0x30003);
  EXPECT_EQ(text.origin().x, 50);
  EXPECT_NEAR(text.origin().y, 13, 1);
  EXPECT_FLOAT_EQ(text.angle(), 0);
}

/// The mirror and turn of a square page of those flags, without the move that brings it back onto the page, in whole
/// numbers: the turns are computed from their angles.
Matrix linearPart(unsigned int flags) {
  const Matrix m = PageTransform(GDIRECTtag{0, 0, 100, 100}, flags).stack().ownMatrix();
  return {std::round(m.a), std::round(m.b), std::round(m.c), std::round(m.d), 0, 0};
}

TEST(PageTransform, PutsASectionsOwnMirrorAndTurnUnderThePages) {
  const unsigned int orientations[] = {0, 0x4, 0x8, 0xC, 0x80, 0x100, 0x200, 0x84, 0x108, 0x20C};
  for (const unsigned int page : orientations) {
    for (const unsigned int own : orientations) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", own " << own);
      EXPECT_EQ(linearPart(PageTransform::onPage(page, own)), linearPart(page) * linearPart(own));
    }
  }
  // Both mirrors stay mirrors, for text that stands upright on the page; the section's other flags are its own.
  EXPECT_EQ(PageTransform::onPage(0x4, 0x8), 0xCu);
  EXPECT_EQ(PageTransform::onPage(0x8, 0x10000080), 0x10000208u);
  EXPECT_EQ(PageTransform::onPage(0x100, 0x100), 0u);
}

TEST(PageTransform, ShowsAnEmbeddedObjectsCropsOnTheSidesThatThePageTakesThemTo) {
  const struct {
    unsigned int flags;
    std::array<std::int32_t, 4> crops;  // left, top, right, bottom
    bool exchanged;
  } cases[] = {
      {0, {1, 2, 3, 4}, false},   {0x8, {3, 2, 1, 4}, false},  {0x4, {1, 4, 3, 2}, false}, {0x100, {3, 4, 1, 2}, false},
      {0x80, {2, 3, 4, 1}, true}, {0x200, {4, 1, 2, 3}, true}, {0x88, {2, 1, 4, 3}, true},
  };
  for (const auto& [flags, crops, exchanged] : cases) {
    SCOPED_TRACE(flags);
    SOEMBEDDEDOBJECTtag object;
    object.cropLeft = 1;
    object.cropTop = 2;
    object.cropRight = 3;
    object.cropBottom = 4;
    object.naturalWidth = object.displayWidth = 200;
    object.naturalHeight = object.displayHeight = 100;
    PageTransform(GDIRECTtag{0, 0, 400, 100}, flags).showObject(object);
    EXPECT_EQ((std::array{object.cropLeft, object.cropTop, object.cropRight, object.cropBottom}), crops);
    EXPECT_EQ(object.naturalWidth, exchanged ? 100u : 200u);
    EXPECT_EQ(object.displayHeight, exchanged ? 200u : 100u);
  }
  // Sizes and crops that follow the drawing transform have turned with the page already.
  SOEMBEDDEDOBJECTtag following;
  following.flags = 0x800;
  following.cropLeft = 1;
  following.naturalWidth = 200;
  PageTransform(GDIRECTtag{0, 0, 400, 100}, 0x88).showObject(following);
  EXPECT_EQ(following.cropLeft, 1);
  EXPECT_EQ(following.naturalWidth, 200u);
}

/// How an object of a square box flips and turns itself in a frame of the same size, rounded to a tolerance that a
/// single-precision turn leaves.
Matrix ownTurn(const SOEMBEDDEDOBJECTtag& object) {
  const Matrix m = placeObject(object, GDIRECTtag{0, 0, 100, 100}).toTarget();
  const auto near = [](double v) { return std::round(v * 1000) / 1000; };
  return {near(m.a), near(m.b), near(m.c), near(m.d), 0, 0};
}

TEST(PageTransform, ShowsAnEmbeddedObjectsOwnFlipsAndTurnsAsThePageShowsThem) {
  const unsigned int pages[] = {0x4, 0x8, 0xC, 0x80, 0x100, 0x200, 0x84, 0x108, 0x20C};
  const struct {
    unsigned int flags;
    std::int32_t rotation;
  } looks[] = {{0x40, 0},  {0x80, 0},  {0x100, 0}, {0x200, 0}, {0x400, 0}, {0x440, 0},
               {0x700, 0}, {0x140, 0}, {0, 300},   {0, 900},   {0, -900},  {0x600, 2700}};
  for (const unsigned int page : pages) {
    const Matrix onPage = linearPart(page);
    for (const auto& [flags, rotation] : looks) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", object " << flags << ", rotation " << rotation);
      SOEMBEDDEDOBJECTtag object;
      object.flags = flags;
      object.rotation = rotation;
      object.naturalWidth = object.displayWidth = object.naturalHeight = object.displayHeight = 100;
      SOEMBEDDEDOBJECTtag shown = object;
      PageTransform(GDIRECTtag{0, 0, 100, 100}, page).showObject(shown);
      // The page's map after the object's is the shown object's after the page's.
      const Matrix expected = onPage * ownTurn(object) * *onPage.inverse();
      const Matrix got = ownTurn(shown);
      EXPECT_NEAR(got.a, expected.a, 1e-3);
      EXPECT_NEAR(got.b, expected.b, 1e-3);
      EXPECT_NEAR(got.c, expected.c, 1e-3);
      EXPECT_NEAR(got.d, expected.d, 1e-3);
      // A turn that lays the object on its side still does so, and one that does not still does not.
      EXPECT_EQ(placeObject(shown, {0, 0, 100, 100}).quarterTurn, placeObject(object, {0, 0, 100, 100}).quarterTurn);
    }
  }
}

}  // namespace
}  // namespace zvt::test
