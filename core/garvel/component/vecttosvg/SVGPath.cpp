#include "garvel/component/vecttosvg/SVGPath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "garvel/component/vecttosvg/RegionLoops.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"

namespace vecttosvg {

namespace {

constexpr int kArcSteps = 360;           // points per whole turn when an arc is flattened
constexpr int kOutlineCurvePoints = 16;  // points of one curve segment sampled into the outline
// A figure of more corners than this is not searched for crossings, which takes the square of their number, and
// counts as crossing itself.
constexpr std::size_t kMostCornersSearched = 4096;
constexpr int kPendingCurveSegments = 16;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr double kLeastMappedRadius = 0.5;
constexpr int kHalfTurnDegrees = 180;  // a mapped ellipse thinner than this many units is flattened instead

int truncated(double value) { return zvt::saturate(value); }

// Whether the sides from a to b and from c to d share a point, touching included.
bool meet(const GDIPOINTtag& a, const GDIPOINTtag& b, const GDIPOINTtag& c, const GDIPOINTtag& d) {
  const std::int64_t s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  return (s1 == 0 && within(a, b, c)) || (s2 == 0 && within(a, b, d)) || (s3 == 0 && within(c, d, a)) ||
         (s4 == 0 && within(c, d, b));
}

bool same(const GDIPOINTtag& a, const GDIPOINTtag& b) { return a.x == b.x && a.y == b.y; }

// Whether the outline turns straight back at b, coming from a and going on to c: a spike that encloses nothing.
bool turnsBack(const GDIPOINTtag& a, const GDIPOINTtag& b, const GDIPOINTtag& c) {
  return side(a, b, c) == 0 && !within(a, c, b);
}

// The corners of one figure, without a corner that repeats the one before it, nor a last one that repeats the
// first, nor the tip of a spike, which changes nothing of its region.
std::vector<GDIPOINTtag> cornersOf(const GDIPOINTtag* points, int count) {
  std::vector<GDIPOINTtag> corners;
  for (int i = 0; i < count; ++i) {
    if (!corners.empty() && same(points[i], corners.back())) continue;
    corners.push_back(points[i]);
    while (corners.size() > 2 && turnsBack(corners.end()[-3], corners.end()[-2], corners.back())) {
      corners.erase(corners.end() - 2);
      if (same(corners.end()[-2], corners.back())) corners.pop_back();
    }
  }
  while (corners.size() > 1 && same(corners.back(), corners.front())) corners.pop_back();
  return corners;
}

// The corners of each figure of the outline, one list for each of its subpaths, empty ones too.
std::vector<std::vector<GDIPOINTtag>> figuresOf(const zvt::StyledPoly& outline) {
  std::vector<std::vector<GDIPOINTtag>> figures;
  const GDIPOINTtag* points = outline.points();
  for (const int count : outline.countSpan()) {
    figures.push_back(cornersOf(points, count));
    points += count;
  }
  return figures;
}

// Whether a closed figure's sides cross or touch one another anywhere but where they follow each other.
bool crossesItself(const std::vector<GDIPOINTtag>& corners) {
  const std::size_t n = corners.size();
  // Sides that follow each other share their corner and no more, unless the outline turns straight back.
  for (std::size_t i = 0; i < n; ++i)
    if (turnsBack(corners[i], corners[(i + 1) % n], corners[(i + 2) % n])) return true;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the last side ends where the first begins
      if (meet(corners[i], corners[i + 1], corners[j], corners[(j + 1) % n])) return true;
    }
  return false;
}

// Whether a side of one closed figure meets a side of the other.
bool figuresMeet(const std::vector<GDIPOINTtag>& one, const std::vector<GDIPOINTtag>& other) {
  for (std::size_t i = 0; i < one.size(); ++i)
    for (std::size_t j = 0; j < other.size(); ++j)
      if (meet(one[i], one[(i + 1) % one.size()], other[j], other[(j + 1) % other.size()])) return true;
  return false;
}

}  // namespace

