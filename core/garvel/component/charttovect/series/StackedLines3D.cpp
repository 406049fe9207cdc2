// Stacked lines and areas in a 3D chart, built alike as slabs. All members share one slice of depth: the box's
// depth less 2/7 of a category interval at either side, the box made at least one interval deep. Member k is the
// solid between its stacked line (the upper outline) and that of member k − 1 (the lower outline; the base line for
// the first member), cut into one closed piece for each segment.
//
// An outline holds two points for each category, the start and end of the segment that reaches it: the first
// segment stays at the first point, each later one runs from the previous stacked point. Segments whose ends share
// an x (the first, the joints between pairs, and vertical steps) make no piece. Where the outlines cross within a
// segment, the piece is cut in two at the crossing. The faces of a piece are those of its six sides; where the
// outlines meet at one end, the back and front faces are triangles and that end has no cap. Each face is turned
// by its own place, away from the inside of its piece, so that every face shows from outside the slab whichever
// outline is above and whichever way a reversed category axis runs the segments.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/component/charttovect/series/StackedLineSeries.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

/// The slab keeps two sevenths of a category interval free at its front and at its back.
constexpr float Sevenths = 7.0f;

enum Side { Bottom, Top, Left, Right, Back, Front, SideCount };
constexpr std::array<const char*, SideCount> SideNames = {"bottom", "top", "left", "right", "back", "front"};

/// An offset that the axis cannot place (no positive value on a logarithmic axis) counts as 0.
int placed(int offset) { return offset == Axis::INVALID_VALUEPOS ? 0 : offset; }

/// The faces of one piece of a slab: upper outline at the front (a) and back (b), lower at the front (c) and back
/// (d), each at the segment's first end p and second end q. Where the outlines meet at an end, its upper and lower
/// vertices may be one.
struct Piece {
  zvt::Vertex3D &ap, &aq, &bp, &bq, &cp, &cq, &dp, &dq;

  bool openAtP() const { return ap.y != cp.y; }
  bool openAtQ() const { return aq.y != cq.y; }
  /// Whether the outlines change sides within the piece.
  bool crosses() const { return (ap.y - cp.y) * (aq.y - cq.y) < 0; }
  /// A point inside the piece: the middle of its distinct corners, halfway through the depth.
  zvt::Point3D inside() const {
    std::vector<zvt::Point3D> corners{ap};
    for (const zvt::Vertex3D* v : {&aq, &cp, &cq})
      if (std::find(corners.begin(), corners.end(), *v) == corners.end()) corners.push_back(*v);
    zvt::Point3D sum;
    for (const zvt::Point3D& corner : corners) sum += corner;
    zvt::Point3D middle = sum * (1.0f / static_cast<float>(corners.size()));
    middle.z = (ap.z + bp.z) / 2;
    return middle;
  }
};

/// Makes the faces of the pieces, each turned to face away from the inside of its own piece, whichever outline is
/// above and whichever way the segment runs.
class SlabFaces {
public:
  SlabFaces(zvt::Factory3D& factory, zvt::Style3D& style) : factory_(factory), style_(style) {}

  std::array<zvt::Figure3D*, SideCount> of(const Piece& s) {
    const zvt::Point3D inside = s.inside();
    // A piece without height has its top and bottom in one place: the top faces up and the bottom down.
    const zvt::Point3D up(0, 1, 0);
    std::array<zvt::Figure3D*, SideCount> f{};
    f[Bottom] = face({&s.dp, &s.cp, &s.cq, &s.dq}, inside, -up);
    f[Top] = face({&s.bp, &s.bq, &s.aq, &s.ap}, inside, up);
    if (s.openAtP()) f[Left] = face({&s.bp, &s.ap, &s.cp, &s.dp}, inside, up);
    if (s.openAtQ()) f[Right] = face({&s.bq, &s.dq, &s.cq, &s.aq}, inside, up);
    f[Back] = endFace(s.openAtP(), s.openAtQ(), {&s.bp, &s.bq, &s.dq, &s.dp}, inside);
    f[Front] = endFace(s.openAtP(), s.openAtQ(), {&s.ap, &s.aq, &s.cq, &s.cp}, inside);
    return f;
  }

private:
  using Corners = std::vector<zvt::Vertex3D*>;

  /// The face between the outlines in the back or front plane, from its upper points at p and q and its lower
  /// points at q and p: a triangle where the outlines meet at one end, none where they meet at both.
  zvt::Figure3D* endFace(bool openP, bool openQ, Corners corners, const zvt::Point3D& inside) {
    if (!openP && !openQ) return nullptr;
    if (!openP) corners.pop_back();
    if (!openQ) corners.erase(corners.begin() + 2);
    return face(std::move(corners), inside, {});
  }

  /// The face through the corners in this order or the reverse, whichever faces away from `inside`, or along
  /// `fallback` when the face passes through it.
  zvt::Figure3D* face(Corners corners, const zvt::Point3D& inside, const zvt::Point3D& fallback) {
    std::vector<zvt::Point3D> points;
    zvt::Point3D middle;
    for (const zvt::Vertex3D* v : corners) points.push_back(*v), middle += *v;
    const zvt::Point3D normal = zvt::polygonNormal(points);
    float side = zvt::dot(normal, middle * (1.0f / static_cast<float>(points.size())) - inside);
    if (side == 0) side = zvt::dot(normal, fallback);
    if (side < 0) std::reverse(corners.begin() + 1, corners.end());
    if (corners.size() == 3) return &factory_.createTriangle(*corners[0], *corners[1], *corners[2], style_, 0);
    return &factory_.createQuadrangle(*corners[0], *corners[1], *corners[2], *corners[3], style_, 0);
  }

  zvt::Factory3D& factory_;
  zvt::Style3D& style_;
};

