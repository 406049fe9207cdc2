// Box layout: align points, size requests and the three layouts, with static glyphs of fixed preferred size as
// children so that every expected position is worked out by hand.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "../support/Helpers.h"
#include "garvel/figure/VectorBorderRenderer.h"
#include "garvel/glyph/BorderGlyph.h"
#include "garvel/glyph/FlowComposition.h"
#include "garvel/glyph/GlyphUtils.h"
#include "garvel/glyph/LinearComposition.h"
#include "garvel/glyph/StaticGlyph.h"
#include "support/Recorder.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt {
namespace {

using enum ZVAlignPointtag;

/// A leaf with a preferred size that counts its layouts.
class Box : public StaticGlyph {
public:
  // The size is given as a preference and not through setSize(), so it does not start a layout and
  // the counter begins at 0.
  Box(int width, int height) : StaticGlyph(1, 1) { setPreferredSize(width, height); }
  // Replaces the inherited layout with a counter, so a test can tell how often a layout was
  // started.
  void layout() override { ++layouts; }
  int layouts = 0;
};

/// Owns the children of a composition under test.
struct Boxes {
  // Each box has its own heap allocation, so the returned reference stays valid when the vector
  // grows. Compositions are handed these references; declare Boxes before the composition, as the
  // tests do, so that the children are destroyed after it.
  Box& make(int width, int height) { return *boxes.emplace_back(std::make_unique<Box>(width, height)); }
  std::vector<std::unique_ptr<Box>> boxes;
};

// Turns a child's record into the top left corner of its box, whatever anchor the record was
// stored with, so that expected positions can be written as plain corners. A 20 by 10 child
// recorded at (30, 40) by its bottom right corner gives (10, 30). The child's current size is
// used, so call it after the layout.
GDIPOINTtag topLeftOf(Composition& composition, int i) {
  GlyphPos& record = composition.recordAt(i);
  return {GlyphUtils::offsetX(record.x, record.glyph->width(), record.anchor, TopLeft, 1),
          GlyphUtils::offsetY(record.y, record.glyph->height(), 0, record.anchor, TopLeft, 1)};
}

// --- Align points --------------------------------------------------------------------------------------------------

TEST(GlyphUtils, OffsetsFollowTheAlignPointAndTheDirection) {
  // One conversion: the coordinate from belongs to align point a, and expected is the same box's
  // coordinate at align point b. The low half of an align value holds the horizontal part and the
  // high half the vertical part.
  struct Case {
    int from, extent, ascent;
    std::uint32_t a, b;
    int dir, expected;
  };
  // With dir 1 a move from left to right adds to the coordinate, and with -1 it subtracts: 100 -
  // 40 = 60. A centre lies half the extent away, here 7 / 2 = 3, so 10 becomes 13 one way and 7
  // the other.
  const Case horizontal[] = {
      {10, 7, 0, 0x10001, 0x10003, 1, 13},  // the half width 3 is truncated before use
      {10, 7, 0, 0x10003, 0x10001, 1, 7},
      {100, 40, 0, 0x10001, 0x10002, -1, 60},
      {100, 40, 0, 0x10000, 0x10001, 1, 100},  // a horizontal part of 0 is left
  };
  for (const Case& c : horizontal)
    EXPECT_EQ(GlyphUtils::offsetX(c.from, c.extent, ZVAlignPointtag(c.a), ZVAlignPointtag(c.b), c.dir), c.expected);
  // The same rules for the high half: from top to bottom is the full height, so 100 - 40 = 60 with
  // dir -1. Only these rows use the ascent, which offsetX() does not take.
  const Case vertical[] = {
      {100, 40, 0, 0x10001, 0x20001, -1, 60},
      {0, 40, 0, 0x10001, 0x50001, 1, 40},   // a baseline without an ascent is the bottom
      {0, 40, 12, 0x10001, 0x50001, 1, 12},  // with one, it lies the ascent below the top
      {5, 40, 0, 0x40001, 0x10001, 1, 5},    // 4 behaves as top
      {5, 40, 0, 0x00001, 0x10001, 1, 5},
  };
  for (const Case& c : vertical)
    EXPECT_EQ(GlyphUtils::offsetY(c.from, c.extent, c.ascent, ZVAlignPointtag(c.a), ZVAlignPointtag(c.b), c.dir),
              c.expected);
}

TEST(GlyphUtils, PlacesBoxesAndRecordsByTheirAlignPoints) {
  GDIRECTtag rect;
  // The point is the middle of the box, so the corners lie half the size away: 100 - 20 = 80 and
  // 50 - 10 = 40.
  GlyphUtils::getGlyphRect(100, 50, 40, 20, Centre, rect, 1, 1);
  EXPECT_EQ(rect, (GDIRECTtag{80, 40, 120, 60}));
  // A horizontal direction of -1 runs the width leftwards from the point, so right becomes 100 -
  // 40 = 60 and is less than left. Code that uses such a rectangle must allow for this.
  GlyphUtils::getGlyphRect(100, 50, 40, 20, TopLeft, rect, -1, 1);
  EXPECT_EQ(rect, (GDIRECTtag{100, 50, 60, 70}));  // not normalised

  Box child(40, 20);
  GlyphPos record(child, 0, 0);
  EXPECT_EQ(record.anchor, TopLeft);
  // The given point is where the bottom right corner goes, while the record keeps the position for
  // its own top left anchor: 100 - 40 = 60 and 100 - 20 = 80.
  record.setPos(100, 100, BottomRight);
  EXPECT_EQ(record.x, 60);
  EXPECT_EQ(record.y, 80);

  int x1 = 100, y1 = 100, x2 = 140, y2 = 120;
  // Changes all four coordinates in place, moving the box by half the child's size, 20 across and
  // 10 down, without resizing it. The next call starts from these shifted values, which is why its
  // expected rectangle is the same one.
  GlyphUtils::adjustAnchorPoint(child, Centre, x1, y1, x2, y2);
  EXPECT_EQ((GDIRECTtag{x1, y1, x2, y2}), (GDIRECTtag{80, 90, 120, 110}));
  GlyphUtils::adjustAnchorPoint(child, BaselineRight, x1, y1, x2, y2);  // a baseline value never shifts
  EXPECT_EQ((GDIRECTtag{x1, y1, x2, y2}), (GDIRECTtag{80, 90, 120, 110}));
}

// --- Size requests and children ------------------------------------------------------------------------------------

/// A composition whose limits the test chooses.
class Limited : public Composition {
public:
  Limited(int minimum, int maximum) : Composition(1, 1), minimum(minimum), maximum(maximum) {}
  void layout() override { ++layouts; }
  int minimumWidth() override { return minimum; }
  int maximumWidth() override { return maximum; }
  // The argument is ignored, so 33 can only come from this preference when a test reads a width
  // that was never set.
  int preferredWidth(int) override { return 33; }
  int minimumHeight() override { return 0; }
  // The height has no effective limits, so the clamping tests depend on the width alone.
  int maximumHeight() override { return kNoMaximum; }
  int preferredHeight(int) override { return 11; }
  int minimum, maximum;
  int layouts = 0;
};

TEST(GlyphUtils, KeepsAClientRectFarOutOfRangeInRange) {
  // Its corners stop at the ends of the coordinates rather than wrap round to the other side.
  Limited box(0, 0);
  // The size is kept although both limits are 0, because a maximum that is not above the minimum
  // does not clamp. Position plus size would be 4000000000, more than a 32-bit int can hold.
  box.setSize(2000000000, 2000000000);
  GDIRECTtag rect;
  GlyphUtils::getClientRect(box, 2000000000, 2000000000, TopLeft, rect, 1, 1);
  EXPECT_EQ(rect,
            (GDIRECTtag{2000000000, 2000000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}));
  // The mirrored case: the box extends left and up from the point, so here the left and top
  // corners reach the lower end of the range.
  GlyphUtils::getClientRect(box, -2000000000, -2000000000, BottomRight, rect, 1, 1);
  EXPECT_EQ(rect.left, std::numeric_limits<int>::min());
  EXPECT_EQ(rect.top, std::numeric_limits<int>::min());
  // A wrapped left edge would come out as a large positive number and land beyond the right edge.
  EXPECT_LE(rect.left, rect.right);
}

TEST(Composition, ClampsSizeRequestsAndLaysOutOnlyOnChange) {
  struct Case {
    int minimum, maximum, request, stored;
  };
  // In order: the minimum raises 50 to 80, the maximum lowers it to 40, and no limit applies. In
  // the last two the maximum lies below the minimum and is ignored, so 60 still raises the request
  // while 20 does not lower it.
  for (const Case c : {Case{80, kNoMaximum, 50, 80}, Case{0, 40, 50, 40}, Case{0, kNoMaximum, 50, 50},
                       Case{60, 40, 50, 60}, Case{30, 20, 50, 50}}) {
    Limited glyph(c.minimum, c.maximum);
    glyph.setWidth(c.request);
    EXPECT_EQ(glyph.width(), c.stored) << c.minimum << " " << c.maximum;
    // Each request changes the stored width once, so it lays out exactly once, also when the value
    // was clamped.
    EXPECT_EQ(glyph.layouts, 1);
  }

  Limited glyph(0, kNoMaximum);
  // A width that was never set reads as the preferred width.
  EXPECT_EQ(glyph.width(), 33);
  glyph.setWidth(0);  // equal to the unset stored value: nothing changes
  EXPECT_EQ(glyph.width(), 33);
  glyph.setSize(20, 30);
  // Repeating the same size must not lay out again. The count of 1 below also shows that a change
  // of both width and height causes one layout and not two.
  glyph.setSize(20, 30);
  EXPECT_EQ(glyph.layouts, 1);
  EXPECT_EQ(glyph.height(), 30);
}

TEST(Composition, ChangesChildrenWithSuspensionAndCheckedIndices) {
  Boxes boxes;
  Limited glyph(0, kNoMaximum);
  // Here suspension is a flag and not a count: the first resumeLayout() clears it and lays out,
  // and the second finds nothing suspended and does nothing.
  glyph.layoutSuspended = true;
  glyph.add(boxes.make(1, 1));
  glyph.add(boxes.make(2, 2));
  EXPECT_EQ(glyph.layouts, 0);
  glyph.resumeLayout();
  glyph.resumeLayout();
  EXPECT_EQ(glyph.layouts, 1);

  Box& third = boxes.make(3, 3);
  // Inserting at 0 moves the existing children up. Layout is no longer suspended, so from here on
  // a change to the children lays out at once.
  EXPECT_EQ(glyph.insert(0, third)->anchor, TopLeft);
  EXPECT_EQ(glyph.childAt(0), &third);
  // There are three children, so 4 lies beyond the end for an insertion and 3 is already out of
  // range for a removal. The message names the list operation that refused the index.
  EXPECT_TRUE(failsWith([&] { glyph.insert(4, third); }, Result::OutOfRange, "ArrayList.insert(): invalid parameter"));
  EXPECT_TRUE(failsWith([&] { glyph.remove(3); }, Result::OutOfRange, "ArrayList.remove(): invalid parameter"));
  EXPECT_TRUE(failsWith([&] { glyph.childAt(-1); }, Result::OutOfRange, "ArrayList.get(): invalid parameter"));
  // The refused calls have left the list as it was.
  EXPECT_EQ(glyph.childCount(), 3);

  // Taken after the failed calls, so that the comparisons below count just the two removals by
  // glyph.
  const int before = glyph.layouts;
  Box stranger(1, 1);
  // Removing a glyph that is not a child reports false instead of failing, and starts no layout.
  EXPECT_FALSE(glyph.remove(stranger));
  EXPECT_EQ(glyph.layouts, before);
  EXPECT_TRUE(glyph.remove(third));
  EXPECT_EQ(glyph.childCount(), 2);
  EXPECT_EQ(glyph.layouts, before + 1);
}

TEST(StaticGlyph, SuspendsByCountAndKeepsItsLimits) {
  Box box(10, 10);
  // Unlike the flag of Composition, this is a count: two suspensions need two resumes, and the
  // layout runs when the count reaches 0.
  box.layoutSuspendCount = 2;
  box.resumeLayout();
  EXPECT_EQ(box.layouts, 0);
  box.resumeLayout();
  EXPECT_EQ(box.layouts, 1);
  // One resume too many must leave the count at 0. A negative count would upset the pairing of
  // later suspensions.
  box.resumeLayout();
  EXPECT_EQ(box.layoutSuspendCount, 0);

  box.setMaximumWidth(0);  // stored, shrinks nothing, and never clamps: it is not above the minimum
  box.setWidth(50);
  EXPECT_EQ(box.width(), 50);
  // Raising the minimum takes effect at once on the stored width, 50 to 70. The height of 10 is
  // already above the new minimum of 5 and stays.
  box.setMinimumSize(70, 5);
  EXPECT_EQ(box.width(), 70);
  EXPECT_EQ(box.height(), 10);

  Box unsized(10, 10);
  // With no explicit size the glyph follows its preferred size, and changing that does not lay
  // out.
  unsized.setPreferredSize(25, 35);
  EXPECT_EQ(unsized.width(), 25);
  EXPECT_EQ(unsized.layouts, 0);
  EXPECT_TRUE(failsWith([&] { unsized.childAt(0); }, Result::BadArgument, "StaticGlyph may not have children"));
}

TEST(MultiGlyph, KeepsChildrenAtTheirRecords) {
  MultiGlyph multi(1, 1);
  Box a(5, 5), b(5, 5), stranger(1, 1);
  GlyphPos* record = multi.addChildEx(a, 10, 20);
  EXPECT_EQ(record->x, 10);
  EXPECT_EQ(record->y, 20);
  EXPECT_EQ(record->anchor, TopLeft);
  // Puts b in front, so a moves to index 1. The record pointer obtained earlier still identifies
  // the child, as the lookup by record below relies on.
  multi.insertChild(0, b, 0, 0);
  EXPECT_EQ(multi.childIndex(a), 1);
  EXPECT_EQ(multi.childIndex(*record), 1);
  // An unknown glyph gives -1 and not an error, in contrast to the index check further down.
  EXPECT_EQ(multi.childIndex(stranger), -1);
  EXPECT_EQ(multi.setChildPosition(1, 7, 8), record);
  EXPECT_EQ(multi.childPosAt(1), (GDIPOINTtag{7, 8}));
  EXPECT_TRUE(
      failsWith([&] { multi.setChildPosition(2, 0, 0); }, Result::OutOfRange, "ArrayList.get(): invalid parameter"));
  // Removal by index hands back the glyph itself; the children are locals of the test.
  EXPECT_EQ(multi.removeChild(0), &b);
}

TEST(BorderGlyph, AddsTheBorderToItsChildAndDrawsItFirst) {
  BorderGlyph empty(1, 1);
  empty.border.setMargin(3);
  // With no child the width is the border alone, a margin of 3 on both sides. It stays 6 after a
  // request for 50.
  EXPECT_EQ(empty.width(), 6);
  empty.setWidth(50);
  EXPECT_EQ(empty.width(), 6);
  EXPECT_TRUE(failsWith([&] { empty.childAt(0); }, Result::BadArgument, "BorderGlyph may only have one child"));

  test::Recorder recorder;
  VectorBorderRenderer renderer(recorder.vect);
  MultiGlyph child(1, 1);
  BorderGlyph framed(1, 1);
  framed.border.setMargin(5);
  framed.borderRenderer = &renderer;
  framed.setChild(child);
  // The border around nothing is 5 + 5 = 10 wide, which leaves 10 - 10 = 0 for the child.
  EXPECT_EQ(child.width(), 0);  // sized to the client area of a border around nothing
  EXPECT_EQ(framed.maximumWidth(), kNoMaximum);
  // The frame derives its limit from the child and adds the border: 100 + 10 = 110. Without a
  // child limit it reports no maximum, and not that value plus 10.
  child.setMaximumWidth(100);
  EXPECT_EQ(framed.maximumWidth(), 110);
  framed.setWidth(50);
  // Sizing goes inwards: the frame's 50 less the 10 of the border.
  EXPECT_EQ(child.width(), 40);
  // The child's position is reported without the margin, so it is (0, 0) and not (5, 5).
  EXPECT_EQ(framed.childPosAt(0), (GDIPOINTtag{0, 0}));

  Box inner(4, 4);
  child.addChildEx(inner, 1, 2);
  // Drops whatever was recorded during the setup, so the list below holds the calls of this render
  // alone.
  recorder.clear();
  framed.render(100, 100, BottomRight);
  // The frame is 50 wide and 10 high, the border around a child of height 0, and ends at (100,
  // 100). The box inside draws nothing, so the border is the single entry.
  EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"rect [50,90,100,100] border"}));
}

