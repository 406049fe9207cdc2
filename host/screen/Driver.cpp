#include "host/screen/Driver.h"

#include <cstring>
#include <map>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "host/document/HostUtility.h"
#include "zvt/base/Saturate.h"

namespace host {

namespace {

/// The size of the block's host record.
constexpr std::uint64_t kHostRecordSize = 128;
constexpr std::uint32_t kIdleLimit = 100000;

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
  const bool numberArgument = message == static_cast<std::uint32_t>(HostMessage::ShowSection);
  host.parentMessages_.push_back({message, argument, numberArgument ? reinterpret_cast<std::uint64_t>(pointer) : 0});
  if (host.onParentMessage) host.onParentMessage(host.parentMessages_.back());
  return 0;
}

std::uint32_t DisplayHost::statusOf(ZQRDGENINFOtag* block) { return of(block).status; }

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
    // The engine draws the rest at idle time; it has finished when idle time leaves nothing to repaint and the
    // scroll bars have been set.
    if (const Outcome idle = send(DisplayMessage::Background); idle.bailOut) return idle;
    if (window_->valid() && round > 0) break;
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
