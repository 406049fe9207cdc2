// The export road, as a host assembles it from the engine's component records alone: the format switch, the chunk
// stream component, the chart and diagram components side by side, the SVG writer, and the host's own document at
// the end; beside them the frame wrapper and the host's objects that it and the SVG writer bind.
//
// The host's part is real: its SVG document receives the drawing, its style map the style classes, and the host
// object behind the host handle the interfaces that the frame wrapper hands it, and its processor of bitmap sections
// the graphics of embeddings and image tiles, whose drawings the engine's display draws as pictures for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/document/Document.h"
#include "host/export/Engine.h"
#include "host/export/EngineWords.h"

namespace zvt {
class DisplayListener;
class ZVNotesSink;
}  // namespace zvt

namespace host {

/// A failure of the engine, with its code and its own words for it: what it threw, or what it logged last. Its message
/// puts them in the document's words where the host has words for them.
class ExportError : public std::runtime_error {
public:
  ExportError(std::uint32_t code, const std::string& words)
      : std::runtime_error("the engine failed with code " + std::to_string(code) +
                           (words.empty() ? "" : ": " + inPlainWords(words))),
        code_(code),
        words_(words) {}
  std::uint32_t code() const { return code_; }
  /// The engine's words alone, or empty.
  const std::string& words() const { return words_; }

private:
  std::uint32_t code_;
  std::string words_;
};

/// An export that cannot give what was asked of it, whatever the engine does; the message says why.
class ExportRequestError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct ExportRequest {
  /// A page counted from 1; none draws every page.
  std::optional<std::uint32_t> page;
  /// Hears the speaker notes of the slides, as a host's export that keeps them does; none leaves them out.
  zvt::ZVNotesSink* notes = nullptr;
};

/// The export request for the page of `section`, or for every page: the walk numbers its pages its own way, counting
/// unshown sections.
ExportRequest exportRequest(const host::Document& document, std::optional<std::uint32_t> section);

/// Converts the document to one standalone SVG text. Warnings of the engine go to `warnings`, one per line, each after
/// the place in the document that the engine had read last when it logged it, in the document's words where the host
/// has words for it (inPlainWords).
/// ExportError when the engine fails; EngineError when it lacks a component that the road needs; ExportRequestError,
/// before the engine runs, for a page of a document whose walk gives no page alone (Document::walkChoosesPages).
std::string exportSvg(const Engine& engine, const host::Document& document, const ExportRequest& request,
                      std::ostream& warnings);

/// Writes the warnings of a picture of the page of `section` while the engine draws it, as its export writes them:
/// first the host's own of the page, then what the engine's display logs and each embedded graphic that fails to
/// draw, as they happen, after the place that the engine had read last and in the document's words. It hears from
/// its making to its end, through the engine's display listener (Engine::listen), and gives the listener before it
/// back at its end; make it before the picture is drawn, with the engine that draws it.
class PictureWarnings {
public:
  PictureWarnings(const Engine& engine, const host::Document& document, std::uint32_t section, std::ostream& warnings);
  PictureWarnings(const PictureWarnings&) = delete;
  PictureWarnings& operator=(const PictureWarnings&) = delete;
  ~PictureWarnings();

  /// The engine's words for a drawing that failed with `code`: those it gave up with, or else what it logged last
  /// as an error; empty when it said nothing.
  std::string failureWords(std::uint32_t code) const;

private:
  class Hearing;
  const Engine& engine_;
  std::unique_ptr<Hearing> hearing_;
  zvt::DisplayListener* before_;
};

}  // namespace host