TEST(GlyphUtils, MarksGlyphBoxesAsHotspots) {
  test::Recorder recorder;
  MultiGlyph parent(1, 1);
  parent.setSize(100, 50);
  Box child(20, 10);
  // Setting the anchor directly leaves x and y unconverted, unlike setPos(): (30, 40) now means
  // the child's bottom right corner.
  parent.addChildEx(child, 30, 40)->anchor = BottomRight;
  // One colour for each level of nesting, with red in the lowest byte: 0x0000FF is recorded as
  // #FF0000 for the parent, and the child takes the second entry.
  const std::uint32_t colours[] = {0x0000FF, 0x00FF00};
  GlyphUtils::drawChildBorderHotspots(parent, 5, 5, TopLeft, colours, 2, recorder.vect);
  GlyphUtils::drawTooltipHotspot(child, 0, 0, Centre, "label", recorder.vect);
  // The child is compound too: its client area is marked from the point where it was placed.
  ASSERT_EQ(recorder.lines().size(), 4u);
  EXPECT_EQ(recorder.lines()[0], "setBorderHotspot [5,5,105,55] pen(2,1,#FF0000)");
  // The parent's origin (5, 5) plus the record (30, 40) gives (35, 45) as the bottom right corner,
  // and the 20 by 10 box extends back to (15, 35).
  EXPECT_EQ(recorder.lines()[1], "setBorderHotspot [15,35,35,45] pen(0,1,#00FF00)");
  EXPECT_EQ(recorder.lines()[2], "setBorderHotspot [35,45,55,55] pen(2,1,#00FF00)");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the tooltip text is left open.
  EXPECT_EQ(recorder.lines()[3].rfind("setTooltipHotspot [-10,-5,10,5] \"label: (-10,-5)->(10,5)", 0), 0u);
}

