// The scene's tree, its solids and its plane division.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace zvt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The volume that the faces enclose, positive when every face faces outwards: a face's normal is the cross
/// product of its edges, so for outward faces the divergence theorem gives the volume with its sign.
float signedVolume(const Figure3D& figure) {
  double volume = 0;
  for (const Face3D& face : figure.faces()) {
    const auto& p = face.polygon.points;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) volume += dot(p[0], cross(p[i], p[i + 1]));
  }
  return static_cast<float>(volume / 6);
}

Style3D& style(Scene3D& scene) { return scene.factory().defaultStyle(); }

TEST(Scene, NewObjectsStartInTheRootAndAddingMovesThem) {
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  Figure3D& box = f.createCuboid({0, 0, 0}, 1, 1, 1, style(*scene));
  Group3D& group = f.createGroup();
  Line3D& line = f.createLine({0, 0, 0}, {1, 0, 0}, style(*scene));
  EXPECT_EQ(scene->root().objectCount(), 3);

  group.addObject(box);
  group.insertObject(0, line);
  EXPECT_EQ(scene->root().objectCount(), 1);
  ASSERT_EQ(group.objectCount(), 2);
  EXPECT_EQ(&group.objectAt(0), &line);
  EXPECT_EQ(&group.objectAt(1), &box);
  EXPECT_EQ(box.parent(), &group);

  scene->root().insertObject(0, box);  // back to the root, ahead of the group
  EXPECT_EQ(&scene->root().objectAt(0), &box);
  EXPECT_EQ(group.objectCount(), 1);

  Group3D& inner = f.createGroup();
  group.addObject(inner);
  EXPECT_THROW(inner.addObject(group), Exception);
  EXPECT_THROW(group.objectAt(5), Exception);

  EXPECT_FALSE(group.destroyObject(box));  // not a child of that group
  EXPECT_TRUE(scene->root().destroyObject(group));
  EXPECT_EQ(scene->root().objectCount(), 1);
}

struct SolidCase {
  const char* name;
  std::function<Figure3D&(Factory3D&, Style3D&)> make;
  float volume;
  float tolerance;
};

TEST(Scene, SolidsFaceOutwardsWhateverTheSignOfTheirLengths) {
  const float cylinder = kPi * 4 * 3, cone = cylinder / 3;
  const SolidCase cases[] = {
      {"cuboid",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createCuboid({1, 2, 3}, 2, 3, 4, s);
       },
       24, 1e-3f},
      {"cuboid, negative edges",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createCuboid({1, 2, 3}, -2, 3, -4, s);
       },
       24, 1e-3f},
      {"y cylinder",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createYCylinder({0, 0, 0}, 2, 2, 3, s, 60);
       },
       cylinder, 0.02f},
      {"x cylinder, negative length",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createXCylinder({5, 0, 0}, 2, 2, -3, s, 60);
       },
       cylinder, 0.02f},
      {"y cone",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createYConicalFrustum({0, 0, 0}, 2, 2, 0, 3, 3, s, 60);
       },
       cone, 0.02f},
      {"x cone downwards",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createXConicalFrustum({0, 0, 0}, 2, 2, 0, -3, -3, s, 60);
       },
       cone, 0.02f},
      // The half of a pyramid of base 4 x 4 and height 6 nearest its base: 32 less the top's 4.
      {"pyramid frustum",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createYPyramidalFrustum({0, 0, 0}, 4, 4, 0, 3, 6, s);
       },
       28, 1e-3f},
      {"quarter pie",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createYPie({0, 0, 0}, 2, 2, 3, 0, kPi / 2, s, 240);
       },
       cylinder / 4, 0.02f},
      {"pie of three quarters, clockwise",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createYPie({0, 0, 0}, 2, 2, 3, kPi / 2, -1.5f * kPi, s, 240);
       },
       cylinder * 3 / 4, 0.02f},
      {"full pie",
       [](Factory3D& f, Style3D& s) -> Figure3D& {
         return f.createYPie({0, 0, 0}, 2, 2, 3, kPi / 2, -2 * kPi, s, 240);
       },
       cylinder, 0.02f},
  };
  for (const SolidCase& c : cases) {
    auto scene = Scene3D::create();
    const Figure3D& solid = c.make(scene->factory(), style(*scene));
    EXPECT_NEAR(signedVolume(solid), c.volume, c.volume * c.tolerance) << c.name;
  }
}

