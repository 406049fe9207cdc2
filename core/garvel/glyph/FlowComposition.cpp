/*
 * Flows a composition's children into rows or columns, then writes their sizes and positions.
 * layout() reads the client size, builds a row or column set and hands it to flow(), which calls
 * setScale() until the result fits or it gives up. Each setScale() empties the lines, sizes and
 * distributes the glyphs with appendGlyph(), then places the non-empty lines with setPos(); sizing
 * has to come first because placement reads the sizes. The lines only point at the child records,
 * so positions outlive them. The flowed size ends in layoutWidth and layoutHeight, which width()
 * and height() fall back on.
 */
#include "garvel/glyph/FlowComposition.h"

#include <algorithm>
#include <array>

#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

// Counts the first flow at scale 1 too, so the scale is reduced at most nine times.
constexpr int kMaximumFlows = 10;
constexpr float kCloseEnough = 0.99f;
constexpr float kLargestStep = 0.95f;
constexpr float kSmallestStep = 0.1f;

struct Directions {
  ZVLinearDirectiontag primary;
  ZVLinearDirectiontag secondary;
};

// Indexed by the numeric value of ZVFlowDirectiontag, so the order must match that enum: four row
// flows, then four column flows.
constexpr std::array<Directions, 8> kFlows{{
    {ZVLinearDirectiontag::LeftToRight, ZVLinearDirectiontag::TopToBottom},
    {ZVLinearDirectiontag::LeftToRight, ZVLinearDirectiontag::BottomToTop},
    {ZVLinearDirectiontag::RightToLeft, ZVLinearDirectiontag::TopToBottom},
    {ZVLinearDirectiontag::RightToLeft, ZVLinearDirectiontag::BottomToTop},
    {ZVLinearDirectiontag::TopToBottom, ZVLinearDirectiontag::LeftToRight},
    {ZVLinearDirectiontag::TopToBottom, ZVLinearDirectiontag::RightToLeft},
    {ZVLinearDirectiontag::BottomToTop, ZVLinearDirectiontag::LeftToRight},
    {ZVLinearDirectiontag::BottomToTop, ZVLinearDirectiontag::RightToLeft},
}};

int scaled(int size, float scale) { return saturate(static_cast<float>(size) * scale); }

/// The gap on each side of a glyph when a line of `count` glyphs is spread. A limit of two or more spreads a short
/// line as if it were full, so that glyphs line up across lines.
int justifyGap(int spread, int length, int limit, int count) {
  if (spread < 1) return 0;
  // Each glyph takes a gap on both sides, hence 2 * slots. With spread 100, length 60 and two
  // glyphs the gap is 40 / 4 = 10; with a limit of 4 it is 40 / 8 = 5, and the short line leaves
  // its unused slots empty.
  const int slots = limit >= 2 ? limit : count >= 2 ? count : 1;
  return std::max(0, zvt::subSat(spread, length) / (2 * slots));
}

/// Where the block of lines starts across the lines, and the extra room between them.
struct BlockPlacement {
  int offset = 0;
  int spacing = 0;
};

enum class BlockAlign { Start, Middle, End, Justify };

// Works on either axis: rows pass their vertical alignment and heights, columns their horizontal
// alignment and widths. End and Middle give a negative offset when the lines need more than the
// room, so the block then starts before the client origin.
BlockPlacement placeBlock(BlockAlign align, int room, int total, int lines, bool keepNegative) {
  switch (align) {
    case BlockAlign::End: return {zvt::subSat(room, total), 0};
    case BlockAlign::Justify:
      // The test also keeps an empty flow, with zero lines, away from the division. A single line
      // has nothing to be spread against and is centred by the fallthrough.
      if (lines > 1) {
        const int spacing = zvt::subSat(room, total) / lines;
        if (spacing < 0 && !keepNegative) return {};
        // Half a spacing goes before the first line and half is left after the last. Room 100 and
        // three lines totalling 70 give spacing 10 and offset 5. Room 60 and a total of 90 give
        // -10 and -5, so neighbouring lines overlap by 10.
        return {spacing / 2, spacing};
      }
      [[fallthrough]];
    case BlockAlign::Middle: return {zvt::subSat(room, total) / 2, 0};
    default: return {};
  }
}

