// The five views, back-face dropping, flat shading, and drawing a figure set into a rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "garvel/glyph/TextObject.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Projection3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "support/Recorder.h"

namespace zvt {
namespace {

using Choose = std::function<void(Projection3D&)>;
using Lines = std::vector<std::string>;

TEST(Projection, ViewsMapScenePointsAsDefined) {
  struct Case {
    const char* name;
    Choose choose;
    Point3D in;
    float x, y;
  };
  const Case cases[] = {
      // Cabinet: depth at half length, up and to the right.
      {"cabinet", [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant1); }, {0, 0, 1}, 0.35355f, 0.35355f},
      {"cabinet front", [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant1); }, {1, 2, 0}, 1, 2},
      // Seen from behind on the left, x runs to the left and the depth, towards smaller z, recedes up and to the
      // left.
      {"cabinet octant 3",
       [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant3); },
       {1, 0, 1},
       -0.64645f,
       -0.35355f},
      // The front view looks down by its angle: far points rise by sin a, heights shrink to cos a.
      {"front view depth", [](Projection3D& p) { p.setFrontView(0.5235988f); }, {0, 0, 1}, 0, 0.5f},
      {"front view height", [](Projection3D& p) { p.setFrontView(0.5235988f); }, {0, 1, 0}, 0, 0.8660254f},
      {"isometric x",
       [](Projection3D& p) { p.setIsometric(ZVProjectionOctanttag::Octant1); },
       {1, 0, 0},
       0.7071068f,
       -0.4082483f},
      {"isometric y",
       [](Projection3D& p) { p.setIsometric(ZVProjectionOctanttag::Octant1); },
       {0, 1, 0},
       0,
       0.8164966f},
      {"isometric z",
       [](Projection3D& p) { p.setIsometric(ZVProjectionOctanttag::Octant1); },
       {0, 0, 1},
       0.7071068f,
       0.4082483f},
      // Oblique at rotation 45 degrees and elevation 0: depth sheared one to one to the right.
      {"oblique", [](Projection3D& p) { p.setOblique(0, 450); }, {0, 0, 1}, 1, 0},
      // A turn of 3150 is one of -450: the depth shears to the left, as it does for -450.
      {"oblique turned back", [](Projection3D& p) { p.setOblique(0, 3150); }, {0, 0, 1}, -1, 0},
      {"oblique turned back by a turn", [](Projection3D& p) { p.setOblique(0, -4050); }, {0, 0, 1}, -1, 0},
      // A viewer turned a quarter to the right sees the scene's depth run to the right.
      {"parallel from the right", [](Projection3D& p) { p.setPerspective(0, 0, 900); }, {0, 0, 1}, 1, 0},
      {"parallel from above", [](Projection3D& p) { p.setPerspective(0, 900, 0); }, {0, 0, 1}, 0, 1},
  };
  for (const Case& c : cases) {
    Projection3D projection;
    c.choose(projection);
    float x, y;
    projection.view(Box3D::empty()).project(c.in, x, y);
    EXPECT_NEAR(x, c.x, 1e-5) << c.name;
    EXPECT_NEAR(y, c.y, 1e-5) << c.name;
  }
}

// An oblique view's depth shears with the turn up to an eighth of a turn and no further, so that a turn near a
// quarter keeps the depth within the picture; past a quarter the viewer is behind, sees the back undistorted and
// the scene's right on the left, and the shear falls back to none at a half turn.
TEST(Projection, AnObliqueDepthStaysWithinItsLengthAtEveryTurn) {
  const struct {
    int rotation;
    float depthX;  ///< where (0, 0, 1) lands across
    float rightX;  ///< where (1, 0, 0) lands across
  } cases[] = {
      {200, std::tan(0.34906584f), 1},    {850, 1, 1},   {890, 1, 1},   {1200, -1, -1},
      {1600, -std::tan(0.34906584f), -1}, {1800, 0, -1}, {2400, 1, -1}, {2750, -1, 1},
      {3400, -std::tan(0.34906584f), 1},
  };
  for (const auto& c : cases) {
    Projection3D projection;
    projection.setOblique(200, c.rotation);
    const View3D view = projection.view(Box3D::empty());
    float x, y;
    view.project({0, 0, 1}, x, y);
    EXPECT_NEAR(x, c.depthX, 1e-5) << c.rotation;
    EXPECT_LE(std::fabs(y), std::tan(0.34906584f) / std::cos(0.7853982f) + 1e-5f) << c.rotation;
    view.project({1, 0, 0}, x, y);
    EXPECT_NEAR(x, c.rightX, 1e-5) << c.rotation;
  }
}

