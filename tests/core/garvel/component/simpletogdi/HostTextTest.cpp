// Text frames laid out by the host's text functions on real fonts, drawn on the screen, kept, found and selected.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BackEndFixture.h"
#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "garvel/glyph/TextObject.h"
#include "host/document/Document.h"
#include "host/screen/CairoTextDevice.h"
#include "zvt/style/Style.h"

namespace simpletogdi::test {
namespace {

/// Where the host's text functions find the device they draw text on.
constexpr std::size_t kTextDeviceOffset = 56;
constexpr int kFontSize = 20;

class HostTextTest : public BackEndTest {
protected:
  HostTextTest() : textDevice(block) {
    useText(u"abcde");
    host::TextDevice* device = &textDevice;
    std::memcpy(pageInfo.data() + kTextDeviceOffset, static_cast<const void*>(&device), sizeof(host::TextDevice*));
    style.setFont(zvt::Font(u"Liberation Sans", kFontSize));
    style.setTextBrush(zvt::Brush(kBlack, 0));
    startSection();
    gdi->beginExecute(true);
  }
  ~HostTextTest() override { gdi->endExecute(); }

  /// Makes the frame's text `text`: a document of one frame holding it.
  void useText(const std::u16string& text) {
    host::DocumentBuilder builder;
    builder.beginSection(SectionType::Vector, 0, u"");
    builder.record(+ItemKind::BeginTextFrame, std::vector<std::uint8_t>(40));
    builder.text(text);
    builder.record(+ItemKind::EndTextFrame, {});
    builder.endSection();
    document = builder.finish();
    block.chunker = reinterpret_cast<std::uint64_t>(document->handle());
  }

  /// Lays the frame out, draws it and hands it over for keeping, as the text objects do.
  void drawFrame(zvt::TextObject& object) {
    zvt::VRect laidOut;
    object.handle = gdi->createTextFrame(chunk::itemId(0, 0), 0, 1.0f, 1.0f, 96, 96, 1.0f, frameRect, laidOut, style);
    ASSERT_NE(object.handle, nullptr);
    object.rect = frameRect;
    gdi->displayTextFrame(object.handle, frameRect, style);
    gdi->storeTextInfo(&object);
  }

  /// The box of the character at an offset of the frame's text.
  GDIRECTtag boxOf(std::uint32_t offset) {
    const ZQRPOStag position{chunk::itemId(0, 1), offset};
    GDIPOINTtag corners[2]{};
    EXPECT_EQ(gdi->findTextCoords(&position, corners), 0u) << offset;
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  }

  /// A point in the middle height of the character at the offset, a quarter of its width before or past its middle
  /// the way it reads.
  GDIPOINTtag pointIn(std::uint32_t offset, bool pastMiddle) {
    const GDIRECTtag box = boxOf(offset);
    bool rightToLeft = false;
    for (const TextLine& line : gdi->textRecords().records()[0].lines)
      for (const TextEntry& entry : line.entries)
        if (entry.position.offset == offset) rightToLeft = entry.rightToLeft;
    const bool right = pastMiddle != rightToLeft;
    const int quarter = (box.right - box.left) / 4;
    return {right ? box.right - quarter : box.left + quarter, (box.top + box.bottom) / 2};
  }

  /// The 16-bit copy of the selection.
  std::u16string copied(ZQRPOStag start, ZQRPOStag end, GDIPOINTtag down, GDIPOINTtag up) {
    ZQRDRENDERDATAtag request;
    request.format = RenderFormat::Text16;
    gdi->getRawText(start, end, down, up, request);
    if (request.data == nullptr) return {};
    const auto memory = static_cast<SYSNATIVEHANDLE>(reinterpret_cast<std::uintptr_t>(request.data));
    std::u16string text(static_cast<const char16_t*>(SYSNativeLock(memory)));
    SYSNativeUnlock(memory);
    SYSNativeFree(memory);
    return text;
  }

