#include "garvel/component/charttovect/layout/TextLabel.h"

#include <utility>

namespace charttovect {

TextLabel::TextLabel(zvt::ZVText& text, const zvt::WString& chars, const zvt::CharStyle& style)
    : text_(&text), style_(&style) {
  if (chars.empty()) return;
  handle_ = text.createTextAtPoint(0, reinterpret_cast<const unsigned short*>(chars.data()),
                                   static_cast<unsigned int>(chars.size()), rect_, style, ZVHorizAligntag::Centre);
}

TextLabel::TextLabel(TextLabel&& other) noexcept
    : text_(other.text_), style_(other.style_), handle_(std::exchange(other.handle_, nullptr)), rect_(other.rect_) {}

TextLabel::~TextLabel() {
  if (handle_ != nullptr) text_->destroyTextAtPoint(handle_);
}

void TextLabel::render(int x, int y, std::uint32_t alignPoint, float radians) {
  if (handle_ == nullptr) return;
  zvt::VRect placed = rect_;
  placed.setAlignPoint(alignPoint);
  placed.setOrigin(x, y);
  placed.setAngle(radians);
  text_->displayTextAtPoint(handle_, placed, *style_);
}

}  // namespace charttovect
