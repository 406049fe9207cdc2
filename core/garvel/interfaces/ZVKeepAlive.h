// Lets the host stop a long conversion (interface 6045, the host's). The format switch asks it at most every two
// seconds, before a run; an answer of 20 or 32 cancels the walk.
#pragma once

namespace zvt {

class ZVKeepAlive {
public:
  virtual unsigned int keepAlive(void* uniqueDocument, unsigned int, unsigned int) = 0;
};

}  // namespace zvt
