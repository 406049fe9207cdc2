/*
 * Checks how the values a style sets itself combine with those it inherits, copies or has applied
 * to it. The tests set one quantity's getter, which answers an inherited value too, against its
 * is...Set query, which tells what the style holds itself. Chain supplies a parent and child for
 * the copying and inheriting tests, and Node an object whose style can be swapped. The last test
 * works border sizes out by hand.
 */
#include <gtest/gtest.h>

#include "zvt/base/Exception.h"
#include "zvt/style/RectBorderStyle.h"
#include "zvt/style/Style.h"
#include "zvt/style/StyledObject.h"

namespace zvt {
namespace {

// A ColorRef holds red in its lowest byte and blue in its third, the reverse of a web colour.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

TEST(BasicStyle, StartsEmptyAndDefaultsToSomethingDrawable) {
  const BasicStyle empty;
  EXPECT_EQ(empty.pen(), nullptr);
  EXPECT_EQ(empty.brush(), nullptr);
  EXPECT_EQ(empty.font(), nullptr);
  EXPECT_FALSE(empty.hasCharset());

  const BasicStyle style(true);
  // Fatal on failure, because the lines below dereference these pointers.
  ASSERT_TRUE(style.pen() && style.brush() && style.font() && style.textBrush());
  EXPECT_FALSE(style.pen()->isNull());
  EXPECT_FALSE(style.brush()->isNull());
  EXPECT_GT(style.font()->absSize(), 0);
  EXPECT_FALSE(style.font()->name().empty());
  EXPECT_EQ(style.textBrush()->style(), BrushStyle::Solid);
  EXPECT_EQ(style.textBrush()->color(), 0u);
  EXPECT_TRUE(style.isCharsetSet());
}

TEST(BasicStyle, DefaultFontIsTenPointsAtTheDrawingsResolution) {
  struct Case {
    unsigned int unitsPerInch;
    int size;
  };
  // Ten points are 10/72 inch, rounded to the nearest unit: 96 x 10 / 72 is 13.3, giving 13, and
  // 300 gives 41.7, hence 42. A resolution of 0 falls back to 1440.
  for (const Case c : {Case{1440, 200}, Case{96, 13}, Case{300, 42}, Case{0, 200}}) {
    BasicStyle style;
    style.setDefaults(c.unitsPerInch);
    EXPECT_EQ(style.font()->size(), c.size) << c.unitsPerInch << " units to the inch";
  }
}

TEST(BasicStyle, ResetUnsetsEverythingButTheId) {
  BasicStyle style(true);
  style.setStyleId(9);
  style.reset();
  EXPECT_FALSE(style.isPenSet() || style.isBrushSet() || style.isFontSet() || style.isTextBrushSet() ||
               style.isTextPenSet() || style.isBackgroundBrushSet() || style.isCharsetSet() || style.isPaletteSet());
  EXPECT_EQ(style.styleId(), 9u);
}

// Pen and charset are set on the root alone and the brush on the child alone, so a value's origin
// is plain. The root is declared first, so it outlives the child that points at it.
struct Chain {
  BasicStyle root;
  InheritingStyle child{&root};

