// A render effect: colour changes applied to an embedded image or an image tile when it is drawn. Each part is
// present only once its setter has run; an effect with no part changes nothing.
//
// The SVG output writes an effect as a filter and the screen maps the pixels of what it drew; both take their
// numbers from here, so that the two pictures agree. A colour goes through the parts in the filter's order, each
// channel from 0 to 1 and every step kept within that range, as an SVG reader keeps each filter result:
//
//   grey      = 0.213 r + 0.715 g + 0.072 b          a colour matrix of type "saturate" with value 0
//   duotone   = W · grey + B · (1 − grey)            W and B over 255: grey times each colour, then their sum
//   bi-level  = 0 where gain · grey < 1/2, else 1    gain = 1/2 ÷ (threshold / 1000), from the source's grey
//   luminance = slope · channel + intercept          one linear function for all three channels
//
// Grayscale and duotone start from the grey; bi-level reads the source's grey again and so replaces what they made;
// brightness and contrast act on the result of all that came before. Colours are not premultiplied, and each part
// keeps the opacity, but for the sum of a duotone whose black does not stay black: that adds the two images'
// premultiplied colours and opacities alike, so a partly covered pixel there is twice as opaque (at most fully) and
// its colour the sum's share of that.
#pragma once

#include <cstdint>
#include <optional>

#include "abi/Gdi.h"
#include "abi/Records.h"

namespace zvt {

class Record;

class RenderEffect {
public:
  struct Duotone {
    ColorRef white = 0;  ///< the colour that white becomes
    ColorRef black = 0;  ///< the colour that black becomes
    bool operator==(const Duotone&) const = default;
  };

  explicit RenderEffect(std::uint32_t id = 0) : id_(id) {}

  std::uint32_t id() const { return id_; }

  void grayscale() { grayscale_ = true; }
  /// The threshold is in thousandths of full brightness.
  void bilevel(std::uint32_t threshold) { bilevel_ = threshold; }
  void duotone(ColorRef white, ColorRef black) { duotone_ = Duotone{white, black}; }
  /// Both in percent.
  void brightness(std::int32_t percent) { brightness_ = percent; }
  void contrast(std::int32_t percent) { contrast_ = percent; }
  void setGreyLevel(std::uint8_t level) { greyLevel_ = level; }

  bool hasGrayscale() const { return grayscale_; }
  const std::optional<std::uint32_t>& bilevelThreshold() const { return bilevel_; }
  const std::optional<Duotone>& duotoneColors() const { return duotone_; }
  const std::optional<std::int32_t>& brightnessPercent() const { return brightness_; }
  const std::optional<std::int32_t>& contrastPercent() const { return contrast_; }
  const std::optional<std::uint8_t>& greyLevel() const { return greyLevel_; }

  bool isNull() const { return !grayscale_ && !bilevel_ && !duotone_ && !brightness_ && !contrast_ && !greyLevel_; }

  bool operator==(const RenderEffect&) const = default;

private:
  std::uint32_t id_;
  bool grayscale_ = false;
  std::optional<std::uint32_t> bilevel_;
  std::optional<Duotone> duotone_;
  std::optional<std::int32_t> brightness_;
  std::optional<std::int32_t> contrast_;
  std::optional<std::uint8_t> greyLevel_;
};

/// A colour with each channel from 0 to 1, and its opacity.
struct EffectColour {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
  bool operator==(const EffectColour&) const = default;
};

/// The one slope and intercept that brightness and contrast give every channel.
struct LuminanceTransfer {
  float slope = 1;
  float intercept = 0;
};

/// Where the two levels of a bi-level effect meet, after the gain.
inline constexpr float kBilevelMidpoint = 0.5f;

/// The slope and intercept of the effect's brightness and contrast; slope 1 and intercept 0 without either. With
/// both, the brightness counts from the effect's grey level (0 when it has none).
LuminanceTransfer luminanceTransfer(const RenderEffect& effect);
/// The factor that takes the bi-level threshold's grey to the midpoint; a threshold of 0 counts as 1. 1 without a
/// bi-level part.
float bilevelGain(const RenderEffect& effect);
/// The colour as the effect shows it.
EffectColour throughEffect(const RenderEffect& effect, EffectColour colour);
/// The grey level that a drawn colour gives an effect: the mean of its three channels.
std::uint8_t greyLevelOf(ColorRef drawn);
/// The id of the render effect that an embedded object names, in its word at the effect's offset; 0 for none.
std::uint32_t renderEffectIdOf(const SOEMBEDDEDOBJECTtag& object);
/// Adds what a render-effect item of that kind says to the effect; other kinds, and a soft edge, which changes
/// nothing drawn, add nothing. Throws code 15 when the record is shorter than its kind.
void readRenderEffectItem(RenderEffect& effect, std::uint32_t kind, const Record& record);

}  // namespace zvt
