// The adapter's state, its routes, and the calls that reach ZVSimpleVect as they are: sections, groups, clipping
// switches, lines, rectangles and point lists.
#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "garvel/interfaces/ZVSimpleVect.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Log.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/ClipSegment.h"

namespace vecttosimple {

namespace {

/// The range of whole device units.
struct WholeRange {
  double left = std::numeric_limits<std::int32_t>::min();
  double top = std::numeric_limits<std::int32_t>::min();
  double right = std::numeric_limits<std::int32_t>::max();
  double bottom = std::numeric_limits<std::int32_t>::max();
};

/// Moves the segment's ends through the transform. An end that the transform takes beyond the whole units (a mirror
/// of a line to the end of the range) is moved along the segment to where it leaves them, so that the segment keeps
/// its direction where a saturated end would turn it; false when no part of it lies within.
bool moveSegment(const TransformStack& transform, GDIPOINTtag& from, GDIPOINTtag& to) {
  const zvt::Matrix m = transform.matrix();
  ZVTDPOINTtag a = m.apply(static_cast<double>(from.x), static_cast<double>(from.y));
  ZVTDPOINTtag b = m.apply(static_cast<double>(to.x), static_cast<double>(to.y));
  if (!zvt::clipSegment(a, b, WholeRange{})) return false;
  from = {zvt::saturate(std::round(a.x)), zvt::saturate(std::round(a.y))};
  to = {zvt::saturate(std::round(b.x)), zvt::saturate(std::round(b.y))};
  return true;
}

}  // namespace

VectToSimpleAdapter::VectToSimpleAdapter(zvt::Log& log) : log_(log) { transformedBrush_.setNull(); }

VectToSimpleAdapter::~VectToSimpleAdapter() = default;

void VectToSimpleAdapter::reset() {
  contexts_.clear();
  depth_ = -1;
  scratch_.reset();
  lastPath_.reset();
  pathOutline_.reset();
  transformedBrush_.setNull();
}

long long VectToSimpleAdapter::totalPoints(const unsigned int* counts, unsigned int polygons) {
  if (counts == nullptr) return 0;
  long long total = 0;
  for (unsigned int i = 0; i < polygons; ++i) total += counts[i];
  return total;
}

void VectToSimpleAdapter::announced(const TransformStack* stack, const TransformStack*& source, zvt::Matrix& own) {
  // The identity comes as null: the stack that was announced before is still the chunker's.
  if (stack != nullptr) source = stack;
  own = stack != nullptr ? stack->ownMatrix() : zvt::Matrix{};
}

void VectToSimpleAdapter::objectTransformChanged(const TransformStack* object, const TransformStack*) {
  announced(object, objectSource_, object_);
}

void VectToSimpleAdapter::generalTransformChanged(const TransformStack* general, const TransformStack*) {
  announced(general, generalSource_, general_);
}

void VectToSimpleAdapter::flipTransformChanged(const TransformStack* flip, const TransformStack*) {
  zvt::Matrix own;
  announced(flip, pageSource_, own);
  page_.reset();
  if (!own.isIdentity()) page_.pushMatrix(own);
}

bool VectToSimpleAdapter::endsOnPage(const TransformStack& transform) const {
  for (const TransformStack* stack = &transform; stack != nullptr; stack = stack->parent()) {
    if (stack == pageSource_ || stack == generalSource_ || stack == objectSource_ || stack == &page_ ||
        stack == &composed_)
      return true;
  }
  return false;
}

const TransformStack* VectToSimpleAdapter::present(const TransformStack* transform) {
  // Every call but the adapter's own is drawn in the groups it stands in and on the page, as the transform groups
  // do in SVG: a component drawing in the page's own coordinates passes no transform or one of its own, and the
  // object's, the groups' and the page's transforms follow it, as they follow a shape of the chunker's in the same
  // group. A symbol is the exception: it is kept in its own coordinates and placed on the page where it is used.
  const TransformStack* placed = transform;
  const PolyContext* open = context();
  if (transform == onDevice()) {
    placed = nullptr;
  } else if ((open == nullptr || open->type() != PolyContextTypetag::Symbol) &&
             (transform == nullptr || !endsOnPage(*transform))) {
    const zvt::Matrix groups = general_ * object_;
    if (transform == nullptr && groups.isIdentity()) {
      placed = &page_;
    } else {
      composed_.reset();
      composed_.pushMatrix(transform != nullptr ? groups * transform->matrix() : groups);
      composed_.setParent(&page_);
      placed = &composed_;
    }
  }
  return placed != nullptr && !placed->isIdentity() ? placed : nullptr;
}

zvt::ZVSimpleVect& VectToSimpleAdapter::simple() const {
  if (simple_ == nullptr) throw zvt::IllegalStateException("VectToSimpleAdapter: no ZVSimpleVect is bound");
  return *simple_;
}

const Brush* VectToSimpleAdapter::transformBrush(const Brush* brush, const TransformStack& transform,
                                                 const GDIRECTtag& box) {
  if (brush == nullptr) return nullptr;
  return brush->transform(transform, transformedBrush_, box) ? &transformedBrush_ : brush;
}

const Brush* VectToSimpleAdapter::transformBrush(const Brush* brush, const TransformStack& transform,
                                                 const GDIPOINTtag* points, long long count) {
  if (brush == nullptr || points == nullptr || count < 1) return transformBrush(brush, transform, GDIRECTtag{});
  GDIRECTtag box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (long long i = 1; i < count; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.top = std::min(box.top, points[i].y);
    box.right = std::max(box.right, points[i].x);
    box.bottom = std::max(box.bottom, points[i].y);
  }
  return transformBrush(brush, transform, box);
}

void VectToSimpleAdapter::transformRect(int x1, int y1, int x2, int y2, GDIPOINTtag (&corners)[4],
                                        const TransformStack* transform) {
  corners[0] = {x1, y1};
  corners[1] = {x2, y1};
  corners[2] = {x2, y2};
  corners[3] = {x1, y2};
  if (transform != nullptr) transform->transformPoints(corners, corners, 4, false);
}

GDIPOINTtag* VectToSimpleAdapter::transformIntoScratch(const GDIPOINTtag* points, long long count,
                                                       const TransformStack& transform) {
  if (count < 1 || points == nullptr) {
    scratch_.reset();
    return nullptr;
  }
  const int n = zvt::saturate(count);
  // A flattened curve is already in the scratch outline: emptying it first would lose its points.
  if (points == scratch_.points() && n <= scratch_.pointCount()) {
    transform.transformPoints(scratch_.points(), scratch_.points(), n, false);
    return scratch_.points();
  }
  scratch_.reset();
  GDIPOINTtag* out = scratch_.addPoints(n);
  transform.transformPoints(points, out, n, false);
  return out;
}

void VectToSimpleAdapter::transformScratch(const TransformStack& transform) {
  transform.transformPoints(scratch_.points(), scratch_.points(), scratch_.pointCount(), false);
}

void VectToSimpleAdapter::collect(PolyContext& context, const GDIPOINTtag* points, long long count) {
  if (count < 1 || points == nullptr) return;
  const int n = zvt::saturate(count);
  std::copy_n(points, n, context.poly().addPoints(n));
}

void VectToSimpleAdapter::collectRect(PolyContext& context, const GDIPOINTtag (&corners)[4], const Pen* pen,
                                      const Brush* brush) {
  context.beginShape();
  context.applyPen(pen);
  context.applyBrush(brush);
  // A rectangle is a closed figure of its own, whatever was open before it, so that all four sides are stroked.
  context.endSubpath();
  collect(context, corners, 4);
  context.closeSubpath();
}

// --- Calls passed on as they are ------------------------------------------------------------------------------

void VectToSimpleAdapter::start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi,
                                               bool xIsLeft, bool yIsUp, unsigned int imageFlags,
                                               const Brush& background) {
  clipLog_.reset();
  clipLog_.setClipping(1);
  simple().start_vector_section(bounds, hdpi, vdpi, xIsLeft, yIsUp, imageFlags, background);
}

