/*
 * Builds one text from a log's counts and messages and paints it as a tooltip box, lifting the
 * layer's clip region while it draws and putting it back afterwards.
 */
#include "garvel/display/LogReport.h"

#include <string>

#include "garvel/support/GlobalSettings.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/ToolTip.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

namespace {

// Only 1 takes the singular, so 0 reads as "0 warnings".
std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

std::string logReportText(const SimpleLog& log) {
  const int warnings = log.count(Severity::Warning);
  const int errors = log.count(Severity::Error);
  std::string text;
  // A log holding only entries of other severities gets no count line, just its messages.
  if (warnings + errors > 0) {
    text =
        "GARVEL pipeline: " + counted(warnings, " warning, ", " warnings, ") + counted(errors, " error\n", " errors\n");
  }
  for (const SimpleLog::Entry& entry : log.entries()) text += entry.message + "\n";
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void drawLogReport(GdiLayer& layer, const SimpleLog& log, GenInfo& genInfo, int x, int y) {
  if (!GlobalSettings::displayErrors || log.entries().empty()) return;
  const std::string text = logReportText(log);
  const bool failed = log.count(Severity::Error) > 0;
  const auto kept = layer.regionFactory().createRegion(layer);
  layer.saveClipRegion(*kept);
  // Declared after kept, so it runs while the saved region still exists, also when the drawing
  // throws; without it, later drawing on the layer would go unclipped.
  const ScopeExit restore([&] { layer.selectClipRegion(*kept, RegionMode::Copy); });
  layer.removeClipRegion();
  ToolTip report(genInfo);
  report.setText(toUtf16(text));
  report.setTextColor(GlobalSettings::logTextColor);
  report.setBackground(
      Brush(failed ? GlobalSettings::errorBackgroundColor : GlobalSettings::warningBackgroundColor, 0));
  report.setBorder(Pen(GlobalSettings::logTextColor, 0));
  report.draw(layer, x, y, static_cast<std::uint32_t>(ZVAlignPointtag::TopLeft));
}

}  // namespace zvt
