// Drawing records: lines, rectangles, ellipses, arcs, pies and chords in their corner, angle, three-point,
// radius and current-position forms, and polylines, polygons and curves gathered between a start-poly and an
// end-poly record. Inside a diagram, a few of them are preset shapes of the diagram instead.
//
// Angles arrive in tenths of a degree and become radians as angle × 3.1415927 / 1800 in single precision.
#include <algorithm>
#include <cmath>

#include "garvel/component/chunkertovector/Handlers.h"
#include "garvel/support/Poly.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VArc.h"

namespace chunkertovector {
namespace {

using zvt::ChunkerReader;
using zvt::ChunkItem;

/// The preset shapes that drawing records stand for inside a diagram.
enum class DiagramShape : std::uint32_t {
  Ellipse = 771,
  Line = 773,
  Rectangle = 777,
  RoundRectangle = 784,
  Arc = 800,
};

/// A whole turn in tenths of a degree.
constexpr std::int32_t kFullTurn = 3600;

float radians(std::int32_t tenths) { return zvt::Math::tenthsToRadians(tenths); }

GDIRECTtag pointsToRect(const GDIPOINTtag& a, const GDIPOINTtag& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Sends a drawing record inside a diagram as the preset shape it stands for. False outside a diagram.
bool asDiagramShape(ChunkerState& state, DiagramShape type, const GDIRECTtag& rect) {
  if (!state.in(Scope::Diagram)) return false;
  SOSHAPEINFOtag info;
  info.left = rect.left;
  info.top = rect.top;
  info.right = rect.right;
  info.bottom = rect.bottom;
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVSmartArt* diagram = state.smartArt()) {
    diagram->shape(static_cast<std::uint32_t>(type), info, state.style(), transform, state.gen);
  }
  return true;
}

/// A pen, brush and transform, fetched in the order in which the drawing calls take them.
struct Paint {
  const zvt::Pen* pen;
  const zvt::Brush* brush;
  const zvt::TransformStack* transform;
  zvt::ZVVect* vect;
};

Paint paint(ChunkerState& state) {
  const zvt::TransformStack* transform = state.currentTransform();
  return {state.pen(), state.brush(), transform, state.vect()};
}

Result line(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto [from, to] = item.record.read<std::array<GDIPOINTtag, 2>>();
  if (asDiagramShape(state, DiagramShape::Line, pointsToRect(from, to))) return Result::Ok;
  const Paint p = paint(state);
  if (p.vect) p.vect->line(from.x, from.y, to.x, to.y, p.pen, p.transform);
  return Result::Ok;
}

Result rectangle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto [a, b] = item.record.read<std::array<GDIPOINTtag, 2>>();
  const GDIRECTtag rect = pointsToRect(a, b);
  if (asDiagramShape(state, DiagramShape::Rectangle, rect)) return Result::Ok;
  const Paint p = paint(state);
  if (p.vect) p.vect->rect(rect.left, rect.top, rect.right, rect.bottom, p.pen, p.brush, p.transform);
  return Result::Ok;
}

Result roundRect(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto rect = pointsToRect(item.record.read<GDIPOINTtag>(0), item.record.read<GDIPOINTtag>(8));
  const std::int32_t cornerWidth = item.record.signedWord(4);
  const std::int32_t cornerHeight = item.record.signedWord(5);
  if (asDiagramShape(state, DiagramShape::RoundRectangle, rect)) return Result::Ok;
  const auto radius = [](std::int32_t low, std::int32_t high, std::int32_t corner) {
    const std::int64_t half = (std::int64_t{high} - low + 1) / 2;
    return zvt::saturate(std::min<std::int64_t>(half, std::max<std::int64_t>(0, corner / 2)));
  };
  const int rx = radius(rect.left, rect.right, cornerWidth);
  const int ry = radius(rect.top, rect.bottom, cornerHeight);
  const Paint p = paint(state);
  if (!p.vect) return Result::Ok;
  if (rx != 0 && ry != 0) {
    p.vect->roundrect(rect.left, rect.top, rect.right, rect.bottom, rx, ry, p.pen, p.brush, p.transform);
  } else {
    p.vect->rect(rect.left, rect.top, rect.right, rect.bottom, p.pen, p.brush, p.transform);
  }
  return Result::Ok;
}

Result filledRectangle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto rect = item.record.read<GDIRECTtag>();
  state.addFilledRect(rect, item.record.word(4));
  return Result::Ok;
}

