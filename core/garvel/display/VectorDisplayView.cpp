/*
 * Paints a document into a window in steps and turns zooming, scrolling, selecting, caret and
 * hotspot requests into changes of that picture. displayFirstChunk takes resolution and page
 * rectangle from the pipeline, computes the mapping and clears the background; displayNextChunk is
 * then called repeatedly, carrying the clip from one call to the next in savedClip_, until it
 * returns Finished. Both end by drawing the overlays. Methods that change the mapping or the
 * window drop the cached clip regions and, for the most part, invalidate the window so that the
 * host starts again with a first chunk. layer_ is set only between beginDraw and the matching
 * endDraw, so drawing code tests it first.
 */
#include "garvel/display/VectorDisplayView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "abi/HostUtility.h"
#include "garvel/display/DisplayContext.h"
#include "garvel/display/LogReport.h"
#include "garvel/display/VectorDisplayEngine.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/device/ToolTip.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

namespace {

/// The host's word for a page, which the page-track label shows before the page's number, and the label's room.
constexpr std::uint32_t kPageWord = 75741;
constexpr std::size_t kPageTrackCapacity = 32;
/// The window's log report stands this far from its top-left corner.
constexpr int kLogReportCorner = 5;

/// Caret blinks: it changes state every this many idle-time messages.
constexpr std::uint16_t kBlinkPeriod = 10;
/// Device pixels across a caret that stands between two characters.
constexpr int kCaretBarWidth = 1;
constexpr bool kErase = true;

/// A rectangle whose right and bottom are its last pixels, as the regions take it: with them outside.
GDIRECTtag exclusive(const GDIRECTtag& rect) {
  // An inclusive 0 to 799 becomes 0 to 800. The addition saturates, so an edge already at the
  // largest int stays there instead of wrapping to a negative one.
  return {rect.left, rect.top, addSat(rect.right, 1), addSat(rect.bottom, 1)};
}

/// With fewer bits per pixel a gradient would show as bands, so the window takes its first colour alone.
constexpr int kGradientBitsPerPixel = 16;
constexpr std::int32_t kGradientAngle = 270;
constexpr std::uint32_t kGradientEnd = 100;

// A mapping can turn an axis round, which leaves left greater than right after a conversion. Put a
// rectangle in order before passing it to exclusive, or the extra pixel is added to the wrong
// edge.
GDIRECTtag ordered(const GDIRECTtag& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
          std::max(rect.top, rect.bottom)};
}

}  // namespace

Brush windowBackgroundBrush(int bitsPerPixel, ColorRef first, ColorRef second) {
  Brush brush(first, Brush::kOpaque);
  // The brush already holds the plain first colour, so a device of 8 bits per pixel, or two equal
  // colours, simply skip the gradient.
  if (bitsPerPixel >= kGradientBitsPerPixel && second != first) {
    SOGRADIENTtag gradient;
    gradient.angle = kGradientAngle;
    brush.setGradientBrush(gradient, {{0, first, 0}, {kGradientEnd, second, 0}});
  }
  return brush;
}

VectorDisplayView::VectorDisplayView(VectorDisplayEngine& engine)
    : engine_(engine),
      window_(reinterpret_cast<HVWINDOW__*>(engine.genInfo().block().window)),
      displayRect_(engine.genInfo()) {
  // The caret starts at the pipeline's start item with the remaining fields still unset, so it
  // names an item but no place within it.
  cursorPosition_ = kUnsetPosition;
  cursorPosition_.item = engine.pipeline().startItem();
  if (window_ != nullptr) readClientRect();
  // The array starts as zeros, so a short word ends at its first zero. A word that fills all 32
  // places has no terminator, and the loop then stops at the array's end.
  std::array<std::uint16_t, kPageTrackCapacity> word{};
  UTGetWordString(kPageWord, word.data(), kPageTrackCapacity, 0);
  for (const std::uint16_t c : word) {
    if (c == 0) break;
    pageTrackFormat_.push_back(static_cast<char16_t>(c));
  }
}

VectorDisplayView::~VectorDisplayView() = default;

VectorPipeline& VectorDisplayView::pipeline() { return engine_.pipeline(); }

void VectorDisplayView::readClientRect() {
  GDIRECTtag client;
  Win32VGetClientRect(window_, &client);
  displayRect_.setClientRectDU(client);
}

