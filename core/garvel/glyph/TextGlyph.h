// A glyph around one text box: its width is set from outside and its height follows from the text laid out at that
// width. The set size becomes the text's format size, turned by a quarter circle when the text runs vertically, and
// the text is drawn centred in the place that the align point gives.
#pragma once

#include "garvel/glyph/Glyph.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/support/SettableValue.h"

namespace zvt {

class TextGlyph : public Glyph {
public:
  /// The text of a document change item, laid out as a text frame.
  TextGlyph(unsigned int changeItemId, ZVText& target, int xDir, int yDir, float fontScale, int xUnits, int yUnits)
      : text(changeItemId, target, xDir, yDir, fontScale, xUnits, yUnits) {}
  /// Literal 16-bit text.
  TextGlyph(const unsigned short* chars, unsigned int length, ZVText& target, int xDir, int yDir, float fontScale,
            int xUnits, int yUnits)
      : text(chars, length, target, xDir, yDir, fontScale, xUnits, yUnits) {}
  /// No text yet.
  TextGlyph(ZVText& target, int xDir, int yDir, float fontScale, int xUnits, int yUnits)
      : text(target, xDir, yDir, fontScale, xUnits, yUnits) {}

  /// Marks the measured sizes stale; the owner calls it after changing the text object.
  virtual void contentChanged();

  int width() override;
  void setWidth(int width) override;
  int minimumWidth() override { return 0; }
  int maximumWidth() override { return kNoMaximum; }
  int preferredWidth(int hint) override;
  bool autoWidth() override { return false; }
  int height() override;
  void setHeight(int height) override;
  int minimumHeight() override { return 0; }
  int maximumHeight() override { return kNoMaximum; }
  int preferredHeight(int hint) override;
  bool autoHeight() override { return true; }
  void setSize(int width, int height) override;
  int xDir() override { return text.xDir(); }
  int yDir() override { return text.yDir(); }
  void render(int x, int y, ZVAlignPointtag align) override;
  void dumpGlyphData(String& report, int x, int y) override;

  const char* className() const override { return "TextGlyph"; }

  /// Configured by the owner directly, who then calls contentChanged().
  TextObject text;

private:
  void applyFormatSize();
  void measure();

  SettableValue<int> setWidth_;
  SettableValue<int> setHeight_;
  SettableValue<int> preferredWidth_;
  SettableValue<int> preferredHeight_;
};

}  // namespace zvt
