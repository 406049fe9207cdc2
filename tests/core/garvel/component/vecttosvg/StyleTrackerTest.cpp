#include <gtest/gtest.h>

#include "Fixture.h"
#include "garvel/component/vecttosvg/DrawGraphic.h"
#include "garvel/component/vecttosvg/StyleTracker.h"
#include "zvt/base/Exception.h"

namespace vecttosvg {
namespace {

using test::byId;
using test::count;
using test::parse;

struct StyleTrackerTest : testing::Test {
  host::svg::SvgDocument document;
  test::FakeChunkerInfo chunker;
  zvt::SimpleLog log;
  StyleTracker tracker{document, document, chunker, log};
  zvt::TransformStack page;
  zvt::ZVSVG* svg = nullptr;

  void SetUp() override {
    svg = &document.beginDrawing(0, 0, 100, 100, false, 96, false, page, nullptr)->svg();
    tracker.startContext(*svg);
  }

  /// Builds and writes one rectangle, as the adapter does.
  bool shape(const zvt::Pen* pen, const zvt::Brush* brush, vecttosvg::ShapeBox box = {0, 0, 10, 10}) {
    if (!tracker.buildStyle(pen, brush, box, nullptr, *svg)) return false;
    svg->rect(box.left, box.top, box.width, box.height);
    tracker.applyStyle(*svg);
    return true;
  }

  pugi::xml_document result() {
    while (document.currentDrawing()) document.endDrawing();
    return parse(document.text());
  }
};

zvt::Brush gradient(std::uint32_t type, int x, int y, int angle, std::uint8_t alpha = 0) {
  zvt::Brush brush;
  SOGRADIENTtag record;
  record.flags = type;
  record.xPercent = x;
  record.yPercent = y;
  record.angle = angle;
  brush.setGradientBrush(record, {{0, 0x0000FF}, {100, 0xFF0000}}, alpha);
  return brush;
}

TEST_F(StyleTrackerTest, SharesOneHatchPerContextAndNumbersDefinitionsInIt) {
  zvt::Brush hatch;
  hatch.setHatchedBrush(0x000000, zvt::HatchStyle{6});
  ASSERT_TRUE(shape(nullptr, &hatch));
  ASSERT_TRUE(shape(nullptr, &hatch));
  const zvt::Brush linear = gradient(0, 30, 0, 90, 51);
  ASSERT_TRUE(shape(nullptr, &linear));

  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "pattern"), 1);
  const pugi::xml_node pattern = byId(xml, "pat1.1");
  EXPECT_STREQ(pattern.attribute("width").value(), "8");
  EXPECT_STREQ(pattern.attribute("height").value(), "8");
  EXPECT_STREQ(pattern.attribute("patternTransform").value(), "rotate(45 4 4)");
  EXPECT_EQ(count(xml, "pattern/rect"), 2) << "the two lines as bands";

  const pugi::xml_node grad = byId(xml, "grad1.2");
  EXPECT_FALSE(grad.attribute("x1"));
  EXPECT_STREQ(grad.attribute("y1").value(), "30%");
  EXPECT_STREQ(grad.attribute("x2").value(), "0%");
  EXPECT_STREQ(grad.attribute("y2").value(), "100%");
  EXPECT_STREQ(grad.attribute("spreadMethod").value(), "reflect");
  EXPECT_STREQ(grad.first_child().attribute("stop-color").value(), "#0000ff") << "the host's last stop comes first";
  EXPECT_STREQ(grad.first_child().attribute("offset").value(), "0");

  const pugi::xml_node last = xml.select_node("//rect[3]").node();
  EXPECT_STREQ(last.attribute("fill").value(), "url(#grad1.2)");
  EXPECT_STREQ(last.attribute("fill-opacity").value(), "0.8");
}

