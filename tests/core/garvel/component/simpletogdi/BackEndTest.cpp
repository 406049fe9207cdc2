/*
 * Drives the screen back end through its public calls and checks the pixels, page fields and host
 * messages that result. Most tests start a section, draw or change state, and then sample single
 * pixels on both sides of an edge, so a wrong clip, scale or group state shows up as a wrong
 * colour. The device keeps its pixels between drawings, which is why a test clears it to white
 * before a second picture. State that belongs to a section, such as hidden groups and hotspots, is
 * checked by starting another one, while the palette is expected to survive that.
 */
#include <cstring>

#include "BackEndFixture.h"
#include "garvel/interfaces/ZVDocument.h"
#include "zvt/base/Exception.h"
#include "zvt/geometry/VArc.h"
#include "zvt/style/RectBorderStyle.h"

namespace simpletogdi::test {
namespace {

// Reads a value out of raw bytes. Copying avoids any demand on the alignment of the offset; T must
// be trivially copyable, and offset plus its size must lie within the bytes.
template <typename T>
T field(const std::vector<std::byte>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST_F(BackEndTest, RecordDescribesTheComponent) {
  EXPECT_EQ(record.identifier(), "urn:x-zvt:c:simpletogdi");
  EXPECT_EQ(record.vendor(), "Talvor");
  using Address = zvt::InterfaceAddress;
  constexpr auto up = ZVComponentPorttag::Upstream, owner = ZVComponentPorttag::Owner;
  constexpr auto zvt = ZVProtocoltag::Zvt;
  EXPECT_EQ(record.interfaces(),
            (std::vector<Address>{
                {up, zvt, 6001}, {up, zvt, 6003}, {up, zvt, 6005}, {owner, zvt, 6038}, {owner, zvt, 6009}}));
  ASSERT_EQ(record.references().size(), 2u);
  EXPECT_TRUE(record.references()[0].required);
  EXPECT_FALSE(record.references()[1].required);
  std::vector<std::uint32_t> parameters;
  for (const auto& parameter : record.parameters()) parameters.push_back(parameter.id);
  // The lists are compared as whole vectors, so the order of the entries is checked as well as
  // their content.
  EXPECT_EQ(parameters, (std::vector<std::uint32_t>{0x1C020010, 0x1C020011, 0x1C020030, 0x1C020012}));
}

TEST_F(BackEndTest, NestedHoldsTakeTheContextOnceAndGiveTheBlockItsOwnBack) {
  startSection();
  // 0x1234 and 77 stand for a context and a palette that the host had selected itself; the last
  // release must bring back exactly these.
  page().set(zvt::PageField::CurrentDeviceContext, std::uint64_t{0x1234});
  page().set(zvt::PageField::CurrentPalette, HVPALETTE{77});
  gdi->releaseDC();  // no hold: nothing changes
  EXPECT_EQ(page().get<std::uint64_t>(zvt::PageField::CurrentDeviceContext), 0x1234u);

  HVDC__* dc = gdi->holdDC();
  EXPECT_EQ(dc, layer.getDeviceContext());
  // The inner hold returns the same context and leaves the page's counter at 1: nesting is counted
  // in the back end, not in the block.
  EXPECT_EQ(gdi->holdDC(), dc);
  EXPECT_EQ(page().get<std::uint64_t>(zvt::PageField::CurrentDeviceContext), reinterpret_cast<std::uint64_t>(dc));
  EXPECT_EQ(page().get<std::uint16_t>(zvt::PageField::DeviceContextCounter), 1);
  const auto sectionPalette = page().get<HVPALETTE>(zvt::PageField::CurrentPalette);
  EXPECT_NE(sectionPalette, 77u);
  EXPECT_NE(sectionPalette, 0u);
  // This ends only the inner hold, so the page still shows the section's context. The second
  // release restores the host's values and takes the counter to 0.
  gdi->releaseDC();
  EXPECT_EQ(page().get<std::uint16_t>(zvt::PageField::DeviceContextCounter), 1);
  gdi->releaseDC();
  EXPECT_EQ(page().get<std::uint64_t>(zvt::PageField::CurrentDeviceContext), 0x1234u);
  EXPECT_EQ(page().get<HVPALETTE>(zvt::PageField::CurrentPalette), 77u);
  EXPECT_EQ(page().get<std::uint16_t>(zvt::PageField::DeviceContextCounter), 0);
  EXPECT_EQ(gdi->holdCount(), 0);
}

TEST_F(BackEndTest, PaletteLastsAcrossSectionsUnlessHandedToTheHost) {
  startSection();
  // Read before any hold. The check for 0 further down shows that starting a section alone does
  // not put a palette into the page; holding the context does.
  const auto first = page().get<HVPALETTE>(zvt::PageField::CurrentPalette);
  gdi->holdDC();
  const auto selected = page().get<HVPALETTE>(zvt::PageField::CurrentPalette);
  gdi->releaseDC();
  startSection();
  gdi->end_document();
  gdi->holdDC();
  EXPECT_EQ(page().get<HVPALETTE>(zvt::PageField::CurrentPalette), selected);  // the same palette, kept
  gdi->releaseDC();
  EXPECT_EQ(first, 0u);

  std::array<std::byte, 128> drawToRect{};
  setParameter(ScreenParameter::DrawToRect, drawToRect.data());
  // With this field set, the next section start writes the palette's handle into the host's
  // rectangle record, at offset 80, and ownership moves to the host.
  page().set(zvt::PageField::PaletteHandOver, std::uint16_t{1});
  startSection();
  EXPECT_EQ(field<HVPALETTE>({drawToRect.begin(), drawToRect.end()}, 80), selected);
  gdi->end_document();
  startSection();  // a handed-over palette is the host's: the next document makes its own
  gdi->holdDC();
  // The old palette still exists, because the host has not freed it yet, so its handle cannot be
  // reused and a different value proves that a new palette was made.
  EXPECT_NE(page().get<HVPALETTE>(zvt::PageField::CurrentPalette), selected);
  gdi->releaseDC();
  // This one is handed over too, and the host frees both.
  const auto second = field<HVPALETTE>({drawToRect.begin(), drawToRect.end()}, 80);
  EXPECT_NE(second, selected);
  DUDeletePalette(&block, selected);
  DUDeletePalette(&block, second);
}

TEST_F(BackEndTest, DestroyNeedsNoGenerationContext) {
  // The component that lends the block may already be gone when the back end is destroyed.
  startSection();
  // Reset here because attaching and starting the section may already have asked for the context;
  // only the calls made by destroy are to count.
  genContext.calls = 0;
  gdi->destroy();
  EXPECT_EQ(genContext.calls, 0);
}

TEST_F(BackEndTest, HiddenGroupsSuppressDrawingUntilTheOuterGroupEnds) {
  startSection();
  gdi->beginGroup(true);
  // A visible group inside a hidden one stays hidden. Ending it must not end the suppression
  // either, so the second rectangle is still left out and only the third, drawn after the outer
  // endGroup, appears.
  gdi->beginGroup(false);
  gdi->rect(0, 0, 10, 10, nullptr, &red);
  gdi->endGroup();
  gdi->rect(10, 0, 20, 10, nullptr, &red);
  EXPECT_TRUE(gdi->suppressed());
  gdi->endGroup();
  gdi->rect(20, 0, 30, 10, nullptr, &red);
  EXPECT_EQ(at(5, 5), kWhite);
  EXPECT_EQ(at(15, 5), kWhite);
  EXPECT_EQ(at(25, 5), kRed);
  try {
    // The two groups are already closed, so this one has no partner and must throw instead of
    // taking the depth below zero.
    gdi->endGroup();
    FAIL() << "an endGroup without a group";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::OutOfRange);
  }
}

TEST_F(BackEndTest, ARepaintInsideAHiddenGroupDrawsAgain) {
  startSection();
  gdi->beginGroup(true);
  // The hidden group is left open on purpose, as when a paint is broken off. A new section must
  // forget it, or everything drawn afterwards would stay invisible.
  startSection();
  gdi->rect(0, 0, 10, 10, nullptr, &red);
  EXPECT_EQ(at(5, 5), kRed);
}

TEST_F(BackEndTest, ClipModesCombineWithThePreviousClip) {
  startSection();
  const GDIPOINTtag left[] = {{0, 0}, {40, 0}, {40, 64}, {0, 64}};
  const GDIPOINTtag top[] = {{24, 0}, {64, 0}, {64, 32}, {24, 32}};
  gdi->addClipRegion(left, 4, ZVClipModetag::Copy, ZVPolyFillModetag::Alternate);
  // The left region covers x 0 to 40 and the top one x 24 to 64 down to y 32, so their
  // intersection is x 24 to 40, y 0 to 32. Of the three samples only (30, 10) lies in it; (10, 10)
  // is in the left region alone and (50, 10) in the top one alone.
  gdi->addClipRegion(top, 4, static_cast<ZVClipModetag>(7), ZVPolyFillModetag::Alternate);  // taken as intersect
  gdi->rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(30, 10), kRed);
  EXPECT_EQ(at(10, 10), kWhite);
  EXPECT_EQ(at(50, 10), kWhite);

