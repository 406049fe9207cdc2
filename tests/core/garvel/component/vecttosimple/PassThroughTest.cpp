/*
 * Sends hotspots, markers, bitmaps, clip regions and embedded-object frames through the fixture's
 * `adapter` and checks what its receiver gets, with and without a transform. The receiver, `sink`,
 * turns the calls into text, and `lines()` returns that text in call order for the whole test so
 * far. `sink.lastPoints` and `sink.lastObject` describe the latest call, so they have to be
 * checked before the next one replaces them. The frame tests also change `info`, the header state
 * that the adapter consults while it draws, so it matters between which calls they change it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Fixture.h"
#include "zvt/style/RectBorderStyle.h"

using ::testing::ElementsAre;

namespace vecttosimple::test {
namespace {

using PassThroughTest = AdapterTest;

// No terminating zero follows the two characters, so the tip has to be read by the length of 2
// that is passed with it.
const unsigned short kTip[] = {u'h', u'i'};

// The quarter turn maps (x,y) to (y,-x), so the corner (10,20) lands on (20,-10). The corners keep
// their order from top left by way of top right, and the four-point form is used even without a
// transform, so the receiver sees one kind of hotspot in both cases.
TEST_F(PassThroughTest, MakesRectangularHotspotsFourPointPolygons) {
  const zvt::TransformStack quarter = turn(900);
  // The cast gives both entries the same type; a bare nullptr beside a pointer would leave the
  // list's type undeducible.
  for (const zvt::TransformStack* t : {static_cast<const zvt::TransformStack*>(nullptr), &quarter}) {
    adapter.setTooltipHotspot(0, 0, 10, 20, kTip, 2, t);
    adapter.setBorderHotspot(0, 0, 10, 20, &pen, t);
    // The marker's own point turns along with the rectangle, from (5,5) to (5,-5). Colours hold
    // red in the low byte, so 0xFF prints as #FF0000.
    adapter.setMarkerHotspot(0, 0, 10, 20, 5, 5, 3, 0xFF, t);
    adapter.setAnnotationHotspot(0, 0, 10, 20, {4, 2}, u"target", u"tip", t);
  }
  EXPECT_THAT(lines(), ElementsAre("setTooltipHotspot (0,0) (10,0) (10,20) (0,20) \"hi\"",
                                   "setBorderHotspot (0,0) (10,0) (10,20) (0,20) pen(0,0,#000000)",
                                   "setMarkerHotspot (0,0) (10,0) (10,20) (0,20) (5,5) type=3 #FF0000",
                                   "setAnnotationHotspot (0,0) (10,0) (10,20) (0,20) @4:2 \"tip\"",
                                   "setTooltipHotspot (0,0) (0,-10) (20,-10) (20,0) \"hi\"",
                                   "setBorderHotspot (0,0) (0,-10) (20,-10) (20,0) pen(0,0,#000000)",
                                   "setMarkerHotspot (0,0) (0,-10) (20,-10) (20,0) (5,-5) type=3 #FF0000",
                                   "setAnnotationHotspot (0,0) (0,-10) (20,-10) (20,0) @4:2 \"tip\""));
}

TEST_F(PassThroughTest, MovesPolygonHotspotsAndKeepsTheCallersPointsWithoutATransform) {
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {5, 8}};
  const zvt::TransformStack moved = shift(5, 5);
  adapter.setTooltipHotspot(triangle, 3, kTip, 2, nullptr);
  // This compares addresses, not coordinates: without a transform the receiver gets the caller's
  // array itself.
  EXPECT_EQ(sink.lastPoints, triangle);
  adapter.setMarkerHotspot(triangle, 3, 1, 1, 2, 0, &moved);
  adapter.setBorderHotspot(triangle, 3, nullptr, &moved);
  adapter.setAnnotationHotspot(triangle, 3, {1, 0}, u"target", u"tip", &moved);
  // A negative count yields an empty point list under a transform, and the call still reaches the
  // receiver with its tip.
  adapter.setTooltipHotspot(triangle, -1, kTip, 2, &moved);
  EXPECT_THAT(lines(),
              ElementsAre("setTooltipHotspot (0,0) (10,0) (5,8) \"hi\"",
                          "setMarkerHotspot (5,5) (15,5) (10,13) (6,6) type=2 #000000",
                          "setBorderHotspot (5,5) (15,5) (10,13) nopen",
                          "setAnnotationHotspot (5,5) (15,5) (10,13) @1:0 \"tip\"", "setTooltipHotspot () \"hi\""));
}

TEST_F(PassThroughTest, MovesPointsCornersAndClipRegions) {
  const zvt::TransformStack moved = shift(5, 5);
  const GDIPOINTtag triangles[] = {{0, 0}, {10, 0}, {5, 8}, {20, 0}, {30, 0}, {25, 8}};
  const unsigned int counts[] = {3, 3};
  const tagSOBITMAPHEADER header{52, 2, 2};
  adapter.drawMarker(1, 2, 4, 0xFF00, &moved);
  adapter.setPixel(1, 2, 0xFF00, &moved);
  adapter.floodFill(1, 2, 0xFF00, &moved);
  // The pixel pointer is null although 16 bytes are announced, so a plain shift must move the
  // destination rectangle without reading pixels.
  adapter.bitmap(0, 0, 10, 10, header, nullptr, 16, nullptr, 0, &moved);
  adapter.rect(0, 0, 10, 10, zvt::RectBorderStyle(), &moved);
  adapter.addClipRegion(triangles, 3, ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, &moved);
  // The counts cut one flat array into polygons, here 3 + 3 = 6 points. All six have to be moved
  // while the split stays as it was.
  adapter.addClipRegion(triangles, counts, 2, ZVClipModetag::Union, ZVPolyFillModetag::Winding, &moved);
  adapter.addClipRegion(triangles, counts, 2, ZVClipModetag::Union, ZVPolyFillModetag::Winding, nullptr);
  // Refers to the last call, the one without a transform; for the call before it the receiver was
  // given moved points.
  EXPECT_EQ(sink.lastPoints, triangles);
  EXPECT_THAT(lines(), ElementsAre("drawMarker (6,7) type=4 #00FF00", "setPixel (6,7) #00FF00",
                                   "floodFill (6,7) #00FF00", "bitmap [5,5,15,15] 2x2 bytes=16 palette=0",
                                   "rect [5,5,15,15] border", "addClipRegion (5,5) (15,5) (10,13) mode=1 fill=1",
                                   "addClipRegion {3,3} (5,5) (15,5) (10,13) (25,5) (35,5) (30,13) mode=2 fill=2",
                                   "addClipRegion {3,3} (0,0) (10,0) (5,8) (20,0) (30,0) (25,8) mode=2 fill=2"));
}

// A mirror takes a line's end at the bottom of the integer range past its top: the end moves along the line to where
// it leaves the range, so that the line keeps its direction where a saturated end would turn it.
TEST_F(PassThroughTest, KeepsTheDirectionOfALineThatAMirrorTakesPastTheIntegers) {
  constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
  zvt::TransformStack mirror;
  // The matrix computes x' = 5760 - x and leaves y alone.
  mirror.pushMatrix(zvt::Matrix{-1, 0, 0, 1, 5760, 0});
  // The first end would land at x = 2147489408, which is 5761 past the largest int. Moving it 5761
  // back along the diagonal also takes y from -2147483648 to -2147477887. The other end stays in
  // range at 5760 - 2147483647 = -2147477887.
  adapter.line(kLow, kLow, kHigh, kHigh, &pen, &mirror);
  adapter.line(0, 0, 100, 50, &pen, &mirror);
  EXPECT_THAT(lines(), ElementsAre("line (2147483647,-2147477887) (-2147477887,2147483647) pen(0,0,#000000)",
                                   "line (5760,0) (5660,50) pen(0,0,#000000)"));
}

// A turned bitmap reaches the device upright: a quarter turn moves its pixels, any other turn lays them out again
// over the turned corners' bounds, cut to the corners for that one call; the document's clip is then put back as it
// was, switched off again where it was off.
TEST_F(PassThroughTest, DrawsATurnedBitmapUprightAndPutsTheClipBack) {
  const GDIPOINTtag triangle[] = {{0, 0}, {100, 0}, {50, 80}};
  const tagSOBITMAPHEADER header{52, 2, 1, 32, 8};
  const unsigned char bits[8] = {};
  // Angles are in tenths of a degree, so 450 is 45 degrees.
  const zvt::TransformStack quarter = turn(900), eighth = turn(450);
  // The document's own clip has to be in place before the bitmaps, because the adapter must
  // remember it to add it again afterwards.
  adapter.addClipRegion(triangle, 3, ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, nullptr);
  // The far corner (20,10) lands on (10,-20), so the destination's last y is smaller than its
  // first. The 2x1 pixels become 1x2 with the same 8 bytes, and the clip is not touched.
  adapter.bitmap(0, 0, 20, 10, header, bits, 8, nullptr, 0, &quarter);
  // The corners land on (0,0), (14,-14), (21,-7) and (7,7). Their bounds are 21 by 21, and at 4
  // bytes a pixel that makes 21 * 21 * 4 = 1764 bytes.
  adapter.bitmap(0, 0, 20, 10, header, bits, 8, nullptr, 0, &eighth);
  adapter.setClipping(0);
  // With clipping off, the corners arrive with mode 5 instead of 1. Adding the triangle again
  // afterwards is not enough to restore the state; `setClipping 0` has to follow it.
  adapter.bitmap(0, 0, 20, 10, header, bits, 8, nullptr, 0, &eighth);
  EXPECT_THAT(lines(), ElementsAre("addClipRegion (0,0) (100,0) (50,80) mode=1 fill=1",
                                   "bitmap [0,0,10,-20] 1x2 bytes=8 palette=0",
                                   "addClipRegion (0,0) (14,-14) (21,-7) (7,7) mode=1 fill=2",
                                   "bitmap [0,-14,21,7] 21x21 bytes=1764 palette=0", "clearClipRegion",
                                   "addClipRegion (0,0) (100,0) (50,80) mode=1 fill=1", "setClipping 0",
                                   "addClipRegion (0,0) (14,-14) (21,-7) (7,7) mode=5 fill=2",
                                   "bitmap [0,-14,21,7] 21x21 bytes=1764 palette=0", "clearClipRegion",
                                   "addClipRegion (0,0) (100,0) (50,80) mode=1 fill=1", "setClipping 0"));
}

TEST_F(PassThroughTest, TurnsAnObjectFrameToTheBoundsOfItsTransformedRectangle) {
  const zvt::TransformStack quarter = turn(900);
  SOFRAMEtag frame;
  frame.originX = 10;
  frame.originY = 10;
  frame.width = 100;
  frame.height = 50;
  SOEMBEDDEDOBJECTtag object;
  object.naturalWidth = 40;
  object.naturalHeight = 30;
  object.displayWidth = 20;
  object.displayHeight = 10;
  object.cropLeft = 4;
  object.cropTop = 2;
  object.cropRight = 6;
  object.cropBottom = 8;
  adapter.objectFrame(frame, object, 7, nullptr, nullptr);
  // The frame covers x 10 to 110 and y 10 to 60. Turned, it covers x 10 to 60 and y -110 to -10,
  // hence the origin (10,-110) and the size 50x100.
  adapter.objectFrame(frame, object, 7, &quarter, nullptr);
  // Without the `SizesFollowTransform` flag, the object's sizes and crops stay as they were
  // although its frame has turned.
  EXPECT_EQ(sink.lastObject.naturalWidth, 40u);
  EXPECT_EQ(sink.lastObject.cropLeft, 4);

  object.flags = static_cast<std::uint32_t>(EmbeddedObjectFlag::SizesFollowTransform);
  adapter.objectFrame(frame, object, 7, &quarter, nullptr);
  // A reference into the sink, not a copy, so the checks on it have to come before the next
  // `objectFrame` call.
  const SOEMBEDDEDOBJECTtag& turned = sink.lastObject;
  EXPECT_EQ(turned.naturalWidth, 30u);
  EXPECT_EQ(turned.naturalHeight, 40u);
  EXPECT_EQ(turned.displayWidth, 10u);
  EXPECT_EQ(turned.displayHeight, 20u);
  // The crops turn with the graphic, counter-clockwise: its top to the left, its left to the bottom.
  EXPECT_EQ(turned.cropLeft, 2);
  EXPECT_EQ(turned.cropTop, 6);
  EXPECT_EQ(turned.cropRight, 8);
  EXPECT_EQ(turned.cropBottom, 4);

  // A page whose x runs leftward puts the frame left of its origin, also where the transform moves nothing (a page's
  // two mirrors under its half turn).
  info.xDirection = -1;
  // With the leftward direction the frame covers x -90 to 10. Under the quarter turn below, that
  // span becomes y -10 to 90, so the origin is (10,-10) instead of (10,-110).
  adapter.objectFrame(frame, object, 7, &identity, nullptr);
  adapter.objectFrame(frame, object, 7, nullptr, nullptr);
  adapter.objectFrame(frame, object, 7, &quarter, nullptr);
  EXPECT_THAT(lines(), ElementsAre("objectFrame (10,10) 100x50 item=7", "objectFrame (10,-110) 50x100 item=7",
                                   "objectFrame (10,-110) 50x100 item=7", "objectFrame (-90,10) 100x50 item=7",
                                   "objectFrame (-90,10) 100x50 item=7", "objectFrame (10,-10) 50x100 item=7"));
}

TEST_F(PassThroughTest, AsksForTheHeaderToPlaceAFrame) {
  // The section's directions say which corner a frame's origin is, with a transform or without one.
  info.headerRead = false;
  const zvt::TransformStack moved = shift(1, 1);
  // Both calls have to fail before anything reaches the receiver, which the empty transcript
  // confirms.
  EXPECT_THROW(adapter.objectFrame({}, {}, 1, nullptr, nullptr), zvt::Exception);
  EXPECT_THROW(adapter.objectFrame({}, {}, 1, &moved, nullptr), zvt::Exception);
  EXPECT_THAT(lines(), ElementsAre());
}

}  // namespace
}  // namespace vecttosimple::test
