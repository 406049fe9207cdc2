// The display controller: what the engine hands every window message of a display to. It owns the view, keeps the
// two scroll ranges, the box and text selections and the drawing progress, and turns scroll, key, mouse, size,
// update, idle-time and option messages into calls on the view, on the host's scroll-bar callbacks and on the
// host's parent callback.
//
// Mouse points arrive in device units. Per axis, with the view's window origin wo and extent we (logical units) and
// viewport origin vo and extent ve (device units), in double precision and truncated toward zero:
//
//     device point d  -> logical  wo + ((d - vo) * we + half(ve)) / ve
//     device length d -> logical  (d * we + half(ve)) / ve
//     logical length l -> device  (l * ve + half(we)) / we               half(n) = n >> 1
#pragma once

#include <cstdint>
#include <optional>

#include "garvel/display/Controllers.h"
#include "garvel/display/ScrollRange.h"
#include "garvel/display/VectorDisplayView.h"

namespace zvt {

class VectorDisplayEngine;

class VectorDisplayController final : public DisplayController {
public:
  explicit VectorDisplayController(VectorDisplayEngine& engine);

  void updateRect(const GDIRECTtag& rect) override;
  void size(const GDIRECTtag& rect) override;
  void getDocDimensions(tagLONGPOINT* size) override;
  void getDocOrigin(tagLONGPOINT* origin) override;
  std::uint32_t getCurrentPageNumber() override { return 0; }
  void activate(std::int16_t state) override;
  bool queryPointInSelection(std::uint16_t keys, std::int16_t x, std::int16_t y) override;
  bool getIdealWindowSize(tagLONGPOINT*) override { return false; }
  void getPageDimensions(std::uint16_t, tagLONGPOINT*) override {}
  void verticalScroll(std::uint16_t code, int position) override;
  void horizontalScroll(std::uint16_t code, int position) override;
  void mouseMove(std::uint16_t keys, std::int16_t x, std::int16_t y) override;
  void mouseWheel(std::int16_t, std::uint16_t, std::int16_t, std::int16_t) override {}
  void leftButtonDown(std::uint16_t keys, std::int16_t x, std::int16_t y) override;
  void leftButtonDoubleClick(std::uint16_t, std::int16_t, std::int16_t) override { doubleClicked_ = true; }
  void leftButtonUp(std::uint16_t keys, std::int16_t x, std::int16_t y) override;
  void rightButtonDown(std::uint16_t, std::int16_t, std::int16_t) override {}
  void rightButtonDoubleClick(std::uint16_t, std::int16_t, std::int16_t) override {}
  void rightButtonUp(std::uint16_t, std::int16_t, std::int16_t) override {}
  void keyDown(std::uint32_t key, std::uint16_t modifiers) override;
  void selectAll() override;
  std::uint32_t findPosition(ZQRVWFINDPOSITION41tag& request) override;
  std::uint32_t displayPosition(const ZQRVWDISPLAYPOSITION41tag& request) override;
  bool getTextSelectionRange(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint) override;
  void paletteChanged() override {}
  std::uint32_t queryNewPalette() override { return 0; }
  void eraseBackground() override {}
  void setCursor() override {}

  void background();
  void optionChanged(std::uint32_t option);
  void addAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation);
  void clearAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation);

  void destroy() { view_.destroy(); }
  void disableDisplay() { displayDisabled_ = true; }
  void enableDisplay() { displayDisabled_ = false; }

  void clearSelection();
  void setSelectionLU(const GDIPOINTtag& a, const GDIPOINTtag& b);
  bool getSelectionLU(GDIPOINTtag* start, GDIPOINTtag* end);
  bool getSelectionDU(GDIPOINTtag* start, GDIPOINTtag* end);
  void hideSelection();
  void showSelection();
  void forceRedraw() { view_.invalidateWindow(false); }

  std::uint32_t getPageNumberForSection(std::uint16_t) const { return 0; }
  std::uint16_t getSectionByPageNumber(std::uint16_t page) const;
  /// The first entry of the block's page-information table for the section, if any.
  std::optional<ZQRPAGEINFOtag> getPageInfoForSection(std::uint16_t section) const;
  /// Appends the section's name, as the document gives it, to `name`; nothing when it cannot be read.
  void getSectionName(std::uint16_t section, WString& name) const;
  void showPageTrack();
  void hidePageTrack();
  int pageTrackPosition() const { return pageTrackPos_; }

  void calcScrollBars();
  void setScrollBars();
  void scrollWindow();
  bool scrollableSections() const { return false; }

  VectorDisplayView& view() { return view_; }

private:
  struct SavedState {
    bool saved = false;
    bool boxShown = false;
    bool textSelected = false;  ///< A text highlight was shown: a finished selection's, or a drag's.
    bool pageTrack = false;
  };

  std::uint32_t findObjectStart(ZQRPOStag& result);
  void saveState(bool erase);
  void restoreState();
  /// Whether the window shows a text highlight: a finished selection, or a drag that has reached a position.
  bool textHighlighted() const;
  /// Shows the text highlight, or takes it away: it is inverted over the picture.
  void invertTextHighlight();
  /// Moves a scroll range by a scroll code.
  void move(ScrollRange& range, std::uint16_t code, int position, int autoStep, bool crossSections);
  GDIPOINTtag toLogical(int x, int y) const;
  int lengthToLogicalX(int d) const;
  int lengthToLogicalY(int d) const;
  int lengthToDeviceX(int l) const;
  int lengthToDeviceY(int l) const;
  void sendSelection(bool exists);
  void freeFontHandles();
  std::uint32_t readOption32(HostOption option, std::uint32_t preset = 0) const;
  std::uint16_t readOption16(HostOption option, std::uint16_t preset = 0) const;
  bool boxActive() const { return boxDragging_ || boxSelected_; }
  bool hasAnySelection() const { return boxActive() || textSelected_; }
  void redraw();
  void drawUpdate(const GDIRECTtag& rect);
  /// Draws on until the position's text frame has been drawn; false when the drawing ended without it.
  bool drawUntilFound(const ZQRPOStag& position, GDIRECTtag& frame);
  void scrollIntoView(const ZQRVWDISPLAYPOSITION41tag& request, const GDIRECTtag& frame);

  VectorDisplayEngine& engine_;
  VectorDisplayView view_;
  bool firstDrawPending_ = true;
  bool displayDisabled_ = false;
  bool active_ = true;
  bool doubleClicked_ = false;
  bool drawingIncomplete_ = false;
  bool boxDragging_ = false;
  bool boxSelected_ = false;
  bool boxShown_ = false;
  bool textDragging_ = false;
  bool textSelected_ = false;
  /// Where a press that kept the box selection went down (device units), until the mouse moves away or comes up.
  std::optional<GDIPOINTtag> pressInBox_;
  ZQRPOStag textStart_;
  ZQRPOStag textEnd_;
  GDIPOINTtag textStartPoint_;
  GDIPOINTtag textEndPoint_;
  bool scrollBarsPending_ = true;
  ScrollRange horzRange_;
  int horzAutoStep_ = 0;
  ScrollRange vertRange_;
  int vertAutoStep_ = 0;
  bool pageTrackShown_ = false;
  int pageTrackPage_ = 0;
  int pageTrackPos_ = 0;
  SavedState savedState_;
};

}  // namespace zvt
