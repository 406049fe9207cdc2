// The window side of the display road. The view owns the drawing state of the window: the device context and the
// drawing layer of one drawing bracket, the display rectangle with its mapping from page units to window pixels,
// the clip regions that keep drawing on the page, and the overlays drawn over the picture (selection box, text
// highlight, caret). It draws the document through the engine's pipeline one chunk of work at a time, so that a
// large picture appears progressively while the host keeps sending idle-time messages.
//
// Drawing happens only inside a bracket (beginDraw / endDraw). Brackets nest; only the outermost one obtains and
// gives back the device context and calls the host's begin-draw and end-draw callbacks.
#pragma once

#include <cstdint>
#include <memory>

#include "abi/Display.h"
#include "garvel/display/VectorDisplayHotspots.h"
#include "garvel/display/VectorDisplayRect.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/device/SelectionRect.h"
#include "zvt/style/Brush.h"

namespace zvt {

class VectorDisplayEngine;
class VectorPipeline;

/// A text position that names nothing: every byte 0xFF, as the host writes one.
inline constexpr ZQRPOStag kUnsetPosition{kNoItem, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};

/// The brush of the window around the page: `first` alone, or, on a device of at least 16 bits per pixel and when
/// `second` differs, a linear gradient at 270 degrees from `first` (0 %) to `second` (100 %).
Brush windowBackgroundBrush(int bitsPerPixel, ColorRef first, ColorRef second);

class VectorDisplayView {
public:
  explicit VectorDisplayView(VectorDisplayEngine& engine);
  VectorDisplayView(const VectorDisplayView&) = delete;
  VectorDisplayView& operator=(const VectorDisplayView&) = delete;
  virtual ~VectorDisplayView();

  /// A drawing bracket that closes on every way out of its scope.
  class [[nodiscard]] Bracket {
  public:
    explicit Bracket(VectorDisplayView& view) : view_(view) { view_.beginDraw(); }
    Bracket(const Bracket&) = delete;
    Bracket& operator=(const Bracket&) = delete;
    ~Bracket() { view_.endDraw(); }

  private:
    VectorDisplayView& view_;
  };

  // Drawing and pacing.
  void beginDraw();
  void endDraw();
  Bracket bracket() { return Bracket(*this); }
  void setupDisplay();
  std::uint32_t displayFirstChunk(const GDIRECTtag* updateRect);
  std::uint32_t displayNextChunk();
  void eraseBackground();
  /// Copies an off-screen buffer to the window; without double buffering there is none, and drawing went straight
  /// to the window.
  void drawToDisplay(const GDIRECTtag&) {}
  void invalidateWindow(bool stale);
  void size(const GDIRECTtag& rect);
  void setWindow(HVWINDOW__* window, bool noCenter);
  void calculateExtents();
  void destroy();

  // Zoom and position.
  void zoomIn();
  void zoomOut();
  /// Zooms by the percentages and repaints, also when they are the present ones.
  void zoomPercent(float x, float y);
  void zoomRect(const GDIRECTtag& rect);
  void setFitMode(std::uint32_t mode);
  void initFitMode(std::uint32_t mode);
  void setDisplayPos(int x, int y);

  // Selections.
  SelectionRect& startSelection(int x, int y);
  SelectionRect& moveSelectionEnd(int x, int y);
  const SelectionRect& selection() const { return selection_; }
  void drawSelectionBox();
  void eraseSelectionBox();
  /// Moves the dots of the box's outline on by a step.
  void animateSelectionBox();
  void drawTextSelectionBox(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint);

  // Page track: the label beside the scroll bar that names the page shown.
  void drawPageTrack(int y, int pageNumber, const char16_t* sectionName);
  void erasePageTrack();

  /// Draws the pipeline's log over the picture, when the library is told to show errors.
  void displayLogReport();

  // Caret.
  void setCursorCoords(const GDIPOINTtag* points);
  void drawCursor();
  void disableCursor();
  void enableCursor(const ZQRPOStag& position);
  bool cursorEnabled() const { return cursorEnabled_; }
  const ZQRPOStag& cursorPosition() const { return cursorPosition_; }
  void setCursorPosition(const ZQRPOStag& position) { cursorPosition_ = position; }

  // Hotspots: without hotspots on the page every query answers false.
  /// The page's hotspots, made once the pipeline has a list that is not empty; null before.
  VectorDisplayHotspots* vectorHotspots();
  bool activateHotspots(int x, int y);
  bool testForText(int x, int y);
  bool testForHyperlink(int x, int y);
  bool getTextFramePosition(const ZQRPOStag& position, GDIRECTtag& rect);
  bool annotationEvent(std::uint32_t event, int x, int y);

  int leftPadding() const;
  int rightPadding() const;
  int topPadding() const;
  int bottomPadding() const;

  VectorDisplayRect& displayRect() { return displayRect_; }
  const VectorDisplayRect& displayRect() const { return displayRect_; }
  GdiLayer* layer() const { return layer_; }
  bool needsRedraw() const { return needsRedraw_; }

private:
  VectorPipeline& pipeline();
  /// Zooms both axes to a step of the zoom table, repainting only when that changes the zoom.
  void zoomStep(float zoom);
  void readClientRect();
  void dropRegions();
  /// Releases the hotspots' off-screen layer and its image.
  void releaseHotspotLayer();
  /// Runs `draw` on the layer's device context inside a bracket.
  template <typename Draw>
  void onDeviceContext(Draw&& draw);
  void invalidate(const GDIRECTtag* rect, bool erase);
  std::unique_ptr<GdiRegion> newRegion();
  /// The hotspots when a query may use them.
  VectorDisplayHotspots* queryableHotspots();
  /// What every chunk draws over the picture when it ends.
  void drawOverlays();

  VectorDisplayEngine& engine_;
  GdiLayer* layer_ = nullptr;
  HVWINDOW__* window_;
  std::unique_ptr<GdiLayer> directLayer_;
  HVDC__* deviceContext_ = nullptr;
  bool ownsDeviceContext_ = false;
  std::int16_t savedState_ = 0;
  int drawDepth_ = 0;
  int bitsPerPixel_ = 0;
  bool needsRedraw_ = true;
  /// An image of a pixel and a layer over it, for the hotspots' tooltips to be laid out on, off the window.
  struct OffscreenContext {
    void operator()(HVDC__* context) const;
  };
  std::unique_ptr<HVDC__, OffscreenContext> hotspotBitmap_;
  std::unique_ptr<GdiLayer> hotspotLayer_;
  std::unique_ptr<GdiRegion> pageRegion_;
  std::unique_ptr<GdiRegion> marginRegion_;
  std::unique_ptr<GdiRegion> clientRegion_;
  std::unique_ptr<GdiRegion> savedClip_;
  SelectionRect selection_;
  VectorDisplayRect displayRect_;
  bool pageInfoPending_ = true;
  MappingMode identityMapping_;
  bool noCenter_ = false;
  GDIRECTtag cursorRect_;
  ZQRPOStag cursorPosition_;
  bool cursorEnabled_ = false;
  bool cursorVisible_ = false;
  std::uint16_t blinkCount_ = 0;
  std::unique_ptr<VectorDisplayHotspots> hotspots_;
  WString pageTrackFormat_;
  GDIRECTtag pageTrackRect_;
  bool failed_ = false;
};

}  // namespace zvt
