/*
 * Runs a scripted drawing component for the display's tests. The shared FakeDocument is both
 * script and log: a test sets steps, colours and a failing step, and the component writes back
 * what it ran and received. The lookup at the end hands out the record, which declares the
 * interfaces and parameters that the component publishes and binds. A pass starts in executeFirst,
 * which records the layer's device state and restarts the step count; executeNext goes on from
 * there. The layer comes in as a parameter, so it must be set before a pass if anything is to be
 * painted.
 */
#include "FakeDocument.h"

#include "garvel/display/ComponentRecords.h"
#include "garvel/interfaces/ZVActiveComponent.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVVectorHotspots.h"
#include "host/screen/DeviceContext.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/GdiLayer.h"

namespace zvt {

namespace test {

namespace {

constexpr std::uint32_t kLayer = 0x1C020010;
constexpr std::uint32_t kQuality = 0x1C020030;
constexpr std::uint32_t kPageMode = 0x5277C;
constexpr std::uint32_t kEveryPage = 95;

class FakeComponent final : public ComponentImpl,
                            public ZVActiveComponent,
                            public ZVChunkerInfo,
                            public ZVVectorHotspots {
public:
  FakeComponent(const ComponentInfo& info, ComponentContext& context) : ComponentImpl(info, context) {
    // With several bases each interface has its own address within the object, so this is cast to
    // the exact base before it is published. The ids are the ones that FakeRecord declares.
    publishInterface(ZVComponentPorttag::Owner, ZVProtocoltag::Zvt,
                     static_cast<std::uint32_t>(InterfaceId::ActiveComponent), static_cast<ZVActiveComponent*>(this));
    publishInterface(ZVComponentPorttag::Owner, ZVProtocoltag::Zvt,
                     static_cast<std::uint32_t>(InterfaceId::ChunkerInfo), static_cast<ZVChunkerInfo*>(this));
    publishInterface(ZVComponentPorttag::Owner, ZVProtocoltag::Zvt,
                     static_cast<std::uint32_t>(InterfaceId::VectorHotspots), static_cast<ZVVectorHotspots*>(this));
  }

  unsigned int hotspotCount() override { return static_cast<unsigned int>(fakeDocument().hotspots.size()); }
  // The document keeps ownership; an index past the end throws from at().
  VectorHotspot* hotspotAt(unsigned int index) override { return fakeDocument().hotspots.at(index).get(); }

  std::uint32_t create() override {
    ++fakeDocument().created;
    return 0;
  }
  std::uint32_t destroy() override {
    ++fakeDocument().destroyed;
    return 0;
  }
  std::uint32_t parameterChanged(std::uint32_t id) override {
    if (id == kQuality) return bindParameter(&fakeDocument().quality, id);
    if (id == kPageMode) return bindParameter(&fakeDocument().pageMode, id);
    if (id == kEveryPage) return bindParameter(&fakeDocument().everyPage, id);
    if (id != kLayer) return 0;
    // The layer travels as an untyped pointer, so it is bound to a local and then cast. A null
    // value counts as a change too: layerLeftSet then turns false, which shows that the layer was
    // taken away.
    void* layer = nullptr;
    bindParameter(&layer, id);
    layer_ = static_cast<GdiLayer*>(layer);
    fakeDocument().layerLeftSet = layer_ != nullptr;
    return 0;
  }

  unsigned int executeFirst() override {
    if (!fakeDocument().warning.empty()) logWarning(fakeDocument().warning);
    // Recorded before the first step paints, so passStart shows the state as the caller left it.
    recordDeviceState();
    step_ = 0;
    return step();
  }
  unsigned int executeNext() override { return step(); }

  unsigned int currentItemId() const override { return 0; }
  Range<unsigned int> accRange() const override { return {}; }
  unsigned int compatibilityOptions() const override { return 0; }
  unsigned int dateBase() const override { return 0; }
  unsigned int dateBaseFlags() const override { return 0; }
  unsigned int wpGridLinePitch() const override { return 0; }
  unsigned int wpGridCharSpace() const override { return 0; }
  unsigned int vertGridFlags() const override { return 0; }
  unsigned int horzGridFlags() const override { return 0; }
  const GDIRECTtag& vectorBoundingRect() const override { return fakeDocument().page; }
  unsigned int vectorHDPI() const override { return fakeDocument().dpi; }
  unsigned int vectorVDPI() const override { return fakeDocument().dpi; }
  bool autoDPI() const override { return false; }
  int xDir() const override { return 1; }
  int yDir() const override { return 1; }
  bool xIsLeft() const override { return true; }
  bool yIsUp() const override { return false; }
  unsigned int vectorImageFlags() const override { return 0; }
  const Brush& vectorBackgroundBrush() const override { return fakeDocument().background; }
  Palette* palette() const override { return nullptr; }
  unsigned int formatNumber(double, unsigned int, unsigned short*, unsigned int, unsigned int*,
                            unsigned int*) const override {
    return 0;
  }

private:
  void recordDeviceState() {
    HVDC__* handle = layer_ != nullptr ? layer_->getDeviceContext() : nullptr;
    const host::DeviceContext* context = host::DeviceContext::from(handle);
    if (context != nullptr) {
      fakeDocument().passStart =
          DeviceState{context->pen(),      context->brush(),     context->fillMode(),       context->characterExtra(),
                      context->drawMode(), context->textColor(), context->backgroundMode(), context->backgroundColor(),
                      context->textAlign()};
    }
    // Pairs with getDeviceContext above, whether or not a context was found for the handle.
    if (handle != nullptr) layer_->releaseDeviceContext(handle);
  }

  /// Paints band `step_` of ten across the page, then answers the step's result.
  unsigned int step() {
    FakeDocument& document = fakeDocument();
    const int index = step_++;
    // Counted before a possible throw, so a failing step is in the total. With throwAtStep at -1
    // none fails, since the index starts at 0.
    ++document.stepsRun;
    if (layer_ != nullptr) ++document.layerSetDuringSteps;
    if (index == document.throwAtStep) throw Exception(Result::OutOfMemory, "fake step fails");
    // Step 0 paints nothing. For a page from 0 to 3999 a band is 4000 / 10 = 400, so step 1 fills
    // 0 to 400 and step 2 fills 400 to 800. The 64-bit sums and saturating casts keep a page near
    // the integer limits from wrapping.
    if (layer_ != nullptr && index > 0) {
      const GDIRECTtag& page = document.page;
      const std::int64_t band = (std::int64_t{page.bottom} - page.top + 1) / 10;
      const std::int64_t top = page.top + (index - 1) * band;
      const Brush ink(document.ink, document.inkAlpha);
      layer_->rect(page.left, saturate(top), addSat(page.right, 1), saturate(top + band), nullptr, &ink);
    }
    return static_cast<std::size_t>(index) < document.steps.size() ? document.steps[index] : 452;
  }

  GdiLayer* layer_ = nullptr;
  int step_ = 0;
};

class FakeRecord final : public ComponentRecord<FakeComponent> {
public:
  FakeRecord() : ComponentRecord("urn:x-zvt:c:fakedocument", "", "", "1.0", "Talvor") {
    beginSetup();
    addInterface(ZVComponentPorttag::Owner, ZVProtocoltag::Zvt,
                 static_cast<std::uint32_t>(InterfaceId::ActiveComponent));
    addInterface(ZVComponentPorttag::Owner, ZVProtocoltag::Zvt, static_cast<std::uint32_t>(InterfaceId::ChunkerInfo));
    addInterface(ZVComponentPorttag::Owner, ZVProtocoltag::Zvt,
                 static_cast<std::uint32_t>(InterfaceId::VectorHotspots));
    // Optional, so the component also runs with no layer set; the steps then count but paint
    // nothing.
    addOptionalParameter(kLayer, ZVOptionTypetag::Pointer, "");
    addOptionalParameter(kQuality, ZVOptionTypetag::Integer, "");
    addOptionalParameter(kPageMode, ZVOptionTypetag::Integer, "");
    addOptionalParameter(kEveryPage, ZVOptionTypetag::Boolean, "");
    endSetup();
  }
};

}  // namespace

FakeDocument& fakeDocument() {
  static FakeDocument document;
  return document;
}

}  // namespace test

// In these tests the fake component is the whole library: it stands where the format switch stands.
const ComponentInfo* registeredComponent(ComponentIndex index) {
  // Built at the first call and kept until the program ends, so the address handed out stays
  // valid.
  static const test::FakeRecord record;
  return index == ComponentIndex::FormatSwitch ? &record : nullptr;
}

}  // namespace zvt