TEST(Projection, PerspectiveShrinksWhatIsFarther) {
  auto scene = Scene3D::create();
  scene->factory().createCuboid({0, 0, 0}, 100, 100, 100, scene->factory().defaultStyle());
  Projection3D projection;
  projection.setPerspective(30, 0, 0);
  const View3D view = projection.view(scene->root().boundingBox());
  float nearLeft, nearRight, farLeft, farRight, y;
  view.project({0, 50, 0}, nearLeft, y);
  view.project({100, 50, 0}, nearRight, y);
  view.project({0, 50, 100}, farLeft, y);
  view.project({100, 50, 100}, farRight, y);
  EXPECT_GT(nearRight - nearLeft, farRight - farLeft);
  EXPECT_GT(farRight - farLeft, 0);
}

/// How many faces of a unit cube the view shows, and their shaded colours.
std::vector<ProjectedFace> visibleFaces(const Choose& choose) {
  auto scene = Scene3D::create();
  scene->factory().createCuboid({0, 0, 0}, 1, 1, 1, scene->factory().defaultStyle());
  Projection3D projection;
  choose(projection);
  FigureSet3D set(*scene);
  projection.calculate(set);
  return set.faces;
}

TEST(Projection, OnlyFacesTurnedTowardsTheViewerAreKept) {
  struct Case {
    const char* name;
    Choose choose;
    std::size_t faces;
  };
  const Case cases[] = {
      {"cabinet: front, top, right", [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant1); }, 3},
      {"isometric from behind", [](Projection3D& p) { p.setIsometric(ZVProjectionOctanttag::Octant3); }, 3},
      {"level front view: the front only", [](Projection3D& p) { p.setFrontView(0); }, 1},
      {"front view from above: front and top", [](Projection3D& p) { p.setFrontView(0.5f); }, 2},
      {"straight from the right", [](Projection3D& p) { p.setPerspective(0, 0, 900); }, 1},
      {"perspective from the front right, above", [](Projection3D& p) { p.setPerspective(30, 200, 300); }, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(visibleFaces(c.choose).size(), c.faces) << c.name;
}

// A round side shows as one surface: of the edges between its facets only the two of its outline are drawn, while
// each facet keeps its edges on the caps. A box keeps every edge, and a pie sector its corners.
TEST(Projection, RoundSidesShowOnlyTheirOutline) {
  const struct {
    const char* name;
    std::function<void(Factory3D&)> make;
    std::size_t extraEdges;  ///< drawn edges of the sides beyond their two along the caps
  } cases[] = {
      {"cylinder",
       [](Factory3D& f) {
         f.createYCylinder({0, 0, 0}, 50, 50, 100, f.defaultStyle(), 24);
       },
       2},
      {"cone",
       [](Factory3D& f) {
         f.createYConicalFrustum({0, 0, 0}, 50, 50, 0, 100, 100, f.defaultStyle(), 24);
       },
       2},
      {"sector, front half",
       [](Factory3D& f) {
         f.createYPie({0, 0, 0}, 50, 50, 10, 3.1415927f, 3.1415927f, f.defaultStyle(), 24);
       },
       2},
  };
  for (const auto& c : cases) {
    auto scene = Scene3D::create();
    c.make(scene->factory());
    Projection3D projection;
    projection.setFrontView(0.5f);
    FigureSet3D set(*scene);
    projection.calculate(set);
    std::size_t sides = 0, drawn = 0, ringEdges = 0;
    for (const ProjectedFace& face : set.faces) {
      if (face.points.size() > 4) continue;  // a cap
      ++sides;
      ringEdges += face.points.size() == 4 ? 2 : 1;  // a cone's facets are triangles with one edge on the base
      drawn += static_cast<std::size_t>(std::count(face.outlined.begin(), face.outlined.end(), Edge::Own));
    }
    ASSERT_GT(sides, 2u) << c.name;
    EXPECT_EQ(drawn, ringEdges + c.extraEdges) << c.name;
  }
}

TEST(Projection, WallsFaceInwardsSoThoseInFrontVanish) {
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  Style3D& s = f.defaultStyle();
  f.createXYRectangle({0, 0, 0}, 10, 10, 1, s);        // front wall, seen from inside: hidden
  f.createXYRectangle({10, 10, 10}, -10, -10, -1, s);  // back wall
  f.createYZRectangle({0, 0, 0}, 10, 10, 1, s);        // left wall
  f.createYZRectangle({10, 10, 10}, -10, -10, -1, s);  // right wall: hidden from the right
  f.createXZRectangle({0, 0, 0}, 10, 10, 1, s);        // floor
  f.createXZRectangle({10, 10, 10}, -10, -10, -1, s);  // top: hidden from above
  Projection3D projection;
  projection.setCabinet(ZVProjectionOctanttag::Octant1);
  FigureSet3D set(*scene);
  projection.calculate(set);
  EXPECT_EQ(set.walls.size(), 3u);
  EXPECT_TRUE(set.faces.empty());
}

TEST(Projection, FacesAreShadedFlatWithAmbientAndDiffuseLight) {
  constexpr ColorRef kColor = 0x204080;  // red 0x80, green 0x40, blue 0x20
  struct Light {
    ColorRef color;
    Point3D direction;
    std::uint8_t level;
  };
  struct Case {
    const char* name;
    int ambient;
    std::vector<Light> lights;
    bool lit;
    ColorRef front;
  };
  const Case cases[] = {
      {"full ambient, no light: the plain colour", 255, {}, true, kColor},
      {"full ambient and a black light", 255, {{0x000000, {0, 0, 1}, 100}}, true, kColor},
      {"half ambient and a grey light along the view", 127, {{0x7F7F7F, {0, 0, 1}, 100}}, true, 0x20407F},
      {"the same light from behind adds nothing", 127, {{0x7F7F7F, {0, 0, -1}, 100}}, true, 0x102040},
      {"a light at 60 degrees adds half", 0, {{0xFFFFFF, {0, -0.8660254f, 0.5f}, 100}}, true, 0x102040},
      {"a strong light clamps", 255, {{0xFFFFFF, {0, 0, 1}, 150}}, true, 0x50A0FF},
      {"a coloured light lights its channels", 0, {{0x0000FF, {0, 0, 1}, 100}}, true, 0x000080},
      {"an unlit style keeps its colour", 0, {}, false, kColor},
  };
  for (const Case& c : cases) {
    auto scene = Scene3D::create();
    Factory3D& f = scene->factory();
    const Pen pen(0x0000FF, 0);
    const Brush brush(kColor, 0);
    Style3D& style = f.styleRegistry().createStyle(&pen, &brush, ZVShapeRenderingtag::Solid);
    style.flag = c.lit ? 1 : 0;
    // A square facing the viewer, clockwise as seen.
    const Point3D square[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    f.createPolygon(square, 4, style);
    scene->setAmbientLight(c.ambient);
    for (const Light& light : c.lights) {
      Lightsource3D& source = f.createLightsource();
      source.setColor(light.color);
      source.setDirection(light.direction.x, light.direction.y, light.direction.z);
      source.setLevel(light.level);
    }
    Projection3D projection;
    projection.setFrontView(0);
    FigureSet3D set(*scene);
    projection.calculate(set);
    ASSERT_EQ(set.faces.size(), 1u) << c.name;
    // Within one step a channel: halves round either way in single precision.
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(static_cast<int>((set.faces[0].brush.color() >> (8 * channel)) & 0xFF),
                  static_cast<int>((c.front >> (8 * channel)) & 0xFF), 1)
          << c.name;
    EXPECT_EQ(set.faces[0].pen.color(), 0x0000FFu) << c.name << ": pens are unlit";
  }
}

class Drawing : public ::testing::Test {
protected:
  Drawing() : scene(Scene3D::create()) { scene->setAmbientLight(255); }

  /// A flat 200 x 100 rectangle facing the viewer, seen straight on.
  void addRectangle() {
    const Point3D square[] = {{0, 0, 0}, {0, 100, 0}, {200, 100, 0}, {200, 0, 0}};
    scene->factory().createPolygon(square, 4, scene->factory().defaultStyle());
  }
  Lines draw(const GDIRECTtag& rect, bool xIsLeft = false, bool yIsDown = true) {
    Projection3D projection;
    projection.setFrontView(0);
    projection.setXIsLeft(xIsLeft);
    projection.setYIsDown(yIsDown);
    FigureSet3D set(*scene);
    projection.calculate(set);
    recorder.clear();
    set.draw(rect, recorder.vect, recorder.text);
    boxes = set.labelBoxesIn(rect);
    return recorder.lines();
  }

  /// Where the last drawing's labels stand, as the set reports them.
  std::vector<GDIRECTtag> boxes;
  test::Recorder recorder;
  std::unique_ptr<Scene3D> scene;
};

TEST_F(Drawing, FitsTheFiguresUniformlyAndHonoursBothOrientations) {
  addRectangle();
  // Twice the size fills the width; the height is centred.
  EXPECT_EQ(draw({0, 0, 400, 400}),
            Lines{"polygon (0,300) (0,100) (400,100) (400,300) pen(0,0,#000000) brush(0,#C0C0C0)"});
  EXPECT_EQ(draw({0, 0, 400, 400}, true),
            Lines{"polygon (400,300) (400,100) (0,100) (0,300) pen(0,0,#000000) brush(0,#C0C0C0)"});
  EXPECT_EQ(draw({0, 0, 400, 400}, false, false),
            Lines{"polygon (0,100) (0,300) (400,300) (400,100) pen(0,0,#000000) brush(0,#C0C0C0)"});
}

TEST_F(Drawing, LeavesRoomForLabelsAtTheirOwnSize) {
  addRectangle();
  const std::u16string text = u"abc";  // 30 by 20 in the recorder's measure
  TextObject label(reinterpret_cast<const unsigned short*>(text.data()), 3, recorder.text, 1, 1, 1.0f, 0, 0);
  scene->factory().createXYLabel({200, 50, 0}, ZVAlignPointtag::MiddleLeft, &label, -1.0f);
  const Lines lines = draw({0, 0, 400, 400});
  // The figures shrink to leave the label's 30 pixels on the right: scale 370 / 200.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "polygon (0,293) (0,108) (370,108) (370,293) pen(0,0,#000000) brush(0,#C0C0C0)");
  EXPECT_EQ(lines[2], "displayTextAtPoint #1 at (370,200)");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (GDIRECTtag{370, 190, 400, 210}));
}

// A label is fitted by the box it is drawn in: one centred on the figures' left edge needs half its width there.
TEST_F(Drawing, LeavesRoomForCentredLabelsOnEitherSide) {
  addRectangle();
  const std::u16string text = u"abc";  // 30 by 20 in the recorder's measure
  TextObject label(reinterpret_cast<const unsigned short*>(text.data()), 3, recorder.text, 1, 1, 1.0f, 0, 0);
  scene->factory().createXYLabel({0, 50, 0}, ZVAlignPointtag::Centre, &label, -1.0f);
  const Lines lines = draw({0, 0, 400, 400});
  // Scale 385 / 200, the figures starting 15 pixels in.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "polygon (15,296) (15,104) (400,104) (400,296) pen(0,0,#000000) brush(0,#C0C0C0)");
  EXPECT_EQ(lines[2], "displayTextAtPoint #1 at (15,200)");
}

TEST_F(Drawing, LabelOffsetsRunRightAndDownThePicture) {
  addRectangle();
  const std::u16string text = u"x";
  TextObject label(reinterpret_cast<const unsigned short*>(text.data()), 1, recorder.text, 1, 1, 1.0f, 0, 0);
  Label3D& placed = scene->factory().createXYLabel({100, 50, 0}, ZVAlignPointtag::Centre, &label, -1.0f);
  placed.setHorizontalOffset(0);
  placed.setVerticalOffset(-10);
  EXPECT_EQ(draw({0, 0, 400, 400}).back(), "displayTextAtPoint #1 at (200,190)");
  EXPECT_EQ(boxes, (std::vector<GDIRECTtag>{{195, 180, 205, 200}}));
  EXPECT_EQ(draw({0, 0, 400, 400}, false, false).back(), "displayTextAtPoint #1 at (200,210)");
  EXPECT_EQ(boxes, (std::vector<GDIRECTtag>{{195, 200, 205, 220}}));
}

TEST_F(Drawing, PaintsWallsThenFacesAndLinesThenLabelsAndSkipsHiddenOnes) {
  Factory3D& f = scene->factory();
  const std::u16string text = u"t";
  TextObject label(reinterpret_cast<const unsigned short*>(text.data()), 1, recorder.text, 1, 1, 1.0f, 0, 0);
  f.createXYLabel({0, 0, 0}, ZVAlignPointtag::Centre, &label, -1.0f);
  addRectangle();
  f.createLine({0, 0, 0}, {200, 0, 0}, f.defaultStyle());
  f.createXYRectangle({200, 100, 10}, -200, -100, -1, f.defaultStyle());
  Group3D& hidden = f.createGroup();
  hidden.setDrawState(Object3D::kHidden);
  hidden.addObject(f.createLine({0, 0, 0}, {0, 100, 0}, f.defaultStyle()));
  f.createCuboid({0, 0, 0}, 5, 5, 5, f.defaultStyle()).setDrawState(Object3D::kHidden);
  f.createPolygon(std::vector<Point3D>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}.data(), 3,
                  f.styleRegistry().createStyle(nullptr, nullptr, ZVShapeRenderingtag::Solid));
  std::vector<std::string> kinds;
  for (const std::string& line : draw({0, 0, 200, 200})) kinds.push_back(line.substr(0, line.find(' ')));
  // The label is laid out first, to fit the picture round it.
  EXPECT_EQ(kinds, (Lines{"createTextAtPoint", "polygon", "line", "polygon", "displayTextAtPoint"}));
}