// --- Linear composition --------------------------------------------------------------------------------------------

TEST(LinearComposition, ShrinksInTenPercentStepsAndAligns) {
  Boxes boxes;
  LinearComposition row(1, 1, ZVLinearDirectiontag::LeftToRight, ZVHorizAligntag::Left, ZVVertAligntag::Top);
  // Suspended while the children are added and the size is set, so that one layout sees the final
  // state.
  row.layoutSuspended = true;
  for (int i = 0; i < 3; ++i) row.add(boxes.make(50, 10));
  row.setSize(120, 10);
  row.resumeLayout();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row.childAt(i)->width(), 40);  // 100 and 90 percent give 150 and 135; 80 percent fits
    EXPECT_EQ(row.recordAt(i).x, 40 * i);
  }

  struct Case {
    ZVLinearDirectiontag direction;
    ZVHorizAligntag align;
    int count, width;
    std::vector<int> xs;
  };
  // Left to right, Justify centres a single child, (100 - 30) / 2 = 35, and puts two at the edges
  // with the spare 30 between them. Right to left with Left starts at the right edge, 100 - 30 =
  // 70, then 40; with Right the pair ends at 0. Centre halves the spare 40, so it starts at 20.
  const Case cases[] = {
      {ZVLinearDirectiontag::LeftToRight, ZVHorizAligntag::Justify, 1, 100, {35}},
      {ZVLinearDirectiontag::LeftToRight, ZVHorizAligntag::Justify, 2, 90, {0, 60}},
      {ZVLinearDirectiontag::LeftToRight, ZVHorizAligntag::Justify, 3, 80, {0, 30, 60}},  // overruns at 10 %
      {ZVLinearDirectiontag::RightToLeft, ZVHorizAligntag::Left, 2, 100, {70, 40}},
      {ZVLinearDirectiontag::RightToLeft, ZVHorizAligntag::Right, 2, 100, {30, 0}},
      {ZVLinearDirectiontag::LeftToRight, ZVHorizAligntag::Centre, 2, 100, {20, 50}},
  };
  for (const Case& c : cases) {
    Boxes children;
    LinearComposition line(1, 1, c.direction, c.align, ZVVertAligntag::Middle);
    line.layoutSuspended = true;
    for (int i = 0; i < c.count; ++i) {
      Box& child = children.make(30, 10);
      // The minimum equals the preferred width, so shrinking has no effect. Three children need 90
      // in a width of 80, and the last one ends 10 beyond the edge.
      child.setMinimumWidth(30);
      line.add(child);
    }
    line.setSize(c.width, 30);
    line.resumeLayout();
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(line.recordAt(i).x, c.xs[static_cast<std::size_t>(i)]) << int(c.align) << " " << i;
      EXPECT_EQ(line.recordAt(i).y, 0);  // every child is given the full height
    }
  }
}

