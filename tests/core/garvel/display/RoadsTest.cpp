// Small documents drawn by the garvel command on every road: into a rectangle as PNG, as a window shows them, and as
// SVG drawn by librsvg. Whatever a host may vary (runs, mirrors, turns, sections of its own) the three pictures of a
// page agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;

/// Room around the page in a window, so that the window shows all of the page at its own size.
constexpr int kWindowMargin = 20;
/// How many times its own size a page is drawn enlarged.
constexpr int kEnlargement = 3;
/// The colour of a window around its page.
constexpr std::uint32_t kMarginColour = 0x404040;

/// A page of 4 by 2 inches with something in each corner that shows which way it is turned.
std::string asymmetricPage(int imageFlags) {
  return R"({"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "imageFlags": )" + std::to_string(imageFlags) +
         R"(, "items": [
             ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [200, 200, 1800, 1000]],
             ["SelectBrush", {"color": "#0060C0"}], ["Ellipse", [4200, 1800, 5600, 2700]],
             ["SelectPen", {"width": 60, "color": "#008000"}], ["Line", {"from": [200, 2600], "to": [5600, 200]}]]})";
}

/// A grid of many boxes over a page, in runs of `runLength` items: far more runs than a window's first update draws.
std::string boxes(int runLength) {
  constexpr int kColumns = 16;
  constexpr int kRows = 20;
  // Without outlines, which the two roads draw a hairline apart in weight.
  std::string items = R"(["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#2060A0"}])";
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int left = i % kColumns * 360 + 40;
    const int top = i / kColumns * 144 + 20;
    items += R"(, ["Rectangle", [)" + std::to_string(left) + ", " + std::to_string(top) + ", " +
             std::to_string(left + 280) + ", " + std::to_string(top + 104) + "]]";
  }
  return R"({"runLength": )" + std::to_string(runLength) +
         R"(, "sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [)" + items + "]}]}";
}

/// The stops of a gradient from white to orange, and of one whose blue disc ends sharply, where a misplaced centre or
/// radius shows beyond the slack of a pixel that the comparison gives.
const char* const kSoftStops = "2, 0, 16777215, 0, 100, 3243501, 0";
const char* const kSharpStops = "4, 0, 16777215, 0, 60, 16777215, 0, 60, 12582912, 0, 100, 12582912, 0";

/// A radial gradient off its box's centre, plain and in a group of that transform.

std::string radialGradient(const std::string& transform, const std::string& stops = kSoftStops) {
  const std::string gradient = R"(["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF",
      "extra": [1, 20, 30, 0, )" +
                               stops + "]}]";
  return R"({"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": [["SelectPen", {"style": 5}], )" +
         gradient + R"(, ["Rectangle", [200, 200, 2600, 2600]], ["Group", {"rect": [3000, 200, 5400, 2600],
      "transforms": [)" +
         transform + R"(]}, ["Rectangle", [3000, 200, 5400, 2600]]]]})";
}

/// The parts of render effect 7, as the items of its tag, which the documents below draw through when given one.
const char* const kGrayscale = R"(["RenderEffectsGrayscale"])";
const char* const kDuotone = R"(["RenderEffectsDuotone", {"color1": "#1F3864", "color2": "#FFE699"}])";
const char* const kLuminance = R"(["RenderEffectsBrightness", 30], ["RenderEffectsContrast", 40])";

/// The tag of render effect 7 with these parts, and a comma after it; nothing without parts.
std::string effectTag(const std::string& parts) {
  return parts.empty() ? "" : R"(["RenderEffect", {"id": 7}, )" + parts + "], ";
}

/// A drawing embedded in a frame near the page's top-left corner, on a page of those image flags, through render
/// effect 7 when it has parts.
std::string framedDrawing(int imageFlags, const std::string& effect = "") {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "imageFlags": )" +
         std::to_string(imageFlags) + R"(, "items": [)" + effectTag(effect) + R"(["SelectPen", {"style": 5}],
             ["SelectBrush", {"color": "#DDEEFF"}], ["Rectangle", [300, 300, 1500, 1100]],
             ["Frame", {"rect": [300, 300, 1500, 1100], "object": 1, "width": 2000, "height": 2000)" +
         (effect.empty() ? "" : R"(, "effect": 7)") + R"(}]]}],
         "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
             ["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#FF9933"}], ["Ellipse", [100, 100, 1900, 1900]],
             ["SelectBrush", {"color": "#2060A0"}], ["Rectangle", [100, 100, 700, 700]]]}]}}})";
}

/// A diagonal hatch on the page and a cross hatch in a drawing that its frame shrinks unevenly, on a page of those
/// image flags: the drawing's hatch is the page's own pixels too.
std::string framedHatch(int imageFlags) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "imageFlags": )" +
         std::to_string(imageFlags) + R"(, "items": [["SelectPen", {"style": 5}],
             ["SelectBrush", {"style": 2, "color": "#000080", "hatch": 3}], ["Rectangle", [2000, 300, 4500, 2100]],
             ["Frame", {"rect": [300, 300, 1500, 1100], "object": 1, "width": 2000, "height": 2000}]]}],
         "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 2000], "dpi": [1440, 1440], "items": [
             ["SelectPen", {"style": 5}], ["SelectBrush", {"style": 2, "color": "#C00000", "hatch": 5}],
             ["Ellipse", [100, 100, 1900, 1900]]]}]}}})";
}

/// An arrow pointing up and the word "Up" beside it, embedded in a frame twice as wide as high, on a page of those
/// image flags: the object flips and turns itself in its frame by its `look` (its flags and rotation as fields).
std::string turnedObject(const std::string& look, int imageFlags = 0) {
  return R"({"sections": [{"type": 6, "rect": [0, 0, 4800, 2400], "dpi": [1440, 1440], "imageFlags": )" +
         std::to_string(imageFlags) + R"(, "items": [["SelectPen", {"style": 5}],
             ["SelectBrush", {"color": "#DDEEFF"}], ["Rectangle", [600, 300, 3000, 1500]],
             ["Frame", {"rect": [600, 300, 3000, 1500], "object": 1, "width": 2000, "height": 1000, )" +
         look + R"(}]]}],
         "embedded": {"1": {"sections": [{"type": 6, "rect": [0, 0, 2000, 1000], "dpi": [1440, 1440], "items": [
             ["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#C00000"}],
             ["StartPoly", {"type": "polygon"}],
             ["Points", [[300, 100], [550, 450], [400, 450], [400, 900], [200, 900], [200, 450], [50, 450]]],
             ["EndPoly"],
             ["SelectBrush", {"color": "#2060A0"}], ["Rectangle", [1500, 700, 1900, 900]],
             ["SelectFont", {"name": "Liberation Sans", "height": 400, "weight": 700}],
             ["TextFrame", {"rect": [700, 200, 1400, 700]}, "Up"]]}]}}})";
}

/// A page resolution at which a pixel is a whole power of two of units.
constexpr int kTileDpi = 1536;

/// A bitmap of four by four pixels.
const char* const kTileBitmap = R"({"sections": [{"type": 4, "rect": [0, 0, 4, 4], "items": [
    ["InlineBitmap", {"rect": [0, 0, 4, 4], "width": 4, "height": 4, "bitsPerPixel": 32,
     "pixels": [192, 12632064, 49152, 8405184, 49152, 192, 8405184, 12632064,
                12632064, 8405184, 192, 49152, 8405184, 49152, 12632064, 192]}]]}]})";

/// A drawing twice as wide as it is high: an outlined ellipse over the whole of it and a square in its top left
/// corner, which shows which way the tile is mirrored or turned.
const char* const kTileDrawing = R"({"sections": [{"type": 6, "rect": [0, 0, 1200, 600], "dpi": [1440, 1440],
    "items": [["SelectPen", {"width": 30, "color": "#000000"}], ["SelectBrush", {"color": "#FFCC00"}],
              ["Ellipse", [30, 30, 1170, 570]], ["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#2060A0"}],
              ["Rectangle", [0, 0, 300, 300]]]}]})";

