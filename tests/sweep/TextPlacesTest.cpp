// The place check on small records: a text at a point and a label of two lines, each line a text of its own, on a
// page 100 pixels wide and 50 high, held against where an orientation puts their ink; and the text ink of a picture
// held to the rooms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "TextInk.h"
#include "TextPlaces.h"

namespace sweep {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 50;

PlacedText onPage(PixelBox room, PixelBox ink) { return {room, {ink}, kWidth, kHeight}; }

// The text at a point, and the label's two lines, whose rooms touch.
const std::vector<PlacedText> kPlain{onPage({10, 10, 40, 20}, {11, 11, 39, 19}),
                                     onPage({60, 10, 80, 20}, {61, 11, 79, 19}),
                                     onPage({60, 20, 80, 30}, {61, 21, 79, 29})};

constexpr Change kMirrorX{true, false, 0};
constexpr Change kMirrorY{false, true, 0};
constexpr Change kQuarterTurn{false, false, 1};
constexpr Change kMirrorYThenQuarterTurn{false, true, 1};

TEST(TextPlaces, HoldsEachTextsInkToItsRoomMovedAsThePageIs) {
  struct Case {
    const char* name;
    Change change;
    std::vector<PlacedText> oriented;
    bool passes;
  } const cases[] = {
      {"mirrored in x, each text over its mirrored room",
       kMirrorX,
       {onPage({60, 10, 90, 20}, {61, 11, 89, 19}), onPage({20, 10, 40, 20}, {21, 11, 39, 19}),
        onPage({20, 20, 40, 30}, {21, 21, 39, 29})},
       true},
      {"mirrored in x, the text at a point held by its unmirrored anchor",
       kMirrorX,
       {onPage({90, 10, 120, 20}, {91, 11, 119, 19}), onPage({20, 10, 40, 20}, {21, 11, 39, 19}),
        onPage({20, 20, 40, 30}, {21, 21, 39, 29})},
       false},
      {"mirrored in x, the text at a point left where flag 0 has it",
       kMirrorX,
       {onPage({10, 10, 40, 20}, {11, 11, 39, 19}), onPage({20, 10, 40, 20}, {21, 11, 39, 19}),
        onPage({20, 20, 40, 30}, {21, 21, 39, 29})},
       false},
      {"mirrored in y, the label keeping its lines in reading order within its mirrored room",
       kMirrorY,
       {onPage({10, 30, 40, 40}, {11, 31, 39, 39}), onPage({60, 20, 80, 30}, {61, 21, 79, 29}),
        onPage({60, 30, 80, 40}, {61, 31, 79, 39})},
       true},
      {"mirrored in y, the label's second line a line below its room",
       kMirrorY,
       {onPage({10, 30, 40, 40}, {11, 31, 39, 39}), onPage({60, 20, 80, 30}, {61, 21, 79, 29}),
        onPage({60, 40, 80, 50}, {61, 41, 79, 49})},
       false},
      {"a quarter turn, the texts turned with the page",
       kQuarterTurn,
       {{{10, 60, 20, 90}, {{11, 61, 19, 89}}, kHeight, kWidth},
        {{10, 20, 30, 40}, {{11, 21, 19, 39}, {21, 21, 29, 39}}, kHeight, kWidth},
        {{20, 20, 30, 40}, {}, kHeight, kWidth}},
       true},
      {"a mirror in y under a quarter turn, the label's lines in the other order, out of their room",
       kMirrorYThenQuarterTurn,
       {{{30, 60, 40, 90}, {{31, 61, 39, 89}}, kHeight, kWidth},
        {{20, 20, 30, 40}, {{21, 21, 29, 39}}, kHeight, kWidth},
        {{10, 20, 20, 40}, {{1, 21, 9, 39}}, kHeight, kWidth}},
       false},
      {"a text fewer than at flag 0", kMirrorX, {onPage({60, 10, 90, 20}, {61, 11, 89, 19})}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlaceVerdict verdict = holdTextPlaces(kPlain, kWidth, kHeight, c.oriented, c.change);
    EXPECT_EQ(verdict.passed, c.passes) << verdict.detail;
    EXPECT_EQ(verdict.detail.empty(), c.passes);
  }
}

TEST(TextPlaces, LeavesATextDrawnIntoAnImageToThePictures) {
  // An embedded document in a turned group is drawn into an image of its own, which the page then turns: its text is
  // recorded in that image's pixels, which say nothing of where it stands on the page.
  const std::vector<PlacedText> plain{{{5, 5, 20, 10}, {{6, 6, 19, 9}}, 30, 20}};
  const std::vector<PlacedText> oriented{{{5, 5, 20, 10}, {{6, 6, 19, 9}}, 30, 20}};
  EXPECT_TRUE(holdTextPlaces(plain, kWidth, kHeight, oriented, kMirrorX).passed);
  EXPECT_FALSE(orientedRooms(plain, kWidth, kHeight, kMirrorX).has_value());
}

TEST(TextPlaces, CountsTheTextInkOutsideEveryRoom) {
  const pictures::Surface bare = pictures::paper(kWidth, kHeight);
  pictures::Surface picture = pictures::paper(kWidth, kHeight);
  cairo_t* cr = cairo_create(picture.get());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, 61, 11, 4, 4);  // inside the mirrored room of the text at a point
  cairo_rectangle(cr, 11, 11, 4, 4);  // where flag 0 has it, outside every mirrored room
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(picture.get());
  const auto rooms = orientedRooms(kPlain, kWidth, kHeight, kMirrorX);
  ASSERT_TRUE(rooms.has_value());
  EXPECT_EQ(inkOutside(picture.get(), bare.get(), *rooms), 16);
  EXPECT_EQ(inkOutside(bare.get(), bare.get(), *rooms), 0);
}

TEST(TextPlaces, HoldsEachTextsGlyphsToTheMirroredPagesTurned) {
  // One text whose glyphs run level, twice as wide as high (a page whose two resolutions differ), on the page with
  // its mirrors alone; a quarter turn counter-clockwise takes their x axis up the page and their y axis to the right.
  PlacedText mirrored = onPage({10, 10, 40, 20}, {11, 11, 39, 19});
  mirrored.glyphs = {{2, 0, 0, 1}};
  const struct {
    const char* name;
    GlyphAxes drawn;
    bool passes;
  } cases[] = {
      {"turned with the page", {0, -2, 1, 0}, true},
      {"turned, the mirror image", {0, -2, -1, 0}, false},
      {"turned, upside down", {0, 2, -1, 0}, false},
      {"left level", {2, 0, 0, 1}, false},
  };
  for (const auto& [name, drawn, passes] : cases) {
    SCOPED_TRACE(name);
    PlacedText oriented = mirrored;
    oriented.glyphs = {drawn};
    EXPECT_EQ(holdGlyphFaces({mirrored}, kWidth, kHeight, {oriented}, kQuarterTurn).passed, passes);
  }
  PlacedText unrecorded = mirrored;
  unrecorded.glyphs.clear();
  EXPECT_FALSE(holdGlyphFaces({unrecorded}, kWidth, kHeight, {unrecorded}, kQuarterTurn).passed);
  // A text drawn into an image that the page then places faces as that image does, which the record cannot say.
  PlacedText elsewhere = mirrored;
  elsewhere.deviceWidth = 30;
  PlacedText leftLevel = elsewhere;
  EXPECT_TRUE(holdGlyphFaces({elsewhere}, kWidth, kHeight, {leftLevel}, kQuarterTurn).passed);
}

TEST(TextPlaces, ReadsTheScreensRecord) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("garvel-places-" + std::to_string(::getpid()));
  std::ofstream(file) << "place 0 100 50 10.5 10 40 20\n"
                         "ink 0 100 50 11 11 39 19\n"
                         "glyphs 0 100 50 0 -1 1 0\n"
                         "ink 0 100 50 20 11 20 19\n"  // a space: no ink
                         "ink -1 100 50 0 0 5 5\n"     // a border's text, no text's
                         "place 1 30 20 1 2 3 4\n";
  const std::vector<PlacedText> texts = readTextPlaces(file);
  std::filesystem::remove(file);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].room.left, 10.5);
  ASSERT_EQ(texts[0].ink.size(), 1u);
  EXPECT_EQ(texts[0].ink[0].right, 39);
  ASSERT_EQ(texts[0].glyphs.size(), 1u);
  EXPECT_EQ(texts[0].glyphs[0].yx, -1);
  EXPECT_EQ(texts[0].glyphs[0].xy, 1);
  EXPECT_TRUE(texts[0].onPage(kWidth, kHeight));
  EXPECT_TRUE(texts[1].ink.empty());
  EXPECT_FALSE(texts[1].onPage(kWidth, kHeight));
}

}  // namespace
}  // namespace sweep