TEST_F(StyleTrackerTest, GivesANestedContextItsOwnDefinitionsAndTheParentItsScalesBack) {
  zvt::Brush hatch;
  hatch.setHatchedBrush(0x000000, zvt::HatchStyle{1});
  ASSERT_TRUE(shape(nullptr, &hatch));
  tracker.startContext(*svg);
  tracker.setXScale(2);
  tracker.setYScale(2);
  ASSERT_TRUE(shape(nullptr, &hatch));
  tracker.endContext();
  EXPECT_EQ(tracker.xScale(), 1) << "the embedded section's scale ends with it";
  zvt::Brush other;
  other.setHatchedBrush(0x0000FF, zvt::HatchStyle{2});
  ASSERT_TRUE(shape(nullptr, &other));

  const pugi::xml_document xml = result();
  EXPECT_STREQ(byId(xml, "pat2.1").attribute("width").value(), "4");
  EXPECT_STREQ(byId(xml, "pat2.1").child("rect").attribute("height").value(), "1") << "a line is never thinner";
  EXPECT_STREQ(byId(xml, "pat1.2").attribute("width").value(), "8");
  EXPECT_STREQ(byId(xml, "pat1.2").child("rect").attribute("width").value(), "1");
}

// A section drawn in a frame reckons a hatch's tile in pixels of the outermost page: through the enclosing section's
// scale and the frame's, which shrinks the drawing to a half across and a quarter down here.
TEST_F(StyleTrackerTest, SizesAHatchInAFrameByThePagesOwnPixels) {
  tracker.setXScale(0.5f);
  tracker.setYScale(0.5f);
  tracker.setFrameScales(0.5f, 0.25f);
  tracker.startContext(*svg);
  tracker.setFrameScales(1, 1);
  tracker.setXScale(1);
  tracker.setYScale(1);
  zvt::Brush hatch;
  hatch.setHatchedBrush(0x000000, zvt::HatchStyle{1});
  ASSERT_TRUE(shape(nullptr, &hatch));
  tracker.endContext();
  const pugi::xml_document xml = result();
  EXPECT_STREQ(byId(xml, "pat2.1").attribute("width").value(), "32");
  EXPECT_STREQ(byId(xml, "pat2.1").attribute("height").value(), "64");
}

// Each colour of a hatch shows with its own alpha inside the pattern, which the shape then fills with in full; a
// shape written on the page outside its groups takes their map along into its pattern.
TEST_F(StyleTrackerTest, GivesEachColourOfAHatchItsOwnAlphaAndPlacesItsTiles) {
  zvt::Brush hatch;
  hatch.setHatchedBrush(0x000000, 0x00FFFF, zvt::HatchStyle{1}, 128, 0);
  ASSERT_TRUE(shape(nullptr, &hatch));
  zvt::Brush faint;
  faint.setHatchedBrush(0x000000, 0x00FFFF, zvt::HatchStyle{3}, 255, 128);
  ShapeBox placed;
  placed.placement = zvt::Matrix::scaling(2, 0.5);
  ASSERT_TRUE(tracker.buildStyle(nullptr, &faint, placed, nullptr, *svg));
  svg->rect(0, 0, 10, 10);
  tracker.applyStyle(*svg);

  const pugi::xml_document xml = result();
  const pugi::xml_node half = byId(xml, "pat1.1");
  EXPECT_STREQ(half.first_child().attribute("fill").value(), "#ffff00");
  EXPECT_FALSE(half.first_child().attribute("fill-opacity")) << "an opaque background";
  EXPECT_STREQ(half.last_child().attribute("fill-opacity").value(), "0.498");
  EXPECT_FALSE(xml.select_node("//rect[@fill='url(#pat1.1)']").node().attribute("fill-opacity"));
  const pugi::xml_node clear = byId(xml, "pat1.2");
  EXPECT_STREQ(clear.first_child().attribute("fill-opacity").value(), "0.498");
  EXPECT_STREQ(clear.last_child().attribute("fill-opacity").value(), "0");
  EXPECT_STREQ(clear.attribute("patternTransform").value(),
               "matrix(1.4142136 0.3535534 -1.4142136 0.3535534 8 -0.828)");
}

