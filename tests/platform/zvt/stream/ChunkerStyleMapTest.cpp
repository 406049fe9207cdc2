/*
 * Checks how character-attribute items change the font of a style: its letter case, its vertical
 * position and whether it is hidden. Each step sends one item through the style map into the same
 * style and looks at the font that results. The steps of a test therefore build on one another,
 * and their order matters.
 */
#include <gtest/gtest.h>

#include "zvt/base/Log.h"
#include "zvt/stream/ChunkerStyleMap.h"
#include "zvt/style/Font.h"

namespace zvt {
namespace {

/// Applies character-attribute items in turn to one style, as a section's text turns them on and off.
class CharAttributes : public testing::Test {
protected:
  // Look at the returned font before the next call, since that call changes the same style.
  const Font& apply(CharAttribute attribute, bool on) {
    ChunkItem item;
    item.kind = +ItemKind::CharAttributes;
    item.value1 = static_cast<std::uint32_t>(attribute);
    item.value2 = on ? 1 : 0;
    EXPECT_EQ(map_.applyStyleChangeItem(reader_, item, style_, log_), Result::Ok);
    return *style_.font();
  }

  ChunkerStyleMap map_{0};
  ChunkerReader reader_{0};
  BasicStyle style_;
  SimpleLog log_;
};

TEST_F(CharAttributes, SetTheLetterCaseOfTheFontOneAtATime) {
  EXPECT_EQ(apply(CharAttribute::SmallCaps, true).letterCase(), LetterCase::SmallCaps);
  EXPECT_EQ(apply(CharAttribute::AllCaps, true).letterCase(), LetterCase::AllCaps);
  // Small capitals were replaced; turning them off leaves the capitals on.
  EXPECT_EQ(apply(CharAttribute::SmallCaps, false).letterCase(), LetterCase::AllCaps);
  EXPECT_EQ(apply(CharAttribute::AllCaps, false).letterCase(), LetterCase::AsWritten);
}

TEST_F(CharAttributes, RaiseOrLowerTheTextOneWayAtATime) {
  EXPECT_EQ(apply(CharAttribute::Superscript, true).verticalPosition(), VerticalPosition::Superscript);
  EXPECT_EQ(apply(CharAttribute::Subscript, true).verticalPosition(), VerticalPosition::Subscript);
  // Subscript has already taken the place of superscript, so ending superscript must not bring the
  // text back to the line.
  EXPECT_EQ(apply(CharAttribute::Superscript, false).verticalPosition(), VerticalPosition::Subscript);
  EXPECT_EQ(apply(CharAttribute::Subscript, false).verticalPosition(), VerticalPosition::OnLine);
}

TEST_F(CharAttributes, HideAndShowTheText) {
  EXPECT_TRUE(apply(CharAttribute::Hidden, true).isHidden());
  EXPECT_FALSE(apply(CharAttribute::Hidden, false).isHidden());
}

}  // namespace
}  // namespace zvt
