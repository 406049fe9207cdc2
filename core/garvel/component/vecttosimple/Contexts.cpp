// The context stack: paths, clip paths and symbols collect the outlines of the calls between their begin and end,
// and are then drawn, made a clip region or handed on whole.
#include <algorithm>

#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Log.h"

namespace vecttosimple {

namespace {

/// A path needs two points to be drawn, and three to enclose anything that could clip.
constexpr int MinDrawnPoints = 2;
constexpr unsigned int MinClosedFigurePoints = 4;  ///< three corners and the return to the first
constexpr int MinClipPoints = 3;

/// The counts of a poly as the interfaces take them. A signed and an unsigned int may name the same object, and
/// the counts of a poly are never negative.
const unsigned int* unsignedCounts(const zvt::Poly<GDIPOINTtag, int>& poly) {
  return reinterpret_cast<const unsigned int*>(poly.counts());
}

const GDIPOINTtag* pointsOrNull(const zvt::Poly<GDIPOINTtag, int>& poly) {
  return poly.pointCount() > 0 ? poly.points() : nullptr;
}

/// Whether each sub-polygon of a poly returns to its first point.
bool allClosed(const zvt::Poly<GDIPOINTtag, int>& poly) {
  const GDIPOINTtag* first = poly.points();
  for (const int count : poly.countSpan()) {
    const GDIPOINTtag& last = first[count - 1];
    if (*first != last) return false;
    first += count;
  }
  return true;
}

}  // namespace

PolyContext& VectToSimpleAdapter::beginPolyContext(PolyContextTypetag type) {
  const auto level = static_cast<std::size_t>(depth_) + 1;
  if (level == contexts_.size()) contexts_.push_back(std::make_unique<PolyContext>());
  ++depth_;
  PolyContext& opened = *contexts_[level];
  opened.open(type);
  return opened;
}

void VectToSimpleAdapter::endPolyContext() {
  if (depth_ < 0)
    throw zvt::Exception(Result::Unsupported, "Empty poly context stack in VectToSimpleAdapter::endPolyContext()");
  --depth_;
}

PolyContext& VectToSimpleAdapter::requireContext(const char* message) {
  PolyContext* open = context();
  if (open == nullptr) throw zvt::Exception(Result::Unsupported, message);
  return *open;
}

void VectToSimpleAdapter::storeLastPath(const Outline& path) {
  lastPath_.reset();
  const GDIPOINTtag* from = path.points();
  for (const int count : path.countSpan()) {
    std::copy_n(from, count, lastPath_.addPoints(count));
    lastPath_.endPoly(false);
    from += count;
  }
}

// --- Paths ----------------------------------------------------------------------------------------------------

void VectToSimpleAdapter::beginPath(const TransformStack*) { beginPolyContext(PolyContextTypetag::Path).beginPath(); }

void VectToSimpleAdapter::finishSubpath() {
  if (PolyContext* c = context()) c->endSubpath();
}

void VectToSimpleAdapter::closeSubpath() {
  if (PolyContext* c = context()) c->closeSubpath();
}

void VectToSimpleAdapter::setPathPen(const Pen* pen) {
  requireContext("VectToSimpleAdapter::setPathPen: Not currently in a path").applyPen(pen);
}

void VectToSimpleAdapter::endPath() {
  PolyContext* c = context();
  if (c == nullptr) {
    log_.logWarning("endPath: Not currently in a path");
    return;
  }
  c->endPath();
  storeLastPath(c->poly());
  endPolyContext();
}

void VectToSimpleAdapter::drawPath(int dx, int dy, const Pen* pen, const Brush* brush,
                                   const TransformStack* transform) {
  if (lastPath_.pointCount() < MinDrawnPoints) return;
  const Outline* path = &lastPath_;
  // The path's points were moved as they were collected; what a brush lays out in tiles moves with the transform in
  // force when it is drawn, as each shape's own brush does.
  const bool tiled =
      brush && (brush->style() == zvt::BrushStyle::Hatched || brush->style() == zvt::BrushStyle::ImageTile);
  if (const TransformStack* t = present(transform); t && tiled) brush = transformBrush(brush, *t, GDIRECTtag{});
  if (dx != 0 || dy != 0) {
    offset_.reset();
    offset_.pushTranslationTransform(dx, dy);
    brush = transformBrush(brush, offset_, lastPath_.points(), lastPath_.pointCount());
    pathOutline_.reset();
    for (const int count : lastPath_.countSpan()) {
      pathOutline_.addPoints(count);
      pathOutline_.endPoly(false);
    }
    offset_.transformPoints(lastPath_.points(), pathOutline_.points(), lastPath_.pointCount(), false);
    path = &pathOutline_;
  }

  const GDIPOINTtag* points = path->points();
  const auto count = static_cast<unsigned int>(path->pointCount());
  const auto polygons = static_cast<unsigned int>(path->polyCount());
  const unsigned int* counts = unsignedCounts(*path);
  // Only a closed outline may be stroked as the polygon's edge: an open one must not gain the closing side.
  const bool closed = allClosed(*path);
  if (brush != nullptr) {
    const Pen* edge = pen != nullptr && closed ? pen : nullptr;
    if (polygons == 1) {
      polygon(points, count, edge, brush, onDevice());
    } else {
      polyPolygon(points, counts, polygons, edge, brush, onDevice());
    }
    if (edge != nullptr || pen == nullptr) return;
  }
  if (pen == nullptr) return;
  for (unsigned int i = 0; i < polygons; ++i) {
    strokeFigure(points, counts[i], pen);
    points += counts[i];
  }
}

void VectToSimpleAdapter::strokeFigure(const GDIPOINTtag* points, unsigned int count, const Pen* pen) {
  // A figure that returns to its start is stroked as a polygon without its repeated last point, so that its first
  // corner is joined as the others are, not capped twice; an open one is a polyline.
  if (count >= MinClosedFigurePoints && points[0] == points[count - 1]) {
    polygon(points, count - 1, pen, nullptr, onDevice());
    return;
  }
  polyline(points, count, pen, onDevice());
}

// --- Clip paths -----------------------------------------------------------------------------------------------

void VectToSimpleAdapter::beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keepExisting,
                                        const TransformStack*) {
  beginPolyContext(PolyContextTypetag::ClipPath).beginClipPath(mode, fillMode, keepExisting);
}

