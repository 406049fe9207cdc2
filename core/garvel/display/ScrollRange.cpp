/*
 * Converts between a scroll bar's positions and the section and pixel offset they stand for,
 * keeping reads of the offset within the part of the section that can be scrolled.
 */
#include "garvel/display/ScrollRange.h"

#include <algorithm>
#include <cstdint>

#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

// 2 to the 15th is 32768, so the shift yields the section and the mask the place within it. Both
// depend on kSectionPositions staying that power of two.
constexpr int kSectionShift = 15;
constexpr int kFractionMask = ScrollRange::kSectionPositions - 1;

}  // namespace

int ScrollRange::lastOffset() const { return std::max(subSat(range, page), 0); }

int ScrollRange::scrollRange() const { return saturate(std::int64_t{sections} * kSectionPositions - 1); }

int ScrollRange::scrollPage() const {
  if (range <= page) return kSectionPositions;
  return saturate(page * static_cast<double>(kSectionPositions) / range);
}

int ScrollRange::curOffset() const { return offset < 0 ? 0 : std::min(offset, lastOffset()); }

// When the page exceeds the range, the stored offset may be negative: range 300 and page 500 store
// -200, which curOffset reads as 0.
void ScrollRange::setOffset(int value) { offset = value < 0 ? 0 : std::min(value, subSat(range, page)); }

bool ScrollRange::enableScrollBar() const {
  if (sections < 1) return false;
  return sections > 1 || range > page;
}

int ScrollRange::scrollPos() const {
  if (!enableScrollBar()) return 0;
  int position = saturate(std::int64_t{section} * kSectionPositions);
  if (range > page) position |= saturate(curOffset() * static_cast<double>(kSectionPositions) / range);
  return position;
}

int ScrollRange::setScrollPos(int position) {
  int target = 0;
  int fraction = 0;
  // With 3 sections, range 2000 and page 500, the limit is 98303 - 8192 + 1 = 90112. That splits
  // into section 2 and fraction 24576, which scales to offset 1500, the last one, if section 2 is
  // already current.
  if (position >= 0) {
    // Both are within int: the position is, and the smaller of the two is taken.
    const auto p = static_cast<int>(std::min<std::int64_t>(position, std::int64_t{scrollRange()} - scrollPage() + 1));
    target = std::max(p >> kSectionShift, 0);
    fraction = p & kFractionMask;
  }
  if (target >= sections) target = sections - 1;
  if (target != section) {
    section = target;
    setOffset(0);
  } else {
    setOffset(saturate(static_cast<double>(fraction) * range / kSectionPositions));
  }
  return scrollPos();
}

int ScrollRange::incrementOffset(int delta, bool crossSections) {
  const int current = curOffset();
  int next = addSat(current, delta);
  const int last = subSat(range, page);
  if (crossSections && next < 0 && section > 0 && current <= 0) {
    --section;
    next = 0;
  } else if (crossSections && next >= last && current >= last && section < sections - 1) {
    ++section;
    next = 0;
  }
  setOffset(next);
  return curOffset();
}

}  // namespace zvt
