/*
 * Walks the collected hotspot list to answer point queries and to keep the state of what the
 * pointer is over. A pointer move enters through activateHotspots and a redraw through refresh;
 * both run activate, which gathers the hits, builds and places the tip, and works out the device
 * area that changed. renderHotspots then draws from that stored state, so it has to follow an
 * activation made on the current list. Hotspots are tested in logical units, while tips and
 * repaint areas are in device units. Annotation clicks keep a separate memory of the annotation
 * clicked last.
 */
#include "garvel/display/VectorDisplayHotspots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "abi/Display.h"
#include "garvel/display/VectorDisplayRect.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/Marker.h"

namespace zvt {

namespace {

constexpr std::u16string_view kTipSeparator = u"\n----------\n";
/// Tips stand this far right of and below the pointer, and move by their size and twice that when they would
/// leave the window.
constexpr int kTipOffset = 16;
// Used both to measure the tip and to draw it, so that the measured box and the drawn one agree.
constexpr auto kTipAlign = static_cast<std::uint32_t>(ZVAlignPointtag::TopLeft);
/// The tip's background lets a little of the picture through.
constexpr std::uint8_t kTipBackgroundAlpha = 31;

/// The question that asks the host whether an annotation is a hyperlink: a record of the 32 bytes that its first
/// field gives, so that the host may fill all of it. The answer is the last field, 0 until the host sets it.
constexpr std::array<std::uint32_t, 8> kHyperlinkQuery = {32, 0, 0xFFFFFFFF, 512, 0, 0, 0, 0};
// The record states its own length as 32 in its first field, so the array must really be that
// long.
static_assert(sizeof(kHyperlinkQuery) == 32);
constexpr std::uint32_t kIsHyperlink = 1;
constexpr std::uint32_t kDoubleClick = 2;

// An empty or reversed rectangle has no area: {5, 5, 5, 9} is zero wide and does not count.
bool hasArea(const GDIRECTtag& r) { return r.right > r.left && r.bottom > r.top; }

// An empty union is replaced, not extended. Joining {100, 100, 120, 110} to an all-zero rectangle
// gives just that box, where unionRect would stretch it back to the origin as {0, 0, 120, 110}.
void join(const GDIRECTtag& r, GDIRECTtag& u) {
  if (!hasArea(u)) {
    u = r;
  } else {
    VectorDisplayHotspots::unionRect(r, u);
  }
}

/// Appends as much of `text` as the tip has room for.
void appendTip(WString& tip, std::u16string_view text) {
  // The inner min keeps the unsigned subtraction from wrapping when the tip is already full. With
  // 1020 characters in the tip, room is 4 and the rest of the text is cut.
  const std::size_t room =
      VectorDisplayHotspots::kTipCapacity - std::min(tip.size(), VectorDisplayHotspots::kTipCapacity);
  tip.append(text.substr(0, room));
}

}  // namespace

VectorDisplayHotspots::VectorDisplayHotspots(ZVVectorHotspots& hotspots, VectorDisplayRect& rect,
                                             const GDIRECTtag& bounds, const MappingMode& mapping, GenInfo& info)
    : hotspots_(hotspots), displayRect_(rect), bounds_(bounds), mapping_(mapping), genInfo_(info) {}

// Does not test for emptiness, so an empty rectangle at the origin still pulls the result there;
// join handles that case.
void VectorDisplayHotspots::unionRect(const GDIRECTtag& r, GDIRECTtag& u) {
  u = {std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right), std::max(u.bottom, r.bottom)};
}

GDIPOINTtag VectorDisplayHotspots::toLogical(int x, int y) const { return mapping_.DPtoLP(GDIPOINTtag{x, y}); }

