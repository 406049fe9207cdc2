// The vector reducer component: the display pipeline's last adapter stage, between the producers of ZVVect calls
// (the chunk stream, chart and diagram components) and the screen back end, which takes ZVSimpleVect. It owns and
// publishes the adapter that does the work, and sets the adapter's drawing quality from its parameter.
#pragma once

#include <cstdint>

#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"
#include "zvt/pipeline/Component.h"

namespace vecttosimple {

/// The drawing quality, 0 to 100, from which curves take their step counts.
inline constexpr std::uint32_t QualityParameter = 0x1C020030;

class ZVVectToZVSimpleVect final : public zvt::ComponentImpl {
public:
  ZVVectToZVSimpleVect(const zvt::ComponentInfo& info, zvt::ComponentContext& context);

  /// Binds the chunk information, the ZVSimpleVect receiver and the text interface, in this order, and stops at
  /// the first that fails.
  std::uint32_t attach() override;
  /// Takes the quality; a binding that leaves the value untouched gives quality 100.
  std::uint32_t parameterChanged(std::uint32_t id) override;
  /// The first step of a drawing starts from an empty adapter; later steps keep what is open.
  std::uint32_t beginExecute(bool first) override;

  VectToSimpleAdapter& adapter() { return adapter_; }

private:
  VectToSimpleAdapter adapter_;
};

/// The record of the reducer: "urn:x-zvt:c:vecttosimple".
class ZVVectToZVSimpleVectInfo final : public zvt::ComponentRecord<ZVVectToZVSimpleVect> {
public:
  ZVVectToZVSimpleVectInfo();
};

}  // namespace vecttosimple