int VectorDisplayView::leftPadding() const {
  // Padding applies only while pages are centred in the view; otherwise the page may touch the
  // window's edge. Right and bottom reuse left and top, which keeps the margins symmetric.
  return GlobalSettings::centerPageInView ? GlobalSettings::horzWindowPadding : 0;
}
int VectorDisplayView::rightPadding() const { return leftPadding(); }
int VectorDisplayView::topPadding() const {
  return GlobalSettings::centerPageInView ? GlobalSettings::vertWindowPadding : 0;
}
int VectorDisplayView::bottomPadding() const { return topPadding(); }

// --- Brackets ----------------------------------------------------------------------------------------------------

void VectorDisplayView::OffscreenContext::operator()(HVDC__* context) const { Win32VDeleteDC(context); }

void VectorDisplayView::beginDraw() {
  // A nested call only raises the depth, from 1 to 2 for example, and keeps the context, layer and
  // mapping of the outermost call.
  if (drawDepth_++ > 0) return;
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  const bool opaque = translucencyOff(engine_.genInfo());
  // The host's callback runs before the output context is looked up in the same block.
  if (block.beginDraw != nullptr) block.beginDraw(&block);

  deviceContext_ = outputDeviceContext(block);
  // A context supplied through the block belongs to the host. Only one fetched here from the
  // window is marked as owned, and endDraw releases no other.
  if (deviceContext_ == nullptr && window_ != nullptr) {
    deviceContext_ = Win32VGetDC(window_);
    ownsDeviceContext_ = true;
  }
  // Resolution and colour depth are read anew in every outermost bracket, because the context may
  // belong to another device than last time. calculateExtents opens a bracket for this reason too.
  displayRect_.setDeviceResolutions(
      static_cast<float>(Win32VGetDeviceCaps(deviceContext_, static_cast<int>(DeviceCap::PixelsPerInchX))),
      static_cast<float>(Win32VGetDeviceCaps(deviceContext_, static_cast<int>(DeviceCap::PixelsPerInchY))));
  bitsPerPixel_ = Win32VGetDeviceCaps(deviceContext_, static_cast<int>(DeviceCap::BitsPerPixel));
  savedState_ = deviceContext::saveState(deviceContext_);

  if (!directLayer_ && deviceContext_ != nullptr) {
    directLayer_ = engine_.factory().createLayer(deviceContext_);
    if (directLayer_ && opaque) directLayer_->setTranslucency(false);
  }
  layer_ = directLayer_.get();
  // Without a context there is no layer, yet the depth is already raised. Callers must still call
  // endDraw, and must test layer_ before drawing.
  if (layer_ == nullptr) return;
  layer_->setMappingMode(identityMapping_);
  // The bounds are device pixels, so the identity mapping has to be selected first. setupDisplay
  // comes last because it builds its regions through layer_.
  layer_->setBounds(exclusive(displayRect_.clientRectDU()));
  setupDisplay();

  // The off-screen pair is made only once hotspots exist. Unlike directLayer_, it outlives the
  // bracket and stays until setWindow releases it.
  if (hotspots_) {
    if (!hotspotBitmap_) hotspotBitmap_.reset(Win32VCreateCompatibleDC(deviceContext_, 1, 1));
    if (!hotspotLayer_ && hotspotBitmap_) {
      hotspotLayer_ = engine_.factory().createLayer(hotspotBitmap_.get());
      if (hotspotLayer_ && opaque) hotspotLayer_->setTranslucency(false);
    }
  }
}

void VectorDisplayView::releaseHotspotLayer() {
  if (hotspotLayer_) {
    // The order matters: the context is borrowed from the layer, so it is cleaned and handed back
    // before the layer goes, and the image under the layer goes last.
    HVDC__* context = hotspotLayer_->getDeviceContext();
    DUFreeEmbDcFnt(context);
    hotspotLayer_->releaseDeviceContext(context);
    hotspotLayer_.reset();
  }
  hotspotBitmap_.reset();
}

void VectorDisplayView::endDraw() {
  // A surplus call at depth 0 does nothing, so the depth never falls below zero and the host's
  // callback is not called twice.
  if (drawDepth_ < 1) return;
  if (--drawDepth_ > 0) return;
  // The teardown mirrors beginDraw: the saved state goes back while the context is still held, the
  // layer is destroyed before its context is released, and the host's callback comes last.
  deviceContext::restoreState(deviceContext_, savedState_);
  layer_ = nullptr;
  directLayer_.reset();
  if (ownsDeviceContext_) {
    Win32VReleaseDC(window_, deviceContext_);
    ownsDeviceContext_ = false;
  }
  deviceContext_ = nullptr;
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  if (block.endDraw != nullptr) block.endDraw(&block);
}

std::unique_ptr<GdiRegion> VectorDisplayView::newRegion() { return layer_->regionFactory().createRegion(*layer_); }

