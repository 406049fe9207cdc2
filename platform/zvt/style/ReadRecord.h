// Reading host records out of the bytes of a chunk-stream item. Items come from documents, so every read is
// checked against the item's size and copied out rather than cast in place.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "zvt/base/Exception.h"

namespace zvt::style {

inline void requireBytes(std::span<const std::byte> bytes, std::size_t offset, std::size_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) {
    throw Exception(Result::BadArgument, "Style record is shorter than its contents");
  }
}

template <typename T>
requires std::is_trivially_copyable_v<T> T readRecord(std::span<const std::byte> bytes, std::size_t offset) {
  requireBytes(bytes, offset, sizeof(T));
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

/// A count read from a record: a negative one means none.
inline std::size_t countOf(std::int32_t count) { return count < 0 ? 0 : static_cast<std::size_t>(count); }

}  // namespace zvt::style
