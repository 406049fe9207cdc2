#include "garvel/display/LogReport.h"

#include <string>

#include "garvel/support/GlobalSettings.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/ToolTip.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

namespace {

std::string counted(int count, const char* one, const char* many, CountWords words) {
  return std::to_string(count) + (count == 1 && words == CountWords::Agreeing ? one : many);
}

}  // namespace

void drawLogReport(GdiLayer& layer, const SimpleLog& log, GenInfo& genInfo, int x, int y, CountWords words) {
  if (!GlobalSettings::displayErrors || log.entries().empty()) return;
  const int warnings = log.count(Severity::Warning);
  const int errors = log.count(Severity::Error);
  std::string text;
  if (warnings + errors > 0) {
    text = "GARVEL pipeline: " + counted(warnings, " warning, ", " warnings, ", words) +
           counted(errors, " error\n", " errors\n", words);
  }
  for (const SimpleLog::Entry& entry : log.entries()) text += entry.message + "\n";
  if (!text.empty() && text.back() == '\n') text.pop_back();

  const auto kept = layer.regionFactory().createRegion(layer);
  layer.saveClipRegion(*kept);
  const ScopeExit restore([&] { layer.selectClipRegion(*kept, RegionMode::Copy); });
  layer.removeClipRegion();
  ToolTip report(genInfo);
  report.setText(toUtf16(text));
  report.setTextColor(GlobalSettings::logTextColor);
  report.setBackground(
      Brush(errors > 0 ? GlobalSettings::errorBackgroundColor : GlobalSettings::warningBackgroundColor, 0));
  report.setBorder(Pen(GlobalSettings::logTextColor, 0));
  report.draw(layer, x, y, static_cast<std::uint32_t>(ZVAlignPointtag::TopLeft));
}

}  // namespace zvt
