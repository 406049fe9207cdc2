// The known faults that the sweep finds on today's pages, read from one list (exceptions.txt beside this file), so
// that the sweep passes while they stand and a mend shows itself by leaving its exception without a failure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sweep {

/// One check of one variant of one document on one road, as a failure or an exception names it.
struct CaseKey {
  std::string document;
  int imageFlags = 0;
  /// Items per run; none for the document's own.
  std::optional<int> runLength;
  /// "png", "svg", "both" for the checks that hold the two roads against each other, or "window".
  std::string road;
  /// "draw", "turn", "mirror", "text", "place", "glyphs", "roads" or "window".
  std::string check;

  std::string describe() const;
};

/// A line of the list: patterns for each part of a key, where `*` matches anything, and why the check fails. A line
/// may name several documents and flags; each of them that still fails keeps the line, and each that no longer does
/// is reported, so that a mend of one document shows.
struct Exception {
  int line = 0;
  std::vector<std::string> documents;  // shell patterns of document names
  std::vector<int> flags;              // none for any flags
  std::string runs;                    // `*`, `default` or a run length
  std::string road;                    // `*`, png, svg, both or window
  std::string check;
  std::string reason;

  /// The document pattern and flag (counted in their lists, the flag 0 for any) that the key falls under, if any.
  std::optional<std::pair<std::size_t, std::size_t>> match(const CaseKey& key) const;
  /// The line with only one of its documents and flags.
  std::string describe(std::pair<std::size_t, std::size_t> part) const;
};

/// The list in that file; throws with the line on a line it cannot read.
std::vector<Exception> readExceptions(const std::filesystem::path& file);

}  // namespace sweep
