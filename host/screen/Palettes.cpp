// The display utilities' palettes and frame borders on this host. A palette is kept as its colours; selecting one
// makes it the page's current palette. Borders are drawn on the block's current device context.
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "abi/DrawingLayer.h"
#include "abi/GenInfo.h"
#include "abi/Result.h"
#include "abi/StyleRecords.h"
#include "host/screen/CairoLayer.h"
#include "host/text/Borders.h"
#include "zvt/style/Pen.h"

namespace host {

namespace {

/// Fields of the page information that palettes and borders use, at their fixed offsets.
constexpr std::size_t kCurrentPaletteOffset = 72;
constexpr std::size_t kCurrentDeviceContextOffset = 7528;

struct Palette {
  std::vector<ColorRef> colors;
};

template <typename T>
T pageField(const ZQRDGENINFOtag* block, std::size_t offset) {
  T value{};
  if (block && block->displayContext)
    std::memcpy(&value, static_cast<const std::byte*>(block->displayContext) + offset, sizeof value);
  return value;
}

template <typename T>
void setPageField(ZQRDGENINFOtag* block, std::size_t offset, T value) {
  if (block && block->displayContext)
    std::memcpy(static_cast<std::byte*>(block->displayContext) + offset, &value, sizeof value);
}

}  // namespace

}  // namespace host

GARVEL_HOST_API std::uint32_t DUCreatePalette(ZQRDGENINFOtag*, const DUPALETTEDESCtag* description,
                                              HVPALETTE* palette) {
  if (!palette) return static_cast<std::uint32_t>(Result::BadArgument);
  auto made = std::make_unique<host::Palette>();
  if (description && description->colors)
    made->colors.assign(description->colors, description->colors + description->count);
  *palette = reinterpret_cast<HVPALETTE>(made.release());
  return 0;
}

GARVEL_HOST_API HVPALETTE DUSelectPalette(ZQRDGENINFOtag* block, HVPALETTE palette) {
  const auto previous = host::pageField<HVPALETTE>(block, host::kCurrentPaletteOffset);
  host::setPageField(block, host::kCurrentPaletteOffset, palette);
  return previous;
}

GARVEL_HOST_API void DUDeletePalette(ZQRDGENINFOtag* block, HVPALETTE palette) {
  if (!palette) return;
  if (host::pageField<HVPALETTE>(block, host::kCurrentPaletteOffset) == palette)
    host::setPageField(block, host::kCurrentPaletteOffset, HVPALETTE{0});
  delete reinterpret_cast<host::Palette*>(palette);
}

GARVEL_HOST_API std::uint32_t DUDrawBorder(DUDRAWBORDERtag* request) {
  if (!request || !request->sides) return static_cast<std::uint32_t>(Result::BadArgument);
  // A palette colour names an entry of the request's palette; one it does not have is black.
  const auto* palette = reinterpret_cast<const host::Palette*>(request->palette);
  const auto resolve = [palette](ColorRef color) -> ColorRef {
    if ((color & kPaletteColorFlag) == 0) return color & kRgbMask;
    const std::size_t index = color & kPaletteIndexMask;
    return palette && index < palette->colors.size() ? palette->colors[index] & kRgbMask : 0;
  };
  const auto handle = host::pageField<std::uint64_t>(request->block, host::kCurrentDeviceContextOffset);
  host::DeviceContext* device = host::DeviceContext::from(reinterpret_cast<HVDC__*>(handle));
  if (!device) {
    // Without a device context of its own (an export), the border goes where the block's text goes.
    host::TextDevice* text = host::borderTextDevice(*request);
    return text ? host::drawBorder(*text, *request, resolve) : static_cast<std::uint32_t>(Result::BadState);
  }
  host::CairoLayer layer(*device);
  const SOBORDERtag* sides = request->sides;
  const std::array<GDIRECTtag, 4> bands = host::borderBands(request->rect, sides);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (sides[i].width <= 0) continue;
    const zvt::Brush brush(resolve(sides[i].color), 0);
    layer.rect(bands[i].left, bands[i].top, bands[i].right, bands[i].bottom, nullptr, &brush);
  }
  return 0;
}
