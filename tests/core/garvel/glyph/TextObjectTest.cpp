// The text object and the text glyph against the recorder, which measures every character 10 wide and every line
// 20 high, so that each size and each pass of a layout shows in the transcript.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/Helpers.h"
#include "garvel/glyph/TextGlyph.h"
#include "support/Recorder.h"
#include "zvt/geometry/Math.h"

namespace zvt {
namespace {

using test::Recorder;
using Lines = std::vector<std::string>;

std::u16string repeat(char16_t c, int count) { return std::u16string(static_cast<std::size_t>(count), c); }

const unsigned short* chars(const std::u16string& text) { return reinterpret_cast<const unsigned short*>(text.data()); }

TEST(TextObject, TakesLiteralTextUpToItsFirstZero) {
  Recorder recorder;
  const std::u16string text(u"AB\0CD", 5);
  TextObject upToZero(chars(text), kUpToZero, recorder.text, 1, 1, 1.0f, 0, 0);
  TextObject cut(chars(text), 5, recorder.text, 1, 1, 1.0f, 0, 0);
  EXPECT_EQ(upToZero.chars, u"AB");
  EXPECT_EQ(cut.chars, u"AB");

  TextObject empty(recorder.text, 1, 1, 1.0f, 0, 0);
  empty.render(5, 5, ZVAlignPointtag::TopLeft, nullptr);
  EXPECT_EQ(empty.rect.width(), 0);
  EXPECT_EQ(empty.lineCount(), 0);
  EXPECT_EQ(empty.lineHeight(0), 0);
  EXPECT_TRUE(recorder.lines().empty());

  WString name;
  EXPECT_FALSE(empty.getText(name));
  empty.setChangeItemId(255);
  EXPECT_TRUE(empty.getText(name));
  EXPECT_EQ(name, u"Change Item 0xFF");
}

TEST(TextObject, LaysOutOnlyWhenMarkedAndKeepsOneHandle) {
  Recorder recorder;
  TextObject text(40, recorder.text, 1, 1, 1.0f, 0, 0);
  text.enableWrap();
  text.setFormatSize(0, 0);  // equal to the unset stored values: nothing changes
  EXPECT_FALSE(text.formatWidth.isSet());
  text.layout(nullptr);
  text.layout(nullptr);
  text.setChangeItemId(40);  // the same id: no release, no mark
  text.render(7, 8, ZVAlignPointtag::TopLeft, nullptr);
  EXPECT_TRUE(text.wrap);  // off for the pass without a width, and on again after it
  EXPECT_EQ(recorder.lines(), (Lines{"createTextFrame item=40 flags=2 scale=1,1 upi=0,0 font=1 -> 0x20 #1",
                                     "displayTextFrame #1 at (7,8)"}));
  text.setText(chars(u"x"), 1);
  EXPECT_EQ(recorder.lines().back(), "destroyTextFrame #1");
}

TEST(TextObject, ShrinksTheScalesOfTextThatDoesNotFit) {
  struct Case {
    int characters;
    bool autoScale;
    int layouts;
    float scale;
  };
  const Case cases[] = {
      {11, true, 1, 1.0f},             // 110 in 100 fits within the tolerance
      {12, false, 1, 1.0f},            // does not fit, but may not shrink
      {12, true, 2, 100.0f / 120.0f},  // the second pass measures the same and ends the loop
      {100, true, 2, 0.1f},            // a ratio of 0.1 at the least
  };
  for (const Case& c : cases) {
    Recorder recorder;
    const std::u16string content = repeat(u'a', c.characters);
    TextObject text(chars(content), kUpToZero, recorder.text, 1, 1, 1.0f, 0, 0);
    if (c.autoScale) text.enableAutoScale();
    text.setFormatWidth(100);
    text.layout(nullptr);
    EXPECT_EQ(static_cast<int>(recorder.lines().size()), 2 * c.layouts - 1) << c.characters;
    EXPECT_FLOAT_EQ(text.xScale.value(), c.scale) << c.characters;
    EXPECT_FLOAT_EQ(text.yScale.value(), c.scale) << c.characters;
  }

  // Both scales following one value shrink it twice.
  Recorder recorder;
  const std::u16string content = repeat(u'a', 20);
  TextObject text(chars(content), kUpToZero, recorder.text, 1, 1, 1.0f, 0, 0);
  DynamicValue<float> shared(1.0f);
  text.referenceXScale(shared);
  text.referenceYScale(shared);
  text.enableAutoScale();
  text.setFormatWidth(100);
  text.layout(nullptr);
  EXPECT_FLOAT_EQ(shared.value(), 0.5f * 0.5f);

  DynamicValue<float> zero(0.0f);
  EXPECT_TRUE(failsWith([&] { text.referenceXScale(zero); }, Result::BadArgument, "X scale must be greater than zero"));
  EXPECT_EQ(text.xScale.reference(), &shared);
}

TEST(TextObject, AutoRotateKeepsTheShapeNearerTheBox) {
  Recorder recorder;
  recorder.text.setFrameText(9, repeat(u'a', 30));
  TextObject text(9, recorder.text, 1, 1, 1.0f, 0, 0);
  text.enableWrap();
  text.enableAutoRotate();
  text.setFormatSize(100, 400);
  text.layout(nullptr);
  // Turned, the text is 300 x 20 in a 400 x 100 box; level, 100 x 60 in 100 x 400: the turned shape is nearer.
  EXPECT_EQ(recorder.lines(),
            (Lines{"createTextFrame item=9 flags=0 scale=1,1 upi=0,0 font=1 -> 300x20 #1", "destroyTextFrame #1",
                   "createTextFrame item=9 flags=0 scale=1,1 upi=0,0 font=1 -> 100x60 #2", "destroyTextFrame #2",
                   "createTextFrame item=9 flags=0 scale=1,1 upi=0,0 font=1 -> 300x20 #3"}));
  EXPECT_FLOAT_EQ(text.rotationAngle, kUpwardAngle);
  EXPECT_EQ(text.lineCount(), 1);
}

TEST(TextGlyph, MeasuresOnceAndFormatsAtItsWidth) {
  Recorder recorder;
  const std::u16string content = repeat(u'a', 30);
  TextGlyph glyph(chars(content), kUpToZero, recorder.text, 1, 1, 1.0f, 0, 0);
  glyph.text.enableWrap();
  glyph.contentChanged();
  EXPECT_TRUE(glyph.autoHeight());
  EXPECT_FALSE(glyph.autoWidth());
  glyph.setWidth(200);
  EXPECT_EQ(glyph.height(), 40);  // two lines of at most 20 characters
  glyph.setWidth(200);
  EXPECT_EQ(glyph.height(), 40);
  EXPECT_EQ(recorder.lines().size(), 1u);

  glyph.text.rotationAngle = Math::HalfPi;
  glyph.setWidth(300);
  glyph.height();
  EXPECT_EQ(glyph.text.formatHeight.value(), 300);
  EXPECT_FALSE(glyph.text.formatWidth.isSet());
  glyph.text.rotationAngle = Math::Pi / 4;
  glyph.setSize(300, 50);
  glyph.preferredHeight(0);
  EXPECT_FALSE(glyph.text.formatWidth.isSet());
  EXPECT_FALSE(glyph.text.formatHeight.isSet());
}

TEST(TextGlyph, CentresAFrameInItsFormatWidth) {
  Recorder recorder;
  recorder.text.setFrameText(3, repeat(u'a', 18));
  TextGlyph glyph(3, recorder.text, 1, 1, 1.0f, 0, 0);
  glyph.text.enableWrap();
  glyph.setWidth(250);
  glyph.render(0, 0, ZVAlignPointtag::TopLeft);
  // 180 wide text, centred as a 250 wide box: its centre is 125 from the left.
  EXPECT_EQ(recorder.lines().back(), "displayTextFrame #1 at (125,10)");
}

}  // namespace
}  // namespace zvt
