// A lock that the thread holding it may take again, as the debug streams' getters do when one calls the other.
#pragma once

#include <mutex>

namespace zvt {

class Mutex {
public:
  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

private:
  std::recursive_mutex mutex_;
};

}  // namespace zvt