// Lines stand among the faces in the scene's depth: one behind a face is painted before it, one in front after it,
// and one that runs through it is cut where it passes, its far part painted first.
TEST_F(Drawing, LinesArePaintedInDepthOrderAmongTheFaces) {
  const struct {
    const char* name;
    Point3D from, to;
    Lines kinds;
  } cases[] = {
      {"behind", {-20, 50, 10}, {220, 50, 10}, {"line", "polygon"}},
      {"in front", {-20, 50, -10}, {220, 50, -10}, {"polygon", "line"}},
      {"through", {100, 50, -10}, {100, 50, 10}, {"line", "polygon", "line"}},
  };
  for (const auto& c : cases) {
    scene = Scene3D::create();
    addRectangle();
    scene->factory().createLine(c.from, c.to, scene->factory().defaultStyle());
    Projection3D projection;
    projection.setCabinet(ZVProjectionOctanttag::Octant1);
    FigureSet3D set(*scene);
    projection.calculate(set);
    recorder.clear();
    set.draw({0, 0, 300, 300}, recorder.vect, recorder.text);
    Lines kinds;
    for (const std::string& line : recorder.lines()) kinds.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(kinds, c.kinds) << c.name;
  }
}

TEST_F(Drawing, AxisFiguresAndTextTipsOnlyWhenSwitchedOn) {
  addRectangle();
  scene->box = {0, 0, 0, 200, 100, 50};
  scene->buildAxis();
  scene->buildBoundingBox();
  const std::u16string text = u"tip";
  TextObject label(reinterpret_cast<const unsigned short*>(text.data()), 3, recorder.text, 1, 1, 1.0f, 0, 0);
  scene->factory().createXYLabel({100, 50, 0}, ZVAlignPointtag::Centre, &label, -1.0f);
  Projection3D projection;
  projection.setCabinet(ZVProjectionOctanttag::Octant1);
  FigureSet3D set(*scene);
  projection.calculate(set);
  auto count = [&](const std::string& kind) {
    int n = 0;
    for (const std::string& line : recorder.lines()) n += line.starts_with(kind);
    return n;
  };
  set.draw({0, 0, 300, 300}, recorder.vect, recorder.text);
  EXPECT_EQ(count("line"), 0);
  EXPECT_EQ(count("setTooltipHotspot"), 0);
  recorder.clear();
  set.setShowAxes(true);
  set.setTextTips(true);
  set.draw({0, 0, 300, 300}, recorder.vect, recorder.text);
  EXPECT_EQ(count("line"), 3 + 12);  // the three axes and the box's twelve edges
  EXPECT_EQ(count("setTooltipHotspot"), 1);
}