TEST(LinearComposition, ColumnSetsTheWidthBeforeItAsksForTheHeight) {
  Boxes boxes;
  LinearComposition column(1, 1, ZVLinearDirectiontag::BottomToTop, ZVHorizAligntag::Centre, ZVVertAligntag::Bottom);
  column.layoutSuspended = true;
  column.add(boxes.make(20, 10));
  column.add(boxes.make(20, 30));
  // Sizes can be asked for while the layout is suspended: heights add up, 10 + 30 = 40, and the
  // width is that of the widest child.
  EXPECT_EQ(column.preferredHeight(0), 40);
  EXPECT_EQ(column.preferredWidth(0), 20);
  EXPECT_EQ(column.maximumWidth(), kNoMaximum);
  column.setSize(50, 100);
  column.resumeLayout();
  // Bottom to top with bottom alignment measures from the top edge: the children end up at the top.
  EXPECT_EQ(column.recordAt(0).y, 30);
  // The second child lies above the first: it takes 0 to 30 and the first follows at 30.
  EXPECT_EQ(column.recordAt(1).y, 0);
  // Children get the column's full width instead of their preferred 20, so centring has no space
  // to distribute and x is 0.
  EXPECT_EQ(column.childAt(0)->width(), 50);
  EXPECT_EQ(column.recordAt(0).x, 0);
}