void VectToSimpleAdapter::finishClipSubpath() {
  requireContext("VectToSimpleAdapter::finishClipSubpath: Not currently in a path").endSubpath();
}

void VectToSimpleAdapter::closeClipSubpath() {
  requireContext("VectToSimpleAdapter::closeClipSubpath: Not currently in a path").closeSubpath();
}

void VectToSimpleAdapter::endClipPath() {
  PolyContext& c = requireContext("VectToSimpleAdapter::endClipPath: Not currently in a path");
  c.endPath();
  if (!c.keepsClip()) sendClearClip();
  // A clip path that does not keep the clip in force replaces it: a union with no clip, which lets everything
  // through, would let everything through still.
  const ZVClipModetag mode =
      !c.keepsClip() && c.clipMode() == ZVClipModetag::Union ? ZVClipModetag::Copy : c.clipMode();
  const zvt::Symbol& poly = c.poly();
  if (poly.polyCount() == 1) {
    sendClip(poly.points(), static_cast<unsigned int>(poly.pointCount()), mode, c.fillMode());
  } else {
    sendClip(pointsOrNull(poly), unsignedCounts(poly), static_cast<unsigned int>(poly.polyCount()), mode, c.fillMode());
  }
  endPolyContext();
}

void VectToSimpleAdapter::clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack*) {
  if (lastPath_.pointCount() < MinClipPoints) {
    log_.logWarning("No path is defined at call to VectToSimpleAdapter::clipToPath");
    return;
  }
  if (lastPath_.polyCount() == 1) {
    addClipRegion(lastPath_.points(), static_cast<unsigned int>(lastPath_.pointCount()), mode, fillMode, onDevice());
  } else {
    addClipRegion(lastPath_.points(), unsignedCounts(lastPath_), static_cast<unsigned int>(lastPath_.polyCount()), mode,
                  fillMode, onDevice());
  }
}

// --- Symbols --------------------------------------------------------------------------------------------------

void VectToSimpleAdapter::beginSymbol(unsigned int id, int x1, int y1, int x2, int y2, const Pen* pen,
                                      const Brush* brush, const TransformStack*) {
  beginPolyContext(PolyContextTypetag::Symbol).beginSymbol(id, x1, y1, x2, y2, pen, brush);
}

void VectToSimpleAdapter::endSymbol(unsigned int id, const Pen*, const Brush*) {
  PolyContext& c = requireContext("VectToSimpleAdapter::endSymbol: Not currently in a symbol");
  c.endSymbol(id);
  simple().symbol(c.poly());
  endPolyContext();
}

}  // namespace vecttosimple
