// The clip regions that the reducer has sent since the device's clip was last reset. The device's clip can only be
// added to or reset, so a call that needs a clip of its own for a moment adds it and then puts the clip back by
// resetting it and sending these again; they are the document's clip exactly, as the device builds it from them.
//
// The regions lie in buffers that only grow, and a region that repeats the one before it in a mode where that
// changes nothing is not kept again, so that drawing the same page again allocates nothing.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "abi/Gdi.h"

namespace zvt {
class ZVSimpleVect;
}

namespace vecttosimple {

class ClipLog {
public:
  /// The device's clip is reset: a section starts, or the clip region is cleared.
  void reset();
  /// A region is added to the device's clip; one that replaces the clip resets the log first.
  void add(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
           ZVPolyFillModetag fillMode);
  /// Clipping is switched off (0) or on again; adding a region switches it on.
  void setClipping(unsigned int on) { clippingOff_ = on == 0; }
  bool clippingOff() const { return clippingOff_; }

  /// Resets the device's clip and sends the regions again, and switches clipping off again if it was off.
  void restore(zvt::ZVSimpleVect& device) const;

private:
  struct Region {
    std::size_t firstPoint, pointCount, firstCount, polygons;
    ZVClipModetag mode;
    ZVPolyFillModetag fillMode;
  };

  std::span<const GDIPOINTtag> pointsOf(const Region& region) const;
  std::span<const unsigned int> countsOf(const Region& region) const;
  /// Adding the region again would leave the clip as the last region left it.
  bool repeatsLast(std::span<const GDIPOINTtag> points, std::span<const unsigned int> counts, ZVClipModetag mode,
                   ZVPolyFillModetag fillMode) const;

  std::vector<Region> regions_;
  std::vector<GDIPOINTtag> points_;
  std::vector<unsigned int> counts_;
  bool clippingOff_ = false;
};

}  // namespace vecttosimple
