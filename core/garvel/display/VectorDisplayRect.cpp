/*
 * Computes how the page is scaled and placed in the window and keeps device and logical rectangles
 * in step with that mapping. calculateExtents leads: it takes the client rectangle in device units
 * and the page in logical units, picks a placement, lets one of the place methods set the
 * viewport, and then derives the other two rectangles. Both pairs of resolutions start at 0 and
 * are used as divisors, so they must be set before it runs. The fitting placements write the zoom
 * they arrive at back into the zoom fields, from which the host is told.
 */
#include "garvel/display/VectorDisplayRect.h"

#include <algorithm>
#include <cmath>

#include "abi/Display.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

constexpr float kPercent = 100.0f;

/// The primes by which a zoom fraction is reduced, in this order.
constexpr std::array<std::uint32_t, 6> kReducingPrimes = {2, 3, 5, 7, 11, 13};

// Reduces 150/100 to 75/50 by 2, then to 15/10 and 3/2 by 5. A numerator of 0 ends as 0/1, and the
// test for a zero denominator keeps 0/0 from looping for ever. Common factors above 13 would
// remain, but the denominator of 100 used here has only 2 and 5.
void reduce(std::uint32_t& numerator, std::uint32_t& denominator) {
  for (const std::uint32_t prime : kReducingPrimes) {
    while (numerator % prime == 0 && denominator % prime == 0 && denominator != 0) {
      numerator /= prime;
      denominator /= prime;
    }
  }
}

// Both ends count, so 0 to 799 is 800 units. The difference is taken in 64 bits so that far apart
// ends cannot overflow.
int extent(int from, int to) { return saturate(std::int64_t{to} - from + 1); }

}  // namespace

VectorDisplayRect::VectorDisplayRect(GenInfo& genInfo)
    : genInfo_(genInfo), zoomX_(GlobalSettings::defaultZoom), zoomY_(GlobalSettings::defaultZoom) {
  setMode(MapMode::Device);
}

bool VectorDisplayRect::setFitMode(std::uint32_t mode, float zoomX, float zoomY) {
  // The present zoom may be one that a fitting placement computed, so passing the same mode with
  // the originally requested zoom can still count as a change.
  if (mode == fitMode_ && zoomX == zoomX_ && zoomY == zoomY_) return false;
  fitMode_ = mode;
  zoomX_ = zoomX;
  zoomY_ = zoomY;
  return true;
}

// The logical rectangle is derived with the mapping of the moment; after a change of mapping it is
// out of date until it is updated again.
void VectorDisplayRect::setClientRectDU(const GDIRECTtag& rect) {
  clientRectDU_ = rect;
  updateClientRectLU();
}

void VectorDisplayRect::setClientRectLU(const GDIRECTtag& rect) {
  clientRectLU_ = rect;
  updateClientRectDU();
}

void VectorDisplayRect::setPageRectDU(const GDIRECTtag& rect) {
  pageRectDU_ = rect;
  updatePageRectLU();
}

void VectorDisplayRect::setPageRectLU(const GDIRECTtag& rect) {
  pageRectLU_ = rect;
  updatePageRectDU();
}

// Compares sizes in inches: 960 pixels at 96 dpi are 10 inches, a page of 3000 units at 600 per
// inch is 5 inches, so the zoom is 200.
float VectorDisplayRect::fittingZoom(int deviceUnits, float dpi, int pageUnits, int resolution) {
  return (static_cast<float>(deviceUnits) / dpi) / (static_cast<float>(pageUnits) / static_cast<float>(resolution)) *
         kPercent;
}

void VectorDisplayRect::calculateExtents(int leftPad, int topPad, int rightPad, int bottomPad, bool noCenter) {
  setMode(MapMode::Scaled);

  Area area{clientRectDU_.left, clientRectDU_.top, extent(clientRectDU_.left, clientRectDU_.right),
            extent(clientRectDU_.top, clientRectDU_.bottom)};
  // Paddings shrink the area only when the page is centred: 800 by 600 with 10 on each side
  // becomes 780 by 580, starting 10 further in.
  if (GlobalSettings::centerPageInView && !noCenter) {
    area.x = addSat(area.x, leftPad);
    area.y = addSat(area.y, topPad);
    area.width = subSat(area.width, addSat(leftPad, rightPad));
    area.height = subSat(area.height, addSat(topPad, bottomPad));
  }
  // Paddings larger than the window would leave a negative size, so the area stops at 0.
  area.width = std::max(area.width, 0);
  area.height = std::max(area.height, 0);

  const int pageWidth = extent(pageRectLU_.left, pageRectLU_.right);
  const int pageHeight = extent(pageRectLU_.top, pageRectLU_.bottom);
  switch (choosePlacement(area, pageWidth, pageHeight, noCenter)) {
    case Placement::Zoom: placeByZoom(area, pageWidth, pageHeight); break;
    case Placement::Width: placeByWidth(area, pageWidth, pageHeight); break;
    case Placement::Height: placeByHeight(area, pageWidth, pageHeight); break;
    case Placement::Stretch: placeStretched(area, pageWidth, pageHeight); break;
  }

  // Extents of 0 become 1 in the mapping itself.
  setWindowExtent(pageWidth, pageHeight);

  // These follow the extents because they convert through the finished mapping. The page keeps its
  // logical rectangle and the window its device rectangle; the other one of each pair is derived.
  updatePageRectDU();
  updateClientRectLU();
  setVECZOOMOption();
}

