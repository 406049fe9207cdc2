// The frame wrapper component: makes the engine's text engine available to an export pipeline as the frame-wrapper
// interface, which the SVG writer binds beside itself and lays out and writes all its text through. It also collects
// what the host's own object behind the host handle needs (the host's clip receiver, the drawing interface above it,
// and two host interfaces on its first side port) and hands each of them to that object as it binds it.
#pragma once

#include <cstdint>

#include "garvel/TextWrapper.h"
#include "zvt/pipeline/Component.h"

namespace framewrapper {

/// The host handle: the host object that takes the interfaces.
inline constexpr std::uint32_t kHostHandle = 0x1C010041;

class FrameWrapper final : public zvt::ComponentImpl {
public:
  FrameWrapper(const zvt::ComponentInfo& info, zvt::ComponentContext& context);

  /// 147 without a host handle; otherwise the first failing binding, or 0.
  std::uint32_t attach() override;
  std::uint32_t parameterChanged(std::uint32_t id) override;

private:
  /// Binds an interface and, when one arrives, hands it to the host object; answers the binding's code.
  std::uint32_t bindAndHandOver(void*& out, ZVComponentPorttag port, InterfaceId interface, bool handOver);

  zvt::TextWrapper wrapper_;
  void* hostHandle_ = nullptr;
};

class FrameWrapperInfo final : public zvt::ComponentRecord<FrameWrapper> {
public:
  FrameWrapperInfo();
};

}  // namespace framewrapper
