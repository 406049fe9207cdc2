// Stacked lines and areas in a 3D chart, built alike as slabs. All members share one slice of depth: the box's
// depth less 2/7 of a category interval at either side, the box made at least one interval deep. Member k is the
// solid between its stacked line (the upper outline) and that of member k − 1 (the lower outline; the base line for
// the first member), cut into one closed piece for each segment.
//
// An outline holds two points for each category, the start and end of the segment that reaches it: the first
// segment rises from the base at the plot's left edge, each later one runs from the previous stacked point. Segments
// whose ends share an x (the joints between pairs, and vertical steps) make no piece. The faces of a piece are those
// of its six sides; where the outlines meet at one end, the back and front faces are triangles and that end has no
// cap. Each face's vertex order depends on which outline is above, so that every face turns the same way seen from
// outside the slab.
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
/// (d), each at the segment's first end p and second end q.
struct Piece {
  zvt::Vertex3D &ap, &aq, &bp, &bq, &cp, &cq, &dp, &dq;
};

class SlabFaces {
public:
  SlabFaces(zvt::Factory3D& factory, zvt::Style3D& style) : factory_(factory), style_(style) {}

  zvt::Figure3D* quad(zvt::Vertex3D& a, zvt::Vertex3D& b, zvt::Vertex3D& c, zvt::Vertex3D& d) {
    return &factory_.createQuadrangle(a, b, c, d, style_, 0);
  }
  zvt::Figure3D* tri(zvt::Vertex3D& a, zvt::Vertex3D& b, zvt::Vertex3D& c) {
    return &factory_.createTriangle(a, b, c, style_, 0);
  }

  std::array<zvt::Figure3D*, SideCount> of(const Piece& s) {
    std::array<zvt::Figure3D*, SideCount> f{};
    const bool upperAbove = s.ap.y > s.cp.y;
    f[Bottom] = upperAbove ? quad(s.dp, s.cp, s.cq, s.dq) : quad(s.dp, s.dq, s.cq, s.cp);
    f[Top] = upperAbove ? quad(s.bp, s.bq, s.aq, s.ap) : quad(s.bp, s.ap, s.aq, s.bq);
    if (s.bp.y != s.dp.y) f[Left] = s.bp.y > s.dp.y ? quad(s.bp, s.ap, s.cp, s.dp) : quad(s.bp, s.dp, s.cp, s.ap);
    if (s.bq.y != s.dq.y) f[Right] = s.bq.y > s.dq.y ? quad(s.bq, s.dq, s.cq, s.aq) : quad(s.bq, s.aq, s.cq, s.dq);
    f[Back] = endFace(s.bp, s.bq, s.dp, s.dq, true);
    f[Front] = endFace(s.ap, s.aq, s.cp, s.cq, false);
    return f;
  }

private:
  /// The face between the outlines in the back or front plane, upper points u and lower points l. The back face is
  /// seen from behind, so it turns the other way.
  zvt::Figure3D* endFace(zvt::Vertex3D& up, zvt::Vertex3D& uq, zvt::Vertex3D& lp, zvt::Vertex3D& lq, bool back) {
    const bool openP = up.y != lp.y;
    const bool openQ = uq.y != lq.y;
    if (openP && openQ) {
      if ((up.y > lp.y) == back) return quad(up, lp, lq, uq);
      return quad(up, uq, lq, lp);
    }
    if (openP) {
      if ((up.y > lp.y) == back) return tri(up, lp, uq);
      return tri(up, uq, lp);
    }
    if (!openQ) return nullptr;
    if ((uq.y > lq.y) == back) return tri(up, lq, uq);
    return tri(up, uq, lq);
  }

  zvt::Factory3D& factory_;
  zvt::Style3D& style_;
};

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
    GDIPOINTtag prev = withValue({0, 0}, base);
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
      const auto made = faces.of({a[p], a[q], b[p], b[q], c[p], c[q], d[p], d[q]});
      for (int side = 0; side < SideCount; ++side) {
        addAreaSide(*sides[static_cast<std::size_t>(side)], made[static_cast<std::size_t>(side)], static_cast<int>(k),
                    static_cast<int>(q), SideNames[static_cast<std::size_t>(side)]);
      }
    }
    std::swap(upper, lower);
  }
}

}  // namespace charttovect