void appendArc(zvt::SVGWriter::Path& path, const zvt::VArc& arc, ArcFlags flags) {
  const float sweep = arc.sweep();
  const int degrees = zvt::saturate(arc.rotation() * kDegreesPerRadian);
  const bool inclusive = flags == ArcFlags::Inclusive;
  const bool sweepFlag = inclusive ? sweep >= 0 : sweep > 0;
  const GDIPOINTtag& start = arc.startPoint();
  const GDIPOINTtag& end = arc.endPoint();
  if (start.x == end.x && start.y == end.y && sweep != 0) {
    const float half = sweep / 2;
    const zvt::VArc second(arc.centre(), arc.startAngle() + half, half, arc.radiusX(), arc.radiusY(), arc.rotation());
    const GDIPOINTtag& middle = second.startPoint();
    path.arc(arc.radiusX(), arc.radiusY(), degrees, false, sweepFlag, middle.x, middle.y);
    path.arc(arc.radiusX(), arc.radiusY(), degrees, false, sweepFlag, end.x, end.y);
    return;
  }
  constexpr float pi = std::numbers::pi_v<float>;
  const bool large = inclusive ? sweep >= pi || sweep <= -pi : std::abs(sweep) > pi;
  path.arc(arc.radiusX(), arc.radiusY(), degrees, large, sweepFlag, end.x, end.y);
}

SVGPath::SVGPath() { objectTransforms_.setParent(&pathTransforms_); }

SVGPath::SVGPath(const SVGPath& other)
    : path_(other.path_),
      needMove_(other.needMove_),
      lastX_(other.lastX_),
      lastY_(other.lastY_),
      hasLast_(other.hasLast_),
      pending_(other.pending_),
      objectTransforms_(other.objectTransforms_),
      pathTransforms_(other.pathTransforms_),
      outline_(other.outline_),
      bounds_(other.bounds_),
      boundsValid_(other.boundsValid_) {
  objectTransforms_.setParent(&pathTransforms_);
}

// --- transforms ------------------------------------------------------------------------------------------------

void SVGPath::beginPath(const zvt::TransformStack* transform) {
  pathTransforms_.reset();
  applyPathTransforms(transform, false);
  needMove_ = true;
}

void SVGPath::applyPathTransforms(const zvt::TransformStack* transform, bool withParents) {
  if (!transform) return;
  if (withParents && transform->parent()) applyPathTransforms(transform->parent(), true);
  if (transform->isOwnIdentity()) return;
  for (const zvt::Matrix& matrix : transform->matrices()) pathTransforms_.pushMatrix(matrix);
}

void SVGPath::objectTransformChanged(const zvt::TransformStack* transform) {
  objectTransforms_.reset();
  if (!transform || transform->isOwnIdentity()) return;
  for (const zvt::Matrix& matrix : transform->matrices()) objectTransforms_.pushMatrix(matrix);
}

ZVTDPOINTtag SVGPath::mapped(double x, double y) const {
  ZVTDPOINTtag point{x, y};
  objectTransforms_.transformPoint(point, point);
  return point;
}

// --- point primitives ------------------------------------------------------------------------------------------

void SVGPath::addOutlinePoint(double x, double y) {
  outline_.addPoint(truncated(x), truncated(y), true);
  outlineChanged();
}

void SVGPath::moveOrLineTo(double x, double y) {
  if (!needMove_) {
    lineTo(x, y);
    return;
  }
  path_.moveTo(static_cast<float>(x), static_cast<float>(y), false);
  needMove_ = false;
  outline_.endPoly(false);
  addOutlinePoint(x, y);
  lastX_ = x;
  lastY_ = y;
  hasLast_ = true;
}

void SVGPath::lineTo(double x, double y) {
  if (hasLast_)
    path_.lineTo(static_cast<float>(x - lastX_), static_cast<float>(y - lastY_), true);
  else
    path_.lineTo(static_cast<float>(x), static_cast<float>(y), false);
  addOutlinePoint(x, y);
  lastX_ = x;
  lastY_ = y;
  hasLast_ = true;
}