// Builds only the regions that are missing, so repeated brackets cost little. After dropRegions,
// all three are made again from the current rectangles and mapping.
void VectorDisplayView::setupDisplay() {
  if (layer_ == nullptr) return;
  if (!pageRegion_) {
    // The page rectangle is in logical units, so its region is made under the page mapping. The
    // client rectangle below is in pixels and needs the identity mapping.
    layer_->setMappingMode(displayRect_);
    pageRegion_ = newRegion();
    pageRegion_->combineRect(*layer_, exclusive(displayRect_.pageRectLU()), RegionMode::Copy);
  }
  layer_->setMappingMode(identityMapping_);
  if (!clientRegion_) {
    clientRegion_ = newRegion();
    clientRegion_->combineRect(*layer_, exclusive(displayRect_.clientRectDU()), RegionMode::Copy);
  }
  if (!marginRegion_) {
    marginRegion_ = newRegion();
    marginRegion_->combineRegion(*clientRegion_, RegionMode::Copy);
    // With a client of 0 to 800 and a page of 100 to 700, the exclusive-or leaves the strips 0 to
    // 100 and 700 to 800. Where the page reaches past the client, the part outside also stays in
    // the region, but eraseBackground fills no further than the client rectangle.
    marginRegion_->combineRegion(*pageRegion_, RegionMode::Xor);
  }
}

// Must follow every change to the mapping, the page or the client rectangle. Inside an open
// bracket the regions then stay null until setupDisplay is called again.
void VectorDisplayView::dropRegions() {
  pageRegion_.reset();
  marginRegion_.reset();
  clientRegion_.reset();
}

// --- Chunks ------------------------------------------------------------------------------------------------------

void VectorDisplayView::drawOverlays() {
  // This runs from a scope guard, also when a chunk throws because there is no layer, so it has to
  // accept a null layer quietly.
  if (layer_ == nullptr) return;
  layer_->setMappingMode(identityMapping_);
  if (hotspots_ != nullptr) {
    // The first chunk forgot the hits, whose hotspots the drawing makes anew; they are found again in the new list.
    hotspots_->refresh(hotspotLayer_ ? *hotspotLayer_ : *layer_);
    hotspots_->renderHotspots(*layer_);
  }
  displayLogReport();
}

std::uint32_t VectorDisplayView::displayFirstChunk(const GDIRECTtag* updateRect) {
  if (hotspots_) hotspots_->reset();
  beginDraw();
  // The overlays need the layer, so they are drawn before endDraw takes it away. The guard covers
  // the early return and the exceptions as well.
  const ScopeExit close([this] {
    drawOverlays();
    endDraw();
  });
  failed_ = false;
  if (layer_ == nullptr) throw Exception(Result::BadState, "VectorDisplayView: no device context to draw on");

  const std::uint32_t result = pipeline().processFirstChunk(*layer_, nullptr);
  // The clip saved by an earlier run belongs to that run; without it, the next chunk starts from
  // the whole page region.
  savedClip_.reset();
  // Any result but zero counts as failure here. With failed_ set, displayNextChunk answers
  // Finished at once until another first chunk clears the flag.
  if (result != 0) {
    failed_ = true;
    return result;
  }

  // Page data is taken over once. If the pipeline has no chunker info yet, the flag stays set and
  // the next first chunk tries again.
  if (pageInfoPending_) {
    if (const ZVChunkerInfo* info = pipeline().chunkerInfo()) {
      const int x = saturate(std::int64_t{info->vectorHDPI()});
      const int y = saturate(std::int64_t{info->vectorVDPI()});
      displayRect_.setResolutions(x, y);
      setContextResolutions(engine_.genInfo().block(), x, y);
      const GDIRECTtag page = info->vectorBoundingRect();
      displayRect_.setPageRectLU(page);
      displayRect_.setWindowOrigin(page.left, page.top);
      pageInfoPending_ = false;
    }
  }
  // This comes after the resolutions are set, since calculateExtents returns at once while either
  // is zero. It also drops the regions, which setupDisplay must rebuild before eraseBackground
  // selects the margin.
  calculateExtents();
  setupDisplay();

  if (updateRect != nullptr) {
    // The conversion uses the mapping computed just above; done earlier, it would give the logical
    // rectangle of the old zoom or origin.
    const GDIRECTtag logical = displayRect_.DPtoLP(*updateRect);
    pipeline().setUpdateRect(&logical);
  } else {
    pipeline().setUpdateRect(nullptr);
  }
  eraseBackground();
  return result;
}

