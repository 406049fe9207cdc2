#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "Harness.h"
#include "zvt/base/Exception.h"
#include "zvt/style/CharStyle.h"
#include "zvt/style/Font.h"

namespace chunkertovector::test {
namespace {

using Lines = std::vector<std::string>;

Lines bodyOf(Harness& harness, const std::string& items) {
  harness.walk(*section(items));
  Lines lines = harness.lines();
  if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
  if (!lines.empty() && lines.back() == "end_vector_section") lines.pop_back();
  return lines;
}

Lines bodyOf(const std::string& items) {
  Harness harness;
  return bodyOf(harness, items);
}

/// A section's items and the calls that they make.
struct Drawn {
  const char* items;
  Lines lines;
};

void expectDrawn(std::span<const Drawn> cases) {
  for (const auto& [items, lines] : cases) EXPECT_EQ(bodyOf(items), lines) << items;
}

// The chart's closing lines after its elements, when it had no type records.
const Lines kEmptyChartEnd{"graphType 0", "graphSubtype 0", "graphForm 0", "plotBorder border brush(1,#000000)",
                           "endChart"};

/// The calls of a chart whose begin record is change item `item` of the section.
Lines chart(Lines inside, int item = 2) {
  inside.insert(inside.begin(), "beginChart " + std::to_string(item) + " style");
  inside.insert(inside.end(), kEmptyChartEnd.begin(), kEmptyChartEnd.end());
  return inside;
}

TEST(Handlers, DrawTheirRecordsAsTheRecordsSay) {
  const Drawn cases[] = {
      // A corner too small to round gives a plain rectangle.
      {R"(["RoundRect", {"rect": [0, 0, 10, 10], "width": 1, "height": 4}])",
       {"rect [0,0,10,10] pen(0,0,#000000) brush(0,#FFFFFF)"}},
      {R"(["Ellipse", [-3, 0, 4, 10]])", {"ellipse (0,5) r=3,5 pen(0,0,#000000) brush(0,#FFFFFF)"}},
      {R"(["StartPoly", 1], ["Points", [[0, 0], [5, 5]]], ["EndPoly"],
          ["StartPoly", 1], ["Points", [[0, 0], [5, 5], [9, 0]]], ["EndPoly"])",
       {"line (0,0) (5,5) pen(0,0,#000000)", "polyline (0,0) (5,5) (9,0) pen(0,0,#000000)"}},
      {R"(["StartPoly", "spline"], ["Points", [[0, 0], [10, 10], [20, 0]]], ["EndPoly"])",
       {"cubicBezierLine (0,0) (3,6) (7,10) (10,10) (13,10) (17,6) (20,0) pen(0,0,#000000)"}},
      // Points without an open poly are dropped, and an end without points only resets.
      {R"(["Points", [[1, 1]]], ["StartPoly", 2], ["EndPoly"])", {}},
      // The page grows downward, so arc angles are taken from 3600 down: 900 and 1800 become 2700 and 1800.
      {R"(["ArcAngle", {"rect": [0, 0, 100, 100], "angle1": 900, "angle2": 1800}])",
       {"arc arc((50,50) 50,50 from=270 sweep=-90) pen(0,0,#000000)"}},
      {R"(["Path", ["Line", {"to": [5, 5]}]], ["DrawPath", 0])",
       {"beginPath", "line (0,0) (5,5) pen(0,0,#000000)", "endPath", "drawPath (0,0) nopen nobrush"}},
      // Of two pixels at one point only the second is drawn; one outside the page not at all.
      {R"(["SetPixel", {"point": [1, 1], "color": "#FF0000"}], ["SetPixel", {"point": [1, 1], "color": "#00FF00"}],
          ["SetPixel", {"point": [5000, 1]}])",
       {"setPixel (1,1) #00FF00"}},
      {R"(["Diagram", {"id": 1, "rect": [0, 0, 10, 10]}, ["Rectangle", [5, 5, 0, 0]],
          ["Line", {"from": [9, 1], "to": [1, 9]}]])",
       {"beginDiagram 1 [0,0,10,10] style", "shape 777 [0,0,5,5] adjust{} style not nogen",
        "shape 773 [1,1,9,9] adjust{} style not nogen", "endDiagram"}},
      {R"(["PresetShape", {"type": 846, "rect": [0, 0, 20, 10], "adjust": [5000]}])",
       {"shape 846 [0,0,20,10] adjust{0=5000} style not nogen"}},
      {R"(["Symbol", {"rect": [0, 0, 10, 10]}, ["Line", {}]])",
       {"beginSymbol 2 [0,0,10,10] pen(0,0,#000000) brush(0,#FFFFFF)", "line (0,0) (0,0) pen(0,0,#000000)",
        "endSymbol 4 pen(0,0,#000000) brush(0,#FFFFFF)"}},
      {R"(["Clipping", 0], ["ClipMode", 17], ["ClipMode", 1])",
       {"setClipping 0", "clipToPath mode=1 fill=1", "clearClipRegion", "clipToPath mode=1 fill=1"}},
      // The same pen twice changes the style once, and the path hears of it once.
      {R"(["EnablePenChange", true], ["Path", ["SelectPen", {"width": 2}], ["SelectPen", {"width": 2}]])",
       {"beginPath", "setPathPen pen(0,2,#000000)", "endPath"}},
      // A tag nobody takes hides its content when bit 29 of its id says so.
      {R"(["Tag", {"tag": 536870912}, ["Line", {}]], ["Tag", {"tag": 1}, ["Line", {"to": [2, 2]}]])",
       {"line (0,0) (2,2) pen(0,0,#000000)"}},
      // A frame's text is centred in it with flag 0x40.
      {R"(["TextFrame", {"rect": [100, 100, 500, 300], "flags": 64}, "Hello"])",
       {"beginGroup [100,100,500,300]", "createTextFrame item=2 flags=64 scale=1,1 upi=0,0 font=1 -> 0x20 #1",
        "displayTextFrame #1 at (300,200)", "storeTextInfo", "destroyTextFrame #1", "endGroup"}},
      // A frame that says its text lies in a tag the stream does not hold keeps the text after its record.
      {R"(["TextFrame", {"rect": [100, 100, 500, 300], "flags": 4160}, "Hello"])",
       {"beginGroup [100,100,500,300]", "createTextFrame item=2 flags=64 scale=1,1 upi=0,0 font=1 -> 0x20 #1",
        "displayTextFrame #1 at (300,200)", "storeTextInfo", "destroyTextFrame #1", "endGroup"}},
      {R"(["TextAtPoint", {"point": [10, 20], "align": 6}], ["Label", "Hi"])",
       {"createTextFrame item=3 flags=2 scale=1,1 upi=1000,1000 font=1 -> 0x20 #1", "startText",
        "displayTextFrame #1 at (10,20)", "endText", "storeTextInfo", "destroyTextFrame #1"}},
  };
  expectDrawn(cases);
}

