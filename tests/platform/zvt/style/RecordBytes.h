// Builds the bytes of a host record followed by its trailing data, as a chunk-stream item carries them.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

namespace zvt::test {

class RecordBytes {
public:
  template <typename T>
  RecordBytes& add(const T& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
    return *this;
  }

  std::vector<std::byte> bytes() const { return bytes_; }
  /// The same bytes less the last `count`, as a record cut short.
  std::vector<std::byte> shortBy(std::size_t count) const {
    return {bytes_.data(), bytes_.data() + bytes_.size() - count};
  }

private:
  std::vector<std::byte> bytes_;
};

}  // namespace zvt::test
