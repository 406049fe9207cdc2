/*
 * Draws factory-made shapes into a recorder and checks the behaviour they share: path writing,
 * colour mixing, rotation, and the handling of late changes and extreme input. The fixture
 * prepares a shape with pen, brush and box, lays it out, renders it, and reads the written points
 * back from the recorded text. Recorded lines pile up within a test until they are cleared, so an
 * extent covers every draw since then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "ShapeTesting.h"
#include "abi/Result.h"
#include "support/Recorder.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {
namespace {

using Lines = std::vector<std::string>;
using testing::placeBox;

class ShapeBase : public ::testing::Test {
protected:
  // The shape is dereferenced unchecked, so the type must be one that the factory builds. The
  // shape also keeps using the fixture's quality settings when it renders, so it must not outlive
  // the fixture.
  std::unique_ptr<SmartArtShape> make(unsigned int type, int width, int height) {
    auto shape = createShape(type, &quality);
    shape->editStyle().editPen().setPen(0x000000, 0, 20, 0);
    // The red channel is the low byte, so this value is recorded as #4472C4.
    shape->editStyle().editBrush().setSolidBrush(0xC47244);
    placeBox(*shape, width, height);
    return shape;
  }

  void draw(SmartArtShape& shape, int dx = 0, int dy = 0) {
    shape.layout(recorder.vect, recorder.text);
    shape.render(dx, dy, recorder.vect, recorder.text);
  }

  /// The extent of every point that the calls wrote, as left, top, right, bottom.
  GDIRECTtag extent() const {
    // The rectangle starts inverted, so the first point sets all four edges. If no point was
    // written it stays inverted and equals no real box.
    GDIRECTtag r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const std::string& line : recorder.lines()) {
      std::istringstream in(line);
      std::string word;
      while (in >> word) {
        int x, y;
        // Only words that begin with a parenthesis and two integers count. Words such as
        // brush(0,#4472C4), pen(0,20,#000000) and the empty () fail the match and are skipped.
        if (std::sscanf(word.c_str(), "(%d,%d)", &x, &y) == 2) {
          r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x), std::max(r.bottom, y)};
        }
      }
    }
    return r;
  }

  zvt::QualitySettings quality{100};
  zvt::test::Recorder recorder;
};

TEST_F(ShapeBase, WritesEmptyPathsAsTheyStand) {
  auto shape = make(777, 10, 10);
  zvt::IntPoly path;
  shape->transformPath(path, 0, 0, 0, 0, 0, 0);
  shape->writePath(path, PathFillMode::Norm, false, recorder.vect);
  // With neither fill nor stroke nothing is written, which is why three calls leave two lines.
  shape->writePath(path, PathFillMode::None, false, recorder.vect);
  path.addPoint(1, 1, true);
  shape->writePath(path, PathFillMode::None, true, recorder.vect);
  EXPECT_EQ(recorder.lines(), (Lines{"polyPolygon {} () nopen brush(0,#4472C4)", "polyline (1,1) pen(0,20,#000000)"}));
}

TEST_F(ShapeBase, BlendsColoursByTwoHundredFiftySixths) {
  // Dividing by 256 can cost a step: white mixed with white gives 0xFE per channel, not 0xFF. The
  // weights 0 and 255 return one input unchanged.
  EXPECT_EQ(SmartArtShape::alphaBlendColor(0xFFFFFF, 0xFFFFFF, 153), 0xFEFEFEu);
  EXPECT_EQ(SmartArtShape::alphaBlendColor(0x123456, 0xABCDEF, 0), 0xABCDEFu);
  EXPECT_EQ(SmartArtShape::alphaBlendColor(0x123456, 0xABCDEF, 255), 0x123456u);
}

TEST_F(ShapeBase, OverlaysOfASolidFill) {
  auto shape = make(777, 10, 10);
  shape->editStyle().editBrush().setSolidBrush(0xC47244, 200);
  EXPECT_EQ(shape->darkenLessBrush().alpha(), 205);
  EXPECT_EQ(shape->darkenBrush().alpha(), 200);
  EXPECT_EQ(shape->lightenBrush().color(), 0xFFFFFFu);
  // Opaque mixes once the host asks for them.
  auto opaque = make(777, 10, 10);
  opaque->setTranslucentOverlays(0);
  EXPECT_EQ(opaque->darkenBrush().alpha(), 0);
  // The weight 153 belongs to the fill colour and the rest to black, so the channel 0xC4, 196,
  // drops to about 117.
  EXPECT_EQ(opaque->darkenBrush().color(), SmartArtShape::alphaBlendColor(0xC47244, 0, 153));
}

TEST_F(ShapeBase, AQuarterTurnCoversTheBox) {
  auto shape = make(777, 200, 100);
  // Angles are in tenths of a degree. Merely turning a 200 by 100 figure about its centre would
  // span 50 to 150 across and -50 to 150 down, so filling the box needs the sides exchanged first.
  shape->setRotation(900);
  draw(*shape);
  EXPECT_EQ(extent(), (GDIRECTtag{0, 0, 200, 100}));
}

TEST_F(ShapeBase, PathRotationTurnsAPathSpaceAboutTheBoxCentre) {
  // The lightning bolt lives in a space of 21600 by 21600; a half turn must keep it in its box.
  auto shape = make(864, 200, 100);
  draw(*shape, 1000, 2000);
  const GDIRECTtag upright = extent();
  // Without this the upright points would still count in the second extent and hide a misplaced
  // turn.
  recorder.clear();
  shape->setPathRotation(1800);
  draw(*shape, 1000, 2000);
  const GDIRECTtag turned = extent();
  EXPECT_EQ(upright, (GDIRECTtag{1000, 2000, 1200, 2100}));
  EXPECT_NEAR(turned.left, 1000, 1);
  EXPECT_NEAR(turned.top, 2000, 1);
  EXPECT_NEAR(turned.right, 1200, 1);
  EXPECT_NEAR(turned.bottom, 2100, 1);
}

TEST_F(ShapeBase, ArcsNeedQualitySettings) {
  // The null settings must pass through creation and layout unnoticed; only render, which flattens
  // the arcs, may throw, so it alone stands in the try block.
  auto shape = createShape(771, nullptr);
  placeBox(*shape, 10, 10);
  shape->editStyle();
  shape->layout(recorder.vect, recorder.text);
  try {
    shape->render(0, 0, recorder.vect, recorder.text);
    FAIL();
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::Unsupported);
    EXPECT_STREQ(e.what(), "No diagram in GenericNode::qualitySettings()");
  }
  // A shape without arcs never asks.
  auto plain = createShape(777, nullptr);
  placeBox(*plain, 10, 10);
  plain->editStyle();
  plain->layout(recorder.vect, recorder.text);
  EXPECT_NO_THROW(plain->render(0, 0, recorder.vect, recorder.text));
}

TEST_F(ShapeBase, DrawsTheBoxAndAdjustValuesItHasWhenItDraws) {
  // Laid out at one size, then resized and adjusted without a new layout: it draws, and places its text, anew.
  auto shape = make(777, 100, 50);
  shape->layout(recorder.vect, recorder.text);
  placeBox(*shape, 200, 80);
  shape->render(0, 0, recorder.vect, recorder.text);
  EXPECT_EQ(extent(), (GDIRECTtag{0, 0, 200, 80}));
  const GDIRECTtag text = shape->textRect();
  EXPECT_EQ(text.right, 200);
  EXPECT_EQ(text.bottom, 80);
}

TEST_F(ShapeBase, TextRectanglesFallBackToTheBoxWhereNotFinite) {
  // The hexagon's maximum is 0/0 in a box of no width; its text edges then fall back to the box.
  auto shape = make(824, 0, 100);
  shape->layout(recorder.vect, recorder.text);
  const GDIRECTtag& text = shape->textRect();
  EXPECT_EQ(text.top, 0);
  EXPECT_EQ(text.bottom, 100);
}

// Every shape must stay defined for any box and any adjust values: no sanitizer finding, no exception.
TEST_F(ShapeBase, EveryTypeSurvivesDegenerateBoxesAndExtremeAdjustValues) {
  const std::pair<int, int> boxes[] = {
      {0, 0},      {0, 100},        {100, 0},           {-200, -100},       {1, 1}, {1, 100000},
      {100000, 1}, {2000000000, 5}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {-1, 7}};
  // 3.4e38 lies just below the largest float, so scaling it up overflows to infinity; NaN fails
  // every ordered comparison.
  const float adjusts[] = {0, -1, 1e9f, -1e9f, 3.4e38f, -3.4e38f, std::nanf(""), 50000};
  int built = 0;
  for (unsigned int type = 771; type <= 1006; ++type) {
    // Gaps in the number range return null, which make would dereference.
    if (!createShape(type, &quality)) continue;
    ++built;
    for (auto [width, height] : boxes) {
      for (float adjust : adjusts) {
        auto shape = make(type, width, height);
        // Alternating signs push neighbouring values to opposite extremes, such as 1e9 beside
        // -1e9.
        for (int i = 0; i < 8; ++i) shape->setAdjustValue(i, i % 2 == 0 ? adjust : -adjust);
        shape->setRotation(450);
        // Offsets at both ends of int make plain addition overflow for nearly any nonzero
        // coordinate of the matching sign.
        EXPECT_NO_THROW(draw(*shape, INT_MAX, INT_MIN)) << type;
        shape->textRect();
      }
    }
  }
  // Keeps the sweep from passing without having drawn a single shape.
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace smartarttovect
