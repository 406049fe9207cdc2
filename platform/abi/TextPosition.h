// Where things stand in a document's chunk stream.
#pragma once

#include <cstdint>

/// Names an item of the stream: its run in the upper 16 bits, its index within the run in the lower 16.
using ItemId = std::uint32_t;

inline constexpr ItemId kNoItem = 0xFFFFFFFF;

/// A position in the document's text.
struct ZQRPOStag {
  ItemId item = kNoItem;     ///< kNoItem while the position is unset.
  std::uint32_t offset = 0;  ///< In characters.

  bool operator==(const ZQRPOStag&) const = default;
};
