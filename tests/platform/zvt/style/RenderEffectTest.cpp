/*
 * Checks the arithmetic of render effects on single colours, the numbers handed to the SVG filter,
 * and the reading of effects from stream items. The colour cases each build a fresh effect, send
 * one colour through it and compare all four channels with a result worked out by hand. The
 * reading test fills one effect item by item, so its parts add up and are looked at together at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "abi/Chunk.h"
#include "zvt/base/Exception.h"
#include "zvt/stream/Record.h"
#include "zvt/style/RenderEffect.h"

namespace zvt {
namespace {

// The expected values are written to about four decimals, so the tolerance has to cover their
// rounding.
constexpr float kTolerance = 1e-4f;

// The grey is weighted, not a plain mean: 0.213 · 1 + 0.715 · 0.6 + 0.072 · 0.2 = 0.6564.
constexpr EffectColour kOrange{1.0f, 0.6f, 0.2f};  // grey 0.6564
constexpr EffectColour kWhite{1, 1, 1};
constexpr EffectColour kBlack{0, 0, 0};
constexpr EffectColour kDarkGrey{0.2f, 0.2f, 0.2f};
constexpr ColorRef kNavy = 0x64381F;   // 1F 38 64 as red, green, blue
constexpr ColorRef kCream = 0x99E6FF;  // FF E6 99

constexpr EffectColour over255(int red, int green, int blue) { return {red / 255.0f, green / 255.0f, blue / 255.0f}; }

// Alpha is compared too, so a case that names only three channels also checks that the default
// opacity comes through.
void expectNear(const EffectColour& actual, const EffectColour& expected, const std::string& what) {
  EXPECT_NEAR(actual.red, expected.red, kTolerance) << what;
  EXPECT_NEAR(actual.green, expected.green, kTolerance) << what;
  EXPECT_NEAR(actual.blue, expected.blue, kTolerance) << what;
  EXPECT_NEAR(actual.alpha, expected.alpha, kTolerance) << what;
}

TEST(RenderEffect, MapsAColourAsTheSvgFilterOfTheEffectDoes) {
  struct Case {
    const char* what;
    std::function<void(RenderEffect&)> make;
    EffectColour colour;
    EffectColour expected;
  };
  const float grey = 0.6564f;
  // A duotone weights its first colour by the grey and its second by the rest. For the red of
  // orange that is 0.6564 · 31 / 255 = 0.0798 from navy plus 0.3436 · 1 from cream. With black as
  // the second colour, the opacity of a partly covered pixel is not doubled. Channels are held
  // within 0 and 1, which is why red ends at 1.0 in the steep contrast cases.
  const Case cases[] = {
      {"no part", [](RenderEffect&) {}, kOrange, kOrange},
      {"grayscale", [](RenderEffect& e) { e.grayscale(); }, kOrange, {grey, grey, grey}},
      {"grayscale of blue", [](RenderEffect& e) { e.grayscale(); }, {0, 0, 1}, {0.072f, 0.072f, 0.072f}},
      // White becomes the first colour and black the second; a grey between mixes them by its level.
      {"duotone of white", [](RenderEffect& e) { e.duotone(kNavy, kCream); }, kWhite, over255(0x1F, 0x38, 0x64)},
      {"duotone of black", [](RenderEffect& e) { e.duotone(kNavy, kCream); }, kBlack, over255(0xFF, 0xE6, 0x99)},
      {"duotone of orange",
       [](RenderEffect& e) { e.duotone(kNavy, kCream); },
       kOrange,
       {0.0798f + 0.3436f, 0.1441f + 0.3099f, 0.2574f + 0.2061f}},
      {"duotone to black", [](RenderEffect& e) { e.duotone(kNavy, 0); }, kOrange, {0.0798f, 0.1441f, 0.2574f}},
      // The sum of the two images doubles a partly covered pixel's opacity, and its colour is half the sum.
      {"duotone, a quarter covered",
       [](RenderEffect& e) { e.duotone(kNavy, kCream); },
       {1.0f, 0.6f, 0.2f, 0.25f},
       {0.4234f / 2, 0.4540f / 2, 0.4635f / 2, 0.5f}},
      {"duotone to black, a quarter covered",
       [](RenderEffect& e) { e.duotone(kNavy, 0); },
       {1.0f, 0.6f, 0.2f, 0.25f},
       {0.0798f, 0.1441f, 0.2574f, 0.25f}},
      {"grayscale, a quarter covered",
       [](RenderEffect& e) { e.grayscale(); },
       {1.0f, 0.6f, 0.2f, 0.25f},
       {grey, grey, grey, 0.25f}},
      // The threshold grey meets the midpoint: orange is darker than three quarters and lighter than one half.
      {"bi-level 750", [](RenderEffect& e) { e.bilevel(750); }, kOrange, kBlack},
      {"bi-level 500", [](RenderEffect& e) { e.bilevel(500); }, kOrange, kWhite},
      {"bi-level 0 keeps black", [](RenderEffect& e) { e.bilevel(0); }, kBlack, kBlack},
      {"bi-level replaces a duotone", [](RenderEffect& e) { e.duotone(kNavy, kCream), e.bilevel(500); }, kOrange,
       kWhite},
      {"brightness alone", [](RenderEffect& e) { e.brightness(50); }, kDarkGrey, {0.7f, 0.7f, 0.7f}},
      {"contrast 0 alone", [](RenderEffect& e) { e.contrast(0); }, kOrange, kOrange},
      // Slope tan(0.7 · π/4) = 0.6128 and intercept (127 − 127 · 0.6128 + 51) / 255 = 0.3928 from grey 127.
      {"brightness and contrast",
       [](RenderEffect& e) { e.brightness(40), e.contrast(-30), e.setGreyLevel(127); },
       kOrange,
       {1.0f, 0.6 * 0.6128f + 0.3928f, 0.2 * 0.6128f + 0.3928f}},
      // A positive contrast steepens about the middle grey: slope tan(1.3 · π/4) = 1.6319, intercept
      // 127 · (1 − 1.6319) / 255 = −0.3147 alone, and ((51 − 127) · 1.6319 + 127) / 255 = 0.0117 with a brightness
      // of 40 from grey 127, whose offset is (255 − 127) · 40 / 100, cut to 51.
      {"positive contrast alone", [](RenderEffect& e) { e.contrast(30); }, kOrange, {1.0f, 0.6644f, 0.0117f}},
      {"brightness and positive contrast",
       [](RenderEffect& e) { e.brightness(40), e.contrast(30), e.setGreyLevel(127); },
       kOrange,
       {1.0f, 0.9908f, 0.3381f}},
      {"grayscale, then brightness",
       [](RenderEffect& e) { e.grayscale(), e.brightness(-50); },
       kOrange,
       {grey - 0.5f, grey - 0.5f, grey - 0.5f}},
  };
  for (const Case& c : cases) {
    RenderEffect effect(1);
    c.make(effect);
    expectNear(throughEffect(effect, c.colour), c.expected, c.what);
  }
}

TEST(RenderEffect, GivesTheSvgFilterItsNumbers) {
  RenderEffect luminance(1);
  luminance.brightness(40);
  luminance.contrast(-30);
  // The grey level is the pivot of the contrast and also limits the brightness offset: (255 - 127)
  // · 40 / 100 is cut to 51. With a negative contrast that offset is added after the slope is
  // applied; with a positive one it is added before and scaled by the slope.
  luminance.setGreyLevel(127);
  const LuminanceTransfer transfer = luminanceTransfer(luminance);
  EXPECT_NEAR(transfer.slope, 0.6128f, kTolerance);
  EXPECT_NEAR(transfer.intercept, 0.3928f, kTolerance);

  RenderEffect bilevel(2);
  bilevel.bilevel(250);
  // The gain brings the threshold to one half: 0.25 · 2 = 0.5. At 750 it is 0.5 / 0.75, which
  // takes orange from 0.6564 to 0.4376, below one half and so black.
  EXPECT_FLOAT_EQ(bilevelGain(bilevel), 2);
  EXPECT_EQ(greyLevelOf(0x7F7F7F), 127);
  // This grey level is the plain mean of the channels, 255 / 3 = 85, unlike the weighted grey of
  // the grayscale effect.
  EXPECT_EQ(greyLevelOf(0x0000FF), 85);
  EXPECT_EQ(greyLevelOf(0x3C1E00), 30) << "the mean of 0, 30 and 60";
}

TEST(RenderEffect, ReadsEachPartFromItsItem) {
  RenderEffect effect(9);
  // Builds an item of two 32-bit words; a part with a single value reads the first and ignores the
  // second.
  const auto words = [](std::int32_t first, std::int32_t second = 0) {
    return test::RecordBytes().add(first).add(second).bytes();
  };
  readRenderEffectItem(effect, +ItemKind::RenderEffectsBrightness, Record(words(-20)));
  readRenderEffectItem(effect, +ItemKind::RenderEffectsContrast, Record(words(35)));
  readRenderEffectItem(effect, +ItemKind::RenderEffectsDuotone, Record(words(kNavy, kCream)));
  readRenderEffectItem(effect, +ItemKind::RenderEffectsBiLevel, Record(words(600)));
  readRenderEffectItem(effect, +ItemKind::RenderEffectsSoftEdge, Record(words(5)));
  EXPECT_FALSE(effect.hasGrayscale());
  // A grayscale item needs no data: its presence alone turns the part on, so an empty record is
  // accepted.
  readRenderEffectItem(effect, +ItemKind::RenderEffectsGrayscale, Record());
  EXPECT_TRUE(effect.hasGrayscale());
  EXPECT_EQ(effect.brightnessPercent(), -20);
  EXPECT_EQ(effect.contrastPercent(), 35);
  // The bi-level item came after the duotone, yet both remain stored. Bi-level takes precedence
  // only when a colour is mapped.
  EXPECT_EQ(effect.duotoneColors(), (RenderEffect::Duotone{kNavy, kCream}));
  EXPECT_EQ(effect.bilevelThreshold(), 600u);

  // A duotone needs two colours, so a record with a single word is too short and must be refused.
  const std::vector<std::byte> oneWord = test::RecordBytes().add(std::int32_t{1}).bytes();
  EXPECT_THROW(readRenderEffectItem(effect, +ItemKind::RenderEffectsDuotone, Record(oneWord)), Exception);
}

TEST(RenderEffect, FindsTheIdThatAnEmbeddedObjectNames) {
  SOEMBEDDEDOBJECTtag object;
  EXPECT_EQ(renderEffectIdOf(object), 0u);
  const std::uint32_t id = 0x2A;
  // The id is written by its byte offset, not through a member, so the test also pins where the id
  // lies in the object.
  std::memcpy(reinterpret_cast<std::byte*>(&object) + 172, &id, sizeof id);
  EXPECT_EQ(renderEffectIdOf(object), id);
}

}  // namespace
}  // namespace zvt
