// A fixed-length array that checks every index. Elements start zeroed (null pointers, zero numbers) and the length
// never changes; growing is the business of ArrayList, which builds a longer array and copies into it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>

#include "zvt/base/Exception.h"

namespace zvt {

template <typename T>
class Array {
public:
  /// A length below 1 makes an array without elements.
  explicit Array(int length)
      : length_(std::max(length, 0)), elements_(length_ > 0 ? std::make_unique<T[]>(size()) : nullptr) {}

  int length() const { return length_; }

  T& get(int i) {
    check(i, "Array.get(): requested index is out of range");
    return elements_[i];
  }
  const T& get(int i) const {
    check(i, "Array.get(): requested index is out of range");
    return elements_[i];
  }

  void set(int i, T value) {
    check(i, "Array.set: requested index is out of range");
    elements_[i] = std::move(value);
  }

  /// Copies the whole source to the start of this array, or nothing when it does not fit.
  void copyFromArray(const Array& source) {
    if (source.length() > length())
      throw Exception(Result::OutOfRange, "Array.copyFromArray: copy operation would exceed destination array length");
    std::ranges::copy(source.elements(), elements_.get());
  }

  /// Element by element with the element type's own equality, so a NaN never matches; an array always equals itself.
  bool equals(const Array& other) const { return this == &other || std::ranges::equal(elements(), other.elements()); }
  bool operator==(const Array& other) const { return equals(other); }

  std::span<T> elements() { return {elements_.get(), size()}; }
  std::span<const T> elements() const { return {elements_.get(), size()}; }

private:
  std::size_t size() const { return static_cast<std::size_t>(length_); }

  void check(int i, const char* message) const {
    if (i < 0 || i >= length()) throw Exception(Result::OutOfRange, message);
  }

  int length_;
  std::unique_ptr<T[]> elements_;  // value-initialised, so zeroed
};

}  // namespace zvt
