/*
 * Draws shapes, bitmaps, clips and selection boxes through a layer and reads the pixels back from
 * the device below it. Each test starts from the fixture's white 64 by 64 device, and what it
 * draws stays there, so later expectations in a test often rest on earlier drawing. Mapping,
 * bounds and clip are state of the layer and apply to the calls that follow them. Points are
 * chosen on both sides of an edge, so that a shift or a wrong rule shows as a wrong colour.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "LayerFixture.h"
#include "abi/Records.h"
#include "zvt/device/SelectionRect.h"
#include "zvt/geometry/VArc.h"

namespace host::test {
namespace {

// The right and bottom edges are exclusive: 10 to 20 fills columns 10 to 19, and 10 to 30 fills
// rows 10 to 29.
TEST_F(LayerTest, RectangleFillsUpToItsRightAndBottomEdges) {
  layer.rect(10, 10, 20, 30, nullptr, &red);
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(19, 29), kRed);
  EXPECT_EQ(at(20, 15), kWhite);
  EXPECT_EQ(at(15, 30), kWhite);
  EXPECT_EQ(at(9, 15), kWhite);
}

TEST_F(LayerTest, BrushAlphaBlendsWithWhatLiesBelow) {
  // The second value is transparency, not opacity: 0 covers fully and 255 leaves no trace. At 128
  // black lets 128 of 255 of the white through, hence a grey of about 128.
  const zvt::Brush halfBlack(kBlack, 128);
  layer.rect(0, 0, 10, 10, nullptr, &halfBlack);
  const ColorRef grey = at(5, 5);
  EXPECT_NEAR(static_cast<int>(grey & 0xFF), 128, 2);
  // Multiplying the low byte by 0x010101 repeats it in all three channels, so this holds only for
  // a neutral grey.
  EXPECT_EQ(grey, (grey & 0xFF) * 0x010101u);
  const zvt::Brush clear(kBlack, 255);
  layer.rect(20, 0, 30, 10, nullptr, &clear);
  EXPECT_EQ(at(25, 5), kWhite);
}

TEST_F(LayerTest, HairlinePenDrawsOnePixel) {
  layer.line(5, 10, 50, 10, &hairline);
  EXPECT_EQ(at(20, 10), kBlack);
  EXPECT_EQ(at(20, 9), kWhite);
  EXPECT_EQ(at(20, 11), kWhite);
  // A rectangle's outline lies on the outermost pixels of its fill.
  layer.rect(30, 30, 40, 40, &hairline, &red);
  // The fill ends before 40, so the right and bottom outline lie on column and row 39, not on 40.
  EXPECT_EQ(at(30, 35), kBlack);
  EXPECT_EQ(at(39, 35), kBlack);
  EXPECT_EQ(at(35, 39), kBlack);
  EXPECT_EQ(at(35, 35), kRed);
  EXPECT_EQ(at(40, 35), kWhite);
}

TEST_F(LayerTest, AWideDashedPenLeavesItsGapsOpen) {
  // Dashes of four widths and gaps of two, six pixels wide with round caps: a dash shows from 2 - 3 to 26 - 3, its
  // gap up to 38 - 3.
  zvt::Pen dashed(kBlack, 0);
  dashed.setPen(kBlack, 0, 6, 6, zvt::PenStyle::Dash);
  layer.line(2, 32, 62, 32, &dashed);
  save("wide-dashes");
  EXPECT_EQ(at(12, 32), kBlack);
  // The first gap runs from 23 to 35, so 29 is its middle; 40 lies in the second dash, which
  // begins at 35.
  EXPECT_EQ(at(29, 32), kWhite);
  EXPECT_EQ(at(40, 32), kBlack);
  expectHealthy();
}

// A line of no length shows what its caps make: a square along the device's axes, a dot, or nothing; a pattern of
// dashes that has no length is a solid line.
TEST_F(LayerTest, ALineOfNoLengthShowsWhatItsCapsMake) {
  // The lines are ten pixels wide, so a cap reaches five pixels from the point. The middle tells a
  // flat cap from the others, and the corner tells a square from a dot.
  const struct {
    zvt::PenEndCap cap;
    ColorRef middle, corner;
  } cases[] = {{zvt::PenEndCap::Square, kBlack, kBlack},
               {zvt::PenEndCap::Round, kBlack, kWhite},
               {zvt::PenEndCap::Flat, kWhite, kWhite}};
  int x = 10;
  for (const auto& [cap, middle, corner] : cases) {
    zvt::Pen pen(kBlack, 0);
    pen.setPen(kBlack, 0, 10, 10, zvt::PenStyle::Solid, cap);
    layer.line(x, 10, x, 10, &pen);
    EXPECT_EQ(at(x, 10), middle) << x;
    EXPECT_EQ(at(x - 5, 5), corner) << x;
    EXPECT_EQ(at(x + 6, 10), kWhite) << x;
    // Twenty pixels between the points keep the ten-pixel marks apart, so none shows in another's
    // checks.
    x += 20;
  }
  zvt::Pen undashed(kBlack, 0);
  undashed.setPen(kBlack, 0, 4, 4, zvt::PenStyle::UserDash);
  // Cairo puts a context into an error state when all dash lengths are zero, and then ignores
  // further drawing. The layer has to draw without the pattern, which the black pixel and the
  // healthy status confirm.
  undashed.setDashes({0, 0});
  layer.line(2, 40, 62, 40, &undashed);
  EXPECT_EQ(at(32, 40), kBlack);
  expectHealthy();
}

TEST_F(LayerTest, FillRulesDecideOverlappingParts) {
  // Two squares, one inside the other and wound the same way.
  const GDIPOINTtag points[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
  const unsigned counts[] = {4, 4};
  // A copy, so that the fixture's brush keeps its mode. With the mode a brush starts with, the
  // inner square is crossed twice and stays open; under Winding its count of 2 is not zero, so it
  // fills.
  zvt::Brush alternate = red;
  layer.polyPolygon(points, counts, 2, nullptr, &alternate);
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(20, 20), kWhite);

  zvt::Brush winding = blue;
  winding.setPolyFillMode(ZVPolyFillModetag::Winding);
  layer.polyPolygon(points, counts, 2, nullptr, &winding);
  EXPECT_EQ(at(5, 5), kBlue);
  EXPECT_EQ(at(20, 20), kBlue);
}

TEST_F(LayerTest, SelfCrossingPolygonFollowsTheFillRule) {
  // A five-pointed star: its centre is wound twice.
  const GDIPOINTtag star[] = {{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}};
  layer.polygon(star, 5, nullptr, &red);
  EXPECT_EQ(at(32, 32), kWhite);
  zvt::Brush winding = red;
  winding.setPolyFillMode(ZVPolyFillModetag::Winding);
  // Drawn over the first star, this changes only the centre, which the first left white.
  layer.polygon(star, 5, nullptr, &winding);
  EXPECT_EQ(at(32, 32), kRed);
}

// One way of combining clips, and whether paint is expected in each of the four areas that two
// overlapping regions make.
struct ClipCase {
  zvt::RegionMode mode;
  bool onlyA, both, onlyB, neither;
};

class ClipModeTest : public LayerTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipModeTest, CombinesTheClipInForceWithTheRegion) {
  // A is the left two thirds, B the right two thirds; the clip in force is A.
  auto a = layer.regionFactory().createRegion(layer);
  a->combineRect(layer, {0, 0, 40, 64}, zvt::RegionMode::Copy);
  auto b = layer.regionFactory().createRegion(layer);
  b->combineRect(layer, {24, 0, 64, 32}, zvt::RegionMode::Copy);
  layer.selectClipRegion(*a, zvt::RegionMode::Copy);
  // The clip in force is the left operand and the region passed is the right one. Difference
  // therefore keeps A without B, which paints at x = 10 but not at x = 30.
  layer.selectClipRegion(*b, GetParam().mode);
  layer.rect(0, 0, 64, 64, nullptr, &red);
  const auto painted = [&](int x, int y) { return at(x, y) == kRed; };
  EXPECT_EQ(painted(10, 10), GetParam().onlyA);
  EXPECT_EQ(painted(30, 10), GetParam().both);
  EXPECT_EQ(painted(50, 10), GetParam().onlyB);
  // B ends at row 32 and A at column 40, so this point lies outside both. No mode may paint it.
  EXPECT_EQ(painted(50, 50), GetParam().neither);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipModeTest,
                         ::testing::Values(ClipCase{zvt::RegionMode::Intersect, false, true, false, false},
                                           ClipCase{zvt::RegionMode::Union, true, true, true, false},
                                           ClipCase{zvt::RegionMode::Xor, true, false, true, false},
                                           ClipCase{zvt::RegionMode::Difference, true, false, false, false},
                                           ClipCase{zvt::RegionMode::Copy, false, true, true, false}));

TEST_F(LayerTest, ClipRegionsFollowTheFillRuleAndSurviveRemoval) {
  const GDIPOINTtag points[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
  const unsigned counts[] = {4, 4};
  auto region = layer.regionFactory().createRegion(layer);
  // Alternate makes a ring: the inner square from 10 to 30 is a hole in the clip, so the fill that
  // follows leaves it white.
  region->combinePolyPolygon(layer, points, counts, 2, ZVPolyFillModetag::Alternate, zvt::RegionMode::Copy);
  layer.selectClipRegion(*region, zvt::RegionMode::Copy);
  layer.rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(20, 20), kWhite);
  EXPECT_EQ(at(50, 50), kWhite);

  auto saved = layer.regionFactory().createRegion(layer);
  layer.saveClipRegion(*saved);
  EXPECT_TRUE(saved->containsPixel(5, 5));
  EXPECT_FALSE(saved->containsPixel(20, 20));
  layer.removeClipRegion();
  // With the clip gone the same rectangle reaches the hole too.
  layer.rect(0, 0, 64, 64, nullptr, &blue);
  EXPECT_EQ(at(20, 20), kBlue);
}

TEST_F(LayerTest, AnUnclippedLayerReachesItsBounds) {
  zvt::MappingMode doubled;
  doubled.setMode(zvt::MapMode::Scaled);
  doubled.setWindowExtent(1, 1);
  doubled.setViewportExtent(2, 2);
  layer.setMappingMode(doubled);
  layer.setBounds({5, 5, 10, 15});  // logical units, under the mapping in force
  auto reach = layer.regionFactory().createRegion(layer);
  layer.saveClipRegion(*reach);
  // Without a clip, the saved region is the bounds in device pixels: 5, 5, 10, 15 doubled.
  EXPECT_EQ(reach->bounds(), (GDIRECTtag{10, 10, 20, 30}));
  // A clip of its own decides alone.
  auto clip = layer.regionFactory().createRegion(layer);
  clip->combineRect(layer, {0, 0, 4, 4}, zvt::RegionMode::Copy);
  layer.selectClipRegion(*clip, zvt::RegionMode::Copy);
  layer.saveClipRegion(*reach);
  // The clip lies wholly outside the bounds, which begin at 10. Had the two been intersected, the
  // result would be empty rather than 0 to 8.
  EXPECT_EQ(reach->bounds(), (GDIRECTtag{0, 0, 8, 8}));
}

TEST_F(LayerTest, ScaledAndMirroredMappings) {
  zvt::MappingMode mapping;
  mapping.setMode(zvt::MapMode::Scaled);
  mapping.setWindowExtent(1000, 1000);
  mapping.setViewportExtent(64, -64);
  mapping.setViewportOrigin(0, 64);  // y runs upward from the bottom edge
  layer.setMappingMode(mapping);
  // A logical x becomes x * 64 / 1000 and a logical y becomes 64 - y * 64 / 1000. The rectangle
  // thus covers columns 0 to 31 and rows 48 to 63.
  layer.rect(0, 0, 500, 250, nullptr, &red);
  EXPECT_EQ(at(10, 60), kRed);
  EXPECT_EQ(at(10, 40), kWhite);
  EXPECT_EQ(at(40, 60), kWhite);

  // Regions made under one mapping keep their pixels under another.
  auto region = layer.regionFactory().createRegion(layer);
  region->combineRect(layer, {0, 0, 500, 500}, zvt::RegionMode::Copy);
  layer.setMappingMode(zvt::MappingMode());
  // The logical 500 by 500 became 32 by 32 pixels when the region was made. The mirrored y gives
  // 64 and 32, which the region holds in ascending order as top 32 and bottom 64.
  EXPECT_EQ(region->bounds(), (GDIRECTtag{0, 32, 32, 64}));
}

TEST_F(LayerTest, PiesTurnFromXTowardsY) {
  // On a page whose y grows downward, a quarter from 0 sweeps into the lower right.
  const zvt::VArc quarter(GDIPOINTtag{32, 32}, 0.0f, static_cast<float>(std::numbers::pi / 2), 20, 20, 0.0f);
  layer.pie(quarter, nullptr, &red);
  EXPECT_EQ(at(40, 40), kRed);
  EXPECT_EQ(at(24, 40), kWhite);
  EXPECT_EQ(at(40, 24), kWhite);
  // The chord joins (52, 32) and (32, 52), where x + y is 84. The point (45, 45) sums to 90 and
  // lies between chord and arc, while (36, 36) sums to 72 and keeps the pie's red.
  layer.chord(quarter, nullptr, &blue);
  EXPECT_EQ(at(45, 45), kBlue);
  EXPECT_EQ(at(36, 36), kRed);  // between the chord and the centre
}

TEST_F(LayerTest, HugeNegativeAndDegenerateCoordinatesLeaveCairoWorking) {
  // Fits a 32-bit int, but the distance from -kFar to kFar does not, and it lies far beyond the
  // range of Cairo's fixed-point coordinates.
  constexpr int kFar = 2'000'000'000;
  const GDIPOINTtag huge[] = {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
  layer.polygon(huge, 4, &hairline, &red);
  EXPECT_EQ(at(32, 32), kRed);
  layer.line(-kFar, -kFar, kFar, kFar, &hairline);
  // The low byte is red, which is 0xFF in the fill below and 0 in the line, so a small value means
  // the line was drawn.
  EXPECT_LT(at(20, 20) & 0xFF, 0x40u);  // antialiased along the diagonal
  // The ellipse takes a centre and two radii. Centred on the corner it covers the whole device,
  // whereas an ellipse inscribed in that box would miss the pixel at 32, 32.
  layer.ellipse(0, 0, kFar, kFar, &hairline, &blue);
  EXPECT_EQ(at(32, 32), kBlue);

  zvt::Pen wide(kBlack, 0);
  wide.setWidth(kFar);
  layer.line(0, 0, 1, 1, &wide);
  zvt::Pen zeroDashes(kBlack, 0);
  zeroDashes.setStyle(zvt::PenStyle::UserDash);
  zeroDashes.setDashes({0, 0});
  layer.line(0, 0, 10, 10, &zeroDashes);
  // Null arrays with a count, and counts of zero with or without an array, must be turned away
  // before a point is read.
  layer.polygon(nullptr, 5, &hairline, &red);
  layer.polygon(huge, 0, &hairline, &red);
  layer.polyline(nullptr, 0, &hairline);
  layer.polyPolygon(huge, nullptr, 3, &hairline, &red);
  layer.rect(5, 5, 5, 5, &hairline, &red);
  layer.ellipse(5, 5, 0, 0, &hairline, &red);
  const tagSOBITMAPHEADER header{52, 2, 2, 32, 8};
  const unsigned char pixels[16] = {};
  layer.bitmap(-kFar, -kFar, kFar, kFar, header, pixels, sizeof pixels, nullptr, 0);
  layer.floodFill(kFar, -kFar, kRed);
  layer.setPixel(-kFar, kFar, kRed);
  // A Cairo context keeps its first error, so one check here answers for all the calls above.
  expectHealthy();

  // Plain drawing must still work after all of this, with no clip or transform left behind.
  layer.rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(1, 1), kRed);
}

TEST_F(LayerTest, PalettedBitmapsAreCheckedAgainstTheirData) {
  // Two by two pixels of 8 bits, rows padded to four bytes.
  const tagSOBITMAPHEADER header{52, 2, 2, 8, 4};
  const unsigned char pixels[] = {0, 1, 0, 0, 1, 0, 0, 0};
  const unsigned palette[] = {kRed, kBlue};
  layer.bitmap(0, 0, 20, 20, header, pixels, sizeof pixels, palette, 2);
  // Each source pixel becomes a ten-pixel square. The rows are 0, 1 and 1, 0 without their
  // padding, which gives a checkerboard with the first row on top.
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(15, 5), kBlue);
  EXPECT_EQ(at(5, 15), kBlue);
  EXPECT_EQ(at(15, 15), kRed);

  // An index past the palette, or pixels short of the header's sizes, draw nothing.
  layer.bitmap(30, 0, 50, 20, header, pixels, sizeof pixels, palette, 1);
  // Five bytes remain, but the last pixel of the second row is at offset 5, so the data is short
  // even without counting the final padding.
  layer.bitmap(30, 0, 50, 20, header, pixels, sizeof pixels - 3, palette, 2);
  // Index 0 here is in the palette and its byte is present, so white shows that the whole bitmap
  // is refused and not just the bad pixels.
  EXPECT_EQ(at(35, 5), kWhite);
  EXPECT_EQ(at(45, 15), kWhite);
}

TEST_F(LayerTest, FloodFillStopsAtOtherColoursAndTheClip) {
  layer.rect(10, 10, 30, 30, &hairline, nullptr);
  layer.floodFill(20, 20, kRed);
  EXPECT_EQ(at(20, 20), kRed);
  // The fill spreads over the connected white area up to the black outline, which keeps its colour
  // and shields the outside.
  EXPECT_EQ(at(11, 11), kRed);
  EXPECT_EQ(at(10, 20), kBlack);
  EXPECT_EQ(at(5, 5), kWhite);

  auto region = layer.regionFactory().createRegion(layer);
  region->combineRect(layer, {0, 0, 64, 40}, zvt::RegionMode::Copy);
  layer.selectClipRegion(*region, zvt::RegionMode::Copy);
  // The white area goes on below row 40, so only the clip can stop the fill there.
  layer.floodFill(5, 5, kBlue);
  EXPECT_EQ(at(5, 35), kBlue);
  EXPECT_EQ(at(5, 45), kWhite);
  // Single pixels obey the clip as well: row 50 is outside it and row 30 inside.
  layer.setPixel(5, 50, kBlue);
  EXPECT_EQ(at(5, 50), kWhite);
  layer.setPixel(5, 30, kRed);
  EXPECT_EQ(at(5, 30), kRed);
}

TEST_F(LayerTest, HatchesAndGradients) {
  zvt::Brush hatch;
  hatch.setHatchedBrush(kBlack, zvt::HatchStyle::Horizontal);
  layer.rect(0, 0, 16, 16, nullptr, &hatch);
  EXPECT_EQ(at(3, 8), kBlack);
  EXPECT_EQ(at(3, 12), kWhite);

  // A linear gradient at 0 degrees runs from its last stop on the left to its first on the right.
  zvt::Brush gradient;
  SOGRADIENTtag record;
  gradient.setGradientBrush(record, {{0, kRed, 0}, {100, kBlue, 0}});
  layer.rect(0, 32, 64, 48, nullptr, &gradient);
  // The low byte is red and the high one blue. The limits leave some room because the centres of
  // the end pixels lie half a pixel inside the gradient.
  EXPECT_LT(at(0, 40) & 0xFF, 0x10u);
  EXPECT_GT(at(0, 40) >> 16, 0xF0u);
  EXPECT_GT(at(63, 40) & 0xFF, 0xF0u);
}

TEST_F(LayerTest, DeviceContextEntriesSaveTheClipAndInvert) {
  HVDC__* handle = layer.getDeviceContext();
  auto region = layer.regionFactory().createRegion(layer);
  region->combineRect(layer, {0, 0, 10, 10}, zvt::RegionMode::Copy);
  // Saved while no clip is in force, so restoring must lift the small clip selected next. The
  // pixel at 30, 30 lies outside that clip and shows whether it did.
  const std::int16_t state = zvt::deviceContext::saveState(handle);
  EXPECT_NE(state, 0);
  layer.selectClipRegion(*region, zvt::RegionMode::Copy);
  EXPECT_TRUE(zvt::deviceContext::restoreState(handle, state));
  layer.rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(30, 30), kRed);

  zvt::deviceContext::invertRect(handle, {0, 0, 32, 32});
  // Inverting flips every colour bit: red 0x0000FF becomes 0xFFFF00. A second inversion of the
  // same area restores it.
  EXPECT_EQ(at(5, 5), 0xFFFF00u);
  EXPECT_EQ(at(40, 40), kRed);
  zvt::deviceContext::invertRect(handle, {0, 0, 32, 32});
  EXPECT_EQ(at(5, 5), kRed);
  // No state was saved under 5, so there is nothing to restore.
  EXPECT_FALSE(zvt::deviceContext::restoreState(handle, 5));
}

TEST_F(LayerTest, SelectionBoxOutlinesByInvertingAndErasesToWhatWasThere) {
  // Red on the left and white on the right let one edge of the box show inversion on two
  // backgrounds.
  layer.rect(0, 0, 32, 64, nullptr, &red);
  zvt::SelectionRect box;
  // The drag runs from the lower right to the upper left, and rect() still returns the corners in
  // ascending order.
  box.setStart(40, 40);
  box.setEnd(8, 8);
  EXPECT_EQ(box.rect(), (GDIRECTtag{8, 8, 40, 40}));
  box.draw(layer.getDeviceContext(), zvt::MappingMode());
  EXPECT_EQ(at(9, 8), 0xFFFF00u);  // a dot on red, inverted
  EXPECT_EQ(at(32, 8), kBlack);    // a dot on white
  EXPECT_EQ(at(13, 8), kRed);      // a gap
  EXPECT_EQ(at(20, 20), kRed);     // inside
  box.animate(layer.getDeviceContext());
  EXPECT_EQ(at(12, 8), 0xFFFF00u);  // the dots have moved on by a pixel
  EXPECT_EQ(at(8, 8), kRed);
  // Erasing has to undo the dots where animate left them, not where draw first put them. It
  // returns true only while a box is shown, so the second call reports false.
  EXPECT_TRUE(box.erase(layer.getDeviceContext()));
  EXPECT_FALSE(box.erase(layer.getDeviceContext()));
  // These columns include dots from before and after the move, gaps and a point further along, so
  // a remnant of either pattern would show.
  for (const int x : {8, 9, 12, 13, 20}) EXPECT_EQ(at(x, 8), kRed);
  EXPECT_EQ(at(32, 8), kWhite);
}

}  // namespace
}  // namespace host::test
