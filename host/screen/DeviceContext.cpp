/*
 * Draws into a Cairo image surface that callers reach through a handle carrying a table of
 * function pointers. A call goes from a table slot to an entry function, which turns the handle
 * back into a DeviceContext with from and forwards to the matching method. The clip, the selected
 * pen and brush and the modes live in state_, which saveState stacks and restoreState brings back;
 * pixels are not part of it. Drawing goes through cairo_ or straight to pixel memory, and direct
 * writes flush the surface first and mark it dirty afterwards, so that Cairo and the raw pixels
 * agree.
 */
#include "host/screen/DeviceContext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace host {

namespace {

std::int16_t saveStateEntry(HVDC__* handle) {
  DeviceContext* context = DeviceContext::from(handle);
  // Zero stands for failure, whether the handle is not recognised or the stack is full, since
  // saved states are numbered from 1.
  return context ? context->saveState() : std::int16_t{0};
}

std::int32_t restoreStateEntry(HVDC__* handle, std::int16_t state) {
  DeviceContext* context = DeviceContext::from(handle);
  return context && context->restoreState(state) ? 1 : 0;
}

std::int32_t invertRectEntry(HVDC__* handle, const GDIRECTtag* rect) {
  DeviceContext* context = DeviceContext::from(handle);
  if (!context || !rect) return 0;
  context->invertRect(*rect);
  return 1;
}

std::int32_t setDrawModeEntry(HVDC__* handle, std::int32_t mode) {
  DeviceContext* context = DeviceContext::from(handle);
  return context ? context->setDrawMode(mode) : 0;
}

std::uint32_t setTextAlignEntry(HVDC__* handle, std::uint32_t alignment) {
  DeviceContext* context = DeviceContext::from(handle);
  return context ? context->setTextAlign(alignment) : 0;
}

void* selectObjectEntry(HVDC__* handle, void* object) {
  DeviceContext* context = DeviceContext::from(handle);
  return context ? const_cast<GdiObject*>(context->selectObject(object)) : nullptr;
}

/// The entries that set one value of the context's state and answer the one before.
template <auto Setter, typename Value>
Value setterEntry(HVDC__* handle, Value value) {
  DeviceContext* context = DeviceContext::from(handle);
  // An unrecognised handle answers a zero value, which a caller cannot tell from a previous value
  // of zero.
  return context ? (context->*Setter)(value) : Value{};
}

template <typename Func>
Win32VOperation operation(Func func) {
  // The cast drops the signature, so whoever calls through a slot must cast back to the entry's
  // exact parameter and return types.
  return reinterpret_cast<Win32VOperation>(func);
}

// Built once, on the first call. Its address also serves as the mark by which DeviceContext::from
// knows its own handles, so there must be one table only, and it must not move. Slots that are not
// assigned here stay null.
const std::array<Win32VOperation, DeviceContextEntry::Count>& operationTable() {
  static const auto table = [] {
    std::array<Win32VOperation, DeviceContextEntry::Count> entries{};
    entries[DeviceContextEntry::SaveState] = operation(&saveStateEntry);
    entries[DeviceContextEntry::RestoreState] = operation(&restoreStateEntry);
    entries[DeviceContextEntry::InvertRect] = operation(&invertRectEntry);
    entries[DeviceContextEntry::SetDrawMode] = operation(&setDrawModeEntry);
    entries[DeviceContextEntry::SetTextAlign] = operation(&setTextAlignEntry);
    entries[DeviceContextEntry::SelectObject] = operation(&selectObjectEntry);
    entries[DeviceContextEntry::SetBackgroundColor] =
        operation(&setterEntry<&DeviceContext::setBackgroundColor, ColorRef>);
    entries[DeviceContextEntry::SetBackgroundMode] =
        operation(&setterEntry<&DeviceContext::setBackgroundMode, std::int32_t>);
    entries[DeviceContextEntry::SetFillMode] = operation(&setterEntry<&DeviceContext::setFillMode, std::int32_t>);
    entries[DeviceContextEntry::SetCharacterExtra] =
        operation(&setterEntry<&DeviceContext::setCharacterExtra, std::int32_t>);
    entries[DeviceContextEntry::SetTextColor] = operation(&setterEntry<&DeviceContext::setTextColor, ColorRef>);
    return entries;
  }();
  return table;
}

/// Cairo's pixels are premultiplied 0xAARRGGBB words.
std::uint32_t* pixelAddress(cairo_surface_t* surface, int x, int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // The stride counts bytes, so the row offset is added before the cast and x then steps in whole
  // pixels. Nothing is checked here: callers keep x and y inside the surface.
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) + x;
}

