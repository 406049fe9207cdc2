// Every sample drawn both ways by the garvel command, as a PNG through the display engine's rectangle messages and
// as SVG through the export pipeline, and the two compared pixel by pixel with the SVG as librsvg draws it. This is
// the check that transforms, clips, text and brushes come out alike on both roads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "Pictures.h"

namespace {

namespace fs = std::filesystem;

/// Samples whose two pictures differ by more than renderers do, and why. Each is still drawn both ways.
const std::map<std::string, std::string> kExceptions = {
    {"diagram",
     "its node's hairline outline runs along the page's edges: the screen draws it on the outermost "
     "pixels, the SVG half outside the page, and the edge leaves no neighbour to forgive it"},
    {"render-effects", "the display road drops render effects on purpose; only the SVG writer turns them into filters"},
    {"image-tiles", "on the screen an image-tile brush fills nothing: the layer has no document to draw the tile from"},
};

TEST(Samples, DrawTheSameAsPngAndAsSvg) {
  const fs::path work = fs::temp_directory_path() / ("garvel-samples-" + std::to_string(::getpid()));
  fs::create_directories(work);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator("samples")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const fs::path png = work / (name + ".png");
    const fs::path svg = work / (name + ".svg");
    ASSERT_EQ(pictures::garvel({"render", entry.path(), "-o", png}), 0);
    ASSERT_EQ(pictures::garvel({"render", entry.path(), "-o", svg}), 0);
    if (kExceptions.contains(name)) continue;

    const pictures::Surface picture = pictures::readPng(png);
    ASSERT_NE(picture, nullptr);
    const pictures::Surface drawing =
        pictures::rasterize(svg, pictures::width(picture.get()), pictures::height(picture.get()));
    ASSERT_NE(drawing, nullptr);
    EXPECT_LE(pictures::differingShare(picture.get(), drawing.get()), pictures::kDifferingShare);
    ++compared;
  }
  EXPECT_GT(compared, 0);
  fs::remove_all(work);
}

}  // namespace
