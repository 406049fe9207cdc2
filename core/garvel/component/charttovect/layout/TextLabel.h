// A short text of the chart (tick label, legend entry, data label) laid out at a point through ZVText: measured
// once, then drawn with any of its points at a given place, optionally turned about that place.
#pragma once

#include <cstdint>

#include "garvel/interfaces/ZVText.h"
#include "zvt/base/String.h"
#include "zvt/geometry/VRect.h"
#include "zvt/style/CharStyle.h"

namespace charttovect {

class TextLabel {
public:
  TextLabel(zvt::ZVText& text, const zvt::WString& chars, const zvt::CharStyle& style);
  TextLabel(const TextLabel&) = delete;
  TextLabel& operator=(const TextLabel&) = delete;
  TextLabel(TextLabel&& other) noexcept;
  ~TextLabel();

  int width() const { return rect_.width(); }
  int height() const { return rect_.height(); }
  bool empty() const { return handle_ == nullptr; }
  /// Draws the label with its align point (a ZVAlignPointtag value) at (x, y), turned by `radians`.
  void render(int x, int y, std::uint32_t alignPoint, float radians = 0);

private:
  zvt::ZVText* text_;
  const zvt::CharStyle* style_;
  void* handle_ = nullptr;
  zvt::VRect rect_;
};

}  // namespace charttovect
