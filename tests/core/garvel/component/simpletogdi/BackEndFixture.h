// A screen back end wired to a small white Cairo device, a host block with its page information, and a chunk stream
// whose answers a test sets.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/support/PageInfo.h"
#include "host/screen/CairoLayer.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Palette.h"

namespace simpletogdi::test {

// Colours keep red in the low byte and blue in the high one, so 0x0000FF is red, not blue.
inline constexpr ColorRef kWhite = 0xFFFFFF;
inline constexpr ColorRef kRed = 0x0000FF;
inline constexpr ColorRef kBlack = 0x000000;

// Answers with fixed neutral values, apart from the public fields below, which a test may change.
// Resolution and bounds match the 64 by 64 device at 96 dpi unless a test picks another scale.
class FakeChunkerInfo final : public zvt::ZVChunkerInfo {
public:
  unsigned int currentItemId() const override { return 0; }
  zvt::Range<unsigned int> accRange() const override { return {}; }
  unsigned int compatibilityOptions() const override { return options; }
  unsigned int dateBase() const override { return 0; }
  unsigned int dateBaseFlags() const override { return 0; }
  unsigned int wpGridLinePitch() const override { return 0; }
  unsigned int wpGridCharSpace() const override { return 0; }
  unsigned int vertGridFlags() const override { return 0; }
  unsigned int horzGridFlags() const override { return 0; }
  const GDIRECTtag& vectorBoundingRect() const override { return bounds; }
  unsigned int vectorHDPI() const override { return dpi; }
  unsigned int vectorVDPI() const override { return dpi; }
  bool autoDPI() const override { return false; }
  int xDir() const override { return 1; }
  int yDir() const override { return 1; }
  bool xIsLeft() const override { return false; }
  bool yIsUp() const override { return false; }
  unsigned int vectorImageFlags() const override { return 0; }
  const zvt::Brush& vectorBackgroundBrush() const override { return background; }
  zvt::Palette* palette() const override { return streamPalette; }
  unsigned int formatNumber(double, unsigned int, unsigned short*, unsigned int, unsigned int*,
                            unsigned int*) const override {
    return 0;
  }

  unsigned int options = 0;
  unsigned int dpi = 96;
  GDIRECTtag bounds{0, 0, 64, 64};
  zvt::Brush background;
  zvt::Palette* streamPalette = nullptr;
};

class FakeGenContext final : public zvt::ZVGenContext {
public:
  explicit FakeGenContext(ZQRDGENINFOtag& block) : gen_(block) {}
  zvt::GenInfo& gen() override {
    // Counted so that a test can prove that a call gets by without the generation context.
    ++calls;
    return gen_;
  }

  int calls = 0;

private:
  zvt::GenInfo gen_;
};

/// Binds the two references of the back end to the fakes and hands out the parameters that a test sets.
class FakeContext final : public zvt::ComponentContext {
public:
  std::uint32_t bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress address) override {
    *out = interfaces.contains(address.id) ? interfaces[address.id] : nullptr;
    // An id that is not in the map yields a null pointer but still reports success, so the back
    // end sees an absent interface rather than an error.
    return 0;
  }
  const zvt::ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = parameters.find(id);
    // Null means that the parameter was never set. The pointer leads into a map node, so it stays
    // valid when other parameters are added later.
    return found == parameters.end() ? nullptr : &found->second;
  }
  zvt::Log& log() override { return log_; }

  std::map<std::uint32_t, void*> interfaces;
  std::map<std::uint32_t, zvt::ParameterValue> parameters;

private:
  zvt::SimpleLog log_;
};

/// What the host's parent callback was sent.
struct ParentMessage {
  std::uint32_t message;
  std::vector<std::byte> record;
};

// Builds an attached back end for each test. The members are declared so that whatever the back
// end refers to comes before it and therefore outlives it.
class BackEndTest : public ::testing::Test {
protected:
  static constexpr int kSize = 64;
  /// Room for every field of the page information that the back end touches.
  static constexpr std::size_t kPageInfoSize = 9400;

  BackEndTest() : device(kSize, kSize), layer(device), genContext(block) {
    device.clear(kWhite);
    // The block points straight into the vector's storage, so pageInfo must not be resized while
    // the back end lives.
    block.displayContext = pageInfo.data();
    block.parent = &recordParent;
    // The message list is static and outlives a single test, so it is emptied here to keep counts
    // independent of the tests run before.
    messages().clear();
    // Both interfaces have to be in the map before attach, as the context answers with whatever
    // the map holds at that moment.
    context.interfaces[static_cast<std::uint32_t>(InterfaceId::ChunkerInfo)] = &info;
    context.interfaces[static_cast<std::uint32_t>(InterfaceId::GenContext)] = &genContext;
    backEnd = record.createInstance(context);
    // A typed view of the object that backEnd owns; it must not be deleted.
    gdi = dynamic_cast<ZVSimpleVectToGdi*>(backEnd.get());
    // The value travels as a void pointer, so it is converted to the GdiLayer base first: the
    // address of a base can differ from that of the derived object.
    setParameter(ScreenParameter::Layer, static_cast<zvt::GdiLayer*>(&layer));
    EXPECT_EQ(gdi->attach(), 0u);
  }

  void setParameter(ScreenParameter id, void* value) {
    // The value is stored first because parameterChanged is given only the id, and the context has
    // to return the new value by then.
    context.parameters[static_cast<std::uint32_t>(id)] = value;
    gdi->parameterChanged(static_cast<std::uint32_t>(id));
  }
  void startSection(unsigned int flags = 0, unsigned int dpi = 96) {
    gdi->start_vector_section({0, 0, kSize, kSize}, dpi, dpi, false, false, flags, zvt::Brush());
  }
  // The top byte is masked off so that a pixel compares equal to the plain colour constants.
  ColorRef at(int x, int y) { return device.pixel(x, y) & 0x00FFFFFF; }
  zvt::PageInfo page() const { return zvt::PageInfo(&block); }

  static std::vector<ParentMessage>& messages() {
    static std::vector<ParentMessage> sent;
    return sent;
  }
  static std::uint32_t recordParent(ZQRDGENINFOtag*, std::uint32_t message, std::uint16_t, void* pointer) {
    const auto* bytes = static_cast<const std::byte*>(pointer);
    // The record is copied, since the sender's memory need not last beyond the call. The pointer
    // must lead to at least 288 readable bytes, which covers the offsets that the tests read.
    messages().push_back({message, std::vector<std::byte>(bytes, bytes + 288)});
    return 0;
  }

  host::DeviceContext device;
  host::CairoLayer layer;
  // The bytes start as zero, so a page field that nobody has written reads as 0.
  std::vector<std::byte> pageInfo = std::vector<std::byte>(kPageInfoSize);
  ZQRDGENINFOtag block{};
  FakeChunkerInfo info;
  FakeGenContext genContext;
  FakeContext context;
  ZVSimpleVectToGdiInfo record;
  // Declared after the context, block, layer and record, so it is destroyed before them.
  std::unique_ptr<zvt::Component> backEnd;
  ZVSimpleVectToGdi* gdi = nullptr;
  zvt::Brush red{kRed, 0};
  zvt::Pen hairline{kBlack, 0};
};

}  // namespace simpletogdi::test
