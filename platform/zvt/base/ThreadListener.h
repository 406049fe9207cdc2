// A listener that hears, on its thread while it lives, what some code there tells it.
#pragma once

namespace zvt {

/// The base of a listener of kind `Listener`: the latest one made on a thread is the one that hears, and gives way
/// to the one before it when it goes, so listeners nest as the scopes that make them do.
template <typename Listener>
class ThreadListener {
public:
  ThreadListener(const ThreadListener&) = delete;
  ThreadListener& operator=(const ThreadListener&) = delete;

  /// The listener that hears on this thread, or null.
  static Listener* current() { return static_cast<Listener*>(current_); }

protected:
  // Kept as the base until it is asked for: while the base is made, the listener it begins is not yet one.
  ThreadListener() : previous_(current_) { current_ = this; }
  ~ThreadListener() { current_ = previous_; }

private:
  ThreadListener* previous_;
  static inline thread_local ThreadListener* current_ = nullptr;
};

}  // namespace zvt