TEST(Handlers, HoldATextFramesStyleItemsInsideTheFrame) {
  // Capitals and hidden text switched on inside a frame and never off: the frame's text starts in the style before
  // them, which the host then changes where the items stand, and the next frame starts in it again.
  for (const char* attribute : {"32", "256"}) {
    Harness harness;
    std::vector<std::pair<zvt::LetterCase, bool>> laidOut;
    harness.recorder.text.whileLayingOutFrame = [&](const zvt::CharStyle& style) {
      laidOut.emplace_back(style.font()->letterCase(), style.font()->isHidden());
    };
    const std::string frame = R"(["TextFrame", {"rect": [0, 0, 500, 300]}, "before ",
        ["CharAttributes", {"attribute": )" +
                              std::string(attribute) + R"(, "on": true}], "after"])";
    bodyOf(harness, frame + ", " + frame);
    ASSERT_EQ(laidOut.size(), 2u) << attribute;
    for (const auto& [letterCase, hidden] : laidOut) {
      EXPECT_NE(letterCase, zvt::LetterCase::AllCaps) << attribute;
      EXPECT_FALSE(hidden) << attribute;
    }
  }
}

TEST(Handlers, DrawCurrentPositionArcsWithRelativePoints) {
  // The arc's radii are lengths and stay 300; the next relative point goes on from the arc's end.
  for (const char* arc : {R"(["CPArcAngle", {"point": [300, 300], "angle": 900}])",
                          R"(["StartPoly", 10], ["Points", [[300, 300], [0, 900]]], ["EndPoly"])"}) {
    EXPECT_EQ(
        bodyOf(std::string(R"(["PointRelation", 1], ["CPSet", [1000, 500]], )") + arc + R"(, ["CPLine", [100, 0]])"),
        (Lines{"endPolygon", "arc arc((700,500) 300,300 from=0 sweep=90) pen(0,0,#000000)",
               "line (700,800) (800,800) pen(0,0,#000000)"}))
        << arc;
  }
}

// A filled rectangle is drawn as any other record: under the transform in force when it came, and with its
// palette colour resolved, however late its merge lets it out.
TEST(Handlers, DrawFilledRectanglesUnderTheirTransformInTheirColour) {
  const Drawn cases[] = {
      {R"(["ObjectTransform", [{"offset": [100, 0]}]], ["FilledRectangle", {"rect": [0, 0, 10, 10], "color": "#FF0000"}],
          ["Line", {}])",
       {"objectTransformChanged t[(100,0) (1100,0) (100,1000)] t[(100,0) (1100,0) (100,1000)]",
        "rect [0,0,10,10] nopen brush(0,#FF0000) t[(100,0) (1100,0) (100,1000)]",
        "line (0,0) (0,0) pen(0,0,#000000) t[(100,0) (1100,0) (100,1000)]"}},
      // After a turned group the rectangle is drawn outside it, and the group's end is heard of first.
      {R"(["Group", {"rect": [0, 0, 10, 10], "transforms": [{"angle": 900}]}, ["Line", {}]],
          ["FilledRectangle", {"rect": [0, 0, 10, 10], "color": "#FF0000"}],
          ["Group", {"rect": [0, 0, 10, 10], "transforms": [{"angle": 900}]}])",
       {"beginGroup [0,0,10,10]", "generalTransformChanged t[(0,0) (0,-1000) (1000,0)] t[(0,0) (0,-1000) (1000,0)]",
        "line (0,0) (0,0) pen(0,0,#000000) t[(0,0) (0,-1000) (1000,0)]", "endGroup", "generalTransformChanged identity",
        "rect [0,0,10,10] nopen brush(0,#FF0000)", "beginGroup [0,0,10,10]", "endGroup"}},
      {R"(["Palette", ["#FF0000", "#00FF00"]], ["FilledRectangle", {"rect": [0, 0, 10, 10], "color": 16777217}])",
       {"rect [0,0,10,10] nopen brush(0,#00FF00)"}},
  };
  expectDrawn(cases);
}

