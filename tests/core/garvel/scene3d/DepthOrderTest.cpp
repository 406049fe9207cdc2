// The paint order against a depth buffer. The projected faces are painted in the figure set's order onto a grid of
// picture samples; independently, each sample casts a ray into the scene and finds the nearest face that the viewer
// sees. Wherever the two disagree, away from the edges, a nearer face was painted before a farther one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Scenes.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Projection3D.h"

namespace zvt::test {
namespace {

constexpr int kGrid = 96;
/// Samples this close to an outline, in grid cells, are left out: both sides of an edge are right there.
constexpr float kEdgeMargin = 0.75f;
constexpr ColorRef kNothing = 0xFFFFFFFF;

struct Sample {
  float x, y;
};

bool inside(const std::vector<PicturePoint>& polygon, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const PicturePoint& a = polygon[i];
    const PicturePoint& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float distanceToOutline(const std::vector<PicturePoint>& polygon, float x, float y) {
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PicturePoint& a = polygon[i];
    const PicturePoint& b = polygon[(i + 1) % polygon.size()];
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
  }
  return best;
}

/// A face of the scene as the depth buffer sees it.
struct SceneFace {
  std::vector<PicturePoint> picture;
  Plane3D plane;
  ColorRef color;
};

/// The depth along the ray through picture point (x, y) at which it meets the plane.
float depthAt(const View3D& view, const Plane3D& plane, float x, float y) {
  if (view.isPerspective()) {
    const Point3D direction = view.right() * x + view.up() * y + view.forward();
    return -plane.distance(view.eye()) / dot(plane.normal(), direction);
  }
  // The scene point with picture coordinates (x, y) and depth t is M⁻¹ (x, y, t), M having rows right, up and
  // forward.
  const Point3D& a = view.right();
  const Point3D& b = view.up();
  const Point3D& c = view.forward();
  const float det = dot(a, cross(b, c));
  const Point3D c0 = cross(b, c) * (1 / det), c1 = cross(c, a) * (1 / det), c2 = cross(a, b) * (1 / det);
  return -(plane.distance(c0 * x + c1 * y)) / dot(plane.normal(), c2);
}

struct Comparison {
  int compared = 0;
  int wrong = 0;
};

class DepthOrder {
public:
  DepthOrder(Scene3D& scene, const Projection3D& projection) : set_(scene) {
    projection.calculate(set_);
    view_ = std::make_unique<View3D>(projection.view(scene.root().boundingBox()));
    collect(scene.root());
  }

  /// Paints `painted` in order and compares it with the depth buffer.
  Comparison compare(const std::vector<ProjectedFace>& painted) const {
    Box3D bounds = Box3D::empty();
    for (const SceneFace& face : faces_)
      for (const PicturePoint& p : face.picture) bounds.include(Point3D(p.x, p.y, 0));
    const float cell = std::max(bounds.x1 - bounds.x0, bounds.y1 - bounds.y0) / kGrid;
    Comparison result;
    for (int row = 0; row < kGrid; ++row)
      for (int col = 0; col < kGrid; ++col) {
        const float x = bounds.x0 + (static_cast<float>(col) + 0.5f) * cell;
        const float y = bounds.y0 + (static_cast<float>(row) + 0.5f) * cell;
        bool nearEdge = false;
        ColorRef nearest = kNothing;
        float nearestDepth = std::numeric_limits<float>::infinity();
        for (const SceneFace& face : faces_) {
          if (distanceToOutline(face.picture, x, y) < kEdgeMargin * cell) nearEdge = true;
          if (!inside(face.picture, x, y)) continue;
          const float depth = depthAt(*view_, face.plane, x, y);
          if (depth < nearestDepth) nearestDepth = depth, nearest = face.color;
        }
        if (nearEdge) continue;
        ColorRef top = kNothing;
        for (const ProjectedFace& face : painted)
          if (inside(face.points, x, y)) top = face.brush.color();
        ++result.compared;
        if (top != nearest) ++result.wrong;
      }
    return result;
  }