std::uint32_t opaquePixel(ColorRef color) {
  // ColorRef has red in its lowest byte and Cairo's word has blue there, so the two swap and green
  // stays: 0x00112233 becomes 0xFF332211. With full alpha, the premultiplied channels equal the
  // plain ones.
  return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}

/// The stock objects of the output table, by index.
constexpr std::array<std::pair<std::int32_t, GdiObject>, 4> kStockObjects{{
    {kStockWhiteBrush, {{}, GdiObject::Kind::Brush, 0xFFFFFF}},
    {kStockBlackBrush, {{}, GdiObject::Kind::Brush, 0x000000}},
    {kStockWhitePen, {{}, GdiObject::Kind::Pen, 0xFFFFFF}},
    {kStockBlackPen, {{}, GdiObject::Kind::Pen, 0x000000}},
}};

void* stockObjectEntry(std::int32_t index) { return const_cast<GdiObject*>(stockObject(index)); }

}  // namespace

const GdiObject* stockObject(std::int32_t index) {
  // Bound by reference, so the address returned is that of the table's own element. selectObject
  // recognises an object by this address, and a copy would not be found.
  for (const auto& [at, object] : kStockObjects) {
    if (at == index) return &object;
  }
  return nullptr;
}

DeviceContext::DeviceContext(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::clamp(width, 1, kMaxDeviceSide),
                                                        std::clamp(height, 1, kMaxDeviceSide));
  adopt(surface);
  // adopt has taken what it needs, so the reference from the creation above is given back here.
  cairo_surface_destroy(surface);
}

// The caller keeps its own reference to the surface and still has to release it.
DeviceContext::DeviceContext(cairo_surface_t* surface) { adopt(surface); }

void DeviceContext::adopt(cairo_surface_t* surface) {
  operations = operationTable().data();
  // Without an image to draw on (Cairo could not make one, or was given another kind of surface), the context has a
  // single pixel of its own, so that every operation still has somewhere to go.
  if (!cairo_image_surface_get_data(surface))
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  else
    cairo_surface_reference(surface);
  // Either branch leaves exactly one reference belonging to this object, which the destructor
  // releases.
  surface_ = surface;
  cairo_ = cairo_create(surface_);
  width_ = cairo_image_surface_get_width(surface_);
  height_ = cairo_image_surface_get_height(surface_);
}

DeviceContext::~DeviceContext() {
  cairo_destroy(cairo_);
  cairo_surface_destroy(surface_);
}

DeviceContext* DeviceContext::from(HVDC__* handle) {
  // Reads the table pointer through the handle, so a handle that is not null must at least point
  // to a readable HVDC__.
  if (!handle || handle->operations != operationTable().data()) return nullptr;
  return static_cast<DeviceContext*>(handle);
}

// Intersecting can only shrink bounds(), so the methods that walk this area pixel by pixel need no
// further check against the surface's edges.
Region DeviceContext::reachable() const {
  Region area(bounds());
  if (state_.clip) area.combine(*state_.clip, zvt::RegionMode::Intersect);
  if (paintArea_) area.combine(*paintArea_, zvt::RegionMode::Intersect);
  return area;
}