void SVGPath::closeSubpath() {
  path_.closepath();
  needMove_ = true;
  outline_.endPoly(true);
  outlineChanged();
}

void SVGPath::finishSubpath() {
  needMove_ = true;
  outline_.endPoly(false);
  outlineChanged();
}

void SVGPath::curveEndsAt(double x, double y, bool known) {
  lastX_ = x;
  lastY_ = y;
  hasLast_ = known;
  outlineChanged();
}

void SVGPath::drawObject() {
  const int count = pending_.pointCount();
  if (count > 0) {
    ZVTDPOINTtag* points = pending_.points();
    objectTransforms_.transformPoints(points, points, count);
    moveOrLineTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) lineTo(points[i].x, points[i].y);
  }
  pending_.reset();
}

// --- curves ----------------------------------------------------------------------------------------------------

void SVGPath::addQuadToPending(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2) {
  for (int k = 0; k <= kPendingCurveSegments; ++k) {
    const double t = static_cast<double>(k) / kPendingCurveSegments;
    const double u = 1 - t;
    pending_.addPoint(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y,
                      true);
  }
}

void SVGPath::addCubicToPending(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2,
                                const GDIPOINTtag& p3) {
  for (int k = 0; k <= kPendingCurveSegments; ++k) {
    const double t = static_cast<double>(k) / kPendingCurveSegments;
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    pending_.addPoint(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y, true);
  }
}

void SVGPath::sampleQuadIntoOutline(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2) {
  for (int k = 0; k < kOutlineCurvePoints; ++k) {
    const float t = static_cast<float>(k) / (kOutlineCurvePoints - 1);
    const float u = 1 - t;
    outline_.addPoint(zvt::saturate(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x),
                      zvt::saturate(u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y), true);
  }
  outlineChanged();
}

void SVGPath::sampleCubicIntoOutline(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2,
                                     const GDIPOINTtag& p3) {
  const bool straight = p1.x == p0.x && p1.y == p0.y && p2.x == p3.x && p2.y == p3.y;
  if (straight) {
    outline_.addPoint(p0.x, p0.y, true);
    outline_.addPoint(p3.x, p3.y, true);
  } else {
    // In fifteenths: with s = 15 - i the Bernstein weights are s³, 3 s² i, 3 s i², i³ over 15³.
    constexpr double kSteps = kOutlineCurvePoints - 1;
    constexpr double kCube = kSteps * kSteps * kSteps;
    for (int i = 0; i < kOutlineCurvePoints; ++i) {
      const double s = kSteps - i;
      const auto at = [&](double a, double b, double c, double d) {
        return truncated((a * s * s * s + 3 * i * s * (b * s + c * i) + d * i * i * i) / kCube);
      };
      outline_.addPoint(at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y), true);
    }
  }
  outlineChanged();
}

// --- shapes ----------------------------------------------------------------------------------------------------

void SVGPath::polyline(const GDIPOINTtag* points, unsigned count) {
  if (count == 0) return;
  if (exact()) {
    moveOrLineTo(points[0].x, points[0].y);
    for (unsigned i = 1; i < count; ++i) lineTo(points[i].x, points[i].y);
    return;
  }
  for (unsigned i = 0; i < count; ++i) pending_.addPoint(points[i].x, points[i].y, false);
  drawObject();
}

void SVGPath::polygon(const GDIPOINTtag* points, unsigned count) {
  if (count == 0) return;
  if (exact()) {
    polyline(points, count);
    return;
  }
  for (unsigned i = 0; i < count; ++i) pending_.addPoint(points[i].x, points[i].y, false);
  pending_.addPoint(points[0].x, points[0].y, true);
  drawObject();
}

void SVGPath::polyPolygon(const GDIPOINTtag* points, const unsigned* counts, unsigned polygonCount) {
  // Each ring is a subpath of its own, closed, in either form; rings without points add nothing.
  for (unsigned ring = 0; ring < polygonCount; ++ring) {
    const unsigned count = counts[ring];
    if (count > 0) {
      polyline(points, count);
      closeSubpath();
    }
    points += count;
  }
}

