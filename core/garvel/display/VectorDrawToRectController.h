// Draws the document's picture, or the part of it that the user selected in the window, into a rectangle of a host
// output device, for printing and the like. Messages 10360 (init), 10361 (map), 10362 (draw) and 10367 (end) of a
// draw-to-rectangle engine, which has its own block and pipeline, come here. Drawing is synchronous: one draw runs
// the pipeline to its end, unless the host's status callback cancels it first.
#pragma once

#include <memory>

#include "garvel/display/Controllers.h"
#include "zvt/device/GdiLayer.h"

namespace zvt {

class VectorDisplayEngine;
class VectorPipeline;

class VectorDrawToRectController final : public DrawToRectController {
public:
  explicit VectorDrawToRectController(VectorDisplayEngine& engine);

  /// Equal points leave no selection.
  void setSelectionLU(const GDIPOINTtag& start, const GDIPOINTtag& end);

  std::uint32_t init(ZQRDDRAWTORECTtag& request) override;
  std::uint32_t map(ZQRDDRAWTORECTtag& request) override;
  std::uint32_t draw(ZQRDDRAWTORECTtag& request) override;
  std::uint32_t deinit(ZQRDDRAWTORECTtag& request) override;

private:
  /// A layer over the host's output device context, asked for the layer option when the host wants that.
  std::unique_ptr<GdiLayer> makeLayer();
  void drawRendered(ZQRDDRAWTORECTtag& request, GdiLayer& layer);
  void drawBackground(const ZQRDDRAWTORECTtag& request, GdiLayer& layer);
  void displayLogReport(GdiLayer& layer);
  std::uint32_t mapToFit(ZQRDDRAWTORECTtag& request);
  std::uint32_t mapWithMargins(ZQRDDRAWTORECTtag& request);

  VectorDisplayEngine& engine_;
  VectorPipeline& pipeline_;
  GDIPOINTtag selectionStart_{1, 1};
  GDIPOINTtag selectionEnd_{1, 1};
  bool hasSelection_ = false;
  GDIRECTtag pageRect_{0, 0, 0, 0};
  int resolutionX_ = 0;
  int resolutionY_ = 0;
};

}  // namespace zvt