Result ellipse(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto rect = item.record.read<GDIRECTtag>();
  const int cx = zvt::middle(rect.left, rect.right);
  const int cy = zvt::middle(rect.top, rect.bottom);
  const int rx = zvt::absSat(zvt::subSat(cx, rect.left));
  const int ry = zvt::absSat(zvt::subSat(cy, rect.top));
  const GDIRECTtag bounds{zvt::subSat(cx, rx), zvt::subSat(cy, ry), zvt::addSat(cx, rx), zvt::addSat(cy, ry)};
  if (asDiagramShape(state, DiagramShape::Ellipse, bounds)) return Result::Ok;
  const Paint p = paint(state);
  if (p.vect) p.vect->ellipse(cx, cy, rx, ry, p.pen, p.brush, p.transform);
  return Result::Ok;
}

Result ellipseRadii(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto w = item.record.read<std::array<std::int32_t, 6>>();
  const Paint p = paint(state);
  if (p.vect) p.vect->ellipse(w[0], w[1], w[2], w[3], w[4], w[5], p.pen, p.brush, p.transform);
  return Result::Ok;
}

Result cpSet(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto point = item.record.read<GDIPOINTtag>();
  if (zvt::ZVVect* vect = state.vect()) vect->endPolygon();
  state.currentPosition = state.relate(point);
  return Result::Ok;
}

Result cpLine(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const GDIPOINTtag to = state.relate(item.record.read<GDIPOINTtag>());
  const GDIPOINTtag from = state.currentPosition;
  const Paint p = paint(state);
  if (p.vect) p.vect->line(from.x, from.y, to.x, to.y, p.pen, p.transform);
  state.currentPosition = to;
  return Result::Ok;
}

Result cpRectangle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const GDIPOINTtag to = state.relate(item.record.read<GDIPOINTtag>());
  const GDIPOINTtag from = state.currentPosition;
  const Paint p = paint(state);
  if (p.vect) p.vect->rect(from.x, from.y, to.x, to.y, p.pen, p.brush, p.transform);
  state.currentPosition = to;
  return Result::Ok;
}

Result cpEllipse(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto radii = item.record.read<GDIPOINTtag>();
  const GDIPOINTtag centre = state.currentPosition;
  const Paint p = paint(state);
  if (p.vect) p.vect->ellipse(centre.x, centre.y, radii.x, radii.y, p.pen, p.brush, p.transform);
  return Result::Ok;
}

/// How an arc record draws: as an arc, a pie or a chord.
enum class ArcKind { Arc, Pie, Chord };

ArcKind arcKindOf(std::uint32_t kind) {
  switch (static_cast<ItemKind>(kind)) {
    case ItemKind::Pie:
    case ItemKind::PieAngle:
    case ItemKind::PieTriple:
    case ItemKind::PieRadii: return ArcKind::Pie;
    case ItemKind::Chord:
    case ItemKind::ChordAngle:
    case ItemKind::ChordTriple:
    case ItemKind::ChordRadii: return ArcKind::Chord;
    default: return ArcKind::Arc;
  }
}

void draw(ChunkerState& state, ArcKind kind, const zvt::VArc& arc) {
  const Paint p = paint(state);
  if (!p.vect) return;
  switch (kind) {
    case ArcKind::Arc: p.vect->arc(arc, p.pen, p.transform); break;
    case ArcKind::Pie: p.vect->pie(arc, p.pen, p.brush, p.transform); break;
    case ArcKind::Chord: p.vect->chord(arc, p.pen, p.brush, p.transform); break;
  }
}

