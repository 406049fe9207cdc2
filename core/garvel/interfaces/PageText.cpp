#include "garvel/interfaces/PageText.h"

#include <cmath>
#include <optional>

#include "garvel/interfaces/GroupTransform.h"
#include "zvt/base/Saturate.h"
#include "zvt/style/Font.h"
#include "zvt/style/Style.h"

namespace zvt {

namespace {

/// A text's style with its font scaled as the groups scale the text, or none when nothing scales. Only a full style
/// can be scaled this way; the components hand nothing else.
class ScaledStyle {
public:
  ScaledStyle(const CharStyle& style, double scale) : given_(style) {
    const auto* full = dynamic_cast<const Style*>(&style);
    const Font* font = style.font();
    if (scale == 1 || full == nullptr || font == nullptr) return;
    Font scaled = *font;
    scaled.setSize(saturate(std::lround(font->size() * scale)));
    scaled_.emplace(full);
    scaled_->setFont(scaled);
  }
  const CharStyle& get() const { return scaled_ ? *scaled_ : given_; }

private:
  const CharStyle& given_;
  std::optional<InheritingStyle> scaled_;
};

int unscaled(int measure, double scale) { return saturate(std::lround(measure / scale)); }

}  // namespace

Matrix PageText::groups() const {
  const GroupTransform* groups = GroupTransform::of(info_);
  return groups ? groups->groupMatrix() : Matrix{};
}

double PageText::fontScale() const { return PageTransform::textScale(groups()); }

VRect PageText::placed(const VRect& rect) const {
  VRect onPage = rect;
  PageTransform(info_).placeText(onPage, groups());
  return onPage;
}

void* PageText::createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                                  const CharStyle& style, ZVHorizAligntag align) {
  const double scale = fontScale();
  const ScaledStyle scaled(style, scale);
  void* handle = to_.createTextAtPoint(saturate(std::lround(width * scale)), text, length, rect, scaled.get(), align);
  PageTransform::scaleText(rect, 1 / scale);
  return handle;
}

int PageText::textAtPointLineHeight(void* handle, int line) {
  return unscaled(to_.textAtPointLineHeight(handle, line), fontScale());
}

void PageText::displayTextAtPoint(void* handle, const VRect& rect, const CharStyle& style) {
  const ScaledStyle scaled(style, fontScale());
  to_.displayTextAtPoint(handle, placed(rect), scaled.get());
}

void* PageText::createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits,
                                int yUnits, float fontScale, const VRect& rect, VRect& laidOut,
                                const CharStyle& style) {
  // A frame's text takes its fonts from the document, scaled by the frame's font scale, the groups' included.
  const double scale = this->fontScale();
  const float own = rect.angle();  // `laidOut` may be `rect` itself
  VRect format = rect;
  PageTransform::scaleText(format, scale);
  // The frame is made as it will lie on the page, turned with it, as the document's own frames are.
  format.setAngle(static_cast<float>(format.angle() + PageTransform(info_).turnRadians()));
  void* handle = to_.createTextFrame(changeItem, flags, xScale, yScale, xUnits, yUnits,
                                     static_cast<float>(fontScale * scale), format, laidOut, style);
  laidOut.setAngle(own);
  PageTransform::scaleText(laidOut, 1 / scale);
  return handle;
}

int PageText::textFrameLineHeight(void* handle, int line) {
  return unscaled(to_.textFrameLineHeight(handle, line), fontScale());
}

void PageText::displayTextFrame(void* handle, const VRect& rect, const CharStyle& style) {
  to_.displayTextFrame(handle, placed(rect), style);
}

}  // namespace zvt