// Relative points go on from the current position, wherever it was set.
TEST(Handlers, RelatePointsToTheCurrentPosition) {
  const Drawn cases[] = {
      {R"(["CPSet", [3000, 1000]], ["PointRelation", 1], ["CPLine", [2000, 0]], ["CPLine", [0, 500]])",
       {"endPolygon", "line (3000,1000) (5000,1000) pen(0,0,#000000)",
        "line (5000,1000) (5000,1500) pen(0,0,#000000)"}},
      {R"(["CPSet", [3000, 1000]], ["PointRelation", 1], ["StartPoly", 7], ["Points", [[100, 0], [0, 100]]],
          ["EndPoly"], ["CPLine", [10, 0]])",
       {"endPolygon", "polyline (3000,1000) (3100,1000) (3100,1100) pen(0,0,#000000)",
        "line (3100,1100) (3110,1100) pen(0,0,#000000)"}},
  };
  expectDrawn(cases);
}

// Arcs, pies and chords run one way: counter-clockwise as a plain page shows them, from angles taken
// counter-clockwise from the right; the clockwise arcs the other way. A mirrored page draws the same arc through its
// flip, so that it shows the mirror image, never the complement.
TEST(Handlers, RunArcsPiesAndChordsOneWay) {
  const char* const angles = R"({"rect": [0, 0, 100, 100], "angle1": 0, "angle2": 900})";
  const char* const corners = R"({"rect": [0, 0, 100, 100], "start": [100, 50], "end": [50, 0]})";
  const struct {
    const char* item;
    const char* fields;
    const char* drawn;
  } cases[] = {
      {"ArcAngle", angles, "arc((50,50) 50,50 from=360 sweep=-90)"},
      {"PieAngle", angles, "arc((50,50) 50,50 from=360 sweep=-90)"},
      {"ChordAngle", angles, "arc((50,50) 50,50 from=360 sweep=-90)"},
      {"ArcAngleClockwise", angles, "arc((50,50) 50,50 from=360 sweep=270)"},
      {"Arc", corners, "arc((50,50) 50,50 from=0 sweep=-90)"},
      {"Pie", corners, "arc((50,50) 50,50 from=0 sweep=-90)"},
      {"Chord", corners, "arc((50,50) 50,50 from=0 sweep=-90)"},
      {"ArcClockwise", corners, "arc((50,50) 50,50 from=0 sweep=270)"},
  };
  for (const int imageFlags : {0, 0x4, 0x8}) {
    for (const auto& [item, fields, drawn] : cases) {
      Harness harness;
      harness.walk(
          *load(R"({"sections": [{"type": 6, "rect": [0, 0, 1000, 1000], "dpi": [1000, 1000], "imageFlags": )" +
                std::to_string(imageFlags) + R"(, "items": [[")" + item + R"(", )" + fields + "]]}]}"));
      const auto found = std::find_if(harness.lines().begin(), harness.lines().end(),
                                      [](const std::string& line) { return line.find(" arc(") != std::string::npos; });
      ASSERT_NE(found, harness.lines().end()) << item;
      EXPECT_NE(found->find(drawn), std::string::npos) << item << " on image flags " << imageFlags << ": " << *found;
    }
  }
}

