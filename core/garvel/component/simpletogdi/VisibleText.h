// What the reader may learn of a frame's text: of the characters that the host laid out, line by line, those that
// it shows. A character that the host withholds (redacted, or in hidden type) takes its place in the line but is never
// kept, and neither is any position inside a run of them, so that no caret, selection or lookup tells where such a
// run breaks or how long it is.
//
// A line whose end falls inside a withheld run, or right after one, would give away a position inside the run: its
// end entry takes the place where the run began instead, the first time, and a later line that ends inside the same
// run keeps no end entry. Every position is still kept once at most.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "abi/HostText.h"
#include "garvel/component/simpletogdi/TextRecords.h"

namespace simpletogdi {

class VisibleText {
public:
  /// Whether the host withholds the character from the reader.
  static bool withheld(const ZVCHARENTRYtag& entry);

  /// The kept entries of the frame's next line, whose last entry is the line's end.
  std::vector<TextEntry> line(std::span<const ZVCHARENTRYtag> entries);

private:
  bool inRun_ = false;
  std::optional<ZQRPOStag> runStart_;  ///< Where the run began, until a line's end takes it.
};

}  // namespace simpletogdi