// --- Flow composition ----------------------------------------------------------------------------------------------

FlowComposition flow(ZVFlowDirectiontag direction, ZVHorizAligntag h, ZVVertAligntag v, bool shrink) {
  // The constructor itself checks the direction, so the test of an invalid one needs no children,
  // size or layout.
  return FlowComposition(1, 1, direction, h, v, shrink);
}

TEST(FlowComposition, BreaksRowsAtTheClientWidth) {
  struct Case {
    int maxPerRow;
    std::vector<GDIPOINTtag> corners;
  };
  // Two children of 30 fit into 80 and a third would need 90, so it starts a new row at y 10. A
  // maxPerRow of 0 sets no limit; with 1 each child gets its own row even though there is room.
  for (const Case& c : {Case{0, {{0, 0}, {30, 0}, {0, 10}}}, Case{1, {{0, 0}, {0, 10}, {0, 20}}}}) {
    Boxes boxes;
    FlowComposition composition(1, 1, ZVFlowDirectiontag::RowsRightwardDownward, ZVHorizAligntag::Left,
                                ZVVertAligntag::Top, false);
    composition.layoutSuspended = true;
    composition.maxPerRow = c.maxPerRow;
    for (int i = 0; i < 3; ++i) composition.add(boxes.make(30, 10));
    composition.setSize(80, 100);
    composition.resumeLayout();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(topLeftOf(composition, i), c.corners[static_cast<std::size_t>(i)]);
  }

  Boxes boxes;
  FlowComposition wide(1, 1, ZVFlowDirectiontag::RowsLeftwardUpward, ZVHorizAligntag::Left, ZVVertAligntag::Top, false);
  wide.layoutSuspended = true;
  wide.add(boxes.make(200, 10));
  wide.add(boxes.make(30, 10));
  wide.setSize(80, 100);
  wide.resumeLayout();
  EXPECT_EQ(wide.childAt(0)->width(), 80);  // made as wide as the client area, alone in its row
  // Right to left from the row's end, rows stacked from the bottom.
  EXPECT_EQ(topLeftOf(wide, 0), (GDIPOINTtag{0, 90}));
  // The second row is 30 wide and aligned left, so its end is at 30 and the child placed back from
  // there starts at 0. It sits one row height above the first: 90 - 10 = 80.
  EXPECT_EQ(topLeftOf(wide, 1), (GDIPOINTtag{0, 80}));
  EXPECT_EQ(wide.layoutWidth.value(), 80);
  // The extent the rows really use, 10 + 10, and not the client height of 100.
  EXPECT_EQ(wide.layoutHeight.value(), 20);
}

