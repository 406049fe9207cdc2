#include "garvel/glyph/LinearComposition.h"

#include <algorithm>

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
int across(LineAlign align, int room, int size) {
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

void LinearComposition::layout() {
  if (isColumn())
    verticalLayout();
  else
    horizontalLayout();
}

void LinearComposition::horizontalLayout() {
  const int cw = clientWidth();
  const int ch = clientHeight();
  const int count = childCount();
  int tallest = 0;
  int total = 0;
  int previousTotal = 0;
  for (int percent = kFullSize; percent >= kSizeStep; percent -= kSizeStep) {
    total = 0;
    for (int i = 0; i < count; ++i) {
      Glyph& child = *childAt(i);
      child.setSize(percent * child.preferredWidth(0) / kFullSize, ch);
      total += child.width();
      tallest = std::max(tallest, child.height());
    }
    if ((total <= cw && tallest <= ch) || total == previousTotal) break;
    previousTotal = total;
  }

  const LinePlacement line = placeLine(lineAlign(hAlign), cw - total, count);
  const bool leftward = direction == ZVLinearDirectiontag::RightToLeft;
  int x = leftward ? cw - line.start : line.start;
  for (int i = 0; i < count; ++i) {
    GlyphPos& record = recordAt(i);
    const int w = record.glyph->width();
    if (leftward) {
      x -= w;
      record.x = x;
      x -= line.gap;
    } else {
      record.x = x;
      x += w + line.gap;
    }
    record.y = across(lineAlign(vAlign), ch, record.glyph->height());
  }
}

void LinearComposition::verticalLayout() {
  const int cw = clientWidth();
  const int ch = clientHeight();
  const int count = childCount();
  int widest = 0;
  int total = 0;
  int previousTotal = 0;
  for (int percent = kFullSize; percent >= kSizeStep; percent -= kSizeStep) {
    total = 0;
    for (int i = 0; i < count; ++i) {
      Glyph& child = *childAt(i);
      // The width first, so that a child whose height follows its width reports the height for this width.
      child.setWidth(cw);
      child.setHeight(percent * child.preferredHeight(0) / kFullSize);
      total += child.height();
      widest = std::max(widest, child.width());
    }
    if ((widest <= cw && total <= ch) || total == previousTotal) break;
    previousTotal = total;
  }

  const LinePlacement line = placeLine(lineAlign(vAlign), ch - total, count);
  const bool upward = direction == ZVLinearDirectiontag::BottomToTop;
  int y = upward ? ch - line.start : line.start;
  for (int i = 0; i < count; ++i) {
    GlyphPos& record = recordAt(i);
    const int h = record.glyph->height();
    if (upward) {
      y -= h;
      record.y = y;
      y -= line.gap;
    } else {
      record.y = y;
      y += h + line.gap;
    }
    record.x = across(lineAlign(hAlign), cw, record.glyph->width());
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
