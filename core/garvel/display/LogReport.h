// The report of what the display pipeline's components logged, drawn over the picture when the library is told to
// show errors: a count of the warnings and errors, then the messages, white on grey, or on red when there was an
// error.
#pragma once

#include "zvt/base/Log.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

/// How the count reads: the window's report says "1 warning", a drawing into a rectangle "1 warnings".
enum class CountWords { Agreeing, AlwaysPlural };

/// Draws the report with its top-left corner at (x, y) in device units, unclipped; nothing unless the library shows
/// errors and the log holds something.
void drawLogReport(GdiLayer& layer, const SimpleLog& log, GenInfo& genInfo, int x, int y, CountWords words);

}  // namespace zvt
