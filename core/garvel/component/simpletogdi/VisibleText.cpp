#include "garvel/component/simpletogdi/VisibleText.h"

namespace simpletogdi {
namespace {

constexpr std::uint16_t kWithheldFlags =
    static_cast<std::uint16_t>(CharacterFlag::Redacted) | static_cast<std::uint16_t>(CharacterFlag::Hidden);

bool has(const ZVCHARENTRYtag& entry, CharacterFlag flag) {
  return (entry.flags & static_cast<std::uint16_t>(flag)) != 0;
}

TextEntry kept(const ZVCHARENTRYtag& entry) {
  return {entry.code, entry.width, entry.x, entry.position, {}, has(entry, CharacterFlag::RightToLeft)};
}

}  // namespace

bool VisibleText::withheld(const ZVCHARENTRYtag& entry) { return (entry.flags & kWithheldFlags) != 0; }

std::vector<TextEntry> VisibleText::line(std::span<const ZVCHARENTRYtag> entries) {
  std::vector<TextEntry> line;
  if (entries.empty()) return line;
  bool endsWithheld = false;
  for (const ZVCHARENTRYtag& entry : entries.first(entries.size() - 1)) {
    endsWithheld = withheld(entry);
    if (!endsWithheld) {
      inRun_ = false;
      appendEntry(line, kept(entry), has(entry, CharacterFlag::JoinsPrevious));
    } else if (!inRun_) {
      inRun_ = true;
      runStart_ = entry.position;
    }
  }
  // The end's own position is the one after the line's last character: inside the run, or right at its end, when
  // that character was withheld. A line without characters ends where its paragraph does, outside every run.
  TextEntry end = kept(entries.back());
  if (entries.size() == 1) inRun_ = false;
  if (endsWithheld) {
    if (!runStart_) return line;
    end.position = *runStart_;
    runStart_.reset();
  }
  line.push_back(end);
  return line;
}

}  // namespace simpletogdi