  std::unique_ptr<host::Document> document;
  host::CairoTextDevice textDevice;
  zvt::BasicStyle style;
  zvt::VRect frameRect{GDIRECTtag{2, 2, 62, 40}, zvt::VRect::LeftTop, nullptr, nullptr};
};

TEST_F(HostTextTest, AFrameIsDrawnKeptFoundSelectedAndCopied) {
  zvt::TextObject object(chunk::itemId(0, 0), *gdi, 1, 1, 1.0f, 96, 96);
  drawFrame(object);
  ASSERT_EQ(gdi->textRecords().records().size(), 1u);
  const TextRecord& record = gdi->textRecords().records()[0];
  ASSERT_EQ(record.lines.size(), 1u);
  ASSERT_EQ(record.lines[0].entries.size(), 6u);  // five characters and the line's end
  EXPECT_EQ(record.lines[0].entries[1].code, u'b');
  EXPECT_GE(gdi->hotspotCount(), 2u);  // the frame's outline and its selectable text

  // Text was drawn where the frame is.
  int dark = 0;
  for (int y = 2; y < 40; ++y)
    for (int x = 2; x < 62; ++x) dark += (device.pixel(x, y) & 0xFF) < 0x80;
  EXPECT_GT(dark, 20);
  if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
    cairo_surface_write_to_png(device.surface(), (std::string(folder) + "/frame.png").c_str());

  // Drag from the right half of b to the right half of d.
  const GDIRECTtag b = boxOf(1), d = boxOf(3);
  GDIPOINTtag down{(b.left + b.right) / 2 + 1, (b.top + b.bottom) / 2};
  GDIPOINTtag up{(d.left + d.right) / 2 + 1, (d.top + d.bottom) / 2};
  ZQRPOStag start, end;
  ASSERT_EQ(gdi->mapCoordsToTextPos(start, down.x, down.y), 0u);
  ASSERT_EQ(gdi->mapCoordsToTextPos(end, up.x, up.y), 0u);
  EXPECT_EQ(start.offset, 1u);
  gdi->finalizeTextSelection(start, end, down, up);
  EXPECT_EQ(start.offset, 2u);
  EXPECT_EQ(end.offset, 4u);

  ZQRDRENDERDATAtag request;
  request.format = RenderFormat::Text8;
  gdi->getRawText(start, end, down, up, request);
  ASSERT_NE(request.data, nullptr);
  EXPECT_EQ(request.dataSize, 3u);
  const auto memory = static_cast<SYSNATIVEHANDLE>(reinterpret_cast<std::uintptr_t>(request.data));
  EXPECT_STREQ(static_cast<const char*>(SYSNativeLock(memory)), "cd");
  SYSNativeUnlock(memory);
  SYSNativeFree(memory);

  // A repaint keeps one record, so the line's end still leads nowhere.
  gdi->displayTextFrame(object.handle, frameRect, style);
  gdi->storeTextInfo(&object);
  EXPECT_EQ(gdi->textRecords().records().size(), 1u);
  ZQRPOStag lineEnd = record.lines[0].entries[5].position, found;
  EXPECT_EQ(gdi->findTextPos(4, &lineEnd, &found), 25u);
}

/// A drag over a line of the host's own layout, from a point in one character to a point in another, and what it
/// must select: the offsets of the characters that are highlighted, each in its own box, and the text copied.
struct Drag {
  const char16_t* text;
  std::uint32_t from;
  bool fromPastMiddle;  ///< The point lies past the character's middle the way the character reads.
  std::uint32_t to;
  bool toPastMiddle;
  std::vector<std::uint32_t> highlighted;
  const char16_t* copied;
};

TEST_F(HostTextTest, DragsSelectHighlightAndCopyInReadingOrderAndKeepClustersWhole) {
  const Drag drags[] = {
      // The first word of a right-to-left line, dragged from its right and from its left.
      {u"שלום עולם", 0, false, 3, true, {0, 1, 2, 3}, u"שלום"},
      {u"שלום עולם", 3, true, 0, false, {0, 1, 2, 3}, u"שלום"},
      // And of an Arabic line, whose letters join.
      {u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645",
       0,
       false,
       4,
       true,
       {0, 1, 2, 3, 4},
       u"\u0645\u0631\u062D\u0628\u0627"},
      // Into, inside and across the right-to-left words of a mixed line.
      {u"abc שלום עולם def", 1, false, 5, true, {1, 2, 3, 4, 5}, u"bc של"},
      {u"abc שלום עולם def", 10, false, 11, true, {10, 11}, u"ול"},
      {u"abc שלום עולם def", 2, true, 16, true, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, u" שלום עולם def"},
      // A letter with its combining accent, a thumb with its skin tone and a family joined by zero-width joiners
      // are each one character.
      {u"café ok", 1, false, 3, true, {1, 2, 3}, u"afé"},
      {u"café ok", 3, false, 5, true, {3, 5}, u"é "},
      {u"a👍🏽b", 0, false, 1, true, {0, 1}, u"a👍🏽"},
      {u"x👨‍👩‍👧y", 1, false, 9, true, {1, 9}, u"👨‍👩‍👧y"},
  };
  frameRect = zvt::VRect(GDIRECTtag{2, 2, 400, 40}, zvt::VRect::LeftTop, nullptr, nullptr);
  for (const Drag& drag : drags) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(drag.text)) + " " + std::to_string(drag.from) + " to " +
                 std::to_string(drag.to));
    useText(drag.text);
    zvt::TextObject object(chunk::itemId(0, 0), *gdi, 1, 1, 1.0f, 96, 96);
    drawFrame(object);
    GDIPOINTtag down = pointIn(drag.from, drag.fromPastMiddle), up = pointIn(drag.to, drag.toPastMiddle);
    ZQRPOStag start, end;
    ASSERT_EQ(gdi->mapCoordsToTextPos(start, down.x, down.y), 0u);
    ASSERT_EQ(gdi->mapCoordsToTextPos(end, up.x, up.y), 0u);
    EXPECT_EQ(start.offset, drag.from);
    EXPECT_EQ(end.offset, drag.to);
    gdi->finalizeTextSelection(start, end, down, up);
    std::vector<GDIRECTtag> boxes;
    gdi->textRecords().selectionBoxes(start, end, down, up, [&](const GDIRECTtag& box) { boxes.push_back(box); });
    std::vector<GDIRECTtag> expected;
    for (const std::uint32_t offset : drag.highlighted) expected.push_back(boxOf(offset));
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(copied(start, end, down, up), drag.copied);
    gdi->textRecords() = {};
  }
}

