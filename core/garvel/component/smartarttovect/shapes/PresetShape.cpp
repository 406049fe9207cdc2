/*
 * Supplies what the preset shapes have in common: it keeps their adjust values and turns them,
 * with a box size, into a figure on demand. Both render and textRect go through figure, which
 * calls the derived define, so drawing and text follow the same geometry. The two functions at the
 * end are helpers for round shapes.
 */
#include "garvel/component/smartarttovect/shapes/PresetShape.h"

#include <algorithm>
#include <span>

namespace smartarttovect {

PresetShape::PresetShape(unsigned int type, const zvt::QualitySettings* quality, std::initializer_list<float> defaults)
    : SmartArtShape(type, quality),
      count_(static_cast<int>(std::min<std::size_t>(defaults.size(), Box::maxAdjustValues))) {
  std::copy_n(defaults.begin(), count_, defaults_.begin());
  // Must follow the copy above, as it makes the defaults the current values.
  resetAdjustValues();
}

void PresetShape::setAdjustValue(int index, float value) {
  if (index >= 0 && index < count_) adjust_[index] = value;
}

void PresetShape::resetAdjustValues() { adjust_ = defaults_; }

// The figure is evaluated where it is used, from the box and adjust values of that moment, so that a shape resized
// or adjusted after its layout never draws a stale face.
void PresetShape::layout(zvt::ZVVect&, zvt::ZVText&) {}

void PresetShape::render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText&) {
  draw(figure(box().width().value(), box().height().value()), dx, dy, vect);
}

GDIRECTtag& PresetShape::textRect() {
  const int width = box().width().value();
  const int height = box().height().value();
  // The result lives in a member, so the next call overwrites what an earlier reference shows.
  textRect_ = figure(width, height).textRect(width, height);
  return textRect_;
}

GDIRECTtag& BoxEdgeTextShape::textRect() {
  const auto& across = box().horizontal();
  const auto& down = box().vertical();
  // A box running from 10 to 60 gives 10 and 60 here, not 0 and 50.
  textRect_ = {across.start().value(), down.start().value(), across.end().value(), down.end().value()};
  return textRect_;
}

Box PresetShape::currentBox() const {
  return Box(box().horizontal().length().value(), box().vertical().length().value(), std::span(adjust_).first(count_));
}

Figure PresetShape::figure(int width, int height) const {
  Figure result;
  define(Box(width, height, std::span(adjust_).first(count_)), result);
  return result;
}

void ellipseText(const Box& box, Figure& figure) {
  // In a 100 by 60 box the text runs from 14.64 to 85.36 across and from 8.79 to 51.21 down.
  const float idx = box.w * 0.5f * cos45;
  const float idy = box.h * 0.5f * cos45;
  figure.text(box.w * 0.5f - idx, box.h * 0.5f - idy, box.w * 0.5f + idx, box.h * 0.5f + idy);
}

Path& inscribedEllipse(Path& path, const Box& box) {
  return path.moveTo({0, box.vc})
      .arcTo(box.hc, box.vc, radian::cd2, radian::cd4)
      .arcTo(box.hc, box.vc, radian::threeCd4, radian::cd4)
      .arcTo(box.hc, box.vc, 0, radian::cd4)
      .arcTo(box.hc, box.vc, radian::cd4, radian::cd4)
      .close();
}

}  // namespace smartarttovect
