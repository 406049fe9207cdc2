// The stand-in host's window: an off-screen image of a fixed size, with two scroll bars whose state the display
// engine sets through the block's callbacks, and a queue of the areas that the engine asked to have drawn again.
// The window never repaints inside a call: whoever drives it takes the invalid areas and sends update messages.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "abi/Display.h"
#include "host/screen/DeviceContext.h"

struct HVWINDOW__ {};

namespace host {

struct ScrollBar {
  bool shown = false;
  std::uint32_t maximum = 0;
  std::uint16_t position = 0;
  std::uint16_t page = 0;
};

class Window : public HVWINDOW__ {
public:
  Window(int width, int height);

  static Window* from(HVWINDOW__* handle) { return static_cast<Window*>(handle); }
  HVWINDOW__* handle() { return this; }

  /// The client area; right and bottom are the last pixels inside.
  GDIRECTtag clientRect() const { return {0, 0, surface_.width() - 1, surface_.height() - 1}; }
  DeviceContext& surface() { return surface_; }

  void invalidate(const GDIRECTtag* rect);
  /// The oldest area still to be drawn, in device units; the whole client area for a request without a rectangle.
  std::optional<GDIRECTtag> takeInvalid();
  bool valid() const { return invalid_.empty(); }

  ScrollBar horizontal;
  ScrollBar vertical;

private:
  DeviceContext surface_;
  std::deque<GDIRECTtag> invalid_;
};

}  // namespace host