/// A square and an ellipse filled with tiles of a graphic, by default the bitmap of four by four pixels, on a page of
/// those image flags. A tile of the bitmap is as many pixels of the page, so that librsvg, which smooths a stretched
/// bitmap, shows it as the screen does. The tile record is given as its flags, width and height: a side that the
/// flags take from the graphic's own size of four pixels comes out as those four pixels at 1536 units to the inch, 16
/// units to the pixel, where the single-precision division that takes it loses nothing.
std::string imageTiles(int imageFlags, const std::string& tile = "0, 60, 60", int dpi = 1440,
                       const std::string& graphic = kTileBitmap) {
  // The tile record, the embedded-object record with the graphic's size, and the graphic's id.
  constexpr int kObjectWords = 49;
  constexpr int kSizeWord = 5;
  std::string extra = tile;
  for (int i = 0; i < kObjectWords; ++i) extra += i == kSizeWord || i == kSizeWord + 1 ? ", 200" : ", 0";
  extra += ", 1";
  return R"({"sections": [{"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [)" + std::to_string(dpi) + ", " +
         std::to_string(dpi) + R"(], "imageFlags": )" + std::to_string(imageFlags) + R"(, "items": [
             ["SelectPen", {"style": 5}], ["SelectBrushEx", {"style": "imagetile", "color": "#FFFFFF", "extra": [)" +
         extra + R"(]}], ["Rectangle", [300, 300, 2700, 2700]], ["Ellipse", [3000, 200, 5600, 2700]]]}],
         "embedded": {"1": )" +
         graphic + "}}";
}

/// Tiles of the drawing, 40 by 20 pixels of the page, or as wide as the drawing's shape makes them 20 pixels high.
std::string drawingTiles(int imageFlags, const std::string& tile = "0, 600, 300") {
  return imageTiles(imageFlags, tile, 1440, kTileDrawing);
}

std::string oneSection(const std::string& section) { return R"({"sections": [)" + section + "]}"; }

/// A page of 4 by 2 inches with these items, on a page of those image flags.
std::string page(const std::string& items, int imageFlags = 0) {
  return oneSection(R"({"type": 6, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "imageFlags": )" +
                    std::to_string(imageFlags) + R"(, "items": [)" + items + "]}");
}

/// A bitmap of blocks of colour, one bitmap pixel to a pixel of the page, so that librsvg, which smooths a bitmap it
/// turns, differs from the screen only along the blocks' edges: upright at the top left, and turned by `transform`
/// (an object transform when `object` is set, else a group's) about the page's middle.
std::string turnedBitmap(const std::string& transform, bool object = false, int imageFlags = 0) {
  constexpr int kWidth = 96, kHeight = 64, kBlock = 16, kUnitsPerPixel = 15;
  const int colors[] = {0x0000C0, 0xC0C000, 0x00C000, 0x8040C0, 0xC00000, 0x00C0C0};
  std::string pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels += (pixels.empty() ? "" : ", ") + std::to_string(colors[(x / kBlock + 2 * (y / kBlock)) % 6]);
  const auto bitmap = [&](int left, int top) {
    return R"(["InlineBitmap", {"rect": [)" + std::to_string(left) + ", " + std::to_string(top) + ", " +
           std::to_string(left + kWidth * kUnitsPerPixel) + ", " + std::to_string(top + kHeight * kUnitsPerPixel) +
           R"(], "width": 96, "height": 64, "bitsPerPixel": 32, "pixels": [)" + pixels + "]}]";
  };
  const std::string turned = bitmap(2160, 960);
  const std::string items =
      bitmap(200, 200) + ", " +
      (object ? R"(["ObjectTransform", {"transforms": [)" + transform + "]}], " + turned
              : R"(["Group", {"rect": [0, 0, 5760, 2880], "transforms": [)" + transform + "]}, " + turned + "]");
  return page(
      R"(["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#E0E0E0"}], ["Rectangle", [0, 0, 5760, 2880]], )" +
          items,
      imageFlags);
}

/// Filled rectangles beside a rectangle, after a turned group, and in a colour of the palette.
const char* const kFilledRectangles = R"(["Palette", ["#FF8800", "#00AA00"]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [200, 500, 1800, 1500]],
    ["FilledRectangle", {"rect": [2000, 500, 3600, 1500], "color": "#0000C0"}],
    ["Group", {"rect": [0, 0, 5760, 2880], "transforms": [{"origin": [1000, 2000], "angle": 450}]},
     ["Rectangle", [500, 1800, 1500, 2200]]],
    ["FilledRectangle", {"rect": [3800, 500, 5400, 1500], "color": 16777217}],
    ["SelectBrush", {"color": "#808080"}], ["Rectangle", [4000, 2000, 5000, 2600]])";

/// A quarter from 0 to 90 degrees of an arc, a pie and a chord, each with a mark at the corner it should face.
const char* const kArcAngles =
    R"(["SelectPen", {"width": 60, "color": "#000080"}], ["SelectBrush", {"color": "#80C0FF"}],
    ["ArcAngle", {"rect": [200, 400, 1800, 2400], "angle1": 0, "angle2": 900}],
    ["PieAngle", {"rect": [2000, 400, 3600, 2400], "angle1": 0, "angle2": 900}],
    ["ChordAngle", {"rect": [3800, 400, 5600, 2400], "angle1": 0, "angle2": 900}],
    ["SelectPen", {"style": 5}], ["SelectBrush", {"color": "#FF0000"}], ["Rectangle", [1700, 300, 1800, 400]],
    ["Rectangle", [3500, 300, 3600, 400]], ["Rectangle", [5500, 300, 5600, 400]])";

/// Broad lines with arrow heads at both ends in each cap and join, and hairlines with small line ends.
const char* const kArrows = R"(
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 0, "join": 0, "lineEnd": 1, "lineStart": 2}],
    ["Line", {"from": [600, 300], "to": [3000, 300]}],
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 1, "join": 2, "lineEnd": 1, "lineStart": 2}],
    ["Line", {"from": [600, 900], "to": [3000, 900]}],
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 2, "join": 2, "lineEnd": 1, "lineStart": 2}],
    ["Line", {"from": [600, 1500], "to": [3000, 1500]}],
    ["SelectPenEx", {"width": 0, "color": "#000000", "lineEnd": 1, "lineStart": 3}],
    ["Line", {"from": [3600, 300], "to": [5400, 300]}],
    ["SelectPenEx", {"width": 0, "color": "#000000", "lineEnd": 5, "lineStart": 4}],
    ["Line", {"from": [3600, 900], "to": [5400, 1500]}],
    ["SelectPenEx", {"width": 100, "color": "#008000", "cap": 1, "lineEnd": 5, "lineStart": 4}],
    ["Line", {"from": [3600, 2000], "to": [5400, 2400]}])";

/// Broad lines whose heads are no wider than they are, in each cap, and broad lines into open arrows.
const char* const kNarrowArrows = R"(
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 0, "lineEnd": 257, "lineStart": 258}],
    ["Line", {"from": [300, 300], "to": [2600, 300]}],
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 1, "lineEnd": 257, "lineStart": 261}],
    ["Line", {"from": [300, 900], "to": [2600, 900]}],
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 2, "lineEnd": 65793, "lineStart": 258}],
    ["Line", {"from": [300, 1500], "to": [2600, 1500]}],
    ["SelectPenEx", {"width": 200, "color": "#004080", "cap": 0, "lineEnd": 5, "lineStart": 5}],
    ["Line", {"from": [3200, 600], "to": [5400, 600]}],
    ["SelectPenEx", {"width": 150, "color": "#004080", "cap": 1, "lineEnd": 5}],
    ["Line", {"from": [3400, 2500], "to": [5200, 1400]}])";

/// An arc, a pie and a chord whose start and end lie in one direction: each the whole ellipse, the pie with a radius.
const char* const kClosedArcs = R"(["SelectPen", {"width": 40, "color": "#000080"}],
    ["SelectBrush", {"color": "#80C0FF"}],
    ["Arc", {"rect": [200, 400, 1800, 2400], "start": [1800, 1400], "end": [1800, 1400]}],
    ["Pie", {"rect": [2000, 400, 3600, 2400], "start": [3600, 1400], "end": [3600, 1400]}],
    ["Chord", {"rect": [3800, 400, 5600, 2400], "start": [4700, 0], "end": [4700, 0]}])";

/// Arcs, pies and chords by equal angles, angles a whole turn apart and radius points in one direction: each the
/// whole ellipse, the pies with a radius.
const char* const kClosedAngleArcs = R"(["SelectPen", {"width": 40, "color": "#000080"}],
    ["SelectBrush", {"color": "#80C0FF"}],
    ["ArcAngle", {"rect": [200, 200, 1800, 1400], "angle1": 450, "angle2": 450}],
    ["PieAngle", {"rect": [2000, 200, 3600, 1400], "angle1": 450, "angle2": 450}],
    ["ChordAngle", {"rect": [3800, 200, 5600, 1400], "angle1": 450, "angle2": 4050}],
    ["ArcAngleClockwise", {"rect": [200, 1600, 1800, 2800], "angle1": 900, "angle2": 900}],
    ["PieRadii", {"points": [2800, 2200, 3600, 2200, 2800, 1600, 3000, 2000, 3200, 1800]}],
    ["ChordRadii", {"points": [4700, 2200, 5600, 2200, 4700, 1600, 5000, 2200, 5200, 2200]}])";

