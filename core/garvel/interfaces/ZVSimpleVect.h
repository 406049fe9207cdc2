// The device-ready drawing interface of the display road (interface 6003). The vector reducer turns every ZVVect
// call into these, with transforms applied, curves flattened and paths resolved into polygons; the screen back end
// draws them. The text wrapper also announces a text frame's hotspots here.
//
// The conventions of ZVVect hold, except that no call takes a transform: coordinates are integers in the output
// space. The order of the operations is the order of the interface's slots.
#pragma once

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "abi/TextPosition.h"
#include "garvel/interfaces/Forward.h"
#include "zvt/base/String.h"

namespace zvt {

class ZVSimpleVect {
public:
  virtual void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft,
                                    bool yIsUp, unsigned int imageFlags, const Brush& background) = 0;
  virtual void end_vector_section() = 0;
  virtual void line(int x1, int y1, int x2, int y2, const Pen* pen) = 0;
  virtual void rect(int left, int top, int right, int bottom, const Pen* pen, const Brush* brush) = 0;
  virtual void rect(int left, int top, int right, int bottom, const RectBorderStyle& border) = 0;
  virtual void roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* pen,
                         const Brush* brush) = 0;
  virtual void arc(const VArc& arc, const Pen* pen) = 0;
  virtual void pie(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
  virtual void chord(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
  virtual void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush) = 0;
  virtual void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush) = 0;
  virtual void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen) = 0;
  virtual void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush) = 0;
  virtual void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                           const Brush* brush) = 0;
  virtual void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int changeItem) = 0;
  /// Output inside a hidden group, or inside any group within one, is suppressed.
  virtual void beginGroup(bool hidden) = 0;
  virtual void endGroup() = 0;
  virtual void floodFill(int x, int y, unsigned int color) = 0;
  virtual void setPixel(int x, int y, unsigned int color) = 0;
  virtual void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                      const unsigned char* bits, unsigned int size, const unsigned int* palette,
                      unsigned int paletteCount) = 0;
  virtual void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                             ZVPolyFillModetag fillMode) = 0;
  virtual void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                             ZVClipModetag mode, ZVPolyFillModetag fillMode) = 0;
  /// 0 switches clipping off; other values re-select the current region.
  virtual void setClipping(unsigned int on) = 0;
  virtual void clearClipRegion() = 0;
  /// The receiver keeps the symbol under its id, so that text frames can draw it.
  virtual void symbol(const Symbol& symbol) = 0;
  virtual void drawMarker(int x, int y, unsigned int type, unsigned int color) = 0;
  virtual void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text,
                                 unsigned int length) = 0;
  virtual void setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen) = 0;
  virtual void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                                unsigned int markerColor) = 0;
  /// Carries only the tip text; the reducer drops the target.
  virtual void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                                    const WString& tip) = 0;
  /// A text frame's outline and the range of document positions that it shows.
  virtual void setTextFrameHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                                   const ZQRPOStag& last) = 0;
  virtual void setTextSelectionHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                                       const ZQRPOStag& last) = 0;
};

}  // namespace zvt