BlockAlign blockAlign(ZVVertAligntag align) {
  switch (align) {
    case ZVVertAligntag::Bottom: return BlockAlign::End;
    case ZVVertAligntag::Middle: return BlockAlign::Middle;
    case ZVVertAligntag::Justify: return BlockAlign::Justify;
    default: return BlockAlign::Start;
  }
}

BlockAlign blockAlign(ZVHorizAligntag align) {
  switch (align) {
    case ZVHorizAligntag::Right: return BlockAlign::End;
    case ZVHorizAligntag::Centre: return BlockAlign::Middle;
    case ZVHorizAligntag::Justify: return BlockAlign::Justify;
    default: return BlockAlign::Start;
  }
}

}  // namespace

// --- Rows ----------------------------------------------------------------------------------------------------------

void FlowRow::appendGlyph(GlyphPos& record, float scale, int limit) {
  FlowRow* row = this;
  Glyph& glyph = *record.glyph;
  for (;;) {
    // The rows after the last one in use are left over from an earlier flow, empty: the glyph goes at the end of
    // the rows in use, not into the first row left over.
    while (row->next_ && !row->next_->glyphs_.empty()) row = row->next_.get();
    // Sizing starts from the preferred size on each flow, so scales of successive flows do not
    // compound in the glyph. Only the width is capped at the limit, since the height does not
    // decide where a row breaks.
    sizeGlyph(glyph, std::min(scaled(glyph.preferredWidth(0), scale), limit), scaled(glyph.preferredHeight(0), scale));
    // The size is read back because the glyph may settle on another one than it was asked for; an
    // auto-height glyph, for instance, is given only a width.
    const int w = glyph.width();
    const int h = glyph.height();
    const bool full = owner_.maxPerRow > 0 && row->glyphCount() >= owner_.maxPerRow;
    // An empty row accepts any glyph, even one wider than the limit, which is what ends the loop:
    // after moving to a fresh row the next turn must succeed. The sum is made in 64 bits so that
    // it cannot overflow before the comparison.
    if (full || (!row->glyphs_.empty() && std::int64_t{row->width} + w > limit)) {
      if (!row->next_) row->next_ = std::make_unique<FlowRow>(owner_);
      row = row->next_.get();
      continue;
    }
    row->glyphs_.push_back(&record);
    row->width = zvt::addSat(row->width, w);
    row->height = std::max(row->height, h);
    return;
  }
}

// Reads the glyphs' current widths, so they must have their final size. For a justified row,
// setScale() has already replaced the width by that of the widest row, which gives all rows the
// same length in the gap formula.
void FlowRow::setPos(int x, int y, int spread) {
  const int gap = justifyGap(spread, width, owner_.maxPerRow, glyphCount());
  if (owner_.primaryDirection() == ZVLinearDirectiontag::RightToLeft) {
    // Works back from the right edge, so the first child ends up rightmost. Without spread, x = 0
    // and glyphs 30 and 20 wide, the right edges are 50 and 20.
    int end = zvt::addSat(x, spread < 1 ? width : spread);
    for (GlyphPos* record : glyphs_) {
      record->setPos(zvt::subSat(end, gap), y, ZVAlignPointtag::TopRight);
      end = zvt::subSat(end, zvt::addSat(zvt::mulSat(2, gap), record->glyph->width()));
    }
  } else {
    int start = x;
    for (GlyphPos* record : glyphs_) {
      record->setPos(zvt::addSat(start, gap), y, ZVAlignPointtag::TopLeft);
      start = zvt::addSat(start, zvt::addSat(zvt::mulSat(2, gap), record->glyph->width()));
    }
  }
}

// The whole chain has to be emptied, because appendGlyph() takes the first empty follower as the
// end of the rows in use.
void FlowRow::clear() {
  for (FlowRow* row = this; row; row = row->next_.get()) {
    row->glyphs_.clear();
    row->width = 0;
    row->height = 0;
  }
}

