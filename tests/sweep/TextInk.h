// Where the text of a mirrored page stands. Text is not mirrored with the page: it stands upright and reads from left
// to right over the place the mirror gives it. So the text's ink, found as the pixels in which a page differs from
// the same page drawn with every text empty, is held against the flag-0 page's text ink block by block rather than
// pixel by pixel:
//
// - a block is a run of ink whose pixels lie at most kBlockGap apart: a word, a line or a paragraph;
// - every block of the flag-0 page has a block on the mirrored page of the same size that is its unmirrored copy, and
//   no two share one: the text is there, readable;
// - on a page mirrored in x the copy spans the same rows, and in y the same columns, since a mirror in x moves no
//   anchor up or down and one in y none sideways. Where the copy stands along the mirrored axis is not held: that
//   depends on the frame the text is placed in, which the picture does not show;
// - a block that the mirror lays across other ink runs into it, and glyphs shaded on other pixels may join other
//   blocks than on the flag-0 page: the block is then looked for as ink that covers all but a small share of its
//   own at a place the mirror allows, anywhere along the mirrored axis (inside a larger block when both are);
// - texts that stand a few pixels apart on the flag-0 page are one block there, which the mirror may part (a value
//   axis' lowest number over the first category's name): a block without a copy is looked for in its parts, between
//   the rows that hold none of its ink, else between such columns, each part as a block of its own;
// - the mirrored page has no text ink that the flag-0 page lacks.
#pragma once

#include <string>
#include <vector>

#include "Comparisons.h"

namespace sweep {

struct TextInkVerdict {
  bool passed = false;
  /// The share of the flag-0 page's text ink that found no copy.
  double share = 0;
  std::string detail;
};

TextInkVerdict compareTextInk(cairo_surface_t* plain, cairo_surface_t* plainBare, cairo_surface_t* mirrored,
                              cairo_surface_t* mirroredBare, Change change);

/// How many pixels of the picture's text ink, where it differs from the picture without its texts, lie in none of
/// the boxes.
long inkOutside(cairo_surface_t* picture, cairo_surface_t* bare, const std::vector<PixelBox>& boxes);

}  // namespace sweep
