// How logical units of a drawing map to the pixels of a device: a window (origin and extent, logical units) is shown
// in a viewport (origin and extent, device units). Per axis
//
//     device  = vo + trunc(((logical - wo) * ve + half(we)) / we)
//     logical = wo + trunc(((device - vo) * we + half(ve)) / ve)
//
// in double precision, half(n) being n shifted right by one bit, so that a conversion rounds half a unit the way
// the display's own conversions do. Results that do not fit 32 bits saturate. A negative extent on one side
// mirrors that axis. In device mode the extents are ignored: one logical unit is one pixel.
#pragma once

#include <cstdint>

#include "abi/Gdi.h"

namespace zvt {

enum class MapMode : std::int32_t { Device = 1, Scaled = 8 };

class MappingMode {
public:
  MappingMode() = default;

  MapMode mode() const { return mode_; }
  GDIPOINTtag windowOrigin() const { return windowOrigin_; }
  GDIPOINTtag windowExtent() const { return windowExtent_; }
  GDIPOINTtag viewportOrigin() const { return viewportOrigin_; }
  GDIPOINTtag viewportExtent() const { return viewportExtent_; }

  void setMode(MapMode mode) { mode_ = mode; }
  void setWindowOrigin(int x, int y) { windowOrigin_ = {x, y}; }
  /// An extent of 0 is taken as 1, so that no conversion divides by zero.
  void setWindowExtent(int x, int y) { windowExtent_ = {nonZero(x), nonZero(y)}; }
  void setViewportOrigin(int x, int y) { viewportOrigin_ = {x, y}; }
  void setViewportExtent(int x, int y) { viewportExtent_ = {nonZero(x), nonZero(y)}; }

  GDIPOINTtag LPtoDP(GDIPOINTtag point) const;
  GDIPOINTtag DPtoLP(GDIPOINTtag point) const;
  /// Converts both corners; the result is not reordered, so a mirrored mapping gives a mirrored rectangle.
  GDIRECTtag LPtoDP(const GDIRECTtag& rect) const;
  GDIRECTtag DPtoLP(const GDIRECTtag& rect) const;

  /// The exact conversion, before truncation, for drawing code that keeps fractions of a pixel.
  double xToDevice(double x) const;
  double yToDevice(double y) const;
  /// Device pixels per logical unit along each axis; negative on a mirrored axis.
  double xScale() const;
  double yScale() const;

  bool operator==(const MappingMode&) const = default;

private:
  static int nonZero(int extent) { return extent == 0 ? 1 : extent; }

  MapMode mode_ = MapMode::Device;
  GDIPOINTtag windowOrigin_{0, 0};
  GDIPOINTtag windowExtent_{1, 1};
  GDIPOINTtag viewportOrigin_{0, 0};
  GDIPOINTtag viewportExtent_{1, 1};
};

}  // namespace zvt
