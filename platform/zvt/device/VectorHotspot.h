// The active areas of a drawn page: a polygon in the drawing's logical units and what the area stands for. The
// screen back end collects them while it draws; the display reads them to show tooltips, highlight borders and
// markers, and follow annotations and text.
//
// Each hotspot keeps its own copy of its polygon. A point is inside by the even-odd rule, edges included.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "abi/Gdi.h"
#include "abi/TextPosition.h"
#include "zvt/base/String.h"
#include "zvt/device/Marker.h"
#include "zvt/style/Pen.h"

namespace zvt {

enum class HotspotKind { Tooltip, Border, Marker, Annotation, TextFrame, TextSelection };

class VectorHotspot {
public:
  virtual ~VectorHotspot() = default;

  HotspotKind kind() const { return kind_; }
  std::span<const GDIPOINTtag> points() const { return points_; }
  /// The smallest rectangle around the polygon; its right and bottom are inside. All zeros without points.
  GDIRECTtag boundingRect() const;
  bool containsPoint(int x, int y) const;

protected:
  /// A null list or a negative count make a hotspot without area.
  VectorHotspot(HotspotKind kind, const GDIPOINTtag* points, int count);

private:
  HotspotKind kind_;
  std::vector<GDIPOINTtag> points_;
};

class VectorTooltipHotspot final : public VectorHotspot {
public:
  /// `text` holds `length` UTF-16 units; null gives an empty tip.
  VectorTooltipHotspot(const unsigned short* text, unsigned int length, const GDIPOINTtag* points, int count);
  const WString& text() const { return text_; }

private:
  WString text_;
};

class VectorBorderHotspot final : public VectorHotspot {
public:
  VectorBorderHotspot(const Pen& pen, const GDIPOINTtag* points, int count)
      : VectorHotspot(HotspotKind::Border, points, count), pen_(pen) {}
  const Pen& pen() const { return pen_; }

private:
  Pen pen_;
};

class VectorMarkerHotspot final : public VectorHotspot {
public:
  VectorMarkerHotspot(int x, int y, std::uint32_t type, int size, ColorRef color, const GDIPOINTtag* points, int count);
  GDIPOINTtag markerPoint() const { return point_; }
  ColorRef color() const { return color_; }
  /// The marker shape, with the colour as its pen.
  const Marker& marker() const { return marker_; }

private:
  GDIPOINTtag point_;
  ColorRef color_;
  Marker marker_;
};

class VectorAnnotationHotspot final : public VectorHotspot {
public:
  VectorAnnotationHotspot(const ZQRPOStag& position, const GDIPOINTtag* points, int count, const WString& text)
      : VectorHotspot(HotspotKind::Annotation, points, count), position_(position), text_(text) {}
  const ZQRPOStag& position() const { return position_; }
  const WString& text() const { return text_; }

private:
  ZQRPOStag position_;
  WString text_;
};

/// The text of a frame, or selectable text, between two positions.
class VectorTextHotspot : public VectorHotspot {
public:
  const ZQRPOStag& first() const { return first_; }
  const ZQRPOStag& last() const { return last_; }

protected:
  VectorTextHotspot(HotspotKind kind, const ZQRPOStag& first, const ZQRPOStag& last, const GDIPOINTtag* points,
                    int count)
      : VectorHotspot(kind, points, count), first_(first), last_(last) {}

private:
  ZQRPOStag first_;
  ZQRPOStag last_;
};

class VectorTextFrameHotspot final : public VectorTextHotspot {
public:
  VectorTextFrameHotspot(const ZQRPOStag& first, const ZQRPOStag& last, const GDIPOINTtag* points, int count)
      : VectorTextHotspot(HotspotKind::TextFrame, first, last, points, count) {}
};

class VectorTextSelectionHotspot final : public VectorTextHotspot {
public:
  VectorTextSelectionHotspot(const ZQRPOStag& first, const ZQRPOStag& last, const GDIPOINTtag* points, int count)
      : VectorTextHotspot(HotspotKind::TextSelection, first, last, points, count) {}
};

}  // namespace zvt