int FlowRow::maxWidth() const {
  int widest = 0;
  for (const FlowRow* row = this; row; row = row->next_.get()) widest = std::max(widest, row->width);
  return widest;
}

int FlowRow::totalHeight() const {
  int total = 0;
  for (const FlowRow* row = this; row; row = row->next_.get()) total = zvt::addSat(total, row->height);
  return total;
}

void FlowRowSet::setScale(float scale, int width, int height, bool keepNegative) {
  // The set is reused for every scale, so the previous flow's glyphs must go before the children
  // are added again.
  first_.clear();
  for (int i = 0; i < owner_.childCount(); ++i) first_.appendGlyph(owner_.recordAt(i), scale, width);

  int lines = 0;
  // Only rows with glyphs count, since rows left from an earlier flow would otherwise take a share
  // of the justify spacing.
  for (const FlowRow* row = &first_; row; row = row->next()) lines += row->glyphCount() > 0;
  const int total = first_.totalHeight();
  const BlockPlacement block = placeBlock(blockAlign(owner_.vAlign), height, total, lines, keepNegative);
  // Taken before the loop below, which overwrites row widths when justifying.
  const int widest = first_.maxWidth();
  const bool upward = owner_.secondaryDirection() == ZVLinearDirectiontag::BottomToTop;

  int y = 0;
  for (FlowRow* row = &first_; row; row = row->next()) {
    if (row->glyphCount() == 0) continue;
    int x = 0;
    int spread = 0;
    switch (owner_.hAlign) {
      case ZVHorizAligntag::Centre: x = zvt::subSat(width, row->width) / 2; break;
      case ZVHorizAligntag::Justify:
        row->width = widest;
        spread = width;
        break;
      case ZVHorizAligntag::Right: x = zvt::subSat(width, row->width); break;
      default: break;
    }
    // For an upward flow y is the distance already used from the bottom. With height 100, offset
    // 0, no spacing and rows 20 and 30 high, the tops are 80 and 50.
    const int top = zvt::addSat(block.offset, upward ? zvt::subSat(zvt::subSat(height, y), row->height) : y);
    row->setPos(x, top, spread);
    y = zvt::addSat(y, zvt::addSat(row->height, block.spacing));
  }
}

// --- Columns -------------------------------------------------------------------------------------------------------

void FlowColumn::appendGlyph(GlyphPos& record, float scale, int limit) {
  FlowColumn* column = this;
  Glyph& glyph = *record.glyph;
  for (;;) {
    while (column->next_ && !column->next_->glyphs_.empty()) column = column->next_.get();
    // Here the height is capped, because the column breaks on height.
    sizeGlyph(glyph, scaled(glyph.preferredWidth(0), scale), std::min(scaled(glyph.preferredHeight(0), scale), limit));
    const int w = glyph.width();
    const int h = glyph.height();
    // Unlike rows, columns have no limit on the glyph count; maxPerColumn is a result of the flow
    // and affects only the spacing.
    if (!column->glyphs_.empty() && std::int64_t{column->height} + h > limit) {
      if (!column->next_) column->next_ = std::make_unique<FlowColumn>(owner_);
      column = column->next_.get();
      continue;
    }
    column->glyphs_.push_back(&record);
    column->height = zvt::addSat(column->height, h);
    column->width = std::max(column->width, w);
    return;
  }
}

void FlowColumn::setPos(int x, int y, int spread) {
  const int gap = justifyGap(spread, height, owner_.maxPerColumn, glyphCount());
  int start = y;
  auto place = [&](GlyphPos* record) {
    record->setPos(x, zvt::addSat(start, gap), ZVAlignPointtag::TopLeft);
    start = zvt::addSat(start, zvt::addSat(zvt::mulSat(2, gap), record->glyph->height()));
  };
  // An upward column still fills from y downwards but takes its glyphs in reverse, so the first
  // child lies lowest.
  if (owner_.primaryDirection() == ZVLinearDirectiontag::BottomToTop)
    std::for_each(glyphs_.rbegin(), glyphs_.rend(), place);
  else
    std::for_each(glyphs_.begin(), glyphs_.end(), place);
}

