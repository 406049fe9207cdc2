// Every routed message in every state of the engine, also from inside a host callback: none may crash, leak or
// leave the engine unusable. A message answers, or bails out with a code.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "FakeDocument.h"
#include "host/document/HostUtility.h"
#include "host/screen/Driver.h"

GARVEL_ENTRY std::uint32_t DEProc(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument,
                                  ZQRDGENINFOtag* block);

namespace zvt::test {
namespace {

using host::Outcome;

/// The routed messages, with an argument that each takes.
struct Send {
  DisplayMessage message;
  std::uint32_t argument = 0;
  /// The pointer argument: a zeroed record unless a number is given.
  std::optional<std::uint64_t> number;
};

const std::vector<Send>& everyMessage() {
  static const std::vector<Send> messages = {
      {DisplayMessage::SelectAll},
      {DisplayMessage::AddAnnotation},
      {DisplayMessage::FindPosition},
      {DisplayMessage::DisplayPosition},
      {DisplayMessage::VerticalScroll, 3},
      {DisplayMessage::HorizontalScroll, 5, 40000},
      {DisplayMessage::MouseMove, 0, 0x00100010},
      {DisplayMessage::LeftButtonDown, 0, 0x00500050},
      {DisplayMessage::MouseMove, 0, 0x0FFF0FFF},
      {DisplayMessage::LeftButtonDoubleClick, 0, 0x00500050},
      {DisplayMessage::LeftButtonUp, 0, 0x00600060},
      {DisplayMessage::LeftButtonUp, 2, 0x00600060},
      {DisplayMessage::RightButtonDown, 0, 0},
      {DisplayMessage::KeyDown, static_cast<std::uint32_t>(DisplayKey::End)},
      {DisplayMessage::ReadAhead},
      {DisplayMessage::Update},
      {DisplayMessage::Size},
      {DisplayMessage::Background},
      {DisplayMessage::RenderData},
      {DisplayMessage::OptionChanged, 0, static_cast<std::uint32_t>(HostOption::ZoomCommand)},
      {DisplayMessage::OptionChanged, 0, static_cast<std::uint32_t>(HostOption::FitMode)},
      {DisplayMessage::DocDimensions},
      {DisplayMessage::DocOrigin},
      {DisplayMessage::UpdateAgain},
      {DisplayMessage::Activate, 0},
      {DisplayMessage::Activate, 1},
      {DisplayMessage::ClearAnnotation},
      {DisplayMessage::PointInSelection, 0, 0x00550055},
      {DisplayMessage::IdealWindowSize},
      {DisplayMessage::PageDimensions},
      {DisplayMessage::CurrentPage},
      {DisplayMessage::DrawToRectMap},
      {DisplayMessage::DrawToRectDraw},
      {DisplayMessage::CloseFatal},
      {DisplayMessage::DrawToRectEnd},
      {DisplayMessage::Open},
      {DisplayMessage::DrawToRectInit},
      {DisplayMessage::Close},
  };
  return messages;
}

class Order : public testing::Test {
protected:
  void SetUp() override {
    fakeDocument() = FakeDocument{};
    host_.options().set(static_cast<std::uint32_t>(HostOption::ZoomCommand), std::uint32_t{1});
    host_.options().set(static_cast<std::uint32_t>(HostOption::FitMode), std::uint32_t{2});
  }

  Outcome send(const Send& s) {
    // Every record the engine reads fits, zeroed, and the update rectangles cover the window.
    alignas(8) std::array<std::uint8_t, 512> record{};
    const GDIRECTtag client = host_.window()->clientRect();
    std::memcpy(record.data(), &client, sizeof(client));
    const std::uint64_t pointer = s.number ? *s.number : reinterpret_cast<std::uint64_t>(record.data());
    const Outcome outcome = host_.send(s.message, s.argument, pointer);
    EXPECT_TRUE(!outcome.bailOut || *outcome.bailOut != 0);
    return outcome;
  }

  host::DisplayHost host_{DEProc, 1, 300, 200};
};

TEST_F(Order, EveryMessageInEveryState) {
  const std::uint64_t memory = host::liveNativeBlocks();
  for (const Send& first : everyMessage()) {
    host_.send(DisplayMessage::Open);
    send(first);
    for (const Send& then : everyMessage()) send(then);
    host_.send(DisplayMessage::Close);
    EXPECT_EQ(host_.block().engine, nullptr);
  }
  EXPECT_EQ(host::liveNativeBlocks(), memory);
  EXPECT_EQ(fakeDocument().created, fakeDocument().destroyed);
}

TEST_F(Order, EveryMessageFromInsideACallback) {
  for (const Send& inner : everyMessage()) {
    host_.send(DisplayMessage::Open);
    bool sent = false;
    host_.onParentMessage = [&](const host::ParentMessage&) {
      if (sent) return;
      sent = true;
      send(inner);
    };
    // Select-all tells the host, which answers with the message.
    host_.send(DisplayMessage::SelectAll);
    host_.onParentMessage = nullptr;
    // The display goes on working, or is gone.
    send({DisplayMessage::Update});
    send({DisplayMessage::Background});
    host_.send(DisplayMessage::Close);
    EXPECT_EQ(host_.block().engine, nullptr);
  }
  EXPECT_EQ(fakeDocument().created, fakeDocument().destroyed);
}

}  // namespace
}  // namespace zvt::test
