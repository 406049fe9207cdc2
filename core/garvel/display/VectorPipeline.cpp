/*
 * Assembles the display components on first use and steps them through a drawing pass. A pass
 * begins with processFirstChunk, which refreshes the parameters, creates the components if needed,
 * fetches their interfaces and resets the device context; processNextChunk then continues it. The
 * layer reaches the components through the shared parameter map and is taken out again after each
 * step. The interface pointers belong to the components, so they are valid only until destroy.
 */
#include "garvel/display/VectorPipeline.h"

#include "garvel/display/ComponentRecords.h"
#include "garvel/display/DisplayContext.h"
#include "garvel/interfaces/DisplayListener.h"
#include "garvel/interfaces/DocumentFanOut.h"
#include "garvel/interfaces/ZVActiveComponent.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/DeviceContext.h"

namespace zvt {

namespace {

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;

std::uint32_t id(DisplayParameter parameter) { return static_cast<std::uint32_t>(parameter); }

// The cast is unchecked: the pointer behind `active` must have been stored as a ZVActiveComponent
// pointer.
std::uint32_t runSource(void* active, bool first) {
  auto& source = *static_cast<ZVActiveComponent*>(active);
  return first ? source.executeFirst() : source.executeNext();
}

// The caller must pair the interface type with its own id, since nothing checks the cast. A null
// answer stays null.
template <typename Interface>
Interface* query(const Pipeline& pipeline, InterfaceId interface) {
  return static_cast<Interface*>(
      pipeline.queryPipelineInterface(ZVProtocoltag::Zvt, static_cast<std::uint32_t>(interface)));
}

/// Gives the layer's device context the defaults that every drawing pass starts from, whatever the pass before
/// left: the black pen and the white brush, alternate filling, no room between characters, pens and brushes copied
/// onto the device, black text on its baseline over a transparent background (white where it is opaque).
void resetDeviceContext(GdiLayer& layer, std::uint64_t windowSystem) {
  HVDC__* context = layer.getDeviceContext();
  if (context == nullptr) return;
  deviceContext::selectObject(context, deviceContext::stockObject(windowSystem, kStockBlackPen));
  deviceContext::selectObject(context, deviceContext::stockObject(windowSystem, kStockWhiteBrush));
  deviceContext::setFillMode(context, kFillAlternate);
  deviceContext::setCharacterExtra(context, 0);
  deviceContext::setDrawMode(context, kDrawModeCopyPen);
  deviceContext::setTextColor(context, kBlack);
  deviceContext::setBackgroundMode(context, kBackgroundTransparent);
  deviceContext::setBackgroundColor(context, kWhite);
  deviceContext::setTextAlign(context, kTextAlignBaseline);
  // Pairs with getDeviceContext above; the early return has no context to give back.
  layer.releaseDeviceContext(context);
}

}  // namespace

void ListenerLog::log(Severity severity, std::string_view message) {
  // The global is read once into a local, so the test and the call use the same listener.
  if (DisplayListener* listener = GlobalSettings::displayListener) listener->log(severity, message);
}

VectorPipeline::VectorPipeline(GenInfo& genInfo, std::uint32_t startItem)
    : genInfo_(genInfo), startItem_(startItem), pipeline_(runSource) {
  // Both logs are attached before any component exists, so messages from creation are caught too.
  // They are declared before pipeline_ and therefore outlive it.
  pipeline_.log().addLogListener(log_);
  pipeline_.log().addLogListener(listenerLog_);
  // The document's boundaries reach every component that takes them, as on the export road: the screen back end
  // draws a section's redaction labels at its end.
  pipeline_.addFanOut(static_cast<std::uint32_t>(InterfaceId::Document), makeDocumentFanOut);
  // Without a display context or document options there is no map, and buildPipeline then adopts
  // no options.
  if (const ZQRDUCONTEXTtag* context = displayContextOf(genInfo.block()); context && context->documentOptions != 0) {
    parameterMap_ = std::make_unique<DAParameterMap>(context->documentOptions);
    pipeline_.installParameterMap(*parameterMap_);
  }
}

// The components get no layer here; destroy(layer) is the way to end them with one.
VectorPipeline::~VectorPipeline() { pipeline_.destroy(); }

void VectorPipeline::buildPipeline() {
  const auto add = [this](Pipeline::Stage& stage, ComponentIndex index) {
    const ComponentInfo* record = registeredComponent(index);
    // A component that is not registered is left out, and the pipeline is built from the others.
    if (record == nullptr) return;
    stage.add(*record);
    if (parameterMap_) parameterMap_->adoptOptions(std::span(&record, 1));
  };
  add(pipeline_.sourceStage(), ComponentIndex::FormatSwitch);
  add(pipeline_.adapterStageAt(0), ComponentIndex::ChunkerToVector);
  // Charts and diagrams share stage 1 as alternatives beside each other, between the chunk stream
  // component and the reducer.
  add(pipeline_.adapterStageAt(1), ComponentIndex::ChartToVect);
  add(pipeline_.adapterStageAt(1), ComponentIndex::SmartArtToVect);
  add(pipeline_.adapterStageAt(2), ComponentIndex::VectToSimple);
  add(pipeline_.sinkStage(), ComponentIndex::SimpleToGdi);
}

template <typename Step>
std::uint32_t VectorPipeline::withLayer(GdiLayer& layer, Step&& step) {
  ParameterMap& parameters = pipeline_.parameters();
  parameters.setPointer(id(DisplayParameter::Layer), &layer);
  // Clears the pointer even when the step throws, so no component finds a layer that may be gone
  // by the next step.
  const ScopeExit clearLayer([&] { parameters.setPointer(id(DisplayParameter::Layer), nullptr); });
  return step();
}

std::uint32_t VectorPipeline::processFirstChunk(GdiLayer& layer, const GDIRECTtag* updateRect) {
  ParameterMap& parameters = pipeline_.parameters();
  // These parameters hold for the pipeline's whole life and are set once. Those inside the step
  // below may change between passes and are set each time.
  if (pipeline_.empty()) {
    buildPipeline();
    parameters.setPointer(id(DisplayParameter::ChunkStream), reinterpret_cast<void*>(genInfo_.chunker()));
    parameters.setInteger(id(DisplayParameter::StartItem), static_cast<int>(startItem_));
    parameters.setPointer(id(DisplayParameter::GenInfoBlock), &genInfo_.block());
  }
  return withLayer(layer, [&]() -> std::uint32_t {
    parameters.setInteger(id(DisplayParameter::Quality), quality_);
    setUpdateRect(updateRect);
    parameters.setPointer(id(DisplayParameter::DrawToRectRequest), drawToRectRequest_);
    parameters.setBoolean(id(DisplayParameter::DiscardCharts), drawToRectRequest_ != nullptr);

    // Creation comes after the parameters, so components can read them while being created. A
    // nonzero result ends the pass before the interfaces are fetched or anything is drawn.
    if (!pipeline_.created()) {
      if (const std::uint32_t result = pipeline_.create(); result != 0) return result;
    }
    // Fetched anew on every pass, since destroy sets all three to null.
    chunkerInfo_ = query<ZVChunkerInfo>(pipeline_, InterfaceId::ChunkerInfo);
    hotspots_ = query<ZVVectorHotspots>(pipeline_, InterfaceId::VectorHotspots);
    textInfo_ = query<ZVTextInfo>(pipeline_, InterfaceId::TextInfo);
    resetDeviceContext(layer, windowSystemOf(genInfo_.block()));
    return pipeline_.executeFirst();
  });
}

std::uint32_t VectorPipeline::processNextChunk(GdiLayer& layer) {
  if (!pipeline_.created()) throw Exception(Result::Unsupported, "Must call processFirstChunk first");
  // The device context is not reset here, so its state carries over from chunk to chunk within a
  // pass.
  return withLayer(layer, [&] { return pipeline_.executeNext(); });
}

void VectorPipeline::setUpdateRect(const GDIRECTtag* rect) {
  // The components keep the pointer, so it points at a copy of our own.
  if (rect != nullptr) updateRect_ = *rect;
  // Null clears the parameter but leaves the old copy in updateRect_ untouched.
  pipeline_.parameters().setPointer(id(DisplayParameter::UpdateRect), rect != nullptr ? &updateRect_ : nullptr);
}

void VectorPipeline::destroy(GdiLayer& layer) {
  withLayer(layer, [&] { return pipeline_.destroy(); });
  // These point into components that have just been destroyed, so they must not outlive them.
  chunkerInfo_ = nullptr;
  hotspots_ = nullptr;
  textInfo_ = nullptr;
}

}  // namespace zvt
