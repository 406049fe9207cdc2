/*
 * Records the clip regions added so far and replays them on a device. Points and polygon counts of
 * all regions sit in two flat arrays, and each Region keeps offsets into them, so growth of the
 * arrays does not invalidate it. add() drops what no longer matters, and restore() reissues the
 * rest in order.
 */
#include "garvel/component/vecttosimple/ClipLog.h"

#include <algorithm>
#include <numeric>

#include "garvel/interfaces/ZVSimpleVect.h"

namespace vecttosimple {

namespace {

/// Modes in which a region added twice in a row clips as it did once.
bool idempotent(ZVClipModetag mode) { return mode != ZVClipModetag::Xor; }

}  // namespace

void ClipLog::reset() {
  regions_.clear();
  points_.clear();
  counts_.clear();
}

std::span<const GDIPOINTtag> ClipLog::pointsOf(const Region& region) const {
  return std::span(points_).subspan(region.firstPoint, region.pointCount);
}

std::span<const unsigned int> ClipLog::countsOf(const Region& region) const {
  return std::span(counts_).subspan(region.firstCount, region.polygons);
}

bool ClipLog::repeatsLast(std::span<const GDIPOINTtag> points, std::span<const unsigned int> counts, ZVClipModetag mode,
                          ZVPolyFillModetag fillMode) const {
  // Xor is excluded because adding the same region a second time undoes the first.
  if (regions_.empty() || !idempotent(mode)) return false;
  const Region& last = regions_.back();
  const auto samePoint = [](const GDIPOINTtag& a, const GDIPOINTtag& b) { return a.x == b.x && a.y == b.y; };
  return last.mode == mode && last.fillMode == fillMode && std::ranges::equal(countsOf(last), counts) &&
         std::ranges::equal(pointsOf(last), points, samePoint);
}

void ClipLog::add(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                  ZVPolyFillModetag fillMode) {
  // Cleared before the early return below, so even a repeated region ends the off state.
  clippingOff_ = false;
  // Copy replaces whatever was there, so the earlier regions need no replay.
  if (mode == ZVClipModetag::Copy) reset();
  const std::span<const unsigned int> polygonCounts(counts, counts != nullptr ? polygons : 0);
  const std::size_t total = std::accumulate(polygonCounts.begin(), polygonCounts.end(), std::size_t{0});
  // Null points leave a region with counts but no points.
  const std::span<const GDIPOINTtag> regionPoints(points, points != nullptr ? total : 0);
  if (repeatsLast(regionPoints, polygonCounts, mode, fillMode)) return;
  // The offsets are the array sizes before the appends, so this must come first: after a region of
  // 4 points the next starts at 4.
  regions_.push_back({points_.size(), regionPoints.size(), counts_.size(), polygonCounts.size(), mode, fillMode});
  points_.insert(points_.end(), regionPoints.begin(), regionPoints.end());
  counts_.insert(counts_.end(), polygonCounts.begin(), polygonCounts.end());
}

// Regions are replayed oldest first, since each mode combines with the result so far.
void ClipLog::restore(zvt::ZVSimpleVect& device) const {
  device.clearClipRegion();
  for (const Region& region : regions_) {
    const std::span<const GDIPOINTtag> points = pointsOf(region);
    const std::span<const unsigned int> counts = countsOf(region);
    const GDIPOINTtag* first = points.empty() ? nullptr : points.data();
    if (counts.size() == 1) {
      device.addClipRegion(first, counts[0], region.mode, region.fillMode);
    } else {
      device.addClipRegion(first, counts.data(), static_cast<unsigned int>(counts.size()), region.mode,
                           region.fillMode);
    }
  }
  if (clippingOff_) device.setClipping(0);
}

}  // namespace vecttosimple
