#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

#include "abi/Chunk.h"
#include "abi/Result.h"
#include "host/document/DocumentLoader.h"
#include "host/svg/BitmapProcessor.h"
#include "host/svg/SvgDocument.h"

namespace host::svg {
namespace {

constexpr unsigned int kFinished = static_cast<unsigned int>(Result::Finished);

/// A bitmap section of 400 × 200 units whose 2 × 1 bitmap covers its right half.
constexpr const char* kBitmapDocument = R"({"sections": [{"type": 4, "rect": [0, 0, 400, 200], "items": [
  ["InlineBitmap", {"rect": [200, 0, 400, 200], "width": 2, "height": 1, "bitsPerPixel": 32,
                    "pixels": [255, 16711680]}]]}]})";

struct ProcessorTest : testing::Test {
  SvgDocument svg;
  BitmapProcessor processor{svg};
  zvt::TransformStack page;

  /// Walks the document's first section through the processor, as the format switch hands it over.
  unsigned int walk(const Document& document) {
    void* chunks = document.handle();
    unsigned int result = processor.startChunkerSection(0, 0, chunks, 4, 0, 0, nullptr, 0, chunk::itemId(0, 0));
    for (std::uint32_t run = 1; result == 0; ++run) {
      CHRUNtag info;
      if (CHGetRun(document.handle(), run, &info) != Result::Ok) break;
      result = processor.chunkerDataRun(chunks, run, chunk::itemId(run, 0));
    }
    processor.endChunkerSection(chunks);
    return result;
  }

  pugi::xml_document output() {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(svg.text().c_str()));
    return xml;
  }
};

TEST_F(ProcessorTest, DrawsTheBitmapOverItsShareOfTheEmbeddingRectangle) {
  const auto document = loadDocument(kBitmapDocument);
  svg.beginDrawing(0, 0, 1000, 1000, false, 96, false, page, u"Page");
  processor.start_embedding(100, 50, 800, 400, nullptr, 0, 7, 0);
  EXPECT_EQ(walk(*document), kFinished);
  processor.end_embedding();
  svg.endDrawing();

  const pugi::xml_document xml = output();
  const pugi::xml_node image = xml.select_node("//image").node();
  ASSERT_TRUE(image);
  EXPECT_STREQ(image.attribute("x").value(), "500");
  EXPECT_STREQ(image.attribute("y").value(), "50");
  EXPECT_STREQ(image.attribute("width").value(), "400");
  EXPECT_STREQ(image.attribute("height").value(), "400");
  EXPECT_TRUE(std::string(image.attribute("href").value()).starts_with("data:image/png;base64,iVBORw0KGgo"));
}

TEST_F(ProcessorTest, DrawsNothingOutsideAnEmbeddingOrTooDeep) {
  const auto document = loadDocument(kBitmapDocument);
  svg.beginDrawing(0, 0, 1000, 1000, false, 96, false, page, u"Page");
  EXPECT_EQ(processor.startChunkerSection(0, 0, document->handle(), 4, 0, 0, nullptr, 0, 0), kFinished);
  for (std::size_t i = 0; i <= BitmapProcessor::kMaxDepth; ++i)
    processor.start_embedding(0, 0, 10, 10, nullptr, 0, 1, 0);
  EXPECT_EQ(walk(*document), kFinished);
  for (std::size_t i = 0; i <= BitmapProcessor::kMaxDepth; ++i) processor.end_embedding();
  // Back at the outermost level, an embedding draws again.
  processor.start_embedding(0, 0, 10, 10, nullptr, 0, 1, 0);
  processor.end_embedding();
  processor.end_embedding();  // unpaired: ignored
  svg.endDrawing();
  EXPECT_FALSE(output().select_node("//image"));
}

TEST_F(ProcessorTest, SkipsBitmapsWhoseBytesDisagreeWithTheirHeader) {
  // Four bits a pixel with an index beyond the palette, and a pixel block too short for its rows.
  for (const char* bitmap : {R"("width": 2, "height": 1, "bitsPerPixel": 4, "pixels": [18], "palette": [0])",
                             R"("width": 4, "height": 4, "bitsPerPixel": 32, "pixels": [1, 2, 3])",
                             R"("width": 0, "height": 1, "bitsPerPixel": 32, "pixels": [1])",
                             R"("width": 1, "height": 1, "bitsPerPixel": 7, "pixels": [1])"}) {
    const auto document = loadDocument(std::string(R"({"sections": [{"type": 4, "rect": [0, 0, 10, 10], "items": [
      ["InlineBitmap", {"rect": [0, 0, 10, 10], )") +
                                       bitmap + "}]]}]}");
    SvgDocument local;
    BitmapProcessor bitmaps{local};
    local.beginDrawing(0, 0, 100, 100, false, 96, false, page, u"Page");
    bitmaps.start_embedding(0, 0, 100, 100, nullptr, 0, 1, 0);
    bitmaps.startChunkerSection(0, 0, document->handle(), 4, 0, 0, nullptr, 0, 0);
    bitmaps.end_embedding();
    local.endDrawing();
    EXPECT_EQ(local.text().find("<image"), std::string::npos) << bitmap;
  }
}

/// A drawing of 600 × 300 units, a tile's graphic, and a PNG file of one pixel that stands for its picture.
constexpr const char* kDrawingDocument = R"({"sections": [{"type": 6, "rect": [0, 0, 600, 300], "dpi": [1440, 1440],
  "items": [["Ellipse", [0, 0, 600, 300]]]}]})";