// Equal start and end angles, or radius points in one direction, close the arc: the whole ellipse, run the way
// its record runs, as the corner forms do with their points in one direction.
TEST(Handlers, CloseArcsPiesAndChordsWhoseEndsAreOne) {
  const char* const angles = R"({"rect": [0, 0, 200, 100], "angle1": 450, "angle2": 450})";
  const char* const radii = R"({"points": [100, 50, 200, 50, 100, 0, 150, 50, 180, 50]})";
  const struct {
    const char* item;
    const char* fields;
    const char* drawn;
  } cases[] = {
      {"ArcAngle", angles, "sweep=-360"},   {"PieAngle", angles, "sweep=-360"},
      {"ChordAngle", angles, "sweep=-360"}, {"ArcAngleClockwise", angles, "sweep=360"},
      {"ArcRadii", radii, "sweep=360"},     {"PieRadii", radii, "sweep=360"},
      {"ChordRadii", radii, "sweep=360"},
  };
  for (const auto& [item, fields, drawn] : cases) {
    Harness harness;
    harness.walk(*load(std::string(R"({"sections": [{"type": 6, "rect": [0, 0, 1000, 1000], "items": [[")") + item +
                       R"(", )" + fields + "]]}]}"));
    const auto found = std::find_if(harness.lines().begin(), harness.lines().end(),
                                    [](const std::string& line) { return line.find(" arc(") != std::string::npos; });
    ASSERT_NE(found, harness.lines().end()) << item;
    EXPECT_NE(found->find(drawn), std::string::npos) << item << ": " << *found;
  }
}

// The radius forms run from the direction of their fourth point to that of their fifth, seen from the centre, on an
// ellipse turned as its first radius.
TEST(Handlers, RunRadiusArcsBetweenTheDirectionsOfTheirPoints) {
  const Drawn cases[] = {
      {R"(["PieRadii", {"points": [0, 0, 800, 0, 0, 600, 200, -200, 0, 100]}])",
       {"pie arc((0,0) 800,600 from=-45 sweep=135) pen(0,0,#000000) brush(0,#FFFFFF)"}},
      {R"(["ArcRadii", {"points": [0, 0, 600, 600, -300, 300, 0, 100, -100, 0]}])",
       {"arc arc((0,0) 849,424 from=-270 sweep=90 rot=-315) pen(0,0,#000000)"}},
  };
  expectDrawn(cases);
}

TEST(Handlers, RelayChartLabelsAndTitles) {
  const Drawn cases[] = {
      // A label in series data with a brush and no datum is a format.
      {R"(["Chart", ["Series", {"index": 0}, ["SeriesData", ["Label", ["SelectBrush", {"color": "#00FF00"}]]]]])",
       chart({"beginSeries 0", "beginSeriesData", "beginLabel", "formatDatum nopen brush(0,#00FF00) 0 0", "endLabel",
              "endSeriesData", "endSeries"})},
      // A legend label that holds a null label is one null datum.
      {R"(["Chart", ["Legend", ["Label", ["NullLabel"]]]])",
       chart({"beginLegend", "beginLabel", "nullDatum", "endLabel", "legendBorder border brush(1,#000000)",
              "endLegend"})},
      // A number in a label with a number format goes with its formatted text.
      {R"(["NumberFormat", {"id": 1, "kind": "fixed", "decimals": 2}],
          ["Chart", ["Series", {"index": 0}, ["SeriesData", ["Label", ["NumberFormatRef", {"format": 1}], 2.5]]]])",
       chart({"beginSeries 0", "beginSeriesData", "beginLabel",
              "numberDatum 2.5 \"2.50\" nocharstyle nopen nobrush 0 0", "endLabel", "endSeriesData", "endSeries"},
             5)},
      {R"(["Chart", ["Series", {"index": 1}, ["SeriesName", "North"]]])",
       chart({"beginSeries 1", "seriesName \"North\"", "endSeries"})},
      {R"(["Chart", ["Title", {"rect": [0, 0, 100, 20], "type": 1}, ["Label", "Sales"]]])",
       chart({"beginLabel", "title 4 1 [0,0,100,20] false false border 1 65536 charstyle", "endLabel"})},
      // A host's title record: its type first, then its frame with the rectangle, the brush, and the flags last.
      {R"(["Chart", ["Raw", {"id": 1120, "hex": "03000000000000000000000064000000140000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000010000000000000000000000000000000000000001000000"}], ["Label", "Sales"], ["Raw", {"id": 1121, "hex": ""}]])",
       chart({"beginLabel", "title 4 3 [0,0,100,20] true false border 1 65536 charstyle", "endLabel"})},
      // A hatched title shows the background that its record gives, not the section's.
      {R"(["Chart", ["Raw", {"id": 1120, "hex": "0300000000000000000000006400000014000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000002000000FF0000000000000000FF00000200000001000000"}], ["Label", "Sales"], ["Raw", {"id": 1121, "hex": ""}]])",
       chart({"beginLabel", "title 4 3 [0,0,100,20] true false border on#00FF00 1 65536 charstyle", "endLabel"})},
  };
  expectDrawn(cases);
}