/// Arcs, pies and chords run counter-clockwise as a plain page shows them, towards decreasing angles in the
/// section's own coordinates, whose y grows downward; the clockwise arc the other way. A mirrored page's flip then
/// shows the mirror image of the same arc, never its complement.
bool runsDecreasing(const ChunkItem& item) {
  return !item.is(ItemKind::ArcClockwise) && !item.is(ItemKind::ArcAngleClockwise);
}

Result arcByCorners(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto points = item.record.read<std::array<GDIPOINTtag, 4>>();
  const bool decreasing = runsDecreasing(item);
  draw(state, arcKindOf(item.kind),
       zvt::VArc(pointsToRect(points[0], points[1]), points[2], points[3], 0.0f, decreasing));
  return Result::Ok;
}

/// The parameter of the ellipse in `rect` at a direction from its centre: the two differ unless it is a circle.
float ellipseAngle(const GDIRECTtag& rect, float direction) {
  const float width = static_cast<float>(std::abs(std::int64_t{rect.right} - rect.left));
  const float height = static_cast<float>(std::abs(std::int64_t{rect.bottom} - rect.top));
  return width == height ? direction : zvt::Geometry::inverseEllipseAngle(width, height, direction);
}

/// Arcs, pies and chords alike take their angles counter-clockwise from the right as a plain page shows them: the
/// section's own y grows downward, so the angles are taken from 3600 down. Two angles of one direction, whole turns
/// apart, close the arc round the whole ellipse, as two points in one direction do.
Result arcByAngles(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto rect = item.record.read<GDIRECTtag>();
  const std::int32_t first = item.record.signedWord(4);
  const std::int32_t second = item.record.signedWord(5);
  if (item.is(ItemKind::ArcAngleClockwise) && asDiagramShape(state, DiagramShape::Arc, rect)) return Result::Ok;
  const bool decreasing = runsDecreasing(item);
  const bool closed = (std::int64_t{first} - second) % kFullTurn == 0;
  const float from = ellipseAngle(rect, radians(zvt::subSat(kFullTurn, first)));
  const float to =
      closed ? zvt::VArc::closedEnd(from, decreasing) : ellipseAngle(rect, radians(zvt::subSat(kFullTurn, second)));
  draw(state, arcKindOf(item.kind), zvt::VArc(rect, from, to, 0.0f, decreasing));
  return Result::Ok;
}

Result arcByThreePoints(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto p = item.record.read<std::array<GDIPOINTtag, 3>>();
  draw(state, arcKindOf(item.kind), zvt::VArc(p[0], p[1], p[2], 0.0f));
  return Result::Ok;
}

/// An arc of the ellipse about point 0 whose radii end at points 1 and 2, from the direction of point 3 to that of
/// point 4, turning towards increasing angles; the whole ellipse when the two directions are one.
zvt::VArc arcByRadii(const std::array<GDIPOINTtag, 5>& p) {
  const auto length = [&](const GDIPOINTtag& to) {
    return zvt::saturate(std::lround(zvt::Geometry::distance(p[0].x, p[0].y, to.x, to.y)));
  };
  // Arc angles run from +x towards +y; angleBetweenPoints runs the other way.
  const auto direction = [&](const GDIPOINTtag& to) { return -zvt::Geometry::angleBetweenPoints(p[0], to); };
  const float rotation = direction(p[1]);
  const int rx = length(p[1]);
  const int ry = length(p[2]);
  // An arc's angles are directions on the page; the arc finds the ellipse's points in them itself.
  const float start = direction(p[3]);
  float end = direction(p[4]);
  if (end == start) end = zvt::VArc::closedEnd(start, false);
  while (end < start) end += zvt::Math::TwoPi;
  return zvt::VArc(p[0], start, end - start, rx, ry, rotation);
}

Result arcByRadiusPoints(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto points = item.record.read<std::array<GDIPOINTtag, 5>>();
  draw(state, arcKindOf(item.kind), arcByRadii(points));
  return Result::Ok;
}

Result cpArcTriple(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  auto points = item.record.read<std::array<GDIPOINTtag, 2>>();
  state.relate(points, state.currentPosition);
  const auto [through, to] = points;
  draw(state, ArcKind::Arc, zvt::VArc(state.currentPosition, through, to, 0.0f));
  state.currentPosition = to;
  return Result::Ok;
}

