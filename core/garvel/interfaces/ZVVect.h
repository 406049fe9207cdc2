// The one drawing interface of the engine (interface 6002). The chunk stream component turns a vector section's
// drawing records into these calls, and the chart and diagram components draw through it; the vector reducer and
// the SVG writer implement it.
//
// Coordinates are the section's logical units before any transform; rectangles are left, top, right, bottom. The
// last argument of a drawing call is the transform to apply to its geometry, null for the identity. A null pen
// draws no outline and a null brush no fill. Text is 16-bit characters with a length.
//
// Callers keep these orders: everything between start_vector_section and end_vector_section; a transform
// announcement before the drawing that needs it; groups nest; beginPath ... endPath collects the path that
// drawPath and clipToPath use; beginClipPath ... endClipPath collects and applies a clip path; beginSymbol ...
// endSymbol collects one symbol; startText ... endText brackets one drawn text object.
//
// The order of the operations is the order of the interface's slots, which hosts rely on.
#pragma once

#include <cstdint>

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "abi/TextPosition.h"
#include "garvel/interfaces/Forward.h"
#include "zvt/base/String.h"

namespace zvt {

class ZVVect {
public:
  /// Names the drawing interface that calls are to reach at this moment.
  class Source {
  public:
    virtual ZVVect* zvVect() = 0;
  };

  virtual void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft,
                                    bool yIsUp, unsigned int imageFlags, const Brush& background) = 0;
  virtual void end_vector_section() = 0;

  // Each announces a changed transform: the changed one (null when it is the identity) and the whole current stack.
  virtual void objectTransformChanged(const TransformStack* object, const TransformStack* current) = 0;
  virtual void generalTransformChanged(const TransformStack* general, const TransformStack* current) = 0;
  virtual void flipTransformChanged(const TransformStack* flip, const TransformStack* current) = 0;

  virtual void line(int x1, int y1, int x2, int y2, const Pen* pen, const TransformStack* transform) = 0;
  virtual void rect(int left, int top, int right, int bottom, const Pen* pen, const Brush* brush,
                    const TransformStack* transform) = 0;
  virtual void rect(int left, int top, int right, int bottom, const RectBorderStyle& border,
                    const TransformStack* transform) = 0;
  /// Callers send a plain rect when either radius is 0.
  virtual void roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* pen, const Brush* brush,
                         const TransformStack* transform) = 0;
  virtual void arc(const VArc& arc, const Pen* pen, const TransformStack* transform) = 0;
  virtual void pie(const VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) = 0;
  virtual void chord(const VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) = 0;
  virtual void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush,
                      const TransformStack* transform) = 0;
  virtual void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
                       const TransformStack* transform) = 0;
  /// An ellipse by its centre and the ends of its two radii; it is turned towards the end of the first.
  virtual void ellipse(int cx, int cy, int x1, int y1, int x2, int y2, const Pen* pen, const Brush* brush,
                       const TransformStack* transform) = 0;
  /// A start point, then three points per segment.
  virtual void cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                               const TransformStack* transform) = 0;
  virtual void cubicBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                                const TransformStack* transform) = 0;
  /// A start point, then two points per segment.
  virtual void quadBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                              const TransformStack* transform) = 0;
  virtual void quadBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                               const TransformStack* transform) = 0;
  virtual void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                        const TransformStack* transform) = 0;
  virtual void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                       const TransformStack* transform) = 0;
  /// The points of every polygon one after another, and the number of points of each.
  virtual void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                           const Brush* brush, const TransformStack* transform) = 0;
  /// Ends the current figure of the path or clip path being collected.
  virtual void endPolygon() = 0;

  virtual void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int changeItem,
                           const TransformStack* transform, const RenderEffect* effect) = 0;
  virtual void floodFill(int x, int y, unsigned int color, const TransformStack* transform) = 0;
  virtual void setPixel(int x, int y, unsigned int color, const TransformStack* transform) = 0;
  /// The transform applies to the two corners, not to the image.
  virtual void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                      const unsigned char* bits, unsigned int size, const unsigned int* palette,
                      unsigned int paletteCount, const TransformStack* transform) = 0;

  virtual void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                             ZVPolyFillModetag fillMode, const TransformStack* transform) = 0;
  virtual void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                             ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* transform) = 0;
  /// 0 switches clipping off; any other value switches it back on with the current region.
  virtual void setClipping(unsigned int on) = 0;
  virtual void clearClipRegion() = 0;
  /// With keepExisting the path combines with the clip in force, otherwise it replaces it.
  virtual void beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keepExisting,
                             const TransformStack* transform) = 0;
  virtual void finishClipSubpath() = 0;
  virtual void closeClipSubpath() = 0;
  virtual void endClipPath() = 0;
  virtual void clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* transform) = 0;

  /// A hidden group, and every group inside one, produces no output.
  virtual void beginGroup(int left, int top, int right, int bottom, bool hidden) = 0;
  virtual void endGroup() = 0;
  virtual void beginSymbol(unsigned int id, int left, int top, int right, int bottom, const Pen* pen,
                           const Brush* brush, const TransformStack* transform) = 0;
  virtual void endSymbol(unsigned int id, const Pen* pen, const Brush* brush) = 0;
  virtual void symbol(const Symbol& symbol, const TransformStack* transform) = 0;
  virtual void drawMarker(int x, int y, unsigned int type, unsigned int color, const TransformStack* transform) = 0;

  virtual void beginPath(const TransformStack* transform) = 0;
  virtual void finishSubpath() = 0;
  virtual void closeSubpath() = 0;
  virtual void setPathPen(const Pen* pen) = 0;
  virtual void endPath() = 0;
  /// Draws the path collected last, moved by (dx, dy).
  virtual void drawPath(int dx, int dy, const Pen* pen, const Brush* brush, const TransformStack* transform) = 0;

  virtual void setTooltipHotspot(int left, int top, int right, int bottom, const unsigned short* text,
                                 unsigned int length, const TransformStack* transform) = 0;
  virtual void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text, unsigned int length,
                                 const TransformStack* transform) = 0;
  virtual void setBorderHotspot(int left, int top, int right, int bottom, const Pen* pen,
                                const TransformStack* transform) = 0;
  virtual void setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen,
                                const TransformStack* transform) = 0;
  virtual void setMarkerHotspot(int left, int top, int right, int bottom, int markerX, int markerY,
                                unsigned int markerType, unsigned int markerColor, const TransformStack* transform) = 0;
  virtual void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                                unsigned int markerColor, const TransformStack* transform) = 0;
  virtual void setAnnotationHotspot(int left, int top, int right, int bottom, const ZQRPOStag& position,
                                    const WString& target, const WString& tip, const TransformStack* transform) = 0;
  virtual void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                                    const WString& target, const WString& tip, const TransformStack* transform) = 0;

  /// Markers that neither implementer draws anything for.
  virtual void startShape(unsigned int shape) = 0;
  virtual void endShape() = 0;
  virtual void startText() = 0;
  virtual void endText() = 0;
};

}  // namespace zvt
