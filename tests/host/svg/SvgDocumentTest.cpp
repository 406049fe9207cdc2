/*
 * Draws through an SvgDocument, its writers and its text device, then checks the text it gives
 * back, largely as a tree parsed by pugixml rather than as raw strings. A test begins a drawing,
 * writes shapes, groups, styles, resources, links or text runs into it, ends it and reads the
 * document's text. The writer and the text device work on the same document, so text and shapes
 * meet in one tree and their order and nesting can be compared. Later tests cover the helpers for
 * escaping, links and placement, the nesting limit, and how the output object hands its text
 * device to a caller.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <numbers>
#include <string>
#include <vector>

#include "host/svg/SvgDocument.h"
#include "host/svg/SvgText.h"

namespace host::svg {
namespace {

using zvt::SVGAttribute;

// A parse failure is recorded without stopping the test, since a fatal assertion can't be used in
// a function that returns a value. The caller then goes on with whatever tree there is, and the
// full text in the message shows what was malformed.
pugi::xml_document parse(const std::string& text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  EXPECT_TRUE(result) << result.description() << "\n" << text;
  return document;
}

// Googletest builds a new fixture for each test, so class numbers, group ids and resource names
// start afresh and can be expected as literals such as zvt1 or pat1. The blocks further down
// reopen the same unnamed namespace and so share this fixture and parse().
struct DocumentTest : testing::Test {
  SvgDocument document;
  zvt::TransformStack page;

  // The result of beginDrawing is used without a null check, so this is for shallow nesting only:
  // past the depth limit beginDrawing returns null. The writer belongs to the drawing just begun,
  // and the test must call endDrawing itself.
  zvt::ZVSVG& begin(int width = 100, int height = 80) {
    return document.beginDrawing(0, 0, width, height, false, 96, false, page, u"Page")->svg();
  }
};

TEST_F(DocumentTest, WritesAStandaloneDocumentWithAViewBox) {
  zvt::ZVSVG& svg = begin(100, 80);
  svg.rect(1, 2, 30, 40);
  // Attributes are set after the shape call and still land on that shape, so a writer has to keep
  // its latest element open until the next one begins.
  svg.setAttribute(SVGAttribute::Class, "zvt1");
  document.endDrawing();

  const std::string text = document.text();
  pugi::xml_document xml = parse(text);
  const pugi::xml_node root = xml.child("svg");
  // Two svg elements are nested: the root stands for the whole document and carries the namespace
  // and viewBox, while the drawing is an svg of its own inside it. That is why the tests here step
  // through child("svg") twice.
  EXPECT_STREQ(root.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
  EXPECT_STREQ(root.attribute("viewBox").value(), "0 0 100 80");
  const pugi::xml_node rect = root.child("svg").child("rect");
  EXPECT_STREQ(rect.attribute("width").value(), "30");
  EXPECT_STREQ(rect.attribute("class").value(), "zvt1");
  EXPECT_EQ(document.text(), text) << "the same calls give the same bytes";
}

// Calls to the drawing's writer and to its definitions writer are interleaved on purpose. If both
// shared one notion of the last element, spreadMethod would end up on the circle, or fill on the
// gradient.
TEST_F(DocumentTest, PutsAttributesOnTheElementOpenedLastInEachWriter) {
  zvt::ZVSVG& svg = begin();
  zvt::ZVSVG& defs = svg.definitions();
  defs.beginLinearGradient("grad1.1");
  svg.circle(5, 5, 4);
  defs.setAttribute(SVGAttribute::SpreadMethod, "reflect");
  svg.setAttribute(SVGAttribute::Fill, "url(#grad1.1)");
  // The gradient is still open here although the circle was written in between. The colour has its
  // red in the low byte, so 0xFF comes out as #ff0000.
  defs.stop(zvt::RGBColor(0xFF, 0), 0.25f);
  defs.endLinearGradient();
  document.endDrawing();

  pugi::xml_document xml = parse(document.text());
  const pugi::xml_node drawing = xml.child("svg").child("svg");
  EXPECT_STREQ(drawing.first_child().name(), "defs") << "definitions come first";
  const pugi::xml_node gradient = drawing.child("defs").child("linearGradient");
  EXPECT_STREQ(gradient.attribute("spreadMethod").value(), "reflect");
  EXPECT_STREQ(gradient.child("stop").attribute("offset").value(), "0.25");
  EXPECT_STREQ(gradient.child("stop").attribute("stop-color").value(), "#ff0000");
  EXPECT_STREQ(drawing.child("circle").attribute("fill").value(), "url(#grad1.1)");
}

// Group calls need not balance: a surplus endGroup must not close the drawing's own svg element,
// and endDrawing closes what was left open. Otherwise the rectangle would land outside the drawing
// or the text would not parse.
TEST_F(DocumentTest, NestsGroupsAndClosesOnlyWhatIsOpen) {
  zvt::ZVSVG& svg = begin();
  const zvt::Matrix scale = zvt::Matrix::scaling(2, 0.5);
  svg.beginGroup(&scale, "zvt-pagescale", nullptr);
  svg.beginGroup(nullptr, nullptr, "url(#clip1.1)");
  svg.line(0, 0, 10, 10);
  svg.endGroup();
  svg.endGroup();
  svg.endGroup();  // one too many: dropped
  // Both groups are closed by now, so the rectangle must be a direct child of the drawing, beside
  // the outer group and not in it.
  svg.rect(0, 0, 1, 1);
  svg.beginGroup(nullptr, "left-open", nullptr);
  document.endDrawing();
  EXPECT_EQ(document.currentDrawing(), nullptr);

  pugi::xml_document xml = parse(document.text());
  const pugi::xml_node drawing = xml.child("svg").child("svg");
  const pugi::xml_node outer = drawing.child("g");
  EXPECT_STREQ(outer.attribute("transform").value(), "matrix(2 0 0 0.5 0 0)");
  EXPECT_STREQ(outer.child("g").attribute("clip-path").value(), "url(#clip1.1)");
  EXPECT_TRUE(outer.child("g").child("line"));
  EXPECT_TRUE(drawing.child("rect")) << "the rectangle follows the closed groups";
}

// A drawing begun while another is open becomes an svg element at the parent's current position,
// here inside its open group. The two writers keep separate stacks of open elements, so ending the
// inner drawing closes its leftover group but leaves the parent's group open.
TEST_F(DocumentTest, NestsADrawingBegunInsideAnotherWhereItsParentHasReached) {
  zvt::ZVSVG& outer = begin(200, 100);
  outer.beginGroup(nullptr, "zvt-framescale", nullptr);
  zvt::ZVHTML5Drawing* inner = document.beginDrawing(10, 20, 50, 40, true, 96, false, page, nullptr);
  EXPECT_EQ(document.currentDrawing(), inner);
  inner->svg().beginGroup(nullptr, "leftover", nullptr);
  inner->svg().rect(0, 0, 5, 5);
  document.endDrawing();
  // The reference to the outer writer taken before the nested drawing must still be valid here,
  // and it writes into the group opened at the start.
  outer.rect(1, 1, 2, 2);
  document.endDrawing();

  pugi::xml_document xml = parse(document.text());
  const pugi::xml_node group = xml.child("svg").child("svg").child("g");
  const pugi::xml_node nested = group.child("svg");
  EXPECT_STREQ(nested.attribute("x").value(), "10");
  EXPECT_STREQ(nested.attribute("overflow").value(), "hidden");
  EXPECT_TRUE(nested.child("g").child("rect"));
  EXPECT_TRUE(group.child("rect")) << "the parent writes on after the nested drawing's leftover group";
  // The root takes its size from the outer drawing, 200 wide, and not from the nested one of 50.
  EXPECT_EQ(xml.child("svg").attribute("width").as_int(), 200);
}

// Ids must be unique in the whole document, not just in a drawing, so the count for each name runs
// on across both pages. The second page therefore starts at zvt-pagescale-2 and goes on with
// zvt-xfgeneral-3 and -4.
TEST_F(DocumentTest, GivesEveryGroupAnIdOfItsOwnAndTheFirstItsName) {
  // The loop variable hides the fixture's member of the same name inside the loop, but begin()
  // still passes the member. The three groups are left for endDrawing to close.
  for (int page = 0; page < 2; ++page) {
    zvt::ZVSVG& svg = begin();
    svg.beginGroup(nullptr, "zvt-pagescale", nullptr);
    svg.beginGroup(nullptr, "zvt-xfgeneral", nullptr);
    svg.beginGroup(nullptr, "zvt-xfgeneral", nullptr);
    svg.rect(0, 0, 1, 1);
    document.endDrawing();
  }
  const pugi::xml_document xml = parse(document.text());
  std::vector<std::string> ids;
  for (const pugi::xpath_node& node : xml.select_nodes("//g[@id]"))
    ids.emplace_back(node.node().attribute("id").value());
  EXPECT_EQ(ids, (std::vector<std::string>{"zvt-pagescale", "zvt-xfgeneral", "zvt-xfgeneral-2", "zvt-pagescale-2",
                                           "zvt-xfgeneral-3", "zvt-xfgeneral-4"}));
}

// The working style is edited in place, and a class is looked up or made when it is asked for: an
// unchanged style gives the same class object, a changed one the next number. A cleared brush and
// a null brush are different styles, the first writing no fill at all and the second fill:none.
TEST_F(DocumentTest, KeepsOneClassPerStyleAndSetsNoFillForTheDefaultBrush) {
  zvt::BasicStyle& style = document.workingStyle();
  style.setPen(zvt::Pen(0x0000FF, 0));
  style.editPen().setWidth(3);
  // The brush's second value is a transparency out of 255: 51 gives an opacity of 1 - 51/255 =
  // 0.8, as the sheet below shows.
  style.setBrush(zvt::Brush(0x00FF00, 51));
  const zvt::ZVStyleClass* first = document.classOfWorkingStyle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->number(), 1u);
  EXPECT_EQ(document.classOfWorkingStyle(), first);

  style.clearBrush();
  const zvt::ZVStyleClass* defaultBrush = document.classOfWorkingStyle();
  EXPECT_EQ(defaultBrush->number(), 2u);
  zvt::Brush null;
  null.setNull();
  style.setBrush(null);
  // With a null pen the width of 3 set earlier no longer matters: the third class has stroke:none
  // without width, cap or join.
  style.editPen().setStyle(zvt::PenStyle::Null);
  EXPECT_EQ(document.classOfWorkingStyle()->number(), 3u);

  const std::string sheet = parse(document.text()).child("svg").child("style").text().get();
  EXPECT_NE(sheet.find(".zvt1{stroke:#ff0000;stroke-width:3;stroke-linecap:round;stroke-linejoin:round;"
                       "fill:#00ff00;fill-opacity:0.8}"),
            std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find(".zvt2{stroke:#ff0000;stroke-width:3;stroke-linecap:round;stroke-linejoin:round}"),
            std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find(".zvt3{stroke:none;fill:none}"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("fill-rule"), std::string::npos);
}

// With a pen 2 wide the pattern shows as 8, 4, 2, 4. Round caps add 1 at each end, so the dash is
// written as 8 - 2 = 6 and its gap as 4 + 2 = 6. The dot would come to 0 and is raised to 0.02,
// which its gap gives back as 5.98, so the period stays 18.
TEST_F(DocumentTest, WritesDashesInPenWidths) {
  zvt::BasicStyle style;
  zvt::Pen pen(0, 0);
  pen.setWidth(2);
  pen.setStyle(zvt::PenStyle::DashDot);
  style.setPen(pen);
  // 4, 2, 1, 2 widths as they show: each round-capped dash a width shorter (the dot as short as a dash may be), each
  // gap as much longer.
  EXPECT_NE(cssDeclarations(style).find("stroke-dasharray:6,6,0.02,5.98"), std::string::npos);
}

// The characters < and " in the requested name are dropped and a number is added, so the reference
// can stand in markup as it is. An image is written only for a reference the document itself
// handed out; here the web and file addresses leave no element at all, not even an empty one.
TEST_F(DocumentTest, StoresResourcesAsDataUrisKeepsTheirPixelsSharpAndRefusesOtherImages) {
  zvt::String reference;
  zvt::OutputStream* stream = document.openResource(zvt::ResourceType::Png, "pat<\"", &reference);
  EXPECT_EQ(reference, "resource:pat1");
  const char bytes[] = "PNG";
  // The length of 3 leaves out the literal's terminating zero. The bytes P, N, G are UE5H in
  // base64, which the href below must end with.
  stream->write(std::as_bytes(std::span(bytes, 3)));
  document.closeResource(stream);

  zvt::ZVSVG& svg = begin();
  svg.image(reference.c_str(), 0, 0, 8, 8);
  svg.image("http://example.com/x.png", 0, 0, 8, 8);
  svg.image("file:///etc/passwd", 0, 0, 8, 8);
  svg.useSymbol("http://example.com/a.svg#s", 0, 0, 1, 1);
  document.endDrawing();

  pugi::xml_document xml = parse(document.text());
  const pugi::xml_node drawing = xml.child("svg").child("svg");
  EXPECT_STREQ(drawing.child("image").attribute("href").value(), "data:image/png;base64,UE5H");
  EXPECT_STREQ(drawing.child("image").attribute("image-rendering").value(), "pixelated")
      << "enlarged pixels stay sharp, as on the screen";
  EXPECT_FALSE(drawing.child("image").next_sibling("image"));
  EXPECT_FALSE(drawing.child("use"));
}

// Six links are asked for and two may appear. The refused ones try a script scheme plainly, after
// a leading space and in mixed case, and a data address. The accepted ones show that quotes and
// ampersands survive the round trip through the parser and that the control character vanishes
// from the title.
TEST_F(DocumentTest, LinksOnlyToSafeTargetsAndOutsideTransformGroups) {
  zvt::ZVHTML5Drawing* drawing = document.beginDrawing(0, 0, 100, 100, false, 96, false, page, nullptr);
  zvt::ZVSVG& svg = drawing->svg();
  svg.beginGroup(nullptr, "zvt-pagescale", nullptr);
  svg.beginGroup(nullptr, "zvt-xfgeneral", nullptr);
  drawing->linkArea(0, 0, 10, 10, u"https://example.com/?a=1&b=\"2\"", u"<b>\x01title</b>");
  drawing->linkArea(0, 0, 10, 10, u"javascript:alert(1)", u"x");
  drawing->linkArea(0, 0, 10, 10, u" javascript:alert(1)", u"x");
  drawing->linkArea(0, 0, 10, 10, u"JaVaScRiPt:alert(1)", u"x");
  drawing->linkArea(0, 0, 10, 10, u"data:text/html,<script>", u"x");
  drawing->linkArea(0, 0, 10, 10, u"page2.html#top", u"");
  document.endDrawing();

  pugi::xml_document xml = parse(document.text());
  const pugi::xml_node scale = xml.child("svg").child("svg").child("g");
  // The links were added while the inner group was open, yet they are children of the page scale
  // group: the open transform group is left before a link is written.
  const pugi::xml_node link = scale.child("a");
  EXPECT_STREQ(link.attribute("href").value(), "https://example.com/?a=1&b=\"2\"");
  EXPECT_STREQ(link.child("title").text().get(), "<b>title</b>");
  EXPECT_STREQ(link.next_sibling("a").attribute("href").value(), "page2.html#top");
  EXPECT_FALSE(link.next_sibling("a").next_sibling("a"));
  EXPECT_FALSE(scale.child("g").child("a")) << "links stay outside the transform groups";
}

// A placed element may not sit inside the mirroring group, which would turn it over, so that group
// is closed before the text and opened again for the next shape. Moving the texts to the end
// instead would put them over the second rectangle.
TEST_F(DocumentTest, PlacedTextKeepsItsPlaceInTheDrawingOrderAmongTransformedShapes) {
  zvt::ZVSVG& svg = begin();
  const zvt::Matrix mirror{-1, 0, 0, -1, 100, 80};
  svg.beginGroup(nullptr, "zvt-pagescale", nullptr);
  svg.beginGroup(&mirror, "zvt-xfinvert", nullptr);
  svg.rect(0, 0, 10, 10);
  document.addPlacedElement("text");
  // Nothing is drawn between the two texts, so no empty group may appear between them: the group
  // reopens only when a shape needs it.
  document.addPlacedElement("text");
  svg.rect(20, 20, 10, 10);  // drawn after the texts, so over them
  // The caller's endGroup calls still match its own beginGroup calls, although the mirroring group
  // has been closed and reopened in between.
  svg.endGroup();
  svg.endGroup();
  document.endDrawing();

  pugi::xml_document xml = parse(document.text());
  std::vector<std::string> order;
  // Each child is boiled down to its name, its id and the x of its first rectangle. The words "and
  // more" would show up if both rectangles had stayed in one group.
  for (const pugi::xml_node child : xml.child("svg").child("svg").child("g").children()) {
    std::string entry = child.name();
    if (child.attribute("id")) entry += std::string("#") + child.attribute("id").value();
    if (child.child("rect")) entry += std::string(">rect ") + child.child("rect").attribute("x").value();
    if (child.child("rect").next_sibling()) entry += " and more";
    order.push_back(entry);
  }
  const std::vector<std::string> expected{"g#zvt-xfinvert>rect 0", "text", "text", "g#zvt-xfinvert-2>rect 20"};
  EXPECT_EQ(order, expected);
  EXPECT_STREQ(xml.child("svg").child("svg").child("g").last_child().attribute("transform").value(),
               "matrix(-1 0 0 -1 100 80)")
      << "the group reopened after the text transforms as the first";
}

TEST(SvgText, KeepsOnlyWhatXmlAllowsAndQuotesCss) {
  // The literal is split because c is a hex digit and would be read as part of the escape before
  // it. The bytes EF BF BE encode U+FFFE, which XML forbids just as it does the two control
  // characters; tab and newline stay.
  EXPECT_EQ(xmlText("a\x01\x1f\tb\n\xef\xbf\xbe"
                    "c"),
            "a\tb\nc");
  // A lone FF is never valid UTF-8 and is replaced by U+FFFD, the bytes EF BF BD, rather than
  // dropped.
  EXPECT_EQ(xmlText("\xff"), "\xef\xbf\xbd");
  EXPECT_EQ(cssString("Liberation Sans"), "\"Liberation Sans\"");
  // Quote and angle brackets become CSS hex escapes, each ended by a space so that a following
  // letter such as the s of style isn't taken as another digit. Semicolon and brace have no
  // special meaning within a quoted string and stay.
  EXPECT_EQ(cssString("a\";}</style><script>"), "\"a\\22 ;}\\3c /style\\3e \\3c script\\3e \"");
}

// The scheme is compared without regard to case, and a colon counts as a scheme's end only before
// any question mark: a?b=c:d is a relative link. Empty targets and those with control characters,
// even before an accepted scheme, are refused.
TEST(SvgText, AllowsOnlyWebAndMailLinksAndRelativeOnes) {
  const struct {
    const char* target;
    bool safe;
  } cases[] = {{"http://a", true},        {"HTTPS://a", true},    {"ftp://a", true},    {"mailto:a@b", true},
               {"dir/page.html", true},   {"#anchor", true},      {"a?b=c:d", true},    {"javascript:x", false},
               {"vbscript:x", false},     {"data:x", false},      {"file:///x", false}, {"", false},
               {"java\tscript:x", false}, {"\x01http://a", false}};
  for (const auto& [target, safe] : cases) EXPECT_EQ(isSafeLink(target), safe) << target;
}

}  // namespace
}  // namespace host::svg

#include "host/svg/SvgTextDevice.h"

namespace host::svg {
namespace {

TEST_F(DocumentTest, WritesTextRunsAsTextElementsOutsideTheTransformGroups) {
  zvt::ZVSVG& svg = begin(300, 100);
  const zvt::Matrix half = zvt::Matrix::scaling(0.5, 0.5);
  svg.beginGroup(&half, "zvt-pagescale", nullptr);
  svg.beginGroup(nullptr, "zvt-xfobject", nullptr);
  SvgTextDevice device(document);
  const double offsets[] = {0, 10, 20, 30};
  TextRun run;
  // Four characters go with the four offsets, so dropping the control character must drop its
  // offset as well. The places are 5 + 0, 5 + 10 and 5 + 30; without that, the ampersand would be
  // put at 25.
  run.text = "a<\x01&";
  run.offsets = offsets;
  run.family = "Evil\"; } </style><script>";
  run.size = 24;
  run.weight = 700;
  run.color = 0x0000FF;
  run.x = 5;
  run.baseline = 30;
  device.drawRun({100, 50, 0, 1, 1}, run);
  device.fillRect({100, 50, 0, 1, 1}, 0, 32, 40, 2, 0x0000FF);
  document.endDrawing();

  const std::string text = document.text();
  EXPECT_EQ(text.find("<script"), std::string::npos);
  pugi::xml_document xml = parse(text);
  const pugi::xml_node scale = xml.child("svg").child("svg").child("g");
  const pugi::xml_node element = scale.child("text");
  ASSERT_TRUE(element) << text;
  EXPECT_STREQ(element.text().get(), "a<&");
  EXPECT_STREQ(element.attribute("x").value(), "5 15 35") << "the control character goes with its place";
  EXPECT_STREQ(element.attribute("transform").value(), "translate(100 50)");
  EXPECT_STREQ(element.attribute("fill").value(), "#ff0000");
  EXPECT_STREQ(element.attribute("font-weight").value(), "700");
  // The parser has already undone XML's escapes here, so this holds only if the family name was
  // escaped for CSS too.
  EXPECT_EQ(std::string(element.attribute("font-family").value()).find("</style>"), std::string::npos);
  EXPECT_TRUE(scale.child("rect"));
  EXPECT_FALSE(scale.child("g").child("text"));
}

TEST_F(DocumentTest, PlacesRunsThatMustBeShapedTogetherAsAWhole) {
  // Every run keeps one x, at its start, text that runs leftward at its right; a mark in a font of its own joins
  // the element of the letter before it.
  begin(300, 100);
  SvgTextDevice device(document);
  const double offsets[] = {0, 10, 20};
  // The four texts below and the mark share offsets, x = 5 and width = 30, so differences in the
  // output come from the text and the three flags alone.
  const auto draw = [&](const char* text, bool rightToLeft, bool joined, bool continues) {
    TextRun run;
    run.text = text;
    run.offsets = offsets;
    run.family = "Liberation Sans";
    run.x = 5;
    run.width = 30;
    run.rightToLeft = rightToLeft;
    run.joined = joined;
    run.continuesCluster = continues;
    device.drawRun({}, run);
  };
  draw("abc", false, false, false);
  // Text that runs leftward is anchored at its right edge, 5 + 30 = 35, and given an explicit
  // direction.
  draw("שלו", true, false, false);
  draw("ée", false, true, false);
  draw("cafe", false, false, false);
  draw("́", false, false, true);
  // Spaced characters keep their own places, and say their spacing for viewers that take one x.
  TextRun spaced;
  spaced.text = "abc";
  spaced.offsets = offsets;
  spaced.x = 5;
  spaced.letterSpacing = 4;
  device.drawRun({}, spaced);
  // A run that lies where no viewer could show it, on a line of any turn, is left out.
  TextRun far;
  far.text = "far";
  far.x = 1e7;
  far.width = 30;
  device.drawRun({}, far);
  document.endDrawing();
  const pugi::xml_document xml = parse(document.text());
  const pugi::xpath_node_set texts = xml.select_nodes("//text");
  // Seven runs were drawn: the mark joins the element of "cafe" and the far one is left out, which
  // leaves five. The indexes below follow the drawing order, with the spaced run last.
  ASSERT_EQ(texts.size(), 5u);
  const auto attribute = [&](std::size_t i, const char* name) {
    return std::string(texts[i].node().attribute(name).value());
  };
  EXPECT_EQ(attribute(0, "x"), "5") << "a run has one x, however long it is";
  EXPECT_EQ(attribute(0, "direction"), "");
  EXPECT_EQ(attribute(1, "x"), "35");
  EXPECT_EQ(attribute(1, "direction"), "rtl");
  EXPECT_EQ(attribute(1, "unicode-bidi"), "bidi-override");
  EXPECT_EQ(attribute(2, "x"), "5");
  EXPECT_EQ(attribute(3, "x"), "5");
  EXPECT_STREQ(texts[3].node().text().get(), "café");
  EXPECT_EQ(attribute(4, "x"), "5 15 25");
  EXPECT_EQ(attribute(4, "letter-spacing"), "4");
}

// Lower-case letters are written as capitals at 40 * 0.75 = 30, while capitals and digits keep 40.
// The size changes at each character of this text, so it splits into four elements, placed at 5
// plus the character's offset. No font-variant may be left, or a viewer would shrink the letters
// again.
TEST_F(DocumentTest, WritesSmallCapitalsAsCapitalsAtTheirSize) {
  begin(300, 100);
  SvgTextDevice device(document);
  const double offsets[] = {0, 10, 20, 30};
  TextRun run;
  run.text = "Ab1c";
  run.offsets = offsets;
  run.family = "Liberation Sans";
  run.size = 40;
  run.x = 5;
  run.width = 40;
  run.smallCaps = true;
  run.smallCapsScale = 0.75;
  device.drawRun({}, run);
  document.endDrawing();
  const pugi::xml_document xml = parse(document.text());
  std::vector<std::string> written;
  for (const pugi::xpath_node& text : xml.select_nodes("//text")) {
    const pugi::xml_node node = text.node();
    EXPECT_FALSE(node.attribute("font-variant"));
    written.push_back(std::string(node.text().get()) + "@" + node.attribute("x").value() + "/" +
                      node.attribute("font-size").value());
  }
  EXPECT_EQ(written, (std::vector<std::string>{"A@5/40", "B@15/30", "1@25/40", "C@35/30"}));
}

// The generic family is the last entry of the font-family list. Names that hold both words, as
// "Noto Sans Serif" does, must come out as sans-serif, so a plain search for "serif" isn't enough.
TEST_F(DocumentTest, FallsBackToTheGenericFamilyOfTheFace) {
  const struct {
    const char *face, *generic;
  } cases[] = {{"Liberation Serif", "serif"},
               {"Times New Roman", "serif"},
               {"Liberation Sans", "sans-serif"},
               {"DejaVu Sans Mono", "monospace"},
               {"Courier New", "monospace"},
               {"Arial", "sans-serif"},
               {"Georgia", "serif"},
               {"Noto Sans Serif", "sans-serif"}};
  begin(300, 100);
  SvgTextDevice device(document);
  const double offsets[] = {0};
  for (const auto& [face, generic] : cases) {
    TextRun run;
    run.text = "a";
    run.offsets = offsets;
    run.family = face;
    device.drawRun({}, run);
  }
  document.endDrawing();
  const pugi::xml_document xml = parse(document.text());
  std::size_t i = 0;
  for (const pugi::xpath_node& node : xml.select_nodes("//text")) {
    // Elements are matched to cases by their order alone. This stops the test before an extra
    // element would index past the table, and the count after the loop catches a missing one.
    ASSERT_LT(i, std::size(cases));
    const std::string family = node.node().attribute("font-family").value();
    EXPECT_EQ(family.substr(family.rfind(", ") + 2), cases[i].generic) << cases[i].face;
    ++i;
  }
  EXPECT_EQ(i, std::size(cases));
}

// Parts that change nothing are left out, so a default placement gives an empty string and the
// second one has no translate. The angle goes from radians to degrees and changes its sign, as SVG
// turns clockwise for positive angles: pi / 2 becomes -90.
TEST(SvgTextPlacement, TurnsTheOtherWayRoundForSvg) {
  EXPECT_EQ(placementTransform({}), "");
  // The layout turns first and is then scaled along the page's axes, which SVG writes the other way round.
  EXPECT_EQ(placementTransform({0, 0, std::numbers::pi / 2, 2, 1}), "scale(2 1) rotate(-90)");
}

}  // namespace
}  // namespace host::svg

namespace host::svg {
namespace {

// The seventeenth nested drawing is refused with null, which ends the loop at 16; the bound of 100
// keeps the test finite if there were no limit. A refusal doesn't last: once the open drawings are
// ended, a new one can begin.
TEST_F(DocumentTest, RefusesDrawingsNestedTooDeep) {
  int depth = 0;
  while (document.beginDrawing(0, 0, 10, 10, false, 96, false, page, nullptr) && depth < 100) ++depth;
  EXPECT_EQ(depth, 16);
  while (document.currentDrawing()) document.endDrawing();
  EXPECT_NE(document.beginDrawing(0, 0, 10, 10, false, 96, false, page, nullptr), nullptr);
}

}  // namespace
}  // namespace host::svg

#include "host/svg/SvgOutput.h"

namespace host::svg {
namespace {

// Follows the way a caller finds the device: from the block's display context to the context's
// device pointer. The casts aren't checked at run time, so the stored pointers must be of exactly
// these types. The block refers to the output's own context, not a copy, so the output has to
// outlive its use.
TEST(SvgOutput, NamesItsTextDeviceInTheBlocksDisplayContext) {
  SvgOutput output;
  ZQRDGENINFOtag block{};
  output.install(block);
  const auto* context = static_cast<const ZQRDUCONTEXTtag*>(block.displayContext);
  ASSERT_EQ(context, &output.context());
  EXPECT_EQ(context->outputType, static_cast<std::uint32_t>(OutputType::Export));
  auto* device = static_cast<TextDevice*>(context->device);
  const zvt::TransformStack page;
  output.document().beginDrawing(0, 0, 10, 10, false, 96, false, page, nullptr);
  TextRun run;
  run.text = "x";
  device->drawRun({}, run);
  output.document().endDrawing();
  EXPECT_NE(output.document().text().find(">x</text>"), std::string::npos);
}

}  // namespace
}  // namespace host::svg