void SVGPath::startFigure() {
  // A closed figure stands apart from the figures around it, as a sub-polygon of the screen's paths does: it starts
  // with a move, not with a line from where the last one ended.
  finishSubpath();
}

void SVGPath::rect(int x1, int y1, int x2, int y2) {
  startFigure();
  if (exact()) {
    moveOrLineTo(x1, y1);
    lineTo(x2, y1);
    lineTo(x2, y2);
    lineTo(x1, y2);
    lineTo(x1, y1);
  } else {
    // All four corners: under a turn or a shear the rectangle's other two corners are not those of the first two.
    const GDIPOINTtag corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    for (const GDIPOINTtag& corner : corners) pending_.addPoint(corner.x, corner.y, false);
    drawObject();
  }
  closeSubpath();
}

void SVGPath::line(int x1, int y1, int x2, int y2) {
  if (exact()) {
    moveOrLineTo(x1, y1);
    lineTo(x2, y2);
    return;
  }
  const ZVTDPOINTtag from = mapped(x1, y1);
  const ZVTDPOINTtag to = mapped(x2, y2);
  moveOrLineTo(from.x, from.y);
  lineTo(to.x, to.y);
}

void SVGPath::flattenEllipse(int cx, int cy, int rx, int ry) {
  const GDIRECTtag box{cx - rx, cy - ry, cx + rx, cy + ry};
  constexpr float pi = std::numbers::pi_v<float>;
  pending_.endPoly(false);
  pending_.addArc(zvt::VArc(box, 0.0f, pi, 0.0f, false), kArcSteps);
  pending_.addArc(zvt::VArc(box, pi, 2 * pi, 0.0f, false), kArcSteps);
  pending_.endPoly(false);
  drawObject();
}

void SVGPath::ellipse(int cx, int cy, int rx, int ry) {
  startFigure();
  if (exact()) {
    moveOrLineTo(cx + rx, cy);
    path_.arc(rx, ry, 0, false, false, cx - rx, cy);
    path_.arc(rx, ry, 0, false, false, cx + rx, cy);
    // The outline follows the whole ellipse, so that bounds and clip rectangles hold all of it.
    const GDIRECTtag box{cx - rx, cy - ry, cx + rx, cy + ry};
    constexpr float pi = std::numbers::pi_v<float>;
    outline_.addArc(zvt::VArc(box, 0.0f, pi, 0.0f, false), kArcSteps);
    outline_.addArc(zvt::VArc(box, pi, 2 * pi, 0.0f, false), kArcSteps);
    outlineChanged();
    hasLast_ = false;
  } else if (!mappedEllipse(cx, cy, rx, ry)) {
    flattenEllipse(cx, cy, rx, ry);
  }
  closeSubpath();
}

