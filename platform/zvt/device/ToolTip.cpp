/*
 * Sizes, places and paints a label of one or more text lines at a device point. Asking for the
 * bounds and drawing share the same steps, measuring the text and then placing the box, so both
 * arrive at the same rectangle for the same input. Drawing then paints the box through the layer
 * and sets the lines with the host's text functions. Those work on a shared display context, whose
 * units and device are swapped for a while and put back by objects bound to the scope.
 */
#include "zvt/device/ToolTip.h"

#include <algorithm>
#include <vector>

#include "abi/HostText.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/pipeline/BailOut.h"

namespace zvt {

namespace {

constexpr char const* kSource = "platform/zvt/device/ToolTip";
constexpr std::u16string_view kFace = u"Liberation Sans";
ZQRDUCONTEXTtag* displayContextOf(const ZQRDGENINFOtag& block) {
  return static_cast<ZQRDUCONTEXTtag*>(block.displayContext);
}

/// The text is set in device pixels: this many logical units make an inch while it is drawn.
constexpr int kPixelsPerInch = 96;

// The views point into the given text, which must outlive them. A newline at the end adds an empty
// last line, and empty text gives one empty line.
std::vector<std::u16string_view> linesOf(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u'\n', start);
    lines.push_back(text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
    if (end == std::u16string_view::npos) return lines;
    start = end + 1;
  }
}

const std::uint16_t* characters(std::u16string_view line) {
  return reinterpret_cast<const std::uint16_t*>(line.data());
}

// The count is 16 bits wide, so a longer line is cut at 65535 units; a plain cast would wrap 65536
// to 0.
std::uint16_t countOf(std::u16string_view line) {
  return static_cast<std::uint16_t>(std::min<std::size_t>(line.size(), 0xFFFF));
}

/// A font of the host for the label's text, made while the context counts pixels as its units; the old units come
/// back when it goes.
class LabelFont {
public:
  LabelFont(ZQRDGENINFOtag& block, ColorRef color) : block_(block) {
    ZQRDUCONTEXTtag* context = displayContextOf(block);
    if (context == nullptr) return;
    // Saved before anything can fail, because the destructor writes these units back even when no
    // font was made.
    std::copy(std::begin(context->units), std::end(context->units), savedUnits_);
    std::fill(std::begin(context->units), std::end(context->units), kPixelsPerInch);
    DUSetTextColor(context, color);
    ZQRDUFONTSPECtag spec;
    std::copy(kFace.begin(), kFace.end(), spec.faceName);
    spec.size = ToolTip::kTextSize;
    const auto made = guardedHostCall(kSource, __LINE__, [&] { return DUCreateFont(&block_, 2, &spec, &font_); });
    // Only a call that ran to its end and answered 0 made a font; otherwise the destructor has
    // none to destroy.
    ok_ = !made.abandoned() && made.result == 0;
  }
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;
  ~LabelFont() {
    if (ok_) guardedHostCall(kSource, __LINE__, [&] { return DUDestroyFont(&block_, &font_); });
    if (ZQRDUCONTEXTtag* context = displayContextOf(block_))
      std::copy(std::begin(savedUnits_), std::end(savedUnits_), context->units);
  }

  bool ok() const { return ok_; }
  DUFONTtag* font() { return &font_; }
  int width(std::u16string_view line) {
    const auto measured = guardedHostCall(
        kSource, __LINE__, [&] { return DUGetTextWidth(&block_, &font_, characters(line), countOf(line)); });
    // A line whose measuring was abandoned counts as 0 wide, so the other lines still decide the
    // box's width.
    return measured.abandoned() ? 0 : measured.result;
  }

private:
  ZQRDGENINFOtag& block_;
  DUFONTtag font_;
  std::int32_t savedUnits_[4] = {};
  bool ok_ = false;
};

}  // namespace