VectorDisplayRect::Placement VectorDisplayRect::choosePlacement(const Area& area, int pageWidth, int pageHeight,
                                                                bool noCenter) {
  const float pageInchesX = static_cast<float>(pageWidth) / static_cast<float>(resolutionX_);
  const float pageInchesY = static_cast<float>(pageHeight) / static_cast<float>(resolutionY_);
  const float areaInchesX = static_cast<float>(area.width) / dpiX_;
  const float areaInchesY = static_cast<float>(area.height) / dpiY_;
  // The axis that fills more of its space decides, so the other one fits too. A page of 8 by 11
  // inches in an area of 10 by 5 gives 0.8 against 2.2, hence Height; equal ratios also give
  // Height.
  const auto wholePage = [&] {
    return pageInchesX / areaInchesX > pageInchesY / areaInchesY ? Placement::Width : Placement::Height;
  };

  if (noCenter) return wholePage();
  switch (static_cast<FitMode>(fitMode_)) {
    case FitMode::Shrink:
      // A page that fits both ways is shown at the default zoom, which replaces the stored one so
      // that placeByZoom and the host see it.
      if (pageInchesX <= areaInchesX && pageInchesY <= areaInchesY) {
        zoomX_ = zoomY_ = GlobalSettings::defaultZoom;
        return Placement::Zoom;
      }
      return wholePage();
    case FitMode::WholePage: return wholePage();
    case FitMode::PageHeight: return Placement::Height;
    case FitMode::PageWidth: return Placement::Width;
    case FitMode::Stretch: return Placement::Stretch;
    case FitMode::Zoom: break;
  }
  // Mode values outside the enumeration end here as well and are placed by zoom.
  return Placement::Zoom;
}

void VectorDisplayRect::placeByZoom(const Area& area, int pageWidth, int pageHeight) {
  // Single precision, truncated twice, as the host's own display computes it.
  const auto viewport = [](int pageUnits, float zoom, float dpi, int resolution) {
    // For 4801 units at 50 % the first step gives 2400.5, cut to 2400; at 96 dpi and 600 units per
    // inch the second gives 384 pixels.
    const float scaled = std::trunc(static_cast<float>(pageUnits) * zoom / kPercent);
    return saturate(std::trunc(scaled * dpi / static_cast<float>(resolution)));
  };
  const int width = viewport(pageWidth, zoomX_, dpiX_, resolutionX_);
  const int height = viewport(pageHeight, zoomY_, dpiY_, resolutionY_);
  setViewportExtent(width, height);

  const GDIPOINTtag origin = windowOrigin();
  // An origin further into the page is kept; one before the page's left or top edge is moved up to
  // that edge.
  setWindowOrigin(std::max(origin.x, pageRectLU_.left), std::max(origin.y, pageRectLU_.top));

  if (GlobalSettings::centerPageInView) {
    // Each axis is centred only while the page is smaller than the area: 500 pixels in 800 leave
    // 150 on either side. A larger page starts at the area's edge, so its beginning stays in view.
    const int x = width < area.width ? addSat(area.x, (area.width - width) / 2) : area.x;
    const int y = height < area.height ? addSat(area.y, (area.height - height) / 2) : area.y;
    setViewportOrigin(x, y);
  }
}

void VectorDisplayRect::placeByWidth(const Area& area, int pageWidth, int pageHeight) {
  // The height follows in proportion: a page of 600 by 800 units in an area 300 wide becomes 400
  // high, which may be more than the area holds.
  const int height = mulDiv(pageHeight, area.width, pageWidth);
  setViewportExtent(area.width, height);
  // Both axes take the zoom of the fitted width, since the page keeps its proportions.
  zoomX_ = zoomY_ = fittingZoom(area.width, dpiX_, pageWidth, resolutionX_);
  if (GlobalSettings::centerPageInView) {
    setViewportOrigin(area.x, height < area.height ? addSat(area.y, (area.height - height) / 2) : area.y);
  }
}

// The counterpart of placeByWidth: the height fills the area, and a width beyond the area starts
// at its left edge.
void VectorDisplayRect::placeByHeight(const Area& area, int pageWidth, int pageHeight) {
  const int width = mulDiv(pageWidth, area.height, pageHeight);
  setViewportExtent(width, area.height);
  zoomX_ = zoomY_ = fittingZoom(area.height, dpiY_, pageHeight, resolutionY_);
  if (GlobalSettings::centerPageInView) {
    setViewportOrigin(width < area.width ? addSat(area.x, (area.width - width) / 2) : area.x, area.y);
  }
}

void VectorDisplayRect::placeStretched(const Area& area, int pageWidth, int pageHeight) {
  // The proportions of the page are given up here, so the two zooms can differ and are computed
  // separately.
  setViewportExtent(area.width, area.height);
  zoomX_ = fittingZoom(area.width, dpiX_, pageWidth, resolutionX_);
  zoomY_ = fittingZoom(area.height, dpiY_, pageHeight, resolutionY_);
  if (GlobalSettings::centerPageInView) setViewportOrigin(area.x, area.y);
}

void VectorDisplayRect::setVECZOOMOption() {
  ZoomRatio ratio{saturate<std::uint32_t>(zoomX_), 100, saturate<std::uint32_t>(zoomY_), 100};
  reduce(ratio[0], ratio[1]);
  reduce(ratio[2], ratio[3]);
  // Reduced fractions are compared, so zooms that convert to the same whole percentage send
  // nothing. The stored ratio starts as 0/1, so the first zoom other than 0 is reported.
  if (ratio == zoomOption_) return;
  zoomOption_ = ratio;
  genInfo_.setOption(static_cast<std::uint32_t>(HostOption::ZoomRatio), sizeof(ratio), ratio.data());
}

}  // namespace zvt
