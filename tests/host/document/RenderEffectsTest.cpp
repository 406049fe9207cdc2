#include <gtest/gtest.h>

#include "host/document/DocumentLoader.h"
#include "host/document/RenderEffects.h"

namespace host {
namespace {

TEST(RenderEffects, ReadsTheEffectThatATagDefines) {
  // In runs of one item, so that an effect's items lie in runs of their own.
  const auto document = loadDocument(R"({"runLength": 1, "sections": [{"type": 6, "rect": [0, 0, 1, 1], "items": [
      ["RenderEffect", {"id": 1}, ["RenderEffectsGrayscale"]],
      ["RenderEffect", {"id": 2}, ["RenderEffectsBrightness", 40], ["RenderEffectsContrast", -30]],
      ["RenderEffect", {"id": 3}, ["RenderEffectsDuotone", {"color1": "#1F3864", "color2": "#FFE699"}]],
      ["RenderEffect", {"id": 4}, ["Raw", {"id": 373, "hex": "0100"}]],
      ["RenderEffect", {"id": 5}]]}]})");
  const std::optional<zvt::RenderEffect> grayscale = renderEffect(*document, 1);
  ASSERT_TRUE(grayscale);
  EXPECT_TRUE(grayscale->hasGrayscale());
  EXPECT_FALSE(grayscale->brightnessPercent());

  // Each effect ends with its tag: the next one's parts are not its own.
  const std::optional<zvt::RenderEffect> luminance = renderEffect(*document, 2);
  ASSERT_TRUE(luminance);
  EXPECT_EQ(luminance->id(), 2u);
  EXPECT_EQ(luminance->brightnessPercent(), 40);
  EXPECT_EQ(luminance->contrastPercent(), -30);
  EXPECT_FALSE(luminance->hasGrayscale());
  EXPECT_FALSE(luminance->duotoneColors());

  const std::optional<zvt::RenderEffect> duotone = renderEffect(*document, 3);
  ASSERT_TRUE(duotone);
  EXPECT_EQ(duotone->duotoneColors(), (zvt::RenderEffect::Duotone{0x64381F, 0x99E6FF}));

  // A bi-level item too short for its threshold leaves the frame without an effect, as does an id without a tag.
  EXPECT_FALSE(renderEffect(*document, 4));
  EXPECT_FALSE(renderEffect(*document, 6));
  const std::optional<zvt::RenderEffect> empty = renderEffect(*document, 5);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->isNull());
}

}  // namespace
}  // namespace host
