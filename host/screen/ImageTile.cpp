#include "host/screen/ImageTile.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "host/screen/DeviceContext.h"
#include "host/screen/Driver.h"
#include "zvt/style/TileSize.h"

namespace host {

namespace {

/// The largest tile picture drawn, in pixels along either side; a larger tile is not drawn.
constexpr std::int64_t kMaxTileSide = 4096;
/// Tile sizes are reckoned in 1/256 pixels, so that stretching a tile to a shape keeps its fractions.
constexpr std::int64_t kSubpixels = 256;

/// The map of the page's units onto the device, with the transforms that moved the shape since its brush was chosen.
zvt::Matrix pageToDevice(const zvt::Brush& brush, const zvt::MappingMode& mapping) {
  return zvt::Matrix{mapping.xScale(), 0, 0, mapping.yScale(), mapping.xToDevice(0), mapping.yToDevice(0)} *
         brush.playtagPlacement();
}

/// The shape's box as it lay on the page before the transforms moved it, in the page's units: the box around its
/// outline taken back through `page`. None when the transforms flatten the page.
std::optional<DeviceBox> unmovedBox(const zvt::Matrix& page, const Outline& fill) {
  const double determinant = page.a * page.d - page.b * page.c;
  if (determinant == 0) return std::nullopt;
  Outline unmoved;
  for (const Figure& figure : fill) {
    Figure& back = unmoved.emplace_back();
    for (const DevicePoint& p : figure.points) {
      const double dx = p.x - page.tx, dy = p.y - page.ty;
      back.points.push_back({(page.d * dx - page.c * dy) / determinant, (page.a * dy - page.b * dx) / determinant});
    }
  }
  return boundingBox(unmoved);
}

/// Where one picture of the tile goes on the device. A tile that fills the shape spans the shape's unmoved box; the
/// others repeat from the page's origin. Either way the transforms that moved the shape move the tiles: they are
/// mirrored and turned as the shape is.
zvt::Matrix pictureToDevice(const zvt::Brush& brush, const zvt::MappingMode& mapping, const DeviceBox& unmoved,
                            zvt::TileSize exact, zvt::TileSize picture) {
  // The tile's size is in device pixels of an unmoved page: in page units it is that over the mapping's scale.
  const double perPixelX =
      static_cast<double>(exact.width) / kSubpixels / static_cast<double>(picture.width) / std::abs(mapping.xScale());
  const double perPixelY =
      static_cast<double>(exact.height) / kSubpixels / static_cast<double>(picture.height) / std::abs(mapping.yScale());
  const zvt::Matrix origin =
      zvt::fitsBoth(brush.playtagTile()) ? zvt::Matrix::translation(unmoved.left, unmoved.top) : zvt::Matrix{};
  return pageToDevice(brush, mapping) * origin * zvt::Matrix::scaling(perPixelX, perPixelY);
}

/// The tile's own size in units of the page, with the sides that its flags take from its graphic's own size.
zvt::TileSize ownTileSize(const zvt::Brush& brush) {
  const SOIMAGETILEtag& tile = brush.playtagTile();
  if (!(tile.flags & (kTileWidthFromImage | kTileHeightFromImage))) return {tile.width, tile.height};
  SOEMBEDDEDOBJECTtag object;
  std::memcpy(&object, brush.playtagObject().data(), sizeof object);
  const std::optional<TileGraphic> graphic =
      DisplayHost::tileGraphic(brush.playtagGen(), brush.playtagUniqueId(),
                               {static_cast<int>(object.naturalWidth), static_cast<int>(object.naturalHeight)});
  if (!graphic) return {0, 0};
  return zvt::tileFromGraphic(tile, graphic->width, graphic->height, graphic->xScale, graphic->yScale);
}

}  // namespace

bool setImageTileSource(cairo_t* cairo, const zvt::Brush& brush, const zvt::MappingMode& mapping, const Outline& fill) {
  const SOIMAGETILEtag& tile = brush.playtagTile();
  // The tile's size is in the page's units, and it fits the shape as the shape lay before the transforms moved it,
  // as the SVG output fits it. Its picture is drawn at whole device pixels, and the pattern spreads it over the
  // tile's exact size, so that a row of tiles ends where the SVG's does.
  const std::optional<DeviceBox> unmoved = unmovedBox(pageToDevice(brush, mapping), fill);
  if (!unmoved) return false;
  const double xScale = std::abs(mapping.xScale());
  const double yScale = std::abs(mapping.yScale());
  const zvt::TileSize own = ownTileSize(brush);
  const double width = static_cast<double>(own.width) * xScale;
  const double height = static_cast<double>(own.height) * yScale;
  const zvt::TileSize exact = zvt::fitTile({std::llround(width * kSubpixels), std::llround(height * kSubpixels)}, tile,
                                           std::llround(unmoved->width() * xScale * kSubpixels),
                                           std::llround(unmoved->height() * yScale * kSubpixels));
  const std::int64_t pictureWidth = (exact.width + kSubpixels / 2) / kSubpixels;
  const std::int64_t pictureHeight = (exact.height + kSubpixels / 2) / kSubpixels;
  if (pictureWidth <= 0 || pictureHeight <= 0 || pictureWidth > kMaxTileSide || pictureHeight > kMaxTileSide)
    return false;
  DeviceContext picture(static_cast<int>(pictureWidth), static_cast<int>(pictureHeight));
  if (!DisplayHost::drawTile(brush.playtagGen(), brush.playtagUniqueId(), picture)) return false;

  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.surface());
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  const zvt::Matrix toDevice = pictureToDevice(brush, mapping, *unmoved, exact, {pictureWidth, pictureHeight});
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty);
  // The pattern's matrix maps the device onto the picture; a tile that a transform flattens shows nothing.
  if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(pattern);
    return false;
  }
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cairo, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}

}  // namespace host
