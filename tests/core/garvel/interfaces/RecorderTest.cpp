/*
 * Drives the recording test doubles through their public interfaces and compares the text they
 * leave behind. Calls on a Recorder's drawing, text, chart, smart-art and chunker members end up
 * as lines of one transcript in call order, so each comparison checks arguments and sequence
 * together. Text handles and scripted return values are also checked directly, because a caller
 * acts on them. Each test builds its own Recorder, so no transcript carries over between tests.
 */
#include <gtest/gtest.h>

#include "support/Recorder.h"
#include "zvt/base/Exception.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VArc.h"
#include "zvt/geometry/VRect.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/Style.h"

namespace zvt::test {
namespace {

using Lines = std::vector<std::string>;

// Takes the length from the literal, so an embedded NUL would be kept and the terminator is not
// counted.
std::u16string operator""_u(const char16_t* text, std::size_t length) { return std::u16string(text, length); }

// The result points into the string's own buffer, so the string must outlive the call that uses
// it; the length has to travel separately.
const unsigned short* wide(const std::u16string& text) { return reinterpret_cast<const unsigned short*>(text.data()); }

TEST(Recorder, WritesOneLinePerDrawingCall) {
  Recorder recorder;
  ZVVect& vect = recorder.vect;
  const GDIPOINTtag triangle[] = {{0, 0}, {10, 0}, {10, 10}};
  // Splits the three points into runs of two and one; polyPolygon gets no total, so the counts
  // must add up to the array's size.
  const unsigned int counts[] = {2, 1};

  vect.beginGroup(0, 0, 100, 50, true);
  const Pen pen(0x000000, 0);
  // Colours hold red in the low byte: 0x0000FF prints as #FF0000 and 0xC47244 as #4472C4. A
  // nonzero second argument is added after an @, and zero prints nothing.
  Pen thick(0x0000FF, 128);
  thick.setWidth(20);
  const Brush brush(0xC47244, 0);
  vect.polygon(triangle, 3, &pen, &brush, nullptr);
  vect.line(0, 0, 5, 5, &thick, nullptr);
  TransformStack turned;
  // 900 is a quarter turn in tenths of a degree, which fits the three points printed for this
  // stack.
  turned.pushRotationTransform(GDIPOINTtag{0, 0}, 900);
  vect.rect(0, 0, 10, 10, nullptr, &brush, &turned);
  vect.objectTransformChanged(nullptr, &turned);
  // An empty stack is not the same as no stack: it prints t[id], while a null transform leaves the
  // part out of a drawing call's line.
  const TransformStack identity;
  // The sweep goes in as radians and is printed in degrees, so minus pi becomes -180.
  vect.arc(VArc(GDIPOINTtag{50, 50}, 0.0f, -3.14159265f, 20, 10, 0.0f), &pen, &identity);
  vect.polyPolygon(triangle, counts, 2, nullptr, nullptr, nullptr);
  vect.setPixel(1, 2, 0x00C47244, nullptr);
  const auto tip = u"tip"_u;
  vect.setTooltipHotspot(triangle, 3, wide(tip), unsigned(tip.size()), nullptr);
  vect.setAnnotationHotspot(1, 2, 3, 4, ZQRPOStag{7, 2}, u"#link", u"", nullptr);
  vect.endGroup();

  EXPECT_EQ(recorder.lines(), (Lines{
                                  "beginGroup [0,0,100,50] hidden",
                                  "polygon (0,0) (10,0) (10,10) pen(0,0,#000000) brush(0,#4472C4)",
                                  "line (0,0) (5,5) pen(0,20,#FF0000@128)",
                                  "rect [0,0,10,10] nopen brush(0,#4472C4) t[(0,0) (0,-1000) (1000,0)]",
                                  "objectTransformChanged identity t[(0,0) (0,-1000) (1000,0)]",
                                  "arc arc((50,50) 20,10 from=0 sweep=-180) pen(0,0,#000000) t[id]",
                                  "polyPolygon {2,1} (0,0) (10,0) (10,10) nopen nobrush",
                                  "setPixel (1,2) #4472C4",
                                  "setTooltipHotspot (0,0) (10,0) (10,10) \"tip\"",
                                  "setAnnotationHotspot [1,2,3,4] @7:2 \"#link\" \"\"",
                                  "endGroup",
                              }));
  // The first line has 30 characters, and the 31st is the newline that ends it in the raw
  // transcript.
  EXPECT_EQ(recorder.transcript.text().substr(0, 31), "beginGroup [0,0,100,50] hidden\n");
}

TEST(Recorder, MeasuresTextWithAFixedAdvance) {
  // Width 0 breaks only at newlines, and empty text still yields one empty line. With an advance
  // of 10, width 20 holds two characters, so "abcde" becomes ab, cd, e.
  const struct {
    std::u16string text;
    int width;
    std::vector<std::u16string> lines;
  } cases[] = {
      {u"", 0, {u""}},
      {u"Total", 0, {u"Total"}},
      {u"ab\ncde", 0, {u"ab", u"cde"}},
      {u"abcde", 20, {u"ab", u"cd", u"e"}},
      {u"abc", 5, {u"a", u"b", u"c"}},  // narrower than one character: one per line
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(breakLines(text, width), lines) << toUtf8(text);

  Recorder recorder;
  ZVText& text = recorder.text;
  const BasicStyle style;
  const auto words = u"ab\ncde"_u;
  VRect rect;
  // Creation measures the text and writes the size into rect: the longest line, "cde", gives 3 x
  // 10 = 30, and two lines give 2 x 20 = 40.
  void* handle = text.createTextAtPoint(0, wide(words), unsigned(words.size()), rect, style, ZVHorizAligntag::Centre);
  EXPECT_EQ(rect.width(), 3 * kAdvance);
  EXPECT_EQ(rect.height(), 2 * kLineHeight);
  EXPECT_EQ(text.textAtPointLineCount(handle), 2);
  EXPECT_EQ(text.textAtPointLineHeight(handle, 1), kLineHeight);
  // Lines count from zero, so 2 is one past the end and answers 0 instead of throwing.
  EXPECT_EQ(text.textAtPointLineHeight(handle, 2), 0);
  rect.setOrigin(5, 7);
  text.displayTextAtPoint(handle, rect, style);
  text.destroyTextAtPoint(handle);
  EXPECT_EQ(recorder.text.liveHandles(), 0u);

  // A frame wraps the text of its change item to the frame's width.
  recorder.text.setFrameText(12, u"abcdef");
  // A width of 40 holds four characters, so the six wrap into "abcd" and "ef"; laidOut takes the
  // height of the text, not the frame's 100.
  VRect frame(GDIRECTtag{0, 0, 40, 100}, VRect::LeftTop, nullptr, nullptr);
  VRect laidOut;
  void* framed = text.createTextFrame(12, 0x800, 1, 1, 96, 96, 1, frame, laidOut, style);
  EXPECT_EQ(text.textFrameLineCount(framed), 2);
  EXPECT_EQ(laidOut.height(), 2 * kLineHeight);
  text.destroyTextFrame(framed);

  // Line count and height queries leave no line in the transcript; only creating, displaying and
  // destroying do.
  EXPECT_EQ(recorder.lines(), (Lines{
                                  "createTextAtPoint \"ab\\ncde\" width=0 align=3 -> 30x40 #1",
                                  "displayTextAtPoint #1 at (5,7)",
                                  "destroyTextAtPoint #1",
                                  "createTextFrame item=12 flags=2048 scale=1,1 upi=96,96 font=1 -> 40x40 #1",
                                  "destroyTextFrame #1",
                              }));
  EXPECT_THROW(text.textAtPointLineCount(handle), Exception);

  TextLayouts layouts;
  void* first = layouts.add({breakLines(u"ab\ncde", 0)});
  // A layout without lines still gets a number and a handle of its own.
  void* second = layouts.add({});
  EXPECT_EQ(layouts.get(first).number, 1);
  EXPECT_EQ(layouts.get(second).number, 2);
  EXPECT_TRUE(layouts.drop(first));
  // drop reports whether the handle was live, so a second drop is a plain false, while get on the
  // same handle throws.
  EXPECT_FALSE(layouts.drop(first));
  // Caught by hand because the error code is checked as well as the exception type.
  try {
    layouts.get(first);
    ADD_FAILURE() << "a dropped handle was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
  }
}

TEST(Recorder, PrintsMessagesArgumentByArgumentAndAnswersAsTold) {
  Recorder recorder;
  const auto name = u"Sales \"Q1\""_u;
  recorder.chart.seriesName(wide(name), unsigned(name.size()));
  recorder.chart.beginBreakout(2, 12.5, -1, 3);
  recorder.chart.barInfo(SOBARINFOtag{});
  recorder.chart.formatDatum(nullptr, nullptr, 45, 0x10);
  // Optional fields left unset print as a dash, which keeps them apart from a field set to 0.
  recorder.smartArt.beginLayoutNode(SODIAGRAMLAYOUTNODEDATAtag{.chMax = 3});
  recorder.smartArt.attrValue(SODIAGRAM_DIRECTIONtag{1});
  recorder.smartArt.attrValue(0.5f);

  // Answers are used up in call order: the start gets 0, the data run gets Finished (452), and the
  // end call, with none left, falls back to 0.
  recorder.chunkerSection.answer({0, static_cast<unsigned>(Result::Finished)});
  const auto section = u"Sheet1"_u;
  // The name comes without a length, so its end is found by the NUL. The temporary string lives
  // until the call returns.
  EXPECT_EQ(recorder.chunkerSection.startChunkerSection(0, 0, nullptr, 7, 1, 0, wide(section + u'\0'), 0, 4), 0u);
  EXPECT_EQ(recorder.chunkerSection.chunkerDataRun(nullptr, 1, 9), 452u);
  EXPECT_EQ(recorder.chunkerSection.endChunkerSection(nullptr), 0u);

  EXPECT_EQ(recorder.lines(), (Lines{
                                  "seriesName \"Sales \\\"Q1\\\"\"",
                                  "beginBreakout 2 12.5 -1 3",
                                  "barInfo bar(60,0,0,0)",
                                  "formatDatum nopen nobrush 45 16",
                                  "beginLayoutNode node(0,0,chMax=3,chPref=-,dir=-,hierBranch=-)",
                                  "attrValue 1",
                                  "attrValue 0.5",
                                  "startChunkerSection type=7 section=1 flags=0 \"Sheet1\" run=0 item=4 -> 0",
                                  "chunkerDataRun run=1 item=9 -> 452",
                                  "endChunkerSection -> 0",
                              }));
}

}  // namespace
}  // namespace zvt::test
