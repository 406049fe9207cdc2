#include "host/screen/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "garvel/interfaces/ObjectPlacement.h"
#include "host/document/Document.h"
#include "host/document/HostUtility.h"
#include "host/document/InlineBitmap.h"
#include "host/document/RenderEffects.h"
#include "host/screen/CairoLayer.h"
#include "host/screen/DriverRender.h"
#include "host/screen/EffectPicture.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/style/Brush.h"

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
/// The colour of what stands in the frame of an embedded graphic that failed, the export's too.
constexpr ColorRef kPlaceholder = 0x7F7F7F;
/// Display sizes below this are none, and the natural size counts, as an export reckons them.
constexpr std::uint32_t kLeastDisplaySize = 2;
/// The most pixels along a side of the picture that an object turned in its frame is drawn on; a larger one is
/// drawn at less than the device's resolution, so that no picture takes more than 64 MiB.
constexpr double kLargestPicture = 4096;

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
    : entry_(entry), displayContext_(std::make_unique<ZQRDUCONTEXTtag>()), windowSize_{width, height} {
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

void DisplayHost::startAt(std::uint32_t section, std::uint32_t firstItem) {
  block_.section = static_cast<std::uint16_t>(section);
  block_.hostWord = kStartItemHostWord;
  startItem = firstItem;
}

namespace {

GDIRECTtag ordered(const GDIRECTtag& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
          std::max(rect.top, rect.bottom)};
}

/// A crop as a whole percentage of the natural size, 0 where that size is 0, as the export reckons it.
std::int32_t percentOf(std::int32_t crop, std::uint32_t natural) {
  const auto size = static_cast<std::int32_t>(natural);
  return size != 0 ? zvt::saturate(std::int64_t{crop} * 100 / size) : 0;
}

GDIRECTtag cropPercent(const SOEMBEDDEDOBJECTtag& object) {
  return {percentOf(object.cropLeft, object.naturalWidth), percentOf(object.cropTop, object.naturalHeight),
          percentOf(object.cropRight, object.naturalWidth), percentOf(object.cropBottom, object.naturalHeight)};
}

GDIRECTtag saturated(const Area& area) {
  return {zvt::saturate(area.left), zvt::saturate(area.top), zvt::saturate(area.right), zvt::saturate(area.bottom)};
}

/// Draws the inline bitmaps of a section that is not a drawing, each on its share of `area`, which holds the whole
/// section.
void drawBitmapSection(const Document& graphic, const Section& section, DeviceContext& device, const Area& area) {
  CairoLayer layer(device);
  layer.setMappingMode(zvt::MappingMode{});
  const OnPage onPage = bitmapsOnPage(area, graphic.pageFlags());
  SectionExtent extent;
  for (std::uint32_t index = section.firstRun; index - section.firstRun < section.runCount; ++index) {
    const Run* run = graphic.run(index);
    if (run == nullptr) return;
    for (const CHCHANGEITEMtag& item : run->items) {
      if (const std::optional<SectionExtent> given = extentOf(graphic.handle(), item)) extent = *given;
      if (item.kind != +ItemKind::InlineBitmap || std::uint64_t{item.value1} + item.value2 > run->records.size()) {
        continue;
      }
      const std::optional<InlineBitmap> bitmap = readInlineBitmap({run->records.data() + item.value1, item.value2});
      if (!bitmap) continue;
      if (const std::optional<Area> placed = placeBitmap(bitmap->destination, extent, onPage.unturned)) {
        const GDIRECTtag to = saturated(*placed);
        layer.bitmapOnPage(to.left, to.top, to.right, to.bottom, bitmap->header, bitmap->pixels.data(),
                           static_cast<std::uint32_t>(bitmap->pixels.size()), bitmap->palette.data(),
                           static_cast<std::uint32_t>(bitmap->palette.size()), onPage.toPage);
      }
    }
  }
}

/// The size that the first header among the section's items gives it, or none.
std::optional<SectionExtent> firstExtent(const Document& graphic, std::uint32_t index) {
  const Section& section = graphic.sections()[index];
  for (std::uint32_t run = section.firstRun; run - section.firstRun < section.runCount; ++run) {
    if (graphic.run(run) == nullptr) break;
    for (const CHCHANGEITEMtag& item : graphic.run(run)->items)
      if (const std::optional<SectionExtent> extent = extentOf(graphic.handle(), item)) return extent;
  }
  return std::nullopt;
}

/// Covers the frame, in device units, with the grey that stands for a graphic that could not be drawn.
void drawPlaceholder(DeviceContext& device, const GDIRECTtag& frame) {
  CairoLayer layer(device);
  layer.setMappingMode(zvt::MappingMode{});
  const zvt::Brush grey(kPlaceholder, 0);
  layer.rect(frame.left, frame.top, frame.right, frame.bottom, nullptr, &grey);
}

/// The render effect that the frame's object names, when it changes anything. The host's own drawing reports no
/// grey of the graphic, so the effect takes the grey that an export starts from.
std::optional<zvt::RenderEffect> frameEffect(const Document& document, const ZQRDDRAWGRAPHICtag& record) {
  const std::uint32_t id = zvt::renderEffectIdOf(record.object);
  std::optional<zvt::RenderEffect> effect = id != 0 ? renderEffect(document, id) : std::nullopt;
  if (!effect || effect->isNull()) return std::nullopt;
  effect->setGreyLevel(zvt::greyLevelOf(kUndrawnGrey));
  return effect;
}

}  // namespace

