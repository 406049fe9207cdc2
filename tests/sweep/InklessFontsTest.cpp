// The inkless fonts on a framed text: the page drawn in them is the page without its text on both roads, and the
// command lays it out as in the usual fonts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "InklessFonts.h"
#include "Roads.h"
#include "Variants.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

const char* const kFramedText = "samples/hello.json";

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InklessFontsTest : public testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(work_);
    fonts_ = writeInklessFonts(work_ / "fonts");
    writeVariant(kFramedText, Variant{}, document_);
    writeVariant(kFramedText, Variant{ImageFlag::kNone, std::nullopt, Text::Emptied}, emptied_);
  }
  void TearDown() override { fs::remove_all(work_); }

  // Declared before the paths below because members are initialised in declaration order and those
  // are built from it. The process id keeps test processes that run at the same time out of each
  // other's folder.
  const fs::path work_ = fs::temp_directory_path() / ("garvel-inkless-" + std::to_string(::getpid()));
  const fs::path document_ = work_ / "framed.json";
  const fs::path emptied_ = work_ / "emptied.json";
  fs::path fonts_;
};

TEST_F(InklessFontsTest, DrawTheFramedTextWithoutInkAsLaidOutInTheUsualFonts) {
  for (const Road road : kRoads) {
    SCOPED_TRACE(roadName(road));
    const Drawing usual = draw(document_, road, work_ / "usual");
    const Drawing inkless = draw(document_, road, work_ / "inkless", fonts_);
    const Drawing bare = draw(emptied_, road, work_ / "bare");
    ASSERT_TRUE(usual.picture && inkless.picture && bare.picture);
    // Without this check the next one would prove little: were no text drawn at all, the inkless
    // and the emptied page would match anyway.
    EXPECT_GT(pictures::differingShare(usual.picture.get(), bare.picture.get()), 0);
    EXPECT_EQ(pictures::differingShare(inkless.picture.get(), bare.picture.get()), 0);
  }
  const fs::path svg = work_ / "measured.svg";
  // Runs the command directly, since draw() empties the text elements of an SVG made with inkless
  // fonts. The result is compared in full with usual.svg, which the loop above left behind, so a
  // text placed differently because it measured differently would show.
  ASSERT_EQ(pictures::garvel({"render", document_, "-o", svg}, nullptr, {{"FONTCONFIG_FILE", fonts_.string()}}), 0);
  EXPECT_EQ(contents(svg), contents(work_ / "usual.svg"));
}

}  // namespace
}  // namespace sweep
