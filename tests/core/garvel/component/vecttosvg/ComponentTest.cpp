/*
 * Drives the SVG writer the way a host does and checks the picture by parsing or searching the
 * text it leaves in a real SVG document. Context hands out the fixture's objects by interface id,
 * and make() creates the writer, passes its parameters, attaches it and starts the document, in
 * that order. The tests then open a section, draw through interfaces asked of the writer, close
 * the section and read the outcome through result(). The text tests look instead at what a
 * recording frame wrapper saw and at bytes in a made-up display context.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>

#include "Fixture.h"
#include "abi/DrawingLayer.h"
#include "abi/Win32Emulation.h"
#include "garvel/component/vecttosvg/VectorSection.h"
#include "garvel/component/vecttosvg/ZVVectToSVG.h"
#include "host/document/DataAccess.h"
#include "support/Recorder.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Style.h"

namespace vecttosvg {
namespace {

using test::count;
using test::parse;

class GenContext final : public zvt::ZVGenContext {
public:
  ZQRDGENINFOtag block{};
  // Built over block, which must therefore be declared first; tests fill block later, once the
  // fixture exists.
  zvt::GenInfo info{block};
  zvt::GenInfo& gen() override { return info; }
};

/// Binds the component's references to the test's objects and keeps its parameters and log.
class Context final : public zvt::ComponentContext {
public:
  std::map<std::uint32_t, void*> published;
  std::map<std::uint32_t, zvt::ParameterValue> values;
  zvt::SimpleLog entries;

  // Looks the address up by its id alone. An id that is missing, or published as null, sets *out
  // to null and gives NotFound, so the caller's pointer is written either way.
  std::uint32_t bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress address) override {
    const auto found = published.find(address.id);
    *out = found == published.end() ? nullptr : found->second;
    return *out ? 0 : static_cast<std::uint32_t>(Result::NotFound);
  }
  // Points into the map, where std::map keeps a value in place while other ids are added; null
  // means the parameter was not set.
  const zvt::ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = values.find(id);
    return found == values.end() ? nullptr : &found->second;
  }
  zvt::Log& log() override { return entries; }
};

struct ComponentTest : testing::Test {
  host::svg::SvgDocument document;
  test::FakeChunkerInfo chunker;
  GenContext gen;
  zvt::test::Transcript transcript;
  zvt::test::FrameWrapperRecorder wrapper{transcript};
  Context context;
  ZVVectToSVGInfo info;
  // Declared after the objects it is bound to, and so destroyed before them.
  std::unique_ptr<zvt::Component> instance;
  ZVVectToSVG* writer = nullptr;
  zvt::Pen pen{0x000000, 0};
  zvt::Brush brush{0x0000FF, 0};

  void SetUp() override {
    // Several tests count rect elements, so no background may add one.
    chunker.background.setNull();
    // Each pointer is cast to its interface before it becomes void*, because the address of a base
    // can differ from that of the object. The document is published under two ids for two of its
    // interfaces.
    context.published = {{6008, static_cast<zvt::ZVChunkerInfo*>(&chunker)},
                         {6044, static_cast<zvt::ZVGenContext*>(&gen)},
                         {6031, static_cast<zvt::ZVHTML5Document*>(&document)},
                         {6035, static_cast<zvt::ZVStyleMap*>(&document)},
                         {6030, static_cast<zvt::ZVFrameWrapper*>(&wrapper)}};
  }

  // The writer is told just the id of a changed parameter, so the value has to be in the context
  // before parameterChanged() is called. A failed ASSERT_EQ leaves this helper, not the test that
  // called it.
  void make(const std::map<std::uint32_t, int>& parameters = {}) {
    instance = info.createInstance(context);
    writer = static_cast<ZVVectToSVG*>(instance.get());
    for (const auto& [id, value] : parameters) {
      context.values[id] = value;
      ASSERT_EQ(writer->parameterChanged(id), 0u);
    }
    ASSERT_EQ(writer->attach(), 0u);
    writer->start_document();
  }

  // Asks the writer's upstream port for interface 6002 and casts the void* back to that type. If
  // the writer offers nothing, at(0) throws and the test fails there.
  zvt::ZVVect& vect() {
    std::vector<void*> out;
    writer->queryInterfaces(ZVComponentPorttag::Upstream, ZVProtocoltag::Zvt, 6002, out);
    return *static_cast<zvt::ZVVect*>(out.at(0));
  }

  void section(unsigned type = 6, unsigned flags = 0, const char16_t* name = nullptr) {
    writer->start_section(type, 1, flags, nullptr);
    writer->start_section_data(type, 1, flags, reinterpret_cast<const unsigned short*>(name));
  }

  // Nodes are handles into their document, so a test that keeps a node must keep this result in a
  // variable as well.
  pugi::xml_document result() { return parse(document.text()); }
};

TEST_F(ComponentTest, ShrinksALargePageToTheLimitsAndKeepsItsCoordinatesLogical) {
  make();
  section();
  vect().rect(0, 0, 14400, 7200, &pen, &brush, nullptr);
  writer->end_section();
  const pugi::xml_document xml = result();
  const pugi::xml_node drawing = xml.child("svg").child("svg");
  // 14400 units at 1440 per inch are 10 inches, or 960 pixels at 96 dpi; the default limits bring
  // that down to 760, which is 76 pixels per inch.
  EXPECT_STREQ(drawing.attribute("width").value(), "760");
  EXPECT_STREQ(drawing.attribute("height").value(), "760");
  EXPECT_EQ(xml.select_nodes("//g[@id='zvt-pagescale']").size(), 1u);
  EXPECT_STREQ(xml.select_node("//g[@id='zvt-pagescale']/rect").node().attribute("width").value(), "14400");
  // A pixel is 1440 / 76 = 18.9 units here, and half of it, 9.47, is written as 9.
  EXPECT_NE(document.text().find("stroke-width:9;"), std::string::npos) << "half a pixel at 76 dpi";
}

TEST_F(ComponentTest, WritesAHairlineHalfAPixelAlongTheAxisWhoseUnitsAreFinerWhereTheResolutionsDiffer) {
  // The same page, ten inches square, at half the resolution across or down: a pen narrower than half a pixel along
  // either axis is written as wide as half a pixel along the axis of the finer units, whichever that is.
  for (const auto& [across, down] : {std::pair{1440u, 720u}, std::pair{720u, 1440u}}) {
    SCOPED_TRACE(std::to_string(across) + " x " + std::to_string(down));
    // A new document for each pass, or the search below could find the stroke written by the pass
    // before.
    host::svg::SvgDocument own;
    context.published[6031] = static_cast<zvt::ZVHTML5Document*>(&own);
    context.published[6035] = static_cast<zvt::ZVStyleMap*>(&own);
    chunker.dpi = across;
    chunker.verticalDpi = down;
    chunker.bounds = {0, 0, static_cast<int>(10 * across), static_cast<int>(10 * down)};
    make();
    section();
    vect().rect(0, 0, 100, 100, &pen, &brush, nullptr);
    writer->end_section();
    // At 76 pixels per inch half a pixel is 9.47 units along the 1440 axis and 4.7 along the 720
    // axis; the larger is used, so both passes give 9.
    EXPECT_NE(own.text().find("stroke-width:9;"), std::string::npos) << own.text();
    // The writer has to go while the document it is bound to still exists, and own ends with this
    // pass.
    instance.reset();
  }
}

TEST_F(ComponentTest, LiftsTheLimitsThatAreZero) {
  make({{38, 0}, {39, 0}, {40, 0}});
  section();
  writer->end_section();
  EXPECT_STREQ(result().child("svg").child("svg").attribute("width").value(), "960");
}

TEST_F(ComponentTest, WritesNoPageScaleGroupAtOneToOne) {
  // 480 units at 96 per inch make 480 pixels at 96 dpi: one unit per pixel and below the limit of
  // 760, so nothing is left to scale.
  chunker.bounds = {0, 0, 480, 480};
  chunker.dpi = 96;
  make();
  section();
  vect().rect(0, 0, 10, 10, &pen, &brush, nullptr);
  writer->end_section();
  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "g"), 0);
  EXPECT_STREQ(xml.child("svg").child("svg").attribute("width").value(), "480");
}

TEST_F(ComponentTest, CutsASectionThatIsTooComplexAndTellsTheDocumentOnce) {
  const host::Document loaded;
  const host::OpenDocument open(loaded);
  // Just large enough for the 8-byte handle at its end: 9280 + 8 = 9288.
  std::vector<std::byte> page(9288);
  const HDOCUMENT handle = open.handle();
  std::memcpy(page.data() + 9280, &handle, sizeof handle);
  gen.block.displayContext = page.data();

  make({{0x45DD7, 1}});
  section();
  // One rectangle more than the section keeps with the parameter at 1. The count starts anew with
  // the next section, which still draws its own.
  for (int i = 0; i < 11; ++i) vect().rect(i, i, i + 10, i + 10, &pen, &brush, nullptr);
  writer->end_section();
  section();
  vect().rect(0, 0, 1, 1, &pen, &brush, nullptr);
  writer->end_section();
  EXPECT_EQ(count(result(), "rect"), 11) << "ten, and one of the next section";
  ASSERT_EQ(open.changes.size(), 1u);
  EXPECT_EQ(open.changes[0].first, 15u);
}

TEST_F(ComponentTest, StoresADpiBelowOneAsTheDefault) {
  make({{34, 0}});
  EXPECT_EQ(writer->settings().dpi, 96);
  context.values[34] = 150;
  writer->parameterChanged(34);
  EXPECT_EQ(writer->settings().dpi, 150);
}

TEST_F(ComponentTest, DropsTheOutputOfSectionsItDoesNotConvert) {
  make();
  // Type 4, and type 6 with flag 8 further down, are both left out, yet the drawing calls in
  // between must be accepted.
  section(4);
  vect().rect(0, 0, 10, 10, &pen, &brush, nullptr);
  writer->end_section();
  section(6, 8);
  vect().rect(0, 0, 10, 10, &pen, &brush, nullptr);
  writer->end_section();
  writer->end_section();  // without data: the stack stays as it is
  EXPECT_EQ(count(result(), "rect"), 0);
}

TEST_F(ComponentTest, NestsAnEmbeddedSectionAndReturnsToItsParent) {
  chunker.background = zvt::Brush(0xFFFFFF, 0);
  make();
  section();
  vect().rect(0, 0, 100, 100, &pen, &brush, nullptr);
  const GDIRECTtag crop{};
  writer->start_embedding(10, 20, 300, 150, &crop, 0x1, 5, 0);
  // This embedding gets no section. Ending it must bring back the frame of the outer one, so that
  // the next section lands at 10, 20 with a width of 300.
  writer->start_embedding(1, 2, 30, 15, nullptr, 0, 6, 0);
  writer->end_embedding();
  section();
  vect().rect(0, 0, 200, 200, &pen, &brush, nullptr);
  writer->end_section();
  writer->end_embedding();
  vect().rect(300, 300, 400, 400, &pen, &brush, nullptr);
  writer->end_section();

  const pugi::xml_document xml = result();
  const pugi::xml_node outer = xml.child("svg").child("svg");
  EXPECT_STREQ(outer.child("rect").attribute("fill").value(), "") << "the top-level section draws its background";
  const pugi::xml_node nested = xml.select_node("//svg/svg/g/svg").node();
  ASSERT_TRUE(nested) << document.text();
  EXPECT_STREQ(nested.attribute("x").value(), "10") << "the outer embedding holds again after the inner one";
  EXPECT_STREQ(nested.attribute("width").value(), "300");
  EXPECT_EQ(nested.select_nodes("rect").size(), 0u) << "an embedded section draws no white background";
  EXPECT_TRUE(xml.select_node("//g[@id='zvt-pagescale']/rect[@x='300']")) << "the parent draws on after it";
}

TEST_F(ComponentTest, MovesTheHeaderToTheOriginAndCropsAnEmbedding) {
  chunker.bounds = {100, 200, 1100, 1200};
  chunker.dpi = 96;
  make();
  const GDIRECTtag crop{10, 0, 0, 0};  // a tenth off the left, in percent
  // The crop takes 100 of the 1000 units across and the header starts at (100, 200), so x moves by
  // -(100 + 100) * 0.5 = -100 and y by -200 * 0.5 = -100.
  writer->start_embedding(0, 0, 450, 500, &crop, 0, 1, 0);
  section();
  writer->end_section();
  writer->end_embedding();
  chunker.bounds = {0, 0, 1000, 5};
  writer->start_embedding(0, 0, 400, 200, nullptr, 0, 2, 0);
  section(8);
  writer->end_section();
  writer->end_embedding();

  const pugi::xml_document xml = result();
  const pugi::xml_node cropped = xml.select_node("//svg/svg[1]").node();
  EXPECT_STREQ(cropped.attribute("overflow").value(), "hidden");
  // 900 x 1000 visible units into 450 x 500: half scale, moved by the header's corner and the crop.
  EXPECT_STREQ(cropped.child("g").attribute("transform").value(), "matrix(0.5 0 0 0.5 -100 -100)");
  // A strip 5 units high takes its height from the target's aspect: 1000 x 500 into 400 x 200.
  const pugi::xml_node strip = xml.select_node("//svg/svg[2]").node();
  EXPECT_STREQ(strip.child("g").attribute("transform").value(), "matrix(0.4 0 0 0.4 0 0)");
}

TEST_F(ComponentTest, EscapesAHostileSectionName) {
  make();
  section(6, 0, u"<script>alert(\"x\")</script>\x01");
  writer->end_section();
  const std::string text = document.text();
  EXPECT_EQ(text.find("<script"), std::string::npos);
  EXPECT_EQ(text.find('\x01'), std::string::npos);
  // Parsing undoes the escapes, so the label equals the given name apart from the control
  // character, which XML 1.0 does not allow.
  EXPECT_STREQ(result().child("svg").child("svg").attribute("aria-label").value(), "<script>alert(\"x\")</script>");
}

TEST_F(ComponentTest, FollowsTheHostsDrawingInAWordProcessingSection) {
  make();
  section(0);
  vect().rect(0, 0, 10, 10, &pen, &brush, nullptr);  // no drawing offered: dropped
  const zvt::TransformStack page;
  document.beginDrawing(0, 0, 50, 50, false, 96, false, page, nullptr);
  vect().rect(0, 0, 10, 10, &pen, &brush, nullptr);
  // Ending the page does not end the host's drawing: the rectangle after it is written too, which
  // makes two.
  writer->end_page();
  vect().rect(1, 1, 10, 10, &pen, &brush, nullptr);
  document.endDrawing();
  writer->end_section();
  EXPECT_EQ(count(result(), "rect"), 2);
}

TEST_F(ComponentTest, LaysOutTextThroughTheFrameWrapperFromItsFirstCorner) {
  make();
  section();
  std::vector<void*> out;
  writer->queryInterfaces(ZVComponentPorttag::Upstream, ZVProtocoltag::Zvt, 6005, out);
  auto& text = *static_cast<zvt::ZVText*>(out.at(0));
  const std::u16string hello = u"Hello";
  zvt::VRect rect;
  rect.setSize(0, 100);
  const zvt::BasicStyle style;
  void* handle = text.createTextAtPoint(0, reinterpret_cast<const unsigned short*>(hello.data()), 5, rect, style,
                                        ZVHorizAligntag{});
  ASSERT_NE(handle, nullptr);
  zvt::VRect at;
  at.setSize(0, 200);
  at.setOrigin(30, 40);
  text.displayTextAtPoint(handle, at, style);
  text.destroyTextAtPoint(handle);
  text.destroyTextAtPoint(nullptr);  // logged and absorbed
  writer->end_section();
  EXPECT_NE(transcript.text().find("displayTextAtPoint #1 (30,40)"), std::string::npos)
      << "two lines hang from the top, their first baseline one ascent below it\n"
      << transcript.text();
  EXPECT_EQ(wrapper.liveHandles(), 0u);
  EXPECT_EQ(context.entries.count(zvt::Severity::Error), 1);
}

/// A host object whose table gives one device.
struct HostObject : Win32VObject {
  std::array<Win32VOperation, HostHandleEntry::Count> table{};
  Win32VObject device;
};
// Globals, because the callbacks below are plain function pointers and cannot capture the test's
// locals. The test resets both pointers before it returns.
HostObject* hostObject = nullptr;
std::uint64_t deviceWhileDrawing = 0;
std::vector<std::byte>* pageInfo = nullptr;
constexpr std::size_t kPaletteField = 72;

TEST_F(ComponentTest, DrawsTextOnTheHostsDeviceInsideTheBracket) {
  std::uint64_t paletteWhileDrawing = 0;
  HostObject host;
  hostObject = &host;
  host.operations = host.table.data();
  host.table[HostHandleEntry::Device] =
      reinterpret_cast<Win32VOperation>(+[](const void*) -> void* { return &hostObject->device; });
  std::vector<std::byte> page(9288);
  pageInfo = &page;
  gen.block.displayContext = page.data();
  // Takes a copy of the 8 bytes at 7528 as the bracket opens, since they are zero again by the
  // time the test can look.
  gen.block.beginDraw = [](ZQRDGENINFOtag*) { std::memcpy(&deviceWhileDrawing, pageInfo->data() + 7528, 8); };
  // The device's palette, while the section's own is not selected, and the section's two colours.
  const std::uint64_t devicePalette = 0x5A5A;
  // A recognisable mark, to be told apart from the section's palette and found again afterwards.
  std::memcpy(page.data() + kPaletteField, &devicePalette, 8);
  const SOPALETTEENTRYtag colours[] = {{255, 0, 0, 0}, {0, 0, 255, 0}};
  zvt::Palette streamPalette(colours);
  chunker.streamPalette = &streamPalette;
  wrapper.whileMeasuring = [&](zvt::GenInfo&) { std::memcpy(&paletteWhileDrawing, page.data() + kPaletteField, 8); };
  context.values[0x1C010041] = static_cast<void*>(&host);

  make();
  ASSERT_EQ(writer->parameterChanged(0x1C010041), 0u);
  section();
  std::vector<void*> out;
  writer->queryInterfaces(ZVComponentPorttag::Upstream, ZVProtocoltag::Zvt, 6005, out);
  auto& text = *static_cast<zvt::ZVText*>(out.at(0));
  const std::u16string hello = u"Hi";
  zvt::VRect rect;
  const zvt::BasicStyle style;
  text.destroyTextAtPoint(text.createTextAtPoint(0, reinterpret_cast<const unsigned short*>(hello.data()), 2, rect,
                                                 style, ZVHorizAligntag{}));
  EXPECT_EQ(deviceWhileDrawing, reinterpret_cast<std::uint64_t>(&host.device));
  // Starts as 1, so that the zero expected next can only come from the page.
  std::uint64_t after = 1;
  std::memcpy(&after, page.data() + 7528, 8);
  EXPECT_EQ(after, 0u) << "the page's own device is back after the bracket";
  // The section's palette was the device's while text was drawn, and the device has its own back.
  EXPECT_NE(paletteWhileDrawing, 0u);
  EXPECT_NE(paletteWhileDrawing, devicePalette);
  std::uint64_t restored = 0;
  std::memcpy(&restored, page.data() + kPaletteField, 8);
  EXPECT_EQ(restored, devicePalette);
  writer->end_section();
  // This and the callback refer to locals of the test, while chunker and wrapper belong to the
  // fixture and live longer.
  chunker.streamPalette = nullptr;
  wrapper.whileMeasuring = nullptr;
  std::uint64_t kept = 1;
  std::memcpy(&kept, page.data() + 7656, 8);
  EXPECT_EQ(kept, 0u);
  hostObject = nullptr;
  pageInfo = nullptr;
}

TEST(VectorSectionAngles, RoundHalfAwayFromZero) {
  // 1.5707964 radians are 90 degrees, or 900 tenths, with the same size for either sign; -0.00005
  // radians are about -0.03 tenths and give 0.
  EXPECT_EQ(VectorSection::angleTenths(1.5707964f), 900);
  EXPECT_EQ(VectorSection::angleTenths(-0.00005f), 0);
  EXPECT_EQ(VectorSection::angleTenths(-1.5707964f), -900);
}

}  // namespace
}  // namespace vecttosvg
