// The display engine of the library: owns the display pipeline and the window system's factory of drawing layers,
// makes the vector controllers, and hands the engine-level messages (idle time, options, annotations, switching
// the display off and on) to its display controller. DEProc makes one per display and one per drawing into a
// rectangle.
#pragma once

#include <memory>

#include "garvel/display/DisplayEngine.h"
#include "garvel/display/VectorPipeline.h"
#include "zvt/device/GdiLayer.h"

namespace zvt {

class VectorDisplayController;
class VectorDrawToRectController;

class VectorDisplayEngine final : public DisplayEngine {
public:
  explicit VectorDisplayEngine(ZQRDGENINFOtag& block);
  ~VectorDisplayEngine() override;

  void init(DisplayEngine* parent, bool drawToRect) override;

  void disableDisplay() override;
  void enableDisplay() override;
  void background() override;
  void readAhead() override {}
  void closeFatal() override {}
  void exitFullScreen() {}
  void optionChanged(std::uint32_t option) override;
  void addAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation) override;
  void clearAnnotation(std::uint16_t types, const ZQRANNOTYPEStag& annotation) override;

  /// The display's box selection in logical units; false when there is none.
  bool getSelectionLU(GDIPOINTtag* start, GDIPOINTtag* end);

  VectorPipeline& pipeline() { return *pipeline_; }
  GdiFactory& factory() { return *factory_; }
  VectorDisplayController& vectorDisplayController();

protected:
  std::unique_ptr<DisplayController> createDisplayController() override;
  std::unique_ptr<DrawToRectController> createDrawToRectController() override;
  std::unique_ptr<ClipboardController> createClipboardController() override;
  void teardown() override;

private:
  struct FactoryRelease {
    void operator()(GdiFactory* factory) const;
  };

  std::unique_ptr<GdiFactory, FactoryRelease> factory_;
  std::unique_ptr<VectorPipeline> pipeline_;
};

}  // namespace zvt
