/*
 * Judges a window picture in two parts, the centred page by its share of differing pixels and the
 * surrounding margin by a count of stray ones.
 */
#include "WindowCheck.h"

namespace sweep {

GDIPOINTtag windowAround(cairo_surface_t* page) {
  return {pictures::width(page) + 2 * kWindowMargin, pictures::height(page) + 2 * kWindowMargin};
}

WindowVerdict holdWindow(cairo_surface_t* window, cairo_surface_t* page) {
  const int width = pictures::width(page);
  const int height = pictures::height(page);
  const GDIPOINTtag size = windowAround(page);
  // Another size returns the default verdict: failed, share 1, and an outside count of 0 that was
  // never measured.
  if (pictures::width(window) != size.x || pictures::height(window) != size.y) return {};
  // A 100 by 50 page needs a 130 by 80 window and spans 15,15 to 115,65.
  const GDIRECTtag shownAt{kWindowMargin, kWindowMargin, kWindowMargin + width, kWindowMargin + height};
  const pictures::Surface shown = pictures::crop(window, shownAt.left, shownAt.top, width, height);
  WindowVerdict verdict;
  verdict.share = pictures::differingShare(shown.get(), page);
  verdict.outside = pictures::pixelsUnlikeOutside(window, shownAt, kMarginColour);
  // The page may differ up to the limit itself, but one stray margin pixel fails the window.
  verdict.passed = verdict.share <= pictures::kDifferingShare && verdict.outside == 0;
  return verdict;
}

}  // namespace sweep