std::uint32_t VectorDisplayView::displayNextChunk() {
  if (failed_) return static_cast<std::uint32_t>(Result::Finished);
  beginDraw();
  const ScopeExit close([this] {
    drawOverlays();
    endDraw();
  });
  if (layer_ == nullptr) throw Exception(Result::BadState, "VectorDisplayView: no device context to draw on");

  layer_->setMappingMode(displayRect_);
  // Guards run in reverse order, so the identity mapping is back before the overlays are drawn and
  // the bracket closes.
  const ScopeExit identity([this] { layer_->setMappingMode(identityMapping_); });
  // endDraw restores the context's state, which loses the clip between calls. The first chunk
  // after a restart is clipped to the page, and later ones continue with the clip the previous
  // chunk left.
  layer_->selectClipRegion(savedClip_ ? *savedClip_ : *pageRegion_, RegionMode::Copy);

  const std::uint32_t result = pipeline().processNextChunk(*layer_);
  if (!savedClip_) savedClip_ = newRegion();
  layer_->saveClipRegion(*savedClip_);

  // Zero means there is more to draw, so needsRedraw_ stays as it is. Finished clears it, and
  // anything else stops the run as failed.
  if (result == static_cast<std::uint32_t>(Result::Finished)) {
    needsRedraw_ = false;
  } else if (result != 0) {
    failed_ = true;
  }
  return result;
}

void VectorDisplayView::eraseBackground() {
  beginDraw();
  const ScopeExit close([this] { endDraw(); });
  if (layer_ == nullptr) return;

  const Brush window = windowBackgroundBrush(bitsPerPixel_, GlobalSettings::windowBackgroundColor,
                                             GlobalSettings::windowBackgroundColor2);
  // The caller's clip is saved and put back by the guard, because both fills below change it.
  const auto kept = newRegion();
  layer_->saveClipRegion(*kept);
  const ScopeExit restore([&] { layer_->selectClipRegion(*kept, RegionMode::Copy); });

  layer_->selectClipRegion(*marginRegion_, RegionMode::Copy);
  const GDIRECTtag client = exclusive(displayRect_.clientRectDU());
  // The rectangle is the whole client area, while the clip lets only the margin be painted.
  layer_->rect(client.left, client.top, client.right, client.bottom, nullptr, &window);

  // The page itself is filled only when the alpha mode word is zero. The margin clip excludes the
  // page, so it has to be removed first.
  if (alphaModeWord(engine_.genInfo().block()) == 0) {
    if (const ZVChunkerInfo* info = pipeline().chunkerInfo()) {
      layer_->removeClipRegion();
      // The page's last logical units are its right and bottom; mapped to the device, the pixels that the page
      // covers end where the logical unit after them begins, not a whole pixel further.
      const GDIRECTtag page = ordered(displayRect_.LPtoDP(exclusive(ordered(displayRect_.pageRectLU()))));
      layer_->rect(page.left, page.top, page.right, page.bottom, nullptr, &info->vectorBackgroundBrush());
    }
  }
}

// --- The window --------------------------------------------------------------------------------------------------

void VectorDisplayView::invalidate(const GDIRECTtag* rect, bool erase) {
  // The caret code, size and setWindow test for a window before calling. Zooming and scrolling do
  // not, so without a window their callers get this exception.
  if (window_ == nullptr)
    throw Exception(Result::BadArgument, "NULL window handle in VectorDisplayView::invalidateWindow()");
  Win32VInvalidateRect(window_, rect, erase ? 1 : 0);
}

void VectorDisplayView::invalidateWindow(bool stale) {
  // False leaves needsRedraw_ alone: the window is repainted, but the flag is not raised here.
  if (stale) needsRedraw_ = true;
  invalidate(nullptr, kErase);
}

void VectorDisplayView::size(const GDIRECTtag&) {
  if (window_ == nullptr) return;
  GDIRECTtag client;
  // The rectangle passed in is ignored in favour of the window's own answer. An unchanged size
  // returns early, so repeated size messages cause no repaint.
  Win32VGetClientRect(window_, &client);
  if (client == displayRect_.clientRectDU()) return;
  displayRect_.setClientRectDU(client);
  calculateExtents();
  needsRedraw_ = true;
  invalidateWindow(false);
}

void VectorDisplayView::setWindow(HVWINDOW__* window, bool noCenter) {
  // An open bracket may hold a context of the old window, which endDraw must release against that
  // same window. Everything tied to the old window is dropped before the handle changes.
  if (drawDepth_ > 0)
    throw Exception(Result::BadArgument, "VectorDisplayView::setWindow: Can't set window while DC is locked");
  directLayer_.reset();
  releaseHotspotLayer();
  dropRegions();
  savedClip_.reset();
  window_ = window;
  noCenter_ = noCenter;
  needsRedraw_ = true;
  if (window_ != nullptr) {
    readClientRect();
    calculateExtents();
    invalidateWindow(false);
  }
}