// List order decides between overlapping hotspots. The cast is unchecked, so the template argument
// must be the class that belongs to the kind.
template <typename Hotspot>
const Hotspot* VectorDisplayHotspots::firstAt(HotspotKind kind, GDIPOINTtag point) {
  for (unsigned int i = 0, n = hotspots_.hotspotCount(); i < n; ++i) {
    const VectorHotspot* hotspot = hotspots_.hotspotAt(i);
    if (hotspot->kind() == kind && hotspot->containsPoint(point.x, point.y))
      return static_cast<const Hotspot*>(hotspot);
  }
  return nullptr;
}

// Colours are read from the global settings only when the tip is made; after a change they take
// effect once reset() has dropped the old tip.
ToolTip& VectorDisplayHotspots::createTooltip() {
  if (!tooltip_) {
    tooltip_ = std::make_unique<ToolTip>(genInfo_);
    tooltip_->setTextColor(GlobalSettings::hotspotTextColor);
    tooltip_->setBackground(Brush(GlobalSettings::hotspotBackgroundColor, kTipBackgroundAlpha));
  }
  return *tooltip_;
}

bool VectorDisplayHotspots::activateHotspots(int x, int y, GdiLayer& layer, GDIRECTtag* repaint) {
  const GDIPOINTtag point = toLogical(x, y);
  // Positions are compared in logical units, so device points that map to the same logical point
  // count as no move. In that case the area is not written and the stored device point stays as it
  // was.
  if (point == lastPoint_) return false;
  lastPoint_ = point;
  lastDevicePoint_ = {x, y};
  return activate(layer, repaint);
}

void VectorDisplayHotspots::refresh(GdiLayer& layer) {
  // Until the pointer has been somewhere there is nothing to look up.
  if (lastPoint_ == kNowhere) return;
  activate(layer, nullptr);
}

bool VectorDisplayHotspots::activate(GdiLayer& layer, GDIRECTtag* repaint) {
  const GDIPOINTtag point = lastPoint_;
  const int x = lastDevicePoint_.x;
  const int y = lastDevicePoint_.y;
  WString tip;
  GDIRECTtag area{};
  const GDIRECTtag& page = displayRect_.pageRectLU();
  // The coordinates are shown on the page only, with all four edges counted as inside.
  if (showCursorPos && point.x >= page.left && point.x <= page.right && point.y >= page.top && point.y <= page.bottom) {
    appendTip(tip, toUtf16(std::to_string(point.x) + "," + std::to_string(point.y)));
  }

  // The hits are plain pointers into the hotspot list, which a drawing builds anew, so old ones
  // are dropped before the list is searched.
  borderHits_.clear();
  markerHits_.clear();
  for (unsigned int i = 0, n = hotspots_.hotspotCount(); i < n; ++i) {
    const VectorHotspot* hotspot = hotspots_.hotspotAt(i);
    if (!hotspot->containsPoint(point.x, point.y)) continue;
    switch (hotspot->kind()) {
      case HotspotKind::Tooltip: {
        const auto& text = static_cast<const VectorTooltipHotspot*>(hotspot)->text();
        if (!tip.empty()) appendTip(tip, kTipSeparator);
        appendTip(tip, text);
        break;
      }
      case HotspotKind::Border:
        borderHits_.push_back(static_cast<const VectorBorderHotspot*>(hotspot));
        join(mapping_.LPtoDP(hotspot->boundingRect()), area);
        break;
      case HotspotKind::Marker: {
        const auto* marker = static_cast<const VectorMarkerHotspot*>(hotspot);
        markerHits_.push_back(marker);
        const GDIPOINTtag at = mapping_.LPtoDP(marker->markerPoint());
        // Half the marker's size plus one pixel of margin: size 9 gives 4 + 1 = 5, so a marker at
        // 100 covers 95 to 105.
        const int s = marker->marker().size() / 2 + 1;
        join({at.x - s, at.y - s, at.x + s, at.y + s}, area);
        break;
      }
      default: break;
    }
  }

  tipText_ = tip;
  ToolTip& tooltip = createTooltip();
  // The text is set even when empty, because renderHotspots decides by it whether to draw a tip.
  // It must also be set before the box is measured.
  tooltip.setText(tip);
  if (!tip.empty()) {
    tipPosition_ = {addSat(x, kTipOffset), addSat(y, kTipOffset)};
    GDIRECTtag box = tooltip.calcBoundRect(layer, tipPosition_.x, tipPosition_.y, kTipAlign);
    const GDIRECTtag& client = displayRect_.clientRectDU();
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    // Moves the tip to the other side of the pointer, if there is room. With the pointer at 950, a
    // window from 0 to 1000 and a tip 100 wide, the box runs from 966 to 1066; shifted by 100 + 32
    // it runs from 834 to 934, again 16 away from the pointer. If the left side has no room
    // either, the tip stays where it is.
    if (box.right > client.right && tipPosition_.x - width >= client.left) {
      const int shift = width + 2 * kTipOffset;
      box.left -= shift;
      box.right -= shift;
      tipPosition_.x -= shift;
    }
    // The vertical direction is judged on its own, so a tip near the lower right corner can move
    // both ways.
    if (box.bottom > client.bottom && tipPosition_.y - height >= client.top) {
      const int shift = height + 2 * kTipOffset;
      box.top -= shift;
      box.bottom -= shift;
      tipPosition_.y -= shift;
    }
    if (hasArea(box)) join(box, area);
  }

  // The old highlight is saved before it is overwritten, since it has to be repainted to vanish
  // from the screen.
  const GDIRECTtag previous = highlightRect_;
  const bool wasShown = highlightShown_;
  const bool shown = hasArea(area);
  if (shown) area = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
  highlightRect_ = area;
  highlightShown_ = shown;

  // The highlight state is stored before this return, so the next pointer move also repaints what
  // a refresh has put on the screen.
  if (repaint == nullptr) return false;
  if (shown) {
    *repaint = area;
    if (wasShown) unionRect(previous, *repaint);
    return true;
  }
  // Nothing is under the pointer any more, but the old highlight must still be erased.
  if (wasShown) {
    *repaint = previous;
    return true;
  }
  return false;
}