TEST_F(HostTextTest, CaretMovesPassOverAClusterWhole) {
  useText(u"café 👍🏽.");
  zvt::TextObject object(chunk::itemId(0, 0), *gdi, 1, 1, 1.0f, 96, 96);
  drawFrame(object);
  std::vector<std::uint32_t> stops;
  ZQRPOStag at{chunk::itemId(0, 1), 0}, next;
  while (gdi->findTextPos(static_cast<unsigned int>(TextMove::NextCharacter), &at, &next) == 0 && stops.size() < 20) {
    stops.push_back(next.offset);
    at = next;
  }
  EXPECT_EQ(stops, (std::vector<std::uint32_t>{1, 2, 3, 5, 6, 10, 11}));
}

TEST_F(HostTextTest, TextTooSmallToReadIsALine) {
  zvt::MappingMode tiny;
  tiny.setMode(zvt::MapMode::Scaled);
  tiny.setWindowExtent(100, 100);
  tiny.setViewportExtent(1, 1);  // a hundred units to a pixel: the frame is under one pixel high
  layer.setMappingMode(tiny);
  style.setFont(zvt::Font(u"Liberation Sans", 1000));  // "abcde" is some 2700 units long
  zvt::TextObject object(chunk::itemId(0, 0), *gdi, 1, 1, 1.0f, 96, 96);
  zvt::VRect laidOut;
  const zvt::VRect big(GDIRECTtag{0, 3000, 6000, 3060}, zvt::VRect::LeftTop, nullptr, nullptr);
  object.handle = gdi->createTextFrame(chunk::itemId(0, 0), 0, 1.0f, 1.0f, 96, 96, 1.0f, big, laidOut, style);
  ASSERT_NE(object.handle, nullptr);
  gdi->displayTextFrame(object.handle, big, style);
  // One pixel row of line from the middle of the left edge (30.3 pixels down), as long as the text.
  EXPECT_LT(device.pixel(1, 30) & 0xFF, 0x80u);
  EXPECT_EQ(device.pixel(1, 33) & 0xFFFFFF, kWhite);
  EXPECT_LT(device.pixel(20, 30) & 0xFF, 0x80u);
  EXPECT_EQ(device.pixel(50, 30) & 0xFFFFFF, kWhite);
  EXPECT_GE(gdi->hotspotCount(), 2u);
}