TEST_F(Drawing, FacesCutByTheOrderShowOnlyTheirOwnEdges) {
  Factory3D& f = scene->factory();
  // Two faces that cross in space: the order must cut one of them along the other.
  const Point3D first[] = {{0, 0, 0}, {0, 100, 100}, {100, 100, 100}, {100, 0, 0}};
  const Point3D second[] = {{0, 0, 100}, {0, 100, 0}, {100, 100, 0}, {100, 0, 100}};
  f.createPolygon(first, 4, f.defaultStyle());
  f.createPolygon(second, 4, f.defaultStyle());
  const Lines lines = draw({0, 0, 100, 100});
  int filledWithSeam = 0, edges = 0;
  for (const std::string& line : lines) {
    // The parts are filled with a hairline of their own grey, which hides the seam along the cut.
    filledWithSeam += line.starts_with("polygon") && line.find("pen(0,0,#C0C0C0)") != std::string::npos;
    edges += line.starts_with("line");
  }
  EXPECT_EQ(filledWithSeam, 2);  // the face that was cut, in two parts; the other is drawn whole with its pen
  EXPECT_EQ(edges, 6);           // three edges of each part, none along the cut
}

}  // namespace
}  // namespace zvt

namespace zvt {
namespace {

// Any angle, depth or size draws: degenerate figures are left out and the rest is drawn.
TEST(Projection, AnyAngleDepthOrSizeDraws) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const Choose views[] = {
      [](Projection3D& p) { p.setPerspective(100000, 900, -36000); },
      [](Projection3D& p) { p.setPerspective(1, -2700, 1800); },
      [](Projection3D& p) { p.setPerspective(-5, 0, 0); },
      [](Projection3D& p) { p.setOblique(900, 900); },
      [](Projection3D& p) { p.setOblique(-100000, 3599); },
      [](Projection3D& p) { p.setFrontView(std::numeric_limits<float>::quiet_NaN()); },
      [](Projection3D& p) { p.setFrontView(1e30f); },
      [](Projection3D& p) { p.setIsometric(static_cast<ZVProjectionOctanttag>(99)); },
      [](Projection3D& p) { p.setCabinet(static_cast<ZVProjectionOctanttag>(0)); },
  };
  const GDIRECTtag rects[] = {{0, 0, 300, 200}, {0, 0, 0, 0}, {300, 200, 0, 0}, {-2147483647, 0, 2147483647, 1}};
  for (const Choose& choose : views)
    for (const GDIRECTtag& rect : rects) {
      test::Recorder recorder;
      auto scene = Scene3D::create();
      Factory3D& f = scene->factory();
      Style3D& s = f.defaultStyle();
      f.createCuboid({0, 0, 0}, 10, 20, 30, s);
      f.createCuboid({nan, 0, 0}, 10, 10, 10, s);
      f.createCuboid({0, 0, 0}, inf, 10, 10, s);
      f.createCuboid({0, 0, 0}, 0, 0, 0, s);
      f.createYCylinder({0, 0, 0}, 5, 5, -1e6f, s, -7);
      f.createXConicalFrustum({0, 0, 0}, 5, 5, nan, 10, 0, s, 1 << 30);
      f.createYPyramidalFrustum({0, 0, 0}, 5, 5, 0, 10, nan, s);
      f.createYPie({0, 0, 0}, 10, 10, 1, 0, 1e30f, s, 0);
      f.createLine({0, 0, 0}, {inf, 0, 0}, s);
      const std::u16string text = u"label";
      TextObject label(reinterpret_cast<const unsigned short*>(text.data()), 5, recorder.text, 1, 1, 1.0f, 0, 0);
      f.createXYLabel({nan, 0, 0}, ZVAlignPointtag::Centre, &label, -1.0f).setVerticalOffset(-2147483647);
      f.createXYLabel({0, 0, 0}, ZVAlignPointtag::TopLeft, &label, -1.0f);
      Lightsource3D& light = f.createLightsource();
      light.setDirection(0, 0, 0);
      Projection3D projection;
      choose(projection);
      FigureSet3D set(*scene);
      projection.calculate(set);
      set.draw(rect, recorder.vect, recorder.text);
      int polygons = 0;
      for (const std::string& line : recorder.lines()) polygons += line.starts_with("polygon");
      EXPECT_GE(polygons, 1) << "view " << (&choose - views) << ", rectangle " << (&rect - rects);
    }
}

}  // namespace
}  // namespace zvt
