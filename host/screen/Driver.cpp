#include "host/screen/Driver.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "host/document/Document.h"
#include "host/document/HostUtility.h"
#include "host/screen/CairoLayer.h"
#include "zvt/base/Saturate.h"

namespace host {

namespace {

/// The size of the block's host record.
constexpr std::uint64_t kHostRecordSize = 128;
/// Idle-time messages after which a window's drawing is given up: only an engine that never finishes reaches it.
constexpr std::uint32_t kIdleLimit = 100000;
/// Option 0x528A1's value that keeps a drawing's target as the host gives it.
constexpr std::uint32_t kKeepTarget = 2;
/// What an embedded graphic's drawing tells the engine of its device.
constexpr std::int32_t kEmbeddedDpi = 96;

std::map<ZQRDGENINFOtag*, DisplayHost*>& hosts() {
  static std::map<ZQRDGENINFOtag*, DisplayHost*> byBlock;
  return byBlock;
}

}  // namespace

DisplayHost& DisplayHost::of(ZQRDGENINFOtag* block) { return *hosts().at(block); }

std::uint64_t DisplayHost::uniqueHandle() const {
  return reinterpret_cast<std::uint64_t>(CHGetHUnique(reinterpret_cast<HCHUNKER>(block_.chunker)));
}

DisplayHost::DisplayHost(DEProcFunction entry, std::uint64_t chunker, int width, int height)
    : entry_(entry), displayContext_(std::make_unique<ZQRDUCONTEXTtag>()) {
  hosts()[&block_] = this;
  block_.record = SYSNativeAlloc(kHostRecordSize);
  block_.chunker = chunker;
  block_.displayContext = displayContext_.get();
  displayContext_->device = &textDevice_;
  block_.parent = parent;
  block_.status = statusOf;
  block_.beginDraw = [](ZQRDGENINFOtag* b) { ++of(b).drawings_; };
  options_.install(block_);
  watchStatus(uniqueHandle(), block_);
  if (width > 0 && height > 0) {
    window_ = std::make_unique<Window>(width, height);
    block_.window = reinterpret_cast<std::uint64_t>(window_->handle());
  }
  block_.horizontalPosition = [](ZQRDGENINFOtag* b, std::uint16_t v) { scrollPosition(b, v, false); };
  block_.verticalPosition = [](ZQRDGENINFOtag* b, std::uint16_t v) { scrollPosition(b, v, true); };
  block_.horizontalRange = [](ZQRDGENINFOtag* b, std::uint32_t, std::uint32_t maximum) {
    if (Window* w = of(b).window()) w->horizontal.maximum = maximum;
  };
  block_.verticalRange = [](ZQRDGENINFOtag* b, std::uint32_t, std::uint32_t maximum) {
    if (Window* w = of(b).window()) w->vertical.maximum = maximum;
  };
  block_.showHorizontal = [](ZQRDGENINFOtag* b, bool show) {
    if (Window* w = of(b).window()) w->horizontal.shown = show;
  };
  block_.showVertical = [](ZQRDGENINFOtag* b, bool show) {
    if (Window* w = of(b).window()) w->vertical.shown = show;
  };
  block_.horizontalPage = [](ZQRDGENINFOtag* b, std::uint16_t page) {
    if (Window* w = of(b).window()) w->horizontal.page = page;
  };
  block_.verticalPage = [](ZQRDGENINFOtag* b, std::uint16_t page) {
    if (Window* w = of(b).window()) w->vertical.page = page;
  };
}

DisplayHost::~DisplayHost() {
  // An engine left open is closed as a host does when it shuts down.
  if (block_.engine != nullptr) send(DisplayMessage::Close);
  forgetStatus(uniqueHandle());
  SYSNativeFree(block_.record);
  hosts().erase(&block_);
}

void DisplayHost::scrollPosition(ZQRDGENINFOtag* block, std::uint16_t value, bool vertical) {
  if (Window* w = of(block).window()) (vertical ? w->vertical : w->horizontal).position = value;
}

std::uint32_t DisplayHost::parent(ZQRDGENINFOtag* block, std::uint32_t message, std::uint16_t argument, void* pointer) {
  DisplayHost& host = of(block);
  if (message == static_cast<std::uint32_t>(HostMessage::StartItem) && pointer != nullptr) {
    std::memcpy(pointer, &host.startItem, sizeof(host.startItem));
  }
  if (message == static_cast<std::uint32_t>(::ParentMessage::DrawGraphic) && pointer != nullptr) {
    return host.drawEmbedded(*static_cast<const ZQRDDRAWGRAPHICtag*>(pointer));
  }
  const bool numberArgument = message == static_cast<std::uint32_t>(HostMessage::ShowSection);
  host.parentMessages_.push_back({message, argument, numberArgument ? reinterpret_cast<std::uint64_t>(pointer) : 0});
  if (host.onParentMessage) host.onParentMessage(host.parentMessages_.back());
  return 0;
}

std::uint32_t DisplayHost::statusOf(ZQRDGENINFOtag* block) { return of(block).status; }

namespace {

/// Where the parts of an inline bitmap's record stand.
constexpr std::size_t kBitmapHeaderAt = 16;
constexpr std::size_t kBitmapSizeAt = 68;
constexpr std::size_t kBitmapPixelsAt = 76;

template <typename T>
T readAt(const std::uint8_t* bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes + at, sizeof value);
  return value;
}

/// Draws the first inline bitmap of a bitmap graphic into the device rectangle; false when it has none.
bool drawBitmapGraphic(const Document& graphic, DeviceContext& device, const GDIRECTtag& area) {
  const Run* run = graphic.run(graphic.sections().front().firstRun);
  if (run == nullptr) return false;
  for (const CHCHANGEITEMtag& item : run->items) {
    if (item.kind != +ItemKind::InlineBitmap || item.value2 < kBitmapPixelsAt) continue;
    if (std::uint64_t{item.value1} + item.value2 > run->records.size()) return false;
    const std::uint8_t* bytes = run->records.data() + item.value1;
    const auto header = readAt<tagSOBITMAPHEADER>(bytes, kBitmapHeaderAt);
    const auto size = readAt<std::uint32_t>(bytes, kBitmapSizeAt);
    const auto colors = readAt<std::uint32_t>(bytes, kBitmapSizeAt + 4);
    const std::size_t paletteAt = (kBitmapPixelsAt + std::size_t{size} + 3) / 4 * 4;
    if (kBitmapPixelsAt + std::uint64_t{size} > item.value2 || paletteAt + std::uint64_t{colors} * 4 > item.value2) {
      return false;
    }
    std::vector<unsigned int> palette(colors);
    if (colors > 0) std::memcpy(palette.data(), bytes + paletteAt, std::size_t{colors} * 4);
    CairoLayer layer(device);
    layer.setMappingMode(zvt::MappingMode{});
    layer.bitmap(area.left, area.top, area.right, area.bottom, header, bytes + kBitmapPixelsAt, size, palette.data(),
                 colors);
    return true;
  }
  return false;
}

}  // namespace

