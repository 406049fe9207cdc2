// The export road, as a host assembles it from the engine's component records alone: the format switch, the chunk
// stream component, the chart and diagram components side by side, the SVG writer, and the host's own document at
// the end; beside them the frame wrapper and the host's objects that it and the SVG writer bind.
//
// The host's part is real: its SVG document receives the drawing, its style map the style classes, and the host
// object behind the host handle the interfaces that the frame wrapper hands it, and its processor of bitmap sections
// the graphics of embeddings and image tiles, whose drawings the engine's display draws as pictures for it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/document/Document.h"
#include "host/export/Engine.h"

namespace zvt {
class ZVNotesSink;
}

namespace host {

/// A failure of the engine, with its code and its own words for it: what it threw, or what it logged last.
class ExportError : public std::runtime_error {
public:
  ExportError(std::uint32_t code, const std::string& words)
      : std::runtime_error("the engine failed with code " + std::to_string(code) + (words.empty() ? "" : ": " + words)),
        code_(code),
        words_(words) {}
  std::uint32_t code() const { return code_; }
  /// The engine's words alone, or empty.
  const std::string& words() const { return words_; }

private:
  std::uint32_t code_;
  std::string words_;
};

struct ExportRequest {
  /// A page counted from 1; none draws every page.
  std::optional<std::uint32_t> page;
  /// Hears the speaker notes of the slides, as a host's export that keeps them does; none leaves them out.
  zvt::ZVNotesSink* notes = nullptr;
};

/// Converts the document to one standalone SVG text. Warnings of the engine go to `warnings`, one per line, each after
/// the place in the document that the engine had read last when it logged it.
/// ExportError when the engine fails; EngineError when it lacks a component that the road needs.
std::string exportSvg(const Engine& engine, const host::Document& document, const ExportRequest& request,
                      std::ostream& warnings);

}  // namespace host
