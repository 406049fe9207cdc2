// The command's own words for the engine's messages that speak of the engine's insides: what in the document is
// wrong, by the names of its items and fields, before the engine's text, which follows as it is.
#pragma once

#include <string>

namespace cli {

/// The line with a known engine message at its end put as "WORDS (engine: MESSAGE)", the command's words for it
/// first; the line as it is when it ends in no message that the command has words for.
std::string inPlainWords(const std::string& line);

/// Each line of `lines` so.
std::string warningsInPlainWords(const std::string& lines);

}  // namespace cli