TEST(Scene, FrustumsTaperFromTheirBaseCentre) {
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  struct Case {
    float from, to, apex;
    Box3D box;
  };
  // A cone of radius 10 standing on (0, 100, 0): half as wide halfway to its apex, a point at it, and the same
  // shape mirrored for negative distances. An apex of 0 is a cylinder.
  const Case cases[] = {
      {0, 50, 100, {-10, 100, -10, 10, 150, 10}},  {50, 100, 100, {-5, 150, -5, 5, 200, 5}},
      {0, -50, -100, {-10, 50, -10, 10, 100, 10}}, {0, 50, 0, {-10, 100, -10, 10, 150, 10}},
      {0, 300, 100, {-10, 100, -10, 10, 400, 10}},  // beyond the apex the section stays a point
  };
  for (const Case& c : cases) {
    const Box3D box = f.createYPyramidalFrustum({0, 100, 0}, 20, 20, c.from, c.to, c.apex, style(*scene)).boundingBox();
    EXPECT_NEAR(box.x0, c.box.x0, 1e-3) << c.from << ".." << c.to;
    EXPECT_NEAR(box.x1, c.box.x1, 1e-3) << c.from << ".." << c.to;
    EXPECT_NEAR(box.y0, c.box.y0, 1e-3) << c.from << ".." << c.to;
    EXPECT_NEAR(box.y1, c.box.y1, 1e-3) << c.from << ".." << c.to;
  }
}

TEST(Scene, PieAnglesPointAlongCosineAndSine) {
  auto scene = Scene3D::create();
  // From angle 0 (along +x) a quarter turn on to π/2 (along +z, away from the viewer).
  const Box3D box = scene->factory().createYPie({0, 0, 0}, 10, 6, 2, 0, kPi / 2, style(*scene), 60).boundingBox();
  EXPECT_NEAR(box.x0, 0, 1e-4);
  EXPECT_NEAR(box.x1, 10, 1e-4);
  EXPECT_NEAR(box.z0, 0, 1e-4);
  EXPECT_NEAR(box.z1, 6, 1e-4);
  EXPECT_NEAR(box.y1, 2, 1e-4);
  // Nothing to sweep, or no angle at all, builds no faces.
  EXPECT_TRUE(scene->factory().createYPie({0, 0, 0}, 10, 10, 2, 1, 0, style(*scene), 60).faces().empty());
  EXPECT_TRUE(scene->factory().createYPie({0, 0, 0}, 10, 10, 2, NAN, 1, style(*scene), 60).faces().empty());
}

