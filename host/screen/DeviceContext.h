// The host's device context: a Cairo image surface with the state that the window system keeps for a context (its
// clip, its mapping mode, its draw mode and text alignment, its selected pen and brush, fill rule, text colour,
// character room and the background of its text) and a stack of saved states. Engine code reaches it by
// its handle and the entries of its table of operations (abi/DrawingLayer.h); host code uses this class directly.
//
// The clip is a region in device units, or none. While a window paints an update, drawing is also confined to the
// area being painted, whatever clip is selected, as a window system confines it. Cairo's own clip is set from both
// before each drawing operation.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "abi/DrawingLayer.h"
#include "host/screen/Region.h"
#include "zvt/device/MappingMode.h"

/// Every host handle begins with the window system's object header; a device context is one such object.
struct HVDC__ : Win32VObject {};

namespace host {

/// A pen or a brush of the window system that a context can select. The host has only its stock objects.
struct GdiObject : Win32VObject {
  enum class Kind { Pen, Brush };
  Kind kind;
  ColorRef color;
};

/// The stock object of that index of the output table, or null for one that the host lacks.
const GdiObject* stockObject(std::int32_t index);

/// The most pixels along a side of an image that Cairo makes: a context asked for more has this many.
inline constexpr int kMaxDeviceSide = 32767;

class DeviceContext : public HVDC__ {
public:
  /// A context that draws on its own image of this many pixels, transparent at first, each side from 1 to
  /// kMaxDeviceSide.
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
  const GdiObject* pen() const { return state_.pen; }
  const GdiObject* brush() const { return state_.brush; }
  ColorRef backgroundColor() const { return state_.backgroundColor; }
  std::int32_t backgroundMode() const { return state_.backgroundMode; }
  std::int32_t fillMode() const { return state_.fillMode; }
  std::int32_t characterExtra() const { return state_.characterExtra; }
  ColorRef textColor() const { return state_.textColor; }

  /// The window-system operations, also reachable through the table.
  std::int16_t saveState();
  bool restoreState(std::int16_t state);
  void invertRect(const GDIRECTtag& rect);
  std::int32_t setDrawMode(std::int32_t mode);
  std::uint32_t setTextAlign(std::uint32_t alignment);
  /// Answers the object of that kind that it replaces; an object that is not one of the host's changes nothing and
  /// answers null.
  const GdiObject* selectObject(const void* object);
  ColorRef setBackgroundColor(ColorRef color) { return std::exchange(state_.backgroundColor, color); }
  std::int32_t setBackgroundMode(std::int32_t mode) { return std::exchange(state_.backgroundMode, mode); }
  std::int32_t setFillMode(std::int32_t mode) { return std::exchange(state_.fillMode, mode); }
  std::int32_t setCharacterExtra(std::int32_t extra) { return std::exchange(state_.characterExtra, extra); }
  ColorRef setTextColor(ColorRef color) { return std::exchange(state_.textColor, color); }

  /// Fills the whole device with one opaque colour, ignoring the clip.
  void clear(ColorRef color);
  /// Paints `area`, in device pixels, with the colour, whatever clip or mapping is selected.
  void fill(const GDIRECTtag& area, ColorRef color);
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
    // A new context draws with the black pen and the white brush, and sets black text over what lies below it.
    const GdiObject* pen = stockObject(kStockBlackPen);
    const GdiObject* brush = stockObject(kStockWhiteBrush);
    ColorRef backgroundColor = 0xFFFFFF;
    std::int32_t backgroundMode = kBackgroundTransparent;
    std::int32_t fillMode = kFillAlternate;
    std::int32_t characterExtra = 0;
    ColorRef textColor = 0x000000;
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
