// The window check on its own pictures: a window sized to leave its margin around the page shows the PNG's picture
// in the middle and the margin's colour everywhere else.
#pragma once

#include "support/Pictures.h"

namespace sweep {

/// A window shows a page at its own size and centres it, leaving this many pixels on each side of it in the margin's
/// colour (the engine's compiled-in paddings and window colours).
inline constexpr int kWindowMargin = 15;
inline constexpr std::uint32_t kMarginColour = 0x404040;

struct WindowVerdict {
  bool passed = false;
  /// The share of the page's pixels that the window shows otherwise than the PNG.
  double share = 1;
  /// Pixels off the page that are not of the margin's colour.
  long outside = 0;
};

/// The window that shows a page of that picture with the margin around it.
GDIPOINTtag windowAround(cairo_surface_t* page);

/// Holds a window of windowAround's size against the page's picture: the page where the margin leaves it, and
/// nothing but the margin's colour around it.
WindowVerdict holdWindow(cairo_surface_t* window, cairo_surface_t* page);

}  // namespace sweep
