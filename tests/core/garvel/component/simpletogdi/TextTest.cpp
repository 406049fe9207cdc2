// Finding, mapping, selecting and copying the text of the drawn page, on records laid out as a host lays them out.
#include <cstring>
#include <string>
#include <utility>

#include "BackEndFixture.h"
#include "abi/HostUtility.h"
#include "abi/Result.h"

namespace simpletogdi::test {
namespace {

constexpr std::uint32_t kItem = 5;
constexpr std::uint16_t kLineEnd = 0x2001;
constexpr int kAdvance = 10;

/// One line of the characters of `text` and its end entry, each character kAdvance wide, at (left, top).
TextLine line(const std::u16string& text, std::uint32_t item, std::uint32_t firstOffset, int top = 0) {
  TextLine result{0, top, 20, false, {}};
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    result.entries.push_back({end ? kLineEnd : static_cast<std::uint16_t>(text[i]),
                              end ? 0 : kAdvance,
                              static_cast<std::int32_t>(i) * kAdvance,
                              {item, firstOffset + static_cast<std::uint32_t>(i)}});
  }
  return result;
}

TextRecord frame(std::vector<TextLine> lines, std::uint32_t item = kItem, GDIRECTtag rect = {5, 5, 60, 45}) {
  TextRecord record{rect, false, {item, 0}, {item, 100}, std::move(lines)};
  return record;
}

ZQRPOStag pos(std::uint32_t offset, std::uint32_t item = kItem) { return {item, offset}; }

class TextTest : public BackEndTest {
protected:
  unsigned int move(TextMove operation, ZQRPOStag from, ZQRPOStag& result) {
    return gdi->findTextPos(static_cast<unsigned int>(operation), &from, &result);
  }
  TextRecords& text() { return gdi->textRecords(); }
};

TEST_F(TextTest, CharactersAndLinesStepAcrossLineEnds) {
  // "ab" at offsets 0 and 1 with its end entry at 2, then "cd" at 10 and 11 with its end at 12.
  text().store(frame({line(u"ab", kItem, 0), line(u"cd", kItem, 10, 20)}));
  constexpr auto kFound = static_cast<unsigned int>(Result::Ok);
  constexpr auto kNotFound = static_cast<unsigned int>(Result::NotFound);
  struct Case {
    const char* what;
    TextMove operation;
    ZQRPOStag from;
    unsigned int result;
    ZQRPOStag to;  // where the move lands, when it finds a place
  };
  const Case cases[] = {
      {"next character", TextMove::NextCharacter, pos(0), kFound, pos(1)},
      // The host's own words of a position do not tell positions apart.
      {"from a position with the host's words", TextMove::NextCharacter, ZQRPOStag{kItem, 0, 7, 9}, kFound, pos(1)},
      {"onto the line's end entry", TextMove::NextCharacter, pos(1), kFound, pos(2)},
      {"from the end entry to the next line", TextMove::NextCharacter, pos(2), kFound, pos(10)},
      {"back over the line end", TextMove::PreviousCharacter, pos(10), kFound, pos(1)},
      {"the first position", TextMove::First, ZQRPOStag{}, kFound, pos(0)},
      {"the last position", TextMove::Last, ZQRPOStag{}, kFound, pos(11)},
      {"a line up", TextMove::LineUp, pos(11), kFound, pos(1)},
      {"the line's end", TextMove::LineEnd, pos(0), kFound, pos(1)},
      {"no line below the last", TextMove::LineDown, pos(11), kNotFound, {}},
      {"a position on no line", TextMove::NextCharacter, pos(7), kNotFound, {}},
      {"an operation with no name", static_cast<TextMove>(5), pos(0), kNotFound, {}},
      {"no item", TextMove::NextCharacter, ZQRPOStag{kNoItem, 0}, kNotFound, {}},
  };
  for (const Case& c : cases) {
    ZQRPOStag found;
    EXPECT_EQ(move(c.operation, c.from, found), c.result) << c.what;
    if (c.result == kFound) {
      EXPECT_EQ(found, c.to) << c.what;
    }
  }
  ZQRPOStag found;
  EXPECT_EQ(gdi->findTextPos(4, nullptr, &found), kNotFound) << "no position to move from";
}

TEST_F(TextTest, ACaretStandsOnTheEndOfAnEmptyLine) {
  TextLine single{0, 20, 20, false, {{kLineEnd, 0, 0, pos(20)}}};
  TextLine four = line(u"wxy", kItem, 30, 40);
  text().store(frame({line(u"abcdefgh", kItem, 0), single, four}));
  ZQRPOStag found{99, 99};
  EXPECT_EQ(move(TextMove::LineEnd, pos(20), found), 25u);
  EXPECT_EQ(found, (ZQRPOStag{99, 99}));
  // The caret has a place on the empty line: at its start, as high as the line.
  GDIPOINTtag corners[2];
  const ZQRPOStag empty = pos(20);
  ASSERT_EQ(gdi->findTextCoords(&empty, corners), 0u);
  EXPECT_EQ(corners[0], (GDIPOINTtag{5, 25}));
  EXPECT_EQ(corners[1], (GDIPOINTtag{5, 45}));
  for (const auto& [operation, from] : {std::pair{TextMove::LineDown, pos(3)},
                                        {TextMove::LineUp, pos(31)},
                                        {TextMove::PreviousCharacter, pos(30)},
                                        {TextMove::NextCharacter, pos(8)}}) {
    EXPECT_EQ(move(operation, from, found), 0u);
    EXPECT_EQ(found, pos(20));
  }
  // A word move passes over it.
  EXPECT_EQ(move(TextMove::PreviousWord, pos(30), found), 0u);
  EXPECT_EQ(found, pos(0));
  // Line down from entry 7 onto a line of four entries lands on its entry 2.
  TextRecords& records = text();
  TextRecord second = frame({line(u"abcdefgh", 6, 0), four}, 6, {0, 100, 50, 150});
  records.store(second);
  EXPECT_EQ(move(TextMove::LineDown, pos(7, 6), found), 0u);
  EXPECT_EQ(found, pos(32));
}

TEST_F(TextTest, TheEndOfAWrappedLineLeadsOnToTheNextLine) {
  // The wrapped line's end carries the position of the next line's first character, from which the moves start.
  TextLine wrapped = line(u"ab ", kItem, 0);
  wrapped.entries.back().code = 0x2000;
  text().store(frame({wrapped, line(u"cd", kItem, 3, 20)}));
  struct Case {
    TextMove operation;
    std::uint32_t to;
  };
  for (const Case c : {Case{TextMove::NextCharacter, 4},
                       {TextMove::LineStart, 3},
                       {TextMove::LineUp, 0},
                       {TextMove::PreviousCharacter, 2}}) {
    ZQRPOStag found;
    EXPECT_EQ(move(c.operation, pos(3), found), 0u);
    EXPECT_EQ(found, pos(c.to)) << static_cast<int>(c.operation);
  }
  // Its box is the next line's first character's.
  GDIPOINTtag corners[2];
  const ZQRPOStag next = pos(3);
  ASSERT_EQ(gdi->findTextCoords(&next, corners), 0u);
  EXPECT_EQ(corners[0], (GDIPOINTtag{5, 25}));
  EXPECT_EQ(corners[1], (GDIPOINTtag{15, 45}));
}

TEST_F(TextTest, WordsMoveOverSeparators) {
  text().store(frame({line(u"one two", kItem, 0)}));
  ZQRPOStag found;
  EXPECT_EQ(move(TextMove::NextWord, pos(1), found), 0u);
  EXPECT_EQ(found, pos(4));
  EXPECT_EQ(move(TextMove::PreviousWord, pos(5), found), 0u);
  EXPECT_EQ(found, pos(4));
  EXPECT_EQ(move(TextMove::PreviousWord, pos(4), found), 0u);
  EXPECT_EQ(found, pos(0));
  EXPECT_EQ(move(TextMove::PreviousWord, pos(0), found), 25u);
  EXPECT_EQ(move(TextMove::NextWord, pos(4), found), 25u);
}

TEST_F(TextTest, BoxesAndPointsMapBothWays) {
  text().store(frame({line(u"abcde", kItem, 0)}));
  GDIPOINTtag corners[2];
  const ZQRPOStag second = pos(1);
  ASSERT_EQ(gdi->findTextCoords(&second, corners), 0u);
  EXPECT_EQ(corners[0], (GDIPOINTtag{15, 5}));
  EXPECT_EQ(corners[1], (GDIPOINTtag{25, 25}));
  // A caret at the line's end stands after its last character, as high as the line and of no width.
  const ZQRPOStag end = pos(5);
  ASSERT_EQ(gdi->findTextCoords(&end, corners), 0u);
  EXPECT_EQ(corners[0], (GDIPOINTtag{55, 5}));
  EXPECT_EQ(corners[1], (GDIPOINTtag{55, 25}));
  ZQRPOStag found;
  EXPECT_EQ(gdi->mapCoordsToTextPos(found, 27, 10), 0u);
  EXPECT_EQ(found, pos(2));
  EXPECT_EQ(gdi->mapCoordsToTextPos(found, 5, 10), 0u);
  EXPECT_EQ(found, pos(0));
  EXPECT_EQ(gdi->mapCoordsToTextPos(found, 60, 10), 25u);  // on the right edge, past the end entry's offset
  EXPECT_EQ(gdi->mapCoordsToTextPos(found, 61, 10), 25u);

  TextRecord turned = frame({line(u"xy", 9, 0)}, 9, {0, 50, 30, 64});
  turned.rotated = true;
  text().store(turned);
  EXPECT_EQ(gdi->mapCoordsToTextPos(found, 5, 55), 25u);
  const ZQRPOStag inTurned = pos(0, 9);
  EXPECT_EQ(gdi->findTextCoords(&inTurned, corners), 25u);
}

TEST_F(TextTest, DragSelectsWholeCharactersDrawsThemAndCopiesThem) {
  startSection();
  text().store(frame({line(u"abcde", kItem, 0)}));
  // Down in the right half of b, up in the right half of d.
  GDIPOINTtag down{22, 10}, up{42, 10};
  ZQRPOStag start, end;
  ASSERT_EQ(gdi->mapCoordsToTextPos(start, down.x, down.y), 0u);
  ASSERT_EQ(gdi->mapCoordsToTextPos(end, up.x, up.y), 0u);
  gdi->finalizeTextSelection(start, end, down, up);
  EXPECT_EQ(start, pos(2));
  EXPECT_EQ(end, pos(4));

  gdi->drawTextSelectionBox(layer.getDeviceContext(), start, end, down, up, zvt::MappingMode());
  const auto pixel = [&](int x) { return device.pixel(x, 10) & 0xFFFFFF; };
  EXPECT_EQ(pixel(20), kWhite);  // b
  EXPECT_EQ(pixel(30), kBlack);  // c, inverted
  EXPECT_EQ(pixel(40), kBlack);  // d
  EXPECT_EQ(pixel(50), kWhite);  // e
  EXPECT_EQ(page().get<std::uint16_t>(zvt::PageField::SelectionDrawing), 0);
  // A second drawing takes the highlight away again.
  gdi->drawTextSelectionBox(layer.getDeviceContext(), start, end, down, up, zvt::MappingMode());
  EXPECT_EQ(pixel(30), kWhite);

  ZQRDRENDERDATAtag request;
  request.format = RenderFormat::Text8;
  gdi->getRawText(start, end, down, up, request);
  ASSERT_NE(request.data, nullptr);
  EXPECT_EQ(request.dataSize, 3u);
  const auto memory = static_cast<SYSNATIVEHANDLE>(reinterpret_cast<std::uintptr_t>(request.data));
  EXPECT_STREQ(static_cast<const char*>(SYSNativeLock(memory)), "cd");
  SYSNativeUnlock(memory);
  SYSNativeFree(memory);

  // The same frame drawn again replaces its record: the line's end still leads nowhere.
  text().store(frame({line(u"abcde", kItem, 0)}));
  EXPECT_EQ(text().records().size(), 1u);
  ZQRPOStag found;
  EXPECT_EQ(move(TextMove::NextCharacter, pos(5), found), 25u);
}

TEST_F(TextTest, BackwardDragDrawsFromTheStart) {
  startSection();
  text().store(frame({line(u"abcde", kItem, 0)}));
  // Down in the right half of d, now in the left half of b, not yet settled.
  GDIPOINTtag down{42, 10}, now{17, 10};
  ZQRPOStag start = pos(3), end = pos(1);
  gdi->drawTextSelectionBox(layer.getDeviceContext(), start, end, down, now, zvt::MappingMode());
  const auto pixel = [&](int x) { return device.pixel(x, 10) & 0xFFFFFF; };
  EXPECT_EQ(pixel(10), kWhite);
  EXPECT_EQ(pixel(20), kBlack);
  EXPECT_EQ(pixel(30), kBlack);
  EXPECT_EQ(pixel(40), kBlack);
  EXPECT_EQ(pixel(50), kWhite);
}

TEST_F(TextTest, ClicksSelectNothingAndCodesAreMappedWhenCopied) {
  text().store(frame({line(u"abcde", kItem, 0)}));
  GDIPOINTtag click{22, 10};
  ZQRPOStag start = pos(1), end = pos(1);
  ZQRDRENDERDATAtag request;
  request.format = RenderFormat::Text8;
  gdi->getRawText(start, end, click, click, request);
  EXPECT_EQ(request.data, nullptr);

  std::u16string codes = {u'x', char16_t{0x1001}, char16_t{0x1009}, char16_t{0x1013}, u'y'};
  TextLine special = line(codes, 7, 0);
  special.entries.insert(special.entries.end() - 1, {0x2000, 0, 50, {7, 5}});  // a soft break without width
  special.entries.back().position = {7, 6};
  text().store(frame({special}, 7, {0, 30, 64, 50}));
  GDIPOINTtag from{0, 35}, to{64, 35};
  start = {7, 0};
  end = {7, 6};
  request.format = RenderFormat::Text16;
  gdi->getRawText(start, end, from, to, request);
  ASSERT_NE(request.data, nullptr);
  const auto memory = static_cast<SYSNATIVEHANDLE>(reinterpret_cast<std::uintptr_t>(request.data));
  const auto* copied = static_cast<const char16_t*>(SYSNativeLock(memory));
  // The line's end is the selection's end, and its middle lies before the end point: it is copied as a line feed.
  EXPECT_EQ(std::u16string(copied), u"x\t  y\n");
  EXPECT_EQ(request.dataSize, 14u);
  SYSNativeUnlock(memory);
  SYSNativeFree(memory);

  request.format = static_cast<RenderFormat>(2);
  gdi->getRawText(start, end, from, to, request);
  EXPECT_EQ(request.data, nullptr);
}

TEST_F(TextTest, EightBitCopiesHoldOnlyWhatTheirCharactersCan) {
  struct Case {
    std::u16string text;
    std::string copied;  ///< empty: nothing is copied
  };
  const Case cases[] = {
      {u"a\u00E9b",
       "a\xE9"
       "b"},                     // the 8-bit characters as they are
      {u"a\uFFFCb", "ab"},       // an object's placeholder is left out
      {u"a\u2028b", "a\nb"},     // a line separator breaks the line
      {u"a\u20ACb", "a?b"},      // what the 8-bit set lacks is a question mark
      {u"a\U0001F600b", "a?b"},  // one for both units of a character outside the basic plane
      {u"\uFFFC", ""},
  };
  for (const Case& c : cases) {
    text().store(frame({line(c.text, kItem, 0)}));
    // From the left of the first character to past the middle of the last.
    GDIPOINTtag from{0, 10}, to{kAdvance * static_cast<int>(c.text.size() + 1), 10};
    ZQRPOStag start = pos(0), end = pos(static_cast<std::uint32_t>(c.text.size()) - 1);
    ZQRDRENDERDATAtag request;
    request.format = RenderFormat::Text8;
    gdi->getRawText(start, end, from, to, request);
    if (c.copied.empty()) {
      EXPECT_EQ(request.data, nullptr);
      continue;
    }
    ASSERT_NE(request.data, nullptr);
    const auto memory = static_cast<SYSNATIVEHANDLE>(reinterpret_cast<std::uintptr_t>(request.data));
    EXPECT_EQ(std::string(static_cast<const char*>(SYSNativeLock(memory))), c.copied);
    EXPECT_EQ(request.dataSize, c.copied.size() + 1);
    SYSNativeUnlock(memory);
    SYSNativeFree(memory);
  }
}

}  // namespace
}  // namespace simpletogdi::test
