/*
 * Both constructors create the text object and pass it to finish, which sets the style and angle,
 * lays the text out once and stores the size of its box. render then only draws that result. A
 * null object_ marks an empty label, whose box stays 0 by 0.
 */
#include "garvel/component/charttovect/layout/TextLabel.h"

namespace charttovect {

namespace {

constexpr float FontScale = 1.0f;

}  // namespace

TextLabel::TextLabel(zvt::ZVText& text, const zvt::WString& chars, const zvt::Style& style, float radians) {
  if (chars.empty()) return;
  object_ = std::make_unique<zvt::TextObject>(reinterpret_cast<const unsigned short*>(chars.data()),
                                              static_cast<unsigned int>(chars.size()), text, 1, 1, FontScale, 0, 0);
  finish(style, radians);
}

TextLabel::TextLabel(zvt::ZVText& text, unsigned int changeItem, const zvt::Style& style, float radians) {
  object_ = std::make_unique<zvt::TextObject>(changeItem, text, 1, 1, FontScale, 0, 0);
  finish(style, radians);
}

void TextLabel::finish(const zvt::Style& style, float radians) {
  object_->disableWrap();
  object_->hAlign = ZVHorizAligntag::Centre;
  object_->charStyle.copy(style, true);
  object_->rotationAngle = radians;
  object_->layout(nullptr);
  width_ = object_->getBoundingBoxWidth();
  height_ = object_->getBoundingBoxHeight();
  // The box is known only after layout. Only a label with both sides zero gives up its object, and
  // empty() then answers true.
  if (width_ == 0 && height_ == 0) object_.reset();
}

void TextLabel::render(int x, int y, std::uint32_t alignPoint) {
  if (object_) object_->render(x, y, static_cast<ZVAlignPointtag>(alignPoint), nullptr);
}

}  // namespace charttovect