/// Rectangles and ellipses of no width or no height, and polys and curves whose points coincide: lines and dots.
const char* const kDegenerateShapes = R"(["SelectPen", {"width": 80, "color": "#000080"}],
    ["SelectBrush", {"color": "#80C0FF"}], ["Rectangle", [300, 300, 300, 1500]], ["Rectangle", [600, 300, 1800, 300]],
    ["Ellipse", [2000, 300, 2000, 1500]], ["Ellipse", [2400, 800, 3600, 800]],
    ["StartPoly", 2], ["Points", [[4000, 800], [4000, 800], [4000, 800]]], ["EndPoly"],
    ["StartPoly", 1], ["Points", [[4400, 800], [4400, 800], [4400, 800]]], ["EndPoly"],
    ["StartPoly", 3], ["Points", [[4000, 1800], [4000, 1800], [4000, 1800], [4000, 1800]]], ["EndPoly"],
    ["StartPoly", 4], ["Points", [[4400, 1800], [4400, 1800], [4400, 1800], [4400, 1800]]], ["EndPoly"],
    ["Line", {"from": [4800, 800], "to": [4800, 800]}])";

/// An arc over the top of an ellipse four thousand million units wide, and a line and a polyline to the ends of the
/// integer range: what of them lies on the page draws in every reader.
const char* const kExtremeCoordinates = R"(["SelectPen", {"width": 60, "color": "#000080"}],
    ["ArcAngle", {"rect": [-1999996400, 1000, 2000003600, 2000], "angle1": 0, "angle2": 1800}],
    ["SelectPen", {"width": 60, "color": "#800000"}],
    ["Line", {"from": [-2147483648, -2147483648], "to": [2147483647, 2147483647]}],
    ["SelectPen", {"width": 60, "color": "#008000"}],
    ["StartPoly", 1], ["Points", [[300, 2700], [2147483647, 2147483647]]], ["EndPoly"])";

/// A rounded rectangle over the whole integer range, which covers the page.
const char* const kWholeRangeRoundRect = R"(["SelectBrush", {"color": "#80C0FF"}],
    ["RoundRect", {"rect": [-2147483648, -2147483648, 2147483647, 2147483647], "width": 400, "height": 400}])";

/// A large Bezier arch with an arrow head and a stealth tail.
const char* const kCurveArrows = R"(["SelectPenEx", {"width": 60, "color": "#004080", "lineEnd": 1, "lineStart": 2}],
    ["StartPoly", 3], ["Points", [[300, 2700], [300, -1500], [5400, -1500], [5400, 2700]]], ["EndPoly"])";

/// A staircase of relative lines and a relative polyline, both from a current position set before.
const char* const kRelativePoints = R"(["SelectPen", {"width": 60, "color": "#008000"}],
    ["CPSet", [3000, 1000]], ["PointRelation", 1], ["CPLine", [2000, 0]], ["CPLine", [0, 1000]],
    ["StartPoly", 7], ["Points", [[-1000, 0], [0, -400]]], ["EndPoly"])";
/// A square clip drawn through, then an ellipse united with it, and the page filled under the two.
/// A rounded rectangle, a pie, a chord and a turned ellipse, as a stroked and filled path and as a clip region.
const std::string kCurvedFigures = R"(["SelectPen", {"width": 40, "color": "#008000"}],
    ["SelectBrush", {"color": "#C00000"}],
    ["Path", {}, ["RoundRect", {"rect": [200, 200, 1600, 1200], "width": 400, "height": 300}],
      ["Pie", {"rect": [1800, 200, 3000, 1400], "start": [3000, 800], "end": [2400, 200]}],
      ["Chord", {"rect": [3200, 200, 4400, 1400], "start": [4400, 800], "end": [3800, 200]}],
      ["EllipseRadii", {"values": [5000, 800, 5500, 500, 4800, 1100]}]],
    ["DrawPath", {"flags": 3}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["RoundRect", {"rect": [200, 1600, 1600, 2600], "width": 400, "height": 300}],
      ["Pie", {"rect": [1800, 1500, 3000, 2700], "start": [3000, 2100], "end": [2400, 1500]}],
      ["Chord", {"rect": [3200, 1500, 4400, 2700], "start": [4400, 2100], "end": [3800, 1500]}],
      ["EllipseRadii", {"values": [5000, 2100, 5500, 1800, 4800, 2400]}]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";

/// The outline alone of a path of a rectangle and an ellipse, under a wide pen with square ends and mitred corners.
const std::string kClosedOutlines = R"(["SelectPenEx", {"width": 200, "color": "#008000", "cap": 2, "join": 1}],
    ["Path", {}, ["Rectangle", [400, 400, 2400, 2400]], ["Ellipse", [3200, 400, 5200, 2400]]],
    ["DrawPath", {"flags": 1}])";

/// Lines a little thinner than two pixels in each of the device styles, on whole pixels, each drawn thrice so that
/// its pattern weighs on the page: the pattern repeats in units of two pixels, not of the pen's width.
std::string hairlineDashes() {
  std::string items;
  for (int style = 1; style <= 4; ++style) {
    items += std::string(items.empty() ? "" : ", ") + R"(["SelectPen", {"style": )" + std::to_string(style) +
             R"(, "width": 29, "color": "#000000"}])";
    for (int line = 0; line < 3; ++line) {
      const std::string y = std::to_string(300 + (style - 1) * 600 + line * 90);
      items += R"(, ["Line", {"from": [200, )" + y + R"(], "to": [5600, )" + y + "]}]";
    }
  }
  return items;
}

/// A rectangle in a group scaled four by a half and an ellipse in one scaled two by a half and turned, both under a
/// wide pen that must keep its width along every side.
const std::string kUnevenScales =
    R"(["SelectPen", {"width": 60, "color": "#008000"}], ["SelectBrush", {"color": "#FFE0C0"}],
    ["Group", {"rect": [0, 0, 5760, 2880], "transforms": [{"origin": [300, 300], "scale": [262140, 32768]}]},
      ["Rectangle", [300, 300, 800, 3000]]],
    ["Group", {"rect": [0, 0, 5760, 2880],
               "transforms": [{"origin": [3500, 1400], "angle": 300, "scale": [131070, 32768]}]},
      ["Ellipse", [3000, 600, 4000, 2200]]])";

/// A plain polyline and decorated lines, a polyline, a line and a curve with arrow heads, in a group scaled two by a
/// half: every one keeps the pen's width, heads included.
const std::string kUnevenDecoratedLines = R"(["Group", {"rect": [0, 0, 5760, 2880],
      "transforms": [{"origin": [0, 0], "scale": [131070, 32768]}]},
    ["SelectPen", {"width": 60, "color": "#000000"}],
    ["StartPoly", 1], ["Points", [[200, 400], [1200, 400], [1200, 1600]]], ["EndPoly"],
    ["SelectPenEx", {"width": 60, "color": "#C00000", "lineEnd": 1}],
    ["StartPoly", 1], ["Points", [[200, 2400], [1200, 2400], [1200, 3600]]], ["EndPoly"],
    ["Line", {"from": [1500, 400], "to": [2600, 400]}],
    ["StartPoly", 3], ["Points", [[1500, 5000], [1500, 2000], [2600, 2000], [2600, 5000]]], ["EndPoly"]])";

/// Every hatch style, one in a group turned by 30 degrees, a cross with translucent lines over an opaque background
/// and a diagonal cross over a translucent one: a hatch turns and mirrors with its page and its group.
const std::string kHatches = R"(["SelectPen", {"style": 5}],
    ["SelectBrush", {"style": 2, "color": "#000080", "hatch": 1}], ["Rectangle", [100, 100, 1800, 1300]],
    ["SelectBrush", {"style": 2, "color": "#800000", "hatch": 2}], ["Rectangle", [2000, 100, 3700, 1300]],
    ["SelectBrush", {"style": 2, "color": "#008000", "hatch": 3}], ["Rectangle", [3900, 100, 5600, 1300]],
    ["Group", {"rect": [0, 0, 5760, 2880], "transforms": [{"origin": [950, 2100], "angle": 300}]},
      ["SelectBrush", {"style": 2, "color": "#000000", "hatch": 4}], ["Rectangle", [300, 1600, 1600, 2600]]],
    ["SelectBrushEx", {"style": 2, "color": "#0000C0", "hatch": 5, "alpha": 128, "backgroundAlpha": 0}],
    ["Rectangle", [2000, 1500, 3700, 2700]],
    ["SelectBrushEx", {"style": 2, "color": "#C00000", "hatch": 6, "alpha": 0, "backgroundAlpha": 128}],
    ["Ellipse", [3900, 1500, 5600, 2700]])";

/// A hatched path of an ellipse and a rectangle, a rounded rectangle and a pie, in a group turned by 30 degrees: the
/// path's hatch turns with the group as the shapes' do.
const std::string kTurnedHatchedPath = R"(["SelectPen", {"width": 30, "color": "#000000"}],
    ["SelectBrush", {"style": 2, "color": "#008000", "hatch": 1}],
    ["Group", {"rect": [0, 0, 5760, 2880], "transforms": [{"origin": [2880, 1440], "angle": 300}]},
      ["Path", {}, ["Ellipse", [500, 500, 2500, 2400]], ["Rectangle", [3000, 400, 5400, 2500]]],
      ["DrawPath", {"flags": 3}],
      ["RoundRect", {"rect": [2600, 1000, 3200, 1800], "width": 200, "height": 200}],
      ["PieAngle", {"rect": [4000, 1800, 5000, 2800], "angle1": 0, "angle2": 900}]])";

