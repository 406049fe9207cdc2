/*
 * Ties a display pipeline and a layer factory to the life of one engine and passes engine messages
 * on to its display controller. The constructor makes the factory and then the pipeline; init
 * exchanges the first messages with the host and carries a parent's selection over to an engine
 * that draws into a rectangle; teardown releases things in a fixed order. The create methods
 * supply the vector controllers, and the cast in vectorDisplayController relies on that. Messages
 * that arrive while there is no display controller are dropped.
 */
#include "garvel/display/VectorDisplayEngine.h"

#include "garvel/display/DisplayContext.h"
#include "garvel/display/VectorClipboardController.h"
#include "garvel/display/VectorDisplayController.h"
#include "garvel/display/VectorDrawToRectController.h"

namespace zvt {

namespace {

/// The option value with which an engine tells the host that its zoom starts afresh.
constexpr std::uint32_t kZoomReset = static_cast<std::uint32_t>(ZoomCommand::Reset);

// Asks the host for the item to start with. The answer comes back through the pointer, so it stays
// 0 when the host writes nothing. In section 0 the host is asked only if its hostWord equals
// kStartItemHostWord.
std::uint32_t startItemOf(GenInfo& genInfo) {
  ZQRDGENINFOtag& block = genInfo.block();
  if (block.section == 0 && block.hostWord != kStartItemHostWord) return 0;
  std::uint32_t item = 0;
  genInfo.sendParent(static_cast<std::uint32_t>(HostMessage::StartItem), block.section, &item);
  return item;
}

}  // namespace

// Layer factories are given back through the library's release call, not deleted; unique_ptr skips
// this when it holds null.
void VectorDisplayEngine::FactoryRelease::operator()(GdiFactory* factory) const { CUReleaseWin32VFactory(factory); }

VectorDisplayEngine::VectorDisplayEngine(ZQRDGENINFOtag& block)
    : DisplayEngine(block), factory_(CUCreateWin32VFactory(windowSystemOf(block))) {
  pipeline_ = std::make_unique<VectorPipeline>(genInfo(), startItemOf(genInfo()));
  pipeline_->setQuality(VectorPipeline::kFullQuality);
}

// Members go in reverse order of declaration, so a pipeline still held here is destroyed before
// the factory.
VectorDisplayEngine::~VectorDisplayEngine() = default;

void VectorDisplayEngine::init(DisplayEngine* parent, bool drawToRect) {
  DisplayEngine::init(parent, drawToRect);
  if (!drawToRect) genInfo().sendParent(static_cast<std::uint32_t>(HostMessage::Selection), 0, nullptr);

  // The cast yields null for a missing parent or one of another type, and the selection is then
  // skipped. The second cast does the same for an engine without a vector draw-to-rectangle
  // controller.
  if (auto* parentEngine = dynamic_cast<VectorDisplayEngine*>(parent)) {
    GDIPOINTtag start;
    GDIPOINTtag end;
    if (parentEngine->getSelectionLU(&start, &end)) {
      if (auto* controller = dynamic_cast<VectorDrawToRectController*>(drawToRectController())) {
        controller->setSelectionLU(start, end);
      }
    }
  }

  ZQRDGENINFOtag& block = genInfo().block();
  block.counterTrackReady = 1;
  DUInitCounterTrack(block.displayContext);
  copyCharacterSet(block);
  std::uint32_t reset = kZoomReset;
  // The host knows the option's size; a size of 0 leaves it to the host.
  genInfo().setOption(static_cast<std::uint32_t>(HostOption::ZoomCommand), 0, &reset);
}

void VectorDisplayEngine::teardown() {
  // The controller is shut down first, while the pipeline and factory still exist, and the factory
  // goes last. Afterwards both pointers are null, so pipeline() and factory() must not be called
  // again.
  if (auto* controller = dynamic_cast<VectorDisplayController*>(displayController())) controller->destroy();
  pipeline_.reset();
  DUDeInitCounterTrack(genInfo().block().displayContext);
  factory_.reset();
}

// The cast is unchecked and dereferences the pointer, so callers test displayController() for null
// first, as the forwarding methods below do.
VectorDisplayController& VectorDisplayEngine::vectorDisplayController() {
  return static_cast<VectorDisplayController&>(*displayController());
}

void VectorDisplayEngine::disableDisplay() {
  if (displayController() != nullptr) vectorDisplayController().disableDisplay();
}

void VectorDisplayEngine::enableDisplay() {
  if (displayController() != nullptr) vectorDisplayController().enableDisplay();
}

void VectorDisplayEngine::background() {
  if (displayController() != nullptr) vectorDisplayController().background();
}

void VectorDisplayEngine::optionChanged(std::uint32_t option) {
  if (displayController() != nullptr) vectorDisplayController().optionChanged(option);
}

void VectorDisplayEngine::addAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation) {
  if (displayController() != nullptr) vectorDisplayController().addAnnotation(types, annotation);
}

void VectorDisplayEngine::clearAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation) {
  if (displayController() != nullptr) vectorDisplayController().clearAnnotation(types, annotation);
}

bool VectorDisplayEngine::getSelectionLU(GDIPOINTtag* start, GDIPOINTtag* end) {
  // Without a controller the answer is false and neither point is written.
  return displayController() != nullptr && vectorDisplayController().getSelectionLU(start, end);
}

std::unique_ptr<DisplayController> VectorDisplayEngine::createDisplayController() {
  return std::make_unique<VectorDisplayController>(*this);
}

std::unique_ptr<DrawToRectController> VectorDisplayEngine::createDrawToRectController() {
  return std::make_unique<VectorDrawToRectController>(*this);
}

std::unique_ptr<ClipboardController> VectorDisplayEngine::createClipboardController() {
  return std::make_unique<VectorClipboardController>(*this);
}

}  // namespace zvt
