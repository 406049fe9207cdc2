// The codes that the engine and its host answer each other with. They are also the codes of zvt::Exception.
// A host may answer with a code that has no name here; the engine passes it on unchanged.
#pragma once

#include <cstdint>

enum class Result : std::uint32_t {
  Ok = 0,
  BadState = 9,  ///< Wrong nesting, or a call that the present state does not allow.
  OutOfMemory = 13,
  BadArgument = 15,  ///< Also a bad handle, or broken data.
  Unsupported = 18,  ///< Also a call out of order.
  Cancelled = 20,
  NotFound = 25,
  Aborted = 32,  ///< A status callback's other way of saying Cancelled.
  OutOfRange = 137,
  NoPageInfo = 147,
  Finished = 452,  ///< The section or document has ended; not a failure.
  NoValidFonts = 2819,
};