TEST(FlowComposition, JustifiesWithAGapOnBothSides) {
  Boxes boxes;
  FlowComposition composition(1, 1, ZVFlowDirectiontag::RowsRightwardDownward, ZVHorizAligntag::Justify,
                              ZVVertAligntag::Justify, false);
  composition.layoutSuspended = true;
  composition.add(boxes.make(20, 10));
  composition.setSize(100, 50);
  // The spare space is split evenly: (100 - 20) / 2 = 40 across and (50 - 10) / 2 = 20 down.
  composition.resumeLayout();
  EXPECT_EQ(topLeftOf(composition, 0), (GDIPOINTtag{40, 20}));  // centred both ways
}

TEST(FlowComposition, ShrinksAllChildrenUntilTheFlowFits) {
  struct Case {
    int count, childHeight;
    int expectedWidth, expectedHeight;
    GDIPOINTtag lastCorner;
  };
  // At full size, four 50 by 50 children in a 100 by 50 area wrap into two rows, 100 high. Halved
  // they are 25 wide, and 4 * 25 = 100 fills one row, so the last starts at 75. In the second case
  // 201 against 200 is tolerated and the children keep their size.
  const Case cases[] = {
      {4, 50, 25, 25, {75, 0}},    // two rows twice too high: ratio 0.5, and all four fit in one row
      {2, 201, 50, 201, {50, 0}},  // 0.5 % too high: kept at scale 1
  };
  for (const Case& c : cases) {
    Boxes boxes;
    FlowComposition composition(1, 1, ZVFlowDirectiontag::RowsRightwardDownward, ZVHorizAligntag::Left,
                                ZVVertAligntag::Top, true);
    composition.layoutSuspended = true;
    for (int i = 0; i < c.count; ++i) composition.add(boxes.make(50, c.childHeight));
    // The client height that goes with the case: 50 for the four square children, 200 for the two
    // that are 201 high.
    composition.setSize(100, c.childHeight == 50 ? 50 : 200);
    composition.resumeLayout();
    // The last child shows the most: its corner tells whether the flow still wraps after the
    // scaling.
    Glyph& last = *composition.childAt(c.count - 1);
    EXPECT_EQ(last.width(), c.expectedWidth);
    EXPECT_EQ(last.height(), c.expectedHeight);
    EXPECT_EQ(topLeftOf(composition, c.count - 1), c.lastCorner);
  }
  EXPECT_TRUE(failsWith([] { flow(ZVFlowDirectiontag(8), ZVHorizAligntag::Left, ZVVertAligntag::Top, false); },
                        Result::BadArgument, "Invalid flow direction"));
}

