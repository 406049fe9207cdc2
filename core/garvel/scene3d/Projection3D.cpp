#include "garvel/scene3d/Projection3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

#include "garvel/scene3d/FaceOrder.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/geometry/Math.h"

namespace zvt {

namespace {

/// Cabinet drawing: depth at half its length, along 45°.
constexpr float kCabinetShear = 0.35355339f;
/// Oblique shears grow without bound towards a right angle; beyond this the picture would be all depth.
constexpr float kObliqueLimit = 85 * Math::Pi / 180;
/// The steepest turn of an oblique view's depth: at it the depth runs as far across as it is deep.
constexpr float kObliqueTurnLimit = Math::Pi / 4;
/// The view angle of the perspective, in degrees per unit of perspective, and its largest value: the eye stays
/// outside the sphere round the figures.
constexpr float kDegreesPerPerspective = 0.8f;
constexpr float kWidestView = 80;
/// A point lies on a plane within this part of the scene's size.
constexpr float kRelativeTolerance = 1e-4f;
constexpr float kFullChannel = 255;
constexpr int HalfTurnTenths = 1800;

struct OctantSigns {
  float x, y, z;  ///< where the viewer is: +1 right, above, behind
};

OctantSigns signsOf(ZVProjectionOctanttag octant) {
  const int i = std::clamp(static_cast<int>(octant), 1, 8) - 1;
  static constexpr OctantSigns table[] = {{1, 1, -1},  {-1, 1, -1},  {-1, 1, 1},  {1, 1, 1},
                                          {1, -1, -1}, {-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}};
  return table[i];
}

/// The parallel camera looking along `forward`, its right level with the ground.
View3D orthographic(const Point3D& forward, const Point3D& right) {
  return View3D::parallel(right, cross(forward, right));
}

/// The camera of a viewer turned by `rotation` round the vertical and raised by `elevation`.
void orbit(float elevation, float rotation, Point3D& forward, Point3D& right) {
  const float ce = std::cos(elevation), se = std::sin(elevation), cr = std::cos(rotation), sr = std::sin(rotation);
  forward = Point3D(-sr * ce, -se, cr * ce);
  right = Point3D(cr, 0, sr);
}

std::uint32_t channel(ColorRef color, int c) { return (color >> (8 * c)) & 0xFF; }

Brush shade(const Style3D& style, const Point3D& normal, const Scene3D& scene) {
  Brush brush = style.brush();
  if (!style.isLit() || brush.style() != BrushStyle::Solid) return brush;
  float light[3];
  std::fill(std::begin(light), std::end(light), static_cast<float>(scene.ambientLight()));
  for (const auto& source : scene.lightsources()) {
    const float facing = std::max(0.0f, -dot(normal, normalized(source->direction)));
    const float strength = facing * static_cast<float>(source->level) / Lightsource3D::kFullLevel;
    for (int c = 0; c < 3; ++c) light[c] += strength * static_cast<float>(channel(source->color, c));
  }
  ColorRef shaded = 0;
  for (int c = 0; c < 3; ++c) {
    const float value = static_cast<float>(channel(brush.color(), c)) * light[c] / kFullChannel;
    shaded |= static_cast<ColorRef>(std::clamp(std::round(value), 0.0f, kFullChannel)) << (8 * c);
  }
  brush.setSolidBrush(shaded, brush.alpha());
  return brush;
}

/// A face whose picture has less area than this part of the square of its size is seen edge on.
constexpr float kEdgeOnArea = 1e-5f;

/// Twice the signed area of the picture polygon; negative when it runs clockwise, as a front face seen does. A face
/// seen edge on gives 0, though rounding leaves it a sliver.
float signedArea(const std::vector<PicturePoint>& points) {
  float area = 0, x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PicturePoint& a = points[i];
    const PicturePoint& b = points[(i + 1) % points.size()];
    area += (a.x - points[0].x) * (b.y - points[0].y) - (b.x - points[0].x) * (a.y - points[0].y);
    x0 = std::min(x0, a.x), x1 = std::max(x1, a.x), y0 = std::min(y0, a.y), y1 = std::max(y1, a.y);
  }
  const float size = std::max(x1 - x0, y1 - y0);
  return std::fabs(area) <= kEdgeOnArea * size * size ? 0 : area;
}

bool isFinite(const PicturePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

/// The faces of one figure by their edges, to find the facet on the other side of a smooth edge: the neighbour
/// runs the shared edge the other way.
class SmoothEdges {
public:
  explicit SmoothEdges(std::span<const Face3D> faces) {
    for (std::size_t f = 0; f < faces.size(); ++f) {
      const Polygon3D& polygon = faces[f].polygon;
      if (std::find(polygon.outlined.begin(), polygon.outlined.end(), Edge::Smooth) == polygon.outlined.end()) continue;
      for (std::size_t k = 0; k < polygon.points.size(); ++k) owners_[key(polygon, k, false)] = f;
    }
  }

  /// The polygon with each smooth edge drawn where it is part of the outline: where no facet lies beyond it, or
  /// the facet beyond is not seen.
  Polygon3D resolved(const Polygon3D& polygon, const std::vector<std::uint8_t>& seen) const {
    Polygon3D out = polygon;
    for (std::size_t k = 0; k < out.outlined.size(); ++k) {
      if (out.outlined[k] != Edge::Smooth) continue;
      const auto beyond = owners_.find(key(polygon, k, true));
      out.outlined[k] = beyond != owners_.end() && seen[beyond->second] ? Edge::Hidden : Edge::Own;
    }
    return out;
  }

private:
  using Key = std::array<float, 6>;
  static Key key(const Polygon3D& polygon, std::size_t k, bool reversed) {
    const Point3D& a = polygon.points[k];
    const Point3D& b = polygon.points[(k + 1) % polygon.points.size()];
    return reversed ? Key{b.x, b.y, b.z, a.x, a.y, a.z} : Key{a.x, a.y, a.z, b.x, b.y, b.z};
  }
  std::map<Key, std::size_t> owners_;
};

class Collector {
public:
  Collector(const View3D& view, const Scene3D& scene, FigureSet3D& set) : view_(view), scene_(scene), set_(set) {}

  void walk(Object3D& object, bool debug) {
    if (object.isHidden()) return;
    if (ComplexObject3D* group = object.asGroup()) {
      for (int i = 0; i < group->objectCount(); ++i) walk(group->objectAt(i), debug);
    } else if (const Figure3D* figure = object.asFigure()) {
      addFigure(*figure);
    } else if (auto* line = dynamic_cast<const Line3D*>(&object)) {
      const PicturePoint from = project(line->from), to = project(line->to);
      if (!line->style->hasPen() || !isFinite(from) || !isFinite(to)) return;
      // The scene's own axis and box figures are drawn under everything; the others in depth order.
      if (debug) {
        set_.lines.push_back({from, to, line->style->pen(), true});
        return;
      }
      faces_.push_back({Polygon3D({line->from, line->to}), static_cast<int>(looks_.size()), true});
      looks_.push_back({{}, {}, line->style->pen(), {}});
    } else if (auto* label = dynamic_cast<const Label3D*>(&object)) {
      const PicturePoint at = project(label->at);
      if (isFinite(at))
        set_.labels.push_back(
            {at, label->align, label->text, label->xOffset, label->yOffset, label->slides, label->awayX, label->awayY});
    }
  }

  void finish(float tolerance) {
    for (FaceToOrder& face : orderFarToNear(std::move(faces_), view_, tolerance)) {
      const ProjectedFace& looks = looks_[static_cast<std::size_t>(face.source)];
      if (face.line) {
        const std::vector<Point3D>& ends = face.polygon.points;
        set_.lines.push_back({project(ends[0]), project(ends[1]), looks.pen, false, set_.faces.size()});
        continue;
      }
      ProjectedFace out{project(face.polygon.points), std::move(face.polygon.outlined), looks.pen, looks.brush};
      set_.faces.push_back(std::move(out));
    }
  }

private:
  PicturePoint project(const Point3D& p) const {
    PicturePoint q;
    view_.project(p, q.x, q.y);
    return q;
  }
  std::vector<PicturePoint> project(const std::vector<Point3D>& points) const {
    std::vector<PicturePoint> out;
    out.reserve(points.size());
    for (const Point3D& p : points) out.push_back(project(p));
    return out;
  }

  void addFigure(const Figure3D& figure) {
    const Style3D& style = figure.style();
    if (!style.hasPen() && !style.hasBrush()) return;
    const std::span<const Face3D> faces = figure.faces();
    std::vector<std::vector<PicturePoint>> pictures;
    std::vector<float> areas;
    std::vector<std::uint8_t> seen;
    for (const Face3D& face : faces) {
      pictures.push_back(project(face.polygon.points));
      areas.push_back(signedArea(pictures.back()));
      // Back faces and faces seen edge on are dropped; a two-sided face seen from behind is lit on that side.
      seen.push_back(areas.back() < 0 || (face.twoSided && areas.back() > 0));
    }
    const SmoothEdges smooth(faces);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (!seen[i]) continue;
      const Polygon3D polygon = smooth.resolved(faces[i].polygon, seen);
      const Point3D outward = normalized(polygonNormal(polygon.points));
      const Brush brush = shade(style, areas[i] < 0 ? outward : -outward, scene_);
      if (figure.kind() == FigureKind::Wall) {
        set_.walls.push_back({std::move(pictures[i]), polygon.outlined, style.pen(), brush});
        continue;
      }
      faces_.push_back({polygon, static_cast<int>(looks_.size())});
      looks_.push_back({{}, {}, style.pen(), brush});
    }
  }

  const View3D& view_;
  const Scene3D& scene_;
  FigureSet3D& set_;
  std::vector<FaceToOrder> faces_;
  std::vector<ProjectedFace> looks_;
};

}  // namespace

