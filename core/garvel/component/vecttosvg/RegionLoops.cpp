#include "garvel/component/vecttosvg/RegionLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <utility>

namespace vecttosvg {

namespace {

/// Where sides cross, the point is kept on a grid of this many steps to the unit, so that the pieces of every side
/// through it meet it at one point.
constexpr double kGridSteps = 1024;
/// How far beside a piece's middle, in units, the winding number is taken on either side: no other side passes
/// nearer unless it meets the piece, which cuts it there.
constexpr double kBeside = 1.0 / 4096;

struct Side {
  GDIPOINTtag a;
  GDIPOINTtag b;
  /// The points where the side is cut, with how far along it they lie (0 at a, 1 at b).
  std::vector<std::pair<double, ZVTDPOINTtag>> cuts;
};

ZVTDPOINTtag onGrid(double x, double y) {
  return {std::round(x * kGridSteps) / kGridSteps, std::round(y * kGridSteps) / kGridSteps};
}

ZVTDPOINTtag point(const GDIPOINTtag& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

double along(const Side& side, const ZVTDPOINTtag& p) {
  const double dx = side.b.x - side.a.x, dy = side.b.y - side.a.y;
  return ((p.x - side.a.x) * dx + (p.y - side.a.y) * dy) / (dx * dx + dy * dy);
}

void cutAt(Side& side, const ZVTDPOINTtag& p) { side.cuts.emplace_back(along(side, p), p); }

/// Cuts both sides where they cross or where an end of one lies on the other.
void cutWhereTheyMeet(Side& s, Side& u) {
  const GDIPOINTtag &a = s.a, &b = s.b, &c = u.a, &d = u.b;
  const std::int64_t s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) {
    const double rx = b.x - a.x, ry = b.y - a.y, qx = d.x - c.x, qy = d.y - c.y;
    const double t = ((c.x - a.x) * qy - (c.y - a.y) * qx) / (rx * qy - ry * qx);
    const ZVTDPOINTtag crossing = onGrid(a.x + t * rx, a.y + t * ry);
    cutAt(s, crossing);
    cutAt(u, crossing);
    return;
  }
  if (s1 == 0 && within(a, b, c)) cutAt(s, point(c));
  if (s2 == 0 && within(a, b, d)) cutAt(s, point(d));
  if (s3 == 0 && within(c, d, a)) cutAt(u, point(a));
  if (s4 == 0 && within(c, d, b)) cutAt(u, point(b));
}

/// Cuts every pair of sides that meet, looking only at sides whose spans across the page overlap.
void cutAllCrossings(std::vector<Side>& sides) {
  std::vector<std::size_t> order(sides.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto left = [&](std::size_t i) { return std::min(sides[i].a.x, sides[i].b.x); };
  const auto right = [&](std::size_t i) { return std::max(sides[i].a.x, sides[i].b.x); };
  std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return left(i) < left(j); });
  for (std::size_t k = 0; k < order.size(); ++k) {
    Side& s = sides[order[k]];
    const int top = std::min(s.a.y, s.b.y), bottom = std::max(s.a.y, s.b.y);
    for (std::size_t m = k + 1; m < order.size() && left(order[m]) <= right(order[k]); ++m) {
      Side& u = sides[order[m]];
      if (std::max(u.a.y, u.b.y) < top || std::min(u.a.y, u.b.y) > bottom) continue;
      cutWhereTheyMeet(s, u);
    }
  }
}

/// How many times the sides wind around the point, counted positive for sides that run clockwise on the page.
int windingAt(const std::vector<Side>& sides, const ZVTDPOINTtag& p) {
  int winding = 0;
  for (const Side& s : sides) {
    const double cross = (s.b.x - s.a.x) * (p.y - s.a.y) - (s.b.y - s.a.y) * (p.x - s.a.x);
    if (s.a.y <= p.y && s.b.y > p.y && cross > 0) ++winding;
    if (s.b.y <= p.y && s.a.y > p.y && cross < 0) --winding;
  }
  return winding;
}

struct Edge {
  ZVTDPOINTtag from;
  ZVTDPOINTtag to;
};

using Key = std::pair<double, double>;
Key keyOf(const ZVTDPOINTtag& p) { return {p.x, p.y}; }

/// The pieces of the sides with the region on one side only, each turned to have it where a clockwise figure has
/// its inside.
std::vector<Edge> regionEdges(std::vector<Side>& sides, bool evenOdd) {
  const auto filled = [evenOdd](int winding) { return evenOdd ? winding % 2 != 0 : winding != 0; };
  std::vector<Edge> edges;
  // Sides that lie along one another give the same pieces; each piece is an edge once.
  std::map<std::pair<Key, Key>, bool> seen;
  for (Side& s : sides) {
    s.cuts.emplace_back(0.0, point(s.a));
    s.cuts.emplace_back(1.0, point(s.b));
    std::sort(s.cuts.begin(), s.cuts.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, length = std::hypot(dx, dy);
    // The side of the piece where a figure running clockwise on the page, y pointing down, has its inside.
    const double nx = -dy / length * kBeside, ny = dx / length * kBeside;
    for (std::size_t i = 0; i + 1 < s.cuts.size(); ++i) {
      const ZVTDPOINTtag p = s.cuts[i].second, q = s.cuts[i + 1].second;
      const Key kp = keyOf(p), kq = keyOf(q);
      if (kp == kq || !seen.emplace(kp < kq ? std::pair{kp, kq} : std::pair{kq, kp}, true).second) continue;
      // The middle is taken on the side itself: the cuts lie on the grid, a little off it.
      const double t = (s.cuts[i].first + s.cuts[i + 1].first) / 2;
      const ZVTDPOINTtag middle{s.a.x + t * dx, s.a.y + t * dy};
      const bool inside = filled(windingAt(sides, {middle.x + nx, middle.y + ny}));
      const bool outside = filled(windingAt(sides, {middle.x - nx, middle.y - ny}));
      if (inside == outside) continue;
      edges.push_back(inside ? Edge{p, q} : Edge{q, p});
    }
  }
  return edges;
}

/// How far the way from `in` to `out` turns clockwise on the page, as an angle from -pi (anticlockwise, straight
/// back) to pi.
double clockwiseTurn(const ZVTDPOINTtag& in, const ZVTDPOINTtag& out) {
  return std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
}

/// Chains the edges into loops: every point has as many edges leaving it as reaching it. Where several leave a
/// point, the walk takes the one that turns furthest into the region, so that loops which meet at a point stay
/// apart; and a walk that comes back to a point it passed cuts the loop since then off. No loop passes a point twice
/// or touches the loops it holds: some readers misjudge the inside of loops that touch within one path.
std::vector<Loop> chain(const std::vector<Edge>& edges) {
  std::multimap<Key, std::size_t> leaving;
  for (std::size_t i = 0; i < edges.size(); ++i) leaving.emplace(keyOf(edges[i].from), i);
  const auto nextFrom = [&](const ZVTDPOINTtag& at, const ZVTDPOINTtag& in) {
    const auto [first, end] = leaving.equal_range(keyOf(at));
    auto best = end;
    double bestTurn = 0;
    for (auto candidate = first; candidate != end; ++candidate) {
      const Edge& edge = edges[candidate->second];
      const double turn = clockwiseTurn(in, {edge.to.x - edge.from.x, edge.to.y - edge.from.y});
      if (best == end || turn > bestTurn) {
        best = candidate;
        bestTurn = turn;
      }
    }
    return best == end ? leaving.end() : best;
  };
  std::vector<Loop> loops;
  const auto keep = [&loops](Loop loop) {
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  };
  while (!leaving.empty()) {
    Loop walk;
    std::map<Key, std::size_t> passed;  // where each point of the walk stands in it
    auto next = leaving.begin();
    ZVTDPOINTtag at = edges[next->second].from;
    while (next != leaving.end()) {
      if (const auto earlier = passed.find(keyOf(at)); earlier != passed.end()) {
        keep(Loop(walk.begin() + static_cast<std::ptrdiff_t>(earlier->second), walk.end()));
        for (std::size_t k = earlier->second; k < walk.size(); ++k) passed.erase(keyOf(walk[k]));
        walk.resize(earlier->second);
      }
      passed.emplace(keyOf(at), walk.size());
      walk.push_back(at);
      const Edge& edge = edges[next->second];
      at = edge.to;
      leaving.erase(next);
      next = nextFrom(at, {edge.to.x - edge.from.x, edge.to.y - edge.from.y});
    }
    // The walk ends where no edge leaves: back at its start, for a region's edges.
    keep(std::move(walk));
  }
  return loops;
}

/// The loops in pieces: each loop that runs clockwise with the holes that it is the nearest around.
std::vector<std::vector<Loop>> intoPieces(std::vector<Loop> loops) {
  std::vector<std::size_t> outer;
  for (std::size_t i = 0; i < loops.size(); ++i)
    if (twiceArea(loops[i]) > 0) outer.push_back(i);
  std::vector<std::vector<Loop>> pieces(outer.size());
  for (std::size_t k = 0; k < outer.size(); ++k) pieces[k].push_back(loops[outer[k]]);
  for (Loop& hole : loops) {
    if (twiceArea(hole) > 0) continue;
    // A hole touches no loop around it: the middle of its first side lies inside the nearest.
    const ZVTDPOINTtag middle{(hole[0].x + hole[1].x) / 2, (hole[0].y + hole[1].y) / 2};
    std::size_t nearest = outer.size();
    for (std::size_t k = 0; k < outer.size(); ++k)
      if (encloses(loops[outer[k]], middle) &&
          (nearest == outer.size() || twiceArea(loops[outer[k]]) < twiceArea(loops[outer[nearest]])))
        nearest = k;
    if (nearest < outer.size()) pieces[nearest].push_back(std::move(hole));
  }
  return pieces;
}

}  // namespace

std::int64_t side(const GDIPOINTtag& a, const GDIPOINTtag& b, const GDIPOINTtag& c) {
  const std::int64_t cross =
      (std::int64_t{b.x} - a.x) * (std::int64_t{c.y} - a.y) - (std::int64_t{b.y} - a.y) * (std::int64_t{c.x} - a.x);
  return (cross > 0) - (cross < 0);
}

bool within(const GDIPOINTtag& a, const GDIPOINTtag& b, const GDIPOINTtag& c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

std::vector<std::vector<Loop>> regionPieces(const std::vector<std::vector<GDIPOINTtag>>& figures, bool evenOdd) {
  std::vector<Side> sides;
  for (const auto& corners : figures)
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const GDIPOINTtag& a = corners[i];
      const GDIPOINTtag& b = corners[(i + 1) % corners.size()];
      if (a.x != b.x || a.y != b.y) sides.push_back({a, b, {}});
    }
  cutAllCrossings(sides);
  return intoPieces(chain(regionEdges(sides, evenOdd)));
}

}  // namespace vecttosvg