void VectorDisplayView::calculateExtents() {
  // Resolutions can be zero until page data has arrived, and no scale can be computed from them.
  if (displayRect_.resolutionX() == 0 || displayRect_.resolutionY() == 0) return;
  beginDraw();
  const ScopeExit close([this] { endDraw(); });
  displayRect_.calculateExtents(leftPadding(), topPadding(), rightPadding(), bottomPadding(), noCenter_);
  dropRegions();
}

void VectorDisplayView::destroy() {
  if (window_ != nullptr) {
    beginDraw();
    // The loop also closes brackets that callers left open, because setWindow below throws while
    // the depth is above zero. The guard runs at the end of this block, so before that call.
    const ScopeExit close([this] {
      while (drawDepth_ > 0) endDraw();
    });
    if (layer_ != nullptr) pipeline().destroy(*layer_);
  }
  savedClip_.reset();
  setWindow(nullptr, false);
}

// --- Zoom and position -------------------------------------------------------------------------------------------

void VectorDisplayView::zoomIn() {
  // The steps must be in ascending order, since the first one above the present zoom wins. With
  // steps 50, 75 and 100 and a zoom of 60, the result is 75. At or just above the last step it is
  // maxZoom; further above, the zoom stays and zoomStep does nothing.
  const auto& steps = GlobalSettings::fixedZoomPercentages;
  const float zoom = displayRect_.zoomX();
  float next = zoom;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] > zoom) {
      next = steps[i];
      break;
    }
    const float ratio = zoom / steps[i];
    if (ratio >= GlobalSettings::zoomCloseLow && ratio <= GlobalSettings::zoomCloseHigh) {
      next = i + 1 < steps.size() ? steps[i + 1] : GlobalSettings::maxZoom;
      break;
    }
  }
  zoomStep(next);
}

void VectorDisplayView::zoomOut() {
  const auto& steps = GlobalSettings::fixedZoomPercentages;
  const float zoom = displayRect_.zoomX();
  float next = zoom;
  // Walks the steps downwards; the condition tests i before decrementing it, so the unsigned index
  // ends cleanly at 0. With steps 50, 75 and 100, a zoom of 60 gives 50, and a zoom at the lowest
  // step gives minZoom.
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (zoom > steps[i]) {
      next = steps[i];
      break;
    }
    const float ratio = zoom / steps[i];
    if (ratio >= GlobalSettings::zoomCloseLow && ratio <= GlobalSettings::zoomCloseHigh) {
      next = i > 0 ? steps[i - 1] : GlobalSettings::minZoom;
      break;
    }
  }
  zoomStep(next);
}

void VectorDisplayView::zoomStep(float zoom) {
  if (!displayRect_.setFitMode(static_cast<std::uint32_t>(FitMode::Zoom), zoom, zoom)) return;
  calculateExtents();
  invalidateWindow(true);
}

void VectorDisplayView::zoomPercent(float x, float y) {
  displayRect_.setFitMode(static_cast<std::uint32_t>(FitMode::Zoom), x, y);
  calculateExtents();
  invalidateWindow(true);
}

void VectorDisplayView::zoomRect(const GDIRECTtag& rect) {
  const GDIRECTtag& client = displayRect_.clientRectDU();
  // The client's edges are inclusive, hence the added 1. The 64-bit subtraction keeps extreme
  // coordinates from overflowing.
  const auto w = static_cast<float>(std::int64_t{client.right} - client.left + 1);
  const auto h = static_cast<float>(std::int64_t{client.bottom} - client.top + 1);
  // The window's size in inches divided by the rectangle's, as a percentage. A client 960 pixels
  // wide at 96 dpi is 10 inches; a rectangle of 2880 units at 1440 per inch is 2 inches, so the
  // zoom is 500.
  const float zx =
      (w / displayRect_.dpiX()) /
      (static_cast<float>(std::int64_t{rect.right} - rect.left) / static_cast<float>(displayRect_.resolutionX())) *
      100.0f;
  const float zy =
      (h / displayRect_.dpiY()) /
      (static_cast<float>(std::int64_t{rect.bottom} - rect.top) / static_cast<float>(displayRect_.resolutionY())) *
      100.0f;
  // The smaller factor lets the whole rectangle fit in both directions.
  float zoom = std::min(zx, zy);
  // The negated comparison also catches a NaN, which would pass a plain less-than test. A reversed
  // rectangle gives a negative zoom and ends at the minimum; one of no width and height gives
  // infinity and ends at the maximum.
  if (!(zoom >= GlobalSettings::minZoom)) zoom = GlobalSettings::minZoom;
  zoom = std::min(zoom, GlobalSettings::maxZoom);
  displayRect_.setFitMode(static_cast<std::uint32_t>(FitMode::Zoom), zoom, zoom);
  displayRect_.setWindowOrigin(rect.left, rect.top);
  calculateExtents();
  invalidateWindow(true);
}