Projection3D::Projection3D() = default;

void Projection3D::setFrontView(float radians) {
  kind_ = Kind::FrontView;
  angle_ = std::isfinite(radians) ? radians : 0;  // an angle that is no number looks straight ahead
}

void Projection3D::setIsometric(ZVProjectionOctanttag octant) {
  kind_ = Kind::Isometric;
  octant_ = octant;
}

void Projection3D::setCabinet(ZVProjectionOctanttag octant) {
  kind_ = Kind::Cabinet;
  octant_ = octant;
}

void Projection3D::setOblique(int elevation, int rotation) {
  kind_ = Kind::Oblique;
  elevation_ = elevation;
  rotation_ = rotation;
}

void Projection3D::setPerspective(int perspective, int elevation, int rotation) {
  kind_ = Kind::Perspective;
  perspective_ = perspective;
  elevation_ = elevation;
  rotation_ = rotation;
}

View3D Projection3D::view(const Box3D& bounds) const {
  switch (kind_) {
    case Kind::FrontView: return orthographic({0, -std::sin(angle_), std::cos(angle_)}, {1, 0, 0});
    case Kind::Isometric: {
      const OctantSigns s = signsOf(octant_);
      const Point3D forward = normalized(Point3D(-s.x, -s.y, -s.z));
      return orthographic(forward, normalized(Point3D(forward.z, 0, -forward.x)));
    }
    case Kind::Cabinet: {
      // Seen from behind, the front is the scene's back and its right the scene's left.
      const OctantSigns s = signsOf(octant_);
      const float flip = -s.z;
      return View3D::parallel({flip, 0, -s.z * s.x * kCabinetShear}, {0, 1, -s.z * s.y * kCabinetShear});
    }
    case Kind::Oblique: {
      // An oblique view shears towards the side it turns to, so a turn counts from -180 to 180 degrees. Past a
      // quarter turn the viewer is behind: the back is drawn undistorted and the scene's right runs to the left,
      // as the axes and the series' order take it. The shear follows the turn from the nearer of front and back,
      // up to an eighth of a turn, where the depth runs as far across as it is deep; unbounded, a turn near a
      // quarter would stretch the depth across the whole picture.
      const float e = std::clamp(Math::tenthsToRadians(elevation_), -kObliqueLimit, kObliqueLimit);
      const float r = Math::tenthsToRadians(Math::normalizeAngle(rotation_, -HalfTurnTenths));
      const bool behind = std::fabs(r) > Math::HalfPi;
      const float fromNearer = behind ? Math::Pi - std::fabs(r) : std::fabs(r);
      const float t = std::copysign(std::min(fromNearer, kObliqueTurnLimit), r);
      const float side = behind ? -1.0f : 1.0f;
      return View3D::parallel({side, 0, side * std::tan(t)}, {0, 1, side * std::tan(e) / std::cos(t)});
    }
    case Kind::Perspective: break;
  }
  Point3D forward, right;
  orbit(Math::tenthsToRadians(elevation_), Math::tenthsToRadians(rotation_), forward, right);
  const Point3D up = cross(forward, right);
  if (perspective_ <= 0 || bounds.isEmpty()) return View3D::parallel(right, up);
  const float degrees = std::min(static_cast<float>(perspective_) * kDegreesPerPerspective, kWidestView);
  const Point3D centre((bounds.x0 + bounds.x1) / 2, (bounds.y0 + bounds.y1) / 2, (bounds.z0 + bounds.z1) / 2);
  const float radius =
      std::max(0.5f * length(Point3D(bounds.x1 - bounds.x0, bounds.y1 - bounds.y0, bounds.z1 - bounds.z0)), 1.0f);
  const float distance = radius / std::sin(degrees * Math::Pi / 360);
  return View3D::perspective(centre - forward * distance, right, up, forward);
}

void Projection3D::calculate(FigureSet3D& set) const {
  set.clear();
  set.xIsLeft = xIsLeft_;
  set.yIsDown = yIsDown_;
  Scene3D& scene = set.scene();
  Box3D bounds = scene.root().boundingBox();
  bounds.include(scene.debugFigures().boundingBox());
  const View3D view = this->view(bounds);
  Collector collector(view, scene, set);
  collector.walk(scene.root(), false);
  collector.walk(scene.debugFigures(), true);
  collector.finish(kRelativeTolerance * std::max(1.0f, bounds.extent()));
}

}  // namespace zvt