bool SVGPath::mappedEllipse(int cx, int cy, int rx, int ry) {
  // An affine map takes an ellipse to an ellipse: the images u and v of its two semi-axes are conjugate semi-diameters
  // of the image. The singular values of the matrix [u v] are the image's radii, and its left singular vector the
  // direction of the first.
  const ZVTDPOINTtag centre = mapped(cx, cy);
  const ZVTDPOINTtag a = mapped(zvt::addSat(cx, rx), cy);
  const ZVTDPOINTtag b = mapped(cx, zvt::addSat(cy, ry));
  const double ux = a.x - centre.x, uy = a.y - centre.y, vx = b.x - centre.x, vy = b.y - centre.y;
  const double e = (ux + vy) / 2, f = (ux - vy) / 2, g = (uy + vx) / 2, h = (uy - vx) / 2;
  const double q = std::hypot(e, h), r = std::hypot(f, g);
  const double major = q + r, minor = std::abs(q - r);
  if (!(minor > kLeastMappedRadius)) return false;  // flattened to a line: its points say it better
  const double turn = (std::atan2(g, f) + std::atan2(h, e)) / 2;
  // A half turn leaves an ellipse as it was: the turn is told between a quarter turn back and one forward.
  int degrees = static_cast<int>(std::lround(turn * kDegreesPerRadian)) % kHalfTurnDegrees;
  if (degrees > kHalfTurnDegrees / 2) degrees -= kHalfTurnDegrees;
  if (degrees <= -kHalfTurnDegrees / 2) degrees += kHalfTurnDegrees;
  // A mirror reverses the way round, which the arcs' sweep follows.
  const bool sweep = ux * vy - uy * vx < 0;
  const auto radius = [](double value) { return static_cast<float>(value); };
  moveOrLineTo(a.x, a.y);
  path_.arc(radius(major), radius(minor), degrees, false, sweep, static_cast<float>(2 * centre.x - a.x),
            static_cast<float>(2 * centre.y - a.y));
  path_.arc(radius(major), radius(minor), degrees, false, sweep, static_cast<float>(a.x), static_cast<float>(a.y));
  // The outline follows the whole mapped ellipse, for bounds and clip rectangles.
  const GDIRECTtag box{cx - rx, cy - ry, cx + rx, cy + ry};
  constexpr float pi = std::numbers::pi_v<float>;
  zvt::DoublePoly points;
  points.addArc(zvt::VArc(box, 0.0f, pi, 0.0f, false), kArcSteps);
  points.addArc(zvt::VArc(box, pi, 2 * pi, 0.0f, false), kArcSteps);
  // The last point of the second half is the first of the first again. Mapped and cut to whole units apart from it,
  // it would close the outline through a loop of a unit, so the figure's closing line goes to the first point.
  const std::span<const ZVTDPOINTtag> samples = points.pointSpan();
  for (const ZVTDPOINTtag& point : samples.first(samples.size() - 1)) {
    const ZVTDPOINTtag image = mapped(point.x, point.y);
    outline_.addPoint(truncated(image.x), truncated(image.y), true);
  }
  outlineChanged();
  hasLast_ = false;
  return true;
}

void SVGPath::ellipse(int cx, int cy, int x1, int y1, int x2, int y2) {
  const float angle = zvt::Geometry::angleBetweenPoints(cx, cy, x1, y1);
  const int rx = zvt::Geometry::distanceBetweenPoints(cx, cy, x1, y1);
  const int ry = zvt::Geometry::distanceBetweenPoints(cx, cy, x2, y2);
  objectTransforms_.pushRotationTransform(GDIPOINTtag{cx, cy}, angle);
  ellipse(cx, cy, rx, ry);
  objectTransforms_.popTransforms();
}

void SVGPath::arc(const zvt::VArc& arc) {
  if (!exact()) {
    pending_.addArc(arc, kArcSteps);
    drawObject();
    return;
  }
  const GDIPOINTtag& start = arc.startPoint();
  const GDIPOINTtag& end = arc.endPoint();
  moveOrLineTo(start.x, start.y);
  appendArc(path_, arc);
  outline_.addArc(arc, kArcSteps);
  curveEndsAt(end.x, end.y, true);
}

void SVGPath::roundrect(int x1, int y1, int x2, int y2, int rx, int ry) {
  startFigure();
  // The outline takes the corners as the screen flattens them; the data, unless a transform bends them, as arcs.
  zvt::StyledPoly corners;
  corners.addRoundRect(x1, y1, x2, y2, rx, ry, false, false, 0);
  if (!exact() || rx <= 0 || ry <= 0) {
    for (const GDIPOINTtag& point : corners.pointSpan()) pending_.addPoint(point.x, point.y, true);
    drawObject();
    closeSubpath();
    return;
  }
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  moveOrLineTo(left, zvt::addSat(top, ry));
  path_.arc(rx, ry, 0, false, true, zvt::addSat(left, rx), top);
  path_.lineTo(zvt::subSat(right, rx), top, false);
  path_.arc(rx, ry, 0, false, true, right, zvt::addSat(top, ry));
  path_.lineTo(right, zvt::subSat(bottom, ry), false);
  path_.arc(rx, ry, 0, false, true, zvt::subSat(right, rx), bottom);
  path_.lineTo(zvt::addSat(left, rx), bottom, false);
  path_.arc(rx, ry, 0, false, true, left, zvt::subSat(bottom, ry));
  for (const GDIPOINTtag& point : corners.pointSpan()) outline_.addPoint(point.x, point.y, true);
  curveEndsAt(left, zvt::subSat(bottom, ry), false);
  closeSubpath();
}

