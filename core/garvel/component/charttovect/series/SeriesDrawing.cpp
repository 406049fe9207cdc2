/*
 * Turns the values of 2D series into points and draws lines, fills, markers and labels from them.
 * seriesPoints yields one point per value, relative to the plot's corner, with
 * Axis::INVALID_VALUEPOS for a missing coordinate. The line and fill functions clip in those
 * coordinates and add the plot's origin (x, y) only afterwards, because the clip box starts at (0,
 * 0). Smooth curves are flattened and then take the same path as straight lines. Labels are built
 * and laid out first and placed second, since their place can depend on their measured size.
 */
#include "garvel/component/charttovect/series/SeriesDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Plot.h"
#include "garvel/component/charttovect/model/DataSeries.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/support/Poly.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/Marker.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

constexpr int Invalid = Axis::INVALID_VALUEPOS;
constexpr auto ScatterType = static_cast<std::uint32_t>(DrawableType::Scatter);
constexpr auto HiloScatterType = static_cast<std::uint32_t>(DrawableType::SmoothScatter);
constexpr unsigned int OwnAngleBit = 0x10000000;
constexpr float DegreesToRadians = 3.1415927f / 180.0f;
constexpr float FontScale = 1.0f;
constexpr float HalfTurn = 3.1415927f;
constexpr float QuarterTurn = HalfTurn / 2;

/// The angle between a turned box's sides and the nearest of the horizontal and the vertical, within a quarter
/// turn: a box turned by any angle reaches as far as one turned by this, whereas the sines and cosines of larger
/// angles would pull a label back over its point.
float foldedIntoQuarterTurn(float radians) {
  // The sign goes first, then angles beyond a quarter turn are mirrored: -30 degrees gives 30, and
  // 150 degrees gives 180 - 150 = 30.
  const float a = std::fabs(zvt::Math::normalizeRadians(radians, -HalfTurn));
  return a > QuarterTurn ? HalfTurn - a : a;
}
// Kept below 100 because barGapUnits divides by 1 - gap / 100.
constexpr int MaxGapPercent = 99;
constexpr int MaxOverlapPercent = 100;
/// Bar labels keep a sixteenth of an inch from the bar's ends.
constexpr unsigned int LabelInsetShift = 4;
/// The chart's box runs right and down, as the page does.
constexpr int ChartDirection = 1;
/// Bezier pieces of fewer steps are drawn as their chord.
constexpr int FewestCurveSteps = 3;

bool samePoint(const GDIPOINTtag& a, const GDIPOINTtag& b) { return a.x == b.x && a.y == b.y; }

// Neighbouring segments share an end, so adding both ends of A-B and B-C through this gives A, B,
// C with no doubled B.
void addUnlessLast(Points& run, const GDIPOINTtag& p) {
  if (run.empty() || !samePoint(run.back(), p)) run.push_back(p);
}

// The sum is taken in 64 bits and then limited, so a far-off point ends at the int limit instead
// of wrapping to the other side.
GDIPOINTtag moved(const GDIPOINTtag& p, int x, int y) {
  return {saturate(std::int64_t{p.x} + x), saturate(std::int64_t{p.y} + y)};
}

/// Draws the markers' parts through the drawing interface with one pen and one brush.
class MarkerToVect final : public zvt::VectorShapeRenderer {
public:
  MarkerToVect(zvt::ZVVect& vect, const zvt::Pen* pen, const zvt::Brush* brush)
      : vect_(vect), pen_(pen), brush_(brush) {}
  void filledPolygon(std::span<const GDIPOINTtag> points) override {
    vect_.polygon(points.data(), static_cast<unsigned int>(points.size()), pen_, brush_, nullptr);
  }
  void filledEllipse(int cx, int cy, int rx, int ry) override { vect_.ellipse(cx, cy, rx, ry, pen_, brush_, nullptr); }
  void line(int x1, int y1, int x2, int y2) override { vect_.line(x1, y1, x2, y2, pen_, nullptr); }

private:
  // All three are borrowed and must outlive the renderer. A null brush leaves a shape with its
  // outline only.
  zvt::ZVVect& vect_;
  const zvt::Pen* pen_;
  const zvt::Brush* brush_;
};

/// Replaces a missing coordinate of an end that is being clipped: it counts as lying on the box's bottom-left.
bool settleMissing(const Plot& plot, GDIPOINTtag& p) {
  // In a plot 300 high, (missing, 40) becomes (0, 40) and (missing, missing) becomes (0, 300). The
  // result true tells clipSegment that this end had no real place, so no crossing may be computed
  // from it.
  if (p.x == Invalid) {
    p.x = 0;
    if (p.y == Invalid) p.y = plot.height();
    return true;
  }
  if (p.y == Invalid) {
    p.y = plot.height();
    return true;
  }
  return false;
}

