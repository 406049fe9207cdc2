// A render effect: colour changes applied to an embedded image or an image tile when it is drawn. Each part is
// present only once its setter has run; an effect with no part changes nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "abi/Gdi.h"

namespace zvt {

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

}  // namespace zvt