std::uint32_t DisplayHost::drawEmbedded(const ZQRDDRAWGRAPHICtag& record) {
  constexpr auto kNotFound = static_cast<std::uint32_t>(Result::NotFound);
  const Document* document = Document::from(reinterpret_cast<HCHUNKER>(block_.chunker));
  const Document* graphic = document != nullptr ? document->embeddedAsShown(record.objectId) : nullptr;
  DeviceContext* device = DeviceContext::from(displayContext_->deviceContext);
  if (graphic == nullptr || device == nullptr || graphic->sections().empty()) return kNotFound;

  const GDIRECTtag frame = ordered(device->mapping().LPtoDP(record.target));
  const GDIRECTtag crop = cropPercent(record.object);
  const std::optional<Area> whole = uncroppedArea({frame.left, frame.top, frame.right, frame.bottom}, crop);
  if (!whole) return 0;

  // A picture the host draws itself; a drawing is drawn by an engine of its own on the same device. Either way the
  // device's state is the drawing's again afterwards.
  const std::int16_t state = device->saveState();
  const std::optional<zvt::RenderEffect> effect = frameEffect(*document, record);
  // An object that flips or turns itself is cut to its own box, wherever that lies in the frame.
  const bool turned = zvt::turnsItself(record.object);
  if (!turned && clipsToFrame(crop, record.object.embeddingFlags)) {
    Region clip = device->reachable();
    clip.combine(Region(frame), zvt::RegionMode::Intersect);
    device->setClip(std::move(clip));
  }
  const std::uint32_t result = turned   ? drawTurned(*graphic, *device, frame, record.object, effect)
                               : effect ? drawThroughEffect(*graphic, *device, *whole, *effect)
                                        : drawSections(*graphic, *device, *whole);
  if (result != 0) {
    drawPlaceholder(*device, frame);
    embeddingFailures_.push_back({record.objectId, result, document, graphic});
    if (auto* hearing = EmbeddingFailureListener::current()) hearing->failedToDraw(embeddingFailures_.back());
  }
  device->restoreState(state);
  return result;
}

std::uint32_t DisplayHost::drawThroughEffect(const Document& graphic, DeviceContext& device, const Area& whole,
                                             const zvt::RenderEffect& effect) {
  // The picture covers what the graphic may reach of the device, so that its pixels are those of a drawing straight
  // onto the device, moved by whole pixels.
  Region reach = device.reachable();
  reach.combine(Region(saturated(whole)), zvt::RegionMode::Intersect);
  if (reach.isEmpty()) return 0;
  const GDIRECTtag box = reach.bounds();
  DeviceContext picture(box.right - box.left, box.bottom - box.top);
  picture.setZoom(device.zoom());
  const Area onPicture{whole.left - box.left, whole.top - box.top, whole.right - box.left, whole.bottom - box.top};
  if (const std::uint32_t result = drawSections(graphic, picture, onPicture); result != 0) return result;
  mapThroughEffect(picture.surface(), effect);
  paintPicture(device, picture.surface(), box.left, box.top);
  return 0;
}