// The region is in device pixels, and Cairo maps a path through its current matrix. Call this
// before setting a drawing matrix, as CairoTextDevice::begin does.
void DeviceContext::applyClip() {
  cairo_reset_clip(cairo_);
  if (!state_.clip && !paintArea_) return;
  const Region area = reachable();
  cairo_new_path(cairo_);
  for (int i = 0; i < area.rectangleCount(); ++i) {
    const GDIRECTtag rect = area.rectangle(i);
    cairo_rectangle(cairo_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  }
  // An empty path clips everything away, which is what an empty clip region means.
  cairo_clip(cairo_);
}

// An error in a Cairo context is permanent and turns later drawing into nothing, so the context is
// replaced while the surface keeps its pixels. The new one starts with default settings and an
// empty save stack, so call this after the matching cairo_restore.
void DeviceContext::recover() {
  if (cairo_status(cairo_) == CAIRO_STATUS_SUCCESS) return;
  cairo_destroy(cairo_);
  cairo_ = cairo_create(surface_);
}

std::int16_t DeviceContext::saveState() {
  // The limit keeps the number returned below within 16 bits.
  if (saved_.size() >= static_cast<std::size_t>(INT16_MAX)) return 0;
  saved_.push_back(state_);
  return static_cast<std::int16_t>(saved_.size());
}

bool DeviceContext::restoreState(std::int16_t state) {
  // A negative number counts back from the latest saved state.
  const long index = state < 0 ? static_cast<long>(saved_.size()) + state : state - 1L;
  // With three states saved, 2 gives index 1 and -1 gives index 2. State 0 gives -1 and is
  // refused, as is any number beyond the stack.
  if (index < 0 || index >= static_cast<long>(saved_.size())) return false;
  state_ = saved_[static_cast<std::size_t>(index)];
  // Drops the restored state along with those saved after it, so each number can be restored once.
  saved_.resize(static_cast<std::size_t>(index));
  return true;
}

void DeviceContext::invertRect(const GDIRECTtag& rect) {
  Region area(rect);
  area.combine(reachable(), zvt::RegionMode::Intersect);
  cairo_surface_flush(surface_);
  for (int i = 0; i < area.rectangleCount(); ++i) {
    const GDIRECTtag box = area.rectangle(i);
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) {
        std::uint32_t* pixel = pixelAddress(surface_, x, y);
        // Inverting a premultiplied colour keeps it within its alpha.
        const std::uint32_t alpha = *pixel >> 24;
        // One subtraction handles all three channels, because no premultiplied channel exceeds
        // alpha and so none borrows from its neighbour. 0x80402000 gives 0x808080 - 0x402000 =
        // 0x406080, and a fully transparent pixel stays as it is.
        const std::uint32_t inverted = alpha * 0x010101u - (*pixel & 0x00FFFFFFu);
        *pixel = (*pixel & 0xFF000000u) | inverted;
      }
  }
  cairo_surface_mark_dirty(surface_);
}

std::int32_t DeviceContext::setDrawMode(std::int32_t mode) { return std::exchange(state_.drawMode, mode); }

std::uint32_t DeviceContext::setTextAlign(std::uint32_t alignment) {
  return std::exchange(state_.textAlign, alignment);
}

const GdiObject* DeviceContext::selectObject(const void* object) {
  const auto known = std::ranges::find_if(kStockObjects, [&](const auto& stock) { return &stock.second == object; });
  // An object outside the stock table changes nothing.
  if (known == kStockObjects.end()) return nullptr;
  const GdiObject* selected = &known->second;
  // The object's kind picks the slot, and the one it replaces is returned so that the caller can
  // select it again.
  return std::exchange(selected->kind == GdiObject::Kind::Pen ? state_.pen : state_.brush, selected);
}

void DeviceContext::clear(ColorRef color) { fill(bounds(), color); }