// Points are converted at drawing time, so the outlines follow the present mapping. The tip is
// drawn last and lies over outlines and markers.
void VectorDisplayHotspots::renderHotspots(GdiLayer& layer) {
  for (const VectorBorderHotspot* border : borderHits_) {
    // A copy is converted, because the hotspot's own points must stay logical for later hit tests.
    std::vector<GDIPOINTtag> points(border->points().begin(), border->points().end());
    for (GDIPOINTtag& p : points) p = mapping_.LPtoDP(p);
    layer.polygon(points.data(), static_cast<unsigned int>(points.size()), &border->pen(), nullptr);
  }
  for (const VectorMarkerHotspot* hit : markerHits_) {
    const Marker& marker = hit->marker();
    const GDIPOINTtag at = mapping_.LPtoDP(hit->markerPoint());
    MarkerToGdi renderer(layer, &marker.pen(), marker.fillBrush());
    marker.render(renderer, at.x, at.y);
  }
  if (tooltip_ && !tooltip_->text().empty()) tooltip_->draw(layer, tipPosition_.x, tipPosition_.y, kTipAlign);
}

// The pointer's last position is kept, so that a later refresh can find the hits and the tip
// again.
void VectorDisplayHotspots::reset() {
  borderHits_.clear();
  markerHits_.clear();
  highlightShown_ = false;
  tipText_.clear();
  tooltip_.reset();
}

bool VectorDisplayHotspots::testForText(int x, int y) {
  return firstAt<VectorTextSelectionHotspot>(HotspotKind::TextSelection, toLogical(x, y)) != nullptr;
}