std::uint32_t DisplayHost::drawTurned(const Document& graphic, DeviceContext& device, const GDIRECTtag& frame,
                                      const SOEMBEDDEDOBJECTtag& object,
                                      const std::optional<zvt::RenderEffect>& effect) {
  // The object's box in its own units, as an export sizes it: the natural size where no display size is given.
  SOEMBEDDEDOBJECTtag sized = object;
  if (sized.displayWidth < kLeastDisplaySize) sized.displayWidth = sized.naturalWidth;
  if (sized.displayHeight < kLeastDisplaySize) sized.displayHeight = sized.naturalHeight;
  const zvt::ObjectPlacement placed = zvt::placeObject(sized, frame);
  if (placed.width == 0 || placed.height == 0) return 0;
  const zvt::Matrix toFrame = placed.toTarget();
  // The picture has as many pixels along each side of the box as that side covers on the device, up to a limit.
  const double across = std::hypot(toFrame.a, toFrame.b) * placed.width;
  const double down = std::hypot(toFrame.c, toFrame.d) * placed.height;
  if (!std::isfinite(across) || !std::isfinite(down)) return 0;
  const double reduced = std::min(1.0, kLargestPicture / std::max({across, down, 1.0}));
  const int width = static_cast<int>(std::lround(across * reduced));
  const int height = static_cast<int>(std::lround(down * reduced));
  if (width < 1 || height < 1) return 0;
  DeviceContext picture(width, height);
  picture.setZoom(device.zoom() * reduced);
  const std::optional<Area> whole = uncroppedArea({0, 0, width, height}, cropPercent(object));
  if (!whole) return 0;
  if (const std::uint32_t result = drawSections(graphic, picture, *whole); result != 0) return result;
  if (effect) mapThroughEffect(picture.surface(), *effect);
  const zvt::Matrix fromPixels = toFrame * zvt::Matrix::scaling(static_cast<double>(placed.width) / width,
                                                                static_cast<double>(placed.height) / height);
  paintPicture(device, picture.surface(), fromPixels);
  return 0;
}

std::uint32_t DisplayHost::drawSections(const Document& graphic, DeviceContext& device, const Area& whole) {
  std::uint32_t result = 0;
  for (std::uint32_t index = 0; index < graphic.sections().size() && result == 0; ++index) {
    const Section& section = graphic.sections()[index];
    if (!isShown(section.flags)) continue;
    if (isDrawing(section.type)) {
      result = drawEmbeddedDrawing(graphic, index, device, saturated(whole));
    } else {
      drawBitmapSection(graphic, section, device, whole);
    }
  }
  return result;
}

bool DisplayHost::drawTile(const ZQRDGENINFOtag* block, std::uint32_t objectId, DeviceContext& tile) {
  // The brush names the block of the document it was read from; an engine of another host knows no such block.
  const auto host = hosts().find(const_cast<ZQRDGENINFOtag*>(block));
  if (host == hosts().end()) return false;
  const Document* document = Document::from(reinterpret_cast<HCHUNKER>(block->chunker));
  const Document* graphic = document != nullptr ? document->embedded(objectId) : nullptr;
  if (graphic == nullptr || graphic->sections().empty()) return false;
  return host->second->drawSections(*graphic, tile, {0, 0, tile.width(), tile.height()}) == 0;
}

std::optional<TileGraphic> DisplayHost::tileGraphic(const ZQRDGENINFOtag* block, std::uint32_t objectId,
                                                    GDIPOINTtag natural) {
  const auto host = hosts().find(const_cast<ZQRDGENINFOtag*>(block));
  if (host == hosts().end()) return std::nullopt;
  const Document* document = Document::from(reinterpret_cast<HCHUNKER>(block->chunker));
  const Document* graphic = document != nullptr ? document->embedded(objectId) : nullptr;
  if (graphic == nullptr || graphic->sections().empty()) return std::nullopt;
  const std::optional<std::pair<float, float>> scales = ownPageScales(*document, host->second->block_.section);
  if (!scales) return std::nullopt;
  // The graphic's size as an export measures it: from the header of its first section, or the object's own.
  SectionExtent size{natural.x, natural.y};
  if (const std::optional<SectionExtent> measured = firstExtent(*graphic, 0)) size = *measured;
  return TileGraphic{static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height), scales->first,
                     scales->second};
}

std::uint32_t DisplayHost::drawGraphicSection(DEProcFunction entry, const Document& graphic, std::uint32_t section,
                                              DeviceContext& picture) {
  DisplayHost host(entry, reinterpret_cast<std::uint64_t>(graphic.handle()));
  return host.drawEmbeddedDrawing(graphic, section, picture, picture.bounds());
}

