// Integer arithmetic that is defined for every input. Any number may arrive in a document, so a result that does not
// fit stops at the nearest one that does.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace zvt {

template <std::integral To = int, std::integral From>
constexpr To saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

/// Truncates toward zero. NaN gives 0.
template <std::integral To = int, std::floating_point From>
constexpr To saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

constexpr int addSat(int a, int b) { return saturate(std::int64_t{a} + b); }
constexpr int subSat(int a, int b) { return saturate(std::int64_t{a} - b); }
constexpr int mulSat(int a, int b) { return saturate(std::int64_t{a} * b); }
constexpr int negSat(int a) { return subSat(0, a); }
constexpr int absSat(int a) { return a < 0 ? negSat(a) : a; }

/// value * numerator / denominator, truncated toward zero. A denominator of 0 gives 0.
constexpr int mulDiv(int value, int numerator, int denominator) {
  return denominator == 0 ? 0 : saturate(std::int64_t{value} * numerator / denominator);
}

/// (a + b) / 2, truncated toward zero.
constexpr int middle(int a, int b) { return static_cast<int>((std::int64_t{a} + b) / 2); }

}  // namespace zvt