/// The category index at which point k of a scatter series stands. A scatter series on a category axis that
/// counts by index takes the place the category's number names (numbered from 1); any other series stands at k.
int categoryIndex(const DataSeries& series, int k) {
  const auto type = static_cast<std::uint32_t>(series.type());
  if (type != ScatterType && type != HiloScatterType) return k;
  // seriesPoints calls this only when the category has points and at least as many as the series,
  // so the pointer is set and k is within the category's data.
  const Category& category = *series.category;
  if (category.plotAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  if (!category.plotAxis->unitMode() || !category.data.at(k).hasNumber()) return k;
  // Category number 3 stands at index 2.
  return zvt::saturate(category.data.at(k).number.value() - 1.0);
}

}  // namespace

int saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool carriesValuesVertically(ZVAxisTypetag type) {
  switch (axisType(type)) {
    case AxisType::Y1:
    case AxisType::Y2:
    case AxisType::Z1:
    case AxisType::Z2:
    case AxisType::RadarValue: return true;
    default: return false;
  }
}

// One missing coordinate is enough to make the whole point missing.
bool isInvalid(const GDIPOINTtag& p) { return p.x == Invalid || p.y == Invalid; }

// The result keeps one entry per value, missing ones included, so that position k in it is still
// value k; drawLabels relies on this to find the data point of each label.
Points seriesPoints(Chart& chart, const Plot& plot, const DataSeries& series) {
  const int n = series.data.count();
  const int m = series.category != nullptr ? series.category->data.count() : 0;
  // A series longer than its category is placed by index throughout, as if it had none.
  const bool byIndex = m > 0 && n > m;
  // With 5 values and 3 categories, all five points stand at the places 1 to 5, not just the two
  // left over, so that one series never mixes two ways of placing.
  if (byIndex) {
    chart.log.logWarning("Data series " + std::to_string(series.index) + " has " + std::to_string(n) +
                         " values, but category " + std::to_string(series.category->index) + " only has " +
                         std::to_string(m) + " values.");
  }
  // Across means that the values run along x, which swaps the roles of the coordinates below. A
  // series without a plot axis is treated as vertical.
  const bool across = series.plotAxis != nullptr && !carriesValuesVertically(series.plotAxis->type());
  Points points(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    // Places count from 1, as category numbers do, while k counts from 0.
    const double place = k + 1.0;
    GDIPOINTtag& p = points[static_cast<std::size_t>(k)];
    if (!byIndex && m > 0) {
      const int j = categoryIndex(series, k);
      p = across ? GDIPOINTtag{plot.getXCoord(series, k), plot.getYCoord(series, j)}
                 : GDIPOINTtag{plot.getXCoord(series, j), plot.getYCoord(series, k)};
    } else if (!byIndex) {
      p = {plot.getXCoord(series, k), plot.getYCoord(series, k)};
    } else if (across) {
      p = {plot.getXCoord(series, k), plot.getYCoord(series, place, k)};
    } else {
      p = {plot.getXCoord(series, place, k), plot.getYCoord(series, k)};
    }
  }
  return points;
}

