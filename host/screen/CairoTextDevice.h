// Text of the host's text functions, drawn on the screen: the runs that Pango laid out go onto the device context
// that the block's page information names as current, through that context's mapping and clip. A block whose
// current context is not one of this host's draws nothing.
#pragma once

#include <cairo.h>

#include "abi/GenInfo.h"
#include "host/screen/DeviceContext.h"
#include "host/text/TextDevice.h"

namespace host {

class CairoTextDevice final : public TextDevice {
public:
  explicit CairoTextDevice(const ZQRDGENINFOtag& block) : block_(block) {}

  void drawRun(const TextPlacement& placement, const TextRun& run) override;
  void fillRect(const TextPlacement& placement, double left, double top, double width, double height,
                ColorRef color) override;
  void placeText(const TextPlacement& placement, double width, double height) override;
  void closeText() override;

private:
  /// The current device context with Cairo set up to draw in layout units; null when there is nowhere to draw.
  DeviceContext* begin(const TextPlacement& placement);
  /// The map from layout units to device pixels; false when the placement puts the text nowhere Cairo can draw.
  bool toDevice(const DeviceContext& device, const TextPlacement& placement, cairo_matrix_t& matrix) const;
  DeviceContext* currentDevice() const;
  void end(DeviceContext& device);

  const ZQRDGENINFOtag& block_;
};

}  // namespace host
