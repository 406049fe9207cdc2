// The display's hotspot queries over a list of hotspots, in a display whose logical units are device pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abi/Annotation.h"
#include "abi/DataAccess.h"
#include "abi/HostText.h"
#include "garvel/display/VectorDisplayHotspots.h"
#include "garvel/display/VectorDisplayRect.h"
#include "garvel/support/GlobalSettings.h"
#include "host/document/DataAccess.h"
#include "host/document/DocumentLoader.h"
#include "host/screen/CairoLayer.h"
#include "zvt/style/Pen.h"

namespace zvt {
namespace {

// Corners in order round the rectangle from the top left; the outline is not closed, so the count
// is 4.
std::vector<GDIPOINTtag> square(int left, int top, int right, int bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Owns the hotspots and hands out raw pointers, which end when the vector is cleared.
class HotspotList final : public ZVVectorHotspots {
public:
  unsigned int hotspotCount() override { return static_cast<unsigned int>(hotspots.size()); }
  VectorHotspot* hotspotAt(unsigned int index) override { return hotspots.at(index).get(); }

  template <typename H, typename... Args>
  void add(Args&&... args) {
    hotspots.push_back(std::make_unique<H>(std::forward<Args>(args)...));
  }
  void tip(const char16_t* text, const std::vector<GDIPOINTtag>& points) {
    const std::u16string_view view(text);
    add<VectorTooltipHotspot>(reinterpret_cast<const unsigned short*>(view.data()), static_cast<unsigned>(view.size()),
                              points.data(), static_cast<int>(points.size()));
  }

  std::vector<std::unique_ptr<VectorHotspot>> hotspots;
};

class Hotspots : public testing::Test {
protected:
  // The members are built in declaration order, so block_, genInfo_, rect_ and list_ exist before
  // hotspots_ receives them. The page is 1000 units square, larger than the 500 by 400 client
  // area, whose edges are inclusive and match device_.
  Hotspots() : genInfo_(block_), rect_(genInfo_), hotspots_(list_, rect_, {}, rect_, genInfo_) {
    block_.displayContext = context_.get();
    rect_.setPageRectLU({0, 0, 999, 999});
    rect_.setClientRectDU({0, 0, 499, 399});
  }

  std::unique_ptr<ZQRDUCONTEXTtag> context_ = std::make_unique<ZQRDUCONTEXTtag>();
  ZQRDGENINFOtag block_{};
  GenInfo genInfo_;
  VectorDisplayRect rect_;
  HotspotList list_;
  VectorDisplayHotspots hotspots_;
  host::DeviceContext device_{500, 400};
  host::CairoLayer layer_{device_};
};

TEST_F(Hotspots, JoinsTheTipsUnderThePointerInListOrder) {
  list_.tip(u"first", square(0, 0, 100, 100));
  list_.tip(u"second", square(50, 50, 150, 150));
  list_.tip(u"elsewhere", square(300, 300, 310, 310));
  GDIRECTtag repaint{};
  // The point (60, 60) lies in the first two squares, 0 to 100 and 50 to 150, but not in the
  // third, so two texts are joined.
  ASSERT_TRUE(hotspots_.activateHotspots(60, 60, layer_, &repaint));
  EXPECT_EQ(hotspots_.tipText(), u"first\n----------\nsecond");
  // The tip stands 16 pixels right of and below the pointer: 60 + 16 = 76.
  EXPECT_EQ(hotspots_.tipPosition(), (GDIPOINTtag{76, 76}));
  // The tip's box is to be drawn: from the tip's corner, one pixel larger.
  EXPECT_EQ(repaint.left, 75);
  EXPECT_EQ(repaint.top, 75);
  EXPECT_GT(repaint.right, 120);
  EXPECT_GT(repaint.bottom, 110);
  hotspots_.renderHotspots(layer_);
  EXPECT_EQ(device_.pixel(78, 78) & 0xFFFFFF, GlobalSettings::hotspotBackgroundColor);
  // The pointer has not moved: nothing changes.
  EXPECT_FALSE(hotspots_.activateHotspots(60, 60, layer_, &repaint));
}

TEST_F(Hotspots, MovesATipThatWouldLeaveTheWindow) {
  list_.tip(u"a tip near the edge", square(0, 0, 499, 399));
  GDIRECTtag repaint{};
  ASSERT_TRUE(hotspots_.activateHotspots(480, 380, layer_, &repaint));
  const GDIPOINTtag at = hotspots_.tipPosition();
  // The usual place, 480 + 16 = 496, leaves 4 pixels of a window 500 wide, too few for the text.
  // The tip must end up more than 32 pixels left of and above the pointer.
  EXPECT_LT(at.x, 480 - 32);
  EXPECT_LT(at.y, 380 - 32);
  EXPECT_LE(repaint.right, 500);
}

TEST_F(Hotspots, AsksToRepaintTheHighlightAndWhatItLeaves) {
  const auto border = square(10, 10, 40, 30);
  list_.add<VectorBorderHotspot>(Pen(0x0000FF, 0), border.data(), 4);
  list_.add<VectorMarkerHotspot>(100, 100, 2, 8, 0x00FF00, square(96, 96, 104, 104).data(), 4);

  GDIRECTtag repaint{};
  ASSERT_TRUE(hotspots_.activateHotspots(20, 20, layer_, &repaint));
  // The border from (10, 10) to (40, 30) grows by one pixel on each side.
  EXPECT_EQ(repaint, (GDIRECTtag{9, 9, 41, 31}));
  ASSERT_TRUE(hotspots_.activateHotspots(100, 100, layer_, &repaint));
  // The marker's square of 95 to 105, one pixel larger, joined with the border's highlight that it replaces.
  EXPECT_EQ(repaint, (GDIRECTtag{9, 9, 106, 106}));
  ASSERT_TRUE(hotspots_.activateHotspots(300, 300, layer_, &repaint));
  // Nothing is highlighted now, so just the marker's area is left to repaint: 95 - 1 = 94 to 105 +
  // 1 = 106. The next move goes from empty to empty and changes nothing.
  EXPECT_EQ(repaint, (GDIRECTtag{94, 94, 106, 106}));
  EXPECT_FALSE(hotspots_.activateHotspots(301, 300, layer_, &repaint));
}

TEST_F(Hotspots, FindsTextAndTextPositions) {
  const auto frame = square(10, 20, 110, 60);
  list_.add<VectorTextFrameHotspot>(ZQRPOStag{5, 3}, ZQRPOStag{7, 2}, frame.data(), 4);
  list_.add<VectorTextSelectionHotspot>(ZQRPOStag{5, 3}, ZQRPOStag{7, 2}, frame.data(), 4);

  EXPECT_TRUE(hotspots_.testForText(50, 40));
  EXPECT_FALSE(hotspots_.testForText(200, 40));
  // Positions compare by item first, then by offset: {6, 999} lies between {5, 3} and {7, 2}
  // whatever its offset, while {5, 2} comes just before the start. {7, 3} is one past the last
  // character and {7, 4} is too far.
  struct Case {
    ZQRPOStag position;
    bool found;
  };
  // Just after the last character is the end of the frame's last line, where a caret may stand.
  for (const Case c : {Case{{6, 999}, true}, Case{{5, 3}, true}, Case{{5, 2}, false}, Case{{7, 2}, true},
                       Case{{7, 3}, true}, Case{{7, 4}, false}, Case{{4, 0}, false}}) {
    GDIRECTtag rect{};
    EXPECT_EQ(hotspots_.getTextFramePosition(c.position, rect), c.found) << c.position.item << "," << c.position.offset;
    if (c.found) {
      // The answer is the rectangle of the whole frame, not of one character.
      EXPECT_EQ(rect, (GDIRECTtag{10, 20, 110, 60}));
    }
  }
}

TEST_F(Hotspots, AsksTheHostWhetherAnAnnotationIsALink) {
  const auto area = square(0, 0, 50, 50);
  list_.add<VectorAnnotationHotspot>(ZQRPOStag{9, 0}, area.data(), 4, WString());
  EXPECT_FALSE(hotspots_.testForHyperlink(10, 10));
  block_.annotationQuery = [](ZQRDGENINFOtag*, const ZQRPOStag* position, void* record) -> std::uint32_t {
    // A host fills the record to the size that its first field gives; the answer is the last field.
    auto* fields = static_cast<std::uint32_t*>(record);
    // The size 32 in the first field gives 32 / 4 - 1 = 7, the index of the last of eight 32-bit
    // fields.
    if (position->item == 9 && fields[0] == 32 && fields[3] == 512) fields[fields[0] / 4 - 1] = 1;
    return 0;
  };
  EXPECT_TRUE(hotspots_.testForHyperlink(10, 10));
  EXPECT_FALSE(hotspots_.testForHyperlink(80, 10));
}

TEST_F(Hotspots, TellsTheHostOfAClickOnAnAnnotationOnce) {
  const auto document = host::loadDocumentFile("samples/hello.json");
  host::OpenDocument open(*document);
  ASSERT_EQ(DUANInit(open.handle(), 0, 0, 0), Result::Ok);
  DUANANNOTATIONtag note;
  note.id = 77;
  note.start.item = 9;
  ASSERT_EQ(DUANAddAnno(open.handle(), 0, &note), Result::Ok);
  block_.annotationDocument = open.handle();
  const auto area = square(0, 0, 50, 50);
  // The hotspot starts at offset 4 of the item that the note starts in; the event carries the
  // note's id with the hotspot's own offset.
  list_.add<VectorAnnotationHotspot>(ZQRPOStag{9, 4}, area.data(), 4, WString());

  hotspots_.annotationEvent(1, 10, 10);
  hotspots_.annotationEvent(1, 20, 20);  // the same annotation again
  ASSERT_EQ(open.annotations.events.size(), 1u);
  EXPECT_EQ(open.annotations.events[0].event, 1u);
  EXPECT_EQ(open.annotations.events[0].annotation, 77u);
  EXPECT_EQ(open.annotations.events[0].position.offset, 4u);
  // Elsewhere, then back: a new click.
  hotspots_.annotationEvent(1, 200, 200);
  hotspots_.annotationEvent(2, 10, 10);
  ASSERT_EQ(open.annotations.events.size(), 2u);
  EXPECT_EQ(open.annotations.events[1].event, 2u);
  EXPECT_FALSE(open.annotations.tracking);
}

TEST_F(Hotspots, KnowsTheLastAnnotationByItsPositionWhenTheDrawingMakesItsHotspotsAnew) {
  const auto document = host::loadDocumentFile("samples/hello.json");
  host::OpenDocument open(*document);
  ASSERT_EQ(DUANInit(open.handle(), 0, 0, 0), Result::Ok);
  for (const std::uint32_t item : {9u, 12u}) {
    DUANANNOTATIONtag note;
    note.id = item;
    note.start.item = item;
    ASSERT_EQ(DUANAddAnno(open.handle(), 0, &note), Result::Ok);
  }
  block_.annotationDocument = open.handle();
  const auto area = square(0, 0, 50, 50);
  // The list owns the hotspots, so clearing it ends the pointers it gave out, and reset comes
  // before the next event. A new hotspot may get the address of a freed one, so an address alone
  // could not tell item 9 from item 12.
  const auto redraw = [&](ItemId item) {
    list_.hotspots.clear();
    hotspots_.reset();
    list_.add<VectorAnnotationHotspot>(ZQRPOStag{item, 0}, area.data(), 4, WString());
  };

  redraw(9);
  hotspots_.annotationEvent(1, 10, 10);
  redraw(12);  // another annotation where the first one was
  hotspots_.annotationEvent(1, 10, 10);
  redraw(12);  // the same one again
  hotspots_.annotationEvent(1, 10, 10);
  // Three events went in: item 9, item 12 and item 12 again, which is dropped as a repeat.
  ASSERT_EQ(open.annotations.events.size(), 2u);
  EXPECT_EQ(open.annotations.events[0].annotation, 9u);
  EXPECT_EQ(open.annotations.events[1].annotation, 12u);
}

}  // namespace
}  // namespace zvt
