#include "zvt/style/Brush.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

#include "zvt/style/Palette.h"
#include "zvt/style/RenderEffect.h"

namespace zvt {

namespace {

// Mixes one value into a running hash (the constant is the golden ratio's, which spreads neighbouring values).
void mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2); }

bool sameTile(const SOIMAGETILEtag& a, const SOIMAGETILEtag& b) {
  return a.flags == b.flags && a.width == b.width && a.height == b.height;
}

bool sameGradient(const SOGRADIENTtag& a, const SOGRADIENTtag& b) {
  return a.flags == b.flags && a.xPercent == b.xPercent && a.yPercent == b.yPercent && a.angle == b.angle;
}

}  // namespace

std::uint32_t ImageTile::renderEffectId() const {
  std::uint32_t id;
  std::memcpy(&id, object.data() + kEmbeddedObjectRenderEffectOffset, sizeof id);
  return id;
}

bool ImageTile::operator==(const ImageTile& other) const {
  return gen == other.gen && uniqueId == other.uniqueId && object == other.object && sameTile(tile, other.tile) &&
         placement == other.placement;
}

void Brush::clearKind() {
  gradient_ = {};
  stops_.clear();
  pattern_ = {};
  tile_ = {};
  effect_.reset();
  frame_ = {};
  hasFrame_ = false;
  backgroundAlpha_ = kTransparent;
}

void Brush::setNull() {
  clearKind();
  style_ = BrushStyle::Null;
}

void Brush::setSolidBrush(ColorRef color, std::uint8_t alpha) {
  clearKind();
  style_ = BrushStyle::Solid;
  color_ = color & kRgbMask;
  alpha_ = alpha;
}

void Brush::setHatchedBrush(ColorRef color, HatchStyle hatch, std::uint8_t alpha) {
  setHatchedBrush(color, 0xFFFFFF, hatch, alpha, kTransparent);
}

void Brush::setHatchedBrush(ColorRef color, ColorRef background, HatchStyle hatch, std::uint8_t alpha,
                            std::uint8_t backgroundAlpha) {
  clearKind();
  style_ = BrushStyle::Hatched;
  color_ = color & kRgbMask;
  alpha_ = alpha;
  backgroundColor_ = background & kRgbMask;
  backgroundAlpha_ = backgroundAlpha;
  hatch_ = hatch;
}

void Brush::setPatternBrush(PatternBitmap bitmap, ColorRef color, ColorRef background, DrawMode mode) {
  clearKind();
  style_ = BrushStyle::Pattern;
  pattern_ = std::move(bitmap);
  color_ = color & kRgbMask;
  backgroundColor_ = background & kRgbMask;
  backgroundAlpha_ = kOpaque;
  drawMode_ = mode;
}

void Brush::setGradientBrush(const SOGRADIENTtag& gradient, std::vector<GradientStop> stops, std::uint8_t alpha) {
  clearKind();
  style_ = BrushStyle::Gradient;
  gradient_ = gradient;
  gradient_.stopCount = static_cast<std::int32_t>(std::min<std::size_t>(stops.size(), INT32_MAX));
  stops_ = std::move(stops);
  // The first stop stands for the whole gradient where only one colour can be shown.
  color_ = stops_.empty() ? 0 : stops_.front().color;
  alpha_ = alpha;
}

void Brush::setImageTileBrush(const ImageTile& tile) {
  clearKind();
  style_ = BrushStyle::ImageTile;
  tile_ = tile;
}

namespace {

/// The affine map that `map` makes: the origin and the ends of two long axes through it say all of it.
Matrix affineOf(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, double length) {
  const auto side = static_cast<std::int32_t>(length);
  const GDIPOINTtag origin = map({0, 0});
  const GDIPOINTtag across = map({side, 0});
  const GDIPOINTtag down = map({0, side});
  const auto unit = [&origin, length](const GDIPOINTtag& end, bool vertical) {
    return (static_cast<double>(vertical ? end.y : end.x) - (vertical ? origin.y : origin.x)) / length;
  };
  return {unit(across, false),           unit(across, true),           unit(down, false), unit(down, true),
          static_cast<double>(origin.x), static_cast<double>(origin.y)};
}

}  // namespace

bool Brush::transformWith(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out,
                          const GDIRECTtag* box) const {
  if (style_ == BrushStyle::ImageTile || style_ == BrushStyle::Hatched) return placeTiles(map, out);
  if (style_ != BrushStyle::Gradient) return false;
  if (box || hasFrame_) return frameGradient(affineOf(map, kFollowedLength), box ? *box : GDIRECTtag{}, out);
  const std::uint32_t type = gradient_.flags & kGradientTypeMask;
  return type == 1 || type == 2 ? moveCentre(map, out) : turnAngle(map, out);
}