/// Gradients in shapes with an outline, in groups that scale unequally and slant: the shapes are laid out on the page
/// so that their outlines keep the pen's width, and their gradients stay in their own boxes under the groups.
const std::string kUnevenGradients =
    R"(["SelectPen", {"width": 30, "color": "#000000"}],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF", "extra": [0, 0, 0, 30, 2, 0, 255, 0, 100, 16711680, 0]}],
    ["Group", {"rect": [0, 0, 5760, 2880], "transforms": [{"origin": [300, 300], "scale": [196605, 32768]}]},
      ["Rectangle", [300, 300, 1000, 3000]]],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF",
                       "extra": [1, 20, 30, 0, 4, 0, 16777215, 0, 60, 16777215, 0, 60, 12582912, 0, 100, 12582912, 0]}],
    ["Group", {"rect": [0, 0, 5760, 2880],
               "transforms": [{"origin": [3500, 1400], "angle": 300, "scale": [131070, 32768]}]},
      ["Ellipse", [2700, 500, 4300, 2300]]])";

/// A clip of two ellipses, which SVG keeps as arcs on every page, and the page filled through it in two colours.
const std::string kEllipseClip = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["Ellipse", [200, 200, 2600, 1600]], ["Ellipse", [3000, 1000, 5600, 2700]]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [0, 0, 1500, 2880]])";

/// Linear gradients at 30, 200 and 45 degrees, which a turned or mirrored page must turn or mirror with their boxes.
const std::string kObliqueGradients = R"(["SelectPen", {"style": 5}],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF", "extra": [0, 20, 0, 30, 2, 0, 255, 0, 100, 16711680, 0]}],
    ["Rectangle", [200, 200, 2600, 2600]],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF", "extra": [0, 0, 0, 200, 2, 0, 255, 0, 100, 16711680, 0]}],
    ["Rectangle", [3000, 200, 5600, 1400]],
    ["SelectBrushEx", {"style": "gradient", "color": "#FFFFFF", "extra": [0, 0, 0, 45, 2, 0, 65280, 0, 100, 16711680, 0]}],
    ["Rectangle", [3000, 1600, 5600, 2600]])";

/// A square clip replaced by a union that does not keep it: the page shows through the ellipse alone.
const std::string kUnionReplacing = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["Rectangle", [200, 200, 2600, 2600]]]],
    ["ClipRegion", {"mode": 2}, ["Path", {}, ["Ellipse", [3000, 200, 5400, 2600]]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";

/// A clip that reaches past the page's left and top edges, copied and united, and a callout at its left edge whose
/// pointer leaves the page: a window shows them on the page alone.
const std::string kClipPastThePage = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["Ellipse", [-1000, -1000, 2000, 2000]]]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Rectangle", [-800, 2200, 6800, 3600]]]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [-2000, -2000, 8000, 4000]])";
const std::string kPointerPastThePage = R"(["SelectPen", {"width": 30, "color": "#1F3864"}],
    ["SelectBrush", {"color": "#4472C4"}], ["PresetShape", {"type": 887, "rect": [300, 600, 2800, 2200]}])";

const std::string kUnionAfterDrawing = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["Rectangle", [200, 200, 2600, 2600]]]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [400, 400, 1400, 1400]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Ellipse", [3000, 200, 5400, 2600]]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";

/// A square, an ellipse and a square drawn the other way round, united into one clip where they overlap.
const std::string kOverlappingUnion = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["Rectangle", [200, 200, 2600, 2600]]]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Ellipse", [1800, 600, 4200, 2400]]]],
    ["ClipRegion", {"mode": 18},
     ["Path", {}, ["StartPoly", 2], ["Points", [[3800, 1000], [3800, 2700], [5600, 2700], [5600, 1000]]], ["EndPoly"]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";

/// Squares with square holes, even-odd, united with an ellipse across the first one's hole and its frame.
const std::string kUnionWithHoles = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5},
     ["Path", {}, ["Rectangle", [200, 200, 3000, 2700]], ["Rectangle", [800, 800, 2400, 2100]]]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Ellipse", [1000, 600, 2200, 2300]]]],
    ["ClipRegion", {"mode": 18},
     ["Path", {}, ["Rectangle", [3400, 400, 5600, 2600]], ["Rectangle", [3900, 900, 5100, 2100]]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";

/// A bow tie and a five-pointed star, even-odd, each united with a rectangle across it, where a reader that joins a
/// clip's paths into one would leave the overlaps out.
const std::string kUnionOfCrossingFigures = R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5},
     ["Path", {}, ["StartPoly", 2], ["Points", [[200, 200], [2600, 2600], [2600, 200], [200, 2600]]], ["EndPoly"]]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Rectangle", [1000, 1000, 2000, 2800]]]],
    ["ClipRegion", {"mode": 18},
     ["Path", {}, ["StartPoly", 2],
      ["Points", [[4300, 100], [5070, 2500], [3020, 1020], [5580, 1020], [3530, 2500]]], ["EndPoly"]]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Rectangle", [3900, 1200, 4700, 2800]]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";

/// A five-pointed star that winds twice around its middle, filled nonzero, taken exclusively with a rounded rectangle
/// and from a square: its middle is in the star's region, and so out of both clips.
const std::string kWindingStarClips = R"(["SelectPen", {"style": 5}], ["PolyFillMode", 2],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["RoundRect", {"rect": [300, 300, 2600, 2600], "width": 600,
      "height": 600}]]],
    ["ClipRegion", {"mode": 19},
     ["Path", {}, ["StartPoly", 2], ["Points", [[1450, 100], [2220, 2500], [170, 1020], [2730, 1020], [680, 2500]]],
      ["EndPoly"]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 2880, 2880]],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["Rectangle", [3000, 100, 5700, 2800]]]],
    ["ClipRegion", {"mode": 20},
     ["Path", {}, ["StartPoly", 2], ["Points", [[4350, 100], [5120, 2500], [3070, 1020], [5630, 1020], [3580, 2500]]],
      ["EndPoly"]]],
    ["SelectBrush", {"color": "#C00000"}], ["Rectangle", [2880, 0, 5760, 2880]])";

