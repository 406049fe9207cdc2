// The factory's figures. Every solid is one ring (a closed outline across the solid's axis) placed at two
// distances along the axis and scaled at each: a cuboid is a rectangle, a pyramid a centred rectangle, a cylinder
// an ellipse and a pie sector an outline through the centre, each at two distances; a cone scales its ring down
// towards the apex. The faces are the two caps and one side between each pair of neighbouring ring points.
//
// Orientation comes from the geometry, never from the caller's signs: the ring is turned so that the near cap faces
// away from the far one, and each side then runs each shared edge the opposite way from its neighbour, which makes
// every face of the closed solid face outwards.
//
// A round side (of a cylinder, a cone or a pie's arc) is drawn as one surface: the edges between its facets are
// smooth, shown only where they make its outline.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace zvt {

namespace {

/// The fewest and most facets of a round solid or a full turn of a pie.
constexpr int kMinSteps = 3;
constexpr int kMaxSteps = 360;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

/// The axis a solid runs along and the two directions of its ring, (u, v).
struct Frame {
  Point3D along, u, v;
};
const Frame kAlongX{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const Frame kAlongY{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};

struct RingPoint {
  float u, v;
  /// The ring runs round a curve here, so the side's edge along the axis at this point is a smooth one.
  bool smooth = false;
};

/// Where along the axis a ring stands, and how much it is scaled there about the axis.
struct Section {
  float distance;
  float scale;
};

bool isFinite(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

/// Drops repeated neighbours with the edge between them; a face needs three distinct, finite points and some area.
bool tidy(Polygon3D& polygon) {
  std::vector<Point3D>& points = polygon.points;
  std::vector<std::uint8_t>& edges = polygon.outlined;
  for (std::size_t i = 0; points.size() > 1 && i < points.size();) {
    const std::size_t next = (i + 1) % points.size();
    if (!(points[i] == points[next])) {
      ++i;
      continue;
    }
    // Edge i has no length; the edge after it starts from the same place.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(next == 0 ? i : next));
    edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return points.size() >= 3 && std::all_of(points.begin(), points.end(), isFinite) &&
         polygonNormal(points) != Point3D();
}

void addTidyFace(Figure3D& figure, Polygon3D polygon, bool twoSided = false) {
  if (tidy(polygon)) figure.addFace({std::move(polygon), twoSided});
}

void addTidyFace(Figure3D& figure, std::vector<Point3D> points, bool twoSided = false) {
  addTidyFace(figure, Polygon3D(std::move(points)), twoSided);
}

int clampSteps(int steps) { return std::clamp(steps, kMinSteps, kMaxSteps); }

/// The taper of a frustum at distance t from its base.
float taper(float t, float apex) {
  if (apex == 0) return 1;
  const float scale = 1 - std::fabs(t / apex);
  return scale > 0 ? scale : 0;  // NaN gives 0 too
}

void buildRingSolid(Figure3D& figure, const Point3D& origin, const Frame& frame, const std::vector<RingPoint>& ring,
                    Section nearEnd, Section farEnd) {
  const Point3D direction = frame.along * (farEnd.distance >= nearEnd.distance ? 1.0f : -1.0f);
  std::vector<Point3D> shape;
  std::vector<bool> smooth;
  shape.reserve(ring.size());
  for (const RingPoint& r : ring) shape.push_back(frame.u * r.u + frame.v * r.v), smooth.push_back(r.smooth);
  if (dot(polygonNormal(shape), direction) > 0) {
    std::reverse(shape.begin(), shape.end());
    std::reverse(smooth.begin(), smooth.end());
  }

  auto place = [&](const Section& section) {
    std::vector<Point3D> points;
    points.reserve(shape.size());
    const Point3D offset = origin + frame.along * section.distance;
    for (const Point3D& p : shape) points.push_back(offset + p * section.scale);
    return points;
  };
  const std::vector<Point3D> nearRing = place(nearEnd), farRing = place(farEnd);
  addTidyFace(figure, nearRing);
  addTidyFace(figure, {farRing.rbegin(), farRing.rend()});
  const std::size_t n = shape.size();
  const auto along = [&](std::size_t i) { return smooth[i] ? Edge::Smooth : Edge::Own; };
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    Polygon3D side({nearRing[j], nearRing[i], farRing[i], farRing[j]});
    side.outlined = {Edge::Own, along(i), Edge::Own, along(j)};
    addTidyFace(figure, std::move(side));
  }
}

std::vector<RingPoint> ellipse(float r1, float r2, int steps) {
  std::vector<RingPoint> ring;
  steps = clampSteps(steps);
  for (int k = 0; k < steps; ++k) {
    const float t = kTwoPi * static_cast<float>(k) / static_cast<float>(steps);
    ring.push_back({r1 * std::cos(t), r2 * std::sin(t), true});
  }
  return ring;
}

std::vector<RingPoint> centredRectangle(float w1, float w2) {
  const float a = w1 / 2, b = w2 / 2;
  return {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
}

Figure3D& cylinder(Figure3D& figure, const Point3D& base, const Frame& frame, float r1, float r2, float length,
                   int steps) {
  buildRingSolid(figure, base, frame, ellipse(r1, r2, steps), {0, 1}, {length, 1});
  return figure;
}

Figure3D& frustum(Figure3D& figure, const Point3D& base, const Frame& frame, const std::vector<RingPoint>& ring,
                  float from, float to, float apex) {
  buildRingSolid(figure, base, frame, ring, {from, taper(from, apex)}, {to, taper(to, apex)});
  return figure;
}

}  // namespace

Factory3D::Factory3D(Scene3D& scene) : scene_(scene) {
  const Pen hairline(0x000000, 0);
  const Brush grey(0xC0C0C0, 0);
  default_ = &registry_.createStyle(&hairline, &grey, ZVShapeRenderingtag::Solid);
}

template <typename T, typename... Args>
T& Factory3D::make(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T& made = *object;
  scene_.root_.place(scene_.root_.objectCount(), std::move(object));
  return made;
}

Group3D& Factory3D::createGroup() { return make<Group3D>(); }

Lightsource3D& Factory3D::createLightsource() {
  return *scene_.lights_.emplace_back(std::make_unique<Lightsource3D>());
}

Figure3D& Factory3D::createCuboid(const Point3D& corner, float dx, float dy, float dz, Style3D& style) {
  Figure3D& figure = make<Figure3D>(style, FigureKind::Solid);
  buildRingSolid(figure, corner, kAlongY, {{0, 0}, {dx, 0}, {dx, dz}, {0, dz}}, {0, 1}, {dy, 1});
  return figure;
}

Figure3D& Factory3D::createXCylinder(const Point3D& base, float r1, float r2, float length, Style3D& style, int steps) {
  return cylinder(make<Figure3D>(style, FigureKind::Solid), base, kAlongX, r1, r2, length, steps);
}

Figure3D& Factory3D::createYCylinder(const Point3D& base, float r1, float r2, float length, Style3D& style, int steps) {
  return cylinder(make<Figure3D>(style, FigureKind::Solid), base, kAlongY, r1, r2, length, steps);
}

Figure3D& Factory3D::createXConicalFrustum(const Point3D& base, float r1, float r2, float from, float to, float apex,
                                           Style3D& style, int steps) {
  return frustum(make<Figure3D>(style, FigureKind::Solid), base, kAlongX, ellipse(r1, r2, steps), from, to, apex);
}

Figure3D& Factory3D::createYConicalFrustum(const Point3D& base, float r1, float r2, float from, float to, float apex,
                                           Style3D& style, int steps) {
  return frustum(make<Figure3D>(style, FigureKind::Solid), base, kAlongY, ellipse(r1, r2, steps), from, to, apex);
}

Figure3D& Factory3D::createXPyramidalFrustum(const Point3D& base, float w1, float w2, float from, float to, float apex,
                                             Style3D& style) {
  return frustum(make<Figure3D>(style, FigureKind::Solid), base, kAlongX, centredRectangle(w1, w2), from, to, apex);
}

Figure3D& Factory3D::createYPyramidalFrustum(const Point3D& base, float w1, float w2, float from, float to, float apex,
                                             Style3D& style) {
  return frustum(make<Figure3D>(style, FigureKind::Solid), base, kAlongY, centredRectangle(w1, w2), from, to, apex);
}

Figure3D& Factory3D::createYPie(const Point3D& centre, float rx, float rz, float thickness, float start, float sweep,
                                Style3D& style, int steps) {
  Figure3D& figure = make<Figure3D>(style, FigureKind::Solid);
  if (!std::isfinite(start) || !std::isfinite(sweep) || sweep == 0) return figure;
  const bool fullTurn = std::fabs(sweep) >= kTwoPi;
  const float span = fullTurn ? kTwoPi : sweep;
  const int segments = std::max(1, static_cast<int>(std::ceil(clampSteps(steps) * std::fabs(span) / kTwoPi)));
  std::vector<RingPoint> ring;
  if (!fullTurn) ring.push_back({0, 0});
  // A full turn closes on itself, so its last point would repeat its first.
  const int last = fullTurn ? segments - 1 : segments;
  for (int k = 0; k <= last; ++k) {
    const float t = start + span * static_cast<float>(k) / static_cast<float>(segments);
    // The arc's ends meet the sector's flat sides at a corner.
    ring.push_back({rx * std::cos(t), rz * std::sin(t), fullTurn || (k > 0 && k < last)});
  }
  buildRingSolid(figure, centre, kAlongY, ring, {0, 1}, {thickness, 1});
  return figure;
}

Figure3D& Factory3D::createWall(std::vector<Point3D> points, const Point3D& facing, Style3D& style) {
  Figure3D& figure = make<Figure3D>(style, FigureKind::Wall);
  if (dot(polygonNormal(points), facing) < 0) std::reverse(points.begin(), points.end());
  addTidyFace(figure, std::move(points));
  return figure;
}

Figure3D& Factory3D::createXYRectangle(const Point3D& c, float dx, float dy, int facing, Style3D& style) {
  return createWall({c, c + Point3D(dx, 0, 0), c + Point3D(dx, dy, 0), c + Point3D(0, dy, 0)},
                    Point3D(0, 0, facing < 0 ? -1.0f : 1.0f), style);
}

Figure3D& Factory3D::createYZRectangle(const Point3D& c, float dy, float dz, int facing, Style3D& style) {
  return createWall({c, c + Point3D(0, dy, 0), c + Point3D(0, dy, dz), c + Point3D(0, 0, dz)},
                    Point3D(facing < 0 ? -1.0f : 1.0f, 0, 0), style);
}

Figure3D& Factory3D::createXZRectangle(const Point3D& c, float dx, float dz, int facing, Style3D& style) {
  return createWall({c, c + Point3D(dx, 0, 0), c + Point3D(dx, 0, dz), c + Point3D(0, 0, dz)},
                    Point3D(0, facing < 0 ? -1.0f : 1.0f, 0), style);
}

Figure3D& Factory3D::createFace(std::vector<Point3D> points, Style3D& style, unsigned int flags, FigureKind kind) {
  Figure3D& figure = make<Figure3D>(style, kind);
  addTidyFace(figure, std::move(points), (flags & static_cast<unsigned int>(FaceFlag::TwoSided)) != 0);
  return figure;
}

Figure3D& Factory3D::createParallelogram(const Point3D& a, const Point3D& b, const Point3D& c, Style3D& style) {
  return createFace({a, b, c, a + c - b}, style, 0, FigureKind::Solid);
}

Figure3D& Factory3D::createPolygon(const Point3D* points, int count, Style3D& style) {
  std::vector<Point3D> copy;
  if (points && count > 0) copy.assign(points, points + count);
  return createFace(std::move(copy), style, 0, FigureKind::Solid);
}

Figure3D& Factory3D::createQuadrangle(Vertex3D& a, Vertex3D& b, Vertex3D& c, Vertex3D& d, Style3D& style,
                                      unsigned int flags) {
  return createFace({a, b, c, d}, style, flags, FigureKind::Solid);
}

Figure3D& Factory3D::createTriangle(Vertex3D& a, Vertex3D& b, Vertex3D& c, Style3D& style, unsigned int flags) {
  return createFace({a, b, c}, style, flags, FigureKind::Solid);
}

Line3D& Factory3D::createLine(const Point3D& from, const Point3D& to, Style3D& style) {
  return make<Line3D>(from, to, style);
}

Label3D& Factory3D::createXYLabel(const Point3D& at, ZVAlignPointtag align, TextObject* text, float sizeFactor) {
  if (!text) throw Exception(Result::BadArgument, "A 3D label needs a text object");
  return make<Label3D>(at, align, *text, sizeFactor);
}

bool Figure3D::extrude(const Point3D& vector, unsigned int flags) {
  if (faces_.size() != 1 || !isFinite(vector)) return false;
  std::vector<Point3D> cap = faces_[0].polygon.points;
  const float side = dot(polygonNormal(cap), vector);
  if (side == 0) return false;
  // The cap the sweep starts from faces against the sweep; the other is its copy turned round.
  if (side > 0) std::reverse(cap.begin(), cap.end());
  std::vector<Point3D> moved;
  moved.reserve(cap.size());
  for (const Point3D& p : cap) moved.push_back(p + vector);
  const bool twoSided = (flags & static_cast<unsigned int>(FaceFlag::TwoSided)) != 0;
  faces_.clear();
  addTidyFace(*this, cap);
  addTidyFace(*this, {moved.rbegin(), moved.rend()});
  for (std::size_t i = 0; i < cap.size(); ++i) {
    const std::size_t j = (i + 1) % cap.size();
    addTidyFace(*this, {cap[j], cap[i], moved[i], moved[j]}, twoSided);
  }
  return true;
}

}  // namespace zvt
