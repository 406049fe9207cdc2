// The host's drawing layer: what the screen back end and the display draw on. A layer draws on one device context
// that it lends out; coordinates are logical units of the layer's mapping mode, which the layer maps to device
// pixels. Regions are kept in device units, so a region made under one mapping clips the same pixels under another.
//
// Pens, brushes and arcs pass unchanged; a null pen draws no outline and a null brush no fill. Point lists may be null
// or empty, and any coordinate may arrive: a layer draws what falls on its device and never fails.
#pragma once

#include <cstdint>
#include <memory>

#include "abi/Gdi.h"
#include "zvt/device/MappingMode.h"

struct tagSOBITMAPHEADER;

namespace zvt {

class Brush;
class GdiLayer;
class Pen;
class VArc;

/// How a region combines with another, by the window system's numbers.
enum class RegionMode : std::int32_t { Intersect = 1, Union = 2, Xor = 3, Difference = 4, Copy = 5 };

/// A set of device pixels. A new region is empty.
class GdiRegion {
public:
  virtual ~GdiRegion() = default;

  virtual void combineRegion(const GdiRegion& other, RegionMode mode) = 0;
  /// Combines with the area of a polygon given in the layer's logical units, inside by the fill rule.
  virtual void combinePolygon(GdiLayer& layer, const GDIPOINTtag* points, unsigned int count,
                              ZVPolyFillModetag fillMode, RegionMode mode, int reserved = 0) = 0;
  /// The same for several polygons taken as one area, so that the fill rule applies across them.
  virtual void combinePolyPolygon(GdiLayer& layer, const GDIPOINTtag* points, const unsigned int* counts,
                                  unsigned int polygons, ZVPolyFillModetag fillMode, RegionMode mode,
                                  int reserved = 0) = 0;
  /// Combines with a rectangle in the layer's logical units; the right and bottom edges are outside.
  virtual void combineRect(GdiLayer& layer, const GDIRECTtag& rect, RegionMode mode) = 0;

  virtual bool isEmpty() const = 0;
  /// The smallest rectangle around the region, in device units; all zeros when empty.
  virtual GDIRECTtag bounds() const = 0;
  virtual bool containsPixel(int x, int y) const = 0;
};

class GdiRegionFactory {
public:
  virtual ~GdiRegionFactory() = default;
  virtual std::unique_ptr<GdiRegion> createRegion(GdiLayer& layer) = 0;
};

class GdiLayer {
public:
  virtual ~GdiLayer() = default;

  virtual GdiRegionFactory& regionFactory() = 0;
  /// The context to draw on, or null. Each one handed out is given back through releaseDeviceContext.
  virtual HVDC__* getDeviceContext() = 0;
  virtual void releaseDeviceContext(HVDC__* context) = 0;

  virtual void line(int x1, int y1, int x2, int y2, const Pen* pen) = 0;
  /// The corners come ordered. As with every filled shape, the right and bottom edges lie outside the fill.
  virtual void rect(int left, int top, int right, int bottom, const Pen* pen, const Brush* brush) = 0;
  virtual void roundRect(int x1, int y1, int x2, int y2, int rx, int ry, const Pen* pen, const Brush* brush) = 0;
  /// Only unrotated arcs arrive.
  virtual void arc(const VArc& arc, const Pen* pen) = 0;
  virtual void pie(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
  virtual void chord(const VArc& arc, const Pen* pen, const Brush* brush) = 0;
  virtual void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush) = 0;
  virtual void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush) = 0;
  virtual void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen) = 0;
  /// Filled by the brush's fill rule.
  virtual void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush) = 0;
  virtual void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                           const Brush* brush) = 0;
  /// Paints `color` over the connected area of device pixels around the point that have the colour the point has.
  virtual void floodFill(int x, int y, ColorRef color) = 0;
  virtual void setPixel(int x, int y, ColorRef color) = 0;
  /// Draws the pixels, first row at the top, scaled into the rectangle. Pixels whose sizes disagree with `size`, or
  /// whose indices reach past the palette, are not drawn.
  virtual void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                      const unsigned char* bits, unsigned int size, const unsigned int* palette,
                      unsigned int paletteCount) = 0;

  /// Sets the region to the pixels that drawing may reach now: the clip, or the layer's bounds when there is none.
  virtual void saveClipRegion(GdiRegion& region) = 0;
  /// Combines the clip in force with the region; RegionMode::Copy replaces it.
  virtual void selectClipRegion(const GdiRegion& region, RegionMode mode) = 0;
  /// Drawing is no longer clipped.
  virtual void removeClipRegion() = 0;

  virtual MappingMode mappingMode() = 0;
  virtual void setMappingMode(const MappingMode& mapping) = 0;

  /// The part of the device that the layer's drawing is for, in the layer's logical units as they map now; right and
  /// bottom are outside. Unclipped, the layer reaches its bounds (saveClipRegion answers them); a new layer's bounds
  /// are its whole device.
  virtual void setBounds(const GDIRECTtag& bounds) = 0;
  /// Whether the picture keeps its own transparency on the device: where nothing covers it, the device stays
  /// transparent, for the host to put the picture over something else. Off for a new layer.
  virtual void setAlphaMode(bool on) = 0;
  /// Whether translucent colours blend with what lies below them (on for a new layer); off, they are drawn opaque.
  virtual void setTranslucency(bool on) = 0;
};

/// Makes layers over the host's device contexts.
class GdiFactory {
public:
  virtual ~GdiFactory() = default;
  virtual std::unique_ptr<GdiLayer> createLayer(HVDC__* context) = 0;
};

}  // namespace zvt