void SVGPath::closedArc(const zvt::VArc& arc, bool throughCentre) {
  startFigure();
  const GDIPOINTtag& start = arc.startPoint();
  const GDIPOINTtag& centre = arc.centre();
  if (!exact()) {
    pending_.addArc(arc, kArcSteps);
    if (throughCentre) pending_.addPoint(centre.x, centre.y, true);
    drawObject();
  } else {
    moveOrLineTo(start.x, start.y);
    appendArc(path_, arc);
    outline_.addArc(arc, kArcSteps);
    curveEndsAt(arc.endPoint().x, arc.endPoint().y, true);
    if (throughCentre) lineTo(centre.x, centre.y);
  }
  closeSubpath();
}

void SVGPath::pie(const zvt::VArc& arc) { closedArc(arc, true); }
void SVGPath::chord(const zvt::VArc& arc) { closedArc(arc, false); }

void SVGPath::quadBezierShape(const GDIPOINTtag* points, unsigned count) {
  if (count == 0) return;
  if (!exact()) {
    for (unsigned i = 0; i + 2 < count; i += 2) addQuadToPending(points[i], points[i + 1], points[i + 2]);
    drawObject();
    return;
  }
  moveOrLineTo(points[0].x, points[0].y);
  unsigned end = 0;
  for (unsigned i = 1; i + 1 < count; i += 2) {
    path_.quadBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, false);
    sampleQuadIntoOutline(points[end], points[i], points[i + 1]);
    end = i + 1;
  }
  curveEndsAt(points[end].x, points[end].y, end == count - 1);
}

void SVGPath::cubicBezierShape(const GDIPOINTtag* points, unsigned count) {
  if (count == 0) return;
  if (!exact()) {
    for (unsigned i = 0; i + 3 < count; i += 3)
      addCubicToPending(points[i], points[i + 1], points[i + 2], points[i + 3]);
    drawObject();
    return;
  }
  moveOrLineTo(points[0].x, points[0].y);
  unsigned end = 0;
  for (unsigned i = 1; i + 2 < count; i += 3) {
    path_.cubicBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y,
                      false);
    sampleCubicIntoOutline(points[end], points[i], points[i + 1], points[i + 2]);
    end = i + 2;
  }
  curveEndsAt(points[end].x, points[end].y, end == count - 1);
}

void SVGPath::quadBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned count) {
  if (count < 2) return;
  GDIPOINTtag from = start;
  if (!exact()) {
    for (unsigned i = 0; i + 1 < count; i += 2) {
      addQuadToPending(from, points[i], points[i + 1]);
      from = points[i + 1];
    }
    drawObject();
    return;
  }
  moveOrLineTo(start.x, start.y);
  for (unsigned i = 0; i + 1 < count; i += 2) {
    path_.quadBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, false);
    sampleQuadIntoOutline(from, points[i], points[i + 1]);
    from = points[i + 1];
  }
  curveEndsAt(from.x, from.y, count % 2 == 0);
}

void SVGPath::cubicBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned count) {
  if (count < 3) return;
  GDIPOINTtag from = start;
  if (!exact()) {
    for (unsigned k = 0; k + 2 < count; k += 3) {
      addCubicToPending(from, points[k], points[k + 1], points[k + 2]);
      from = points[k + 2];
    }
    drawObject();
    return;
  }
  moveOrLineTo(start.x, start.y);
  for (unsigned k = 0; k + 2 < count; k += 3) {
    path_.cubicBezier(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y, points[k + 2].x, points[k + 2].y,
                      false);
    sampleCubicIntoOutline(from, points[k], points[k + 1], points[k + 2]);
    from = points[k + 2];
  }
  curveEndsAt(from.x, from.y, count % 3 == 0);
}