std::uint32_t DisplayHost::drawEmbeddedDrawing(const Document& graphic, std::uint32_t section, DeviceContext& device,
                                               const GDIRECTtag& area) {
  CHSECTIONINFOtag info;
  if (CHGetSectionInfo(graphic.handle(), section, &info) != Result::Ok)
    return static_cast<std::uint32_t>(Result::NotFound);
  ZQRDDRAWTORECTtag request;
  request.targetLeft = area.left;
  request.targetTop = area.top;
  request.targetRight = area.right;
  request.targetBottom = area.bottom;
  request.resolution = kEmbeddedDpi;
  DisplayHost nested(entry_, reinterpret_cast<std::uint64_t>(graphic.handle()));
  nested.startAt(section, info.firstItem);
  nested.options().set(static_cast<std::uint32_t>(HostOption::Placement), kKeepTarget);
  // The graphic fills its frame's area, which the frame's own proportions have decided.
  const Outcome drawn = nested.drawToRect(device, request, Fit::Stretch);
  const std::vector<EmbeddingFailure>& deeper = nested.embeddingFailures();
  embeddingFailures_.insert(embeddingFailures_.end(), deeper.begin(), deeper.end());
  return drawn.bailOut ? *drawn.bailOut
                       : (drawn.result == static_cast<std::uint32_t>(Result::Finished) ? 0 : drawn.result);
}

Outcome DisplayHost::send(DisplayMessage message, std::uint32_t argument, std::uint64_t pointer) {
  // An update paints its area of the window and nothing else, as a window system confines painting to it.
  const bool painting = message == DisplayMessage::Update && window_ && pointer != 0;
  if (painting) {
    const auto& area = *reinterpret_cast<const GDIRECTtag*>(pointer);
    window_->surface().beginPaint({area.left, area.top, area.right + 1, area.bottom + 1});
  }
  const zvt::ScopeExit painted([this, painting] {
    if (painting) window_->surface().endPaint();
  });
  try {
    return {entry_(static_cast<std::uint16_t>(message), argument, pointer, &block_), std::nullopt};
  } catch (const BailOut& bailOut) {
    return {0, bailOut.code};
  }
}

namespace {

bool drawableSide(int pixels) { return pixels >= 1 && pixels <= kMaxDeviceSide; }

}  // namespace

Outcome DisplayHost::openWindow() {
  // The engine would size its view and draw on a window that is not there, or on a smaller one than it was told of.
  if (!window_ || !drawableSide(windowSize_.x) || !drawableSide(windowSize_.y)) {
    throw RenderError("a window of " + std::to_string(windowSize_.x) + " by " + std::to_string(windowSize_.y) +
                      " pixels cannot be drawn: each side is from 1 to " + std::to_string(kMaxDeviceSide) + " pixels");
  }
  // Each of these messages answers 0; any other answer, like a bail-out, ends the drawing.
  if (const Outcome opened = send(DisplayMessage::Open); opened != Outcome{}) return opened;
  GDIRECTtag client = window_->clientRect();
  if (const Outcome sized = send(DisplayMessage::Size, 0, &client); sized != Outcome{}) return sized;
  return paint();
}

Outcome DisplayHost::paint() {
  for (std::uint32_t round = 0; round < kIdleLimit; ++round) {
    while (std::optional<GDIRECTtag> area = window_->takeInvalid()) {
      if (const Outcome drawn = send(DisplayMessage::Update, 0, &*area); drawn != Outcome{}) return drawn;
    }
    // The engine draws the rest at idle time, straight onto the window and without invalidating it; it has finished
    // when an idle-time message draws nothing and leaves nothing to repaint. A blinking caret, a selection's moving
    // outline and a drag's scrolling draw at every idle-time message: with them the page is never finished, and a
    // host that shows them keeps giving idle time rather than waiting here.
    const std::uint32_t drawingsBefore = drawings_;
    if (const Outcome idle = send(DisplayMessage::Background); idle != Outcome{}) return idle;
    if (drawings_ == drawingsBefore && window_->valid()) break;
  }
  return {};
}

