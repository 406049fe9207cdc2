// The engine's view of the host's general-information block: the fields and callbacks it reads, by name. The block
// stays the host's; the wrapper only refers to it.
#pragma once

#include <cstdint>

#include "abi/GenInfo.h"

namespace zvt {

class GenInfo {
public:
  explicit GenInfo(ZQRDGENINFOtag& block) : block_(block) {}

  ZQRDGENINFOtag& block() const { return block_; }
  std::uint64_t chunker() const { return block_.chunker; }

  /// Sends a message through the parent callback; 18 when the host installed none.
  std::uint32_t sendParent(std::uint32_t message, std::uint16_t argument, void* pointer) const;
  /// Reads a host option into `value`, which holds the default beforehand; false without a callback or on failure.
  bool getOption(std::uint32_t option, std::uint32_t size, void* value) const;
  bool setOption(std::uint32_t option, std::uint32_t size, void* value) const;
  /// Whether the host lets the work go on: 0 does, 20 and 32 stop.
  std::uint32_t status() const { return block_.status != nullptr ? block_.status(&block_) : 0; }

  /// Entry `index` of the page-information table, which grows to hold it: 32 entries first, then doubling, new
  /// entries zero. Throws code 13 when the table cannot grow and 147 when it cannot be locked.
  ZQRPAGEINFOtag pageInfo(std::uint32_t index) const;

private:
  ZQRDGENINFOtag& block_;
};

}  // namespace zvt
