// A closed range of values, first to last, or no range at all. Answers where a change item of a document lies.
// The creator orders the ends; the range does not check them. An empty range holds zeros, so all empty ranges
// compare and hash alike.
#pragma once

#include <cstdint>

#include "zvt/base/String.h"

namespace zvt {

template <typename T>
class Range {
public:
  /// The empty range.
  Range() = default;
  Range(T first, T last) : first_(first), last_(last), valid_(true) {}

  T first() const { return first_; }
  T last() const { return last_; }
  bool isValid() const { return valid_; }

  std::uint32_t hashCode() const { return static_cast<std::uint32_t>(first_ ^ last_); }

  bool equals(const Range& other) const {
    return valid_ == other.valid_ && first_ == other.first_ && last_ == other.last_;
  }
  bool operator==(const Range& other) const { return equals(other); }

  /// "first..last" in decimal, or "(empty)".
  String toString() const { return valid_ ? std::to_string(first_) + ".." + std::to_string(last_) : String("(empty)"); }

private:
  T first_{};
  T last_{};
  bool valid_ = false;
};

}  // namespace zvt