void VectorDisplayView::setFitMode(std::uint32_t mode) {
  if (mode == displayRect_.fitMode()) return;
  // Entering the Zoom mode starts from the default percentage instead of the value the previous
  // mode left. Other modes receive the present horizontal zoom for both axes.
  const float zoom =
      mode == static_cast<std::uint32_t>(FitMode::Zoom) ? GlobalSettings::defaultZoom : displayRect_.zoomX();
  displayRect_.setFitMode(mode, zoom, zoom);
  calculateExtents();
  invalidateWindow(true);
}

void VectorDisplayView::initFitMode(std::uint32_t mode) {
  // Stores the mode without computing extents or repainting, so it takes effect at the next
  // calculateExtents, for instance in the first chunk.
  displayRect_.setFitMode(mode, displayRect_.zoomX(), displayRect_.zoomY());
}

void VectorDisplayView::setDisplayPos(int x, int y) {
  const GDIPOINTtag origin = displayRect_.windowOrigin();
  const GDIPOINTtag window = displayRect_.windowExtent();
  const GDIPOINTtag viewport = displayRect_.viewportExtent();
  const auto move = [](int from, int to, int windowExtent, int viewportExtent) {
    // The half extent is an integer, truncated, as the conversions take it.
    const int half = windowExtent / 2;
    // Gives the shift in whole pixels. With a window extent of 1440 and a viewport extent of 96, a
    // difference of 8 gives (768 + 720) / 1440, truncated to 1, while 7 gives 0. Working in double
    // keeps the product from overflowing an int.
    return std::trunc(((static_cast<double>(from) - to) * viewportExtent + half) / windowExtent);
  };
  const double dx = move(origin.x, x, window.x, viewport.x);
  const double dy = move(origin.y, y, window.y, viewport.y);
  // A shift below one pixel leaves the origin untouched, so the next call measures from the same
  // place and small steps are not lost.
  if (dx == 0 && dy == 0) return;
  displayRect_.setWindowOrigin(x, y);
  // Only the origin moved, so the extents stay valid and just the two rectangles derived from it
  // are refreshed.
  displayRect_.updatePageRectDU();
  displayRect_.updateClientRectLU();
  dropRegions();
  invalidateWindow(true);
}

// --- Selections --------------------------------------------------------------------------------------------------

namespace {

/// The point moved into the page rectangle.
GDIPOINTtag onPage(const GDIRECTtag& page, int x, int y) {
  // The limits are sorted because std::clamp requires the lower one first, and a page rectangle
  // may run either way.
  return {std::clamp(x, std::min(page.left, page.right), std::max(page.left, page.right)),
          std::clamp(y, std::min(page.top, page.bottom), std::max(page.top, page.bottom))};
}

}  // namespace

SelectionRect& VectorDisplayView::startSelection(int x, int y) {
  const GDIPOINTtag point = onPage(displayRect_.pageRectLU(), x, y);
  selection_.setStart(point.x, point.y);
  // Both ends on one point make a fresh selection of no size; moveSelectionEnd then moves the end
  // while the start stays.
  selection_.setEnd(point.x, point.y);
  return selection_;
}

SelectionRect& VectorDisplayView::moveSelectionEnd(int x, int y) {
  const GDIPOINTtag point = onPage(displayRect_.pageRectLU(), x, y);
  selection_.setEnd(point.x, point.y);
  return selection_;
}

// The borrowed context is returned before the bracket closes, as its guard is declared later.
// Without a layer the callable is never run, so results it would set keep their initial values.
template <typename Draw>
void VectorDisplayView::onDeviceContext(Draw&& draw) {
  beginDraw();
  const ScopeExit close([this] { endDraw(); });
  if (layer_ == nullptr) return;
  HVDC__* context = layer_->getDeviceContext();
  const ScopeExit release([&] { layer_->releaseDeviceContext(context); });
  draw(context);
}