namespace {

/// The mapping that shows the mapped rectangle, in its units, from its top left corner at the device's `origin`.
zvt::MappingMode mappingFrom(const ZQRDDRAWTORECTtag& request, GDIPOINTtag origin) {
  zvt::MappingMode mapping;
  mapping.setMode(zvt::MapMode::Scaled);
  mapping.setWindowOrigin(request.mappedLeft, request.mappedTop);
  mapping.setViewportOrigin(origin.x, origin.y);
  return mapping;
}

int targetWidth(const ZQRDDRAWTORECTtag& request) { return request.targetRight - request.targetLeft; }
int targetHeight(const ZQRDDRAWTORECTtag& request) { return request.targetBottom - request.targetTop; }
GDIRECTtag targetOf(const ZQRDDRAWTORECTtag& request) {
  return {request.targetLeft, request.targetTop, request.targetRight, request.targetBottom};
}

/// The mapped rectangle over `area` of the device.
zvt::MappingMode mappedOnto(const ZQRDDRAWTORECTtag& request, const GDIRECTtag& area) {
  zvt::MappingMode mapping = mappingFrom(request, {area.left, area.top});
  mapping.setWindowExtent(zvt::subSat(request.mappedRight, request.mappedLeft),
                          zvt::subSat(request.mappedBottom, request.mappedTop));
  mapping.setViewportExtent(area.right - area.left, area.bottom - area.top);
  return mapping;
}

}  // namespace

GDIRECTtag DisplayHost::proportionalArea(const ZQRDDRAWTORECTtag& request) const {
  // A unit's width and height on the page, as the page's own resolutions make them; square for a document that the
  // host does not know.
  std::pair<double, double> unit{1, 1};
  if (const Document* document = Document::from(reinterpret_cast<HCHUNKER>(block_.chunker))) {
    if (const std::optional<std::pair<float, float>> scales = ownPageScales(*document, block_.section)) {
      unit = {scales->first, scales->second};
    }
  }
  const double across = std::abs(static_cast<double>(request.mappedRight) - request.mappedLeft) * unit.first;
  const double down = std::abs(static_cast<double>(request.mappedBottom) - request.mappedTop) * unit.second;
  if (across <= 0 || down <= 0) return targetOf(request);
  const double scale = std::min(targetWidth(request) / across, targetHeight(request) / down);
  const int width = static_cast<int>(std::lround(across * scale));
  const int height = static_cast<int>(std::lround(down * scale));
  const int left = request.targetLeft + (targetWidth(request) - width) / 2;
  const int top = request.targetTop + (targetHeight(request) - height) / 2;
  return {left, top, left + width, top + height};
}

Outcome DisplayHost::drawToRect(DeviceContext& target, ZQRDDRAWTORECTtag& request, Fit fit) {
  return drawMapped(target, request, [this, fit](const ZQRDDRAWTORECTtag& mapped) {
    return mappedOnto(mapped, fit == Fit::Stretch ? targetOf(mapped) : proportionalArea(mapped));
  });
}

Outcome DisplayHost::drawToRect(DeviceContext& target, ZQRDDRAWTORECTtag& request, std::pair<float, float> scales) {
  return drawMapped(target, request, [scales](const ZQRDDRAWTORECTtag& mapped) {
    // The units that the target holds at those scales, which may be more than the mapped rectangle has.
    zvt::MappingMode mapping = mappingFrom(mapped, {mapped.targetLeft, mapped.targetTop});
    mapping.setWindowExtent(zvt::saturate(std::lround(targetWidth(mapped) / static_cast<double>(scales.first))),
                            zvt::saturate(std::lround(targetHeight(mapped) / static_cast<double>(scales.second))));
    mapping.setViewportExtent(targetWidth(mapped), targetHeight(mapped));
    return mapping;
  });
}

Outcome DisplayHost::drawMapped(DeviceContext& target, ZQRDDRAWTORECTtag& request,
                                const std::function<zvt::MappingMode(const ZQRDDRAWTORECTtag&)>& mapping) {
  setOutputDeviceContext(target.handle());
  if (const Outcome init = send(DisplayMessage::DrawToRectInit, 0, &request); init.bailOut || init.result != 0) {
    return init;
  }
  Outcome outcome = send(DisplayMessage::DrawToRectMap, 0, &request);
  if (!outcome.bailOut && outcome.result == 0) {
    // The host shows the mapped rectangle of the picture, in its units, in the target rectangle of the device.
    const zvt::MappingMode shown = mapping(request);
    if (paper) {
      const GDIRECTtag page{request.mappedLeft, request.mappedTop, request.mappedRight, request.mappedBottom};
      target.fill(shown.LPtoDP(page), *paper);
    }
    target.setMapping(shown);
    outcome = send(DisplayMessage::DrawToRectDraw, 0, &request);
  }
  send(DisplayMessage::DrawToRectEnd, 0, &request);
  return outcome;
}

}  // namespace host
