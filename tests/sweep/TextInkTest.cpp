// The text check on small drawn pictures: a word of a few glyphs, black boxes on white, against its copy on a
// mirrored page whose shading joins the glyphs into other blocks, or two texts that the mirror parts.
#include <gtest/gtest.h>

#include <vector>

#include "TextInk.h"

namespace sweep {
namespace {

constexpr int kSide = 80;

struct Glyph {
  int left, top, right, bottom;  // right and bottom exclusive
};

pictures::Surface paper() { return pictures::paper(kSide, kSide); }

using Word = std::vector<Glyph>;

// Shaded on the flag-0 page, a short glyph reaches within three pixels of a tall one and they are one block; on the
// mirrored page it ends a pixel sooner, and the word is two blocks, neither of which has the word's corner.
const Word kShortThenTall{{10, 16, 18, 26}, {20, 10, 32, 26}};
const Word kPartedShortThenTall{{10, 16, 17, 26}, {20, 10, 32, 26}};
const Word kPartedShortAlone{{10, 16, 17, 26}};
// Three glyphs that the flag-0 page joins as one and two, and the mirrored page as two and one.
const Word kOneThenTwo{{10, 16, 14, 26}, {18, 16, 26, 26}, {28, 10, 32, 26}};
const Word kTwoThenOne{{10, 16, 16, 26}, {18, 16, 25, 26}, {28, 10, 32, 26}};
// Two texts that stand a few pixels apart on the flag-0 page, one block there, which the mirror parts: a value axis'
// lowest number over the first category's name, mirrored in y (each keeps its columns), and an axis title beside its
// axis' numbers, mirrored in x (each keeps its rows), the numbers now on the title's other side.
const Word kNumberOverName{{10, 10, 18, 18}, {12, 20, 28, 28}};
const Word kNameOverNumber{{12, 40, 28, 48}, {10, 56, 18, 64}};
const Word kNameOverNumberMoved{{12, 40, 28, 48}, {16, 56, 24, 64}};
const Word kTitleBesideNumber{{20, 10, 25, 40}, {27, 20, 34, 26}};
const Word kNumberBesideTitle{{50, 20, 57, 26}, {60, 10, 65, 40}};

constexpr Change kMirrorX{true, false, 0};
constexpr Change kMirrorY{false, true, 0};
constexpr Change kMirrorBoth{true, true, 0};

struct Case {
  const char* name;
  Change change;
  int dx, dy;  // where the mirror takes the word
  const Word& plain;
  const Word& mirrored;
  bool passes;
};

pictures::Surface drawn(const Word& word, int dx, int dy) {
  pictures::Surface surface = paper();
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const Glyph& g : word) cairo_rectangle(cr, g.left + dx, g.top + dy, g.right - g.left, g.bottom - g.top);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

class TextInkTest : public testing::TestWithParam<Case> {};

TEST_P(TextInkTest, FindsTheWordWhereverItsGlyphsPart) {
  const Case& c = GetParam();
  const pictures::Surface plain = drawn(c.plain, 0, 0);
  const pictures::Surface mirrored = drawn(c.mirrored, c.dx, c.dy);
  const pictures::Surface bare = paper();
  const TextInkVerdict verdict = compareTextInk(plain.get(), bare.get(), mirrored.get(), bare.get(), c.change);
  EXPECT_EQ(verdict.passed, c.passes) << verdict.detail;
}

INSTANTIATE_TEST_SUITE_P(
    Words, TextInkTest,
    testing::Values(Case{"PartedMovedDown", kMirrorY, 0, 40, kShortThenTall, kPartedShortThenTall, true},
                    Case{"PartedMovedAcross", kMirrorX, 40, 0, kShortThenTall, kPartedShortThenTall, true},
                    Case{"PartedMovedBothWays", kMirrorBoth, 40, 40, kShortThenTall, kPartedShortThenTall, true},
                    Case{"JoinedOtherwise", kMirrorX, 40, 0, kOneThenTwo, kTwoThenOne, true},
                    Case{"PartedByAMirrorInY", kMirrorY, 0, 0, kNumberOverName, kNameOverNumber, true},
                    Case{"PartedByAMirrorInX", kMirrorX, 0, 0, kTitleBesideNumber, kNumberBesideTitle, true},
                    Case{"PartedAndMovedAside", kMirrorY, 0, 0, kNumberOverName, kNameOverNumberMoved, false},
                    Case{"MovedAcrossAndUp", kMirrorX, 40, 6, kShortThenTall, kPartedShortThenTall, false},
                    Case{"LackingAGlyph", kMirrorY, 0, 40, kShortThenTall, kPartedShortAlone, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sweep
