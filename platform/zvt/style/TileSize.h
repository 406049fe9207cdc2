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

/// The tile's own size, with a side that the flags take from the graphic's own size of `W` by `H` (pixels of the
/// page drawn at its own size, `xScale` and `yScale` of them to a unit of the page): both sides from it with both
/// flags, or one side from the other by the graphic's aspect. A graphic without size gives that side no size.
inline TileSize tileFromGraphic(const SOIMAGETILEtag& tile, std::uint32_t W, std::uint32_t H, float xScale,
                                float yScale) {
  std::int64_t tw = tile.width;
  std::int64_t th = tile.height;
  if (tile.flags & (kTileWidthFromImage | kTileHeightFromImage)) {
    // In single precision, truncated, as the size of a graphic's tile has always been reckoned.
    const auto sw = static_cast<std::int64_t>(static_cast<float>(W) / xScale);
    const auto sh = static_cast<std::int64_t>(static_cast<float>(H) / yScale);
    const bool both = (tile.flags & kTileWidthFromImage) && (tile.flags & kTileHeightFromImage);
    if (both) {
      tw = sw;
      th = sh;
    } else if (tile.flags & kTileWidthFromImage) {
      tw = sh > 0 ? th * sw / sh : 0;
    } else {
      th = sw > 0 ? tw * sh / sw : 0;
    }
  }
  return {tw, th};
}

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
