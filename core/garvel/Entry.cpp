// DEProc, the display-engine entry: the host calls it for every message of one display, or of one drawing into a
// rectangle. It makes, drives and destroys the engine that it keeps in the block's engine field, answers the
// information query itself, and turns every engine failure into the host's bail-out with the failure's code.

#include <array>
#include <cstdint>

#include "abi/Display.h"
#include "abi/HostUtility.h"
#include "abi/Linkage.h"
#include "garvel/display/VectorDisplayEngine.h"
#include "garvel/interfaces/DisplayListener.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Exception.h"

namespace {

/// Answers of the information query by index; indices 4, 6, 7 and 8 depend on the asker's first word.
constexpr std::array<std::uint32_t, 11> kInformation = {0, 128, 1392, 1400, 0, 0, 0, 0, 0, 3, 1};
constexpr std::array<std::uint32_t, 3> kInformation4 = {0x10006, 0x10007, 0x10008};
constexpr std::uint16_t kLastKnownWord = 2;
constexpr std::uint32_t kInformation6 = 15;
constexpr std::uint32_t kInformation7 = 11;
constexpr std::uint32_t kInformation8 = 0x10007;

std::uint32_t information(std::uint32_t index, const void* asker) {
  // The asker's structure begins with a 16-bit word.
  const std::uint16_t word = asker != nullptr ? *static_cast<const std::uint16_t*>(asker) : 0xFFFF;
  const bool known = word <= kLastKnownWord;
  switch (index) {
    case 4: return known ? kInformation4[word] : 0;
    case 6: return known ? kInformation6 : 0;
    case 7: return known ? kInformation7 : 0;
    case 8: return known ? kInformation8 : 0;
    default: return index < kInformation.size() ? kInformation[index] : 0;
  }
}

zvt::DisplayEngine* engineOf(const ZQRDGENINFOtag* block) {
  return block != nullptr ? static_cast<zvt::DisplayEngine*>(block->engine) : nullptr;
}

/// Destroys the block's engine, if it has one. The field is cleared at once; the engine itself may go only when
/// the message that it is handling now returns.
void destroyEngine(ZQRDGENINFOtag& block) {
  zvt::DisplayEngine* engine = engineOf(&block);
  if (engine == nullptr) return;
  block.engine = nullptr;
  engine->destroy();
  zvt::GlobalSettings::cleanup();
}

/// A new engine over the block, kept in its engine field, which owns it from here on.
zvt::DisplayEngine& createEngine(ZQRDGENINFOtag& block) {
  destroyEngine(block);
  auto* engine = new zvt::VectorDisplayEngine(block);
  block.engine = engine;
  return *engine;
}

std::uint32_t handle(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument,
                     ZQRDGENINFOtag* block, std::uint32_t& result) {
  switch (static_cast<DisplayMessage>(message)) {
    case DisplayMessage::Information: return information(argument, block);
    case DisplayMessage::Presence: return 1;
    case DisplayMessage::Ignored1:
    case DisplayMessage::Ignored2: return 0;
    default: break;
  }
  if (block == nullptr) return 0;

  switch (static_cast<DisplayMessage>(message)) {
    case DisplayMessage::Open: createEngine(*block).init(nullptr, false); return 0;
    case DisplayMessage::Close: destroyEngine(*block); return 0;
    case DisplayMessage::CloseFatal:
      if (zvt::DisplayEngine* engine = engineOf(block)) engine->closeFatal();
      destroyEngine(*block);
      return 0;
    case DisplayMessage::DrawToRectInit: {
      const auto* request = reinterpret_cast<const ZQRDDRAWTORECTtag*>(pointerArgument);
      zvt::DisplayEngine* parent = request != nullptr ? engineOf(request->parentBlock) : nullptr;
      zvt::DisplayEngine& engine = createEngine(*block);
      engine.init(parent, true);
      result = engine.processMessage(message, argument, pointerArgument);
      if (result != 0) destroyEngine(*block);
      return result;
    }
    case DisplayMessage::DrawToRectEnd: {
      zvt::DisplayEngine* engine = engineOf(block);
      if (engine == nullptr) return 0;
      result = engine->processMessage(message, argument, pointerArgument);
      destroyEngine(*block);
      return result;
    }
    default: {
      zvt::DisplayEngine* engine = engineOf(block);
      return engine != nullptr ? engine->processMessage(message, argument, pointerArgument) : 0;
    }
  }
}

}  // namespace

GARVEL_ENTRY std::uint32_t DEProc(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument,
                                  ZQRDGENINFOtag* block) {
  std::uint32_t result = 0;
  try {
    result = handle(message, argument, pointerArgument, block, result);
  } catch (const zvt::Exception& failure) {
    const auto code = static_cast<std::uint32_t>(failure.code());
    if (zvt::DisplayListener* listener = zvt::GlobalSettings::displayListener) listener->failed(code, failure.what());
    UTBailOutEx(code, 0, 0);
  }
  return result;
}
