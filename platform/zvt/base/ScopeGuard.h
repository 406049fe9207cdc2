// Guards that undo something on every way out of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace zvt {

/// Runs an action at the end of the scope, unless dismissed. The action must not throw.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) action_();
  }

  void dismiss() { armed_ = false; }

private:
  Action action_;
  bool armed_ = true;
};

/// Gives a variable a value until the end of the scope.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

private:
  T& variable_;
  T saved_;
};

}  // namespace zvt
