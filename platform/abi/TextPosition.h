// Where things stand in a document's chunk stream.
#pragma once

#include <cstddef>
#include <cstdint>

/// Names an item of the stream: its run in the upper 16 bits, its index within the run in the lower 16.
using ItemId = std::uint32_t;

inline constexpr ItemId kNoItem = 0xFFFFFFFF;

/// A position in the document's text, as the host gives it: 16 bytes, of which the engine reads the item and the
/// character offset in it and keeps the rest as it came. Positions are the same when their item and offset are.
struct ZQRPOStag {
  ItemId item = kNoItem;     ///< kNoItem while the position is unset.
  std::uint32_t offset = 0;  ///< In characters.
  std::uint32_t reserved8 = 0;
  std::uint32_t reserved12 = 0;

  bool operator==(const ZQRPOStag& other) const { return item == other.item && offset == other.offset; }
};
static_assert(sizeof(ZQRPOStag) == 16);
static_assert(offsetof(ZQRPOStag, offset) == 4);

/// The host's position-search operations. The text moves are answered by the text drawn last; the display answers
/// the others itself.
enum class FindOperation : std::uint32_t {
  First = 1,
  Last = 2,
  PreviousCharacter = 3,
  NextCharacter = 4,
  SelectionStart = 5,  ///< the text selection's start, or the caret when nothing is selected
  SelectionEnd = 6,
  StartItem = 7,    ///< the item that the drawing starts at
  ObjectStart = 8,  ///< the first change item from the start item on that begins an object
  LineStart = 9,
  LineEnd = 10,
  LineUp = 11,
  LineDown = 12,
  PreviousWord = 13,
  NextWord = 14,
};