std::uint32_t DisplayHost::drawEmbedded(const ZQRDDRAWGRAPHICtag& record) {
  constexpr auto kNotFound = static_cast<std::uint32_t>(Result::NotFound);
  const Document* document = Document::from(reinterpret_cast<HCHUNKER>(block_.chunker));
  const Document* graphic = document != nullptr ? document->embedded(record.objectId) : nullptr;
  DeviceContext* device = DeviceContext::from(displayContext_->deviceContext);
  if (graphic == nullptr || device == nullptr || graphic->sections().empty()) return kNotFound;

  const GDIRECTtag area = device->mapping().LPtoDP(record.target);
  ZQRDDRAWTORECTtag request;
  request.targetLeft = std::min(area.left, area.right);
  request.targetTop = std::min(area.top, area.bottom);
  request.targetRight = std::max(area.left, area.right);
  request.targetBottom = std::max(area.top, area.bottom);
  request.resolution = kEmbeddedDpi;

  // A picture the host draws itself; a drawing is drawn by an engine of its own on the same device. Either way the
  // device's state is the drawing's again afterwards.
  const std::int16_t state = device->saveState();
  if (graphic->sections().front().type == SectionType::Bitmap) {
    const bool drawn = drawBitmapGraphic(
        *graphic, *device, {request.targetLeft, request.targetTop, request.targetRight, request.targetBottom});
    device->restoreState(state);
    return drawn ? 0 : kNotFound;
  }
  DisplayHost nested(entry_, reinterpret_cast<std::uint64_t>(graphic->handle()));
  nested.options().set(static_cast<std::uint32_t>(HostOption::Placement), kKeepTarget);
  const Outcome drawn = nested.drawToRect(*device, request);
  device->restoreState(state);
  return drawn.bailOut ? *drawn.bailOut
                       : (drawn.result == static_cast<std::uint32_t>(Result::Finished) ? 0 : drawn.result);
}

