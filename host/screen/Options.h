// The stand-in host's options of one display: values by option id, read and written through the block's option
// callbacks. A read of an option that was never set leaves the caller's default in the buffer and answers 0. A write
// of size 0 stores the option's own size where the host knows it (the zoom command's 32 bits), else nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "abi/GenInfo.h"

namespace host {

class Options {
public:
  template <typename T>
  void set(std::uint32_t option, const T& value) {
    auto& bytes = values_[option];
    bytes.resize(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
  }
  /// The option's value, or `preset` when it was never set.
  template <typename T>
  T get(std::uint32_t option, T preset = {}) const {
    read(option, sizeof(T), &preset);
    return preset;
  }

  bool read(std::uint32_t option, std::uint32_t size, void* value) const;
  void write(std::uint32_t option, std::uint32_t size, const void* value);

  /// Installs the callbacks in the block, whose `component` field then points to these options.
  void install(ZQRDGENINFOtag& block);

private:
  std::map<std::uint32_t, std::vector<std::uint8_t>> values_;
};

}  // namespace host
