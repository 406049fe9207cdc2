// A set of device pixels, kept as Cairo keeps regions: bands of rectangles. Cairo clips only by intersection and only
// by paths, so the window system's five ways of combining clips, and both fill rules, are worked out here on
// regions, and the result is handed to Cairo as rectangles.
//
// Polygons become regions by scan conversion: a pixel belongs to a polygon when its centre lies inside, by the
// even-odd or the non-zero winding rule. Only the pixels within a given bound are ever visited, so a polygon of any
// size or position costs no more than the bound.
#pragma once

#include <cairo.h>

#include <span>
#include <vector>

#include "abi/Gdi.h"
#include "zvt/device/GdiLayer.h"

namespace host {

/// A point in device units, with fractions.
struct DevicePoint {
  double x = 0;
  double y = 0;
  bool operator==(const DevicePoint&) const = default;
};

/// One closed polygon of an area.
using DevicePolygon = std::vector<DevicePoint>;

class Region {
public:
  Region();
  explicit Region(const GDIRECTtag& rect);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region other) noexcept;
  ~Region();

  /// The pixels inside the polygons taken together, by the fill rule, within the bound.
  static Region fromPolygons(std::span<const DevicePolygon> polygons, ZVPolyFillModetag fillMode,
                             const GDIRECTtag& bound);

  void combine(const Region& other, zvt::RegionMode mode);

  bool isEmpty() const;
  GDIRECTtag bounds() const;
  bool contains(int x, int y) const;
  int rectangleCount() const;
  GDIRECTtag rectangle(int index) const;
  bool operator==(const Region& other) const;

  cairo_region_t* get() const { return region_; }

private:
  explicit Region(cairo_region_t* region) : region_(region) {}

  cairo_region_t* region_;
};

}  // namespace host
