// The drawing layer of the host on a device context of its own (DeviceContext): every shape with every pen and
// brush, antialiased, clipped by the context's clip region. Logical units map to device pixels through the
// context's mapping mode; shapes are flattened and cut to the device's surroundings before Cairo sees them
// (Outline.h), so no coordinate can disturb Cairo.
//
// Pixel rules: a fill covers the pixels whose centres lie inside the shape, so a rectangle's right and bottom edges
// lie outside it; a stroke of an odd number of pixels runs through pixel centres, and the outline of a rectangle or
// an ellipse lies on the outermost pixels of its fill. A pen of width 0 is one pixel wide.
#pragma once

#include <memory>
#include <optional>

#include "host/screen/DeviceContext.h"
#include "host/screen/Outline.h"
#include "zvt/device/GdiLayer.h"

namespace host {

class CairoLayer final : public zvt::GdiLayer, private zvt::GdiRegionFactory {
public:
  explicit CairoLayer(DeviceContext& device) : device_(device) {}

  DeviceContext& device() { return device_; }

  zvt::GdiRegionFactory& regionFactory() override { return *this; }
  HVDC__* getDeviceContext() override { return device_.handle(); }
  void releaseDeviceContext(HVDC__*) override {}

  void line(int x1, int y1, int x2, int y2, const zvt::Pen* pen) override;
  void rect(int left, int top, int right, int bottom, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void roundRect(int x1, int y1, int x2, int y2, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void arc(const zvt::VArc& arc, const zvt::Pen* pen) override;
  void pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void circle(int cx, int cy, int radius, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void polyline(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen) override;
  void polygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const zvt::Pen* pen,
                   const zvt::Brush* brush) override;
  void floodFill(int x, int y, ColorRef color) override;
  void setPixel(int x, int y, ColorRef color) override;
  void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount) override;
  /// The bitmap over its two corners, then moved by `onPage` in device units, as a page that mirrors or turns moves
  /// what is drawn on it.
  void bitmapOnPage(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                    const unsigned char* bits, unsigned int size, const unsigned int* palette,
                    unsigned int paletteCount, const zvt::Matrix& onPage);

  void saveClipRegion(zvt::GdiRegion& region) override;
  void selectClipRegion(const zvt::GdiRegion& region, zvt::RegionMode mode) override;
  void removeClipRegion() override;

  zvt::MappingMode mappingMode() override { return device_.mapping(); }
  void setMappingMode(const zvt::MappingMode& mapping) override { device_.setMapping(mapping); }

  /// Without a clip, the layer reaches its bounds: what saveClipRegion then answers.
  void setBounds(const GDIRECTtag& bounds) override;
  /// This host's devices always keep an alpha channel, and a device starts transparent, so the picture's own
  /// transparency survives in either mode; the layer records the mode for whoever takes the pixels on.
  void setAlphaMode(bool on) override { alphaMode_ = on; }
  bool alphaMode() const { return alphaMode_; }
  void setTranslucency(bool on) override { translucent_ = on; }

  /// The polygons in device units, for regions.
  std::vector<DevicePolygon> devicePolygons(const GDIPOINTtag* points, const unsigned int* counts,
                                            unsigned int polygons) const;

private:
  std::unique_ptr<zvt::GdiRegion> createRegion(zvt::GdiLayer& layer) override;

  DevicePoint toDevice(double x, double y) const;
  /// Device pixels per logical unit, for pen widths and curve flattening.
  double scale() const;
  /// Half a pixel when the pen's device width is odd, so that its stroke covers whole pixels.
  double strokeOffset(const zvt::Pen* pen) const;
  Figure figure(const GDIPOINTtag* points, unsigned int count, bool closed, double offset) const;
  /// The rectangle's four corners in device units, moved inward by `inset`.
  Figure box(int left, int top, int right, int bottom, double inset) const;
  Figure ellipseFigure(double cx, double cy, double rx, double ry, double from, double sweep, double inset) const;

  /// Fills the first outline and strokes the second, within the clip.
  void paint(const Outline& fill, const Outline& stroke, const zvt::Pen* pen, const zvt::Brush* brush);
  /// The brush as the fill's source; an image tile is drawn from the document at this layer's mapping.
  bool setFillSource(cairo_t* cairo, const zvt::Brush& brush, const Outline& fill) const;
  void paintArc(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush, bool toCentre, bool closed);

  DeviceContext& device_;
  std::optional<GDIRECTtag> bounds_;  ///< Device units.
  bool alphaMode_ = false;
  bool translucent_ = true;
};

/// A region of a CairoLayer's device.
class CairoRegion final : public zvt::GdiRegion {
public:
  CairoRegion() = default;
  explicit CairoRegion(Region region) : region_(std::move(region)) {}

  const Region& region() const { return region_; }
  void setRegion(Region region) { region_ = std::move(region); }

  void combineRegion(const zvt::GdiRegion& other, zvt::RegionMode mode) override;
  void combinePolygon(zvt::GdiLayer& layer, const GDIPOINTtag* points, unsigned int count, ZVPolyFillModetag fillMode,
                      zvt::RegionMode mode, int reserved) override;
  void combinePolyPolygon(zvt::GdiLayer& layer, const GDIPOINTtag* points, const unsigned int* counts,
                          unsigned int polygons, ZVPolyFillModetag fillMode, zvt::RegionMode mode,
                          int reserved) override;
  void combineRect(zvt::GdiLayer& layer, const GDIRECTtag& rect, zvt::RegionMode mode) override;

  bool isEmpty() const override { return region_.isEmpty(); }
  GDIRECTtag bounds() const override { return region_.bounds(); }
  bool containsPixel(int x, int y) const override { return region_.contains(x, y); }

private:
  Region region_;
};

class CairoFactory final : public zvt::GdiFactory {
public:
  /// Null for a handle that is not one of this host's device contexts.
  std::unique_ptr<zvt::GdiLayer> createLayer(HVDC__* context) override;
};

}  // namespace host
