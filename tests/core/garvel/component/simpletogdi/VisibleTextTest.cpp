// Which of the host's characters of a frame are kept for finding, moving through and selecting text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garvel/component/simpletogdi/VisibleText.h"

namespace simpletogdi::test {
namespace {

constexpr std::uint32_t kItem = 8;
constexpr std::uint16_t kLaterFlag = 0x4;

/// A line as the host gives it: one entry per character of `text`, flagged as `flags` says ('.' none, 'r' redacted,
/// 'h' hidden, 'x' a flag that means neither), from `offset` on, and the line's end after the last character.
std::vector<ZVCHARENTRYtag> hostLine(const std::string& text, const std::string& flags, std::uint32_t offset) {
  std::vector<ZVCHARENTRYtag> entries;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    ZVCHARENTRYtag entry;
    entry.position = {kItem, offset + static_cast<std::uint32_t>(i)};
    entry.code = i < text.size() ? static_cast<std::uint16_t>(text[i]) : ZVCHARENTRYtag::kSoftBreakCode;
    const char flag = i < flags.size() ? flags[i] : '.';
    entry.flags = flag == 'r'   ? static_cast<std::uint16_t>(CharacterFlag::Redacted)
                  : flag == 'h' ? static_cast<std::uint16_t>(CharacterFlag::Hidden)
                  : flag == 'x' ? kLaterFlag
                                : 0;
    entries.push_back(entry);
  }
  return entries;
}

TEST(VisibleText, KeepsNoPositionInsideARunOfWithheldCharacters) {
  struct Line {
    std::string text, flags;
    std::uint32_t offset;
  };
  const struct {
    const char* what;
    std::vector<Line> lines;
    std::vector<std::vector<std::uint32_t>> kept;  // the offsets kept, line by line
  } cases[] = {
      {"a redaction that wraps ends its first line where it begins",
       {{"ab cd ", "...rrr", 0}, {"ef gh", "rr...", 6}},
       {{0, 1, 2, 3}, {8, 9, 10, 11}}},
      {"a line inside a redaction keeps nothing",
       {{"ab", ".r", 0}, {"cd", "rr", 2}, {"ef", "r.", 4}},
       {{0, 1}, {}, {5, 6}}},
      {"a paragraph that ends in a redaction ends where the redaction begins",
       {{"abcd", "..rr", 0}, {"", "", 20}},
       {{0, 1, 2}, {20}}},
      {"hidden type is withheld as a redaction is", {{"abc", ".h.", 0}}, {{0, 2, 3}}},
      {"a flag that is neither keeps its character", {{"abc", ".x.", 0}}, {{0, 1, 2, 3}}},
      {"two runs on two lines each end their own line", {{"ab", ".r", 0}, {"cd", ".h", 2}}, {{0, 1}, {2, 3}}},
  };
  for (const auto& [what, lines, kept] : cases) {
    VisibleText visible;
    std::vector<std::vector<std::uint32_t>> got;
    for (const Line& line : lines) {
      const std::vector<ZVCHARENTRYtag> entries = hostLine(line.text, line.flags, line.offset);
      std::vector<std::uint32_t>& offsets = got.emplace_back();
      for (const TextEntry& entry : visible.line(entries)) offsets.push_back(entry.position.offset);
    }
    EXPECT_EQ(got, kept) << what;
  }
}

}  // namespace
}  // namespace simpletogdi::test