// Places a value other than the point's own, such as a computed one, at the category position of
// point i. Both axes are required, and the value axis decides which coordinate the given value
// replaces.
GDIPOINTtag valuePoint(const Plot& plot, const DataSeries& series, double value, int i) {
  if (series.plotAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  if (series.catAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  if (carriesValuesVertically(series.plotAxis->type())) {
    return {plot.getXCoord(series, i), plot.getYCoord(series, value, i)};
  }
  return {plot.getXCoord(series, value, i), plot.getYCoord(series, i)};
}

// Moves `outside` along the segment to the side of the box it lies beyond, testing top and bottom
// before left and right. In a 100 by 100 plot, from (50, 50) to (150, -50): dx = 100, dy = -100,
// so x = 50 + (-50 * 100) / -100 = 100 and the result is (100, 0).
GDIPOINTtag intersectPoint(const Plot& plot, const GDIPOINTtag& inside, const GDIPOINTtag& outside) {
  const std::int64_t ax = inside.x;
  const std::int64_t ay = inside.y;
  // The differences and products are 64-bit because coordinates near the int limits would
  // overflow. Multiplying before dividing keeps the fraction that integer division would otherwise
  // drop early.
  const std::int64_t dx = std::int64_t{outside.x} - ax;
  const std::int64_t dy = std::int64_t{outside.y} - ay;
  const std::int64_t w = plot.width();
  const std::int64_t h = plot.height();
  if (outside.y < 0) return {saturate(dy == 0 ? ax : ax + (-ay * dx) / dy), 0};
  if (outside.y > h) return {saturate(dy == 0 ? ax : ax + ((h - ay) * dx) / dy), static_cast<int>(h)};
  if (outside.x < 0) return {0, saturate(dx == 0 ? ay : ay + (-ax * dy) / dx)};
  if (outside.x > w) return {static_cast<int>(w), saturate(dx == 0 ? ay : ay + ((w - ax) * dy) / dx)};
  return outside;
}

// Changes a and b in place to the ends of the clipped piece and says how the segment meets the
// box. fillSeries uses the changed ends and ignores the result, whereas drawSeriesLine needs both.
Clip clipSegment(const Plot& plot, GDIPOINTtag& a, GDIPOINTtag& b) {
  const bool aIn = plot.pointInBounds(a);
  const bool bIn = plot.pointInBounds(b);
  if (aIn && bIn) return Clip::Inside;
  Clip result = aIn ? Clip::Leaves : (bIn ? Clip::Enters : Clip::Outside);
  // As both ends inside has already returned, this condition means that b is outside.
  if (aIn || !bIn) {
    // A missing end makes the segment Outside even when the other end is in the plot, so no line
    // is drawn towards a point without a value.
    if (settleMissing(plot, b)) {
      result = Clip::Outside;
    } else {
      b = intersectPoint(plot, a, b);
    }
  }
  // b may have been moved by now, so when both ends are outside, a is cut along the line to the
  // new b.
  if (!aIn) {
    if (settleMissing(plot, a)) {
      result = Clip::Outside;
    } else {
      a = intersectPoint(plot, b, a);
    }
  }
  // A piece that merely runs along the border or has shrunk to one point shows nothing inside the
  // plot, and so it also counts as Outside.
  if (result == Clip::Leaves || result == Clip::Enters) {
    const bool alongSide = a.x == b.x && (a.x == 0 || a.x == plot.width());
    const bool alongTop = a.y == b.y && (a.y == 0 || a.y == plot.height());
    if (alongSide || alongTop || samePoint(a, b)) result = Clip::Outside;
  }
  return result;
}

// Joins visible segments into as few polylines as possible. With p0, p1 and p3 inside and p2
// outside, the segments are Inside, Leaves and Enters: the first polyline is p0, p1 and the exit
// point, the second the entry point and p3.
void drawSeriesLine(const Plot& plot, int x, int y, const Points& points, const zvt::Pen& pen, zvt::ZVVect& vect) {
  if (pen.isNull() || points.size() < 2) return;
  Points run;
  const auto flush = [&] {
    // Outside segments may follow one another, so a flush with nothing collected must draw
    // nothing.
    if (run.empty()) return;
    vect.polyline(run.data(), static_cast<unsigned int>(run.size()), &pen, nullptr);
    run.clear();
  };
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    // Copies, because clipSegment moves the ends while the next segment still needs the original
    // point.
    GDIPOINTtag a = points[k];
    GDIPOINTtag b = points[k + 1];
    const Clip clip = clipSegment(plot, a, b);
    const GDIPOINTtag from = moved(a, x, y);
    const GDIPOINTtag to = moved(b, x, y);
    switch (clip) {
      case Clip::Inside:
        addUnlessLast(run, from);
        addUnlessLast(run, to);
        break;
      case Clip::Leaves:
        addUnlessLast(run, from);
        addUnlessLast(run, to);
        flush();
        break;
      // The entry point does not continue what was collected before, so the old run is closed
      // first.
      case Clip::Enters:
        flush();
        addUnlessLast(run, from);
        addUnlessLast(run, to);
        break;
      case Clip::Outside: flush(); break;
    }
  }
  // A line that ends inside the plot has not been handed over yet.
  flush();
}

namespace {

/// Flattens one cubic piece into `out`, `steps` points from start to end.
void flattenBezier(const GDIPOINTtag* p, int steps, Points& out) {
  // When both control points sit on their ends, the piece is straight, and its two ends describe
  // it fully.
  if (steps < FewestCurveSteps || (samePoint(p[1], p[0]) && samePoint(p[2], p[3]))) {
    addUnlessLast(out, p[0]);
    addUnlessLast(out, p[3]);
    return;
  }
  // Step j stands for the parameter j / t, so j = 0 gives the start and j = t the end. With 5
  // steps t is 4, and j = 2 weighs the four points 8, 24, 24 and 8 out of 64, which is the curve's
  // middle.
  const double t = steps - 1;
  const double t3 = t * t * t;
  for (int j = 0; j < steps; ++j) {
    const double u = t - j;
    const auto at = [&](int c0, int c1, int c2, int c3) {
      return saturate(
          static_cast<std::int64_t>((c0 * u * u * u + 3.0 * j * u * (c1 * u + c2 * j) + c3 * j * j * j) / t3));
    };
    // The end of one piece repeats as the start of the next; drawSeriesLine drops the double.
    out.push_back({at(p[0].x, p[1].x, p[2].x, p[3].x), at(p[0].y, p[1].y, p[2].y, p[3].y)});
  }
}

}  // namespace

void drawSeriesSmoothLine(const Chart& chart, const Plot& plot, int x, int y, const Points& points, const zvt::Pen& pen,
                          zvt::ZVVect& vect) {
  if (pen.isNull() || points.size() < 2) return;
  // Without quality settings the step count is 0, which makes flattenBezier draw chords between
  // the knots.
  const int steps = chart.quality != nullptr ? chart.quality->bezierSteps : 0;
  // A missing point is no knot: each run of plottable points is smoothed on its own, or the curve would spike.
  std::size_t k = 0;
  while (k < points.size()) {
    zvt::Poly<GDIPOINTtag, int> knots;
    // Points outside the plot still become knots as long as they have a place, so the curve keeps
    // its course towards them and is cut only when drawn.
    for (; k < points.size() && !isInvalid(points[k]); ++k) knots.addPoint(points[k].x, points[k].y, false);
    // Skipping the gap here also ensures that the outer loop moves on when it starts at a missing
    // point.
    for (; k < points.size() && isInvalid(points[k]); ++k) {
    }
    // A lone point between two gaps has no curve.
    if (knots.pointCount() < 2) continue;
    knots.splineToBezier();
    Points flat;
    const GDIPOINTtag* chain = knots.points();
    // Neighbouring pieces share an end point, hence steps of 3: a chain of 7 points holds the
    // pieces starting at 0 and 3.
    for (int piece = 0; piece + 3 < knots.pointCount(); piece += 3) flattenBezier(chain + piece, steps, flat);
    // One polyline for the curve, broken only where it leaves the plot, so that a dashed pen's pattern runs on.
    drawSeriesLine(plot, x, y, flat, pen, vect);
  }
}

// Gives the coordinate where fills start: the category axis's crossing value, or 0 when unset,
// held within the value axis's range. On an axis from 10 to 50 a crossing at 0 gives the
// coordinate of 10.
int baseLine(const DataSeries& series) {
  if (series.catAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  const Axis* axis = series.plotAxis;
  if (axis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  const double cross = series.catAxis->crossValue.isSet() ? series.catAxis->crossValue.value() : 0.0;
  const double low = axis->effectiveMin();
  const double high = axis->effectiveMax();
  double base = cross;
  if (base < low) {
    base = low;
  } else if (high < base) {
    base = high;
  }
  return axis->valueCoordinate(base);
}

// Walks the points segment by segment, collecting one polygon. With toBase the area lies between
// the points and the base line and is cut into separate polygons wherever the points reach that
// line; otherwise the points themselves form one closed figure.
void fillSeries(const Plot& plot, const DataSeries& series, int x, int y, const Points& points, bool toBase,
                const zvt::Brush& brush, zvt::ZVVect& vect) {
  if (points.empty()) return;
  // This throws when the series lacks an axis, so plotAxis can be used unchecked on the next line.
  const int base = baseLine(series);
  const bool vertical = carriesValuesVertically(series.plotAxis->type());
  Points polygon;
  // A piece cut off at the base line is drawn only when it encloses something; the last piece is always handed
  // on, as no points when it shrank to a single one.
  const auto draw = [&](bool last) {
    // One point encloses nothing, so it is discarded before the size is tested.
    if (polygon.size() < 2) polygon.clear();
    if (last || polygon.size() > 2) {
      vect.polygon(polygon.empty() ? nullptr : polygon.data(), static_cast<unsigned int>(polygon.size()), nullptr,
                   &brush, nullptr);
    }
    polygon.clear();
  };
  // The value coordinate of a point: y when values run up and down, x when across.
  const auto value = [&](const GDIPOINTtag& p) -> int { return vertical ? p.y : p.x; };
  const auto onBase = [&](const GDIPOINTtag& p) { return vertical ? GDIPOINTtag{p.x, base} : GDIPOINTtag{base, p.y}; };
  // The extra first segment comes up from the base line below the first point, or closes the
  // figure from its last point.
  GDIPOINTtag start = toBase ? onBase(points.front()) : points.back();
  for (std::size_t k = 0; k < points.size(); ++k) {
    GDIPOINTtag prev = k == 0 ? start : points[k - 1];
    GDIPOINTtag cur = points[k];
    // A missing value drops to the base line.
    if (vertical) {
      if (prev.y == Invalid) prev.y = base;
      if (cur.y == Invalid) cur.y = base;
    } else {
      if (prev.x == Invalid) prev.x = base;
      if (cur.x == Invalid) cur.x = base;
    }
    // Each segment is held within the plot box; whether any of it remains does not matter for a fill.
    clipSegment(plot, prev, cur);
    // After a cut the polygon already holds this point, so the check for doubles matters here.
    addUnlessLast(polygon, moved(prev, x, y));
    if (toBase) {
      const std::int64_t p = value(prev);
      const std::int64_t c = value(cur);
      // Arriving at the base line counts but leaving it does not: the segment that arrived has
      // already made the cut, and counting both would cut twice at one place.
      const bool reaches = c == base || (p < base && base < c) || (c < base && base < p);
      if (reaches) {
        GDIPOINTtag cut{};
        // Equal values can only get here when both lie on the base line. The cut is then prev,
        // which is already in the polygon, and the division by c - p is avoided.
        if (c == p) {
          cut = vertical ? GDIPOINTtag{prev.x, base} : GDIPOINTtag{base, prev.y};
        } else {
          const std::int64_t across = vertical ? std::int64_t{cur.x} - prev.x : std::int64_t{cur.y} - prev.y;
          // With the base at 100, from (10, 80) to (30, 120): 10 + (20 * 20) / 40 = 20, so the cut
          // is at (20, 100).
          const int at = saturate((vertical ? prev.x : prev.y) + (across * (base - p)) / (c - p));
          cut = vertical ? GDIPOINTtag{at, base} : GDIPOINTtag{base, at};
          addUnlessLast(polygon, moved(cut, x, y));
        }
        draw(false);
        // The cut ends one piece and starts the next, so both meet on the base line without a gap.
        polygon.push_back(moved(cut, x, y));
      }
    }
    addUnlessLast(polygon, moved(cur, x, y));
  }
  // The last piece is brought down to the base line. Its points have already been moved to the
  // page, so the origin is added to the base too.
  if (toBase && !polygon.empty()) {
    const GDIPOINTtag last = polygon.back();
    addUnlessLast(polygon, vertical ? GDIPOINTtag{last.x, saturate(std::int64_t{y} + base)}
                                    : GDIPOINTtag{saturate(std::int64_t{x} + base), last.y});
  }
  draw(true);
}

// The shape number shares its field with other bits, so it is masked out before comparing; the
// hidden bit is tested on the whole field.
bool hasMarker(const SeriesMarker& marker) {
  const auto shape = static_cast<zvt::MarkerShape>(marker.shape & zvt::Marker::kShapeMask);
  return shape != zvt::MarkerShape::None && shape != zvt::MarkerShape::Nothing &&
         (marker.shape & SeriesMarker::HiddenBit) == 0;
}

// Half the marker's size, the part that reaches from the point towards a label. Hidden markers and
// negative sizes need no room.
int markerAllowance(const SeriesMarker& marker) { return hasMarker(marker) && marker.size >= 0 ? marker.size / 2 : 0; }

namespace {

/// The series' marker at each point that `wanted` accepts, moved by (x, y).
template <typename Wanted>
void drawMarkersWhere(int x, int y, const Points& points, const DataSeries& series, zvt::ZVVect& vect, Wanted wanted) {
  const SeriesMarker& look = series.marker;
  if (!hasMarker(look)) return;
  zvt::Marker marker(look.shape, look.size);
  // A marker without a look of its own takes the series' line colour for both outline and fill.
  const zvt::Pen& seriesPen = series.pen.value();
  // The renderer keeps pointers to these two copies, so they must live until the loop has
  // finished.
  const zvt::Pen pen = look.pen.isSet() ? look.pen.value() : seriesPen;
  const zvt::Brush brush = look.brush.isSet() ? look.brush.value() : zvt::Brush(pen.color(), 0);
  // Open shapes get no brush, so their inside stays unpainted even when the series gives a marker
  // brush.
  MarkerToVect renderer(vect, &pen, marker.isFilled() ? &brush : nullptr);
  for (const GDIPOINTtag& p : points) {
    if (!wanted(p)) continue;
    const GDIPOINTtag at = moved(p, x, y);
    marker.render(renderer, at.x, at.y);
  }
}

}  // namespace

void drawMarkers(const Plot& plot, int x, int y, const Points& points, const DataSeries& series, zvt::ZVVect& vect) {
  drawMarkersWhere(x, y, points, series, vect, [&](const GDIPOINTtag& p) { return plot.pointInBounds(p); });
}

// The points are already on the page, hence the zero shift.
void drawMarkersAtAll(const Points& points, const DataSeries& series, zvt::ZVVect& vect) {
  drawMarkersWhere(0, 0, points, series, vect, [](const GDIPOINTtag&) { return true; });
}

void drawMarkerShape(const zvt::Marker& marker, int x, int y, const zvt::Pen& pen, const zvt::Brush& brush,
                     zvt::ZVVect& vect) {
  MarkerToVect renderer(vect, &pen, marker.isFilled() ? &brush : nullptr);
  marker.render(renderer, x, y);
}

float barGapUnits(int members, int gapPercent, int overlapPercent) {
  const float n = static_cast<float>(members);
  const float o = overlapFraction(overlapPercent);
  const float g = static_cast<float>(std::clamp(gapPercent, 0, MaxGapPercent)) / 100;
  return ((o + (n - o * n)) * g) / (1 - g);
}

float overlapFraction(int overlapPercent) {
  // Only the upper end is limited. A negative overlap stays negative and spreads the bars: at
  // -50%, 3 bars take -0.5 + 4.5 = 4 widths, which is 3 bars and 2 spaces of a half.
  return static_cast<float>(std::min(overlapPercent, MaxOverlapPercent)) / 100;
}

// A style may exist without a pen of its own, so both are tested. The pointer returned still
// belongs to the style or the caller.
const zvt::Pen* ownPenOr(const zvt::Style* style, const zvt::Pen* fallback) {
  return style != nullptr && style->pen() != nullptr ? style->pen() : fallback;
}

const zvt::Brush* ownBrushOr(const zvt::Style* style, const zvt::Brush* fallback) {
  return style != nullptr && style->brush() != nullptr ? style->brush() : fallback;
}

// Columns carry their values along y and bars along x. Callers work with value and category
// positions, and these methods choose the plot coordinate, so one drawing routine serves both
// directions.
int BarFrame::valueAt(const Plot& plot, const DataSeries& series, int i) const {
  return columns_ ? plot.getYCoord(series, i) : plot.getXCoord(series, i);
}

int BarFrame::valueAt(const Plot& plot, const DataSeries& series, double value, int i) const {
  return columns_ ? plot.getYCoord(series, value, i) : plot.getXCoord(series, value, i);
}

int BarFrame::categoryAt(const Plot& plot, const DataSeries& series, int i) const {
  return columns_ ? plot.getXCoord(series, i) : plot.getYCoord(series, i);
}

int BarFrame::valueExtent(const Plot& plot) const { return columns_ ? plot.height() : plot.width(); }

int BarFrame::categoryExtent(const Plot& plot) const { return columns_ ? plot.width() : plot.height(); }

// The corners are passed on in the order given, without sorting, so `from` may lie beyond `to`.
void BarFrame::rect(zvt::ZVVect& vect, int acrossFrom, int acrossTo, int alongFrom, int alongTo, const zvt::Pen* pen,
                    const zvt::Brush* brush) const {
  const GDIPOINTtag a = point(acrossFrom, alongFrom);
  const GDIPOINTtag b = point(acrossTo, alongTo);
  vect.rect(a.x, a.y, b.x, b.y, pen, brush, nullptr);
}

void BarFrame::lineAcross(zvt::ZVVect& vect, int acrossFrom, int acrossTo, int along, const zvt::Pen& pen) const {
  const GDIPOINTtag a = point(acrossFrom, along);
  const GDIPOINTtag b = point(acrossTo, along);
  vect.line(a.x, a.y, b.x, b.y, &pen, nullptr);
}

// The inset runs along the bar, so columns use the vertical resolution and bars the horizontal
// one. At 96 dots per inch it is 96 >> 4 = 6.
int BarFrame::labelInset(const Chart& chart) const {
  const unsigned int resolution = columns_ ? zvt::ownVDPI(chart.chunkerInfo) : zvt::ownHDPI(chart.chunkerInfo);
  return static_cast<int>(resolution >> LabelInsetShift);
}

// Half the label's reach along the bar, for setting its centre a given distance from the bar's
// end.
int BarFrame::halfLabel(const zvt::TextObject& label) const {
  return (columns_ ? label.getBoundingBoxHeight() : label.getBoundingBoxWidth()) / 2;
}

LabelPlace labelPlace(unsigned int pointFlags, unsigned int seriesFlags) {
  // Any position bit on the point overrides the series' choice completely. When several are set,
  // the first test that matches wins.
  if ((pointFlags & PositionBits) != 0) {
    if ((pointFlags & 0x20) != 0) return LabelPlace::Left;
    if ((pointFlags & 0x10) != 0) return LabelPlace::Centre;
    if ((pointFlags & 0x80) != 0) return LabelPlace::Above;
    if ((pointFlags & 0x100) != 0) return LabelPlace::Below;
    return LabelPlace::Right;
  }
  // The series' bits are numbered differently from the point's: 0x80 means Centre here but Above
  // on a point, so the two sets of flags must not be mixed.
  if ((seriesFlags & 0x200) != 0) return LabelPlace::Left;
  if ((seriesFlags & 0x80) != 0) return LabelPlace::Centre;
  if ((seriesFlags & 0x800) != 0) return LabelPlace::Above;
  if ((seriesFlags & 0x1000) != 0) return LabelPlace::Below;
  return LabelPlace::Right;
}

// Puts the label's near edge at distance d from (px, py), or its centre on the point for Centre. A
// turned label is anchored by its centre instead and pushed out further by half of its turned
// extent.
LabelAnchor placeLabel(LabelPlace place, int px, int py, int d, const zvt::TextObject& label,
                       std::optional<float> radians) {
  LabelAnchor anchor;
  switch (place) {
    case LabelPlace::Left: anchor = {px - d, py, ZVAlignPointtag::MiddleRight}; break;
    case LabelPlace::Centre: anchor = {px, py, ZVAlignPointtag::Centre}; break;
    case LabelPlace::Above: anchor = {px, py - d, ZVAlignPointtag::BottomCentre}; break;
    case LabelPlace::Below: anchor = {px, py + d, ZVAlignPointtag::TopCentre}; break;
    case LabelPlace::Right: anchor = {px + d, py, ZVAlignPointtag::MiddleLeft}; break;
  }
  // An angle of 0 is still an angle and takes the path below; only the absence of one ends here.
  if (!radians) return anchor;
  const float a = foldedIntoQuarterTurn(*radians);
  // The halves of the unturned label, taken in whole units first; the sines and cosines turn them.
  const int halfWidth = label.rect.width() / 2;
  const int halfHeight = label.rect.height() / 2;
  const auto hw = static_cast<float>(halfWidth);
  const auto hh = static_cast<float>(halfHeight);
  const float sinA = zvt::Math::sin(a);
  const float cosA = zvt::Math::cos(a);
  // A label 40 by 10 turned by 30 degrees has halves 20 and 5: across is 5 * 0.5 + 20 * 0.87, cut
  // to 19, and along is 5 * 0.87 + 20 * 0.5, cut to 14.
  const auto across = static_cast<int>(hh * sinA + hw * cosA);
  const auto along = static_cast<int>(hh * cosA + hw * sinA);
  switch (place) {
    case LabelPlace::Left: anchor.x -= across; break;
    case LabelPlace::Right: anchor.x += across; break;
    case LabelPlace::Above: anchor.y -= along; break;
    case LabelPlace::Below: anchor.y += along; break;
    case LabelPlace::Centre: break;
  }
  anchor.align = ZVAlignPointtag::Centre;
  return anchor;
}

// An index past the data is not reported as hidden by its point, so callers must check the range
// themselves before reading the point.
bool labelHidden(const DataSeries& series, int i) {
  if (series.labelFlags() == 0) return true;
  return i < series.data.count() && (series.data.at(i).labelFlags & NoLabelBit) != 0;
}

// The point's own angle comes before the series' angle. No value means that neither was given,
// which placeLabel treats differently from 0.
std::optional<float> labelRadians(const DataSeries& series, const DataPoint& point) {
  if ((point.labelFlags & OwnAngleBit) != 0) return static_cast<float>(point.labelAngle) * DegreesToRadians;
  if (series.labelAngle.isSet()) return static_cast<float>(series.labelAngle.value()) * DegreesToRadians;
  return std::nullopt;
}

// For an index without a data point only the series' angle can apply.
std::optional<float> labelRadians(const DataSeries& series, int i) {
  if (i < series.data.count()) return labelRadians(series, series.data.at(i));
  if (series.labelAngle.isSet()) return static_cast<float>(series.labelAngle.value()) * DegreesToRadians;
  return std::nullopt;
}

// Builds a label from the given characters or, without them, from the point's label item, and lays
// it out. Null means that there is nothing to draw. Angle, wrapping, alignment and styles are all
// set before the layout, which works from them.
std::unique_ptr<zvt::TextObject> makeLabel(const Chart& chart, const DataSeries& series, const DataPoint& point,
                                           const unsigned short* chars, const zvt::Style* ownStyle, zvt::ZVText& text,
                                           const LabelOptions& options) {
  if (chart.dataLabelsLeftOut) return nullptr;
  std::unique_ptr<zvt::TextObject> label;
  if (chars != nullptr) {
    // The text ends at a zero character, and its length has to be counted for the constructor.
    unsigned int length = 0;
    while (chars[length] != 0) ++length;
    label = std::make_unique<zvt::TextObject>(chars, length, text, ChartDirection, ChartDirection, FontScale, 0, 0);
    if (options.formatWidth && *options.formatWidth > 0) label->setFormatWidth(*options.formatWidth);
  } else if (point.hasLabelItem()) {
    label = std::make_unique<zvt::TextObject>(point.labelItemId.value(), text, ChartDirection, ChartDirection,
                                              FontScale, 0, 0);
  } else {
    return nullptr;
  }
  if (const std::optional<float> angle = labelRadians(series, point)) label->rotationAngle = *angle;
  if (options.wrap) {
    label->enableWrap();
  } else {
    label->disableWrap();
  }
  if (options.centred) label->hAlign = ZVHorizAligntag::Centre;
  // The base style is the series' label style if given or asked for, else that of the axis's tick
  // labels, else the defaults for the resolution.
  if (series.labelStyleGiven || options.style == LabelStyleFallback::SeriesStyle) {
    label->charStyle.copy(series.labelStyle, true);
  } else if (series.plotAxis != nullptr) {
    label->charStyle.copy(series.plotAxis->tickLabelStyle, true);
  } else {
    label->charStyle.setDefaults(zvt::ownVDPI(chart.chunkerInfo));
  }
  // The point's own style comes after the base style so that it is laid over it and not replaced
  // by it.
  if (ownStyle != nullptr) label->charStyle.copy(*ownStyle, false);
  label->layout(nullptr);
  // The size is known only after the layout. Fixing it as the format size is skipped when either
  // side is 0, since such a box has no extent to keep.
  const bool keep = options.measure == LabelOptions::Measure::Kept ||
                    (options.measure == LabelOptions::Measure::KeptForChangeItems && label->showsChangeItem());
  if (keep) {
    const int height = label->getBoundingBoxHeight();
    const int width = label->getBoundingBoxWidth();
    if (height != 0 && width != 0) {
      label->setFormatHeight(height);
      label->setFormatWidth(width);
    }
  }
  return label;
}

std::unique_ptr<zvt::TextObject> makeDataLabel(Chart& chart, DataSeries& series, int i, zvt::ZVText& text,
                                               const LabelOptions& options) {
  // The range test must come before the access to the point below.
  if (labelHidden(series, i) || i >= series.data.count()) return nullptr;
  const DataPoint& point = series.data.at(i);
  return makeLabel(chart, series, point, series.labelAt(i, chart), point.style(), text, options);
}

int pointLabelDistance(const Chart& chart) {
  return static_cast<int>(zvt::ownHDPI(chart.chunkerInfo) * PointLabelInches);
}

void drawLabels(Chart& chart, const Plot& plot, DataSeries& series, int x, int y, const Points& points, double inches,
                zvt::ZVText& text) {
  if (series.labelFlags() == 0 || points.empty()) return;
  // Each point needs the data point with the same index for its flags and text; fewer points than
  // values are accepted.
  if (points.size() > static_cast<std::size_t>(series.data.count())) throwIndexError();
  // Half the marker is added so that the gap counts from the marker's edge: a visible marker of
  // size 12 moves the label out by 6 more.
  const int d = static_cast<int>(zvt::ownHDPI(chart.chunkerInfo) * inches) + markerAllowance(series.marker);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const GDIPOINTtag& p = points[k];
    if (!plot.pointInBounds(p)) continue;
    const int i = static_cast<int>(k);
    std::unique_ptr<zvt::TextObject> label =
        makeDataLabel(chart, series, i, text, {.style = LabelStyleFallback::SeriesStyle});
    if (!label) continue;
    // The angle is looked up by the same rule that makeLabel used to turn the label, so the
    // placing matches the label as drawn.
    const LabelAnchor at = placeLabel(labelPlace(series.data.at(i).labelFlags, series.labelFlags()), x + p.x, y + p.y,
                                      d, *label, labelRadians(series, i));
    label->render(at.x, at.y, at.align, nullptr);
  }
}

}  // namespace charttovect
