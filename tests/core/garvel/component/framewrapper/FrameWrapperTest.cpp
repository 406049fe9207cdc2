/*
 * Checks which interfaces the frame wrapper component binds when it attaches and in what order it
 * hands them to its host object. The fixture publishes the interfaces in a test context and puts a
 * recording function into the host's operation table, so the ids received by the fake host show
 * how far an attach got. A test that wants a host sets the handle in the context, calls
 * parameterChanged and then attach, in that order. Clipping is checked from the other side: calls
 * on the published wrapper must arrive at the fake clip receiver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "abi/DrawingLayer.h"
#include "abi/Win32Emulation.h"
#include "garvel/component/framewrapper/FrameWrapper.h"
#include "garvel/interfaces/ZVFrameClip.h"
#include "support/Recorder.h"
#include "support/TestContext.h"

namespace {

using framewrapper::FrameWrapperInfo;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }

/// The host object behind the host handle: it notes every interface it is handed, by id.
struct HostObject {
  Win32VObject object;
  std::vector<std::uint32_t> received;
};

void takeInterface(const void* handle, void*, ZVComponentPorttag, ZVProtocoltag, std::uint32_t interface) {
  // The handle is the address of the object member, so this cast back works only while object
  // stays the first member of HostObject.
  reinterpret_cast<HostObject*>(const_cast<void*>(handle))->received.push_back(interface);
}

class Clip final : public zvt::ZVFrameClip {
public:
  // Only the right edge is kept, and removal is noted as -1, so one list shows both kinds of call
  // in sequence: a clip to {0, 0, 40, 30} and its removal give 40, -1.
  void applyClippingRect(const GDIRECTtag& rect) override { applied.push_back(rect.right); }
  void removeClipping() override { applied.push_back(-1); }
  std::vector<int> applied;
};

struct FrameWrapperTest : testing::Test {
  FrameWrapperTest() {
    // The table is zero-initialised and only this entry is filled, so TakeInterface is the one
    // operation the fake host supports.
    operations[HostHandleEntry::TakeInterface] = reinterpret_cast<Win32VOperation>(&takeInterface);
    host.object.operations = operations.data();
    context.publish(ZVComponentPorttag::Side2, id(InterfaceId::FrameHostClip), &clip);
    context.publish(ZVComponentPorttag::Side2, id(InterfaceId::Vect), &recorder.vect);
    context.publish(ZVComponentPorttag::Side1, id(InterfaceId::FrameHostObject), &hostObject6029);
    context.publish(ZVComponentPorttag::Side1, id(InterfaceId::StyleMap), &styleMap);
  }

  std::array<Win32VOperation, HostHandleEntry::Count> operations{};
  HostObject host;
  Clip clip;
  zvt::test::Recorder recorder;
  int hostObject6029 = 0;
  int styleMap = 0;
  zvt::test::TestContext context;
  const FrameWrapperInfo info;
};

TEST_F(FrameWrapperTest, HandsTheHostObjectWhatItBindsInOrder) {
  context.set(framewrapper::kHostHandle, static_cast<void*>(&host.object));
  const auto component = info.createInstance(context);
  ASSERT_EQ(component->parameterChanged(framewrapper::kHostHandle), 0u);
  // No chunk stream information is published: it is optional, and never handed over.
  EXPECT_EQ(component->attach(), 0u);
  EXPECT_THAT(host.received, ElementsAre(6036u, 6002u, 6029u, 6035u));

  // The text wrapper is what it publishes, and its clipping reaches the host's clip receiver.
  std::vector<void*> published;
  component->queryInterfaces(ZVComponentPorttag::Side1, ZVProtocoltag::Zvt, id(InterfaceId::FrameWrapper), published);
  ASSERT_EQ(published.size(), 1u);
  auto* wrapper = static_cast<zvt::ZVFrameWrapper*>(published.front());
  wrapper->applyClippingRect({0, 0, 40, 30});
  wrapper->removeClipping();
  EXPECT_THAT(clip.applied, ElementsAre(40, -1));
}

TEST_F(FrameWrapperTest, RefusesToAttachWithoutAHostHandle) {
  const auto component = info.createInstance(context);
  // No handle was set and parameterChanged was not called, so attach fails with 147 before the
  // host has received anything.
  EXPECT_EQ(component->attach(), 147u);
  EXPECT_THAT(host.received, IsEmpty());
}

TEST_F(FrameWrapperTest, StopsAtTheFirstReferenceItCannotBind) {
  context.set(framewrapper::kHostHandle, static_cast<void*>(&host.object));
  // Publishing null under this id takes the place of the fixture's object, so the third of the
  // four bindings, 6029, fails and 6035 is never reached.
  context.publish(ZVComponentPorttag::Side1, id(InterfaceId::FrameHostObject), nullptr);
  const auto component = info.createInstance(context);
  ASSERT_EQ(component->parameterChanged(framewrapper::kHostHandle), 0u);
  EXPECT_EQ(component->attach(), 25u);
  // What was bound before the failure has been handed over already.
  EXPECT_THAT(host.received, ElementsAre(6036u, 6002u));
}

}  // namespace
