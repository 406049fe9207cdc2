// Curved shapes and Bezier curves turned into points.
//
// Arcs, pies, chords, circles, ellipses and rounded rectangles stay what they are when nothing transforms them and
// no context collects them; otherwise they are flattened with the quality's ellipse steps (rounded corners always
// at 360 steps a turn). Bezier curves are always flattened:
//
//   cubic, s = Bezier steps points per segment, k = 0 .. s - 1, a = k, b = s - 1 - k, in double precision:
//     p(k) = (p0 b³ + (p1 b + p2 a) 3 a b + p3 a³) / (s - 1)³
//   quadratic, m = Bezier steps - 1 (at least 1), k = 0 .. m, t = k / m, u = 1 - t, in single precision:
//     p(k) = p0 u² + p1 2 t u + p2 t²
//
// Each coordinate is truncated toward zero. A cubic segment whose control points lie on its ends is a straight
// segment of two points; curved segments are sampled without a duplicate test, so where two meet the point repeats.
#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "zvt/base/Log.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VArc.h"

namespace vecttosimple {

namespace {

constexpr unsigned int CubicSegmentPoints = 3;  ///< After the start point: two controls and the end.
constexpr int Mirrored = -1;
constexpr int Unmirrored = 1;

}  // namespace

// --- Outlines -------------------------------------------------------------------------------------------------

void VectToSimpleAdapter::addChord(Outline& outline, const zvt::VArc& arc, bool withCentre) {
  const int start = outline.pointCount();
  outline.addArc(arc, quality_.ellipseSteps);
  if (outline.pointCount() > start) {
    const GDIPOINTtag first = outline.points()[start];
    if (withCentre) outline.addPoint(arc.centre().x, arc.centre().y, true);
    outline.addPoint(first.x, first.y, true);
  }
  outline.endPoly(false);
}

void VectToSimpleAdapter::addEllipse(Outline& outline, int cx, int cy, int rx, int ry) {
  const GDIRECTtag bounds{zvt::subSat(cx, rx), zvt::subSat(cy, ry), zvt::addSat(cx, rx), zvt::addSat(cy, ry)};
  // Two half turns, so that the outline runs once around and its last point meets its first.
  outline.addArc(zvt::VArc(bounds, 0.0f, zvt::Math::Pi, 0.0f, false), quality_.ellipseSteps);
  outline.addArc(zvt::VArc(bounds, zvt::Math::Pi, zvt::Math::TwoPi, 0.0f, false), quality_.ellipseSteps);
  outline.endPoly(false);
}

template <typename AddOutline>
void VectToSimpleAdapter::curvedShape(const Pen* pen, const Brush* brush, const TransformStack* transform,
                                      AddOutline addOutline) {
  if (transform != nullptr) {
    scratch_.reset();
    addOutline(scratch_);
    const Brush* moved = transformBrush(brush, *transform, scratchPoints(), scratchCount());
    transformScratch(*transform);
    if (PolyContext* c = context()) {
      // In a path the shape is a figure of its own, turned or not: no side joins it to the figures around it.
      c->beginShape();
      c->applyPen(pen);
      c->applyBrush(moved);
      c->endSubpath();
      collect(*c, scratchPoints(), scratchCount());
      c->endSubpath();
      return;
    }
    polygon(scratchPoints(), scratchCount(), pen, moved, onDevice());
    return;
  }
  PolyContext& c = *context();
  c.beginShape();
  c.applyPen(pen);
  c.applyBrush(brush);
  c.endSubpath();
  addOutline(c.poly());
}

void VectToSimpleAdapter::roundrect(int x1, int y1, int x2, int y2, int rx, int ry, const Pen* pen, const Brush* brush,
                                    const TransformStack* transform) {
  const TransformStack* t = present(transform);
  if (t == nullptr && context() == nullptr) {
    simple().roundrect(x1, y1, x2, y2, rx, ry, pen, brush);
    return;
  }
  // The steps are the poly's own: rounded corners keep their shape whatever the quality.
  curvedShape(pen, brush, t, [&](Outline& outline) { outline.addRoundRect(x1, y1, x2, y2, rx, ry, false, false, 0); });
}

void VectToSimpleAdapter::arc(const zvt::VArc& arc, const Pen* pen, const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    scratch_.reset();
    scratch_.addArc(arc, quality_.ellipseSteps);
    transformScratch(*t);
    polyline(scratchPoints(), scratchCount(), pen, onDevice());
    return;
  }
  if (PolyContext* c = context()) {
    // An arc continues the figure before it, even in a symbol.
    c->applyPen(pen);
    c->poly().addArc(arc, quality_.ellipseSteps);
    return;
  }
  simple().arc(arc, pen);
}

