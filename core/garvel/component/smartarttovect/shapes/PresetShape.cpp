#include "garvel/component/smartarttovect/shapes/PresetShape.h"

#include <algorithm>
#include <span>

namespace smartarttovect {

PresetShape::PresetShape(unsigned int, const zvt::QualitySettings*, std::initializer_list<float> defaults)
    : count_(static_cast<int>(std::min<std::size_t>(defaults.size(), Box::maxAdjustValues))) {
  std::copy_n(defaults.begin(), count_, defaults_.begin());
  resetAdjustValues();
}

void PresetShape::setAdjustValue(int index, float value) {
  if (index >= 0 && index < count_) adjust_[index] = value;
}

void PresetShape::resetAdjustValues() { adjust_ = defaults_; }

Figure PresetShape::figure(int width, int height) const {
  Figure result;
  define(Box(width, height, std::span(adjust_).first(count_)), result);
  return result;
}

}  // namespace smartarttovect