/// An arc that starts at the current position: the point gives its radii and the angle its sweep. Radii are
/// lengths, so relative points leave them as they are.
Result cpArcAngle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto radii = item.record.read<GDIPOINTtag>();
  const std::int32_t sweep = item.record.signedWord(2);
  const GDIPOINTtag from = state.currentPosition;
  const zvt::VArc arc(from.x, from.y, 0.0f, radians(sweep), zvt::absSat(radii.x), zvt::absSat(radii.y), 0.0f);
  draw(state, ArcKind::Arc, arc);
  state.currentPosition = arc.endPoint();
  return Result::Ok;
}

// --- Polygons ------------------------------------------------------------------------------------------------

enum class PolyType : std::uint32_t {
  Polyline = 1,
  Polygon = 2,
  Bezier = 3,
  BezierShape = 4,
  Spline = 5,
  SplineShape = 6,
  CPPolyline = 7,
  CPPolygon = 8,
  CPBezier = 9,
  CPArc = 10,
  CPArcClockwise = 11,
};

bool fromCurrentPosition(std::uint32_t type) { return type >= 7 && type <= 11; }

void appendPoints(ChunkerState& state, std::span<const GDIPOINTtag> points) {
  state.polyPoints.insert(state.polyPoints.end(), points.begin(), points.end());
  state.newSubPolygon = false;
}

Result startPoly(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t type = item.record.word(0);
  if (fromCurrentPosition(type)) {
    const GDIPOINTtag& at = state.currentPosition;
    const bool already = !state.polyPoints.empty() && !state.newSubPolygon && state.polyPoints.back() == at;
    if (!already) appendPoints(state, std::span(&at, 1));
  }
  state.polyType = type;
  return Result::Ok;
}

Result points(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::vector<GDIPOINTtag> points = item.record.readRest<GDIPOINTtag>(0);
  if (state.polyType == 0 || points.empty()) return Result::Ok;
  appendPoints(state, points);
  return Result::Ok;
}

/// The spline's points rewritten as a chain of cubic Bezier segments.
std::vector<GDIPOINTtag> splineToBezier(const std::vector<GDIPOINTtag>& spline) {
  zvt::Poly<GDIPOINTtag, int> poly;
  GDIPOINTtag* points = poly.addPoints(static_cast<int>(spline.size()));
  if (!points) return spline;
  std::copy(spline.begin(), spline.end(), points);
  poly.splineToBezier();
  const std::span<const GDIPOINTtag> bezier = poly.pointSpan();
  return {bezier.begin(), bezier.end()};
}

void drawArcPoly(ChunkerState& state) {
  if (state.polyPoints.size() < 3) {  // the current position, then the record's two
    state.logError("SOPT_CPARCANGLE and SOPT_CPARCANGLECLOCKWISE require 2 poly points");
    return;
  }
  // The record's own two points: its first carries the radii, its second the start angle and the sweep. The arc
  // starts at the current position.
  const GDIPOINTtag radii = state.polyPoints[state.polyPoints.size() - 2];
  const GDIPOINTtag angles = state.polyPoints.back();
  const GDIPOINTtag from = state.currentPosition;
  const zvt::VArc arc(from.x, from.y, radians(angles.x), radians(angles.y), zvt::absSat(radii.x), zvt::absSat(radii.y),
                      0.0f);
  draw(state, ArcKind::Arc, arc);
  state.currentPosition = arc.endPoint();
}

