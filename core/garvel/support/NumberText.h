// Reading a decimal number out of a bounded text, and appending to a text that has a capacity.
//
// The parser reads  blanks* [+-] digits* [. digits*] [(e|E) [+-] digits+]  from at most `limit` characters and never
// fails: whatever is not part of a number ends it, and the end pointer tells the caller how far it got. The value
// is built as I + F / D in double precision and then scaled by 10 once per unit of the exponent, one multiplication
// or division at a time, so a number reads back exactly as the documents that carry it were written against.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

#include "zvt/base/String.h"

namespace zvt {

/// The window a negative limit gives.
inline constexpr int kDefaultNumberTextLimit = 128;

/// Reads a number from the first `limit` characters of `text` (128 when negative). A NUL ends the number. `end`, when
/// given, receives the first character not consumed; it is left alone when the window holds only blanks, or ends
/// right after the sign, and the result is then 0.
template <typename Real = double, typename Char>
Real CPPUTILFloatFromString(const Char* text, int limit = -1, const Char** end = nullptr) {
  const int window = limit < 0 ? kDefaultNumberTextLimit : limit;
  int at = 0;
  const auto more = [&] { return at < window; };
  const auto isDigit = [&] { return more() && text[at] >= '0' && text[at] <= '9'; };
  const auto digit = [&] { return static_cast<int>(text[at] - '0'); };

  while (more() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  if (!more()) return 0;
  const bool negative = text[at] == '-';
  if (text[at] == '-' || text[at] == '+') {
    ++at;
    if (!more()) return 0;
  }

  double integer = 0;
  for (; isDigit(); ++at) integer = integer * 10 + digit();
  double fraction = 0;
  double divisor = 1;
  if (more() && text[at] == '.') {
    for (++at; isDigit(); ++at) {
      fraction = fraction * 10 + digit();
      divisor *= 10;
    }
  }

  // The exponent stops growing at the largest int: by then the scaling has long reached infinity or zero.
  int exponent = 0;
  if (more() && (text[at] == 'e' || text[at] == 'E') && at + 1 < window) {
    const Char next = text[at + 1];
    const bool isSign = next == '-' || next == '+';
    if (isSign || (next >= '0' && next <= '9')) {
      at += isSign ? 2 : 1;
      constexpr int kMaxExponent = std::numeric_limits<int>::max();
      for (; isDigit(); ++at)
        exponent = exponent > (kMaxExponent - digit()) / 10 ? kMaxExponent : exponent * 10 + digit();
      if (next == '-') exponent = -exponent;
    }
  }

  double value = integer + fraction / divisor;
  if (negative) value = -value;
  // Once the value is zero or infinite, further steps cannot change it.
  const auto settled = [&] { return value == 0 || std::isinf(value); };
  for (int step = 0; step < exponent && !settled(); ++step) value *= 10.0;
  for (int step = 0; step > exponent && !settled(); --step) value /= 10.0;

  if (end) *end = text + at;
  return static_cast<Real>(value);
}

/// Appends a NUL-terminated text, cut to what fits in `capacity` characters in all; a null text appends nothing.
inline String& append(String& target, const char* text, std::size_t capacity = String::npos) {
  if (!text || target.size() >= capacity) return target;
  const std::string_view addition(text);
  target.append(addition.substr(0, capacity - target.size()));
  return target;
}

}  // namespace zvt