/// A clip united from a disc and a ring whose outer edge has many corners, crossing it.
std::string manyCorneredUnion() {
  constexpr int kCorners = 6000;
  constexpr double kRadius = 1300;
  std::string points;
  for (int i = 0; i < kCorners; ++i) {
    const double angle = 2 * std::numbers::pi * i / kCorners;
    points += (i ? ", [" : "[") + std::to_string(static_cast<int>(2900 + kRadius * std::cos(angle))) + ", " +
              std::to_string(static_cast<int>(1440 + kRadius * std::sin(angle))) + "]";
  }
  return R"(["SelectPen", {"style": 5}],
    ["ClipRegion", {"mode": 5}, ["Path", {}, ["StartPoly", 2], ["Points", [)" +
         points + R"(]], ["EndPoly"], ["Ellipse", [2300, 840, 3500, 2040]]]],
    ["ClipRegion", {"mode": 18}, ["Path", {}, ["Ellipse", [300, 900, 2500, 2000]]]],
    ["SelectBrush", {"color": "#0000C0"}], ["Rectangle", [0, 0, 5760, 2880]])";
}

struct Road {
  const char* name;
  std::string document;
  std::optional<int> page;
  /// The PNG is reduced below the page's own size, at which a window shows it, so the two are not held together.
  bool reducedOnPng = false;
  /// Also drawn at three times the page's own size, where what the roads size apart shows.
  bool enlarged = false;
};

const std::vector<Road> kRoads = {
    {"plain", oneSection(asymmetricPage(0))},
    {"mirrored-y", oneSection(asymmetricPage(0x4))},
    {"mirrored-x", oneSection(asymmetricPage(0x8))},
    {"turned-quarter", oneSection(asymmetricPage(0x80))},
    {"turned-half", oneSection(asymmetricPage(0x100))},
    {"turned-three-quarters", oneSection(asymmetricPage(0x200))},
    // Without a resolution, where the engine chooses one, and a slide, which it shows at most ten inches wide.
    {"no-resolution",
     oneSection(R"({"type": 6, "rect": [0, 0, 14400, 7200], "items": [["Ellipse", [0, 0, 14400, 7200]]]})")},
    {"slide", oneSection(R"({"type": 7, "rect": [0, 0, 1440, 720], "items": [["Ellipse", [0, 0, 1440, 720]]]})"),
     std::nullopt, true},
    {"radial-mirrored", oneSection(radialGradient(R"({"origin": [4200, 1400], "scale": [-65535, 65535]})"))},
    {"radial-turned", oneSection(radialGradient(R"({"origin": [4200, 1400], "angle": 900})"))},
    {"radial-turned-30", oneSection(radialGradient(R"({"origin": [4200, 1400], "angle": 300})", kSharpStops))},
    {"radial-turned-45", oneSection(radialGradient(R"({"origin": [4200, 1400], "angle": 450})", kSharpStops))},
    {"frame-mirrored-x", framedDrawing(0x8)},
    {"frame-mirrored-both", framedDrawing(0xC)},
    {"frame-turned", framedDrawing(0x80)},
    {"object-turned-a-quarter", turnedObject(R"("flags": 64)")},
    {"object-turned-half", turnedObject(R"("flags": 128)")},
    {"object-turned-three-quarters", turnedObject(R"("flags": 256)")},
    {"object-flipped-top-to-bottom", turnedObject(R"("flags": 512)")},
    {"object-flipped-left-to-right", turnedObject(R"("flags": 1024)")},
    {"object-flipped-and-turned", turnedObject(R"("flags": 1088)")},
    {"object-rotated-30", turnedObject(R"("rotation": 300)")},
    {"object-turned-a-quarter-mirrored-x", turnedObject(R"("flags": 64)", 0x8)},
    {"object-flipped-left-to-right-turned", turnedObject(R"("flags": 1024)", 0x80)},
    {"object-rotated-30-mirrored-y", turnedObject(R"("rotation": 300)", 0x4)},
    {"frame-grayscale", framedDrawing(0, kGrayscale)},
    {"frame-duotone-mirrored-x", framedDrawing(0x8, kDuotone)},
    {"frame-luminance-turned", framedDrawing(0x80, kLuminance)},
    {"filled-rectangles", page(kFilledRectangles)},
    {"filled-rectangles-mirrored-y", page(kFilledRectangles, 0x4)},
    {"filled-rectangles-turned", page(kFilledRectangles, 0x80)},
    {"relative-points", page(kRelativePoints)},
    {"arc-angles", page(kArcAngles)},
    {"arrows", page(kArrows)},
    {"narrow-arrows", page(kNarrowArrows)},
    {"narrow-arrows-turned", page(kNarrowArrows, 0x80)},
    {"closed-arcs", page(kClosedArcs)},
    {"curve-arrows", page(kCurveArrows)},
    {"curve-arrows-mirrored-x", page(kCurveArrows, 0x8)},
    {"degenerate-shapes", page(kDegenerateShapes)},
    {"degenerate-shapes-mirrored-x", page(kDegenerateShapes, 0x8)},
    {"whole-range-round-rectangle", page(kWholeRangeRoundRect)},
    {"extreme-coordinates", page(kExtremeCoordinates), std::nullopt, false, true},
    {"extreme-coordinates-mirrored-x", page(kExtremeCoordinates, 0x8), std::nullopt, false, true},
    {"closed-arcs-turned", page(kClosedArcs, 0x80)},
    {"closed-angle-arcs", page(kClosedAngleArcs)},
    {"bitmap-turned-30", turnedBitmap(R"({"origin": [2880, 1440], "angle": 300})")},
    {"bitmap-turned-45-by-its-object", turnedBitmap(R"({"origin": [2880, 1440], "angle": 450})", true)},
    {"bitmap-turned-quarter", turnedBitmap(R"({"origin": [2880, 1440], "angle": 900})")},
    {"bitmap-turned-30-mirrored-x", turnedBitmap(R"({"origin": [2880, 1440], "angle": 300})", false, 0x8)},
    {"bitmap-turned-45-on-a-turned-page", turnedBitmap(R"({"origin": [2880, 1440], "angle": 450})", false, 0x80)},
    {"closed-angle-arcs-mirrored-y", page(kClosedAngleArcs, 0x4)},
    {"arrows-mirrored-y", page(kArrows, 0x4)},
    {"arc-angles-mirrored-y", page(kArcAngles, 0x4)},
    {"arc-angles-mirrored-x", page(kArcAngles, 0x8)},
    {"union-clip-after-drawing", page(kUnionAfterDrawing)},
    {"union-clip-after-drawing-turned", page(kUnionAfterDrawing, 0x200)},
    {"curved-figures", page(kCurvedFigures)},
    {"curved-figures-mirrored-y", page(kCurvedFigures, 0x4)},
    {"curved-figures-turned", page(kCurvedFigures, 0x80)},
    {"closed-outlines", page(kClosedOutlines)},
    {"image-tiles", imageTiles(0)},
    {"image-tiles-mirrored-x", imageTiles(0x8)},
    {"image-tiles-turned", imageTiles(0x80)},
    {"image-tiles-of-the-graphics-size", imageTiles(0, "3, 999, 999", kTileDpi)},
    {"image-tiles-of-the-graphics-width", imageTiles(0, "1, 999, 64", kTileDpi)},
    {"image-tiles-of-the-graphics-height-mirrored-y", imageTiles(0x4, "2, 64, 999", kTileDpi)},
    {"drawing-tiles", drawingTiles(0)},
    {"drawing-tiles-of-the-drawings-width", drawingTiles(0, "1, 999, 300")},
    {"drawing-tiles-mirrored-y", drawingTiles(0x4)},
    {"drawing-tiles-turned-three-quarters", drawingTiles(0x200)},
    // A tile that fills the shape turns with the page as the shape does, and fits the shape as it lay unturned.
    {"drawing-tiles-filling-the-shape-turned", drawingTiles(0x80, "48, 600, 300")},
    {"drawing-tiles-of-the-shapes-height-turned", drawingTiles(0x200, "16, 600, 300")},
    {"thin-dashes", page(hairlineDashes())},
    {"uneven-scales", page(kUnevenScales)},
    {"uneven-scales-mirrored-y", page(kUnevenScales, 0x4)},
    {"uneven-scales-turned", page(kUnevenScales, 0x200)},
    {"uneven-decorated-lines", page(kUnevenDecoratedLines), std::nullopt, false, true},
    {"uneven-decorated-lines-turned", page(kUnevenDecoratedLines, 0x80), std::nullopt, false, true},
    {"hatches", page(kHatches), std::nullopt, false, true},
    {"hatches-turned-quarter", page(kHatches, 0x80), std::nullopt, false, true},
    {"hatches-mirrored-x", page(kHatches, 0x8), std::nullopt, false, true},
    {"hatches-mirrored-y-turned-half", page(kHatches, 0x10C), std::nullopt, false, true},
    {"hatches-in-a-frame", framedHatch(0), std::nullopt, false, true},
    {"hatched-path-turned", page(kTurnedHatchedPath), std::nullopt, false, true},
    {"hatched-path-turned-on-a-mirrored-page", page(kTurnedHatchedPath, 0x8)},
    {"hatches-in-a-frame-mirrored-x", framedHatch(0x8), std::nullopt, false, true},
    {"uneven-gradients", page(kUnevenGradients)},
    {"uneven-gradients-mirrored-x", page(kUnevenGradients, 0x8)},
    {"ellipse-clip-mirrored-x", page(kEllipseClip, 0x8)},
    {"ellipse-clip-turned-half", page(kEllipseClip, 0x100)},
    {"oblique-gradients-mirrored-y", page(kObliqueGradients, 0x4)},
    {"oblique-gradients-mirrored-x", page(kObliqueGradients, 0x8)},
    {"oblique-gradients-mirrored-both", page(kObliqueGradients, 0xC)},
    {"oblique-gradients-turned-half", page(kObliqueGradients, 0x100)},
    {"union-replacing-the-clip", page(kUnionReplacing)},
    {"overlapping-union", page(kOverlappingUnion)},
    {"overlapping-union-turned", page(kOverlappingUnion, 0x80)},
    {"union-with-holes", page(kUnionWithHoles)},
    {"union-with-holes-mirrored-y", page(kUnionWithHoles, 0x4)},
    {"union-with-holes-turned", page(kUnionWithHoles, 0x80)},
    {"union-of-crossing-figures", page(kUnionOfCrossingFigures)},
    {"union-of-crossing-figures-mirrored-x", page(kUnionOfCrossingFigures, 0x8)},
    {"many-cornered-union", page(manyCorneredUnion())},
    {"winding-star-clips", page(kWindingStarClips), std::nullopt, false, true},
    {"winding-star-clips-turned", page(kWindingStarClips, 0x80)},
    {"clip-past-the-page", page(kClipPastThePage)},
    {"clip-past-the-page-turned", page(kClipPastThePage, 0x80)},
    {"pointer-past-the-page", page(kPointerPastThePage)},
    {"pointer-past-the-page-mirrored-x", page(kPointerPastThePage, 0x8)},
    {"many-runs", boxes(4)},
    {"runs-of-one", boxes(1)},
    // Sections of the host's own kinds stand between the pages and are left out.
    // A page is a section that the walk counts and draws: neither a skipped section nor speaker notes is one.
    {"after-a-skipped-section",
     R"({"sections": [{"type": 6, "flags": 1, "rect": [0, 0, 5760, 2880], "dpi": [1440, 1440], "items": []}, )" +
         asymmetricPage(0x8) + "]}",
     1},
    {"after-speaker-notes",
     R"({"sections": [)" + asymmetricPage(0) +
         R"(, {"type": 7, "flags": 8, "rect": [0, 0, 1, 1], "items": [["Text", "notes"]]}, )" + asymmetricPage(0x8) +
         "]}",
     2},
    {"host-sections-page-2",
     R"({"sections": [{"type": 2, "items": []}, )" + asymmetricPage(0) + R"(, {"type": 9, "items": []}, )" +
         asymmetricPage(0x8) + "]}",
     2},
    {"host-sections-page-4",
     R"({"sections": [{"type": 2, "items": []}, )" + asymmetricPage(0) + R"(, {"type": 9, "items": []}, )" +
         asymmetricPage(0x8) + "]}",
     4},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

/// A case's name as a test's: its dashes become underscores.
template <typename Param>
std::string testName(const testing::TestParamInfo<Param>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

/// A test of documents drawn by the command in a directory of its own, which it removes when done.
template <typename Param>
class DrawingTest : public testing::TestWithParam<Param> {
protected:
  void SetUp() override { fs::create_directories(work_); }
  void TearDown() override { fs::remove_all(work_); }

  /// Writes the document beside `output` and draws it there with any further arguments; false with a test failure
  /// when that fails.
  bool drawDocument(const std::string& document, const fs::path& output, std::vector<std::string> more) {
    const fs::path written = fs::path(output).replace_extension(".json");
    std::ofstream(written) << document;
    std::vector<std::string> arguments = {"render", written, "-o", output};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::string said;
    if (pictures::garvel(arguments, &said) == 0) return true;
    ADD_FAILURE() << output.filename() << ": " << said;
    return false;
  }

  /// The page as a window a little larger than it shows it, whole at its own size and in the middle: the window's
  /// middle, of the page's size. Null with a test failure when drawing fails; a test failure too for any pixel drawn
  /// on the margin around the page.
  pictures::Surface window(const std::string& document, int width, int height, std::vector<std::string> more = {}) {
    const std::string size =
        std::to_string(width + 2 * kWindowMargin) + "x" + std::to_string(height + 2 * kWindowMargin);
    more.insert(more.end(), {"--window", size});
    if (!drawDocument(document, work_ / "window.png", std::move(more))) return nullptr;
    const pictures::Surface shown = pictures::readPng(work_ / "window.png");
    if (shown == nullptr) return nullptr;
    const GDIRECTtag page{kWindowMargin, kWindowMargin, kWindowMargin + width, kWindowMargin + height};
    EXPECT_EQ(pictures::pixelsUnlikeOutside(shown.get(), page, kMarginColour), 0) << "pixels drawn on the margin";
    return pictures::crop(shown.get(), kWindowMargin, kWindowMargin, width, height);
  }

  const fs::path work_ = fs::temp_directory_path() / ("garvel-roads-" + std::to_string(::getpid()));
};

class ThreeRoads : public DrawingTest<Road> {
protected:
  /// Draws the road's document to `output` with any further arguments.
  bool draw(const fs::path& output, std::vector<std::string> more = {}) {
    if (GetParam().page) more.insert(more.begin(), {"--page", std::to_string(*GetParam().page)});
    return drawDocument(GetParam().document, output, std::move(more));
  }
};

TEST_P(ThreeRoads, DrawTheSamePageEveryWay) {
  ASSERT_TRUE(draw(work_ / "page.png"));
  ASSERT_TRUE(draw(work_ / "page.svg"));
  const pictures::Surface picture = pictures::readPng(work_ / "page.png");
  ASSERT_NE(picture, nullptr);
  const int width = pictures::width(picture.get());
  const int height = pictures::height(picture.get());
  EXPECT_EQ(pictures::svgSize(work_ / "page.svg"), (GDIPOINTtag{width, height})) << "the SVG's size";
  const pictures::Surface drawing = pictures::rasterize(work_ / "page.svg", width, height);
  ASSERT_NE(drawing, nullptr);
  EXPECT_LE(pictures::differingShare(picture.get(), drawing.get()), pictures::kDifferingShare) << "PNG and SVG";

  if (GetParam().enlarged) {
    const int wide = kEnlargement * width;
    ASSERT_TRUE(draw(work_ / "enlarged.png", {"--width", std::to_string(wide)}));
    const pictures::Surface enlarged = pictures::readPng(work_ / "enlarged.png");
    ASSERT_NE(enlarged, nullptr);
    const pictures::Surface enlargedSvg =
        pictures::rasterize(work_ / "page.svg", pictures::width(enlarged.get()), pictures::height(enlarged.get()));
    ASSERT_NE(enlargedSvg, nullptr);
    EXPECT_LE(pictures::differingShare(enlarged.get(), enlargedSvg.get()), pictures::kDifferingShare)
        << "PNG and SVG enlarged";
  }

  if (GetParam().reducedOnPng) return;
  std::vector<std::string> more;
  if (GetParam().page) more = {"--page", std::to_string(*GetParam().page)};
  const pictures::Surface page = window(GetParam().document, width, height, more);
  ASSERT_NE(page, nullptr);
  EXPECT_LE(pictures::differingShare(picture.get(), page.get()), pictures::kDifferingShare) << "PNG and window";
}

INSTANTIATE_TEST_SUITE_P(Documents, ThreeRoads, testing::ValuesIn(kRoads), testName<Road>);

/// A column chart with a title, axis labels and a legend, on a page of 6 by 4 inches.
const char* const kTitledChart = R"(["Chart", ["GraphType", 2], ["GraphSubtype", 33], ["GraphForm", 1],
    ["FrameAttributes", {"brush": {"style": 1}}],
    ["SelectFont", {"name": "Liberation Sans", "height": 320, "weight": 700}],
    ["Title", {"rect": [2000, 100, 6640, 500], "type": 0, "brush": {"style": 1}}, ["Label", "Revenue by region"]],
    ["SelectFont", {"name": "Liberation Sans", "height": 220, "weight": 400}],
    ["Legend", ["LegendFrame", {"brush": {"style": 1}}], ["LegendPosition", 16]],
    ["Axis", {"type": 0}, ["AxisClass", 1], ["Label", "Q1"], ["Label", "Q2"], ["Label", "Q3"]],
    ["Axis", {"type": 2}, ["AxisClass", 0]],
    ["Series", {"index": 0}, ["SeriesName", "North"], ["SeriesPlotAxis", 2], ["SeriesCatAxis", 0],
      ["SeriesBrush", {"color": "#4472C4"}], ["SeriesData", 30, 50, 40]],
    ["Series", {"index": 1}, ["SeriesName", "South"], ["SeriesPlotAxis", 2], ["SeriesCatAxis", 0],
      ["SeriesBrush", {"color": "#ED7D31"}], ["SeriesData", 40, 20, 10]]])";

/// A process diagram of three boxes joined by arrows, each box with its text, on a page of 7 by 2 inches.
const char* const kProcessDiagram = R"(["Diagram", {"id": 1, "rect": [0, 0, 10080, 2880]},
    ["Node", {"id": 1, "kind": 4}],
    ["Node", {"id": 100, "kind": 2}], ["Node", {"id": 200, "kind": 3}],
    ["Node", {"id": 10, "kind": 1, "parent": 1, "order": 0, "parTrans": 100, "sibTrans": 200}, "Gather"],
    ["Node", {"id": 101, "kind": 2}], ["Node", {"id": 201, "kind": 3}],
    ["Node", {"id": 11, "kind": 1, "parent": 1, "order": 1, "parTrans": 101, "sibTrans": 201}, "Sort"],
    ["Node", {"id": 102, "kind": 2}], ["Node", {"id": 202, "kind": 3}],
    ["Node", {"id": 12, "kind": 1, "parent": 1, "order": 2, "parTrans": 102, "sibTrans": 202}, "Ship"],
    ["Layout", {"type": 7},
      ["ColorStyle", {"id": 1}, ["FillColors", {"method": 2}, ["Palette", ["#4472C4", "#5B9BD5"]]]],
      ["ColorStyle", {"id": 2}, ["FillColors", {"method": 2}, ["Palette", ["#A5A5A5"]]]],
      ["LayoutNode", ["Algorithm", {"type": 6}],
        ["Constraint", ["AttrConstraintType", 35], ["AttrFor", 3], ["AttrForName", "node"],
          ["AttrRefConstraintType", 35], ["AttrFactor", 2400]],
        ["Constraint", ["AttrConstraintType", 16], ["AttrFor", 3], ["AttrForName", "node"],
          ["AttrRefConstraintType", 35], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 6000]],
        ["Constraint", ["AttrConstraintType", 35], ["AttrFor", 3], ["AttrForName", "sibTrans"],
          ["AttrRefConstraintType", 35], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 2500]],
        ["Constraint", ["AttrConstraintType", 16], ["AttrFor", 3], ["AttrForName", "sibTrans"],
          ["AttrRefConstraintType", 16], ["AttrRefFor", 3], ["AttrRefForName", "node"], ["AttrFactor", 4000]],
        ["Constraint", ["AttrConstraintType", 22], ["AttrFor", 3], ["AttrForName", "node"], ["AttrOperator", 1],
          ["AttrValue", 240000]],
        ["ForEach", ["AttrAxis", 3], ["AttrPointType", 5],
          ["LayoutNode", {"colorStyle": 1}, ["AttrName", "node"], ["Algorithm", {"type": 10}],
            ["Shape", ["Rectangle", [0, 0, 0, 0]]], ["PresOf", ["AttrAxis", 12]],
            ["Constraint", ["AttrConstraintType", 20], ["AttrRefConstraintType", 22], ["AttrFactor", 3000]],
            ["Constraint", ["AttrConstraintType", 25], ["AttrRefConstraintType", 22], ["AttrFactor", 3000]],
            ["Constraint", ["AttrConstraintType", 33], ["AttrRefConstraintType", 22], ["AttrFactor", 3000]],
            ["Constraint", ["AttrConstraintType", 6], ["AttrRefConstraintType", 22], ["AttrFactor", 3000]]],
          ["ForEach", ["AttrAxis", 7], ["AttrPointType", 11], ["AttrCount", 1],
            ["LayoutNode", {"colorStyle": 2}, ["AttrName", "sibTrans"], ["Algorithm", {"type": 9}],
              ["Shape", ["PresetShape", {"type": 833, "rect": [0, 0, 0, 0]}]]]]]]]])";

