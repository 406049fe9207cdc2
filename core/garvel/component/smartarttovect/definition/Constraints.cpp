/*
 * Turns the values of constraints and rules into layout units, 20 to the point for font sizes and
 * 1440 to the inch for lengths, and keeps the parameters of an algorithm as a short list searched
 * by id. The type of a constraint or rule decides the conversion, so it has to be in place before
 * the value is converted.
 */
#include "garvel/component/smartarttovect/definition/Constraints.h"

#include <algorithm>

#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

constexpr std::uint32_t kPrimaryFontSize = 22;
constexpr std::uint32_t kSecondaryFontSize = 27;
constexpr float kTwipsPerPoint = 20.0f;
constexpr float kTwipsPerInch = 1440.0f;
constexpr float kMillimetresPerInch = 25.4f;
// Rules convert with the same ratio, written with one more decimal place.
constexpr float kRuleTwipsPerInch = 14400.0f;
constexpr float kRuleTenthMillimetresPerInch = 254.0f;

}  // namespace

bool isFontSizeType(SODIAGRAM_CONSTRAINTtag type) {
  const auto number = static_cast<std::uint32_t>(type);
  return number == kPrimaryFontSize || number == kSecondaryFontSize;
}

void LayoutConstraint::updateValue() {
  // The algorithms test for infinity before they read the integer, which is then 0.
  if (isInfinite()) {
    setValue(0);
    return;
  }
  float units = isFontSizeType(type) ? givenValue * kTwipsPerPoint : (givenValue * kTwipsPerInch) / kMillimetresPerInch;
  // The half is added after the factor and so is not scaled: 10 points at factor 0.5 give 200 *
  // 0.5 + 0.5 = 100.5.
  units = units * factor + 0.5f;
  setValue(zvt::saturate(units));
}

namespace {

// Unlike a constraint, a rule applies neither its factor nor the added half: 5 points give 100.
std::int32_t ruleUnits(SODIAGRAM_CONSTRAINTtag type, float value) {
  if (value == kInfiniteValue) return 0;
  if (isFontSizeType(type)) return zvt::saturate(value * kTwipsPerPoint);
  return zvt::saturate((value * kRuleTwipsPerInch) / kRuleTenthMillimetresPerInch);
}

}  // namespace

void LayoutRule::setVal(float value) {
  value_ = value;
  valueUnits_ = ruleUnits(type, value);
}

void LayoutRule::setMax(float max) {
  max_ = max;
  maxUnits_ = ruleUnits(type, max);
}

// Points into the list, so adding a new parameter afterwards can leave the result dangling.
const SmartArtParam* LayoutAlgorithm::findParam(SODIAGRAM_PARAMtag id) const {
  const auto found = std::find_if(params_.begin(), params_.end(), [&](const SmartArtParam& p) { return p.id == id; });
  return found == params_.end() ? nullptr : &*found;
}

const char* LayoutAlgorithm::getParam(SODIAGRAM_PARAMtag id) const {
  const SmartArtParam* param = findParam(id);
  return param != nullptr ? param->value.c_str() : nullptr;
}

void LayoutAlgorithm::setParam(SODIAGRAM_PARAMtag id, const char* text) {
  // Copied before the list changes, so the text may come from getParam of this same algorithm.
  std::string value = text != nullptr ? text : "";
  for (SmartArtParam& param : params_) {
    if (param.id == id) {
      param.value = std::move(value);
      return;
    }
  }
  params_.push_back({id, std::move(value)});
}

}  // namespace smartarttovect
