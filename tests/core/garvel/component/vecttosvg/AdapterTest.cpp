/*
 * Drives a ZVVectToSVGAdapter with drawing calls and checks the SVG that comes out, mostly by
 * parsing it back into XML and looking up elements, path data and enclosing groups. The tests set
 * transforms or clips, draw shapes, and then call result(), which destroys the adapter and closes
 * the document; adapter queries therefore have to come before it. Shapes are found again by their
 * x, by an id or by their place in the document. A derived fixture adds a fake host for embedded
 * graphics, reached through a global pointer because the callback is a plain function. Warnings go
 * to a shared log that some tests compare word for word.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "Fixture.h"
#include "garvel/component/vecttosvg/DrawGraphic.h"
#include "garvel/component/vecttosvg/ZVVectToSVGAdapter.h"
#include "support/Recorder.h"
#include "zvt/base/Exception.h"
#include "zvt/geometry/VArc.h"

namespace vecttosvg {
namespace {

using test::byId;
using test::count;
using test::parse;

// Members are initialised in the order they are declared, and that order matters: the tracker is
// built from the document, chunker and log, and beginDrawing takes the page. Moving one of these
// below its user would hand over an object that is not yet constructed.
struct AdapterTest : testing::Test {
  host::svg::SvgDocument document;
  test::FakeChunkerInfo chunker;
  zvt::SimpleLog log;
  StyleTracker tracker{document, document, chunker, log};
  zvt::TransformStack page;
  zvt::ZVHTML5Drawing* drawing = document.beginDrawing(0, 0, 200, 200, false, 96, false, page, nullptr);
  std::unique_ptr<ZVVectToSVGAdapter> adapter;
  zvt::Pen pen{0x000000, 0};
  zvt::Brush brush{0x0000FF, 0};

  // The tracker's context is started on the drawing's SVG before the adapter is built on both. The
  // 1 passed to the constructor comes back in the names that the tests expect, such as clip1.1,
  // symbol1.1f and pat1.1.
  void SetUp() override {
    tracker.startContext(drawing->svg());
    adapter = std::make_unique<ZVVectToSVGAdapter>(1, drawing->svg(), tracker, &log);
    adapter->setChunkerInfo(&chunker);
    adapter->setDrawing(drawing);
    pen.setWidth(2);
  }

  // Ends the output and reads it back. The adapter goes first, while the drawing it writes to is
  // still open; then the open drawings are ended, and only then is the text parsed. Afterwards
  // adapter is null, so a test can neither draw nor query it, and what it needs from the adapter
  // must be read beforehand.
  pugi::xml_document result() {
    adapter.reset();
    while (document.currentDrawing()) document.endDrawing();
    return parse(document.text());
  }

  // The offset becomes the x of the rectangle, so a test that draws several squares can pick one
  // out with a query such as //rect[@x='1'].
  void square(int at = 0) { adapter->rect(at, at, at + 10, at + 10, &pen, &brush, nullptr); }
};

/// The ids or clip references of a node's ancestors inside the drawing, outermost first.
std::string groupsAround(pugi::xml_node node) {
  std::string path;
  // The walk stops at the first ancestor that is not a g, so the result covers only the unbroken
  // run of groups directly around the node.
  for (pugi::xml_node parent = node.parent(); parent && std::string_view(parent.name()) == "g";
       parent = parent.parent()) {
    // An id wins over a clip reference. A group with neither gives an empty label, so a node whose
    // only group carries just a transform yields the same empty string as a node in no group.
    const char* label = parent.attribute("id") ? parent.attribute("id").value() : parent.attribute("clip-path").value();
    std::string outer = label;
    // The walk goes outwards, so each new label is put in front of those found so far: first "b",
    // then "a > b".
    if (!path.empty()) outer.append(" > ").append(path);
    path = std::move(outer);
  }
  return path;
}

// Callers keep the returned stack in a named variable, because the transform calls take its
// address.
zvt::TransformStack scaling(double s) {
  zvt::TransformStack stack;
  stack.pushMatrix(zvt::Matrix::scaling(s, s));
  return stack;
}

// Turning by 45 degrees leaves lengths alone, though the matrix then holds 0.707 on its diagonal.
// The pen of 40 must stay 40, not grow to 56.6 as it would if divided by that entry. With a scale
// of 2 added, the true scale is 2 and the width is 40 / 2 = 20.
TEST_F(AdapterTest, DividesAPenByTheTrueScaleOfTheTransform) {
  const struct {
    zvt::Matrix matrix;
    const char* width;
  } cases[] = {
      {zvt::Matrix::rotation(std::numbers::pi / 4), "stroke-width:40;"},
      {zvt::Matrix::scaling(2, 2) * zvt::Matrix::rotation(std::numbers::pi / 4), "stroke-width:20;"},
  };
  pen.setWidth(40);
  for (const auto& [matrix, width] : cases) {
    zvt::TransformStack general;
    general.pushMatrix(matrix);
    adapter->generalTransformChanged(&general, nullptr);
    square();
  }
  adapter->end_vector_section();
  // Called only to finish the document; the parsed tree is dropped, since the widths are looked
  // for in the raw text.
  result();
  for (const auto& [matrix, width] : cases) EXPECT_NE(document.text().find(width), std::string::npos) << width;
}

// No single stroke width inside such a group could give an even pen on the page, so the points are
// mapped instead. The 10 by 10 square becomes 40 by 5 under the scale of 4 and 0.5. The shear adds
// y to x, moving the corners (10,10) and (0,10) to (20,10) and (10,10).
TEST_F(AdapterTest, WritesShapesUnderAnUnequalScaleOrASlantMappedSoThatThePenKeepsItsWidth) {
  const struct {
    zvt::Matrix matrix;
    const char* data;
  } cases[] = {
      {zvt::Matrix::scaling(4, 0.5), "M0 0l40 0l0 5l-40 0l0 -5Z"},
      {zvt::Matrix{1, 0, 1, 1, 0, 0}, "M0 0l10 0l10 10l-10 0l-10 -10Z"},  // a shear
  };
  pen.setWidth(40);
  for (const auto& [matrix, data] : cases) {
    zvt::TransformStack general;
    general.pushMatrix(matrix);
    adapter->generalTransformChanged(&general, nullptr);
    square();
  }
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  for (const auto& [matrix, data] : cases) {
    // The whole path data is the search key, so a path that differs in one number is not found,
    // and the message then prints the full document.
    const pugi::xml_node path = xml.select_node(("//path[@d='" + std::string(data) + "']").c_str()).node();
    ASSERT_TRUE(path) << data << "\n" << document.text();
    EXPECT_EQ(groupsAround(path), "") << "written outside the general groups";
  }
  EXPECT_EQ(count(xml, "rect"), 0);
  EXPECT_NE(document.text().find("stroke-width:40;"), std::string::npos);
}

// A clip has to lie outside the transform groups, so the second clip forces the open general group
// to close and to open again further in. Ids must be unique in a document, hence the ending -2 on
// the second one.
TEST_F(AdapterTest, NestsClipGroupsOutsideTheTransformGroups) {
  const zvt::TransformStack general = scaling(2);
  adapter->generalTransformChanged(&general, nullptr);
  for (int i = 0; i < 2; ++i) {
    adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Winding, true, nullptr);
    // The second clip is 49 wide against 50 for the first, so the two intersected clips differ in
    // shape.
    adapter->rect(0, 0, 50 - i, 50, nullptr, nullptr, nullptr);
    adapter->endClipPath();
    square(i);
  }
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  const pugi::xml_node second = xml.select_node("//rect[@x='1']").node();
  EXPECT_EQ(groupsAround(second), "url(#clip1.1) > url(#clip1.2) > zvt-xfgeneral-2")
      << "the general group opens again inside the new clip, under an id of its own";
  EXPECT_TRUE(byId(xml, "clip1.1").child("path"));
  EXPECT_STREQ(byId(xml, "clip1.2").child("path").attribute("clip-rule").value(), "nonzero");
  EXPECT_EQ(count(xml, "clipPath"), 2);
}

// Nothing is drawn between the first clip and the union, so the union can be added to clip1.1 as a
// second path. It still uses up a number, which is why the clip that replaces the region is
// clip1.3 and not clip1.2.
TEST_F(AdapterTest, JoinsAUnionToTheLastClipAndReplacesTheRegionWhenNotKept) {
  adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter->rect(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  adapter->beginClipPath(ZVClipModetag::Union, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter->rect(20, 20, 30, 30, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  square();
  // The false drops the region built so far, so despite the Intersect mode the new clip stands
  // alone, without clip1.1 around it.
  adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, false, nullptr);
  adapter->rect(0, 0, 5, 5, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  square(1);
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  EXPECT_EQ(byId(xml, "clip1.1").select_nodes("path").size(), 2u) << "the union is one clipPath";
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='1']").node()), "url(#clip1.3)")
      << "numbered from the counter, alone";
}

// A union whose members all fill nonzero, with a winding number of 1 in their regions, and run one way is drawn
// alike by readers that fill each member apart and by those that join them into one path under one rule. Figures
// with holes are written so by the way round of each; a member that crosses itself is traced anew around its edges.
TEST_F(AdapterTest, WritesAUnionNonzeroRunningOneWay) {
  // The corners run down the left side first, against the direction of rect(), which runs along
  // the top first. The expected data starts at (150,0) and goes down the right side, so it has
  // been reversed to agree with the first square.
  const GDIPOINTtag backwards[] = {{50, 0}, {50, 100}, {150, 100}, {150, 0}};
  // The edges (50,0)-(150,100) and (150,0)-(50,100) cross at (100,50). That point is not in the
  // input, yet it is a corner of both expected triangles.
  const GDIPOINTtag crossing[] = {{50, 0}, {150, 100}, {150, 0}, {50, 100}};
  // The two rectangles run the same way, so the inner one has a winding number of 2. Under
  // Alternate that is a hole, kept under nonzero by reversing the inner square so that it sums to
  // 1 - 1 = 0. Under Winding it is filled anyway, so the inner outline disappears.
  const auto squareWithSquareInside = [&] {
    adapter->rect(50, 0, 150, 100, nullptr, nullptr, nullptr);
    adapter->rect(70, 20, 130, 80, nullptr, nullptr, nullptr);
  };
  const struct {
    const char* name;
    ZVPolyFillModetag fill;
    std::function<void()> member;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a square run the other way",
       ZVPolyFillModetag::Alternate,
       [&] { adapter->polygon(backwards, 4, nullptr, nullptr, nullptr); },
       {"M150 0l0 100l-100 0l0 -100Z"}},
      {"a bow tie, its crossing a corner of both halves, which are pieces apart",
       ZVPolyFillModetag::Alternate,
       [&] { adapter->polygon(crossing, 4, nullptr, nullptr, nullptr); },
       {"M50 0l50 50l-50 50Z", "M100 50l50 -50l0 100Z"}},
      {"a square with a hole, its inner square run back",
       ZVPolyFillModetag::Alternate,
       squareWithSquareInside,
       {"M50 0l100 0l0 100l-100 0l0 -100ZM70 20l0 60l60 0l0 -60l-60 0Z"}},
      {"a nonzero square with a square inside it run the same way, no edge",
       ZVPolyFillModetag::Winding,
       squareWithSquareInside,
       {"M50 0l100 0l0 100l-100 0l0 -100Z"}},
  };
  // Gives each case's square an x of its own, and is set back to 1000 before the checks so that
  // they visit the same values in the same order. The name hides the fixture's square(), hence the
  // this-> in the loop.
  int square = 1000;
  for (const auto& c : cases) {
    // Copy replaces the region left by the case before, so each case starts from one plain square.
    adapter->beginClipPath(ZVClipModetag::Copy, ZVPolyFillModetag::Alternate, true, nullptr);
    adapter->rect(0, 0, 100, 100, nullptr, nullptr, nullptr);
    adapter->endClipPath();
    adapter->beginClipPath(ZVClipModetag::Union, c.fill, true, nullptr);
    c.member();
    adapter->endClipPath();
    this->square(square++);
  }
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  square = 1000;
  for (const auto& c : cases) {
    const std::string groups =
        groupsAround(xml.select_node(("//rect[@x='" + std::to_string(square++) + "']").c_str()).node());
    // Takes the id out of the innermost clip reference: for "url(#clip1.2)" the # is at 4 and the
    // length is 13, so 7 characters from position 5 give clip1.2. The 2 taken off covers the # and
    // the closing bracket.
    const std::string id = groups.substr(groups.rfind('#') + 1, groups.size() - groups.rfind('#') - 2);
    const pugi::xpath_node_set paths = byId(xml, id.c_str()).select_nodes("path");
    // One path is the square set by Copy; the others are the pieces of the union's member. The
    // loop therefore compares data from index 1 on, but checks the rule on the first path too.
    ASSERT_EQ(paths.size(), 1 + c.pieces.size()) << c.name;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_STREQ(paths[i].node().attribute("clip-rule").value(), "nonzero") << c.name;
      if (i > 0) {
        EXPECT_EQ(paths[i].node().attribute("d").value(), c.pieces[i - 1]) << c.name;
      }
    }
  }
}

// The square drawn between the two clips makes the difference from a union that simply joins. It
// already refers to clip1.1, so adding a path there would widen the clip of something already
// drawn. A second clipPath holding both rectangles is written instead.
TEST_F(AdapterTest, WritesAUnionThatJoinsAfterDrawingAsANewClip) {
  adapter->beginClipPath(ZVClipModetag::Copy, ZVPolyFillModetag::Winding, true, nullptr);
  adapter->rect(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  square();
  adapter->beginClipPath(ZVClipModetag::Union, ZVPolyFillModetag::Winding, true, nullptr);
  adapter->rect(20, 20, 30, 30, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  square(1);
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='0']").node()), "url(#clip1.1)");
  EXPECT_EQ(byId(xml, "clip1.1").select_nodes("path").size(), 1u) << "what was drawn keeps its clip";
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='1']").node()), "url(#clip1.2)");
  EXPECT_EQ(byId(xml, "clip1.2").select_nodes("path").size(), 2u) << "what follows is clipped to the union";
}

TEST_F(AdapterTest, CollectsCurvedShapesIntoPathsAndClipPaths) {
  // A quarter turn from (110,0) to (100,10), about the centre (100,0) with a radius of 10.
  const zvt::VArc quarter(GDIPOINTtag{100, 0}, 0.0f, std::numbers::pi_v<float> / 2, 10, 10, 0.0f);
  const auto shapes = [&] {
    adapter->roundrect(0, 0, 40, 20, 4, 2, &pen, &brush, nullptr);
    adapter->pie(quarter, &pen, &brush, nullptr);
    adapter->chord(quarter, &pen, &brush, nullptr);
    adapter->ellipse(50, 50, 60, 60, 45, 55, &pen, &brush, nullptr);
  };
  // The same four shapes are collected twice, once as a path to draw and once as a clip, so the
  // two ways of collecting can be held to the same counts.
  adapter->beginPath(nullptr);
  shapes();
  adapter->endPath();
  adapter->drawPath(0, 0, &pen, &brush, nullptr);
  adapter->beginClipPath(ZVClipModetag::Copy, ZVPolyFillModetag::Winding, true, nullptr);
  shapes();
  adapter->endClipPath();
  square();
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
  const std::string drawn = xml.select_node("//path[not(ancestor::clipPath)]").node().attribute("d").value();
  const std::string clip = byId(xml, "clip1.1").child("path").attribute("d").value();
  // Four closed shapes must give four figures, with one M and one Z each. A missing M would mean
  // that a shape had been joined to the one before it.
  for (const std::string& data : {drawn, clip}) {
    EXPECT_EQ(std::count(data.begin(), data.end(), 'M'), 4) << data;
    EXPECT_EQ(std::count(data.begin(), data.end(), 'Z'), 4) << data;
  }
}

TEST_F(AdapterTest, CombinesTheClipRegionAsEachModeSays) {
  const auto clip = [&](ZVClipModetag mode, int at) {
    adapter->beginClipPath(mode, ZVPolyFillModetag::Winding, true, nullptr);
    adapter->rect(at, at, at + 100, at + 100, nullptr, nullptr, nullptr);
    adapter->endClipPath();
  };
  // Copy leaves the second square alone. Difference adds a rectangle from -14400 to 28800 under
  // evenodd, so that everything but the square lies inside, and nests it in the first clip. Xor
  // puts both squares in one evenodd path, where their overlap from 50 to 100 counts twice and
  // drops out.
  const struct {
    ZVClipModetag first, second;
    const char *data, *rule, *groups;
  } cases[] = {
      {ZVClipModetag::Intersect, ZVClipModetag::Copy, "M50 50l100 0l0 100l-100 0l0 -100Z", "nonzero", "url(#clip1.2)"},
      {ZVClipModetag::Intersect, ZVClipModetag::Difference,
       "M50 50l100 0l0 100l-100 0l0 -100ZM-14400 -14400l43200 0l0 43200l-43200 0l0 -43200Z", "evenodd",
       "url(#clip1.3) > url(#clip1.4)"},
      {ZVClipModetag::Intersect, ZVClipModetag::Xor, "M50 50l100 0l0 100l-100 0l0 -100ZM0 0l100 0l0 100l-100 0l0 -100Z",
       "evenodd", "url(#clip1.6)"},
  };
  int square = 1000;
  for (const auto& c : cases) {
    // Empties the region but does not restart the numbering: with two clips to a case, the last
    // one has clip1.2, clip1.4 and clip1.6 in turn.
    adapter->clearClipRegion();
    clip(c.first, 0);
    clip(c.second, 50);
    this->square(square++);
  }
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  square = 1000;
  for (const auto& c : cases) {
    const pugi::xml_node drawn = xml.select_node(("//rect[@x='" + std::to_string(square++) + "']").c_str()).node();
    const std::string groups = groupsAround(drawn);
    EXPECT_EQ(groups, c.groups);
    const std::string inner = groups.substr(groups.rfind("#") + 1, groups.size() - groups.rfind("#") - 2);
    const pugi::xml_node path = byId(xml, inner.c_str()).child("path");
    EXPECT_STREQ(path.attribute("d").value(), c.data) << inner;
    EXPECT_STREQ(path.attribute("clip-rule").value(), c.rule) << inner;
  }
  EXPECT_TRUE(log.entries().empty());
}

// A single clip path can take an exclusive-or by joining its outline under evenodd, but here the
// region is already two nested clips, which one path cannot express that way. Each Xor therefore
// opens a further group, four deep in all. Both of them take this way out, yet the log holds one
// entry.
TEST_F(AdapterTest, WarnsOnceThatAnExclusiveOrOverSeveralClipsIsTheirDifference) {
  for (const ZVClipModetag mode :
       {ZVClipModetag::Intersect, ZVClipModetag::Intersect, ZVClipModetag::Xor, ZVClipModetag::Xor}) {
    adapter->beginClipPath(mode, ZVPolyFillModetag::Alternate, true, nullptr);
    adapter->rect(0, 0, 100, 100, nullptr, nullptr, nullptr);
    adapter->endClipPath();
  }
  square();
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  EXPECT_EQ(groupsAround(xml.select_node("//rect").node()),
            "url(#clip1.1) > url(#clip1.2) > url(#clip1.3) > url(#clip1.4)");
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].message,
            "Exclusive-or of a clip path with a clip region of several paths is written as their difference");
}

// Switching clipping off closes the group but keeps the region, so switching it on again returns
// to clip1.1 without defining a new clip.
TEST_F(AdapterTest, OpensNoClipGroupWhileClippingIsOff) {
  adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter->rect(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  square();
  adapter->setClipping(0);
  square(1);
  adapter->setClipping(1);
  square(2);
  const pugi::xml_document xml = result();
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='0']").node()), "url(#clip1.1)");
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='1']").node()), "") << "switching off closes the clip";
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='2']").node()), "url(#clip1.1)");
}

// Ten squares fit the limit; the eleventh passes it and is not written. The clip calls that follow
// must still be accepted and leave a document that parses with ten rectangles.
TEST_F(AdapterTest, StopsWritingOnceALimitIsPassed) {
  adapter->setShapeLimit(10);
  for (int i = 0; i < 11; ++i) square(i);
  EXPECT_TRUE(adapter->limitExceeded());
  adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter->rect(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  EXPECT_EQ(count(result(), "rect"), 10);
}

// Hiding is inherited: the inner group asks to be visible but stays hidden, and closing it leaves
// the outer one in force. The adapter shows shapes again only after the outer group ends. One
// endGroup more than there were beginnings throws.
TEST_F(AdapterTest, HidesEverythingInsideAHiddenGroup) {
  adapter->beginGroup(0, 0, 0, 0, true);
  adapter->beginGroup(0, 0, 0, 0, false);
  square();
  adapter->endGroup();
  EXPECT_TRUE(adapter->hidden());
  adapter->endGroup();
  EXPECT_FALSE(adapter->hidden());
  square(1);
  EXPECT_THROW(adapter->endGroup(), zvt::Exception);
  EXPECT_EQ(count(result(), "rect"), 1);
}

// The clip is set last and yet comes out outermost, so the nesting follows a fixed order of clip,
// flip, general and object, not the order of the calls.
TEST_F(AdapterTest, BalancesEveryGroupAtTheEndOfTheSection) {
  const zvt::TransformStack two = scaling(2);
  const zvt::TransformStack three = scaling(3);
  adapter->flipTransformChanged(&two, nullptr);
  adapter->generalTransformChanged(&three, nullptr);
  adapter->objectTransformChanged(&two, nullptr);
  adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, true, nullptr);
  adapter->rect(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter->endClipPath();
  square();
  adapter->end_vector_section();
  // This goes straight to the drawing's SVG, past the adapter, so a group that end_vector_section
  // left open would show up around it.
  drawing->svg().rect(7, 7, 1, 1);  // written after the section: outside every group
  const pugi::xml_document xml = result();
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='0']").node()),
            "url(#clip1.1) > zvt-xfinvert > zvt-xfgeneral > zvt-xfobject");
  EXPECT_EQ(groupsAround(xml.select_node("//rect[@x='7']").node()), "");
}

// The section type has to be set before the flip arrives. The flip is then not merely left out of
// the output but not stored either: flipTransform() is still the identity.
TEST_F(AdapterTest, IgnoresFlipsInASectionOfType8) {
  adapter->setSectionType(8);
  const zvt::TransformStack two = scaling(2);
  adapter->flipTransformChanged(&two, nullptr);
  square();
  EXPECT_TRUE(adapter->flipTransform().isIdentity());
  EXPECT_EQ(groupsAround(result().select_node("//rect").node()), "");
}

// Drawing does not use the path up, so two draws give two path elements; reset() does discard it,
// and the third draw only logs. The object scale of 2 goes into the data, turning 10 into 20 and
// the line's start (20,20) into (40,40).
TEST_F(AdapterTest, DrawsAnEndedPathOnceForEachDrawAndMovesItInItsOwnGroup) {
  const zvt::TransformStack object = scaling(2);
  adapter->objectTransformChanged(&object, nullptr);
  adapter->beginPath(nullptr);
  adapter->rect(0, 0, 10, 10, nullptr, nullptr, nullptr);
  adapter->endPolygon();
  adapter->line(20, 20, 30, 20, nullptr, nullptr);
  adapter->endPath();
  adapter->drawPath(5, 0, &pen, &brush, nullptr);
  adapter->drawPath(0, 0, &pen, &brush, nullptr);
  adapter->reset();
  adapter->drawPath(0, 0, &pen, &brush, nullptr);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].message, "No active path at drawPath");
  const pugi::xml_document xml = result();
  ASSERT_EQ(count(xml, "path"), 2);
  const pugi::xml_node first = xml.select_node("//path").node();
  EXPECT_STREQ(first.attribute("d").value(), "M0 0l20 0l0 20l-20 0l0 -20ZM40 40l20 0")
      << "the object transform is in the data, and the figures are apart";
  // The path does have a group, the one that moves it by 5, but that carries neither id nor clip,
  // so its label is empty.
  EXPECT_EQ(groupsAround(first), "") << "no object group around a drawn path";
  EXPECT_STREQ(first.parent().attribute("transform").value(), "matrix(1 0 0 1 5 0)");
}

TEST_F(AdapterTest, WritesArcsWithTheirFlagsAndAWholeCircleVisibly) {
  constexpr float pi = std::numbers::pi_v<float>;
  // Three quarters of a turn backwards from (150,100) ends at (100,150). Being more than half a
  // turn it sets the large flag, and running backwards it clears the sweep flag: 1 0.
  adapter->arc(zvt::VArc(GDIPOINTtag{100, 100}, 0.0f, -3 * pi / 2, 50, 50, 0.0f), &pen, nullptr);
  // SVG leaves out an arc whose two ends coincide, so a full turn written as one arc would vanish.
  // It is split into two halves by way of (50,100), followed by the lines to the centre and back.
  adapter->pie(zvt::VArc(GDIPOINTtag{100, 100}, 0.0f, 2 * pi, 50, 50, 0.0f), &pen, &brush, nullptr);
  adapter->arc(zvt::VArc(GDIPOINTtag{100, 100}, 0.0f, pi, 50, 50, 0.0f), &pen, nullptr);
  const pugi::xml_document xml = result();
  EXPECT_STREQ(xml.select_node("//path[1]").node().attribute("d").value(), "M150 100A50 50 0 1 0 100 150");
  EXPECT_STREQ(xml.select_node("//path[2]").node().attribute("d").value(),
               "M150 100A50 50 0 0 1 50 100A50 50 0 0 1 150 100L100 100L150 100");
  EXPECT_STREQ(xml.select_node("//path[3]").node().attribute("d").value(), "M150 100A50 50 0 0 1 50 100")
      << "a half turn is not a large arc";
}

// A bitmap is an image over its target, as the screen draws it, mirrored where the target's corners run backwards;
// a record that disagrees with its data draws nothing.
TEST_F(AdapterTest, WritesABitmapAsAnImageOverItsTarget) {
  tagSOBITMAPHEADER header;
  header.width = 2;
  header.height = 1;
  header.bitsPerPixel = 32;
  // Two pixels of 32 bits make 64 bits, or 8 bytes, which is the whole length of the one row. The
  // third call claims only 4 bytes and is dropped without a log entry.
  header.bytesPerLine = 8;
  const unsigned char pixels[8] = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0};
  adapter->bitmap(10, 20, 110, 70, header, pixels, sizeof pixels, nullptr, 0, nullptr);
  adapter->bitmap(110, 20, 10, 70, header, pixels, sizeof pixels, nullptr, 0, nullptr);
  adapter->bitmap(10, 20, 110, 70, header, pixels, 4, nullptr, 0, nullptr);  // shorter than its rows
  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "image"), 2);
  const pugi::xml_node plain = xml.select_node("//image[1]").node();
  EXPECT_STREQ(plain.attribute("x").value(), "10");
  EXPECT_STREQ(plain.attribute("y").value(), "20");
  EXPECT_STREQ(plain.attribute("width").value(), "100");
  EXPECT_STREQ(plain.attribute("height").value(), "50");
  EXPECT_TRUE(std::string_view(plain.attribute("href").value()).starts_with("data:image/png;base64,"));
  // In XPath //image[2] would count among siblings, and this image sits in a group of its own, so
  // the second one is taken from the full list instead.
  const pugi::xml_node mirrored = xml.select_nodes("//image")[1].node();
  EXPECT_STREQ(mirrored.attribute("x").value(), "10");
  // The mirror maps x to 120 - x, where 120 is the sum of the target's two edges: 10 goes to 110
  // and 110 to 10, so the image stays on its target while its pixels run backwards.
  EXPECT_STREQ(mirrored.parent().attribute("transform").value(), "matrix(-1 0 0 1 120 0)");
  EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
}

TEST_F(AdapterTest, WritesEllipsesThroughAxisPointsTurnedOnlyWhenNeeded) {
  // The radii are the distances from the centre to the axis points: 50 - 30 = 20 and 70 - 50 = 20.
  // An axis along x or y needs no turn, whichever of the two comes first; only the third ellipse,
  // whose first axis slants to (60,40), gets a transform.
  adapter->ellipse(50, 50, 50, 30, 70, 50, &pen, &brush, nullptr);  // first axis straight up
  adapter->ellipse(50, 50, 80, 50, 50, 40, &pen, &brush, nullptr);  // along x
  adapter->ellipse(50, 50, 60, 40, 55, 55, &pen, &brush, nullptr);
  const pugi::xml_document xml = result();
  const pugi::xml_node up = xml.select_node("//ellipse[1]").node();
  EXPECT_STREQ(up.attribute("rx").value(), "20");
  EXPECT_STREQ(up.attribute("ry").value(), "20");
  EXPECT_FALSE(up.attribute("transform"));
  EXPECT_FALSE(xml.select_node("//ellipse[2]").node().attribute("transform"));
  EXPECT_TRUE(xml.select_node("//ellipse[3]").node().attribute("transform"));
}

TEST_F(AdapterTest, NamesSymbolsBySectionAndHexadecimalId) {
  adapter->beginSymbol(0x1f, 0, 10, 20, 0, nullptr, nullptr, nullptr);
  square();
  // Symbols do not nest. This call is refused with a log entry, symbol 2 does not come to exist,
  // and 0x1f stays open, so the next endSymbol closes 0x1f with the value 7. The endSymbol after
  // that finds nothing open: it neither changes the 7 nor logs anything.
  adapter->beginSymbol(2, 0, 0, 1, 1, nullptr, nullptr, nullptr);
  adapter->endSymbol(7, nullptr, nullptr);
  adapter->endSymbol(8, nullptr, nullptr);
  ASSERT_NE(adapter->getSymbol(0x1f), nullptr);
  EXPECT_EQ(adapter->getSymbol(0x1f)->name, "symbol1.1f");
  EXPECT_EQ(adapter->getSymbol(0x1f)->endValue, 7u);
  EXPECT_EQ(adapter->getSymbol(2), nullptr);
  EXPECT_EQ(log.entries().back().message, "Already in a symbol at beginSymbol");
  const pugi::xml_document xml = result();
  const pugi::xml_node symbol = byId(xml, "symbol1.1f");
  // The corners (0,10) and (20,0) are put in order, giving a least point of (0,0), a width of 20
  // and a height of 10.
  EXPECT_STREQ(symbol.attribute("viewBox").value(), "0 0 20 10");
  EXPECT_TRUE(symbol.select_node("g[@id='zvt-xfsymbol']/rect"));
}

TEST_F(AdapterTest, SendsLinkAreasToTheDrawingTurnedIntoPolygons) {
  zvt::TransformStack turn;
  turn.pushRotationTransform(GDIPOINTtag{0, 0}, std::numbers::pi_v<float> / 2);
  adapter->setAnnotationHotspot(0, 0, 10, 10, {}, u"https://example.com", u"tip", nullptr);
  adapter->setAnnotationHotspot(0, 0, 10, 10, {}, u"https://example.org", u"tip", &turn);
  adapter->setAnnotationHotspot(0, 0, 10, 10, {}, u"", u"tip", nullptr);
  const pugi::xml_document xml = result();
  EXPECT_EQ(count(xml, "a"), 2);
  // The quarter turn runs counter-clockwise on the page and takes (x,y) to (y,-x): (10,0) goes to
  // (0,-10) and (10,10) to (10,-10).
  EXPECT_STREQ(xml.select_node("//a[2]/polygon").node().attribute("points").value(), "0,0 0,-10 10,-10 10,0");
}

// What the fake host is to answer and what it has been asked. The test sets answer and natural;
// parent() counts the two kinds of message and keeps a copy of the last draw record, so a test can
// inspect it after the call.
struct Host {
  std::uint32_t answer = 0;
  int sizes = 0;
  int draws = 0;
  SOEMBEDDEDOBJECTtag natural;
  ZQRDDRAWGRAPHICtag drawn;
};
// The callback receives nothing that leads back to the test, so it finds its state here.
// ObjectFrameTest sets the pointer in SetUp and clears it in TearDown; calling parent() outside
// that span would dereference null.
Host* host = nullptr;

// Plays the host's side of a graphic. A size request is answered by writing the natural size into
// the caller's record; any other message counts as a draw and returns the answer chosen by the
// test. The pointer is cast unchecked, so it must point to a ZQRDDRAWGRAPHICtag.
std::uint32_t parent(ZQRDGENINFOtag*, std::uint32_t message, std::uint16_t, void* pointer) {
  auto& record = *static_cast<ZQRDDRAWGRAPHICtag*>(pointer);
  if (message == static_cast<std::uint32_t>(ParentMessage::GraphicSize)) {
    ++host->sizes;
    record.object.naturalWidth = host->natural.naturalWidth;
    record.object.naturalHeight = host->natural.naturalHeight;
    return 0;
  }
  ++host->draws;
  host->drawn = record;
  return host->answer;
}

struct ObjectFrameTest : AdapterTest {
  Host state;
  ZQRDGENINFOtag block{};
  SOFRAMEtag frame;
  SOEMBEDDEDOBJECTtag object;

  void SetUp() override {
    // The base has to run first, since it creates the adapter that receives the block below.
    AdapterTest::SetUp();
    host = &state;
    block.parent = parent;
    adapter->setGenInfo(&block);
    frame.locationType = 2;
    frame.originX = 10;
    frame.originY = 20;
    frame.width = 100;
    frame.height = 50;
    state.natural.naturalWidth = 100;
    state.natural.naturalHeight = 50;
  }
  void TearDown() override { host = nullptr; }
};

TEST_F(ObjectFrameTest, PlacesTheGraphicAndStandsInGreyWhenTheHostCannotDrawIt) {
  // The answers 0 and 270 both count as handled and leave no rectangle, while 1 makes the adapter
  // fill the frame in grey. The frames share one document, so a single rectangle is expected
  // overall.
  const struct {
    std::uint32_t answer;
    int rects;
  } cases[] = {{0, 0}, {270, 0}, {1, 1}};
  for (const auto& [answer, rects] : cases) {
    state.answer = answer;
    adapter->objectFrame(frame, object, 9, nullptr, nullptr);
  }
  EXPECT_EQ(state.sizes, 3);
  EXPECT_EQ(state.draws, 3);
  // The target handed to the host is measured from the frame's own corner, so it ends at 100 and
  // not at 110. The origin (10,20) is in the group's matrix instead.
  EXPECT_EQ(state.drawn.target.right, 100);
  EXPECT_EQ(state.drawn.object.displayWidth, 100u) << "a display size below 2 takes the natural one";
  const pugi::xml_document xml = result();
  ASSERT_EQ(count(xml, "rect"), 1);
  const pugi::xml_node grey = xml.select_node("//rect").node();
  EXPECT_STREQ(grey.attribute("width").value(), "100");
  EXPECT_STREQ(grey.parent().attribute("id").value(), "zvt-framescale-3") << "the third frame's group";
  EXPECT_STREQ(grey.parent().attribute("transform").value(), "matrix(1 0 0 1 10 20)");
  EXPECT_NE(document.text().find("fill:#7f7f7f"), std::string::npos);
}

// With both axes running backward the frame ends at its origin, so its corner is at 10 - 100 = -90
// and 20 - 50 = -30. An empty transform stack must give the same place as a null one.
TEST_F(ObjectFrameTest, PutsTheFrameBeforeItsOriginAlongAxesThatRunBackwardWithOrWithoutATransform) {
  chunker.left = true;
  chunker.up = true;
  const zvt::TransformStack none;
  adapter->objectFrame(frame, object, 9, nullptr, nullptr);
  adapter->objectFrame(frame, object, 9, &none, nullptr);
  const pugi::xml_document xml = result();
  for (const char* group : {"zvt-framescale", "zvt-framescale-2"})
    EXPECT_STREQ(byId(xml, group).attribute("transform").value(), "matrix(1 0 0 1 -90 -30)") << group;
}

TEST_F(ObjectFrameTest, TurnsCropsThatFollowTheTransformWithTheGraphic) {
  zvt::TransformStack turn;
  turn.pushRotationTransform(GDIPOINTtag{0, 0}, std::numbers::pi_v<float> / 2);
  object.flags = static_cast<std::uint32_t>(EmbeddedObjectFlag::SizesFollowTransform);
  object.cropLeft = 4;
  object.cropTop = 2;
  object.cropRight = 6;
  object.cropBottom = 8;
  adapter->objectFrame(frame, object, 9, &turn, nullptr);
  // Counter-clockwise: the graphic's top goes to the left, its left to the bottom.
  const SOEMBEDDEDOBJECTtag& turned = state.drawn.object;
  EXPECT_EQ((std::array{turned.cropLeft, turned.cropTop, turned.cropRight, turned.cropBottom}),
            (std::array{2, 6, 8, 4}));
}

// Cropping 50 from both sides of a graphic 300 wide leaves 200 to fill a display width of 400, so
// the group scales by 400 / 200 = 2 across, and by 50 / 50 = 1 down. The host is told 200 because
// it draws inside that scale.
TEST_F(ObjectFrameTest, ScalesACroppedObjectAndRefusesWhatItCannotPlace) {
  object.displayWidth = 400;
  object.displayHeight = 50;
  state.natural.naturalWidth = 300;
  object.cropLeft = 50;
  object.cropRight = 50;
  adapter->objectFrame(frame, object, 9, nullptr, nullptr);
  EXPECT_EQ(state.drawn.object.displayWidth, 200u);
  // Neither a frame without width nor location type 1 reaches the host, so the count of draws
  // stays at 1.
  frame.width = 0;
  adapter->objectFrame(frame, object, 9, nullptr, nullptr);
  frame.locationType = 1;
  adapter->objectFrame(frame, object, 9, nullptr, nullptr);
  EXPECT_EQ(state.draws, 1);
  EXPECT_EQ(log.entries().back().message, "Unrecognized location type in objectFrame");
  const pugi::xml_document xml = result();
  EXPECT_STREQ(byId(xml, "zvt-embedscale").attribute("transform").value(), "matrix(2 0 0 1 0 0)");
}

}  // namespace
}  // namespace vecttosvg

namespace vecttosvg {
namespace {

// Shapes that an element cannot give are written as paths: readers leave out an element of no width or height, and
// an element's size cannot hold the whole integer range.
TEST_F(AdapterTest, WritesFlatAndHugeShapesAsPaths) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  adapter->rect(10, 20, 10, 80, &pen, &brush, nullptr);
  // This overload takes a centre and two radii. With a vertical radius of 0 what remains is the
  // line from 50 - 30 = 20 to 50 + 30 = 80.
  adapter->ellipse(50, 50, 30, 0, &pen, &brush, nullptr);
  // The width here is 4294967295, which an int cannot hold, so subtracting the edges as integers
  // would overflow.
  adapter->roundrect(kLeast, kLeast, kMost, kMost, 200, 200, &pen, &brush, nullptr);
  adapter->rect(0, 0, 10, 10, &pen, &brush, nullptr);
  const pugi::xml_document xml = result();
  ASSERT_EQ(count(xml, "path"), 3) << document.text();
  EXPECT_STREQ(xml.select_node("//path[1]").node().attribute("d").value(), "M10 20L10 20L10 80L10 80Z");
  EXPECT_STREQ(xml.select_node("//path[2]").node().attribute("d").value(), "M20 50L80 50Z");
  const std::string huge = xml.select_node("//path[3]").node().attribute("d").value();
  EXPECT_TRUE(huge.starts_with("M-2147483") && huge.find("A200 200") != std::string::npos) << huge;
  EXPECT_EQ(count(xml, "ellipse"), 0);
  EXPECT_EQ(count(xml, "rect"), 1) << "the plain rectangle";
}

// The first line gives two paths, its shaft and its head. The other two shapes have no direction
// for a head to point in and give one path each, which makes four. The shaft ends at 78, 22 short
// of the tip, so that its blunt end does not show beside the point.
TEST_F(AdapterTest, DrawsTheDecorationsOfALineAsPathsOfTheirOwn) {
  zvt::Pen arrow = pen;
  arrow.setLineEnd(zvt::LineEndStyle{});
  adapter->line(0, 0, 100, 0, &arrow, nullptr);
  adapter->line(0, 0, 0, 0, &arrow, nullptr);  // one point left: no segment to put a decoration on
  const GDIPOINTtag same[] = {{50, 50}, {50, 50}, {50, 50}, {50, 50}, {50, 50}};
  adapter->polyline(same, 5, &arrow, nullptr);
  const pugi::xml_document xml = result();
  ASSERT_EQ(count(xml, "path"), 4) << document.text();
  // The dot that the pen draws without decorations, which readers draw for a segment of no length.
  EXPECT_STREQ(xml.select_node("//path[3]").node().attribute("d").value(), "M0 0L0 0");
  EXPECT_STREQ(xml.select_node("//path[4]").node().attribute("d").value(), "M50 50L50 50L50 50L50 50L50 50");
  // The line stops inside its arrow head, whose tip stands on its end.
  EXPECT_STREQ(xml.select_node("//path[1]").node().attribute("d").value(), "M0 0L78 0");
  EXPECT_TRUE(std::string(xml.select_node("//path[2]").node().attribute("d").value()).starts_with("M100 0"));
  EXPECT_TRUE(std::string(xml.select_node("//path[2]").node().attribute("d").value()).ends_with("Z"));
  EXPECT_EQ(count(xml, "line"), 0);
}

TEST_F(AdapterTest, DrawsTheDecorationsOfACurve) {
  zvt::Pen arrow = pen;
  arrow.setLineEnd(zvt::LineEndStyle{});
  const GDIPOINTtag arch[] = {{0, 100}, {0, 0}, {100, 0}, {100, 100}};
  // The control point before the end is (100,0), straight above (100,100), and it sets the
  // direction of the head. The quadratic curve takes only the first three points and so ends at
  // (100,0).
  adapter->cubicBezierLine(arch, 4, &arrow, nullptr);
  adapter->quadBezierLine(arch, 3, &arrow, nullptr);
  const pugi::xml_document xml = result();
  ASSERT_EQ(count(xml, "path"), 4) << document.text();
  // The cubic arch ends going straight down onto (100,100); its head points there.
  EXPECT_TRUE(std::string(xml.select_node("//path[2]").node().attribute("d").value()).starts_with("M100 100"))
      << document.text();
}

/// The numbers of path data, in order.
std::vector<double> numbersOf(const std::string& data) {
  std::vector<double> numbers;
  const char* at = data.c_str();
  while (*at) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    // Nothing could be read here, so this is a command letter or a trailing separator. Stepping
    // over one character is what keeps the loop from standing still.
    if (end == at) {
      ++at;
      continue;
    }
    numbers.push_back(value);
    at = end;
  }
  return numbers;
}

// Readers that keep coordinates in single precision or in fixed point lose what reaches too far past the page: a
// line, a polyline and an arc that do are cut to the section's bounds and as much again on every side (the chunker's
// bounds are 0 to 14400 both ways), an arc flattened first; what lies within is written as it is.
TEST_F(AdapterTest, CutsWhatReachesFarPastThePageToWhatReadersKeep) {
  constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
  adapter->line(kLow, kLow, kHigh, kHigh, &pen, nullptr);
  // The cut falls where the line reaches y = 28800. That is 26100 below its start, and x gains
  // slightly more than y, by about 0.029 over that stretch, so x is 300 + 26100 + 0.029 =
  // 26400.029.
  const GDIPOINTtag through[] = {{300, 2700}, {kHigh, kHigh}};
  adapter->polyline(through, 2, &pen, nullptr);
  // The sweep starts at the far right and runs through the bottom to the far left. Only the
  // stretch near the centre, x = 3600, lies within the bounds, and against a half-width of 2e9 it
  // is practically flat at y = 2000.
  adapter->arc(zvt::VArc(3600 - 2000000000, 1000, 3600 + 2000000000, 2000, 0.0f, std::numbers::pi_v<float>, 0.0f), &pen,
               nullptr);
  adapter->line(0, 0, 14400, 14400, &pen, nullptr);
  const pugi::xml_document xml = result();
  const pugi::xpath_node_set paths = xml.select_nodes("//path");
  ASSERT_EQ(paths.size(), 3u) << document.text();
  EXPECT_STREQ(paths[0].node().attribute("d").value(), "M-14400 -14400L28800 28800");
  EXPECT_STREQ(paths[1].node().attribute("d").value(), "M300 2700L26400.029 28800");
  const std::vector<double> arc = numbersOf(paths[2].node().attribute("d").value());
  ASSERT_FALSE(arc.empty());
  for (std::size_t i = 0; i < arc.size(); ++i) {
    EXPECT_LE(std::abs(arc[i]), 28800) << i;
    // Odd places are y values only while the data consists of plain x and y pairs, as a flattened
    // arc's does. An arc command would add its radii and flags to the list and shift the count.
    if (i % 2 == 1) {
      EXPECT_NEAR(arc[i], 2000, 1) << "the bottom of an ellipse 4e9 wide and 1000 high, which it turns through";
    }
  }
  EXPECT_EQ(count(xml, "line"), 1) << "the line within, as it is";
}

// A line of no length under square caps is the square they make, which readers leave out of a stroke: it is filled
// in the pen's colour, as wide as the pen.
TEST_F(AdapterTest, FillsTheSquareOfALineOfNoLengthUnderSquareCaps) {
  zvt::Pen square = pen;
  square.setPen(0x000080, 0, 40, 40, zvt::PenStyle::Solid, zvt::PenEndCap::Square);
  // Half of the width of 40 goes to each side, so the square spans 80 to 120 both ways; around
  // (50,60) it spans 30 to 70 and 40 to 80.
  adapter->line(100, 100, 100, 100, &square, nullptr);
  const GDIPOINTtag same[] = {{50, 60}, {50, 60}, {50, 60}};
  adapter->polyline(same, 3, &square, nullptr);
  adapter->line(0, 0, 0, 0, &pen, nullptr);  // round caps: the stroke's own dot
  const pugi::xml_document xml = result();
  EXPECT_STREQ(xml.select_node("//path[1]").node().attribute("d").value(), "M80 80L120 80L120 120L80 120Z");
  EXPECT_STREQ(xml.select_node("//path[2]").node().attribute("d").value(), "M30 40L70 40L70 80L30 80Z");
  // The pen's colour 0x000080 comes out as #800000: the lowest byte is red.
  EXPECT_NE(document.text().find("{stroke:none;fill:#800000}"), std::string::npos) << document.text();
  EXPECT_EQ(count(xml, "line"), 1);
}

// Under a scale of one axis a decoration keeps the size and shape it has on the page: it is sized there. Under an even
// scale it goes back inside the groups; under an uneven one it stays on the page with its line, outside the groups,
// where the pen keeps its own width along every side.
TEST_F(AdapterTest, SizesDecorationsOnThePage) {
  const struct {
    zvt::Matrix matrix;
    const char* head;
    const char* groups;
  } cases[] = {
      // A head 120 long and 120 wide on the page is 40 long and 40 wide inside a scale of 3.
      {zvt::Matrix::scaling(3, 3), "M100 0L60 -20L60 20L100 0Z", "zvt-xfobject"},
      {zvt::Matrix::scaling(3, 1), "M300 0L180 -60L180 60L300 0Z", ""},
      {zvt::Matrix::scaling(2, 0.5), "M200 0L80 -60L80 60L200 0Z", ""},
  };
  zvt::Pen arrow = pen;
  arrow.setWidth(40);
  arrow.setLineEnd(zvt::LineEndStyle{});
  for (const auto& [matrix, head, groups] : cases) {
    zvt::TransformStack object;
    object.pushMatrix(matrix);
    // Each call replaces the transform before it: the second case puts the tip at 100 * 3 = 300,
    // not at 900.
    adapter->objectTransformChanged(&object, nullptr);
    adapter->line(0, 0, 100, 0, &arrow, nullptr);
  }
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  const pugi::xpath_node_set paths = xml.select_nodes("//path");
  // A line gives its shaft and then its head, so case i owns the paths 2i and 2i + 1.
  ASSERT_EQ(paths.size(), 2 * std::size(cases)) << document.text();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].head);
    EXPECT_STREQ(paths[2 * i + 1].node().attribute("d").value(), cases[i].head);
    EXPECT_EQ(groupsAround(paths[2 * i].node()), cases[i].groups);
    EXPECT_EQ(groupsAround(paths[2 * i + 1].node()), cases[i].groups);
  }
  // Inside the scale of 3 the pen is 40 / 3, written as 13.
  EXPECT_NE(document.text().find("stroke-width:13;"), std::string::npos) << "the even scale's pen, inside it";
  EXPECT_NE(document.text().find("stroke-width:40;"), std::string::npos) << "the uneven scales' pen, on the page";
}

// Every shape whose pen has line ends goes the decorated way; under an uneven scale each keeps the pen's width.
TEST_F(AdapterTest, KeepsThePenOfADecoratedLineUnderAnUnevenScale) {
  zvt::Pen arrow = pen;
  arrow.setWidth(60);
  arrow.setLineEnd(zvt::LineEndStyle{});
  zvt::TransformStack uneven;
  uneven.pushMatrix(zvt::Matrix::scaling(2, 0.5));
  adapter->generalTransformChanged(&uneven, nullptr);
  const GDIPOINTtag points[] = {{0, 100}, {0, 0}, {100, 0}, {100, 100}};
  adapter->line(0, 0, 100, 0, &arrow, nullptr);
  adapter->polyline(points, 3, &arrow, nullptr);
  adapter->cubicBezierLine(points, 4, &arrow, nullptr);
  adapter->arc(zvt::VArc(GDIPOINTtag{50, 50}, 0.0f, std::numbers::pi_v<float>, 50, 50, 0.0f), &arrow, nullptr);
  adapter->beginPath(nullptr);
  // Collected without a pen; the arrow comes from drawPath, so the decorations are worked out only
  // when the path is drawn.
  adapter->polyline(points, 3, nullptr, nullptr);
  adapter->endPath();
  adapter->drawPath(10, 10, &arrow, nullptr, nullptr);
  adapter->end_vector_section();
  const pugi::xml_document xml = result();
  const pugi::xpath_node_set paths = xml.select_nodes("//path");
  // Five shapes, each with a shaft and a head. The moved path comes last, so its shaft is at index
  // 8.
  ASSERT_EQ(paths.size(), 10u) << document.text();
  for (const pugi::xpath_node& path : paths)
    EXPECT_EQ(groupsAround(path.node()), "") << path.node().attribute("d").value();
  EXPECT_NE(document.text().find("stroke-width:60;"), std::string::npos) << document.text();
  // 30 is what dividing 60 by the horizontal scale of 2 would give, so its absence shows that the
  // pen was not fitted to one axis.
  EXPECT_EQ(document.text().find("stroke-width:30;"), std::string::npos) << document.text();
  // The moved path's line starts where its first point lands on the page: (10, 110) doubled across, halved down.
  EXPECT_TRUE(std::string(paths[8].node().attribute("d").value()).starts_with("M20 55")) << document.text();
}

// A host that answers the size request with 0 but leaves the record as it was, so the graphic's
// natural size stays at what the caller put there.
std::uint32_t sizeNothing(ZQRDGENINFOtag*, std::uint32_t message, std::uint16_t, void*) {
  return message == static_cast<std::uint32_t>(ParentMessage::DrawGraphic) ? 99 : 0;
}

TEST_F(AdapterTest, LeavesTheTileOfAGraphicWithoutSizeEmpty) {
  ZQRDGENINFOtag block{};
  block.parent = sizeNothing;
  zvt::ImageTile tile;
  tile.gen = &block;
  tile.tile.width = 20;
  tile.tile.height = 20;
  zvt::Brush tiled;
  tiled.setImageTileBrush(tile);
  adapter->rect(0, 0, 10, 10, nullptr, &tiled, nullptr);
  const pugi::xml_document xml = result();
  const pugi::xml_node pattern = byId(xml, "pat1.1");
  ASSERT_TRUE(pattern);
  // The pattern itself must still be written, because the rectangle's fill refers to it by id.
  EXPECT_FALSE(pattern.first_child()) << "nothing to scale, nothing drawn";
  EXPECT_STREQ(xml.select_node("//rect").node().attribute("fill").value(), "url(#pat1.1)");
}

}  // namespace
}  // namespace vecttosvg

namespace vecttosvg {
namespace {

// The text clip is one rectangle around both clips: (0,0)-(10,10) and (5,5)-(20,20) give
// 0,0,20,20, although both were set with Intersect. Text sections nest, and only the outermost
// start and end reach the wrapper, so two pairs of calls leave one line each in the transcript.
TEST_F(AdapterTest, ClipsTextToTheUnionOfTheClipRectanglesOnce) {
  zvt::test::Transcript transcript;
  zvt::test::FrameWrapperRecorder wrapper(transcript);
  adapter->setFrameWrapper(&wrapper);
  for (const int at : {0, 5}) {
    adapter->beginClipPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, true, nullptr);
    adapter->rect(at, at, at == 0 ? 10 : 20, at == 0 ? 10 : 20, nullptr, nullptr, nullptr);
    adapter->endClipPath();
  }
  adapter->startText();
  adapter->startText();
  adapter->endText();
  adapter->endText();
  EXPECT_EQ(transcript.lines(), (std::vector<std::string>{"applyClippingRect [0,0,20,20]", "removeClipping"}));
}

}  // namespace
}  // namespace vecttosvg
