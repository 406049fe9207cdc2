// The redactions open at a place in a chunk stream, as its redaction items start and end them. A redaction may
// start inside another, with its own id or with the same one, and the ends need not come in the order of the
// starts: text is withheld for as long as any redaction that started is still open, and it belongs to the
// outermost of them, the one that opened first. An end that matches no open redaction changes nothing, so that a
// stray end can never reveal text that another redaction still covers. A redaction's id is never 0: an item of id 0
// is no redaction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zvt {

class OpenRedactions {
public:
  /// The id that no redaction has: what `outermost` answers when none is open.
  static constexpr std::uint32_t kNone = 0;

  /// Follows one redaction item: its id, and whether it starts (non-zero) or ends that redaction.
  void follow(std::uint32_t id, std::uint32_t starts) {
    if (id == kNone) return;
    if (starts != 0) {
      open_.push_back(id);
      return;
    }
    // An end closes the latest start of its id, so that a same-id redaction inside another closes the inner one.
    const auto latest = std::find(open_.rbegin(), open_.rend(), id);
    if (latest != open_.rend()) open_.erase(std::next(latest).base());
  }

  bool any() const { return !open_.empty(); }

  /// The redaction that the text here belongs to: the first of those still open; kNone when none is.
  std::uint32_t outermost() const { return open_.empty() ? kNone : open_.front(); }

private:
  std::vector<std::uint32_t> open_;
};

}  // namespace zvt