void VectToSimpleAdapter::pie(const zvt::VArc& arc, const Pen* pen, const Brush* brush,
                              const TransformStack* transform) {
  const TransformStack* t = present(transform);
  if (t == nullptr && context() == nullptr) {
    simple().pie(arc, pen, brush);
    return;
  }
  curvedShape(pen, brush, t, [&](Outline& outline) { addChord(outline, arc, true); });
}

void VectToSimpleAdapter::chord(const zvt::VArc& arc, const Pen* pen, const Brush* brush,
                                const TransformStack* transform) {
  const TransformStack* t = present(transform);
  if (t == nullptr && context() == nullptr) {
    simple().chord(arc, pen, brush);
    return;
  }
  curvedShape(pen, brush, t, [&](Outline& outline) { addChord(outline, arc, false); });
}

void VectToSimpleAdapter::circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush,
                                 const TransformStack* transform) {
  const TransformStack* t = present(transform);
  if (t == nullptr && context() == nullptr) {
    simple().circle(cx, cy, radius, pen, brush);
    return;
  }
  curvedShape(pen, brush, t, [&](Outline& outline) { addEllipse(outline, cx, cy, radius, radius); });
}

void VectToSimpleAdapter::ellipseShape(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
                                       const TransformStack* transform) {
  if (transform == nullptr && context() == nullptr) {
    simple().ellipse(cx, cy, rx, ry, pen, brush);
    return;
  }
  curvedShape(pen, brush, transform, [&](Outline& outline) { addEllipse(outline, cx, cy, rx, ry); });
}

void VectToSimpleAdapter::ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
                                  const TransformStack* transform) {
  ellipseShape(cx, cy, rx, ry, pen, brush, present(transform));
}

void VectToSimpleAdapter::ellipse(int cx, int cy, int ax, int ay, int bx, int by, const Pen* pen, const Brush* brush,
                                  const TransformStack* transform) {
  const TransformStack* effective = present(transform);
  const float angle = zvt::Geometry::angleBetweenPoints(cx, cy, ax, ay);
  // The stack refers to the caller's only during this call.
  const zvt::ScopeExit unlink([this] { rotation_.setParent(nullptr); });
  if (angle != 0) {
    // The ellipse is turned about its centre first, then moved by the caller's transform.
    rotation_.reset();
    rotation_.setXDirection(chunkerInfo_ != nullptr && chunkerInfo_->xIsLeft() ? Mirrored : Unmirrored);
    rotation_.setYDirection(chunkerInfo_ != nullptr && chunkerInfo_->yIsUp() ? Mirrored : Unmirrored);
    rotation_.pushRotationTransform(GDIPOINTtag{cx, cy}, angle);
    rotation_.setParent(effective);
    effective = &rotation_;
  }
  const int rx = zvt::Geometry::distanceBetweenPoints(cx, cy, ax, ay);
  const int ry = zvt::Geometry::distanceBetweenPoints(cx, cy, bx, by);
  ellipseShape(cx, cy, rx, ry, pen, brush, effective);
}

// --- Bezier curves --------------------------------------------------------------------------------------------

void VectToSimpleAdapter::flattenBezier(const GDIPOINTtag* points, unsigned int count, bool cubic) {
  scratch_.reset();
  if (points == nullptr || count == 0) return;
  // At the highest quality a curve gets as many steps as keep it smooth however large it is; below, the quality's.
  const bool finest = quality_.bezierSteps >= zvt::QualitySettings::MAX_BEZIER_STEPS;
  const double tolerance =
      finest ? zvt::QualitySettings::curveTolerance(chunkerInfo_ ? chunkerInfo_->vectorHDPI() : 0) : 0;
  scratch_.addBezier(std::span(points, count), cubic, quality_.bezierSteps, tolerance);
}

void VectToSimpleAdapter::cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                                          const TransformStack* transform) {
  if (count < CubicSegmentPoints + 1) {
    log_.logWarning("Cubic bezier must have at least 4 points");
    return;
  }
  flattenBezier(points, count, true);
  polyline(scratchPoints(), scratchCount(), pen, transform);
}

void VectToSimpleAdapter::cubicBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                                           const Brush* brush, const TransformStack* transform) {
  flattenBezier(points, count, true);
  polygon(scratchPoints(), scratchCount(), pen, brush, transform);
}

void VectToSimpleAdapter::quadBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                                         const TransformStack* transform) {
  flattenBezier(points, count, false);
  polyline(scratchPoints(), scratchCount(), pen, transform);
}

void VectToSimpleAdapter::quadBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                                          const Brush* brush, const TransformStack* transform) {
  flattenBezier(points, count, false);
  polygon(scratchPoints(), scratchCount(), pen, brush, transform);
}

}  // namespace vecttosimple
