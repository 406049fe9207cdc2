// Frame borders of the display utilities, for every device: each side of a border is a band of its width along the
// inside of the frame's rectangle. The screen fills the bands on its device context; a host without one (an
// export) fills them on the text device of the block's display context, where they land in the same units as the
// frame's text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "abi/DrawingLayer.h"
#include "host/text/TextDevice.h"

namespace host {

/// The top, left, bottom and right bands of the border of `rect` whose sides are `sides`, in that order.
std::array<GDIRECTtag, 4> borderBands(const GDIRECTtag& rect, const SOBORDERtag* sides);

/// The text device of the request's block, or null.
TextDevice* borderTextDevice(const DUDRAWBORDERtag& request);

/// Fills each side of positive width on `device`, in its colour as `resolve` makes it plain; answers 0.
std::uint32_t drawBorder(TextDevice& device, const DUDRAWBORDERtag& request,
                         const std::function<ColorRef(ColorRef)>& resolve);

}  // namespace host