  device.clear(kWhite);
  // The previous clip lies wholly within the left region, so the exclusive or cuts it out: (10,
  // 10) is now drawn and (30, 10) is not.
  gdi->addClipRegion(left, 4, ZVClipModetag::Xor, ZVPolyFillModetag::Alternate);
  gdi->rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(30, 10), kWhite);

  device.clear(kWhite);
  gdi->clearClipRegion();
  gdi->rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(50, 50), kRed);
}

TEST_F(BackEndTest, ClippingSwitchedOffStaysOffAcrossSteps) {
  startSection();
  const GDIPOINTtag square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  gdi->addClipRegion(square, 4, ZVClipModetag::Copy, ZVPolyFillModetag::Alternate);
  gdi->setClipping(0);
  // Ending one step and beginning another must not select the region again while clipping is off.
  gdi->endExecute();
  gdi->beginExecute(false);
  gdi->rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(30, 30), kRed);

  device.clear(kWhite);
  // The region was kept while clipping was off, so switching it on brings back the 10 by 10 square
  // without adding it again.
  gdi->setClipping(1);
  gdi->rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(30, 30), kWhite);
  gdi->endExecute();
}

// A window confines the picture to the page by a clip of its own: here the device's left half. The picture's clip
// regions, in every mode, and its clipping switched off (a callout's pointer leaving its node) keep within it.
class BroughtClipTest : public BackEndTest {
protected:
  void bringClip() {
    device.clear(kWhite);
    const auto page = layer.regionFactory().createRegion(layer);
    page->combineRect(layer, {0, 0, kSize / 2, kSize}, zvt::RegionMode::Copy);
    // The clip has to be on the layer before the section starts, so that the back end finds it
    // there as the host's own and not as one of the picture's.
    layer.selectClipRegion(*page, zvt::RegionMode::Copy);
    startSection();
  }
  void fill() {
    device.clear(kWhite);
    gdi->rect(0, 0, kSize, kSize, nullptr, &red);
  }
  /// A band along the top, across both halves.
  static constexpr GDIPOINTtag kBand[] = {{0, 0}, {kSize, 0}, {kSize, 10}, {0, 10}};
};