std::optional<ToolTip::Measure> ToolTip::measure() {
  if (text_.empty()) return std::nullopt;
  LabelFont font(genInfo_.block(), textColor_);
  if (!font.ok()) return std::nullopt;
  // A line height of at least 1 keeps the lines moving down even if the font reports 0.
  Measure m{std::max<int>(font.font()->height, 1), 0, 0};
  for (const std::u16string_view line : linesOf(text_)) {
    m.width = std::max(m.width, font.width(line));
    ++m.lines;
  }
  return m;
}

// Padding is added on both sides before aligning, so the whole box meets the point. Text 50 wide
// in two lines of 14 makes a box of 56 by 34; at x = 200 it spans 144 to 200 when right-aligned
// and 172 to 228 when centred. Saturating sums keep far-out points from overflowing.
GDIRECTtag ToolTip::place(const Measure& m, int x, int y, std::uint32_t align) const {
  const int width = m.width + 2 * kPadding;
  const int height = m.lineHeight * m.lines + 2 * kPadding;
  int left = x;
  switch (static_cast<ZVHorizAligntag>(align & kAlignHorizontalBits)) {
    case ZVHorizAligntag::Right: left = subSat(x, width); break;
    case ZVHorizAligntag::Centre: left = subSat(x, width / 2); break;
    default: break;
  }
  int top = y;
  switch (static_cast<ZVVertAligntag>(align & kAlignVerticalBits)) {
    case ZVVertAligntag::Bottom: top = subSat(y, height); break;
    case ZVVertAligntag::Middle: top = subSat(y, height / 2); break;
    default: break;
  }
  return {left, top, addSat(left, width), addSat(top, height)};
}

GDIRECTtag ToolTip::calcBoundRect(GdiLayer&, int x, int y, std::uint32_t align) {
  const std::optional<Measure> m = measure();
  return m ? place(*m, x, y, align) : GDIRECTtag{};
}

GDIRECTtag ToolTip::draw(GdiLayer& layer, int x, int y, std::uint32_t align) {
  const std::optional<Measure> m = measure();
  if (!m) return {};
  const GDIRECTtag box = place(*m, x, y, align);
  // The box is already in device units, so the layer's own mapping is set aside while it is
  // painted and returns on every way out.
  const MappingMode kept = layer.mappingMode();
  const ScopeExit restore([&] { layer.setMappingMode(kept); });
  layer.setMappingMode(MappingMode{});
  if (background_) layer.rect(box.left, box.top, box.right, box.bottom, nullptr, &*background_);
  if (border_) layer.rect(box.left, box.top, box.right, box.bottom, &*border_, nullptr);

  // The host's text goes to the device context that the context names: the layer's, for now.
  ZQRDGENINFOtag& block = genInfo_.block();
  ZQRDUCONTEXTtag* context = displayContextOf(block);
  if (context == nullptr) return box;
  HVDC__* device = layer.getDeviceContext();
  const ScopeExit release([&] { layer.releaseDeviceContext(device); });
  const ScopedValue<HVDC__*> target(context->deviceContext, device);
  // The lines are placed by their tops, whatever alignment the picture left on the device.
  const std::uint32_t alignment = deviceContext::setTextAlign(device, kTextAlignTop);
  const ScopeExit realign([&] { deviceContext::setTextAlign(device, alignment); });
  // Declared last so that it goes first: the font is destroyed and the units return while the
  // context still names this device; then the alignment, the context's device and the layer's hold
  // on it are undone in turn.
  LabelFont font(block, textColor_);
  if (!font.ok()) return box;
  int top = box.top + kPadding;
  for (const std::u16string_view line : linesOf(text_)) {
    guardedHostCall(kSource, __LINE__, [&] {
      return DUTextOut(&block, font.font(), box.left + kPadding, top, characters(line), countOf(line), 0, 0, 0);
    });
    top += m->lineHeight;
  }
  return box;
}

}  // namespace zvt