const std::string kOnePixelPng = "\x89PNG\r\n\x1a\n";

struct DrawingCase {
  const char* name;
  /// The group that holds the embedding, and whether it sits in a pattern whose content takes its shape's box.
  zvt::Matrix group;
  bool boundingBoxContent;
  int width;
  int height;
};

/// A drawing that the format switch hands over as a bitmap section, as a tile's graphic comes, is drawn once over
/// the embedding's rectangle, as many pixels as that rectangle takes in the whole picture.
TEST(DrawingPictureTest, DrawsTheDrawingAsOnePictureOfThePixelsItTakes) {
  const DrawingCase cases[] = {
      {"unscaled", zvt::Matrix{}, false, 400, 200},
      {"scaled and turned", zvt::Matrix::rotation(0.5) * zvt::Matrix::scaling(0.5, 0.25), false, 200, 50},
      // In a pattern whose content is scaled to one unit for each shape's box, in the shape's own units.
      {"in a shape's box", zvt::Matrix::scaling(0.5, 0.5), true, 200, 100},
  };
  const auto document = loadDocument(kDrawingDocument);
  for (const DrawingCase& test : cases) {
    SvgDocument svg;
    struct Asked {
      const Document* graphic;
      std::uint32_t section;
      int width;
      int height;
    };
    std::vector<Asked> asked;
    BitmapProcessor processor(svg, [&](const Document& graphic, std::uint32_t section, int width, int height) {
      asked.push_back({&graphic, section, width, height});
      return std::optional<std::string>(kOnePixelPng);
    });
    svg.beginDrawing(0, 0, 1000, 1000, false, 96, false, zvt::TransformStack{}, u"Page");
    zvt::ZVSVG& writer = svg.currentDrawing()->svg();
    writer.beginGroup(&test.group, nullptr, nullptr);
    if (test.boundingBoxContent) {
      writer.beginPattern(1, 1, "tile");
      writer.setAttribute(zvt::SVGAttribute::PatternContentUnits, "objectBoundingBox");
      const zvt::Matrix toBox = zvt::Matrix::scaling(1.0 / 400, 1.0 / 200);
      writer.beginGroup(&toBox, nullptr, nullptr);
    }
    processor.start_embedding(0, 0, 400, 200, nullptr, 0, 1, 0);
    EXPECT_EQ(processor.startChunkerSection(0, 0, document->handle(), 4, 0, 0, nullptr, 0, chunk::itemId(0, 0)),
              kFinished)
        << test.name;
    processor.endChunkerSection(document->handle());
    processor.end_embedding();
    svg.endDrawing();

    ASSERT_EQ(asked.size(), 1u) << test.name;
    EXPECT_EQ(asked[0].graphic, document.get()) << test.name;
    EXPECT_EQ(asked[0].section, 0u) << test.name;
    EXPECT_EQ(asked[0].width, test.width) << test.name;
    EXPECT_EQ(asked[0].height, test.height) << test.name;
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(svg.text().c_str()));
    const pugi::xml_node image = xml.select_node("//image").node();
    ASSERT_TRUE(image) << test.name;
    EXPECT_STREQ(image.attribute("width").value(), "400") << test.name;
    EXPECT_STREQ(image.attribute("height").value(), "200") << test.name;
  }
}

TEST(DrawingPictureTest, PassesADrawingOverWithoutAWayToDrawIt) {
  const auto document = loadDocument(kDrawingDocument);
  SvgDocument svg;
  BitmapProcessor processor{svg};
  svg.beginDrawing(0, 0, 1000, 1000, false, 96, false, zvt::TransformStack{}, u"Page");
  processor.start_embedding(0, 0, 400, 200, nullptr, 0, 1, 0);
  EXPECT_EQ(processor.startChunkerSection(0, 0, document->handle(), 4, 0, 0, nullptr, 0, 0), kFinished);
  processor.end_embedding();
  svg.endDrawing();
  EXPECT_EQ(svg.text().find("<image"), std::string::npos);
}

}  // namespace
}  // namespace host::svg
