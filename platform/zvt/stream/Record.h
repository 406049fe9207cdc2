// The one way to read the bytes of a chunk stream record. Documents come from outside: a record may be shorter than
// its kind says, or give counts that its bytes cannot hold. Every read is checked against the record's length, and a
// read that does not fit throws code 15 before anything has used the record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "zvt/base/Exception.h"

namespace zvt {

class Record {
public:
  Record() = default;
  Record(const void* data, std::size_t size) : bytes_(static_cast<const std::byte*>(data), data ? size : 0) {}
  /// Over any contiguous bytes: a span, a vector, an array of bytes or of 8-bit integers.
  template <std::ranges::contiguous_range Bytes>
  requires(sizeof(std::ranges::range_value_t<Bytes>) == 1) Record(const Bytes& bytes)
      : Record(std::ranges::data(bytes), std::ranges::size(bytes)) {}

  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  std::span<const std::byte> bytes() const { return bytes_; }

  bool holds(std::size_t offset, std::size_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  template <typename T>
  bool holds(std::size_t offset = 0) const {
    return holds(offset, sizeof(T));
  }

  /// The value of type T at `offset`; throws code 15 when the record ends before it does.
  template <typename T>
  T read(std::size_t offset = 0) const {
    static_assert(std::is_trivially_copyable_v<T>);
    require(offset, sizeof(T));
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }

  /// The n-th 32-bit word.
  std::uint32_t word(std::size_t n) const { return read<std::uint32_t>(n * 4); }
  std::int32_t signedWord(std::size_t n) const { return read<std::int32_t>(n * 4); }

  /// `count` values of type T from `offset`. A negative count means none; a count that the record cannot hold
  /// throws code 15.
  template <typename T>
  std::vector<T> readArray(std::size_t offset, std::int64_t count) const {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count <= 0) return {};
    const auto n = static_cast<std::uint64_t>(count);
    if (n > bytes_.size() / sizeof(T)) throwShort(offset, bytes_.size() + 1);
    require(offset, static_cast<std::size_t>(n) * sizeof(T));
    std::vector<T> values(static_cast<std::size_t>(n));
    std::memcpy(values.data(), bytes_.data() + offset, values.size() * sizeof(T));
    return values;
  }

  /// As many whole values of type T as follow `offset`.
  template <typename T>
  std::vector<T> readRest(std::size_t offset) const {
    if (offset > bytes_.size()) return {};
    return readArray<T>(offset, static_cast<std::int64_t>((bytes_.size() - offset) / sizeof(T)));
  }

  /// The bytes from `offset` on, `length` of them.
  Record sub(std::size_t offset, std::size_t length) const {
    require(offset, length);
    return Record(bytes_.subspan(offset, length));
  }
  /// The bytes from `offset` to the end; none when the record ends before `offset`.
  Record rest(std::size_t offset) const { return offset >= bytes_.size() ? Record() : Record(bytes_.subspan(offset)); }

private:
  void require(std::size_t offset, std::size_t length) const {
    if (!holds(offset, length)) throwShort(offset, length);
  }
  [[noreturn]] void throwShort(std::size_t offset, std::size_t length) const;

  std::span<const std::byte> bytes_;
};

}  // namespace zvt