  const FigureSet3D& set() const { return set_; }
  /// The visible faces in the order the scene holds them.
  std::vector<ProjectedFace> inCreationOrder() const {
    std::vector<ProjectedFace> faces;
    faces.reserve(faces_.size());
    for (const SceneFace& face : faces_) faces.push_back({face.picture, {}, Pen(), Brush(face.color, 0)});
    return faces;
  }

private:
  void collect(Object3D& object) {
    if (ComplexObject3D* group = object.asGroup()) {
      for (int i = 0; i < group->objectCount(); ++i) collect(group->objectAt(i));
      return;
    }
    Figure3D* figure = object.asFigure();
    if (!figure) return;
    for (const Face3D& face : figure->faces()) {
      SceneFace seen{{}, Plane3D::of(face.polygon.points), figure->style().brush().color()};
      float area = 0;
      for (const Point3D& p : face.polygon.points) {
        PicturePoint q;
        view_->project(p, q.x, q.y);
        seen.picture.push_back(q);
      }
      for (std::size_t i = 0; i < seen.picture.size(); ++i) {
        const PicturePoint& a = seen.picture[i];
        const PicturePoint& b = seen.picture[(i + 1) % seen.picture.size()];
        area += a.x * b.y - b.x * a.y;
      }
      if (area < 0) faces_.push_back(std::move(seen));
    }
  }

  FigureSet3D set_;
  std::unique_ptr<View3D> view_;
  std::vector<SceneFace> faces_;
};

struct Viewpoint {
  const char* name;
  std::function<void(Projection3D&)> set;
};

std::vector<Viewpoint> viewpoints() {
  std::vector<Viewpoint> all;
  for (int perspective : {0, 30})
    for (int rotation : {450, 1350, 2250, 3150})
      for (int elevation : {250, -200})
        all.push_back({"perspective", [=](Projection3D& p) { p.setPerspective(perspective, elevation, rotation); }});
  all.push_back({"cabinet", [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant1); }});
  all.push_back({"isometric", [](Projection3D& p) { p.setIsometric(ZVProjectionOctanttag::Octant3); }});
  all.push_back({"oblique", [](Projection3D& p) { p.setOblique(300, -400); }});
  all.push_back({"front view", [](Projection3D& p) { p.setFrontView(0.5235988f); }});
  return all;
}

struct SceneCase {
  const char* name;
  void (*build)(Scene3D&, bool);
};

class DepthOrderTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(DepthOrderTest, NoFaceShowsThroughANearerOne) {
  for (const Viewpoint& viewpoint : viewpoints()) {
    auto scene = Scene3D::create();
    GetParam().build(*scene, false);
    scene->setAmbientLight(255);
    Projection3D projection;
    viewpoint.set(projection);
    const DepthOrder order(*scene, projection);
    const Comparison result = order.compare(order.set().faces);
    EXPECT_GT(result.compared, kGrid * kGrid / 10) << viewpoint.name;
    EXPECT_EQ(result.wrong, 0) << viewpoint.name << " of " << result.compared;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DepthOrderTest,
                         ::testing::Values(SceneCase{"tall bars", buildTallBars},
                                           SceneCase{"crossing ribbons", buildCrossingRibbons},
                                           SceneCase{"exploded pie", buildExplodedPie}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// The comparison catches a wrong order: the scenes painted as they were made show faces through nearer ones.
TEST(DepthOrder, CreationOrderFailsTheComparison) {
  for (auto build : {buildTallBars, buildCrossingRibbons, buildExplodedPie}) {
    auto scene = Scene3D::create();
    build(*scene, false);
    Projection3D projection;
    projection.setPerspective(30, 250, 200);
    const DepthOrder order(*scene, projection);
    EXPECT_GT(order.compare(order.inCreationOrder()).wrong, 0);
  }
}

}  // namespace
}  // namespace zvt::test