bool Brush::frameGradient(const Matrix& moved, const GDIRECTtag& box, Brush& out) const {
  if (moved.isIdentity()) return false;
  // A framed gradient moves on with its frame; a new one is laid out in the shape's box first.
  const double width = static_cast<double>(box.right) - box.left;
  const double height = static_cast<double>(box.bottom) - box.top;
  if (!hasFrame_ && (width == 0 || height == 0)) return false;  // no box to lay it out in
  const Matrix inBox{width, 0, 0, height, static_cast<double>(box.left), static_cast<double>(box.top)};
  out = *this;
  out.frame_ = moved * (hasFrame_ ? frame_ : inBox);
  out.hasFrame_ = true;
  return true;
}

bool Brush::turnAngle(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out) const {
  // The gradient runs along (cos a, sin a) on a page whose y grows downward. Follow a long vector from the origin
  // through the transform and read its new direction; the length keeps rounding to whole units out of the angle.
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  const double angle = gradient_.angle / kDegrees;
  const GDIPOINTtag origin = map({0, 0});
  const GDIPOINTtag tip = map({static_cast<std::int32_t>(std::lround(kFollowedLength * std::cos(angle))),
                               static_cast<std::int32_t>(std::lround(kFollowedLength * std::sin(angle)))});
  const double dx = static_cast<double>(tip.x) - origin.x, dy = static_cast<double>(tip.y) - origin.y;
  if (dx == 0 && dy == 0) return false;  // the transform collapses the shape
  long turned = std::lround(std::atan2(dy, dx) * kDegrees) % 360;
  if (turned < 0) turned += 360;
  long before = gradient_.angle % 360;
  if (before < 0) before += 360;
  if (turned == before) return false;

  out = *this;
  out.gradient_.angle = static_cast<std::int32_t>(turned);
  return true;
}

bool Brush::placeTiles(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out) const {
  const Matrix moved = affineOf(map, kFollowedLength);
  if (moved.isIdentity()) return false;
  out = *this;
  out.tile_.placement = moved * tile_.placement;
  return true;
}

bool Brush::moveCentre(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out) const {
  // The centre stands at a share of the shape's box. Follow a large box and the centre in it through the transform,
  // and read the centre's share of the box that the moved one fills: a mirror takes 30 % to 70 %, a quarter turn
  // swaps the two shares.
  constexpr double kPercent = 100;
  const auto side = static_cast<std::int32_t>(kFollowedLength);
  const GDIPOINTtag corners[] = {map({0, 0}), map({side, 0}), map({0, side}), map({side, side})};
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (left == right || top == bottom) return false;  // the transform collapses the shape
  const auto at = [&](std::int32_t percent) {
    return static_cast<std::int32_t>(std::lround(kFollowedLength * percent / kPercent));
  };
  const GDIPOINTtag centre = map({at(gradient_.xPercent), at(gradient_.yPercent)});
  const auto share = [&](std::int32_t value, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(
        std::lround((static_cast<double>(value) - low) * kPercent / (static_cast<double>(high) - low)));
  };
  const std::int32_t x = share(centre.x, left, right);
  const std::int32_t y = share(centre.y, top, bottom);
  if (x == gradient_.xPercent && y == gradient_.yPercent) return false;

  out = *this;
  out.gradient_.xPercent = x;
  out.gradient_.yPercent = y;
  return true;
}

std::size_t Brush::hashCode() const {
  std::size_t seed = std::hash<std::uint32_t>{}(static_cast<std::uint32_t>(style_));
  for (std::size_t value :
       {std::size_t{color_}, std::size_t{alpha_}, std::size_t{backgroundColor_}, std::size_t{backgroundAlpha_},
        static_cast<std::size_t>(hatch_), static_cast<std::size_t>(fillMode_), static_cast<std::size_t>(drawMode_)}) {
    mix(seed, value);
  }
  switch (style_) {
    case BrushStyle::Gradient:
      mix(seed, gradient_.flags);
      mix(seed, static_cast<std::uint32_t>(gradient_.angle));
      for (const GradientStop& stop : stops_) mix(seed, std::size_t{stop.percent} << 32 | stop.color);
      break;
    case BrushStyle::Pattern:
      mix(seed, std::size_t{pattern_.width} << 32 | pattern_.height);
      for (std::uint8_t byte : pattern_.rows) mix(seed, byte);
      break;
    case BrushStyle::ImageTile: mix(seed, tile_.uniqueId); break;
    default: break;
  }
  return seed;
}

bool Brush::operator==(const Brush& other) const {
  const bool sameEffect = effect_ == other.effect_ || (effect_ && other.effect_ && *effect_ == *other.effect_);
  return style_ == other.style_ && color_ == other.color_ && alpha_ == other.alpha_ &&
         backgroundColor_ == other.backgroundColor_ && backgroundAlpha_ == other.backgroundAlpha_ &&
         hatch_ == other.hatch_ && fillMode_ == other.fillMode_ && drawMode_ == other.drawMode_ &&
         sameGradient(gradient_, other.gradient_) && stops_ == other.stops_ && pattern_ == other.pattern_ &&
         tile_ == other.tile_ && sameEffect && hasFrame_ == other.hasFrame_ && frame_ == other.frame_;
}