// A chart lays itself out in the page's own coordinates and the road mirrors and turns the page once, so the places
// that a document gives its chart area, plot and title reach the chart as given on every page.
TEST(Handlers, RelayAChartsGivenPlacesUnmirrored) {
  const char* const chart = R"(["Chart", ["ChartAreaAttributes", {"rect": [100, 50, 900, 950]}],
      ["FrameAttributes", {"rect": [200, 300, 700, 800]}], ["FrameFlags", 3],
      ["Title", {"rect": [150, 60, 450, 120], "type": 0, "flags": 3}, ["Label", "Sales"]]])";
  const Lines given{"chartLocation 100 50", "plotLocation 200 300", "title 7 0 [150,60,450,120] true true"};
  for (const int imageFlags : {0, 0x4, 0x8, 0xC, 0x80, 0x104}) {
    Harness harness;
    harness.walk(*load(R"({"sections": [{"type": 6, "rect": [0, 0, 1000, 2000], "dpi": [1000, 1000], "imageFlags": )" +
                       std::to_string(imageFlags) + R"(, "items": [)" + chart + "]}]}"));
    for (const std::string& call : given) {
      const bool found = std::any_of(harness.lines().begin(), harness.lines().end(),
                                     [&](const std::string& line) { return line.starts_with(call); });
      EXPECT_TRUE(found) << call << " on image flags " << imageFlags << ": " << testing::PrintToString(harness.lines());
    }
  }
}

// Text at a point stands upright over its mirrored place: its box on a mirrored page is its box on the plain page
// mirrored with the page, whichever way its transform turns it and whatever edge or baseline stands at its anchor.
TEST(Handlers, LayTextAtAPointOverItsMirroredPlace) {
  const auto boxOn = [](int imageFlags, const std::string& transform, int align) {
    Harness harness;
    harness.recorder.text.setFrameText(4, u"Caption");
    harness.walk(*load(R"({"sections": [{"type": 6, "rect": [0, 0, 1000, 1000], "dpi": [1000, 1000], "imageFlags": )" +
                       std::to_string(imageFlags) + R"(, "items": [["ObjectTransform", {"transforms": [)" + transform +
                       R"(]}], ["TextAtPoint", {"point": [300, 200], "align": )" + std::to_string(align) +
                       R"(}], ["Label", "Caption"]]}]})"));
    GDIRECTtag box{};
    if (!harness.recorder.text.displayed.empty()) harness.recorder.text.displayed.back().getBoundingRect(box);
    return box;
  };
  constexpr int kBaselineLeft = 24, kTopRight = 2, kBottomCentre = 14;
  for (const std::string transform :
       {"", R"({"origin": [300, 200], "angle": 900})", R"({"origin": [300, 200], "angle": 300})"}) {
    for (const int align : {kBaselineLeft, kTopRight, kBottomCentre}) {
      const GDIRECTtag plain = boxOn(0, transform, align);
      ASSERT_GT(plain.right - plain.left, 0) << "the caption has a width";
      for (const int imageFlags : {0x4, 0x8, 0xC}) {
        SCOPED_TRACE(testing::Message() << "transform " << transform << ", align " << align << ", image flags "
                                        << imageFlags);
        GDIRECTtag mirrored = plain;
        if (imageFlags & 0x8) mirrored = {1000 - plain.right, plain.top, 1000 - plain.left, plain.bottom};
        if (imageFlags & 0x4) mirrored = {mirrored.left, 1000 - mirrored.bottom, mirrored.right, 1000 - mirrored.top};
        const GDIRECTtag box = boxOn(imageFlags, transform, align);
        EXPECT_NEAR(box.left, mirrored.left, 1);
        EXPECT_NEAR(box.top, mirrored.top, 1);
        EXPECT_NEAR(box.right, mirrored.right, 1);
        EXPECT_NEAR(box.bottom, mirrored.bottom, 1);
      }
    }
  }
}