void VectorDisplayView::drawSelectionBox() {
  if (selection_.isEmpty()) return;
  onDeviceContext([&](HVDC__* context) { selection_.draw(context, displayRect_); });
}

void VectorDisplayView::eraseSelectionBox() {
  bool erased = false;
  onDeviceContext([&](HVDC__* context) { erased = selection_.erase(context); });
  // Reached when the selection reports nothing erased, and also when there was no layer to erase
  // on.
  if (!erased) {
    const GDIRECTtag box = ordered(displayRect_.LPtoDP(selection_.rect()));
    drawToDisplay(exclusive(box));
  }
}

void VectorDisplayView::animateSelectionBox() {
  onDeviceContext([&](HVDC__* context) { selection_.animate(context); });
}

void VectorDisplayView::drawTextSelectionBox(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                             GDIPOINTtag& endPoint) {
  ZVTextInfo* text = pipeline().textInfo();
  if (text == nullptr) return;
  onDeviceContext(
      [&](HVDC__* context) { text->drawTextSelectionBox(context, start, end, startPoint, endPoint, displayRect_); });
}

// --- Page track and log report ------------------------------------------------------------------------------------

namespace {

/// Lower-case letters a to z, for comparing a section's name with the label.
char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool sameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  // Lengths are compared first because this form of std::equal reads as many characters from b as
  // a has. Only A to Z are folded, so accented letters must match exactly.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return folded(x) == folded(y); });
}

}  // namespace

void VectorDisplayView::drawPageTrack(int y, int pageNumber, const char16_t* sectionName) {
  const auto bracket = this->bracket();
  if (layer_ == nullptr) return;
  WString text = pageTrackFormat_ + u" " + toUtf16(std::to_string(pageNumber));
  const std::u16string_view name = sectionName != nullptr ? std::u16string_view(sectionName) : std::u16string_view();
  // A section name that merely repeats the label, whatever its case, is not shown a second time.
  if (!name.empty() && !sameIgnoringCase(name, text)) {
    text += u'\n';
    // The name is cut to the room that remains: a label of 7 characters plus the line break leaves
    // 24 of the 32. The comparison keeps the unsigned subtraction from wrapping when the label is
    // already full.
    text += name.substr(0, kPageTrackCapacity > text.size() ? kPageTrackCapacity - text.size() : 0);
  }

  const auto kept = newRegion();
  layer_->saveClipRegion(*kept);
  const ScopeExit restore([&] { layer_->selectClipRegion(*kept, RegionMode::Copy); });
  // The label stands at the window's edge, possibly off the page, so it is clipped to the client
  // area instead of whatever clip was active.
  if (clientRegion_) layer_->selectClipRegion(*clientRegion_, RegionMode::Copy);

  ToolTip label(engine_.genInfo());
  label.setText(text);
  label.setTextColor(GlobalSettings::hotspotTextColor);
  label.setBackground(Brush(GlobalSettings::hotspotBackgroundColor, 0));
  label.setBorder(Pen(GlobalSettings::hotspotTextColor, 0));
  // The rectangle the label covered is kept, as erasePageTrack invalidates exactly that area.
  pageTrackRect_ = label.draw(*layer_, subSat(displayRect_.clientRectDU().right, GlobalSettings::tooltipMargin), y,
                              static_cast<std::uint32_t>(ZVAlignPointtag::TopRight));
}

void VectorDisplayView::erasePageTrack() {
  if (window_ == nullptr)
    throw Exception(Result::BadArgument, "NULL window handle in VectorDisplayView::erasePageTrack()");
  Win32VInvalidateRect(window_, &pageTrackRect_, 1);
}

void VectorDisplayView::displayLogReport() {
  // Opens no bracket of its own, so a call outside one draws nothing.
  if (layer_ != nullptr) {
    drawLogReport(*layer_, pipeline().log(), engine_.genInfo(), kLogReportCorner, kLogReportCorner);
  }
}

// --- Caret -------------------------------------------------------------------------------------------------------

void VectorDisplayView::setCursorCoords(const GDIPOINTtag* points) {
  // Null keeps the previous rectangle; otherwise the pointer must lead to two points.
  if (points == nullptr) return;
  // The two corners of the character's cell; a mapping that turns an axis round swaps them on the device.
  const GDIPOINTtag a = displayRect_.LPtoDP(points[0]);
  const GDIPOINTtag b = displayRect_.LPtoDP(points[1]);
  cursorRect_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  // A caret on a line's end stands between characters, in a cell of no width: it is a bar of one pixel there.
  if (cursorRect_.right == cursorRect_.left) cursorRect_.right = addSat(cursorRect_.left, kCaretBarWidth);
}

