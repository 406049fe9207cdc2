// Text as SVG: the host's text functions lay text out with Pango and hand each run here, where it becomes a real,
// selectable <text> element of the current drawing, at the x that the layout gave the run.
#pragma once

#include "host/svg/SvgDocument.h"
#include "host/text/TextDevice.h"

namespace host::svg {

class SvgTextDevice final : public TextDevice {
public:
  explicit SvgTextDevice(SvgDocument& document) : document_(document) {}

  void drawRun(const TextPlacement& placement, const TextRun& run) override;
  void fillRect(const TextPlacement& placement, double left, double top, double width, double height,
                ColorRef color) override;

private:
  bool outOfSight(const TextPlacement& placement, const TextRun& run);
  void writeSmallCapitals(pugi::xml_node text, const TextRun& run);

  SvgDocument& document_;
  /// The element of the run drawn last, which a run that continues its last cluster joins.
  pugi::xml_node last_;
};

/// The SVG transform of a placement: to its point, turned, then scaled; empty for none at all.
std::string placementTransform(const TextPlacement& placement);

}  // namespace host::svg
