// The arithmetic of one scroll bar over a document of several sections. Each section takes 32768 positions of the
// bar, whatever its size; within a section the position is the offset scaled to those 32768 positions:
//
//     position = section * 32768 + offset * 32768 / range        offset in 0 .. range - page
//
// `range` is the extent of one section and `page` the visible extent, both in device units.
#pragma once

namespace zvt {

class ScrollRange {
public:
  /// Positions of the bar per section.
  static constexpr int kSectionPositions = 32768;

  int sections = 0;
  int range = 0;
  int page = 0;
  int section = 0;
  int offset = 0;

  int scrollRange() const;
  int scrollPage() const;
  int curOffset() const;
  void setOffset(int offset);
  bool enableScrollBar() const;
  int scrollPos() const;
  /// Moves to a bar position; a position in another section lands at that section's start. Answers scrollPos().
  int setScrollPos(int position);
  /// Moves by `delta`; with `crossSections` a step past either end of a section, taken from that very end, moves
  /// to the start of the neighbouring section. Answers curOffset().
  int incrementOffset(int delta, bool crossSections);
  int defaultIncrement() const { return range / 10; }

private:
  int lastOffset() const;
};

}  // namespace zvt
