// Applies a colour style of the layout definition to the run of render nodes made from one layout node: the fill
// and the line colours come from two palettes, in turn (repeat), stretched across the run in HSL (span), or there
// and back again (cycle). The colours are written into each node's own style.
#pragma once

#include <cstdint>
#include <vector>

#include "garvel/component/smartarttovect/definition/LayoutObject.h"

namespace smartarttovect {

class RenderNode;

class RenderColorStyle {
public:
  enum class Method : std::uint32_t { Cycle = 1, Repeat = 2, Span = 3 };
  using Apply = void (*)(RenderNode&, ColorRef, std::uint8_t);

  explicit RenderColorStyle(const LayoutColorStyle& style) : style_(style) {}
  virtual ~RenderColorStyle() = default;

  std::uint32_t id() const { return style_.id(); }
  void apply(const std::vector<RenderNode*>& nodes) const;

  static void applyRepeat(const std::vector<RenderNode*>& nodes, const zvt::Palette& palette, Apply function);
  static void applySpan(const std::vector<RenderNode*>& nodes, const zvt::Palette& palette, Apply function);

private:
  static void apply(std::uint32_t method, const std::vector<RenderNode*>& nodes, const zvt::Palette& palette,
                    Apply function);

  const LayoutColorStyle& style_;
};

void ApplyFillStyle(RenderNode& node, ColorRef color, std::uint8_t alpha);
void ApplyLineStyle(RenderNode& node, ColorRef color, std::uint8_t alpha);

}  // namespace smartarttovect