void drawPoly(ChunkerState& state) {
  std::vector<GDIPOINTtag>& points = state.polyPoints;
  const auto type = static_cast<PolyType>(state.polyType);
  if (type == PolyType::CPArc || type == PolyType::CPArcClockwise) {
    drawArcPoly(state);
    return;
  }
  const bool fromPosition = type == PolyType::CPPolyline || type == PolyType::CPPolygon || type == PolyType::CPBezier;
  // The first point is the current position, put in by the start; the record's points go on from it.
  if (fromPosition) state.relate(std::span(points).subspan(1), points.front());
  const std::vector<GDIPOINTtag> curve =
      type == PolyType::Spline || type == PolyType::SplineShape ? splineToBezier(points) : points;
  const auto count = static_cast<unsigned int>(curve.size());
  const Paint p = paint(state);
  if (p.vect) {
    switch (type) {
      case PolyType::Polyline:
      case PolyType::CPPolyline:
        if (count == 2) {
          p.vect->line(curve[0].x, curve[0].y, curve[1].x, curve[1].y, p.pen, p.transform);
        } else {
          p.vect->polyline(curve.data(), count, p.pen, p.transform);
        }
        break;
      case PolyType::Polygon:
      case PolyType::CPPolygon: p.vect->polygon(curve.data(), count, p.pen, p.brush, p.transform); break;
      case PolyType::Bezier:
      case PolyType::Spline:
      case PolyType::CPBezier: p.vect->cubicBezierLine(curve.data(), count, p.pen, p.transform); break;
      case PolyType::BezierShape:
      case PolyType::SplineShape: p.vect->cubicBezierShape(curve.data(), count, p.pen, p.brush, p.transform); break;
      default: break;
    }
  }
  if (fromPosition) state.currentPosition = points.back();
}

Result endPoly(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  struct Empty {
    ChunkerState& state;
    ~Empty() {
      state.polyPoints.clear();
      state.newSubPolygon = true;
      state.polyType = 0;
    }
  } empty{state};
  if (state.polyType != 0 && !state.polyPoints.empty()) drawPoly(state);
  return Result::Ok;
}

Result nothing(ChunkerReader&, const ChunkItem&, ChunkerState&) { return Result::Ok; }

}  // namespace

/// Only the records of a clip region's paths build its clip; any other drawing record in the region is drawn as it
/// would be anywhere, and the log says that it made no clip.
template <Handler handler>
Result drawing(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  if (state.in(Scope::ClipCollection) && !state.inClipPath)
    state.logWarning("Drawing record outside a path in a clip region makes no clip");
  return handler(reader, item, state);
}

void addDrawingHandlers(HandlerTable& table) {
  table.add<drawing<line>>(ItemKind::Line);
  table.add<drawing<rectangle>>(ItemKind::Rectangle);
  table.add<drawing<roundRect>>(ItemKind::RoundRect);
  table.add<drawing<filledRectangle>>(ItemKind::FilledRectangle);
  table.add<drawing<ellipse>>(ItemKind::Ellipse);
  table.add<drawing<ellipseRadii>>(ItemKind::EllipseRadii);
  table.add<cpSet>(ItemKind::CPSet);
  table.add<drawing<cpLine>>(ItemKind::CPLine);
  table.add<drawing<cpRectangle>>(ItemKind::CPRectangle);
  table.add<drawing<cpEllipse>>(ItemKind::CPEllipse);
  for (const ItemKind kind : {ItemKind::Arc, ItemKind::ArcClockwise, ItemKind::Pie, ItemKind::Chord}) {
    table.add<drawing<arcByCorners>>(kind);
  }
  for (const ItemKind kind :
       {ItemKind::ArcAngle, ItemKind::ArcAngleClockwise, ItemKind::PieAngle, ItemKind::ChordAngle}) {
    table.add<drawing<arcByAngles>>(kind);
  }
  table.add<drawing<arcByThreePoints>>(+ItemKind::ArcTriple, +ItemKind::ChordTriple);
  table.add<drawing<arcByRadiusPoints>>(+ItemKind::ArcRadii, +ItemKind::ChordRadii);
  table.add<drawing<cpArcTriple>>(ItemKind::CPArcTriple);
  table.add<drawing<cpArcAngle>>(ItemKind::CPArcAngle);
  table.add<unsupported>(ItemKind::CPPieAngle);
  table.add<drawing<startPoly>>(ItemKind::StartPoly);
  table.add<points>(ItemKind::Points);
  table.add<endPoly>(ItemKind::EndPoly);
  table.add<nothing>(ItemKind::MarkerAtPoint);
}

}  // namespace chunkertovector
