// What a host hears from the display as it draws, when it asks to: every entry that a display pipeline logs, as it
// is logged, and the words of each failure with which the display entry gives up on a message. The display messages
// answer codes alone, and the log report is a picture; this is how a host tells its user, in words, what the very
// drawing that it shows met, without drawing it a second time.
//
// A host sets GlobalSettings::displayListener; the library never sets it. The listener must outlive every message
// sent while it is set.
#pragma once

#include <cstdint>
#include <string_view>

#include "zvt/base/Log.h"

namespace zvt {

class DisplayListener : public Log {
public:
  /// Told just before the display entry bails out with `code`: the failure's own words.
  virtual void failed(std::uint32_t code, std::string_view words) = 0;
};

}  // namespace zvt
