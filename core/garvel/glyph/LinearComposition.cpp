#include "garvel/glyph/LinearComposition.h"

#include <algorithm>

#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

constexpr int kFullSize = 100;
constexpr int kSizeStep = 10;

/// Where the first child starts along the line and the gap after each one.
struct LinePlacement {
  int start = 0;
  int gap = 0;
};

enum class LineAlign { Start, Middle, End, Justify };

LinePlacement placeLine(LineAlign align, int free, int count) {
  switch (align) {
    case LineAlign::Middle: return {free / 2, 0};
    case LineAlign::Justify:
      if (count < 2) return {free / 2, 0};
      if (free < 0) return {};
      return {0, free / (count - 1)};
    case LineAlign::End: return {free, 0};
    default: return {};
  }
}

LineAlign lineAlign(ZVHorizAligntag align) {
  switch (align) {
    case ZVHorizAligntag::Right: return LineAlign::End;
    case ZVHorizAligntag::Centre: return LineAlign::Middle;
    case ZVHorizAligntag::Justify: return LineAlign::Justify;
    default: return LineAlign::Start;
  }
}

LineAlign lineAlign(ZVVertAligntag align) {
  switch (align) {
    case ZVVertAligntag::Bottom: return LineAlign::End;
    case ZVVertAligntag::Middle: return LineAlign::Middle;
    case ZVVertAligntag::Justify: return LineAlign::Justify;
    default: return LineAlign::Start;
  }
}

/// Across the line there is no justification.
int placeAcross(LineAlign align, int room, int size) {
  switch (align) {
    case LineAlign::End: return room - size;
    case LineAlign::Middle: return (room - size) / 2;
    default: return 0;
  }
}

}  // namespace

bool LinearComposition::isColumn() const {
  return direction == ZVLinearDirectiontag::TopToBottom || direction == ZVLinearDirectiontag::BottomToTop;
}

// One algorithm for rows and columns: "along" is the line's axis, "across" the other. A column sets each child's
// width before it asks for the child's preferred height, so that a child whose height follows its width reports
// the height for the column's width.
void LinearComposition::layout() {
  const bool column = isColumn();
  const int along = column ? clientHeight() : clientWidth();
  const int across = column ? clientWidth() : clientHeight();
  const auto extentAlong = [column](Glyph& g) { return column ? g.height() : g.width(); };
  const auto extentAcross = [column](Glyph& g) { return column ? g.width() : g.height(); };
  const int count = childCount();

  // The largest extent across is not reset between passes.
  int largest = 0;
  int total = 0;
  int previousTotal = 0;
  for (int percent = kFullSize; percent >= kSizeStep; percent -= kSizeStep) {
    total = 0;
    for (int i = 0; i < count; ++i) {
      Glyph& child = *childAt(i);
      if (column) {
        child.setWidth(across);
        child.setHeight(zvt::mulDiv(child.preferredHeight(0), percent, kFullSize));
      } else {
        child.setSize(zvt::mulDiv(child.preferredWidth(0), percent, kFullSize), across);
      }
      total = zvt::addSat(total, extentAlong(child));
      largest = std::max(largest, extentAcross(child));
    }
    if ((total <= along && largest <= across) || total == previousTotal) break;
    previousTotal = total;
  }

  const LineAlign alongAlign = column ? lineAlign(vAlign) : lineAlign(hAlign);
  const LineAlign acrossAlign = column ? lineAlign(hAlign) : lineAlign(vAlign);
  const LinePlacement line = placeLine(alongAlign, zvt::subSat(along, total), count);
  // Offsets of a reversed line are measured from its far end.
  const bool reversed =
      direction == ZVLinearDirectiontag::RightToLeft || direction == ZVLinearDirectiontag::BottomToTop;
  // Children of any size stand in a line that stops at the edge of the integers.
  int position = reversed ? zvt::subSat(along, line.start) : line.start;
  for (int i = 0; i < count; ++i) {
    GlyphPos& record = recordAt(i);
    const int size = extentAlong(*record.glyph);
    int at = position;
    if (reversed) {
      at = zvt::subSat(position, size);
      position = zvt::subSat(at, line.gap);
    } else {
      position = zvt::addSat(position, zvt::addSat(size, line.gap));
    }
    const int offset = placeAcross(acrossAlign, across, extentAcross(*record.glyph));
    (column ? record.y : record.x) = at;
    (column ? record.x : record.y) = offset;
  }
}

int LinearComposition::minimumWidth() {
  const Combine how = isColumn() ? Combine::Largest : Combine::Sum;
  return border().outsideWidth(combineChildren(*this, how, false, [](Glyph& g) { return g.minimumWidth(); }));
}

int LinearComposition::preferredWidth(int) {
  const Combine how = isColumn() ? Combine::Largest : Combine::Sum;
  return border().outsideWidth(combineChildren(*this, how, false, [](Glyph& g) { return g.preferredWidth(0); }));
}

int LinearComposition::maximumWidth() {
  const Combine how = isColumn() ? Combine::Largest : Combine::Sum;
  const int maximum = combineChildren(*this, how, true, [](Glyph& g) { return g.maximumWidth(); });
  return maximum == kNoMaximum ? kNoMaximum : border().outsideWidth(maximum);
}

int LinearComposition::minimumHeight() {
  const Combine how = isColumn() ? Combine::Sum : Combine::Largest;
  return border().outsideHeight(combineChildren(*this, how, false, [](Glyph& g) { return g.minimumHeight(); }));
}

int LinearComposition::preferredHeight(int) {
  const Combine how = isColumn() ? Combine::Sum : Combine::Largest;
  return border().outsideHeight(combineChildren(*this, how, false, [](Glyph& g) { return g.preferredHeight(0); }));
}

int LinearComposition::maximumHeight() {
  const Combine how = isColumn() ? Combine::Sum : Combine::Largest;
  const int maximum = combineChildren(*this, how, true, [](Glyph& g) { return g.maximumHeight(); });
  return maximum == kNoMaximum ? kNoMaximum : border().outsideHeight(maximum);
}

}  // namespace zvt
