/*
 * Keeps a set of pixels as one Cairo region per object and fills polygons into such a region by
 * scanning pixel rows. Each Region owns its cairo_region_t from constructor to destructor, and
 * copying, moving and assigning keep that one-to-one. fromPolygons collects the edges of all
 * polygons, walks the rows from top to bottom, turns the crossings of each row into spans one
 * pixel high and lets Cairo build the region from them. Rectangles go in and come out with right
 * and bottom just past the last pixel.
 */
#include "host/screen/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace host {

namespace {

/// Region corners are kept well inside 32 bits, so that no corner plus a width overflows.
constexpr int kRegionLimit = 1 << 30;

int clampCorner(int value) { return std::clamp(value, -kRegionLimit, kRegionLimit); }

// The corners are put in order first, so a rectangle given backwards covers the same pixels: left
// 30 and right 10 become x 10 and width 20. Equal sides give an empty region.
cairo_rectangle_int_t toCairo(const GDIRECTtag& rect) {
  const int left = clampCorner(std::min(rect.left, rect.right));
  const int top = clampCorner(std::min(rect.top, rect.bottom));
  const int right = clampCorner(std::max(rect.left, rect.right));
  const int bottom = clampCorner(std::max(rect.top, rect.bottom));
  return {left, top, right - left, bottom - top};
}

/// A polygon edge that is not horizontal, stored from its top end down.
struct Edge {
  // y0 is less than y1 in each stored edge, because fromPolygons swaps the ends of a rising edge
  // and drops level ones. The division by y1 - y0 relies on this.
  double x0, y0, x1, y1;
  int direction;  ///< +1 when the polygon runs downward along it, -1 upward
};

struct Crossing {
  double x;
  int direction;
};

/// The first pixel row whose centre lies at or below y.
double firstRowAtOrBelow(double y) { return std::ceil(y - 0.5); }

}  // namespace

Region::Region() : region_(cairo_region_create()) {}

Region::Region(const GDIRECTtag& rect) {
  const cairo_rectangle_int_t area = toCairo(rect);
  region_ = cairo_region_create_rectangle(&area);
}

Region::Region(const Region& other) : region_(cairo_region_copy(other.region_)) {}

// The source gets a new empty region instead of null, so its destructor and later calls still have
// a region to work on.
Region::Region(Region&& other) noexcept : region_(std::exchange(other.region_, cairo_region_create())) {}

// The parameter is already a copy or a moved value, so swapping is enough: the old region is
// released with the parameter, and assigning a region to itself does no harm.
Region& Region::operator=(Region other) noexcept {
  std::swap(region_, other.region_);
  return *this;
}

Region::~Region() { cairo_region_destroy(region_); }

Region Region::fromPolygons(std::span<const DevicePolygon> polygons, ZVPolyFillModetag fillMode,
                            const GDIRECTtag& bound) {
  std::vector<Edge> edges;
  double top = std::numeric_limits<double>::infinity();
  double bottom = -std::numeric_limits<double>::infinity();
  for (const DevicePolygon& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const DevicePoint& a = polygon[i];
      // The modulo joins the last point to the first, which closes the polygon.
      const DevicePoint& b = polygon[(i + 1) % polygon.size()];
      // A NaN would break the ordering that the sorts below need, and an infinity would spoil the
      // interpolation.
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      if (a.y == b.y) continue;
      if (a.y < b.y)
        edges.push_back({a.x, a.y, b.x, b.y, 1});
      else
        edges.push_back({b.x, b.y, a.x, a.y, -1});
      top = std::min(top, std::min(a.y, b.y));
      bottom = std::max(bottom, std::max(a.y, b.y));
    }
  }
  if (edges.empty()) return Region();

  // Rows whose centres fall inside the polygons' vertical extent and the bound.
  const double firstRow = std::max(firstRowAtOrBelow(top), static_cast<double>(bound.top));
  // Row r has its centre at r + 0.5, so an extent from 2.5 to 5.5 gives first row 2 and end row 5:
  // rows 2, 3 and 4.
  const double endRow = std::min(firstRowAtOrBelow(bottom), static_cast<double>(bound.bottom));
  if (firstRow >= endRow) return Region();

  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  std::vector<cairo_rectangle_int_t> spans;
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next = 0;
  // Both limits now lie within the bound's top and bottom, so the casts to int cannot overflow.
  for (auto row = static_cast<int>(firstRow); row < static_cast<int>(endRow); ++row) {
    const double centre = row + 0.5;
    while (next < edges.size() && edges[next].y0 <= centre) active.push_back(&edges[next++]);
    // An edge counts from its top end up to, but not including, its bottom end. Where one edge
    // ends and the next begins exactly on a row's centre, only the lower one is counted, and the
    // winding stays right.
    std::erase_if(active, [centre](const Edge* edge) { return edge->y1 <= centre; });
    crossings.clear();
    for (const Edge* edge : active) {
      if (edge->y0 > centre) continue;
      const double x = edge->x0 + (centre - edge->y0) * (edge->x1 - edge->x0) / (edge->y1 - edge->y0);
      crossings.push_back({x, edge->direction});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });

    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      // With two nested squares drawn in the same direction, the winding runs 1, 2, 1 and the
      // inner square is filled. The other rule counts 1, 2, 3, and the even 2 leaves a hole.
      winding += fillMode == ZVPolyFillModetag::Winding ? crossings[i].direction : 1;
      const bool inside = fillMode == ZVPolyFillModetag::Winding ? winding != 0 : (winding & 1) != 0;
      if (!inside) continue;
      // Pixels whose centres lie in [from, to).
      const double from = std::max(firstRowAtOrBelow(crossings[i].x), static_cast<double>(bound.left));
      const double to = std::min(firstRowAtOrBelow(crossings[i + 1].x), static_cast<double>(bound.right));
      if (from >= to) continue;
      const int left = static_cast<int>(from);
      spans.push_back({left, row, static_cast<int>(to) - left, 1});
    }
  }
  // Under the winding rule spans of one row may touch each other; Cairo takes the union of the
  // rectangles, so they merge.
  return Region(cairo_region_create_rectangles(spans.data(), static_cast<int>(spans.size())));
}

void Region::combine(const Region& other, zvt::RegionMode mode) {
  switch (mode) {
    case zvt::RegionMode::Intersect: cairo_region_intersect(region_, other.region_); break;
    case zvt::RegionMode::Union: cairo_region_union(region_, other.region_); break;
    case zvt::RegionMode::Xor: cairo_region_xor(region_, other.region_); break;
    case zvt::RegionMode::Difference: cairo_region_subtract(region_, other.region_); break;
    case zvt::RegionMode::Copy: *this = other; break;
  }
}

bool Region::isEmpty() const { return cairo_region_is_empty(region_); }

GDIRECTtag Region::bounds() const {
  if (isEmpty()) return {};
  cairo_rectangle_int_t extents;
  cairo_region_get_extents(region_, &extents);
  return {extents.x, extents.y, extents.x + extents.width, extents.y + extents.height};
}

bool Region::contains(int x, int y) const { return cairo_region_contains_point(region_, x, y); }

int Region::rectangleCount() const { return cairo_region_num_rectangles(region_); }

// The index must be from 0 to rectangleCount() - 1.
GDIRECTtag Region::rectangle(int index) const {
  cairo_rectangle_int_t rect;
  cairo_region_get_rectangle(region_, index, &rect);
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

bool Region::operator==(const Region& other) const { return cairo_region_equal(region_, other.region_); }

}  // namespace host