/// A chart or a diagram on a page of its size, plain or inside a group that halves it about the page's left top and
/// moves it to the page's middle.
struct GroupedContent {
  const char* name;
  const char* items;
  int width;
  int height;
  int imageFlags;
};

std::string contentPage(const GroupedContent& content, bool grouped) {
  const std::string rect = "[0, 0, " + std::to_string(content.width) + ", " + std::to_string(content.height) + "]";
  const std::string group = R"(["Group", {"rect": )" + rect + R"(, "transforms": [{"origin": [0, 0],
      "scale": [32768, 32768], "offset": [)" +
                            std::to_string(content.width / 4) + ", " + std::to_string(content.height / 4) + "]}]}, " +
                            content.items + "]";
  return oneSection(R"({"type": 6, "rect": )" + rect + R"(, "dpi": [1440, 1440], "imageFlags": )" +
                    std::to_string(content.imageFlags) + R"(, "items": [)" + (grouped ? group : content.items) + "]}");
}

const std::vector<GroupedContent> kGroupedContents = {
    {"chart", kTitledChart, 8640, 5760, 0},
    {"chart-mirrored-x", kTitledChart, 8640, 5760, 0x8},
    {"chart-turned-quarter", kTitledChart, 8640, 5760, 0x80},
    {"diagram", kProcessDiagram, 10080, 2880, 0},
    {"diagram-mirrored-y", kProcessDiagram, 10080, 2880, 0x4},
    {"diagram-turned-half", kProcessDiagram, 10080, 2880, 0x100},
};