void VectorDisplayView::enableCursor(const ZQRPOStag& position) {
  cursorEnabled_ = true;
  cursorPosition_ = position;
}

void VectorDisplayView::drawCursor() {
  if (!cursorEnabled_) return;
  // The caret is toggled on count 0 and the next nine calls only count, so a full on-and-off cycle
  // takes 20 calls. Inverting the same rectangle twice restores the picture, and cursorVisible_
  // records which half is showing.
  if (blinkCount_ == 0) {
    onDeviceContext([&](HVDC__* context) { deviceContext::invertRect(context, cursorRect_); });
    if (window_ != nullptr) invalidate(&cursorRect_, false);
    cursorVisible_ = !cursorVisible_;
  }
  blinkCount_ = static_cast<std::uint16_t>((blinkCount_ + 1) % kBlinkPeriod);
}

void VectorDisplayView::disableCursor() {
  cursorEnabled_ = false;
  // With the count at zero, a caret enabled again appears on its first drawCursor call.
  blinkCount_ = 0;
  if (!cursorVisible_) return;
  // A visible caret is removed by inverting it once more at cursorRect_, so this has to run before
  // setCursorCoords moves that rectangle.
  onDeviceContext([&](HVDC__* context) { deviceContext::invertRect(context, cursorRect_); });
  if (window_ != nullptr) invalidate(&cursorRect_, false);
  cursorVisible_ = false;
}

// --- Hotspots ----------------------------------------------------------------------------------------------------

VectorDisplayHotspots* VectorDisplayView::vectorHotspots() {
  if (!hotspots_) {
    ZVVectorHotspots* list = pipeline().hotspots();
    const ZVChunkerInfo* info = pipeline().chunkerInfo();
    // Nothing is stored on this path, so each later call asks the pipeline again until a list with
    // entries is there.
    if (list == nullptr || info == nullptr || list->hotspotCount() == 0) return nullptr;
    hotspots_ = std::make_unique<VectorDisplayHotspots>(*list, displayRect_, info->vectorBoundingRect(), displayRect_,
                                                        engine_.genInfo());
    hotspots_->showCursorPos = GlobalSettings::showCursorPos;
  }
  return hotspots_.get();
}

VectorDisplayHotspots* VectorDisplayView::queryableHotspots() {
  VectorDisplayHotspots* hotspots = vectorHotspots();
  // With showCursorPos set, queries go through even when the count is zero.
  if (hotspots == nullptr || (!hotspots->showCursorPos && hotspots->count() == 0)) return nullptr;
  return hotspots;
}

bool VectorDisplayView::activateHotspots(int x, int y) {
  VectorDisplayHotspots* hotspots = queryableHotspots();
  if (hotspots == nullptr) return false;
  // The hotspots exist by now, so an outermost bracket opened here can create their off-screen
  // layer in time for the layout below.
  beginDraw();
  const ScopeExit close([this] { endDraw(); });
  if (layer_ == nullptr) return false;
  // The tooltip is laid out off the window; the view draws it with the picture.
  GdiLayer& offscreen = hotspotLayer_ ? *hotspotLayer_ : *layer_;
  GDIRECTtag repaint{};
  if (!hotspots->activateHotspots(x, y, offscreen, &repaint)) return false;
  // Nothing is painted here: the invalidated area brings a new paint, and drawOverlays renders the
  // tooltip with it.
  invalidate(&repaint, kErase);
  return true;
}

bool VectorDisplayView::testForText(int x, int y) {
  VectorDisplayHotspots* hotspots = queryableHotspots();
  return hotspots != nullptr && hotspots->testForText(x, y);
}

bool VectorDisplayView::testForHyperlink(int x, int y) {
  VectorDisplayHotspots* hotspots = queryableHotspots();
  return hotspots != nullptr && hotspots->testForHyperlink(x, y);
}

bool VectorDisplayView::getTextFramePosition(const ZQRPOStag& position, GDIRECTtag& rect) {
  VectorDisplayHotspots* hotspots = queryableHotspots();
  // When no hotspots can be queried, the answer is false and the caller's rectangle is left
  // untouched.
  return hotspots != nullptr && hotspots->getTextFramePosition(position, rect);
}

bool VectorDisplayView::annotationEvent(std::uint32_t event, int x, int y) {
  VectorDisplayHotspots* hotspots = queryableHotspots();
  if (hotspots == nullptr) return false;
  hotspots->annotationEvent(event, x, y);
  // True says that the event was passed on to the hotspots, not that one of them reacted.
  return true;
}

}  // namespace zvt
