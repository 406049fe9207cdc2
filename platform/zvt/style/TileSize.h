// The size of one tile of an image-tile brush, as its flags stretch it to the shape it fills. Both back ends lay
// their tiles out by it, so that a shape shows the same tiles on the screen and in SVG.
#pragma once

#include <cstdint>

#include "abi/StyleRecords.h"

namespace zvt {

/// A tile's size in the units of the shape; wider than int while the flags' arithmetic runs.
struct TileSize {
  std::int64_t width;
  std::int64_t height;
};

/// Whether one tile covers the whole shape, so that the tiles start at the shape's corner and not at the origin.
inline bool fitsBoth(const SOIMAGETILEtag& tile) {
  return (tile.flags & kTileFitShapeHeight) && (tile.flags & kTileFitShapeWidth);
}

/// Stretches the tile to the filled area's width, height or both, as its flags ask.
inline TileSize fitTile(TileSize size, const SOIMAGETILEtag& tile, std::int64_t width, std::int64_t height) {
  std::int64_t tw = size.width;
  std::int64_t th = size.height;
  if (fitsBoth(tile)) {
    tw = width;
    th = height;
  } else if (tile.flags & (kTileFitShapeHeight | kTileFitShapeWidth)) {
    if (tw == 0 || th == 0) {
      tw = width;
      th = height;
    } else if (tile.flags & kTileFitShapeHeight) {
      tw = height * tw / th;
      th = height;
    } else {
      th = width * th / tw;
      tw = width;
    }
  }
  return {tw, th};
}

}  // namespace zvt