TEST(Scene, ExtrusionSweepsAConcaveOutlineAndRefusesOneWithoutArea) {
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  // An L of area 3, given counter-clockwise and clockwise: both make the same outward prism.
  const Point3D ell[] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  const Point3D reversed[] = {ell[5], ell[4], ell[3], ell[2], ell[1], ell[0]};
  for (const Point3D* outline : {ell, reversed}) {
    Figure3D& block = f.createPolygon(outline, 6, style(*scene));
    ASSERT_TRUE(block.extrude({0, 0, 5}, 0));
    EXPECT_EQ(block.faces().size(), 8u);
    EXPECT_NEAR(signedVolume(block), 15, 1e-3);
  }
  const Point3D flat[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
  Figure3D& line = f.createPolygon(flat, 3, style(*scene));
  EXPECT_FALSE(line.extrude({0, 0, 5}, 0));
  EXPECT_TRUE(line.faces().empty());
  Figure3D& square = f.createPolygon(ell, 4, style(*scene));
  EXPECT_FALSE(square.extrude({1, 0, 0}, 0));  // along its own plane
  EXPECT_EQ(square.faces().size(), 1u);
}

TEST(Scene, PlaneDivisionLeavesNoFigureAcrossThePlane) {
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  Group3D& group = f.createGroup();
  Style3D& red = f.styleRegistry().createStyle(nullptr, nullptr, ZVShapeRenderingtag::Bands);
  Figure3D& box = f.createCuboid({0, 0, 0}, 10, 10, 10, red);
  box.setDrawState(1);
  group.addObject(box);
  Vertex3D& a = f.vertices().addVertex(0, 0, 0);
  Vertex3D& b = f.vertices().addVertex(0, 2, 0);
  Vertex3D& c = f.vertices().addVertex(2, 0, 0);
  group.addObject(f.createTriangle(a, b, c, red, static_cast<unsigned int>(FaceFlag::TwoSided)));

  const Plane3D cut(Vertex3D(0, 4, 0), Vertex3D(0, 4, 1000), Vertex3D(1000, 4, 0));
  group.divide(cut);
  ASSERT_EQ(group.objectCount(), 3);  // the box's two parts, then the triangle below the plane
  for (int i = 0; i < group.objectCount(); ++i) {
    Figure3D* piece = group.objectAt(i).asFigure();
    ASSERT_TRUE(piece);
    EXPECT_EQ(&piece->style(), &red);
    EXPECT_EQ(piece->parent(), &group);
    for (const Face3D& face : piece->faces()) EXPECT_NE(classify(face.polygon.points, cut, 1e-4f), PlaneSide::Both);
  }
  EXPECT_EQ(group.objectAt(0).drawState(), 1);
  EXPECT_EQ(group.objectAt(1).drawState(), 1);
  EXPECT_NEAR(group.objectAt(0).boundingBox().y0, 4, 1e-4);
  EXPECT_NEAR(group.objectAt(1).boundingBox().y1, 4, 1e-4);
  EXPECT_TRUE(group.objectAt(2).asFigure()->faces()[0].twoSided);
}

TEST(Scene, SplitFacesOutlineOnlyTheirOwnEdges) {
  Polygon3D square({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
  Polygon3D front, back;
  splitPolygon(square, Plane3D({1, 0, 0}, -1), 1e-5f, front, back);
  ASSERT_EQ(front.points.size(), 4u);
  ASSERT_EQ(back.points.size(), 4u);
  // Each half has three edges of the square and one along the cut.
  EXPECT_EQ(std::count(front.outlined.begin(), front.outlined.end(), 0), 1);
  EXPECT_EQ(std::count(back.outlined.begin(), back.outlined.end(), 0), 1);
  // A corner on the plane goes to both halves without a cut edge of its own.
  Polygon3D diamond({{0, 1, 0}, {1, 2, 0}, {2, 1, 0}, {1, 0, 0}});
  splitPolygon(diamond, Plane3D({1, 0, 0}, -1), 1e-5f, front, back);
  EXPECT_EQ(front.points.size(), 3u);
  EXPECT_EQ(back.points.size(), 3u);
  EXPECT_EQ(std::count(front.outlined.begin(), front.outlined.end(), 0), 1);
}

TEST(Scene, VerticesStayWhereTheyAreWhileMoreAreAdded) {
  auto scene = Scene3D::create();
  VertexList3D& store = scene->factory().vertices();
  const std::span<Vertex3D> run = store.addVertices(4);
  run[2] = Vertex3D(1, 2, 3);
  Vertex3D& first = store.addVertex(7, 8, 9);
  for (int i = 0; i < 5000; ++i) store.addVertex(static_cast<float>(i), 0, 0);
  const std::span<Vertex3D> big = store.addVertices(3000);
  EXPECT_EQ(big.size(), 3000u);
  EXPECT_EQ(run[2], Vertex3D(1, 2, 3));
  EXPECT_EQ(&store.vertex(0), &first);
  EXPECT_EQ(store.vertex(4000), Vertex3D(3999, 0, 0));
  EXPECT_EQ(store.count(), 5001);
  EXPECT_THROW(store.vertex(5001), Exception);
  EXPECT_TRUE(store.addVertices(0).empty());
}

}  // namespace
}  // namespace zvt