// A solid pen thinner than the least width written is a hairline: written that wide, and a device pixel wide at any
// size in the readers that can keep it so. A pen as wide as that, or a dashed one, stays as it is written.
TEST_F(StyleTrackerTest, KeepsAHairlineADevicePixelWhereTheReaderCan) {
  tracker.current()->setObjectScale(96.0f / 1440);  // the least width is then 7 units, half a pixel
  const zvt::Pen hairline{0x000000, 0};
  zvt::Pen thin{0x0000FF, 0};
  thin.setWidth(5);
  zvt::Pen broad{0x000000, 0};
  broad.setWidth(7);
  zvt::Pen dotted{0x000000, 0};
  dotted.setStyle(zvt::PenStyle::Dot);
  for (const zvt::Pen* pen : std::initializer_list<const zvt::Pen*>{&hairline, &thin, &broad, &dotted})
    ASSERT_TRUE(shape(pen, nullptr));
  result();
  const std::string text = document.text();
  EXPECT_NE(text.find(".zvt1{stroke:#000000;stroke-width:7;"), std::string::npos) << text;
  EXPECT_NE(text.find(".zvt2{stroke:#ff0000;stroke-width:7;"), std::string::npos) << text;
  EXPECT_NE(text.find("@supports (vector-effect:non-scaling-stroke){"
                      ".zvt1{stroke-width:1px;vector-effect:non-scaling-stroke}"
                      ".zvt2{stroke-width:1px;vector-effect:non-scaling-stroke}}"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(".zvt3{stroke:#000000;stroke-width:7;"), std::string::npos) << "a pen as wide, its own class";
}

TEST_F(StyleTrackerTest, WritesTheFillRuleOpacityAndClassOfPlainFills) {
  zvt::Brush solid(0x00FF00, 0);
  solid.setPolyFillMode(ZVPolyFillModetag::Alternate);
  ASSERT_TRUE(shape(nullptr, &solid));
  zvt::Brush winding(0x00FF00, 0);
  winding.setPolyFillMode(ZVPolyFillModetag::Winding);
  ASSERT_TRUE(shape(nullptr, &winding));
  const zvt::Pen none;
  EXPECT_FALSE(shape(&none, nullptr));

  const pugi::xml_document xml = result();
  const pugi::xml_node first = xml.select_node("//rect[1]").node();
  EXPECT_STREQ(first.attribute("fill-rule").value(), "evenodd");
  EXPECT_FALSE(first.attribute("fill"));
  EXPECT_STREQ(first.attribute("class").value(), "zvt1");
  EXPECT_FALSE(xml.select_node("//rect[2]").node().attribute("fill-rule"));
  EXPECT_EQ(count(xml, "rect"), 2);
}

TEST_F(StyleTrackerTest, KeepsPensAtLeastHalfAPixelWide) {
  const struct {
    float objectScale, penScale;
    int width, writtenWidth, height, writtenHeight;
  } cases[] = {
      {1, 2, 7, 3, 7, 3},    {1, 1, 0, 1, 0, 0}, {0.01f, 1, 3, 50, 3, 3},
      {1000, 1, 0, 1, 0, 0}, {1, 0, 4, 4, 4, 4}, {0.0527777f, 1, 2, 9, 2, 2},
  };
  for (const auto& c : cases) {
    tracker.current()->setObjectScale(c.objectScale);
    tracker.current()->setPenScale(c.penScale);
    zvt::Pen pen(0, 0);
    pen.setWidth(c.width);
    pen.setHeight(c.height);
    ASSERT_TRUE(tracker.buildStyle(&pen, nullptr, {}, nullptr, *svg));
    EXPECT_EQ(document.workingStyle().pen()->width(), c.writtenWidth) << c.objectScale << " " << c.penScale;
    EXPECT_EQ(document.workingStyle().pen()->height(), c.writtenHeight) << c.objectScale << " " << c.penScale;
  }
}

TEST_F(StyleTrackerTest, RepeatsTheDashesOfAThinPenInUnitsOfTwoPixels) {
  // At an object scale of 0.1 a pixel is ten units, so a pattern's unit is at least twenty.
  const struct {
    zvt::PenStyle style;
    int width;
    zvt::PenStyle written;
    std::vector<std::uint32_t> dashes;
  } cases[] = {
      {zvt::PenStyle::Dash, 0, zvt::PenStyle::UserDash, {80, 40}},
      {zvt::PenStyle::Dot, 0, zvt::PenStyle::UserDash, {20, 20}},
      {zvt::PenStyle::DashDot, 12, zvt::PenStyle::UserDash, {80, 40, 20, 40}},
      {zvt::PenStyle::Dash, 30, zvt::PenStyle::Dash, {}},  // wide enough to repeat in its own width
      {zvt::PenStyle::Solid, 0, zvt::PenStyle::Solid, {}},
  };
  tracker.current()->setObjectScale(0.1f);
  for (const auto& c : cases) {
    zvt::Pen pen(0, 0);
    pen.setStyle(c.style);
    pen.setWidth(c.width);
    ASSERT_TRUE(tracker.buildStyle(&pen, nullptr, {}, nullptr, *svg));
    const zvt::Pen& written = *document.workingStyle().pen();
    EXPECT_EQ(written.style(), c.written) << c.width;
    EXPECT_EQ(std::vector<std::uint32_t>(written.dashes().begin(), written.dashes().end()), c.dashes) << c.width;
  }
}

// A radial gradient is written in the shape's own units, the unit square mapped onto the shape's box: the same as a
// gradient in its bounding box, which some readers misplace when a group turns the shape.
TEST_F(StyleTrackerTest, PlacesRadialCentresInEachShapesBoxOnEveryPage) {
  const zvt::Brush centred = gradient(1, 50, 50, 0);
  const zvt::Brush corner = gradient(2, 0, 0, 0);
  ASSERT_TRUE(shape(nullptr, &centred));
  ASSERT_TRUE(shape(nullptr, &corner, {20, 30, 40, 10}));
  chunker.left = true;
  ASSERT_TRUE(shape(nullptr, &corner, {-5, 0, 10, 20}));
  const pugi::xml_document xml = result();
  const struct {
    const char *id, *transform, *cx, *cy, *r;
  } cases[] = {
      {"grad1.1", "matrix(10 0 0 10 0 0)", "0.5", "0.5", "0.5"},
      {"grad1.2", "matrix(40 0 0 10 20 30)", "0", "0", "1.207"},
      // The mirror group of a page whose x axis points left mirrors the centre with the shape.
      {"grad1.3", "matrix(10 0 0 20 -5 0)", "0", "0", "1.207"},
  };
  for (const auto& c : cases) {
    const pugi::xml_node gradient = byId(xml, c.id);
    EXPECT_STREQ(gradient.attribute("gradientUnits").value(), "userSpaceOnUse") << c.id;
    EXPECT_STREQ(gradient.attribute("gradientTransform").value(), c.transform) << c.id;
    EXPECT_STREQ(gradient.attribute("cx").value(), c.cx) << c.id;
    EXPECT_STREQ(gradient.attribute("cy").value(), c.cy) << c.id;
    EXPECT_STREQ(gradient.attribute("r").value(), c.r) << c.id;
  }
  EXPECT_STREQ(xml.select_node("//rect[@x='-5']").node().attribute("fill").value(), "url(#grad1.3)")
      << "an equal brush in another box has a definition of its own";
}

TEST_F(StyleTrackerTest, WritesLinearVectorsForEveryAngle) {
  const struct {
    int angle, percent;
    bool up;
    const char *x1, *y1, *x2, *y2;
  } cases[] = {
      {0, 0, false, "", "", "", ""},
      {45, 50, false, "", "", "35%", "35%"},
      {180, 20, false, "100%", "", "20%", ""},
      {270, 0, true, "", "100%", "0%", ""},  // as given: the page's mirror group turns it over with the shape
  };
  for (const auto& c : cases) chunker.up = c.up, shape(nullptr, &(const zvt::Brush&)gradient(0, c.percent, 0, c.angle));
  const pugi::xml_document xml = result();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const pugi::xml_node node = byId(xml, ("grad1." + std::to_string(i + 1)).c_str());
    EXPECT_STREQ(node.attribute("x1").value(), cases[i].x1) << cases[i].angle;
    EXPECT_STREQ(node.attribute("y1").value(), cases[i].y1) << cases[i].angle;
    EXPECT_STREQ(node.attribute("x2").value(), cases[i].x2) << cases[i].angle;
    EXPECT_STREQ(node.attribute("y2").value(), cases[i].y2) << cases[i].angle;
  }
}