// A chart draws its names and labels itself, so text that the document redacts or hides never reaches them: not
// its characters, and not the tabs and spaces between them.
TEST(Handlers, LeaveConcealedTextOutOfChartNamesAndLabels) {
  const struct {
    const char* items;
    Lines lines;
  } cases[] = {
      {R"(["Chart", ["Series", {"index": 0}, ["SeriesName", ["Redacted", {"id": 1}, "SECRET"]]]])",
       chart({"beginSeries 0", "endSeries"})},
      {R"(["Chart", ["Series", {"index": 0}, ["SeriesName", "S ", ["CharAttributes", {"attribute": 256}], "SECRET",
          ["CharAttributes", {"attribute": 256, "on": false}]]]])",
       chart({"beginSeries 0", "seriesName \"S \"", "endSeries"})},
      // A redaction ends with its own id; text after it shows again.
      {R"(["Chart", ["Category", ["CatNames", ["Label", "N", ["Redacted", {"id": 2}, "SECRET", ["SpecialChar", "tab"]],
          "th"]]]])",
       chart({"beginCategory", "beginCategoryNames", "beginLabel", "textDatum \"Nth\" charstyle nopen nobrush 0 0",
              "endLabel", "endCategoryNames", "endCategory"})},
      // A redaction inside another, of another id or the same, leaves the outer one open until it ends.
      {R"(["Chart", ["Category", ["CatNames", ["Label", "N", ["Redacted", {"id": 1}, "S1", ["Redacted", {"id": 2}, "S2"],
          "S3"], "t", ["Redacted", {"id": 4}, "S4", ["Redacted", {"id": 4}, "S5"], "S6"], "h"]]]])",
       chart({"beginCategory", "beginCategoryNames", "beginLabel", "textDatum \"Nth\" charstyle nopen nobrush 0 0",
              "endLabel", "endCategoryNames", "endCategory"})},
      // A label of concealed text alone is still a datum, so that the next name stays the next category's.
      {R"(["Chart", ["Category", ["CatNames", ["Label", ["Redacted", {"id": 3}, "SECRET"]], ["Label", "B"]]]])",
       chart({"beginCategory", "beginCategoryNames", "beginLabel", "textDatum \"\" charstyle nopen nobrush 0 0",
              "endLabel", "beginLabel", "textDatum \"B\" charstyle nopen nobrush 0 0", "endLabel", "endCategoryNames",
              "endCategory"})},
  };
  for (const auto& [items, lines] : cases) EXPECT_EQ(bodyOf(items), lines) << items;
}

// A symbol is a definition: the frames that use it draw its shapes, but the text and the links inside it belong to
// no place on the page, and go nowhere.
TEST(Handlers, DrawNoTextNorLinkOfASymbolsDefinition) {
  const Lines lines = bodyOf(R"(["Symbol", {"rect": [0, 0, 10, 10]}, ["Line", {}],
      ["TextFrame", {"rect": [0, 0, 10, 10]}, "SECRET"], ["TextAtPoint", {"point": [0, 0]}], ["Label", "SECRET"],
      ["AreaHyperlink", {"url": "https://example.com/SECRET", "tooltip": "SECRET", "rect": [0, 0, 10, 10]}]])");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_EQ(line.find("Frame"), std::string::npos) << line;
    EXPECT_EQ(line.find("text"), std::string::npos) << line;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "line (0,0) (0,0) pen(0,0,#000000)"), lines.end());
}

// A symbol that only withheld text uses is never shown, so its definition goes nowhere either; one use that shows
// keeps it, and so does no use at all (a definition that nothing uses yet).
TEST(Handlers, DefineNoSymbolThatOnlyWithheldTextUses) {
  const auto drawn = [](const char* uses) {
    const Lines lines = bodyOf(std::string(R"(["Symbol", {"rect": [0, 0, 10, 10]}, ["Line", {}]], )") + uses);
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("beginSymbol") || line.starts_with("line") || line.starts_with("endSymbol");
    });
  };
  const char* const withheld[] = {
      R"(["TextFrame", {"rect": [0, 0, 10, 10]}, ["Redacted", {"id": 1}, ["TextSymbol", {"symbol": 0}]]])",
      R"(["TextFrame", {"rect": [0, 0, 10, 10]}, ["CharAttributes", {"attribute": 256}], ["TextSymbol", {"symbol": 0}],
          ["CharAttributes", {"attribute": 256, "on": false}]])",
  };
  for (const char* uses : withheld) EXPECT_EQ(drawn(uses), 0) << uses;
  EXPECT_EQ(drawn(R"(["TextFrame", {"rect": [0, 0, 10, 10]}, ["Redacted", {"id": 1}, ["TextSymbol", {"symbol": 0}]],
                      ["TextSymbol", {"symbol": 0}]])"),
            3);
  EXPECT_EQ(drawn(R"(["Rectangle", [0, 0, 1, 1]])"), 3);
}