void DeviceContext::fill(const GDIRECTtag& area, ColorRef color) {
  cairo_save(cairo_);
  // Fills regardless of the clip region and the paint area; cairo_restore brings Cairo's clip
  // back.
  cairo_reset_clip(cairo_);
  cairo_identity_matrix(cairo_);
  // Replaces the pixels instead of blending, so the area ends up fully opaque whatever it held.
  cairo_set_operator(cairo_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cairo_, (color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0);
  cairo_rectangle(cairo_, area.left, area.top, area.right - area.left, area.bottom - area.top);
  cairo_fill(cairo_);
  cairo_restore(cairo_);
}

std::uint32_t DeviceContext::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFF000000u;
  cairo_surface_flush(surface_);
  const std::uint32_t argb = *pixelAddress(surface_, x, y);
  const std::uint32_t alpha = argb >> 24;
  const auto unpremultiply = [alpha](std::uint32_t channel) {
    // Adding half of alpha rounds to nearest: a channel of 64 under alpha 128 gives (16320 + 64) /
    // 128 = 128. Alpha 0 would divide by zero, so it answers 0.
    return alpha == 0 ? 0u : std::min(255u, (channel * 255 + alpha / 2) / alpha);
  };
  const std::uint32_t red = unpremultiply(argb >> 16 & 0xFF);
  const std::uint32_t green = unpremultiply(argb >> 8 & 0xFF);
  const std::uint32_t blue = unpremultiply(argb & 0xFF);
  // The top byte holds transparency, not alpha: 0 for an opaque pixel, 255 for a fully transparent
  // one. A point off the device therefore reads as transparent black.
  return (255 - alpha) << 24 | blue << 16 | green << 8 | red;
}

void DeviceContext::setPixel(int x, int y, ColorRef color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!reachable().contains(x, y)) return;
  cairo_surface_flush(surface_);
  *pixelAddress(surface_, x, y) = opaquePixel(color);
  cairo_surface_mark_dirty(surface_);
}

void DeviceContext::floodFill(int x, int y, ColorRef color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const Region area = reachable();
  if (!area.contains(x, y)) return;
  cairo_surface_flush(surface_);
  const std::uint32_t target = *pixelAddress(surface_, x, y);
  const std::uint32_t replacement = opaquePixel(color);
  // Needed for the loop to end: filled pixels would still match the target and be pushed again and
  // again.
  if (target == replacement) return;

  // A span fill on the raw pixels: each stack entry is a pixel from which a row is filled both ways.
  const auto matches = [&](int px, int py) {
    return *pixelAddress(surface_, px, py) == target && area.contains(px, py);
  };
  std::vector<GDIPOINTtag> stack{{x, y}};
  while (!stack.empty()) {
    const GDIPOINTtag seed = stack.back();
    stack.pop_back();
    // A seed may have been filled through another row since it was pushed.
    if (!matches(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > 0 && matches(left - 1, seed.y)) --left;
    while (right + 1 < width_ && matches(right + 1, seed.y)) ++right;
    std::fill(pixelAddress(surface_, left, seed.y), pixelAddress(surface_, right, seed.y) + 1, replacement);
    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row >= height_) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool match = matches(px, row);
        // One seed per run of matching pixels is enough, as the run is widened when popped. If 3
        // to 4 and 7 to 9 match, only 3 and 7 are pushed.
        if (match && !inRun) stack.push_back({px, row});
        inRun = match;
      }
    }
  }
  cairo_surface_mark_dirty(surface_);
}

}  // namespace host

GARVEL_HOST_API Win32VObject* Win32VGetHandlePointerFunc(const void* handle) {
  // The handle is itself the object's address, so null comes back as null.
  return const_cast<Win32VObject*>(static_cast<const Win32VObject*>(handle));
}

// The argument is ignored. Only the stock object slot is filled, and the others are null.
GARVEL_HOST_API const Win32VOperation* Win32VGetOutputVtable(std::uint64_t) {
  static const auto table = [] {
    std::array<Win32VOperation, OutputEntry::Count> entries{};
    entries[OutputEntry::StockObject] = reinterpret_cast<Win32VOperation>(&host::stockObjectEntry);
    return entries;
  }();
  return table.data();
}

// Device contexts and windows of this host stand alone: no handle has an owner.
GARVEL_HOST_API void* Win32VGetHandleParentByType(const void*, std::uint32_t) { return nullptr; }
