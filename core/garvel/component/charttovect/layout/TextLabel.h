// A short text of the chart (tick label, legend entry, data label): literal text, or the text of a change item of
// the document, laid out once without wrapping and then drawn with any of its points at a given place.
#pragma once

#include <cstdint>
#include <memory>

#include "garvel/glyph/TextObject.h"
#include "garvel/interfaces/ZVText.h"
#include "zvt/base/String.h"
#include "zvt/style/Style.h"

namespace charttovect {

class TextLabel {
public:
  /// Literal text; an empty one draws nothing.
  TextLabel(zvt::ZVText& text, const zvt::WString& chars, const zvt::Style& style, float radians = 0);
  /// The text of a change item.
  TextLabel(zvt::ZVText& text, unsigned int changeItem, const zvt::Style& style, float radians = 0);

  /// The laid-out box, turned when the label is.
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return !object_; }
  /// The text object, null for an empty label; the 3D scene draws it as it is.
  zvt::TextObject* object() const { return object_.get(); }
  /// Draws the label with its align point (a ZVAlignPointtag value) at (x, y).
  void render(int x, int y, std::uint32_t alignPoint);

private:
  void finish(const zvt::Style& style, float radians);

  std::unique_ptr<zvt::TextObject> object_;
  int width_ = 0, height_ = 0;
};

}  // namespace charttovect
