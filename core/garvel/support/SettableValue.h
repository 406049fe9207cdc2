// A value with a flag that says whether it was ever given. Collected settings are applied only where they were set,
// so that whatever a stream leaves out keeps the receiver's own default. Unlike an optional, the value stays stored
// and readable while the flag is clear: clearing forgets that it was given, not what it was.
#pragma once

#include <utility>

namespace zvt {

template <typename T>
class SettableValue {
public:
  /// Zero, not set.
  SettableValue() : value_() {}
  /// A starting value that still counts as not set.
  explicit SettableValue(T initial) : value_(std::move(initial)) {}

  void set(T value) {
    value_ = std::move(value);
    set_ = true;
  }
  void clear() { set_ = false; }

  bool isSet() const { return set_; }
  const T& value() const { return value_; }

  /// Overwrites `target` with the value when it was set and leaves the target's own default otherwise.
  void applyTo(T& target) const {
    if (set_) target = value_;
  }

private:
  T value_;
  bool set_ = false;
};

}  // namespace zvt