void VectToSimpleAdapter::end_vector_section() {
  // The section's groups close with it, whether or not the chunker told of it.
  general_ = object_ = zvt::Matrix{};
  simple().end_vector_section();
}
void VectToSimpleAdapter::setClipping(unsigned int on) {
  clipLog_.setClipping(on);
  simple().setClipping(on);
}

void VectToSimpleAdapter::clearClipRegion() { sendClearClip(); }
void VectToSimpleAdapter::beginGroup(int, int, int, int, bool hidden) { simple().beginGroup(hidden); }
void VectToSimpleAdapter::endGroup() { simple().endGroup(); }
void VectToSimpleAdapter::symbol(const zvt::Symbol& symbol, const TransformStack*) { simple().symbol(symbol); }

// --- Lines and rectangles -------------------------------------------------------------------------------------

void VectToSimpleAdapter::line(int x1, int y1, int x2, int y2, const Pen* pen, const TransformStack* transform) {
  GDIPOINTtag from{x1, y1};
  GDIPOINTtag to{x2, y2};
  if (const TransformStack* t = present(transform)) {
    if (!moveSegment(*t, from, to)) return;
  }
  if (PolyContext* c = context()) {
    // A line continues the figure before it, even in a symbol.
    c->applyPen(pen);
    c->poly().addPoint(from.x, from.y, true);
    c->poly().addPoint(to.x, to.y, true);
    return;
  }
  simple().line(from.x, from.y, to.x, to.y, pen);
}

