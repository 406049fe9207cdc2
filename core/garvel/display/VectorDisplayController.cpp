/*
 * Keeps scrolling, selection, zoom and drawing of one vector view in step, and answers the host's
 * messages about them. Drawing comes in chunks: updateRect paints the first ones, and background
 * does the rest and also scrolls on while a drag is held outside the window. The selection outline
 * and text highlight are inverted over the picture, so saveState takes them off before painting or
 * moving and restoreState puts them back. Two ScrollRange objects hold the scroll state;
 * calcScrollBars fills them from the view's rectangles and scrollWindow moves the view to match
 * them.
 */
#include "garvel/display/VectorDisplayController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "garvel/display/DisplayContext.h"
#include "garvel/display/VectorDisplayEngine.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"

namespace zvt {

namespace {

/// The most characters of a section's name that the page track reads: from the document, and from a word string.
constexpr std::uint32_t kSectionNameCharacters = 39;
constexpr std::uint32_t kSectionNameWordCharacters = 40;

constexpr std::uint32_t kFinished = static_cast<std::uint32_t>(Result::Finished);
constexpr std::uint16_t kShiftKey = static_cast<std::uint16_t>(MouseKey::Shift);
constexpr std::uint16_t kControlKey = static_cast<std::uint16_t>(MouseKey::Control);
/// Annotation events: a click and a double click.
constexpr std::uint32_t kAnnotationClick = 1;
constexpr std::uint32_t kAnnotationDoubleClick = 2;
/// The font handles to free after a zoom: both sets.
constexpr std::uint32_t kFontHandleSets[] = {2, 1};

// Adding half of from before the cut rounds a positive quotient to the nearest: 10 scaled by 3/4
// is (30 + 2) / 4 = 8, where 7.5 would be cut to 7. The product is formed in double so that it
// cannot overflow int, and saturate bounds the result.
int lengthScaled(int length, int to, int from) {
  return saturate(std::trunc((static_cast<double>(length) * to + (from >> 1)) / from));
}

bool unset(const ZQRPOStag& position) { return position.item == kNoItem; }

}  // namespace

VectorDisplayController::VectorDisplayController(VectorDisplayEngine& engine) : engine_(engine), view_(engine) {
  view_.initFitMode(readOption32(HostOption::FitMode));
  engine_.pipeline().setQuality(readOption16(HostOption::LowQuality) != 0 ? VectorPipeline::kLowQuality
                                                                          : VectorPipeline::kFullQuality);
  textStart_ = textEnd_ = kUnsetPosition;
  // Marks a state as already saved although nothing has been drawn, so that the next restoreState
  // shows the page-track label.
  if (engine_.genInfo().block().pageTrackFlag != 0) {
    savedState_.saved = true;
    savedState_.pageTrack = true;
  }
}

// --- Helpers -------------------------------------------------------------------------------------------------------

std::uint32_t VectorDisplayController::readOption32(HostOption option, std::uint32_t preset) const {
  // The preset stays in value when getOption writes nothing to it. The size passed along must
  // match the variable, here four bytes and in readOption16 two.
  std::uint32_t value = preset;
  engine_.genInfo().getOption(static_cast<std::uint32_t>(option), sizeof(value), &value);
  return value;
}

std::uint16_t VectorDisplayController::readOption16(HostOption option, std::uint16_t preset) const {
  std::uint16_t value = preset;
  engine_.genInfo().getOption(static_cast<std::uint32_t>(option), sizeof(value), &value);
  return value;
}

GDIPOINTtag VectorDisplayController::toLogical(int x, int y) const {
  return view_.displayRect().DPtoLP(GDIPOINTtag{x, y});
}

int VectorDisplayController::lengthToLogicalX(int d) const {
  const MappingMode& m = view_.displayRect();
  return lengthScaled(d, m.windowExtent().x, m.viewportExtent().x);
}

int VectorDisplayController::lengthToLogicalY(int d) const {
  const MappingMode& m = view_.displayRect();
  return lengthScaled(d, m.windowExtent().y, m.viewportExtent().y);
}

int VectorDisplayController::lengthToDeviceX(int l) const {
  const MappingMode& m = view_.displayRect();
  return lengthScaled(l, m.viewportExtent().x, m.windowExtent().x);
}

int VectorDisplayController::lengthToDeviceY(int l) const {
  const MappingMode& m = view_.displayRect();
  return lengthScaled(l, m.viewportExtent().y, m.windowExtent().y);
}

void VectorDisplayController::sendSelection(bool exists) {
  engine_.genInfo().sendParent(static_cast<std::uint32_t>(HostMessage::Selection), exists ? 1 : 0, nullptr);
}

void VectorDisplayController::freeFontHandles() {
  for (const std::uint32_t set : kFontHandleSets) DUFreeFontOSHandles(engine_.genInfo().block().displayContext, set);
}

void VectorDisplayController::redraw() { view_.invalidateWindow(true); }

// --- Drawing -------------------------------------------------------------------------------------------------------

void VectorDisplayController::updateRect(const GDIRECTtag& rect) {
  if (displayDisabled_ || engine_.pipeline().startItem() == kNoItem) return;
  const auto bracket = view_.bracket();
  // However the drawing ends, the first one is over.
  const ScopeExit drawn([this] { firstDrawPending_ = false; });
  try {
    drawUpdate(rect);
  } catch (...) {
    view_.disableCursor();
    throw;
  }
}

void VectorDisplayController::drawUpdate(const GDIRECTtag& rect) {
  saveState(false);
  const std::uint32_t result = view_.displayFirstChunk(&rect);
  if (result != 0 && result != kFinished) throw Exception(static_cast<Result>(result), "");

  drawingIncomplete_ = true;
  std::uint32_t next = 0;
  // A zero answer means that more chunks follow, so the loop ends on the last chunk, on an error
  // or when the increment is used up. In the last case drawingIncomplete_ stays true and
  // background draws the rest.
  for (int i = 0; i < GlobalSettings::primaryChunkDisplayIncrement && next == 0; ++i) next = view_.displayNextChunk();
  if (next == kFinished) drawingIncomplete_ = false;
  view_.drawToDisplay(rect);
  // Done before the error is thrown below, so that the highlight and outline taken off above are
  // back on the screen even when a later chunk failed.
  restoreState();
  if (next != 0 && next != kFinished) throw Exception(static_cast<Result>(next), "");

  if (view_.cursorEnabled()) {
    GDIPOINTtag corners[2] = {};
    ZVTextInfo* text = engine_.pipeline().textInfo();
    if (text != nullptr && text->findTextCoords(&view_.cursorPosition(), corners) == 0) {
      view_.setCursorCoords(corners);
    } else {
      view_.disableCursor();
    }
  }
}

void VectorDisplayController::size(const GDIRECTtag& rect) {
  view_.size(rect);
  setScrollBars();
}

void VectorDisplayController::background() {
  if (engine_.pipeline().startItem() == kNoItem) return;
  if (active_ && boxActive()) view_.animateSelectionBox();
  view_.drawCursor();

  // Auto-scrolling has precedence: while a drag is held outside the window, the pass scrolls and
  // draws no chunks. Otherwise it draws pending chunks, and only when there are none, or the
  // display is off, does it set postponed scroll bars.
  if (horzAutoStep_ == 0 && vertAutoStep_ == 0) {
    if (!drawingIncomplete_ || displayDisabled_) {
      if (scrollBarsPending_) {
        setScrollBars();
        scrollBarsPending_ = false;
      }
      return;
    }
    const auto bracket = view_.bracket();
    saveState(false);
    for (int i = 0; i < GlobalSettings::secondaryChunkDisplayIncrement; ++i) {
      if (view_.displayNextChunk() == kFinished) {
        drawingIncomplete_ = false;
        break;
      }
    }
    view_.drawToDisplay(view_.displayRect().clientRectDU());
    restoreState();
    return;
  }

  const auto bracket = view_.bracket();
  // The label is erased as well, since scrolling moves the picture under it. A scrollWindow inside
  // may already restore and clear the saved state, in which case the restoreState below does
  // nothing.
  saveState(true);
  if (horzAutoStep_ < 0) horizontalScroll(static_cast<std::uint16_t>(ScrollCode::LineBack), 0);
  if (horzAutoStep_ > 0) horizontalScroll(static_cast<std::uint16_t>(ScrollCode::LineForward), 0);
  if (vertAutoStep_ < 0) verticalScroll(static_cast<std::uint16_t>(ScrollCode::LineBack), 0);
  if (vertAutoStep_ > 0) verticalScroll(static_cast<std::uint16_t>(ScrollCode::LineForward), 0);
  restoreState();
}

// The selection's outline and the text highlight are inverted over the picture, so they are always taken away
// before anything is drawn and shown again after it: a pass at idle time paints over part of the picture only, and
// inverting what it left alone would take the highlight off there. The page-track label is painted over the picture
// and is only forgotten when the caller redraws its place anyway.
void VectorDisplayController::saveState(bool erase) {
  const bool textShown = textHighlighted();
  // With nothing on the screen there is nothing to save, and a state already saved is kept: a
  // nested call would otherwise record the outline and label as hidden, and the outer state would
  // be lost.
  if (!boxShown_ && pageTrackPage_ == 0 && !textShown) return;
  if (savedState_.saved) return;
  savedState_.boxShown = boxShown_;
  savedState_.pageTrack = pageTrackShown_;
  savedState_.textSelected = textShown;
  hideSelection();
  if (textShown) invertTextHighlight();
  if (erase) hidePageTrack();
  boxShown_ = false;
  pageTrackShown_ = false;
  pageTrackPage_ = 0;
  savedState_.saved = true;
}

void VectorDisplayController::restoreState() {
  if (!savedState_.saved) return;
  if (savedState_.pageTrack) {
    // saveState set pageTrackPage_ to 0, so showPageTrack does not take the label for one already
    // in place and paints it again.
    pageTrackShown_ = true;
    showPageTrack();
  }
  if (savedState_.boxShown) showSelection();
  // The selection may have been dropped between the two calls; inverting then would paint a
  // highlight that belongs to no selection.
  if (savedState_.textSelected && textHighlighted()) invertTextHighlight();
  savedState_ = {};
}

// While a drag runs, the highlight exists only once the mouse has reached a text position; before
// that textEnd_ is unset and there is nothing to invert.
bool VectorDisplayController::textHighlighted() const { return textSelected_ || (textDragging_ && !unset(textEnd_)); }

// Inverting twice restores the picture, so each call flips between shown and hidden. Both ends
// must be the same on the second call as on the first, which is why callers invert before they
// change them.
void VectorDisplayController::invertTextHighlight() {
  view_.drawTextSelectionBox(textStart_, textEnd_, textStartPoint_, textEndPoint_);
}

// --- Scrolling -----------------------------------------------------------------------------------------------------

void VectorDisplayController::move(ScrollRange& range, std::uint16_t code, int position, int autoStep,
                                   bool crossSections) {
  // Line steps stay within their section whatever crossSections says, and a nonzero autoStep,
  // which carries its own sign, replaces the default tenth of the range. With a range of 2000, a
  // plain LineBack moves by -200. An unknown code leaves the range as it was.
  switch (static_cast<ScrollCode>(code)) {
    case ScrollCode::LineForward:
      range.incrementOffset(autoStep != 0 ? autoStep : range.defaultIncrement(), false);
      break;
    case ScrollCode::LineBack:
      range.incrementOffset(autoStep != 0 ? autoStep : negSat(range.defaultIncrement()), false);
      break;
    case ScrollCode::PageForward: range.incrementOffset(range.page, crossSections); break;
    case ScrollCode::PageBack: range.incrementOffset(negSat(range.page), crossSections); break;
    case ScrollCode::Thumb: range.setScrollPos(position); break;
  }
}

void VectorDisplayController::verticalScroll(std::uint16_t code, int position) {
  const int oldSection = vertRange_.section;
  const int oldPosition = vertRange_.scrollPos();
  move(vertRange_, code, position, vertAutoStep_, true);

  ZQRDGENINFOtag& block = engine_.genInfo().block();
  const auto scroll = static_cast<ScrollCode>(code);
  const bool lineStep = (scroll == ScrollCode::LineForward || scroll == ScrollCode::LineBack) && vertAutoStep_ == 0;
  const bool pageStep = scroll == ScrollCode::PageForward || scroll == ScrollCode::PageBack;
  // With a nonzero auto step a line step does not count, so scrolling by a drag clears the flag,
  // as a thumb move does.
  block.pageTrackFlag = (lineStep || pageStep) && block.pageTrackMode == 1 ? 1 : 0;

  // A change of section is reported to the host and the view is not scrolled here, as it still
  // shows the old section. A neighbour goes out as a step; any other section, as when the thumb
  // goes from 0 to 3, is named by its own number.
  if (vertRange_.section != oldSection) {
    if (vertRange_.section == oldSection - 1) {
      engine_.genInfo().sendParent(static_cast<std::uint32_t>(HostMessage::SectionStep), kSectionStepPrevious, nullptr);
    } else if (vertRange_.section == oldSection + 1) {
      engine_.genInfo().sendParent(static_cast<std::uint32_t>(HostMessage::SectionStep), kSectionStepNext, nullptr);
    } else {
      // The section travels as the pointer argument.
      const std::uintptr_t section = getSectionByPageNumber(static_cast<std::uint16_t>(vertRange_.section));
      engine_.genInfo().sendParent(static_cast<std::uint32_t>(HostMessage::ShowSection), 0,
                                   reinterpret_cast<void*>(section));
    }
    return;
  }
  if (vertRange_.scrollPos() != oldPosition) scrollWindow();
}

void VectorDisplayController::horizontalScroll(std::uint16_t code, int position) {
  const int oldPosition = horzRange_.scrollPos();
  move(horzRange_, code, position, horzAutoStep_, false);
  if (horzRange_.scrollPos() != oldPosition) scrollWindow();
}

void VectorDisplayController::keyDown(std::uint32_t key, std::uint16_t) {
  const auto line = [](ScrollCode code) { return static_cast<std::uint16_t>(code); };
  switch (static_cast<DisplayKey>(key)) {
    case DisplayKey::LineDown: verticalScroll(line(ScrollCode::LineForward), 0); break;
    case DisplayKey::LineUp: verticalScroll(line(ScrollCode::LineBack), 0); break;
    case DisplayKey::LineLeft: horizontalScroll(line(ScrollCode::LineBack), 0); break;
    case DisplayKey::LineRight: horizontalScroll(line(ScrollCode::LineForward), 0); break;
    case DisplayKey::PageUp: verticalScroll(line(ScrollCode::PageBack), 0); break;
    case DisplayKey::PageDown: verticalScroll(line(ScrollCode::PageForward), 0); break;
    case DisplayKey::Home:
    case DisplayKey::End: {
      const bool home = static_cast<DisplayKey>(key) == DisplayKey::Home;
      // Home and End borrow the auto steps: a line step as long as the range is clamped to the
      // first or last offset. With range 2000, page 500 and offset 700, End gives 2700, cut to
      // 1500. Both steps must go back to 0, or background would keep on scrolling.
      horzAutoStep_ = home ? negSat(horzRange_.range) : horzRange_.range;
      vertAutoStep_ = home ? negSat(vertRange_.range) : vertRange_.range;
      const std::uint16_t code = line(home ? ScrollCode::LineBack : ScrollCode::LineForward);
      horizontalScroll(code, 0);
      verticalScroll(code, 0);
      horzAutoStep_ = vertAutoStep_ = 0;
      break;
    }
  }
}

void VectorDisplayController::calcScrollBars() {
  VectorDisplayRect& rect = view_.displayRect();
  const GDIRECTtag& pageDU = rect.pageRectDU();
  const GDIRECTtag& pageLU = rect.pageRectLU();
  const GDIRECTtag& client = rect.clientRectDU();
  ZQRDGENINFOtag& block = engine_.genInfo().block();

  horzRange_.sections = 1;
  horzRange_.section = 0;
  horzRange_.range = saturate(std::int64_t{pageDU.right} - pageDU.left + view_.leftPadding() + view_.rightPadding());
  // The client rectangle includes its right edge, so 0 to 499 makes a page of 500. Range and page
  // must both be set before setOffset, which clamps with them.
  horzRange_.page = saturate(std::int64_t{client.right} - client.left + 1);
  horzRange_.setOffset(lengthToDeviceX(subSat(rect.windowOrigin().x, pageLU.left)));

  vertRange_.sections = std::max<int>(block.sectionCount, 1);
  vertRange_.section = static_cast<int>(getPageNumberForSection(block.section));
  vertRange_.range = saturate(std::int64_t{pageDU.bottom} - pageDU.top + view_.topPadding() + view_.bottomPadding());
  vertRange_.page = saturate(std::int64_t{client.bottom} - client.top + 1);
  vertRange_.setOffset(lengthToDeviceY(subSat(rect.windowOrigin().y, pageLU.top)));

  // The offsets may have been clamped, for instance after the window grew, so the view is moved to
  // where the ranges now stand.
  view_.setDisplayPos(addSat(pageLU.left, lengthToLogicalX(horzRange_.curOffset())),
                      addSat(pageLU.top, lengthToLogicalY(vertRange_.curOffset())));
}

void VectorDisplayController::setScrollBars() {
  calcScrollBars();
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  const auto push = [&](const ScrollRange& range, ZQRScrollShowCallback show, ZQRScrollValueCallback position,
                        ZQRScrollRangeCallback extent, ZQRScrollValueCallback page, bool wideRange) {
    // A bar without room to move is hidden and gets no further values. Otherwise the position goes
    // to 0 before the new range is set, and scrollWindow at the end sends the current one.
    if (!range.enableScrollBar()) {
      if (show != nullptr) show(&block, false);
      return;
    }
    if (show != nullptr) show(&block, true);
    if (position != nullptr) position(&block, 0);
    const auto maximum = static_cast<std::uint32_t>(range.scrollRange());
    // One horizontal section ends at 32767 and fits in 16 bits; three vertical sections end at
    // 98303 and would not, so the vertical range goes out in full.
    if (extent != nullptr) extent(&block, 0, wideRange ? maximum : static_cast<std::uint16_t>(maximum));
    if (page != nullptr && range.scrollPage() != 0) page(&block, static_cast<std::uint16_t>(range.scrollPage()));
  };
  push(horzRange_, block.showHorizontal, block.horizontalPosition, block.horizontalRange, block.horizontalPage, false);
  push(vertRange_, block.showVertical, block.verticalPosition, block.verticalRange, block.verticalPage, true);
  scrollWindow();
}

void VectorDisplayController::scrollWindow() {
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  if (block.horizontalPosition != nullptr)
    block.horizontalPosition(&block, static_cast<std::uint16_t>(horzRange_.scrollPos()));
  if (block.verticalPosition != nullptr)
    block.verticalPosition(&block, static_cast<std::uint16_t>(vertRange_.scrollPos()));

  VectorDisplayRect& rect = view_.displayRect();
  const GDIRECTtag& pageLU = rect.pageRectLU();
  // The offsets on screen are worked out from the window origin, not remembered, so the view moves
  // only when the ranges differ from what is shown. The host's position callbacks, where set, have
  // been called by then in either case.
  const int shownX = lengthToDeviceX(subSat(rect.windowOrigin().x, pageLU.left));
  const int shownY = lengthToDeviceY(subSat(rect.windowOrigin().y, pageLU.top));
  if (horzRange_.curOffset() == shownX && vertRange_.curOffset() == shownY) return;

  const auto bracket = view_.bracket();
  saveState(true);
  view_.setDisplayPos(addSat(pageLU.left, lengthToLogicalX(horzRange_.curOffset())),
                      addSat(pageLU.top, lengthToLogicalY(vertRange_.curOffset())));
  restoreState();
}

// --- Mouse ---------------------------------------------------------------------------------------------------------

void VectorDisplayController::activate(std::int16_t state) {
  // active_ is set first because showSelection refuses to draw while it is false. The box itself
  // survives a deactivation; only its outline goes.
  active_ = state != 0;
  if (active_) {
    showSelection();
  } else {
    hideSelection();
  }
}

void VectorDisplayController::mouseMove(std::uint16_t, std::int16_t x, std::int16_t y) {
  // A press inside the box counts as a click only while the mouse stays on the same pixel;
  // leftButtonUp clears the box if pressInBox_ is still set.
  if (pressInBox_ && !(*pressInBox_ == GDIPOINTtag{x, y})) pressInBox_.reset();
  if (!boxDragging_ && !textDragging_) {
    view_.activateHotspots(x, y);
    return;
  }
  const auto bracket = view_.bracket();
  horzAutoStep_ = vertAutoStep_ = 0;
  const GDIRECTtag& client = view_.displayRect().clientRectDU();
  // The distance past the edge is the step: at x = 520 with the right edge at 499 it is 21 pixels.
  // background repeats it while the mouse rests there, so a drag farther out scrolls faster.
  if (x < client.left) {
    horzAutoStep_ = x - client.left;
    horizontalScroll(static_cast<std::uint16_t>(ScrollCode::LineBack), 0);
  } else if (x > client.right) {
    horzAutoStep_ = x - client.right;
    horizontalScroll(static_cast<std::uint16_t>(ScrollCode::LineForward), 0);
  }
  if (y < client.top) {
    vertAutoStep_ = y - client.top;
    verticalScroll(static_cast<std::uint16_t>(ScrollCode::LineBack), 0);
  } else if (y > client.bottom) {
    vertAutoStep_ = y - client.bottom;
    verticalScroll(static_cast<std::uint16_t>(ScrollCode::LineForward), 0);
  }

  const GDIRECTtag& page = view_.displayRect().pageRectLU();
  // Converted only now because the scrolling above may have moved the window origin. The page
  // edges are ordered for clamp, whose lower bound must not exceed its upper one.
  GDIPOINTtag point = toLogical(x, y);
  point.x = std::clamp(point.x, std::min(page.left, page.right), std::max(page.left, page.right));
  point.y = std::clamp(point.y, std::min(page.top, page.bottom), std::max(page.top, page.bottom));

  if (boxDragging_) {
    if (!(point == view_.selection().end())) {
      // The outline must be erased at its old corners before the end moves, or its inverted pixels
      // would remain on the screen.
      hideSelection();
      view_.moveSelectionEnd(point.x, point.y);
      showSelection();
    }
  } else if (ZVTextInfo* text = engine_.pipeline().textInfo()) {
    ZQRPOStag position;
    if (text->mapCoordsToTextPos(position, point.x, point.y) == 0) {
      // Only the stretch between the old and the new end is inverted: moving on extends the
      // highlight and moving back takes it off. The first move has no end yet and starts from
      // textStart_.
      if (unset(textEnd_)) textEnd_ = textStart_;
      view_.drawTextSelectionBox(textEnd_, position, textEndPoint_, point);
      textEndPoint_ = point;
      textEnd_ = position;
    }
  }
}

void VectorDisplayController::leftButtonDown(std::uint16_t keys, std::int16_t x, std::int16_t y) {
  view_.disableCursor();
  pressInBox_.reset();
  if (boxActive()) {
    if (queryPointInSelection(keys, x, y)) {
      pressInBox_ = GDIPOINTtag{x, y};
      return;
    }
    clearSelection();
  } else if (textDragging_) {
    clearSelection();
  } else if (textSelected_) {
    // Inverted off while textEnd_ still holds the old end; once that is unset, the highlight could
    // no longer be removed.
    invertTextHighlight();
    textEnd_ = kUnsetPosition;
    textSelected_ = false;
    // The selection is gone: the host hears "none".
    sendSelection(false);
  }

  // With Shift or Control the click is a zoom command that leftButtonUp carries out, so no drag
  // begins.
  if ((keys & (kShiftKey | kControlKey)) != 0) return;
  const GDIPOINTtag point = toLogical(x, y);
  // The place of the press decides the kind of selection: text under it starts a text drag,
  // anything else a box. When testForText finds text but no text position can be had for the
  // point, neither begins.
  if (!view_.testForText(x, y)) {
    boxDragging_ = true;
    view_.startSelection(point.x, point.y);
    return;
  }
  textDragging_ = true;
  textSelected_ = false;
  textStartPoint_ = point;
  ZVTextInfo* text = engine_.pipeline().textInfo();
  if (text != nullptr && text->mapCoordsToTextPos(textStart_, point.x, point.y) == 0) {
    textEndPoint_ = textStartPoint_;
  } else {
    textDragging_ = false;
  }
}

void VectorDisplayController::leftButtonUp(std::uint16_t keys, std::int16_t x, std::int16_t y) {
  // Read before the code below clears them, as the annotation test further down still needs to
  // know whether a drag has just ended.
  const bool wasBox = boxDragging_;
  const bool wasText = textDragging_;
  // A click inside the box, without a move, leaves it as a click on empty paper does: a box that covers all of the
  // window, as all of a zoomed page does, could otherwise never be left.
  if (std::exchange(pressInBox_, std::nullopt)) clearSelection();
  if (wasBox) {
    horzAutoStep_ = vertAutoStep_ = 0;
    if (view_.selection().isEmpty()) {
      clearSelection();
    } else {
      boxDragging_ = false;
      boxSelected_ = true;
      sendSelection(true);
    }
  } else if (wasText) {
    textDragging_ = false;
    horzAutoStep_ = vertAutoStep_ = 0;
    ZVTextInfo* text = engine_.pipeline().textInfo();
    if (unset(textEnd_) || text == nullptr) {
      textStart_ = textEnd_ = kUnsetPosition;
      sendSelection(false);
    } else {
      text->finalizeTextSelection(textStart_, textEnd_, textStartPoint_, textEndPoint_);
      textSelected_ = true;
      sendSelection(true);
    }
  }

  if ((keys & (kShiftKey | kControlKey)) == 0) {
    // A drag that made a selection is no click on an annotation; one that left nothing selected
    // is.
    if (!((wasBox || wasText) && hasAnySelection())) {
      view_.annotationEvent(doubleClicked_ ? kAnnotationDoubleClick : kAnnotationClick, x, y);
    }
  } else if ((keys & kShiftKey) != 0) {
    // Shift goes back to the size that the host's option asks for, and it wins when Control is
    // held too. Clearing first erases the outline while the old mapping still applies.
    clearSelection();
    const std::uint32_t mode = readOption32(HostOption::FitMode);
    if (mode == static_cast<std::uint32_t>(FitMode::Zoom)) {
      view_.zoomPercent(GlobalSettings::defaultZoom, GlobalSettings::defaultZoom);
    } else {
      view_.setFitMode(mode);
    }
    setScrollBars();
  } else {
    // Taken before zoomIn, which changes the mapping that toLogical uses.
    const GDIPOINTtag point = toLogical(x, y);
    const auto bracket = view_.bracket();
    clearSelection();
    view_.zoomIn();
    const GDIRECTtag& clientLU = view_.displayRect().clientRectLU();
    const GDIRECTtag& page = view_.displayRect().pageRectLU();
    const int w = subSat(clientLU.right, clientLU.left) + 1;
    const int h = subSat(clientLU.bottom, clientLU.top) + 1;
    // Centres the window on the click but keeps it within the page: on a page from 0 to 12000 with
    // 4000 visible, a click at 1000 starts at 0, one at 6000 at 4000 and one at 11500 at 8000.
    const auto place = [](int centre, int extent, int low, int high) {
      const int start = subSat(centre, extent / 2);
      if (start < low) return low;
      return std::min(start, subSat(high, extent));
    };
    view_.setDisplayPos(place(point.x, w, page.left, page.right), place(point.y, h, page.top, page.bottom));
    setScrollBars();
  }
  doubleClicked_ = false;
}

// --- Selection -----------------------------------------------------------------------------------------------------

void VectorDisplayController::selectAll() {
  {
    // The inner block ends the bracket before the host is told, so a host that calls back from the
    // message does not find it open.
    const auto bracket = view_.bracket();
    if (boxActive()) {
      hideSelection();
      boxDragging_ = boxSelected_ = false;
    }
    const GDIRECTtag& page = view_.displayRect().pageRectLU();
    view_.startSelection(page.left, page.top);
    view_.moveSelectionEnd(page.right, page.bottom);
    boxSelected_ = true;
    showSelection();
  }
  sendSelection(true);
}

void VectorDisplayController::clearSelection() {
  // The flags go last: hideSelection does nothing once no box is active, and the highlight needs
  // both its ends to be inverted off. With neither a box nor a text drag under way, the host hears
  // nothing.
  if (boxActive()) {
    hideSelection();
    boxDragging_ = boxSelected_ = false;
    sendSelection(false);
  } else if (textDragging_) {
    if (textHighlighted()) invertTextHighlight();
    textStart_ = textEnd_ = kUnsetPosition;
    textDragging_ = textSelected_ = false;
    sendSelection(false);
  }
}

void VectorDisplayController::setSelectionLU(const GDIPOINTtag& a, const GDIPOINTtag& b) {
  clearSelection();
  // Equal corners leave no box. Otherwise only the state is set; the outline is not drawn here and
  // the host is not told of the new box.
  if (a == b) return;
  view_.startSelection(a.x, a.y);
  view_.moveSelectionEnd(b.x, b.y);
  boxSelected_ = true;
}

// A box still being dragged does not count, and in that case both outputs stay untouched. Either
// pointer may be null.
bool VectorDisplayController::getSelectionLU(GDIPOINTtag* start, GDIPOINTtag* end) {
  if (boxSelected_) {
    if (start != nullptr) *start = view_.selection().start();
    if (end != nullptr) *end = view_.selection().end();
  }
  return boxSelected_;
}

bool VectorDisplayController::getSelectionDU(GDIPOINTtag* start, GDIPOINTtag* end) {
  if (boxSelected_) {
    if (start != nullptr) *start = view_.displayRect().LPtoDP(view_.selection().start());
    if (end != nullptr) *end = view_.displayRect().LPtoDP(view_.selection().end());
  }
  return boxSelected_;
}

bool VectorDisplayController::getTextSelectionRange(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                                    GDIPOINTtag& endPoint) {
  if (!textSelected_) return false;
  start = textStart_;
  end = textEnd_;
  startPoint = textStartPoint_;
  endPoint = textEndPoint_;
  return true;
}

bool VectorDisplayController::queryPointInSelection(std::uint16_t, std::int16_t x, std::int16_t y) {
  if (!boxActive()) return false;
  const GDIPOINTtag point = toLogical(x, y);
  return view_.selection().pointInSelection(point.x, point.y);
}

void VectorDisplayController::hideSelection() {
  // boxShown_ keeps drawing and erasing paired: inverting an outline that is not there would draw
  // it.
  if (!boxActive() || !boxShown_) return;
  view_.eraseSelectionBox();
  boxShown_ = false;
}

void VectorDisplayController::showSelection() {
  if (!active_ || !boxActive() || boxShown_) return;
  view_.drawSelectionBox();
  boxShown_ = true;
}

// --- Positions -----------------------------------------------------------------------------------------------------

std::uint32_t VectorDisplayController::findPosition(ZQRVWFINDPOSITION41tag& request) {
  constexpr auto found = static_cast<std::uint32_t>(Result::Ok);
  constexpr auto notFound = static_cast<std::uint32_t>(Result::NotFound);
  // Set first so that the cases below that answer NotFound themselves leave a result that reads as
  // unset.
  request.result = kUnsetPosition;
  ZVTextInfo* text = engine_.pipeline().textInfo();
  switch (static_cast<FindOperation>(request.operation)) {
    using enum FindOperation;
    case First:
    case Last:
    case PreviousCharacter:
    case NextCharacter:
    case LineStart:
    case LineEnd:
    case LineUp:
    case LineDown:
    case PreviousWord:
    case NextWord:
      return text != nullptr ? text->findTextPos(request.operation, &request.start, &request.result) : notFound;
    case SelectionStart: request.result = textSelected_ ? textStart_ : view_.cursorPosition(); return found;
    case SelectionEnd:
      if (!textSelected_) return notFound;
      request.result = textEnd_;
      return found;
    case StartItem: request.result.item = engine_.pipeline().startItem(); return found;
    case ObjectStart: return findObjectStart(request.result);
    default: return notFound;
  }
}

std::uint32_t VectorDisplayController::findObjectStart(ZQRPOStag& result) {
  // The first change item from the start item on that begins an object of kind 2 or 3.
  constexpr std::uint32_t kObjectKinds[] = {2, 3};
  const auto chunker = reinterpret_cast<HCHUNKER>(engine_.genInfo().chunker());
  ItemId id = engine_.pipeline().startItem();
  // A walk cannot meet more items than item ids exist; a broken chain of next items ends it sooner.
  for (std::uint64_t steps = 0; steps <= 0xFFFFFFFF; ++steps) {
    CHCHANGEITEMtag item;
    ItemId next = kNoItem;
    if (CHGetChangeItem(chunker, id, &item, &next) != Result::Ok) break;
    if (item.kind == 0 && std::ranges::find(kObjectKinds, item.value1) != std::end(kObjectKinds)) {
      result.item = id;
      return static_cast<std::uint32_t>(Result::Ok);
    }
    // An item that names itself as next would be read some four billion times before the step
    // limit ended the walk.
    if (next == id) break;
    id = next;
  }
  return static_cast<std::uint32_t>(Result::NotFound);
}

std::uint32_t VectorDisplayController::displayPosition(const ZQRVWDISPLAYPOSITION41tag& request) {
  GDIRECTtag frame;
  // If the frame is not known yet, drawing goes on until the position turns up. When the drawing
  // ends without it, the answer is still Ok, but nothing is scrolled into view and the cursor
  // stays off.
  bool found = view_.getTextFramePosition(request.position, frame);
  view_.disableCursor();
  if (!found) {
    found = drawUntilFound(request.position, frame);
    view_.invalidateWindow(false);
    if (!found) return static_cast<std::uint32_t>(Result::Ok);
  }
  scrollIntoView(request, frame);

  GDIPOINTtag corners[2] = {};
  ZVTextInfo* text = engine_.pipeline().textInfo();
  if (text != nullptr && text->findTextCoords(&request.position, corners) == static_cast<unsigned int>(Result::Ok)) {
    view_.setCursorCoords(corners);
    view_.enableCursor(request.position);
  }
  view_.setCursorPosition(request.position);
  return static_cast<std::uint32_t>(Result::Ok);
}

bool VectorDisplayController::drawUntilFound(const ZQRPOStag& position, GDIRECTtag& frame) {
  const auto bracket = view_.bracket();
  saveState(false);
  bool found = false;
  // The first chunk opens a drawing, so it is asked for only when none has begun; otherwise the
  // loop carries on from where updateRect or background stopped.
  if (firstDrawPending_) {
    view_.displayFirstChunk(nullptr);
    drawingIncomplete_ = true;
    firstDrawPending_ = false;
  }
  while (!(found = view_.getTextFramePosition(position, frame)) && drawingIncomplete_) {
    const std::uint32_t result = view_.displayNextChunk();
    // Looked up again before the end is tested, so that a position in the very last chunk still
    // counts as found.
    found = view_.getTextFramePosition(position, frame);
    if (result == kFinished) {
      drawingIncomplete_ = false;
      break;
    }
    if (found) break;
  }
  restoreState();
  setScrollBars();
  return found;
}

void VectorDisplayController::scrollIntoView(const ZQRVWDISPLAYPOSITION41tag& request, const GDIRECTtag& frame) {
  const GDIRECTtag& client = view_.displayRect().clientRectDU();
  const int pad = GlobalSettings::displayPositionPadding;
  const std::uint32_t flags = request.flags;
  const bool top = (flags & static_cast<std::uint32_t>(DisplayPositionFlag::Top)) != 0;
  const bool bottom = (flags & static_cast<std::uint32_t>(DisplayPositionFlag::Bottom)) != 0;
  const bool centre = (flags & static_cast<std::uint32_t>(DisplayPositionFlag::Centre)) != 0;
  // Without a placement of its own, the frame moves just far enough into view.
  const bool placed = top || bottom || centre;
  int dy = 0;
  // The distances are device pixels, positive for down. With the client area from 0 to 499 and a
  // padding of 10, a frame from 700 to 720 without a placement gives 720 - 489 = 231, just enough
  // to show its foot; with Top it gives 690. Top wins over Bottom, and Bottom over Centre.
  if (top || (!placed && client.top + pad > frame.top)) {
    dy = frame.top - (client.top + pad);
  } else if (bottom || (!placed && frame.bottom > client.bottom - pad)) {
    dy = frame.bottom - (client.bottom - pad);
  } else if (centre) {
    dy = middle(frame.top, frame.bottom) - middle(client.top, client.bottom);
  }
  int dx = 0;
  if (client.left + pad > frame.left) dx = frame.left - (client.left + pad);
  if (frame.right > client.right - pad) dx = frame.right - (client.right - pad);
  if (dx == 0 && dy == 0) {
    view_.invalidateWindow(true);
  } else {
    if (dx != 0) horzRange_.incrementOffset(dx, false);
    if (dy != 0) vertRange_.incrementOffset(dy, false);
    scrollWindow();
  }
}

// --- Options and annotations ---------------------------------------------------------------------------------------

void VectorDisplayController::optionChanged(std::uint32_t option) {
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  switch (static_cast<HostOption>(option)) {
    case HostOption::Refresh:
    case HostOption::LayerOption:
    case HostOption::RefreshOther: redraw(); return;
    case HostOption::FontsA:
    case HostOption::FontsB:
    case HostOption::FontsC:
    case HostOption::FontsD:
      // The record may be missing, and then only the redraw is left. The pointer and the count are
      // cleared together, so the record does not go on naming a freed cache.
      if (DUFONTCACHEtag* record = fontCacheRecord(block)) {
        if (record->cache != nullptr) DUFreeFontCache(record, record->cache);
        record->cache = nullptr;
        record->count = 0;
      }
      redraw();
      return;
    case HostOption::RedrawGuarded:
      if (block.redrawGuard == 0) redraw();
      return;
    case HostOption::FitMode:
      // The selection goes first, while the mapping it was drawn with still holds; the bars come
      // last because they are computed from the resized page. The zoom cases below keep the same
      // order.
      clearSelection();
      view_.setFitMode(readOption32(HostOption::FitMode));
      freeFontHandles();
      setScrollBars();
      return;
    case HostOption::ZoomRatio: {
      VectorDisplayRect::ZoomRatio ratio{};
      engine_.genInfo().getOption(option, sizeof(ratio), ratio.data());
      // Nothing is done for the ratio already in use or for one with a zero among its four
      // numbers, which also keeps the divisions below from a zero divisor. The numbers are two
      // fractions: 3 and 2 give 150 percent.
      if (ratio == view_.displayRect().zoomOption()) return;
      if (std::ranges::find(ratio, 0u) != ratio.end()) return;
      clearSelection();
      view_.zoomPercent(static_cast<float>(ratio[0]) * 100.0f / static_cast<float>(ratio[1]),
                        static_cast<float>(ratio[2]) * 100.0f / static_cast<float>(ratio[3]));
      freeFontHandles();
      setScrollBars();
      return;
    }
    case HostOption::ZoomCommand: {
      switch (static_cast<ZoomCommand>(static_cast<std::uint16_t>(readOption32(HostOption::ZoomCommand)))) {
        case ZoomCommand::Reset: {
          clearSelection();
          const std::uint32_t mode = readOption32(HostOption::FitMode);
          view_.zoomPercent(GlobalSettings::defaultZoom, GlobalSettings::defaultZoom);
          if (mode != static_cast<std::uint32_t>(FitMode::Zoom)) view_.setFitMode(mode);
          setScrollBars();
          break;
        }
        case ZoomCommand::In:
          clearSelection();
          view_.zoomIn();
          setScrollBars();
          break;
        case ZoomCommand::Out:
          clearSelection();
          view_.zoomOut();
          setScrollBars();
          break;
        case ZoomCommand::ToSelection:
          if (boxSelected_) {
            // Copied before clearSelection, which drops the box that zoomRect needs.
            const GDIRECTtag box = view_.selection().rect();
            clearSelection();
            view_.zoomRect(box);
            setScrollBars();
          }
          break;
      }
      freeFontHandles();
      return;
    }
    case HostOption::LowQuality:
      engine_.pipeline().setQuality(readOption16(HostOption::LowQuality) != 0 ? VectorPipeline::kLowQuality
                                                                              : VectorPipeline::kFullQuality);
      return;
    default: return;
  }
}

void VectorDisplayController::addAnnotation(std::uint16_t, const ZQRANNOTYPEStag&) { view_.invalidateWindow(true); }

void VectorDisplayController::clearAnnotation(std::uint16_t, const ZQRANNOTYPEStag&) {
  view_.disableCursor();
  view_.invalidateWindow(true);
}

// --- Page information ----------------------------------------------------------------------------------------------

void VectorDisplayController::getDocDimensions(tagLONGPOINT* size) {
  if (size == nullptr) return;
  const GDIRECTtag& page = view_.displayRect().pageRectLU();
  // Both edges belong to the page, so 0 to 12239 is 12240 wide. The difference is taken in 64
  // bits, where it cannot overflow, and then bounded by saturate.
  size->x = saturate(std::int64_t{page.right} - page.left + 1);
  size->y = saturate(std::int64_t{page.bottom} - page.top + 1);
}

void VectorDisplayController::getDocOrigin(tagLONGPOINT* origin) {
  if (origin == nullptr) return;
  const GDIRECTtag& page = view_.displayRect().pageRectLU();
  origin->x = page.left;
  origin->y = page.top;
}

void VectorDisplayController::showPageTrack() {
  if (vertRange_.sections == 0) calcScrollBars();
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  if (block.sectionCount <= 1 || vertRange_.scrollRange() <= 0) return;
  const GDIRECTtag& client = view_.displayRect().clientRectDU();
  const int padding = GlobalSettings::pagetrackPadding;
  const int page = static_cast<int>(getPageNumberForSection(block.section)) + 1;
  // The label runs over the client height less four paddings. From 0 to 499 with a padding of 5
  // that is 480; a thumb at 49152 of 98303, the range of three sections, gives 240, and 245 with
  // the padding. The product is formed in 64 bits, as it can exceed int.
  const std::int64_t span = std::int64_t{client.bottom} - client.top + 1 - 4 * std::int64_t{padding};
  const int position =
      saturate(client.top + padding + std::int64_t{block.thumbPosition} * span / vertRange_.scrollRange());
  // An unchanged label is left alone; a changed one is erased at its old place before the fields
  // are overwritten.
  if (page == pageTrackPage_ && position == pageTrackPos_) return;
  hidePageTrack();
  pageTrackShown_ = true;
  pageTrackPage_ = page;
  pageTrackPos_ = position;
  WString name;
  getSectionName(block.section, name);
  view_.drawPageTrack(position, page, name.empty() ? nullptr : name.c_str());
}

void VectorDisplayController::hidePageTrack() {
  if (pageTrackPage_ <= 0) return;
  view_.erasePageTrack();
  pageTrackPage_ = 0;
  pageTrackShown_ = false;
}

std::uint16_t VectorDisplayController::getSectionByPageNumber(std::uint16_t page) const {
  if (page < engine_.genInfo().block().pageInfoCount) {
    return static_cast<std::uint16_t>(engine_.genInfo().pageInfo(page).section);
  }
  return page;
}

std::optional<ZQRPAGEINFOtag> VectorDisplayController::getPageInfoForSection(std::uint16_t section) const {
  const GenInfo& info = engine_.genInfo();
  for (std::uint32_t i = 0; i < info.block().pageInfoCount; ++i) {
    const ZQRPAGEINFOtag entry = info.pageInfo(i);
    if (entry.section == section) return entry;
  }
  return std::nullopt;
}

void VectorDisplayController::getSectionName(std::uint16_t section, WString& name) const {
  // The section's information item names a change item, which gives the name either as characters of the document
  // or as one of the host's word strings.
  const auto chunker = reinterpret_cast<HCHUNKER>(engine_.genInfo().chunker());
  std::uint32_t infoId = 0;
  // A failed lookup returns with name as it was; showPageTrack passes an empty name on as null.
  if (CHGetItemId(chunker, +ItemType::SectionInfo, section, &infoId) != Result::Ok) return;
  CHSECTIONITEMtag info;
  if (CHGetItem(chunker, +ItemType::SectionInfo, infoId, &info, nullptr) != Result::Ok || info.nameItem == kNoItem)
    return;
  CHCHANGEITEMtag nameItem;
  if (CHGetChangeItem(chunker, info.nameItem, &nameItem, nullptr) != Result::Ok) return;
  const std::uint32_t value = nameItem.value1;
  const std::uint32_t flags = nameItem.value2;

  const auto append = [&](std::span<const std::uint16_t> characters) {
    for (const std::uint16_t c : characters) {
      if (c == 0) break;
      name.push_back(static_cast<char16_t>(c));
    }
  };
  if ((flags & static_cast<std::uint32_t>(NameFlag::Characters)) != 0) {
    CHCHANGEITEMtag characters;
    if (CHGetChangeItem(chunker, value, &characters, nullptr) != Result::Ok) return;
    // The length from the document is bounded by the buffer's size, so CHGetItems is not asked for
    // more than fits: a name of 60 characters is cut to 39.
    const std::uint32_t count = std::min(characters.value1, kSectionNameCharacters);
    if (count == 0) return;
    std::array<std::uint16_t, kSectionNameCharacters> buffer{};
    if (CHGetItems(chunker, +ItemType::Characters, characters.value2, count, buffer.data()) != Result::Ok) return;
    append(std::span(buffer).first(count));
  } else if ((flags & static_cast<std::uint32_t>(NameFlag::WordString)) != 0) {
    std::array<std::uint16_t, kSectionNameWordCharacters> buffer{};
    UTGetWordString(value, buffer.data(), kSectionNameWordCharacters, 0);
    append(buffer);
  }
}

}  // namespace zvt
