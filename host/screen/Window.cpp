// The window-system functions of the stand-in host: windows, their device contexts and the factory of drawing
// layers, over the Cairo device contexts of this host.
#include "host/screen/Window.h"

#include <algorithm>
#include <map>
#include <memory>

#include "host/screen/CairoLayer.h"

namespace host {

namespace {

/// What every device of this host reports.
constexpr std::int32_t kPixelsPerInch = 96;
constexpr std::int32_t kBitsPerPixel = 32;

/// Device contexts made for the engine's off-screen bitmaps, until it deletes them.
std::map<HVDC__*, std::unique_ptr<DeviceContext>>& compatibleContexts() {
  static std::map<HVDC__*, std::unique_ptr<DeviceContext>> contexts;
  return contexts;
}

}  // namespace

// A new window is all to be drawn.
Window::Window(int width, int height) : surface_(width, height) { invalidate(nullptr); }

void Window::invalidate(const GDIRECTtag* rect) {
  const GDIRECTtag client = clientRect();
  const GDIRECTtag area = rect != nullptr ? *rect : client;
  // A request that covers what is already queued replaces it.
  if (rect == nullptr) invalid_.clear();
  if (std::ranges::find(invalid_, area) == invalid_.end()) invalid_.push_back(area);
}

std::optional<GDIRECTtag> Window::takeInvalid() {
  if (invalid_.empty()) return std::nullopt;
  const GDIRECTtag area = invalid_.front();
  invalid_.pop_front();
  return area;
}

}  // namespace host

using host::Window;

GARVEL_HOST_API void Win32VGetClientRect(HVWINDOW__* window, GDIRECTtag* rect) {
  if (rect == nullptr) return;
  *rect = window != nullptr ? Window::from(window)->clientRect() : GDIRECTtag{};
}

GARVEL_HOST_API HVDC__* Win32VGetDC(HVWINDOW__* window) {
  return window != nullptr ? Window::from(window)->surface().handle() : nullptr;
}

GARVEL_HOST_API void Win32VReleaseDC(HVWINDOW__*, HVDC__*) {}

GARVEL_HOST_API void Win32VInvalidateRect(HVWINDOW__* window, const GDIRECTtag* rect, std::int32_t) {
  if (window != nullptr) Window::from(window)->invalidate(rect);
}

GARVEL_HOST_API std::int32_t Win32VGetDeviceCaps(HVDC__*, std::int32_t capability) {
  switch (static_cast<DeviceCap>(capability)) {
    case DeviceCap::PixelsPerInchX:
    case DeviceCap::PixelsPerInchY: return host::kPixelsPerInch;
    case DeviceCap::BitsPerPixel: return host::kBitsPerPixel;
  }
  return 0;
}

GARVEL_HOST_API HVDC__* Win32VCreateCompatibleDC(HVDC__*, std::int32_t width, std::int32_t height) {
  auto context = std::make_unique<host::DeviceContext>(std::max(width, 1), std::max(height, 1));
  HVDC__* handle = context->handle();
  host::compatibleContexts()[handle] = std::move(context);
  return handle;
}

GARVEL_HOST_API void Win32VDeleteDC(HVDC__* context) { host::compatibleContexts().erase(context); }

GARVEL_HOST_API zvt::GdiFactory* CUCreateWin32VFactory(std::uint64_t) { return new host::CairoFactory; }

GARVEL_HOST_API void CUReleaseWin32VFactory(zvt::GdiFactory* factory) { delete factory; }
