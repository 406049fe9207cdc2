// One input through both of the engine's roads, as a host takes them: the export pipeline to SVG, and the display
// engine's rectangle messages to pixels. The engine is loaded once, as libgarvel.so beside the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "host/document/Document.h"

namespace fuzz {

/// The document that an input spells: JSON when it opens with a brace, the binary spelling of DocumentCodec
/// otherwise. Null when it spells none.
std::unique_ptr<host::Document> documentOf(std::span<const std::uint8_t> input);

/// What came of an input: the length of the SVG text (0 when the export refused it) and the pages drawn to pixels.
struct Drawn {
  std::size_t svgLength = 0;
  bool svgRefused = false;
  std::uint32_t pagesDrawn = 0;
  std::uint32_t pagesRefused = 0;
};

/// Draws the document both ways, the first few pages to pixels. A refusal of the engine is an answer, not a fault.
Drawn drawBothWays(const host::Document& document);

}  // namespace fuzz