/// The piece, or where its outlines cross, its two halves on either side of the crossing, each of which keeps one
/// outline above the other.
std::vector<Piece> dividedWhereCrossing(const Piece& s, zvt::Factory3D& factory) {
  if (!s.crosses()) return {s};
  const float t = (s.ap.y - s.cp.y) / ((s.ap.y - s.cp.y) - (s.aq.y - s.cq.y));
  const std::span<zvt::Vertex3D> m = factory.vertices().addVertices(2);
  m[0] = s.ap + (s.aq - s.ap) * t;
  m[1] = s.bp + (s.bq - s.bp) * t;
  return {{s.ap, m[0], s.bp, m[1], s.cp, m[0], s.dp, m[1]}, {m[0], s.aq, m[1], s.bq, m[0], s.cq, m[1], s.dq}};
}

}  // namespace

void StackedLineSeries::addAreaSide(zvt::Group3D& group, zvt::Figure3D* face, int, int, const char*) {
  if (face != nullptr) group.addObject(*face);
}

void StackedLineSeries::build3D(Plot& plot) {
  const Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  zvt::Scene3D& scene = plot.scene();
  zvt::Factory3D& factory = scene.factory();
  zvt::Box3D& box = scene.box;
  const auto w = static_cast<float>(std::abs(categoryAxis->majorIntervalWidth()));
  const float g = (w + w) / Sevenths;
  const float front = box.z0 + g;
  if (box.z1 < box.z0 + w) box.z1 = box.z0 + w;
  const float back = box.z1 - g;

  std::array<zvt::Group3D*, SideCount> sides{};
  for (zvt::Group3D*& side : sides) side = &factory.createGroup();

  const int n = getValueCount();
  const bool hundredPercent = static_cast<std::uint32_t>(chart().graphSubtype) == GraphSubtype::HundredPercent3D;
  // Running sums: the levels of member k are its own values on top of those of the members before it.
  const std::vector<std::vector<double>> levels = stackedLevels(members(), n);
  Points upper;
  Points lower;
  for (std::size_t k = 0; k < members().size(); ++k) {
    const DataSeries& member = *members()[k];
    zvt::Style3D& style = factory.styleRegistry().createStyle(&member.pen.value(), &member.brush.value(),
                                                              zvt::ZVShapeRenderingtag::Solid);
    if (member.catAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
    const double cross = member.catAxis->crossValue.isSet() ? member.catAxis->crossValue.value() : 0.0;
    const bool vertical = member.plotAxis == nullptr || carriesValuesVertically(member.plotAxis->type());
    const auto valueOf = [&](const GDIPOINTtag& p) { return vertical ? p.y : p.x; };
    const auto withValue = [&](const GDIPOINTtag& p, int v) {
      return vertical ? GDIPOINTtag{p.x, v} : GDIPOINTtag{v, p.y};
    };
    const int base = placed(valueOf(valuePoint(plot, member, cross, 0)));

    upper.clear();
    GDIPOINTtag prev{};
    for (int j = 0; j < n; ++j) {
      double v = levels[k][static_cast<std::size_t>(j)];
      if (hundredPercent) {
        if (member.plotAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
        // A category whose values sum to 0 stands at 0 rather than dividing by it.
        const double total = levels.back()[static_cast<std::size_t>(j)];
        v = total == 0 ? 0 : member.plotAxis->effectiveMax() * v / total;
      }
      const GDIPOINTtag p = valuePoint(plot, member, v, j);
      const GDIPOINTtag c{placed(p.x), placed(p.y)};
      // The slab begins at its first point: nothing stands before the first category.
      if (j == 0) prev = c;
      GDIPOINTtag a = prev;
      GDIPOINTtag b = c;
      clipSegment(plot, a, b);
      upper.push_back(a);
      upper.push_back(b);
      prev = c;
    }
    if (k == 0) {
      if (member.plotAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
      lower.clear();
      for (const GDIPOINTtag& u : upper) lower.push_back(withValue(u, base));
    }

    const int count = static_cast<int>(upper.size());
    const std::span<zvt::Vertex3D> a = factory.vertices().addVertices(count);
    const std::span<zvt::Vertex3D> b = factory.vertices().addVertices(count);
    const std::span<zvt::Vertex3D> c = factory.vertices().addVertices(count);
    const std::span<zvt::Vertex3D> d = factory.vertices().addVertices(count);
    for (std::size_t i = 0; i < upper.size(); ++i) {
      const float ux = static_cast<float>(upper[i].x) + box.x0, uy = static_cast<float>(upper[i].y) + box.y0;
      const float lx = static_cast<float>(lower[i].x) + box.x0, ly = static_cast<float>(lower[i].y) + box.y0;
      a[i] = zvt::Vertex3D(ux, uy, front);
      b[i] = zvt::Vertex3D(ux, uy, back);
      c[i] = zvt::Vertex3D(lx, ly, front);
      d[i] = zvt::Vertex3D(lx, ly, back);
    }
    SlabFaces faces(factory, style);
    for (std::size_t q = 1; q < upper.size(); ++q) {
      const std::size_t p = q - 1;
      if (a[p].x == a[q].x) continue;
      for (const Piece& piece : dividedWhereCrossing({a[p], a[q], b[p], b[q], c[p], c[q], d[p], d[q]}, factory)) {
        const auto made = faces.of(piece);
        for (int side = 0; side < SideCount; ++side) {
          addAreaSide(*sides[static_cast<std::size_t>(side)], made[static_cast<std::size_t>(side)], static_cast<int>(k),
                      static_cast<int>(q), SideNames[static_cast<std::size_t>(side)]);
        }
      }
    }
    std::swap(upper, lower);
  }
}

}  // namespace charttovect
