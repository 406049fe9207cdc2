// The report of what the display pipeline's components logged, drawn over the picture when the library is told to
// show errors: a count of the warnings and errors, then the messages, white on grey, or on red when there was an
// error.
#pragma once

#include <string>

#include "zvt/base/Log.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

/// The report's text: "GARVEL pipeline: 1 warning, 2 errors", then each message on a line of its own; empty for an
/// empty log. The counts agree with their numbers on every road.
std::string logReportText(const SimpleLog& log);

/// Draws the report with its top-left corner at (x, y) in device units, unclipped; nothing unless the library shows
/// errors and the log holds something.
void drawLogReport(GdiLayer& layer, const SimpleLog& log, GenInfo& genInfo, int x, int y);

}  // namespace zvt