void FlowColumn::clear() {
  for (FlowColumn* column = this; column; column = column->next_.get()) {
    column->glyphs_.clear();
    column->width = 0;
    column->height = 0;
  }
}

int FlowColumn::maxHeight() const {
  int tallest = 0;
  for (const FlowColumn* column = this; column; column = column->next_.get())
    tallest = std::max(tallest, column->height);
  return tallest;
}

int FlowColumn::totalWidth() const {
  int total = 0;
  for (const FlowColumn* column = this; column; column = column->next_.get()) total = zvt::addSat(total, column->width);
  return total;
}

// The row set keeps a negative justify spacing when its flag is true, the column set when it is false.
void FlowColumnSet::setScale(float scale, int width, int height, bool flag) {
  first_.clear();
  for (int i = 0; i < owner_.childCount(); ++i) first_.appendGlyph(owner_.recordAt(i), scale, height);
  // Must be set before any column is placed, because setPos() passes it to justifyGap(). If the
  // first column holds 4 glyphs, a last column with 2 is spaced as if it had 4 and lines up with
  // it.
  owner_.maxPerColumn = first_.glyphCount();

  int lines = 0;
  for (const FlowColumn* column = &first_; column; column = column->next()) lines += column->glyphCount() > 0;
  const int total = first_.totalWidth();
  const BlockPlacement block = placeBlock(blockAlign(owner_.hAlign), width, total, lines, !flag);
  const int tallest = first_.maxHeight();
  const bool leftward = owner_.secondaryDirection() == ZVLinearDirectiontag::RightToLeft;

  int x = 0;
  for (FlowColumn* column = &first_; column; column = column->next()) {
    if (column->glyphCount() == 0) continue;
    int y = 0;
    int spread = 0;
    switch (owner_.vAlign) {
      case ZVVertAligntag::Middle: y = zvt::subSat(height, column->height) / 2; break;
      case ZVVertAligntag::Justify:
        // Gives all columns the same length in the gap formula, as the widest row does for rows.
        column->height = tallest;
        spread = height;
        break;
      case ZVVertAligntag::Bottom: y = zvt::subSat(height, column->height); break;
      default: break;
    }
    const int left = zvt::addSat(block.offset, leftward ? zvt::subSat(zvt::subSat(width, x), column->width) : x);
    column->setPos(left, y, spread);
    x = zvt::addSat(x, zvt::addSat(column->width, block.spacing));
  }
}

// --- The composition -----------------------------------------------------------------------------------------------

FlowComposition::FlowComposition(int xDir, int yDir, ZVFlowDirectiontag direction, ZVHorizAligntag hAlign,
                                 ZVVertAligntag vAlign, bool shrinkToFit)
    : Composition(xDir, yDir), hAlign(hAlign), vAlign(vAlign), shrinkToFit(shrinkToFit) {
  setDirection(direction);
}

void FlowComposition::setDirection(ZVFlowDirectiontag direction) {
  const auto index = static_cast<std::size_t>(direction);
  // The check comes before both assignments, so a bad value leaves the old directions intact. The
  // enum is unsigned, so an upper bound is enough.
  if (index >= kFlows.size()) throw Exception(Result::BadArgument, "Invalid flow direction");
  primary_ = kFlows[index].primary;
  secondary_ = kFlows[index].secondary;
}

bool FlowComposition::flowsInRows() const {
  return primary_ == ZVLinearDirectiontag::LeftToRight || primary_ == ZVLinearDirectiontag::RightToLeft;
}