// A series name of several runs is all its visible runs, in order, told to the chart once.
TEST(Handlers, NameASeriesByAllTheVisibleRunsOfItsName) {
  const struct {
    const char* name;
    const char* told;
  } cases[] = {
      {R"("South ", "region")", "South region"},
      {R"("North ", ["Redacted", {"id": 1}, "SECRET"], " region")", "North  region"},
      {R"("North ", ["CharAttributes", {"attribute": 256}], "SECRET", ["CharAttributes", {"attribute": 256, "on": false}],
          " wind")",
       "North  wind"},
  };
  for (const auto& [name, told] : cases) {
    const std::string items = R"(["Chart", ["Series", {"index": 0}, ["SeriesName", )" + std::string(name) + "]]]";
    EXPECT_EQ(bodyOf(items), chart({"beginSeries 0", "seriesName \"" + std::string(told) + "\"", "endSeries"})) << name;
  }
}

// A chart that gives neither subtype nor form takes its subtype from its graph class, which may also swap bars
// and columns or lines and 3D lines.
TEST(Handlers, ChartGraphClassPicksTheSubtype) {
  const struct {
    int type, graphClass, drawnType, drawnSubtype;
  } cases[] = {
      {1, 3, 2, 0x42}, {2, 13, 2, 0x82},  {4, 9, 15, 0x12},  {15, 4, 15, 0x81},
      {7, 1, 7, 0x12}, {12, 6, 12, 0x81}, {12, 2, 12, 0x41}, {12, 0, 12, 0x11},
  };
  for (const auto& c : cases) {
    const std::string items = R"(["Chart", ["GraphType", )" + std::to_string(c.type) + R"(], ["GraphClass", )" +
                              std::to_string(c.graphClass) + "]]";
    const Lines expected{"beginChart 2 style",
                         "graphType " + std::to_string(c.drawnType),
                         "graphSubtype " + std::to_string(c.drawnSubtype),
                         "graphForm 0",
                         "plotBorder border brush(1,#000000)",
                         "endChart"};
    EXPECT_EQ(bodyOf(items.c_str()), expected) << items;
  }
}

TEST(Handlers, RelayDiagramAttributes) {
  EXPECT_EQ(bodyOf(R"(["Diagram", {"id": 1}, ["Rule", ["AttrValue", 2139095040]],
                      ["If", ["AttrArgument", 3], ["AttrValue", 7]], ["If", ["AttrValue", 2139095040]],
                      ["AttrFactor", 15000], ["AttrFactor", -2500], ["Param", {"id": 304, "value": "x"}]])"),
            (Lines{"beginDiagram 1 [0,0,0,0] style", "beginRule", "attrValueInfinity", "endRule", "beginIf",
                   "attrArgument 3", "attrValue true", "endIf", "beginIf", "attrValue 2139095040", "endIf",
                   "attrFactor 1.5", "attrFactor -0.25", "algorithmParam 304 \"x\"", "endDiagram"}));
}

TEST(Handlers, GiveALayoutNoFillUnlessTheDocumentDoes) {
  const Lines lines = bodyOf(R"(["Diagram", {"id": 1}, ["Layout", {"id": 5, "type": 7}],
                                ["Layout", {"id": 6, "brush": {"color": "#FFFFFF"}}]])");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "beginLayout 5 7 0 0 brush(1,#000000)");
  EXPECT_EQ(lines[3], "beginLayout 6 0 0 0 brush(0,#FFFFFF)");
}

TEST(Handlers, RefuseWhatTheStreamMustNotDo) {
  const struct {
    const char* items;
    Result code;
  } cases[] = {
      {R"(["TextInRect"])", Result::Unsupported},
      {R"(["CPPieAngle"])", Result::Unsupported},
      {R"(["Symbol", {}, ["Symbol", {}]])", Result::BadState},
      {R"(["Diagram", {}, ["Diagram", {}]])", Result::BadState},
      {R"(["Node", {}])", Result::BadState},
      {R"(["Legend"])", Result::Unsupported},  // outside a chart
      {R"(["Chart", ["AxisLabelAngle", 91]])", Result::BadArgument},
      {R"(["Chart", ["SeriesType", 8]])", Result::BadArgument},
      {R"(["Diagram", {}, ["If", ["AttrArgument", 8], ["AttrValue", 1]]])", Result::BadArgument},
      {R"(["ClipRegion", {}, ["ClipRegion", {}]])", Result::BadArgument},  // a clip region inside another's replay
      {R"(["Raw", {"id": 783, "hex": ""}])", Result::OutOfRange},          // an end of a group that none began
  };
  for (const auto& [items, code] : cases) {
    Harness harness;
    try {
      bodyOf(harness, items);
      ADD_FAILURE() << items;
    } catch (const zvt::Exception& e) {
      EXPECT_EQ(e.code(), code) << items << ": " << e.what();
    }
  }
}

