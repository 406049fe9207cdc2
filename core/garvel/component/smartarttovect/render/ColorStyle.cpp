#include "garvel/component/smartarttovect/render/ColorStyle.h"

#include "garvel/component/smartarttovect/render/RenderNode.h"

namespace smartarttovect {

namespace {

constexpr int kPerMille = 1000;

struct Entry {
  ColorRef color = 0;
  std::uint8_t alpha = 0;
};

Entry entry(const zvt::Palette& palette, std::size_t k) {
  if (k >= palette.count()) return {};
  return {palette.color(k), palette.alpha(k)};
}

}  // namespace

void ApplyFillStyle(RenderNode& node, ColorRef color, std::uint8_t alpha) {
  node.editStyle().editBrush().setSolidBrush(color, alpha);
}

void ApplyLineStyle(RenderNode& node, ColorRef color, std::uint8_t alpha) {
  node.editStyle().editPen().editBrush().setSolidBrush(color, alpha);
}

void RenderColorStyle::apply(const std::vector<RenderNode*>& nodes) const {
  if (nodes.empty()) return;
  if (style_.fill().given) apply(style_.fill().method, nodes, style_.fill().palette, ApplyFillStyle);
  if (style_.line().given) apply(style_.line().method, nodes, style_.line().palette, ApplyLineStyle);
}

void RenderColorStyle::apply(std::uint32_t method, const std::vector<RenderNode*>& nodes, const zvt::Palette& palette,
                             Apply function) {
  switch (static_cast<Method>(method)) {
    case Method::Repeat: applyRepeat(nodes, palette, function); return;
    case Method::Span: applySpan(nodes, palette, function); return;
    case Method::Cycle: {
      // There and back: [A, B, C] becomes [A, B, C, B, A].
      zvt::Palette round = palette;
      for (std::size_t k = palette.count() >= 2 ? palette.count() - 1 : 0; k-- > 0;)
        round.addColor(palette.color(k), palette.alpha(k));
      applySpan(nodes, round, function);
      return;
    }
  }
}

void RenderColorStyle::applyRepeat(const std::vector<RenderNode*>& nodes, const zvt::Palette& palette, Apply function) {
  std::size_t p = 0;
  for (RenderNode* node : nodes) {
    const Entry e = entry(palette, p);
    function(*node, e.color, e.alpha);
    if (++p >= palette.count()) p = 0;
  }
}

void RenderColorStyle::applySpan(const std::vector<RenderNode*>& nodes, const zvt::Palette& palette, Apply function) {
  const auto count = static_cast<int>(palette.count());
  // Nothing to stretch across an empty or single-entry palette.
  if (count <= 1) {
    applyRepeat(nodes, palette, function);
    return;
  }
  const auto n = static_cast<int>(nodes.size());
  for (int i = 0; i < n; ++i) {
    if (n == 1) {
      const Entry e = entry(palette, 0);
      function(*nodes[0], e.color, e.alpha);
      continue;
    }
    const auto pos = static_cast<int>(std::int64_t{count - 1} * kPerMille * i / (n - 1));
    const auto k = static_cast<std::size_t>(pos / kPerMille);
    const int f = pos % kPerMille;
    if (f == 0) {
      const Entry e = entry(palette, k);
      function(*nodes[static_cast<std::size_t>(i)], e.color, e.alpha);
      continue;
    }
    const zvt::HSLColor a = palette.hslColor(k);
    const zvt::HSLColor b = palette.hslColor(k + 1);
    const auto mix = [&](float x, float y) {
      return (static_cast<float>(kPerMille - f) * x + static_cast<float>(f) * y) / 1000.0f;
    };
    const ColorRef color =
        zvt::HSLColor(mix(a.hue(), b.hue()), mix(a.saturation(), b.saturation()), mix(a.lightness(), b.lightness()), 0)
            .getRGB();
    const auto alpha =
        static_cast<std::uint8_t>((static_cast<unsigned>(palette.alpha(k)) * static_cast<unsigned>(kPerMille - f) +
                                   static_cast<unsigned>(f) * palette.alpha(k + 1)) /
                                  kPerMille);
    function(*nodes[static_cast<std::size_t>(i)], color, alpha);
  }
}

}  // namespace smartarttovect
