// Which text of a chunk stream the document conceals: text under a redaction, and text in hidden type. In a text
// frame concealed text keeps its place in the lines, where the host covers or skips it; every other road by which
// text leaves the engine (chart names and labels, a sheet cell's text, speaker notes) drops it whole, so that
// neither its characters nor its length reach a picture, a sink or a copy.
#pragma once

#include <cstdint>

#include "abi/Chunk.h"
#include "zvt/stream/ChunkerStyleMap.h"
#include "zvt/stream/OpenRedactions.h"

namespace chunkertovector {

class ConcealedText {
public:
  /// Follows one change item; only redaction and character-attribute items change anything.
  void follow(std::uint32_t kind, std::uint32_t value1, std::uint32_t value2) {
    if (kind == +ItemKind::Redaction) followRedaction(value1, value2);
    if (kind == +ItemKind::CharAttributes && (value1 & kHidden) != 0) hidden_ = value2 != 0;
  }

  /// Follows a redaction item alone, where the style map keeps the hidden attribute.
  void followRedaction(std::uint32_t id, std::uint32_t starts) { redactions_.follow(id, starts); }

  bool redacted() const { return redactions_.any(); }
  bool concealed() const { return redacted() || hidden_; }

private:
  static constexpr auto kHidden = static_cast<std::uint32_t>(zvt::CharAttribute::Hidden);

  zvt::OpenRedactions redactions_;
  bool hidden_ = false;
};

}  // namespace chunkertovector