  Chain() {
    root.setPen(Pen(kRed, 0));
    root.setCharset(2);
    child.setBrush(Brush(kGreen, 0));
  }
};

TEST(BasicStyle, CopyWithoutInheritedTakesOnlyWhatTheSourceSetsItself) {
  Chain chain;
  BasicStyle target;
  target.setStyleId(5);
  target.setFont(Font(u"Serif", 100));
  target.setCharset(7);

  target.copy(chain.child, false);
  EXPECT_FALSE(target.isPenSet());  // the child only inherits it
  ASSERT_TRUE(target.brush());
  EXPECT_EQ(target.brush()->color(), kGreen);
  ASSERT_TRUE(target.font());  // the child lacks a font: kept
  EXPECT_EQ(target.font()->name(), u"Serif");
  EXPECT_EQ(target.charset(), 7u);
  EXPECT_EQ(target.styleId(), 5u);

  // Now the parent's values count as well: the pen arrives and charset 2 replaces 7. Neither style
  // in the chain has a font, so the target keeps its own.
  target.copy(chain.child, true);
  ASSERT_TRUE(target.isPenSet());
  EXPECT_EQ(target.pen()->color(), kRed);
  EXPECT_EQ(target.charset(), 2u);
  EXPECT_TRUE(target.font());
  EXPECT_EQ(target.styleId(), 5u);
}

TEST(InheritingStyle, ReadsThroughItsLiveParent) {
  Chain chain;
  ASSERT_TRUE(chain.child.pen());
  EXPECT_FALSE(chain.child.isPenSet());
  // Changed after the child was first read, so a value cached in the child would show here as red.
  chain.root.editPen().setColor(kBlue);
  EXPECT_EQ(chain.child.pen()->color(), kBlue);
  EXPECT_EQ(chain.child.charset(), 2u);

  // The cast picks the overload for styles; another one takes a styled object.
  chain.child.setInheritFrom(static_cast<const Style*>(nullptr));
  EXPECT_EQ(chain.child.pen(), nullptr);
}

TEST(InheritingStyle, EditingStartsFromTheInheritedValueAndLeavesTheParent) {
  Chain chain;
  chain.root.editPen().setWidth(30);
  // The first edit gives the child its own pen, filled from the inherited one.
  Pen& own = chain.child.editPen();
  EXPECT_EQ(own.color(), kRed);
  EXPECT_EQ(own.width(), 30);
  own.setWidth(5);
  EXPECT_EQ(chain.root.pen()->width(), 30);
  EXPECT_EQ(chain.child.pen()->width(), 5);

  // With nothing to inherit, editing starts from the default value.
  InheritingStyle orphan;
  // A null pen still counts as set, unlike a pen that is absent.
  EXPECT_TRUE(orphan.editPen().isNull());
  EXPECT_TRUE(orphan.isPenSet());
}

TEST(InheritingStyle, RefusesALoopAndKeepsItsParent) {
  BasicStyle root;
  InheritingStyle a(&root);
  InheritingStyle b(&a);
  InheritingStyle c(&b);
  try {
    // This would close the ring a, c, b, a, in which a lookup finds no end. The parent must be
    // unchanged after the refusal.
    a.setInheritFrom(&c);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
  }
  EXPECT_EQ(a.parentStyle(), &root);
  EXPECT_THROW(a.setInheritFrom(&a), IllegalArgumentException);
}

TEST(BasicStyle, AppliesACharacterStyleOverTheInheritedFont) {
  BasicStyle root(true);
  root.editPalette().addColor(kBlue);
  InheritingStyle style(&root);

  SOCHARSTYLEtag record;
  record.set = SOCHARSTYLEtag::kWeight | SOCHARSTYLEtag::kColor | SOCHARSTYLEtag::kName;
  record.weight = Font::kBold;
  // A flagged colour is a palette index: entry 0 is the blue in the root's palette, reached by
  // inheritance.
  record.color = kPaletteColorFlag | 0;
  std::u16string_view name = u"Mono";
  name.copy(record.name, name.size());
  record.height = 999;  // not marked as set
  style.applyCharStyle(record);

  ASSERT_TRUE(style.isFontSet());
  EXPECT_TRUE(style.font()->isBold());
  EXPECT_EQ(style.font()->name(), u"Mono");
  // The size stays the inherited one, since the record's 999 is not marked in its set mask.
  EXPECT_EQ(style.font()->size(), BasicStyle::defaultFontSize(BasicStyle::kDefaultUnitsPerInch));
  EXPECT_EQ(style.textBrush()->color(), kBlue);
  EXPECT_FALSE(style.isCharsetSet());
  EXPECT_FALSE(root.font()->isBold());
}

class Node : public StyledObject {
public:
  const Style* style() const override { return style_; }
  const TransformStack* transform() const override { return nullptr; }
  const Style* style_ = nullptr;
};

TEST(InheritingStyle, FollowsAnObjectWhoseStyleChanges) {
  Node node;
  InheritingStyle style;
  style.setInheritFrom(&node);
  EXPECT_EQ(style.pen(), nullptr);
  const BasicStyle later(true);
  node.style_ = &later;
  // Comparing addresses shows that the style asks the node at each read and hands out that style's
  // own pen.
  EXPECT_EQ(style.pen(), later.pen());
}

TEST(RectBorderStyle, ReadsTheHostBorderAndAnswersItsSizes) {
  SOFRAMEBORDERtag record;
  record.top = {2, kRed, 0, 3, 0};
  record.left = {1, kBlue, 0, 0, 0};
  record.bottom = {0, kRed, 0, 4, 0};  // no line, padding only
  // Negative width and padding count as 0, so the right inset is 0.
  record.right = {-5, kRed, 0, -1, 0};
  const RectBorderStyle border(record, nullptr, nullptr);
  EXPECT_EQ(border.top().lineWidth(), 2);
  EXPECT_EQ(border.left().pen().color(), kBlue);
  EXPECT_TRUE(border.bottom().pen().isNull());
  EXPECT_EQ(border.getOutsideHeight(10), 10 + 2 + 3 + 4);
  EXPECT_EQ(border.getClientWidth(10), 9);
  EXPECT_EQ(border.rightInset(), 0);
  const GDIRECTtag client = border.clientRect({0, 0, 100, 50});
  // Left moves in by 1, top by 2 + 3, and bottom by its padding of 4, from 50 to 46.
  EXPECT_EQ(client, (GDIRECTtag{1, 5, 100, 46}));
  EXPECT_EQ(border.outsideRect(client), (GDIRECTtag{0, 0, 100, 50}));

  RectBorderStyle padded;
  padded.setBorder(border);
  padded.setPadding(20);
  // The new padding replaces the old and leaves the lines alone: left 1 + 20, right 0 + 20.
  EXPECT_EQ(padded.getOutsideWidth(0), 1 + 20 + 20);
  EXPECT_EQ(padded.top().lineWidth(), 2);
}

}  // namespace
}  // namespace zvt