void PrintTo(const GroupedContent& content, std::ostream* out) { *out << content.name; }

class GroupedRoads : public DrawingTest<GroupedContent> {
protected:
  /// Draws the content, in its group or alone, to `output` with any further arguments.
  bool draw(bool grouped, const fs::path& output, std::vector<std::string> more = {}) {
    return drawDocument(contentPage(GetParam(), grouped), output, std::move(more));
  }
};

// A group scales and moves a chart or a diagram as it does a rectangle, texts included: the middle of the page is the
// content drawn alone at half the size, on the screen, in a window and in SVG, on plain, mirrored and turned pages.
TEST_P(GroupedRoads, ScaleAndMoveTheContentWithItsTexts) {
  ASSERT_TRUE(draw(true, work_ / "grouped.png"));
  const pictures::Surface grouped = pictures::readPng(work_ / "grouped.png");
  ASSERT_NE(grouped, nullptr);
  const int width = pictures::width(grouped.get());
  const int height = pictures::height(grouped.get());
  ASSERT_TRUE(draw(false, work_ / "alone.png", {"--width", std::to_string(width / 2)}));
  const pictures::Surface alone = pictures::readPng(work_ / "alone.png");
  ASSERT_NE(alone, nullptr);
  const int halfWidth = pictures::width(alone.get());
  const int halfHeight = pictures::height(alone.get());
  const pictures::Surface middle = pictures::crop(grouped.get(), width / 4, height / 4, halfWidth, halfHeight);
  EXPECT_LE(pictures::differingShare(middle.get(), alone.get()), pictures::kDifferingShare) << "PNG";

  ASSERT_TRUE(draw(true, work_ / "grouped.svg"));
  ASSERT_TRUE(draw(false, work_ / "alone.svg"));
  const pictures::Surface groupedSvg = pictures::rasterize(work_ / "grouped.svg", width, height);
  const pictures::Surface aloneSvg = pictures::rasterize(work_ / "alone.svg", halfWidth, halfHeight);
  ASSERT_NE(groupedSvg, nullptr);
  ASSERT_NE(aloneSvg, nullptr);
  const pictures::Surface middleSvg = pictures::crop(groupedSvg.get(), width / 4, height / 4, halfWidth, halfHeight);
  EXPECT_LE(pictures::differingShare(middleSvg.get(), aloneSvg.get()), pictures::kDifferingShare) << "SVG";
  EXPECT_LE(pictures::differingShare(grouped.get(), groupedSvg.get()), pictures::kDifferingShare) << "PNG and SVG";
  const pictures::Surface shown = window(contentPage(GetParam(), true), width, height);
  ASSERT_NE(shown, nullptr);
  EXPECT_LE(pictures::differingShare(grouped.get(), shown.get()), pictures::kDifferingShare) << "PNG and window";
}

INSTANTIATE_TEST_SUITE_P(Contents, GroupedRoads, testing::ValuesIn(kGroupedContents), testName<GroupedContent>);

/// The picture turned as a page's image flags turn it: a quarter counter-clockwise for 0x80, (x, y) to
/// (y, width - x), and three quarters for 0x200, (x, y) to (height - y, x).
pictures::Surface turnedAsPage(cairo_surface_t* picture, int imageFlags) {
  const double width = pictures::width(picture);
  const double height = pictures::height(picture);
  cairo_matrix_t matrix;
  if (imageFlags == 0x80)
    cairo_matrix_init(&matrix, 0, -1, 1, 0, 0, width);
  else
    cairo_matrix_init(&matrix, 0, 1, -1, 0, height, 0);
  return pictures::mapped(picture, matrix, static_cast<int>(height), static_cast<int>(width));
}

/// A text, a chart and a diagram on pages whose two resolutions differ, twice as fine across or down.
const char* const kUnequalResolutions[] = {"tests/sweep/documents/unequal-resolutions-across.json",
                                           "tests/sweep/documents/unequal-resolutions-down.json"};

class QuarterTurns : public DrawingTest<int> {};

TEST_P(QuarterTurns, TurnTextChartsAndDiagramsWithTheResolutionsOfTheirAxes) {
  // The page's own x keeps its own resolution when it turns to stand upright: the text, the chart and the diagram
  // are the flag-0 ones turned, not laid out again with the resolutions exchanged.
  for (const char* file : kUnequalResolutions) {
    SCOPED_TRACE(file);
    std::ifstream in(file);
    const std::string document{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t header = document.find("\"dpi\"");
    ASSERT_NE(header, std::string::npos);
    const std::string turned =
        document.substr(0, header) + "\"imageFlags\": " + std::to_string(GetParam()) + ", " + document.substr(header);
    for (const char* road : {"png", "svg"}) {
      SCOPED_TRACE(road);
      const fs::path plainFile = work_ / (std::string("plain.") + road);
      const fs::path turnedFile = work_ / (std::string("turned.") + road);
      ASSERT_TRUE(drawDocument(document, plainFile, {}));
      ASSERT_TRUE(drawDocument(turned, turnedFile, {}));
      const auto read = [&](const fs::path& file) {
        if (file.extension() == ".png") return pictures::readPng(file);
        const GDIPOINTtag size = pictures::svgSize(file);
        return pictures::rasterize(file, size.x, size.y);
      };
      const pictures::Surface plain = read(plainFile);
      const pictures::Surface picture = read(turnedFile);
      ASSERT_NE(plain, nullptr);
      ASSERT_NE(picture, nullptr);
      const pictures::Surface expected = turnedAsPage(plain.get(), GetParam());
      EXPECT_LE(pictures::differingShare(picture.get(), expected.get()), pictures::kDifferingShare);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, QuarterTurns, testing::Values(0x80, 0x200));

/// A page of a few pixels drawn much larger, for what a browser shows as the screen does where librsvg cannot: a
/// hairline stays a pixel wide at any size, and an enlarged bitmap keeps its pixels sharp.
struct BrowsedPage {
  const char* name;
  std::string document;
  int zoom;
};

const std::vector<BrowsedPage> kBrowsedPages = {
    {"hairlines-fifteen-times", oneSection(R"({"type": 6, "rect": [0, 0, 1000, 500], "dpi": [1440, 1440], "items": [
         ["SelectPen", {"width": 0, "color": "#000000"}], ["SelectBrush", {"color": "#C0E0FF"}],
         ["Rectangle", [50, 50, 450, 450]], ["Ellipse", [500, 50, 950, 450]],
         ["Line", {"from": [0, 250], "to": [1000, 260]}]]})"),
     15},
    {"enlarged-bitmap", page(R"(["InlineBitmap", {"rect": [200, 200, 2600, 2600], "width": 4, "height": 4,
         "bitsPerPixel": 32, "pixels": [0, 16777215, 0, 16777215, 16777215, 0, 16777215, 0,
                                        0, 16777215, 0, 16777215, 16777215, 0, 16777215, 0]}])"),
     3},
};

