// The abstract display engine: what DEProc drives for one display or one drawing into a rectangle. It owns the
// three controllers and routes every message that DEProc does not answer itself to one of them or to itself.
//
// Deletion waits for the outermost message. A controller may call back into the host, and the host may send further
// messages from inside such a call, closing the engine among them; destroy() then only marks the engine, and the
// outermost processMessage tears it down on its way out, also when an exception leaves it.
#pragma once

#include <cstdint>
#include <memory>

#include "abi/Display.h"
#include "abi/Records.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

class DisplayController;
class DrawToRectController;
class ClipboardController;

class DisplayEngine {
public:
  explicit DisplayEngine(ZQRDGENINFOtag& block);
  DisplayEngine(const DisplayEngine&) = delete;
  DisplayEngine& operator=(const DisplayEngine&) = delete;
  virtual ~DisplayEngine();

  /// Makes the three controllers; throws code 18 when a factory makes none.
  virtual void init(DisplayEngine* parent, bool drawToRect);
  /// Releases what the engine holds and deletes it, or, while a message is being handled, marks it so that the
  /// outermost message does both on its way out. The engine must not be used by its caller afterwards.
  void destroy();

  virtual void disableDisplay() = 0;
  virtual void enableDisplay() = 0;
  virtual void background() = 0;
  virtual void readAhead() = 0;
  virtual void closeFatal() = 0;
  virtual void optionChanged(std::uint32_t option) = 0;
  virtual void addAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation) = 0;
  virtual void clearAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation) = 0;

  std::uint32_t processMessage(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument);

  GenInfo& genInfo() { return genInfo_; }

protected:
  virtual std::unique_ptr<DisplayController> createDisplayController() = 0;
  virtual std::unique_ptr<DrawToRectController> createDrawToRectController() = 0;
  virtual std::unique_ptr<ClipboardController> createClipboardController() = 0;
  /// Releases what the engine holds, before it is deleted.
  virtual void teardown() {}

  DisplayController* displayController() const { return displayController_.get(); }
  DrawToRectController* drawToRectController() const { return drawToRectController_.get(); }

private:
  std::uint32_t route(std::uint16_t message, std::uint32_t argument, std::uint64_t pointerArgument);
  std::uint32_t renderData(ZQRDRENDERDATAtag& request);
  /// Tears the engine down and deletes it.
  void finish();

  GenInfo genInfo_;
  std::unique_ptr<DisplayController> displayController_;
  std::unique_ptr<DrawToRectController> drawToRectController_;
  std::unique_ptr<ClipboardController> clipboardController_;
  std::uint32_t busyCount_ = 0;
  bool destroyPending_ = false;
};

}  // namespace zvt
