/*
 * Computes how a render effect changes a colour, and fills an effect from its stream items. Items
 * set the optional parts one by one through readRenderEffectItem; throughEffect then applies
 * whichever are present in a fixed order, whatever order they were read in. Nothing is kept here
 * between calls: everything comes from the effect passed in.
 */
#include "zvt/style/RenderEffect.h"

#include <algorithm>
#include <cmath>

#include "abi/Chunk.h"
#include "abi/StyleRecords.h"
#include "zvt/stream/Record.h"

namespace zvt {

namespace {

constexpr std::uint32_t kBilevelScale = 1000;  // thresholds are thousandths
// Rounded just below a quarter of pi, so a contrast of 100 still gives a large positive tangent,
// and a contrast of 0 a slope a hair under 1.
constexpr double kQuarterPi = 0.785398;
constexpr std::int64_t kFullChannel = 255;
constexpr std::int64_t kMidChannel = 127;
constexpr double kPercent = 100.0;

// The weights of a colour matrix of type "saturate" with value 0, as an SVG reader applies it.
constexpr float kGreyRed = 0.213f;
constexpr float kGreyGreen = 0.715f;
constexpr float kGreyBlue = 0.072f;

float clamped(float value) { return std::clamp(value, 0.0f, 1.0f); }

float greyOf(const EffectColour& colour) {
  return clamped(kGreyRed * colour.red + kGreyGreen * colour.green + kGreyBlue * colour.blue);
}

float channelOf(ColorRef colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / kFullChannel; }

// Needs an alpha above 0, or the division by the summed opacity would be by zero; throughEffect
// returns earlier for such colours. At alpha 0.25 the sum's opacity is 0.5, so a mixed channel of
// 1 comes out as 0.25 / 0.5 = 0.5.
EffectColour duotone(const RenderEffect::Duotone& colours, float grey, float alpha) {
  const auto lighter = [&](int shift) { return channelOf(colours.white, shift) * grey; };
  // A black that stays black adds nothing: the filter then leaves out the inverted half and keeps the opacity.
  if (colours.black == 0) return {lighter(0), lighter(8), lighter(16), alpha};
  const float summed = clamped(2 * alpha);
  const auto mix = [&](int shift) {
    const float premultiplied = alpha * (lighter(shift) + channelOf(colours.black, shift) * (1 - grey));
    return std::min(premultiplied, summed) / summed;
  };
  return {mix(0), mix(8), mix(16), summed};
}

// A grey exactly at the midpoint after the gain turns white.
float bilevel(const RenderEffect& effect, float grey) {
  return clamped(bilevelGain(effect) * grey) < kBilevelMidpoint ? 0.0f : 1.0f;
}

}  // namespace

LuminanceTransfer luminanceTransfer(const RenderEffect& effect) {
  const auto& brightness = effect.brightnessPercent();
  const auto& contrast = effect.contrastPercent();
  // Without contrast the brightness is simply the intercept: 20 percent gives 0.2, and the grey
  // level plays no part.
  if (!contrast) return {1, brightness ? static_cast<float>(*brightness) / 100 : 0.0f};
  const double t = std::tan((*contrast + kPercent) / kPercent * kQuarterPi);
  const std::int64_t grey = effect.greyLevel().value_or(0);
  // In 64 bits: a document can give any brightness and grey level.
  const auto offset = static_cast<double>(brightness ? (kFullChannel - grey) * *brightness / 100 : 0);
  // Positive contrast scales the brightness offset along with the channel; otherwise the offset is
  // added after scaling. Brightness 20 with no grey level gives an offset of 51: at contrast 50
  // the slope is about 2.41 and the intercept about -0.22, at contrast 0 about 1 and 0.2.
  const double intercept = *contrast > 0 ? ((offset - kMidChannel) * t + kMidChannel) / kFullChannel
                                         : (kMidChannel - kMidChannel * t + offset) / kFullChannel;
  return {static_cast<float>(t), static_cast<float>(intercept)};
}

// A threshold of 250 gives 0.5 / 0.25 = 2, so a grey of 0.2 falls to black and 0.3 rises to white.
// Raising 0 to 1 avoids a division by zero.
float bilevelGain(const RenderEffect& effect) {
  const auto& given = effect.bilevelThreshold();
  if (!given) return 1;
  const std::uint32_t threshold = std::max<std::uint32_t>(*given, 1);  // 0 counts as 1
  return kBilevelMidpoint / (static_cast<float>(threshold) / kBilevelScale);
}

EffectColour throughEffect(const RenderEffect& effect, EffectColour colour) {
  const float grey = greyOf(colour);
  const float alpha = colour.alpha;
  if (alpha <= 0) return colour;
  // Duotone reads the grey image that the grayscale part makes, so it always comes with one.
  if (effect.hasGrayscale() || effect.duotoneColors()) colour = {grey, grey, grey, alpha};
  if (const auto& colours = effect.duotoneColors()) colour = duotone(*colours, grey, alpha);
  // Takes the source's alpha as well as its grey, so an opacity doubled by the duotone is dropped
  // too.
  if (effect.bilevelThreshold()) {
    const float level = bilevel(effect, grey);
    colour = {level, level, level, alpha};
  }
  if (effect.brightnessPercent() || effect.contrastPercent()) {
    const LuminanceTransfer transfer = luminanceTransfer(effect);
    const auto map = [&](float channel) { return clamped(transfer.slope * channel + transfer.intercept); };
    colour = {map(colour.red), map(colour.green), map(colour.blue), colour.alpha};
  }
  return colour;
}

// An unweighted mean, unlike greyOf, rounded down; the top byte of the colour is ignored.
std::uint8_t greyLevelOf(ColorRef drawn) {
  return static_cast<std::uint8_t>(((drawn & 0xFF) + ((drawn >> 8) & 0xFF) + ((drawn >> 16) & 0xFF)) / 3);
}

std::uint32_t renderEffectIdOf(const SOEMBEDDEDOBJECTtag& object) {
  return Record(&object, sizeof object).word(kEmbeddedObjectRenderEffectOffset / 4);
}

// A later item of the same kind replaces the earlier value. The words are read before the setter
// runs, so a record that is too short leaves the effect as it was.
void readRenderEffectItem(RenderEffect& effect, std::uint32_t kind, const Record& record) {
  switch (static_cast<ItemKind>(kind)) {
    case ItemKind::RenderEffectsBrightness: effect.brightness(record.signedWord(0)); break;
    case ItemKind::RenderEffectsContrast: effect.contrast(record.signedWord(0)); break;
    case ItemKind::RenderEffectsDuotone: effect.duotone(record.word(0), record.word(1)); break;
    case ItemKind::RenderEffectsGrayscale: effect.grayscale(); break;
    case ItemKind::RenderEffectsBiLevel: effect.bilevel(record.word(0)); break;
    default: break;  // a soft edge changes nothing that the engine draws
  }
}

}  // namespace zvt