Outcome DisplayHost::send(DisplayMessage message, std::uint32_t argument, std::uint64_t pointer) {
  try {
    return {entry_(static_cast<std::uint16_t>(message), argument, pointer, &block_), std::nullopt};
  } catch (const BailOut& bailOut) {
    return {0, bailOut.code};
  }
}

Outcome DisplayHost::openWindow() {
  if (const Outcome opened = send(DisplayMessage::Open); opened.bailOut) return opened;
  GDIRECTtag client = window_->clientRect();
  if (const Outcome sized = send(DisplayMessage::Size, 0, &client); sized.bailOut) return sized;
  return paint();
}

Outcome DisplayHost::paint() {
  for (std::uint32_t round = 0; round < kIdleLimit; ++round) {
    while (std::optional<GDIRECTtag> area = window_->takeInvalid()) {
      if (const Outcome drawn = send(DisplayMessage::Update, 0, &*area); drawn.bailOut) return drawn;
    }
    // The engine draws the rest at idle time, straight onto the window and without invalidating it; it has finished
    // when an idle-time message draws nothing and leaves nothing to repaint.
    const std::uint32_t drawingsBefore = drawings_;
    if (const Outcome idle = send(DisplayMessage::Background); idle.bailOut) return idle;
    if (drawings_ == drawingsBefore && window_->valid()) break;
  }
  return {};
}

Outcome DisplayHost::drawToRect(DeviceContext& target, ZQRDDRAWTORECTtag& request) {
  setOutputDeviceContext(target.handle());
  if (const Outcome init = send(DisplayMessage::DrawToRectInit, 0, &request); init.bailOut || init.result != 0) {
    return init;
  }
  Outcome outcome = send(DisplayMessage::DrawToRectMap, 0, &request);
  if (!outcome.bailOut && outcome.result == 0) {
    // The host shows the mapped rectangle of the picture, in its units, in the target rectangle of the device.
    zvt::MappingMode mapping;
    mapping.setMode(zvt::MapMode::Scaled);
    mapping.setWindowOrigin(request.mappedLeft, request.mappedTop);
    mapping.setWindowExtent(zvt::subSat(request.mappedRight, request.mappedLeft),
                            zvt::subSat(request.mappedBottom, request.mappedTop));
    mapping.setViewportOrigin(request.targetLeft, request.targetTop);
    mapping.setViewportExtent(request.targetRight - request.targetLeft, request.targetBottom - request.targetTop);
    target.setMapping(mapping);
    outcome = send(DisplayMessage::DrawToRectDraw, 0, &request);
  }
  send(DisplayMessage::DrawToRectEnd, 0, &request);
  return outcome;
}

}  // namespace host
