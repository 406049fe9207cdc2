// The host's own words for the engine's messages that speak of the engine's insides: what in the document is wrong,
// by the names of its items and fields, before the engine's text, which follows as it is. The export road speaks so
// in its warnings and failures, so that every host built on it says the same. A message that needs words is one row
// of the table in EngineWords.cpp.
#pragma once

#include <string>

namespace host {

/// The line with a known engine message at its end put as "WORDS (engine: MESSAGE)", the host's words for it
/// first; the line as it is when it ends in no message that the host has words for.
std::string inPlainWords(const std::string& line);

}  // namespace host
