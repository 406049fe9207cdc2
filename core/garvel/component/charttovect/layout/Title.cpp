#include "garvel/component/charttovect/layout/Title.h"

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Border.h"

namespace charttovect {

unsigned int PositionFlags::complete(unsigned int flags) {
  if ((flags & Horizontal) == 0) flags |= (flags & (Top | Bottom)) != 0 ? Centre : Right;
  if ((flags & Vertical) == 0) flags |= (flags & (Left | Right)) != 0 ? Middle : Bottom;
  return flags;
}

void Title::resetLayout() {
  location.clear();
  size.clear();
  scaleText = false;
}

void Title::layout(int maxWidth) {
  if (!text_) {
    text_ = std::make_unique<zvt::TextObject>(changeItemId, chart_.text, 1, 1, 1.0f, 0, 0);
    text_->charStyle.copy(style, true);
    text_->disableWrap();
  }
  if (maxWidth > 0) text_->setFormatWidth(maxWidth);
  text_->layout(nullptr);
  width_ = text_->getBoundingBoxWidth();
  height_ = text_->getBoundingBoxHeight();
}

void Title::render(int x, int y) {
  if (!text_) return;
  drawBorder(chart_.vect, border, {x, y, x + width_, y + height_});
  text_->render(x, y, ZVAlignPointtag::TopLeft, nullptr);
}

}  // namespace charttovect
