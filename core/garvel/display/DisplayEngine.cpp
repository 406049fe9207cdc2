/*
 * Routes host messages to three owned controllers or to the engine's own virtual methods, and puts
 * off the engine's deletion while a message is running. processMessage counts the message in, lets
 * route do the work and counts it out again. init has to run before a message can reach a
 * controller, since until then all three pointers are empty.
 */
#include "garvel/display/DisplayEngine.h"

#include "garvel/display/Controllers.h"
#include "zvt/base/Exception.h"

namespace zvt {

namespace {

struct MouseArguments {
  std::uint16_t keys;
  std::int16_t x;
  std::int16_t y;
};

// Both coordinates travel in the low 32 bits of the pointer argument, x in the lower half and y
// above it. The signed 16-bit casts keep positions left of or above the window negative:
// 0xFFF60014 gives x = 20 and y = -10.
MouseArguments mouse(std::uint32_t argument, std::uint64_t pointerArgument) {
  return {static_cast<std::uint16_t>(argument), static_cast<std::int16_t>(pointerArgument & 0xFFFF),
          static_cast<std::int16_t>((pointerArgument >> 16) & 0xFFFF)};
}

/// The host record that a message's pointer argument points to.
template <typename T>
T& record(std::uint64_t pointerArgument) {
  if (pointerArgument == 0) throw Exception(Result::BadArgument, "DisplayEngine::processMessage: missing record");
  return *reinterpret_cast<T*>(pointerArgument);
}

// Unlike record, this lets a zero argument through as a null pointer. It serves messages whose
// receiver takes a pointer, so testing for null is left to that receiver.
template <typename T>
T* pointer(std::uint64_t pointerArgument) {
  return reinterpret_cast<T*>(pointerArgument);
}

std::uint32_t flag(bool value) { return value ? 1 : 0; }

}  // namespace

DisplayEngine::DisplayEngine(ZQRDGENINFOtag& block) : genInfo_(block) {}

DisplayEngine::~DisplayEngine() = default;

void DisplayEngine::init(DisplayEngine*, bool) {
  displayController_ = createDisplayController();
  if (!displayController_) throw Exception(Result::Unsupported, "Failed to create display controller");
  drawToRectController_ = createDrawToRectController();
  if (!drawToRectController_) throw Exception(Result::Unsupported, "Failed to create drawtorect controller");
  clipboardController_ = createClipboardController();
  if (!clipboardController_) throw Exception(Result::Unsupported, "Failed to create clipboard controller");
}

void DisplayEngine::destroy() {
  // A count above zero means that processMessage is still on the stack and will touch this object
  // again, so deleting it now would leave a dangling this.
  if (busyCount_ > 0) {
    destroyPending_ = true;
    return;
  }
  finish();
}

// The engine must have been made with new, because self deletes it when this scope ends. Callers
// may not touch a member once this returns.
void DisplayEngine::finish() {
  // Deleted even when the teardown throws.
  const std::unique_ptr<DisplayEngine> self(this);
  destroyPending_ = false;
  teardown();
}

std::uint32_t DisplayEngine::processMessage(std::uint16_t message, std::uint32_t argument,
                                            std::uint64_t pointerArgument) {
  // Nested calls count too. If the host sends another message from inside one, the count goes 1,
  // 2, 1, 0, and a destroy() asked for at 2 takes effect only when it is back at 0.
  ++busyCount_;
  const auto leave = [this] {
    if (--busyCount_ == 0 && destroyPending_) finish();
  };
  // The answer is kept in a local because leave() may delete the engine.
  std::uint32_t result = 0;
  try {
    result = route(message, argument, pointerArgument);
  } catch (...) {
    // The count must fall on this way out too; otherwise it would stay above zero and a pending
    // destroy() would not be carried out.
    leave();
    throw;
  }
  leave();
  return result;
}

// Two switches split the messages by what they need. The first covers those that work without a
// display controller; what it does not name goes on to the second, which is reached only when that
// controller exists. Messages unknown to both are answered with Ok.
std::uint32_t DisplayEngine::route(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument) {
  // The word of a message that answers nothing else.
  constexpr auto ok = static_cast<std::uint32_t>(Result::Ok);
  const auto shortArgument = static_cast<std::uint16_t>(argument);

  switch (static_cast<DisplayMessage>(message)) {
    case DisplayMessage::AddAnnotation:
      addAnnotation(shortArgument, record<const ZQRANNOTYPEStag>(pointerArgument));
      return ok;
    case DisplayMessage::ClearAnnotation:
      clearAnnotation(shortArgument, record<const ZQRANNOTYPEStag>(pointerArgument));
      return ok;
    case DisplayMessage::ReadAhead: readAhead(); return ok;
    case DisplayMessage::CloseFatal: closeFatal(); return ok;
    case DisplayMessage::Background: background(); return ok;
    case DisplayMessage::OptionChanged: optionChanged(static_cast<std::uint32_t>(pointerArgument)); return ok;
    case DisplayMessage::RenderData: return renderData(record<ZQRDRENDERDATAtag>(pointerArgument));
    case DisplayMessage::DrawToRectInit:
      // The display is turned off here and on again by DrawToRectEnd, so the map and draw messages
      // between them run with it off.
      disableDisplay();
      return drawToRectController_ != nullptr ? drawToRectController_->init(record<ZQRDDRAWTORECTtag>(pointerArgument))
                                              : ok;
    case DisplayMessage::DrawToRectMap:
      return drawToRectController_ != nullptr ? drawToRectController_->map(record<ZQRDDRAWTORECTtag>(pointerArgument))
                                              : ok;
    case DisplayMessage::DrawToRectDraw:
      return drawToRectController_ != nullptr ? drawToRectController_->draw(record<ZQRDDRAWTORECTtag>(pointerArgument))
                                              : ok;
    case DisplayMessage::DrawToRectEnd:
      // Afterwards the member is empty, so a later map or draw message finds no controller and is
      // answered with Ok.
      if (drawToRectController_ != nullptr) {
        // The controller goes with its last message, also when that fails.
        const std::unique_ptr<DrawToRectController> controller = std::move(drawToRectController_);
        controller->deinit(record<ZQRDDRAWTORECTtag>(pointerArgument));
      }
      enableDisplay();
      return ok;
    default: break;
  }

  DisplayController* display = displayController_.get();
  if (display == nullptr) return ok;
  const MouseArguments m = mouse(argument, pointerArgument);
  switch (static_cast<DisplayMessage>(message)) {
    case DisplayMessage::SelectAll: display->selectAll(); return ok;
    case DisplayMessage::FindPosition: return display->findPosition(record<ZQRVWFINDPOSITION41tag>(pointerArgument));
    case DisplayMessage::DisplayPosition:
      return display->displayPosition(record<const ZQRVWDISPLAYPOSITION41tag>(pointerArgument));
    case DisplayMessage::VerticalScroll:
      display->verticalScroll(shortArgument, static_cast<std::int32_t>(pointerArgument & 0xFFFFFFFF));
      return ok;
    case DisplayMessage::HorizontalScroll:
      display->horizontalScroll(shortArgument, static_cast<std::int32_t>(pointerArgument & 0xFFFFFFFF));
      return ok;
    case DisplayMessage::MouseMove: display->mouseMove(m.keys, m.x, m.y); return ok;
    case DisplayMessage::LeftButtonDown: display->leftButtonDown(m.keys, m.x, m.y); return ok;
    case DisplayMessage::LeftButtonDoubleClick: display->leftButtonDoubleClick(m.keys, m.x, m.y); return ok;
    case DisplayMessage::LeftButtonUp: display->leftButtonUp(m.keys, m.x, m.y); return ok;
    case DisplayMessage::RightButtonDown: display->rightButtonDown(m.keys, m.x, m.y); return ok;
    case DisplayMessage::RightButtonDoubleClick: display->rightButtonDoubleClick(m.keys, m.x, m.y); return ok;
    case DisplayMessage::RightButtonUp: display->rightButtonUp(m.keys, m.x, m.y); return ok;
    case DisplayMessage::KeyDown: display->keyDown(argument, static_cast<std::uint16_t>(pointerArgument)); return ok;
    case DisplayMessage::Update:
    case DisplayMessage::UpdateAgain: display->updateRect(record<const GDIRECTtag>(pointerArgument)); return ok;
    case DisplayMessage::Size: display->size(record<const GDIRECTtag>(pointerArgument)); return ok;
    case DisplayMessage::DocDimensions: display->getDocDimensions(pointer<tagLONGPOINT>(pointerArgument)); return ok;
    case DisplayMessage::DocOrigin: display->getDocOrigin(pointer<tagLONGPOINT>(pointerArgument)); return ok;
    case DisplayMessage::Activate: display->activate(static_cast<std::int16_t>(argument)); return ok;
    case DisplayMessage::PointInSelection: return flag(display->queryPointInSelection(m.keys, m.x, m.y));
    case DisplayMessage::IdealWindowSize:
      return flag(display->getIdealWindowSize(pointer<tagLONGPOINT>(pointerArgument)));
    case DisplayMessage::PageDimensions:
      display->getPageDimensions(shortArgument, pointer<tagLONGPOINT>(pointerArgument));
      return ok;
    case DisplayMessage::CurrentPage: return display->getCurrentPageNumber();
    default: return ok;
  }
}

// The display is off while the controller renders, and the catch block turns it on before the
// exception goes on, so the two calls stay paired however rendering ends. The answer is 1 for
// rendered data, 0 for none or for a missing controller.
std::uint32_t DisplayEngine::renderData(ZQRDRENDERDATAtag& request) {
  if (clipboardController_ == nullptr) return 0;
  disableDisplay();
  bool rendered = false;
  try {
    rendered = clipboardController_->renderData(request);
  } catch (...) {
    enableDisplay();
    throw;
  }
  enableDisplay();
  return flag(rendered);
}

}  // namespace zvt
