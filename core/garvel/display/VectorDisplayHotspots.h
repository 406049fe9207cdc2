// The display's view of the hotspots that the screen back end collected while it drew the page: polygons in logical
// units of six kinds. It answers what lies under a device point (text to select, a hyperlink, an annotation to
// click), where on the screen a text position is, and, as the pointer moves, which hotspots are under it: the tips
// they show and the outlines and markers drawn over them, with the screen area that must be drawn again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "abi/Gdi.h"
#include "abi/TextPosition.h"
#include "garvel/interfaces/ZVVectorHotspots.h"
#include "zvt/base/String.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/device/ToolTip.h"
#include "zvt/device/VectorHotspot.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

class VectorDisplayRect;

class VectorDisplayHotspots {
public:
  /// Tips are kept to this many characters.
  static constexpr std::size_t kTipCapacity = 1024;
  /// Where the pointer is before it has been anywhere.
  static constexpr GDIPOINTtag kNowhere{-10000, -10000};

  VectorDisplayHotspots(ZVVectorHotspots& hotspots, VectorDisplayRect& rect, const GDIRECTtag& bounds,
                        const MappingMode& mapping, GenInfo& info);

  /// The pointer moved to the device point: answers true, with the area to draw again, when the screen changes.
  bool activateHotspots(int x, int y, GdiLayer& layer, GDIRECTtag* repaint);
  /// Finds again what lies under the pointer's last position in the list as the drawing has rebuilt it, so that the
  /// drawing shows the pointer's tip and highlight; asks for no repaint.
  void refresh(GdiLayer& layer);
  /// Draws the outlines and markers under the pointer, in device units.
  void renderHotspots(GdiLayer& layer);
  void reset();
  bool testForText(int x, int y);
  bool testForHyperlink(int x, int y);
  bool getTextFramePosition(const ZQRPOStag& position, GDIRECTtag& rect);
  void annotationEvent(std::uint32_t event, int x, int y);
  static void unionRect(const GDIRECTtag& r, GDIRECTtag& u);
  /// The tip, made on first use.
  ToolTip& createTooltip();

  bool showCursorPos = false;
  /// The text of the tip under the pointer, and where it is shown (device units).
  const WString& tipText() const { return tipText_; }
  GDIPOINTtag tipPosition() const { return tipPosition_; }
  std::uint32_t count() { return hotspots_.hotspotCount(); }

private:
  GDIPOINTtag toLogical(int x, int y) const;
  /// Works out the tip and the hits under the pointer's last position (steps shared by activation and refresh).
  bool activate(GdiLayer& layer, GDIRECTtag* repaint);
  /// The first hotspot of the kind that contains the logical point.
  template <typename Hotspot>
  const Hotspot* firstAt(HotspotKind kind, GDIPOINTtag point);

  ZVVectorHotspots& hotspots_;
  VectorDisplayRect& displayRect_;
  GDIRECTtag bounds_;
  const MappingMode& mapping_;
  GenInfo& genInfo_;
  GDIPOINTtag lastPoint_ = kNowhere;
  GDIPOINTtag lastDevicePoint_{0, 0};
  std::vector<const VectorBorderHotspot*> borderHits_;
  std::vector<const VectorMarkerHotspot*> markerHits_;
  GDIRECTtag highlightRect_;
  bool highlightShown_ = false;
  /// The position of the annotation of the last annotation event, if any. Not the hotspot itself: each drawing
  /// makes its hotspots anew, and a hotspot of another annotation may then take the place of the one kept.
  std::optional<ZQRPOStag> currentAnnotation_;
  WString tipText_;
  std::unique_ptr<ToolTip> tooltip_;
  GDIPOINTtag tipPosition_{0, 0};
};

}  // namespace zvt