void PrintTo(const BrowsedPage& page, std::ostream* out) { *out << page.name; }

class BrowserRoad : public DrawingTest<BrowsedPage> {};

TEST_P(BrowserRoad, ShowsWhatTheScreenShowsAtAnySize) {
  const BrowsedPage& shown = GetParam();
  ASSERT_TRUE(drawDocument(shown.document, work_ / "page.png", {}));
  ASSERT_TRUE(drawDocument(shown.document, work_ / "page.svg", {}));
  const pictures::Surface own = pictures::readPng(work_ / "page.png");
  ASSERT_NE(own, nullptr);
  const int width = shown.zoom * pictures::width(own.get());
  ASSERT_TRUE(drawDocument(shown.document, work_ / "large.png", {"--width", std::to_string(width)}));
  const pictures::Surface large = pictures::readPng(work_ / "large.png");
  ASSERT_NE(large, nullptr);
  const pictures::Surface browsed =
      pictures::browse(work_ / "page.svg", pictures::width(large.get()), pictures::height(large.get()));
  if (browsed == nullptr && !HasFailure()) GTEST_SKIP() << "no browser installed";
  ASSERT_NE(browsed, nullptr);
  EXPECT_LE(pictures::differingShare(large.get(), browsed.get()), pictures::kDifferingShare);
}

INSTANTIATE_TEST_SUITE_P(Pages, BrowserRoad, testing::ValuesIn(kBrowsedPages), testName<BrowsedPage>);

/// A hatch style, and what its lines look like on a page: the directions they run in, and how far apart they lie
/// along a row of pixels (along a column for the horizontal style), in pixels of the page at its own size.
struct HatchLook {
  const char* name;
  int style;
  bool across, down, falling, rising;  ///< runs along (1, 0), (0, 1), (1, 1) and (1, -1): '-', '|', '\', '/'
  double period;
};

// Lines 8 pixels apart; the diagonal ones cross a row every 8 times the square root of 2, and of a diagonal cross
// there are two in that length.
const std::vector<HatchLook> kHatchLooks = {
    {"horizontal", 1, true, false, false, false, 8},
    {"vertical", 2, false, true, false, false, 8},
    {"forward-diagonal", 3, false, false, true, false, 8 * std::numbers::sqrt2},
    {"backward-diagonal", 4, false, false, false, true, 8 * std::numbers::sqrt2},
    {"cross", 5, true, true, false, false, 8},
    {"diagonal-cross", 6, false, false, true, true, 4 * std::numbers::sqrt2},
};

void PrintTo(const HatchLook& look, std::ostream* out) { *out << look.name; }

/// Whether a pixel is darker than middle grey: a hatch line, black on white paper.
bool inked(cairo_surface_t* picture, int x, int y) {
  cairo_surface_flush(picture);
  const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * x, sizeof pixel);
  const int luminance = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
  return luminance < 128;
}

/// The share of the inked pixels in the box whose neighbour `step` pixels along (dx, dy) is inked too: near 1 along
/// the lines of a hatch, near 0 across them.
double persistence(cairo_surface_t* picture, const GDIRECTtag& box, int dx, int dy, int step) {
  long inkedPixels = 0, persisting = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      if (!inked(picture, x, y)) continue;
      ++inkedPixels;
      if (inked(picture, x + step * dx, y + step * dy)) ++persisting;
    }
  return inkedPixels > 0 ? static_cast<double>(persisting) / inkedPixels : 0;
}

/// How far apart the runs of inked pixels lie along the rows of the box (its columns with `columns`), by the median
/// count of runs over them; 0 when none has a run.
double runPeriod(cairo_surface_t* picture, const GDIRECTtag& box, bool columns) {
  std::vector<int> counts;
  const int lines = columns ? box.right - box.left : box.bottom - box.top;
  const int length = columns ? box.bottom - box.top : box.right - box.left;
  for (int line = 0; line < lines; ++line) {
    int runs = 0;
    bool before = false;
    for (int at = 0; at < length; ++at) {
      const bool now =
          columns ? inked(picture, box.left + line, box.top + at) : inked(picture, box.left + at, box.top + line);
      if (now && !before) ++runs;
      before = now;
    }
    counts.push_back(runs);
  }
  std::nth_element(counts.begin(), counts.begin() + counts.size() / 2, counts.end());
  const int median = counts[counts.size() / 2];
  return median > 0 ? static_cast<double>(length) / median : 0;
}

/// How far a measured distance between lines may stray from the rule's.
constexpr double kPeriodTolerance = 0.1;
/// The least share of a hatch's inked pixels that persist along its lines, and the most that persist across them.
constexpr double kAlongLines = 0.35;
constexpr double kAcrossLines = 0.15;

class HatchRoads : public DrawingTest<HatchLook> {
protected:
  /// A page of 4 by 2 inches filled with the style's hatch, black on white.
  std::string document() const {
    return page(R"(["SelectPen", {"style": 5}], ["SelectBrush", {"style": 2, "color": "#000000", "hatch": )" +
                std::to_string(GetParam().style) + R"(}], ["Rectangle", [0, 0, 5760, 2880]])");
  }

  /// Holds one road's picture, drawn `zoom` times the page's own size, to the style's look.
  void expectLook(cairo_surface_t* picture, int zoom, const char* road) {
    SCOPED_TRACE(std::string(road) + " at " + std::to_string(zoom) + " times");
    const HatchLook& look = GetParam();
    const int margin = 16 * zoom;
    const GDIRECTtag box{margin, margin, pictures::width(picture) - margin, pictures::height(picture) - margin};
    const int step = 3 * zoom;
    const struct {
      bool expected;
      int dx, dy;
      const char* direction;
    } directions[] = {{look.across, 1, 0, "across"},
                      {look.down, 0, 1, "down"},
                      {look.falling, 1, 1, "falling"},
                      {look.rising, 1, -1, "rising"}};
    for (const auto& [expected, dx, dy, direction] : directions) {
      const double share = persistence(picture, box, dx, dy, step);
      if (expected)
        EXPECT_GE(share, kAlongLines) << "lines " << direction;
      else
        EXPECT_LE(share, kAcrossLines) << "no lines " << direction;
    }
    const double period = runPeriod(picture, box, look.style == 1) / zoom;
    EXPECT_NEAR(period, look.period, look.period * kPeriodTolerance) << "the lines' distance";
  }
};

// Each hatch style draws its lines in its own direction, 8 pixels of the page apart, on the screen, in a window and in
// SVG, at the page's own size and at three times it.
TEST_P(HatchRoads, DrawEachStyleInItsDirectionAndSpacing) {
  ASSERT_TRUE(drawDocument(document(), work_ / "page.png", {}));
  ASSERT_TRUE(drawDocument(document(), work_ / "page.svg", {}));
  const pictures::Surface picture = pictures::readPng(work_ / "page.png");
  ASSERT_NE(picture, nullptr);
  const int width = pictures::width(picture.get());
  const int height = pictures::height(picture.get());
  expectLook(picture.get(), 1, "PNG");
  const pictures::Surface drawing = pictures::rasterize(work_ / "page.svg", width, height);
  ASSERT_NE(drawing, nullptr);
  expectLook(drawing.get(), 1, "SVG");
  const pictures::Surface shown = window(document(), width, height);
  ASSERT_NE(shown, nullptr);
  expectLook(shown.get(), 1, "window");

  ASSERT_TRUE(drawDocument(document(), work_ / "enlarged.png", {"--width", std::to_string(kEnlargement * width)}));
  const pictures::Surface enlarged = pictures::readPng(work_ / "enlarged.png");
  ASSERT_NE(enlarged, nullptr);
  expectLook(enlarged.get(), kEnlargement, "PNG");
  const pictures::Surface enlargedSvg =
      pictures::rasterize(work_ / "page.svg", pictures::width(enlarged.get()), pictures::height(enlarged.get()));
  ASSERT_NE(enlargedSvg, nullptr);
  expectLook(enlargedSvg.get(), kEnlargement, "SVG");
}

INSTANTIATE_TEST_SUITE_P(Styles, HatchRoads, testing::ValuesIn(kHatchLooks), testName<HatchLook>);

}  // namespace
