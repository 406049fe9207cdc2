// The host's device context: a Cairo image surface with the state that the window system keeps for a context (its
// clip, its mapping mode, its draw mode and text alignment) and a stack of saved states. Engine code reaches it by
// its handle and the entries of its table of operations (abi/DrawingLayer.h); host code uses this class directly.
//
// The clip is a region in device units, or none. While a window paints an update, drawing is also confined to the
// area being painted, whatever clip is selected, as a window system confines it. Cairo's own clip is set from both
// before each drawing operation.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "abi/DrawingLayer.h"
#include "host/screen/Region.h"
#include "zvt/device/MappingMode.h"

/// Every host handle begins with the window system's object header; a device context is one such object.
struct HVDC__ : Win32VObject {};

namespace host {

class DeviceContext : public HVDC__ {
public:
  /// A context that draws on its own image of this many pixels, transparent at first.
  DeviceContext(int width, int height);
  /// A context that draws on an existing image surface, which it keeps a reference to.
  explicit DeviceContext(cairo_surface_t* surface);
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  ~DeviceContext();

  /// The context behind a handle, or null when the handle is not a device context of this host.
  static DeviceContext* from(HVDC__* handle);
  HVDC__* handle() { return this; }

  cairo_t* cairo() { return cairo_; }
  cairo_surface_t* surface() { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// The whole device, in device units.
  GDIRECTtag bounds() const { return {0, 0, width_, height_}; }

  const std::optional<Region>& clip() const { return state_.clip; }
  void setClip(std::optional<Region> clip) { state_.clip = std::move(clip); }
  /// The pixels that drawing may reach: the clip within the device, or the whole device, within the area being
  /// painted.
  Region reachable() const;
  /// Confines drawing to the area, device units with right and bottom outside, until endPaint.
  void beginPaint(const GDIRECTtag& area) { paintArea_ = Region(area); }
  void endPaint() { paintArea_.reset(); }
  /// Gives Cairo the clip; every drawing operation calls it first.
  void applyClip();
  /// Replaces a Cairo context that an operation left in an error state, so that later drawing still shows. The
  /// state of the device context itself is kept.
  void recover();

  const zvt::MappingMode& mapping() const { return state_.mapping; }
  void setMapping(const zvt::MappingMode& mapping) { state_.mapping = mapping; }
  std::int32_t drawMode() const { return state_.drawMode; }
  std::uint32_t textAlign() const { return state_.textAlign; }

  /// The window-system operations, also reachable through the table.
  std::int16_t saveState();
  bool restoreState(std::int16_t state);
  void invertRect(const GDIRECTtag& rect);
  std::int32_t setDrawMode(std::int32_t mode);
  std::uint32_t setTextAlign(std::uint32_t alignment);

  /// Fills the whole device with one opaque colour, ignoring the clip.
  void clear(ColorRef color);
  /// The colour of a device pixel as 0x00BBGGRR, with its alpha (0 opaque, 255 transparent) in the top byte;
  /// pixels outside the device answer 0xFF000000.
  std::uint32_t pixel(int x, int y);
  /// Sets one device pixel to an opaque colour, unless the clip excludes it.
  void setPixel(int x, int y, ColorRef color);
  /// Paints an opaque colour over the connected pixels around a device pixel that have its colour, within the clip.
  void floodFill(int x, int y, ColorRef color);

private:
  struct State {
    std::optional<Region> clip;
    zvt::MappingMode mapping;
    std::int32_t drawMode = kDrawModeCopyPen;
    std::uint32_t textAlign = kTextAlignTop;
  };

  void adopt(cairo_surface_t* surface);

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  State state_;
  std::vector<State> saved_;
  /// Not part of the state: saving and restoring leave it as it is.
  std::optional<Region> paintArea_;
};

}  // namespace host