namespace {

/// Flows at shrinking scales until the flow fits; `Lines` is the row or the column set.
template <typename Lines>
void flow(FlowComposition& owner, Lines& lines, int cw, int ch, bool rows) {
  float scale = 1.0f;
  int previousWidth = 0;
  int previousHeight = 0;
  int passes = 0;
  for (;;) {
    lines.setScale(scale, cw, ch, !owner.shrinkToFit);
    const int w = lines.totalWidth();
    const int h = lines.totalHeight();
    // Stored on every pass, so whichever exit is taken, the size belongs to the flow whose
    // positions stay.
    owner.layoutWidth.set(w);
    owner.layoutHeight.set(h);
    if (!owner.shrinkToFit) return;
    if (w <= cw && h <= ch) return;
    // The previous size starts at 0 by 0, so a flow of no size stops here on the first pass.
    if (w == previousWidth && h == previousHeight) return;
    previousHeight = h;
    // The axis across which lines break goes first: width for rows, height for columns. The other
    // axis is used only when that one fits.
    const bool widthFirst = rows ? w > cw : !(h > ch);
    float ratio =
        widthFirst ? static_cast<float>(cw) / static_cast<float>(w) : static_cast<float>(ch) / static_cast<float>(h);
    if (ratio > kCloseEnough) return;
    ++passes;
    // The upper cap makes each further flow shrink by at least 5 percent, and the lower one stops
    // a single step from going below a tenth. Room 300 for a height of 400 gives 0.75, while 0.97
    // becomes 0.95.
    ratio = ratio > kLargestStep ? kLargestStep : std::max(ratio, kSmallestStep);
    if (passes == kMaximumFlows) return;
    scale *= ratio;
    previousWidth = w;
  }
}

}  // namespace

void FlowComposition::layout() {
  // Both are read before flowing: without a requested size, clientWidth() and clientHeight() go
  // through width() and height() to the layout size, which flow() overwrites.
  const int cw = clientWidth();
  const int ch = clientHeight();
  if (flowsInRows()) {
    FlowRowSet rows(*this);
    flow(*this, rows, cw, ch, true);
  } else {
    FlowColumnSet columns(*this);
    flow(*this, columns, cw, ch, false);
  }
  if (border().style()) {
    // The flow measured the client area only, so the border is added once, after the last pass.
    layoutWidth.set(border().outsideWidth(layoutWidth.value()));
    layoutHeight.set(border().outsideHeight(layoutHeight.value()));
  }
}

// Without a requested width, the previous flowed width becomes the room for the next layout.
int FlowComposition::width() {
  if (requestedWidth.isSet()) return requestedWidth.value();
  if (layoutWidth.isSet()) return layoutWidth.value();
  if (maxWidth.isSet()) return maxWidth.value();
  return preferredWidth(0);
}

int FlowComposition::height() {
  if (requestedHeight.isSet()) return requestedHeight.value();
  if (layoutHeight.isSet()) return layoutHeight.value();
  if (maxHeight.isSet()) return maxHeight.value();
  return preferredHeight(0);
}

int FlowComposition::maximumWidth() { return maxWidth.isSet() ? maxWidth.value() : kNoMaximum; }
int FlowComposition::maximumHeight() { return maxHeight.isSet() ? maxHeight.value() : kNoMaximum; }

// The largest child minimum is enough because the flow can break between any two children.
int FlowComposition::minimumWidth() {
  return border().outsideWidth(
      combineChildren(*this, Combine::Largest, false, [](Glyph& g) { return g.minimumWidth(); }));
}

int FlowComposition::minimumHeight() {
  return border().outsideHeight(
      combineChildren(*this, Combine::Largest, false, [](Glyph& g) { return g.minimumHeight(); }));
}

// For rows this is the width of one unbroken row: children preferring 40 and 60 give 100, plus the
// border.
int FlowComposition::preferredWidth(int) {
  const Combine combine = flowsInRows() ? Combine::Sum : Combine::Largest;
  return border().outsideWidth(combineChildren(*this, combine, false, [](Glyph& g) { return g.preferredWidth(0); }));
}

int FlowComposition::preferredHeight(int) {
  const Combine combine = flowsInRows() ? Combine::Largest : Combine::Sum;
  return border().outsideHeight(combineChildren(*this, combine, false, [](Glyph& g) { return g.preferredHeight(0); }));
}

// Rows break at the width, so their height follows from it; columns are the reverse. Shrinking
// fits both dimensions, so neither is automatic then. sizeGlyph() uses these answers to choose
// which dimension to set.
bool FlowComposition::autoWidth() { return !shrinkToFit && !flowsInRows(); }
bool FlowComposition::autoHeight() { return !shrinkToFit && flowsInRows(); }

}  // namespace zvt