TEST(FlowComposition, FlowsColumnsAndReportsItsSizes) {
  Boxes boxes;
  FlowComposition composition(1, 1, ZVFlowDirectiontag::ColumnsUpwardLeftward, ZVHorizAligntag::Left,
                              ZVVertAligntag::Top, false);
  // A flow in columns reports an automatic width and not an automatic height.
  EXPECT_TRUE(composition.autoWidth());
  EXPECT_FALSE(composition.autoHeight());
  composition.layoutSuspended = true;
  for (int i = 0; i < 3; ++i) composition.add(boxes.make(10, 30));
  // Before a size is set, all three children count as one column: 10 wide and 3 * 30 = 90 high.
  EXPECT_EQ(composition.preferredWidth(0), 10);
  EXPECT_EQ(composition.preferredHeight(0), 90);
  composition.setSize(100, 80);
  composition.resumeLayout();
  // The layout itself stores this: two children need 60 of the 80 available, and a third would
  // need 90.
  EXPECT_EQ(composition.maxPerColumn, 2);
  // Columns placed right to left; within a column the glyphs run in reverse order from the top.
  EXPECT_EQ(topLeftOf(composition, 0), (GDIPOINTtag{90, 30}));
  EXPECT_EQ(topLeftOf(composition, 1), (GDIPOINTtag{90, 0}));
  // The third child opens a second column to the left of the first, at 100 - 10 - 10 = 80, and
  // being alone there it starts at the top.
  EXPECT_EQ(topLeftOf(composition, 2), (GDIPOINTtag{80, 0}));

  // Limits the width alone; the height keeps reporting no maximum.
  composition.maxWidth.set(60);
  EXPECT_EQ(composition.maximumWidth(), 60);
  EXPECT_EQ(composition.maximumHeight(), kNoMaximum);
}

}  // namespace
}  // namespace zvt