TEST_F(StyleTrackerTest, EncodesEachPatternBitmapOnceForAllContexts) {
  zvt::Brush pattern;
  pattern.setPatternBrush({8, 2, 1, 1, {0xAA, 0x55}}, 0x0000FF, 0xFFFFFF);
  ASSERT_TRUE(shape(nullptr, &pattern));
  tracker.startContext(*svg);
  ASSERT_TRUE(shape(nullptr, &pattern));
  tracker.endContext();
  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "pattern"), 2);
  const std::string first = byId(xml, "pat1.1").child("image").attribute("href").value();
  EXPECT_TRUE(first.starts_with("data:image/png;base64,iVBORw0KGgo")) << first;
  EXPECT_EQ(byId(xml, "pat2.1").child("image").attribute("href").value(), first);
}

TEST_F(StyleTrackerTest, RefusesToCloseAContextThatIsNotOpen) {
  tracker.endContext();
  EXPECT_THROW(tracker.endContext(), zvt::IllegalStateException);
  tracker.startContext(*svg);
  zvt::Brush hatch;
  hatch.setHatchedBrush(0, zvt::HatchStyle{1});
  EXPECT_TRUE(shape(nullptr, &hatch));
  EXPECT_EQ(tracker.fill(), "url(#pat2.1)");
  EXPECT_THROW(tracker.getBrush(5 | StyleTracker::kLocalFlag), zvt::Exception);
}