bool VectorDisplayHotspots::testForHyperlink(int x, int y) {
  const GDIPOINTtag point = toLogical(x, y);
  ZQRDGENINFOtag& block = genInfo_.block();
  if (block.annotationQuery == nullptr) return false;
  for (unsigned int i = 0, n = hotspots_.hotspotCount(); i < n; ++i) {
    const VectorHotspot* hotspot = hotspots_.hotspotAt(i);
    if (hotspot->kind() != HotspotKind::Annotation || !hotspot->containsPoint(point.x, point.y)) continue;
    // Each question starts from a fresh record, so an answer written for one annotation cannot be
    // taken for the next.
    std::array<std::uint32_t, kHyperlinkQuery.size()> record = kHyperlinkQuery;
    const auto& position = static_cast<const VectorAnnotationHotspot*>(hotspot)->position();
    // Both a return value of 0 and the answer field are required; otherwise the search goes on to
    // other annotations at the same point.
    if (block.annotationQuery(&block, &position, record.data()) == 0 && record.back() == kIsHyperlink) return true;
  }
  return false;
}

bool VectorDisplayHotspots::getTextFramePosition(const ZQRPOStag& position, GDIRECTtag& rect) {
  for (unsigned int i = 0, n = hotspots_.hotspotCount(); i < n; ++i) {
    const VectorHotspot* hotspot = hotspots_.hotspotAt(i);
    if (hotspot->kind() != HotspotKind::TextFrame) continue;
    const auto* frame = static_cast<const VectorTextFrameHotspot*>(hotspot);
    const ZQRPOStag& first = frame->first();
    const ZQRPOStag& last = frame->last();
    if (position.item < first.item || position.item > last.item) continue;
    // Offsets limit only the frame's first and last items. For a frame from item 3, offset 10, to
    // item 5, offset 20, item 3 matches from 10 on, item 4 at any offset, and item 5 from 0 to 21,
    // where 21 is the caret after the last character. The test against kWholeItem keeps hi + 1
    // from wrapping to 0.
    const std::uint32_t lo = position.item == first.item ? first.offset : 0;
    // An item before the frame's last holds the frame's text to its end, whatever its offsets.
    constexpr std::uint32_t kWholeItem = 0xFFFFFFFF;
    const std::uint32_t hi = position.item == last.item ? last.offset : kWholeItem;
    // The end of the frame's last line stands just after its last character: a caret there is in the frame too.
    const bool textEnd = position.item == last.item && hi != kWholeItem && position.offset == hi + 1;
    if (position.offset < lo || (position.offset > hi && !textEnd)) continue;
    // A frame without points still counts as found; an all-zero rectangle stands in for its
    // bounds.
    const GDIRECTtag box = hotspot->points().empty() ? GDIRECTtag{} : hotspot->boundingRect();
    rect = mapping_.LPtoDP(box);
    return true;
  }
  return false;
}

void VectorDisplayHotspots::annotationEvent(std::uint32_t event, int x, int y) {
  // The memory is cleared before the search, so a click beside the annotations forgets the last
  // one and the next click on it is sent again.
  const std::optional<ZQRPOStag> previous = currentAnnotation_;
  currentAnnotation_.reset();
  const auto* hotspot = firstAt<VectorAnnotationHotspot>(HotspotKind::Annotation, toLogical(x, y));
  if (hotspot == nullptr) return;
  currentAnnotation_ = hotspot->position();
  // A click on the annotation clicked last is not sent again; the double click that follows a click always is.
  if (currentAnnotation_ == previous && event != kDoubleClick) return;

  const std::uint64_t document = genInfo_.block().annotationDocument;
  DUANTRACKtag track;
  ZQRPOStag position = hotspot->position();
  if (DUANStartAnnoTrack(document, &position, &track) != 0) {
    DUANEndAnnoTrack(document, &track);
    // The event is sent only if the annotation found lies in the hotspot's own item.
    if (track.item == position.item) DUANAnnoEvent(document, event, track.annotation, &position);
  }
  // A double click with no annotation remembered leaves none behind, so the next single click on
  // this annotation is sent. After a click and then a double click the annotation stays
  // remembered, and a further single click on it is not sent.
  if (event == kDoubleClick && !previous) currentAnnotation_.reset();
}

}  // namespace zvt