TEST(Handlers, RefuseABrokenRecordWithItsPosition) {
  Harness harness;
  try {
    bodyOf(harness, R"(["Line", {}], ["Raw", {"id": 773, "hex": "0a000000"}])");
    FAIL() << "a line record of 4 bytes was drawn";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
    const std::string what = e.what();
    EXPECT_EQ(what, "During processing of change item 0000-0003: " + std::string(e.message())) << what;
    EXPECT_TRUE(e.message().starts_with("Record too short")) << what;
    EXPECT_TRUE(harness.context.entries().entries().empty()) << "the failure is its caller's to report";
  }
}

TEST(Handlers, WarnOfADrawingRecordThatMakesNoClip) {
  Harness harness;
  bodyOf(harness, R"(["ClipRegion", {"mode": 5}, ["Rectangle", [1, 1, 5, 5]], ["Path", {}, ["Ellipse", [1, 1, 5, 5]]]],
                     ["Rectangle", [1, 1, 5, 5]])");
  const auto& entries = harness.context.entries().entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(
      entries[0].message.starts_with("Drawing record outside a path in a clip region makes no clip at change "
                                     "item "))
      << entries[0].message;
}

TEST(Handlers, WarnOfAMissingNamedStyleWithItsPosition) {
  Harness harness;
  bodyOf(harness, R"(["Style", {"tag": 9}])");
  const auto& entries = harness.context.entries().entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].message, "Named style not found: tag id=0x00000009 at change item 0000-0002");
}

TEST(Handlers, ApplyNamedStylesAndLookAheadForThePalette) {
  EXPECT_EQ(bodyOf(R"(["NamedStyle", {"id": 3}, ["SelectPen", {"width": 9, "color": "#0000FF"}]],
                      ["Style", {"tag": 3}], ["Line", {}])"),
            Lines{"line (0,0) (0,0) pen(0,9,#0000FF)"});
  // A palette colour before the palette item: the palette is looked up ahead.
  EXPECT_EQ(bodyOf(R"(["SelectPen", {"color": 16777217}], ["Line", {}], ["Palette", ["#FF0000", "#00FF00"]])"),
            Lines{"line (0,0) (0,0) pen(0,1,#00FF00)"});
}

}  // namespace
}  // namespace chunkertovector::test

#include <random>

#include "garvel/component/chunkertovector/Handlers.h"

namespace chunkertovector::test {
namespace {

TEST(Handlers, SurviveRecordsOfAnyLengthAndContent) {
  // Every record kind that has a handler, with random bytes of several lengths, inside a chart, a diagram, a
  // label and a path: each item either works or fails with an engine exception; nothing else may happen.
  std::mt19937 random(7);
  const char* scopes[][2] = {{"", ""},
                             {R"(["Chart", ["Series", {}, ["SeriesData", ["Label", )", "]]]]"},
                             {R"(["Diagram", {}, ["Node", {}, )", "]]"},
                             {R"(["Path", ["EnablePenChange", true], )", "]"}};
  const zvt::CHANGEITEMDISPATCHERStag& table = dispatchTable();
  int survived = 0;
  for (std::uint32_t kind = +ItemKind::FirstRecord; kind <= +ItemKind::LastRecord; ++kind) {
    const zvt::CHANGEITEMDISPATCHERtag* entry = table.entry(kind);
    if (!entry || !entry->handler) continue;
    for (const std::size_t length : {0, 3, 8, 16, 52, 120, 200}) {
      std::string hex;
      for (std::size_t i = 0; i < length; ++i) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned>(random() & 0xFF));
        hex += byte;
      }
      for (const auto& [open, close] : scopes) {
        const std::string items =
            std::string(open) + R"(["Raw", {"id": )" + std::to_string(kind) + R"(, "hex": ")" + hex + R"("}])" + close;
        Harness harness;
        try {
          harness.walk(*section(items));
        } catch (const zvt::Exception& refusal) {
          SUCCEED() << "refused: " << refusal.what();  // a refusal is an answer; only a crash fails
        }
        ++survived;
      }
    }
  }
  EXPECT_GT(survived, 1000);
}

}  // namespace
}  // namespace chunkertovector::test