TEST(FilterNumbers, DropTrailingZeros) {
  EXPECT_EQ(filterNumber(1.0), "1");
  EXPECT_EQ(filterNumber(0.5), "0.5");
  EXPECT_EQ(filterNumber(0.0), "0");
  EXPECT_EQ(filterNumber(1.0 / 255), "0.003922");
  EXPECT_EQ(colourMatrix(1, 1, 1), "1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 1 0");
}

TEST_F(StyleTrackerTest, WritesEachFilterOnceWithItsParts) {
  zvt::RenderEffect bilevel(0x1A);
  bilevel.bilevel(250);
  tracker.applyRenderEffect(*svg, bilevel, StyleTracker::kOwnEffectId);
  tracker.applyRenderEffect(*svg, bilevel, StyleTracker::kOwnEffectId);
  EXPECT_EQ(tracker.filterUrl(), "url(#fil1a)");

  zvt::RenderEffect duotone(0x2);
  duotone.duotone(0xFFFFFF, 0);
  tracker.writeRenderEffect(*svg, duotone, 2);
  zvt::RenderEffect zero(0x3);
  zero.bilevel(0);
  tracker.writeRenderEffect(*svg, zero, 3);
  zvt::RenderEffect bright(0x4);
  bright.brightness(50);
  tracker.writeRenderEffect(*svg, bright, 4);
  const zvt::RenderEffect none(0x5);
  tracker.resetRenderEffect();
  tracker.applyRenderEffect(*svg, none, 5);
  EXPECT_EQ(tracker.filterUrl(), "");

  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "filter"), 4);
  const pugi::xml_node first = byId(xml, "fil1a");
  EXPECT_STREQ(first.attribute("color-interpolation-filters").value(), "sRGB");
  EXPECT_STREQ(first.select_node("feColorMatrix[2]").node().attribute("values").value(),
               "2 0 0 0 0  0 2 0 0 0  0 0 2 0 0  0 0 0 1 0");
  EXPECT_STREQ(first.select_node("feComponentTransfer/feFuncG").node().attribute("tableValues").value(), "0 1")
      << "two steps, so that the threshold grey, which the gain maps to one half, is where black turns white";
  const pugi::xml_node second = byId(xml, "fil2");
  EXPECT_EQ(second.select_nodes("feColorMatrix").size(), 2u) << "grayscale, then one matrix for white";
  EXPECT_STREQ(byId(xml, "fil3").select_node("feColorMatrix[2]").node().attribute("values").value(),
               "499.999969 0 0 0 0  0 499.999969 0 0 0  0 0 499.999969 0 0  0 0 0 1 0")
      << "a threshold of 0 counts as 1, the gain in single precision";
  const pugi::xml_node linear = byId(xml, "fil4").select_node("feComponentTransfer/feFuncR").node();
  EXPECT_STREQ(linear.attribute("slope").value(), "1");
  EXPECT_STREQ(linear.attribute("intercept").value(), "0.5");
}

}  // namespace
}  // namespace vecttosvg

