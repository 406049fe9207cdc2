/*
 * Checks that palettes, colours, pens and brushes take the right values from host records, and
 * that brushes follow the transform of the shape they fill. Records are either plain structs or
 * bytes laid out with RecordBytes, a fixed head first and its dashes, stops, rows or object after
 * it. Colours in them may be palette indices, which are resolved while the pen or brush is being
 * set. The transform tests pass a small point mapping to Brush::transform and compare the angle,
 * centre or matrix that comes out with values worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "RecordBytes.h"
#include "zvt/base/Exception.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Palette.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RenderEffect.h"

namespace zvt {
namespace {

using test::RecordBytes;

// Red sits in the lowest byte and blue in the third, so a colour reads as blue, green, red in
// hexadecimal.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

// Entry 0 is red and entry 1 is blue with alpha 128, so both the colour and the alpha tell which
// entry was used.
Palette twoColours() {
  Palette palette;
  palette.addColor(kRed);
  palette.addColor(kBlue, 128);
  return palette;
}

// Passes only if f throws an Exception whose code is BadArgument. Returning normally counts as a
// failure, and an exception of another type is not caught here.
template <typename F>
void expectBadArgument(F&& f) {
  try {
    f();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
  }
}

TEST(Palette, ResolvesPaletteColoursAndClearsTheTopByteOfOthers) {
  const Palette palette = twoColours();
  const struct {
    ColorRef in;
    ColorRef out;
  } cases[] = {
      {kPaletteColorFlag | 1, kBlue},
      {kPaletteColorFlag | 0, kRed},
      {kPaletteColorFlag | 2, 0},  // an index beyond the palette
      {0x02123456, 0x123456},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(palette.resolveColor(in), out) << std::hex << in;
  // With no palette at all, a flagged index gives 0 just as an index beyond the palette does, so
  // callers need no check of their own.
  EXPECT_EQ(resolveColor(kPaletteColorFlag | 1, nullptr), 0u);
  EXPECT_EQ(palette.alpha(1), 128);
}

TEST(Palette, ReadsEntriesAsRedGreenBlue) {
  // The record stores red first, and red belongs in the lowest byte of the colour, so 11 22 33
  // becomes 0x332211.
  const SOPALETTEENTRYtag entries[] = {{0x11, 0x22, 0x33, 0}};
  EXPECT_EQ(Palette(entries).color(0), 0x332211u);
  // Asking for an entry directly is strict: index 1 of a one-entry palette throws, where
  // resolveColor would give 0.
  try {
    (void)Palette(entries).color(1);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.code(), Result::OutOfRange);
  }
}

TEST(HSLColor, RoundTripsColoursThroughHueSaturationAndLightness) {
  // The last case has red 32, green 64 and blue 128. Lightness is (128 + 32) / 2 / 255 = 0.3137,
  // saturation is (128 - 32) / (128 + 32) = 0.6, and the hue is 240 + 60 · (32 - 64) / 96 = 220.
  const struct {
    ColorRef rgb;
    float hue, saturation, lightness;
  } cases[] = {
      {kRed, 0, 1, 0.5f},
      {0x00FF00, 120, 1, 0.5f},
      {kBlue, 240, 1, 0.5f},
      {0x808080, 0, 0, 128 / 255.0f},
      {0x804020, 220, 0.6f, 0.3137f},
  };
  for (const auto& [rgb, hue, saturation, lightness] : cases) {
    const HSLColor hsl = HSLColor::fromRGB(rgb);
    EXPECT_EQ(hsl.getRGB(), rgb) << std::hex << rgb;
    EXPECT_NEAR(hsl.hue(), hue, 1e-3);
    EXPECT_NEAR(hsl.saturation(), saturation, 1e-3);
    EXPECT_NEAR(hsl.lightness(), lightness, 1e-3);
  }
  // Hues wrap after a full turn: 480 degrees is 120, which is green.
  EXPECT_EQ(HSLColor(360 + 120, 1, 0.5f).getRGB(), 0x00FF00u);
  EXPECT_EQ(twoColours().hslColor(1).alpha(), 128);
}

TEST(Pen, DefaultIsNullAndColourConstructorIsSolid) {
  EXPECT_TRUE(Pen().isNull());
  const Pen pen(kRed, 10);
  EXPECT_EQ(pen.style(), PenStyle::Solid);
  EXPECT_EQ(pen.color(), kRed);
  EXPECT_EQ(pen.alpha(), 10);
  EXPECT_EQ(pen.width(), 0);
}

TEST(Pen, TakesTheLogicalPenThroughThePalette) {
  const Palette palette = twoColours();
  const struct {
    SOLOGPENtag record;
    PenStyle style;
    int width;
    ColorRef color;
  } cases[] = {
      {{0, {3, 4}, kPaletteColorFlag | 1}, PenStyle::Solid, 3, kBlue},
      {{2, {-5, 0}, kRed}, PenStyle::Dot, 0, kRed},  // negative width: thinnest line
      {{5, {1, 1}, kRed}, PenStyle::Null, 1, kRed},
      {{99, {1, 1}, kRed}, PenStyle::Solid, 1, kRed},  // unknown style
  };
  for (const auto& [record, style, width, color] : cases) {
    Pen pen;
    pen.setPen(record, &palette);
    EXPECT_EQ(pen.style(), style);
    EXPECT_EQ(pen.width(), width);
    EXPECT_EQ(pen.color(), color);
    // A pen equals the record it was set from, including where the negative width became 0 or the
    // unknown style became solid. The comparison must therefore normalise the record as setPen
    // does.
    EXPECT_TRUE(pen.equals(record, &palette));
    if (Palette::isPaletteColor(record.loColor)) {
      // Without the palette, index 1 no longer stands for blue, so the same record does not match.
      EXPECT_FALSE(pen.equals(record, nullptr));
    }
  }
}

TEST(Pen, ReadsTheExtendedPenWithDashesAndLineEnds) {
  SOLOGPENEXtag head;
  head.pen = {static_cast<std::uint32_t>(PenStyle::UserDash), {20, 20}, kBlue};
  head.alpha = 64;
  head.endCap = static_cast<std::uint8_t>(PenEndCap::Flat);
  head.join = static_cast<std::uint8_t>(PenJoin::Miter);
  head.lineEnd = {static_cast<std::uint8_t>(ZVLineEndTypetag::Stealth), 2, 1, 0};
  head.dashCount = 2;
  RecordBytes record;
  // The dash lengths follow the head directly, one 32-bit word each, and dashCount tells how many
  // to read.
  record.add(head).add(std::uint32_t{60}).add(std::uint32_t{30});

  Pen pen;
  pen.setPen(record.bytes(), nullptr);
  EXPECT_EQ(pen.style(), PenStyle::UserDash);
  EXPECT_EQ(pen.alpha(), 64);
  EXPECT_EQ(pen.endCap(), PenEndCap::Flat);
  EXPECT_EQ(pen.join(), PenJoin::Miter);
  EXPECT_EQ(std::vector(pen.dashes().begin(), pen.dashes().end()), (std::vector<std::uint32_t>{60, 30}));
  EXPECT_FALSE(pen.lineStart());
  const auto& end = pen.lineEnd();
  ASSERT_TRUE(end);
  if (end) {
    EXPECT_EQ(end->type, ZVLineEndTypetag::Stealth);
  }
  EXPECT_TRUE(pen.hasLineEnds());

  head.dashCount = -3;  // means none
  Pen undashed;
  undashed.setPen(RecordBytes().add(head).bytes(), nullptr);
  EXPECT_TRUE(undashed.dashes().empty());
}

TEST(Pen, RefusesAShortExtendedPenAndKeepsItself) {
  SOLOGPENEXtag head;
  head.pen = {0, {1, 1}, kRed};
  head.dashCount = 1000;  // more dashes than the record holds
  const Pen before(kBlue, 0);
  // The first record has a whole head but none of the dashes it announces; the second lacks the
  // last byte of the head itself.
  for (const auto& bytes : {RecordBytes().add(head).bytes(), RecordBytes().add(head).shortBy(1)}) {
    Pen pen = before;
    expectBadArgument([&] { pen.setPen(bytes, nullptr); });
    // A refused record leaves the pen untouched, so setPen must not store a field before the whole
    // record has proved long enough.
    EXPECT_EQ(pen, before);
  }
}

TEST(Brush, TakesTheLogicalBrushWithTheSectionBackground) {
  const Palette palette = twoColours();
  const auto hatch = static_cast<std::uint32_t>(HatchStyle::Cross);
  const struct {
    SOLOGBRUSHtag record;
    ZVBackgroundModetag mode;
    BrushStyle style;
    ColorRef color;
    bool background;
  } cases[] = {
      {{0, kPaletteColorFlag | 1, 0}, ZVBackgroundModetag::Opaque, BrushStyle::Solid, kBlue, false},
      {{1, kRed, 0}, ZVBackgroundModetag::Opaque, BrushStyle::Null, kRed, false},
      {{2, kRed, hatch}, ZVBackgroundModetag::Opaque, BrushStyle::Hatched, kRed, true},
      {{2, kRed, hatch}, ZVBackgroundModetag::Transparent, BrushStyle::Hatched, kRed, false},
      {{6, kRed, 0}, ZVBackgroundModetag::Opaque, BrushStyle::Solid, kRed, false},  // a gradient needs its stops
  };
  for (const auto& [record, mode, style, color, background] : cases) {
    ZVTBrush brush;
    // The section background is given as palette index 0, so it too has to be resolved and comes
    // out as red below. It is kept only for a hatched brush in opaque mode.
    brush.setLogBrush(record, mode, kPaletteColorFlag | 0, &palette, nullptr);
    EXPECT_EQ(brush.style(), style) << record.lbStyle;
    if (style != BrushStyle::Null) {
      EXPECT_EQ(brush.color(), color);
    }
    EXPECT_EQ(brush.hasBackground(), background);
    if (background) {
      EXPECT_EQ(brush.backgroundColor(), kRed);
      EXPECT_EQ(brush.hatch(), HatchStyle::Cross);
    }
  }
}

TEST(Brush, ReadsAGradientWithItsStops) {
  SOLOGBRUSHEXtag head{{static_cast<std::uint32_t>(BrushStyle::Gradient), 0, 0}, 51, 0, 2, 0};
  // The last field announces the two stops that follow the gradient in the record.
  SOGRADIENTtag gradient{1, 50, 50, 45, 2};
  RecordBytes record;
  record.add(head)
      .add(gradient)
      .add(SOGRADIENTSTOPtag{0, kRed, 0, {}})
      .add(SOGRADIENTSTOPtag{100, kPaletteColorFlag | 1, 0, {}});
  const Palette palette = twoColours();

  ZVTBrush brush;
  brush.setLogBrush(record.bytes(), ZVBackgroundModetag::Transparent, 0, &palette, nullptr);
  EXPECT_EQ(brush.style(), BrushStyle::Gradient);
  EXPECT_EQ(brush.alpha(), 51);
  EXPECT_EQ(brush.fillMode(), ZVPolyFillModetag::Winding);
  EXPECT_EQ(brush.gradient().angle, 45);
  ASSERT_EQ(brush.gradientStopCount(), 2u);
  EXPECT_EQ(brush.gradientStopPercent(1), 100u);
  // Stop colours go through the palette as well: index 1 becomes blue.
  EXPECT_EQ(brush.gradientStopColor(1), kBlue);

  const ZVTBrush before(Brush(kBlue, 0));
  // The first cut takes one byte off the last stop. The second removes both stops and one byte of
  // the gradient before them, so both length checks are exercised.
  for (std::size_t cut : {std::size_t{1}, sizeof(SOGRADIENTSTOPtag) * 2 + 1}) {
    ZVTBrush broken = before;
    expectBadArgument(
        [&] { broken.setLogBrush(record.shortBy(cut), ZVBackgroundModetag::Transparent, 0, nullptr, nullptr); });
    EXPECT_EQ(broken, before);
  }
}

TEST(Brush, ReadsAPatternAndAnImageTile) {
  SOLOGBRUSHEXtag head{{static_cast<std::uint32_t>(BrushStyle::Pattern), kRed, 0}, 0, 0, 0, 0};
  RecordBytes pattern;
  // The rows come after the pattern head as raw bytes, and they are returned unchanged and in
  // order.
  pattern.add(head).add(SOPATTERNtag{8, 2, 1, 1, 9, {}}).add(std::uint8_t{0xAA}).add(std::uint8_t{0x55});
  ZVTBrush brush;
  brush.setLogBrush(pattern.bytes(), ZVBackgroundModetag::Opaque, kBlue, nullptr, nullptr);
  EXPECT_EQ(brush.style(), BrushStyle::Pattern);
  EXPECT_EQ(brush.pattern().rows, (std::vector<std::uint8_t>{0xAA, 0x55}));
  EXPECT_EQ(brush.backgroundColor(), kBlue);
  EXPECT_EQ(brush.drawMode(), DrawMode::Mask);

  head.brush.lbStyle = static_cast<std::uint32_t>(BrushStyle::ImageTile);
  std::array<std::uint8_t, kEmbeddedObjectSize> object{};
  // Only the first byte of the id is set, which makes the id 7 where the lowest byte is stored
  // first.
  object[kEmbeddedObjectRenderEffectOffset] = 7;
  RecordBytes tile;
  // The order is fixed: the head, the tile, the embedded object and then the unique id.
  tile.add(head).add(SOIMAGETILEtag{kTileFitShapeWidth, 100, 50}).add(object).add(std::uint32_t{42});
  // The same brush is filled again, so rows left over from the pattern would show in the size
  // check below.
  brush.setLogBrush(tile.bytes(), ZVBackgroundModetag::Opaque, 0, nullptr, nullptr);
  EXPECT_EQ(brush.style(), BrushStyle::ImageTile);
  EXPECT_EQ(brush.playtagUniqueId(), 42u);
  EXPECT_EQ(brush.playtagTile().width, 100);
  EXPECT_EQ(brush.pattern().rows.size(), 0u);  // nothing of the pattern stays
  EXPECT_EQ(ImageTile{.object = object}.renderEffectId(), 7u);
}

TEST(Brush, EqualBrushesHashAlikeAndShareOneKey) {
  auto hatched = [](ColorRef color) {
    Brush brush;
    brush.setHatchedBrush(color, HatchStyle::Vertical);
    return brush;
  };
  // The two red hatches are equal and take one place in the set, so four brushes leave three. The
  // solid red brush stays apart although its colour is the same.
  std::unordered_set<Brush> brushes{hatched(kRed), hatched(kRed), hatched(kBlue), Brush(kRed, 0)};
  EXPECT_EQ(brushes.size(), 3u);
  EXPECT_EQ(hatched(kRed).hashCode(), hatched(kRed).hashCode());

  Brush winding = hatched(kRed);
  winding.setPolyFillMode(ZVPolyFillModetag::Winding);
  // The fill mode is part of a brush's value, so it alone makes two brushes differ.
  EXPECT_NE(winding, hatched(kRed));
}

// A stand-in for a transform stack: turns points a quarter counter-clockwise about the origin on a page whose y
// grows downward, or mirrors them left to right.
struct QuarterTurn {
  bool mirror = false;
  // (1, 0) goes to (0, -1), which is up on the page, and (0, 1) goes to (1, 0). Mirrored, only x
  // changes its sign.
  void transformPoint(const GDIPOINTtag& in, GDIPOINTtag& out) const {
    out = mirror ? GDIPOINTtag{-in.x, in.y} : GDIPOINTtag{in.y, -in.x};
  }
};

TEST(Brush, TurnsALinearGradientWithItsShape) {
  const struct {
    std::uint32_t type;
    std::int32_t angle;
    bool mirror;
    bool changed;
    std::int32_t turned;
  } cases[] = {
      {0, 0, false, true, 270},  // +x turns to -y, which is up
      {0, 90, false, true, 0},   // down turns to +x
      {0, 45, true, true, 135},  // mirrored
      {0, 90, true, false, 90},  // a vertical gradient keeps its angle in a left-right mirror
  };
  for (const auto& [type, angle, mirror, changed, turned] : cases) {
    Brush gradient;
    gradient.setGradientBrush({type, 0, 0, angle, 0}, {{0, kRed, 0}, {100, kBlue, 0}});
    Brush out(kGreen, 0);
    // Angles grow clockwise on the page: 0 points right, 90 down and 270 up. At 45 the gradient
    // runs right and down; its mirror image runs left and down, which is 135.
    EXPECT_EQ(gradient.transform(QuarterTurn{mirror}, out), changed) << angle;
    EXPECT_EQ(out.gradient().angle, changed ? turned : 0);
    if (!changed) {
      // When transform returns false it has not written to out, so the caller must go on using the
      // original brush.
      EXPECT_EQ(out, Brush(kGreen, 0));
    }
  }
  Brush solid(kRed, 0), out;
  EXPECT_FALSE(solid.transform(QuarterTurn{}, out));
}

TEST(Brush, PlacesTheTilesOfAnImageTileWithItsShape) {
  Brush tiles;
  tiles.setImageTileBrush(ImageTile{.uniqueId = 3});
  Brush turned, again;
  ASSERT_TRUE(tiles.transform(QuarterTurn{}, turned));
  // The first pair of the matrix is where (1, 0) lands and the second is where (0, 1) lands; the
  // last pair is the shift.
  EXPECT_EQ(turned.playtagPlacement(), (Matrix{0, -1, 1, 0, 0, 0}));
  ASSERT_TRUE(turned.transform(QuarterTurn{true}, again)) << "a second transform follows the first";
  // The mirror negates the x of each pair of the first placement: (0, -1) stays as it is and (1,
  // 0) becomes (-1, 0).
  EXPECT_EQ(again.playtagPlacement(), (Matrix{0, -1, -1, 0, 0, 0}));
  EXPECT_EQ(again.playtagUniqueId(), 3u);
  EXPECT_NE(again, tiles);
}

TEST(Brush, FramesAGradientInItsShapesBoxAndMovesTheFrameWithTheShape) {
  Brush gradient;
  gradient.setGradientBrush({0, 0, 0, 30, 0}, {{0, kRed, 0}, {100, kBlue, 0}});
  Brush framed, again;
  // The box is 100 wide and 50 high with its corner at (10, 20). A point (x, y) of the unit square
  // goes to (10 + 100x, 20 + 50y), and the turn makes that (20 + 50y, -10 - 100x).
  ASSERT_TRUE(gradient.transform(QuarterTurn{}, framed, GDIRECTtag{10, 20, 110, 70}));
  ASSERT_NE(framed.gradientFrame(), nullptr);
  // The unit square goes onto the box, then the quarter turn takes (x, y) to (y, -x).
  EXPECT_EQ(*framed.gradientFrame(), (Matrix{0, -100, 50, 0, 20, -10}));
  EXPECT_EQ(framed.gradient().angle, 30) << "the angle stays that of the box";
  // The brush already has a frame, so the empty box passed here does not matter; the existing
  // frame is moved.
  ASSERT_TRUE(framed.transform(QuarterTurn{true}, again, GDIRECTtag{}));
  EXPECT_EQ(*again.gradientFrame(), (Matrix{0, -100, -50, 0, -20, -10})) << "a framed gradient moves on";
  Brush unmoved;
  EXPECT_FALSE(gradient.transform(QuarterTurn{}, unmoved, GDIRECTtag{10, 20, 10, 70})) << "a box without width";
  EXPECT_EQ(gradient.gradientFrame(), nullptr);
}

TEST(Brush, MovesARadialGradientsCentreWithItsShape) {
  const struct {
    std::uint32_t type;
    bool mirror;
    bool changed;
    std::int32_t x, y;
  } cases[] = {
      {1, true, true, 70, 20},   // left to right
      {2, false, true, 20, 70},  // a quarter turn: the left edge becomes the bottom
      {1, false, true, 20, 70},
  };
  // Percentages are measured in the shape's box. The mirror takes x from 30 to 100 - 30 = 70. For
  // the turn, (30, 20) lies (-20, -30) from the middle, which turns to (-30, 20) and gives (20,
  // 70).
  for (const auto& [type, mirror, changed, x, y] : cases) {
    Brush gradient;
    gradient.setGradientBrush({type, 30, 20, 0, 0}, {{0, kRed, 0}, {100, kBlue, 0}});
    Brush out;
    ASSERT_EQ(gradient.transform(QuarterTurn{mirror}, out), changed);
    EXPECT_EQ(out.gradient().xPercent, x);
    EXPECT_EQ(out.gradient().yPercent, y);
    EXPECT_EQ(out.gradient().angle, 0);
  }
  // A centre on the axis of a mirror stays where it is.
  Brush centred;
  // At x = 50 the mirror gives 100 - 50 = 50, so nothing changes and transform returns false.
  centred.setGradientBrush({1, 50, 20, 0, 0}, {{0, kRed, 0}, {100, kBlue, 0}});
  Brush out(kGreen, 0);
  EXPECT_FALSE(centred.transform(QuarterTurn{true}, out));
  EXPECT_EQ(out, Brush(kGreen, 0));
}

TEST(Pen, StrokesDashesSoThatCapsLeaveThePatternAsItReads) {
  // The line is 10 wide. Round and square caps add 5 at each end, so a dash gives up 10 and its
  // gap gains 10: 40 and 20 become 30 and 30. A dash never falls below 0.1, so 10 and 10 become
  // 0.1 and 19.9, which keeps the period at 20.
  const struct {
    std::vector<double> lengths;
    PenEndCap cap;
    std::vector<double> stroked;
  } cases[] = {
      {{40, 20}, PenEndCap::Round, {30, 30}},
      {{40, 20}, PenEndCap::Square, {30, 30}},
      {{40, 20}, PenEndCap::Flat, {40, 20}},
      {{10, 10}, PenEndCap::Round, {0.1, 19.9}},                      // a dot is the least dash and its caps
      {{30}, PenEndCap::Round, {20, 40}},                             // one length is dash and gap alike
      {{40, 20, 10}, PenEndCap::Round, {30, 30, 0.1, 49.9, 10, 20}},  // an odd count swaps its parts each time round
      {{0, 0}, PenEndCap::Round, {}},                                 // a pattern of no length is a solid line
      {{0, 0, 0}, PenEndCap::Flat, {}},
      {{0, 0.05}, PenEndCap::Flat, {0.1, 0}},  // a period shorter than the least dash
  };
  for (const auto& [lengths, cap, stroked] : cases) {
    // Pointwise also requires equal lengths, so an empty expectation means that no dashes come
    // back at all.
    EXPECT_THAT(strokedDashes(lengths, 10, cap), testing::Pointwise(testing::DoubleNear(1e-9), stroked));
  }
  EXPECT_EQ(std::vector<double>(devicePattern(PenStyle::DashDot).begin(), devicePattern(PenStyle::DashDot).end()),
            (std::vector<double>{4, 2, 1, 2}));
  EXPECT_TRUE(devicePattern(PenStyle::Solid).empty());
}

TEST(Brush, KeepsItsRenderEffectAliveAfterOthersLetGo) {
  auto effect = std::make_shared<RenderEffect>(3);
  effect->grayscale();
  Brush brush;
  brush.setImageTileBrush({});
  brush.setPlaytagRenderEffect(effect);
  // From here on the brush holds the only reference to the effect.
  effect.reset();
  ASSERT_TRUE(brush.playtagRenderEffect());
  EXPECT_TRUE(brush.playtagRenderEffect()->hasGrayscale());

  // Brushes whose effects are equal in value are equal.
  auto same = std::make_shared<RenderEffect>(3);
  same->grayscale();
  Brush other;
  other.setImageTileBrush({});
  other.setPlaytagRenderEffect(same);
  EXPECT_EQ(brush, other);
}

TEST(RenderEffect, IsNullUntilAPartIsSet) {
  // The last setter gives a contrast of 0. It still counts as a part, so whether a part is set
  // must be kept apart from its value.
  const std::function<void(RenderEffect&)> setters[] = {
      [](RenderEffect& e) { e.grayscale(); }, [](RenderEffect& e) { e.bilevel(500); },
      [](RenderEffect& e) { e.duotone(kRed, kBlue); }, [](RenderEffect& e) { e.brightness(-20); },
      [](RenderEffect& e) { e.contrast(0); }};
  for (const auto& set : setters) {
    RenderEffect effect(1);
    EXPECT_TRUE(effect.isNull());
    set(effect);
    EXPECT_FALSE(effect.isNull());
  }
}

}  // namespace
}  // namespace zvt
