// The point container behind every polygon, polyline and path: one array of points and one array of point counts,
// one count for each sub-polygon, in order. Owners keep one polygon for many shapes and reset it between them, so
// the arrays grow to the largest shape and are allocated once.
//
// Appending opens a sub-polygon when one is pending (after construction, reset and endPoly). endPoly drops a
// sub-polygon of fewer than two points. The point array starts at 256 points and doubles; the counts array starts at
// 32 entries and doubles; neither shrinks.
//
// addArc, addRoundRect, addCubicBezier, addQuadBezier and splineToBezier turn curves into points. Their arithmetic is
// part of the output (a coordinate moves when it changes), so it keeps its single-precision steps and its order.
#pragma once

#include <concepts>
#include <memory>
#include <span>

#include "abi/Gdi.h"
#include "zvt/geometry/VArc.h"
#include "zvt/geometry/VShape.h"

namespace zvt {

template <typename P, typename T>
class Poly : public VShape {
  static constexpr bool integral = std::same_as<T, int>;

public:
  Poly() = default;
  /// The copy holds exactly the points and counts in use.
  Poly(const Poly& other);
  Poly& operator=(const Poly&) = delete;

  std::unique_ptr<VShape> clone() const override { return std::make_unique<Poly>(*this); }
  void getBoundingRect(GDIRECTtag& rect) const override;
  /// Forgets every point and sub-polygon; the arrays and their capacities stay.
  void reset() override;

  void addPoint(T x, T y, bool skipDuplicate);
  /// Reserves n points at the end of the open sub-polygon for the caller to write before the next append, which
  /// may move the array. Null, and no change, for n below 1.
  P* addPoints(int n);
  void endPoly(bool close);

  /// Appends the flattened arc to the open sub-polygon; steps is the number of segments a whole turn would get.
  void addArc(const VArc& arc, int steps);
  /// Ends the open sub-polygon and adds the rectangle with elliptical corners as one of its own. The last three
  /// arguments are accepted for callers that pass them: every corner is flattened at 360 steps a turn.
  void addRoundRect(int x1, int y1, int x2, int y2, int rx, int ry, bool, bool, int) requires integral;
  /// Appends a chain of cubic segments (start, control, control, end, each end the next start) or of quadratic
  /// ones (start, control, end) to the open sub-polygon, flattened; points after the last whole segment are left
  /// out. A segment gets at least `leastSteps` steps, and more where its chords would stray further than `tolerance`
  /// from it (none more for a tolerance of 0). A cubic segment whose controls sit on its ends is straight: its ends,
  /// each with the duplicate test. The points of curved segments go in without the test, so that two segments share
  /// their meeting point twice. A curve that comes to one point gets it twice, a segment of no length that a pen draws
  /// as a dot.
  void addBezier(std::span<const P> points, bool cubic, int leastSteps, double tolerance) requires integral;
  /// Reads the points as the points a smooth curve passes through and rewrites them as a chain of cubic Bezier
  /// segments: start, control, control, end, each end the next start.
  void splineToBezier() requires integral;

  P* points() { return points_.get(); }
  const P* points() const { return points_.get(); }
  int pointCount() const { return pointCount_; }
  int pointCapacity() const { return pointCapacity_; }
  const int* counts() const { return counts_.get(); }
  int polyCount() const { return polyCount_; }
  int countCapacity() const { return countCapacity_; }
  bool newPolyPending() const { return pending_; }
  std::span<const P> pointSpan() const { return {points_.get(), static_cast<std::size_t>(pointCount_)}; }
  std::span<const int> countSpan() const { return {counts_.get(), static_cast<std::size_t>(polyCount_)}; }

private:
  static constexpr int FirstPointCapacity = 256;
  static constexpr int FirstCountCapacity = 32;
  /// A cubic segment given fewer points than this is drawn straight.
  static constexpr int LeastCurvedCubicPoints = 3;
  /// The most steps a Bezier segment gets, however large it is.
  static constexpr int MostBezierSteps = 4096;

  void addCubicBezier(const P* segment, int points) requires integral;
  void addQuadBezier(const P* segment, int steps) requires integral;
  /// The steps that keep every chord of a segment of `order` + 1 points within `tolerance` of the curve.
  static int flatteningSteps(const P* segment, int order, double tolerance) requires integral;

  void growPoints(int more);
  void growCountsIfFull();
  void startPolyIfPending();
  void store(T x, T y);
  bool endsOn(T x, T y) const;

  std::unique_ptr<P[]> points_;
  int pointCapacity_ = 0;
  int pointCount_ = 0;
  std::unique_ptr<int[]> counts_;
  int countCapacity_ = 0;
  int polyCount_ = 0;
  bool pending_ = true;
};

using IntPoly = Poly<GDIPOINTtag, int>;
using DoublePoly = Poly<ZVTDPOINTtag, double>;

extern template class Poly<GDIPOINTtag, int>;
extern template class Poly<ZVTDPOINTtag, double>;

}  // namespace zvt