namespace vecttosvg {
namespace {

/// The host of an image tile: sizes the graphic 10 x 5 and draws it as one rectangle on the writer it is given.
zvt::ZVSVG* tileWriter = nullptr;
ZQRDDRAWGRAPHICtag drawnTile;

std::uint32_t drawTile(ZQRDGENINFOtag*, std::uint32_t message, std::uint16_t, void* pointer) {
  auto& record = *static_cast<ZQRDDRAWGRAPHICtag*>(pointer);
  if (message == static_cast<std::uint32_t>(ParentMessage::GraphicSize)) {
    record.object.naturalWidth = 10;
    record.object.naturalHeight = 5;
    return 0;
  }
  drawnTile = record;
  tileWriter->rect(0, 0, 10, 5);
  return 0;
}

TEST_F(StyleTrackerTest, HasTheHostDrawAnImageTileIntoItsPatternScaledToTheTile) {
  ZQRDGENINFOtag block{};
  block.parent = drawTile;
  tileWriter = svg;
  zvt::ImageTile tile;
  tile.gen = &block;
  tile.uniqueId = 42;
  tile.tile = {0, 20, 10};
  zvt::Brush tiled;
  tiled.setImageTileBrush(tile);
  ASSERT_TRUE(shape(nullptr, &tiled));
  ASSERT_TRUE(shape(nullptr, &tiled));
  tileWriter = nullptr;

  EXPECT_EQ(drawnTile.objectId, 42u);
  EXPECT_EQ(drawnTile.target.right, 10);
  EXPECT_EQ(drawnTile.object.displayHeight, 5u);
  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "pattern"), 2) << "every use of a tile is a definition of its own";
  const pugi::xml_node pattern = byId(xml, "pat1.1");
  EXPECT_STREQ(pattern.attribute("width").value(), "20");
  EXPECT_STREQ(pattern.attribute("patternUnits").value(), "userSpaceOnUse");
  EXPECT_STREQ(pattern.child("g").attribute("transform").value(), "matrix(2 0 0 2 0 0)");
  EXPECT_TRUE(pattern.child("g").child("rect"));
  EXPECT_STREQ(xml.select_node("//rect[@class][2]").node().attribute("fill").value(), "url(#pat1.2)");
}

}  // namespace
}  // namespace vecttosvg
