#include "zvt/base/Log.h"

#include <algorithm>

namespace zvt {

void SimpleLog::log(Severity severity, std::string_view message) { entries_.push_back({severity, String(message)}); }

int SimpleLog::count(Severity severity) const {
  return static_cast<int>(std::ranges::count(entries_, severity, &Entry::severity));
}

void MultiLog::log(Severity severity, std::string_view message) {
  for (Log* listener : listeners_) listener->log(severity, message);
}

}  // namespace zvt