// --- bounds ----------------------------------------------------------------------------------------------------

const GDIRECTtag& SVGPath::objectBoundingRect() {
  if (!boundsValid_) {
    calculateBoundingRect(bounds_, nullptr);
    boundsValid_ = true;
  }
  return bounds_;
}

void SVGPath::calculateBoundingRect(GDIRECTtag& rect, const zvt::TransformStack* transform) const {
  rect = {};
  const bool map = transform && !transform->isIdentity();
  bool first = true;
  for (GDIPOINTtag point : outline_.pointSpan()) {
    if (map) transform->transformPoint(point, point);
    if (first) {
      rect = {point.x, point.y, point.x, point.y};
      first = false;
      continue;
    }
    rect.left = std::min(rect.left, point.x);
    rect.top = std::min(rect.top, point.y);
    rect.right = std::max(rect.right, point.x);
    rect.bottom = std::max(rect.bottom, point.y);
  }
}

void SVGPath::startAnew() {
  path_ = zvt::SVGWriter::Path();
  outline_.reset();
  needMove_ = true;
  hasLast_ = false;
}

void SVGPath::rebuildThrough(const zvt::TransformStack& transform, std::span<const Way> ways) {
  const zvt::StyledPoly old(outline_);
  startAnew();
  const GDIPOINTtag* points = old.points();
  std::size_t figure = 0;
  for (const int count : old.countSpan()) {
    const Way way = figure < ways.size() ? ways[figure] : Way::Forwards;
    ++figure;
    if (way != Way::Dropped) {
      for (int k = 0; k < count; ++k) {
        const int i = way == Way::Backwards ? count - 1 - k : k;
        ZVTDPOINTtag point{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
        transform.transformPoint(point, point);
        moveOrLineTo(point.x, point.y);
      }
      if (count > 0) closeSubpath();
    }
    points += count;
  }
  outlineChanged();
}

void SVGPath::append(const SVGPath& other) {
  path_.append(other.path_);
  outline_.endPoly(false);
  const GDIPOINTtag* points = other.outline_.points();
  for (const int count : other.outline_.countSpan()) {
    for (int i = 0; i < count; ++i) outline_.addPoint(points[i].x, points[i].y, true);
    outline_.endPoly(false);
    points += count;
  }
  outlineChanged();
}

// --- clip paths ------------------------------------------------------------------------------------------------

SVGClipPath::SVGClipPath(const SVGPath& source, ZVClipModetag clipMode, ZVPolyFillModetag fillMode, bool keep,
                         const zvt::TransformStack* transform)
    : SVGPath(source), clipMode_(clipMode), fillMode_(fillMode), keep_(keep) {
  applyPathTransforms(transform, true);
  // The source's data is written already, so the move is applied to what it describes: its outline.
  if (transform && !transform->isIdentity()) rebuildThrough(*transform);
}

void SVGClipPath::beginClipPath(ZVClipModetag clipMode, ZVPolyFillModetag fillMode, bool keep,
                                const zvt::TransformStack* transform) {
  clipMode_ = clipMode;
  fillMode_ = fillMode;
  keep_ = keep;
  beginPath(nullptr);
  applyPathTransforms(transform, true);
}

void SVGClipPath::joinEvenOdd(const SVGPath& other) {
  windOnce();
  append(other);
  fillMode_ = ZVPolyFillModetag::Alternate;
}

void SVGClipPath::windOnce() {
  if (fillMode_ != ZVPolyFillModetag::Winding || !canFillNonzero()) return;
  fillNonzeroRunning(true);
  pieces_.clear();  // the pieces of the region alone, which a join goes beyond
}

bool SVGClipPath::isNestedFigures() const {
  const std::vector<std::vector<GDIPOINTtag>> figures = figuresOf(outline());
  std::size_t corners = 0;
  for (const auto& figure : figures) {
    corners += figure.size();
    if (!figure.empty() && figure.size() < 3) return false;
  }
  if (corners == 0 || corners > kMostCornersSearched) return false;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i].empty()) continue;
    if (crossesItself(figures[i])) return false;
    for (std::size_t j = i + 1; j < figures.size(); ++j)
      if (!figures[j].empty() && figuresMeet(figures[i], figures[j])) return false;
  }
  return true;
}