void VectToSimpleAdapter::rect(int x1, int y1, int x2, int y2, const Pen* pen, const Brush* brush,
                               const TransformStack* transform) {
  GDIPOINTtag corners[4];
  if (const TransformStack* t = present(transform)) {
    const Brush* moved =
        transformBrush(brush, *t, {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    transformRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), corners, t);
    if (PolyContext* c = context()) {
      collectRect(*c, corners, pen, moved);
    } else {
      simple().polygon(corners, 4, pen, moved);
    }
    return;
  }
  if (PolyContext* c = context()) {
    // Collected as given: the corners keep the caller's order.
    transformRect(x1, y1, x2, y2, corners, nullptr);
    collectRect(*c, corners, pen, brush);
    return;
  }
  simple().rect(x1, y1, x2, y2, pen, brush);
}

// --- Point lists ----------------------------------------------------------------------------------------------

void VectToSimpleAdapter::polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                                   const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    polyline(transformIntoScratch(points, count, *t), count, pen, onDevice());
    return;
  }
  if (PolyContext* c = context()) {
    c->beginShape();
    c->applyPen(pen);
    collect(*c, points, count);
    return;
  }
  simple().polyline(points, count, pen);
}

void VectToSimpleAdapter::polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                                  const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    const Brush* moved = transformBrush(brush, *t, points, count);
    polygon(transformIntoScratch(points, count, *t), count, pen, moved, onDevice());
    return;
  }
  if (PolyContext* c = context()) {
    // A polygon continues the open sub-path of a path: producers rely on building one figure from several calls.
    c->beginShape();
    c->applyPen(pen);
    c->applyBrush(brush);
    collect(*c, points, count);
    return;
  }
  simple().polygon(points, count, pen, brush);
}

void VectToSimpleAdapter::polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                      const Pen* pen, const Brush* brush, const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    const Brush* moved = transformBrush(brush, *t, points, totalPoints(counts, polygons));
    polyPolygon(transformIntoScratch(points, totalPoints(counts, polygons), *t), counts, polygons, pen, moved,
                onDevice());
    return;
  }
  if (PolyContext* c = context()) {
    c->beginShape();
    c->applyPen(pen);
    c->applyBrush(brush);
    const GDIPOINTtag* next = points;
    for (unsigned int i = 0; counts != nullptr && i < polygons; ++i) {
      collect(*c, next, counts[i]);
      if (next != nullptr) next += counts[i];
      c->endSubpath();
    }
    return;
  }
  simple().polyPolygon(points, counts, polygons, pen, brush);
}

void VectToSimpleAdapter::endPolygon() {
  if (PolyContext* c = context()) c->endSubpath();
}

}  // namespace vecttosimple
