/*
 * Keeps the laid-out text as records of lines of entries and answers caret moves, hit tests and
 * selections by scanning them in storing order. Caret moves turn a position into a Place through
 * findEntry and then go from line to line; selections start from anchor, which passes over rotated
 * and vertical text, and walk with step. Hit tests work from coordinates relative to the record to
 * a position, and findTextCoords goes the other way. The queries keep no state between calls, so
 * their answers depend on what store has put into records_. A selection is bounded by two
 * positions, while the x of its two points decides, against a character's middle, whether the
 * characters at its ends belong to it.
 */
#include "garvel/component/simpletogdi/TextRecords.h"

#include <algorithm>

#include "abi/Result.h"
#include "zvt/base/String.h"

namespace simpletogdi {

namespace {

constexpr unsigned int kFound = 0;
constexpr auto kNotFound = static_cast<unsigned int>(Result::NotFound);
// Marks a position that names no place in the text: as an item it stops moves and selections
// early, as an offset it makes selectionBoxes draw nothing for the entry.
constexpr std::uint32_t kAllOnes = 0xFFFFFFFF;

constexpr std::uint16_t code(TextCode c) { return static_cast<std::uint16_t>(c); }

/// The last entry of a line of `count` entries that a caret coming from elsewhere stands on: the last character, or
/// the end of an empty line, which has nothing else. A caret crosses an empty line as it crosses any other.
int lastStop(int count) { return std::max(count - 2, 0); }

bool isBreak(std::uint16_t c) { return c == code(TextCode::SoftBreak) || c == code(TextCode::LineBreak); }

// Compares items and leaves offsets aside, so a record can enclose a position that none of its
// entries carries. Callers still have to look for the entry itself.
bool encloses(const TextRecord& record, const ZQRPOStag& position) {
  return record.first.item <= position.item && position.item <= record.last.item;
}

/// The code as it is copied, or nothing for a character that is left out.
std::optional<std::uint16_t> copiedCode(const TextEntry& entry) {
  const std::uint16_t c = entry.code;
  if (c == code(TextCode::Tab)) return std::uint16_t{'\t'};
  if ((c >= code(TextCode::FixedSpaceFirst) && c <= code(TextCode::FixedSpaceLast)) ||
      (c >= code(TextCode::OtherSpaceFirst) && c <= code(TextCode::OtherSpaceLast)))
    return std::uint16_t{' '};
  if (c == code(TextCode::LineBreak)) return std::uint16_t{'\n'};
  // A soft break that has a width is copied with its code unchanged; one of zero width adds
  // nothing of its own to the copy.
  if (c == code(TextCode::SoftBreak) && entry.width == 0) return std::nullopt;
  return c;
}

}  // namespace

// Either merges the unit into the last entry or adds a new one. Merging extends `joined` and the
// width but leaves the held code, offset, position and direction alone, so a high surrogate of
// width 10 and a low one of width 0 become one entry of width 10 at the first unit's position. A
// unit that joins but comes first in its line has nothing to merge into and stands alone.
void appendEntry(std::vector<TextEntry>& entries, const TextEntry& entry, bool joins) {
  if (!entries.empty()) {
    TextEntry& held = entries.back();
    // The empty `joined` limits a pair to two units: a second low surrogate starts its own entry
    // unless the caller says that it joins.
    const bool pairs = zvt::isLowSurrogate(entry.code) && zvt::isHighSurrogate(held.code) && held.joined.empty();
    // A break never takes on joined units, so a mark that follows one gets its own entry.
    if (pairs || (joins && !isBreak(held.code))) {
      held.joined.push_back(static_cast<char16_t>(entry.code));
      held.joined += entry.joined;
      held.width += entry.width;
      return;
    }
  }
  entries.push_back(entry);
}

int TextRecords::compare(const ZQRPOStag& a, const ZQRPOStag& b) {
  if (a.item != b.item) return a.item < b.item ? -1 : 1;
  if (a.offset != b.offset) return a.offset < b.offset ? -1 : 1;
  return 0;
}

bool TextRecords::isSeparator(std::uint16_t c) {
  return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || isBreak(c);
}

// Replacing in place keeps the record's index. That matters because moves between records, and
// lookups that stop at the first match, follow storing order.
void TextRecords::store(TextRecord record) {
  const auto same = std::find_if(records_.begin(), records_.end(), [&](const TextRecord& stored) {
    return stored.first == record.first && stored.last == record.last && stored.rect == record.rect;
  });
  if (same != records_.end())
    *same = std::move(record);
  else
    records_.push_back(std::move(record));
}

// Indexes without a bounds check. A default Place has record -1, which the cast turns into a huge
// index, so callers test valid() before they come here.
const TextLine& TextRecords::lineAt(const Place& place) const {
  return records_[static_cast<std::size_t>(place.record)].lines[static_cast<std::size_t>(place.line)];
}

const TextEntry& TextRecords::entryAt(const Place& place) const {
  return lineAt(place).entries[static_cast<std::size_t>(place.entry)];
}

// With record left 100, line x 10, offset 20 and width 8, the box runs from 130 to 138, and its
// middle is 134.
GDIRECTtag TextRecords::box(const Place& place) const {
  const TextRecord& record = records_[static_cast<std::size_t>(place.record)];
  const TextLine& line = lineAt(place);
  const TextEntry& entry = entryAt(place);
  const int left = record.rect.left + line.x + entry.offset;
  const int top = record.rect.top + line.top;
  return {left, top, left + entry.width, top + line.height};
}

int TextRecords::middle(const Place& place) const { return box(place).left + entryAt(place).width / 2; }

// Left to right a point passes the middle from its left; right to left, from its right. The selection rules of the
// left-to-right text read "middle left of the point" as this.
bool TextRecords::passes(const Place& place, int x) const {
  // Both comparisons are strict, so a point exactly on the middle has not passed it in either
  // direction. For a middle of 134, x = 135 passes left to right and x = 133 passes right to left.
  const int mid = middle(place);
  return entryAt(place).rightToLeft ? x < mid : mid < x;
}

// The end of a wrapped line stands where the next line's first character does, and carries its position: a caret
// at that position starts from the character, or it could never leave the line's end.
TextRecords::Place TextRecords::findEntry(const ZQRPOStag& position) const {
  // Remembers the first match that is the last entry of its line, in case no character with that
  // position turns up. An empty line's sole entry is such a match too.
  Place lineEnd;
  for (std::size_t r = 0; r < records_.size(); ++r) {
    const TextRecord& record = records_[r];
    if (!encloses(record, position)) continue;
    for (std::size_t l = 0; l < record.lines.size(); ++l) {
      const std::size_t count = record.lines[l].entries.size();
      for (std::size_t e = 0; e < count; ++e) {
        if (!(record.lines[l].entries[e].position == position)) continue;
        const Place place{static_cast<int>(r), static_cast<int>(l), static_cast<int>(e)};
        // An entry with another after it is a character, which wins at once; a match on a line's
        // end lets the search run on through the later lines and records.
        if (e + 1 < count) return place;
        if (!lineEnd.valid()) lineEnd = place;
      }
    }
  }
  return lineEnd;
}

// Gives an invalid Place when nothing fits. Unlike findEntry it does not rank a line's end below a
// character: the first entry that meets the conditions is taken.
TextRecords::Place TextRecords::anchor(const ZQRPOStag& position, bool needWidth) const {
  for (std::size_t r = 0; r < records_.size(); ++r) {
    const TextRecord& record = records_[r];
    // Rotated records are passed over before the choice of record is made, so an upright one
    // stored later can still be the one that is searched.
    if (record.rotated || !encloses(record, position)) continue;
    for (std::size_t l = 0; l < record.lines.size(); ++l) {
      if (record.lines[l].vertical) continue;
      for (std::size_t e = 0; e < record.lines[l].entries.size(); ++e) {
        const TextEntry& entry = record.lines[l].entries[e];
        if (entry.position == position && !isBreak(entry.code) && (!needWidth || entry.width > 0))
          return {static_cast<int>(r), static_cast<int>(l), static_cast<int>(e)};
      }
    }
    return {};  // only the first record that encloses the position is looked at
  }
  return {};
}

bool TextRecords::adjacentLine(int& record, int& line, bool forward) const {
  const auto lines = [this](int r) { return static_cast<int>(records_[static_cast<std::size_t>(r)].lines.size()); };
  if (forward ? line + 1 < lines(record) : line > 0) {
    line += forward ? 1 : -1;
    return true;
  }
  const int count = static_cast<int>(records_.size());
  for (int r = record + (forward ? 1 : -1); r >= 0 && r < count; r += forward ? 1 : -1)
    if (lines(r) > 0) {
      record = r;
      line = forward ? 0 : lines(r) - 1;
      return true;
    }
  return false;
}

bool TextRecords::lineWithEntries(int& record, int& line, bool forward) const {
  // Works on copies, since the search may step over several lines without entries before it fails,
  // and the caller's indices must then be unchanged.
  int r = record, l = line;
  do {
    if (!adjacentLine(r, l, forward)) return false;
  } while (lineAt({r, l, 0}).entries.empty());
  record = r;
  line = l;
  return true;
}

bool TextRecords::previousLine(int& record, int& line) const { return lineWithEntries(record, line, false); }
bool TextRecords::nextLine(int& record, int& line) const { return lineWithEntries(record, line, true); }

// `result` is written only on success. It may be the same object as `start`, because `start` is
// not read again once findEntry has run.
unsigned int TextRecords::findTextPos(unsigned int operation, const ZQRPOStag* start, ZQRPOStag* result) const {
  if (!start || !result) return kNotFound;
  const auto move = static_cast<TextMove>(operation);
  // First and Last do not depend on where the caret is, so they come before the test of the start
  // item and work even when it is all ones. The pointer itself must still not be null.
  if (move == TextMove::First) {
    for (const TextRecord& record : records_)
      for (const TextLine& line : record.lines)
        if (!line.entries.empty()) {
          *result = line.entries[0].position;
          return kFound;
        }
    return kNotFound;
  }
  if (move == TextMove::Last) {
    // Needs two entries, a character and the line's end, so trailing empty lines are passed over
    // and the answer is the last character, not the end after it.
    for (auto record = records_.rbegin(); record != records_.rend(); ++record)
      for (auto line = record->lines.rbegin(); line != record->lines.rend(); ++line)
        if (line->entries.size() > 1) {
          *result = line->entries[line->entries.size() - 2].position;
          return kFound;
        }
    return kNotFound;
  }
  if (start->item == kAllOnes) return kNotFound;
  const Place place = findEntry(*start);
  if (!place.valid()) return kNotFound;

  const int e = place.entry;
  const auto count = [this](int record, int line) {
    return static_cast<int>(
        records_[static_cast<std::size_t>(record)].lines[static_cast<std::size_t>(line)].entries.size());
  };
  const auto answer = [&](int record, int line, int entry) {
    *result = entryAt({record, line, entry}).position;
    return kFound;
  };
  int record = place.record, line = place.line;
  const int c = count(record, line);
  switch (move) {
    case TextMove::PreviousCharacter:
      // Within a line this is one entry back. From the first entry the move lands on the previous
      // line's last character: in a line of 4 entries that is index 2, as index 3 is the line's
      // end.
      if (e > 0) return answer(record, line, e - 1);
      if (!previousLine(record, line) || count(record, line) == 0) return kNotFound;
      return answer(record, line, lastStop(count(record, line)));
    case TextMove::NextCharacter:
      // Going forward does stop on the line's end. When the line is wrapped, that end shares its
      // position with the next line's first character, so the next call finds the caret on that
      // character and goes on from there.
      if (e + 1 < c) return answer(record, line, e + 1);
      if (!nextLine(record, line) || count(record, line) == 0) return kNotFound;
      return answer(record, line, 0);
    case TextMove::LineStart: return answer(record, line, 0);
    // An empty line has no character to move to: the move finds nothing.
    case TextMove::LineEnd: return c < 2 ? kNotFound : answer(record, line, c - 2);
    case TextMove::LineUp:
    case TextMove::LineDown: {
      // The column is kept as an entry index, not as a distance. From entry 7 into a line of 5
      // entries the caret lands on index 3, the last character there.
      const bool found = move == TextMove::LineUp ? previousLine(record, line) : nextLine(record, line);
      if (!found) return kNotFound;
      const int other = count(record, line);
      return other == 0 ? kNotFound : answer(record, line, std::min(e, lastStop(other)));
    }
    case TextMove::PreviousWord: return previousWord(place, *result);
    case TextMove::NextWord: return nextWord(place, *result);
    default: return kNotFound;
  }
}

// Steps back once, skips separators, then runs back to the start of the word found. In "ab cd",
// from d (entry 4) it finds c at 3, meets the space at 2 and answers entry 3; from c it passes the
// space and reaches a at entry 0.
unsigned int TextRecords::previousWord(Place place, ZQRPOStag& result) const {
  // Moves to the entry before, across the line's start to the last character of the line before.
  const auto back = [this](Place& p) {
    if (p.entry > 0) {
      --p.entry;
      return true;
    }
    // An empty line holds no word: the scan goes on to the line before it.
    do {
      if (!previousLine(p.record, p.line)) return false;
    } while (lineAt(p).entries.size() < 2);
    p.entry = static_cast<int>(lineAt(p).entries.size()) - 2;
    return true;
  };
  // The first step back happens before any test, so that a caret already on a word's first
  // character goes to the word before instead of staying put.
  if (!back(place)) return kNotFound;
  bool insideWord = false;
  for (;;) {
    if (isSeparator(entryAt(place).code)) {
      if (insideWord) {
        result = entryAt({place.record, place.line, place.entry + 1}).position;
        return kFound;
      }
      if (!back(place)) return kNotFound;
      continue;
    }
    // The start of a line ends the word, so the search for a word's beginning does not run on into
    // the line before. It also keeps the decrement below from going under 0.
    if (place.entry == 0) {
      result = entryAt(place).position;
      return kFound;
    }
    insideWord = true;
    --place.entry;
  }
}

// Looks for the first non-separator after a separator, beginning with the entry under the caret.
// In "ab cd", from a, the space sets the flag and c is the answer; from the space itself, c is the
// answer as well.
unsigned int TextRecords::nextWord(Place place, ZQRPOStag& result) const {
  bool separatorSeen = false;
  for (;;) {
    const TextLine& line = lineAt(place);
    // Runs over the line's end too, so a break code there counts as a separator between this line
    // and the next.
    for (int e = place.entry; e < static_cast<int>(line.entries.size()); ++e) {
      const std::uint16_t c = line.entries[static_cast<std::size_t>(e)].code;
      if (isSeparator(c)) {
        separatorSeen = true;
      } else if (separatorSeen) {
        result = line.entries[static_cast<std::size_t>(e)].position;
        return kFound;
      }
    }
    const int record = place.record;
    if (!nextLine(place.record, place.line)) return kNotFound;
    // Text in another record begins a new word even without a separator. A new line in the same
    // record does not, so a word that wraps without a break code is not split.
    if (place.record != record) separatorSeen = true;
    place.entry = 0;
  }
}

unsigned int TextRecords::findTextCoords(const ZQRPOStag& position, GDIPOINTtag corners[2]) const {
  const auto record =
      std::find_if(records_.begin(), records_.end(), [&](const TextRecord& r) { return encloses(r, position); });
  // Looks at a single record, the first whose items enclose the position, and unlike anchor gives
  // up when that one is rotated. On failure `corners` is left as it was.
  if (record == records_.end() || record->rotated || record->lines.empty()) return kNotFound;
  const int r = static_cast<int>(record - records_.begin());
  const auto answer = [&](const GDIRECTtag& rect) {
    corners[0] = {rect.left, rect.top};
    corners[1] = {rect.right, rect.bottom};
    return kFound;
  };
  // A character's own box comes first: the end of a wrapped line carries the position of the next line's first
  // character.
  for (int l = 0; l < static_cast<int>(record->lines.size()); ++l) {
    const TextLine& line = record->lines[static_cast<std::size_t>(l)];
    if (line.entries.size() < 2 || line.vertical) continue;
    // Stops before the last entry, which is the line's end and is handled by the second pass.
    for (int e = 0; e + 1 < static_cast<int>(line.entries.size()); ++e) {
      const TextEntry& entry = line.entries[static_cast<std::size_t>(e)];
      if (entry.position == position && !isBreak(entry.code)) return answer(box({r, l, e}));
    }
  }
  // A caret on a line's end, or on an empty line, would have nowhere to stand without a box of its own.
  for (int l = 0; l < static_cast<int>(record->lines.size()); ++l) {
    const TextLine& line = record->lines[static_cast<std::size_t>(l)];
    if (line.entries.empty() || line.vertical || !(line.entries.back().position == position)) continue;
    return answer(lineEndBox({r, l, static_cast<int>(line.entries.size()) - 1}));
  }
  return kNotFound;
}

GDIRECTtag TextRecords::lineEndBox(const Place& end) const {
  GDIRECTtag rect = box(end);
  if (end.entry > 0) {
    const GDIRECTtag last = box({end.record, end.line, end.entry - 1});
    // The caret stands at the edge where reading leaves the last character: for a box from 130 to
    // 138 that is 138 left to right and 130 right to left. The end entry's own offset counts only
    // on an empty line.
    rect.left = entryAt({end.record, end.line, end.entry - 1}).rightToLeft ? last.left : last.right;
  }
  rect.right = rect.left;
  return rect;
}

// The edges of the record's rectangle count as inside, and the first upright record that holds the
// point decides the answer, even if a later one overlaps it.
unsigned int TextRecords::mapCoordsToTextPos(ZQRPOStag& position, int x, int y) const {
  const auto record = std::find_if(records_.begin(), records_.end(), [&](const TextRecord& r) {
    return !r.rotated && r.rect.left <= x && x <= r.rect.right && r.rect.top <= y && y <= r.rect.bottom;
  });
  if (record == records_.end()) return kNotFound;
  // The differences are taken in 64 bits, as subtracting two ints of opposite sign could overflow.
  const long long dy = static_cast<long long>(y) - record->rect.top;
  const long long dx = static_cast<long long>(x) - record->rect.left;
  for (const TextLine& line : record->lines) {
    // Takes the first line whose bottom lies below the point, so a point in a gap belongs to the
    // line under it. With lines at 0 to 12 and 20 to 32, dy = 15 passes the first and takes the
    // second.
    if (line.entries.size() < 2 || line.vertical || static_cast<long long>(line.top) + line.height <= dy) continue;
    if (readsRightToLeft(line)) return characterUnder(line, dx, position);
    // An entry ends where the next one starts. With line x 0 and offsets 0, 10, 18 and 25 for the
    // line's end, dx = 12 is not reached by 10 but is by 18, so entry 1 is under the point; dx =
    // 25 lies beyond the line and finds nothing.
    const auto reaches = [&](std::size_t i) { return static_cast<long long>(line.x) + line.entries[i].offset > dx; };
    if (reaches(1)) {
      position = line.entries[0].position;
      return kFound;
    }
    for (std::size_t i = 2; i < line.entries.size(); ++i)
      if (reaches(i)) {
        position = line.entries[i - 1].position;
        return kFound;
      }
    return kNotFound;
  }
  return kNotFound;
}

// A single right-to-left entry is enough, so mixed lines are also measured box by box in
// characterUnder.
bool TextRecords::readsRightToLeft(const TextLine& line) {
  return std::any_of(line.entries.begin(), line.entries.end(), [](const TextEntry& e) { return e.rightToLeft; });
}

// Offsets that do not grow along the line say nothing of where a character ends: the point is held against each
// character's own box, and a point beside them all takes the nearest.
unsigned int TextRecords::characterUnder(const TextLine& line, long long dx, ZQRPOStag& position) {
  long long nearest = 0;
  const TextEntry* found = nullptr;
  for (std::size_t i = 0; i + 1 < line.entries.size(); ++i) {
    const TextEntry& entry = line.entries[i];
    if (entry.width <= 0) continue;
    const long long left = static_cast<long long>(line.x) + entry.offset;
    // The distance is 0 inside the box, whose right edge is outside. For a box from 10 to 18, dx =
    // 17 gives 0, dx = 18 gives 1 and dx = 8 gives 2.
    const long long distance = dx < left ? left - dx : std::max(0LL, dx - (left + entry.width) + 1);
    // The strict comparison lets the earlier entry win a tie.
    if (!found || distance < nearest) {
      nearest = distance;
      found = &entry;
    }
  }
  if (!found) return kNotFound;
  position = found->position;
  return kFound;
}

// Expects a Place in an upright, non-vertical line, such as anchor gives; just the lines it moves
// to are tested. It visits line ends as well as characters, and a backward step into a line lands
// on its end first. `place` is unchanged when it returns false.
bool TextRecords::step(Place& place, bool forward) const {
  const auto passable = [this](int record, int line) {
    const TextRecord& r = records_[static_cast<std::size_t>(record)];
    return !r.rotated && !r.lines[static_cast<std::size_t>(line)].vertical &&
           !r.lines[static_cast<std::size_t>(line)].entries.empty();
  };
  if (forward) {
    if (place.entry + 1 < static_cast<int>(lineAt(place).entries.size())) {
      ++place.entry;
      return true;
    }
    int record = place.record, line = place.line;
    while (nextLine(record, line))
      if (passable(record, line)) {
        place = {record, line, 0};
        return true;
      }
    return false;
  }
  if (place.entry > 0) {
    --place.entry;
    return true;
  }
  int record = place.record, line = place.line;
  while (previousLine(record, line))
    if (passable(record, line)) {
      place = {record, line, static_cast<int>(lineAt({record, line, 0}).entries.size()) - 1};
      return true;
    }
  return false;
}

void TextRecords::finalizeSelection(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                    GDIPOINTtag& endPoint) const {
  if (start.item == kAllOnes || end.item == kAllOnes) return;
  if (compare(start, end) > 0) {
    std::swap(start, end);
    // Each point has to stay with its own position, since the tests below measure the start
    // against startPoint and the end against endPoint.
    std::swap(startPoint, endPoint);
  }
  // Walks forward from the anchor, over entries coded 0, to the first that the test accepts.
  const auto settle = [this](const ZQRPOStag& position, const auto& accept) -> std::optional<ZQRPOStag> {
    Place place = anchor(position, true);
    if (!place.valid()) return std::nullopt;
    // A `continue` in a do-while loop jumps to the condition, so in the walks below a skipped
    // entry still advances through step.
    do {
      if (entryAt(place).code != 0 && accept(place)) return entryAt(place).position;
    } while (step(place, true));
    return std::nullopt;
  };
  // A start point past a character's middle leaves that character out. With boxes 0 to 10 and 10
  // to 20 and x = 7, the middle 5 is passed and the start moves to the second character. If
  // nothing is accepted, the position stays as given.
  if (const auto settled = settle(start, [&](const Place& p) { return !passes(p, startPoint.x); })) start = *settled;
  // Compares against the start as just settled, so the start has to be settled first. With both on
  // a box from 0 to 10 and points at 3 and 8, the end moves on to the next character, where the
  // selection stops without taking it in.
  const auto settledEnd =
      compare(start, end) == 0
          ? settle(end, [&](const Place& p) { return !passes(p, endPoint.x) || passes(p, startPoint.x); })
          : settle(end, [&](const Place& p) { return !passes(p, endPoint.x); });
  if (settledEnd) end = *settledEnd;
}

// Does not order its ends: when the end lies before the start, the walk goes backward and boxes
// are drawn in that order. Callers that settled the ends first get a forward walk whenever the end
// still follows the start.
void TextRecords::selectionBoxes(const ZQRPOStag& start, const ZQRPOStag& end, const GDIPOINTtag& startPoint,
                                 const GDIPOINTtag& endPoint,
                                 const std::function<void(const GDIRECTtag&)>& draw) const {
  Place place = anchor(start, false);
  if (!place.valid()) return;
  const int order = compare(start, end);
  // On one character the drag runs forward when it runs the way the character reads.
  const bool rightToLeft = entryAt(place).rightToLeft;
  const bool forward =
      order < 0 || (order == 0 && (rightToLeft ? startPoint.x >= endPoint.x : startPoint.x <= endPoint.x));
  bool first = true;
  do {
    const TextEntry& entry = entryAt(place);
    if (entry.position.offset == kAllOnes) {
      // An offset of all ones has no usable order against `end`, so the walk stops here only when
      // the end names this same item with that same offset.
      if (entry.position.item == end.item && end.offset == kAllOnes) return;
      continue;
    }
    if (isBreak(entry.code) && entry.width == 0) continue;
    const GDIRECTtag rect = box(place);
    const bool pastStart = passes(place, startPoint.x);
    const bool pastEnd = passes(place, endPoint.x);
    const int against = compare(entry.position, end);
    const bool reached = forward ? against >= 0 : against <= 0;
    if (!reached) {
      // The first character is left out when the drag began beyond its middle in the direction of
      // the walk; the characters after it are drawn without a test until the end is reached.
      const bool passed = forward ? pastStart : !pastStart;
      if (!(first && passed)) draw(rect);
      first = false;
      continue;
    }
    bool drawn;
    // With start and end on one character, it is drawn only if its middle lies between the two
    // points: for a middle of 15, dragging from 12 to 17 draws it and from 12 to 14 does not.
    if (order == 0)
      drawn = forward ? !pastStart && pastEnd : pastStart && !pastEnd;
    else
      drawn = forward ? pastEnd : !pastEnd;
    if (drawn) draw(rect);
    return;
  } while (step(place, forward));
}

// Takes its arguments by value, so putting the ends in order does not disturb the caller's
// selection. It does not settle them as finalizeSelection does, but applies the points directly to
// the first and last characters.
std::vector<std::uint16_t> TextRecords::selectedText(ZQRPOStag start, ZQRPOStag end, GDIPOINTtag startPoint,
                                                     GDIPOINTtag endPoint) const {
  std::vector<std::uint16_t> text;
  if (start.item == kAllOnes || end.item == kAllOnes) return text;
  if (compare(start, end) > 0) {
    std::swap(start, end);
    std::swap(startPoint, endPoint);
  }
  Place place = anchor(start, true);
  if (!place.valid()) return text;
  const bool same = compare(start, end) == 0;
  const auto keep = [&](const TextEntry& entry) {
    if (const auto c = copiedCode(entry)) text.push_back(*c);
    // Joined units follow their base unmapped, and are copied even when the base itself is left
    // out.
    text.insert(text.end(), entry.joined.begin(), entry.joined.end());
  };
  bool first = true;
  do {
    const TextEntry& entry = entryAt(place);
    // Entries coded 0 are skipped before `first` is cleared, so the start point is tested against
    // the first entry that has a code.
    if (entry.code == 0) continue;
    const bool pastStart = passes(place, startPoint.x);
    if (compare(entry.position, end) >= 0) {
      // The end character is copied only if the end point is past its middle, and when both ends
      // are on one position the start point must also not be past it. If the text runs out before
      // the end is reached, what was gathered so far is returned.
      if ((!same || !pastStart) && passes(place, endPoint.x)) keep(entry);
      return text;
    }
    if (!(first && pastStart)) keep(entry);
    first = false;
  } while (step(place, true));
  return text;
}

}  // namespace simpletogdi