double SVGClipPath::turning() const {
  for (const auto& figure : figuresOf(outline()))
    if (!figure.empty()) return twiceArea(figure);
  return 0;
}

bool SVGClipPath::canFillNonzero() const {
  std::size_t corners = 0;
  for (const auto& figure : figuresOf(outline())) corners += figure.size();
  return corners > 0 && corners <= kMostCornersTraced;
}

void SVGClipPath::fillNonzeroRunning(bool clockwise) {
  pieces_.clear();
  if (isNestedFigures())
    turnNestedFigures(clockwise);
  else
    traceRegion(clockwise);
  fillMode_ = ZVPolyFillModetag::Winding;
}

void SVGClipPath::traceRegion(bool clockwise) {
  const std::vector<std::vector<Loop>> pieces =
      regionPieces(figuresOf(outline()), fillMode_ == ZVPolyFillModetag::Alternate);
  startAnew();
  for (const std::vector<Loop>& loops : pieces) {
    SVGPath piece;
    for (const Loop& loop : loops) {
      for (std::size_t k = 0; k < loop.size(); ++k) {
        const ZVTDPOINTtag& point = loop[clockwise ? k : loop.size() - 1 - k];
        piece.moveOrLineTo(point.x, point.y);
      }
      piece.closeSubpath();
    }
    append(piece);
    pieces_.push_back(piece.path());
  }
}

std::span<const zvt::SVGWriter::Path> SVGClipPath::pieces() const {
  if (pieces_.empty()) return {&path(), 1};
  return pieces_;
}

// Figures that neither cross nor touch lie one inside another or apart, and the region's winding number just inside
// a figure is the sum of the ways round (1 clockwise, -1 not) of the figures around it and of itself. A figure whose
// inside is in the region and whose outside is not runs clockwise; one whose outside is and inside is not runs the
// other way; one with both sides alike is no edge of the region and goes. The winding number is then 1 in the
// region and 0 outside it.
void SVGClipPath::turnNestedFigures(bool clockwise) {
  const std::vector<std::vector<GDIPOINTtag>> figures = figuresOf(outline());
  std::vector<int> turns(figures.size(), 0);
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (!figures[i].empty()) turns[i] = twiceArea(figures[i]) > 0 ? 1 : -1;
  const bool evenOdd = fillMode_ == ZVPolyFillModetag::Alternate;
  const auto filled = [evenOdd](int winding) { return evenOdd ? winding % 2 != 0 : winding != 0; };
  std::vector<Way> ways(figures.size(), Way::Dropped);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i].empty()) continue;
    int around = 0;
    for (std::size_t j = 0; j < figures.size(); ++j)
      if (j != i && !figures[j].empty() && encloses(figures[j], figures[i].front())) around += turns[j];
    const int edge = int{filled(around + turns[i])} - int{filled(around)};
    if (edge == 0) continue;
    // The data of a curve may run the other way from its outline, so the data follows the outline, whose way is
    // known.
    const bool wanted = edge > 0 ? clockwise : !clockwise;
    ways[i] = (turns[i] > 0) == wanted ? Way::Forwards : Way::Backwards;
  }
  rebuildThrough(zvt::TransformStack(), ways);
}

void SVGClipPath::invertWithin(const GDIRECTtag& cover) {
  SVGPath frame;
  frame.rect(cover.left, cover.top, cover.right, cover.bottom);
  joinEvenOdd(frame);
}

}  // namespace vecttosvg