TEST_F(HostTextTest, HiddenAndFlatFramesDrawNothing) {
  zvt::TextObject object(chunk::itemId(0, 0), *gdi, 1, 1, 1.0f, 96, 96);
  zvt::VRect laidOut;
  object.handle = gdi->createTextFrame(chunk::itemId(0, 0), 0, 1.0f, 1.0f, 0, 0, 1.0f, frameRect, laidOut, style);
  ASSERT_NE(object.handle, nullptr);
  gdi->beginGroup(true);
  gdi->displayTextFrame(object.handle, frameRect, style);
  gdi->endGroup();
  const zvt::VRect flat(GDIRECTtag{2, 2, 62, 2}, zvt::VRect::LeftTop, nullptr, nullptr);
  gdi->displayTextFrame(object.handle, flat, style);
  for (int y = 0; y < 64; y += 2)
    for (int x = 0; x < 64; x += 2) ASSERT_EQ(device.pixel(x, y) & 0xFFFFFF, kWhite) << x << "," << y;
  EXPECT_EQ(gdi->hotspotCount(), 0u);
}

// A value axis's label is placed by its right middle: its ink must lie in its rectangle, which ends at that point,
// and not hang from the point itself.
TEST_F(HostTextTest, TextAtAPointHangsFromItsRectanglesFirstCorner) {
  const GDIPOINTtag rightMiddle{50, 30};
  constexpr std::uint32_t kRightMiddle = zvt::VRect::Middle << 16 | zvt::VRect::Right;
  zvt::VRect rect(GDIRECTtag{rightMiddle.x, rightMiddle.y, rightMiddle.x, rightMiddle.y}, kRightMiddle, nullptr,
                  nullptr);
  const std::u16string text = u"10";
  void* handle = gdi->createTextAtPoint(0, reinterpret_cast<const unsigned short*>(text.data()),
                                        static_cast<unsigned int>(text.size()), rect, style, ZVHorizAligntag::Right);
  ASSERT_NE(handle, nullptr);
  ASSERT_GT(rect.width(), 0);
  gdi->displayTextAtPoint(handle, rect, style);
  gdi->destroyTextAtPoint(handle);
  if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
    cairo_surface_write_to_png(device.surface(), (std::string(folder) + "/text-at-point.png").c_str());

  GDIRECTtag ink{64, 64, -1, -1};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((device.pixel(x, y) & 0xFF) < 0x80)
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
  GDIRECTtag box;
  rect.getBoundingRect(box);
  ASSERT_LE(ink.left, ink.right) << "nothing was drawn";
  EXPECT_GE(ink.left, box.left);
  EXPECT_LE(ink.right, rightMiddle.x);
  EXPECT_GE(ink.right, rightMiddle.x - 4);  // right-aligned: the digits end close to the point
  EXPECT_GE(ink.top, box.top);
  EXPECT_LE(ink.bottom, box.bottom);
  EXPECT_LT(ink.top, rightMiddle.y);  // centred on the point, not below it
  EXPECT_GT(ink.bottom, rightMiddle.y);
}

TEST(WrapperRotation, TenthsOfADegreeTurnedWithTheAxes) {
  const float quarter = 0.7853982f;  // 45 degrees
  EXPECT_EQ(wrapperRotation(quarter, 1, 1), 450);
  EXPECT_EQ(wrapperRotation(quarter, 1, -1), -450);
  EXPECT_EQ(wrapperRotation(-quarter, -1, -1), -450);
  EXPECT_EQ(wrapperRotation(0.0f, 1, 1), 0);
}

TEST_F(HostTextTest, WrapperFailuresGiveTheContextBack) {
  const int holds = gdi->holdCount();
  int stranger = 0;  // not a handle of the wrapper's
  try {
    gdi->destroyTextFrame(&stranger);
    FAIL();
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
  }
  EXPECT_EQ(gdi->holdCount(), holds);
}

}  // namespace
}  // namespace simpletogdi::test