void ZVTBrush::setLogBrush(const SOLOGBRUSHtag& brush, ZVBackgroundModetag backgroundMode, ColorRef backgroundColor,
                           const Palette* palette, const ZQRDGENINFOtag*) {
  const ColorRef color = resolveColor(brush.lbColor, palette);
  switch (static_cast<BrushStyle>(brush.lbStyle)) {
    case BrushStyle::Null: setNull(); break;
    case BrushStyle::Hatched:
      if (backgroundMode == ZVBackgroundModetag::Opaque) {
        setHatchedBrush(color, resolveColor(backgroundColor, palette), static_cast<HatchStyle>(brush.lbHatch));
      } else {
        setHatchedBrush(color, static_cast<HatchStyle>(brush.lbHatch));
      }
      break;
    // A plain record cannot describe a pattern, gradient or tile: those come with the extended record. Any kind
    // without a description, and any kind unknown here, fills with the record's colour.
    default: setSolidBrush(color); break;
  }
}

namespace {
/// More than any record can hold; a larger count is read as this one, and so refused all the same.
constexpr std::uint64_t kMaxRecordBytes = std::uint64_t{1} << 40;
}  // namespace

void ZVTBrush::setLogBrush(const Record& record, ZVBackgroundModetag backgroundMode, ColorRef backgroundColor,
                           const Palette* palette, const ZQRDGENINFOtag* gen) {
  const auto head = record.read<SOLOGBRUSHEXtag>();
  const ColorRef color = resolveColor(head.brush.lbColor, palette);
  const Record rest = record.rest(sizeof head);

  // Everything is read before anything changes, so that a broken record leaves the brush as it was.
  Brush built = *this;
  switch (static_cast<BrushStyle>(head.brush.lbStyle)) {
    case BrushStyle::Gradient: {
      const auto gradient = rest.read<SOGRADIENTtag>();
      std::vector<GradientStop> stops;
      for (const auto& stop : rest.readArray<SOGRADIENTSTOPtag>(sizeof gradient, gradient.stopCount)) {
        stops.push_back({stop.percent, resolveColor(stop.color, palette), stop.flags});
      }
      built.setGradientBrush(gradient, std::move(stops), head.alpha);
      break;
    }
    case BrushStyle::Pattern: {
      const auto header = rest.read<SOPATTERNtag>();
      const std::uint64_t size = std::uint64_t{header.height} * header.bytesPerRow;
      PatternBitmap bitmap{
          header.width, header.height, header.bytesPerRow, header.bitDepth,
          rest.readArray<std::uint8_t>(sizeof header, static_cast<std::int64_t>(std::min(size, kMaxRecordBytes)))};
      built.setPatternBrush(std::move(bitmap), color, resolveColor(backgroundColor, palette),
                            static_cast<DrawMode>(header.drawMode));
      built.setForegroundAlpha(head.alpha);
      break;
    }
    case BrushStyle::ImageTile: {
      ImageTile tile;
      tile.gen = gen;
      tile.tile = rest.read<SOIMAGETILEtag>();
      tile.object = rest.read<std::array<std::uint8_t, kEmbeddedObjectSize>>(sizeof(SOIMAGETILEtag));
      tile.uniqueId = rest.read<std::uint32_t>(sizeof(SOIMAGETILEtag) + kEmbeddedObjectSize);
      built.setImageTileBrush(tile);
      built.setForegroundAlpha(head.alpha);
      break;
    }
    case BrushStyle::Hatched:
      // The record's own background alpha holds; a transparent section background hides it all the same.
      built.setHatchedBrush(color, resolveColor(backgroundColor, palette), static_cast<HatchStyle>(head.brush.lbHatch),
                            head.alpha,
                            backgroundMode == ZVBackgroundModetag::Opaque ? head.backgroundAlpha : kTransparent);
      break;
    default: {
      ZVTBrush plain(built);
      plain.setLogBrush(head.brush, backgroundMode, backgroundColor, palette, gen);
      built = plain;
      if (!built.isNull()) built.setForegroundAlpha(head.alpha);
      break;
    }
  }
  if (head.fillMode != 0) {
    const bool winding = head.fillMode == static_cast<std::uint8_t>(ZVPolyFillModetag::Winding);
    built.setPolyFillMode(winding ? ZVPolyFillModetag::Winding : ZVPolyFillModetag::Alternate);
  }
  static_cast<Brush&>(*this) = std::move(built);
}

}  // namespace zvt