TEST_F(BroughtClipTest, ClipRegionsStayInsideIt) {
  struct Case {
    ZVClipModetag mode;
    ColorRef inBandOnThePage;
    ColorRef belowTheBandOnThePage;
  };
  // The band covers y 0 to 10 over the full width, and the page clip ends at x 32. Union therefore
  // fills the whole left half, and Xor all of it except the band. The samples at x 40 must stay
  // white in each mode, though Copy, Union and Xor would colour the band there if the page clip
  // were ignored.
  for (const Case& c : {Case{ZVClipModetag::Copy, kRed, kWhite}, Case{ZVClipModetag::Union, kRed, kRed},
                        Case{ZVClipModetag::Xor, kWhite, kRed}, Case{ZVClipModetag::Intersect, kRed, kWhite}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    bringClip();
    gdi->addClipRegion(kBand, 4, c.mode, ZVPolyFillModetag::Alternate);
    fill();
    EXPECT_EQ(at(20, 5), c.inBandOnThePage);
    EXPECT_EQ(at(20, 30), c.belowTheBandOnThePage);
    EXPECT_EQ(at(40, 5), kWhite);
    EXPECT_EQ(at(40, 30), kWhite);
  }
}

TEST_F(BroughtClipTest, ClippingSwitchedOffKeepsIt) {
  for (const bool pictureClips : {false, true}) {
    SCOPED_TRACE(pictureClips ? "after a clip of the picture" : "without a clip of the picture");
    // Clip and section are set up anew for each pass, so the band from one pass cannot leak into
    // the next.
    bringClip();
    if (pictureClips) gdi->addClipRegion(kBand, 4, ZVClipModetag::Copy, ZVPolyFillModetag::Alternate);
    gdi->setClipping(0);
    fill();
    // With clipping off, a point below the band is drawn even if the picture had clipped to the
    // band, while the right half stays closed.
    EXPECT_EQ(at(20, 30), kRed);
    EXPECT_EQ(at(40, 30), kWhite);

    gdi->setClipping(1);
    fill();
    EXPECT_EQ(at(20, 5), kRed);
    // Switching back on restores the band if there was one. Without one, only the page clip
    // remains and the whole left half is drawn.
    EXPECT_EQ(at(20, 30), pictureClips ? kWhite : kRed);
    EXPECT_EQ(at(40, 5), kWhite);
  }
}

TEST_F(BackEndTest, SetClippingBeforeAnyRegionSelectsNothing) {
  startSection();
  // With no region to select, this must leave the device open rather than apply an empty clip that
  // would swallow all output.
  gdi->setClipping(1);
  gdi->rect(0, 0, 64, 64, nullptr, &red);
  EXPECT_EQ(at(60, 60), kRed);
}

TEST_F(BackEndTest, ThinSolidFillsGetAnOutlineOfTheirColourWhenTheStreamAsks) {
  // 15 logical units to a pixel: a polygon one unit wide covers a fifteenth of a pixel column.
  zvt::MappingMode mapping;
  mapping.setMode(zvt::MapMode::Scaled);
  mapping.setWindowExtent(1440, 1440);
  mapping.setViewportExtent(96, 96);
  layer.setMappingMode(mapping);
  info.dpi = 1440;
  startSection(0, 1440);
  const GDIPOINTtag sliver[] = {{150, 0}, {151, 0}, {151, 600}, {150, 600}, {150, 0}};
  gdi->polygon(sliver, 5, nullptr, &red);
  // The sliver starts at 150 / 15 = pixel 10. A fifteenth of red over white leaves green at about
  // 255 * 14 / 15 = 238, or 0xEE, which is above the limit of 0xE0.
  EXPECT_GT(at(10, 20) & 0xFF00, 0xE000u);  // barely tinted
  // Changed in the middle of the section: the next polygon must already follow it.
  info.options = 0x10000;
  // The last point does not repeat the first, so this polygon is not closed and gets no outline.
  // It lies at 300 / 15 = pixel 20, clear of the closed sliver at pixel 10.
  const GDIPOINTtag open[] = {{300, 0}, {301, 0}, {301, 600}, {300, 600}};
  gdi->polygon(open, 4, nullptr, &red);
  gdi->polygon(sliver, 5, nullptr, &red);
  EXPECT_EQ(at(10, 20), kRed);
  EXPECT_GT(at(20, 20) & 0xFF00, 0xE000u);  // open: unchanged
}

TEST_F(BackEndTest, RotatedPiesAreFlattenedAndArrowsDrawnAtLineEnds) {
  startSection();
  const zvt::VArc quarter(GDIPOINTtag{32, 32}, 0.0f, 1.5707964f, 20, 20, 0.1f);
  gdi->pie(quarter, nullptr, &red);
  // The centre is (32, 32). This sample lies to its right and below, the next one to its left and
  // below, so a pie swept to the wrong side fails.
  EXPECT_EQ(at(38, 42), kRed);
  EXPECT_EQ(at(26, 42), kWhite);

  device.clear(kWhite);
  zvt::Pen arrow(kBlack, 0);
  arrow.setWidth(2);
  arrow.setLineEnd(zvt::LineEndStyle{ZVLineEndTypetag::Triangle, 4, 4});
  gdi->line(4, 10, 50, 10, &arrow);
  EXPECT_EQ(at(20, 10), kBlack);
  EXPECT_EQ(at(44, 8), kBlack);  // the head is wider than the line
  EXPECT_EQ(at(20, 8), kWhite);

  // A line whose points coincide has no direction for its decorations: it is the dot its pen draws without them.
  device.clear(kWhite);
  // At width 8 the dot reaches about 4 pixels from its centre, so (30, 37) stays white unless a
  // decoration is drawn as well.
  arrow.setWidth(8);
  gdi->line(30, 30, 30, 30, &arrow);
  const GDIPOINTtag same[] = {{50, 30}, {50, 30}, {50, 30}, {50, 30}, {50, 30}};
  gdi->polyline(same, 5, &arrow);
  EXPECT_EQ(at(30, 30), kBlack);
  EXPECT_EQ(at(50, 30), kBlack);
  EXPECT_EQ(at(30, 37), kWhite);
}

TEST_F(BackEndTest, MarkersAreASixteenthOfAnInch) {
  zvt::MappingMode mapping;
  mapping.setMode(zvt::MapMode::Scaled);
  mapping.setWindowExtent(1440, 1440);
  mapping.setViewportExtent(96, 96);
  layer.setMappingMode(mapping);
  startSection(0, 1440);
  // The centre, 450 / 15, is pixel 30, and half of the marker's 6 pixels lies on either side of
  // it.
  gdi->drawMarker(450, 450, static_cast<unsigned int>(zvt::MarkerShape::Square), kRed);
  // 90 units are 6 pixels: the square spans pixels 27 to 32.
  EXPECT_EQ(at(28, 28), kRed);
  EXPECT_EQ(at(31, 31), kRed);
  EXPECT_EQ(at(34, 30), kWhite);
}

TEST_F(BackEndTest, ObjectFramesAskTheHostToDrawTheirObject) {
  startSection();
  SOFRAMEtag frame;
  frame.locationType = 2;
  frame.originX = 10;
  frame.originY = 20;
  frame.width = 30;
  frame.height = 20;
  frame.left.width = 2;
  frame.top.width = 3;
  frame.left.color = kRed;
  SOEMBEDDEDOBJECTtag object;
  object.naturalWidth = 123;
  gdi->beginExecute(true);  // the border is drawn on the context of the step
  gdi->objectFrame(frame, object, 99);
  gdi->endExecute();
  ASSERT_EQ(messages().size(), 1u);
  const auto& sent = messages()[0];
  EXPECT_EQ(sent.message, 0x28A7u);
  EXPECT_EQ(field<std::uint32_t>(sent.record, 24), 123u);
  EXPECT_EQ(field<std::uint32_t>(sent.record, 196), 99u);
  // The frame spans x 10 to 40 and y 20 to 40. The left side takes 2 and the top 3, while the
  // right and bottom have no width, which leaves {12, 23, 40, 40}.
  EXPECT_EQ(field<GDIRECTtag>(sent.record, 200), (GDIRECTtag{12, 23, 40, 40}));  // inside the border
  EXPECT_EQ(field<std::uint16_t>(sent.record, 260), 3);
  EXPECT_EQ(field<std::uint16_t>(sent.record, 264), 1);
  EXPECT_EQ(page().get<std::uint32_t>(zvt::PageField::CurrentEmbedding), 99u);
  EXPECT_EQ(at(10, 30), kRed);  // the left side of the border
  EXPECT_EQ(gdi->holdCount(), 0);

  // Neither this location type nor, below, a frame of zero width may reach the host, so the
  // message count stays at 1.
  frame.locationType = 1;
  gdi->objectFrame(frame, object, 99);
  frame.locationType = 2;
  frame.width = 0;
  gdi->objectFrame(frame, object, 99);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(BackEndTest, FrameBordersTakeTheSectionsPaletteColours) {
  // Flags 2 make the section's palette of the stream's colours, which the host's border drawing resolves.
  zvt::Palette streamPalette;
  streamPalette.addColor(kBlack);
  streamPalette.addColor(kRed);
  info.streamPalette = &streamPalette;
  startSection(static_cast<unsigned int>(SectionFlag::PaletteFromStream));
  SOFRAMEtag frame;
  frame.locationType = 2;
  frame.originX = 10;
  frame.originY = 10;
  frame.width = 20;
  frame.height = 20;
  frame.top.width = 4;
  // The low part is an index into the palette, counted from 0: red was added second, so it is
  // entry 1.
  frame.top.color = kPaletteColorFlag | 1;
  gdi->beginExecute(true);
  gdi->objectFrame(frame, SOEMBEDDEDOBJECTtag{}, 1);
  gdi->endExecute();
  // The top side is 4 high and covers y 10 to 13. Row 11 shows the resolved colour, and row 16
  // lies inside the frame, where nothing is painted.
  EXPECT_EQ(at(20, 11), kRed);
  EXPECT_EQ(at(20, 16), kWhite);
}

TEST_F(BackEndTest, HotspotsKeepTheirOrderUntilTheNextSection) {
  startSection();
  const GDIPOINTtag square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const unsigned short tip[] = {'h', 'i'};
  gdi->setTooltipHotspot(square, 4, tip, 2);
  // Without a pen no hotspot is added, which is why four calls outside the group and in it give a
  // count of 3.
  gdi->setBorderHotspot(square, 4, nullptr);
  gdi->setBorderHotspot(square, 4, &hairline);
  gdi->beginGroup(true);  // hidden output still has its hotspots
  gdi->setMarkerHotspot(square, 4, 5, 5, 2, kRed);
  gdi->endGroup();
  ASSERT_EQ(gdi->hotspotCount(), 3u);
  EXPECT_EQ(gdi->hotspotAt(0)->kind(), zvt::HotspotKind::Tooltip);
  EXPECT_EQ(static_cast<zvt::VectorTooltipHotspot*>(gdi->hotspotAt(0))->text(), u"hi");
  EXPECT_EQ(gdi->hotspotAt(1)->kind(), zvt::HotspotKind::Border);
  EXPECT_EQ(gdi->hotspotAt(2)->kind(), zvt::HotspotKind::Marker);
  EXPECT_EQ(static_cast<zvt::VectorMarkerHotspot*>(gdi->hotspotAt(2))->marker().size(), 8);
  // The outline itself belongs to the hotspot: x 10 lies on the right edge and counts, x 11 does
  // not.
  EXPECT_TRUE(gdi->hotspotAt(0)->containsPoint(10, 5));
  EXPECT_FALSE(gdi->hotspotAt(0)->containsPoint(11, 5));
  // 3 is the first index past the end. 0xFFFFFFFF would be -1 as a signed number and would slip
  // through a signed comparison with the count.
  for (const unsigned int index : {3u, 0xFFFFFFFFu}) {
    try {
      gdi->hotspotAt(index);
      FAIL() << "index " << index;
    } catch (const zvt::Exception& e) {
      EXPECT_EQ(e.code(), Result::OutOfRange);
    }
  }
  startSection();
  EXPECT_EQ(gdi->hotspotCount(), 0u);
}

TEST_F(BackEndTest, BorderStylesDrawTheirSidesAndFill) {
  startSection();
  zvt::RectBorderStyle style;
  style.setLine(kBlack, 2);
  style.setBrush(red);
  // The corners are given in reverse order, bottom right first, and must still yield the rectangle
  // from 10 to 40 with its sides and fill in place.
  gdi->rect(40, 40, 10, 10, style);
  EXPECT_EQ(at(10, 25), kBlack);
  EXPECT_EQ(at(25, 10), kBlack);
  EXPECT_EQ(at(25, 25), kRed);
  EXPECT_EQ(at(45, 25), kWhite);
}

TEST_F(BackEndTest, UpdateAreaTests) {
  // While no update rectangle is set, a point counts as inside however far off the device it lies.
  EXPECT_TRUE(gdi->pointInUpdateArea({-100000, 5}));
  GDIRECTtag update{10, 10, 20, 20};
  setParameter(ScreenParameter::UpdateRect, &update);
  // The right and bottom edges are inclusive here, so (20, 20) is inside and (21, 20) is the first
  // point outside.
  EXPECT_TRUE(gdi->pointInUpdateArea({20, 20}));
  EXPECT_FALSE(gdi->pointInUpdateArea({21, 20}));
  EXPECT_TRUE(gdi->rectInUpdateArea(GDIRECTtag{0, 0, 10, 10}));  // touching counts
  EXPECT_FALSE(gdi->rectInUpdateArea(GDIRECTtag{21, 0, 30, 30}));
  // A null rectangle removes the limit again, rather than leaving an empty area that would reject
  // everything.
  setParameter(ScreenParameter::UpdateRect, nullptr);
  EXPECT_TRUE(gdi->pointInUpdateArea({1000, 1000}));
}

TEST_F(BackEndTest, DrawingWithoutALayerOrContextIsABadState) {
  startSection();
  setParameter(ScreenParameter::Layer, nullptr);
  // Holding without a layer reports the missing context by returning null, and the release that
  // follows must cope with that. Drawing cannot return a result, so it throws BadState instead.
  EXPECT_EQ(gdi->holdDC(), nullptr);
  gdi->releaseDC();
  try {
    gdi->rect(0, 0, 1, 1, nullptr, &red);
    FAIL();
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::BadState);
  }
}

}  // namespace
}  // namespace simpletogdi::test
